// Which SDL renderer draws into a real window. Each case runs in its own process, so
// the video driver can be chosen here before SDL starts.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/Graphics.h"
#include "platform/Window.h"
#include "platform/sdl/RenderInternal.h"
#include "support/TestSupport.h"

namespace {

LRESULT quiet(HWND window, UINT message, WPARAM wParam, LPARAM lParam) { return DefWindowProc(window, message, wParam, lParam); }

// What GL says draws it, on a scratch window ("" when there is no GL here).
std::string glRendererHere()
{
    SDL_Window* window = SDL_CreateWindow("probe", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    if (!window) return "";
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    std::string name;
    if (renderer) {
        using GetString = const unsigned char* (*)(unsigned);
        if (auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"))) {
            if (const unsigned char* text = get(0x1F01)) name = reinterpret_cast<const char*>(text);
        }
        SDL_DestroyRenderer(renderer);
    }
    SDL_DestroyWindow(window);
    return name;
}

std::string rendererOf(Graphics& graphics)
{
    SDL_RendererInfo info{};
    SDL_Renderer* renderer = platform::sdl::sdlDevice(graphics.getDevice())->renderer();
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "none";
}

class RendererChoice : public ::testing::Test {
protected:
    void SetUp() override
    {
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        window = platform::createWindow("Renderer", 1024, 768, quiet);
        if (!window) GTEST_SKIP() << "no offscreen windows here";
        gl = glRendererHere();
        if (gl.find("llvmpipe") == std::string::npos && gl.find("softpipe") == std::string::npos) {
            GTEST_SKIP() << "GL here is \"" << gl << "\", not drawn by the processor";
        }
    }
    void TearDown() override
    {
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        if (window) platform::destroyWindow(window);
        platform::shutDown();
    }

    // Offscreen windows have Mesa's GL behind them, as a machine without a GPU does.
    testing_support::ScopedVariable video{"SDL_VIDEODRIVER", "offscreen"};
    // The choice is the game's own here, whatever renderer the caller's environment
    // names (the sanitizer run names the software one).
    testing_support::ScopedVariable renderer{"SDL_RENDER_DRIVER", nullptr};
    HWND window = nullptr;
    std::string gl;
};

TEST_F(RendererChoice, GlDrawnByTheProcessorGivesWayToTheSoftwareRenderer)
{
    Graphics graphics;
    graphics.initialize(window, 1024, 768, false);
    EXPECT_EQ(rendererOf(graphics), "software") << "GL here is " << gl;
    // and it stays so through a display-mode switch
    graphics.changeDisplayMode(graphicsNS::TOGGLE);
    graphics.changeDisplayMode(graphicsNS::TOGGLE);
    EXPECT_EQ(rendererOf(graphics), "software");
}

// The software renderer's picture must not reach the window through GL after all: SDL
// would upload it as a texture every frame, through the very GL that was too slow.
TEST_F(RendererChoice, TheSoftwarePictureReachesTheWindowWithoutGl)
{
    Graphics graphics;
    graphics.initialize(window, 1024, 768, false);
    ASSERT_EQ(rendererOf(graphics), "software");
    SDL_Window* sdl = platform::sdl::sdlWindow(window);
    for (int toggle = 0; toggle < 3; ++toggle) {
        graphics.beginScene();
        graphics.endScene();
        graphics.showBackbuffer();
        // SDL keeps the texture it shows a window's picture through under this name.
        EXPECT_EQ(SDL_GetWindowData(sdl, "_SDL_WindowTextureData"), nullptr) << "after " << toggle << " switches";
        graphics.changeDisplayMode(graphicsNS::TOGGLE);
    }
}

TEST_F(RendererChoice, ARendererAskedForByNameIsKept)
{
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    Graphics graphics;
    graphics.initialize(window, 1024, 768, false);
    EXPECT_EQ(rendererOf(graphics), "opengl");
}

} // namespace

namespace {

// A window wider than the picture: the picture fills the middle at full height and the
// bars beside it have the clear colour, on whichever renderer the machine gives.
TEST(WiderWindow, ThePictureIsScaledIntoTheMiddleAndTheBarsHaveTheClearColour)
{
    const testing_support::ScopedVariable video("SDL_VIDEODRIVER", "offscreen");
    HWND window = platform::createWindow("Bars", 1024, 768, quiet);
    if (!window) GTEST_SKIP() << "no offscreen windows here";
    {
        Graphics graphics;
        graphics.initialize(window, 1024, 768, false);
        SDL_SetWindowSize(platform::sdl::sdlWindow(window), 2048, 768);
        SDL_PumpEvents();
        graphics.setBackColor(0xFF204060);
        platform::captureFrames(*graphics.getDevice(), true);
        std::vector<std::uint32_t> pixels;
        int w = 0, h = 0;
        for (int frame = 0; frame < 2; ++frame) {
            graphics.beginScene();
            // A white panel over the whole picture.
            const VertexC corners[4] = {{0, 0, 0, 1, 0xFFFFFFFF}, {1024, 0, 0, 1, 0xFFFFFFFF}, {1024, 768, 0, 1, 0xFFFFFFFF},
                                        {0, 768, 0, 1, 0xFFFFFFFF}};
            std::unique_ptr<IDirect3DVertexBuffer9> panel;
            ASSERT_EQ(graphics.createVertexBuffer(corners, sizeof corners, panel), S_OK);
            graphics.drawQuad(panel.get());
            graphics.endScene();
            graphics.showBackbuffer();
        }
        ASSERT_TRUE(platform::lastFrame(*graphics.getDevice(), pixels, w, h));
        ASSERT_EQ(w, 2048);
        ASSERT_EQ(h, 768);
        auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y) * w + x] & 0xFFFFFF; };
        for (int y : {0, 384, 767}) {
            EXPECT_EQ(at(10, y), 0x204060u);
            EXPECT_EQ(at(511, y), 0x204060u);
            EXPECT_EQ(at(514, y), 0xFFFFFFu);
            EXPECT_EQ(at(1024, y), 0xFFFFFFu);
            EXPECT_EQ(at(1533, y), 0xFFFFFFu);
            EXPECT_EQ(at(1537, y), 0x204060u);
            EXPECT_EQ(at(2040, y), 0x204060u);
        }
    }
    platform::destroyWindow(window);
    platform::shutDown();
}

} // namespace
