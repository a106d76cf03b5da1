/*
 * Chooses trump and cards for a seat by fixed rules. For one decision a Bot is built from the
 * hand: it starts from the full deck, strikes out its own cards, the burned card and those played,
 * and notes which seats failed to follow a suit. lead() and follow() then ask whether seats still
 * to play may follow or cut, and pick the cheapest card that serves. Nothing is remembered between
 * decisions, as the tricks of the hand hold all that is needed.
 */
#include "devserver/game/bot.h"

#include <set>

namespace devserver {
namespace {

// Filters its own copy, so the caller's cards stay as they were.
Cards where(Cards cards, auto keeps)
{
    std::erase_if(cards, std::not_fn(keeps));
    return cards;
}

class Bot {
public:
    // Trump must have been named. The members are set in the order of their declaration, and
    // m_unseen relies on m_own being set before it.
    explicit Bot(const Hand& hand)
        : m_hand(hand)
        , m_own(hand.held[hand.turn])
        , m_trump(hand.trump.value())
        , m_unseen(where(fullDeck(), [&](Card card) { return !holds(m_own, card) && card != hand.burned; }))
    {
        for (const auto& trick : hand.collected)
            remember(trick);
        remember(hand.trick);
    }

    // Tries in turn: drawing the opponents' trumps, a sure trick in a suit they are not expected
    // to cut, a suit that the partner can cut, and the cheapest safe card, or of all cards when
    // none is safe.
    Card lead() const
    {
        const auto trumps = ofSuit(m_own, m_trump);
        const auto topTrumps = tops(trumps);
        // Worth it with at least half as many trumps as are unseen: five against eight will do (10
        // >= 8), four against nine will not (8 < 9).
        const bool ownsTrumpSuit = trumps.size() * 2 >= ofSuit(m_unseen, m_trump).size();
        if (!topTrumps.empty() && ownsTrumpSuit && anyToCome(Side::other, &Bot::mayFollow, m_trump))
            return cheapest(topTrumps);

        const auto safe = where(m_own, [&](Card card) {
            return card.suit != m_trump && !anyToCome(Side::other, &Bot::willCut, card.suit);
        });
        if (const auto winners = tops(safe); !winners.empty())
            return cheapest(winners);
        const auto forPartner = where(safe, [&](Card card) { return anyToCome(Side::own, &Bot::willCut, card.suit); });
        return cheapest(!forPartner.empty() ? forPartner : !safe.empty() ? safe : m_own);
    }

    Card follow() const
    {
        const auto legal = m_hand.legalCards();
        const auto best = m_hand.bestOf(m_hand.trick);
        const auto beatsBest = [&](Card card) { return m_hand.beats(card, best.card); };
        const auto winners = where(legal, beatsBest);
        // When the trick cannot be won, or is the partner's already, a card that does not beat the
        // best is given up; if all legal cards beat it, the cheapest goes.
        if (winners.empty() || sideOfSeat(best.seat) == Side::own) {
            const auto losers = where(legal, std::not_fn(beatsBest));
            return cheapest(losers.empty() ? legal : losers);
        }

        const auto led = m_hand.trick.front().card.suit;
        const bool mayBeOvertaken = anyToCome(Side::other, &Bot::mayFollow, led);
        // A high card gains nothing when this seat cannot follow, when no opponent to come can
        // follow, or when one is expected to cut anyway.
        if (legal.front().suit != led || !mayBeOvertaken || anyToCome(Side::other, &Bot::willCut, led))
            return cheapest(winners);
        if (const auto sure = tops(winners); !sure.empty())
            return cheapest(sure);
        // Second hand low, third hand high.
        return anyToCome(Side::own, &Bot::mayFollow, led) ? cheapest(legal)
                                                          : std::ranges::max(winners, {}, &Card::rank);
    }

private:
    enum class Side { own, other };

    // A card of another suit than the one led shows that its seat has none of that suit: a spade
    // on a heart lead notes the seat as void in hearts.
    void remember(const Trick& trick)
    {
        for (const auto& [seat, card] : trick) {
            std::erase(m_unseen, card);
            if (const auto led = trick.front().card.suit; card.suit != led)
                m_voids.emplace(seat, led);
        }
    }

    Side sideOfSeat(int seat) const
    {
        const int count = m_hand.playerCount();
        return sideOf(seat, count) == sideOf(m_hand.turn, count) ? Side::own : Side::other;
    }

    // Only a possibility: the unseen card of that suit may be in another hand.
    bool mayFollow(int seat, Suit suit) const
    {
        return !m_voids.contains({seat, suit}) && !ofSuit(m_unseen, suit).empty();
    }

    // Never true of the trump suit itself, as the two conditions then exclude each other.
    bool willCut(int seat, Suit suit) const { return !mayFollow(seat, suit) && mayFollow(seat, m_trump); }

    // Whether that is true of any seat of the side that has yet to play to this trick.
    bool anyToCome(Side side, bool (Bot::*test)(int, Suit) const, Suit suit) const
    {
        const int count = m_hand.playerCount();
        // With two of four cards on the table the bound is 2, so only the next seat is asked; for
        // a lead, all three others are.
        for (int step = 1; step < count - std::ssize(m_hand.trick); ++step) {
            const int seat = (m_hand.turn + step) % count;
            if (sideOfSeat(seat) == side && (this->*test)(seat, suit))
                return true;
        }
        return false;
    }

    // Only unseen cards count, so with ace and king in the same hand both are top.
    bool isTop(Card card) const
    {
        return std::ranges::none_of(m_unseen,
                                    [&](Card other) { return other.suit == card.suit && other.rank > card.rank; });
    }

    Cards tops(const Cards& cards) const
    {
        return where(cards, [this](Card card) { return isTop(card); });
    }

    // The card that is missed least: no trump, no sure trick, low, and from a short suit.
    Card cheapest(const Cards& cards) const
    {
        // Compares field by field, false before true, and needs at least one card. Of two nines
        // alike in the rest, the one from the shorter suit goes.
        return std::ranges::min(cards, {}, [this](Card card) {
            return std::tuple(card.suit == m_trump, isTop(card), card.rank, ofSuit(m_own, card.suit).size());
        });
    }

    // References into the hand, which must outlive the bot and stay unchanged meanwhile.
    const Hand& m_hand;
    const Cards& m_own;
    Suit m_trump;
    Cards m_unseen;
    std::set<std::pair<int, Suit>> m_voids;
};

} // namespace

Suit chooseTrump(const Cards& firstFive)
{
    // Length counts for more than height: three small cards are better than an ace and a king.
    constexpr int worthOfLength = 20;
    // 2, 3 and 4 are worth 60 + 9 = 69, ace and king 40 + 27 = 67. On a tie the suit that comes
    // first in allSuits wins.
    return std::ranges::max(allSuits, {}, [&](Suit suit) {
        int worth = 0;
        for (const auto card : ofSuit(firstFive, suit))
            worth += worthOfLength + card.rank;
        return worth;
    });
}

Card chooseCard(const Hand& hand)
{
    const Bot bot(hand);
    return hand.trick.empty() ? bot.lead() : bot.follow();
}

} // namespace devserver
