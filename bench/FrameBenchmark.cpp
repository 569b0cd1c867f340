// The game's costs, each beside a bare SDL program doing the same work on the same
// machine in the same run, so that every figure reads as a ratio:
//   LevelFrame       a level-like frame through the game's Graphics, and the very same
//                    picture drawn with bare SDL calls ("--check" compares them pixel by pixel)
//   GameFrame        the real title menu and each level, frames per second, in a window
//                    and full screen
//   ModeSwitch       Alt+Enter after every level has been visited, and a bare window's toggle
//   CpuAtCap         processor time of the frame loop at its 200 frames a second cap
//   Memory           resident memory after visiting every level, and a bare program
//                    holding every picture once (each measured in a fresh process)
//   StartUp          from nothing to the first frame presented (each start a fresh process)
// Renderer arguments: 0 the game's own choice, 1 software, 2 OpenGL. OpenGL needs a
// window: run under X, or with SDL_VIDEODRIVER=offscreen.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/MainWindow.h"
#include "app/Session.h"
#include "app/States.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/TextDX.h"
#include "engine/TextureManager.h"
#include "game/Grocerush.h"
#include "platform/Messages.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include "platform/sdl/d3dx/D3DXInternal.h"

namespace {

const char* const rendererNames[3] = {"", "software", "opengl"};
const char* const lines[4] = {" 6 ", " 125 ", " 42 ", "fps 200 "};
constexpr int fontHeight = 50;

// Every case starts SDL afresh: SDL decides once per start how a window shows a
// software renderer's picture, and the game's choice of renderer steers that decision,
// which would otherwise carry over into the cases after it.
void chooseRenderer(int which)
{
    platform::shutDown();
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    if (which == 0) {
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    } else {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, rendererNames[which]);
    }
}

std::string rendererInUse(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "none";
}

LRESULT quietProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(window, message, wParam, lParam);
}

// The whole process's: Mesa's llvmpipe draws on threads of its own, and the game's sound
// is mixed on another.
double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// ---------------------------------------------------------------------------------
// The level-like frame: a full-screen floor, a full-screen HUD, 40 turned and scaled
// 80 x 80 products and four lines of text.

struct Product {
    int frame;
    float x, y, scale, angle;
};

Product product(int i)
{
    return Product{i % 30, static_cast<float>(150 + (i % 8) * 100), static_cast<float>(50 + (i / 8) * 130), 0.7f + 0.01f * i,
                   static_cast<float>(i * 9) * 0.017453293005625408f};
}

// Drawn through the game's own classes.
struct GameScene {
    explicit GameScene(int which)
    {
        chooseRenderer(which);
        window = platform::createWindow("LevelFrame", 1024, 768, quietProcedure);
        graphics.initialize(window, 1024, 768, false);
        floorTexture.initialize(&graphics, "resources\\images\\floor1.png");
        hudTexture.initialize(&graphics, "resources\\images\\HUD.png");
        productTexture.initialize(&graphics, "resources\\images\\pickupTextures1.png");
        floor.initialize(&graphics, 0, 0, 0, &floorTexture);
        hud.initialize(&graphics, 0, 0, 0, &hudTexture);
        products.resize(40);
        for (int i = 0; i < 40; ++i) {
            const Product p = product(i);
            Image& image = products[static_cast<size_t>(i)];
            image.initialize(&graphics, 80, 80, 5, &productTexture);
            image.setCurrentFrame(p.frame);
            image.setX(p.x);
            image.setY(p.y);
            image.setScale(p.scale);
            image.setRadians(p.angle);
        }
        font.initialize(&graphics, fontHeight, false, false, "Stencil");
        font.setFontColor(graphicsNS::BLACK);
    }
    ~GameScene()
    {
        if (window) platform::destroyWindow(window);
    }

    void draw(bool present = true)
    {
        graphics.beginScene();
        graphics.spriteBegin();
        floor.draw();
        hud.draw();
        for (Image& p : products) p.draw();
        for (int i = 0; i < 4; ++i) font.print(lines[i], 10, 30 + 160 * i);
        graphics.spriteEnd();
        graphics.endScene();
        if (present) graphics.showBackbuffer();
    }

    SDL_Renderer* renderer() { return platform::sdl::sdlDevice(graphics.getDevice())->renderer(); }

    HWND window = nullptr;
    Graphics graphics;
    TextureManager floorTexture, hudTexture, productTexture;
    Image floor, hud;
    std::vector<Image> products;
    TextDX font;
};

