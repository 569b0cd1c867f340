/*
 * Wraps the Win32 window, input, timing, controller and font calls the game needs behind plain
 * functions. A NativeWindow made by createNativeWindow is handed to the system as the creation
 * parameter, so windowProcedure finds it again in the window's user data and forwards each message
 * of interest to the game's sink with its context pointer. Mouse positions are first mapped into
 * picture pixels through pictureRect and fitPicture, which use the picture size and stretched flag
 * kept on the same object. Fullscreen swaps the window's style and frame and remembers the framed
 * rectangle to return to. Texts passed to the system are converted from UTF-8 by wide and back by
 * narrow.
 */
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <mmsystem.h>
#include <xinput.h>

#include <algorithm>
#include <cstdio>

#include "Native.h"

// State the window procedure reaches through GWLP_USERDATA; it lives from createNativeWindow until
// destroyNativeWindow, which owns and deletes it.
struct platform::NativeWindow {
    HWND handle = nullptr;
    platform::win32::MessageSink sink = nullptr;
    void* context = nullptr;
    bool fullscreen = false;
    // The framed window's screen rectangle, saved on entering fullscreen and restored on leaving
    // it.
    RECT windowedFrame{};
    // Size of the picture the game draws, used to letterbox it and to map mouse positions; zero or
    // less makes pictureRect use the client size instead.
    int pictureWidth = 0;
    int pictureHeight = 0;
    bool stretched = false;
    // Icons set by setNativeIcon; this object frees them, and the window only borrows them.
    HICON bigIcon = nullptr;
    HICON smallIcon = nullptr;
};

namespace platform::win32 {

std::wstring wide(const std::string& utf8)
{
    // Converts in two passes: the first call only measures and the second fills the string. Input
    // the call rejects gives a length of 0 and so an empty result, with no failure reported.
    if (utf8.empty()) return {};
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring result(static_cast<size_t>(std::max(length, 0)), L'\0');
    if (length > 0) MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), result.data(), length);
    return result;
}

// The same two-pass measure-then-fill as wide, from UTF-16 back to UTF-8.
std::string narrow(const std::wstring& utf16)
{
    if (utf16.empty()) return {};
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<size_t>(std::max(length, 0)), '\0');
    if (length > 0) {
        WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), result.data(), length, nullptr,
                            nullptr);
    }
    return result;
}

