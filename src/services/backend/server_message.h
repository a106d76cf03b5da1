// A text that the server writes itself, in Persian, in English or in both.
#pragma once

#include "core/data/json.h"
#include "core/text/language.h"

struct ServerMessage {
    QString fa;
    QString en;

    // From the `message_fa` and `message_en` of an object.
    static ServerMessage fromJson(const Json& json)
    {
        return {json["message_fa"].raw().toString(), json["message_en"].raw().toString()};
    }

    // The Persian text for a Persian player, else the English one, else the fallback.
    QString shownOr(const QString& fallback) const
    {
        if (currentLanguage() == Language::fa && !fa.isEmpty())
            return fa;
        return en.isEmpty() ? fallback : en;
    }

    bool operator==(const ServerMessage&) const = default;
};
