/*
 * Checks the key and controller-button name tables against their own lookups. Every entry from
 * keys() or buttons() must read back by its name and each alias, in the given, lower and upper
 * case, and must give its name and short display name from its code or bit. Further cases fix the
 * spellings that settings files and replay scripts use. Unknown spellings must give 0, and unknown
 * codes or bits must give empty strings.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "engine/KeyNames.h"
#include "platform/Messages.h"
#include "platform/XInput.h"

namespace {

// Returns a copy of s with change applied to each character; the cast to unsigned char keeps bytes
// above 127 from reaching the ctype function as negative values, which it does not accept.
std::string inCase(std::string s, int (*change)(int))
{
    for (char& c : s) c = static_cast<char>(change(static_cast<unsigned char>(c)));
    return s;
}

// Every spelling of one entry, in the three cases a person might type it.
template <typename Entry>
std::vector<std::string> spellings(const Entry& entry)
{
    std::vector<std::string> all;
    // Copied so the entry's name can be appended without touching its aliases; an entry named "Ab"
    // with the one alias "C" gives C, c, C, Ab, ab, AB, and repeats are harmless because each
    // spelling is only looked up.
    std::vector<std::string> given = entry.aliases;
    given.push_back(entry.name);
    for (const std::string& s : given) {
        all.push_back(s);
        all.push_back(inCase(s, ::tolower));
        all.push_back(inCase(s, ::toupper));
    }
    return all;
}

TEST(KeyNames, EveryKeyRoundTripsByItsNameAndEveryAliasInAnyCase)
{
    // codes catches two entries with one code through the second member of insert's result;
    // spelled gathers the lower-cased spellings of all keys so far.
    std::set<UINT> codes;
    std::set<std::string> spelled;
    for (const KeyNames::Key& key : KeyNames::keys()) {
        EXPECT_TRUE(codes.insert(key.code).second) << "two entries for " << key.name;
        // Zero is what keyCode returns for a spelling it does not know, so no real key may have
        // it.
        EXPECT_NE(key.code, 0u) << key.name;
        EXPECT_EQ(KeyNames::keyName(key.code), key.name);
        EXPECT_EQ(KeyNames::keyDisplay(key.code), key.display);
        EXPECT_FALSE(key.display.empty()) << key.name;
        EXPECT_LE(key.display.size(), 9u) << key.name << ": a prompt has room for a short name only";
        std::set<std::string> own;
        for (const std::string& spelling : spellings(key)) {
            EXPECT_EQ(KeyNames::keyCode(spelling), key.code) << spelling;
            // Lower-cased so a key's own variants, such as P and p, count once and only clashes
            // between different keys are reported.
            own.insert(inCase(spelling, ::tolower));
        }
        // A spelling that stood for two keys would read as whichever came first.
        for (const std::string& spelling : own) EXPECT_TRUE(spelled.insert(spelling).second) << spelling << " names two keys";
    }
    // Letters, digits, F1-F12 and the number pad are all there.
    EXPECT_GE(KeyNames::keys().size(), 26u + 10u + 12u + 10u);
}

TEST(KeyNames, TheSettingsNamesAndTheReplaySpellingsMeanTheSameKeys)
{
    struct Case {
        const char* spelling;
        UINT code;
    };
    const Case cases[] = {
        // As settings files have always written them.
        {"Up", VK_UP}, {"Enter", VK_RETURN}, {"Return", VK_RETURN}, {"Backquote", VK_OEM_3}, {"PageUp", VK_PRIOR},
        {"PageDown", VK_NEXT}, {"Backspace", VK_BACK}, {"Ctrl", VK_CONTROL}, {"F1", VK_F1}, {"f12", VK_F1 + 11},
        {"Numpad0", VK_NUMPAD0}, {"numpad9", VK_NUMPAD0 + 9}, {"NumpadPlus", VK_ADD}, {"Comma", VK_OEM_COMMA},
        {"p", 'P'}, {"7", '7'},
        // As replay scripts have always written them.
        {"LEFT", VK_LEFT}, {"RIGHT", VK_RIGHT}, {"UP", VK_UP}, {"DOWN", VK_DOWN}, {"RETURN", VK_RETURN},
        {"ESCAPE", VK_ESCAPE}, {"SPACE", VK_SPACE}, {"HOME", VK_HOME}, {"PRIOR", VK_PRIOR}, {"NEXT", VK_NEXT},
        {"BACK", VK_BACK}, {"MENU", VK_MENU}, {"OEM_3", VK_OEM_3}, {"A", 'A'}, {"Z", 'Z'}, {"0", '0'}, {"9", '9'},
    };
    for (const Case& c : cases) EXPECT_EQ(KeyNames::keyCode(c.spelling), c.code) << c.spelling;
    // The name written back is the settings file's, whatever was read.
    EXPECT_EQ(KeyNames::keyName(KeyNames::keyCode("RETURN")), "Enter");
    // keyName gives the entry's settings name whichever alias was read, so RETURN read from a
    // script comes back as Enter.
    EXPECT_EQ(KeyNames::keyName(KeyNames::keyCode("OEM_3")), "Backquote");
}

TEST(KeyNames, AnythingElseIsNoKey)
{
    // Leading or trailing spaces, numbers past the F and number-pad ranges, and numeric or
    // prefixed forms all fail, so keyCode neither trims nor reads numeric codes.
    for (const char* spelling : {"", " ", "Enter ", " Enter", "F0", "F13", "Numpad10", "SHIFTLOCK", "Hyper", "AB",
                                 "0x41", "65", "VK_RETURN", "OEM_", "Num 5", "Esc"}) {
        EXPECT_EQ(KeyNames::keyCode(spelling), 0u) << "'" << spelling << "'";
    }
    for (UINT code : {0u, 0x07u, 0xE2u, 0xFFu, 0x1C0u}) {
        EXPECT_EQ(KeyNames::keyName(code), "") << code;
        EXPECT_EQ(KeyNames::keyDisplay(code), "") << code;
    }
}

TEST(KeyNames, EveryButtonIsOneBitAndRoundTripsByItsNameAndAlias)
{
    WORD all = 0;
    for (const KeyNames::Button& button : KeyNames::buttons()) {
        EXPECT_NE(button.bit, 0) << button.name;
        // x & (x - 1) clears the lowest set bit, so it is zero only for a single bit: 0x0030 &
        // 0x002F is 0x0020, which fails.
        EXPECT_EQ(button.bit & (button.bit - 1), 0) << button.name << " is more than one button";
        EXPECT_EQ(all & button.bit, 0) << button.name << " shares a bit";
        // The cast back to WORD is needed because | promotes both operands to int.
        all = static_cast<WORD>(all | button.bit);
        EXPECT_EQ(KeyNames::buttonName(button.bit), button.name);
        EXPECT_EQ(KeyNames::buttonDisplay(button.bit), button.display);
        EXPECT_FALSE(button.display.empty()) << button.name;
        for (const std::string& spelling : spellings(button)) EXPECT_EQ(KeyNames::buttonBit(spelling), button.bit) << spelling;
    }
    // Every button a controller reports has a name: fourteen of them.
    EXPECT_EQ(all, 0xF3FF);
    EXPECT_EQ(KeyNames::buttonBit("LSHOULDER"), XINPUT_GAMEPAD_LEFT_SHOULDER);
    EXPECT_EQ(KeyNames::buttonBit("rb"), XINPUT_GAMEPAD_RIGHT_SHOULDER);
    EXPECT_EQ(KeyNames::buttonBit("START"), XINPUT_GAMEPAD_START);
    EXPECT_EQ(KeyNames::buttonBit("UP"), XINPUT_GAMEPAD_DPAD_UP);
    for (const char* spelling : {"", "Z", "LT", "RT", "A|B", "0x1000", "SELECT", "D-pad up"}) {
        EXPECT_EQ(KeyNames::buttonBit(spelling), 0) << "'" << spelling << "'";
    }
    // A mask of two buttons matches no single entry, so it gets no name.
    EXPECT_EQ(KeyNames::buttonName(XINPUT_GAMEPAD_A | XINPUT_GAMEPAD_B), "") << "names are for one button";
    EXPECT_EQ(KeyNames::buttonName(0x0400), "") << "a bit no controller reports";
}

TEST(KeyNames, ScreensShowShortNames)
{
    // Display names are the short forms for prompts and can differ from settings names: VK_PRIOR
    // is PageUp in a file but PgUp on screen.
    EXPECT_EQ(KeyNames::keyDisplay(VK_RETURN), "Enter");
    EXPECT_EQ(KeyNames::keyDisplay(VK_ESCAPE), "Esc");
    EXPECT_EQ(KeyNames::keyDisplay('P'), "P");
    EXPECT_EQ(KeyNames::keyDisplay(VK_PRIOR), "PgUp");
    EXPECT_EQ(KeyNames::keyDisplay(VK_OEM_3), "`");
    EXPECT_EQ(KeyNames::buttonDisplay(XINPUT_GAMEPAD_A), "A");
    EXPECT_EQ(KeyNames::buttonDisplay(XINPUT_GAMEPAD_START), "START");
    EXPECT_EQ(KeyNames::buttonDisplay(XINPUT_GAMEPAD_BACK), "BACK");
    EXPECT_EQ(KeyNames::buttonDisplay(XINPUT_GAMEPAD_LEFT_SHOULDER), "LB");
    EXPECT_EQ(KeyNames::buttonDisplay(XINPUT_GAMEPAD_RIGHT_SHOULDER), "RB");
}

} // namespace
