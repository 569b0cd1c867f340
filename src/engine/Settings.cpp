/*
 * Reads, checks and writes the player's settings file of "name = value" lines: window and picture
 * settings, two volumes, the stick's dead zone, and for each action a list of keys and a list of
 * controller buttons. Two tables give each action its setting name, the game's own code for it,
 * its comment in the file, its Options label and its defaults. `parse` reads the lines, reports
 * each problem with its line number, then settles which action gets each key and button. `load`
 * reads the file, or writes a commented default file on first start. `save` rewrites only the
 * lines of changed settings through `fileText`, which reads its own output back to catch bindings
 * that change as a result. `keyMap` and `buttonMap` turn the bindings into tables from the
 * player's codes to the game's codes.
 */
#include "Settings.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>

#include "KeyNames.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/XInput.h"

using settingsNS::Action;
using settingsNS::PadAction;

namespace {

// One row of an action table; Code is UINT for keyboard key codes and WORD for controller button
// bits, so one template serves both tables.
template <typename Code>
struct BindingInfo {
    // The setting's name in the file; messages drop its first four characters ("key_" or "pad_")
    // to name the action.
    const char* setting;
    // The code the rest of the game tests for this action; keyMap and buttonMap send the player's
    // chosen codes to it.
    Code gameCode;
    const char* what;  // the file's comment
    const char* label; // the Options screen's words
    // Can hold more than one code, as key_pause does with Home and P.
    std::vector<Code> defaults;
};

const BindingInfo<UINT>& info(Action action)
{
    // Indexed directly by the Action value, so the rows must stay in the enum's order; built once,
    // on the first call.
    static const BindingInfo<UINT> table[settingsNS::ACTION_COUNT] = {
        {"key_drive_up", VK_UP, "drive the trolley up; move up the title menu", "Drive up", {VK_UP}},
        {"key_drive_down", VK_DOWN, "drive the trolley down; move down the title menu", "Drive down", {VK_DOWN}},
        {"key_drive_left", VK_LEFT, "drive the trolley left", "Drive left", {VK_LEFT}},
        {"key_drive_right", VK_RIGHT, "drive the trolley right", "Drive right", {VK_RIGHT}},
        {"key_choose", VK_RETURN, "choose on the menus; hand in your initials", "Choose / go on", {VK_RETURN}},
        {"key_objectives", 'O', "show the level's objectives again", "Objectives again", {'O'}},
        {"key_bin", 'Y', "empty the trolley at the waste bin", "Empty at the bin", {'Y'}},
        {"key_pause", VK_HOME, "pause and carry on", "Pause / go on", {VK_HOME, 'P'}},
        {"key_console", VK_OEM_3, "open and close the developer console; Backquote is the key left of 1",
         "Developer console", {VK_OEM_3}},
    };
    // action must be below ACTION_COUNT; nothing here checks it.
    return table[action];
}

const BindingInfo<WORD>& info(PadAction action)
{
    // Indexed by PadAction in the same way, so its rows follow that enum's order.
    static const BindingInfo<WORD> table[settingsNS::PAD_ACTION_COUNT] = {
        {"pad_drive_up", XINPUT_GAMEPAD_DPAD_UP, "drive the trolley up; move up the menus", "Drive up",
         {XINPUT_GAMEPAD_DPAD_UP}},
        {"pad_drive_down", XINPUT_GAMEPAD_DPAD_DOWN, "drive the trolley down; move down the menus", "Drive down",
         {XINPUT_GAMEPAD_DPAD_DOWN}},
        {"pad_drive_left", XINPUT_GAMEPAD_DPAD_LEFT, "drive the trolley left", "Drive left", {XINPUT_GAMEPAD_DPAD_LEFT}},
        {"pad_drive_right", XINPUT_GAMEPAD_DPAD_RIGHT, "drive the trolley right", "Drive right",
         {XINPUT_GAMEPAD_DPAD_RIGHT}},
        {"pad_choose", XINPUT_GAMEPAD_A, "choose on the menus; go on from the screens", "Choose / go on",
         {XINPUT_GAMEPAD_A}},
        {"pad_objectives", XINPUT_GAMEPAD_Y, "show the level's objectives again", "Objectives again", {XINPUT_GAMEPAD_Y}},
        {"pad_bin", XINPUT_GAMEPAD_X, "empty the trolley at the waste bin", "Empty at the bin", {XINPUT_GAMEPAD_X}},
        {"pad_pause", XINPUT_GAMEPAD_START, "pause and carry on; go on from the screens", "Pause / go on",
         {XINPUT_GAMEPAD_START}},
        {"pad_leave", XINPUT_GAMEPAD_BACK, "leave the level for the title menu, while it is paused", "Leave the level",
         {XINPUT_GAMEPAD_BACK}},
        {"pad_page_up", XINPUT_GAMEPAD_LEFT_SHOULDER, "page up the instructions", "Page up",
         {XINPUT_GAMEPAD_LEFT_SHOULDER}},
        {"pad_page_down", XINPUT_GAMEPAD_RIGHT_SHOULDER, "page down the instructions", "Page down",
         {XINPUT_GAMEPAD_RIGHT_SHOULDER}},
    };
    return table[action];
}

// Strips spaces, tabs and line ends at both ends; a string of nothing but spaces gives "". The
// casts to unsigned char keep isspace and tolower defined for bytes above 127.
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
    // Case does not matter: "YES" and "On" both read as true. On an unknown word, out is left
    // untouched and false is returned, so the caller puts back the default itself.
    const std::string v = lower(value);
    if (v == "yes" || v == "true" || v == "on" || v == "1") out = true;
    else if (v == "no" || v == "false" || v == "off" || v == "0") out = false;
    else return false;
    return true;
}

