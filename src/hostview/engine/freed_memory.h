// Hands back to the system the memory that the process has freed but its allocator still holds. Plain C++, so that the
// Windows side builds without Qt too; safe on any thread.
#pragma once

void releaseFreedMemory();
