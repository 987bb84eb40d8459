#pragma once
// A fingerprint of the game's state in parts — the wallet, the progression (the saved records),
// the board, the battle, the random source and the scene with its clock — so a replay can tell
// where a run went another way and which part of the state differs.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class StateDigest {
public:
    static constexpr std::size_t kParts = 6;
    static const std::array<const char*, kParts>& PartNames();

    // FNV-1a 64 of a text.
    static std::uint64_t Hash(const std::string& text);
    // The state of the game now.
    static StateDigest Now();

    std::array<std::uint64_t, kParts> parts{};

    // The names of the parts that differ from other's.
    std::vector<std::string> Differences(const StateDigest& other) const;
    // Each part as sixteen hexadecimal digits.
    std::array<std::string, kParts> Hex() const;
    // Reads what Hex wrote; false when a text is not sixteen hexadecimal digits.
    static bool FromHex(const std::array<std::string, kParts>& hex, StateDigest& out);
};