bool parseWhole(const std::string& value, int low, int high, int& out)
{
    // Only plain digits count: no sign, no spaces, and at most six of them, so n stays at or below
    // 999999 and cannot overflow an int. "007" reads as 7; "-5", "" and "1000000" are refused. out
    // changes only on success.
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

// Two overloads chosen by the code's type, so listText and giveEachOnce name keys and buttons with
// the same call.
std::string codeName(UINT key) { return KeyNames::keyName(key); }
std::string codeName(WORD button) { return KeyNames::buttonName(button); }

template <typename Code>
std::string listText(const std::vector<Code>& codes)
{
    // Joins the codes' names with ", "; an empty list gives "" and one code gives just its name.
    std::string text;
    for (Code code : codes) text += (text.empty() ? "" : ", ") + codeName(code);
    return text;
}

std::string lineMessage(int line, const std::string& what) { return "line " + std::to_string(line) + ": " + what; }

// Reads a list of keys or buttons; "" when it is good, else why not.
std::string parseKeys(const std::string& value, Settings::KeyList& list)
{
    // Splits the value on commas and trims each part. A trailing comma adds no part, while an
    // empty value gives no parts and is refused below. On an error the list may be partly filled;
    // the caller passes a fresh list and ignores it then.
    std::istringstream parts(value);
    for (std::string part; std::getline(parts, part, ',');) {
        part = trim(part);
        const UINT code = KeyNames::keyCode(part);
        if (code == 0) return "no key is called '" + part + "'";
        if (code == VK_ESCAPE || code == VK_MENU) return part + " is kept for leaving a level and the window mode";
        // A key named twice is kept once, without complaint: "Q, Q" becomes one key.
        if (std::find(list.begin(), list.end(), code) == list.end()) list.push_back(code);
    }
    if (list.empty()) return "give at least one key";
    // The limit is checked after repeats are dropped, so "Q, Q, Q" counts as one key.
    if (list.size() > settingsNS::MAX_KEYS_PER_ACTION) return "at most " + std::to_string(settingsNS::MAX_KEYS_PER_ACTION) + " keys";
    return "";
}

std::string parseButtons(const std::string& value, Settings::ButtonList& list)
{
    std::istringstream parts(value);
    // As parseKeys, but no button is reserved for the game.
    for (std::string part; std::getline(parts, part, ',');) {
        part = trim(part);
        const WORD bit = KeyNames::buttonBit(part);
        if (bit == 0) return "no button is called '" + part + "'";
        if (std::find(list.begin(), list.end(), bit) == list.end()) list.push_back(bit);
    }
    if (list.empty()) return "give at least one button";
    if (list.size() > settingsNS::MAX_BUTTONS_PER_ACTION) {
        return "at most " + std::to_string(settingsNS::MAX_BUTTONS_PER_ACTION) + " buttons";
    }
    return "";
}

// "'Q, E' is not a value for key_pause (why); using the default", built by appending:
// GCC 12 takes a chain of + starting from a literal for an overlapping copy.
template <typename Code>
std::string notAValue(const std::vector<Code>& list, const char* setting, const std::string& why)
{
    std::string text = "'";
    text += listText(list);
    text += "' is not a value for ";
    text += setting;
    text += " (" + why + "); using the default";
    return text;
}

// One key (or button) does one thing. The file's lines come first, in their order,
// then the defaults: a list that takes a key already given goes back to its default,
// less any key that is taken, with a word in `problems`. `owner` tells which action got
// each code. Returns an action left with nothing, or -1 when every action has one.
template <typename Code, typename ActionEnum, std::size_t N>
int giveEachOnce(std::array<std::vector<Code>, N>& lists, const std::array<int, N>& lineOf,
                 const std::array<std::vector<Code>, N>& defaults, const char* kind, std::map<Code, int>& owner,
                 std::vector<std::string>& problems)
{
    std::array<int, N> order{};
    for (std::size_t a = 0; a < N; ++a) order[a] = static_cast<int>(a);
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        const int lx = lineOf[static_cast<std::size_t>(x)], ly = lineOf[static_cast<std::size_t>(y)];
        return (lx ? lx : 1 << 30) < (ly ? ly : 1 << 30);
    });
    owner.clear();
    int left = -1;
    for (int a : order) {
        const std::size_t i = static_cast<std::size_t>(a);
        const char* setting = info(static_cast<ActionEnum>(a)).setting;
        for (Code code : lists[i]) {
            const auto taken = owner.find(code);
            // A code nobody holds yet is free; this action's own codes also pass.
            if (taken == owner.end() || taken->second == a) continue;
            const std::string why = codeName(code) + " is already the " + kind + " for "
                                    + std::string(info(static_cast<ActionEnum>(taken->second)).setting).substr(4);
            // A list from a line is reported against that line; a default list has no line, so the
            // message names the setting instead.
            if (lineOf[i] > 0) {
                problems.push_back(lineMessage(lineOf[i], notAValue(lists[i], setting, why)));
            } else {
                problems.push_back(std::string(setting) + ": the default " + why + ", so it is left out");
            }
            // The whole list is replaced, not just the clashing code: the action falls back to
            // those of its defaults that earlier actions have not taken, which may be none.
            // Example: with key_choose = Enter on an earlier line, key_pause = Q, Enter becomes
            // Home, P.
            std::vector<Code> fallback;
            for (Code c : defaults[i]) {
                if (!owner.count(c)) fallback.push_back(c);
            }
            lists[i] = fallback;
            // The fallback holds only untaken codes, so it is not checked again.
            break;
        }
        // Only the first action, in this order, to end up with nothing is returned.
        if (lists[i].empty() && left < 0) left = a;
        // Codes are claimed only after the list is settled, so later actions in the order see them
        // as taken.
        for (Code code : lists[i]) owner[code] = a;
    }
    return left;
}

