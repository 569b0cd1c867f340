#include "Win32System.h"

#include <deque>
#include <string>
#include <vector>

#include "../Files.h"
#include "../Messages.h"
#include "../RawInput.h"

namespace {

std::deque<MSG> messageQueue;
std::vector<WindowImpl*> windows;
HWND theMainWindow = nullptr;
bool systemMessages = true;
bool rawMouse = false;

void post(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    messageQueue.push_back(MSG{window, message, wParam, lParam});
}

bool isLive(HWND window)
{
    for (WindowImpl* w : windows) {
        if (w == window) return !w->destroyed;
    }
    return false;
}

// Everything the system says to a window arrives here, already in the game's terms.
void receive(void* context, unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    auto* window = static_cast<WindowImpl*>(context);
    if (!systemMessages || !isLive(window)) return;
    if (message == WM_INPUT) {
        if (rawMouse) {
            post(window, WM_INPUT, 0,
                 platform::makeRawMouseInput(static_cast<LONG>(static_cast<std::uint32_t>(wParam)),
                                             static_cast<LONG>(lParam)));
        }
        return;
    }
    post(window, message, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam));
}

} // namespace

namespace platform::win32 {

NativeWindow* nativeWindow(HWND window) { return window ? window->native : nullptr; }
HWND mainWindow() { return theMainWindow; }
void setRawMouse(bool enabled) { rawMouse = enabled; }

} // namespace platform::win32

namespace platform {

HWND createWindow(const char* title, int clientWidth, int clientHeight, WNDPROC procedure)
{
    auto* impl = new WindowImpl{nullptr, procedure, false, false};
    impl->native = win32::createNativeWindow(title, clientWidth, clientHeight, &receive, impl);
    if (!impl->native) {
        delete impl;
        return nullptr;
    }
    win32::fineTimer(true);
    windows.push_back(impl);
    if (!theMainWindow) theMainWindow = impl;
    return impl;
}

void showWindow(HWND window)
{
    if (isLive(window)) win32::showNativeWindow(window->native, true);
}

bool setWindowIcon(HWND window, const char* gamePath)
{
    if (!isLive(window) || !gamePath) return false;
    std::string png;
    // An icon is small; anything far larger is not one.
    if (readWholeFile(nativePath(gamePath), png, 16u << 20) != ReadResult::ok) return false;
    return win32::setNativeIcon(window->native, png);
}

void destroyWindow(HWND window)
{
    if (!isLive(window)) return;
    window->destroyed = true;
    if (window->procedure) window->procedure(window, WM_DESTROY, 0, 0);
    // The system window stays (hidden) until released: a device made for it may
    // still exist until the game object that owns it is deleted.
    win32::showNativeWindow(window->native, false);
}

void releaseWindow(HWND window)
{
    for (auto it = windows.begin(); it != windows.end(); ++it) {
        if (*it != window) continue;
        if (!window->destroyed) destroyWindow(window);
        win32::destroyNativeWindow(window->native);
        if (theMainWindow == window) theMainWindow = nullptr;
        delete window;
        windows.erase(it);
        return;
    }
}

void shutDown()
{
    for (WindowImpl* w : windows) {
        win32::destroyNativeWindow(w->native);
        delete w;
    }
    windows.clear();
    theMainWindow = nullptr;
    messageQueue.clear();
    win32::shutDownServices();
}

bool getClientSize(HWND window, int& width, int& height)
{
    return isLive(window) && win32::nativeClientSize(window->native, width, height);
}

void setClientSize(HWND window, int width, int height)
{
    if (!isLive(window)) return;
    if (window->fullscreen) setFullscreen(window, false);
    win32::setNativeClientSize(window->native, width, height);
}

void setFullscreen(HWND window, bool fullscreen)
{
    if (!isLive(window)) return;
    window->fullscreen = fullscreen;
    win32::setNativeFullscreen(window->native, fullscreen);
}

bool isFullscreen(HWND window) { return isLive(window) && window->fullscreen; }

void setPictureStretched(HWND window, bool stretched)
{
    if (isLive(window)) win32::setPictureStretched(window->native, stretched);
}

bool isPictureStretched(HWND window) { return isLive(window) && win32::pictureStretched(window->native); }

void setSystemMessages(bool enabled) { systemMessages = enabled; }

} // namespace platform

bool PeekMessage(MSG* message)
{
    // The system's messages are translated (characters from key presses) and handed
    // to the window's procedure, which queues them here in the game's terms.
    while (messageQueue.empty() && platform::win32::pumpOneNativeMessage()) {
    }
    if (messageQueue.empty()) return false;
    *message = messageQueue.front();
    messageQueue.pop_front();
    return true;
}

LRESULT DispatchMessage(const MSG* message)
{
    if (message->message == WM_QUIT || !isLive(message->hwnd) || !message->hwnd->procedure) return 0;
    return message->hwnd->procedure(message->hwnd, message->message, message->wParam, message->lParam);
}

void PostQuitMessage(int exitCode) { post(nullptr, WM_QUIT, static_cast<WPARAM>(exitCode), 0); }

bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    post(window, message, wParam, lParam);
    return true;
}

LRESULT DefWindowProc(HWND window, UINT message, WPARAM, LPARAM)
{
    if (message == WM_CLOSE) platform::destroyWindow(window);
    return 0;
}
