#pragma once
// How the bot builds its board in an assembly: from what the driver reports (the game seats, the
// offers on the ready seats and the fight coins) it picks the next drag, or none when it is done.
//   greedy: merges equal level gears on the board when the gear it lifts holds nothing else to the
//           main gear; buys the offers it can pay for, function gears first, and sets each on an
//           equal level gear (a merge) or on a free seat beside the gears driven by the main gear.
//   random: any of the moves greedy would consider, or stopping, chosen at random.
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
    };

    static constexpr int kColumns = 5, kRows = 4;

    BotStrategy(Kind kind, std::uint64_t seed) : kind_(kind), random_(seed) {}

    // The next move for seats (board.seats), offers (board.ready) and coins (fight.coin).
    std::optional<Move> Next(const nlohmann::json& seats, const nlohmann::json& offers, double coins);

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