// As giveEachOnce, but no action is ever left without a key (the menus could not be
// chosen from): a line that takes the last key another action has gives way.
void giveEachKeyOnce(std::array<Settings::KeyList, settingsNS::ACTION_COUNT>& keys,
                     std::array<int, settingsNS::ACTION_COUNT> keysLine,
                     const std::array<Settings::KeyList, settingsNS::ACTION_COUNT>& defaults,
                     std::vector<std::string>& problems)
{
    // given keeps the lists as read; each round starts again from it, with the lines that gave way
    // replaced by defaults. keysLine is a copy, so zeroing entries here does not reach the caller.
    std::array<Settings::KeyList, settingsNS::ACTION_COUNT> given = keys;
    for (;;) {
        keys = given;
        std::vector<std::string> conflicts;
        std::map<UINT, int> owner;
        // This round's messages are kept apart and added to problems only for the last round, so
        // conflicts that a later round settles are not reported.
        const int keyless = giveEachOnce<UINT, Action>(keys, keysLine, defaults, "key", owner, conflicts);
        bool gaveWay = false;
        if (keyless >= 0) {
            const std::size_t starved = static_cast<std::size_t>(keyless);
            for (UINT key : defaults[starved]) {
                const auto taker = owner.find(key);
                if (taker == owner.end()) continue;
                const std::size_t t = static_cast<std::size_t>(taker->second);
                // A holder that got the key from its own defaults does not give way.
                if (keysLine[t] == 0) continue;
                const std::string onlyKey = KeyNames::keyName(key) + " is the only key left for "
                                            + std::string(info(static_cast<Action>(keyless)).setting).substr(4);
                problems.push_back(
                    lineMessage(keysLine[t], notAValue(given[t], info(static_cast<Action>(t)).setting, onlyKey)));
                given[t] = defaults[t];
                keysLine[t] = 0;
                // Each round that gives way zeroes at least one line number, so the loop runs at
                // most ACTION_COUNT + 1 rounds.
                gaveWay = true;
            }
        }
        // Without a line to give way (no two defaults share a key) the conflicts stand.
        if (!gaveWay) {
            problems.insert(problems.end(), conflicts.begin(), conflicts.end());
            return;
        }
    }
}

