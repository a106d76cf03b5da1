/*
 * Keeps only the address of the attached registry, which must outlive its use; until then a
 * process-wide one serves.
 */
#include "core/platform/platform.h"

#include "core/process_wide.h"

namespace {

PlatformChannels* attached = nullptr;

} // namespace

void Platform::attach(PlatformChannels& channels)
{
    attached = &channels;
}

PlatformChannels& Platform::channels()
{
    return attached ? *attached : processWide<PlatformChannels>();
}
