#include "ReplayProgram.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "Replay.h"
#include "MainWindow.h"
#include "PlayerSettings.h"
#include "States.h"
#include "platform/D3DX.h"
#include "platform/DataFolder.h"
#include "platform/Environment.h"
#include "platform/Files.h"
#include "platform/StopRequests.h"
#include "platform/Window.h"

namespace app {

int replayMain(int argc, char** argv)
{
    // TERM (a time limit running out) or Ctrl+C ends a replay as it ends the game.
    platform::catchStopRequests();
    const std::vector<std::string> arguments = platform::programArguments(argc, argv);
    // A replay plays with the defaults, the same on every machine, unless it is asked
    // to read the player's settings file as the game does (and then the Options screen
    // writes it, as the game's does). Its sound goes nowhere unless it is asked to
    // record it, through SDL's disk driver, as 48 kHz stereo floats.
    bool playerSettings = false;
    std::string soundFile;
    std::size_t at = 1;
    for (; at + 1 < arguments.size(); ++at) {
        const std::string& option = arguments[at];
        if (option == "--settings") playerSettings = true;
        else if (option == "--sound" && at + 2 < arguments.size()) soundFile = arguments[++at];
        else break;
    }
    if (at + 1 != arguments.size()) {
        std::cerr << "usage: aislerun-replay [--settings] [--sound FILE] SCRIPT   (SCRIPT may be - for standard input)\n";
        return 2;
    }
    const std::string file = arguments.back();
    std::string text;
    if (file == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        std::ifstream in(platform::filePath(file), std::ios::binary);
        if (!in) {
            std::cerr << "cannot read " << file << "\n";
            return 2;
        }
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ReplayScript script;
    std::string error;
    if (!ReplayScript::parse(text, script, error)) {
        std::cerr << file << ": " << error << "\n";
        return 2;
    }

    // The same drawing and no sound device on every machine, display or not.
    // The dummy driver makes windows without a display and starts only the software
    // renderer, so the pictures never depend on a machine's graphics driver. In a web
    // page the replay draws on the page's canvas and sounds through the page (the
    // browser has no sound driver that works without threads).
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", soundFile.empty() ? "dummy" : "disk", 1);
    // In real time, unless the caller asks the disk driver for another pace.
    if (!soundFile.empty()) setenv("SDL_DISKAUDIOFILE", soundFile.c_str(), 1);
#endif

    // Nobody is there to click a box away: errors are said on standard error alone, in
    // the words the game's box would show.
    const auto fatal = [](const std::string& message) {
        std::cerr << "Error: " << message << "\n";
        return EXIT_GAME_ERROR;
    };
    const std::string missing = platform::missingDrawingRuntime();
    if (!missing.empty()) return fatal(missing);
    // The data is found where the game finds it, the working folder first.
    std::string failure;
    if (!platform::findDataFolder("", failure)) return fatal(failure);

    int exitCode = 0;
    {
        auto* game = new Grocerush(makeAllStates);
        if (playerSettings) {
            const PlayerSettings loaded = loadPlayerSettings(std::cerr);
            game->useSettings(loaded.settings);
            game->useSettingsFile(loaded.folder, loaded.problems);
            game->setSettingsNotice(loaded.notice);
        }
        Session session(game);
        try {
            session.start();
            if (!script.run(session, *game, std::cout, std::cerr)) exitCode = 1;
            if (session.quit()) exitCode = session.exitCode();
            if (game->saveScoresBeforeQuit() > 0 && exitCode == 0) exitCode = EXIT_SCORES_LOST;
        } catch (const GameError& e) {
            game->saveScoresBeforeQuit();
            exitCode = fatal(e.getMessage());
        }
    }
    platform::shutDown();
    return exitCode;
}

} // namespace app
