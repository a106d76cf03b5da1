/*
 * Resumes a task's waiters when it finishes, and logs a failure that was never rethrown to anyone
 * once the shared state is destroyed.
 */
#include "core/async/task.h"

namespace detail {

TaskStateBase::~TaskStateBase()
{
    if (m_error && !m_errorSeen)
        logUncaught(m_error);
}

void TaskStateBase::finish()
{
    m_done = true;
    for (const auto waiter : std::exchange(m_waiters, {}))
        waiter.resume();
}

void TaskStateBase::rethrowFailure()
{
    if (!m_error)
        return;
    m_errorSeen = true;
    std::rethrow_exception(m_error);
}

} // namespace detail
