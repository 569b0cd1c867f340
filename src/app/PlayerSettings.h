#pragma once
// The settings of the player who runs the program: the file in the user's config
// folder, written with its defaults on the first start. Each problem with the file is
// reported once, on the given stream, and `notice` gets one short line about them for
// the title menu (empty when there is none).
//
// Options given on the command line win over the file for that run: change the
// returned object before handing it to Game::useSettings.

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/Settings.h"

namespace app {
Settings loadPlayerSettings(std::ostream& errors, std::string& notice);
// The first problem, naming the file without its folder, and how many more there are.
std::string settingsNotice(const std::vector<std::string>& problems);
}
