#pragma once
// The player's own choices, kept in a plain "key = value" text file with comments:
// full screen at start, vsync, music and effects volume, the keys of each action and
// the controller stick's dead zone. Every value has a default that plays the game
// exactly as it always played (plus P as a second pause key), and a line the game
// cannot use is reported once and its default kept.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/WinTypes.h"

namespace settingsNS {
constexpr const char* FILE_NAME = "settings.cfg";
// A settings file is a few kilobytes; anything far larger is not one.
constexpr std::size_t MAX_FILE_BYTES = 1024 * 1024;

// What a player can give keys to. Each action reaches the game as the key it was
// written for (its `gameKey`), whichever key the player pressed.
enum Action { DRIVE_UP, DRIVE_DOWN, DRIVE_LEFT, DRIVE_RIGHT, CHOOSE, OBJECTIVES, BIN, PAUSE, CONSOLE, ACTION_COUNT };
constexpr int MAX_KEYS_PER_ACTION = 4;
constexpr int VOLUME_MAX = 100;
constexpr int DEAD_ZONE_MAX = 90; // percent of the stick's travel; more would leave no room to steer
} // namespace settingsNS

class Settings {
public:
    using KeyList = std::vector<UINT>;

    bool fullScreen = false;
    bool vsync = false;
    int musicVolume = settingsNS::VOLUME_MAX;   // 0 (silent) to 100 (as recorded)
    int effectsVolume = settingsNS::VOLUME_MAX;
    int stickDeadZone = 24;                     // percent of the stick's travel either side of the centre
    std::array<KeyList, settingsNS::ACTION_COUNT> keys;

    Settings(); // the defaults

    // Reads the text of a settings file over the defaults. Every line that cannot be
    // used leaves the setting as it was and adds one message ("line N: ...") to
    // `problems`.
    void parse(const std::string& text, std::vector<std::string>& problems);

    // The whole file as first written: every setting with its default and what it does.
    static std::string defaultFileText();

    // Where each physical key goes: the action's game key, itself when it has nothing
    // to do with any action, or 0 for a game key whose action the player moved away.
    std::array<BYTE, 256> keyMap() const;

    // The key the game's code listens to for an action, and the setting's name.
    static UINT gameKey(settingsNS::Action action);
    static const char* actionName(settingsNS::Action action);
    // What the action does, as the settings file and the manual page say it.
    static const char* actionDescription(settingsNS::Action action);
    // The first controller's buttons (XInput bits) that do the action, 0 for none.
    // They cannot be changed yet; the manual page lists them from here.
    static WORD padButtons(settingsNS::Action action);

    // The settings of `folder` + settings.cfg. A missing file is written with the
    // defaults (when the folder can be made); a file that exists is only ever read.
    // Problems go to `problems` as "<file>: line N: ...". A file that cannot be read
    // (a folder, a pipe, a device, a huge file in its place) gives the defaults at once.
    static Settings load(const std::string& folder, std::vector<std::string>& problems);
};
