/*
 * Drives a whole game session through lost devices and display-mode switches, and checks from the
 * last presented frame that a picture and a line of text still appear. PictureGame draws a white
 * square and one line of text each frame, and counts its render, releaseAll and resetAll calls so
 * each case can say how often the release-and-reset protocol ran. The DeviceLoss fixture writes
 * the square's PNG, hands the game to a Session, starts it and turns on frame capture, which
 * pictureAndTextShow needs in order to read pixels back.
 */
#include <gtest/gtest.h>

#include "app/Session.h"
#include "engine/Image.h"
#include "engine/TextDX.h"
#include "engine/TextureManager.h"
#include "platform/Direct3D.h"
#include "platform/Messages.h"
#include "platform/Timer.h"
#include "platform/sdl/d3dx/D3DXInternal.h"
#include "support/TestSupport.h"

namespace {

// Draws one picture and one line of text every frame, and counts the device protocol.
class PictureGame : public Game {
public:
    explicit PictureGame(std::string file) : picture(std::move(file)) {}
    void initialize(HWND window) override
    {
        // The base initialization runs first because every line after it works through graphics.
        Game::initialize(window);
        // A black background lets pictureAndTextShow treat any pixel with a non-zero colour as
        // ink.
        graphics->setBackColor(graphicsNS::BLACK);
        textures.initialize(graphics, picture);
        image.initialize(graphics, 0, 0, 0, &textures);
        // At (100, 100) the 50 x 50 square covers x and y 100 to 149, so the sample at (125, 125)
        // falls in its middle.
        image.setX(100);
        image.setY(100);
        // The text printed at (400, 400) is looked for in the band x 400 to 599, y 400 to 429.
        font.initialize(graphics, 30, false, false, "Arial");
    }
    void update() override {}
    void ai() override {}
    void collisions() override {}
    void render() override
    {
        ++renders;
        graphics->spriteBegin();
        image.draw();
        font.print("Still here", 400, 400);
        graphics->spriteEnd();
    }
    void releaseAll() override
    {
        ++releases;
        // Textures and font let go of their device objects before the base class releases, and
        // resetAll restores them in the same order; each protocol round adds one to releases and
        // one to resets.
        textures.onLostDevice();
        font.onLostDevice();
        Game::releaseAll();
    }
    void resetAll() override
    {
        ++resets;
        textures.onResetDevice();
        font.onResetDevice();
        Game::resetAll();
    }

    std::string picture;
    TextureManager textures;
    Image image;
    TextDX font;
    int renders = 0, releases = 0, resets = 0;
};

class DeviceLoss : public ::testing::Test {
protected:
    void SetUp() override
    {
        // 2500 is 50 x 50 opaque white pixels.
        testing_support::writePng(dir.path() / "square.png", 50, 50, std::vector<std::uint32_t>(2500, 0xFFFFFFFF));
        // The raw pointer keeps the game reachable for the assertions after it has been handed to
        // the Session.
        game = new PictureGame((dir.path() / "square.png").string());
        session = std::make_unique<app::Session>(game);
        session->start();
        // Without capture turned on, lastFrame has no frame and pictureAndTextShow returns false.
        platform::captureFrames(*game->getGraphics()->getDevice(), true);
    }

    // True when the last presented frame shows the square and the text.
    bool pictureAndTextShow()
    {
        std::vector<std::uint32_t> pixels;
        int w = 0, h = 0;
        if (!platform::lastFrame(*game->getGraphics()->getDevice(), pixels, w, h)) return false;
        const auto lit = [&](int x0, int y0, int x1, int y1) {
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) {
                    // Pixels are row-major, index y * w + x; masking with 0xFFFFFF ignores the
                    // alpha byte, so only colour counts as ink.
                    if (pixels[static_cast<size_t>(y) * w + x] & 0xFFFFFF) return true;
                }
            }
            return false;
        };
        // All three must hold: the square's centre is fully white, the text band has ink, and the
        // empty area x 700 to 799, y 100 to 199 has none, so a frame that is lit everywhere fails.
        return (pixels[125 * w + 125] & 0xFFFFFF) == 0xFFFFFF && lit(400, 400, 600, 430) && !lit(700, 100, 800, 200);
    }

    testing_support::TempDir dir;
    PictureGame* game = nullptr;
    std::unique_ptr<app::Session> session;
};

