/*
 * Builds a scrolling tree from row templates, ties its nodes to the research models, and shows the
 * details of one selected model. Init builds the tree and selects the last unlocked item,
 * scrolling to it. From then on RefreshDetail redraws the details after a selection, a currency
 * event or a refresh event carrying the selected id. ItemDictionary leads from an id to its node,
 * which the first scroll and the start effect both need.
 */
#include "ui/panels/StudyPanel.h"

#include "core/DataContral.h"
#include "core/EvtDispatcher.h"
#include "core/SceneExtension.h"
#include "core/Texts.h"
#include "fx/AudioControl.h"
#include "fx/Pool_Effect.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/LayoutGroup.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/ScrollRect.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "progression/PlayerModel.h"
#include "ui/framework/NodeFind.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/BottomRoot.h"
#include "ui/panels/MainPanel.h"
#include "ui/widgets/PlaceOver.h"
#include "ui/widgets/StudyItem.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

// One copy of the tree section is these three rows, added in this order from top to bottom.
const char* const kRows[] = {"UI/Item/StudyGroup1", "UI/Item/StudyGroup2", "UI/Item/StudyGroup3"};

// Walks depth first and takes a node before its children, so the result follows the order of the
// hierarchy. BuildTree relies on this when it pairs nodes and items from the end.
void CollectNodes(gc::Node* n, std::vector<StudyItem*>& out) {
    if (auto* item = n->Get<StudyItem>()) out.push_back(item);
    for (std::size_t i = 0; i < n->ChildCount(); ++i) CollectNodes(n->Child(i), out);
}

// Printing as a float uses the stream's default of six significant digits: 2500 stays "2500",
// while 1000000 becomes "1e+06".
std::string Plain(int v) {
    std::ostringstream out;
    out << static_cast<float>(v);
    return out.str();
}

} // namespace

void StudyPanel::Awake() {
    NameTmp = ChildAt<gc::Text>("Root/Name");
    StudyItemTge = node()->Find("Root/InfoRoot/StudyItem");
    SimpleInfo1Tmp = ChildAt<gc::Text>("Root/InfoRoot/Simple/SimpleInfo1");
    SimpleInfo2Tmp = ChildAt<gc::Text>("Root/InfoRoot/Simple/SimpleInfo2");
    LockImg = node()->Find("Root/InfoRoot/Lock");
    MaxImg = node()->Find("Root/InfoRoot/Max");
    StartBtn = ChildAt<gc::Button>("Root/InfoRoot/Start");
    SimpleConsumeTmp = ChildAt<gc::Text>("Root/InfoRoot/Start/SimpleConsume");
    scrollRect = ChildAt<gc::ScrollRect>("Root/Scroll View");
    ContentTra = node()->Find("Root/Scroll View/Viewport/Content");
}

void StudyPanel::Init() {
    BottomPanel::Init();
    if (!DataContral::Player) return;
    // Borrowed from the world, which keeps the ownership.
    Model = DataContral::CurrentWorld().Study.get();
    if (StartBtn) StartBtn->AddListener([this] { StartBtnCB(); });
    EvtDispatcher::AddListener(Events::OnStudyItemRefresh, EvtCallback::Bind(this, &StudyPanel::OnStudyItemRefresh));
    // The start button becomes pressable as soon as the diamonds are there.
    EvtDispatcher::AddListener(Events::OnCurrencyChange, EvtCallback::Bind(this, &StudyPanel::OnCurrencyChange));
    BuildTree();
}

