// Grocerush: steer the trolley, grab the list, pay at the checkout.

#include <iostream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "MainWindow.h"
#include "PlayerSettings.h"
#include "States.h"
#include "game/SaveFolder.h"
#include "platform/D3DX.h"
#include "platform/DataFolder.h"
#include "platform/Environment.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/StopRequests.h"
#include "platform/Window.h"
#ifdef __EMSCRIPTEN__
#include "Replay.h"
#include "ReplayProgram.h"
#include "platform/Page.h"
#include "platform/Timer.h"
#endif

namespace {

// --help also says which files this start would use, so a player can find them.
void printHelp(const std::string& program, const app::CommandLine& line)
{
    std::string failure;
    const bool found = platform::findDataFolder(line.dataFolder, failure);
    if (!line.saveFolder.empty()) saveFolder::setOverride(line.saveFolder);
    std::cout << app::CommandLine::usage(program) << "\n";
    std::cout << "The game's data (the folder holding resources/) is looked for in this order: --data-dir,\n"
                 "the environment variable "
              << platform::DATA_DIR_VARIABLE;
    // A game unpacked from its zip has no installed data folder.
    if (platform::installedDataFolder().empty()) {
        std::cout << ", the working folder, and the program's folder.\n\n";
    } else {
        std::cout << ", the working folder, the program's folder, and\n" << platform::installedDataFolder() << ".\n\n";
    }
    if (!found) {
        std::cout << "Data in use:  none found\n";
    } else if (platform::dataInWorkingFolder()) {
        std::cout << "Data in use:  the working folder\n";
    } else {
        std::cout << "Data in use:  " << platform::dataFolder() << "\n";
    }
    std::cout << "High scores:  " << saveFolder::highScoreFile() << "\n";
    const std::string settings = platform::userConfigFolder();
    std::cout << "Settings:     "
              << (settings.empty() ? "none (no home folder): the defaults"
                                   : platform::nativePath(settings + settingsNS::FILE_NAME))
              << "\n";
    if (platform::installedDataFolder().empty()) {
        std::cout << "The scores stay beside the game (saveFiles\\) when it is started from its own folder and\n"
                     "may write there, otherwise in the application data (%APPDATA%\\grocerush\\).\n";
    }
}

int play(int argc, char** argv)
{
#ifdef __EMSCRIPTEN__
    // The page plays a replay script when asked to: the replay runner's own arguments follow.
    if (argc >= 2 && std::string(argv[1]) == "--replay") {
        // The data is not in the page's working folder, where the replay runner looks.
        std::string failure;
        if (!platform::findDataFolder("", failure)) {
            MessageBox(nullptr, failure.c_str(), "Error", MB_OK);
            return app::EXIT_GAME_ERROR;
        }
        argv[1] = argv[0];
        return app::replayMain(argc - 1, argv + 1);
    }
#endif
    platform::catchStopRequests();
    const std::vector<std::string> arguments = platform::programArguments(argc, argv);
    std::vector<const char*> words;
    for (const std::string& argument : arguments) words.push_back(argument.c_str());
    const std::string program = app::programName(words.empty() ? nullptr : words.front());
    const app::CommandLine line = app::CommandLine::parse(static_cast<int>(words.size()), words.data());
    switch (line.action) {
    case app::CommandLine::Action::usageError:
        std::cerr << program << ": " << line.error << "\n" << app::CommandLine::usage(program);
        return app::EXIT_USAGE;
    case app::CommandLine::Action::version:
        std::cout << program << " (Grocerush) " << GROCERUSH_VERSION << "\n";
        return 0;
    case app::CommandLine::Action::help:
        printHelp(program, line);
        return 0;
    case app::CommandLine::Action::play:
        break;
    }

    // A system without the drawing runtime this program is built for is told where to
    // get it, before anything else starts.
    const std::string missing = platform::missingDrawingRuntime();
    if (!missing.empty()) {
        MessageBox(nullptr, missing.c_str(), "Error", MB_OK);
        platform::shutDown();
        return app::EXIT_GAME_ERROR;
    }

    // Found before anything else runs, so that a start without data leaves nothing behind.
    std::string failure;
    if (!platform::findDataFolder(line.dataFolder, failure)) {
        MessageBox(nullptr, failure.c_str(), "Error", MB_OK);
        platform::shutDown();
        return app::EXIT_GAME_ERROR;
    }
    if (!line.saveFolder.empty()) saveFolder::setOverride(line.saveFolder);

    // Read after --help and --version have gone, so that they never write the file.
    app::PlayerSettings loaded = app::loadPlayerSettings(std::cerr);
    if (line.fullscreen) loaded.settings.fullScreen = *line.fullscreen; // the command line wins for this run
    auto* game = new Grocerush(app::makeAllStates);
    game->useSettings(loaded.settings);
    game->useSettingsFile(loaded.folder, loaded.problems);
    game->setSettingsNotice(loaded.notice);
#ifdef __EMSCRIPTEN__
    // The page reads the game's state as the replay runner prints it.
    LONGLONG started = 0, frequency = 1;
    QueryPerformanceCounter(&started);
    QueryPerformanceFrequency(&frequency);
    platform::setPageState([game, started, frequency](long long frames) {
        LONGLONG now = 0;
        QueryPerformanceCounter(&now);
        return app::ReplayScript::describe(frames, static_cast<double>(now - started) / static_cast<double>(frequency), *game);
    });
#endif
    const int exitCode = app::runGame(game);
#ifdef __EMSCRIPTEN__
    platform::setPageState(nullptr); // the game is gone
#endif
    platform::shutDown();
    return exitCode;
}

} // namespace

int main(int argc, char** argv)
{
    const int exitCode = play(argc, argv);
#ifdef __EMSCRIPTEN__
    // The page hears that the program ended even while the browser still holds some
    // of its callbacks (which keep the runtime, and its own exit, from ending).
    platform::endPage(exitCode);
#endif
    return exitCode;
}
