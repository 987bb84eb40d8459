/*
 * Binds the pop-up's slots to the world's cubes and offers one video that starts them together.
 * RefreshState shows either the video button or the lock, depending on whether the cube model
 * still allows the joint start. Update rewrites the lock's countdown from the local clock. A
 * watched video changes the model first, then the slots, then the button and lock.
 */
#include "ui/panels/MagicCubePanel.h"

#include "core/DataContral.h"
#include "core/Texts.h"
#include "platform/Button.h"
#include "platform/Clock.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "progression/PlayerModel.h"
#include "services/ADPlacements.h"
#include "ui/framework/UIRoot.h"
#include "ui/widgets/ADButton.h"
#include "ui/widgets/MagicCubeItem.h"

namespace {

int LocalHour() {
    const std::int64_t utc = gc::Clock::UtcNowTicks();
    const std::int64_t local = utc + gc::Clock::LocalOffsetTicks(utc);
    // The second modulo keeps the result in range for a negative count as well: a plain % would
    // give -1 for one tick before zero, while this gives the last tick of the day, hour 23.
    const std::int64_t ofDay = ((local % gc::Clock::TicksPerDay) + gc::Clock::TicksPerDay) % gc::Clock::TicksPerDay;
    return static_cast<int>(ofDay / (gc::Clock::TicksPerSecond * 3600));
}

} // namespace

void MagicCubePanel::Awake() {
    ADButtonBtn = ChildAt<gc::Button>("Root/ADButton");
    CloseBtn = ChildAt<gc::Button>("Root/Close");
    ItemListTra = node()->Find("Root/ItemList");
    LockImg = node()->Find("Root/Lock");
    LockInfoTmp = ChildAt<gc::Text>("Root/Lock/LockInfo");
    if (gc::Node* list = ItemListTra.Get())
        for (std::size_t i = 0; i < list->ChildCount(); ++i)
            if (auto* slot = list->Child(i)->Get<MagicCubeItem>()) MagicCubes.emplace_back(slot);
}

void MagicCubePanel::Init() {
    PopupPanel::Init();
    if (CloseBtn) CloseBtn->AddListener([this] { CloseBtnCB(); });
    if (ADButtonBtn) ADButtonBtn->AddListener([this] { ADButtonBtnCB(); });
    if (!DataContral::Player) return;
    const auto& items = DataContral::CurrentWorld().MagicCube->Items;
    // Stops at the shorter of the two lists, so a spare slot or a spare cube is left untouched.
    for (std::size_t i = 0; i < MagicCubes.size() && i < items.size(); ++i)
        if (MagicCubeItem* slot = MagicCubes[i].Get()) slot->Init(items[i]);
    RefreshState();
}

void MagicCubePanel::Close() {
    PopupPanel::Close();
    for (gc::Button* b : {ADButtonBtn.Get(), CloseBtn.Get()})
        if (b) b->RemoveAllListeners();
}

void MagicCubePanel::CloseBtnCB() {
    if (UIRoot::Inst) UIRoot::Inst->Close<MagicCubePanel>();
}

// Counts started hours, so it never reads 0: hour 0 gives 24 and hour 23 gives 1, even at 23:59.
std::string MagicCubePanel::LockText(int localHour) { return Texts::Get("cube.lockIn", {{"hours", std::to_string(24 - localHour)}}); }

void MagicCubePanel::Update() {
    if (LockInfoTmp) LockInfoTmp->SetText(LockText(LocalHour()));
}

void MagicCubePanel::RefreshState() {
    // Without a player the offer counts as used up, which leaves the lock showing and the button
    // hidden.
    const bool can = DataContral::Player && DataContral::CurrentWorld().MagicCube->CanAllActive();
    if (ADButtonBtn) ADButtonBtn->node()->SetActive(can);
    if (LockImg) LockImg->SetActive(!can);
}

void MagicCubePanel::ADButtonBtnCB() {
    // The answer comes through a callback, perhaps after the pop-up has closed, so the callback
    // holds a Ref and tests it before touching the panel.
    gc::Ref<MagicCubePanel> self = this;
    ADButton::Ask(ADButtonBtn.Get(), ADPlacements::AllActive, [self](bool earned) {
        if (!earned || !self || !DataContral::Player) return;
        // The model is started before the slots so that they and RefreshState work from its new
        // state.
        DataContral::CurrentWorld().MagicCube->ActiveAll();
        for (const auto& slot : self->MagicCubes)
            if (slot) slot->Active();
        self->RefreshState();
    });
}
