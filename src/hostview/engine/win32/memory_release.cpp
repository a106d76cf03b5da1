/*
 * Asks the C runtime to give unused heap memory back to Windows.
 */
#include "hostview/engine/freed_memory.h"

#include <malloc.h>

void releaseFreedMemory()
{
    _heapmin();
}