// The index of a mask with exactly one bit set, such as 0x0010 giving 4; zero or a mask with two
// bits gives -1.
int bitNumber(WORD bit)
{
    for (int i = 0; i < settingsNS::BUTTON_BITS; ++i) {
        if (bit == (1u << i)) return i;
    }
    return -1;
}

// Written only at the top of a new file, by defaultFileText.
const char* const FILE_HEADER =
    "# Grocerush settings: one \"name = value\" a line; a # starts a comment.\n"
    "# The game's Options screen changes these for you: it rewrites only the lines of\n"
    "# what you change there, and keeps your comments and any line it does not know.\n"
    "# You may also edit the file by hand. A line the game cannot use is shown on the\n"
    "# Options screen, and that setting keeps its default. Delete the file to get every\n"
    "# default back.\n";

// Goes just above the key lines in a new file.
const char* const KEYS_HELP =
    "# Keys for each action: one key or several, separated by commas. Names: A-Z,\n"
    "# 0-9, F1-F12, Up, Down, Left, Right, Enter, Space, Tab, Backspace, Home, End,\n"
    "# PageUp, PageDown, Insert, Delete, Pause, Shift, Ctrl, Backquote, Minus,\n"
    "# Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, Comma, Period,\n"
    "# Slash, Numpad0-Numpad9. Escape and Alt belong to the game and cannot be given.\n";

// Goes just above the button lines in a new file.
const char* const BUTTONS_HELP =
    "# The controller's button for each action, one or several separated by commas:\n"
    "# A, B, X, Y, START, BACK, UP, DOWN, LEFT, RIGHT (the D-pad), LSHOULDER,\n"
    "# RSHOULDER (LB, RB), LTHUMB, RTHUMB (pressing a stick). The left stick always\n"
    "# drives as the D-pad's directions do.\n";

// What the file says about a setting, just above its line.
std::string comment(const std::string& name)
{
    // Each text ends with a newline; a name without a comment gives "". fileText puts this above
    // any line it has to append.
    if (name == "full_screen") return "# Start in full screen (yes or no). Alt+Enter still switches while playing.\n";
    if (name == "picture_shape") {
        return "# In full screen, keep the picture's shape with bars at its sides (keep), or\n"
               "# stretch it over the whole screen (stretch).\n";
    }
    if (name == "vsync") return "# Wait for the screen's refresh before showing each frame (yes or no).\n";
    if (name == "music_volume" || name == "effects_volume") return "# Loudness from 0 (silent) to 100 (full).\n";
    if (name == "stick_dead_zone") {
        return "# How far the controller's left stick must lean, in percent of its travel\n"
               "# (0 to " + std::to_string(settingsNS::DEAD_ZONE_MAX) + "), before it counts as a press of the direction pad.\n";
    }
    // Action comments come from the tables, so a new table row brings its comment with it.
    for (int a = 0; a < settingsNS::ACTION_COUNT; ++a) {
        if (name == info(static_cast<Action>(a)).setting) return std::string("# ") + info(static_cast<Action>(a)).what + "\n";
    }
    for (int a = 0; a < settingsNS::PAD_ACTION_COUNT; ++a) {
        if (name == info(static_cast<PadAction>(a)).setting) {
            return std::string("# ") + info(static_cast<PadAction>(a)).what + "\n";
        }
    }
    return "";
}

bool isSetting(const std::string& name)
{
    // Linear search over names(), which covers every name parse and fileText accept.
    const auto& all = Settings::names();
    return std::find(all.begin(), all.end(), name) != all.end();
}

} // namespace

Settings::Settings()
{
    // Only the binding lists are filled here, from the tables; `const Settings defaults;`
    // elsewhere relies on this.
    for (int a = 0; a < settingsNS::ACTION_COUNT; ++a) keys[static_cast<std::size_t>(a)] = info(static_cast<Action>(a)).defaults;
    for (int a = 0; a < settingsNS::PAD_ACTION_COUNT; ++a) {
        buttons[static_cast<std::size_t>(a)] = info(static_cast<PadAction>(a)).defaults;
    }
}

