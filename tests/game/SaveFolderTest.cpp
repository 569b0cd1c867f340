/*
 * Checks how saveFolder chooses the folder that HighScoreTable writes to. A command-line override
 * set through setOverride beats the save-folder environment variable. That variable beats a
 * working folder holding the game's resources (the pictures plus both sound banks), which gives
 * the relative folder "saveFiles". Failing those, the user's data folder under "grocerush" is
 * used. With neither XDG_DATA_HOME nor HOME set, the folder is empty and the table stays in
 * memory. Each case starts from an empty "run" folder with XDG_DATA_HOME pointing at a "data"
 * folder that does not exist yet.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/HighScoreTable.h"
#include "game/SaveFolder.h"
#include "platform/DataFolder.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

using testing_support::ScopedVariable;

namespace {

// The game started from "run" (which holds whatever a case puts there), with the
// user's data folder in "data".
class SaveFolderChoice : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(run());
        fs::current_path(run());
        // Clearing the override makes the folder be chosen again, so a choice left by an earlier
        // case does not carry over into this one.
        saveFolder::setOverride("");
    }
    void TearDown() override
    {
        saveFolder::setOverride("");
        // Steps back out of the temporary folder so later tests do not run inside it.
        fs::current_path(testing_support::workingFolder());
    }
    fs::path run() const { return dir.path() / "run"; }
    fs::path data() const { return dir.path() / "data"; }
    // Links the repository's real resources rather than copying them, so the working folder looks
    // like a checkout.
    void linkResources() const { fs::create_directory_symlink(testing_support::repositoryRoot() / "resources", run() / "resources"); }
    bool runFolderIsEmpty() const { return fs::is_empty(run()); }

    // Declared before the two variables because their initializers call data(), which reads dir's
    // path, and members are built in declaration order.
    testing_support::TempDir dir;
    ScopedVariable dataHome{"XDG_DATA_HOME", data().c_str()};
    // Unsetting the save-folder variable keeps a value in the test runner's own environment from
    // steering the choice.
    ScopedVariable saveDir{saveFolder::ENVIRONMENT_VARIABLE, nullptr};
};

TEST_F(SaveFolderChoice, WithoutTheResourcesHereTheTableGoesToTheUsersDataFolderAndNothingIsMadeHere)
{
    HighScoreTable table;
    table.submit(777, "XDG");
    EXPECT_EQ(fs::path(saveFolder::folder()), data() / "grocerush");
    EXPECT_EQ(fs::path(saveFolder::highScoreFile()), data() / "grocerush" / "HighScores.txt");
    // A second table loaded from the chosen folder sees 777, which shows that submit wrote the
    // score to disk.
    EXPECT_EQ(HighScoreTable(saveFolder::folder()).scores()[0], 777);
    EXPECT_TRUE(runFolderIsEmpty());
}

TEST_F(SaveFolderChoice, FromAFolderHoldingTheResourcesItIsSaveFilesThere)
{
    linkResources();
    HighScoreTable table;
    table.submit(777, "REP");
    // The folder is the relative name, resolved against the working folder, not an absolute path.
    EXPECT_EQ(saveFolder::folder(), "saveFiles");
    EXPECT_TRUE(fs::is_regular_file(run() / "saveFiles" / "HighScores.txt"));
    EXPECT_FALSE(fs::exists(data())) << "the data folder is not even made";
}

TEST_F(SaveFolderChoice, TheRepositoryItselfKeepsItsSaveFiles)
{
    fs::current_path(testing_support::repositoryRoot());
    EXPECT_EQ(saveFolder::folder(), "saveFiles");
    EXPECT_FALSE(fs::exists(data()));
}

// Started from a checkout but told to read the data elsewhere (an installed game run
// from the source folder, or --data-dir): the working folder is then just where the
// player stood, and the scores go to the user's folder.
TEST_F(SaveFolderChoice, DataFoundElsewhereSendsTheTableToTheUsersFolder)
{
    linkResources();
    // Both values are read before the data folder is reset, and the reset comes before any check,
    // so later cases start with no data folder set.
    platform::useDataFolder((testing_support::repositoryRoot()).string());
    const bool holds = saveFolder::workingFolderHoldsResources();
    const std::string chosen = saveFolder::folder();
    platform::useDataFolder("");
    EXPECT_FALSE(holds);
    EXPECT_EQ(fs::path(chosen), data() / "grocerush");
    EXPECT_FALSE(fs::exists(run() / "saveFiles"));
}

struct Layout {
    const char* name;
    bool images, waveBank, soundBank;
};

class PartialResources : public SaveFolderChoice, public ::testing::WithParamInterface<Layout> {};

// Only a folder with the pictures and both sound banks is the game's own.
TEST_P(PartialResources, AreNotTheGamesFolder)
{
    const Layout& c = GetParam();
    const fs::path real = testing_support::repositoryRoot() / "resources";
    // This audio folder exists in every layout, so the only difference between layouts is which of
    // the three entries are linked.
    fs::create_directories(run() / "resources" / "audio" / "win");
    if (c.images) fs::create_directory_symlink(real / "images", run() / "resources" / "images");
    for (const auto& [wanted, bank] : {std::pair{c.waveBank, "Wave Bank.xwb"}, std::pair{c.soundBank, "Sound Bank.xsb"}}) {
        if (wanted) fs::create_symlink(real / "audio" / "win" / bank, run() / "resources" / "audio" / "win" / bank);
    }
    // Only the "Everything" layout has all three parts and counts as the game's folder; each of
    // the other three layouts is missing one part and falls back to the user's data folder.
    EXPECT_EQ(saveFolder::workingFolderHoldsResources(), c.images && c.waveBank && c.soundBank);
    EXPECT_EQ(fs::path(saveFolder::folder()),
              c.images && c.waveBank && c.soundBank ? fs::path("saveFiles") : data() / "grocerush");
}

INSTANTIATE_TEST_SUITE_P(SaveFolder, PartialResources,
                         ::testing::Values(Layout{"Everything", true, true, true}, Layout{"NoPictures", false, true, true},
                                           Layout{"NoWaveBank", true, false, true}, Layout{"NoSoundBank", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveFolderChoice, TheEnvironmentBeatsTheWorkingFolderAndTheCommandLineBeatsBoth)
{
    linkResources();
    const std::string fromEnvironment = (dir.path() / "env").string();
    // The value is given with a trailing slash; folder() must return it without one, so "…/env/"
    // compares equal to "…/env".
    ScopedVariable chosen(saveFolder::ENVIRONMENT_VARIABLE, (fromEnvironment + "/").c_str());
    saveFolder::setOverride(""); // decide again with the variable set
    EXPECT_EQ(saveFolder::folder(), fromEnvironment);
    {
        // Constructing the table is enough to create both the missing folder and its
        // HighScores.txt.
        HighScoreTable table; // a folder that is not there yet is made
    }
    EXPECT_TRUE(fs::is_regular_file(dir.path() / "env" / "HighScores.txt"));

    const std::string fromCommandLine = (dir.path() / "cli").string();
    saveFolder::setOverride(fromCommandLine);
    EXPECT_EQ(saveFolder::highScoreFile(), fromCommandLine + "/HighScores.txt");
    {
        HighScoreTable table;
    }
    EXPECT_TRUE(fs::is_regular_file(dir.path() / "cli" / "HighScores.txt"));
    // Neither fallback was touched, because the variable and then the override won.
    EXPECT_FALSE(fs::exists(run() / "saveFiles"));
    EXPECT_FALSE(fs::exists(data()));
}

TEST_F(SaveFolderChoice, AnEmptyVariableChoosesNothing)
{
    // A variable that is set but empty counts as unset, so the choice falls through to the data
    // folder.
    ScopedVariable empty(saveFolder::ENVIRONMENT_VARIABLE, "");
    saveFolder::setOverride("");
    EXPECT_EQ(fs::path(saveFolder::folder()), data() / "grocerush");
}

TEST_F(SaveFolderChoice, WithNoHomeAtAllTheTableLivesInMemory)
{
    ScopedVariable noDataHome("XDG_DATA_HOME", nullptr);
    ScopedVariable noHome("HOME", nullptr);
    saveFolder::setOverride("");
    EXPECT_EQ(saveFolder::folder(), "");
    // The table reports the missing folder on stderr, so that output is captured to look for "no
    // folder".
    testing::internal::CaptureStderr();
    HighScoreTable table;
    table.submit(900, "MEM");
    const std::string errors = testing::internal::GetCapturedStderr();
    // The score is still kept in memory even though nothing could be saved.
    EXPECT_EQ(table.scores()[0], 900);
    EXPECT_NE(table.saveProblem(), "");
    EXPECT_NE(errors.find("no folder"), std::string::npos) << errors;
    EXPECT_TRUE(runFolderIsEmpty());
}

} // namespace
