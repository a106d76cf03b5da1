// Everything that the server keeps about the player, as one synchronisation reports it.
#pragma once

#include "services/vip/vip_subscription_service.h"
#include "services/wallet/wallet_sync_service.h"

struct PlayerState {
    WalletBalances balances;
    std::optional<VipSubscriptionSnapshot> vip;

    // Texts that the server leaves out are empty.
    QString displayName;
    QString avatarId;
    qint64 publicId = 0;
    QString uniqueId;
    QString phone;
    QString username;
    QString installId;
    QString installMac;
    int freeNameEdits = 0;
    int freeUniqueIdChanges = 0;
    bool accountBlocked = false;
    bool tutorialPending = false;

    // Each of these is read by the service that it is for. They are objects, or absent.
    Json progression;
    Json entitlements;
    Json settings;
    Json stats;
    Json gifts;
    Json hallOfFame;
    // Arrays.
    Json inbox;
    Json rankingRewards;
    Json matchResults;

    // Throws JsonError for a value of the wrong type.
    static PlayerState fromJson(const Json& reply);

    bool operator==(const PlayerState&) const = default;
};
