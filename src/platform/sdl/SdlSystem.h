#pragma once
// What the SDL backend's parts share among themselves. Nothing outside
// src/platform/sdl includes this.

#include <SDL.h>

#include "../common/WindowSystem.h"

struct platform::NativeWindow {
    SDL_Window* sdl = nullptr;
    bool stretched = false; // a picture smaller than the window fills it, shape or not
};

namespace platform::sdl {

// Starts SDL's video and event subsystems once; false if they cannot start.
bool ensureVideo();
// Starts SDL's controller subsystem once; false if it cannot start.
bool ensureControllers();

// The SDL window behind a handle, or null.
SDL_Window* sdlWindow(HWND window);

// Called by the message pump for SDL events that concern another part.
void onControllerDeviceEvent(const SDL_Event& event);
void onRenderReset();
using RenderResetHandler = void (*)();
void setRenderResetHandler(RenderResetHandler handler);

// Closes every controller the slots hold.
void closeControllers();

#ifdef __EMSCRIPTEN__
// The browser build: the page around the game (Page.cpp).
// Gives the page its turn after a frame is shown: the game goes on at the page's next
// frame. On the virtual clock (a replay) only now and then, so that it runs at full speed.
void yieldToPage();
// Sleeps without holding up the page.
void sleepInPage(unsigned milliseconds);
// Keeps what was just written to the player's files in the browser's storage.
void keepFiles();
// Shows a message on the page.
void showPageMessage(const char* caption, const char* text);
#endif

} // namespace platform::sdl
