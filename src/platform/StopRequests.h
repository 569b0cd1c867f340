#pragma once
// The system's requests that the program stop: on Linux the signals TERM, INT (Ctrl+C)
// and HUP (its terminal closed), on Windows Ctrl+C, Ctrl+Break and its console window
// closed. Once they are caught they no longer end the program on the spot, which would
// lose a score not saved yet and leave an error box behind: the request is noted, and
// the game ends itself within a second or two, after a last save.

namespace platform {

// Catches the requests from now on. Called once, first thing.
void catchStopRequests();
// The request noted so far, 0 while there is none (on Linux the signal's number).
int stopRequested();

} // namespace platform
