/*
 * Runs a shop page with a timed card offer and rows of free currency offers. Awake looks up the
 * nodes, Init wires the buttons and two events and draws everything, and Close takes those
 * listeners off again. The page holds no offer data of its own: a refresh reads the equip and shop
 * models, so an action must change the models first and redraw afterwards. RefreshEquip draws the
 * tiles and ends in RefreshTime, which is enough alone when only the timer, the level or the price
 * moves.
 */
#include "ui/panels/ShopPanel.h"

#include "core/Const.h"
#include "core/DataContral.h"
#include "core/EvtDispatcher.h"
#include "core/SceneExtension.h"
#include "core/Texts.h"
#include "fx/AudioControl.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/Tweens.h"
#include "progression/PlayerModel.h"
#include "ui/framework/TipPanel.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/ResourcesItemPanel.h"
#include "ui/widgets/CardItem.h"

#include <algorithm>

namespace {

// Null while no player is loaded, so callers test the returned model and need no separate check of
// the player.
EquipModel* Equip() { return DataContral::Player ? DataContral::Equip() : nullptr; }
ShopModel* Shop() { return DataContral::Player ? DataContral::Shop() : nullptr; }

// Init, Close and RefreshResources all walk this table, so a further currency is wired, drawn and
// released by adding its row here. The path needs the children "Get", "Name", "Num" and "Free";
// one that is not found is skipped.
constexpr std::pair<CurrencyType, const char*> kOffers[] = {{CurrencyType::Coin, "Root/ResourcesRoot/Coin"},
                                                            {CurrencyType::Diamond, "Root/ResourcesRoot/Diamond"}};

} // namespace

void ShopPanel::Awake() {
    EquipRootTra = node()->Find("Root/EquipRoot");
    ResourcesRootTra = node()->Find("Root/ResourcesRoot");
    SelectShowImg = node()->Find("Root/BtnList/SelectShow");
    EquipBtn = ChildAt<gc::Button>("Root/BtnList/Equip");
    ResourceBtn = ChildAt<gc::Button>("Root/BtnList/Resource");
    EquipTmp = ChildAt<gc::Text>("Root/BtnList/Equip/Text");
    ResourceTmp = ChildAt<gc::Text>("Root/BtnList/Resource/Text");
    // Children without a CardItem are passed over, so an index into CardItems is the position
    // among the cards found, not the child position. The same index picks the offer slot in the
    // equip model.
    if (gc::Node* list = node()->Find("Root/EquipRoot/List"))
        for (std::size_t i = 0; i < list->ChildCount(); ++i)
            if (auto* card = list->Child(i)->Get<CardItem>()) CardItems.emplace_back(card);
    TimeTmp = ChildAt<gc::Text>("Root/EquipRoot/Time");
    LevelTmp = ChildAt<gc::Text>("Root/EquipRoot/Level");
    RefreshBtn = ChildAt<gc::Button>("Root/EquipRoot/Refresh");
}

void ShopPanel::Init() {
    BottomPanel::Init();
    if (EquipBtn) EquipBtn->AddListener([this] { Select(true); });
    if (ResourceBtn) ResourceBtn->AddListener([this] { Select(false); });
    // The index is captured by value, so each tile keeps its own slot number after the loop has
    // moved on.
    for (std::size_t i = 0; i < CardItems.size(); ++i)
        if (auto* b = CardItems[i] ? CardItems[i]->node()->Get<gc::Button>() : nullptr)
            b->AddListener([this, i] { TakeCards(static_cast<int>(i)); });
    if (RefreshBtn) RefreshBtn->AddListener([this] { RefreshBtnCB(); });
    // The currency is copied into t because a structured binding cannot be captured directly
    // before C++20.
    for (const auto& [type, path] : kOffers)
        if (auto* get = FindIn<gc::Button>(node(), (std::string(path) + "/Get").c_str()))
            get->AddListener([t = type] {
                if (UIRoot::Inst) UIRoot::Inst->Add<ResourcesItemPanel>()->Init(static_cast<int>(t));
            });
    EvtDispatcher::AddListener(Events::OnTimeChange, EvtCallback::Bind(this, &ShopPanel::OnTimeChange));
    EvtDispatcher::AddListener(Events::OnCurrencyChange, EvtCallback::Bind(this, &ShopPanel::OnCurrencyChange));
    EquipModel* equip = Equip();
    // Must come before the first drawing, so that the tiles show the new offer and not an empty or
    // expired one.
    if (equip && (equip->CurrentSelectEquip().empty() || equip->SleepTime() <= 0)) equip->RefreshEquipCards();
    RefreshEquip();
    RefreshResources();
    Select(true);
}