SDL_Texture* loadBare(SDL_Renderer* renderer, const char* file, int& w, int& h)
{
    SDL_Surface* loaded = IMG_Load(file);
    if (!loaded) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    // Pure opaque green is the pictures' transparent colour.
    for (int y = 0; y < argb->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            if (row[x] == 0xFF00FF00) row[x] = 0;
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, argb);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    w = argb->w;
    h = argb->h;
    SDL_FreeSurface(argb);
    return texture;
}

// The same picture as a plain SDL and SDL_ttf program would draw it: its own
// textures, the sprites as quads, the text from a glyph atlas made once.
struct BareScene {
    explicit BareScene(SDL_Renderer* r) : renderer(r)
    {
        floor = loadBare(renderer, "resources/images/floor1.png", floorW, floorH);
        hud = loadBare(renderer, "resources/images/hud.png", hudW, hudH);
        products = loadBare(renderer, "resources/images/pickuptextures1.png", productsW, productsH);
        makeGlyphs();
        vertices.reserve(4096);
        indices.reserve(6144);
    }
    ~BareScene()
    {
        for (SDL_Texture* t : {floor, hud, products, glyphAtlas}) {
            if (t) SDL_DestroyTexture(t);
        }
        if (ttf) TTF_CloseFont(ttf);
    }

