#pragma once
// What the Windows backend's game-facing parts share among themselves. Nothing
// outside src/platform/win32 includes this.

#include "../Window.h"
#include "Native.h"

struct WindowImpl {
    platform::win32::NativeWindow* native = nullptr;
    WNDPROC procedure = nullptr;
    bool destroyed = false;
    bool fullscreen = false;
};

namespace platform::win32 {

NativeWindow* nativeWindow(HWND window);
HWND mainWindow();
// Raw mouse messages are produced only after a mouse has been registered.
void setRawMouse(bool enabled);
// Ends what the other parts keep open (the timer resolution, fonts) at shut-down.
void shutDownServices();

} // namespace platform::win32
