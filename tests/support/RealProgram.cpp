/*
 * Starts one of the game's programs as a child process by fork and execve and tracks it until it
 * is reaped. The constructor builds argv and an environment from this process's own, with each
 * named change removed or replaced. The child opens the two log files, changes folder, resets
 * signals and execs. waitFor polls waitpid and records the exit code once; kill9 and the
 * destructor make sure a child never outlives its object. ProgramTest gives each test a run folder
 * linked to the repository's resources.
 */
#include "RealProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace testing_support {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

Environment sealedIn(const fs::path& home)
{
    // Creates the three folders before they are handed to the child; the two nullopt entries strip
    // those variables from its environment.
    for (const char* folder : {"config", "data", "cache"}) fs::create_directories(home / folder);
    return {{"HOME", home.string()},
            {"XDG_CONFIG_HOME", (home / "config").string()},
            {"XDG_DATA_HOME", (home / "data").string()},
            {"XDG_CACHE_HOME", (home / "cache").string()},
            {"GROCERUSH_SAVE_DIR", std::nullopt},
            {"SDL_GAMECONTROLLERCONFIG_FILE", std::nullopt},
            {"SDL_VIDEODRIVER", "dummy"},
            {"SDL_AUDIODRIVER", "dummy"}};
}

RealProgram::RealProgram(const std::vector<std::string>& command, const fs::path& folder, const Environment& changes,
                         const fs::path& logs, bool asNobody)
    : outFile(logs.string() + ".out"), errFile(logs.string() + ".err")
{
    std::vector<std::string> args;
    // execve does not search PATH, so argv[0] must be a path: setpriv's own when running as
    // nobody, otherwise the command's first word.
    if (asNobody) args = {"/usr/bin/setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"};
    args.insert(args.end(), command.begin(), command.end());
    std::vector<std::string> env;
    // Every inherited entry whose name appears in changes is dropped, then only the set values are
    // added, so a nullopt removes the variable. An entry with no '=' is compared as a whole.
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (!changes.count(entry.substr(0, entry.find('=')))) env.push_back(entry);
    }
    for (const auto& [name, value] : changes) {
        if (value) env.push_back(name + "=" + *value);
    }
    // argv and envp point into args and env, which stay alive in the child's copy of memory until
    // execve.
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    child = fork();
    if (child == 0) {
        // The logs open before chdir, so relative log paths resolve against the test's folder.
        // Exit code 126 marks a failed open or chdir and 127 a failed exec, both seen later
        // through exitCode.
        const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0 || chdir(folder.c_str()) != 0) _exit(126);
        dup2(out, 1);
        dup2(err, 2);
        // Signals as a player's shell leaves them, whatever the test runner does with its own.
        sigset_t none;
        sigemptyset(&none);
        // Clears any blocked signals and restores default handlers, since both the mask and
        // ignored dispositions survive exec.
        sigprocmask(SIG_SETMASK, &none, nullptr);
        for (const int s : {SIGTERM, SIGINT, SIGHUP, SIGPIPE}) ::signal(s, SIG_DFL);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
}

RealProgram::~RealProgram()
{
    if (!done) kill9();
}

bool RealProgram::waitFor(std::chrono::milliseconds limit)
{
    // Polls every 5 ms. Once the child is reaped, done stays true and later calls return true at
    // once; a limit of 0 checks just once.
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            done = true;
            endSignal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
            code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

bool RealProgram::waitForError(const std::string& text, std::chrono::milliseconds limit)
{
    const auto until = std::chrono::steady_clock::now() + limit;
    // Rereads the whole error file on each poll. When the program has ended or time is up, one
    // last read decides the result.
    while (errors().find(text) == std::string::npos) {
        if (waitFor(0ms) || std::chrono::steady_clock::now() > until) return errors().find(text) != std::string::npos;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

void RealProgram::signal(int number) const
{
    // After reaping, the pid may belong to another process, so no signal is sent then.
    if (!done) ::kill(child, number);
}

void RealProgram::kill9()
{
    ::kill(child, SIGKILL);
    int status = 0;
    // Blocks until the child is reaped, and records SIGKILL as the end so exitCode reads 137.
    waitpid(child, &status, 0);
    done = true;
    endSignal = SIGKILL;
    code = 128 + SIGKILL;
}

std::string RealProgram::text(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void ProgramTest::SetUp()
{
    fs::create_directories(run());
    // Fails if the run folder already holds a resources link, so SetUp runs once per fresh
    // TempDir.
    fs::create_directory_symlink(repositoryRoot() / "resources", run() / "resources");
}

fs::path ProgramTest::writeScript(const std::string& name, const std::string& text) const
{
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // its path is returned.
    std::ofstream(dir.path() / name) << text;
    return dir.path() / name;
}

} // namespace testing_support
