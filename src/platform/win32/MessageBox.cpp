/*
 * Writes the caption and text to standard error, then shows them in a native box over the owner's
 * window, always answering OK.
 */
#include "../MessageBox.h"

#include <cstdio>

#include "Win32System.h"

int MessageBox(HWND owner, const char* text, const char* caption, UINT)
{
    std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
    std::fflush(stderr);
    platform::win32::showMessageBox(platform::common::nativeWindow(owner), text, caption);
    return 1; // IDOK
}
