/*
 * Checks PadInitials name entry by feeding it one update per frame of 0.02 s and reading back the
 * name, the cursor, whether SUBMIT came, and whether entry is active. The table test spells each
 * run as a string of presses, and each press is followed by a frame with nothing held. The two
 * plain tests cover a button already held when entry starts, and what drop and restart clear.
 */
#include <gtest/gtest.h>

#include "platform/XInput.h"
#include "screens/PadInitials.h"

namespace {

// One frame each: 'u' up, 'd' down, 'l' left, 'r' right, 'a' A, '.' nothing held, and
// 'U' up held for a whole second (fifty frames). Each letter is a press: the frame
// after it lets go.
struct EntryCase {
    const char* name;
    const char* presses;
    const char* expectedName;
    int expectedCursor;
    bool submitted;
};

class PadEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(PadEntry, BuildsTheName)
{
    const EntryCase& c = GetParam();
    PadInitials pad;
    pad.restart();
    // Starts from a frame with nothing held, so the first letter arrives as a fresh press.
    pad.update(0, 0.02f);
    bool submitted = false;
    auto frame = [&](WORD buttons) {
        if (pad.update(buttons, 0.02f) == PadInitials::SUBMIT) submitted = true;
    };
    // Reading stops once SUBMIT is seen, so letters after the hand-in never act.
    for (const char* p = c.presses; *p && !submitted; ++p) {
        switch (*p) {
        case 'u': frame(XINPUT_GAMEPAD_DPAD_UP); break;
        case 'd': frame(XINPUT_GAMEPAD_DPAD_DOWN); break;
        case 'l': frame(XINPUT_GAMEPAD_DPAD_LEFT); break;
        case 'r': frame(XINPUT_GAMEPAD_DPAD_RIGHT); break;
        case 'a': frame(XINPUT_GAMEPAD_A); break;
        case 'U':
            for (int i = 0; i < 50; ++i) frame(XINPUT_GAMEPAD_DPAD_UP);
            break;
        default: break;
        }
        frame(0);
    }
    EXPECT_EQ(pad.name(), c.expectedName);
    EXPECT_EQ(pad.cursor(), c.expectedCursor);
    EXPECT_EQ(submitted, c.submitted);
    EXPECT_EQ(pad.active(), *c.expectedName != '\0');
}

// Worked through, LeftGoesBackAndKeepsTheLetters goes uu to B, r to BA, uu to BC, r to BCA, uu to
// BCC, l back to the middle, then u to BDC with the cursor at 1. AOnTheLastLetterHandsItIn hands
// in BZY with an A on the third letter. AHeldUpRepeats expects A stepped six times: the first
// press and five repeats.
INSTANTIATE_TEST_SUITE_P(
    PadInitials, PadEntry,
    ::testing::Values(EntryCase{"NothingPressedIsNoName", "...", "", 0, false},
                      EntryCase{"TheFirstPressShowsA", "u", "A", 0, false},
                      EntryCase{"DownFirstStartsAtZ", "d", "Z", 0, false},
                      EntryCase{"UpAndDownTurnTheLetterRoundTheAlphabet", "uuuddd", "Z", 0, false},
                      EntryCase{"RightMovesOnToAFreshA", "uuru", "BB", 1, false},
                      EntryCase{"LeftGoesBackAndKeepsTheLetters", "uuruuruulu", "BDC", 1, false},
                      EntryCase{"LeftAtTheFirstLetterStays", "ulll", "A", 0, false},
                      EntryCase{"RightStopsAtTheThirdLetter", "urrrrr", "AAA", 2, false},
                      EntryCase{"AMovesOnLikeRight", "uau", "AB", 1, false},
                      EntryCase{"AOnTheLastLetterHandsItIn", "uuadadda", "BZY", 2, true},
                      // Held for a second: the first press, then a repeat every 0.12 s after 0.4 s.
                      EntryCase{"AHeldUpRepeats", "uU", "G", 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PadInitials, AButtonAlreadyHeldWhenEntryStartsDoesNothingUntilLetGo)
{
    PadInitials pad;
    pad.restart();
    // With A and up held from the first frame after restart, a hundred more frames change nothing
    // and no name is begun.
    EXPECT_EQ(pad.update(XINPUT_GAMEPAD_A | XINPUT_GAMEPAD_DPAD_UP, 0.02f), PadInitials::NOTHING);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(pad.update(XINPUT_GAMEPAD_A | XINPUT_GAMEPAD_DPAD_UP, 0.02f), PadInitials::NOTHING);
    EXPECT_FALSE(pad.active());
    pad.update(0, 0.02f);
    EXPECT_EQ(pad.update(XINPUT_GAMEPAD_DPAD_UP, 0.02f), PadInitials::CHANGED);
    EXPECT_EQ(pad.name(), "A");
}

TEST(PadInitials, DropAndRestartForgetTheName)
{
    PadInitials pad;
    pad.restart();
    pad.update(0, 0.02f);
    pad.update(XINPUT_GAMEPAD_DPAD_UP, 0.02f);
    // drop empties the name and ends entry, yet the next right press still starts an A; restart
    // also empties the name and puts the cursor back to 0.
    pad.drop();
    EXPECT_FALSE(pad.active());
    EXPECT_EQ(pad.name(), "");
    pad.update(0, 0.02f);
    pad.update(XINPUT_GAMEPAD_DPAD_RIGHT, 0.02f);
    EXPECT_EQ(pad.name(), "A");
    pad.restart();
    EXPECT_EQ(pad.name(), "");
    EXPECT_EQ(pad.cursor(), 0);
}

} // namespace
