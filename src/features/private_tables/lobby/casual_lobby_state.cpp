/*
 * Builds a game state in its lobby phase from a table session, so that a waiting room can be drawn
 * as a game table. fromSession() takes the rules from the session's match configuration and finds
 * a seat for each slot by its role, and playerForSlot() fills in who sits there. Open slots become
 * placeholders.
 */
#include "features/private_tables/lobby/casual_lobby_state.h"

#include "services/profile/local_user_profile.h"
#include "services/profile/user_level_service.h"
#include "services/profile/user_profile_service.h"
#include "services/vip/vip_subscription_service.h"
#include "services/wallet/balance_service.h"

namespace CasualLobbyState {
namespace {

HokmPlayer playerForSlot(const PeriodPlayerSlot& slot, HokmSeat seat, const QSet<QString>& disconnectedNames,
                         const QSet<QString>& disconnectedUserIds, const QString& emptySeatLabel)
{
    const auto& player = slot.player;
    if (!slot.isOccupied())
        return {
            .seat = seat, .displayName = emptySeatLabel, .avatarAsset = {}, .isVip = player.isVip, .isEmptySeat = true};

    // An empty user id is not looked up, which leaves the name as the only test. Names need not be
    // unique: if two players share a listed name, both are marked.
    const bool disconnected = (!player.userId.isEmpty() && disconnectedUserIds.contains(player.userId))
        || disconnectedNames.contains(player.name);
    // For other players the slot is the only source, so missing numbers become level 1, 0 coins
    // and 0 cups.
    if (slot.role != PeriodSeatRole::you) {
        return {.seat = seat,
                .displayName = player.name,
                .avatarAsset = player.avatarAsset.isEmpty() ? HokmPlayer::defaultAvatar : player.avatarAsset,
                .level = player.level.value_or(1),
                .coins = player.coins.value_or(0),
                .cups = player.cups.value_or(0),
                .isVip = player.isVip,
                .isDisconnected = disconnected};
    }
    // The player's own name, avatar and VIP state come from the local services, whatever the slot
    // says. Level and coins work the other way round: the slot's numbers win, and the local ones
    // only fill gaps.
    return {.seat = seat,
            .displayName = LocalUserProfile::displayName(),
            .avatarAsset = UserProfileService::avatarAsset().value(),
            .level = player.level.value_or(UserLevelService::level()),
            .coins = player.coins.value_or(UserCoinService::balance().value()),
            .cups = player.cups.value_or(0),
            .isHuman = true,
            .isVip = VipSubscriptionService::isActive(),
            .isDisconnected = disconnected};
}

} // namespace

HokmGameState fromSession(const QSet<QString>& disconnectedNames, const QSet<QString>& disconnectedUserIds,
                          const CasualTableSession& session, const QString& emptySeatLabel)
{
    const auto config = session.matchConfig();
    const auto order = periodSeatOrder(session.maxPlayers);
    HokmGameState state;
    state.rules.config = config;
    state.phase = HokmPhase::lobby;
    for (const auto& slot : session.seats) {
        // A role that is not in the order, or a position past the configured seats, such as 3
        // where there are three seats, falls back to HokmSeat::you instead of reading outside the
        // list.
        const auto position = order.indexOf(slot.role);
        const auto seat = position >= 0 && position < config.seatCount() ? config.seats()[position] : HokmSeat::you;
        state.rules.players << playerForSlot(slot, seat, disconnectedNames, disconnectedUserIds, emptySeatLabel);
    }
    state.rules.targetHands = session.handCount;
    state.rules.hakem = HokmSeat::you;
    return state;
}

} // namespace CasualLobbyState
