/*
 * Builds each log record as ordered fields, masks secrets, encodes the result as one JSON object
 * and hands it to the listeners of records. info, warn and error all go through write, which drops
 * records below the configured level.
 */
#include "core/logging/app_logger.h"

#include "core/data/enum_names.h"
#include "core/logging/redact.h"
#include "core/process_wide.h"

#include <QLoggingCategory>

namespace AppLogger {
namespace {

Q_LOGGING_CATEGORY(console, "AppLogger")

constexpr auto levelNames = enumNames<AppLogLevel>("DEBUG", "INFO", "WARN", "ERROR");

struct State {
    // Until configure is called, records of every level pass, unlike with the LogConfig default of
    // info.
    LogConfig config{.level = AppLogLevel::debug};
    Event<QByteArray> records;
};

State& state()
{
    return processWide<State>();
}

// Written by hand because QJsonObject would sort the keys.
QByteArray encodeInOrder(const LogFields& fields)
{
    QByteArrayList members;
    for (const auto& [key, value] : fields)
        members << encodeJson(key) + ':' + encodeJson(value);
    return '{' + members.join(',') + '}';
}

void write(AppLogLevel level, const QString& message, const LogContext& context, const std::optional<QString>& error)
{
    // Relies on the enumeration running from debug up to error: with warn configured, info is
    // dropped.
    if (level < state().config.level)
        return;

    LogFields fields{{"level", levelNames.nameOf(level)}, {"msg", message}, {"service", logServiceName}};
    // setField replaces in place, so a context field named "msg" overrides the message but keeps
    // its second position.
    for (const auto& [key, value] : context.toFields())
        setField(fields, key, value);
    if (error)
        setField(fields, "error", *error);
    // Redaction comes after all fields are joined, so that it covers the message, the context and
    // the error alike.
    const auto record = encodeInOrder(redactMap(std::move(fields)));

    // Listeners are told before the console setting is looked at, so turning the console off does
    // not affect them.
    state().records.notify(record);
    if (!state().config.enableConsole)
        return;
    if (level == AppLogLevel::warn)
        qCWarning(console, "%s", record.constData());
    else if (level == AppLogLevel::error)
        qCCritical(console, "%s", record.constData());
}

} // namespace

void configure(const LogConfig& config)
{
    state().config = config;
}

void info(const QString& message, const LogContext& context)
{
    write(AppLogLevel::info, message, context, std::nullopt);
}

void warn(const QString& message, const LogContext& context, const std::optional<QString>& error)
{
    write(AppLogLevel::warn, message, context, error);
}

void error(const QString& message, const LogContext& context, const std::optional<QString>& error)
{
    write(AppLogLevel::error, message, context, error);
}

const Event<QByteArray>& records()
{
    return state().records;
}

} // namespace AppLogger
