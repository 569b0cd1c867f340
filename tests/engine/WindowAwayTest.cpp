// The player leaves the window (another window takes the keyboard, or it is
// minimised) and comes back; and Escape in full screen, which only gives the window
// back.
#include <gtest/gtest.h>

#include "ProbeGame.h"
#include "app/Session.h"
#include "platform/Messages.h"
#include "platform/XInput.h"

namespace {

// A game that may be playing against the clock, and that notes the Escape presses
// its own steps were given.
class AwayGame : public ProbeGame {
public:
    // The session asks this whether leaving the window should pause with the "Paused" box. With
    // playing false the game only waits while away and goes on by itself on return, as the
    // parameterised test checks.
    bool pauseWhenLeft() override { return playing; }
    void update() override
    {
        ProbeGame::update();
        // Counts only the presses that reach the game's own steps. The Alt+Enter and full-screen
        // Escape test expects these to stay at zero for presses the session keeps to itself.
        escapesSeen += input->wasKeyPressed(VK_ESCAPE);
        entersSeen += input->wasKeyPressed(VK_RETURN);
        // This is overwritten on each update, so it reflects the most recent step only.
        startHeldInSteps = (input->getGamepadButtons(0) & XINPUT_GAMEPAD_START) != 0;
    }
    bool playing = false;
    int escapesSeen = 0;
    int entersSeen = 0;
    bool startHeldInSteps = false;
};

class WindowAway : public ::testing::Test {
protected:
    // One frame runs before every case, so the game has started and has already counted an update
    // before the counts are compared.
    void SetUp() override
    {
        game = new AwayGame;
        session = std::make_unique<app::Session>(game);
        session->start();
        session->frame();
    }
    // The two ways of leaving are minimising or losing the keyboard to another window. Each has a
    // matching way back in comeBack.
    void leave(bool minimise) { minimise ? session->minimise() : session->loseFocus(); }
    void comeBack(bool minimise) { minimise ? session->restore() : session->regainFocus(); }
    // The box counts as shown only when it is both visible and holding the message "Paused".
    bool boxShown() { return game->getMessageDialogue()->getVisible() && game->getMessageDialogue()->getMessage() == "Paused"; }

    AwayGame* game = nullptr;
    std::unique_ptr<app::Session> session;
};

struct AwayCase {
    const char* name;
    bool minimise;
    bool playing;
};

class LeavingTheWindow : public WindowAway, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(LeavingTheWindow, TheGameWaitsWithItsSoundAndOnlyAClockWaitsForThePlayerToGoOn)
{
    const AwayCase& c = GetParam();
    game->playing = c.playing;
    leave(c.minimise);
    // One frame after leaving lets the away state take hold before the counts are taken as the
    // baseline.
    session->frame();
    const int updates = game->updates, renders = game->renders;
    session->frames(50);
    EXPECT_EQ(game->updates, updates) << "nothing moves while the window is away";
    EXPECT_EQ(game->renders, renders + 50) << "but it is still drawn";
    EXPECT_TRUE(game->getAudio()->getHeld());
    EXPECT_EQ(boxShown(), c.playing);

