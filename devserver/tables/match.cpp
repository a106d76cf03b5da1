/*
 * Takes each seat's messages to the game and answers with views, while stakes, absence and closing
 * are handled here. The game is given this object as its listener. Who is absent is read from
 * absentUntil in the room's seats, so that field is set before holdOrResume runs, and holdOrResume
 * runs before onChanged, because a view tells whether the game is held. One timer, m_deadline,
 * serves both the wait for the absent and the closing notice. Where leaving costs the stake,
 * settle comes before the release, which would otherwise refund it.
 */
#include "devserver/tables/match.h"

#include "devserver/accounts/statistics.h"
#include "devserver/game/game_view.h"
#include "devserver/procedures/family.h"
#include "devserver/tables/settlement.h"
#include "devserver/wire/values.h"

namespace devserver {
namespace {

constexpr auto startCountdown = 3s;
constexpr auto reconnectPatience = 120s;
constexpr auto closingNotice = 10s;

} // namespace

Match::Match(Room& room)
    : m_room(room)
    , m_game(room.rules.playerCount(), room.rules.handCount, room.server.random(), *this)
    , m_talk(room)
{
    // Whoever is already absent gets the full 120 seconds from now, whatever deadline the seat had
    // in the lobby.
    for (const int seat : room.absentPeople())
        room.seats[seat].absentUntil = Clock::now().addSecs(reconnectPatience.count());
    // Absences and forfeits during the countdown neither start a wait nor send a view, so its end
    // catches up with both.
    m_countdown.start(startCountdown, [this] {
        holdOrResume();
        onChanged();
    });
}

QJsonObject Match::stateJson() const
{
    QJsonArray players;
    for (int index = 0; const auto& seat : m_room.seats)
        players.append(merged(seat.profile, {{"seat", index++}}));
    return merged(publicStateOf(m_game.state()), {{"players", players}});
}

QJsonObject Match::viewFor(int seat) const
{
    // Only the seat number, the hand and the balances depend on the viewer; the rest is the same
    // for the whole table.
    QJsonObject view{{"your_seat", seat},
                     {"your_hand", cardsOfSeat(m_game.state(), seat)},
                     {"state", stateJson()},
                     {"balances", m_room.balancesAt(seat)},
                     {"disconnected", m_room.disconnectedJson()},
                     {"held", m_game.isHeld()}};
    if (m_closing) {
        view["closing"] = QJsonObject{{"reason", "player_left"},
                                      {"name", m_closing->leaver},
                                      {"close_at", m_closing->at.toSecsSinceEpoch()},
                                      {"remaining_sec", secondsUntil(m_closing->at)}};
    }
    return view;
}

void Match::sendView(int seat) const
{
    if (!isCountingDown() && !m_room.seats[seat].absentUntil)
        m_room.send(seat, Opcode::view, viewFor(seat));
}

void Match::receive(int seat, Opcode opcode, const Json& body)
{
    switch (opcode) {
    case Opcode::playCard:
        return play(seat, body);
    case Opcode::nameTrump:
        if (const auto suit = suitNames.parse(body["suit"].text()))
            return m_game.nameTrump(seat, *suit);
        // Unlike a refused card, a bad suit brings no view with its error.
        return m_room.sendError(seat, "invalid_suit");
    case Opcode::slam:
        return slam(seat);
    case Opcode::dealShown:
        return m_game.reportDealShown(seat);
    case Opcode::chat:
        return m_talk.chat(seat, body);
    case Opcode::gift:
        return m_talk.sendGift(seat, body);
    default:
        return;
    }
}

void Match::play(int seat, const Json& body)
{
    const auto card = Card::fromJson(body);
    // An empty result means that the card was played; an unreadable card never reaches the game.
    if (const auto objection = card ? m_game.play(seat, *card) : "invalid_card")
        refuse(seat, *objection);
}

void Match::slam(int seat)
{
    auto& account = m_room.accountAt(seat);
    // The price rises by one with each slam in this match: the first costs 1, the third 3.
    const int price = m_game.state().slamCount + 1;
    if (const auto objection = m_room.rules.allowsSlam ? m_game.objectionToSlam(seat) : "slam_not_allowed")
        return refuse(seat, *objection);
    if (account.as < price)
        return refuse(seat, "insufficient_as");
    // Paid only after all the checks, and before the slam, so that a view sent from within it
    // shows the new balance.
    account.as -= price;
    m_game.slam();
}

// The view takes back what the client has already shown.
void Match::refuse(int seat, const QString& reason) const
{
    // When the seat's bucket of refusals is empty, the view is dropped along with the refusal.
    if (m_room.refuse(seat, reason))
        sendView(seat);
}

void Match::setPresent(int seat, bool present)
{
    auto& absentUntil = m_room.seats[seat].absentUntil;
    // A join on another socket shows the others nothing new: only the joiner needs the view.
    if (present && !absentUntil) {
        m_talk.remindOfUnlocks(seat);
        return sendView(seat);
    }
    absentUntil = present ? std::nullopt : std::optional(Clock::now().addSecs(reconnectPatience.count()));
    if (present)
        m_talk.remindOfUnlocks(seat);
    // Once out of m_away the seat is no longer automatic, and the game has to look at it again.
    if (m_away.erase(seat))
        m_game.reconsider(seat);
    holdOrResume();
    onChanged();
}

// A ranked match plays on without the absent. A private one waits for them, for a while.
void Match::holdOrResume()
{
    // During the closing notice m_deadline belongs to that notice, and the game must stay held
    // until it ends.
    if (isCountingDown() || m_closing)
        return;
    const bool waitsForAbsent = m_room.rules.mode != Mode::ranked && !m_game.state().winningSide();
    const auto awaited = waitsForAbsent ? m_room.firstToTimeOut() : std::nullopt;
    // Waits for the earliest deadline only. With seats 1 and 3 absent until 12:00:40 and 12:01:10,
    // the timer is set for seat 1; if seat 1 returns, the next call sets it for seat 3.
    if (awaited) {
        m_game.hold();
        m_deadline.start(timeBetween(Clock::now(), *m_room.seats[*awaited].absentUntil),
                         [this, seat = *awaited] { giveUpOn(seat); });
    } else if (m_game.isHeld()) {
        m_deadline.stop();
        m_game.resume();
    }
}

// The others get their stakes back. The one who stayed away loses, or a cut cable would undo any bad match.
void Match::giveUpOn(int seat)
{
    // Settling empties this person's stake, so the release within close refunds the others alone.
    settle(seat);
    close("player_disconnected");
}

void Match::forfeit(int seat)
{
    // Until the countdown ends the client still offers to leave the lobby, which costs nothing.
    if (!isCountingDown())
        settle(seat);
    // After a settlement there is no stake left to refund; during the countdown the whole fee goes
    // back. The seat also stops counting as a person, which makes it automatic and ends any wait
    // for it.
    m_room.release(seat);
    if (m_room.people().empty())
        return close();

    if (m_room.rules.mode == Mode::friendly && !m_closing && !m_game.state().winningSide()) {
        // The name can still be read here, since a release keeps the seat's profile.
        m_closing = {m_room.seats[seat].name(), Clock::now().addSecs(closingNotice.count())};
        m_game.hold();
        m_deadline.start(closingNotice, [this] { close("player_left"); });
    }
    holdOrResume();
    m_game.reconsider(seat);
    onChanged();
}

void Match::close(const QString& reason)
{
    // Both timers are stopped so that neither acts on a room whose people have been released.
    m_game.hold();
    m_countdown.stop();
    m_deadline.stop();
    m_room.close(reason);
}

QJsonObject Match::settle(int seat)
{
    // Whoever goes before the match is decided has lost it.
    const bool won = sideOf(seat, m_room.rules.playerCount()) == m_game.state().winningSide();
    // Before a side has won, winningSide is empty and equals no side, so won is false for whoever
    // is settled then.
    auto settlement = Settlement::of(m_room.id, m_room.rules, won, m_game.state().tallies[seat]);
    settlement.playedOut = m_game.state().winningSide().has_value();
    QJsonObject entry{{"user_id", m_room.seats[seat].userId}, {"won", won}};
    // Bots, and people who have already forfeited, get an entry but no payment, so nobody is paid
    // twice.
    if (m_room.seats[seat].isPerson) {
        auto& account = m_room.accountAt(seat);
        // Goes before the figures below are read: it changes the account and may shrink cupDelta.
        settlement.pay(m_room.server, account);
        entry["balances"] = account.balancesJson();
        entry["progression"] = account.progressionJson();
        entry["stats"] = statisticsOf(account);
    }
    return merged(entry,
                  {{"payout_coins", settlement.payoutCoins},
                   {"coin_delta", settlement.coinDelta()},
                   {"cup_delta", settlement.cupDelta}});
}

bool Match::isAutomatic(int seat) const
{
    return !m_room.seats[seat].isPerson || m_away.contains(seat);
}

void Match::onTimedOut(int seat)
{
    // A connected person who is merely slow is not added and keeps the next turn.
    if (m_room.seats[seat].absentUntil)
        m_away.insert(seat);
}

void Match::onChanged()
{
    for (const int seat : m_room.people())
        sendView(seat);
}

void Match::onFinished()
{
    QJsonArray settlements;
    // Everybody is settled before the message goes out, and the message before close, which leaves
    // no people to send it to.
    for (int seat = 0; seat < m_room.rules.playerCount(); ++seat)
        settlements.append(settle(seat));
    m_room.broadcast(Opcode::ended,
                     {{"match_id", m_room.id},
                      {"mode", modeNames.nameOf(m_room.rules.mode)},
                      {"state", stateJson()},
                      {"settlements", settlements}});
    // No reason is given, as that would send a second ended message, marked as cancelled.
    close();
}

} // namespace devserver
