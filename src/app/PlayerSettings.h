#pragma once
// The settings of the player who runs the program: the file in the user's config
// folder, written with its defaults on the first start. Each problem with the file is
// reported once, on the given stream.
//
// Options given on the command line win over the file for that run: change the
// returned object before handing it to Game::useSettings.

#include <iosfwd>

#include "engine/Settings.h"

namespace app {
Settings loadPlayerSettings(std::ostream& errors);
}
