/*
 * Puts a value on a finished hand and tells from the running scores whether the match is decided.
 * Nothing is stored here: the number of sides is read from the length of the vector passed in, and
 * the target selects the rules. Both public functions branch on isLongThreePlayerMatch, so a
 * change to it affects hand points and match endings alike.
 */
#include "devserver/game/scoring.h"

#include <algorithm>
#include <array>

namespace devserver {
namespace {

constexpr int kotPoints = 2;
constexpr int hakemKotPoints = 3;

// Three players who play to neither three nor five hands follow rules of their own.
bool isLongThreePlayerMatch(const std::vector<int>& sides, int targetHands)
{
    return sides.size() == 3 && targetHands != 3 && targetHands != 5;
}

int pointsOf(const std::vector<int>& tricks, int winningSide, int hakemSide, int targetHands)
{
    // True when all sides but one have no tricks: {7, 0} and {7, 0, 0} qualify, {7, 2, 0} does
    // not.
    const bool tookAll = std::ranges::count(tricks, 0) == std::ssize(tricks) - 1;
    // Here it is enough that the hakem took nothing: {7, 3, 0} is worth two points if side 2 is
    // the hakem's and one if side 0 is.
    if (isLongThreePlayerMatch(tricks, targetHands))
        return tookAll || tricks[hakemSide] == 0 ? kotPoints : 1;
    if (!tookAll)
        return 1;
    const bool endsShortMatch = tricks.size() == 3 && targetHands == 3;
    // Three points reach a target of three, so in that match taking everything wins at once.
    return endsShortMatch || winningSide != hakemSide ? hakemKotPoints : kotPoints;
}

} // namespace

HandResult scoreHand(const std::vector<int>& tricksBySide, int winningSide, int hakemSide, int targetHands)
{
    HandResult result{.side = winningSide,
                      .points = pointsOf(tricksBySide, winningSide, hakemSide, targetHands),
                      .hakemKeeps = winningSide == hakemSide};
    for (int side = 0; side < std::ssize(tricksBySide); ++side) {
        // A side without tricks in a one-point hand is not listed, which keeps isKot in step with
        // the points.
        if (result.points > 1 && tricksBySide[side] == 0)
            result.kotted.push_back(side);
    }
    return result;
}

std::optional<int> matchWinner(const std::vector<int>& scoresBySide, int targetHands)
{
    const auto sideAt = [&](auto position) { return static_cast<int>(position - scoresBySide.begin()); };
    // The scores must not be empty, since the largest is read without a check.
    if (const auto leader = std::ranges::max_element(scoresBySide); *leader >= targetHands)
        return sideAt(leader);
    // Scores of 6, 6 and 5 in any order end the match for the side with five: {6, 5, 6} with a
    // target of seven gives side 1.
    if (isLongThreePlayerMatch(scoresBySide, targetHands)
        && std::ranges::is_permutation(scoresBySide, std::array{6, 6, 5}))
        return sideAt(std::ranges::min_element(scoresBySide));
    return std::nullopt;
}

} // namespace devserver
