// What a log record says about the operation it belongs to.
#pragma once

#include <QJsonValue>
#include <QString>

#include <vector>

// Fields in the order in which they are written.
using LogFields = std::vector<std::pair<QString, QJsonValue>>;

// Replaces the value in place when the key is there, else appends it.
void setField(LogFields& fields, const QString& key, const QJsonValue& value);

struct LogContext {
    QString userId;
    QString matchId;
    QString rpc;
    QString levelId;
    QString component;
    LogFields extra;

    LogFields toFields() const;
    // This context with the other one laid over it.
    LogContext merge(const LogContext& other) const;
};
