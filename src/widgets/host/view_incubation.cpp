#include "widgets/host/view_incubation.h"

#include "core/async/frames.h"

#include <atomic>

namespace {

// Half a frame, which leaves the rest of it for the frame itself.
constexpr Milliseconds slice = 8ms;

} // namespace

void ViewIncubation::incubatingObjectCountChanged(int count)
{
    if (count == 0) {
        m_frames.cancel();
    } else if (!m_frames.isActive()) {
        m_frames = Frames::onEvery([this] {
            // Without a display no frame is held up, so all is built at once.
            static std::atomic<bool> untilDone = true;
            if (Frames::hasDisplay())
                incubateFor(static_cast<int>(slice.count()));
            else
                incubateWhile(&untilDone);
        });
    }
}
