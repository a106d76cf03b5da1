// One thing on sale, or one free reward, as a tile or a dialog shows it.
#pragma once

#include "core/async/clock.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

enum class FreeRewardKind;
struct ShopItem;

struct ShopGood {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString goodId MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(QString picture MEMBER picture)
    Q_PROPERTY(QString currencyIcon MEMBER currencyIcon)
    Q_PROPERTY(QString action MEMBER action)
    Q_PROPERTY(QString regularPrice MEMBER regularPrice)
    Q_PROPERTY(QString mark MEMBER mark)
    Q_PROPERTY(bool available MEMBER available)

public:
    QString id;
    QString title;
    QString detail;
    QString picture;
    // Empty when `action` is not a price.
    QString currencyIcon;
    // What its button says.
    QString action;
    // Empty unless it is on offer.
    QString regularPrice;
    // How long the player still has it, or its offer lasts.
    QString mark;
    bool available = true;

    static ShopGood of(const ShopItem& item);
    static ShopGood of(FreeRewardKind kind);

    QString key() const { return id; }
    bool operator==(const ShopGood&) const = default;
};

// "Time remaining: 5 days".
QString timeLeftUntil(const QDateTime& end);
// "Ends in 00:59:12".
QString offerCountdown(const QDateTime& end);
