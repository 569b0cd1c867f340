#pragma once
// What the SDL backend's parts share among themselves. Nothing outside
// src/platform/sdl includes this.

#include <SDL.h>

#include "../common/WindowSystem.h"

struct platform::NativeWindow {
    SDL_Window* sdl = nullptr;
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

} // namespace platform::sdl
