// The structured log: one redacted JSON object for each record.
#pragma once

#include "core/async/event.h"
#include "core/logging/log_config.h"
#include "core/logging/log_context.h"

namespace AppLogger {

void configure(const LogConfig& config);

void info(const QString& message, const LogContext& context);
void warn(const QString& message, const LogContext& context, const std::optional<QString>& error = {});
void error(const QString& message, const LogContext& context, const std::optional<QString>& error = {});

// Every record at or above the configured level. Only warnings and errors also go to the console.
const Event<QByteArray>& records();

} // namespace AppLogger
