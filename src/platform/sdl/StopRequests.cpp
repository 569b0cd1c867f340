#include "../StopRequests.h"

#include <SDL.h>
#include <signal.h>

#include <initializer_list>

namespace {

volatile sig_atomic_t requested = 0;

void note(int signal)
{
    if (requested == 0) {
        requested = signal;
        return;
    }
    // Asked twice: whatever holds the game up, the player wants it gone now.
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    sigaction(signal, &plain, nullptr);
    raise(signal);
}

} // namespace

namespace platform {

void catchStopRequests()
{
    // SDL would turn TERM and INT into a quit message, which nobody reads while an error
    // box is up, and leave HUP to end the game before its last save.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction action {};
        sigaction(signal, nullptr, &action);
        // A request the game was started to ignore (nohup, a background job) stays ignored.
        if (action.sa_handler == SIG_IGN) continue;
        action.sa_handler = note;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(signal, &action, nullptr);
    }
}

int stopRequested() { return requested; }

} // namespace platform
