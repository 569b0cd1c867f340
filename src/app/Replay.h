#pragma once
// Plays the real game from an input script: one command a line, "#" comments.
//   frametime S          every following frame advances the clock by S seconds
//   run N                run N frames
//   press KEY [CHAR]     down (with its character) before the next frame, up after it;
//                        CHAR (a number, 1 to 255) is the character the key types
//                        instead, as on another keyboard layout (OEM_3 0xB2: '²')
//   hold KEY / release KEY / repeat KEY
//   type TEXT            one character message per character of TEXT
//   pad BUTTONS [LT RT]  controller 0 holds these buttons and triggers; "pad none" unplugs it
//   stick X Y            controller 0's left stick, -32768 to 32767 each, up positive
//   window EVENT         the window system's messages as the player leaves the window or
//                        comes back: unfocus (another window takes the keyboard), focus,
//                        minimise (the keyboard goes too), restore (and it comes back)
//   settings             one line of JSON: the settings the game plays with
//   sleep MS             MS milliseconds of real time with no frame run, for the sound to
//                        play on (with --sound)
//   shot FILE            the last frame drawn, as a PNG
//   submit SCORE [INITIALS]  hands a score to the high-score table and saves it, as a
//                        level-end screen does (no initials: "---")
//   state                one line of JSON describing the game
//   wait FILE            waits in real time, a minute at most, until FILE exists: a test
//                        can change the world there (free a full disk, let go of a lock)
//   timing               one line of JSON: frames run so far and the real time they took
//                        ({"frames":N,"seconds":S,"msPerFrame":M}); for benchmarks only
//   shoppers             one line of JSON on the shoppers of the active level: for each,
//                        its centre and direction now, and since the last "shoppers"
//                        (or the start): how often it turned, the markers it turned
//                        at (the nearest to it when it turned), the box its centre kept
//                        to, and whether that box lies inside the floor (1024 x 768)
//   quit                 stop
// KEY: any name of engine/KeyNames.h, in any case: the settings file's (Enter, Escape,
// Backquote, PageUp, A-Z, 0-9, F1-F12) or the Windows one (RETURN, ESCAPE, OEM_3, PRIOR,
// NEXT, BACK, MENU), or a number such as 0xC0. BUTTONS: a hex number, or button names
// joined by "|": UP DOWN LEFT RIGHT START BACK A B X Y LSHOULDER RSHOULDER LTHUMB RTHUMB
// (LB RB LS RS for short).

#include <iosfwd>
#include <string>
#include <vector>

#include "Session.h"
#include "game/Grocerush.h"

namespace app {

struct ReplayCommand {
    enum Kind { FRAMETIME, RUN, PRESS, HOLD, RELEASE, REPEAT, TYPE, PAD, PAD_NONE, STICK, WINDOW, SHOT, SUBMIT, STATE, SHOPPERS, SETTINGS, SLEEP, WAIT, TIMING, QUIT } kind;
    int line = 0;
    double seconds = 0;
    long count = 0;
    UINT key = 0;
    WPARAM character = 0; // press: the character typed instead of the key's own
    bool ownCharacter = false;
    WORD buttons = 0;
    BYTE leftTrigger = 0, rightTrigger = 0;
    SHORT stickX = 0, stickY = 0;
    enum WindowEvent { UNFOCUS, FOCUS, MINIMISE, RESTORE } windowEvent = UNFOCUS;
    std::string text;
};

class ReplayScript {
public:
    // False, with "line N: why" in `error`, when any line is malformed.
    static bool parse(const std::string& text, ReplayScript& script, std::string& error);

    // Runs the commands on a started session. Returns false if a command could not be
    // carried out (a shot that could not be written); the reason goes to `errors`.
    bool run(Session& session, Grocerush& game, std::ostream& out, std::ostream& errors) const;

    const std::vector<ReplayCommand>& commands() const { return list; }

    // The game as the "state" command prints it.
    static std::string describe(Session& session, Grocerush& game);
    // The same for a game played live: `frames` run so far, `seconds` played.
    static std::string describe(long long frames, double seconds, Grocerush& game);
    // The settings the game plays with, as the "settings" command prints them.
    static std::string describeSettings(Grocerush& game);

private:
    std::vector<ReplayCommand> list;
};

} // namespace app