void StudyPanel::BuildTree() {
    gc::Node* content = ContentTra.Get();
    if (!content) return;
    const int n = static_cast<int>(DataContral::ExcleData().m_StudyItemData.size());
    // Integer division sets the number of copies: 10 items give 10 / 5 - 1 = 1 copy of three rows,
    // 25 items give 4 copies. Below 10 items nothing is added, and the nodes already under the
    // content are used.
    if (n >= 10)
        for (int copy = 0; copy < std::max(1, n / 5 - 1); ++copy)
            for (const char* row : kRows) gc::Resources::Instantiate(row, content);
    std::vector<StudyItem*> nodes;
    CollectNodes(content, nodes);
    const auto& items = Model->ItemList;
    // A mismatch is only logged; the pairing below stops at the shorter of the two lists.
    if (nodes.size() != items.size())
        gc::Log::Error("StudyPanel: " + std::to_string(nodes.size()) + " tree nodes for " + std::to_string(items.size()) +
                       " research items");
    // The first research item is the bottom-most node.
    for (std::size_t k = 0; k < std::min(nodes.size(), items.size()); ++k) {
        // Counts back from the end: with 10 nodes, item 0 gets node 9 and item 9 gets node 0.
        StudyItem* node = nodes[nodes.size() - 1 - k];
        node->Init(items[k].get());
        ItemDictionary[items[k]->ID] = node;
        // Named by what they hold, so the driver reaches a research by its id.
        node->node()->SetName("Study_" + std::to_string(items[k]->ID));
    }
    // Rows are numbered from the bottom as well, so "Row0" is the last child.
    for (std::size_t r = 0; r < content->ChildCount(); ++r)
        content->Child(content->ChildCount() - 1 - r)->SetName("Row" + std::to_string(r));
    const int last = Model->GetLastUnlockID();
    if (auto it = ItemDictionary.find(last); it != ItemDictionary.end() && it->second) {
        // A node with a toggle is selected by switching it on, so that it also looks selected;
        // without one the details are filled directly.
        if (it->second->Toggle)
            it->second->Toggle->SetIsOn(true);
        else
            Select(it->second->Model);
        // The rows were only just added, so the layout has to be rebuilt before ScrollValueFor
        // reads their rectangles.
        if (auto* layout = content->Get<gc::LayoutGroup>()) layout->Rebuild();
        if (scrollRect) {
            const float pos = ScrollValueFor(*it->second->node());
            scrollRect->SetVerticalNormalizedPosition(pos);
            gc::Log::Info("StudyPanel select " + std::to_string(last) + " scroll " + std::to_string(pos));
        }
    }
}

// A scroll value of 1 is the top and 0 the bottom. With a view of 600, a content of 2000 and a
// node 1000 below the top, a = (1000 - 300) / 1400 = 0.5, and the result is 0.5. Nodes too near an
// end to be centred give exactly 1 or 0. A missing rectangle gives 1.
float StudyPanel::ScrollValueFor(const gc::Node& target) const {
    const auto* view = scrollRect ? scrollRect->node()->Find("Viewport") : nullptr;
    const auto* viewRect = view ? view->Get<gc::RectTransform>() : nullptr;
    const auto* contentRect = ContentTra ? ContentTra->Get<gc::RectTransform>() : nullptr;
    const auto* targetRect = target.Get<gc::RectTransform>();
    if (!viewRect || !contentRect || !targetRect) return 1;
    const float h = viewRect->Layout().rectSize.y, H = contentRect->Layout().rectSize.y;
    // Content that fits the view cannot scroll, and this also keeps the divisor H - h above zero.
    if (H <= h) return 1;
    // Depth of the node below the content's top, in canvas units.
    const float scale = contentRect->Layout().toScreen.Apply({0, 1}).y - contentRect->Layout().toScreen.Apply({0, 0}).y;
    // The distance is measured on screen, so it is divided by the screen length of one content
    // unit. Absolute values make the direction of the y axis irrelevant, and the small floor
    // prevents a division by zero.
    const float y = std::abs(targetRect->ScreenCenter().y - contentRect->Layout().Corner(0, 1).y) / std::max(std::abs(scale), 1e-6f);
    const float a = (y - h / 2) / (H - h);
    return a < 0 ? 1 : 1 - std::min(a, 1.0f);
}

void StudyPanel::Close() {
    BottomPanel::Close();
    if (StartBtn) StartBtn->RemoveAllListeners();
    EvtDispatcher::RemoveListener(Events::OnStudyItemRefresh, EvtCallback::Bind(this, &StudyPanel::OnStudyItemRefresh));
    EvtDispatcher::RemoveListener(Events::OnCurrencyChange, EvtCallback::Bind(this, &StudyPanel::OnCurrencyChange));
}

