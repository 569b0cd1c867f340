/*
 * Turns the program's arguments into a CommandLine holding an action, a full-screen choice, a data
 * folder and a save folder, and builds the help text from a single static option table. parse
 * reads the arguments once, left to right, and stops at the first bad one. Any error it records
 * becomes the usage-error action. usage lays the table out in two columns, headed by a name that
 * programName trims from a path.
 */
#include "CommandLine.h"

#include <algorithm>

namespace app {

namespace {

// Takes the folder of an option that needs one, either "--opt DIR" or "--opt=DIR".
bool takeFolder(const std::string& name, const std::string& argument, int& i, int argc, const char* const* argv,
                std::string& folder, std::string& error)
{
    // Only "--opt=DIR" can be longer than the name, since isOption matched it; skipping one more
    // character drops the '='. In the spaced form the next argument is taken even if it starts
    // with '-'.
    if (argument.size() > name.size()) {
        folder = argument.substr(name.size() + 1);
    } else if (i + 1 < argc) {
        folder = argv[++i];
    } else {
        error = "option '" + name + "' needs a folder";
        return false;
    }
    // Catches "--opt=" with nothing after it.
    if (folder.empty()) {
        error = "option '" + name + "' needs a folder";
        return false;
    }
    return true;
}

bool isOption(const std::string& argument, const std::string& name)
{
    return argument == name || argument.rfind(name + "=", 0) == 0;
}

} // namespace

CommandLine CommandLine::parse(int argc, const char* const* argv)
{
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        // A null entry becomes empty, which falls through to "unexpected argument".
        const std::string argument = argv[i] ? argv[i] : "";
        if (argument == "--help" || argument == "-h") {
            line.action = Action::help;
        } else if (argument == "--version") {
            // Help beats version in either order: "-h --version" and "--version -h" both give
            // help.
            if (line.action != Action::help) line.action = Action::version;
        } else if (argument == "--fullscreen") {
            // For repeated or mixed --fullscreen and --window, the last one wins.
            line.fullscreen = true;
        } else if (argument == "--window") {
            line.fullscreen = false;
        } else if (isOption(argument, "--data-dir")) {
            if (!takeFolder("--data-dir", argument, i, argc, argv, line.dataFolder, line.error)) break;
        } else if (isOption(argument, "--save-dir")) {
            if (!takeFolder("--save-dir", argument, i, argc, argv, line.saveFolder, line.error)) break;
        } else if (!argument.empty() && argument[0] == '-') {
            line.error = "unknown option '" + argument + "'";
            break;
        } else {
            line.error = "unexpected argument '" + argument + "'";
            break;
        }
    }
    // An error outranks help and version, so "-h --bogus" gives a usage error; arguments after the
    // bad one are never read.
    if (!line.error.empty()) line.action = Action::usageError;
    return line;
}

std::vector<std::string> OptionHelp::spellings() const
{
    // An empty short name means the option has only its long spelling.
    if (*shortName) return {shortName, name};
    return {name};
}

const std::vector<OptionHelp>& CommandLine::options()
{
    // Built on the first call and shared by every later call, including usage.
    static const std::vector<OptionHelp> table = {
        {"", "--fullscreen", "", "start in full screen",
         "Start in full screen: the desktop's resolution, the picture scaled to fit."},
        {"", "--window", "", "start in a window (the default)", "Start in a window (the default)."},
        {"", "--data-dir", "DIR", "read the game's data from DIR (the folder that holds resources/)",
         "Read the pictures and sounds from DIR, the folder that holds resources/."},
        {"", "--save-dir", "DIR", "keep the high-score table in DIR", "Keep the high-score table in DIR."},
        {"", "--version", "", "print the version and exit", "Print the version and exit."},
        {"-h", "--help", "", "print this help and exit",
         "Print the options, the data folder, the high-score file and the settings file in use, and exit."},
    };
    return table;
}

std::string CommandLine::usage(const std::string& program)
{
    std::string text = "Usage: " + program + " [OPTION]...\n"
                       "Grocerush: steer the trolley, grab the list, pay at the checkout.\n"
                       "\n";
    for (const OptionHelp& option : options()) {
        std::string names;
        for (const std::string& spelling : option.spellings()) names += (names.empty() ? "" : ", ") + spelling;
        std::string left = "  " + names;
        if (*option.argument) left += std::string(" ") + option.argument;
        // Pads the names to 19 characters, always leaving at least one space: "  --data-dir DIR"
        // (16) gets three, a longer one gets one.
        left.resize(std::max<std::size_t>(left.size() + 1, 19), ' ');
        text += left + option.summary + "\n";
    }
    return text;
}

std::string programName(const char* argv0)
{
    std::string name = argv0 && *argv0 ? argv0 : "aislerun";
    // Both '/' and '\' count as separators, so either kind of path is trimmed to its last part.
    const std::size_t slash = name.find_last_of("/\\");
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

} // namespace app
