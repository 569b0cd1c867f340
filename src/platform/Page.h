#pragma once
// The web page the browser build runs in (only there).

#include <functional>
#include <string>

namespace platform {

// What the page reads when it asks for the game's state: one line of JSON, given the
// frames shown so far.
void setPageState(std::function<std::string(long long frames)> describe);

// Tells the page the program ends with this exit code; the page then takes over.
void endPage(int exitCode);

// Lets the page run now and then while a replay plays at full speed (between frames,
// so that the time the game takes per frame is the game's own).
void letPageRun();

} // namespace platform
