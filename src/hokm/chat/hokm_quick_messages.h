// The fixed phrases of the table chat. Only their ids travel, so each player reads them in their own language.
#pragma once

#include "core/text/localized_text.h"

#include <QStringList>

#include <span>

enum class HokmQuickMessageCategory { general, taunt, friendly, talvins };

struct HokmQuickMessage {
    HokmQuickMessageCategory category;
    const char* id;
    LocalizedText text;

    bool requiresVip() const { return category != HokmQuickMessageCategory::general; }
};

namespace HokmQuickMessagesData {

// In display order, category by category.
std::span<const HokmQuickMessage> all();
QList<HokmQuickMessage> inCategory(HokmQuickMessageCategory category);
// Null for an unknown id.
const HokmQuickMessage* byId(const QString& id);
// The messages of those ids that are known.
QList<HokmQuickMessage> recent(const QStringList& ids);
// The message of that id in the current language; any other text unchanged.
QString displayText(const QString& idOrText);

} // namespace HokmQuickMessagesData
