// Starts the game's sound exactly as the game does, on whatever audio driver the
// environment names, plays the title music for a moment and shuts the sound down.
// Exits with 0 when the sound started (on a device or silently), 1 when it did not.
// The sound-start tests run it many times in a row, also under valgrind.

#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/Audio.h"

int main()
{
    Audio audio;
    const HRESULT result = audio.initialize();
    if (FAILED(result)) {
        std::fprintf(stderr, "the sound did not start (0x%08lx)\n", static_cast<unsigned long>(result));
        return 1;
    }
    audio.playCue(audioNS::TITLE_MUSIC);
    for (int i = 0; i < 20; ++i) {
        audio.run();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    audio.stopCue(audioNS::TITLE_MUSIC);
    audio.run();
    return 0;
}