// The game's own key for the action, the one keyMap sends the player's keys to.
UINT Settings::gameKey(Action action) { return info(action).gameCode; }

const char* Settings::actionName(Action action) { return info(action).setting; }

const char* Settings::actionLabel(Action action) { return info(action).label; }

const char* Settings::actionDescription(Action action) { return info(action).what; }

// The game's own button bit for the action, the one buttonMap sends the player's buttons to.
WORD Settings::gameButton(PadAction action) { return info(action).gameCode; }

const char* Settings::padActionName(PadAction action) { return info(action).setting; }

const char* Settings::padActionLabel(PadAction action) { return info(action).label; }

const char* Settings::padActionDescription(PadAction action) { return info(action).what; }

const std::vector<std::string>& Settings::names()
{
    // The list's order is the order differences reports in and the order fileText appends missing
    // lines in. It is built once, on the first call.
    static const std::vector<std::string> all = [] {
        std::vector<std::string> n = {"full_screen", "picture_shape", "vsync", "music_volume", "effects_volume"};
        for (int a = 0; a < settingsNS::ACTION_COUNT; ++a) n.push_back(info(static_cast<Action>(a)).setting);
        for (int a = 0; a < settingsNS::PAD_ACTION_COUNT; ++a) n.push_back(info(static_cast<PadAction>(a)).setting);
        n.push_back("stick_dead_zone");
        return n;
    }();
    return all;
}

std::string Settings::valueText(const std::string& name) const
{
    // Each value is written in words parse accepts, so a value written and read back gives the
    // same setting. An unknown name gives "".
    if (name == "full_screen") return fullScreen ? "yes" : "no";
    if (name == "picture_shape") return stretch ? "stretch" : "keep";
    if (name == "vsync") return vsync ? "yes" : "no";
    if (name == "music_volume") return std::to_string(musicVolume);
    if (name == "effects_volume") return std::to_string(effectsVolume);
    if (name == "stick_dead_zone") return std::to_string(stickDeadZone);
    for (int a = 0; a < settingsNS::ACTION_COUNT; ++a) {
        if (name == info(static_cast<Action>(a)).setting) return listText(keys[static_cast<std::size_t>(a)]);
    }
    for (int a = 0; a < settingsNS::PAD_ACTION_COUNT; ++a) {
        if (name == info(static_cast<PadAction>(a)).setting) return listText(buttons[static_cast<std::size_t>(a)]);
    }
    return "";
}

std::vector<std::string> Settings::differences(const Settings& other) const
{
    std::vector<std::string> changed;
    for (const std::string& name : names()) {
        // Compares the written text, so the same keys in another order count as a change.
        if (valueText(name) != other.valueText(name)) changed.push_back(name);
    }
    return changed;
}

