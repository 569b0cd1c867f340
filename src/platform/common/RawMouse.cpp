// How one relative mouse movement travels inside a WM_INPUT message, the same on every
// backend: the window procedures of both build it, the game reads it back.
#include "../RawInput.h"

#include <cstdint>

// x in the low half of the lParam, y in the high half.
LPARAM platform::makeRawMouseInput(LONG dx, LONG dy)
{
    const auto low = static_cast<std::uint64_t>(static_cast<std::uint32_t>(dx));
    const auto high = static_cast<std::uint64_t>(static_cast<std::uint32_t>(dy));
    return static_cast<LPARAM>(low | (high << 32));
}

bool GetRawInputData(LPARAM rawInput, RAWINPUT* data)
{
    if (!data) return false;
    const auto bits = static_cast<std::uint64_t>(rawInput);
    data->type = RIM_TYPEMOUSE;
    data->mouse.lLastX = static_cast<LONG>(static_cast<std::uint32_t>(bits & 0xFFFFFFFFu));
    data->mouse.lLastY = static_cast<LONG>(static_cast<std::uint32_t>(bits >> 32));
    return true;
}
