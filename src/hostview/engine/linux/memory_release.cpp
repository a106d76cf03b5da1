#include "hostview/engine/freed_memory.h"

#include <malloc.h>

void releaseFreedMemory()
{
    // Also the free pages inside each heap, not only those at its end.
    malloc_trim(0);
}