void Settings::parse(const std::string& text, std::vector<std::string>& problems)
{
    // Gives the fallbacks for bad values and the default text quoted in messages.
    const Settings defaults;
    std::map<std::string, int> seenOn;
    // The line that set each action's bindings, or 0 when the defaults stand; giveEachOnce orders
    // actions by it.
    std::array<int, settingsNS::ACTION_COUNT> keysLine{};
    std::array<int, settingsNS::PAD_ACTION_COUNT> buttonsLine{};

    // An editor may put a byte-order mark before the first line.
    std::istringstream lines(text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? text.substr(3) : text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(lines, raw)) {
        ++lineNumber;
        // Everything from the first # is comment, even in the middle of a value.
        const std::string line = trim(raw.substr(0, raw.find('#')));
        if (line.empty()) continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            problems.push_back(lineMessage(lineNumber, "'" + line + "' is not of the form name = value; ignored"));
            continue;
        }
        // Names are lowercased, so "Full_Screen" works; the value keeps its case here and is
        // lowered only where the words are compared.
        const std::string name = lower(trim(line.substr(0, equals)));
        const std::string value = trim(line.substr(equals + 1));
        if (!isSetting(name)) {
            problems.push_back(lineMessage(lineNumber, "there is no setting called '" + name + "'; ignored"));
            continue;
        }
        // Only a name's first line counts, which matches fileText rewriting that first line.
        const auto earlier = seenOn.find(name);
        if (earlier != seenOn.end()) {
            problems.push_back(lineMessage(lineNumber, name + " was already set on line " + std::to_string(earlier->second)
                                                           + "; this line is ignored"));
            continue;
        }
        // Recorded even when the value turns out bad, so a later line for the same name is still
        // ignored.
        seenOn[name] = lineNumber;

        // Reports the value as written and the default the setting falls back to.
        auto badValue = [&](const std::string& expected) {
            problems.push_back(lineMessage(lineNumber, "'" + value + "' is not a value for " + name + " (" + expected
                                                           + "); using the default, " + defaults.valueText(name)));
        };

        if (name == "full_screen" || name == "vsync") {
            bool& target = name == "full_screen" ? fullScreen : vsync;
            // parseBool leaves target alone on failure, so the default is put back explicitly.
            if (!parseBool(value, target)) {
                target = name == "full_screen" ? defaults.fullScreen : defaults.vsync;
                badValue("yes or no");
            }
        } else if (name == "picture_shape") {
            const std::string v = lower(value);
            if (v == "keep" || v == "stretch") {
                stretch = v == "stretch";
            } else {
                stretch = defaults.stretch;
                badValue("keep or stretch");
            }
        } else if (name == "music_volume" || name == "effects_volume") {
            int& target = name == "music_volume" ? musicVolume : effectsVolume;
            if (!parseWhole(value, 0, settingsNS::VOLUME_MAX, target)) {
                target = name == "music_volume" ? defaults.musicVolume : defaults.effectsVolume;
                badValue("a whole number from 0 to 100");
            }
        } else if (name == "stick_dead_zone") {
            if (!parseWhole(value, 0, settingsNS::DEAD_ZONE_MAX, stickDeadZone)) {
                stickDeadZone = defaults.stickDeadZone;
                badValue("a whole number from 0 to " + std::to_string(settingsNS::DEAD_ZONE_MAX));
            }
        } else if (name.rfind("key_", 0) == 0) {
            for (std::size_t a = 0; a < keys.size(); ++a) {
                if (name != info(static_cast<Action>(a)).setting) continue;
                KeyList list;
                const std::string why = parseKeys(value, list);
                // A bad list leaves the action's list as it was before this call and its line at
                // 0, so it counts as a default in the conflict pass; this expects a freshly made
                // Settings, as load and fileText use.
                if (!why.empty()) {
                    badValue(why);
                } else {
                    keys[a] = list;
                    keysLine[a] = lineNumber;
                }
            }
        } else {
            for (std::size_t a = 0; a < buttons.size(); ++a) {
                if (name != info(static_cast<PadAction>(a)).setting) continue;
                ButtonList list;
                const std::string why = parseButtons(value, list);
                if (!why.empty()) {
                    badValue(why);
                } else {
                    buttons[a] = list;
                    buttonsLine[a] = lineNumber;
                }
            }
        }
    }
    // Keys are settled first and cannot end with an action keyless; buttons are settled on their
    // own and may.
    giveEachKeyOnce(keys, keysLine, defaults.keys, problems);
    // A controller may be left without a button for an action: the keyboard still has it.
    std::map<WORD, int> buttonOwner;
    giveEachOnce<WORD, PadAction>(buttons, buttonsLine, defaults.buttons, "button", buttonOwner, problems);
}

namespace {

// One binding swap: `taken` goes to lists[to] alone; whoever had it gets that list's
// first code in its place.
template <typename Code, std::size_t N>
void give(std::array<std::vector<Code>, N>& lists, std::size_t to, Code taken)
{
    // A copy is taken before any list changes, since lists[to] is overwritten at the end.
    const std::vector<Code> old = lists[to];
    for (std::size_t other = 0; other < N; ++other) {
        if (other == to) continue;
        auto& list = lists[other];
        const auto at = std::find(list.begin(), list.end(), taken);
        if (at == list.end()) continue;
        // Example: choose {Enter} and bin {Y}; giving Enter to bin makes choose {Y} and bin
        // {Enter}. When the other list already has old.front(), the taken code is only erased, so
        // a = {Q, E}, b = {E} and giving Q to b leaves a = {E}.
        if (!old.empty() && std::find(list.begin(), list.end(), old.front()) == list.end()) *at = old.front();
        else list.erase(at);
    }
    // The action keeps only the new code; any codes of its old list beyond the first are freed.
    lists[to] = {taken};
}

} // namespace

