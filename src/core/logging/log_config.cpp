/*
 * Reads the log settings from JSON. A missing or null setting takes its default, while one of the
 * wrong type throws JsonError.
 */
#include "core/logging/log_config.h"

namespace {

AppLogLevel levelNamed(const QString& name)
{
    if (name == "debug")
        return AppLogLevel::debug;
    if (name == "warn" || name == "warning")
        return AppLogLevel::warn;
    // Unknown names count as info, and so does the empty text of a missing level.
    return name == "error" ? AppLogLevel::error : AppLogLevel::info;
}

} // namespace

LogConfig LogConfig::fromJson(const Json& json)
{
    return {
        .level = levelNamed(json["level"].text().toLower()),
        .enableConsole = json["enableConsole"].valueOr(true),
        .enableOtlp = json["enableOtlp"].valueOr(false),
        .otlpEndpoint = json["otlpEndpoint"].text(),
    };
}
