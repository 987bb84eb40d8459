/*
 * Opens, orders and closes the interface's panels and fades its mask. Opening goes from OpenNode,
 * which makes the node, to Place, which sets the layer, canvas and sort order, records the panel
 * in m_currentUI and only then runs Init and Show. Close drops the record, destroys the panel and,
 * when that leaves the main panel, starts IBackEvt to run one queued action a frame later. Awake
 * must come before the first panel, since it sets Root and the scale.
 */
#include "ui/framework/UIRoot.h"

#include "core/EvtDispatcher.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Tweens.h"
#include "platform/View.h"
#include "ui/framework/UIGraphicRaycaster.h"

#include <algorithm>

namespace {

// The render layer of the interface; the panels' ray casters see only it.
constexpr int kUiLayer = 5;

// An existing child is returned untouched, so a second call makes no duplicate. A new one is
// anchored to the parent's corners with no extra size, so it follows the parent's size.
gc::Node* FullScreenChild(gc::Node* parent, const std::string& name) {
    if (gc::Node* found = parent->Find(name)) return found;
    gc::Node* n = gc::Node::Create(name, parent);
    auto* rect = n->Add<gc::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    return n;
}

// The whole panel goes on the interface layer: its ray caster sees only that layer, so a child
// left on the default layer would never take a touch.
void SetLayerInTree(gc::Node* n, int layer) {
    n->SetLayer(layer);
    gc::ChildWalkGuard guard(n);
    for (std::size_t i = 0; i < n->ChildCount(); ++i) SetLayerInTree(n->Child(i), layer);
}

} // namespace

void UIRoot::Awake() {
    SceneService::Awake();
    Root = node();
    Effect = FullScreenChild(node(), "Effect");
    gc::Node* mask = FullScreenChild(node(), "Mask");
    if (!mask->Get<gc::Canvas>()) mask->Add<gc::Canvas>()->SetSortOrder(kMaskSortOrder);
    gc::Image* image = mask->Get<gc::Image>();
    if (!image) image = mask->Add<gc::Image>();
    // Starts clear and deaf to the pointer: an invisible full-screen target would block the panels
    // under it.
    image->SetColor({0, 0, 0, 0});
    image->SetRaycastTarget(false);
    MaskImg = image;
    BackEvts.clear();
    AdjustUIScale();
}

void UIRoot::AdjustUIScale() {
    const gc::Vec2 screen = gc::Canvas::ScreenSize();
    const float a = screen.x / gc::Canvas::kReferenceWidth, b = screen.y / gc::Canvas::kReferenceHeight;
    // The width cancels out, leaving the height ratio: a screen 1170 high gives 1170 / 2340 = 0.5.
    scaleFactor_ = a + (b - a);
}

void UIRoot::Prune() {
    std::erase_if(m_currentUI, [](const Entry& e) { return !e.panel; });
}

BasePanel* UIRoot::Find(std::type_index type) const {
    for (const Entry& e : m_currentUI)
        if (e.panel && e.type == type) return e.panel.Get();
    return nullptr;
}

BasePanel* UIRoot::FindByName(const std::string& name) const {
    for (const Entry& e : m_currentUI)
        if (e.panel && e.name == name) return e.panel.Get();
    return nullptr;
}

std::vector<std::string> UIRoot::PanelNames() const {
    std::vector<std::string> names;
    for (const Entry& e : m_currentUI)
        if (e.panel) names.push_back(e.name);
    return names;
}

gc::Node* UIRoot::OpenNode(const std::string& name) {
    const std::string path = "UI/" + name;
    gc::Node* n = gc::Resources::HasTemplate(path) ? gc::Resources::Instantiate(path, Root.Get()) : nullptr;
    if (!n) n = gc::Node::Create(name, Root.Get());
    n->SetName(name);
    return n;
}

