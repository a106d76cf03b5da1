// The server's view of a match, as the table maps it, for four and for three players.
#include "fuzz/fuzz_environment.h"
#include "hokm/hokm_game_session.h"
#include "hokm/server/hokm_catch_up.h"
#include "services/match/match_table.h"

namespace {

HokmGameSession sessionFor(int players)
{
    HokmGameSession session{.level = GameplayLevel::builtIn(GameplayLevelId::beginner), .nakamaMatchId = "match.1"};
    for (int seat = 0; seat < players; ++seat)
        session.matchedSlots << MatchingPlayerSlot{.role = seat == 0 ? MatchingPlayerRole::you
                                                                     : MatchingPlayerRole::opponent,
                                                   .name = QString("p%1").arg(seat),
                                                   .userId = QString("u%1").arg(seat),
                                                   .isFound = true};
    return session;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // One input may hold several views, one a line, as a match sends them one after another.
    std::vector<PlayerView> views;
    for (const auto& line : bytesOf(data, size).split('\n')) {
        try {
            if (const auto json = Json::parse(line))
                views.push_back(PlayerView::fromJson(*json));
        } catch (const JsonError&) {
        }
    }
    for (const int players : {4, 3}) {
        MatchTable table(sessionFor(players));
        for (const auto& view : views) {
            try {
                const auto target = table.targetFor(view);
                (void)HokmCatchUp::modeFor(view, table.state(), false);
                table.present(target);
            } catch (const JsonError&) {
            }
        }
    }
    return 0;
}
