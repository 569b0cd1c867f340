#include "../RawInput.h"

#include "SdlSystem.h"

bool RegisterRawInputDevices(const RAWINPUTDEVICE* devices, UINT count)
{
    if (!devices) return false;
    for (UINT i = 0; i < count; ++i) {
        if (devices[i].usUsagePage == HID_USAGE_PAGE_GENERIC && devices[i].usUsage == HID_USAGE_GENERIC_MOUSE) {
            platform::common::setRawMouse(true);
        }
    }
    return true;
}

void SetCapture(HWND)
{
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_CaptureMouse(SDL_TRUE);
}

void ReleaseCapture()
{
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_CaptureMouse(SDL_FALSE);
}
