#include "progression/ProgressionWorld.h"
#include "core/SceneExtension.h"
#include "platform/Text.h"
#include "ui/widgets/AttributeUI.h"

namespace {

class AttributeUITest : public ProgressionWorld {};

// A plain attribute reads with one decimal, a scale attribute as a percentage with two; each
// line follows the refreshes of its own attribute only.
TEST_F(AttributeUITest, ShowsItsAttributeAndFollowsItsRefreshes) {
    NewPlayer();
    gc::Node* hp = BuildInScene(R"({"name": "HP", "components": [{"type": "Text"}, {"type": "AttributeUI", "Attribute": 102}],
        "children": [{"name": "Value", "components": [{"type": "Text"}]}]})");
    gc::Node* crit = BuildInScene(R"({"name": "Crit", "components": [{"type": "Text"}, {"type": "AttributeUI", "Attribute": 204}],
        "children": [{"name": "Value", "components": [{"type": "Text"}]}]})");
    const auto value = [](gc::Node* n) { return n->Find("Value")->Get<gc::Text>()->GetText(); };
    EXPECT_EQ(hp->Get<gc::Text>()->GetText(), "战车生命");
    EXPECT_EQ(value(hp), SceneExtension::ToNumString(Evolve().GetAttribute(AttributeType::CarHP), 1));
    EXPECT_EQ(value(crit),
              SceneExtension::ToNumString(Evolve().GetAttribute(AttributeType::CritProbability_Scale) * 100, 2) + "%");

    // A new value shows once its refresh is announced, and only on its own line.
    Evolve().AttributeValues[AttributeType::CritProbability_Scale] = 0.125f;
    Evolve().AttributeValues[AttributeType::CarHP] = 4321;
    EvtDispatcher::Trigger(Events::OnAttributeRefresh, EvtParam{std::any(AttributeType::CritProbability_Scale)});
    EXPECT_EQ(value(crit), "12.5%");
    EXPECT_NE(value(hp), SceneExtension::ToNumString(4321.0f, 1));
}

} // namespace
