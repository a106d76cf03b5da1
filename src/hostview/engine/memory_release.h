// Hands back to the system the memory that the process has freed but its allocator still holds.
#pragma once

#include <QQuickWindow>
#include <QTimer>

// The allocator keeps what its threads' heaps have freed for their next allocations, so a long sitting would hold on to
// the pictures of every page it has shown. Once the window has drawn nothing for a while, as when a page has closed and
// the one below it is at rest, what was freed is handed back, on a worker, so that no frame waits for it.
class RestingMemoryRelease {
public:
    explicit RestingMemoryRelease(QQuickWindow& window);

private:
    QTimer m_rest;
};

// What the system's allocator can give back at once. It may run on any thread.
void releaseFreedMemory();
