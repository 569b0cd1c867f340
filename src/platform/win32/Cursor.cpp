/*
 * Forwards ShowCursor to the native Win32 cursor call and returns its result.
 */
#include "../Cursor.h"

#include "Native.h"

int ShowCursor(bool show) { return platform::win32::showNativeCursor(show); }
