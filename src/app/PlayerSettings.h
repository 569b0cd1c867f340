#pragma once
// The settings of the player who runs the program: the file in the user's config
// folder, written with its defaults on the first start. Each problem with the file is
// reported once, on the given stream, kept for the Options screen, and summed up in
// one short line for the title menu.
//
// Options given on the command line win over the file for that run: change the
// returned settings before handing them to Game::useSettings.

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/Settings.h"

namespace app {

struct PlayerSettings {
    Settings settings;
    std::string folder;                 // where the file is kept, for the Options screen to write
    std::vector<std::string> problems;  // "line N: ..." (or the whole file's), as the player is told
    std::string notice;                 // the title menu's line about them; empty when there is none
};

PlayerSettings loadPlayerSettings(std::ostream& errors);
// The first problem, naming the file without its folder, and how many more there are.
std::string settingsNotice(const std::vector<std::string>& problems);

} // namespace app
