/*
 * Checks how loadPlayerSettings reports problems in the settings file it finds under
 * XDG_CONFIG_HOME. Each problem is written to the given stream on its own line starting "Settings:
 * " and the file's full path, and each is kept in `problems`. `notice` holds only the first
 * problem, under the file's bare name, with a count of the others.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/PlayerSettings.h"
#include "support/TestSupport.h"

namespace {

// The player's settings file, read as the game reads it at start: each problem goes to
// standard error whole, and the title menu's notice names the file without its folder.
TEST(PlayerSettings, ProblemsGoToStandardErrorAndOneShortLineToTheTitleMenu)
{
    testing_support::TempDir config;
    // Points the search at a temporary folder, so any real settings of the user are neither read
    // nor changed.
    setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    std::filesystem::create_directories(config.path() / "grocerush");
    const std::filesystem::path file = config.path() / "grocerush" / "settings.cfg";
    struct Case {
        const char* text;
        int reported;
        std::string notice;
    };
    const Case cases[] = {
        {"music_volume = 50\n", 0, ""},
        {"full_screen = maybe\n", 1, "settings.cfg: line 1: 'maybe' is not a value for full_screen (yes or no); using the default, no"},
        {"volume = 3\nfull_screen = maybe\n", 2, "settings.cfg: line 1: there is no setting called 'volume'; ignored (and 1 more problem)"},
        {"a\nb\nc\n", 3, "settings.cfg: line 1: 'a' is not of the form name = value; ignored (and 2 more problems)"},
    };
    for (const Case& c : cases) {
        // The file is rewritten for each case. Binary mode keeps the "\n" endings exactly as
        // written.
        std::ofstream(file, std::ios::binary) << c.text;
        std::ostringstream errors;
        const app::PlayerSettings loaded = app::loadPlayerSettings(errors);
        EXPECT_EQ(loaded.notice, c.notice) << c.text;
        EXPECT_EQ(loaded.problems.size(), static_cast<std::size_t>(c.reported)) << c.text;
        const std::string said = errors.str();
        // Counts the lines by how often the "Settings: " prefix and path occur; a case with no
        // problems expects zero.
        int lines = 0;
        for (std::size_t at = said.find("Settings: " + file.string()); at != std::string::npos;
             at = said.find("Settings: " + file.string(), at + 1)) {
            ++lines;
        }
        EXPECT_EQ(lines, c.reported) << said;
    }
    // Unset again so that later tests do not look in a folder that no longer exists.
    unsetenv("XDG_CONFIG_HOME");
}

} // namespace
