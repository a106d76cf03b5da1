/*
 * Forwards a screen's questions and requests to the one ScreenStack, which knows the order of the
 * screens and does the closing.
 */
#include "services/navigation/screen.h"

#include "services/navigation/screen_stack.h"

Screen::Screen(ScreenOptions options)
    : m_options(std::move(options))
{
}

bool Screen::isCurrent() const
{
    return ScreenStack::instance().top() == this;
}

void Screen::finish(std::any result)
{
    ScreenStack::instance().close(*this, std::move(result));
}

void Screen::onBack()
{
    if (ScreenStack::instance().openScreens().front() != this)
        finish();
}
