// Masks secrets before they reach the log.
#pragma once

#include "core/logging/log_context.h"

QString redactString(QString text);
LogFields redactMap(LogFields fields);
