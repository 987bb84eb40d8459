/*
 * Spreads a list of amounts over the texts found under the node and moves the visible ones into
 * one or two groups. Both RefreshData forms only turn numbers into strings; Lay matches them to
 * the texts by index, hides, fills and moves them. Awake has to collect the texts first, because
 * the order in which it meets them decides which amount each one shows.
 */
#include "ui/widgets/CurrencyTip.h"

#include "core/SceneExtension.h"
#include "platform/JsonFields.h"
#include "platform/LayoutGroup.h"
#include "platform/Node.h"
#include "platform/Text.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

void CurrencyTip::Awake() {
    Groups.clear();
    for (const char* name : {"Group1", "Group2"})
        if (gc::Node* g = node()->Find(name)) Groups.push_back(g);
    Currents.clear();
    // Goes depth first, a node before its own children. The order is fixed here because Lay moves
    // the texts to other parents, and a later walk could meet them in another order.
    std::function<void(gc::Node*)> collect = [&](gc::Node* n) {
        for (std::size_t i = 0; i < n->ChildCount(); ++i) {
            gc::Node* child = n->Child(i);
            if (auto* t = child->Get<gc::Text>()) Currents.push_back(t);
            collect(child);
        }
    };
    collect(node());
}

void CurrencyTip::OnEnable() { StartCoroutine(IRebuild()); }

gc::Routine CurrencyTip::IRebuild() {
    co_await gc::NextFrame{};
    for (const auto& g : Groups)
        if (g)
            if (auto* layout = g->Get<gc::LayoutGroup>()) layout->Rebuild();
}

void CurrencyTip::Lay(const std::vector<int>& values, const std::vector<std::string>& texts) {
    // The texts leave their groups first, so one that is hidden this time does not stay behind in
    // a group.
    for (const auto& t : Currents)
        if (t) t->node()->SetParent(node());
    // Only visible amounts count toward LineNum. With LineNum 2, both groups present and the
    // values 5, 0, 7, 9, the 5 and the 7 go to the first group and the 9 to the second.
    int inFirst = 0;
    for (std::size_t i = 0; i < values.size() && i < Currents.size(); ++i) {
        gc::Text* t = Currents[i].Get();
        if (!t) continue;
        if (values[i] <= 0) {
            t->node()->SetActive(false);
            continue;
        }
        t->node()->SetActive(true);
        t->SetText(texts[i]);
        // With fewer than two groups each text counts as first, which also keeps index 1 from
        // being used.
        const bool first = inFirst < LineNum || Groups.size() < 2;
        if (first) ++inFirst;
        if (!Groups.empty())
            if (gc::Node* group = Groups[first ? 0 : 1].Get()) t->node()->SetParent(group);
    }
    StartCoroutine(IRebuild());
}

void CurrencyTip::RefreshData(const std::vector<int>& values) {
    std::vector<std::string> texts;
    for (int v : values) texts.push_back(std::to_string(v));
    Lay(values, texts);
}

void CurrencyTip::RefreshData(const std::vector<int>& values, int extraMeat) {
    std::vector<std::string> texts;
    for (int v : values) texts.push_back(SceneExtension::ToNumString(v, 0));
    // The bonus changes only the string; Lay still decides by the plain amount whether the first
    // text is shown.
    if (!texts.empty() && extraMeat != 0)
        texts[0] += "<color=#00ff00>(+" + SceneExtension::ToNumString(extraMeat, 0) + ")</color>";
    Lay(values, texts);
}

void CurrencyTip::Load(const nlohmann::json& fields) { gc::JsonFields::Read(fields, "LineNum", LineNum); }
