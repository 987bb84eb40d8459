#include "app/BotStrategy.h"

#include <algorithm>
#include <deque>

using nlohmann::json;

namespace {

constexpr int kSeats = BotStrategy::kColumns * BotStrategy::kRows;

// The gear on seat entry s, or null.
const json* GearOf(const json& s) {
    const auto it = s.find("gear");
    return it != s.end() && it->is_object() ? &*it : nullptr;
}

bool IsKind(const json& gear, const char* kind) { return gear.value("kind", "") == kind; }

// The gears by seat ID (index 1 to 20; null for an empty seat).
std::vector<const json*> BySeat(const json& seats) {
    std::vector<const json*> gears(kSeats + 1, nullptr);
    for (const auto& s : seats) {
        const int id = s.value("id", 0);
        if (id >= 1 && id <= kSeats) gears[static_cast<std::size_t>(id)] = GearOf(s);
    }
    return gears;
}

// What placing a gear on a free seat joins: the gears of the groups it would touch (a group is
// the gears joined through one another; the main gear belongs to every group touching it but
// joins none together). A seat that touches neither the main gear nor a driven gear joins none.
struct Joined {
    bool driven = false;
    int functions = 0;
    double multiple = 0;
};

Joined JoinAt(const std::vector<const json*>& gears, const std::vector<bool>& driven, int seat) {
    Joined joined;
    std::vector<bool> seen(kSeats + 1, false);
    std::deque<int> open;
    for (const int n : BotStrategy::Neighbours(seat)) {
        const json* g = gears[static_cast<std::size_t>(n)];
        if (!g) continue;
        if (IsKind(*g, "Main")) {
            joined.driven = true;
        } else if (driven[static_cast<std::size_t>(n)] && !seen[static_cast<std::size_t>(n)]) {
            joined.driven = true;
            seen[static_cast<std::size_t>(n)] = true;
            open.push_back(n);
        }
    }
    while (!open.empty()) {
        const int id = open.front();
        open.pop_front();
        const json& g = *gears[static_cast<std::size_t>(id)];
        if (IsKind(g, "Func")) ++joined.functions;
        if (IsKind(g, "Multiple")) joined.multiple += g.value("multiple", 1.0);
        for (const int n : BotStrategy::Neighbours(id)) {
            const json* m = gears[static_cast<std::size_t>(n)];
            if (m && !IsKind(*m, "Main") && !seen[static_cast<std::size_t>(n)]) {
                seen[static_cast<std::size_t>(n)] = true;
                open.push_back(n);
            }
        }
    }
    return joined;
}

} // namespace

std::string BotStrategy::SeatPath(int id) { return "MainScene/GearControl/CarBG/SeatList/Seat_" + std::to_string(id); }

std::string BotStrategy::ReadySeatPath(int index) {
    return "MainScene/GearControl/ReadySeatList/ReadySeat_" + std::to_string(index);
}

