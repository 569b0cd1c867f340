// The game's windows on the Windows system's own (NativeSystem.cpp); the registry
// and the queue are common to every backend.
#include "Win32System.h"

#include <string>

#include "../Files.h"
#include "../Messages.h"
#include "../RawInput.h"

namespace {

// Everything the system says to a window arrives here, already in the game's terms.
void receive(void* context, unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    auto* window = static_cast<HWND>(context);
    if (message == WM_INPUT) {
        if (!platform::common::rawMouseOn()) return;
        lParam = platform::makeRawMouseInput(static_cast<LONG>(static_cast<std::uint32_t>(wParam)),
                                             static_cast<LONG>(lParam));
        wParam = 0;
    }
    platform::common::postSystemMessage(window, message, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam));
}

} // namespace

namespace platform::native {

NativeWindow* createWindow(const char* title, int clientWidth, int clientHeight, HWND owner)
{
    NativeWindow* window = win32::createNativeWindow(title, clientWidth, clientHeight, &receive, owner);
    if (window) win32::fineTimer(true);
    return window;
}

void destroyWindow(NativeWindow* window) { win32::destroyNativeWindow(window); }

void showWindow(NativeWindow* window, bool show) { win32::showNativeWindow(window, show); }

bool setWindowIcon(NativeWindow* window, const char* gamePath)
{
    std::string png;
    // An icon is small; anything far larger is not one.
    if (readWholeFile(nativePath(gamePath), png, 16u << 20) != ReadResult::ok) return false;
    return win32::setNativeIcon(window, png);
}

bool clientSize(NativeWindow* window, int& width, int& height) { return win32::nativeClientSize(window, width, height); }

void setClientSize(NativeWindow* window, int width, int height) { win32::setNativeClientSize(window, width, height); }

void setFullscreen(NativeWindow* window, bool fullscreen) { win32::setNativeFullscreen(window, fullscreen); }

// The system's messages are translated (characters from key presses) and handed to
// the window's procedure, which posts them through receive.
bool pumpOneEvent() { return win32::pumpOneNativeMessage(); }

void shutDown() { win32::shutDownServices(); }

void setPictureStretched(NativeWindow* window, bool stretched) { win32::setPictureStretched(window, stretched); }

bool pictureStretched(NativeWindow* window) { return win32::pictureStretched(window); }

} // namespace platform::native
