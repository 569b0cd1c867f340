#pragma once
// The player's own choices, kept in a plain "key = value" text file with comments:
// full screen at start and the picture's shape there, vsync, music and effects volume,
// the keys of each action, the controller's button for each action and the stick's
// dead zone. Every value has a default that plays the game exactly as it always played
// (plus P as a second pause key), and a line the game cannot use is reported once and
// its default kept. The Options screen changes them while the game runs and writes
// back only the lines it changed, so the player's own comments and lines stay.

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
// What a player can give controller buttons to. Each reaches the game as the button it
// was made for (its `gameButton`), whichever button the player pressed.
enum PadAction {
    PAD_DRIVE_UP, PAD_DRIVE_DOWN, PAD_DRIVE_LEFT, PAD_DRIVE_RIGHT, PAD_CHOOSE, PAD_OBJECTIVES, PAD_BIN, PAD_PAUSE,
    PAD_LEAVE, PAD_PAGE_UP, PAD_PAGE_DOWN, PAD_ACTION_COUNT
};
constexpr int MAX_KEYS_PER_ACTION = 4;
constexpr int MAX_BUTTONS_PER_ACTION = 4;
constexpr int BUTTON_BITS = 16;
constexpr int VOLUME_MAX = 100;
constexpr int DEAD_ZONE_MAX = 90; // percent of the stick's travel; more would leave no room to steer
} // namespace settingsNS

class Settings {
public:
    using KeyList = std::vector<UINT>;
    using ButtonList = std::vector<WORD>; // one button bit each

    bool fullScreen = false;
    bool stretch = false;                       // full screen fills the screen rather than keeping the picture's shape
    bool vsync = false;
    int musicVolume = settingsNS::VOLUME_MAX;   // 0 (silent) to 100 (as recorded)
    int effectsVolume = settingsNS::VOLUME_MAX;
    int stickDeadZone = 24;                     // percent of the stick's travel either side of the centre
    std::array<KeyList, settingsNS::ACTION_COUNT> keys;
    std::array<ButtonList, settingsNS::PAD_ACTION_COUNT> buttons;

    Settings(); // the defaults
    bool operator==(const Settings&) const = default;

    // Reads the text of a settings file over the defaults. Every line that cannot be
    // used leaves the setting as it was and adds one message ("line N: ...") to
    // `problems`.
    void parse(const std::string& text, std::vector<std::string>& problems);

    // The whole file as first written: every setting with its default and what it does.
    static std::string defaultFileText();

    // The settings file's text `old` with the lines of the named settings saying what
    // they are now: the line the game reads for a setting is changed in place (its
    // indentation and comment kept), a setting the file lacks is added at the end with
    // its comment, and every other line stays exactly as it was. Any other setting whose
    // line would read differently from what it is now is written as well, so that the
    // file always reads back as these settings.
    std::string fileText(const std::string& old, const std::vector<std::string>& names) const;
    // The names of the settings whose values differ between the two.
    std::vector<std::string> differences(const Settings& other) const;
    // Every setting's name, in the file's order, and its value as the file writes it.
    static const std::vector<std::string>& names();
    std::string valueText(const std::string& name) const;

    // Gives an action this one key, as the Options screen does: an action that had the
    // key takes this action's first key in its place, so no action is ever left without
    // one (the console's included). False, changing nothing, for a key that cannot be
    // given (Escape, Alt, a key without a name).
    bool giveKey(settingsNS::Action action, UINT key);
    // The same for a controller button.
    bool giveButton(settingsNS::PadAction action, WORD button);

    // Where each physical key goes: the action's game key, itself when it has nothing
    // to do with any action, or 0 for a game key whose action the player moved away.
    std::array<BYTE, 256> keyMap() const;
    // The same for the controller: for each physical button (by bit number), the
    // button bit the game sees.
    std::array<WORD, settingsNS::BUTTON_BITS> buttonMap() const;

    // The key the game's code listens to for an action, the setting's name, and what the
    // action is called on the Options screen.
    static UINT gameKey(settingsNS::Action action);
    static const char* actionName(settingsNS::Action action);
    static const char* actionLabel(settingsNS::Action action);
    // What the action does, as the settings file and the manual page say it.
    static const char* actionDescription(settingsNS::Action action);
    static WORD gameButton(settingsNS::PadAction action);
    static const char* padActionName(settingsNS::PadAction action);
    static const char* padActionLabel(settingsNS::PadAction action);
    static const char* padActionDescription(settingsNS::PadAction action);

    // The settings of `folder` + settings.cfg. A missing file is written with the
    // defaults (when the folder can be made); a file that exists is only ever read.
    // Problems go to `problems` as "<file>: line N: ...". A file that cannot be read
    // (a folder, a pipe, a device, a huge file in its place) gives the defaults at once.
    static Settings load(const std::string& folder, std::vector<std::string>& problems);

    // Writes what changed from `before` into `folder` + settings.cfg, read afresh so that
    // whatever else the file holds is kept (a file gone missing starts again from the
    // defaults' text). The file is replaced whole, never left half written. False, with
    // `reason`, when it could not be; `problems` gets the lines of the file as written
    // that the game cannot use, as "line N: ...".
    bool save(const std::string& folder, const Settings& before, std::string& reason,
              std::vector<std::string>& problems) const;
};
