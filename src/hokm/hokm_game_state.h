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

// How the table presents the match: what moves, what is lit, and what it says. A "tick" counts up each time its
// animation is to start anew.
struct HokmTablePresentation {
    // Something is being presented, and the player's moves are refused.
    bool isBusy = true;
    std::optional<QString> selectedCardId;

    // Banner and hints
    QString statusMessage;
    bool showStatusBanner = false;
    bool showRoundLostHint = false;
    bool showRoundWonHint = false;

    // Dealing
    std::optional<HokmSeat> lastDealtSeat;
    Cards lastDealtCards;
    int lastDealtHandStartIndex = 0;
    int dealTick = 0;
    QList<HokmDealFlight> trailingDealFlights;
    int deckRemaining = 0;
    bool hakemCrownLanded = true;
    bool trumpRevealActive = false;
    // Card id to slot, while the hand is being sorted.
    std::optional<QHash<QString, int>> sortSlotTargets;

    // The card that flies to the trick
    std::optional<HokmSeat> flyingPlaySeat;
    std::optional<PlayingCard> flyingPlayCard;
    int flyingPlayHandIndex = 0;
    int flyingPlayHandCount = 1;
    // Where a dragged card was let go.
    std::optional<QPointF> flyingPlayStartCenter;
    bool flyingPlayStartLift = false;
    int playFlightTick = 0;
    // As long as the match waits for it to land.
    Milliseconds playFlightDuration = HokmTimings::playFlight;

    // The effects of a cut and an over-trump
    bool triggerTrumpShake = false;
    bool triggerTableShake = false;
    int tableShakeTick = 0;
    int trumpOverStack = 0;
    int trumpEmblemGlowTick = 0;
    int trumpEmblemGlowStack = 1;
    // The card of the trick that cracks the table, and the seat that played it.
    std::optional<HokmSeat> trumpOverCrackSeat;
    std::optional<QString> trumpOverCrackCardId;

    // Collecting a trick. Meanwhile the piles keep showing the counts from before it.
    bool trickCollectAnimating = false;
    std::optional<TeamCounts> trickPileDisplayTeamTricks;
    std::optional<SeatCounts> trickPileDisplayPlayerTricks;

    // Gathering the hands into the deck, after a slam and at the end of a hand
    std::optional<HokmSeat> slamCollectSeat;
    Cards slamCollectCards;
    int slamCollectTick = 0;
    int slamCollectDeckCount = 0;

    // Who scored the hand that has just ended
    std::optional<int> handScoreCollectTeam;
    std::optional<HokmSeat> handScoreCollectSeat;
    int handScoreCollectDelta = 0;

    void clearDealFlights();
    void clearPlayFlight();
    void clearTrickCollect();
    void copyTrumpEffectsFrom(const HokmTablePresentation& other);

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
    bool isSlamCollectFlying() const { return table.slamCollectSeat && !table.slamCollectCards.isEmpty(); }
    QSet<QString> flyingDealCardIdsFor(HokmSeat seat) const;

    bool canHumanPlay() const;
    bool canChooseTrump() const;
    bool canSlamTable() const;
    bool canShowQuickMessages() const;
    bool humanCanSeeOwnCards() const;
    bool showHakemBadge() const;

    bool operator==(const HokmGameState&) const = default;
};
