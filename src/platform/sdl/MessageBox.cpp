#include "../MessageBox.h"

#ifndef __EMSCRIPTEN__
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "../StopRequests.h"
#include "SdlSystem.h"

namespace {

#ifndef __EMSCRIPTEN__
// A box can only be shown, and dismissed, where a real display is in use; the
// headless drivers have nobody to click it away.
bool displayAvailable()
{
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) return false;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

void endBoxGroup(int) { kill(0, SIGKILL); }

// The box is shown by a child process in a process group of its own (SDL draws it from
// a further child of that one). The game waits for it while still hearing requests to
// stop, and takes the whole group with it when one comes; a game killed outright
// takes it too. Either way no box is left on the screen without its game.
bool showFromChild(const char* text, const char* caption)
{
    const pid_t game = getpid();
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        setpgid(0, 0);
        struct sigaction action {};
        action.sa_handler = endBoxGroup;
        sigemptyset(&action.sa_mask);
        sigaction(SIGTERM, &action, nullptr);
        action.sa_handler = SIG_DFL;
        sigaction(SIGINT, &action, nullptr);
        sigaction(SIGHUP, &action, nullptr);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != game) endBoxGroup(0); // the game was gone before the line above
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, nullptr);
        _exit(0);
    }
    setpgid(child, child); // whichever of the two runs first
    const timespec pause{0, 20 * 1000 * 1000};
    for (;;) {
        int status = 0;
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child || (ended < 0 && errno != EINTR)) return true;
        if (platform::stopRequested()) {
            kill(-child, SIGKILL);
            waitpid(child, &status, 0);
            return true;
        }
        nanosleep(&pause, nullptr);
    }
}
#endif

} // namespace

int MessageBox(HWND owner, const char* text, const char* caption, UINT)
{
    std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
    std::fflush(stderr);
#ifdef __EMSCRIPTEN__
    // In the browser the box is part of the page.
    (void)owner;
    platform::sdl::showPageMessage(caption ? caption : "", text ? text : "");
#else
    if (!displayAvailable()) return 1; // IDOK
    const char* shownCaption = caption ? caption : "";
    const char* shownText = text ? text : "";
    if (owner || !showFromChild(shownText, shownCaption)) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, shownCaption, shownText, platform::sdl::sdlWindow(owner));
    }
#endif
    return 1; // IDOK
}
