/*
 * Reads the server's JSON into a PlayerView, with defaults or empty optionals where fields are
 * absent. fromJson() first reads what concerns the viewer and the connection, then the players,
 * and then lets three helpers fill in counts, hand and turn on the same view. Relative times
 * become absolute deadlines as they are read, so a view can be asked later how much time is left.
 */
#include "hokm/server/player_view.h"

#include "core/async/clock.h"
#include "core/data/json.h"
#include "core/text/outside_text.h"

namespace {

// In the order of ServerPhase, since a name's position decides its value.
constexpr auto phaseNames =
    enumNames<ServerPhase>("waiting", "opening_wait", "opening_deal", "hakem_reveal", "trump_choice", "slam_collect",
                           "second_deal", "playing", "trick_reveal", "trick_collect", "hand_end", "finished");

constexpr int defaultClosingSeconds = 10;
constexpr int defaultDisconnectWaitSeconds = 120;
// Far beyond any real date, and small enough to count in milliseconds.
constexpr qint64 latestUnixSeconds = qint64(1) << 40;

template <class T>
std::optional<T> ifPositive(const Json& number)
{
    const auto value = number.optional<T>();
    // An empty optional compares less than any value, so a missing number ends up as nothing too,
    // just like zero or a negative one.
    return value > T{} ? value : std::nullopt;
}

QString nameIn(const Json& name)
{
    // Trimmed last, so a name made of blanks becomes empty and counts as no name for the callers.
    return OutsideText::shown(name.text(), OutsideText::longestName).trimmed();
}

std::optional<qint64> unixSecondsAsMs(const Json& seconds)
{
    const auto value = ifPositive<qint64>(seconds);
    // Limited before the multiplication: 2^40 * 1000 is about 1.1e15 and fits easily in 64 bits,
    // while an unlimited value could overflow.
    return value ? std::optional(std::min(*value, latestUnixSeconds) * 1000) : std::nullopt;
}

QDateTime readDeadline(const Json& at, const Json& remaining, int defaultSeconds)
{
    // The server's absolute time wins. Without it the remaining seconds, or the default, are
    // counted from the moment of reading.
    if (const auto ms = unixSecondsAsMs(at))
        return QDateTime::fromMSecsSinceEpoch(*ms, Qt::UTC);
    return Clock::now().addSecs(remaining.valueOr(defaultSeconds));
}

std::optional<CasualLeaveClosing> readClosing(const Json& closing)
{
    const auto name = nameIn(closing["name"]);
    // Only a departure with a name to show produces a closing notice.
    if (closing["reason"].text() != "player_left" || name.isEmpty())
        return std::nullopt;
    return CasualLeaveClosing{name, readDeadline(closing["close_at"], closing["remaining_sec"], defaultClosingSeconds)};
}

QList<CasualDisconnectWait> readDisconnectWaits(const std::vector<Json>& disconnected)
{
    QList<CasualDisconnectWait> waits;
    for (const auto& entry : disconnected) {
        // An entry without a name is left out of the waits, but readPlayer() can still match it by
        // seat or user id.
        if (const auto name = nameIn(entry["name"]); !name.isEmpty())
            waits.append(
                {name, readDeadline(entry["deadline_at"], entry["remaining_sec"], defaultDisconnectWaitSeconds)});
    }
    return waits;
}

PlayerView::Player readPlayer(const Json& entry, const std::vector<Json>& disconnected)
{
    const Json player = entry.required<QJsonObject>();
    const int seat = player["seat"].valueOr(0);
    const auto userId = player["user_id"].text();
    const auto name = nameIn(player["display_name"]);
    const auto isThisPlayer = [&](const Json& absent) {
        // One matching key is enough: seat, user id or name. Empty ids and names are excluded, or
        // two players lacking them would match each other, and an absent seat never equals a
        // number.
        return absent["seat"].optional<int>() == seat || (!userId.isEmpty() && absent["user_id"].text() == userId)
            || (!name.isEmpty() && nameIn(absent["name"]) == name);
    };
    return {
        .seat = seat,
        .userId = userId.trimmed(),
        .displayName = name,
        .avatarId = player["avatar_id"].optional<QString>(),
        .level = ifPositive<int>(player["level"]),
        .coins = player["coins"].optional<qint64>(),
        .cups = player["cups"].optional<qint64>(),
        .isVip = player["is_vip"].optional<bool>(),
        .isDisconnected = std::ranges::any_of(disconnected, isThisPlayer),
    };
}

QList<int> readTeamCounts(const Json& counts)
{
    if (counts.isMissing())
        return {0, 0};
    QList<int> values;
    // An unreadable count becomes 0 instead of being skipped, so later teams keep their index.
    for (const auto& count : counts.items())
        values << count.ifType<int>().value_or(0);
    return values;
}

QMap<int, int> readSeatCounts(const Json& counts)
{
    QMap<int, int> values;
    for (const auto& [seat, count] : counts.members())
        values[seat.toInt()] = count.valueOr(0);
    return values;
}

void readCounts(PlayerView& view, const Json& state)
{
    view.handCounts = readSeatCounts(state["hand_counts"]);
    view.teamTricks = readTeamCounts(state["team_tricks"]);
    view.teamScores = readTeamCounts(state["team_scores"]);
    view.playerTricks = readSeatCounts(state["player_tricks"]);
    view.playerScores = readSeatCounts(state["player_scores"]);
    view.targetHands = state["config"]["target_hands"].optional<int>();
}

void readHand(PlayerView& view, const Json& state)
{
    // An unknown phase name is treated as waiting.
    view.phase = phaseNames.parse(state["phase"].text()).value_or(ServerPhase::waiting);
    // A missing or negative seat leaves the hakem unset; an empty optional is never >= 0.
    if (const auto hakem = state["hakem_seat"].optional<int>(); hakem >= 0)
        view.hakemSeat = hakem;
    // Empty means that trump is not known yet. This must be checked first, because
    // suitFromServer() would read the empty word as hearts.
    if (const auto trump = state["trump"].text(); !trump.isEmpty())
        view.trump = suitFromServer(trump);
    if (const auto burned = state["burned_card"]; !burned.isMissing())
        view.burnedCard = PlayingCard::fromJson(burned);
    view.slamCount = state["slam_count"].valueOr(0);
    view.lastHandResult = state["last_hand_result"].isObject()
        ? tryRead(state["last_hand_result"], ServerLastHandResult::fromJson)
        : std::nullopt;
}

void readTurn(PlayerView& view, const Json& state)
{
    for (const auto& play : state["current_trick"].items())
        view.currentTrick.append({play["seat"].required<int>(), PlayingCard::fromJson(play["card"])});
    view.turnSeat = state["turn_seat"].valueOr(0);
    view.lastTrickWinnerSeat = state["last_trick_winner_seat"].optional<int>();
    const auto exactDeadline = ifPositive<qint64>(state["turn_deadline_unix_ms"]);
    // The deadline in milliseconds is preferred for its precision; the one in whole seconds is
    // used only when that is missing or not positive.
    view.turnDeadlineMs = exactDeadline ? exactDeadline : unixSecondsAsMs(state["turn_deadline_unix"]);
    view.turnDurationSec = ifPositive<double>(state["turn_duration_sec"]);
    // Without a setting from the server the view keeps the timeout it was created with.
    view.turnTimeoutSec = state["config"]["turn_timeout_sec"].valueOr(view.turnTimeoutSec);
}

} // namespace

