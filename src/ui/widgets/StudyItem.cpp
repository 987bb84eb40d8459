/*
 * Draws one research node from its model. Awake collects the widgets and connectors, Init binds
 * the model, the toggle and the refresh event, and Refresh redraws the level and the connectors.
 * ShowLevel is static and finds its children by path on each call, so it works for any node laid
 * out the same way. The model is borrowed, and Init needs a non-null one.
 */
#include "ui/widgets/StudyItem.h"

#include "core/EvtDispatcher.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "progression/StudyModel.h"
#include "ui/framework/NodeFind.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/StudyPanel.h"

void StudyItem::Awake() {
    LineTra = node()->Find("Line");
    // Children without a slider are skipped, so positions in LineList count sliders, not children.
    // Refresh pairs slider i with prerequisite i.
    if (gc::Node* line = LineTra.Get())
        for (std::size_t i = 0; i < line->ChildCount(); ++i)
            if (auto* s = line->Child(i)->Get<gc::Slider>()) LineList.emplace_back(s);
    MaxImg = node()->Find("Max");
    IconImg = FindIn<gc::Image>(node(), "Icon");
    LockImg = node()->Find("Lock");
    LockIconImg = FindIn<gc::Image>(node(), "Lock/LockIcon");
    ProgressSld = FindIn<gc::Slider>(node(), "Progress");
    ProgressScaleTmp = FindIn<gc::Text>(node(), "Progress/ProgressScale");
    ProgressMaxImg = node()->Find("Progress/ProgressMax");
    Toggle = node()->Get<gc::Toggle>();
}

void StudyItem::OnDestroy() {
    EvtDispatcher::RemoveListener(Events::OnStudyItemRefresh, EvtCallback::Bind(this, &StudyItem::OnStudyItemRefresh));
}

void StudyItem::Init(StudyItemModel* model) {
    Model = model;
    if (Toggle)
        Toggle->AddListener([this](bool on) {
            // The toggle also reports being turned off, which must not select anything.
            if (!on || !UIRoot::Inst) return;
            if (StudyPanel* page = UIRoot::Inst->Get<StudyPanel>()) page->Select(Model);
        });
    if (IconImg) IconImg->SetSpritePath(Model->Icon());
    if (LockIconImg) LockIconImg->SetSpritePath(Model->Icon());
    Refresh();
    // A first id of -1 stands for "no prerequisite". The size is tested first so that entry 0 is
    // not read from an empty list.
    if (LineTra && (Model->BeforeIds().size() == 0 || Model->BeforeIds()[0] == -1)) LineTra->SetActive(false);
    EvtDispatcher::AddListener(Events::OnStudyItemRefresh, EvtCallback::Bind(this, &StudyItem::OnStudyItemRefresh));
}

// An event without an int is ignored. The number itself is not compared with this node's id, so
// any research change redraws the node.
void StudyItem::OnStudyItemRefresh(const EvtParam& param) {
    // A research level changes the node itself and may fill a later node's connectors.
    if (!param.empty() && std::any_cast<int>(&param[0])) Refresh();
}

void StudyItem::ShowLevel(gc::Node* n, const StudyItemModel& model) {
    // Levels count from 0, so the top one is MaxLv - 1: with MaxLv 6, level 2 reads "2 / 5" and
    // fills 0.4. A top of 0 shows a full bar, which avoids dividing by zero.
    const int top = model.MaxLv() - 1;
    if (gc::Node* lock = n->Find("Lock")) lock->SetActive(!model.IsUnlock());
    if (gc::Node* max = n->Find("Max")) max->SetActive(model.IsMax());
    if (auto* scale = FindIn<gc::Text>(n, "Progress/ProgressScale"))
        scale->SetText(std::to_string(model.LV()) + " / " + std::to_string(top));
    if (auto* slider = FindIn<gc::Slider>(n, "Progress"))
        slider->SetValue(top > 0 ? static_cast<float>(model.LV()) / static_cast<float>(top) : 1.0f, false);
    if (gc::Node* full = n->Find("Progress/ProgressMax")) full->SetActive(model.IsMax());
}

void StudyItem::Refresh() {
    if (!Model) return;
    ShowLevel(node(), *Model);
    const auto& before = Model->BeforeIds();
    // Goes through the connectors, not the prerequisites. A connector with no prerequisite, or
    // whose id finds no item, is hidden; a prerequisite beyond the last connector has no line.
    for (std::size_t i = 0; i < LineList.size(); ++i) {
        gc::Slider* line = LineList[i].Get();
        if (!line) continue;
        const StudyItemModel* pre = i < before.size() ? Model->Model->GetStudyItem(before[i]) : nullptr;
        line->node()->SetActive(pre != nullptr);
        line->SetValue(pre && pre->IsMax() ? 1.0f : 0.0f, false);
    }
}
