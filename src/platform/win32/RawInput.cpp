#include "../RawInput.h"

#include "Win32System.h"

bool RegisterRawInputDevices(const RAWINPUTDEVICE* devices, UINT count)
{
    if (!devices) return false;
    for (UINT i = 0; i < count; ++i) {
        if (devices[i].usUsagePage == HID_USAGE_PAGE_GENERIC && devices[i].usUsage == HID_USAGE_GENERIC_MOUSE) {
            HWND target = devices[i].hwndTarget ? devices[i].hwndTarget : platform::win32::mainWindow();
            platform::win32::registerRawMouse(platform::win32::nativeWindow(target));
            platform::win32::setRawMouse(true);
        }
    }
    return true;
}

void SetCapture(HWND window) { platform::win32::captureMouse(platform::win32::nativeWindow(window), true); }

void ReleaseCapture() { platform::win32::captureMouse(nullptr, false); }
