/*
 * Tests HighScoreTable, a ten-row table of scores and initials kept in HighScores.txt in the save
 * folder as twenty CRLF lines, scores first and then names. Each case runs in its own temporary
 * folder with the save folder redirected there. A table reads the file when built and writes the
 * default table if there is none; submit merges a score in and saves, refresh rereads a changed
 * file, and saveProblem reports a save that failed. Several cases use two tables at once, as two
 * programs sharing the file, and expect each save to merge with what the file holds through a
 * .lock file beside it. Others damage the file, fill the disk with RLIMIT_FSIZE, hold the lock
 * from a forked process, or put a pipe, folder, device link or oversized file in its place.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/HighScoreTable.h"
#include "game/SaveFolder.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Each case runs in a folder of its own, where "saveFiles" is the game's save folder.
class HighScores : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The working folder moves into the temporary folder so anything written by a relative
        // path lands there too.
        fs::current_path(dir.path());
        saveFolder::setOverride((dir.path() / "saveFiles").string());
    }
    void TearDown() override
    {
        // Both the override and the working folder are restored, so later tests don't use a folder
        // that is removed with this fixture.
        saveFolder::setOverride("");
        fs::current_path(testing_support::workingFolder());
    }

    fs::path file() const { return dir.path() / "saveFiles" / "HighScores.txt"; }
    std::string fileText() const
    {
        // The file is read in binary so the CRLF line ends can be compared byte for byte.
        std::ifstream in(file(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The folder is made first because a case may write the file before any table exists. Binary
    // mode writes the line ends exactly as given.
    void writeFile(const std::string& text) const
    {
        fs::create_directories(dir.path() / "saveFiles");
        std::ofstream(file(), std::ios::binary) << text;
    }

    testing_support::TempDir dir;
};

const std::vector<int> defaultScores{500, 400, 300, 250, 150, 100, 75, 50, 25, 10};
const std::vector<std::string> defaultNames{"GRO", "CER", "USH", "GRO", "CER", "USH", "GRO", "CER", "USH", "GRO"};
const std::string defaultFile =
    "500\r\n400\r\n300\r\n250\r\n150\r\n100\r\n75\r\n50\r\n25\r\n10\r\n"
    "GRO\r\nCER\r\nUSH\r\nGRO\r\nCER\r\nUSH\r\nGRO\r\nCER\r\nUSH\r\nGRO\r\n";

// Building a table with no file present both loads the defaults and saves them.
TEST_F(HighScores, WithNoFileTheDefaultTableIsWrittenInTwentyLines)
{
    HighScoreTable table;
    EXPECT_EQ(table.scores(), defaultScores);
    EXPECT_EQ(table.names(), defaultNames);
    EXPECT_EQ(fileText(), defaultFile);
}

struct SubmitCase {
    const char* name;
    int score;
    std::vector<int> scores;
    std::vector<std::string> names;
    // A value of -1 means the score did not make the table.
    int markedRow; // the row the screen marks as this run's; -1 when it is not on the table
};

class Submission : public HighScores, public ::testing::WithParamInterface<SubmitCase> {};

TEST_P(Submission, NamesStayWithTheirScoresAndTheTableKeepsTenRows)
{
    const SubmitCase& c = GetParam();
    HighScoreTable table;
    EXPECT_EQ(table.latestRow(), -1);
    // takes must agree with the outcome before submit is called. For example, "Sixty" goes between
    // 75 and 50 at row 7, pushing 10 out, while "Nine" is below the tenth score of 10 and changes
    // nothing.
    EXPECT_EQ(table.takes(c.score), c.markedRow >= 0) << "known before the initials are asked for";
    table.submit(c.score, "NEW");
    EXPECT_EQ(table.scores(), c.scores);
    EXPECT_EQ(table.names(), c.names);
    EXPECT_EQ(table.latestRow(), c.markedRow);
    // A fresh table reads back what was saved. Twenty newlines show the file still holds exactly
    // ten rows.
    HighScoreTable reread; // what the file holds now
    EXPECT_EQ(reread.scores(), c.scores);
    EXPECT_EQ(reread.names(), c.names);
    const std::string text = fileText();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 20);
}

INSTANTIATE_TEST_SUITE_P(
    HighScoreTable, Submission,
    ::testing::Values(
        SubmitCase{"Sixty", 60, {500, 400, 300, 250, 150, 100, 75, 60, 50, 25},
                   {"GRO", "CER", "USH", "GRO", "CER", "USH", "GRO", "NEW", "CER", "USH"}, 7},
        // Equal to the tenth score: the newer one takes the tenth row.
        SubmitCase{"Ten", 10, defaultScores, {"GRO", "CER", "USH", "GRO", "CER", "USH", "GRO", "CER", "USH", "NEW"}, 9},
        SubmitCase{"TwentyFive", 25, {500, 400, 300, 250, 150, 100, 75, 50, 25, 25},
                   {"GRO", "CER", "USH", "GRO", "CER", "USH", "GRO", "CER", "NEW", "USH"}, 8},
        // Equal to a score in the table: above the older one, once.
        SubmitCase{"Hundred", 100, {500, 400, 300, 250, 150, 100, 100, 75, 50, 25},
                   {"GRO", "CER", "USH", "GRO", "CER", "NEW", "USH", "GRO", "CER", "USH"}, 5},
        SubmitCase{"Five", 5, defaultScores, defaultNames, -1},
        SubmitCase{"Nine", 9, defaultScores, defaultNames, -1},
        SubmitCase{"Best", 9999, {9999, 500, 400, 300, 250, 150, 100, 75, 50, 25},
                   {"NEW", "GRO", "CER", "USH", "GRO", "CER", "USH", "GRO", "CER", "USH"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct InitialsCase {
    const char* name;
    std::string typed;
    std::string stored;
};

class Initials : public HighScores, public ::testing::WithParamInterface<InitialsCase> {};

TEST_P(Initials, SurviveTheFileWithoutShiftingAnyName)
{
    const InitialsCase& c = GetParam();
    {
        // 1000 takes row 0. Then 450 goes between 500 and 400, at row 2.
        HighScoreTable table;
        table.submit(1000, c.typed);
        table.submit(450, "ZZZ");
    }
    HighScoreTable reread;
    // Spaces are dropped, a carriage return ends the initials, and input with nothing printable is
    // stored as "---".
    EXPECT_EQ(reread.names()[0], c.stored);
    EXPECT_EQ(reread.names()[2], "ZZZ") << "the names after it are where they belong";
    // Two rows were inserted above, so row 9 now holds the default row 7, "CER".
    EXPECT_EQ(reread.names()[9], "CER") << "two entries pushed the last two names out";
    EXPECT_EQ(reread.scores()[0], 1000);
}

INSTANTIATE_TEST_SUITE_P(HighScoreTable, Initials,
                         ::testing::Values(InitialsCase{"ThreeLetters", "abc", "abc"},
                                           InitialsCase{"TwoLettersAndEnter", "ab\r", "ab"},
                                           InitialsCase{"EnterAlone", "\r", "---"},
                                           InitialsCase{"Nothing", "", "---"},
                                           InitialsCase{"Spaces", "a b", "ab"},
                                           InitialsCase{"ControlCharacters", "\x1b\t\n", "---"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FileCase {
    const char* name;
    std::string contents;
    std::vector<int> scores;
    std::vector<std::string> names;
};

class DamagedFile : public HighScores, public ::testing::WithParamInterface<FileCase> {};

// After any damaged load, a submit must still go to the top row.
TEST_P(DamagedFile, RowsTheFileDoesNotSupplyReadAsZeroWithNoInitials)
{
    const FileCase& c = GetParam();
    writeFile(c.contents);
    HighScoreTable table;
    EXPECT_EQ(table.scores(), c.scores);
    EXPECT_EQ(table.names(), c.names);
    table.submit(20000, "WIN");
    EXPECT_EQ(table.scores()[0], 20000);
}

const std::vector<std::string> noNames(10, "---");

// Reading stops at the first line that is not a number that fits an int: "lots" after 700 leaves
// the other nine rows 0. An overflowing first line leaves all ten at 0, and the 1 after it is
// never read.
INSTANTIATE_TEST_SUITE_P(
    HighScoreTable, DamagedFile,
    ::testing::Values(
        FileCase{"LineFeedsOnly", "9\n8\n7\n6\n5\n4\n3\n2\n1\n0\nA\nB\nC\nD\nE\nF\nG\nH\nI\nJ\n", {9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
                 {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}},
        FileCase{"Truncated", "900\r\n800\r\n70", {900, 800, 70, 0, 0, 0, 0, 0, 0, 0}, noNames},
        FileCase{"Empty", "", std::vector<int>(10, 0), noNames},
        FileCase{"TooLargeForAnInt", "99999999999999999999\r\n1\r\n", std::vector<int>(10, 0), noNames},
        FileCase{"NotANumber", "700\r\nlots\r\n", {700, 0, 0, 0, 0, 0, 0, 0, 0, 0}, noNames},
        FileCase{"BinaryJunk", std::string("\x01\xff\x00\x7f junk", 10), std::vector<int>(10, 0), noNames},
        FileCase{"NamesMissing", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\nONE\n", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                 {"ONE", "---", "---", "---", "---", "---", "---", "---", "---", "---"}},
        FileCase{"LongNamesAsTheyStand", "5\n4\n3\n2\n1\n0\n0\n0\n0\n0\nANNABEL\nB\nCHRISTOPHER\nD\nE\nF\nG\nH\nI\nJ\n",
                 {5, 4, 3, 2, 1, 0, 0, 0, 0, 0}, {"ANNABEL", "B", "CHRISTOPHER", "D", "E", "F", "G", "H", "I", "J"}},
        // The whole file is read, however much blank space comes before the table.
        FileCase{"AfterFourKilobytesOfBlankSpace", std::string(4094, ' ') + "900\r\n8\r\n7\r\n6\r\n5\r\n4\r\n3\r\n2\r\n1\r\n0\r\nLAT\r\n",
                 {900, 8, 7, 6, 5, 4, 3, 2, 1, 0}, {"LAT", "---", "---", "---", "---", "---", "---", "---", "---", "---"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Ten mebibytes of 'x' after the twenty lines do not change the rows read.
TEST_F(HighScores, AHugeFileIsReadOnlyAsFarAsTheTable)
{
    std::string big = defaultFile;
    big.append(10 * 1024 * 1024, 'x');
    writeFile(big);
    HighScoreTable table;
    EXPECT_EQ(table.scores(), defaultScores);
    EXPECT_EQ(table.names(), defaultNames);
}

TEST_F(HighScores, AMissingFolderIsMadeAndAnUnwritableOneKeepsTheTableInMemory)
{
    {
        HighScoreTable table;
        EXPECT_TRUE(fs::exists(file()));
    }
    fs::remove_all(dir.path() / "saveFiles");
    std::ofstream(dir.path() / "saveFiles") << "a file where the folder should be";
    testing::internal::CaptureStderr();
    HighScoreTable table;
    // Both submits fail to save, but the stderr message is expected only once. The table keeps
    // both in memory, giving 700 TWO first and 600 MEM second.
    table.submit(600, "MEM");
    table.submit(700, "TWO");
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(table.scores()[0], 700);
    EXPECT_EQ(table.names()[1], "MEM");
    EXPECT_NE(errors.find("High scores"), std::string::npos);
    EXPECT_EQ(errors.find("High scores"), errors.rfind("High scores")) << "reported once";
}

// Files may grow to only a few bytes while it lives, as on a full disk; writes past
// that fail instead of raising SIGXFSZ.
class FullDisk {
public:
    // The old limit and SIGXFSZ handler are saved so the destructor can put both back. With the
    // signal ignored, a write past 8 bytes fails instead of ending the process, and 8 bytes is
    // less than any saved table.
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &before);
        previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = before;
        tiny.rlim_cur = 8;
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, previous);
    }

private:
    rlimit before{};
    void (*previous)(int) = nullptr;
};

// Standard error into a pipe, which (unlike gtest's capture file) a full disk leaves alone.
class ErrorsToPipe {
public:
    // stderr is flushed first so output buffered earlier does not end up in the pipe. dup keeps
    // the real descriptor 2 so take can restore it.
    ErrorsToPipe()
    {
        std::fflush(stderr);
        if (pipe(ends) != 0) ADD_FAILURE() << "no pipe";
        saved = dup(2);
        dup2(ends[1], 2);
    }
    // The write end is closed after fd 2 is restored, so read reaches end of file once the pipe
    // has been drained.
    std::string take()
    {
        std::fflush(stderr);
        dup2(saved, 2);
        close(saved);
        close(ends[1]);
        std::string text;
        char buffer[4096];
        for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
        close(ends[0]);
        return text;
    }

private:
    int ends[2] = {-1, -1};
    int saved = -1;
};

std::vector<std::string> folderListing(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // The names are sorted so the comparison does not depend on the order in which the folder
    // lists its entries.
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(HighScores, AFailedWriteLeavesTheOldFileWholeAndNothingBeside)
{
    HighScoreTable table;
    ErrorsToPipe capture;
    {
        FullDisk full;
        table.submit(999, "BAD");
    }
    capture.take();
    EXPECT_EQ(fileText(), defaultFile);
    // Only the lock file may remain beside the table, with no partly written copy.
    EXPECT_EQ(folderListing(dir.path() / "saveFiles"), (std::vector<std::string>{"HighScores.txt", "HighScores.txt.lock"}));
}

TEST_F(HighScores, AScoreThatCouldNotBeSavedStaysOnTheTableAndGoesInWithTheNextSave)
{
    HighScoreTable table;
    ErrorsToPipe capture;
    {
        FullDisk full;
        table.submit(999, "NEW");
    }
    const std::string errors = capture.take();
    EXPECT_NE(errors.find("could not save " + file().string()), std::string::npos) << errors;
    EXPECT_EQ(table.saveProblem(), "High scores could not be saved in " + file().string());
    // Refreshing on every frame while the save is still failing must not drop the unsaved 999 in
    // favour of the file.
    for (int frame = 0; frame < 3; ++frame) table.refresh(); // the high-score screen, every frame
    EXPECT_EQ(table.scores()[0], 999);
    EXPECT_EQ(table.names()[0], "NEW");
    EXPECT_EQ(fileText(), defaultFile);

    // Meanwhile the other program saves a score of its own: both show.
    HighScoreTable other;
    other.submit(600, "OTH");
    table.refresh();
    // A refresh merges the file with what is held only in memory: 999 unsaved plus OTH's 600 from
    // the file, above the default rows.
    EXPECT_EQ(table.scores(), (std::vector<int>{999, 600, 500, 400, 300, 250, 150, 100, 75, 50}));
    EXPECT_EQ(table.names()[1], "OTH");

    // The next save that works writes the lost score too, and the notice goes.
    table.submit(1, "LOW");
    EXPECT_EQ(table.saveProblem(), "");
    HighScoreTable reread;
    EXPECT_EQ(reread.scores(), (std::vector<int>{999, 600, 500, 400, 300, 250, 150, 100, 75, 50}));
    EXPECT_EQ(reread.names()[0], "NEW");
    EXPECT_EQ(reread.names()[1], "OTH");
}

TEST_F(HighScores, TwoProgramsSavingFromOldTablesKeepEachOthersScores)
{
    HighScoreTable first;  // both started on the default table
    HighScoreTable second;
    second.submit(300, "BBB");
    // The file holds BBB by now, so this save merges into it. BBB 300 lands above the older USH
    // 300, AAA 200 goes between 250 and 150, and then CCC 450 follows, pushing 50, 25 and 10 out.
    first.submit(200, "AAA"); // from a table in memory that has never seen BBB
    first.submit(450, "CCC");
    HighScoreTable reread;
    EXPECT_EQ(reread.scores(), (std::vector<int>{500, 450, 400, 300, 300, 250, 200, 150, 100, 75}));
    EXPECT_EQ(reread.names(), (std::vector<std::string>{"GRO", "CCC", "CER", "BBB", "USH", "GRO", "AAA", "CER", "USH", "GRO"}));
    EXPECT_EQ(first.names(), reread.names());
    // second last saved before AAA and CCC, so it only shows them after a refresh.
    second.refresh();
    EXPECT_EQ(second.names(), reread.names());
}

// The row marked as this run's follows it when the other program saves scores above
// it, and goes when they push it off the table or the screen forgets it.
TEST_F(HighScores, TheMarkedRowFollowsTheRunsScoreAndGoesWithIt)
{
    HighScoreTable mine;
    HighScoreTable other;
    // 26 lands at row 8, between 50 and 25. latestRow must point at this entry, not at the default
    // GRO row.
    mine.submit(26, "GRO"); // the same initials as an older row of its own
    EXPECT_EQ(mine.latestRow(), 8);
    other.submit(600, "OTH");
    mine.refresh();
    EXPECT_EQ(mine.latestRow(), 9) << "one row down";
    other.submit(700, "OTH");
    mine.refresh();
    EXPECT_EQ(mine.latestRow(), -1) << "pushed off the table";

    mine.submit(1000, "TOP");
    ASSERT_EQ(mine.latestRow(), 0);
    // forgetLatest clears the mark, though the score stays on the table.
    mine.forgetLatest();
    EXPECT_EQ(mine.latestRow(), -1);
}

TEST_F(HighScores, TheScreensRereadOnlyReadsAFileThatChanged)
{
    HighScoreTable table;
    const auto when = fs::last_write_time(file());
    // "501" replaces "500" with the same length, so the size matches the original.
    const std::string sameSize = "501\r\n" + defaultFile.substr(5);
    // Rewritten in place, same size, same date: taken as unchanged, and not read.
    writeFile(sameSize);
    fs::last_write_time(file(), when);
    table.refresh();
    EXPECT_EQ(table.scores()[0], 500);
    // The same bytes renamed into place (as every save does) are a new file.
    std::ofstream(file().string() + ".other", std::ios::binary) << "502\r\n" + defaultFile.substr(5);
    fs::last_write_time(file().string() + ".other", when);
    // The file renamed into place has the same size and date, yet it counts as changed.
    fs::rename(file().string() + ".other", file());
    table.refresh();
    EXPECT_EQ(table.scores()[0], 502);
    // Rewritten in place with a later date.
    writeFile("503\r\n" + defaultFile.substr(5));
    // Moving the date one second later is enough to cause a reread.
    fs::last_write_time(file(), when + std::chrono::seconds(1));
    table.refresh();
    EXPECT_EQ(table.scores()[0], 503);
}

struct OddFile {
    const char* name;
    void (*make)(const fs::path& file);
};

class UnreadableFile : public HighScores, public ::testing::WithParamInterface<OddFile> {};

// A file the game cannot read may hold scores: it is never replaced, and the table
// lives in memory for the run. A pipe or a device must not even hold up the start.
TEST_P(UnreadableFile, IsLeftAloneAndTheTableLivesInMemory)
{
    fs::create_directories(file().parent_path());
    GetParam().make(file());
    // The kind of entry is recorded before the table touches it, so the test can show the entry
    // was left as it was.
    const auto kind = fs::symlink_status(file()).type();
    // SIGALRM ends the test process if opening the file blocks, as it can with a named pipe that
    // has no writer.
    alarm(30); // a blocked open would otherwise hang here for good
    testing::internal::CaptureStderr();
    HighScoreTable table;
    table.submit(700, "MEM");
    table.refresh();
    table.submit(650, "TWO");
    const std::string errors = testing::internal::GetCapturedStderr();
    alarm(0);
    EXPECT_EQ(fs::symlink_status(file()).type(), kind);
    // Every submit stays in memory, giving 700 MEM then 650 TWO above the defaults, even though
    // the file was never read or replaced.
    EXPECT_EQ(table.scores(), (std::vector<int>{700, 650, 500, 400, 300, 250, 150, 100, 75, 50}));
    EXPECT_EQ(table.names()[1], "TWO");
    EXPECT_EQ(table.saveProblem(), "High scores could not be saved in " + file().string());
    const std::string said = "cannot read " + file().string();
    ASSERT_NE(errors.find(said), std::string::npos) << errors;
    EXPECT_EQ(errors.find(said), errors.rfind(said)) << "said once";
}

INSTANTIATE_TEST_SUITE_P(HighScoreTable, UnreadableFile,
                         ::testing::Values(OddFile{"Pipe", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0644), 0); }},
                                           OddFile{"Folder", [](const fs::path& f) { fs::create_directory(f); }},
                                           OddFile{"LinkToADevice", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
                                           OddFile{"Huge", [](const fs::path& f) {
                                               // The file starts with a valid table and is then
                                               // grown one byte past highScoreNS::MAX_FILE_BYTES.
                                               // It is refused for its size, not its contents.
                                               std::ofstream(f) << defaultFile;
                                               fs::resize_file(f, highScoreNS::MAX_FILE_BYTES + 1);
                                           }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HighScores, ASymlinkedFileIsWrittenThroughToItsTarget)
{
    const fs::path elsewhere = dir.path() / "synced";
    fs::create_directories(elsewhere);
    fs::create_directories(file().parent_path());
    std::ofstream(elsewhere / "scores.txt", std::ios::binary) << defaultFile;
    // The link is relative, and it must still be a link after the save. The target holds the new
    // top score, with nothing else left in its folder.
    fs::create_symlink("../synced/scores.txt", file());
    HighScoreTable table;
    table.submit(800, "LNK");
    EXPECT_TRUE(fs::is_symlink(file()));
    std::ifstream in(elsewhere / "scores.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().substr(0, 5), "800\r\n");
    EXPECT_EQ(folderListing(elsewhere), std::vector<std::string>{"scores.txt"});
}

TEST_F(HighScores, ADanglingSymlinkGetsItsTargetMadeAndStaysALink)
{
    fs::create_directories(file().parent_path());
    fs::create_directories(dir.path() / "synced");
    // The target does not exist yet. Building the table creates it with the default table, and the
    // link stays a link.
    fs::create_symlink(dir.path() / "synced" / "scores.txt", file());
    HighScoreTable table;
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_TRUE(fs::is_regular_file(dir.path() / "synced" / "scores.txt"));
    EXPECT_EQ(fileText(), defaultFile);
}

TEST_F(HighScores, TheFileKeepsItsPermissions)
{
    writeFile(defaultFile);
    // Mode owner read/write plus group read must survive a save.
    fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    HighScoreTable table;
    table.submit(800, "PRM");
    EXPECT_EQ(fs::status(file()).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(fileText().substr(0, 5), "800\r\n");
}

TEST_F(HighScores, APlayerKilledInTheMiddleOfASaveLeavesNothingForLong)
{
    HighScoreTable table;
    // A leftover with this name in the save folder is removed by the next save. The player's own
    // file must stay.
    const fs::path leftover = dir.path() / "saveFiles" / ".HighScores.txt.new-Ab12Cd";
    std::ofstream(leftover) << "half a tab";
    std::ofstream(dir.path() / "saveFiles" / "notes.txt") << "the player's own";
    table.submit(60, "NEW");
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_TRUE(fs::exists(dir.path() / "saveFiles" / "notes.txt"));
}

TEST_F(HighScores, AProgramStuckHoldingTheLockDoesNotHangTheGame)
{
    HighScoreTable table;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    // The child takes the lock, reports through the pipe whether it got it, and then sleeps until
    // it is killed. It leaves with _exit, so the child does not run the parent's gtest cleanup.
    if (holder == 0) {
        auto lock = platform::FileLock::acquire(file().string() + ".lock");
        const char held = lock ? 'y' : 'n';
        if (write(ready[1], &held, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    testing::internal::CaptureStderr();
    // The submit must return while the lock is held. The score stays in memory with a save
    // problem, and the file keeps the default table.
    table.submit(5000, "WAI");
    testing::internal::GetCapturedStderr();
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_EQ(table.scores()[0], 5000);
    EXPECT_NE(table.saveProblem(), "");
    EXPECT_EQ(fileText(), defaultFile);
    // Once the child is killed and reaped, even a score that misses the table triggers a save that
    // writes the waiting 5000.
    table.submit(1, "LOW"); // the holder is gone: the waiting score goes in now
    EXPECT_EQ(fileText().substr(0, 6), "5000\r\n");
}

} // namespace
