// What a hand is worth, and when a match is over.
#pragma once

#include <optional>
#include <vector>

namespace devserver {

struct HandResult {
    int side = 0;
    int points = 1;
    bool hakemKeeps = false;
    // The sides that were beaten without a trick; none unless the hand counts as a kot.
    std::vector<int> kotted;

    bool isKot() const { return !kotted.empty(); }
};

// Two entries in `tricksBySide` mean four players in teams, three mean three players.
HandResult scoreHand(const std::vector<int>& tricksBySide, int winningSide, int hakemSide, int targetHands);
std::optional<int> matchWinner(const std::vector<int>& scoresBySide, int targetHands);

} // namespace devserver
