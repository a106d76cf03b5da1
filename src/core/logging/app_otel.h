// The optional export of trace spans to an OTLP/JSON collector.
#pragma once

#include "core/async/task.h"
#include "core/logging/log_config.h"

namespace AppOtel {

using Attributes = std::vector<std::pair<QString, QString>>;

void configure(const LogConfig& config);

// Completes when the export has finished, failed or timed out; a failure is not reported.
Task<> startSpan(QString name, Attributes attributes = {});

} // namespace AppOtel
