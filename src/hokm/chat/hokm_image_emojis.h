// The pictures that a player can show in the bubble of their seat.
#pragma once

#include <QString>

#include <span>

struct HokmImageEmoji {
    QString id;
    QString assetPath;
};

namespace HokmImageEmojisData {

std::span<const HokmImageEmoji> all();
// Null for an unknown id.
const HokmImageEmoji* byId(const QString& id);

} // namespace HokmImageEmojisData
