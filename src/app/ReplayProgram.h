#pragma once
// The replay runner as a program: `aislerun-replay [--settings] [--sound FILE] SCRIPT`. Returns the
// exit code (the game's, 2 for a malformed script, 1 for a screenshot not written).

namespace app {

int replayMain(int argc, char** argv);

} // namespace app
