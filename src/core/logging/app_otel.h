// The optional export of trace spans to an OTLP/JSON collector.
#pragma once

#include "core/async/clock.h"
#include "core/logging/log_config.h"

namespace AppOtel {

using Attributes = std::vector<std::pair<QString, QString>>;

void configure(const LogConfig& config);

// Records a span of work that began when `Clock::elapsed()` was `started` and ends now. Called once the work is done,
// so that the span is as long as the work; the export is sent without waiting for it, and its failure reaches no
// caller.
void recordSpan(QString name, Milliseconds started, Attributes attributes = {});

} // namespace AppOtel
