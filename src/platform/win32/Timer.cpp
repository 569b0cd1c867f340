#include "../Timer.h"

#include "../common/VirtualClock.h"
#include "Native.h"

// The virtual clock counts in nanoseconds; the real one in the system's own units.
bool QueryPerformanceFrequency(LONGLONG* value)
{
    if (!value) return false;
    *value = platform::virtualClockInUse() ? platform::common::virtualClockFrequency
                                           : platform::win32::performanceFrequency();
    return *value > 0;
}

bool QueryPerformanceCounter(LONGLONG* value)
{
    if (!value) return false;
    if (!platform::common::readVirtualClock(*value)) *value = platform::win32::performanceCounter();
    return true;
}

void Sleep(DWORD milliseconds)
{
    if (!platform::common::sleepOnVirtualClock(milliseconds)) platform::win32::sleepMilliseconds(milliseconds);
}
