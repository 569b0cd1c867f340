/*
 * Turns off, at shut-down, the fine timer resolution that createWindow turns on.
 */
#include "Win32System.h"

void platform::win32::shutDownServices() { fineTimer(false); }
