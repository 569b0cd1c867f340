#include "KeyNames.h"

#include <cctype>

#include "platform/Messages.h"
#include "platform/XInput.h"

namespace {

bool sameName(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

// The aliases are the keys' Windows names, which the replay scripts have always used.
std::vector<KeyNames::Key> makeKeys()
{
    std::vector<KeyNames::Key> keys = {
        {VK_UP, "Up", "Up", {}},
        {VK_DOWN, "Down", "Down", {}},
        {VK_LEFT, "Left", "Left", {}},
        {VK_RIGHT, "Right", "Right", {}},
        {VK_RETURN, "Enter", "Enter", {"Return"}},
        {VK_SPACE, "Space", "Space", {}},
        {VK_TAB, "Tab", "Tab", {}},
        {VK_BACK, "Backspace", "Backspace", {"Back"}},
        {VK_ESCAPE, "Escape", "Esc", {}},
        {VK_HOME, "Home", "Home", {}},
        {VK_END, "End", "End", {}},
        {VK_PRIOR, "PageUp", "PgUp", {"Prior"}},
        {VK_NEXT, "PageDown", "PgDn", {"Next"}},
        {VK_INSERT, "Insert", "Ins", {}},
        {VK_DELETE, "Delete", "Del", {}},
        {VK_PAUSE, "Pause", "Pause", {}},
        {VK_CAPITAL, "CapsLock", "Caps Lock", {"Capital"}},
        {VK_SHIFT, "Shift", "Shift", {}},
        {VK_CONTROL, "Ctrl", "Ctrl", {"Control"}},
        {VK_MENU, "Alt", "Alt", {"Menu"}},
        {VK_OEM_3, "Backquote", "`", {"OEM_3"}},
        {VK_OEM_MINUS, "Minus", "-", {"OEM_MINUS"}},
        {VK_OEM_PLUS, "Equals", "=", {"OEM_PLUS"}},
        {VK_OEM_4, "LeftBracket", "[", {"OEM_4"}},
        {VK_OEM_6, "RightBracket", "]", {"OEM_6"}},
        {VK_OEM_5, "Backslash", "\\", {"OEM_5"}},
        {VK_OEM_1, "Semicolon", ";", {"OEM_1"}},
        {VK_OEM_7, "Quote", "'", {"OEM_7"}},
        {VK_OEM_COMMA, "Comma", ",", {"OEM_COMMA"}},
        {VK_OEM_PERIOD, "Period", ".", {"OEM_PERIOD"}},
        {VK_OEM_2, "Slash", "/", {"OEM_2"}},
    };
    for (char c = 'A'; c <= 'Z'; ++c) keys.push_back({static_cast<UINT>(c), std::string(1, c), std::string(1, c), {}});
    for (char c = '0'; c <= '9'; ++c) keys.push_back({static_cast<UINT>(c), std::string(1, c), std::string(1, c), {}});
    // Appended, not prefixed: GCC 12 warns falsely about "F" + a string at -O2.
    for (UINT n = 1; n <= 12; ++n) {
        const std::string f = std::string("F").append(std::to_string(n));
        keys.push_back({VK_F1 + n - 1, f, f, {}});
    }
    for (UINT n = 0; n <= 9; ++n) {
        const std::string digit = std::to_string(n);
        keys.push_back({VK_NUMPAD0 + n, std::string("Numpad").append(digit), std::string("Num ").append(digit), {}});
    }
    keys.push_back({VK_ADD, "NumpadPlus", "Num +", {"Add"}});
    keys.push_back({VK_SUBTRACT, "NumpadMinus", "Num -", {"Subtract"}});
    keys.push_back({VK_MULTIPLY, "NumpadStar", "Num *", {"Multiply"}});
    keys.push_back({VK_DIVIDE, "NumpadSlash", "Num /", {"Divide"}});
    keys.push_back({VK_DECIMAL, "NumpadPeriod", "Num .", {"Decimal"}});
    return keys;
}

// The entry a name stands for, by its name or any alias; nullptr for none.
template <typename Entry>
const Entry* named(const std::vector<Entry>& table, const std::string& name)
{
    for (const Entry& entry : table) {
        if (sameName(name, entry.name)) return &entry;
        for (const std::string& alias : entry.aliases) {
            if (sameName(name, alias)) return &entry;
        }
    }
    return nullptr;
}

template <typename Entry, typename Code>
const Entry* coded(const std::vector<Entry>& table, Code Entry::*field, Code code)
{
    for (const Entry& entry : table) {
        if (entry.*field == code) return &entry;
    }
    return nullptr;
}

} // namespace

const std::vector<KeyNames::Key>& KeyNames::keys()
{
    static const std::vector<Key> table = makeKeys();
    return table;
}

const std::vector<KeyNames::Button>& KeyNames::buttons()
{
    static const std::vector<Button> table = {
        {XINPUT_GAMEPAD_A, "A", "A", {}},
        {XINPUT_GAMEPAD_B, "B", "B", {}},
        {XINPUT_GAMEPAD_X, "X", "X", {}},
        {XINPUT_GAMEPAD_Y, "Y", "Y", {}},
        {XINPUT_GAMEPAD_START, "START", "START", {}},
        {XINPUT_GAMEPAD_BACK, "BACK", "BACK", {}},
        {XINPUT_GAMEPAD_DPAD_UP, "UP", "D-pad up", {}},
        {XINPUT_GAMEPAD_DPAD_DOWN, "DOWN", "D-pad down", {}},
        {XINPUT_GAMEPAD_DPAD_LEFT, "LEFT", "D-pad left", {}},
        {XINPUT_GAMEPAD_DPAD_RIGHT, "RIGHT", "D-pad right", {}},
        {XINPUT_GAMEPAD_LEFT_SHOULDER, "LSHOULDER", "LB", {"LB"}},
        {XINPUT_GAMEPAD_RIGHT_SHOULDER, "RSHOULDER", "RB", {"RB"}},
        {XINPUT_GAMEPAD_LEFT_THUMB, "LTHUMB", "LS", {"LS"}},
        {XINPUT_GAMEPAD_RIGHT_THUMB, "RTHUMB", "RS", {"RS"}},
    };
    return table;
}

UINT KeyNames::keyCode(const std::string& name)
{
    const Key* key = named(keys(), name);
    return key ? key->code : 0;
}

std::string KeyNames::keyName(UINT code)
{
    const Key* key = coded(keys(), &Key::code, code);
    return key ? key->name : "";
}

std::string KeyNames::keyDisplay(UINT code)
{
    const Key* key = coded(keys(), &Key::code, code);
    return key ? key->display : "";
}

WORD KeyNames::buttonBit(const std::string& name)
{
    const Button* button = named(buttons(), name);
    return button ? button->bit : 0;
}

std::string KeyNames::buttonName(WORD bit)
{
    const Button* button = coded(buttons(), &Button::bit, bit);
    return button ? button->name : "";
}

std::string KeyNames::buttonDisplay(WORD bit)
{
    const Button* button = coded(buttons(), &Button::bit, bit);
    return button ? button->display : "";
}
