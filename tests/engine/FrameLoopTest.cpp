/*
 * Checks the frame loop's timing, its pause keys and how window messages reach the game, through a
 * Session driving a ProbeGame that counts each game step and records the frame time each update
 * was given. Every FrameLoop case begins after one ordinary frame, so setFrameTime sets the time
 * since that frame's end and the next frame call runs one pass of the loop with it. FrameTiming
 * runs one set of assertions over a table of gaps: long enough gaps run update, ai and collisions
 * once with the time clamped to 0.1 s, while the two short gaps in the table only sleep and leave
 * the fps average as it was.
 */
#include <gtest/gtest.h>

#include "ProbeGame.h"
#include "app/Session.h"
#include "platform/Messages.h"
#include "platform/Timer.h"

namespace {

class FrameLoop : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The raw pointer keeps the game's counters readable after the Session has been given it.
        probe = new ProbeGame;
        session = std::make_unique<app::Session>(probe);
        session->start();
        session->frame(); // a first ordinary frame, so every case measures from a frame's end
    }

    ProbeGame* probe = nullptr;
    std::unique_ptr<app::Session> session;
};

// One row of the timing table; name becomes the test's name.
struct TimingCase {
    const char* name;
    double gap;           // seconds since the last frame when run is called
    bool runsGameSteps;   // update, ai and collisions ran
    float stepTime;       // the frame time they were given
};

class FrameTiming : public FrameLoop, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(FrameTiming, MeasuresClampsAndLimits)
{
    const TimingCase& c = GetParam();
    // Counts are taken relative to their values now, because the frame in SetUp already ran the
    // steps once.
    const int updatesBefore = probe->updates;
    const float fpsBefore = probe->getFps();
    session->setFrameTime(c.gap);
    session->frame();
    EXPECT_EQ(probe->updates - updatesBefore, c.runsGameSteps ? 1 : 0);
    // ai and collisions must run exactly as often as update, whichever way the frame went.
    EXPECT_EQ(probe->ais, probe->updates);
    EXPECT_EQ(probe->collisionSteps, probe->updates);
    // The average takes 1% of the new rate from the unclamped gap: for the dragged window, gap 0.5
    // adds 0.01 / 0.5 = 0.02, not the 0.1 that the clamped step time would give.
    if (c.runsGameSteps) {
        // stepTimes holds the time handed to the steps, already clamped: a 0.5 s gap gives 0.1.
        EXPECT_FLOAT_EQ(probe->stepTimes.back(), c.stepTime);
        // The average always uses the true frame time, before the clamp.
        EXPECT_NEAR(probe->getFps(), fpsBefore * 0.99f + 0.01f / static_cast<float>(c.gap), 1e-3);
    } else {
        // A frame that only sleeps leaves the average untouched.
        EXPECT_FLOAT_EQ(probe->getFps(), fpsBefore);
    }
}

