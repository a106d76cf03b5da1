#include "hostview/engine/embedding.h"

#include "hostview.h"

// An X window can be given a parent as it is.
void prepareForEmbedding(void*) {}

// Here windows are placed in logical pixels and Qt does the scaling.
unsigned hostview_monitor_dpi(void*)
{
    return 96;
}
