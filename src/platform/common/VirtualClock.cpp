/*
 * A hand-driven clock counting in nanoseconds. While it is on, readings come from it, sleeps
 * advance it by their length and add to a running total, and advanceVirtualClock moves it by
 * fractional seconds.
 */
#include "VirtualClock.h"

#include "../Timer.h"

namespace {

bool virtualClock = false;
LONGLONG virtualNow = 0;
DWORD virtualSlept = 0;

} // namespace

namespace platform {

namespace common {

bool readVirtualClock(LONGLONG& now)
{
    if (!virtualClock) return false;
    now = virtualNow;
    return true;
}

bool sleepOnVirtualClock(DWORD milliseconds)
{
    if (!virtualClock) return false;
    // A sleep is converted from milliseconds to nanoseconds: 16 ms moves the clock on by
    // 16,000,000.
    virtualNow += static_cast<LONGLONG>(milliseconds) * 1000000;
    virtualSlept += milliseconds;
    return true;
}

} // namespace common

void useVirtualClock(bool enabled)
{
    // Turning it on while it is already on keeps its reading; turning it off and on again starts
    // it over.
    if (enabled && !virtualClock) {
        // Start well away from zero so that nothing mistakes the first reading for "unset".
        virtualNow = common::virtualClockFrequency;
        virtualSlept = 0;
    }
    virtualClock = enabled;
}

bool virtualClockInUse() { return virtualClock; }

void advanceVirtualClock(double seconds)
{
    // Rounded to the nearest nanosecond: 0.5 s adds 500,000,000.
    virtualNow += static_cast<LONGLONG>(seconds * static_cast<double>(common::virtualClockFrequency) + 0.5);
}

double virtualClockSeconds()
{
    // Gives the seconds since it was turned on, because the clock starts at one second's worth of
    // ticks.
    return static_cast<double>(virtualNow - common::virtualClockFrequency)
         / static_cast<double>(common::virtualClockFrequency);
}

DWORD virtualSleepTotal() { return virtualSlept; }

} // namespace platform
