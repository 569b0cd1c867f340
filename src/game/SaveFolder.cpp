#include "SaveFolder.h"

#include "HighScoreTable.h"

namespace {
std::string chosen;
}

namespace saveFolder {

void setOverride(const std::string& folder) { chosen = folder; }

std::string folder() { return chosen.empty() ? std::string(highScoreNS::SAVE_FOLDER) : chosen; }

std::string highScoreFile() { return folder() + "/HighScores.txt"; }

} // namespace saveFolder
