#include "Settings.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <sstream>

#include "KeyNames.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/XInput.h"

using settingsNS::Action;

namespace {

struct ActionInfo {
    const char* setting;
    UINT gameKey;
    const char* what;
    std::vector<UINT> defaults;
    WORD pad;
};

const ActionInfo& info(Action action)
{
    static const ActionInfo table[settingsNS::ACTION_COUNT] = {
        {"key_drive_up", VK_UP, "drive the trolley up; move up the title menu", {VK_UP}, XINPUT_GAMEPAD_DPAD_UP},
        {"key_drive_down", VK_DOWN, "drive the trolley down; move down the title menu", {VK_DOWN},
         XINPUT_GAMEPAD_DPAD_DOWN},
        {"key_drive_left", VK_LEFT, "drive the trolley left", {VK_LEFT}, XINPUT_GAMEPAD_DPAD_LEFT},
        {"key_drive_right", VK_RIGHT, "drive the trolley right", {VK_RIGHT}, XINPUT_GAMEPAD_DPAD_RIGHT},
        {"key_choose", VK_RETURN, "choose on the menus; hand in your initials", {VK_RETURN},
         XINPUT_GAMEPAD_A | XINPUT_GAMEPAD_START},
        {"key_objectives", 'O', "show the level's objectives again", {'O'}, 0},
        {"key_bin", 'Y', "empty the trolley at the waste bin", {'Y'}, 0},
        {"key_pause", VK_HOME, "pause and carry on", {VK_HOME, 'P'}, 0},
        {"key_console", VK_OEM_3, "open and close the developer console; Backquote is the key left of 1", {VK_OEM_3},
         0},
    };
    return table[action];
}

std::string trim(const std::string& s)
{
    std::size_t first = 0, last = s.size();
    while (first < last && std::isspace(static_cast<unsigned char>(s[first]))) ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(s[last - 1]))) --last;
    return s.substr(first, last - first);
}

std::string lower(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool parseBool(const std::string& value, bool& out)
{
    const std::string v = lower(value);
    if (v == "yes" || v == "true" || v == "on" || v == "1") out = true;
    else if (v == "no" || v == "false" || v == "off" || v == "0") out = false;
    else return false;
    return true;
}

bool parseWhole(const std::string& value, int low, int high, int& out)
{
    if (value.empty() || value.size() > 6) return false;
    int n = 0;
    for (char c : value) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    if (n < low || n > high) return false;
    out = n;
    return true;
}

std::string keyListText(const Settings::KeyList& keys)
{
    std::string text;
    for (UINT key : keys) text += (text.empty() ? "" : ", ") + KeyNames::keyName(key);
    return text;
}

std::string lineMessage(int line, const std::string& what) { return "line " + std::to_string(line) + ": " + what; }

// "'Q, E' is not a value for key_pause (why); using the default", built by appending:
// GCC 12 takes a chain of + starting from a literal for an overlapping copy.
std::string notAValue(const Settings::KeyList& keys, Action action, const std::string& why)
{
    std::string text = "'";
    text += keyListText(keys);
    text += "' is not a value for ";
    text += info(action).setting;
    text += " (" + why + "); using the default";
    return text;
}

// Gives each key to one action, the file's lines first and in their order, then the
// defaults; a list that takes a key already given goes back to its default, less any key
// that is taken, with a word in `conflicts`. `owner` tells which action got each key.
// Returns an action left without any key, or -1 when every action has one.
int giveEachKeyOnce(std::array<Settings::KeyList, settingsNS::ACTION_COUNT>& keys,
                    const std::array<int, settingsNS::ACTION_COUNT>& keysLine,
                    const std::array<Settings::KeyList, settingsNS::ACTION_COUNT>& defaults, std::array<int, 256>& owner,
                    std::vector<std::string>& conflicts)
{
    std::array<int, settingsNS::ACTION_COUNT> order{};
    for (int a = 0; a < settingsNS::ACTION_COUNT; ++a) order[static_cast<std::size_t>(a)] = a;
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        const int lx = keysLine[static_cast<std::size_t>(x)], ly = keysLine[static_cast<std::size_t>(y)];
        return (lx ? lx : 1 << 30) < (ly ? ly : 1 << 30);
    });
    owner.fill(-1);
    int keyless = -1;
    for (int a : order) {
        const std::size_t i = static_cast<std::size_t>(a);
        for (UINT key : keys[i]) {
            if (owner[key] >= 0 && owner[key] != a) {
                const std::string taken = KeyNames::keyName(key) + " is already the key for "
                                          + std::string(info(static_cast<Action>(owner[key])).setting).substr(4);
                if (keysLine[i] > 0) {
                    conflicts.push_back(lineMessage(keysLine[i], notAValue(keys[i], static_cast<Action>(a), taken)));
                } else {
                    conflicts.push_back(std::string(info(static_cast<Action>(a)).setting) + ": the default " + taken
                                        + ", so it is left out");
                }
                Settings::KeyList fallback;
                for (UINT k : defaults[i]) {
                    if (owner[k] < 0) fallback.push_back(k);
                }
                keys[i] = fallback;
                break;
            }
        }
        if (keys[i].empty() && keyless < 0) keyless = a;
        for (UINT key : keys[i]) owner[key] = a;
    }
    return keyless;
}

} // namespace

