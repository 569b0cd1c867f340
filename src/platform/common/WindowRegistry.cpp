// The windows the game has made and the one queue their messages wait in, the same
// on every backend; only the windows themselves and the system's events are the
// backend's (platform::native).
#include "WindowSystem.h"

#include <deque>
#include <vector>

#include "../Messages.h"

namespace {

// Holds both the system's messages and the game's own, in the order posted; PeekMessage takes them
// from the front.
std::deque<MSG> messageQueue;
// Every window made and not yet released, destroyed ones included. A handle is the WindowImpl
// pointer itself.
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
    // A handle is only dereferenced once it matches a registered pointer, so a released handle is
    // merely compared and reported as not live.
    for (WindowImpl* w : windows) {
        if (w == window) return !w->destroyed;
    }
    return false;
}

} // namespace

namespace platform::common {

void postSystemMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Without any window (a test of the controllers alone) the message still comes.
    if (systemMessages && (!window || isLive(window))) post(window, message, wParam, lParam);
}

bool systemMessagesOn() { return systemMessages; }
HWND mainWindow() { return theMainWindow; }
NativeWindow* nativeWindow(HWND window) { return window ? window->native : nullptr; }
void setRawMouse(bool enabled) { rawMouse = enabled; }
bool rawMouseOn() { return rawMouse; }

} // namespace platform::common

namespace platform {

HWND createWindow(const char* title, int clientWidth, int clientHeight, WNDPROC procedure)
{
    // The WindowImpl is handed to the backend as owner so system messages carry this handle. If
    // the backend cannot make a window, nothing is registered.
    auto* impl = new WindowImpl{nullptr, procedure, false, false};
    impl->native = native::createWindow(title ? title : "", clientWidth, clientHeight, impl);
    if (!impl->native) {
        delete impl;
        return nullptr;
    }
    windows.push_back(impl);
    // The first window made while there is no main window becomes the main one.
    if (!theMainWindow) theMainWindow = impl;
    return impl;
}

void showWindow(HWND window)
{
    if (isLive(window)) native::showWindow(window->native, true);
}

bool setWindowIcon(HWND window, const char* gamePath)
{
    return isLive(window) && gamePath && native::setWindowIcon(window->native, gamePath);
}

void destroyWindow(HWND window)
{
    if (!isLive(window)) return;
    // The window is marked destroyed before WM_DESTROY goes out, so calls made during that
    // message, and later system messages, treat it as gone. A second call returns at once.
    window->destroyed = true;
    if (window->procedure) window->procedure(window, WM_DESTROY, 0, 0);
    // The system's window stays (hidden) until released: a device made for it may
    // still exist until the game object that owns it is deleted.
    native::showWindow(window->native, false);
}

void releaseWindow(HWND window)
{
    for (auto it = windows.begin(); it != windows.end(); ++it) {
        if (*it != window) continue;
        // The window is destroyed first if needed, so WM_DESTROY always comes before it is freed;
        // the handle is invalid afterwards.
        if (!window->destroyed) destroyWindow(window);
        native::destroyWindow(window->native);
        if (theMainWindow == window) theMainWindow = nullptr;
        delete window;
        windows.erase(it);
        return;
    }
}

void shutDown()
{
    // Frees every window without sending WM_DESTROY, and drops any queued messages.
    for (WindowImpl* w : windows) {
        native::destroyWindow(w->native);
        delete w;
    }
    windows.clear();
    theMainWindow = nullptr;
    messageQueue.clear();
    native::shutDown();
}

bool getClientSize(HWND window, int& width, int& height)
{
    return isLive(window) && native::clientSize(window->native, width, height);
}

void setClientSize(HWND window, int width, int height)
{
    if (!isLive(window)) return;
    // Leaving full screen first keeps the backend's rule that setClientSize is only called for a
    // window that is not full screen.
    if (window->fullscreen) setFullscreen(window, false);
    native::setClientSize(window->native, width, height);
}

void setFullscreen(HWND window, bool fullscreen)
{
    if (!isLive(window)) return;
    window->fullscreen = fullscreen;
    native::setFullscreen(window->native, fullscreen);
}

bool isFullscreen(HWND window) { return isLive(window) && window->fullscreen; }

void setPictureStretched(HWND window, bool stretched)
{
    if (isLive(window)) native::setPictureStretched(window->native, stretched);
}

bool isPictureStretched(HWND window) { return isLive(window) && native::pictureStretched(window->native); }

void setSystemMessages(bool enabled) { systemMessages = enabled; }

} // namespace platform

bool PeekMessage(MSG* message)
{
    // System events are pulled one at a time only until something is queued, so messages already
    // waiting are delivered first.
    while (messageQueue.empty() && platform::native::pumpOneEvent()) {
    }
    if (messageQueue.empty()) return false;
    *message = messageQueue.front();
    messageQueue.pop_front();
    return true;
}

LRESULT DispatchMessage(const MSG* message)
{
    // WM_QUIT is never dispatched; it and messages for destroyed or procedure-less windows return
    // 0.
    if (message->message == WM_QUIT || !isLive(message->hwnd) || !message->hwnd->procedure) return 0;
    return message->hwnd->procedure(message->hwnd, message->message, message->wParam, message->lParam);
}

void PostQuitMessage(int exitCode) { post(nullptr, WM_QUIT, static_cast<WPARAM>(exitCode), 0); }

bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Queued even for a destroyed or null window; DispatchMessage drops those later.
    post(window, message, wParam, lParam);
    return true;
}

LRESULT DefWindowProc(HWND window, UINT message, WPARAM, LPARAM)
{
    // By default, closing a window destroys it; every other message does nothing and returns 0.
    if (message == WM_CLOSE) platform::destroyWindow(window);
    return 0;
}
