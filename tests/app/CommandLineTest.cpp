/*
 * Checks the command-line parser against tables of argument lists. Each list is run through parse,
 * and the result's action, full-screen choice, folders and error text are compared with the row.
 * Further checks cover the usage text and how the program's name is taken from a path.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

using Action = app::CommandLine::Action;

// The vector arrives by value, so putting "aislerun" in front as the program's own name leaves the
// caller's row untouched and lets each row list only the real arguments.
app::CommandLine parse(std::vector<const char*> arguments)
{
    arguments.insert(arguments.begin(), "aislerun");
    return app::CommandLine::parse(static_cast<int>(arguments.size()), arguments.data());
}

// The error field is read only by the refusal test, and there it is a piece of the message, not
// the whole message.
struct Case {
    std::vector<const char*> arguments;
    Action action;
    std::optional<bool> fullscreen;
    std::string dataFolder, saveFolder;
    std::string error; // a part of the message, for usage errors
};

// The rows below expect that the later of --fullscreen and --window wins. A folder may follow as
// the next argument or after '='. --help beats --version in either order, and -h still records
// --fullscreen.
TEST(CommandLine, ReadsEveryOptionInBothSpellings)
{
    const Case cases[] = {
        {{}, Action::play, std::nullopt, "", "", ""},
        {{"--fullscreen"}, Action::play, true, "", "", ""},
        {{"--window"}, Action::play, false, "", "", ""},
        {{"--fullscreen", "--window"}, Action::play, false, "", "", ""},
        {{"--window", "--fullscreen"}, Action::play, true, "", "", ""},
        {{"--data-dir", "/opt/game"}, Action::play, std::nullopt, "/opt/game", "", ""},
        {{"--data-dir=rel/dir"}, Action::play, std::nullopt, "rel/dir", "", ""},
        {{"--save-dir", "/tmp/s", "--data-dir", "d"}, Action::play, std::nullopt, "d", "/tmp/s", ""},
        {{"--save-dir=/x y"}, Action::play, std::nullopt, "", "/x y", ""},
        // A folder may look like an option; it still belongs to the option before it.
        {{"--data-dir", "--window"}, Action::play, std::nullopt, "--window", "", ""},
        {{"--help"}, Action::help, std::nullopt, "", "", ""},
        {{"-h", "--fullscreen"}, Action::help, true, "", "", ""},
        {{"--version"}, Action::version, std::nullopt, "", "", ""},
        {{"--version", "--help"}, Action::help, std::nullopt, "", "", ""},
        {{"--help", "--version"}, Action::help, std::nullopt, "", "", ""},
    };
    for (const Case& c : cases) {
        const app::CommandLine line = parse(c.arguments);
        std::string shown;
        // The arguments are joined so that a failed check names its row: {"--data-dir", "d"}
        // prints "--data-dir d ".
        for (const char* a : c.arguments) shown += std::string(a) + " ";
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.fullscreen, c.fullscreen) << shown;
        EXPECT_EQ(line.dataFolder, c.dataFolder) << shown;
        EXPECT_EQ(line.saveFolder, c.saveFolder) << shown;
        EXPECT_EQ(line.error, "") << shown;
    }
}

TEST(CommandLine, RefusesWhatItDoesNotKnowAndSaysWhy)
{
    // An empty folder is refused whether it comes after '=' or as a separate "". The '=' form only
    // fits the folder options, so "--version=2" counts as unknown. An unknown option after --help
    // is still an error.
    const Case cases[] = {
        {{"--fulscreen"}, Action::usageError, std::nullopt, "", "", "unknown option '--fulscreen'"},
        {{"-f"}, Action::usageError, std::nullopt, "", "", "unknown option '-f'"},
        {{"--help", "--bogus"}, Action::usageError, std::nullopt, "", "", "unknown option '--bogus'"},
        {{"level3"}, Action::usageError, std::nullopt, "", "", "unexpected argument 'level3'"},
        {{"--data-dir"}, Action::usageError, std::nullopt, "", "", "'--data-dir' needs a folder"},
        {{"--save-dir"}, Action::usageError, std::nullopt, "", "", "'--save-dir' needs a folder"},
        {{"--data-dir="}, Action::usageError, std::nullopt, "", "", "'--data-dir' needs a folder"},
        {{"--data-dir", ""}, Action::usageError, std::nullopt, "", "", "'--data-dir' needs a folder"},
        {{"--data-directory=x"}, Action::usageError, std::nullopt, "", "", "unknown option '--data-directory=x'"},
        {{"--version=2"}, Action::usageError, std::nullopt, "", "", "unknown option '--version=2'"},
    };
    for (const Case& c : cases) {
        const app::CommandLine line = parse(c.arguments);
        EXPECT_EQ(line.action, Action::usageError) << c.error;
        EXPECT_NE(line.error.find(c.error), std::string::npos) << line.error;
    }
}

TEST(CommandLine, UsageNamesTheProgramAndEveryOption)
{
    const std::string usage = app::CommandLine::usage("aislerun42");
    // rfind starting at 0 can only match at the start, so this passes only when the usage begins
    // with that prefix.
    EXPECT_EQ(usage.rfind("Usage: aislerun42 ", 0), 0u) << usage;
    for (const char* option : {"--help", "--version", "--fullscreen", "--window", "--data-dir DIR", "--save-dir DIR"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
    // The name is the part after the last '/', and "aislerun" when the pointer is null.
    EXPECT_EQ(app::programName("/usr/games/aislerun42"), "aislerun42");
    EXPECT_EQ(app::programName("aislerun"), "aislerun");
    EXPECT_EQ(app::programName(nullptr), "aislerun");
}

} // namespace