bool Settings::giveKey(Action action, UINT key)
{
    // Refuses Escape, Alt and any code KeyNames cannot name; on false the lists are left
    // unchanged.
    if (key == VK_ESCAPE || key == VK_MENU || KeyNames::keyName(key).empty()) return false;
    give(keys, static_cast<std::size_t>(action), key);
    return true;
}

bool Settings::giveButton(PadAction action, WORD button)
{
    // Needs exactly one bit that has a name; bitNumber makes sure the button can later index
    // buttonMap.
    if (bitNumber(button) < 0 || KeyNames::buttonName(button).empty()) return false;
    give(buttons, static_cast<std::size_t>(action), button);
    return true;
}

std::array<BYTE, 256> Settings::keyMap() const
{
    // Starts as the identity map, indexed by key code, so every key code used must be below 256.
    std::array<BYTE, 256> map{};
    for (std::size_t k = 0; k < map.size(); ++k) map[k] = static_cast<BYTE>(k);
    // The game's own keys are cleared first, so one that no action is bound to does nothing.
    // Clearing before binding keeps a default binding such as Up to drive up from being cleared.
    // Example: key_objectives = Q gives map['O'] = 0 and map['Q'] = 'O'.
    for (int a = 0; a < settingsNS::ACTION_COUNT; ++a) map[gameKey(static_cast<Action>(a))] = 0;
    for (int a = 0; a < settingsNS::ACTION_COUNT; ++a) {
        for (UINT key : keys[static_cast<std::size_t>(a)]) map[key] = static_cast<BYTE>(gameKey(static_cast<Action>(a)));
    }
    return map;
}

std::array<WORD, settingsNS::BUTTON_BITS> Settings::buttonMap() const
{
    // Entry b is the button the game sees when bit b is pressed: the same bit unless a binding
    // changes it, and nothing for a game button no action is bound to.
    std::array<WORD, settingsNS::BUTTON_BITS> map{};
    for (int b = 0; b < settingsNS::BUTTON_BITS; ++b) map[static_cast<std::size_t>(b)] = static_cast<WORD>(1u << b);
    for (int a = 0; a < settingsNS::PAD_ACTION_COUNT; ++a) {
        map[static_cast<std::size_t>(bitNumber(gameButton(static_cast<PadAction>(a))))] = 0;
    }
    for (int a = 0; a < settingsNS::PAD_ACTION_COUNT; ++a) {
        for (WORD button : buttons[static_cast<std::size_t>(a)]) {
            map[static_cast<std::size_t>(bitNumber(button))] = gameButton(static_cast<PadAction>(a));
        }
    }
    return map;
}

std::string Settings::defaultFileText()
{
    // Built from a fresh Settings, so the file shows each setting's default value.
    const Settings d;
    std::string out = FILE_HEADER;
    const auto entry = [&](const std::string& name, bool withComment) {
        if (withComment) out += comment(name);
        out += name + " = " + d.valueText(name) + "\n";
    };
    out += "\n";
    entry("full_screen", true);
    out += "\n";
    entry("picture_shape", true);
    out += "\n";
    entry("vsync", true);
    out += "\n";
    entry("music_volume", true);
    // Has no comment of its own: the one above music_volume covers both.
    entry("effects_volume", false);
    out += "\n";
    out += KEYS_HELP;
    for (int a = 0; a < settingsNS::ACTION_COUNT; ++a) entry(info(static_cast<Action>(a)).setting, true);
    out += "\n";
    out += BUTTONS_HELP;
    for (int a = 0; a < settingsNS::PAD_ACTION_COUNT; ++a) entry(info(static_cast<PadAction>(a)).setting, true);
    out += "\n";
    entry("stick_dead_zone", true);
    return out;
}

