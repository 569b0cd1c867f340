#include "../Timer.h"

#include "Native.h"

namespace {

bool virtualClock = false;
LONGLONG virtualNow = 0;
DWORD virtualSlept = 0;

// The virtual clock counts in nanoseconds; the real one in the system's own units.
constexpr LONGLONG virtualFrequency = 1000000000;

} // namespace

bool QueryPerformanceFrequency(LONGLONG* value)
{
    if (!value) return false;
    *value = virtualClock ? virtualFrequency : platform::win32::performanceFrequency();
    return *value > 0;
}

bool QueryPerformanceCounter(LONGLONG* value)
{
    if (!value) return false;
    *value = virtualClock ? virtualNow : platform::win32::performanceCounter();
    return true;
}

void Sleep(DWORD milliseconds)
{
    if (virtualClock) {
        virtualNow += static_cast<LONGLONG>(milliseconds) * 1000000;
        virtualSlept += milliseconds;
        return;
    }
    platform::win32::sleepMilliseconds(milliseconds);
}

namespace platform {

void useVirtualClock(bool enabled)
{
    if (enabled && !virtualClock) {
        // Start well away from zero so that nothing mistakes the first reading for "unset".
        virtualNow = virtualFrequency;
        virtualSlept = 0;
    }
    virtualClock = enabled;
}

bool virtualClockInUse() { return virtualClock; }

void advanceVirtualClock(double seconds)
{
    virtualNow += static_cast<LONGLONG>(seconds * static_cast<double>(virtualFrequency) + 0.5);
}

double virtualClockSeconds()
{
    return static_cast<double>(virtualNow - virtualFrequency) / static_cast<double>(virtualFrequency);
}

DWORD virtualSleepTotal() { return virtualSlept; }

} // namespace platform
