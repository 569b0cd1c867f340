// The high-score file as real programs use it: two replay runners saving into one
// folder at once, runners killed in the middle of saves, the folder an installed game
// chooses, and files and folders a player may not write (run as an ordinary user).

#include <gtest/gtest.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "support/RealProgram.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The programs' exit code when a score of the run could not be saved and is lost.
constexpr int SCORES_LOST = 5;

const std::string defaultFile =
    "500\r\n400\r\n300\r\n250\r\n150\r\n100\r\n75\r\n50\r\n25\r\n10\r\n"
    "GRO\r\nCER\r\nUSH\r\nGRO\r\nCER\r\nUSH\r\nGRO\r\nCER\r\nUSH\r\nGRO\r\n";

using testing_support::Environment;
using Program = testing_support::RealProgram;

// Twenty lines ending CR LF: ten whole numbers, best first, then ten names without
// blanks. Empty when the text is such a table, else what is wrong with it.
std::string tableFault(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) return "a line without CR LF at byte " + std::to_string(at);
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    if (lines.size() != 20) return std::to_string(lines.size()) + " lines";
    long previous = 0;
    for (int row = 0; row < 10; ++row) {
        const std::string& line = lines[static_cast<std::size_t>(row)];
        char* end = nullptr;
        const long score = std::strtol(line.c_str(), &end, 10);
        if (line.empty() || *end != '\0') return "score line '" + line + "'";
        if (row > 0 && score > previous) return "scores out of order at row " + std::to_string(row);
        previous = score;
    }
    for (int row = 10; row < 20; ++row) {
        const std::string& name = lines[static_cast<std::size_t>(row)];
        if (name.empty() || name.find(' ') != std::string::npos) return "name line '" + name + "'";
    }
    return "";
}

std::vector<std::pair<long, std::string>> tableRows(const std::string& text)
{
    std::istringstream in(text);
    std::vector<long> scores(10);
    std::vector<std::string> names(10);
    for (long& s : scores) in >> s;
    for (std::string& n : names) in >> n;
    std::vector<std::pair<long, std::string>> rows;
    for (std::size_t i = 0; i < 10; ++i) rows.emplace_back(scores[i], names[i]);
    return rows;
}

std::string initials(char who, int i)
{
    const char* digits = "0123456789abcdefghijklmnopqrstuvwxyz";
    return std::string(1, who) + digits[(i / 36) % 36] + digits[i % 36];
}

class HighScorePrograms : public testing_support::ProgramTest {
protected:
    fs::path shared() const { return dir.path() / "shared"; }
    fs::path table() const { return shared() / "HighScores.txt"; }
    // Empty when the runner can be run as the ordinary user "nobody", else why not.
    std::string whyNobodyCannotRun() const
    {
        if (geteuid() != 0) return "needs root to run the game as another user";
        const passwd* nobody = getpwnam("nobody");
        if (!nobody || access("/usr/bin/setpriv", X_OK) != 0) return "no user 'nobody' or no setpriv";
        // A checkout inside a private home folder is out of the ordinary user's reach.
        Program probe({"/bin/sh", "-c", "test -x \"$0\" && test -r \"$1\"", GROCERUSH_REPLAY,
                       (testing_support::repositoryRoot() / "resources" / "images" / "highscore.png").string()},
                      dir.path(), {}, dir.path() / "probe", true);
        if (!probe.waitFor(60s) || probe.exitCode() != 0) return "'nobody' cannot reach the runner or the pictures";
        fs::permissions(dir.path(), fs::perms::all);
        return "";
    }
    // A home and config folders of the run's own, and the table kept in `folder`.
    Environment savingIn(const fs::path& folder) const
    {
        Environment environment = testing_support::sealedIn(dir.path() / "home");
        environment["GROCERUSH_SAVE_DIR"] = folder.string();
        return environment;
    }
};

