#include "widgets/host/view_incubation.h"

#include "core/async/frames.h"

namespace {

// A third of a frame, which leaves the rest of it for the frame itself.
constexpr Milliseconds slice = 5ms;

} // namespace

void ViewIncubation::incubatingObjectCountChanged(int count)
{
    if (count == 0)
        m_frames.cancel();
    else if (!m_frames.isActive())
        m_frames = Frames::onEvery([this] { incubateFor(static_cast<int>(slice.count())); });
}
