/*
 * Makes the gear board readable, and the fight's coins settable, through automation keys. Each key
 * holds a callback that looks up the live board or panel when it is asked, so registration can
 * come before a battle exists. Both board keys build their entries through SeatInfo and GearInfo
 * and so share one layout; without a board they answer an empty array.
 */
#include "app/BoardKeys.h"

#include "board/FuncGear.h"
#include "board/GameSeat.h"
#include "board/GearControl.h"
#include "board/LevelGear.h"
#include "board/MultipleGear.h"
#include "board/ReadySeat.h"
#include "platform/AutomationKeys.h"
#include "platform/Node.h"
#include "platform/View.h"
#include "ui/panels/FightPanel.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

const char* KindName(BaseGearType type) {
    switch (type) {
    case BaseGearType::Main: return "Main";
    case BaseGearType::Level: return "Level";
    case BaseGearType::Func: return "Func";
    case BaseGearType::Multiple: return "Multiple";
    }
    // A type outside the four still gives a real string, which the JSON value needs.
    return "";
}

// An empty seat becomes null. Otherwise the object has the same keys for every kind of gear, with
// 0 where the gear has no such property, so a reader need not test for missing keys.
json GearInfo(const BaseGear* gear) {
    if (!gear) return nullptr;
    const auto* level = dynamic_cast<const LevelGear*>(gear);
    const auto* multiple = dynamic_cast<const MultipleGear*>(gear);
    const auto* func = dynamic_cast<const FuncGear*>(gear);
    return {{"kind", KindName(gear->GearType())},
            {"creatId", gear->CreatID()},
            {"lv", level ? level->LV : 0},
            {"multiple", multiple ? multiple->Multiple : 0.f},
            {"funcId", func ? func->FuncID() : 0},
            {"speed", func ? func->speed : 0.f},
            {"progress", func ? func->Progress : 0.f},
            {"canMove", gear->canMove},
            {"hasAD", gear->hasAD}};
}

json SeatInfo(int id, const BaseSeat& seat) {
    const gc::Vec2 screen = gc::View::WorldToReference(seat.Pos());
    return {{"id", id}, {"screen", {screen.x, screen.y}}, {"gear", GearInfo(seat.Gear.Get())}};
}

} // namespace

void RegisterBoardKeys() {
    using gc::AutomationKeys;
    AutomationKeys::Add("board.seats", [] {
        json seats = json::array();
        if (GearControl::Inst)
            for (const auto& seat : GearControl::Inst->AllSeatList)
                if (seat) seats.push_back(SeatInfo(seat->ID, *seat));
        return seats;
    });
    AutomationKeys::Add("board.ready", [] {
        json seats = json::array();
        if (!GearControl::Inst) return seats;
        // Empty entries are skipped without using up a number, so the ids run 0, 1, 2 without
        // gaps; board.seats reports the seat's own ID instead.
        int index = 0;
        for (const auto& seat : GearControl::Inst->ReadySeatList) {
            if (!seat) continue;
            json entry = SeatInfo(index++, *seat);
            entry["isNeedAD"] = seat->IsNeedAD;
            entry["price"] = seat->Gear ? seat->Gear->CreatCoin() : 0;
            seats.push_back(std::move(entry));
        }
        return seats;
    });
    AutomationKeys::Add(
        "fight.coin", [] { return FightPanel::Current() ? json(FightPanel::Current()->Coin) : json(); },
        [](const json& v) -> std::string {
            FightPanel* panel = FightPanel::Current();
            if (!panel) return "the fight panel is not open";
            // The range is tested as long long, before the narrowing to int below.
            if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 1000000000)
                return "fight.coin takes a whole number from 0 to 1000000000";
            // SetCoin is passed the difference: with 30 coins, a request for 100 passes 70.
            panel->SetCoin(v.get<int>() - panel->Coin);
            return "";
        });
}