// The lambda turns each row's name into the instantiated test's name, such as
// Game/FrameTiming.DraggedWindowIsClamped/0 being named by DraggedWindowIsClamped.
INSTANTIATE_TEST_SUITE_P(Game, FrameTiming,
                         ::testing::Values(TimingCase{"Ordinary", 0.02, true, 0.02f},
                                           TimingCase{"ExactlyTheLongest", 0.1, true, 0.1f},
                                           TimingCase{"DraggedWindowIsClamped", 0.5, true, 0.1f},
                                           TimingCase{"TooShortSleepsInstead", 0.002, false, 0},
                                           TimingCase{"JustTooShort", 0.0049, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameLoop, AShortCallSleepsTheRestAndTheNextCallMeasuresFromTheSameStart)
{
    const DWORD sleptBefore = platform::virtualSleepTotal();
    const int updatesBefore = probe->updates, rendersBefore = probe->renders;
    session->setFrameTime(0.002);
    session->frame();
    EXPECT_EQ(probe->updates, updatesBefore);
    EXPECT_EQ(probe->renders, rendersBefore) << "a frame that only sleeps draws nothing either";
    const DWORD slept = platform::virtualSleepTotal() - sleptBefore;
    // The rest of the frame is slept in whole milliseconds, and the test accepts 2 or 3 of them.
    EXPECT_GE(slept, 2u);
    EXPECT_LE(slept, 3u);
    // The game reports the same milliseconds it slept as its sleep time.
    EXPECT_EQ(probe->getSleepTime(), slept);

    session->setFrameTime(0.010);
    session->frame();
    ASSERT_EQ(probe->updates, updatesBefore + 1);
    // The next frame's time counts from where the short call started: 0.002 + the slept
    // milliseconds + 0.010; with 3 ms slept that is 0.015 s.
    EXPECT_NEAR(probe->stepTimes.back(), 0.002 + slept / 1000.0 + 0.010, 1e-6);
}

TEST_F(FrameLoop, LessThanAMillisecondLeftStillSleepsRatherThanPollingAgain)
{
    const int updatesBefore = probe->updates;
    const DWORD sleptBefore = platform::virtualSleepTotal();
    // A 4.5 ms gap leaves less than a whole millisecond short of a frame; the loop sleeps 1 ms
    // instead of returning to poll.
    session->setFrameTime(0.0045);
    session->frame();
    EXPECT_EQ(probe->updates, updatesBefore);
    EXPECT_EQ(platform::virtualSleepTotal() - sleptBefore, 1u);
    EXPECT_EQ(probe->getSleepTime(), 1u);

    session->setFrameTime(0);
    session->frame(); // the millisecond slept ends the frame
    EXPECT_EQ(probe->updates, updatesBefore + 1);
    // 0.0045 before the sleep, 0.001 slept and 0 more: 0.0055 s.
    EXPECT_NEAR(probe->stepTimes.back(), 0.0055, 1e-6);
}

TEST_F(FrameLoop, HomePausesTheGameStepsButNotDrawingAndHomeAgainResumes)
{
    // With a pad on slot 0, the vibration below has a controller state whose timer can be watched
    // through the pause.
    session->pad(0);
    session->frame();
    probe->getInput()->gamepadVibrateLeft(0, 30000, 0.5f);

    session->press(VK_HOME);
    session->frame(); // this frame still runs; the pause begins at its end
    ASSERT_TRUE(probe->getPaused());
    EXPECT_TRUE(probe->getMessageDialogue()->getVisible());
    EXPECT_EQ(probe->getMessageDialogue()->getMessage(), "Paused");
    // Read once the pause has begun; the five paused frames below must leave this timer where it
    // is.
    const float vibrationLeft = probe->getInput()->getControllerState(0)->vibrateTimeLeft;

    const int updates = probe->updates, ais = probe->ais, collisions = probe->collisionSteps, renders = probe->renders;
    session->frames(5);
    EXPECT_EQ(probe->updates, updates);
    EXPECT_EQ(probe->ais, ais);
    EXPECT_EQ(probe->collisionSteps, collisions);
    // Drawing goes on while paused: one render for each of the five frames.
    EXPECT_EQ(probe->renders, renders + 5);
    EXPECT_FLOAT_EQ(probe->getInput()->getControllerState(0)->vibrateTimeLeft, vibrationLeft);

    session->press(VK_HOME);
    // Home again ends the pause at this frame's end, so the steps run only from the following
    // frame.
    session->frame();
    EXPECT_FALSE(probe->getPaused());
    EXPECT_FALSE(probe->getMessageDialogue()->getVisible());
    session->frame();
    EXPECT_EQ(probe->updates, updates + 1);
}

// P is the second pause key, but while the console is open it is a letter of a command
// (the open console takes every key press for itself).
TEST_F(FrameLoop, PPausesTooButIsALetterWhileTheConsoleIsOpen)
{
    session->press('P');
    session->frame();
    EXPECT_TRUE(probe->getPaused());
    session->press('P');
    session->frame();
    EXPECT_FALSE(probe->getPaused());

    // VK_OEM_3 opens the console, and the assertions show that an open console also pauses the
    // game.
    session->press(VK_OEM_3);
    session->frame();
    ASSERT_TRUE(probe->getConsole()->getVisible());
    ASSERT_TRUE(probe->getPaused());
    session->press('P');
    session->frame();
    EXPECT_TRUE(probe->getPaused()) << "typing p in the console leaves the game paused";
    // The P typed into the console does not bring up the Paused dialogue.
    EXPECT_FALSE(probe->getMessageDialogue()->getVisible());
    session->press(VK_OEM_3);
    session->frame();
    // Closing the console takes away the pause it brought.
    EXPECT_FALSE(probe->getPaused());
}

// The player's keys take the place of the game's own.
TEST_F(FrameLoop, TheSettingsKeysReplaceTheDefaultOnes)
{
    Settings chosen;
    std::vector<std::string> problems;
    // key_pause = F5 replaces both default pause keys: Home and P below no longer pause.
    chosen.parse("key_pause = F5\n", problems);
    ASSERT_TRUE(problems.empty());
    probe->useSettings(chosen);
    session->press(VK_HOME);
    session->frame();
    EXPECT_FALSE(probe->getPaused());
    session->press('P');
    session->frame();
    EXPECT_FALSE(probe->getPaused());
    // Windows virtual key codes for F1 to F12 run in order, so VK_F1 + 4 is F5.
    session->press(VK_F1 + 4);
    session->frame();
    EXPECT_TRUE(probe->getPaused());
}

TEST(GameMessages, BeforeInitializeEverythingGoesToTheDefaultHandler)
{
    ProbeGame game;
    // Before initialize every message goes to the default handler: the key and the character leave
    // the input untouched, and WM_DESTROY posts no quit.
    game.messageHandler(nullptr, WM_KEYDOWN, VK_LEFT, 0);
    game.messageHandler(nullptr, WM_CHAR, 'a', 0);
    EXPECT_FALSE(game.getInput()->isKeyDown(VK_LEFT));
    EXPECT_EQ(game.getInput()->getTextIn(), "");
    game.messageHandler(nullptr, WM_DESTROY, 0, 0);
    MSG message;
    bool quitPosted = false;
    while (PeekMessage(&message)) quitPosted |= message.message == WM_QUIT;
    EXPECT_FALSE(quitPosted);
}

TEST_F(FrameLoop, AfterInitializeKeysCharactersAndTheCloseReachTheGame)
{
    session->keyDown(VK_LEFT);
    session->typeText("ab");
    // 0x1FF lies beyond the key table, so the game drops it without touching its key state.
    session->post(WM_KEYDOWN, 0x1FF, 0); // beyond the key table: ignored
    session->frame();
    EXPECT_TRUE(probe->getInput()->isKeyDown(VK_LEFT));
    EXPECT_EQ(probe->getInput()->getTextIn(), "ab");
    session->post(WM_DESTROY, 0, 0);
    // The frame that meets the quit message returns false, and the session ends with exit code 0.
    EXPECT_FALSE(session->frame()) << "WM_DESTROY posts the quit message";
    EXPECT_TRUE(session->quit());
    EXPECT_EQ(session->exitCode(), 0);
}

} // namespace
