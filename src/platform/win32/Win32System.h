#pragma once
// What the Windows backend's game-facing parts share among themselves. Nothing
// outside src/platform/win32 includes this.

#include "../common/WindowSystem.h"
#include "Native.h"

namespace platform::win32 {

// Ends what the other parts keep open (the timer resolution, fonts) at shut-down.
void shutDownServices();

} // namespace platform::win32
