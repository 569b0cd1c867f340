#pragma once
// One of the game's programs started as a player (or a script) starts it: a process of
// its own, in a folder and an environment of the test's choosing, its output kept in
// files. It is killed if the test ends before it does.

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace testing_support {

using Environment = std::map<std::string, std::optional<std::string>>; // nullopt: removed

// A home, config, data and cache folder of its own under `home`, and SDL's headless
// drivers: a program started with it touches nothing of the developer's.
Environment sealedIn(const std::filesystem::path& home);

class RealProgram {
public:
    // `logs` + ".out" and ".err" keep its output. With `asNobody` it runs as the
    // ordinary user "nobody" (the test must be root).
    RealProgram(const std::vector<std::string>& command, const std::filesystem::path& folder, const Environment& changes,
                const std::filesystem::path& logs, bool asNobody = false);
    ~RealProgram();
    RealProgram(const RealProgram&) = delete;
    RealProgram& operator=(const RealProgram&) = delete;

    // True when the program ended within the time.
    bool waitFor(std::chrono::milliseconds limit);
    // True once its standard error holds `text`; false when it ended first, or after `limit`.
    bool waitForError(const std::string& text, std::chrono::milliseconds limit);
    void signal(int number) const;
    void kill9();
    pid_t pid() const { return child; }
    // The exit code, or 128 + the signal that ended it.
    int exitCode() const { return code; }
    bool endedBy(int signal) const { return endSignal == signal; }
    std::string out() const { return text(outFile); }
    std::string errors() const { return text(errFile); }
    static std::string text(const std::filesystem::path& file);

private:
    std::filesystem::path outFile, errFile;
    pid_t child = -1;
    bool done = false;
    int code = -1;
    int endSignal = 0;
};

// A test that starts programs: a folder of its own, and in it "run", the folder the
// programs start in, which holds the game's resources (by a link) as a checkout does.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    std::filesystem::path run() const { return dir.path() / "run"; }
    // Writes a replay script into the test's folder.
    std::filesystem::path writeScript(const std::string& name, const std::string& text) const;

    TempDir dir;
};

} // namespace testing_support
