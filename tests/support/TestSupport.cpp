/*
 * Builds one sandbox folder per process under the system temp directory, links the repository's
 * resources/ into it, points HOME and the XDG folders inside it, and makes it the working
 * directory. A GoogleTest global environment calls prepareEnvironment before the tests run.
 * workingFolder also calls it on first use, so calling either one first works. TempDir makes and
 * deletes uniquely named folders. GameFolder nests one as the working directory and puts the
 * sandbox back on exit. ScopedVariable saves one environment variable and restores it.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <utility>

namespace testing_support {

namespace {
// One per process: ctest runs every case in a process of its own, side by side.
std::optional<TempDir> sandbox;
} // namespace

void prepareEnvironment()
{
    // The final 0 keeps a driver the caller already set, while the XDG loop passes 1 so those
    // variables always point into the sandbox.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Pixel results must not depend on the machine's graphics driver.
    setenv("SDL_RENDER_DRIVER", "software", 0);
    // Only the first call creates the sandbox and its link; later calls just set the variables and
    // working directory again.
    if (!sandbox) {
        sandbox.emplace();
        std::filesystem::create_directory_symlink(repositoryRoot() / "resources", sandbox->path() / "resources");
    }
    // The game keeps its settings, scores and controller mappings in these; so do the
    // libraries under it their caches.
    for (const auto& [variable, folder] : {std::pair{"HOME", "home"}, {"XDG_CONFIG_HOME", "config"},
                                           {"XDG_DATA_HOME", "data"}, {"XDG_CACHE_HOME", "cache"},
                                           {"XDG_STATE_HOME", "state"}}) {
        setenv(variable, (sandbox->path() / folder).c_str(), 1);
    }
    std::filesystem::current_path(sandbox->path());
}

std::filesystem::path repositoryRoot() { return GROCERUSH_SOURCE_DIR; }

const std::filesystem::path& workingFolder()
{
    if (!sandbox) prepareEnvironment();
    return sandbox->path();
}

ScopedVariable::ScopedVariable(const char* name, const char* value) : name(name)
{
    if (const char* old = std::getenv(name)) before = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
}

ScopedVariable::~ScopedVariable()
{
    if (before) setenv(name.c_str(), before->c_str(), 1);
    else unsetenv(name.c_str());
}

TempDir::TempDir()
{
    std::random_device device;
    // The pid keeps parallel test processes apart, and the random number keeps several folders
    // within one process apart.
    dir = std::filesystem::temp_directory_path() / ("grocerush-test-" + std::to_string(getpid()) + "-" + std::to_string(device()));
    std::filesystem::create_directories(dir);
}

TempDir::~TempDir()
{
    std::error_code ignored;
    // Owner rights on the folder are added back first, so a test that removed them does not block
    // remove_all; errors go to ignored so the destructor never throws.
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(dir, ignored);
}

GameFolder::GameFolder()
{
    std::filesystem::create_directory_symlink(repositoryRoot() / "resources", dir.path() / "resources");
    std::filesystem::current_path(dir.path());
}

// Returns to the sandbox, not to wherever the working directory was before construction.
GameFolder::~GameFolder() { std::filesystem::current_path(workingFolder()); }

void writePng(const std::filesystem::path& file, int width, int height, const std::vector<std::uint32_t>& argb)
{
    // The surface reads the vector's pixels in place, with a pitch of width * 4 bytes, so argb
    // needs width * height values: a 3 x 2 picture needs 6 values and a pitch of 12.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(argb.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(IMG_SavePNG(surface, file.string().c_str()), 0);
    SDL_FreeSurface(surface);
}

} // namespace testing_support

namespace {
struct Environment : ::testing::Environment {
    void SetUp() override { testing_support::prepareEnvironment(); }
};
// Registering during static initialisation makes GoogleTest run SetUp before any test, and
// GoogleTest owns the Environment from then on.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new Environment);
} // namespace
