// The settings of the log and of the trace export.
#pragma once

#include "core/data/json.h"

inline constexpr auto logServiceName = "verirarov-eriz-ovid";

enum class AppLogLevel { debug, info, warn, error };

struct LogConfig {
    AppLogLevel level = AppLogLevel::info;
    bool enableConsole = true;
    bool enableOtlp = false;
    QString otlpEndpoint;

    static LogConfig fromJson(const Json& json);
};
