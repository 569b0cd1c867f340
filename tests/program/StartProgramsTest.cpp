// The real programs started with files in odd states, as a player's machine may hold
// them: a settings file or a controller mapping file that is a pipe, a device, a folder
// or huge; pictures missing, damaged or of an absurd size; settings an editor changed.
// Each start either plays (with the defaults where a file could not be used) or ends
// with the error box naming the file; none hangs, floods memory or says nothing.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "support/RealProgram.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::Environment;
using testing_support::RealProgram;

namespace {

class StartPrograms : public testing_support::ProgramTest {
protected:
    fs::path config() const { return dir.path() / "home" / "config" / "grocerush"; }
    fs::path settings() const { return config() / "settings.cfg"; }
    Environment sealed() const
    {
        Environment environment = testing_support::sealedIn(dir.path() / "home");
        environment["GROCERUSH_SAVE_DIR"] = (dir.path() / "saves").string();
        return environment;
    }
    // The runner reading the player's settings as the game does, and printing them.
    std::unique_ptr<RealProgram> settingsRun(const Environment& environment, const std::string& name) const
    {
        return std::make_unique<RealProgram>(
            std::vector<std::string>{GROCERUSH_REPLAY, "--settings", writeScript("settings.script", "settings\n").string()}, run(),
            environment, dir.path() / name);
    }
};

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct NoFile {
    const char* name;
    void (*make)(const fs::path& file);
    const char* said;
};

class SettingsFile : public StartPrograms, public ::testing::WithParamInterface<NoFile> {};

// Nothing in settings.cfg's place holds up the start: the game plays at once with the
// defaults and says why. The start times are printed; the limits are only for a hang.
TEST_P(SettingsFile, ThatIsNoFileStartsTheGameWithTheDefaults)
{
    const NoFile& c = GetParam();
    std::string defaults;
    {
        const auto first = settingsRun(sealed(), "first");
        ASSERT_TRUE(first->waitFor(120s));
        ASSERT_EQ(first->exitCode(), 0) << first->errors();
        defaults = first->out();
    }
    fs::remove(settings());
    c.make(settings());
    const std::string said = "Settings: " + settings().string() + ": cannot be read (" + c.said + "); playing with the defaults\n";

    const auto started = std::chrono::steady_clock::now();
    const auto runner = settingsRun(sealed(), "runner");
    ASSERT_TRUE(runner->waitFor(60s)) << "the runner hung on the settings file";
    const double runnerSeconds = secondsSince(started);
    EXPECT_EQ(runner->exitCode(), 0) << runner->errors().substr(0, 2000);
    EXPECT_EQ(runner->out(), defaults);
    // Only the start of what was said: a game reading a huge file may have said a lot.
    EXPECT_TRUE(runner->errors() == said) << runner->errors().substr(0, 2000);

    const auto gameStarted = std::chrono::steady_clock::now();
    RealProgram game({GROCERUSH_GAME}, run(), sealed(), dir.path() / "game");
    ASSERT_TRUE(game.waitForError(said, 60s)) << "the game hung on the settings file: " << game.errors().substr(0, 2000);
    const double gameSeconds = secondsSince(gameStarted);
    game.signal(SIGTERM);
    ASSERT_TRUE(game.waitFor(60s));
    EXPECT_EQ(game.exitCode(), 0) << game.errors().substr(0, 2000);
    std::cout << "settings.cfg " << c.name << ": the runner started, played and ended in " << runnerSeconds
              << " s; the game had its settings " << gameSeconds << " s after it started\n";
}

INSTANTIATE_TEST_SUITE_P(
    Program, SettingsFile,
    ::testing::Values(
        NoFile{"Pipe", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0644), 0); }, "it is a pipe, not a file"},
        NoFile{"LinkToTheZeroDevice", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
               "it is a device, not a file"},
        NoFile{"HundredMegabytes", [](const fs::path& f) {
                   std::ofstream(f) << "music_volume = 30\n";
                   fs::resize_file(f, 100u << 20);
               },
               "it is larger than 1 MB"},
        NoFile{"Folder", [](const fs::path& f) { fs::create_directory(f); }, "it is a folder, not a file"}),
    [](const auto& info) { return std::string(info.param.name); });

class ControllerMappings : public StartPrograms, public ::testing::WithParamInterface<bool> {};

// A pipe in place of the player's controller mappings, in the settings folder or named
// by SDL_GAMECONTROLLERCONFIG_FILE, is left out at once with a word, and the game plays.
TEST_P(ControllerMappings, ThatArePipesAreLeftOutAndTheGamePlays)
{
    const bool named = GetParam();
    Environment environment = sealed();
    fs::create_directories(config());
    const fs::path mappings = named ? dir.path() / "pads.txt" : config() / "gamecontrollerdb.txt";
    ASSERT_EQ(mkfifo(mappings.c_str(), 0644), 0);
    if (named) environment["SDL_GAMECONTROLLERCONFIG_FILE"] = mappings.string();
    RealProgram game({GROCERUSH_GAME}, run(), environment, dir.path() / "game");
    const std::string said = "Controllers: " + mappings.string() + " could not be read (it is a pipe, not a file)";
    ASSERT_TRUE(game.waitForError(said, 60s)) << game.errors();
    std::this_thread::sleep_for(1s);
    game.signal(SIGTERM);
    ASSERT_TRUE(game.waitFor(60s)) << "the game hung on the mappings";
    EXPECT_EQ(game.exitCode(), 0) << game.errors();
}

