#pragma once
// Where the game's data (the resources folder: pictures, sound banks, font settings)
// is read from. The game names its files relative to that folder, as in
// "resources\images\hud.png"; nativePath puts them under the folder found here. The
// working folder is never changed: it also decides where a checkout keeps its scores.

#include <string>
#include <vector>

namespace platform {

// The environment variable that names the data folder.
constexpr const char* DATA_DIR_VARIABLE = "GROCERUSH_DATA_DIR";

// One place the data was looked for, and why it was a candidate.
struct DataCandidate {
    std::string folder;
    std::string reason;
};

// The folders to look in, in order: the command line's choice, else the environment
// variable's (an explicit choice is honoured or reported, never silently passed
// over); otherwise the working folder, the program's folder and the installed folder.
std::vector<DataCandidate> dataCandidates(const std::string& commandLineFolder);

// True when the folder holds the game's data (resources/images and resources/audio).
bool holdsGameData(const std::string& folder);

// Picks the first candidate that holds the data and uses it from now on. On failure
// the message names every folder tried, and nothing changes.
bool findDataFolder(const std::string& commandLineFolder, std::string& failure);

// The folder in use, absolute and ending in a separator; empty while the game's
// relative names are read from the working folder (the default, and the case when
// the working folder holds the data).
const std::string& dataFolder();

// True when the data is read from the working folder (also before any search).
bool dataInWorkingFolder();

// Uses the given folder (empty: the working folder).
void useDataFolder(const std::string& folder);

// A game path (already in the system's separators) under the data folder when it
// names the game's data; every other path is left as it is.
std::string inDataFolder(const std::string& path);

// The installed data folder this build looks in last.
std::string installedDataFolder();

// The launcher's icon where this build installs it (empty for a build that installs
// none): the installed data leaves the icon to the desktop's icon folders.
std::string installedIconFile();

} // namespace platform
