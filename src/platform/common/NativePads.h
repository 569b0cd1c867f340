#pragma once
// The controllers as each backend reads them from the system. The game's XInput calls
// and the scripted pads that stand in for them (Controllers.cpp) are common.

#include "../XInput.h"

namespace platform::native {

// ERROR_SUCCESS with the pad's state, or any other code when there is none.
DWORD padState(DWORD userIndex, XINPUT_STATE& state);
// ERROR_SUCCESS when the pad took the motor speeds.
DWORD padVibration(DWORD userIndex, const XINPUT_VIBRATION& vibration);
// Lets go of the system's pads while scripted ones stand in for them.
void releasePads();

} // namespace platform::native

namespace platform::common {

// True while scripted pads stand in for the system's.
bool padsScripted();

} // namespace platform::common
