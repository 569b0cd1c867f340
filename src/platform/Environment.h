#pragma once
// The program's command line and environment, in UTF-8 like every other string of
// the game's. On Windows the C library hands them over in the local code page, which
// cannot spell every name (a folder called "Zoë" outside Western Europe): they are
// read from the system's own wide forms instead.

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The arguments main was given, the program's name first.
std::vector<std::string> programArguments(int argc, char** argv);

// An environment variable's value; nothing when it is not set.
std::optional<std::string> environmentVariable(const char* name);

} // namespace platform
