// aislerun-replay: plays the real game from an input script, frame by frame on a
// virtual clock, with screenshots and a description of the game on request.

#include "ReplayProgram.h"

int main(int argc, char** argv) { return app::replayMain(argc, argv); }
