/*
 * Fills a pop-up with weapon entries one after another. ICreat is a coroutine that paces the list,
 * and MakeEntry builds each entry and starts its rise into place.
 */
#include "ui/panels/WeaponShowPanel.h"

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "platform/Tweens.h"
#include "progression/WeaponItemModel.h"
#include "ui/framework/NodeFind.h"

namespace {

constexpr float kEntryStep = -320, kEntryRise = 150;

} // namespace

gc::Node* WeaponShowPanel::ListTra() const { return node()->Find("Root/List"); }

void WeaponShowPanel::Init() {
    PopupPanel::Init();
    if (auto* close = FindIn<gc::Button>(node(), "Root/Close")) close->AddListener([this] { CloseBtnCB(); });
}

void WeaponShowPanel::Close() {
    PopupPanel::Close();
    if (auto* close = FindIn<gc::Button>(node(), "Root/Close")) close->RemoveAllListeners();
}

// The list is taken by value, so the coroutine keeps its own copy across the waits. The models it
// points to must stay alive until the last entry is made.
gc::Routine WeaponShowPanel::ICreat(std::vector<WeaponItemModel*> weapons) {
    co_await gc::Wait{0.2f};
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        // A null weapon still uses up its wait and its position, leaving a gap in the list.
        if (weapons[i]) MakeEntry(*weapons[i], static_cast<int>(i));
        co_await gc::Wait{0.2f};
    }
}

void WeaponShowPanel::MakeEntry(const WeaponItemModel& model, int i) {
    gc::Node* entry = gc::Resources::Instantiate("UI/Item/WeaponShowItem", ListTra());
    if (!entry) return;
    entry->SetName("Item_" + std::to_string(i));
    entry->SetActive(true);
    if (auto* icon = FindIn<gc::Image>(entry, "Icon")) icon->SetSpritePath(model.CurrentIcon());
    if (auto* title = FindIn<gc::Text>(entry, "Text_Title")) title->SetText(model.CurrentName());
    if (auto* general = FindIn<gc::Text>(entry, "General")) general->SetText(GeneralText(model));
    // Entry 2 rests at 2 * -320 = -640 and starts at -790. The rise takes 0.5 s and entries follow
    // 0.2 s apart, so neighbours move at the same time.
    const float y = static_cast<float>(i) * kEntryStep;
    entry->SetLocalPosition({0, y - kEntryRise, 0});
    gc::Tweens::LocalMoveY(entry, y, 0.5f);
}
