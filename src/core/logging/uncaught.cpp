/*
 * Logs an exception as an error, rethrowing it to learn its type; the pointer must not be null.
 * Cancelled tasks are passed over silently.
 */
#include "core/logging/uncaught.h"

#include "core/async/task.h"
#include "core/logging/app_logger.h"

void logUncaught(const std::exception_ptr& error) noexcept
{
    QString text = "unknown exception";
    try {
        std::rethrow_exception(error);
    } catch (const TaskCancelled&) {
        return;
    } catch (const std::exception& exception) {
        text = exception.what();
    } catch (...) {
    }
    AppLogger::error("uncaught zone error", {.component = "MAIN"}, text);
}
