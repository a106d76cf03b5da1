/*
 * Runs a page's load() and turns its answer into shown or failed.
 */
#include "features/support/support_page_view_model.h"

Task<> SupportPageViewModel::reload()
{
    if (!keepsContent())
        update(m_state, State::loading);
    m_state = co_await load() ? State::shown : State::failed;
    // Emitted even if the state is the same as before, since load() may have changed what other
    // properties return.
    Q_EMIT changed();
}