    void makeGlyphs()
    {
        if (!TTF_WasInit()) TTF_Init();
        const platform::FontMatch match = platform::resolveFont("Stencil", false, false);
        // The font at a cell height of exactly `fontHeight` pixels.
        ttf = TTF_OpenFontDPI(match.file.c_str(), fontHeight, 72, 72);
        unsigned dpi = static_cast<unsigned>(std::lround(72.0 * fontHeight / std::max(1, TTF_FontHeight(ttf))));
        for (int step = 0; step < 40 && TTF_FontHeight(ttf) != fontHeight; ++step) {
            TTF_SetFontSizeDPI(ttf, fontHeight, dpi, dpi);
            if (TTF_FontHeight(ttf) != fontHeight) dpi = TTF_FontHeight(ttf) < fontHeight ? dpi + 1 : dpi - 1;
        }
        TTF_SetFontHinting(ttf, TTF_HINTING_LIGHT);
        SDL_Surface* atlas = SDL_CreateRGBSurfaceWithFormat(0, 1024, fontHeight + 1, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(atlas, nullptr, 0x00FFFFFF);
        int x = 0;
        for (char c : std::string("0123456789fps")) {
            Glyph& g = glyphs[static_cast<unsigned char>(c)];
            int minx = 0, maxx = 0, miny = 0, maxy = 0;
            TTF_GlyphMetrics32(ttf, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &g.advance);
            SDL_Surface* rendered = TTF_RenderGlyph32_Blended(ttf, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(rendered);
            g.originX = minx < 0 ? -minx : 0;
            g.w = argb->w;
            g.atlasX = x;
            SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_NONE);
            SDL_Rect to{x, 0, argb->w, argb->h};
            SDL_BlitSurface(argb, nullptr, atlas, &to);
            x += argb->w + 1;
            SDL_FreeSurface(argb);
        }
        int ignored = 0;
        TTF_GlyphMetrics32(ttf, ' ', &ignored, &ignored, &ignored, &ignored, &glyphs[' '].advance);
        atlasW = atlas->w;
        atlasH = atlas->h;
        glyphAtlas = SDL_CreateTextureFromSurface(renderer, atlas);
        SDL_SetTextureBlendMode(glyphAtlas, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(glyphAtlas, SDL_ScaleModeLinear);
        SDL_FreeSurface(atlas);
    }

    void quad(float a, float b, float c, float d, float tx, float ty, float x0, float y0, float x1, float y1, float u0, float v0,
              float u1, float v1, float texW, float texH, SDL_Color colour)
    {
        const int first = static_cast<int>(vertices.size());
        auto put = [&](float x, float y, float u, float v) {
            vertices.push_back(SDL_Vertex{SDL_FPoint{x * a + y * c + tx, x * b + y * d + ty}, colour, SDL_FPoint{u / texW, v / texH}});
        };
        put(x0, y0, u0, v0);
        put(x1, y0, u1, v0);
        put(x1, y1, u1, v1);
        put(x0, y1, u0, v1);
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(first + k);
    }

    void flush(SDL_Texture* texture)
    {
        if (vertices.empty()) return;
        SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        vertices.clear();
        indices.clear();
    }

    void draw(bool present = true)
    {
        const SDL_Color white{255, 255, 255, 255};
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 128, 255);
        SDL_RenderClear(renderer);
        const auto fw = static_cast<float>(floorW), fh = static_cast<float>(floorH);
        quad(1, 0, 0, 1, 0, 0, 0, 0, fw, fh, 0, 0, fw, fh, fw, fh, white);
        flush(floor);
        const auto hw = static_cast<float>(hudW), hh = static_cast<float>(hudH);
        quad(1, 0, 0, 1, 0, 0, 0, 0, hw, hh, 0, 0, hw, hh, hw, hh, white);
        flush(hud);
        for (int i = 0; i < 40; ++i) {
            // Scaled and turned about the middle of the scaled 80 x 80 frame.
            const Product p = product(i);
            const float cx = 40 * p.scale, cy = 40 * p.scale;
            const float cosine = std::cos(p.angle), sine = std::sin(p.angle);
            const float a = p.scale * cosine, b = p.scale * sine, c = p.scale * -sine, d = p.scale * cosine;
            const float tx = -cx * p.scale * cosine + -cy * p.scale * -sine + (cx + p.x);
            const float ty = -cx * p.scale * sine + -cy * p.scale * cosine + (cy + p.y);
            const auto u = static_cast<float>((p.frame % 5) * 80), v = static_cast<float>((p.frame / 5) * 80);
            quad(a, b, c, d, tx, ty, 0, 0, 80, 80, u, v, u + 80, v + 80, static_cast<float>(productsW),
                 static_cast<float>(productsH), white);
        }
        flush(products);
        const SDL_Color black{0, 0, 0, 255};
        for (int line = 0; line < 4; ++line) {
            float pen = 10;
            const auto top = static_cast<float>(30 + 160 * line);
            const char* text = lines[line];
            for (int i = 0; text[i]; ++i) {
                const auto ch = static_cast<unsigned char>(text[i]);
                if (i > 0) pen += static_cast<float>(TTF_GetFontKerningSizeGlyphs32(ttf, static_cast<unsigned char>(text[i - 1]), ch));
                const Glyph& g = glyphs[ch];
                if (g.w > 0) {
                    const float x0 = pen - static_cast<float>(g.originX);
                    const auto u0 = static_cast<float>(g.atlasX);
                    quad(1, 0, 0, 1, 0, 0, x0, top, x0 + static_cast<float>(g.w), top + fontHeight, u0, 0,
                         u0 + static_cast<float>(g.w), fontHeight, static_cast<float>(atlasW), static_cast<float>(atlasH), black);
                }
                pen += static_cast<float>(g.advance);
            }
        }
        flush(glyphAtlas);
        if (present) SDL_RenderPresent(renderer);
    }

    struct Glyph {
        int advance = 0, originX = 0, w = 0, atlasX = 0;
    };
    SDL_Renderer* renderer;
    SDL_Texture *floor = nullptr, *hud = nullptr, *products = nullptr, *glyphAtlas = nullptr;
    int floorW = 0, floorH = 0, hudW = 0, hudH = 0, productsW = 0, productsH = 0, atlasW = 0, atlasH = 0;
    TTF_Font* ttf = nullptr;
    Glyph glyphs[256];
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

bool readFrame(SDL_Renderer* renderer, std::vector<Uint32>& pixels)
{
    pixels.assign(1024 * 768, 0);
    return SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 1024 * 4) == 0;
}

void LevelFrame(benchmark::State& state)
{
    GameScene game(static_cast<int>(state.range(1)));
    std::unique_ptr<BareScene> bare;
    if (state.range(0) == 1) bare = std::make_unique<BareScene>(game.renderer());
    for (auto _ : state) {
        if (bare) {
            bare->draw();
        } else {
            game.draw();
        }
    }
    state.SetLabel(std::string(state.range(0) ? "bare SDL" : "game") + " on " + rendererInUse(game.renderer()));
}
BENCHMARK(LevelFrame)
    ->ArgNames({"bare", "renderer"})
    ->ArgsProduct({{0, 1}, {1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Both pictures of the level-like frame on each renderer, compared pixel by pixel
// before presenting: the bare reference must draw exactly what the game draws for its
// ratio to mean anything.
int checkReference()
{
    int failures = 0;
    for (int which : {1, 2}) {
        GameScene game(which);
        const std::string name = rendererInUse(game.renderer());
        if (which == 2 && name.rfind("opengl", 0) != 0) {
            std::printf("opengl: not available here (got %s), not compared\n", name.c_str());
            continue;
        }
        std::vector<Uint32> drawnByGame, drawnBare;
        game.draw(false);
        const bool readGame = readFrame(game.renderer(), drawnByGame);
        game.graphics.showBackbuffer();
        BareScene bare(game.renderer());
        bare.draw(false);
        const bool readBare = readFrame(game.renderer(), drawnBare);
        SDL_RenderPresent(game.renderer());
        if (!readGame || !readBare) {
            std::printf("%s: the frame could not be read\n", name.c_str());
            ++failures;
            continue;
        }
        if (const char* dump = std::getenv("FRAME_CHECK_DUMP")) {
            platform::savePng((std::string(dump) + "/" + name + "-game.png").c_str(), drawnByGame, 1024, 768);
            platform::savePng((std::string(dump) + "/" + name + "-bare.png").c_str(), drawnBare, 1024, 768);
        }
        long differ = 0;
        for (size_t i = 0; i < drawnByGame.size(); ++i) differ += drawnByGame[i] != drawnBare[i];
        long lit = 0;
        for (Uint32 pixel : drawnByGame) lit += (pixel & 0xFFFFFF) != 0x000080;
        std::printf("%s: %ld of %zu pixels differ (%ld pixels drawn over the clear colour)\n", name.c_str(), differ,
                    drawnByGame.size(), lit);
        if (differ != 0 || lit < 700000) ++failures;
    }
    return failures;
}

// ---------------------------------------------------------------------------------
// The real game, driven frame by frame on the virtual clock.

std::unique_ptr<app::Session> startGame(int which, Grocerush*& game)
{
    chooseRenderer(which);
    game = new Grocerush(app::makeAllStates);
    auto session = std::make_unique<app::Session>(game);
    session->start();
    session->setFrameTime(0.01);
    return session;
}

SDL_Renderer* gameRenderer(Grocerush& game) { return platform::sdl::sdlDevice(game.getGraphics()->getDevice())->renderer(); }

void visit(app::Session& session, Grocerush& game, const std::string& name)
{
    std::string current;
    for (const auto& state : game.getStates()) {
        if (state->getActive()) current = state->getName();
    }
    game.changeState(name, current);
    session.frames(3);
}

const char* const stateNames[11] = {"FRONTEND", "LEVEL1", "LEVEL2", "LEVEL3", "LEVEL4", "LEVEL5",
                                    "LEVEL6",   "LEVEL7", "LEVEL8", "LEVEL9", "LEVEL10"};

void visitEveryLevel(app::Session& session, Grocerush& game)
{
    for (int i = 1; i < 11; ++i) visit(session, game, stateNames[i]);
    visit(session, game, "FRONTEND");
}

// One frame of the title menu (state 0) or of a level, update and drawing together, in
// a window or full screen (the picture scaled to the screen). The processor time is the
// whole process's: Mesa's llvmpipe draws on threads of its own.
void GameFrame(benchmark::State& state)
{
    Grocerush* game = nullptr;
    auto session = startGame(static_cast<int>(state.range(1)), game);
    visit(*session, *game, stateNames[state.range(0)]);
    const bool fullScreen = state.range(2) == 1;
    if (fullScreen) {
        game->setDisplayMode(graphicsNS::FULLSCREEN);
        session->frames(3);
    }
    for (auto _ : state) session->frame();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(std::string(stateNames[state.range(0)]) + (fullScreen ? " full screen" : "") + " on "
                   + rendererInUse(gameRenderer(*game)));
    if (fullScreen) game->setDisplayMode(graphicsNS::WINDOW);
}
BENCHMARK(GameFrame)
    ->ArgNames({"state", "renderer", "full"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, 10, 1), {0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// Alt+Enter with every level loaded: the whole release, reset and restore, there
// and back again per two iterations; the bare reference toggles a window the same way.
void ModeSwitch(benchmark::State& state)
{
    if (state.range(0) == 1) {
        chooseRenderer(static_cast<int>(state.range(1)));
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1024, 768, 0);
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
        SDL_RenderSetLogicalSize(renderer, 1024, 768);
        bool full = false;
        for (auto _ : state) {
            full = !full;
            SDL_SetWindowFullscreen(window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
            if (!full) SDL_SetWindowSize(window, 1024, 768);
            SDL_PumpEvents();
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
        }
        state.SetLabel("bare SDL on " + rendererInUse(renderer));
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        return;
    }
    Grocerush* game = nullptr;
    auto session = startGame(static_cast<int>(state.range(1)), game);
    visitEveryLevel(*session, *game);
    // The time reported is the whole freeze: the switch and the first frame after it;
    // "switch_ms" is the switch alone (release, mode change, restore).
    double switching = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        game->setDisplayMode(graphicsNS::TOGGLE);
        switching += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        session->frame();
    }
    state.counters["switch_ms"] = switching / static_cast<double>(state.iterations());
    if (game->getGraphics()->getFullscreen()) game->setDisplayMode(graphicsNS::WINDOW);
    state.SetLabel("game on " + rendererInUse(gameRenderer(*game)));
}
BENCHMARK(ModeSwitch)
    ->ArgNames({"bare", "renderer"})
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// ---------------------------------------------------------------------------------
// Processor time at the frame cap, on the real clock: the engine's frame loop with
// nothing to update or draw, and a bare loop that sleeps out each 5 ms frame with
// SDL_Delay. Only the loop's own thread is counted (the sound mixer runs beside it).

class IdleGame : public Game {
public:
    void update() override {}
    void ai() override {}
    void collisions() override {}
    void render() override { ++renderCount; }
    int renders() const { return renderCount; }

private:
    int renderCount = 0;
};

void CpuAtCap(benchmark::State& state)
{
    constexpr double seconds = 2.0;
    double cpu = 0, frames = 0, wall = 0;
    chooseRenderer(static_cast<int>(state.range(1)));
    if (state.range(0) == 1) {
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1024, 768, 0);
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
        for (auto _ : state) {
            const double cpuStart = processCpuSeconds();
            const Uint64 start = SDL_GetPerformanceCounter(), frequency = SDL_GetPerformanceFrequency();
            Uint64 frameStart = start;
            while (SDL_GetPerformanceCounter() - start < static_cast<Uint64>(seconds * static_cast<double>(frequency))) {
                SDL_Event event;
                while (SDL_PollEvent(&event)) {
                }
                const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / static_cast<double>(frequency);
                if (elapsed < 0.005) {
                    SDL_Delay(std::max<Uint32>(1, static_cast<Uint32>((0.005 - elapsed) * 1000)));
                    continue;
                }
                frameStart = SDL_GetPerformanceCounter();
                SDL_SetRenderDrawColor(renderer, 49, 48, 48, 255);
                SDL_RenderClear(renderer);
                SDL_RenderPresent(renderer);
                ++frames;
            }
            wall += static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(frequency);
            cpu += processCpuSeconds() - cpuStart;
        }
        state.SetLabel("bare SDL on " + rendererInUse(renderer));
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
    } else {
        IdleGame game;
        app::currentGame() = &game;
        HWND window = nullptr;
        app::createMainWindow(window);
        game.initialize(window);
        for (auto _ : state) {
            const double cpuStart = processCpuSeconds();
            const auto start = std::chrono::steady_clock::now();
            long long before = 0;
            bool quit = false;
            int code = 0;
            LONGLONG frameMark = 0;
            QueryPerformanceCounter(&frameMark);
            while (std::chrono::steady_clock::now() - start < std::chrono::duration<double>(seconds)) {
                if (!app::pumpOneMessage(quit, code)) {
                    const int rendersBefore = game.renders();
                    game.run(window);
                    before += game.renders() - rendersBefore;
                }
            }
            frames += static_cast<double>(before);
            wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            cpu += processCpuSeconds() - cpuStart;
        }
        state.SetLabel("game on " + rendererInUse(platform::sdl::sdlDevice(game.getGraphics()->getDevice())->renderer()));
        app::currentGame() = nullptr;
        game.deleteAll();
        platform::releaseWindow(window);
    }
    state.counters["cpu_per_second"] = cpu / wall;
    state.counters["frames_per_second"] = frames / wall;
}
BENCHMARK(CpuAtCap)->ArgNames({"bare", "renderer"})->ArgsProduct({{0, 1}, {0, 1, 2}})->Iterations(1)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------------
// Resident memory, each side in a fresh process of this program.

long residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return 0;
}

// The game with every screen and level visited; the bare program holds each picture file once as a texture.
int memoryChild(const std::string& which, int renderer)
{
    long kb = 0;
    chooseRenderer(renderer);
    if (which == "game") {
        Grocerush* game = nullptr;
        auto session = startGame(renderer, game);
        visitEveryLevel(*session, *game);
        session->frames(10);
        kb = residentKilobytes();
    } else {
        SDL_Init(SDL_INIT_VIDEO);
        SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1024, 768, 0);
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
        std::vector<SDL_Texture*> held;
        for (const auto& entry : std::filesystem::directory_iterator("resources/images")) {
            if (entry.path().extension() != ".png") continue;
            int w = 0, h = 0;
            held.push_back(loadBare(renderer, entry.path().c_str(), w, h));
        }
        for (int i = 0; i < 10; ++i) {
            SDL_RenderClear(renderer);
            for (SDL_Texture* t : held) SDL_RenderCopy(renderer, t, nullptr, nullptr);
            SDL_RenderPresent(renderer);
        }
        kb = residentKilobytes();
    }
    std::printf("%ld\n", kb);
    std::fflush(stdout);
    std::_Exit(0);
}

long residentOf(const std::string& which, int renderer)
{
    const std::string command =
        "/proc/" + std::to_string(getpid()) + "/exe --memory-child=" + which + " --renderer=" + std::to_string(renderer);
    std::FILE* child = popen(command.c_str(), "r");
    if (!child) return 0;
    long kb = 0;
    if (std::fscanf(child, "%ld", &kb) != 1) kb = 0;
    pclose(child);
    return kb;
}

void Memory(benchmark::State& state)
{
    long game = 0, bare = 0;
    for (auto _ : state) {
        game = residentOf("game", static_cast<int>(state.range(0)));
        bare = residentOf("bare", static_cast<int>(state.range(0)));
    }
    state.counters["game_MB"] = static_cast<double>(game) / 1024;
    state.counters["bare_MB"] = static_cast<double>(bare) / 1024;
    state.counters["ratio"] = bare ? static_cast<double>(game) / static_cast<double>(bare) : 0;
}
BENCHMARK(Memory)->ArgName("renderer")->DenseRange(1, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------------
// From nothing to the first frame on screen, each start a fresh process of this program
// (so that loading the libraries and starting SDL and the GL driver count, as they do for
// a player): the game makes its window, device, sound and every state's start and draws
// the logo screen; the bare program makes a window and renderer, loads the logo's
// picture and presents it. The child says so on its output once the frame is presented.

int startUpChild(const std::string& which, int renderer)
{
    chooseRenderer(renderer);
    if (which == "game") {
        Grocerush* game = nullptr;
        auto session = startGame(renderer, game);
        session->frame();
    } else {
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1024, 768, 0);
        SDL_Renderer* sdlRenderer = SDL_CreateRenderer(window, -1, 0);
        int w = 0, h = 0;
        SDL_Texture* logo = loadBare(sdlRenderer, "resources/images/kelbrinlogo.png", w, h);
        SDL_RenderClear(sdlRenderer);
        SDL_RenderCopy(sdlRenderer, logo, nullptr, nullptr);
        SDL_RenderPresent(sdlRenderer);
    }
    std::printf("presented\n");
    std::fflush(stdout);
    std::_Exit(0);
}

void StartUp(benchmark::State& state)
{
    const std::string command = "/proc/" + std::to_string(getpid()) + "/exe --startup-child="
                              + (state.range(0) == 1 ? "bare" : "game") + " --renderer=" + std::to_string(state.range(1));
    for (auto _ : state) {
        std::FILE* child = popen(command.c_str(), "r");
        if (!child) {
            state.SkipWithError("the child could not be started");
            break;
        }
        char line[32] = {};
        const bool presented = std::fgets(line, sizeof line, child) != nullptr;
        state.PauseTiming();
        pclose(child);
        if (!presented) {
            state.SkipWithError("the child presented nothing");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(StartUp)
    ->ArgNames({"bare", "renderer"})
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // A window is needed for OpenGL: X when there is one, else SDL's offscreen windows.
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::filesystem::current_path(GROCERUSH_SOURCE_DIR);
    std::string memoryChildOf, startUpChildOf;
    int renderer = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check") return checkReference() == 0 ? 0 : 1;
        if (arg.rfind("--memory-child=", 0) == 0) memoryChildOf = arg.substr(15);
        if (arg.rfind("--startup-child=", 0) == 0) startUpChildOf = arg.substr(16);
        if (arg.rfind("--renderer=", 0) == 0) renderer = std::atoi(arg.c_str() + 11);
    }
    if (!memoryChildOf.empty()) return memoryChild(memoryChildOf, renderer);
    if (!startUpChildOf.empty()) return startUpChild(startUpChildOf, renderer);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::shutDown();
    return 0;
}