// Passes the tap on as a click on this page's own button in the bottom bar, provided the main
// panel is there.
void StudyPanel::BackGroundBtnCB() {
    BottomPanel::BackGroundBtnCB();
    if (UIRoot::Inst)
        if (MainPanel* main = UIRoot::Inst->Get<MainPanel>(); main && main->Bottom) main->Bottom->BtnClick<StudyPanel>();
}

// A null model is ignored and leaves the earlier selection in place. The model and its id are set
// together, because events and the dictionary work by id.
void StudyPanel::Select(StudyItemModel* model) {
    if (!model) return;
    SelectItemModel = model;
    SelectID = model->ID;
    RefreshDetail();
}

void StudyPanel::OnStudyItemRefresh(const EvtParam& param) {
    if (param.empty()) return;
    // The pointer form of any_cast gives null for a value of another type instead of throwing, so
    // such an event is ignored.
    if (const auto* id = std::any_cast<int>(&param[0]); id && *id == SelectID) RefreshDetail();
}

void StudyPanel::RefreshDetail() {
    const StudyItemModel* m = SelectItemModel;
    if (!m) return;
    if (NameTmp) NameTmp->SetText(m->Name());
    if (gc::Node* big = StudyItemTge.Get()) {
        for (const char* path : {"Icon", "ItemLock/LockIcon"})
            if (auto* icon = FindIn<gc::Image>(big, path)) icon->SetSpritePath(m->Icon());
        StudyItem::ShowLevel(big, *m);
    }
    const bool unlocked = m->IsUnlock(), max = m->IsMax();
    if (MaxImg) MaxImg->SetActive(max);
    if (LockImg) LockImg->SetActive(!unlocked);
    if (StartBtn) {
        // Visibility and pressability are separate: an unlocked, unfinished research keeps its
        // button on view even while CanUp refuses the start.
        StartBtn->node()->SetActive(unlocked && !max);
        StartBtn->SetInteractable(m->CanUp());
    }
    if (SimpleConsumeTmp) SimpleConsumeTmp->SetText(Plain(m->Consume()));
    const AttributeTypeData* attribute = DataContral::CurrentWorld().EvolveSystem->GetAttributeData(m->Attribute());
    const std::string name = attribute ? attribute->Name : std::string();
    // Values are fractions, so 0.05 is multiplied to 5 before the percent sign is added. An
    // attribute without data leaves the name empty.
    if (SimpleInfo1Tmp) SimpleInfo1Tmp->SetText(name + "+ " + SceneExtension::ToNumString(m->Value() * 100, 2) + "%");
    if (SimpleInfo2Tmp) {
        if (gc::Node* arrow = SimpleInfo2Tmp->node()->Find("Image")) arrow->SetActive(!max);
        SimpleInfo2Tmp->SetText(max ? Texts::Get("study.max")
                                    : name + "+ <color=#9ad403>" + SceneExtension::ToNumString(m->NextValue() * 100, 2) + "%</color>");
    }
}

void StudyPanel::StartBtnCB() {
    // The conditions are tested again here, so a start does not depend on how recently the button
    // was redrawn.
    if (!Model || !SelectItemModel || !SelectItemModel->IsUnlock() || SelectItemModel->IsMax() || !SelectItemModel->CanUp())
        return;
    Model->StartStudy(SelectID);
    gc::Node* root = node()->Find("Root");
    const auto it = ItemDictionary.find(SelectID);
    // The effect is played twice, over the tree node and over the enlarged selection. A place that
    // is missing is skipped.
    for (gc::Node* at : {it != ItemDictionary.end() && it->second ? it->second->node() : nullptr, StudyItemTge.Get()})
        if (gc::Node* fx = Pool_Effect::GetResources("Study_UP", root, 1); fx && at) PlaceOver(fx, *at);
    AudioControl::ShowSFX("天赋或战车升级成功音效", 2);
}
