// Everything that the table shows of a match at one moment. Only the match controller changes it.
#pragma once

#include "hokm/hokm_match_config.h"
#include "hokm/hokm_player.h"
#include "hokm/hokm_rules.h"
#include "hokm/hokm_timings.h"

#include <QHash>
#include <QStringList>

enum class HokmPhase {
    lobby,
    initialDeal,
    hakemSelection,
    hakemTrumpChoice,
    collectingForSecondDeal,
    secondDeal,
    sortingHands,
    playing,
    trickWon,
    remainingHandsCollect,
    roundTricksCollect,
    handWinCelebrate,
    handScoreCollect,
    roundEnd,
    gameEnd,
};

// A batch of cards on its way from the deck to a seat.
struct HokmDealFlight {
    HokmSeat seat = HokmSeat::you;
    Cards cards;
    int handStartIndex = 0;
    int dealTick = 0;
    int deckRemaining = 0;

    bool operator==(const HokmDealFlight&) const = default;
};

// The match as its rules have it, from the server's view and turned to this table's seats.
struct HokmRulesState {
    HokmMatchConfig config;
    // In the order of config.seats().
    QList<HokmPlayer> players;
    int targetHands = 0;
    TeamCounts teamScores{};
    SeatCounts playerScores;
    // The local player's result and prize, once the server has ended the match.
    std::optional<bool> matchHumanWon;
    qint64 matchPayoutCoins = 0;

    // The hand. Other seats hold placeholder cards.
    SeatMap<Cards> hands;
    HokmSeat hakem = HokmSeat::opponentRight;
    std::optional<CardSuit> trump;
    TeamCounts teamTricks{};
    SeatCounts playerTricks;
    std::optional<PlayingCard> burnedCard;
    bool burnedCardVisible = false;
    int slamCount = 0;
    qint64 asCount = 0;

    // The trick and the turn
    HokmTrick currentTrick;
    std::optional<HokmSeat> currentTurn;
    std::optional<HokmSeat> lastTrickWinner;
    std::optional<double> turnTimeRemaining;
    std::optional<double> turnDurationSeconds;

    bool operator==(const HokmRulesState&) const = default;
};

// The card that flies from a hand to its place in the trick.
struct HokmPlayFlight {
    HokmSeat seat = HokmSeat::you;
    PlayingCard card;
    // Where it leaves the fan, of how many cards.
    int handIndex = 0;
    int handCount = 1;
    // Where a dragged card was let go.
    std::optional<QPointF> startCenter;
    // It leaves lifted, as the selected card.
    bool startLift = false;
    // As long as the match waits for it to land.
    Milliseconds duration = HokmTimings::playFlight;
    int tick = 0;

    bool operator==(const HokmPlayFlight&) const = default;
};

// A trick on its way to the winner's pile. Meanwhile the piles keep showing the counts from before it.
struct HokmTrickCollect {
    TeamCounts pileTeamTricks{};
    SeatCounts pilePlayerTricks;

    bool operator==(const HokmTrickCollect&) const = default;
};

// A seat's hand on its way back into the deck, after a slam and at the end of a hand.
struct HokmSlamCollect {
    HokmSeat seat = HokmSeat::you;
    Cards cards;
    int tick = 0;

    bool operator==(const HokmSlamCollect&) const = default;
};

// The points of the hand that has just ended, on their way to the side that won them.
struct HokmHandScoreCollect {
    // The scoring team in the four-player game, the scoring seat in the three-player one.
    std::optional<int> team;
    std::optional<HokmSeat> seat;
    int delta = 0;

    bool operator==(const HokmHandScoreCollect&) const = default;
};

// What trump does to the table. A cut shakes the screen, an over-trump quakes the table and cracks the card that did
// it, and both light the trump emblem, as the trump's reveal does too; a slam of the table quakes it as well.
struct HokmTrumpEffects {
    bool triggerTrumpShake = false;
    bool triggerTableShake = false;
    int tableShakeTick = 0;
    // Which over-trump of its trick the last play was, counting from 1; 0 when it was none.
    int trumpOverStack = 0;
    int trumpEmblemGlowTick = 0;
    int trumpEmblemGlowStack = 1;
    // The card of the trick that cracks the table.
    std::optional<HokmTrickPlay> trumpOverCrack;

    bool operator==(const HokmTrumpEffects&) const = default;
};

// How the table presents the match: what moves, what is lit, and what it says. Each motion is present while it runs,
// and a "tick" counts up each time its animation is to start anew.
struct HokmTablePresentation {
    // Something is being presented, and the player's moves are refused.
    bool isBusy = true;
    std::optional<QString> selectedCardId;

    // Banner and hints
    QString statusMessage;
    bool showStatusBanner = false;
    bool showRoundLostHint = false;
    bool showRoundWonHint = false;

    // Dealing: the batch dealt last, and the earlier ones still in the air.
    std::optional<HokmDealFlight> lastDealt;
    QList<HokmDealFlight> trailingDealFlights;
    int deckRemaining = 0;
    bool hakemCrownLanded = true;
    bool trumpRevealActive = false;
    // Card id to slot, while the hand is being sorted.
    std::optional<QHash<QString, int>> sortSlotTargets;

    std::optional<HokmPlayFlight> flyingPlay;

    // They shake and glow on past the view of the play that set them, so the next view takes them over whole.
    HokmTrumpEffects trumpEffects;

    std::optional<HokmTrickCollect> trickCollect;

    std::optional<HokmSlamCollect> slamCollect;
    // The cards gathered on the deck so far. It outlives the motion, which is one seat's hand: between two seats the
    // deck lies on the table with this many cards, and the count grows seat by seat until the gathering is over.
    int slamCollectDeckCount = 0;

    std::optional<HokmHandScoreCollect> handScoreCollect;

    bool trickCollectAnimating() const { return trickCollect.has_value(); }
    void clearDealFlights();

    bool operator==(const HokmTablePresentation&) const = default;
};

// What the players say to one another at the table. A seat that shows nothing has an empty text.
struct HokmTableTalk {
    SeatMap<QString> seatQuickMessages;
    SeatMap<QString> seatEmojiMessages;
    SeatMap<QString> seatGifts;
    QStringList recentQuickMessageIds;
    bool chatEmojiUnlocked = false;
    bool chatPremiumMessagesUnlocked = false;

    bool operator==(const HokmTableTalk&) const = default;
};

struct HokmGameState {
    static constexpr int maxSlamsPerHand = 2;

    // The step that the table is showing, which all three parts below follow.
    HokmPhase phase = HokmPhase::initialDeal;
    HokmRulesState rules;
    HokmTablePresentation table;
    HokmTableTalk talk;

    bool isThreePlayer() const { return rules.config.isThreePlayer(); }
    const Cards& handAt(HokmSeat seat) const { return rules.hands[seat]; }
    // A default player when nobody sits there.
    HokmPlayer playerAt(HokmSeat seat) const;
    bool anyHandHasCards() const;
    bool hasStartedPlayingTricks() const;

    std::optional<HokmDealFlight> currentDealFlight() const;
    QList<HokmDealFlight> activeDealFlights() const;
    bool isDealFlying() const;
    bool isSlamCollectFlying() const { return table.slamCollect && !table.slamCollect->cards.isEmpty(); }
    QSet<QString> flyingDealCardIdsFor(HokmSeat seat) const;

    bool canHumanPlay() const;
    bool canChooseTrump() const;
    bool canSlamTable() const;
    bool canShowQuickMessages() const;
    bool humanCanSeeOwnCards() const;
    bool showHakemBadge() const;

    bool operator==(const HokmGameState&) const = default;
};
