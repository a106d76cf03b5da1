// Hands freed memory back to the system once the window is at rest.
#pragma once

#include <QQuickWindow>
#include <QTimer>

// The allocator keeps what its threads' heaps have freed for their next allocations, so a long sitting would hold on to
// the pictures of every page it has shown. Once the window has drawn nothing for a while after a stretch of frames, as
// when a page has closed and the one below it is at rest, what was freed is handed back. That runs on a worker, so the
// interface thread waits only if it allocates while the worker is at its heap.
class RestingMemoryRelease {
public:
    explicit RestingMemoryRelease(QQuickWindow& window);

private:
    QTimer m_rest;
    // A cursor's blink or a clock's tick draws a frame now and then; only a stretch of frames can have freed much.
    int m_framesSinceRelease = 0;
};
