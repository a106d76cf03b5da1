/*
 * Generates the list of image emojis once and finds one by its id.
 */
#include "hokm/chat/hokm_image_emojis.h"

std::span<const HokmImageEmoji> HokmImageEmojisData::all()
{
    static const auto emojis = [] {
        std::array<HokmImageEmoji, 20> numbered;
        for (int number = 0; auto& emoji : numbered) {
            // Counts up before use, so the ids run from emoji_1 to emoji_20, and each also names
            // its image file.
            emoji.id = "emoji_" + QString::number(++number);
            emoji.assetPath = "assets/images/emoji_image/" + emoji.id + ".png";
        }
        return numbered;
    }();
    return emojis;
}

const HokmImageEmoji* HokmImageEmojisData::byId(const QString& id)
{
    const auto found = std::ranges::find(all(), id, &HokmImageEmoji::id);
    return found == all().end() ? nullptr : &*found;
}
