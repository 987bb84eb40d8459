/*
 * Shows a batch of newly gained fight gears, one icon after another. The base initialisation wires
 * the close button and may start a tutorial; the overload taking gears then hides the entry
 * template and starts a coroutine that copies it for each gear. Awake has to have filled the node
 * references first, since without the list or the template no entry is made.
 */
#include "ui/panels/NewFightPanel.h"

#include "core/DataContral.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/Tweens.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/NodeFind.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/GearUIItem.h"

#include <string>

void NewFightPanel::Awake() {
    RootTra = node()->Find("Root");
    CloseBtn = FindIn<gc::Button>(node(), "Root/Close");
    GearListTra = node()->Find("Root/GearList");
    GearUIImg = node()->Find("Root/GearList/GearUI");
}

void NewFightPanel::Init() {
    BasePanel::Init();
    if (CloseBtn) CloseBtn->AddListener([this] { CloseBtnCB(); });
    // The flag is cleared in the player record once the tutorial starts, so later openings skip it
    // until something sets it again.
    if (DataContral::playerData && DataContral::playerData->ShowWeaponTutorial) {
        TutorialManager::ShowWeaponTutorial();
        DataContral::playerData->ShowWeaponTutorial = false;
    }
}

void NewFightPanel::Init(std::vector<const FightGearData*> gears) {
    if (GearUIImg) GearUIImg->SetActive(false);
    StartCoroutine(IShow(std::move(gears)));
}

// The vector is taken by value because the coroutine goes on after Init has returned. With three
// gears the icons start at 0, 0.2 and 0.4 s, and the last finishes growing at 0.75 s.
gc::Routine NewFightPanel::IShow(std::vector<const FightGearData*> gears) {
    for (const FightGearData* gear : gears) {
        gc::Node* entry = gear && GearListTra && GearUIImg ? gc::Resources::Copy(*GearUIImg, GearListTra.Get()) : nullptr;
        // A null gear is skipped before the wait, so it leaves no gap in the rhythm.
        if (!entry) continue;
        entry->SetName("Gear_" + std::to_string(gear->ID));
        entry->SetActive(true);
        if (auto* icon = FindIn<gc::Image>(entry, "Icon")) {
            icon->SetSpritePath(GearUIItem::IconOf(*gear));
            // Scale zero has to be set before the tween, which grows the icon from there to 1.
            icon->node()->SetLocalScale({0, 0});
            gc::Tweens::Scale(icon->node(), 1, 0.35f).SetEase(gc::Ease::OutBack);
        }
        co_await gc::Wait{0.2f};
    }
}

void NewFightPanel::CloseBtnCB() {
    if (UIRoot::Inst) UIRoot::Inst->Close<NewFightPanel>();
}
