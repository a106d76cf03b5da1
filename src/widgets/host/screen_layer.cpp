#include "widgets/host/screen_layer.h"

ScreenLayer::ScreenLayer(Screen& screen)
    : m_screen(screen)
{
    follow(screen.stage(), screen.hidden());
}

void ScreenLayer::veilClicked()
{
    // The second half of a double click on whatever opened the dialog must not close it again.
    if (!isPage() && !entering() && m_screen.options().dismissible)
        m_screen.finish();
}