    comeBack(c.minimise);
    // Three frames after coming back. A screen expects three updates, so it resumes on the very
    // first frame back; a clock expects none.
    session->frames(3);
    if (!c.playing) {
        EXPECT_EQ(game->updates, updates + 3) << "a screen goes on by itself";
        EXPECT_FALSE(game->getAudio()->getHeld());
        EXPECT_FALSE(game->getPaused());
        return;
    }
    EXPECT_EQ(game->updates, updates) << "a clock waits for the player";
    EXPECT_TRUE(boxShown());
    EXPECT_TRUE(game->getAudio()->getHeld()) << "and so does the sound";
    // P closes the box and releases the sound in the frame that handles it. The update count rises
    // by only one over the two frames, so that first frame does no update.
    session->press('P');
    session->frame();
    EXPECT_FALSE(boxShown());
    EXPECT_FALSE(game->getAudio()->getHeld());
    session->frame();
    EXPECT_EQ(game->updates, updates + 1);
}

INSTANTIATE_TEST_SUITE_P(Game, LeavingTheWindow,
                         ::testing::Values(AwayCase{"FocusLostOnAScreen", false, false},
                                           AwayCase{"MinimisedOnAScreen", true, false},
                                           AwayCase{"FocusLostInPlay", false, true},
                                           AwayCase{"MinimisedInPlay", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowAway, MinimisedAndRestoredItWaitsUntilBothTheSizeAndTheKeyboardAreBack)
{
    session->minimise();
    session->frame();
    const int updates = game->updates;
    // A restore message alone, with the keyboard still elsewhere, must not resume the game. It
    // takes regainFocus as well, after which both frames update.
    session->post(WM_SIZE, SIZE_RESTORED, 0);
    session->frames(2);
    EXPECT_EQ(game->updates, updates) << "restored, but another window still has the keyboard";
    EXPECT_TRUE(game->getAudio()->getHeld());
    session->regainFocus();
    session->frames(2);
    EXPECT_EQ(game->updates, updates + 2);
    EXPECT_FALSE(game->getAudio()->getHeld());
}

TEST_F(WindowAway, KeysHeldAsTheWindowGoesAreLetGo)
{
    // The key goes down while the window has focus, and its key-up is never sent. The session must
    // let go of held keys when focus goes.
    session->keyDown(VK_RIGHT);
    session->frame();
    ASSERT_TRUE(game->getInput()->isKeyDown(VK_RIGHT));
    session->loseFocus();
    session->frame();
    session->regainFocus();
    session->frame();
    EXPECT_FALSE(game->getInput()->isKeyDown(VK_RIGHT)) << "its key-up went to another window";
}

TEST_F(WindowAway, AlreadyPausedTheBoxStaysAndPIsStillNeededToGoOn)
{
    game->playing = true;
    // Home pauses the game before the window is left, so coming back must not clear a pause the
    // player chose. Only a second Home resumes.
    session->press(VK_HOME);
    session->frame();
    ASSERT_TRUE(boxShown());
    session->loseFocus();
    session->frame();
    session->regainFocus();
    session->frames(2);
    EXPECT_TRUE(boxShown());
    EXPECT_TRUE(game->getAudio()->getHeld());
    session->press(VK_HOME);
    session->frame();
    EXPECT_FALSE(game->getPaused());
    EXPECT_FALSE(game->getAudio()->getHeld());
}

// First this checks that START during play does not pause. Then the focus is lost and regained
// with no frame between, and that still raises the box, which START dismisses. That START stays
// held afterwards, yet startHeldInSteps stays false; only a release and a new press reach the
// game's steps.
TEST_F(WindowAway, StartGoesOnFromTheBoxAndTheStepsDoNotSeeThatPress)
{
    game->playing = true;
    session->pad(0);
    session->frame();
    session->pad(XINPUT_GAMEPAD_START);
    session->frames(3);
    EXPECT_FALSE(game->getPaused()) << "START does not pause";

    session->pad(0);
    session->frames(2);
    session->loseFocus();
    session->regainFocus();
    session->frames(2);
    ASSERT_TRUE(boxShown());
    session->pad(XINPUT_GAMEPAD_START);
    session->frames(2); // the controller is read at the end of a frame
    EXPECT_FALSE(boxShown());
    EXPECT_FALSE(game->getPaused());
    const int updates = game->updates;
    session->frames(5);
    EXPECT_EQ(game->updates, updates + 5);
    EXPECT_FALSE(game->startHeldInSteps) << "the press that went on is not a press of the game's";
    session->pad(0);
    session->frames(2);
    session->pad(XINPUT_GAMEPAD_START);
    session->frames(2);
    EXPECT_TRUE(game->startHeldInSteps) << "a new press is";
}

TEST_F(WindowAway, AltEnterOnlySwitchesTheDisplayAndEscapeInFullScreenOnlyGivesTheWindowBack)
{
    // Alt is held across the Enter press and released a frame later. The Enter must switch to full
    // screen without counting as a press of the game's own.
    session->keyDown(VK_MENU);
    session->press(VK_RETURN);
    session->frame();
    session->keyUp(VK_MENU);
    session->frame();
    ASSERT_TRUE(game->getGraphics()->getFullscreen());
    EXPECT_EQ(game->entersSeen, 0) << "the Enter of Alt+Enter chooses nothing in the game";

    // Escape in full screen returns to the window. The repeated key-downs while it is still held,
    // and the release, are all kept from the game; only a fresh press afterwards counts, and it
    // leaves the display windowed.
    session->keyDown(VK_ESCAPE);
    session->frame();
    EXPECT_FALSE(game->getGraphics()->getFullscreen());
    for (int repeat = 0; repeat < 5; ++repeat) {
        session->keyDown(VK_ESCAPE); // the keyboard's auto-repeat
        session->frames(3);
    }
    EXPECT_EQ(game->escapesSeen, 0) << "the game never sees the press that left full screen";
    session->keyUp(VK_ESCAPE);
    session->frame();

    session->press(VK_ESCAPE);
    session->frame();
    EXPECT_EQ(game->escapesSeen, 1) << "in a window, a new press is the game's";
    EXPECT_FALSE(game->getGraphics()->getFullscreen());
}

} // namespace
