#pragma once
// The Windows system as the rest of this backend reaches it. The game is written
// against names the system's own headers also declare (RECT, MSG, HWND, PeekMessage,
// IDirect3DDevice9...), with types of its own, so the two sets never meet in one
// file: the files named Native*.cpp include the system headers and nothing of the
// game's, and everything else talks to them through these plain declarations.

#include <cstdint>
#include <string>

namespace platform {
struct NativeWindow;
} // namespace platform

namespace platform::win32 {

// UTF-8 (the game's strings) to and from the system's UTF-16.
std::wstring wide(const std::string& utf8);
std::string narrow(const std::wstring& utf16);

// --- Windows and their messages --------------------------------------------------

// Every message the window receives goes to the sink, already in the game's terms:
// positions in picture pixels, characters from the keyboard translation, a raw mouse
// movement as WM_INPUT with dx in wParam and dy in lParam.
using MessageSink = void (*)(void* context, unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

NativeWindow* createNativeWindow(const char* title, int clientWidth, int clientHeight, MessageSink sink, void* context);
void destroyNativeWindow(NativeWindow* window);
void showNativeWindow(NativeWindow* window, bool show);
// Sets the window's big and small icons from a PNG file's bytes; false, with the
// window left as it was, when the system cannot make an icon of them.
bool setNativeIcon(NativeWindow* window, const std::string& png);
void* windowHandle(NativeWindow* window);
bool nativeClientSize(NativeWindow* window, int& width, int& height);
void setNativeClientSize(NativeWindow* window, int width, int height);
void setNativeFullscreen(NativeWindow* window, bool fullscreen);
// The size of the picture drawn into the window; mouse positions are reported in it.
void setPictureSize(NativeWindow* window, int width, int height);
// Whether the picture fills a larger client area whatever its shape, or keeps its shape.
void setPictureStretched(NativeWindow* window, bool stretched);
bool pictureStretched(NativeWindow* window);
// Where the picture lands in the client area: scaled to fit, its shape kept unless
// it is stretched.
void pictureRect(NativeWindow* window, int& left, int& top, int& right, int& bottom);
// The same for a picture of pw x ph shown in an area of width x height.
void fitPicture(int width, int height, int pw, int ph, bool stretched, int& left, int& top, int& right, int& bottom);

// Takes one message from the thread's queue, translates and dispatches it; false
// when none was waiting.
bool pumpOneNativeMessage();

void registerRawMouse(NativeWindow* window);
void captureMouse(NativeWindow* window, bool capture);
int showNativeCursor(bool show);
void showMessageBox(NativeWindow* owner, const char* text, const char* caption);

// --- Time ---------------------------------------------------------------------

std::int64_t performanceFrequency();
std::int64_t performanceCounter();
void sleepMilliseconds(std::uint32_t milliseconds);
// Raises the system timer's resolution to 1 ms while the game runs.
void fineTimer(bool enabled);

// --- Controllers ----------------------------------------------------------------

struct PadState {
    std::uint32_t packet;
    std::uint16_t buttons;
    std::uint8_t leftTrigger, rightTrigger;
    std::int16_t thumbLX, thumbLY, thumbRX, thumbRY;
};
std::uint32_t nativePadState(std::uint32_t user, PadState& state);
std::uint32_t nativePadVibration(std::uint32_t user, std::uint16_t left, std::uint16_t right);

// --- Fonts ------------------------------------------------------------------------

// Makes every font file in the folder usable by this process only.
int registerPrivateFonts(const std::string& folder);

} // namespace platform::win32

namespace platform::win32 {
// True when a font of that face name can be had (installed or registered here).
bool fontFaceInstalled(const std::string& face);
} // namespace platform::win32
