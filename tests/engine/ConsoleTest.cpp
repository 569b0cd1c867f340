/*
 * Drives a ProbeGame through app::Session one frame at a time, with keys and text posted as window
 * messages, and checks the console and the pause box. ProbeGame counts its update, ai, collisions
 * and render calls, so a pause shows as counts that stand still while rendering goes on. Frame
 * capture is switched on after start, and pixel and inked then read the last frame drawn,
 * comparing only the low 24 bits of each pixel.
 */
#include <gtest/gtest.h>

#include "ProbeGame.h"
#include "app/Session.h"
#include "platform/Direct3D.h"
#include "platform/Messages.h"
#include "support/TestSupport.h"

namespace {

class ConsoleAndPause : public ::testing::Test {
protected:
    void SetUp() override
    {
        probe = new ProbeGame;
        session = std::make_unique<app::Session>(probe);
        session->start();
        // Capture can start only once start has made the device, and one frame is drawn so that a
        // captured frame exists.
        platform::captureFrames(*probe->getGraphics()->getDevice(), true);
        session->frame();
    }
    Console& console() { return *probe->getConsole(); }
    void toggleConsole()
    {
        // VK_OEM_3 is the console key. The frame after the press is what lets the game handle it.
        session->press(VK_OEM_3);
        session->frame();
    }
    std::uint32_t pixel(int x, int y)
    {
        std::vector<std::uint32_t> pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(platform::lastFrame(*probe->getGraphics()->getDevice(), pixels, w, h));
        // Row-major index: (2, 1) in a 1024-wide frame is pixel 1026. The mask drops the top byte.
        return pixels[static_cast<size_t>(y) * w + x] & 0xFFFFFF;
    }
    bool inked(int x0, int y0, int x1, int y1, std::uint32_t background)
    {
        std::vector<std::uint32_t> pixels;
        int w = 0, h = 0;
        platform::lastFrame(*probe->getGraphics()->getDevice(), pixels, w, h);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                if ((pixels[static_cast<size_t>(y) * w + x] & 0xFFFFFF) != background) return true;
            }
        }
        return false;
    }

    ProbeGame* probe = nullptr;
    std::unique_ptr<app::Session> session;
};

TEST_F(ConsoleAndPause, TheConsoleKeyPausesTheGameWhileTheConsoleIsOpen)
{
    toggleConsole();
    ASSERT_TRUE(console().getVisible());
    EXPECT_TRUE(probe->getPaused());
    const int updates = probe->updates, ais = probe->ais, collisions = probe->collisionSteps, renders = probe->renders;
    session->frames(3);
    EXPECT_EQ(probe->updates, updates);
    EXPECT_EQ(probe->ais, ais);
    EXPECT_EQ(probe->collisionSteps, collisions);
    // While paused, only rendering goes on, once per frame.
    EXPECT_EQ(probe->renders, renders + 3);
    // lines() lists the newest line first, as the history test shows.
    EXPECT_EQ(console().lines().front(), "---Console--- (Please don't use this for cheating)");
    toggleConsole();
    EXPECT_FALSE(console().getVisible());
    EXPECT_FALSE(probe->getPaused());
    session->frame();
    // One update, for the first frame after closing.
    EXPECT_EQ(probe->updates, updates + 1);
}

TEST_F(ConsoleAndPause, TheHistoryKeepsTheNewest256Lines)
{
    for (int i = 0; i < 300; ++i) console().print("line " + std::to_string(i));
    // Of the 300 lines, the oldest 44 (0 to 43) are dropped, leaving 256.
    ASSERT_EQ(console().lines().size(), 256u);
    EXPECT_EQ(console().lines().front(), "line 299");
    EXPECT_EQ(console().lines().back(), "line 44");
}

TEST_F(ConsoleAndPause, ScrollingMovesByLinesAndPagesAndStopsAtBothEnds)
{
    for (int i = 0; i < 100; ++i) console().print("line " + std::to_string(i));
    toggleConsole();
    session->frame(); // the rows are measured while drawing
    // 14 pixels plus a 2-pixel gap makes 16 pixels a row.
    EXPECT_EQ(console().getRows(), 28) << "rows of 14-pixel text with 2 pixels between";
    session->press(VK_PRIOR);
    session->frame();
    // Page Up moves by a whole page of 28 rows, and Up adds one more, giving 29.
    EXPECT_EQ(console().getScrollAmount(), 28);
    session->press(VK_UP);
    session->frame();
    EXPECT_EQ(console().getScrollAmount(), 29);
    session->press(VK_NEXT);
    session->frame();
    session->press(VK_DOWN);
    session->frame();
    // Page Down takes 28 off (29 → 1), and Down takes off the last one.
    EXPECT_EQ(console().getScrollAmount(), 0);
    session->press(VK_DOWN);
    session->frame();
    EXPECT_EQ(console().getScrollAmount(), 0) << "never below the newest line";
    for (int page = 0; page < 6; ++page) {
        session->press(VK_PRIOR);
        session->frame();
    }
    // Six pages, 168 rows, are capped at 100, the oldest line.
    EXPECT_EQ(console().getScrollAmount(), 100) << "stops at the oldest of its 101 lines";
    for (int i = 0; i < 300; ++i) console().print("more");
    for (int page = 0; page < 12; ++page) {
        session->press(VK_PRIOR);
        session->frame();
    }
    // After the history fills to 256 lines, the cap is 255.
    EXPECT_EQ(console().getScrollAmount(), 255);
}

