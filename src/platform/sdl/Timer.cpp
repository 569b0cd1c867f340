#include "../Timer.h"

#include <chrono>
#include <thread>

#include "../common/VirtualClock.h"
#include "SdlSystem.h"

using platform::common::virtualClockFrequency;

// The real clock counts in nanoseconds too, so the frequency never changes with the clock.
bool QueryPerformanceFrequency(LONGLONG* value)
{
    if (!value) return false;
    *value = virtualClockFrequency;
    return true;
}

bool QueryPerformanceCounter(LONGLONG* value)
{
    if (!value) return false;
    if (!platform::common::readVirtualClock(*value)) {
        using namespace std::chrono;
        *value = duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
    }
    return true;
}

void Sleep(DWORD milliseconds)
{
    if (platform::common::sleepOnVirtualClock(milliseconds)) return;
#ifdef __EMSCRIPTEN__
    platform::sdl::sleepInPage(milliseconds);
#else
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
#endif
}
