#include "widgets/host/view_incubation.h"

#include "core/async/frames.h"

#include <QQuickItem>

#include <atomic>

namespace {

// Half a frame, which leaves the rest of it for the frame itself.
constexpr Milliseconds slice = 8ms;

// A list's rows are built after the list, each on its own. A row that lands in a layout nested in another while the
// outer one is still being finished leaves the inner layout waiting for a pass that the outer one never asks of it,
// and its items at no size; once all is built, every layout is laid out again.
void layOutAgain(QQuickItem& item)
{
    if (item.inherits("QQuickLayout"))
        item.polish();
    for (auto* child : item.childItems())
        layOutAgain(*child);
}

} // namespace

ViewIncubation::ViewIncubation(QQuickItem& scene)
    : m_scene(scene)
{
}

void ViewIncubation::incubatingObjectCountChanged(int count)
{
    if (count == 0) {
        m_frames.cancel();
        layOutAgain(m_scene);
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