TEST_F(ConsoleAndPause, ACommandLineIsAsLongAsItNeedsAndEscapeKeepsIt)
{
    toggleConsole();
    // typeText queues the characters, and the backspace removes the last one.
    session->typeText("LEVEL10 and some more");
    session->press(VK_BACK);
    session->frame();
    EXPECT_EQ(console().commandLine(), "LEVEL10 and some mor");
    session->press(VK_ESCAPE);
    session->frame();
    EXPECT_EQ(probe->getCommand(), "") << "nothing is given to the game on Escape";
    // Escape keeps the line and leaves the console open.
    EXPECT_EQ(console().commandLine(), "LEVEL10 and some mor");
    EXPECT_TRUE(console().getVisible());
    session->press(VK_RETURN);
    session->frame();
    EXPECT_EQ(probe->getCommand(), "LEVEL10 and some mor");
    // Return hands the line to the game and empties it.
    EXPECT_EQ(console().commandLine(), "");
    EXPECT_EQ(probe->getInput()->getTextIn(), "") << "the shared text is emptied with the command";
    session->press(VK_RETURN);
    session->frame();
    EXPECT_EQ(probe->getCommand(), "") << "an empty line is no command";
}

TEST_F(ConsoleAndPause, TheConsoleKeysOwnCharacterNeverReachesTheLine)
{
    // The key is pressed and its character typed before one frame handles both.
    session->press(VK_OEM_3);
    session->typeText("`"); // the character the key types on most layouts
    session->frame();
    // A backtick typed in a later frame is also dropped.
    session->typeText("fps`");
    session->frame();
    EXPECT_EQ(console().commandLine(), "fps");
}

// On other layouts the console key types another character ('²' on a French one), and
// it may come a frame after the key itself: whatever it is, while the key is held it
// goes neither to the line nor to the shared text. A line left unsent is dropped.
TEST_F(ConsoleAndPause, TheConsoleKeysCharacterOnAnyLayoutGoesNowhere)
{
    constexpr WPARAM SQUARED = 0xB2;
    toggleConsole();
    session->typeText("fp");
    session->frame();
    EXPECT_EQ(console().commandLine(), "fp");

    // The key is held down, and its character comes a frame later, before it is let go.
    session->keyDown(VK_OEM_3); // closes the console
    session->frame();
    EXPECT_FALSE(console().getVisible());
    EXPECT_EQ(console().commandLine(), "") << "the unsent line goes when the console closes";
    session->post(WM_CHAR, SQUARED, 0);
    session->frame();
    session->keyUp(VK_OEM_3);
    session->frame();
    // The character reached neither the console line nor the game's shared text.
    EXPECT_EQ(probe->getInput()->getTextIn(), "");

    session->keyDown(VK_OEM_3); // opens it again
    session->frame();
    EXPECT_TRUE(console().getVisible());
    session->post(WM_CHAR, SQUARED, 0);
    session->frame();
    session->keyUp(VK_OEM_3);
    session->frame();
    EXPECT_EQ(console().commandLine(), "");
    session->typeText("fps");
    session->press(VK_RETURN);
    session->frame();
    EXPECT_EQ(probe->getCommand(), "fps");
}

TEST_F(ConsoleAndPause, HomeShowsThePausedBoxAndHomeAgainHidesIt)
{
    // A white background, so pixels outside the box read 0xFFFFFF.
    probe->getGraphics()->setBackColor(graphicsNS::WHITE);
    session->press(VK_HOME);
    session->frame();
    ASSERT_TRUE(probe->getPaused());
    // A second frame, drawn while paused, so the box is in the capture.
    session->frame();
    EXPECT_EQ(pixel(463, 365), 0xC0C0C0u) << "the light grey frame";
    EXPECT_EQ(pixel(561, 403), 0xC0C0C0u);
    EXPECT_EQ(pixel(470, 372), 0x323232u) << "the dark grey panel";
    // The box spans from 463 to 561 across, with the white just outside on both sides.
    EXPECT_EQ(pixel(461, 363), 0xFFFFFFu) << "nothing outside the box";
    EXPECT_EQ(pixel(562, 404), 0xFFFFFFu);
    EXPECT_TRUE(inked(470, 369, 555, 399, 0x323232)) << "the text";

    // A device reset while paused builds the box again, with the same colours.
    platform::simulateDeviceLoss(*probe->getGraphics()->getDevice(), 0);
    session->frames(2);
    EXPECT_EQ(pixel(463, 365), 0xC0C0C0u);
    EXPECT_EQ(pixel(470, 372), 0x323232u);
    EXPECT_TRUE(inked(470, 369, 555, 399, 0x323232));

    const int updates = probe->updates;
    session->press(VK_HOME);
    session->frame();
    EXPECT_FALSE(probe->getPaused());
    session->frame();
    // Unpausing gives one update per frame again.
    EXPECT_EQ(probe->updates, updates + 1);
    EXPECT_EQ(pixel(470, 372), 0xFFFFFFu) << "the box is gone";
}

} // namespace
