/*
 * Joins a private table's match again and opens its play screen. One rejoin function, registered
 * for both private modes, connects to the room and returns a wrapper around the connection. The
 * wrapper owns the connection until it is opened, which hands it to the play route, and disposes
 * of it if it is destroyed first.
 */
#include "services/tables/casual_table_resume.h"

#include "services/game/active_match_resume_prompt.h"
#include "services/game/active_match_session_service.h"
#include "services/navigation/navigator.h"
#include "services/tables/casual_room_connection.h"

namespace {

class RejoinedCasualTable final : public RejoinedTable {
public:
    explicit RejoinedCasualTable(std::shared_ptr<CasualRoomConnection> connection)
        : m_connection(std::move(connection))
    {
    }

    ~RejoinedCasualTable() override
    {
        // Set here only if the table was not opened. Without the intentional flag the match is
        // left but the server is not told first.
        if (m_connection)
            m_connection->dispose();
    }

    Task<> waitForLobbySnapshot() override { co_await m_connection->waitForLobbySnapshot(); }

    void open(const ActiveMatchSnapshot& match, const ActiveMatchStatus& status) override
    {
        // Taking the connection out keeps the destructor from disposing of a room that the play
        // screen now uses. A second call would find null.
        auto connection = std::exchange(m_connection, nullptr);
        const auto saved = ActiveMatchSessionService::readSnapshot();
        const bool savedHere = saved && saved->matchId == match.matchId && !saved->matchedSlots.isEmpty();
        // Seats come from the room's last ready snapshot, else from a saved record of this match
        // that has some, else from the match passed in. A win with a delta of 2000 pays 2000; a
        // loss pays 0.
        CasualPlayRouteArgs args{
            .session = connection->toTableSession(),
            .connection = connection,
            .alreadyPlaying = status.finished || status.isPlaying() || connection->isStarted(),
            .resumed = true,
            .matchedSlots = connection->matchedSlots().value_or(savedHere ? saved->matchedSlots : match.matchedSlots),
            .openCompletedResult = status.finished,
            .completedWon = status.won,
            .completedPayoutCoins = status.won == true ? std::max<qint64>(0, status.coinDelta) : 0,
        };
        const bool friendly = args.session.isFriendly();
        Navigator::push(friendly ? Routes::periodPlay : Routes::exclusivePlay, std::move(args));
    }

private:
    std::shared_ptr<CasualRoomConnection> m_connection;
};

// The saved record knows the table better than the server's status does, when it is of the same match.
CasualTableSession tableOf(const ActiveMatchSnapshot& match)
{
    const auto saved = ActiveMatchSessionService::readSnapshot();
    auto session = CasualTableSession::fromActiveMatch(saved && saved->matchId == match.matchId ? *saved : match);
    // Whether the player hosts is taken from the match passed in, even when the saved record
    // supplies everything else.
    session.isHost = match.table.isHost;
    return session;
}

Task<std::shared_ptr<RejoinedTable>> rejoin(ActiveMatchSnapshot match)
{
    auto connection = co_await CasualRoomConnection::connect(tableOf(match));
    if (!connection)
        co_return nullptr;
    co_return std::make_shared<RejoinedCasualTable>(std::move(connection));
}

} // namespace

void CasualTableResume::install()
{
    ActiveMatchResumePrompt::registerPrivateTable(ActiveMatchMode::exclusive, rejoin);
    ActiveMatchResumePrompt::registerPrivateTable(ActiveMatchMode::period, rejoin);
}
