#pragma once
// Shared set-up for the test programs: headless SDL drivers, a folder of the program's
// own as the working directory (the game finds the repository's resources/ there by a
// link), HOME and the XDG folders inside it, and small helpers.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// Sets the headless drivers (unless the caller chose others), points HOME and the XDG
// folders into the program's own folder and moves there: no test reads or writes the
// developer's settings, scores or caches, nor leaves anything in the checkout.
void prepareEnvironment();

std::filesystem::path repositoryRoot();
// The program's own working folder (made by prepareEnvironment, removed at exit): it
// holds the repository's resources by a link, so the game finds its data there.
const std::filesystem::path& workingFolder();

// A fresh, empty folder that is removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return dir; }

private:
    std::filesystem::path dir;
};

// A folder to run the game in: the repository's resources, and a saveFiles of its
// own, so that tests never share or touch the real high-score file. The working
// directory is the folder while the object lives.
class GameFolder {
public:
    GameFolder();
    ~GameFolder();
    const std::filesystem::path& path() const { return dir.path(); }

private:
    TempDir dir;
};

// Sets or clears one environment variable for the life of the object, then puts back
// what was there: a case that changes the environment leaves it as it found it.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    std::string name;
    std::optional<std::string> before;
};

// Writes an ARGB picture as PNG.
void writePng(const std::filesystem::path& file, int width, int height, const std::vector<std::uint32_t>& argb);

} // namespace testing_support