std::vector<int> BotStrategy::Neighbours(int id) {
    const int r = (id - 1) / kColumns, c = (id - 1) % kColumns;
    std::vector<int> out;
    for (const auto& [dr, dc] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        if (r + dr >= 0 && r + dr < kRows && c + dc >= 0 && c + dc < kColumns) out.push_back((r + dr) * kColumns + c + dc + 1);
    return out;
}

std::vector<bool> BotStrategy::Driven(const json& seats, int skip) {
    const auto gears = BySeat(seats);
    std::vector<bool> driven(kSeats + 1, false);
    std::deque<int> open;
    for (int id = 1; id <= kSeats; ++id)
        if (id != skip && gears[static_cast<std::size_t>(id)] && IsKind(*gears[static_cast<std::size_t>(id)], "Main")) {
            driven[static_cast<std::size_t>(id)] = true;
            open.push_back(id);
        }
    while (!open.empty()) {
        const int id = open.front();
        open.pop_front();
        for (const int n : Neighbours(id))
            if (n != skip && !driven[static_cast<std::size_t>(n)] && gears[static_cast<std::size_t>(n)]) {
                driven[static_cast<std::size_t>(n)] = true;
                open.push_back(n);
            }
    }
    return driven;
}

std::vector<BotStrategy::Move> BotStrategy::Merges(const json& seats) const {
    const auto gears = BySeat(seats);
    const auto driven = Driven(seats, 0);
    std::vector<Move> moves;
    for (int a = 1; a <= kSeats; ++a) {
        const json* ga = gears[static_cast<std::size_t>(a)];
        if (!ga || !IsKind(*ga, "Level") || !ga->value("canMove", false)) continue;
        // Lifting a must not leave a gear that the main gear drives without its drive.
        const auto without = Driven(seats, a);
        bool keeps = true;
        for (int id = 1; id <= kSeats && keeps; ++id)
            keeps = id == a || !driven[static_cast<std::size_t>(id)] || without[static_cast<std::size_t>(id)];
        if (!keeps) continue;
        for (int b = 1; b <= kSeats; ++b) {
            const json* gb = gears[static_cast<std::size_t>(b)];
            if (b == a || !gb || !driven[static_cast<std::size_t>(b)] || !IsKind(*gb, "Level") ||
                gb->value("lv", 0) != ga->value("lv", -1))
                continue;
            moves.push_back({SeatPath(a), SeatPath(b)});
        }
    }
    return moves;
}


std::vector<BotStrategy::Move> BotStrategy::Purchases(const json& seats, const json& offers, double coins) const {
    const auto gears = BySeat(seats);
    const auto driven = Driven(seats, 0);
    std::vector<std::pair<int, Joined>> free; // the free seats a gear set there would be driven on
    for (int id = 1; id <= kSeats; ++id)
        if (!gears[static_cast<std::size_t>(id)])
            if (const Joined j = JoinAt(gears, driven, id); j.driven) free.emplace_back(id, j);
    // Function gears first, then multiples, then level gears; each where it helps most: a function
    // gear in the group with the largest multiple, a multiple or a level gear in the group with the
    // most function gears. Score: (kind rank, -benefit), lowest first.
    std::vector<std::pair<std::pair<int, double>, Move>> ranked;
    for (const auto& offer : offers) {
        const json* gear = GearOf(offer);
        if (!gear || offer.value("isNeedAD", false) || offer.value("price", 0.0) > coins) continue;
        const std::string from = ReadySeatPath(offer.value("id", 0));
        const bool level = IsKind(*gear, "Level"), multiple = IsKind(*gear, "Multiple");
        if (level)
            for (int id = 1; id <= kSeats; ++id) {
                const json* on = gears[static_cast<std::size_t>(id)];
                if (on && driven[static_cast<std::size_t>(id)] && IsKind(*on, "Level") && on->value("lv", 0) == gear->value("lv", -1))
                    ranked.push_back({{2, 0}, {from, SeatPath(id)}});
            }
        for (const auto& [id, j] : free) {
            const int rank = level ? 3 : multiple ? 1 : 0;
            // Ties go to the seat touching the most driven gears, which keeps the board compact.
            int touching = 0;
            for (const int n : Neighbours(id)) touching += driven[static_cast<std::size_t>(n)] ? 1 : 0;
            const double benefit = (level || multiple ? j.functions : std::max(1.0, j.multiple)) * 10 + touching;
            ranked.push_back({{rank, -benefit}, {from, SeatPath(id)}});
        }
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<Move> moves;
    for (auto& [score, move] : ranked) moves.push_back(std::move(move));
    return moves;
}

std::optional<BotStrategy::Move> BotStrategy::Next(const json& seats, const json& offers, double coins,
                                                   const std::vector<Move>& refused) {
    if (!seats.is_array() || !offers.is_array()) return std::nullopt;
    auto merges = Merges(seats);
    auto purchases = Purchases(seats, offers, coins);
    const auto isRefused = [&](const Move& m) { return std::find(refused.begin(), refused.end(), m) != refused.end(); };
    std::erase_if(merges, isRefused);
    std::erase_if(purchases, isRefused);
    if (kind_ == Kind::Greedy) {
        if (!merges.empty()) return merges.front();
        if (!purchases.empty()) return purchases.front();
        return std::nullopt;
    }
    std::vector<Move> all = std::move(merges);
    all.insert(all.end(), purchases.begin(), purchases.end());
    // Stopping is one choice among the moves, so a random bot leaves coins unspent now and then.
    std::uniform_int_distribution<std::size_t> pick(0, all.size());
    const std::size_t i = pick(random_);
    if (i == all.size()) return std::nullopt;
    return all[i];
}

bool BotStrategy::WantsRefresh(const json& seats, double coins, int refreshes) {
    if (!seats.is_array()) return false;
    const auto gears = BySeat(seats);
    const auto driven = Driven(seats, 0);
    bool freeSeat = false;
    for (int id = 1; id <= kSeats && !freeSeat; ++id)
        freeSeat = !gears[static_cast<std::size_t>(id)] && JoinAt(gears, driven, id).driven;
    if (!freeSeat) return false;
    if (kind_ == Kind::Greedy) return coins >= kRefreshReserve && refreshes < kMaxRefreshes;
    return coins >= kRefreshReserve && refreshes < kMaxRefreshes / 4 && std::bernoulli_distribution(0.5)(random_);
}