TEST_F(DeviceLoss, ALostDeviceSleepsEachFrameThenIsResetAndEverythingDrawsAgain)
{
    session->frame();
    ASSERT_TRUE(pictureAndTextShow());

    // The device reports lost for the next two frames; the third frame finds it ready to be reset.
    platform::simulateDeviceLoss(*game->getGraphics()->getDevice(), 2);
    const DWORD slept = platform::virtualSleepTotal();
    session->frame();
    session->frame();
    EXPECT_EQ(platform::virtualSleepTotal() - slept, 200u) << "100 ms for each frame the device stays lost";
    // Nothing is released while the device stays lost; the protocol waits for the frame that can
    // reset it.
    EXPECT_EQ(game->releases, 0);

    session->frame(); // now it can be reset
    EXPECT_EQ(game->releases, 1);
    EXPECT_EQ(game->resets, 1);

    session->frame();
    EXPECT_TRUE(pictureAndTextShow()) << "the picture and the font were made again on the new device";
}

TEST_F(DeviceLoss, ADisplayModeSwitchRestoresEveryPictureWithoutDecodingItAgain)
{
    session->frame();
    // Baseline of the decode counter, so that the mode switches below can be shown to decode
    // nothing.
    const unsigned long decoded = platform::sdl::picturesDecoded();
    for (int i = 0; i < 2; ++i) {
        // Alt held, Enter pressed, one frame, Alt let go, another frame: the first pass (i == 0)
        // goes to full screen, the second back to a window, one release and reset each.
        session->keyDown(VK_MENU);
        session->press(VK_RETURN);
        session->frame();
        session->keyUp(VK_MENU);
        session->frame();
        EXPECT_EQ(game->getGraphics()->getFullscreen(), i == 0);
        EXPECT_TRUE(pictureAndTextShow());
    }
    EXPECT_EQ(game->releases, 2);
    EXPECT_EQ(game->resets, 2);
    EXPECT_EQ(platform::sdl::picturesDecoded(), decoded);

    // A device that is really lost takes its textures with it: the files are read again,
    // the test's picture and the engine's pictures of the controls.
    platform::simulateDeviceLoss(*game->getGraphics()->getDevice(), 0);
    session->frames(2);
    EXPECT_TRUE(pictureAndTextShow());
    EXPECT_EQ(platform::sdl::picturesDecoded(), decoded + 2);
}

TEST_F(DeviceLoss, EscapeHeldInAWindowDoesNotReloadAnything)
{
    // Escape only leaves full screen; in a window, even held for ten frames, it releases and
    // resets nothing.
    session->keyDown(VK_ESCAPE);
    session->frames(10);
    EXPECT_EQ(game->releases, 0);
    EXPECT_EQ(game->resets, 0);
    EXPECT_FALSE(game->getGraphics()->getFullscreen());
}

TEST_F(DeviceLoss, AltEnterTogglesFullScreenThroughTheReleaseAndResetProtocol)
{
    session->keyDown(VK_MENU);
    session->press(VK_RETURN);
    session->frame();
    EXPECT_TRUE(game->getGraphics()->getFullscreen());
    EXPECT_EQ(game->releases, 1);
    EXPECT_EQ(game->resets, 1);
    session->keyUp(VK_MENU);
    session->frame();
    EXPECT_TRUE(pictureAndTextShow());

    session->keyDown(VK_ESCAPE); // back to a window, once, however long it is held
    session->frames(5);
    EXPECT_FALSE(game->getGraphics()->getFullscreen());
    EXPECT_EQ(game->releases, 2);
    EXPECT_EQ(game->resets, 2);
    int w = 0, h = 0;
    // Leaving full screen gives the window back its 1024 x 768 client area.
    ASSERT_TRUE(platform::getClientSize(session->window(), w, h));
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
}

} // namespace
