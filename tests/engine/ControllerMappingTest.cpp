#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/Input.h"
#include "support/TestSupport.h"

namespace {

// A joystick SDL has no mapping for: until a mapping names it, it is no controller.
class UnknownStick {
public:
    explicit UnknownStick(Uint16 product)
    {
        SDL_InitSubSystem(SDL_INIT_JOYSTICK);
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
        desc.naxes = 2;
        desc.nbuttons = 4;
        desc.vendor_id = 0x1209;
        desc.product_id = product;
        desc.name = "Home-made stick";
        index = SDL_JoystickAttachVirtualEx(&desc);
        joystick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    }
    ~UnknownStick()
    {
        if (joystick) SDL_JoystickClose(joystick);
        if (index >= 0) SDL_JoystickDetachVirtual(index);
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
    // Its buttons 2 and 3 become A and START. SDL takes a line from a file only when it
    // names the platform it is for.
    std::string mapping() const
    {
        char guid[64];
        SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid, sizeof guid);
        return std::string(guid) + ",Home-made stick,a:b2,start:b3,leftx:a0,lefty:a1,platform:Linux,";
    }

    int index = -1;
    SDL_Joystick* joystick = nullptr;
};

// What the game sees of controller 0 once the stick's buttons 2 and 3 are held.
WORD buttonsSeen(UnknownStick& stick)
{
    SDL_JoystickSetVirtualButton(stick.joystick, 2, 1);
    SDL_JoystickSetVirtualButton(stick.joystick, 3, 1);
    SDL_JoystickUpdate();
    Input input;
    input.checkControllers();
    return input.getGamepadConnected(0) ? input.getGamepadButtons(0) : 0xFFFF;
}

// Each case with a config folder of its own and no mapping file named by the variable.
class ControllerMappings : public ::testing::Test {
protected:
    testing_support::TempDir config;
    testing_support::ScopedVariable configHome{"XDG_CONFIG_HOME", config.path().c_str()};
    testing_support::ScopedVariable mappingFile{"SDL_GAMECONTROLLERCONFIG_FILE", nullptr};
};

TEST_F(ControllerMappings, AnUnknownStickIsNoControllerWithoutAMapping)
{
    UnknownStick stick(0x0001);
    ASSERT_GE(stick.index, 0) << SDL_GetError();
    EXPECT_EQ(buttonsSeen(stick), 0xFFFF);
}

TEST_F(ControllerMappings, TheConfigFoldersFileMakesAnUnknownStickAController)
{
    UnknownStick stick(0x0002);
    ASSERT_GE(stick.index, 0) << SDL_GetError();
    std::filesystem::create_directories(config.path() / "grocerush");
    std::ofstream(config.path() / "grocerush" / "gamecontrollerdb.txt") << "# my pad\n" << stick.mapping() << "\n";
    EXPECT_EQ(buttonsSeen(stick), XINPUT_GAMEPAD_A | XINPUT_GAMEPAD_START);
}

TEST_F(ControllerMappings, TheFileNamedByTheVariableMakesAnUnknownStickAController)
{
    const auto file = config.path() / "elsewhere.txt";
    {
        UnknownStick first(0x0003);
        ASSERT_GE(first.index, 0) << SDL_GetError();
        std::ofstream(file) << first.mapping() << "\n";
    }
    // As the player sets it: before the program (here, SDL's joystick support) starts.
    setenv("SDL_GAMECONTROLLERCONFIG_FILE", file.c_str(), 1);
    UnknownStick stick(0x0003);
    ASSERT_GE(stick.index, 0) << SDL_GetError();
    EXPECT_EQ(buttonsSeen(stick), XINPUT_GAMEPAD_A | XINPUT_GAMEPAD_START);
}

} // namespace