Settings::Settings()
{
    for (int a = 0; a < settingsNS::ACTION_COUNT; ++a) keys[static_cast<std::size_t>(a)] = info(static_cast<Action>(a)).defaults;
}

UINT Settings::gameKey(Action action) { return info(action).gameKey; }

const char* Settings::actionName(Action action) { return info(action).setting; }

const char* Settings::actionDescription(Action action) { return info(action).what; }

WORD Settings::padButtons(Action action) { return info(action).pad; }

void Settings::parse(const std::string& text, std::vector<std::string>& problems)
{
    const Settings defaults;
    std::map<std::string, int> seenOn;
    std::array<int, settingsNS::ACTION_COUNT> keysLine{};

    // An editor may put a byte-order mark before the first line.
    std::istringstream lines(text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? text.substr(3) : text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(lines, raw)) {
        ++lineNumber;
        const std::string line = trim(raw.substr(0, raw.find('#')));
        if (line.empty()) continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            problems.push_back(lineMessage(lineNumber, "'" + line + "' is not of the form name = value; ignored"));
            continue;
        }
        const std::string name = lower(trim(line.substr(0, equals)));
        const std::string value = trim(line.substr(equals + 1));
        const auto earlier = seenOn.find(name);
        if (earlier != seenOn.end()) {
            problems.push_back(lineMessage(lineNumber, name + " was already set on line " + std::to_string(earlier->second)
                                                           + "; this line is ignored"));
            continue;
        }

        auto badValue = [&](const std::string& expected, const std::string& defaultText) {
            problems.push_back(lineMessage(lineNumber, "'" + value + "' is not a value for " + name + " (" + expected
                                                           + "); using the default, " + defaultText));
        };

        bool known = true;
        if (name == "full_screen" || name == "vsync") {
            bool& target = name == "full_screen" ? fullScreen : vsync;
            const bool fallback = name == "full_screen" ? defaults.fullScreen : defaults.vsync;
            if (!parseBool(value, target)) {
                target = fallback;
                badValue("yes or no", fallback ? "yes" : "no");
            }
        } else if (name == "music_volume" || name == "effects_volume") {
            int& target = name == "music_volume" ? musicVolume : effectsVolume;
            const int fallback = name == "music_volume" ? defaults.musicVolume : defaults.effectsVolume;
            if (!parseWhole(value, 0, settingsNS::VOLUME_MAX, target)) {
                target = fallback;
                badValue("a whole number from 0 to 100", std::to_string(fallback));
            }
        } else if (name == "stick_dead_zone") {
            if (!parseWhole(value, 0, settingsNS::DEAD_ZONE_MAX, stickDeadZone)) {
                stickDeadZone = defaults.stickDeadZone;
                badValue("a whole number from 0 to " + std::to_string(settingsNS::DEAD_ZONE_MAX),
                         std::to_string(defaults.stickDeadZone));
            }
        } else {
            known = false;
            for (int a = 0; a < settingsNS::ACTION_COUNT; ++a) {
                const Action action = static_cast<Action>(a);
                if (name != info(action).setting) continue;
                known = true;
                KeyList list;
                std::string why;
                std::istringstream parts(value);
                for (std::string part; std::getline(parts, part, ',');) {
                    part = trim(part);
                    const UINT code = KeyNames::keyCode(part);
                    if (code == 0) {
                        why = "no key is called '" + part + "'";
                        break;
                    }
                    if (code == VK_ESCAPE || code == VK_MENU) {
                        why = part + " is kept for leaving a level and the window mode";
                        break;
                    }
                    if (std::find(list.begin(), list.end(), code) == list.end()) list.push_back(code);
                }
                if (why.empty() && list.empty()) why = "give at least one key";
                if (why.empty() && list.size() > settingsNS::MAX_KEYS_PER_ACTION) {
                    why = "at most " + std::to_string(settingsNS::MAX_KEYS_PER_ACTION) + " keys";
                }
                if (!why.empty()) {
                    problems.push_back(lineMessage(lineNumber, "'" + value + "' is not a value for " + name + " (" + why
                                                                   + "); using the default, "
                                                                   + keyListText(defaults.keys[static_cast<std::size_t>(a)])));
                } else {
                    keys[static_cast<std::size_t>(a)] = list;
                    keysLine[static_cast<std::size_t>(a)] = lineNumber;
                }
            }
        }
        if (!known) {
            problems.push_back(lineMessage(lineNumber, "there is no setting called '" + name + "'; ignored"));
            continue;
        }
        seenOn[name] = lineNumber;
    }

    // One key does one thing. The file's lines come first, in their order, then the
    // defaults: a list that takes a key already given goes back to its default, less
    // any key that is taken. No action is ever left without a key (the menus could not
    // be chosen from): a line that takes the last key another action has gives way.
    std::array<KeyList, settingsNS::ACTION_COUNT> given = keys;
    for (;;) {
        keys = given;
        std::vector<std::string> conflicts;
        std::array<int, 256> owner;
        const int keyless = giveEachKeyOnce(keys, keysLine, defaults.keys, owner, conflicts);
        if (keyless < 0) {
            problems.insert(problems.end(), conflicts.begin(), conflicts.end());
            return;
        }
        const std::size_t starved = static_cast<std::size_t>(keyless);
        bool gaveWay = false;
        for (UINT key : defaults.keys[starved]) {
            const int taker = owner[key];
            const std::size_t t = static_cast<std::size_t>(taker);
            if (taker < 0 || keysLine[t] == 0) continue;
            const std::string onlyKey = KeyNames::keyName(key) + " is the only key left for "
                                        + std::string(info(static_cast<Action>(keyless)).setting).substr(4);
            problems.push_back(lineMessage(keysLine[t], notAValue(given[t], static_cast<Action>(taker), onlyKey)));
            given[t] = defaults.keys[t];
            keysLine[t] = 0;
            gaveWay = true;
        }
        if (!gaveWay) { // cannot happen while no two defaults share a key
            problems.insert(problems.end(), conflicts.begin(), conflicts.end());
            return;
        }
    }
}

