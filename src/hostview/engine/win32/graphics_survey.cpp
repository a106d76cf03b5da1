/*
 * Settles on GPU or software drawing from what DXGI tells of adapter 0, and gives the reason in
 * words. A step that fails settles on software at once. Only a described adapter gets as far as
 * isSoftwareAdapter, which is handed its software flag and its vendor and device ids.
 */
#include "hostview/engine/graphics_survey.h"

#include <windows.h>

#include <dxgi.h>

namespace {

std::string utf8(const wchar_t* text)
{
    // The size counts the closing null: "GPU" gives 4, hence a string of 3. A failure gives 0 and
    // an empty string.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string converted(size > 0 ? size - 1 : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, converted.data(), size, nullptr, nullptr);
    return converted;
}

} // namespace

// Qt Quick draws with Direct3D on the first adapter, and DXGI describes it without a device being made.
GraphicsSurvey surveyGraphics()
{
    IDXGIFactory1* factory = nullptr;
    if (FAILED(CreateDXGIFactory1(__uuidof(IDXGIFactory1), reinterpret_cast<void**>(&factory))))
        return {.settled = Renderer::software, .reason = "DXGI is not to be had"};
    IDXGIAdapter1* adapter = nullptr;
    const bool found = SUCCEEDED(factory->EnumAdapters1(0, &adapter));
    // Released before the result is looked at, so that both paths let go of it.
    factory->Release();
    if (!found)
        return {.settled = Renderer::software, .reason = "there is no graphics adapter"};

    DXGI_ADAPTER_DESC1 description{};
    const bool described = SUCCEEDED(adapter->GetDesc1(&description));
    adapter->Release();
    if (!described)
        return {.settled = Renderer::software, .reason = "the graphics adapter cannot be described"};
    const bool software = isSoftwareAdapter((description.Flags & DXGI_ADAPTER_FLAG_SOFTWARE) != 0, description.VendorId,
                                            description.DeviceId);
    return {.settled = software ? Renderer::software : Renderer::gpu,
            .reason = "the adapter is " + utf8(description.Description)};
}