ServerLastHandResult ServerLastHandResult::fromJson(const Json& json)
{
    return {
        .isKot = json["is_kot"].valueOr(false),
        .delta = json["delta"].valueOr(0),
        .hakemKeeps = json["hakem_keeps"].valueOr(false),
        .scoringTeam = json["scoring_team"].optional<int>(),
        .scoringSeat = json["scoring_seat"].optional<int>(),
    };
}

int CasualLeaveClosing::remainingSeconds() const
{
    // A deadline that has passed gives 0, and one too far off is held at the largest int before
    // the narrowing cast.
    return static_cast<int>(std::clamp<qint64>(Clock::now().secsTo(closeAt), 0, std::numeric_limits<int>::max()));
}

PlayerView PlayerView::fromJson(const Json& json)
{
    const Json state = json["state"].valueOr(QJsonObject());
    // Read once and used twice, for the list of waits and for marking each player as disconnected.
    const auto disconnected = json["disconnected"].objects();

    PlayerView view{
        .yourSeat = json["your_seat"].valueOr(0),
        .asBalance = json["balances"]["as"].optional<qint64>(),
        .held = json["held"].valueOr(false),
        .closing = readClosing(json["closing"]),
        .disconnectWaits = readDisconnectWaits(disconnected),
    };
    for (const auto& card : json["your_hand"].items())
        view.yourHand << PlayingCard::fromJson(card);
    for (const auto& player : state["players"].items())
        view.players << readPlayer(player, disconnected);
    readCounts(view, state);
    readHand(view, state);
    readTurn(view, state);
    return view;
}

bool PlayerView::rosterIsBlank() const
{
    // Blank means at least four players of whom no more than one has an identity, so a table of
    // three is never blank.
    return players.size() >= 4 && std::ranges::count_if(players, &Player::hasIdentity) < 2;
}
