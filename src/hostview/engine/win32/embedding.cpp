/*
 * Makes a native view a child window and reads a monitor's scaling for its host.
 */
#include "hostview/engine/embedding.h"

#include "hostview.h"

#include <windows.h>

#include <shellscalingapi.h>

void prepareForEmbedding(void* nativeView)
{
    // Replaces the whole style, so bits such as WS_CAPTION and WS_VISIBLE are cleared.
    SetWindowLongPtrW(static_cast<HWND>(nativeView), GWL_STYLE, WS_CHILD | WS_CLIPSIBLINGS);
}

unsigned hostview_monitor_dpi(void* monitor)
{
    UINT horizontal = 0;
    UINT vertical = 0;
    const HRESULT result = GetDpiForMonitor(static_cast<HMONITOR>(monitor), MDT_EFFECTIVE_DPI, &horizontal, &vertical);
    return SUCCEEDED(result) ? horizontal : USER_DEFAULT_SCREEN_DPI;
}
