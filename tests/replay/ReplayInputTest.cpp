/*
 * Tests of the replay script and its parser. A probe screen added to a Grocerush game pushes, on
 * each update, what Input reports into the shared vector seen, while a parsed script drives an
 * app::Session. The fixture builds and starts a fresh game in SetUp, and play parses a piece of
 * script, clears seen and runs it, so each test reads only the frames its script ran. Other tests
 * check the state line from describe, the errors parse gives for bad lines, and the names keys and
 * buttons may go by.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <sstream>

#include "app/Replay.h"
#include "platform/Messages.h"
#include "support/TestSupport.h"

namespace {

// What the game saw of the keyboard and controller in each frame's update.
struct Seen {
    // Down is the held state and Pressed the press in that frame, for 'A' and VK_LEFT; text is
    // what getTextIn returned; buttons and padConnected are for controller 0.
    bool aDown, aPressed, leftDown, leftPressed;
    std::string text;
    WORD buttons;
    bool padConnected;
};
// Global because makeProbe is passed to Grocerush as a plain function and can hand the probe
// nothing of its own; InputProbe::update adds one entry per call.
std::vector<Seen> seen;

class InputProbe : public GameState {
public:
    explicit InputProbe(Input* in) : input(in)
    {
        name = "SUBLOGO";
        active = true;
    }
    void update(float) override
    {
        seen.push_back(Seen{input->isKeyDown('A'), input->wasKeyPressed('A'), input->isKeyDown(VK_LEFT),
                            input->wasKeyPressed(VK_LEFT), input->getTextIn(), input->getGamepadButtons(0),
                            input->getGamepadConnected(0)});
    }

private:
    Input* input;
};

void makeProbe(Grocerush& game) { game.addState(new InputProbe(game.getInput())); }

class ReplayInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        seen.clear();
        // A fresh game and session for each test, with seen cleared first so nothing of an earlier
        // test remains.
        game = new Grocerush(makeProbe);
        session = std::make_unique<app::Session>(game);
        session->start();
    }
    // Runs a piece of script and returns what the frames it ran saw.
    std::vector<Seen> play(const std::string& text)
    {
        app::ReplayScript script;
        std::string error;
        // EXPECT rather than ASSERT: a parse failure is reported, and the script is still run.
        EXPECT_TRUE(app::ReplayScript::parse(text, script, error)) << error;
        // Cleared again here so that frames run by session->start in SetUp are not counted among
        // the script's.
        seen.clear();
        std::ostringstream out, errors;
        EXPECT_TRUE(script.run(*session, *game, out, errors)) << errors.str();
        return seen;
    }

    testing_support::GameFolder folder;
    Grocerush* game = nullptr;
    std::unique_ptr<app::Session> session;
};

TEST_F(ReplayInput, PressIsDownAndPressedForOneFrameAndTypesItsLetter)
{
    // run 2 gives two updates: the press shows in the first only, which also types a lower-case
    // "a".
    const auto frames = play("press A\nrun 2\n");
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_TRUE(frames[0].aDown);
    EXPECT_TRUE(frames[0].aPressed);
    EXPECT_EQ(frames[0].text, "a");
    EXPECT_FALSE(frames[1].aDown);
    EXPECT_FALSE(frames[1].aPressed);
}

TEST_F(ReplayInput, HoldStaysDownUntilReleaseAndRepeatPressesAgain)
{
    // Frames 0 and 1 come from the first run 2, frame 2 from the run after repeat, frame 3 from
    // the run after release.
    const auto frames = play("hold LEFT\nrun 2\nrepeat LEFT\nrun 1\nrelease LEFT\nrun 1\n");
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_TRUE(frames[0].leftDown && frames[0].leftPressed);
    EXPECT_TRUE(frames[1].leftDown);
    EXPECT_FALSE(frames[1].leftPressed) << "no auto-repeat of its own";
    EXPECT_TRUE(frames[2].leftDown && frames[2].leftPressed);
    EXPECT_FALSE(frames[3].leftDown);
    EXPECT_EQ(frames[3].text, "") << "holding a key types nothing";
}

TEST_F(ReplayInput, TypeDeliversCharactersOnlyWithTheInputsOwnRules)
{
    // After press RETURN the text is unchanged in that frame; the next type starts a new text, so
    // frame 2 reads "xy" and not "ab xy".
    const auto frames = play("type ab c\nrun 1\npress RETURN\nrun 1\ntype xy\nrun 1\n");
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].text, "ab ");
    EXPECT_FALSE(frames[0].aDown) << "typing presses no key";
    EXPECT_EQ(frames[1].text, "ab ");
    EXPECT_EQ(frames[2].text, "xy") << "after Enter the next characters start a new text";
}

TEST_F(ReplayInput, PadConnectsHoldsAndDisconnects)
{
    // Frames come 3 + 2 + 2 = 7. "255 0" are the two triggers; 0x0001 is a raw button mask, the
    // same as XINPUT_GAMEPAD_DPAD_UP. Frame 4 is the second frame after pad 0x0001 and frame 6 the
    // second after pad none.
    const auto frames = play("pad A|START 255 0\nrun 3\npad 0x0001\nrun 2\npad none\nrun 2\n");
    ASSERT_EQ(frames.size(), 7u);
    // Controllers are read at the end of a frame: each change shows from the next one.
    EXPECT_TRUE(frames[1].padConnected);
    EXPECT_EQ(frames[1].buttons, XINPUT_GAMEPAD_A | XINPUT_GAMEPAD_START);
    EXPECT_EQ(frames[4].buttons, XINPUT_GAMEPAD_DPAD_UP);
    EXPECT_FALSE(frames[6].padConnected);
}

TEST_F(ReplayInput, WindowEventsHoldTheGameUntilTheWindowIsBackWithTheKeyboard)
{
    // Only run 1, run 2 and run 2 add frames (1 + 2 + 2 = 5); the two run 3 lines, while unfocused
    // or minimised, add none.
    const auto frames = play("run 1\nwindow unfocus\nrun 3\nwindow focus\nrun 2\n"
                             "window minimise\nrun 3\nwindow restore\nrun 2\n");
    EXPECT_EQ(frames.size(), 5u) << "no step while another window has the keyboard or while minimised";
}

TEST_F(ReplayInput, QuitStopsTheScript)
{
    // Only the frame before quit is seen; run 5 never runs.
    const auto frames = play("run 1\nquit\nrun 5\n");
    EXPECT_EQ(frames.size(), 1u);
}

// Two screens that tell the same field: one left, one active, in either order.
class Teller : public GameState {
public:
    // Tells extraName as 1, then listTally as told, into the state line.
    Teller(const char* stateName, bool isActive, int told, const char* extraName) : tally(told), extra(extraName)
    {
        name = stateName;
        active = isActive;
    }
    void describe(StateFields& fields) const override
    {
        fields.add(extra, 1);
        fields.add("listTally", tally);
    }

private:
    int tally;
    const char* extra;
};

void makeTellers(Grocerush& game)
{
    game.addState(new Teller("ACTIVE", true, 7, "first"));
    // Both tell listTally: 7 from the active one, 3 from the left one.
    game.addState(new Teller("LEFT", false, 3, "second"));
}

TEST(Replay, TheStateLineTakesEachStatesOwnFieldsWithTheActiveOnesWordStanding)
{
    testing_support::GameFolder folder;
    auto* game = new Grocerush(makeTellers);
    app::Session session(game);
    session.start();
    // The line must show listTally as 7, the active Teller's value, although the left one also
    // tells 3.
    const std::string line = app::ReplayScript::describe(session, *game);
    // The recorded runs' fields keep their places; new ones come after them, in the
    // order they were told.
    EXPECT_NE(line.find(",\"listTally\":7,\"gameOverShown\":false,\"second\":1,\"first\":1,\"paused\":"), std::string::npos)
        << line;
}

struct BadLine {
    const char* name;
    const char* script;
    const char* error;
};

class ReplayParse : public ::testing::TestWithParam<BadLine> {};

TEST_P(ReplayParse, RejectsTheScriptWithTheLineAndTheReason)
{
    app::ReplayScript script;
    std::string error;
    EXPECT_FALSE(app::ReplayScript::parse(GetParam().script, script, error));
    EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Replay, ReplayParse,
    ::testing::Values(BadLine{"UnknownCommand", "run 1\njump 3\n", "line 2: unknown command 'jump'"},
                      BadLine{"UnknownKey", "# keys\n\npress SHIFTLOCK\n", "line 3: unknown key 'SHIFTLOCK'"},
                      BadLine{"KeyOutOfRange", "press 0x1FF\n", "line 1: unknown key '0x1FF'"},
                      BadLine{"RunWithoutANumber", "run many\n", "line 1: run needs a whole number of frames"},
                      BadLine{"NegativeRun", "run -4\n", "line 1: run needs a whole number of frames"},
                      BadLine{"ZeroFrameTime", "frametime 0\n", "line 1: frame time must be a number of seconds above 0 and at most 10"},
                      BadLine{"UnknownButton", "pad A|Z\n", "line 1: unknown buttons 'A|Z'"},
                      BadLine{"OneTrigger", "pad A 10\n", "line 1: give both triggers or neither"},
                      BadLine{"TriggerTooBig", "pad A 10 300\n", "line 1: triggers go from 0 to 255"},
                      BadLine{"StateWithArguments", "state now\n", "line 1: 'state' takes 0 arguments"},
                      BadLine{"ShotWithoutFile", "shot\n", "line 1: 'shot' takes 1 argument"},
                      BadLine{"SubmitWithoutAScore", "submit\n", "line 1: 'submit' takes 1 to 2 arguments"},
                      BadLine{"SubmitAWord", "submit lots ABC\n", "line 1: submit needs a whole-number score"},
                      BadLine{"SubmitTooBig", "submit 99999999999 ABC\n", "line 1: submit needs a whole-number score"},
                      BadLine{"UnknownWindowEvent", "window close\n",
                              "line 1: the window can unfocus, focus, minimise or restore, not 'close'"},
                      BadLine{"WindowWithoutAnEvent", "window\n", "line 1: 'window' takes 1 argument"}),
    [](const auto& info) { return std::string(info.param.name); });

// A script names keys and buttons as the settings file does or as Windows does.
TEST(Replay, KeysAndButtonsGoByAnyOfTheirNames)
{
    app::ReplayScript script;
    std::string error;
    ASSERT_TRUE(app::ReplayScript::parse("press RETURN\npress enter\nhold OEM_3\nrelease Backquote\npress 0xC0\n"
                                         "press PageUp\nrepeat PRIOR\npress F5\npress 7\npress 55\npress CapsLock\n"
                                         "pad LB|rshoulder|LTHUMB\npad UP|A 0 255\n",
                                         script, error))
        << error;
    // Eleven keys and two pad lines make 13 commands. VK_F1 + 4 is F5; "7" and "55" both give '7',
    // whose code is 55; 0xC0 is the code of VK_OEM_3.
    const UINT keys[] = {VK_RETURN, VK_RETURN, VK_OEM_3, VK_OEM_3, VK_OEM_3, VK_PRIOR, VK_PRIOR, VK_F1 + 4, '7', '7', VK_CAPITAL};
    ASSERT_EQ(script.commands().size(), std::size(keys) + 2);
    for (std::size_t i = 0; i < std::size(keys); ++i) EXPECT_EQ(script.commands()[i].key, keys[i]) << "line " << i + 1;
    // The commands after the eleven keys are at indices 11 and 12; button names may be upper or
    // lower case and are joined with '|'.
    EXPECT_EQ(script.commands()[11].buttons,
              XINPUT_GAMEPAD_LEFT_SHOULDER | XINPUT_GAMEPAD_RIGHT_SHOULDER | XINPUT_GAMEPAD_LEFT_THUMB);
    EXPECT_EQ(script.commands()[12].buttons, XINPUT_GAMEPAD_DPAD_UP | XINPUT_GAMEPAD_A);
}

TEST(Replay, CommentsBlankLinesAndTheTextOfTypeAreKept)
{
    app::ReplayScript script;
    std::string error;
    // The comment and blank lines make no command. "# two frames" is cut from run, but type keeps
    // "a # b" as its text and only the CR is dropped, so there are three commands.
    ASSERT_TRUE(app::ReplayScript::parse("# start\n\nrun 2 # two frames\ntype a # b\r\nframetime 0.5\n", script, error));
    ASSERT_EQ(script.commands().size(), 3u);
    EXPECT_EQ(script.commands()[0].count, 2);
    EXPECT_EQ(script.commands()[1].text, "a # b");
    EXPECT_DOUBLE_EQ(script.commands()[2].seconds, 0.5);
}

} // namespace
