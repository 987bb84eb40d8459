#pragma once
// How the bot builds its board in an assembly: from what the driver reports (the game seats, the
// offers on the ready seats and the fight coins) it picks the next drag, or none when it is done.
//   greedy: merges equal level gears on the board when the gear it lifts holds nothing else to the
//           main gear; buys the offers it can pay for, function gears first, and sets each on an
//           equal level gear (a merge) or on a free seat beside the gears driven by the main gear.
//           When no move is left it refreshes the offers while it keeps the price of a gear and a
//           driven seat is free.
//   random: any of the moves greedy would consider, or stopping, chosen at random; now and then
//           a refresh.
// Offers that need a video are left alone. The random choices come from the bot's own source
// (seeded per run), never from the game's.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <vector>

class BotStrategy {
public:
    enum class Kind { Greedy, Random };

    // A drag from one node path to another.
    struct Move {
        std::string from, to;
        bool operator==(const Move&) const = default;
    };

    static constexpr int kColumns = 5, kRows = 4;
    // A refresh (5 fight coins and one more each time) is bought while this many coins are left,
    // at most kMaxRefreshes times an assembly.
    static constexpr double kRefreshReserve = 20;
    static constexpr int kMaxRefreshes = 12;

    BotStrategy(Kind kind, std::uint64_t seed) : kind_(kind), random_(seed) {}

    // The next move for seats (board.seats), offers (board.ready) and coins (fight.coin), leaving
    // out the moves the game refused in this assembly.
    std::optional<Move> Next(const nlohmann::json& seats, const nlohmann::json& offers, double coins,
                             const std::vector<Move>& refused);
    // Whether to pay for new offers now, with refreshes bought already in this assembly.
    bool WantsRefresh(const nlohmann::json& seats, double coins, int refreshes);

    static std::string SeatPath(int id);
    static std::string ReadySeatPath(int index);
    // The seat IDs beside seat id (up, down, left, right).
    static std::vector<int> Neighbours(int id);

private:
    // Seat IDs of the gears the main gear drives (touching it through other gears), without skip.
    static std::vector<bool> Driven(const nlohmann::json& seats, int skip);
    std::vector<Move> Merges(const nlohmann::json& seats) const;
    std::vector<Move> Purchases(const nlohmann::json& seats, const nlohmann::json& offers, double coins) const;

    Kind kind_;
    std::mt19937_64 random_;
};
