// The page around the game in the browser build: its turn after every frame, sleeps
// that let it run, the player's files kept in the browser's storage, messages shown
// on it, and the state it can read. The page's own side is web/site/page.js.

#include <emscripten.h>

#include <chrono>
#include <string>

#include "../Page.h"
#include "../Timer.h"
#include "SdlSystem.h"

namespace {

std::function<std::string(long long)> pageState;
std::string lastState;
long long framesShown = 0;

// The page's next frame: the game goes on inside it, so what it reads from the
// keyboard and the controllers before drawing is shown in that very frame.
EM_ASYNC_JS(void, waitForAnimationFrame, (), { await new Promise(resolve => requestAnimationFrame(resolve)); });

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* grocerush_state()
{
    lastState = pageState ? pageState(framesShown) : std::string("{}");
    return lastState.c_str();
}

namespace platform {

void setPageState(std::function<std::string(long long)> describe) { pageState = std::move(describe); }

void endPage(int exitCode)
{
    EM_ASM(
        {
            if (Module.onEnd) Module.onEnd($0);
        },
        exitCode);
}

void letPageRun()
{
    using Clock = std::chrono::steady_clock;
    static Clock::time_point lastTurn = Clock::now();
    if (Clock::now() - lastTurn < std::chrono::milliseconds(100)) return;
    emscripten_sleep(0);
    lastTurn = Clock::now();
}

namespace sdl {

void yieldToPage()
{
    ++framesShown;
    // A replay (on the virtual clock) runs as fast as it can: see letPageRun.
    if (!virtualClockInUse()) waitForAnimationFrame();
}

void sleepInPage(unsigned milliseconds) { emscripten_sleep(milliseconds); }

void keepFiles()
{
    EM_ASM({
        if (Module.keepFiles) Module.keepFiles();
    });
}

void showPageMessage(const char* caption, const char* text)
{
    EM_ASM(
        {
            if (Module.showMessage) Module.showMessage(UTF8ToString($0), UTF8ToString($1));
        },
        caption, text);
}

} // namespace sdl

} // namespace platform
