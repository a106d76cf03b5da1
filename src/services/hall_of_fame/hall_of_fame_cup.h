// The cups of the hall of fame, and the awards by which a player learns of a new one.
#pragma once

#include "core/data/json.h"
#include "core/text/bilingual_text.h"

struct HallOfFameCup {
    QString id;
    BilingualText title;
    // How it is earned.
    BilingualText guide;
    // The name of its picture.
    QString image;
    bool unlocked = false;
    qint64 threshold = 0;
    std::optional<QDate> earnedAt;

    static HallOfFameCup fromJson(const Json& json);
    bool operator==(const HallOfFameCup&) const = default;
};

struct HallOfFamePendingItem {
    QString id;
    QString cupId;
    QString image;
    BilingualText title;

    static HallOfFamePendingItem fromJson(const Json& json);
};

namespace HallOfFameCatalog {

std::vector<HallOfFameCup> lockedCups();
// In the order in which they are earned. A list without any usable cup gives lockedCups().
std::vector<HallOfFameCup> cupsFromServer(const Json& cups);
// Width over height of the picture of that name.
double aspectRatioOf(const QString& image);

} // namespace HallOfFameCatalog