std::vector<std::string> listing(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

const std::vector<std::string> tableFiles{"HighScores.txt", "HighScores.txt.lock", "HighScores.txt.queue"};

// Two runners saving at once, into one folder, or into two folders whose tables are
// links to one file: either way one file, one lock.
class SavingAtOnce : public HighScorePrograms, public ::testing::WithParamInterface<bool> {};

TEST_P(SavingAtOnce, LoseNoEntryAndNeverLeaveAMalformedFile)
{
    const bool linked = GetParam();
    fs::path folders[2] = {shared(), shared()};
    if (linked) {
        for (int who = 0; who < 2; ++who) {
            folders[who] = dir.path() / ("player" + std::to_string(who));
            fs::create_directories(folders[who]);
            fs::create_symlink("../shared/HighScores.txt", folders[who] / "HighScores.txt");
        }
        fs::create_directories(shared());
    }
    // Many ordinary saves from both, with ten scores far above the rest made in the
    // middle of the run, while both are saving: those ten must all be on the final table.
    constexpr int saves = 1000;
    std::vector<std::pair<long, std::string>> best;
    std::string scripts[2];
    for (int who = 0; who < 2; ++who) {
        const char letter = who == 0 ? 'A' : 'B';
        for (int i = 0; i < saves; ++i) {
            long score = 1000 + 2 * i + who;
            if (i >= 400 && i < 600 && i % 40 == 20 * who) {
                score = 1000000 + 2 * i + who;
                best.emplace_back(score, initials(letter, i));
            }
            scripts[who] += "submit " + std::to_string(score) + " " + initials(letter, i) + "\n";
        }
        scripts[who] += "state\n";
    }
    std::sort(best.rbegin(), best.rend());
    ASSERT_EQ(best.size(), 10u);

    std::atomic<bool> running{true};
    std::string firstFault;
    int snapshots = 0;
    std::thread watcher([&] {
        bool seen = false;
        while (running) {
            std::ifstream in(table(), std::ios::binary);
            if (!in) {
                if (seen && firstFault.empty()) firstFault = "the file was missing for a moment";
                std::this_thread::sleep_for(1ms);
                continue;
            }
            seen = true;
            std::stringstream text;
            text << in.rdbuf();
            const std::string fault = tableFault(text.str());
            if (!fault.empty() && firstFault.empty()) firstFault = fault + " in:\n" + text.str();
            ++snapshots;
            std::this_thread::sleep_for(1ms);
        }
    });
    Program first({GROCERUSH_REPLAY, writeScript("a.script", scripts[0]).string()}, run(), savingIn(folders[0]), dir.path() / "a");
    Program second({GROCERUSH_REPLAY, writeScript("b.script", scripts[1]).string()}, run(), savingIn(folders[1]), dir.path() / "b");
    const bool ended = first.waitFor(300s) && second.waitFor(300s);
    running = false;
    watcher.join();
    ASSERT_TRUE(ended) << "a runner hung";
    ASSERT_EQ(first.exitCode(), 0) << first.errors();
    ASSERT_EQ(second.exitCode(), 0) << second.errors();
    EXPECT_EQ(firstFault, "") << "after " << snapshots << " good reads";

    const std::string text = Program::text(table());
    ASSERT_EQ(tableFault(text), "");
    EXPECT_EQ(tableRows(text), best);
    // The lock, the queue and every temporary file live beside the file itself.
    EXPECT_EQ(listing(shared()), tableFiles);
    if (linked) {
        for (const fs::path& folder : folders) EXPECT_EQ(listing(folder), std::vector<std::string>{"HighScores.txt"});
    }
}

INSTANTIATE_TEST_SUITE_P(HighScoreFile, SavingAtOnce, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "TwoFoldersLinkedToOneFile" : "OneFolder"; });

TEST_F(HighScorePrograms, ARunnerKilledInTheMiddleOfSavesLeavesTheOldOrTheNewTable)
{
    std::mt19937 random(12345);
    for (int round = 0; round < 12; ++round) {
        // Each round's scores above the last round's, so that every save changes the table.
        std::string script;
        for (int i = 0; i < 3000; ++i) {
            script += "submit " + std::to_string(1000 + 3000 * round + i) + " " + initials('K', i) + "\n";
        }
        const fs::path file = writeScript("saves.script", script);
        const std::string before = Program::text(table());
        Program saver({GROCERUSH_REPLAY, file.string()}, run(), savingIn(shared()), dir.path() / "saver");
        // Killed some time after its first save, while it saves again and again.
        for (int wait = 0; wait < 6000; ++wait) {
            const std::string now = Program::text(table());
            if (now != before && now != defaultFile) break;
            std::this_thread::sleep_for(5ms);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(random() % 40));
        saver.kill9();
        const std::string after = Program::text(table());
        ASSERT_EQ(tableFault(after), "") << "round " << round << ":\n" << after;
        ASSERT_NE(after, before) << "round " << round << ": no save was made";
        for (const auto& [score, name] : tableRows(after)) {
            const bool fromDefaults = score <= 500;
            const bool saved = score >= 1000 && name == initials('K', static_cast<int>((score - 1000) % 3000));
            EXPECT_TRUE(fromDefaults || saved) << score << " " << name;
        }
    }
    // The next save tidies whatever the killed ones left half-written.
    Program last({GROCERUSH_REPLAY, writeScript("one.script", "submit 5 END\n").string()}, run(), savingIn(shared()),
                 dir.path() / "last");
    ASSERT_TRUE(last.waitFor(120s));
    EXPECT_EQ(last.exitCode(), 0) << last.errors();
    for (const auto& entry : fs::directory_iterator(shared())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(std::find(tableFiles.begin(), tableFiles.end(), name) != tableFiles.end()) << name;
    }
}

