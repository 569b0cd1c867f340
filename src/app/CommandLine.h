#pragma once
// The options every game program takes. Parsing only reads the arguments; what they
// mean is up to the program, so a settings file can later sit underneath them.

#include <optional>
#include <string>
#include <vector>

namespace app {

constexpr int EXIT_USAGE = 2;

// One option as the player reads about it. This table is the only description of the
// options: --help, the manual page and the README are all made from it.
struct OptionHelp {
    const char* shortName; // "-h", or "" for none
    const char* name;      // "--help"
    const char* argument;  // "DIR", or "" for none
    const char* summary;   // the one line --help gives
    const char* detail;    // the manual's and the README's fuller sentence

    // Every way to write it: the short name first.
    std::vector<std::string> spellings() const;
};

class CommandLine {
public:
    enum class Action { play, help, version, usageError };

    static CommandLine parse(int argc, const char* const* argv);

    // The option list, for --help and after a mistake.
    static std::string usage(const std::string& program);
    static const std::vector<OptionHelp>& options();

    Action action = Action::play;
    // Set by --fullscreen or --window (the last one given wins); unset keeps the default.
    std::optional<bool> fullscreen;
    std::string dataFolder; // --data-dir
    std::string saveFolder; // --save-dir
    std::string error;      // what was wrong, for Action::usageError
};

// The name a program was started by, without its folder ("aislerun").
std::string programName(const char* argv0);

} // namespace app
