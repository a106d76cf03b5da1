#include "hostview/engine/memory_release.h"

#include <malloc.h>

void releaseFreedMemory()
{
    _heapmin();
}