// Takes off what Init added. Without this a reopened page would have two listeners on a button,
// and one tap on the refresh button could charge twice.
void ShopPanel::Close() {
    BottomPanel::Close();
    EvtDispatcher::RemoveListener(Events::OnTimeChange, EvtCallback::Bind(this, &ShopPanel::OnTimeChange));
    EvtDispatcher::RemoveListener(Events::OnCurrencyChange, EvtCallback::Bind(this, &ShopPanel::OnCurrencyChange));
    for (gc::Button* b : {EquipBtn.Get(), ResourceBtn.Get(), RefreshBtn.Get()})
        if (b) b->RemoveAllListeners();
    for (const auto& card : CardItems)
        if (auto* b = card ? card->node()->Get<gc::Button>() : nullptr) b->RemoveAllListeners();
    for (const auto& [type, path] : kOffers)
        if (auto* get = FindIn<gc::Button>(node(), (std::string(path) + "/Get").c_str())) get->RemoveAllListeners();
}

// The marker moves to the local x of the chosen button, which works because both are children of
// "Root/BtnList" and so share one coordinate space.
void ShopPanel::Select(bool equip) {
    if (EquipRootTra) EquipRootTra->SetActive(equip);
    if (ResourcesRootTra) ResourcesRootTra->SetActive(!equip);
    gc::Button* chosen = equip ? EquipBtn.Get() : ResourceBtn.Get();
    if (gc::Node* marker = SelectShowImg.Get(); marker && chosen) {
        // A slide still running from a quick earlier tap would pull the same node towards the
        // other button, so it is stopped first.
        gc::Tweens::Kill(marker);
        gc::Tweens::LocalMoveX(marker, chosen->node()->LocalPosition().x, 0.25f);
    }
    const gc::Color white{1, 1, 1, 1};
    if (EquipTmp) EquipTmp->SetColor(equip ? SelectColor : white);
    if (ResourceTmp) ResourceTmp->SetColor(equip ? white : SelectColor);
}

// Indexes the price table by the offers already used up: 3 left gives entry 0, 2 left entry 1, 1
// left entry 2. None left would give 3, which the clamp holds at 2, and so does a missing equip
// model.
int ShopPanel::RefreshPrice() {
    const EquipModel* equip = Equip();
    const int k = std::clamp(3 - (equip ? equip->EnableCardNum() : 0), 0, 2);
    return Const::RefreshCardConsume[static_cast<std::size_t>(k)];
}

// The card count of the slot decides what a tap does: above zero the cards are taken and the
// method ends there, at zero the tap tries to advance the item. Taking and advancing therefore
// need separate taps.
void ShopPanel::TakeCards(int index) {
    EquipModel* equip = Equip();
    if (!equip || index < 0 || index >= static_cast<int>(CardItems.size())) return;
    const auto slot = static_cast<std::size_t>(index);
    // The two model lists and the tile are checked one by one, since each is indexed with the same
    // slot below.
    if (slot >= equip->CurrentSelectEquip().size() || slot >= equip->CurrentCardNum().size() || !CardItems[slot]) return;
    // The count is copied before GetSelectEquipCards runs, so the shop is credited with the number
    // that was on offer whatever that call does to the list.
    if (const int cards = equip->CurrentCardNum()[slot]; cards > 0) {
        equip->GetSelectEquipCards(index);
        if (ShopModel* shop = Shop()) shop->AddCardNum(cards);
        CardItems[slot]->GetReward();
        CardItems[slot]->Hide(false);
        // Taking cards can change the shop's level and the price of a new offer, and both are
        // drawn by RefreshTime. The other tiles stay as they are.
        RefreshTime();
        return;
    }
    // A taken item whose cards fill its rank moves up as far as they reach.
    EquipItemModel* item = equip->CurrentSelectEquip()[slot];
    // Leaving here keeps the success sound for taps that really advance the item. The sound plays
    // once, however many ranks the loop climbs.
    if (!item || !item->CanAdvanced()) return;
    while (item->CanAdvanced()) item->Advanced();
    AudioControl::ShowSFX("天赋或战车升级成功音效", 2);
    CardItems[slot]->Refresh(0);
}