namespace {

const wchar_t* const windowClassName = L"Grocerush";

// Client-area positions in the picture's own pixels, wherever and however big it is shown.
LPARAM toPicture(NativeWindow* window, LPARAM position)
{
    int left = 0, top = 0, right = 0, bottom = 0;
    pictureRect(window, left, top, right, bottom);
    const int x = static_cast<short>(LOWORD(position));
    const int y = static_cast<short>(HIWORD(position));
    if (right <= left || bottom <= top || window->pictureWidth <= 0) return position;
    const int px = (x - left) * window->pictureWidth / (right - left);
    const int py = (y - top) * window->pictureHeight / (bottom - top);
    return MAKELPARAM(static_cast<WORD>(static_cast<short>(px)), static_cast<WORD>(static_cast<short>(py)));
}

// Forwards only relative mouse motion, as WM_INPUT with dx in wParam and dy in lParam. dx goes
// through uint32_t, so a move of -3 arrives as 0xFFFFFFFD and the receiver must narrow it back to
// a signed 32-bit value. Absolute-position devices and zero moves are dropped.
void forwardRawMouse(NativeWindow* window, LPARAM rawHandle)
{
    RAWINPUT input{};
    UINT size = sizeof input;
    // A read that fails or does not fit a RAWINPUT returns -1 and is ignored.
    if (GetRawInputData(reinterpret_cast<HRAWINPUT>(rawHandle), RID_INPUT, &input, &size, sizeof(RAWINPUTHEADER))
        == static_cast<UINT>(-1)) {
        return;
    }
    if (input.header.dwType != RIM_TYPEMOUSE || (input.data.mouse.usFlags & MOUSE_MOVE_ABSOLUTE)) return;
    const LONG dx = input.data.mouse.lLastX, dy = input.data.mouse.lLastY;
    if (dx == 0 && dy == 0) return;
    window->sink(window->context, WM_INPUT, static_cast<std::uintptr_t>(static_cast<std::uint32_t>(dx)),
                 static_cast<std::intptr_t>(dy));
}

LRESULT CALLBACK windowProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The NativeWindow pointer given to CreateWindowExW arrives with this message and is kept in
    // the window's user data for every later message.
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* window = reinterpret_cast<NativeWindow*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
    // Messages sent before that, or after destroyNativeWindow has cleared the user data, get the
    // default handling, so the sink is never called for an object that is gone or not yet set up.
    if (!window || !window->sink) return DefWindowProcW(handle, message, wParam, lParam);
    auto post = [window](UINT m, WPARAM w, LPARAM l) {
        window->sink(window->context, m, static_cast<std::uintptr_t>(w), static_cast<std::intptr_t>(l));
    };
    switch (message) {
    case WM_CLOSE:
        // The game decides what closing means; it destroys the window itself.
        post(WM_CLOSE, 0, 0);
        return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
        // Only virtual-key codes below 256 are forwarded, but the key message is swallowed either
        // way.
        if (wParam < 256) post(message, wParam, lParam);
        return 0;
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
        if (wParam < 256) post(message, wParam, lParam);
        // Alt+F4 still closes the window; no other Alt key opens the system menu.
        if (message == WM_SYSKEYDOWN && wParam == VK_F4) return DefWindowProcW(handle, message, wParam, lParam);
        return 0;
    case WM_CHAR:
        // Only characters of the single-byte range reach the game.
        if (wParam < 256) post(WM_CHAR, wParam, lParam);
        return 0;
    case WM_SYSCHAR:
        return 0;
    case WM_SYSCOMMAND:
        // Swallowing the keyboard menu command keeps F10 and lone Alt presses from opening the
        // window menu; other system commands, such as minimise, go on to the default handling.
        if ((wParam & 0xFFF0) == SC_KEYMENU) return 0;
        break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_XBUTTONDOWN:
    case WM_XBUTTONUP:
        // Button state in wParam passes untouched; only the position is remapped into picture
        // pixels.
        post(message, wParam, toPicture(window, lParam));
        // The X-button messages must answer TRUE; every other mouse message here answers 0.
        return message >= WM_XBUTTONDOWN ? TRUE : 0;
    case WM_MOUSEWHEEL:
        // Wheel messages carry screen coordinates, not client ones, so they are not remapped.
        post(message, wParam, lParam);
        return 0;
    case WM_INPUT:
        forwardRawMouse(window, lParam);
        // After forwarding it falls through to the default handling, which lets the system finish
        // with the raw input.
        break;
    case WM_DEVICECHANGE:
        post(message, wParam, lParam);
        // TRUE grants any device-change request once the game has been told.
        return TRUE;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        post(message, 0, 0);
        // Focus changes are reported and then handled by the system as usual.
        break;
    case WM_SIZE:
        // Only how the window changed: the picture is scaled into whatever size it is.
        post(message, wParam, 0);
        break;
    case WM_PAINT: {
        // Every frame is presented whole, bars and all: painting has nothing to add.
        PAINTSTRUCT paint;
        BeginPaint(handle, &paint);
        EndPaint(handle, &paint);
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcW(handle, message, wParam, lParam);
}

bool registerWindowClass()
{
    // Registered once per process; a failed registration leaves the flag false, so the next window
    // tries again.
    static bool registered = false;
    if (registered) return true;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    // The black brush fills the client area whenever the system erases it, as after
    // setNativeFullscreen's InvalidateRect.
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = windowClassName;
    registered = RegisterClassExW(&windowClass) != 0;
    return registered;
}

} // namespace

NativeWindow* createNativeWindow(const char* title, int clientWidth, int clientHeight, MessageSink sink, void* context)
{
    if (!registerWindowClass()) return nullptr;
    auto* window = new NativeWindow;
    window->sink = sink;
    window->context = context;
    // The picture size starts as the requested client size, so until setPictureSize changes it the
    // picture fills the window exactly.
    window->pictureWidth = clientWidth;
    window->pictureHeight = clientHeight;
    RECT frame{0, 0, clientWidth, clientHeight};
    // The outer size is grown by the frame so that the client area, not the whole window, gets the
    // requested size.
    AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
    window->handle = CreateWindowExW(0, windowClassName, wide(title ? title : "").c_str(), WS_OVERLAPPEDWINDOW,
                                     CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
                                     nullptr, nullptr, GetModuleHandleW(nullptr), window);
    // On failure the object is freed here and the caller gets null.
    if (!window->handle) {
        delete window;
        return nullptr;
    }
    return window;
}

void destroyNativeWindow(NativeWindow* window)
{
    if (!window) return;
    if (window->handle) {
        // Clearing the user data first means messages sent during destruction reach only the
        // default procedure, never this object about to be freed.
        SetWindowLongPtrW(window->handle, GWLP_USERDATA, 0);
        DestroyWindow(window->handle);
    }
    if (window->bigIcon) DestroyIcon(window->bigIcon);
    if (window->smallIcon) DestroyIcon(window->smallIcon);
    delete window;
}

bool setNativeIcon(NativeWindow* window, const std::string& png)
{
    // At least 8 bytes and no more than fits a signed 32-bit size; anything else is refused before
    // the system sees it.
    if (!window || !window->handle || png.size() < 8 || png.size() > 0x7fffffff) return false;
    // Icons since Vista may hold a PNG as it is; the system scales it to each size asked for.
    auto* bytes = reinterpret_cast<PBYTE>(const_cast<char*>(png.data()));
    const auto size = static_cast<DWORD>(png.size());
    HICON big = CreateIconFromResourceEx(bytes, size, TRUE, 0x00030000, GetSystemMetrics(SM_CXICON),
                                         GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR);
    HICON small = CreateIconFromResourceEx(bytes, size, TRUE, 0x00030000, GetSystemMetrics(SM_CXSMICON),
                                           GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR);
    // Both sizes must be made or neither is used, so the window never ends up with one new icon
    // and one old.
    if (!big || !small) {
        if (big) DestroyIcon(big);
        if (small) DestroyIcon(small);
        return false;
    }
    SendMessageW(window->handle, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    SendMessageW(window->handle, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
    // The window keeps using the new ones; the old ones are ours to free.
    if (window->bigIcon) DestroyIcon(window->bigIcon);
    if (window->smallIcon) DestroyIcon(window->smallIcon);
    window->bigIcon = big;
    window->smallIcon = small;
    return true;
}

void showNativeWindow(NativeWindow* window, bool show)
{
    if (!window) return;
    ShowWindow(window->handle, show ? SW_SHOWNORMAL : SW_HIDE);
    if (show) UpdateWindow(window->handle);
}

void* windowHandle(NativeWindow* window) { return window ? window->handle : nullptr; }

bool nativeClientSize(NativeWindow* window, int& width, int& height)
{
    RECT client{};
    if (!window || !GetClientRect(window->handle, &client)) return false;
    width = client.right - client.left;
    height = client.bottom - client.top;
    return true;
}

void setNativeClientSize(NativeWindow* window, int width, int height)
{
    if (!window) return;
    // Leaves fullscreen first so that the framed style is the one read back and used to size the
    // frame.
    if (window->fullscreen) setNativeFullscreen(window, false);
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(window->handle, GWL_STYLE));
    RECT frame{0, 0, width, height};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    SetWindowPos(window->handle, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void setNativeFullscreen(NativeWindow* window, bool fullscreen)
{
    // Asking for the current mode does nothing, so windowedFrame is only overwritten when entering
    // fullscreen from a framed window.
    if (!window || window->fullscreen == fullscreen) return;
    HWND handle = window->handle;
    const bool visible = IsWindowVisible(handle) != FALSE;
    if (fullscreen) {
        // A borderless window over the whole monitor at the desktop's own resolution.
        GetWindowRect(handle, &window->windowedFrame);
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(handle, MONITOR_DEFAULTTONEAREST), &monitor);
        const RECT& area = monitor.rcMonitor;
        // Over the monitor first, then without its frame: a frameless window is never
        // smaller than the screen on the way, which some window systems would take for
        // a pop-up of another kind.
        SetWindowPos(handle, HWND_TOP, area.left, area.top, area.right - area.left, area.bottom - area.top,
                     SWP_NOACTIVATE);
        // WS_VISIBLE is kept as it was, so switching modes neither shows a hidden window nor hides
        // a shown one.
        SetWindowLongPtrW(handle, GWL_STYLE, WS_POPUP | (visible ? WS_VISIBLE : 0));
        SetWindowPos(handle, HWND_TOP, area.left, area.top, area.right - area.left, area.bottom - area.top,
                     SWP_FRAMECHANGED | (visible ? SWP_SHOWWINDOW : 0));
    } else {
        const RECT& frame = window->windowedFrame;
        SetWindowLongPtrW(handle, GWL_STYLE, WS_OVERLAPPEDWINDOW | (visible ? WS_VISIBLE : 0));
        SetWindowPos(handle, HWND_NOTOPMOST, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
                     SWP_FRAMECHANGED | (visible ? SWP_SHOWWINDOW : 0));
    }
    window->fullscreen = fullscreen;
    // The whole client area is marked for repainting, so the black background covers what the old
    // frame left.
    InvalidateRect(handle, nullptr, TRUE);
}

void setPictureSize(NativeWindow* window, int width, int height)
{
    // Non-positive sizes are ignored and the previous size is kept.
    if (!window || width <= 0 || height <= 0) return;
    window->pictureWidth = width;
    window->pictureHeight = height;
}

void setPictureStretched(NativeWindow* window, bool stretched)
{
    if (window) window->stretched = stretched;
}

bool pictureStretched(NativeWindow* window) { return window && window->stretched; }

void pictureRect(NativeWindow* window, int& left, int& top, int& right, int& bottom)
{
    int width = 0, height = 0;
    left = top = right = bottom = 0;
    if (!nativeClientSize(window, width, height) || width <= 0 || height <= 0) return;
    // Without a picture size the client size is used, so the picture fills the whole client area.
    const int pw = window->pictureWidth > 0 ? window->pictureWidth : width;
    const int ph = window->pictureHeight > 0 ? window->pictureHeight : height;
    fitPicture(width, height, pw, ph, window->stretched, left, top, right, bottom);
}

// Example: a 1920 by 1080 area and an 800 by 600 picture. 1920 * 600 = 1152000 exceeds 1080 * 800
// = 864000, so the height limits it: shown width 1080 * 800 / 600 = 1440, left 240, top 0, right
// 1680, bottom 1080. Products use 64 bits so large sizes cannot overflow, and any non-positive
// size gives an all-zero rectangle.
void fitPicture(int width, int height, int pw, int ph, bool stretched, int& left, int& top, int& right, int& bottom)
{
    left = top = right = bottom = 0;
    if (width <= 0 || height <= 0 || pw <= 0 || ph <= 0) return;
    if (stretched) {
        right = width;
        bottom = height;
        return;
    }
    // The largest copy of the picture that fits, centred, with its shape kept.
    int shownW = width, shownH = height;
    if (static_cast<long long>(width) * ph > static_cast<long long>(height) * pw) {
        shownW = static_cast<int>(static_cast<long long>(height) * pw / ph);
    } else {
        shownH = static_cast<int>(static_cast<long long>(width) * ph / pw);
    }
    left = (width - shownW) / 2;
    top = (height - shownH) / 2;
    right = left + shownW;
    bottom = top + shownH;
}

bool pumpOneNativeMessage()
{
    MSG message;
    // Handles at most one message per call and returns false only when the queue is empty, so
    // callers loop until false.
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) return false;
    // The game's own quit message travels in its queue, not the system's.
    if (message.message == WM_QUIT) return true;
    // TranslateMessage turns key presses into the WM_CHAR messages the window procedure forwards.
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

void registerRawMouse(NativeWindow* window)
{
    RAWINPUTDEVICE device{};
    device.usUsagePage = 0x01; // generic desktop
    device.usUsage = 0x02;     // mouse
    // RIDEV_INPUTSINK delivers mouse motion even while the window is not in the foreground.
    device.dwFlags = RIDEV_INPUTSINK;
    device.hwndTarget = window ? window->handle : nullptr;
    RegisterRawInputDevices(&device, 1, sizeof device);
}

void captureMouse(NativeWindow* window, bool capture)
{
    // Releasing needs no window, so a false request releases capture even when window is null.
    if (capture && window) SetCapture(window->handle);
    else if (!capture) ReleaseCapture();
}

// Returns the system's display counter after the change; the cursor shows only while it is 0 or
// more, so shows and hides must pair.
int showNativeCursor(bool show) { return ShowCursor(show ? TRUE : FALSE); }

void showMessageBox(NativeWindow* owner, const char* text, const char* caption)
{
    MessageBoxW(owner ? owner->handle : nullptr, wide(text ? text : "").c_str(), wide(caption ? caption : "").c_str(),
                MB_OK);
}

std::int64_t performanceFrequency()
{
    LARGE_INTEGER value{};
    QueryPerformanceFrequency(&value);
    return value.QuadPart;
}

std::int64_t performanceCounter()
{
    LARGE_INTEGER value{};
    QueryPerformanceCounter(&value);
    return value.QuadPart;
}

void sleepMilliseconds(std::uint32_t milliseconds) { Sleep(milliseconds); }

// The raised flag makes each successful timeBeginPeriod(1) matched by exactly one
// timeEndPeriod(1), and repeated calls with the same value do nothing. If raising fails the flag
// stays false, and a later disable calls nothing.
void fineTimer(bool enabled)
{
    static bool raised = false;
    if (enabled == raised) return;
    if (enabled) raised = timeBeginPeriod(1) == TIMERR_NOERROR;
    else {
        timeEndPeriod(1);
        raised = false;
    }
}

namespace {

using XInputGetStateCall = DWORD(WINAPI*)(DWORD, XINPUT_STATE*);
using XInputSetStateCall = DWORD(WINAPI*)(DWORD, XINPUT_VIBRATION*);

struct XInputLibrary {
    XInputGetStateCall getState = nullptr;
    XInputSetStateCall setState = nullptr;
};

// The controller library comes with the DirectX runtime, not with Windows itself: a
// machine without it plays on the keyboard, and is told so once.
const XInputLibrary& xinput()
{
    // Loaded on first use only, through a local static; the module is never freed, so both entry
    // points stay valid for the rest of the process.
    static const XInputLibrary library = [] {
        XInputLibrary found;
        if (HMODULE module = LoadLibraryW(L"xinput1_3.dll")) {
            found.getState = reinterpret_cast<XInputGetStateCall>(
                reinterpret_cast<void*>(GetProcAddress(module, "XInputGetState")));
            found.setState = reinterpret_cast<XInputSetStateCall>(
                reinterpret_cast<void*>(GetProcAddress(module, "XInputSetState")));
        }
        // Finding only one entry point counts as finding none, so callers test a single pointer.
        if (!found.getState || !found.setState) {
            found = XInputLibrary{};
            std::fprintf(stderr, "Controllers: xinput1_3.dll is missing (it comes with Microsoft's DirectX End-User "
                                 "Runtime (June 2010)); playing with the keyboard only.\n");
            std::fflush(stderr);
        }
        return found;
    }();
    return library;
}

} // namespace

std::uint32_t nativePadState(std::uint32_t user, PadState& state)
{
    // The state is cleared first, so any failure leaves it all zero.
    state = PadState{};
    // Without the library every controller reads as not connected.
    if (!xinput().getState) return ERROR_DEVICE_NOT_CONNECTED;
    XINPUT_STATE native{};
    const DWORD result = xinput().getState(user, &native);
    if (result != ERROR_SUCCESS) return result;
    state.packet = native.dwPacketNumber;
    state.buttons = native.Gamepad.wButtons;
    state.leftTrigger = native.Gamepad.bLeftTrigger;
    state.rightTrigger = native.Gamepad.bRightTrigger;
    state.thumbLX = native.Gamepad.sThumbLX;
    state.thumbLY = native.Gamepad.sThumbLY;
    state.thumbRX = native.Gamepad.sThumbRX;
    state.thumbRY = native.Gamepad.sThumbRY;
    return ERROR_SUCCESS;
}

std::uint32_t nativePadVibration(std::uint32_t user, std::uint16_t left, std::uint16_t right)
{
    if (!xinput().setState) return ERROR_DEVICE_NOT_CONNECTED;
    // left and right are the two motors' speeds, passed straight through.
    XINPUT_VIBRATION vibration{left, right};
    return xinput().setState(user, &vibration);
}

int registerPrivateFonts(const std::string& folder)
{
    // The folder is joined to file names with no separator added, so it must end with one.
    const std::wstring base = wide(folder);
    int count = 0;
    for (const wchar_t* pattern : {L"*.ttf", L"*.otf"}) {
        WIN32_FIND_DATAW found{};
        HANDLE search = FindFirstFileW((base + pattern).c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) continue;
        do {
            // FR_PRIVATE makes the fonts visible to this process only; the count is of files the
            // system accepted.
            if (AddFontResourceExW((base + found.cFileName).c_str(), FR_PRIVATE, nullptr) > 0) ++count;
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    return count;
}

namespace {
// Returning 0 stops the enumeration at the first face found, which is enough to answer yes.
int CALLBACK noteFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found)
{
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}
} // namespace

bool fontFaceInstalled(const std::string& face)
{
    const std::wstring name = wide(face);
    // The name and its terminator must fit the fixed face-name field; wanted is zeroed, so the
    // copy leaves the terminator in place.
    if (name.empty() || name.size() >= LF_FACESIZE) return false;
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    name.copy(wanted.lfFaceName, name.size());
    HDC screen = GetDC(nullptr);
    bool found = false;
    EnumFontFamiliesExW(screen, &wanted, noteFace, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

} // namespace platform::win32
