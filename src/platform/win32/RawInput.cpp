/*
 * Maps the Win32 raw-input and capture calls onto this backend. Registering a generic mouse turns
 * on raw mouse input for its target window, or for the main window when no target is given.
 */
#include "../RawInput.h"

#include "Win32System.h"

bool RegisterRawInputDevices(const RAWINPUTDEVICE* devices, UINT count)
{
    if (!devices) return false;
    for (UINT i = 0; i < count; ++i) {
        // Other usage pages and usages are skipped without error, so the call reports success
        // whatever the list holds, as long as it is not null.
        if (devices[i].usUsagePage == HID_USAGE_PAGE_GENERIC && devices[i].usUsage == HID_USAGE_GENERIC_MOUSE) {
            HWND target = devices[i].hwndTarget ? devices[i].hwndTarget : platform::common::mainWindow();
            platform::win32::registerRawMouse(platform::common::nativeWindow(target));
            platform::common::setRawMouse(true);
        }
    }
    return true;
}

void SetCapture(HWND window) { platform::win32::captureMouse(platform::common::nativeWindow(window), true); }

void ReleaseCapture() { platform::win32::captureMouse(nullptr, false); }
