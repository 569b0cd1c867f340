// The Options screen's volumes as a player hears them: the real replay runner records
// the game's sound through SDL's disk driver while the effects volume is stepped down,
// and each step's sound is measured in the recording.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The loudest sample of each sound in the recording (48 kHz stereo floats), a sound
// being what lies between stretches of a tenth of a second or more of silence.
std::vector<float> peaksOfEachSound(const std::string& bytes)
{
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    constexpr float SILENT = 1e-3f;
    constexpr std::size_t GAP = 48000 / 10 * 2;
    std::vector<float> peaks;
    std::size_t quiet = GAP;
    for (float s : samples) {
        const float size = std::fabs(s);
        if (size <= SILENT) {
            ++quiet;
            continue;
        }
        if (quiet >= GAP) peaks.push_back(0);
        quiet = 0;
        peaks.back() = std::max(peaks.back(), size);
    }
    return peaks;
}

} // namespace

TEST(OptionsSound, TheEffectsAreHeardAtEachNewVolumeAndTheFileKeepsIt)
{
    testing_support::TempDir dir;
    fs::create_symlink(testing_support::repositoryRoot() / "resources", dir.path() / "resources");
    fs::create_directories(dir.path() / "config" / "grocerush");
    std::ofstream(dir.path() / "config" / "grocerush" / "settings.cfg") << "# turned down for the night\n";
    std::string script = "run 710\npress Down\nrun 1\npress Down\nrun 1\npress Enter\nrun 1\n";
    // The music goes to nothing first (the title music is playing), in silence.
    for (int i = 0; i < 10; ++i) script += "press Left\nrun 1\n";
    script += "sleep 600\npress Down\nrun 1\n";
    // Then the effects, one step at a time, each step's sound left to end.
    for (int i = 0; i < 7; ++i) script += "press Left\nrun 1\nsleep 900\n";
    script += "settings\n";
    std::ofstream(dir.path() / "steps.script") << script;

    const std::string command = "cd '" + dir.path().string() + "' && HOME='" + dir.path().string() + "/home' XDG_CONFIG_HOME='"
                                + dir.path().string() + "/config' SDL_DISKAUDIODELAY=10 '" GROCERUSH_REPLAY
                                "' --settings --sound sound.raw steps.script > out.txt 2> errors.txt";
    ASSERT_EQ(std::system(command.c_str()), 0) << readAll(dir.path() / "errors.txt");
    EXPECT_NE(readAll(dir.path() / "out.txt").find("\"musicVolume\":0,\"effectsVolume\":30"), std::string::npos);

    const std::vector<float> peaks = peaksOfEachSound(readAll(dir.path() / "sound.raw"));
    ASSERT_GE(peaks.size(), 7u) << "one sound for each step of the effects";
    const std::vector<float> steps(peaks.end() - 7, peaks.end());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const float volume = 90.0f - 10.0f * static_cast<float>(i);
        EXPECT_NEAR(steps[i] / steps[0], volume / 90.0f, 0.04f) << "the sound at effects volume " << volume;
    }

    const std::string saved = readAll(dir.path() / "config" / "grocerush" / "settings.cfg");
    EXPECT_EQ(saved.rfind("# turned down for the night\n", 0), 0u) << saved;
    EXPECT_NE(saved.find("\nmusic_volume = 0\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\neffects_volume = 30\n"), std::string::npos) << saved;
}
