#include "SdlSystem.h"

#include <SDL_image.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "../Files.h"
#include "../PictureFile.h"
#include "../Messages.h"
#include "../RawInput.h"

namespace {

WPARAM mouseButtons = 0;
platform::sdl::RenderResetHandler renderResetHandler = nullptr;

// SDL's events all concern the game's one window.
void post(UINT message, WPARAM wParam, LPARAM lParam)
{
    platform::common::postSystemMessage(platform::common::mainWindow(), message, wParam, lParam);
}

UINT virtualKey(const SDL_Keysym& key)
{
    // The key left of 1 is found by its position, whatever the layout prints on it.
    if (key.scancode == SDL_SCANCODE_GRAVE) return VK_OEM_3;
    const SDL_Keycode code = key.sym;
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<UINT>('A' + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<UINT>('0' + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12) return VK_F1 + static_cast<UINT>(code - SDLK_F1);
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return VK_NUMPAD0 + 1 + static_cast<UINT>(code - SDLK_KP_1);
    switch (code) {
    case SDLK_RETURN: case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_UP: return VK_UP;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_HOME: return VK_HOME;
    case SDLK_END: return VK_END;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_INSERT: return VK_INSERT;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_PAUSE: return VK_PAUSE;
    case SDLK_CAPSLOCK: return VK_CAPITAL;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL: case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT: case SDLK_RALT: return VK_MENU;
    case SDLK_KP_0: return VK_NUMPAD0;
    case SDLK_KP_MULTIPLY: return VK_MULTIPLY;
    case SDLK_KP_PLUS: return VK_ADD;
    case SDLK_KP_MINUS: return VK_SUBTRACT;
    case SDLK_KP_PERIOD: return VK_DECIMAL;
    case SDLK_KP_DIVIDE: return VK_DIVIDE;
    case SDLK_SEMICOLON: return VK_OEM_1;
    case SDLK_EQUALS: return VK_OEM_PLUS;
    case SDLK_COMMA: return VK_OEM_COMMA;
    case SDLK_MINUS: return VK_OEM_MINUS;
    case SDLK_PERIOD: return VK_OEM_PERIOD;
    case SDLK_SLASH: return VK_OEM_2;
    case SDLK_LEFTBRACKET: return VK_OEM_4;
    case SDLK_BACKSLASH: return VK_OEM_5;
    case SDLK_RIGHTBRACKET: return VK_OEM_6;
    case SDLK_QUOTE: return VK_OEM_7;
    default: return 0;
    }
}

void translateKey(const SDL_KeyboardEvent& key)
{
    const UINT vk = virtualKey(key.keysym);
    if (vk == 0) return;
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0 || vk == VK_MENU;
    if (key.type == SDL_KEYDOWN) {
        post(alt ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, key.repeat ? 0x40000000 : 0);
        // Enter and Backspace type a character too; the text events never carry them.
        const bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
        if (!alt && !ctrl && (vk == VK_RETURN || vk == VK_BACK)) post(WM_CHAR, vk == VK_RETURN ? 13 : 8, 0);
    } else {
        post(alt ? WM_SYSKEYUP : WM_KEYUP, vk, static_cast<LPARAM>(0xC0000000u));
    }
}

void translateText(const char* utf8)
{
    // Each character becomes one WM_CHAR; only the single-byte range reaches the game.
    const auto* p = reinterpret_cast<const unsigned char*>(utf8);
    while (*p) {
        unsigned codePoint = *p;
        int extra = 0;
        if (codePoint >= 0xF0) { codePoint &= 0x07; extra = 3; }
        else if (codePoint >= 0xE0) { codePoint &= 0x0F; extra = 2; }
        else if (codePoint >= 0xC0) { codePoint &= 0x1F; extra = 1; }
        ++p;
        for (; extra > 0 && (*p & 0xC0) == 0x80; --extra, ++p) codePoint = (codePoint << 6) | (*p & 0x3F);
        if (extra == 0 && codePoint < 256) post(WM_CHAR, codePoint, 0);
    }
}

WPARAM buttonBit(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT: return MK_LBUTTON;
    case SDL_BUTTON_RIGHT: return MK_RBUTTON;
    case SDL_BUTTON_MIDDLE: return MK_MBUTTON;
    case SDL_BUTTON_X1: return MK_XBUTTON1;
    case SDL_BUTTON_X2: return MK_XBUTTON2;
    default: return 0;
    }
}

void translateButton(const SDL_MouseButtonEvent& button)
{
    const WPARAM bit = buttonBit(button.button);
    if (bit == 0) return;
    const bool down = button.type == SDL_MOUSEBUTTONDOWN;
    mouseButtons = down ? (mouseButtons | bit) : (mouseButtons & ~bit);
    UINT message = 0;
    switch (button.button) {
    case SDL_BUTTON_LEFT: message = down ? WM_LBUTTONDOWN : WM_LBUTTONUP; break;
    case SDL_BUTTON_RIGHT: message = down ? WM_RBUTTONDOWN : WM_RBUTTONUP; break;
    case SDL_BUTTON_MIDDLE: message = down ? WM_MBUTTONDOWN : WM_MBUTTONUP; break;
    default: message = down ? WM_XBUTTONDOWN : WM_XBUTTONUP; break;
    }
    post(message, mouseButtons, MAKELPARAM(button.x, button.y));
}

void translate(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        post(WM_CLOSE, 0, 0);
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: post(WM_CLOSE, 0, 0); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: post(WM_KILLFOCUS, 0, 0); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: post(WM_SETFOCUS, 0, 0); break;
        case SDL_WINDOWEVENT_MINIMIZED: post(WM_SIZE, SIZE_MINIMIZED, 0); break;
        case SDL_WINDOWEVENT_RESTORED: post(WM_SIZE, SIZE_RESTORED, 0); break;
        case SDL_WINDOWEVENT_MAXIMIZED: post(WM_SIZE, SIZE_MAXIMIZED, 0); break;
        default: break;
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        translateKey(event.key);
        break;
    case SDL_TEXTINPUT:
        translateText(event.text.text);
        break;
    case SDL_MOUSEMOTION:
        if (platform::common::rawMouseOn()) post(WM_INPUT, 0, platform::makeRawMouseInput(event.motion.xrel, event.motion.yrel));
        post(WM_MOUSEMOVE, mouseButtons, MAKELPARAM(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        translateButton(event.button);
        break;
    case SDL_MOUSEWHEEL: {
        int steps = event.wheel.y;
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
        const auto delta = static_cast<WORD>(static_cast<SHORT>(steps * WHEEL_DELTA));
        post(WM_MOUSEWHEEL, (static_cast<WPARAM>(delta) << 16) | mouseButtons, 0);
        break;
    }
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
        platform::sdl::onControllerDeviceEvent(event);
        post(WM_DEVICECHANGE, 0x0007, 0);
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        platform::sdl::onRenderReset();
        break;
    default:
        break;
    }
}

} // namespace

namespace platform::sdl {

namespace {

bool displayless(const char* driver)
{
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// Whether the user asked for this driver, in the environment or SDL's hint (a list).
bool named(const char* driver)
{
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!asked || !*asked) asked = std::getenv("SDL_VIDEODRIVER");
    if (!asked || !driver) return false;
    const std::string list = std::string(",") + asked + ",";
    std::string wanted = std::string(",") + driver + ",";
    for (char& c : wanted) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string lower = list;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find(wanted) != std::string::npos;
}

} // namespace

bool ensureVideo()
{
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    // With no display SDL falls back on a driver whose windows nobody can see, and the
    // game would run on unseen until killed. Such a driver serves only when named.
    if (!displayless(SDL_GetCurrentVideoDriver()) || named(SDL_GetCurrentVideoDriver())) return true;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return false;
}

SDL_Window* sdlWindow(HWND window)
{
    NativeWindow* native = common::nativeWindow(window);
    return native ? native->sdl : nullptr;
}

void setRenderResetHandler(RenderResetHandler handler) { renderResetHandler = handler; }
void onRenderReset()
{
    if (renderResetHandler) renderResetHandler();
}

} // namespace platform::sdl

namespace platform::native {

NativeWindow* createWindow(const char* title, int clientWidth, int clientHeight, HWND)
{
    // The window manager groups and names windows by class; give ours the game's name.
    setenv("SDL_VIDEO_X11_WMCLASS", title, 0);
    SDL_SetHint(SDL_HINT_APP_NAME, title);
    if (!sdl::ensureVideo()) return nullptr;
#ifdef __EMSCRIPTEN__
    // The page scales the canvas to its window; the picture itself keeps its size.
    const Uint32 sizing = 0;
#else
    const Uint32 sizing = SDL_WINDOW_RESIZABLE;
#endif
    SDL_Window* w = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, clientWidth, clientHeight,
                                     SDL_WINDOW_HIDDEN | sizing);
    return w ? new NativeWindow{w} : nullptr;
}

void destroyWindow(NativeWindow* window)
{
    if (!window) return;
    SDL_DestroyWindow(window->sdl);
    delete window;
}

void showWindow(NativeWindow* window, bool show)
{
    if (show) SDL_ShowWindow(window->sdl);
    else SDL_HideWindow(window->sdl);
}

bool setWindowIcon(NativeWindow* window, const char* gamePath)
{
    std::string png, problem;
    unsigned width = 0, height = 0;
    if (!readPicture(nativePath(gamePath), png, width, height, problem)) return false;
    SDL_Surface* icon = IMG_LoadTyped_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1, "PNG");
    if (!icon) return false;
    SDL_SetWindowIcon(window->sdl, icon);
    SDL_FreeSurface(icon);
    return true;
}

bool clientSize(NativeWindow* window, int& width, int& height)
{
    SDL_GetWindowSize(window->sdl, &width, &height);
    return true;
}

void setClientSize(NativeWindow* window, int width, int height)
{
    // Asking X for the size a window already has makes SDL wait a tenth of a second
    // for a change that never comes.
    int w = 0, h = 0;
    SDL_GetWindowSize(window->sdl, &w, &h);
    if (w == width && h == height) return;
    SDL_SetWindowSize(window->sdl, width, height);
}

void setFullscreen(NativeWindow* window, bool fullscreen)
{
    SDL_SetWindowFullscreen(window->sdl, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void setPictureStretched(NativeWindow* window, bool stretched) { window->stretched = stretched; }

bool pictureStretched(NativeWindow* window) { return window->stretched; }

bool pumpOneEvent()
{
    // Off, the system's events wait in SDL's own queue.
    if (!common::systemMessagesOn() || !SDL_WasInit(SDL_INIT_EVENTS)) return false;
    SDL_Event event;
    if (!SDL_PollEvent(&event)) return false;
    translate(event);
    return true;
}

void shutDown()
{
    sdl::closeControllers();
    SDL_Quit();
}

} // namespace platform::native
