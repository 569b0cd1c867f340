#pragma once
// Where the high-score table is kept. The rule lives here once so that every program,
// the help text and the tests agree on it.

#include <string>

namespace saveFolder {

// The folder chosen on the command line; it wins over every other choice.
void setOverride(const std::string& folder);

// The folder the high-score file lives in, as a native path.
std::string folder();

// The high-score file itself, as a native path (for the help text and messages).
std::string highScoreFile();

} // namespace saveFolder
