// Counts the characters of a text field as the rules for unions do, and cuts what goes past the limit.
#pragma once

#include "services/unions/union_rules.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class UnionLengthLimiter {
    Q_GADGET
    QML_ANONYMOUS

public:
    int limit = 0;

    Q_INVOKABLE QString limited(const QString& text) const
    {
        return UnionRules::characterCount(text) > limit ? UnionRules::clampToLength(text, limit) : text;
    }
    // "5/32"
    Q_INVOKABLE QString counter(const QString& text) const
    {
        return QString("%1/%2").arg(UnionRules::characterCount(text)).arg(limit);
    }
};
