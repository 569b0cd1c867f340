/*
 * Tests how the game picks the folder its data is read from. dataCandidates lists the places it
 * would look. findDataFolder tries them in order and either keeps the first that holds the data or
 * writes a failure naming every place tried. nativePath then turns the game's backslash names into
 * paths under that choice. Each case starts in an empty temporary folder with no choice made and
 * the data folder variable unset, because the choice is shared state that would otherwise carry
 * over from one case to the next.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

using testing_support::repositoryRoot;

// Each case starts in an empty folder with no choice made anywhere, and leaves the
// game reading from the working folder again.
class DataFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The choice is cleared before anything else, so nativePath gives plain working-folder
        // names until a case calls findDataFolder.
        platform::useDataFolder("");
        // In the empty folder, the first default candidate holds no data, so a search succeeds
        // only where a case puts data or names a folder.
        fs::current_path(empty.path());
    }
    void TearDown() override
    {
        platform::useDataFolder("");
        // The working folder leaves the temporary folder here, before `empty` is destroyed with
        // the fixture after TearDown.
        fs::current_path(testing_support::workingFolder());
    }
    // dataFolder reports a chosen folder with a trailing slash, so /repo is expected as "/repo/".
    static std::string slashed(const fs::path& p) { return p.string() + "/"; }

    // Several cases check that this folder is still empty at the end, which shows that the search
    // writes nothing into the working folder.
    testing_support::TempDir empty;
    // Gives the data folder variable no value for the whole case, so a value set outside the test
    // cannot decide it. The cases that call setenv rely on this to put the old value back.
    testing_support::ScopedVariable dataDir{platform::DATA_DIR_VARIABLE, nullptr};
};

// With no explicit choice there are three candidates: the working folder first, then the program's
// folder, then the installed folder.
TEST_F(DataFolder, LooksInTheWorkingFolderThenBesideTheProgramThenTheInstalledFolder)
{
    const auto candidates = platform::dataCandidates("");
    ASSERT_EQ(candidates.size(), 3u);
    EXPECT_EQ(candidates[0].folder, fs::current_path().string());
    // Compared as fs::path values against the normalised program folder, so a spelling such as
    // a/b/../c still matches a/c.
    EXPECT_EQ(fs::path(candidates[1].folder), fs::path(platform::programFolder()).lexically_normal());
    EXPECT_EQ(candidates[2].folder, platform::installedDataFolder());
    EXPECT_FALSE(platform::installedDataFolder().empty());
}

// A folder given by the environment or the command line replaces the default search entirely.
TEST_F(DataFolder, AnExplicitChoiceIsTheOnlyPlaceTried)
{
    setenv(platform::DATA_DIR_VARIABLE, "/from/the/environment", 1);
    auto candidates = platform::dataCandidates("");
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates[0].folder, "/from/the/environment");
    // `reason` names what made the choice: the variable's name here, and "--data-dir" for the
    // command line.
    EXPECT_EQ(candidates[0].reason, platform::DATA_DIR_VARIABLE);

    // The command line wins over the environment; a relative folder is the working folder's.
    candidates = platform::dataCandidates("relative/data");
    // "relative/data" is joined to the working folder, giving <empty>/relative/data, and the
    // command line's reason replaces the variable's.
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates[0].folder, (empty.path() / "relative/data").string());
    EXPECT_EQ(candidates[0].reason, "--data-dir");
}

// A failed search reports every candidate and leaves the earlier state as it was.
TEST_F(DataFolder, NoDataAnywhereNamesEveryFolderTriedAndChangesNothing)
{
    std::string failure;
    ASSERT_FALSE(platform::findDataFolder("", failure));
    EXPECT_NE(failure.find("data was not found"), std::string::npos) << failure;
    for (const auto& candidate : platform::dataCandidates("")) {
        // Each folder tried appears as "folder (reason)", for example "/x (--data-dir)".
        EXPECT_NE(failure.find(candidate.folder + " (" + candidate.reason + ")"), std::string::npos) << failure;
    }
    // The message also names both ways of choosing a folder, the option and the variable.
    EXPECT_NE(failure.find("--data-dir"), std::string::npos);
    EXPECT_NE(failure.find(platform::DATA_DIR_VARIABLE), std::string::npos);
    // After a failure, nativePath only turns backslashes into slashes and adds no folder.
    EXPECT_TRUE(platform::dataInWorkingFolder());
    EXPECT_EQ(platform::nativePath("resources\\images\\hud.png"), "resources/images/hud.png");
    EXPECT_TRUE(fs::is_empty(empty.path()));

    // A wrong explicit choice fails even where the working folder holds the data.
    fs::current_path(repositoryRoot());
    // The repository root holds the data, as the next test shows, yet a missing explicit folder
    // still fails.
    ASSERT_FALSE(platform::findDataFolder((empty.path() / "none").string(), failure));
    EXPECT_NE(failure.find((empty.path() / "none").string() + " (--data-dir)"), std::string::npos) << failure;
    // The working folder is absent from the message, which shows that no fallback search took
    // place.
    EXPECT_EQ(failure.find(repositoryRoot().string() + " ("), std::string::npos) << failure;
}

// holdsGameData asks for both resources/images and resources/audio.
TEST_F(DataFolder, AFolderHoldsTheDataOnlyWithPicturesAndSounds)
{
    const fs::path folder = empty.path() / "partial";
    fs::create_directories(folder / "resources" / "images");
    EXPECT_FALSE(platform::holdsGameData(folder.string()));
    fs::create_directories(folder / "resources" / "audio");
    EXPECT_TRUE(platform::holdsGameData(folder.string()));
    EXPECT_TRUE(platform::holdsGameData(repositoryRoot().string()));
    // The resources folder itself fails, because it has no resources folder inside it.
    EXPECT_FALSE(platform::holdsGameData((repositoryRoot() / "resources").string()));
}

// The loop makes the same choice once through the command line and once through the environment.
TEST_F(DataFolder, TheGamesDataIsReadFromTheFoundFolderAndEverythingElseStaysPut)
{
    const std::string root = repositoryRoot().string();
    for (bool fromEnvironment : {false, true}) {
        // Cleared on each pass, since the first pass leaves its choice in place.
        platform::useDataFolder("");
        std::string failure;
        if (fromEnvironment) setenv(platform::DATA_DIR_VARIABLE, root.c_str(), 1);
        ASSERT_TRUE(platform::findDataFolder(fromEnvironment ? "" : root, failure)) << failure;
        EXPECT_FALSE(platform::dataInWorkingFolder());
        EXPECT_EQ(platform::dataFolder(), slashed(repositoryRoot()));
        // Only names under the resources folder gain the chosen prefix.
        EXPECT_EQ(platform::nativePath("resources\\images\\hud.png"), root + "/resources/images/hud.png");
        EXPECT_EQ(platform::nativePath("resources/fonts/fonts.conf"), root + "/resources/fonts/fonts.conf");
        // Only the data moves: the scores and anything else keep their working-folder names.
        EXPECT_EQ(platform::nativePath("saveFiles\\HighScores.txt"), "saveFiles/HighScores.txt");
        // A name that merely begins with "resources" is left alone, and so is the bare folder name
        // on the next line.
        EXPECT_EQ(platform::nativePath("resourcesExtra\\a.png"), "resourcesExtra/a.png");
        EXPECT_EQ(platform::nativePath("resources"), "resources");
        // Opening by the game's own name succeeds even though the working folder is empty, so the
        // read goes through the chosen folder.
        EXPECT_NE(platform::MappedFile::open("resources\\audio\\win\\Sound Bank.xsb"), nullptr);
        EXPECT_TRUE(fs::is_empty(empty.path()));
    }
}

// When the data sits in the working folder, the chosen folder stays empty and names stay relative.
TEST_F(DataFolder, TheWorkingFolderKeepsTheGamesOwnRelativeNames)
{
    const testing_support::GameFolder game; // the working folder, holding the data
    std::string failure;
    ASSERT_TRUE(platform::findDataFolder("", failure)) << failure;
    EXPECT_TRUE(platform::dataInWorkingFolder());
    EXPECT_EQ(platform::dataFolder(), "");
    EXPECT_EQ(platform::nativePath("resources\\images\\hud.png"), "resources/images/hud.png");
    // Naming the working folder explicitly is the same choice.
    ASSERT_TRUE(platform::findDataFolder(".", failure)) << failure;
    // A choice of "." counts as the working folder, so dataFolder stays empty rather than becoming
    // "./".
    EXPECT_TRUE(platform::dataInWorkingFolder());
    EXPECT_EQ(platform::dataFolder(), "");
}

} // namespace
