#pragma once
// The game's windows and its message queue are kept the same way on every system
// (WindowRegistry.cpp): which windows live, which one is the main window, the queue
// the pump reads, and what a destroyed window still receives. Each backend supplies
// the calls in platform::native on its own windows and events, and hands what the
// system says to the queue through postSystemMessage.

#include "../Window.h"

namespace platform {
// A backend's own window (an SDL window, or a window of the Windows system).
struct NativeWindow;
} // namespace platform

struct WindowImpl {
    platform::NativeWindow* native = nullptr;
    WNDPROC procedure = nullptr;
    bool destroyed = false;
    bool fullscreen = false;
};

namespace platform::native {

// A hidden window with that client size whose system messages are posted for `owner`;
// null when none can be made.
NativeWindow* createWindow(const char* title, int clientWidth, int clientHeight, HWND owner);
void destroyWindow(NativeWindow* window);
void showWindow(NativeWindow* window, bool show);
// From a PNG by the game's path; false, with the window left as it was, when the
// picture cannot be read.
bool setWindowIcon(NativeWindow* window, const char* gamePath);
bool clientSize(NativeWindow* window, int& width, int& height);
// Called only for a window that is not full screen.
void setClientSize(NativeWindow* window, int width, int height);
void setFullscreen(NativeWindow* window, bool fullscreen);
// Whether a picture smaller than the window fills it whatever its shape.
void setPictureStretched(NativeWindow* window, bool stretched);
bool pictureStretched(NativeWindow* window);
// Takes one event from the system and posts what it means; false when none was waiting.
bool pumpOneEvent();
// Ends what the backend keeps open once every window has gone.
void shutDown();

} // namespace platform::native

namespace platform::common {

// A message from the system for a window (null: for none in particular): dropped
// while system messages are off, and for a window that has been destroyed.
void postSystemMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
bool systemMessagesOn();
// The first window made and not yet released (the game's main window), or null.
HWND mainWindow();
// The backend's window behind a handle; null for no window.
NativeWindow* nativeWindow(HWND window);
// Raw mouse movements are posted (as WM_INPUT) only once a mouse has been registered.
void setRawMouse(bool enabled);
bool rawMouseOn();

} // namespace platform::common
