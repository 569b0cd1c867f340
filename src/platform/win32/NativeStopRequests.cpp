#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "../StopRequests.h"

namespace {

volatile LONG requested = 0;

BOOL WINAPI note(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT) return FALSE;
    InterlockedCompareExchange(&requested, static_cast<LONG>(event) + 1, 0);
    // A closed console ends the process as soon as this returns: it waits here while
    // the game saves and ends itself.
    if (event == CTRL_CLOSE_EVENT) Sleep(INFINITE);
    return TRUE;
}

} // namespace

namespace platform {

void catchStopRequests() { SetConsoleCtrlHandler(note, TRUE); }

int stopRequested() { return static_cast<int>(requested); }

} // namespace platform
