// The high-score file as real programs use it: two replay runners saving into one
// folder at once, runners killed in the middle of saves, the folder an installed game
// chooses, and files and folders a player may not write (run as an ordinary user).

#include <gtest/gtest.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "support/TestSupport.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

extern char** environ;

namespace {

const std::string defaultFile =
    "500\r\n400\r\n300\r\n250\r\n150\r\n100\r\n75\r\n50\r\n25\r\n10\r\n"
    "GRO\r\nCER\r\nUSH\r\nGRO\r\nCER\r\nUSH\r\nGRO\r\nCER\r\nUSH\r\nGRO\r\n";

using Environment = std::map<std::string, std::optional<std::string>>; // nullopt: removed

// One program started in a folder of its own choosing, its output kept in files.
class Program {
public:
    Program(const std::vector<std::string>& command, const fs::path& folder, const Environment& changes,
            const fs::path& logs, bool asNobody = false)
        : outFile(logs.string() + ".out"), errFile(logs.string() + ".err")
    {
        std::vector<std::string> args;
        if (asNobody) args = {"/usr/bin/setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"};
        args.insert(args.end(), command.begin(), command.end());
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            if (!changes.count(entry.substr(0, entry.find('=')))) env.push_back(entry);
        }
        for (const auto& [name, value] : changes) {
            if (value) env.push_back(name + "=" + *value);
        }
        std::vector<char*> argv, envp;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        pid = fork();
        if (pid == 0) {
            const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out < 0 || err < 0 || chdir(folder.c_str()) != 0) _exit(126);
            dup2(out, 1);
            dup2(err, 2);
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
    }
    ~Program()
    {
        if (!done) kill9();
    }

    // True when the program ended within the time.
    bool waitFor(std::chrono::milliseconds limit)
    {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!done) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                done = true;
                code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                break;
            }
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(5ms);
        }
        return true;
    }
    void kill9()
    {
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        done = true;
        code = 128 + SIGKILL;
    }
    int exitCode() const { return code; }
    std::string out() const { return text(outFile); }
    std::string errors() const { return text(errFile); }
    static std::string text(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    fs::path outFile, errFile;
    pid_t pid = -1;
    bool done = false;
    int code = -1;
};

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

class HighScorePrograms : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(run());
        fs::create_directory_symlink(testing_support::repositoryRoot() / "resources", run() / "resources");
    }
    fs::path run() const { return dir.path() / "run"; }
    fs::path shared() const { return dir.path() / "shared"; }
    fs::path table() const { return shared() / "HighScores.txt"; }
    fs::path writeScript(const std::string& name, const std::string& text) const
    {
        std::ofstream(dir.path() / name) << text;
        return dir.path() / name;
    }
    Environment savingIn(const fs::path& folder) const
    {
        return {{"GROCERUSH_SAVE_DIR", folder.string()}, {"XDG_DATA_HOME", (dir.path() / "data").string()}};
    }
    // The ordinary user to run the game as (root may write where a player may not), or
    // null with the reason there is none here.
    const passwd* ordinaryUser(std::string& why) const
    {
        const passwd* nobody = getpwnam("nobody");
        if (geteuid() != 0) why = "needs root to run the game as another user";
        else if (!nobody || access("/usr/bin/setpriv", X_OK) != 0) why = "no user 'nobody' or no setpriv";
        if (!why.empty()) return nullptr;
        // A checkout inside a private home folder is out of the ordinary user's reach.
        Program probe({"/bin/sh", "-c", "test -x \"$0\" && test -r \"$1\"", GROCERUSH_REPLAY,
                       (testing_support::repositoryRoot() / "resources" / "images" / "highscore.png").string()},
                      dir.path(), {}, dir.path() / "probe", true);
        if (!probe.waitFor(60s) || probe.exitCode() != 0) why = "'nobody' cannot reach the runner or the pictures";
        if (!why.empty()) return nullptr;
        fs::permissions(dir.path(), fs::perms::all);
        return nobody;
    }

    testing_support::TempDir dir;
};

TEST_F(HighScorePrograms, TwoRunnersSavingIntoOneFolderAtOnceLoseNoEntryAndNeverLeaveAMalformedFile)
{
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
    Program first({GROCERUSH_REPLAY, writeScript("a.script", scripts[0]).string()}, run(), savingIn(shared()), dir.path() / "a");
    Program second({GROCERUSH_REPLAY, writeScript("b.script", scripts[1]).string()}, run(), savingIn(shared()), dir.path() / "b");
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
    std::vector<std::string> listing;
    for (const auto& entry : fs::directory_iterator(shared())) listing.push_back(entry.path().filename().string());
    std::sort(listing.begin(), listing.end());
    EXPECT_EQ(listing, (std::vector<std::string>{"HighScores.txt", "HighScores.txt.lock"}));
}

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
        EXPECT_TRUE(name == "HighScores.txt" || name == "HighScores.txt.lock") << name;
    }
}

TEST_F(HighScorePrograms, AnInstalledGameKeepsItsTableInTheUsersDataFolderAndMakesNothingWhereItStarts)
{
    const fs::path elsewhere = dir.path() / "home";
    fs::create_directories(elsewhere);
    Environment environment{{"GROCERUSH_SAVE_DIR", std::nullopt}, {"XDG_DATA_HOME", (dir.path() / "data").string()}};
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

// Unpacked where the player may not write (another user's folder, a system folder), the
// game keeps its table in the player's own data folder rather than losing it.
TEST_F(HighScorePrograms, AGameFolderThePlayerMayNotWriteSendsTheTableToThePlayersFolder)
{
    std::string why;
    if (!ordinaryUser(why)) GTEST_SKIP() << why;
    fs::permissions(run(), fs::perms(0755)); // root's, as the folder a package or an administrator made
    Environment environment{{"GROCERUSH_SAVE_DIR", std::nullopt}, {"XDG_DATA_HOME", (dir.path() / "data").string()}};
    Program replay({GROCERUSH_REPLAY, writeScript("one.script", "submit 4242 RO\nstate\n").string()}, run(),
                   environment, dir.path() / "replay", true);
    ASSERT_TRUE(replay.waitFor(120s));
    ASSERT_EQ(replay.exitCode(), 0) << replay.errors();
    EXPECT_NE(replay.out().find("\"highScores\":[[4242,\"RO\"]"), std::string::npos) << replay.out();
    EXPECT_EQ(Program::text(dir.path() / "data" / "grocerush" / "HighScores.txt").substr(0, 6), "4242\r\n");
    EXPECT_FALSE(fs::exists(run() / "saveFiles"));
    EXPECT_EQ(replay.errors().find("could not save"), std::string::npos) << replay.errors();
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
        EXPECT_EQ(replay.exitCode(), 0) << replay.errors();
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
    std::string why;
    const passwd* nobody = ordinaryUser(why);
    if (!nobody) GTEST_SKIP() << why;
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
    ASSERT_EQ(replay.exitCode(), 0) << replay.errors();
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

} // namespace
