// Fetches the player's state and hands each part of it to the service that mirrors it.
#pragma once

#include "services/account/player_state.h"
#include "services/backend/server_result.h"

namespace PlayerStateRepository {

Task<ServerResult<PlayerState>> sync();
// Skips a state that equals the last one. False when a part of it could not be read; the parts before it stay.
bool apply(const PlayerState& player);
Task<bool> syncAndApply();

// Applies what a purchase or a reward reports: each of balances, VIP period, entitlements and level that it carries.
void applyFromPurchase(const Json& reply);

// The parts that belong to features, each at its place in the order of apply(): an array, and an object or nothing.
const Event<Json>& rankingRewardsReceived();
const Event<Json>& hallOfFameReceived();

void resetForSignOut();

} // namespace PlayerStateRepository
