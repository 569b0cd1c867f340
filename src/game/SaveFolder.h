#pragma once
// Where the high-score table is kept. The rule lives here once so that every program,
// the help text and the tests agree on it:
//   1. the folder given on the command line (--save-dir);
//   2. else the folder in GROCERUSH_SAVE_DIR, when it is set and not empty;
//   3. else "saveFiles" under the working folder, when the game runs from a folder that
//      holds its resources (the way it runs from a checkout, or unpacked from its zip)
//      and a file can be made there;
//   4. else the user's data folder ($XDG_DATA_HOME/grocerush/ on Linux, the roaming
//      application data on Windows); with none at all (no home folder) the table is
//      kept in memory only.
// Only the chosen folder is ever made; the check of rule 3 leaves nothing behind.

#include <string>

namespace saveFolder {

constexpr const char* ENVIRONMENT_VARIABLE = "GROCERUSH_SAVE_DIR";
constexpr const char* WORKING_FOLDER_SAVES = "saveFiles";
constexpr const char* HIGH_SCORE_NAME = "HighScores.txt";

// The folder chosen on the command line; it wins over every other choice. An empty
// folder takes the choice back.
void setOverride(const std::string& folder);

// The folder the high-score file lives in, as a native path; empty when there is none.
// Decided on the first call (after setOverride) and kept for the rest of the run.
std::string folder();

// The high-score file itself, as a native path (for the help text and messages);
// empty when there is no folder.
std::string highScoreFile();
// The table's file in a given folder, in the system's own separators.
std::string highScoreFileIn(const std::string& folder);

// Whether the game reads its data from the working folder and that folder holds its
// pictures and sound banks, which makes it the game's own folder.
bool workingFolderHoldsResources();

} // namespace saveFolder