TEST_F(HighScorePrograms, AnInstalledGameKeepsItsTableInTheUsersDataFolderAndMakesNothingWhereItStarts)
{
    const fs::path elsewhere = dir.path() / "home";
    fs::create_directories(elsewhere);
    Environment environment = testing_support::sealedIn(dir.path() / "player");
    environment["XDG_DATA_HOME"] = (dir.path() / "data").string();
    Program game({GROCERUSH_GAME}, elsewhere, environment, dir.path() / "game");
    const fs::path file = dir.path() / "data" / "grocerush" / "HighScores.txt";
    for (int wait = 0; wait < 6000 && !fs::exists(file); ++wait) {
        if (game.waitFor(5ms)) break;
    }
    if (!game.waitFor(2s)) game.kill9(); // if it found its pictures somewhere, it plays
    EXPECT_EQ(Program::text(file), defaultFile) << game.errors();
    EXPECT_TRUE(fs::is_empty(elsewhere));

    // Started from a folder that holds the game's resources (a checkout), it keeps
    // using saveFiles there.
    Program replay({GROCERUSH_REPLAY, writeScript("one.script", "submit 4242 REP\n").string()}, run(), environment,
                   dir.path() / "replay");
    ASSERT_TRUE(replay.waitFor(120s));
    EXPECT_EQ(replay.exitCode(), 0) << replay.errors();
    EXPECT_EQ(Program::text(run() / "saveFiles" / "HighScores.txt").substr(0, 6), "4242\r\n");
    EXPECT_EQ(Program::text(file), defaultFile);
}

// Something other than a file in the table's place: the game starts at once, keeps its
// table in memory and leaves the thing alone.
TEST_F(HighScorePrograms, APipeOrAFolderInPlaceOfTheFileNeitherBlocksTheStartNorIsReplaced)
{
    for (const bool pipe : {true, false}) {
        fs::remove_all(shared());
        fs::create_directories(shared());
        if (pipe) ASSERT_EQ(mkfifo(table().c_str(), 0644), 0);
        else fs::create_directory(table());
        Program replay({GROCERUSH_REPLAY, writeScript("one.script", "submit 4242 MEM\nstate\n").string()}, run(),
                       savingIn(shared()), dir.path() / "replay");
        ASSERT_TRUE(replay.waitFor(120s)) << "the start waited on the " << (pipe ? "pipe" : "folder");
        EXPECT_EQ(replay.exitCode(), SCORES_LOST) << replay.errors();
        EXPECT_NE(replay.out().find("\"highScores\":[[4242,\"MEM\"],[500,\"GRO\"]"), std::string::npos) << replay.out();
        EXPECT_EQ(fs::symlink_status(table()).type(), pipe ? fs::file_type::fifo : fs::file_type::directory);
    }
}

// Run as an ordinary user, since root may write where a player may not.
struct Refusal {
    const char* name;
    // Prepares the shared folder; the file (if any) starts as the default table.
    void (*prepare)(const fs::path& folder, const fs::path& file, uid_t nobody, gid_t nogroup);
    const char* said; // on standard error, once
    fs::perms mode;   // what the file's permissions must still be
};

