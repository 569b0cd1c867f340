#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/Audio.h"
#include "support/TestSupport.h"

namespace {

// What one cue sounds like at given volumes, captured by SDL's disk driver (48 kHz
// stereo float, written faster than real time; the file's length is the clock).
std::vector<float> capture(const std::filesystem::path& file, const char* cue, int music, int effects, double seconds)
{
    const testing_support::ScopedVariable driver("SDL_AUDIODRIVER", "disk"), output("SDL_DISKAUDIOFILE", file.c_str()),
        delay("SDL_DISKAUDIODELAY", "1");
    constexpr double BYTES_PER_SECOND = 48000 * 2 * 4;
    const auto position = [&] {
        struct stat s {};
        return stat(file.c_str(), &s) == 0 ? static_cast<double>(s.st_size) / BYTES_PER_SECOND : 0.0;
    };
    {
        Audio audio;
        EXPECT_EQ(audio.initialize(), S_OK);
        audio.setVolumes(music, effects);
        audio.playCue(cue);
        const double until = position() + seconds;
        while (position() < until) {
            audio.run();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

constexpr float SILENT = 1e-4f;

// The cue's first second from its first sound on, as the sum of the sample sizes.
double amplitude(const std::vector<float>& samples)
{
    std::size_t start = 0;
    while (start < samples.size() && std::fabs(samples[start]) <= SILENT) ++start;
    start -= start % 2; // a whole stereo frame
    const std::size_t end = std::min(samples.size(), start + 48000 * 2);
    double sum = 0;
    for (std::size_t i = start; i < end; ++i) sum += std::fabs(samples[i]);
    return sum;
}

float loudest(const std::vector<float>& samples)
{
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

struct VolumeCase {
    const char* name;
    const char* cue;
    bool music; // which of the two volumes the cue follows
};

class Volume : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(Volume, FiftyIsHalfTheAmplitudeOfAHundredAndZeroIsSilent)
{
    const VolumeCase& c = GetParam();
    testing_support::TempDir dir;
    const auto at = [&](int volume, int other, const char* file) {
        return c.music ? capture(dir.path() / file, c.cue, volume, other, 1.6)
                       : capture(dir.path() / file, c.cue, other, volume, 1.6);
    };
    const auto full = at(100, 100, "full.raw");
    const auto half = at(50, 100, "half.raw");
    const auto none = at(0, 100, "none.raw");
    // The other category's volume has nothing to do with this cue.
    const auto otherDown = at(100, 0, "other.raw");

    const double fullAmplitude = amplitude(full);
    ASSERT_GT(loudest(full), 0.05f) << "the cue is heard at full volume";
    EXPECT_NEAR(amplitude(half) / fullAmplitude, 0.5, 0.02);
    EXPECT_LE(loudest(none), SILENT);
    EXPECT_NEAR(amplitude(otherDown) / fullAmplitude, 1.0, 0.02);
}

INSTANTIATE_TEST_SUITE_P(Audio, Volume,
                         ::testing::Values(VolumeCase{"TitleMusic", audioNS::TITLE_MUSIC, true},
                                           VolumeCase{"VictoryMusic", audioNS::VICTORY_MUSIC, true},
                                           VolumeCase{"Ding", audioNS::DING, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
