#pragma once
// The clock tests and the replay runner drive by hand, shared by both backends: each
// asks it first and reads its own system clock only when it is off.

#include "../WinTypes.h"

namespace platform::common {

// The virtual clock counts in nanoseconds.
constexpr LONGLONG virtualClockFrequency = 1000000000;

// Its reading, or false when the real clock is in use.
bool readVirtualClock(LONGLONG& now);
// Moves it on by the sleep instead of waiting; false when the real clock is in use.
bool sleepOnVirtualClock(DWORD milliseconds);

} // namespace platform::common