std::array<BYTE, 256> Settings::keyMap() const
{
    std::array<BYTE, 256> map{};
    for (std::size_t k = 0; k < map.size(); ++k) map[k] = static_cast<BYTE>(k);
    for (int a = 0; a < settingsNS::ACTION_COUNT; ++a) map[gameKey(static_cast<Action>(a))] = 0;
    for (int a = 0; a < settingsNS::ACTION_COUNT; ++a) {
        for (UINT key : keys[static_cast<std::size_t>(a)]) map[key] = static_cast<BYTE>(gameKey(static_cast<Action>(a)));
    }
    return map;
}

std::string Settings::defaultFileText()
{
    const Settings d;
    std::ostringstream out;
    out << "# Grocerush settings: one \"name = value\" a line; a # starts a comment.\n"
           "# This file is written once, when it is missing, and never again: edit it as\n"
           "# you like. A line the game cannot use is reported when it starts, and that\n"
           "# setting keeps its default. Delete the file to get every default back.\n"
           "\n"
           "# Start in full screen (yes or no). Alt+Enter still switches while playing.\n"
        << "full_screen = " << (d.fullScreen ? "yes" : "no") << "\n"
        << "\n"
           "# Wait for the screen's refresh before showing each frame (yes or no).\n"
        << "vsync = " << (d.vsync ? "yes" : "no") << "\n"
        << "\n"
           "# Loudness from 0 (silent) to 100 (full).\n"
        << "music_volume = " << d.musicVolume << "\n"
        << "effects_volume = " << d.effectsVolume << "\n"
        << "\n"
           "# Keys for each action: one key or several, separated by commas. Names: A-Z,\n"
           "# 0-9, F1-F12, Up, Down, Left, Right, Enter, Space, Tab, Backspace, Home, End,\n"
           "# PageUp, PageDown, Insert, Delete, Pause, Shift, Ctrl, Backquote, Minus,\n"
           "# Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, Comma, Period,\n"
           "# Slash, Numpad0-Numpad9. Escape and Alt belong to the game and cannot be given.\n";
    for (int a = 0; a < settingsNS::ACTION_COUNT; ++a) {
        const ActionInfo& i = info(static_cast<Action>(a));
        out << "# " << i.what << "\n" << i.setting << " = " << keyListText(d.keys[static_cast<std::size_t>(a)]) << "\n";
    }
    out << "\n"
           "# How far the controller's left stick must lean, in percent of its travel\n"
           "# (0 to " << settingsNS::DEAD_ZONE_MAX << "), before it counts as a press of the direction pad.\n"
        << "stick_dead_zone = " << d.stickDeadZone << "\n";
    return out.str();
}

Settings Settings::load(const std::string& folder, std::vector<std::string>& problems)
{
    Settings settings;
    if (folder.empty()) return settings;
    const std::string file = platform::nativePath(folder + settingsNS::FILE_NAME);
    std::string text, why;
    const platform::ReadResult read = platform::readWholeFile(file, text, settingsNS::MAX_FILE_BYTES, &why);
    if (read == platform::ReadResult::missing) {
        // First start: leave the player a file that shows every setting.
        bool existed = false;
        if (!platform::makeDirectories(folder)) {
            problems.push_back(file + ": could not be written (its folder cannot be made); playing with the defaults");
        } else if (!platform::writeNewFile(file, defaultFileText(), &existed, &why) && !existed) {
            problems.push_back(file + ": could not be written (" + why + "); playing with the defaults");
        }
        return settings;
    }
    if (read != platform::ReadResult::ok) {
        problems.push_back(file + ": cannot be read (" + why + "); playing with the defaults");
        return settings;
    }
    std::vector<std::string> found;
    settings.parse(text, found);
    for (const std::string& problem : found) problems.push_back(file + ": " + problem);
    return settings;
}
