// What the shop sells. The fields are described in docs/server-api.md.
#pragma once

#include "core/data/json.h"
#include "services/shop/shop_category.h"
#include "services/wallet/balance_service.h"

enum class ShopItemKind { coins, as, cardDeck, gameTable, avatar, speedPack, vip };

struct ShopItem {
    QString id;
    ShopItemKind kind = ShopItemKind::coins;
    qint64 price = 0;
    // Above the price for an item that is on offer.
    qint64 regularPrice = 0;
    Currency currency = Currency::coins;
    // The deck, table design or avatar that it gives.
    QString grantId;
    // Of coins or As.
    qint64 amount = 0;
    // How long it lasts: a speed pack in hours, the others in days.
    int days = 0;
    int hours = 0;
    double multiplier = 1;
    // Which of the four pictures of a pack shows its size.
    int tier = 1;

    // Throws JsonError for an item that the client could not show or pay for.
    static ShopItem fromJson(const Json& json);

    bool isOnOffer() const { return regularPrice > price; }
    ShopCategory category() const;
    // Empty for the kinds that have no picture of their own: speed packs and VIP plans.
    QString pictureAsset() const;

    bool operator==(const ShopItem&) const = default;
};

// An item at a lower price, for one player and for a while. It is bought like any other, by the item's id.
struct ShopPersonalOffer {
    ShopItem item;
    QDateTime expiresAt;

    static ShopPersonalOffer fromJson(const Json& json);
    bool isActive() const;

    bool operator==(const ShopPersonalOffer&) const = default;
};