std::string Settings::fileText(const std::string& old, const std::vector<std::string>& wanted) const
{
    // Any CRLF in the old text makes the appended lines use CRLF too.
    const std::string newline = old.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    std::set<std::string> toWrite(wanted.begin(), wanted.end());
    std::string text;
    // Twice at most: a key or button line written can make another one read
    // differently (a key that was taken is free again), and that one is then written
    // too. Other lines are the player's business.
    for (int pass = 0; pass < 3; ++pass) {
        text.clear();
        std::set<std::string> seen;
        std::size_t at = 0;
        while (at < old.size()) {
            std::size_t end = old.find('\n', at);
            const bool complete = end != std::string::npos;
            if (!complete) end = old.size();
            std::string line = old.substr(at, end - at);
            // Each line keeps its own ending, so a file with mixed endings stays mixed.
            const bool cr = !line.empty() && line.back() == '\r';
            if (cr) line.pop_back();
            // A last line without a newline stays without one.
            at = complete ? end + 1 : end;

            const std::size_t hash = line.find('#');
            const std::string code = line.substr(0, hash);
            const std::size_t equals = code.find('=');
            if (equals != std::string::npos) {
                std::string name = lower(trim(code.substr(0, equals)));
                // The file's first line for a setting is the one the game reads.
                if (name.rfind("\xEF\xBB\xBF", 0) == 0) name = lower(trim(name.substr(3)));
                if (isSetting(name) && seen.insert(name).second && toWrite.count(name)) {
                    const std::string value = code.substr(equals + 1);
                    const std::size_t first = value.find_first_not_of(" \t");
                    const std::size_t last = value.find_last_not_of(" \t");
                    // The spacing on both sides of the value is kept. An empty value gets one
                    // space after "=", and one before a following #. Example: "vsync=yes   # x"
                    // becomes "vsync=no   # x".
                    const std::string before = first == std::string::npos ? std::string(" ") : value.substr(0, first);
                    const std::string after = last == std::string::npos ? std::string(hash == std::string::npos ? "" : " ")
                                                                         : value.substr(last + 1);
                    line = code.substr(0, equals + 1) + before + valueText(name) + after
                           + (hash == std::string::npos ? "" : line.substr(hash));
                }
            }
            text += line;
            if (complete) text += cr ? "\r\n" : "\n";
        }
        for (const std::string& name : names()) {
            if (seen.count(name) || !toWrite.count(name)) continue;
            // When the old text ends without a newline, one is added before anything is appended.
            if (!text.empty() && text.back() != '\n') text += newline;
            // Each appended setting comes as a blank line, its comment and its line, in names()
            // order.
            std::string added = "\n" + comment(name) + name + " = " + valueText(name) + "\n";
            if (newline != "\n") {
                // p += 2 steps past the inserted "\r\n", so the same '\n' is not found again.
                for (std::size_t p = 0; (p = added.find('\n', p)) != std::string::npos; p += 2) added.replace(p, 1, "\r\n");
            }
            text += added;
        }
        Settings readBack;
        std::vector<std::string> ignored;
        // Problems are ignored here; save reads the final text again for them.
        readBack.parse(text, ignored);
        bool more = false;
        for (const std::string& name : readBack.differences(*this)) {
            // more is set only by a name that was not already wanted, so a pass that adds nothing
            // ends the loop.
            if (name.rfind("key_", 0) == 0 || name.rfind("pad_", 0) == 0) more = toWrite.insert(name).second || more;
        }
        if (!more) break;
    }
    return text;
}

Settings Settings::load(const std::string& folder, std::vector<std::string>& problems)
{
    Settings settings;
    // An empty folder means no file at all: the defaults, with nothing read or reported.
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
    // Each problem is prefixed with the file's path.
    for (const std::string& problem : found) problems.push_back(file + ": " + problem);
    return settings;
}

bool Settings::save(const std::string& folder, const Settings& before, std::string& reason,
                    std::vector<std::string>& problems) const
{
    if (folder.empty()) {
        reason = "there is no folder for settings";
        return false;
    }
    const std::string file = platform::nativePath(folder + settingsNS::FILE_NAME);
    std::string old;
    // Only the settings that differ from before (the settings when the Options screen opened) are
    // written into the file.
    std::vector<std::string> changed = differences(before);
    const platform::ReadResult read = platform::readWholeFile(file, old, 1024 * 1024);
    if (read == platform::ReadResult::unreadable) {
        reason = "it cannot be read, so it is left alone";
        return false;
    }
    // The file is written again from the default text, with every setting that differs from the
    // defaults.
    if (read == platform::ReadResult::missing) {
        // Deleted while the game ran: the commented defaults again, with these settings.
        old = defaultFileText();
        changed = differences(Settings());
    }
    const std::string text = fileText(old, changed);
    if (!platform::makeDirectories(folder)) {
        reason = "its folder cannot be made";
        return false;
    }
    // An unchanged text is not written, unless the file was missing; replaceFile sets reason when
    // it fails.
    if ((text != old || read == platform::ReadResult::missing) && !platform::replaceFile(file, text, &reason)) return false;
    // On success, problems is replaced with those from reading the new text, so it tells what the
    // file now says.
    problems.clear();
    Settings readBack;
    readBack.parse(text, problems);
    return true;
}
