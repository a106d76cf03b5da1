// The table as the server shows it to one player, in the server's own seat numbers.
#pragma once

#include "hokm/playing_card.h"

#include <QDateTime>
#include <QMap>

enum class ServerPhase {
    waiting, // also any phase that the client does not know
    openingWait,
    openingDeal,
    hakemReveal,
    trumpChoice,
    slamCollect,
    secondDeal,
    playing,
    trickReveal,
    trickCollect,
    handEnd,
    finished,
};

constexpr bool isOpeningPhase(ServerPhase phase)
{
    return phase >= ServerPhase::openingWait && phase <= ServerPhase::secondDeal;
}

constexpr bool isGameplayPhase(ServerPhase phase)
{
    return phase >= ServerPhase::playing;
}

struct ServerLastHandResult {
    bool isKot = false;
    int delta = 0;
    bool hakemKeeps = false;
    std::optional<int> scoringTeam;
    std::optional<int> scoringSeat;

    static ServerLastHandResult fromJson(const Json& json);
};

// A friendly table closes at that time, because the named player left.
struct CasualLeaveClosing {
    QString name;
    QDateTime closeAt;

    int remainingSeconds() const;
    bool operator==(const CasualLeaveClosing&) const = default;
};

// The table waits until that time for the named player to come back.
struct CasualDisconnectWait {
    QString name;
    QDateTime deadline;

    bool operator==(const CasualDisconnectWait&) const = default;
};

struct PlayerView {
    struct Player {
        int seat = 0;
        // Both trimmed.
        QString userId;
        QString displayName;
        std::optional<QString> avatarId;
        std::optional<int> level;
        std::optional<qint64> coins;
        std::optional<qint64> cups;
        std::optional<bool> isVip;
        bool isDisconnected = false;

        bool hasIdentity() const { return !userId.isEmpty() && !displayName.isEmpty(); }
    };

    struct Play {
        int seat = 0;
        PlayingCard card;
    };

    int yourSeat = 0;
    Cards yourHand;
    std::optional<qint64> asBalance;
    // The turn clock stands still.
    bool held = false;
    std::optional<CasualLeaveClosing> closing;
    QList<CasualDisconnectWait> disconnectWaits;

    ServerPhase phase = ServerPhase::waiting;
    QList<Player> players;
    QMap<int, int> handCounts;
    QList<Play> currentTrick;
    QList<int> teamTricks;
    QList<int> teamScores;
    QMap<int, int> playerTricks;
    QMap<int, int> playerScores;
    std::optional<int> hakemSeat;
    int turnSeat = 0;
    std::optional<int> lastTrickWinnerSeat;
    std::optional<CardSuit> trump;
    // Unix time in milliseconds, from the finest field that the server filled.
    std::optional<qint64> turnDeadlineMs;
    std::optional<double> turnDurationSec;
    double turnTimeoutSec = 13;
    std::optional<int> targetHands;
    int slamCount = 0;
    std::optional<PlayingCard> burnedCard;
    std::optional<ServerLastHandResult> lastHandResult;

    // Throws JsonError for a malformed view.
    static PlayerView fromJson(const Json& json);

    // A full table at which hardly anybody has a name: the server no longer knows the match.
    bool rosterIsBlank() const;
};
