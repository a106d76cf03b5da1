/*
 * Turns the last state of a match into the rows of the result panel, once, in the constructor. A
 * Scorecard settles the prize first, derives each player's coin and cup change from it, and packs
 * the players into two teams or, with three players, into one list; the other list stays empty.
 * Nothing is worked out again later, so the panel does not follow changes in the state.
 */
#include "features/table/result/game_end_view_model.h"

#include "core/text/localized_text.h"
#include "features/table/result/game_end_texts.h"
#include "hokm/hokm_match_result.h"
#include "services/audio/one_shot_sounds.h"

namespace {

constexpr LocalizedText yourTeam{.fa = "تیم شما", .en = "Your team", .ar = "فريقك", .tr = "Takımın"};
constexpr LocalizedText opponentTeam{.fa = "تیم حریف", .en = "Opponent team", .ar = "فريق الخصم", .tr = "Rakip takım"};
constexpr LocalizedText win{.fa = "برنده", .en = "Win", .ar = "فوز", .tr = "Galibiyet"};
constexpr LocalizedText loss{.fa = "باخت", .en = "Loss", .ar = "خسارة", .tr = "Mağlubiyet"};

// It only refers to the state and the options, so it must not outlive the constructor call that
// makes it. The prize is computed from both, so they have to stay declared before it.
struct Scorecard {
    const HokmGameState& state;
    const GameEndOptions& options;
    // With a fixed prize, a payout of 0 and a level prize of 500, this is 500. Without the fixed
    // prize, prizePerWinner() decides.
    qint64 prize = options.prizeIsFixed && state.rules.matchPayoutCoins < 1
        ? options.level.coinPrize
        : HokmMatchResult::prizePerWinner(state, options.level.coinPrize);

    qint64 coinDelta(bool won) const
    {
        if (options.hideDeltas)
            return 0;
        // A winner is shown the whole prize, with no entry fee taken off; a loser is shown the fee
        // as a negative number, so a fee of 100 gives -100.
        return won ? prize : -options.level.entryFee;
    }

    qint64 cupDelta(HokmSeat seat, bool won) const
    {
        if (options.hideDeltas || !options.showCupDeltas)
            return 0;
        if (!won) {
            const qint64 penalty = options.level.cupLossPenalty;
            // Only the player's own holding is known. With a penalty of 30 and 12 cups held, the
            // player sees -12 while another loser sees -30; if the holding is unknown, the player
            // sees -30 too.
            return seat == HokmSeat::you && options.cupsHeld ? -std::min(penalty, *options.cupsHeld) : -penalty;
        }
        const qint64 cups = options.level.cupPrize;
        if (seat != HokmSeat::you)
            return cups;
        // The prize and the doubling count for the player's own seat only. With a cup prize of 20,
        // a doubled win shows 40, and a win without a coin prize shows 0, while other winners show
        // 20 either way.
        return prize <= 0 ? 0 : options.doubleCupsForYou ? 2 * cups : cups;
    }

    QVariant player(HokmSeat seat, bool won) const
    {
        const auto player = state.playerAt(seat);
        return QVariant::fromValue(PlayerResult{.name = player.displayName,
                                                .avatar = player.avatarAsset,
                                                .level = player.level,
                                                .isVip = player.isVip,
                                                .won = won,
                                                .coinDelta = coinDelta(won),
                                                .cupDelta = cupDelta(seat, won)});
    }

    QVariant team(const LocalizedText& side, HokmSeat first, HokmSeat second) const
    {
        // The first seat stands for the whole team, so both seats passed in must belong to the
        // same one.
        const int index = teamIndex(first);
        const bool won = HokmMatchResult::winningTeamIndex(state) == index;
        const int hands = state.rules.teamScores[index];
        return QVariant::fromValue(TeamResult{.label = side() + " · " + (won ? win() : loss()),
                                              .hands = GameEndTexts::handCount(hands, QString::number(hands)),
                                              .players = {player(first, won), player(second, won)}});
    }

    QVariantList soloPlayers() const
    {
        // If the state names no solo winner, the player's own seat takes the winner's place. The
        // others follow in seat order.
        const auto winner = HokmMatchResult::soloWinnerSeat(state).value_or(HokmSeat::you);
        QVariantList players{player(winner, true)};
        for (const auto seat : state.rules.config.seats()) {
            if (seat != winner)
                players << player(seat, false);
        }
        return players;
    }
};

} // namespace

GameEndViewModel::GameEndViewModel(const HokmGameState& state, const GameEndOptions& options)
    : m_level(options.level)
    , m_won(HokmMatchResult::humanWon(state))
    , m_message(HokmMatchResult::randomMessage(state).lines)
{
    using enum HokmSeat;
    const Scorecard card{state, options};
    // This asks for the prize itself, not the change shown, so it can be true even when hideDeltas
    // makes every change 0.
    m_hasPrize = card.prize >= 1;
    if (state.isThreePlayer())
        m_soloPlayers = card.soloPlayers();
    else
        m_teams = {card.team(yourTeam, you, partner), card.team(opponentTeam, opponentLeft, opponentRight)};
    MatchResultSoundService::scheduleForDialog(m_won);
}
