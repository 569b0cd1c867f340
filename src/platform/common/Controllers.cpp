// The game's four controller slots, the same on every backend: a slot answers for the
// system's pad there, or for a scripted one while the replay runner drives the game.
#include "NativePads.h"

#include <array>
#include <cstring>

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
    if (platform::native::padState(userIndex, *state) == ERROR_SUCCESS) return ERROR_SUCCESS;
    *state = XINPUT_STATE{};
    return ERROR_DEVICE_NOT_CONNECTED;
}

DWORD XInputSetState(DWORD userIndex, XINPUT_VIBRATION* vibration)
{
    if (!vibration || userIndex >= XUSER_MAX_COUNT) return ERROR_DEVICE_NOT_CONNECTED;
    if (scripting) {
        if (!scriptedConnected[userIndex]) return ERROR_DEVICE_NOT_CONNECTED;
        scriptedVibrations[userIndex] = *vibration;
        return ERROR_SUCCESS;
    }
    return platform::native::padVibration(userIndex, *vibration) == ERROR_SUCCESS ? ERROR_SUCCESS
                                                                                 : ERROR_DEVICE_NOT_CONNECTED;
}

namespace platform {

void scriptControllers(bool enabled)
{
    scripting = enabled;
    if (enabled) native::releasePads();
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

bool common::padsScripted() { return scripting; }

} // namespace platform
