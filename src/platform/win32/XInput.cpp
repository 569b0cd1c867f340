#include "../XInput.h"

#include <array>
#include <cstring>

#include "Native.h"

namespace {

bool scripting = false;
std::array<bool, XUSER_MAX_COUNT> scriptedConnected{};
std::array<XINPUT_GAMEPAD, XUSER_MAX_COUNT> scriptedPads{};
std::array<XINPUT_VIBRATION, XUSER_MAX_COUNT> scriptedVibrations{};
std::array<DWORD, XUSER_MAX_COUNT> scriptedPackets{};

} // namespace

DWORD XInputGetState(DWORD userIndex, XINPUT_STATE* state)
{
    if (!state || userIndex >= XUSER_MAX_COUNT) return ERROR_DEVICE_NOT_CONNECTED;
    // A controller that has gone holds no buttons: nothing of its last state stays.
    *state = XINPUT_STATE{};
    if (scripting) {
        if (!scriptedConnected[userIndex]) return ERROR_DEVICE_NOT_CONNECTED;
        state->dwPacketNumber = scriptedPackets[userIndex];
        state->Gamepad = scriptedPads[userIndex];
        return ERROR_SUCCESS;
    }
    platform::win32::PadState pad{};
    const DWORD result = platform::win32::nativePadState(userIndex, pad);
    if (result != ERROR_SUCCESS) return result == ERROR_DEVICE_NOT_CONNECTED ? result : ERROR_DEVICE_NOT_CONNECTED;
    state->dwPacketNumber = pad.packet;
    state->Gamepad = XINPUT_GAMEPAD{pad.buttons, pad.leftTrigger, pad.rightTrigger,
                                    pad.thumbLX,  pad.thumbLY,     pad.thumbRX,
                                    pad.thumbRY};
    return ERROR_SUCCESS;
}

DWORD XInputSetState(DWORD userIndex, XINPUT_VIBRATION* vibration)
{
    if (!vibration || userIndex >= XUSER_MAX_COUNT) return ERROR_DEVICE_NOT_CONNECTED;
    if (scripting) {
        if (!scriptedConnected[userIndex]) return ERROR_DEVICE_NOT_CONNECTED;
        scriptedVibrations[userIndex] = *vibration;
        return ERROR_SUCCESS;
    }
    const DWORD result =
        platform::win32::nativePadVibration(userIndex, vibration->wLeftMotorSpeed, vibration->wRightMotorSpeed);
    return result == ERROR_SUCCESS ? result : ERROR_DEVICE_NOT_CONNECTED;
}

namespace platform {

void scriptControllers(bool enabled)
{
    scripting = enabled;
    // Each script starts with no controller plugged in: a button held at the end of
    // one must not still be held at the start of the next.
    for (DWORD i = 0; i < XUSER_MAX_COUNT; ++i) setScriptedPad(i, nullptr);
}

void setScriptedPad(DWORD userIndex, const XINPUT_GAMEPAD* state)
{
    if (userIndex >= XUSER_MAX_COUNT) return;
    scriptedConnected[userIndex] = state != nullptr;
    if (state) {
        if (std::memcmp(state, &scriptedPads[userIndex], sizeof *state) != 0) ++scriptedPackets[userIndex];
        scriptedPads[userIndex] = *state;
    } else {
        scriptedPads[userIndex] = XINPUT_GAMEPAD{};
        scriptedVibrations[userIndex] = XINPUT_VIBRATION{};
    }
}

XINPUT_VIBRATION scriptedVibration(DWORD userIndex)
{
    return userIndex < XUSER_MAX_COUNT ? scriptedVibrations[userIndex] : XINPUT_VIBRATION{};
}

} // namespace platform
