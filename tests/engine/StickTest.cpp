/*
 * Tests that Input turns the left stick, leaned past a dead zone given as a percentage of full
 * deflection, into direction-pad bits in the buttons it reports, and that the right stick sets no
 * bits. Each case scripts pad 0 through the platform's scripted controllers and checks the buttons
 * once after checkControllers. It checks them again after readControllers, which must also leave
 * the raw thumb values readable. Recentring the stick must then clear the direction bits while the
 * A button stays.
 */
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "platform/XInput.h"

namespace {

// One row of the table: the dead zone to set, where the stick leans, and the direction bits
// expected on top of A.
struct StickCase {
    const char* name;
    int deadZone; // percent
    SHORT x, y;
    WORD dpad;    // what the game must see as the direction pad
};

class LeftStick : public ::testing::TestWithParam<StickCase> {
protected:
    // Scripting is switched on before each case, and TearDown clears pad 0 and switches scripting
    // off, so no scripted pad leaks into the next case.
    void SetUp() override { platform::scriptControllers(true); }
    void TearDown() override
    {
        platform::setScriptedPad(0, nullptr);
        platform::scriptControllers(false);
    }
};

constexpr WORD UP = XINPUT_GAMEPAD_DPAD_UP, DOWN = XINPUT_GAMEPAD_DPAD_DOWN, LEFT = XINPUT_GAMEPAD_DPAD_LEFT,
               RIGHT = XINPUT_GAMEPAD_DPAD_RIGHT;

// A is held throughout, so the expectation shows the direction bits are ORed into the real buttons
// and do not replace them. Each axis is judged on its own: at 24 % the case
// "DiagonalOnlyOneAxisPast" has x 30000 past the threshold and y 5000 inside it, so only RIGHT is
// set.
TEST_P(LeftStick, LeansPastTheDeadZoneAsTheDirectionPad)
{
    const StickCase& c = GetParam();
    Input input;
    input.setStickDeadZone(c.deadZone);
    XINPUT_GAMEPAD pad{};
    pad.wButtons = XINPUT_GAMEPAD_A;
    pad.sThumbLX = c.x;
    pad.sThumbLY = c.y;
    platform::setScriptedPad(0, &pad);
    input.checkControllers();
    EXPECT_EQ(input.getGamepadButtons(0), c.dpad | XINPUT_GAMEPAD_A);
    // Every frame's reading does the same, and the stick itself still reads as it is.
    input.readControllers();
    EXPECT_EQ(input.getGamepadButtons(0), c.dpad | XINPUT_GAMEPAD_A);
    EXPECT_EQ(input.getGamepadThumbLX(0), c.x);
    EXPECT_EQ(input.getGamepadThumbLY(0), c.y);
    // Back to the middle lets go of the pad.
    pad.sThumbLX = pad.sThumbLY = 0;
    platform::setScriptedPad(0, &pad);
    input.readControllers();
    EXPECT_EQ(input.getGamepadButtons(0), XINPUT_GAMEPAD_A);
}

// 24 % of 32767 is 7864: the threshold itself is still the middle.
INSTANTIATE_TEST_SUITE_P(Input, LeftStick,
                         ::testing::Values(StickCase{"Centred", 24, 0, 0, 0},
                                           StickCase{"InsideTheDeadZone", 24, 7864, -7864, 0},
                                           StickCase{"JustPastIt", 24, 7865, 0, RIGHT},
                                           StickCase{"UpIsPositive", 24, 0, 20000, UP},
                                           StickCase{"DownAndLeft", 24, -32768, -32768, DOWN | LEFT},
                                           StickCase{"DiagonalOnlyOneAxisPast", 24, 30000, 5000, RIGHT},
                                           StickCase{"WiderDeadZone", 50, 16000, -16000, 0},
                                           StickCase{"WiderDeadZonePast", 50, -16384, 16384, LEFT | UP},
                                           StickCase{"NoDeadZone", 0, 1, -1, RIGHT | DOWN}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both right-stick axes are at their extremes with no buttons held, so any bit the game reports
// could only come from that stick. This case skips the fixture, so it switches scripting on and
// off itself.
TEST(LeftStickOnly, TheRightStickSteersNothing)
{
    platform::scriptControllers(true);
    Input input;
    XINPUT_GAMEPAD pad{};
    pad.sThumbRX = 32767;
    pad.sThumbRY = -32768;
    platform::setScriptedPad(0, &pad);
    input.checkControllers();
    EXPECT_EQ(input.getGamepadButtons(0), 0);
    platform::setScriptedPad(0, nullptr);
    platform::scriptControllers(false);
}

} // namespace