void ShopPanel::RefreshBtnCB() {
    EquipModel* equip = Equip();
    if (!equip) return;
    // Read before the offer is replaced, because the price depends on how many offers are still
    // untaken.
    const int price = RefreshPrice();
    WorldModel& world = DataContral::CurrentWorld();
    if (!world.IsCurrencyEnough(CurrencyType::Diamond, static_cast<float>(price))) {
        if (UIRoot::Inst) UIRoot::Inst->Add<TipPanel>()->Show(Texts::Get("shop.noCurrency"), nullptr);
        return;
    }
    // SetCurrency is given the change and not the new balance, hence the minus sign.
    world.SetCurrency(CurrencyType::Diamond, -static_cast<float>(price));
    equip->RefreshEquipCards();
    RefreshEquip();
}

void ShopPanel::RefreshEquip() {
    const EquipModel* equip = Equip();
    for (std::size_t i = 0; i < CardItems.size(); ++i) {
        if (!CardItems[i]) continue;
        // Tiles beyond the end of the offer get a null item and zero cards, so nothing from an
        // earlier offer stays on them.
        const bool offered = equip && i < equip->CurrentSelectEquip().size();
        const int cards = offered && i < equip->CurrentCardNum().size() ? equip->CurrentCardNum()[i] : 0;
        CardItems[i]->RefreshData(offered ? equip->CurrentSelectEquip()[i] : nullptr, cards);
        // An offered item with no cards left was taken earlier, so a reopened page shows it as
        // taken. A tile without an item is not hidden here.
        if (offered && cards <= 0) CardItems[i]->Hide(true);
    }
    RefreshTime();
}

// Ranks count from zero and are shown from one, so rank 0 reads as level 1. A timer already below
// zero is shown as zero.
void ShopPanel::RefreshTime() {
    if (const ShopModel* shop = Shop(); shop && LevelTmp)
        LevelTmp->SetText(Texts::Get("shop.cardLevel", {{"lv", std::to_string(shop->Card.Rank() + 1)},
                                                        {"scale", shop->Card.ScaleStr()}}));
    const EquipModel* equip = Equip();
    if (TimeTmp && equip)
        TimeTmp->SetText(Texts::Get("shop.nextOffer", {{"time", SceneExtension::GetTimeStr(static_cast<float>(std::max(equip->SleepTime(), 0)))}}));
    if (auto* num = FindIn<gc::Text>(node(), "Root/EquipRoot/Refresh/Num"))
        num->SetText(SceneExtension::ToNumString(RefreshPrice(), 0));
}

// Either branch updates the timer, since RefreshEquip ends in RefreshTime. The tiles are redrawn
// only when the offer itself changes.
void ShopPanel::OnTimeChange(const EvtParam&) {
    EquipModel* equip = Equip();
    if (!equip) return;
    if (equip->SleepTime() <= 0) {
        equip->RefreshEquipCards();
        RefreshEquip();
    } else {
        RefreshTime();
    }
}

void ShopPanel::RefreshResources() {
    ShopModel* shop = Shop();
    if (!shop) return;
    const auto& config = DataContral::Config;
    for (const auto& [type, path] : kOffers) {
        const std::string at(path);
        // The numeric value of the currency type doubles as the index into the configured names,
        // so the two must keep the same order.
        const auto index = static_cast<std::size_t>(type);
        const int free = shop->GetDayFreeNum(type);
        // With 3 free uses a day and 1 used, 2 are left; more uses than the allowance would go
        // negative and are shown as 0.
        const int left = std::max(free - shop->GetUseNum(shop->GetSaveKey(type)), 0);
        if (auto* name = FindIn<gc::Text>(node(), (at + "/Name").c_str()); name && index < config.CurrencyNames.size())
            name->SetText(config.CurrencyNames[index]);
        if (auto* num = FindIn<gc::Text>(node(), (at + "/Num").c_str()))
            num->SetText(SceneExtension::ToNumString(shop->GetRewardNum(type), 0));
        if (auto* uses = FindIn<gc::Text>(node(), (at + "/Free").c_str()))
            uses->SetText(Texts::Get("shop.freeLeft", {{"left", std::to_string(left)}, {"all", std::to_string(free)}}));
        if (auto* get = FindIn<gc::Button>(node(), (at + "/Get").c_str())) get->SetInteractable(shop->CanShowResources(type));
    }
}