INSTANTIATE_TEST_SUITE_P(Program, ControllerMappings, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "NamedByTheVariable" : "InTheSettingsFolder"; });

struct Edit {
    const char* name;
    const char* text; // the settings file, or null for a file where the settings folder should be
    const char* shown;
    const char* said; // on standard error, empty for nothing
};

class EditedSettings : public StartPrograms, public ::testing::WithParamInterface<Edit> {};

// Settings an editor saved with a byte-order mark, a pause key that takes the only key
// of another action, a settings folder that cannot be made: each is played as sensibly
// as it can be, and said.
TEST_P(EditedSettings, ArePlayedAsSensiblyAsTheyCanBeAndSaid)
{
    const Edit& c = GetParam();
    Environment environment = sealed();
    if (c.text) {
        fs::create_directories(config());
        std::ofstream(settings(), std::ios::binary) << c.text;
    } else {
        std::ofstream(dir.path() / "not-a-folder") << "a file where the settings folder should be";
        environment["XDG_CONFIG_HOME"] = (dir.path() / "not-a-folder").string();
    }
    const auto runner = settingsRun(environment, "runner");
    ASSERT_TRUE(runner->waitFor(60s));
    EXPECT_EQ(runner->exitCode(), 0) << runner->errors();
    EXPECT_NE(runner->out().find(c.shown), std::string::npos) << runner->out();
    if (*c.said) {
        EXPECT_NE(runner->errors().find(c.said), std::string::npos) << runner->errors();
    } else {
        EXPECT_EQ(runner->errors(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Program, EditedSettings,
    ::testing::Values(
        Edit{"ByteOrderMark", "\xEF\xBB\xBFmusic_volume = 30\n", "\"musicVolume\":30", ""},
        Edit{"PauseOnTheOnlyChooseKey", "key_pause = Enter\n", "\"key_choose\":[\"Enter\"]",
             "settings.cfg: line 1: 'Enter' is not a value for key_pause (Enter is the only key left for choose); using "
             "the default"},
        Edit{"PauseKeysStayTheDefault", "key_pause = Enter\n", "\"key_pause\":[\"Home\",\"P\"]", "key_pause"},
        Edit{"SettingsFolderCannotBeMade", nullptr, "\"musicVolume\":100",
             "settings.cfg: could not be written (its folder cannot be made); playing with the defaults"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Picture {
    const char* name;
    void (*make)(const fs::path& file, const fs::path& real);
    const char* problem;
};

class BadPicture : public StartPrograms, public ::testing::WithParamInterface<Picture> {};

// The first picture the game shows, missing or not a picture it can use: the start ends
// at once with the error box (and standard error) naming the file and what is wrong,
// and exit code 3, instead of a screen without its picture.
TEST_P(BadPicture, EndsTheStartWithTheFileAndWhatIsWrongWithIt)
{
    const Picture& c = GetParam();
    const fs::path real = testing_support::repositoryRoot() / "resources";
    fs::remove(run() / "resources");
    fs::create_directories(run() / "resources" / "images");
    for (const char* part : {"audio", "fonts", "icons"}) fs::create_directory_symlink(real / part, run() / "resources" / part);
    for (const auto& entry : fs::directory_iterator(real / "images")) {
        if (entry.path().filename() != "kelbrinlogo.png") {
            fs::create_symlink(entry.path(), run() / "resources" / "images" / entry.path().filename());
        }
    }
    c.make(run() / "resources" / "images" / "kelbrinlogo.png", real / "images" / "kelbrinlogo.png");
    RealProgram game({GROCERUSH_GAME}, run(), sealed(), dir.path() / "game");
    const bool ended = game.waitFor(60s);
    if (!ended) game.kill9();
    ASSERT_TRUE(ended) << "the game played on without its picture: " << game.errors();
    EXPECT_EQ(game.exitCode(), 3) << game.errors();
    EXPECT_NE(game.errors().find(std::string("Error: Error initializing logo texture\nresources/images/kelbrinlogo.png: ")
                                 + c.problem + "\n"),
              std::string::npos)
        << game.errors();
}

// The logo with its header claiming another size.
void claimSize(const fs::path& file, const fs::path& real, unsigned width, unsigned height)
{
    std::string bytes = RealProgram::text(real);
    for (int i = 0; i < 4; ++i) {
        bytes[16 + i] = static_cast<char>(width >> (24 - 8 * i));
        bytes[20 + i] = static_cast<char>(height >> (24 - 8 * i));
    }
    std::ofstream(file, std::ios::binary) << bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Program, BadPicture,
    ::testing::Values(
        Picture{"Missing", [](const fs::path&, const fs::path&) {}, "there is no such file"},
        Picture{"CutShort",
                [](const fs::path& f, const fs::path& real) {
                    const std::string bytes = RealProgram::text(real);
                    std::ofstream(f, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
                },
                "it cannot be decoded: the picture is damaged"},
        Picture{"Pipe", [](const fs::path& f, const fs::path&) { ASSERT_EQ(mkfifo(f.c_str(), 0644), 0); },
                "it is a pipe, not a file"},
        Picture{"DeclaringAHugeSize", [](const fs::path& f, const fs::path& real) { claimSize(f, real, 16384, 16384); },
                "it declares 16384 x 16384 pixels, more than any picture of the game needs"},
        Picture{"NotAPicture", [](const fs::path& f, const fs::path&) { std::ofstream(f) << "<html>not found</html>"; },
                "it is not a PNG picture"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
