// Lists the windows on the screen of this Windows session (under Wine: of every
// program of the same prefix and display), for the Windows step to read what a box
// says without a picture of it: one line a visible top-level window, its title, then
// a tab and the texts of the controls in it (a message box's text among them) joined
// by " | ", line breaks as spaces, in UTF-8.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string utf8(const std::wstring& text)
{
    if (text.empty()) return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                           nullptr);
    std::string result(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) {
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), length, nullptr,
                            nullptr);
    }
    return result;
}

std::string textOf(HWND window)
{
    wchar_t buffer[4096] = {};
    GetWindowTextW(window, buffer, static_cast<int>(sizeof buffer / sizeof buffer[0]));
    std::string text = utf8(buffer);
    for (char& c : text) {
        if (c == '\r' || c == '\n' || c == '\t') c = ' ';
    }
    return text;
}

BOOL CALLBACK addControl(HWND control, LPARAM texts)
{
    const std::string text = textOf(control);
    auto& all = *reinterpret_cast<std::string*>(texts);
    if (!text.empty()) all += (all.empty() ? "" : " | ") + text;
    return TRUE;
}

BOOL CALLBACK printWindow(HWND window, LPARAM)
{
    if (!IsWindowVisible(window)) return TRUE;
    std::string texts;
    EnumChildWindows(window, addControl, reinterpret_cast<LPARAM>(&texts));
    std::printf("%s\t%s\n", textOf(window).c_str(), texts.c_str());
    return TRUE;
}

} // namespace

int main()
{
    EnumWindows(printWindow, 0);
    return 0;
}