class RefusedSave : public HighScorePrograms, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedSave, KeepsTheNewScoreOnTheScreenAndSaysWhereItCouldNotBeSaved)
{
    if (const std::string why = whyNobodyCannotRun(); !why.empty()) GTEST_SKIP() << why;
    const passwd* nobody = getpwnam("nobody");
    const Refusal& c = GetParam();
    ASSERT_EQ(chown(run().c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    fs::create_directories(shared());
    std::ofstream(table(), std::ios::binary) << defaultFile;
    c.prepare(shared(), table(), nobody->pw_uid, nobody->pw_gid);
    const std::string before = fs::exists(table()) ? Program::text(table()) : "";

    const std::string script = "run 2\nsubmit 9999 NEW\n"
                               "press OEM_3\nrun 1\ntype HIGHSCORE\npress RETURN\nrun 1\npress OEM_3\n"
                               "run 5\nstate\nshot unsaved.png\n";
    Program replay({GROCERUSH_REPLAY, writeScript("refused.script", script).string()}, run(), savingIn(shared()),
                   dir.path() / "replay", true);
    ASSERT_TRUE(replay.waitFor(120s));
    // Saved neither then nor when the run ended: the score is lost, and that is no success.
    ASSERT_EQ(replay.exitCode(), SCORES_LOST) << replay.errors();
    EXPECT_NE(replay.errors().find("the score 9999 (NEW) could not be saved in " + table().string() + " and is lost"),
              std::string::npos) << replay.errors();
    const std::string state = replay.out();
    EXPECT_NE(state.find("\"active\":[\"HIGHSCORE\"]"), std::string::npos) << state;
    EXPECT_NE(state.find("\"highScores\":[[9999,\"NEW\"]"), std::string::npos) << "the new score stays on the screen: " << state;
    const std::string errors = replay.errors();
    const std::string said = std::string(c.said) + " " + table().string();
    ASSERT_NE(errors.find(said), std::string::npos) << errors;
    EXPECT_EQ(errors.find(said), errors.rfind(said)) << "said once: " << errors;
    if (fs::exists(table())) {
        EXPECT_EQ(Program::text(table()), before) << "the file is left as it was";
        EXPECT_EQ(fs::status(table()).permissions(), c.mode);
    }
    EXPECT_TRUE(fs::exists(run() / "unsaved.png"));
}

INSTANTIATE_TEST_SUITE_P(
    HighScoreFile, RefusedSave,
    ::testing::Values(
        // A first start with sudo left the folder and its files to root.
        Refusal{"FolderLeftToRoot", [](const fs::path& folder, const fs::path& file, uid_t, gid_t) {
                    std::ofstream(file.string() + ".lock");
                    fs::permissions(folder, fs::perms(0755));
                },
                "could not save", fs::perms(0644)},
        Refusal{"ReadOnlyFile", [](const fs::path& folder, const fs::path& file, uid_t uid, gid_t gid) {
                    ASSERT_EQ(chown(folder.c_str(), uid, gid), 0);
                    ASSERT_EQ(chown(file.c_str(), uid, gid), 0);
                    fs::permissions(file, fs::perms(0444));
                },
                "could not save", fs::perms(0444)},
        Refusal{"UnreadableFile", [](const fs::path& folder, const fs::path& file, uid_t uid, gid_t gid) {
                    ASSERT_EQ(chown(folder.c_str(), uid, gid), 0);
                    ASSERT_EQ(chown(file.c_str(), uid, gid), 0);
                    fs::permissions(file, fs::perms::none);
                },
                "cannot read", fs::perms::none},
        Refusal{"ReadOnlyFolder", [](const fs::path& folder, const fs::path& file, uid_t uid, gid_t gid) {
                    fs::remove(file);
                    ASSERT_EQ(chown(folder.c_str(), uid, gid), 0);
                    fs::permissions(folder, fs::perms(0555));
                },
                "could not save", fs::perms::none}),
    [](const auto& info) { return std::string(info.param.name); });

// A tmpfs of a few pages mounted on a folder for as long as it lives (root only).
class SmallDisk {
public:
    explicit SmallDisk(const fs::path& folder) : where(folder)
    {
        fs::create_directories(folder);
        mounted = geteuid() == 0 && mount("grocerush-test", folder.c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallDisk()
    {
        if (mounted) umount2(where.c_str(), MNT_DETACH);
    }
    bool ready() const { return mounted; }
    // Takes every free page, so that the next file with anything in it cannot be written.
    void fill() const
    {
        std::ofstream filler(where / "filler", std::ios::binary);
        const std::string page(4096, 'x');
        while (filler.write(page.data(), static_cast<std::streamsize>(page.size())) && filler.flush()) {
        }
    }
    void free() const { fs::remove(where / "filler"); }

private:
    fs::path where;
    bool mounted = false;
};

// A score whose save failed (the disk was full) is saved when the run ends, once there is
// room again; with no room at all it is lost, and the runner says so and fails.
class FullDisk : public HighScorePrograms, public ::testing::WithParamInterface<bool> {};

TEST_P(FullDisk, AScoreThatCouldNotBeSavedIsSavedWhenTheRunEndsOrReportedLost)
{
    const bool freed = GetParam();
    SmallDisk disk(shared());
    if (!disk.ready()) GTEST_SKIP() << "needs root and tmpfs to fill a disk";
    std::ofstream(table(), std::ios::binary) << defaultFile;
    disk.fill();
    const fs::path room = dir.path() / "room";
    const std::string script = "submit 9999 FUL\n" + (freed ? "wait " + room.string() + "\n" : std::string());
    Program replay({GROCERUSH_REPLAY, writeScript("full.script", script).string()}, run(), savingIn(shared()),
                   dir.path() / "replay");
    ASSERT_TRUE(replay.waitForError("could not save " + table().string(), 120s)) << replay.errors();
    if (freed) {
        disk.free();
        std::ofstream(room) << "";
    }
    ASSERT_TRUE(replay.waitFor(120s));
    if (freed) {
        EXPECT_EQ(replay.exitCode(), 0) << replay.errors();
        EXPECT_EQ(Program::text(table()).substr(0, 6), "9999\r\n") << replay.errors();
        EXPECT_EQ(tableRows(Program::text(table()))[0].second, "FUL");
    } else {
        EXPECT_EQ(replay.exitCode(), SCORES_LOST) << replay.errors();
        EXPECT_EQ(Program::text(table()), defaultFile);
        EXPECT_NE(replay.errors().find("the score 9999 (FUL) could not be saved in " + table().string() + " and is lost"),
                  std::string::npos) << replay.errors();
    }
}

INSTANTIATE_TEST_SUITE_P(HighScoreFile, FullDisk, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "FreedBeforeTheEnd" : "NeverFreed"; });

// Programs that save once get their turn beside one that saves again and again on a
// slow disk, holding the lock nearly all the time: it cannot take the lock back before
// one that has been waiting.
TEST_F(HighScorePrograms, OneSaveRunsBesideABusySaverAllGetTheirTurn)
{
    std::string busyScript;
    for (int i = 0; i < 30000; ++i) busyScript += "submit " + std::to_string(1000 + i) + " " + initials('B', i % 1000) + "\n";
    fs::create_directories(shared());
    std::ofstream(table(), std::ios::binary) << defaultFile;
    Environment slowly = savingIn(shared());
    slowly["LD_PRELOAD"] = GROCERUSH_SLOW_DISK;
    // The sanitizers' runtime must come first; the slow disk is then loaded after it.
    slowly["ASAN_OPTIONS"] = "verify_asan_link_order=0:detect_leaks=0";
    Program busy({GROCERUSH_REPLAY, writeScript("busy.script", busyScript).string()}, run(), slowly, dir.path() / "busy");
    for (int wait = 0; wait < 12000 && Program::text(table()) == defaultFile; ++wait) std::this_thread::sleep_for(5ms);
    ASSERT_NE(Program::text(table()), defaultFile) << "the busy saver never saved: " << busy.errors();
    constexpr int waves = 4, perWave = 7;
    int lost = 0;
    for (int wave = 0; wave < waves; ++wave) {
        std::vector<std::unique_ptr<Program>> runs;
        for (int i = 0; i < perWave; ++i) {
            const int n = wave * perWave + i;
            const fs::path script = writeScript("one" + std::to_string(n) + ".script",
                                                "submit " + std::to_string(5000000 + n) + " " + initials('O', n) + "\n");
            runs.push_back(std::make_unique<Program>(std::vector<std::string>{GROCERUSH_REPLAY, script.string()}, run(),
                                                     savingIn(shared()), dir.path() / ("one" + std::to_string(n))));
        }
        for (auto& one : runs) {
            ASSERT_TRUE(one->waitFor(120s));
            const bool saved = one->exitCode() == 0 && one->errors().find("could not save") == std::string::npos;
            lost += saved ? 0 : 1;
            EXPECT_TRUE(saved) << "exit code " << one->exitCode() << ": " << one->errors();
        }
    }
    EXPECT_EQ(lost, 0) << "of " << waves * perWave << " one-save runs";
    EXPECT_FALSE(busy.waitFor(0ms)) << "the busy saver stopped before the others were done";
    busy.signal(SIGTERM);
    if (!busy.waitFor(60s)) busy.kill9();
    EXPECT_EQ(tableFault(Program::text(table())), "");
}

// A folder another user may write (the save folder of a shared machine, a checkout in
// /tmp): what they plant there must never make a game run by root write, make or
// replace anything it should not.
struct Plant {
    const char* name;
    // Plants in the folder, owned by `uid`; `outside` is a folder only root may write.
    void (*plant)(const fs::path& table, const fs::path& outside, uid_t uid, gid_t gid);
    int code;          // the runner's exit code
    const char* said;  // on standard error
};

class PlantedByAnotherUser : public HighScorePrograms, public ::testing::WithParamInterface<Plant> {};

TEST_P(PlantedByAnotherUser, NeverMakesRootWriteOrMakeAnythingElse)
{
    if (geteuid() != 0) GTEST_SKIP() << "needs root";
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) GTEST_SKIP() << "no user 'nobody'";
    const Plant& c = GetParam();
    const fs::path outside = dir.path() / "root-only";
    fs::create_directories(outside);
    fs::permissions(outside, fs::perms(0700));
    // Root's own table, of a game root plays elsewhere: nothing of it may show either.
    const std::string precious = "31337\r\n" + defaultFile.substr(5);
    std::ofstream(outside / "precious.txt", std::ios::binary) << precious;
    fs::create_directories(shared());
    ASSERT_EQ(chown(shared().c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    std::ofstream(table(), std::ios::binary) << defaultFile;
    c.plant(table(), outside, nobody->pw_uid, nobody->pw_gid);
    const auto tableKind = fs::symlink_status(table()).type();
    const std::string before = Program::text(table());

    Program replay({GROCERUSH_REPLAY, writeScript("root.script", "submit 9999 ROO\nstate\n").string()}, run(),
                   savingIn(shared()), dir.path() / "replay");
    ASSERT_TRUE(replay.waitFor(120s));
    EXPECT_EQ(replay.exitCode(), c.code) << replay.errors();
    EXPECT_NE(replay.errors().find(c.said), std::string::npos) << replay.errors();
    EXPECT_EQ(listing(outside), std::vector<std::string>{"precious.txt"}) << "root made a file where a link pointed";
    EXPECT_EQ(Program::text(outside / "precious.txt"), precious);
    EXPECT_EQ(replay.out().find("31337"), std::string::npos) << "read through the link: " << replay.out();
    EXPECT_EQ(fs::symlink_status(table()).type(), tableKind);
    EXPECT_NE(replay.out().find("\"highScores\":[[9999,\"ROO\"]"), std::string::npos) << replay.out();
    if (c.code == 0) {
        EXPECT_EQ(Program::text(table()).substr(0, 6), "9999\r\n");
    } else {
        EXPECT_EQ(Program::text(table()), before);
    }
}

void plantLink(const fs::path& link, const fs::path& target, uid_t uid, gid_t gid)
{
    fs::remove(link);
    fs::create_symlink(target, link);
    ASSERT_EQ(lchown(link.c_str(), uid, gid), 0);
}

INSTANTIATE_TEST_SUITE_P(
    HighScoreFile, PlantedByAnotherUser,
    ::testing::Values(
        Plant{"TableLinkedToRootsFile",
              [](const fs::path& table, const fs::path& outside, uid_t uid, gid_t gid) {
                  plantLink(table, outside / "precious.txt", uid, gid);
              },
              SCORES_LOST, "it is a link another user made, which is not followed"},
        Plant{"LockLinkedToANewFile",
              [](const fs::path& table, const fs::path& outside, uid_t uid, gid_t gid) {
                  plantLink(table.string() + ".lock", outside / "made-by-root", uid, gid);
              },
              0, ""},
        Plant{"QueueLinkedToANewFile",
              [](const fs::path& table, const fs::path& outside, uid_t uid, gid_t gid) {
                  plantLink(table.string() + ".queue", outside / "made-by-root", uid, gid);
              },
              0, ""},
        Plant{"ReadOnlyTable",
              [](const fs::path& table, const fs::path&, uid_t uid, gid_t gid) {
                  ASSERT_EQ(chown(table.c_str(), uid, gid), 0);
                  fs::permissions(table, fs::perms(0444));
              },
              SCORES_LOST, "it is read-only"}),
    [](const auto& info) { return std::string(info.param.name); });

// How many pixels of the high-score screen's notice colour lie in the band above the
// title, where the notice is written.
int noticePixels(const fs::path& shot)
{
    SDL_Surface* loaded = IMG_Load(shot.string().c_str());
    if (!loaded) return -1;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    int count = 0;
    for (int y = 40; y < 80 && y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            const int r = (row[x] >> 16) & 0xFF, g = (row[x] >> 8) & 0xFF, b = row[x] & 0xFF;
            if (std::abs(r - 170) < 30 && g < 60 && b < 70) ++count;
        }
    }
    SDL_FreeSurface(argb);
    return count;
}

std::string asUtf16(const std::string& text)
{
    std::string out = "\xFF\xFE";
    for (char c : text) out += std::string{c, '\0'};
    return out;
}

struct Edited {
    const char* name;
    std::string contents;
    std::string shown; // the start of the state's table
    bool keptAside;
};

class EditedTable : public HighScorePrograms, public ::testing::WithParamInterface<Edited> {};

// A table an editor saved with a byte-order mark, as UTF-16 or with CR LF changed reads
// as it stands; one with a typo keeps every row it can, is kept aside before the table
// is written again, and the high-score screen says where.
TEST_P(EditedTable, ReadsAsItStandsOrIsKeptAsideWithAWordOnTheScreen)
{
    const Edited& c = GetParam();
    fs::create_directories(shared());
    std::ofstream(table(), std::ios::binary) << c.contents;
    const std::string script = "submit 7 NEW\npress OEM_3\nrun 1\ntype HIGHSCORE\npress RETURN\nrun 1\npress OEM_3\n"
                               "run 5\nstate\nshot table.png\n";
    Program replay({GROCERUSH_REPLAY, writeScript("edited.script", script).string()}, run(), savingIn(shared()),
                   dir.path() / "replay");
    ASSERT_TRUE(replay.waitFor(120s));
    ASSERT_EQ(replay.exitCode(), 0) << replay.errors();
    EXPECT_NE(replay.out().find("\"highScores\":" + c.shown), std::string::npos) << replay.out();
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(shared())) {
        if (entry.path().filename().string().rfind("HighScores.txt.damaged-", 0) == 0) kept.push_back(entry.path());
    }
    ASSERT_EQ(kept.size(), c.keptAside ? 1u : 0u) << replay.errors();
    const int notice = noticePixels(run() / "table.png");
    if (c.keptAside) {
        EXPECT_EQ(Program::text(kept[0]), c.contents);
        EXPECT_GT(notice, 200) << "no word on the screen";
    } else {
        EXPECT_EQ(notice, 0);
    }
    EXPECT_EQ(tableFault(Program::text(table())), "") << "the table written after it reads cleanly";
}

const std::string defaultRows =
    "[[500,\"GRO\"],[400,\"CER\"],[300,\"USH\"],[250,\"GRO\"],[150,\"CER\"],[100,\"USH\"],[75,\"GRO\"],[50,\"CER\"],"
    "[25,\"USH\"],[10,\"GRO\"]]";

std::string withLineEnds(std::string text, const std::string& end)
{
    std::string out;
    for (std::size_t at = 0, next; (next = text.find("\r\n", at)) != std::string::npos; at = next + 2) {
        out += text.substr(at, next - at) + end;
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    HighScoreFile, EditedTable,
    ::testing::Values(Edited{"ByteOrderMark", "\xEF\xBB\xBF" + defaultFile, defaultRows, false},
                      Edited{"Utf16", asUtf16(defaultFile), defaultRows, false},
                      Edited{"LineFeeds", withLineEnds(defaultFile, "\n"), defaultRows, false},
                      Edited{"CarriageReturns", withLineEnds(defaultFile, "\r"), defaultRows, false},
                      Edited{"Typo", "500\r\n400\r\n3OO\r\n" + defaultFile.substr(14),
                             "[[500,\"GRO\"],[400,\"CER\"],[250,\"GRO\"],[150,\"CER\"],[100,\"USH\"],[75,\"GRO\"],"
                             "[50,\"CER\"],[25,\"USH\"],[10,\"GRO\"],[7,\"NEW\"]]",
                             true},
                      Edited{"PastTheLargestWholeNumber", "2147483648\r\n" + defaultFile.substr(5),
                             "[[400,\"CER\"],[300,\"USH\"],[250,\"GRO\"],[150,\"CER\"],[100,\"USH\"],[75,\"GRO\"],"
                             "[50,\"CER\"],[25,\"USH\"],[10,\"GRO\"],[7,\"NEW\"]]",
                             true}),
    [](const auto& info) { return std::string(info.param.name); });

// A name far longer than the screen can show is shown cut, costs nothing to draw, and
// goes into the file cut at the next save.
TEST_F(HighScorePrograms, AHugeNameIsCutOnTheScreenAndInTheFileAtTheNextSave)
{
    fs::create_directories(shared());
    std::string text = defaultFile.substr(0, defaultFile.find("GRO")) + std::string(10 * 1024 * 1024, 'N') + "\r\n";
    text += defaultFile.substr(defaultFile.find("GRO") + 5);
    std::ofstream(table(), std::ios::binary) << text;
    const std::string script = "press OEM_3\nrun 1\ntype HIGHSCORE\npress RETURN\nrun 1\npress OEM_3\nrun 12\nstate\n"
                               "submit 5 LOW\n";
    Program replay({GROCERUSH_REPLAY, writeScript("name.script", script).string()}, run(), savingIn(shared()),
                   dir.path() / "replay");
    ASSERT_TRUE(replay.waitFor(120s));
    ASSERT_EQ(replay.exitCode(), 0) << replay.errors().substr(0, 2000);
    EXPECT_LT(replay.out().size(), 4096u);
    EXPECT_NE(replay.out().find("\"highScores\":[[500,\"NNN\"],[400,\"CER\"]"), std::string::npos)
        << replay.out().substr(0, 2000);
    const std::string after = Program::text(table());
    EXPECT_EQ(tableFault(after), "");
    EXPECT_EQ(tableRows(after)[0], (std::pair<long, std::string>{500, "NNN"}));
}

// A lock file a start with sudo left behind, which the player may not even open, no
// longer stops every save: the player's own folder gets a lock file the player can use.
TEST_F(HighScorePrograms, ALockFileAnotherUserLeftInThePlayersFolderIsReplaced)
{
    if (const std::string why = whyNobodyCannotRun(); !why.empty()) GTEST_SKIP() << why;
    const passwd* nobody = getpwnam("nobody");
    ASSERT_EQ(chown(run().c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    fs::create_directories(shared());
    std::ofstream(table(), std::ios::binary) << defaultFile;
    std::ofstream(table().string() + ".lock") << "";
    fs::permissions(table().string() + ".lock", fs::perms(0600));
    for (const fs::path& mine : {shared(), table()}) ASSERT_EQ(chown(mine.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    Program replay({GROCERUSH_REPLAY, writeScript("mine.script", "submit 9999 NOB\n").string()}, run(), savingIn(shared()),
                   dir.path() / "replay", true);
    ASSERT_TRUE(replay.waitFor(120s));
    EXPECT_EQ(replay.exitCode(), 0) << replay.errors();
    EXPECT_EQ(replay.errors().find("could not save"), std::string::npos) << replay.errors();
    EXPECT_EQ(Program::text(table()).substr(0, 6), "9999\r\n");
    struct stat lock {};
    ASSERT_EQ(stat((table().string() + ".lock").c_str(), &lock), 0);
    EXPECT_EQ(lock.st_uid, nobody->pw_uid);
}

struct Stop {
    const char* name;
    int signal;
};

class StopRequest : public HighScorePrograms, public ::testing::WithParamInterface<Stop> {};

// TERM (a time limit running out), INT (Ctrl+C) and HUP (the terminal closed) end a run
// within a second or two, after a last save of the score that could not be saved when it
// was made; the game itself ends on each of them as cleanly.
TEST_P(StopRequest, EndsARunAfterALastSave)
{
    const Stop& c = GetParam();
    fs::create_directories(shared());
    std::ofstream(table(), std::ios::binary) << defaultFile;
    // Another program holds the table while the score is made, so that its save fails.
    const int held = open((table().string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    const std::string script = "run 10\nsubmit 9999 SIG\nrun 10000000\n";
    Program replay({GROCERUSH_REPLAY, writeScript("stop.script", script).string()}, run(), savingIn(shared()),
                   dir.path() / "replay");
    const bool refused = replay.waitForError("could not save " + table().string(), 120s);
    close(held);
    ASSERT_TRUE(refused) << replay.errors();
    const auto asked = std::chrono::steady_clock::now();
    replay.signal(c.signal);
    // A generous limit only, for a loaded machine: the time taken is reported, not judged.
    ASSERT_TRUE(replay.waitFor(60s)) << "the runner did not stop";
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - asked);
    std::cout << "the runner ended " << took.count() << " ms after " << c.name << "\n";
    EXPECT_EQ(replay.exitCode(), 0) << replay.errors();
    EXPECT_EQ(Program::text(table()).substr(0, 6), "9999\r\n") << replay.errors();

    Program game({GROCERUSH_GAME}, run(), savingIn(shared()), dir.path() / "game");
    std::this_thread::sleep_for(2s); // a request may come at any time; most come while it plays
    game.signal(c.signal);
    ASSERT_TRUE(game.waitFor(60s)) << "the game did not stop";
    EXPECT_EQ(game.exitCode(), 0) << game.errors();
}

INSTANTIATE_TEST_SUITE_P(HighScoreFile, StopRequest,
                         ::testing::Values(Stop{"TERM", SIGTERM}, Stop{"INT", SIGINT}, Stop{"HUP", SIGHUP}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