void UIRoot::Place(BasePanel* panel, std::type_index type, const std::string& name) {
    Prune();
    gc::Log::Info("UIRoot Add " + name);
    int layer = panel->GetCurrentSortLayer();
    if (layer == -1) {
        // The first panel gets 3, the next 6. The gap leaves room for the main panel's pages at
        // plus one and its bottom bar at plus two.
        currentUILayer += 3;
        layer = currentUILayer;
    }
    gc::Node* n = panel->node();
    // On the root, with its rectangle and an identity transform.
    SetLayerInTree(n, kUiLayer);
    n->SetLocalPosition({0, 0, 0});
    n->SetLocalScale({1, 1});
    gc::Canvas* canvas = n->Get<gc::Canvas>();
    if (!canvas) canvas = n->Add<gc::Canvas>();
    canvas->SetScaleFactor(scaleFactor_);
    if (!n->Get<UIGraphicRaycaster>()) n->Add<UIGraphicRaycaster>()->SetLayerMask(1 << kUiLayer);
    panel->SetCurrentSortLayer(layer);
    // The mask and the effect layer stay the last children, above the panels.
    if (Effect) Effect->SetAsLastSibling();
    if (MaskImg) MaskImg->node()->SetAsLastSibling();
    // Recorded before Init, so that Init and Show can already find the panel through Get.
    m_currentUI.push_back({panel, type, name});
    panel->Init();
    panel->Show();
    EvtDispatcher::Trigger(Events::OnNewPanelAdd);
}

void UIRoot::Close(std::type_index type) {
    Prune();
    const auto it = std::find_if(m_currentUI.begin(), m_currentUI.end(), [&](const Entry& e) { return e.type == type; });
    if (it == m_currentUI.end()) return;
    BasePanel* panel = it->panel.Get();
    gc::Log::Info("UIRoot Close " + it->name);
    // Erased before Destroy, so lookups during the teardown no longer find the panel and the check
    // below counts only what remains.
    m_currentUI.erase(it);
    panel->Destroy();
    if (ChackIsMainPanel()) {
        EvtDispatcher::Trigger(Events::OnBackMainPanel);
        gc::Log::Info("Back!");
        StartCoroutine(IBackEvt());
    }
}

bool UIRoot::ChackIsMainPanel() const {
    if (!CanShowPanel) return false;
    std::vector<const Entry*> open;
    for (const Entry& e : m_currentUI)
        if (e.panel) open.push_back(&e);
    if (open.size() == 1) return open[0]->name == "MainPanel";
    return open.size() == 2 && open[1]->name == "TutorialPanel";
}

// The code that closed the panel may open another in the same frame, so the main panel check is
// repeated after the wait. Each run takes one action; the rest wait for later closes.
gc::Routine UIRoot::IBackEvt() {
    co_await gc::NextFrame{};
    if (ChackIsMainPanel() && !BackEvts.empty()) {
        // Moved out and popped before the call, because the action may itself change BackEvts.
        std::function<void()> action = std::move(BackEvts.front());
        BackEvts.pop_front();
        if (action) action();
    }
}

void UIRoot::AddBackEvts(std::function<void()> cb) {
    if (ChackIsMainPanel()) {
        if (cb) cb();
        return;
    }
    BackEvts.push_back(std::move(cb));
}

void UIRoot::SetMask(float value, float time, std::function<void()> action) {
    // An earlier fade is stopped first, so that two never drive the alpha together.
    maskFade_.Kill();
    gc::Image* mask = MaskImg.Get();
    // With no mask there is nothing to fade, but the caller's next step still runs.
    if (!mask) {
        if (action) action();
        return;
    }
    const float to = std::clamp(value, 0.0f, 1.0f);
    // The mask takes the pointer from the start of a fade in until the end of a fade out.
    if (to > 0) mask->SetRaycastTarget(true);
    const gc::Ref<gc::Image> ref = mask;
    maskFade_ = gc::Tweens::Fade(mask, to, std::max(time, 0.0f)).SetEase(gc::Ease::Linear).OnComplete([ref, to, action] {
        if (to <= 0 && ref) ref->SetRaycastTarget(false);
        if (action) action();
    });
}

gc::Vec2 UIRoot::ScreenToUIPos(gc::Vec2 pos) const {
    const gc::Vec2 screen = gc::Canvas::ScreenSize();
    const float scale = scaleFactor_ > 0 ? scaleFactor_ : 1;
    // Moves the origin to the centre, flips y and undoes the canvas scale. On a 1000 by 2000
    // screen at scale 0.5, (750, 500) becomes (500, 1000).
    return {(pos.x - screen.x / 2) / scale, (screen.y / 2 - pos.y) / scale};
}

gc::Vec3 UIRoot::GetUIPos(gc::Vec3 coinPos) const {
    const gc::Vec2 ui = ScreenToUIPos(gc::View::WorldToReference(coinPos));
    return {ui.x, ui.y, 0};
}
