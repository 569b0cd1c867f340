/*
 * Answers the XInput-shaped pad state and vibration calls with the system's own pad reads. Any
 * error code from a read is passed straight back to the caller.
 */
#include "../common/NativePads.h"

#include "Native.h"

namespace platform::native {

DWORD padState(DWORD userIndex, XINPUT_STATE& state)
{
    win32::PadState pad{};
    const DWORD result = win32::nativePadState(userIndex, pad);
    // On failure the caller's state is left exactly as it was.
    if (result != ERROR_SUCCESS) return result;
    state.dwPacketNumber = pad.packet;
    // The fields go in XINPUT_GAMEPAD order: buttons, left and right triggers, then the left and
    // right thumb axes.
    state.Gamepad = XINPUT_GAMEPAD{pad.buttons, pad.leftTrigger, pad.rightTrigger, pad.thumbLX,
                                   pad.thumbLY,  pad.thumbRX,    pad.thumbRY};
    return ERROR_SUCCESS;
}

DWORD padVibration(DWORD userIndex, const XINPUT_VIBRATION& vibration)
{
    return win32::nativePadVibration(userIndex, vibration.wLeftMotorSpeed, vibration.wRightMotorSpeed);
}

// The system's pads hold nothing open between polls.
void releasePads() {}

} // namespace platform::native
