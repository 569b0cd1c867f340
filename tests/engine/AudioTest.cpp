/*
 * Tests the sound engine in two ways. The Captured fixture runs Audio through SDL's disk driver
 * and judges what was heard by the loudness of each tenth of a second of the written mix, using
 * the file's length as the clock for when each call was made. The SoundBanks tests run
 * checkWaveBank and checkSoundBank on the shipped banks as they are, cut short, paired with the
 * wrong wave bank, and changed one byte at a time. Every changed bank the checks accept is then
 * played through FACT directly. The last tests make engine creation fail and check how Audio and
 * Session report it.
 */
#include <FACT.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <thread>

#include "app/Session.h"
#include "engine/Audio.h"
#include "platform/Xact.h"
#include "platform/common/BankCheck.h"
#include "support/TestSupport.h"

namespace {

std::vector<unsigned char> readBank(const char* name)
{
    // A missing file gives an empty vector, because reading a stream that failed to open yields no
    // bytes.
    std::ifstream in(testing_support::repositoryRoot() / "resources" / "audio" / "win" / name, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// --- What the sound device really played, through SDL's disk driver ----------------

// The disk driver writes the mix (48 kHz stereo float) to a file, faster than real
// time with a short delay per buffer; the file's length is the clock.
class Captured : public ::testing::Test {
protected:
    // 48000 frames a second, each of 2 channels with a 4-byte float, gives 384000 bytes a second.
    static constexpr double RATE = 48000;
    static constexpr long BYTES_PER_SECOND = 48000 * 2 * 4;

    void SetUp() override
    {
        ASSERT_EQ(audio.initialize(), S_OK);
    }

    double position() const
    {
        struct stat s {};
        // For example, 192000 bytes gives 0.5 seconds. Before the driver has created the file, the
        // position is 0.
        return stat(file.c_str(), &s) == 0 ? static_cast<double>(s.st_size) / BYTES_PER_SECOND : 0;
    }
    // Lets this many seconds of sound be mixed, giving the engine its work meanwhile.
    void play(double seconds)
    {
        // The target is relative to the current length, so a call waits for that much new sound
        // whatever was mixed before it.
        const double until = position() + seconds;
        while (position() < until) {
            audio.run();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Loudness of each tenth of a second of the capture, from `from` seconds on.
    std::vector<double> loudness()
    {
        // The whole capture is read and cut into windows of a tenth of a second.
        std::ifstream in(file, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const float* samples = reinterpret_cast<const float*>(bytes.data());
        const std::size_t count = bytes.size() / sizeof(float);
        // 4800 frames times 2 interleaved channels gives 9600 samples per tenth. A partial window
        // at the end is dropped.
        const std::size_t window = static_cast<std::size_t>(RATE / 10) * 2;
        std::vector<double> rms;
        for (std::size_t at = 0; at + window <= count; at += window) {
            double sum = 0;
            for (std::size_t i = at; i < at + window; ++i) sum += samples[i] * samples[i];
            // One RMS value per tenth, over both channels together, so tenth i covers from i/10 to
            // (i+1)/10 seconds.
            rms.push_back(std::sqrt(sum / window));
        }
        return rms;
    }
    // A tenth counts as sounding when its RMS is above 0.005.
    static bool loud(double rms) { return rms > 0.005; }

    testing_support::TempDir dir;
    // Declared after `dir` so that the folder already exists. The variables below read its c_str,
    // so they must be declared after it.
    std::string file = (dir.path() / "mix.raw").string();
    // Set before the engine starts and put back after it has gone.
    testing_support::ScopedVariable driver{"SDL_AUDIODRIVER", "disk"}, output{"SDL_DISKAUDIOFILE", file.c_str()},
        delay{"SDL_DISKAUDIODELAY", "1"};
    Audio audio;
};

TEST_F(Captured, TheDingSoundsOnceAndEnds)
{
    // Half a second of silence comes before the cue, so the tenths before it can be checked quiet.
    play(0.5);
    const double started = position();
    audio.playCue(audioNS::DING);
    play(3);
    const auto rms = loudness();
    // The cue's first tenth, for example 0.5 s gives tenth 5. The next 25 tenths, 2.5 seconds,
    // must exist.
    const std::size_t start = static_cast<std::size_t>(started * 10);
    ASSERT_GT(rms.size(), start + 25);
    int loudTenths = 0;
    for (std::size_t i = start; i < start + 25; ++i) loudTenths += loud(rms[i]);
    EXPECT_GE(loudTenths, 3) << "it rings for a few tenths of a second";
    EXPECT_LE(loudTenths, 10) << "and then stops";
    // From 1.2 seconds after the cue onward, nothing may sound.
    for (std::size_t i = start + 12; i < rms.size(); ++i) EXPECT_FALSE(loud(rms[i])) << "tenth " << i - start;
    // The check stops one tenth short of the start, which leaves room for when the engine takes
    // the call and avoids wrapping when start is 0.
    for (std::size_t i = 0; i + 1 < start; ++i) EXPECT_FALSE(loud(rms[i]));
}

// waveSeconds is how long the cue's wave lasts. The test plays 1.5 seconds past that, so the music
// must carry on past its loop point.
struct MusicCase {
    const char* cue;
    double waveSeconds;
};

class CapturedMusic : public Captured, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(CapturedMusic, PlaysOnPastTheEndOfItsWaveUntilStoppedAndIsSilentAfter)
{
    const MusicCase& c = GetParam();
    play(0.3);
    const double started = position();
    audio.playCue(c.cue);
    play(c.waveSeconds + 1.5);
    const double stopped = position();
    audio.stopCue(c.cue);
    play(1.5);
    const auto rms = loudness();
    const auto tenth = [](double seconds) { return static_cast<std::size_t>(seconds * 10); };
    ASSERT_GT(rms.size(), tenth(stopped) + 10);
    // Allow a tenth either side for when the engine's thread takes the calls.
    int quiet = 0;
    // At most 3 quiet tenths between two tenths after the start and one before the stop.
    for (std::size_t i = tenth(started) + 2; i < tenth(stopped) - 1; ++i) quiet += !loud(rms[i]);
    EXPECT_LE(quiet, 3) << "the music keeps going through its loop point";
    // From three tenths after the stop onward, everything must be silent.
    for (std::size_t i = tenth(stopped) + 3; i < rms.size(); ++i) EXPECT_FALSE(loud(rms[i])) << "after the stop";
}

INSTANTIATE_TEST_SUITE_P(Audio, CapturedMusic,
                         ::testing::Values(MusicCase{audioNS::VICTORY_MUSIC, 13.7}, MusicCase{audioNS::TITLE_MUSIC, 48.0}),
                         [](const auto& info) { return std::string(info.param.cue == audioNS::TITLE_MUSIC ? "Title" : "Victory"); });

// Held while the player is away from the window, the music and the effects are silent,
// and go on when let go.
TEST_F(Captured, HeldSoundIsSilentAndGoesOnWhenLetGo)
{
    // The title music plays for a second, then is held for 1.5 seconds, then let go for a second.
    play(0.3);
    audio.playCue(audioNS::TITLE_MUSIC);
    play(1);
    const double held = position();
    audio.hold(true);
    play(1.5);
    const double letGo = position();
    audio.hold(false);
    play(1);
    const auto rms = loudness();
    const auto tenth = [](double seconds) { return static_cast<std::size_t>(seconds * 10); };
    ASSERT_GT(rms.size(), tenth(letGo) + 8);
    int loudTenths = 0;
    // At least 4 of the 5 tenths before the hold must sound.
    for (std::size_t i = tenth(held) - 6; i < tenth(held) - 1; ++i) loudTenths += loud(rms[i]);
    EXPECT_GE(loudTenths, 4) << "the music played before it was held";
    for (std::size_t i = tenth(held) + 2; i < tenth(letGo) - 1; ++i) EXPECT_FALSE(loud(rms[i])) << "held, tenth " << i;
    loudTenths = 0;
    // At least 5 of the 6 tenths after letting go must sound.
    for (std::size_t i = tenth(letGo) + 2; i < tenth(letGo) + 8; ++i) loudTenths += loud(rms[i]);
    EXPECT_GE(loudTenths, 5) << "it goes on when let go";
}

TEST_F(Captured, AnUnknownCuePlaysNothing)
{
    play(0.3);
    // A name the bank lacks, an empty name, and a stop for a cue never started must all leave the
    // mix silent.
    audio.playCue("DingDelay");
    audio.playCue("");
    audio.stopCue("nothing at all");
    play(1);
    for (double rms : loudness()) EXPECT_FALSE(loud(rms));
}

// --- Banks that are not what they should be -----------------------------------------

TEST(SoundBanks, OurOwnBanksPassTheChecks)
{
    // The sound bank is checked against the facts the wave bank check fills in, so the wave bank
    // must be checked first.
    const auto wave = readBank("Wave Bank.xwb");
    const auto sound = readBank("Sound Bank.xsb");
    platform::WaveBankFacts waves;
    platform::SoundBankFacts sounds;
    std::string why;
    ASSERT_TRUE(platform::checkWaveBank(wave.data(), wave.size(), waves, why)) << why;
    EXPECT_EQ(waves.entries, 3u);
    ASSERT_TRUE(platform::checkSoundBank(sound.data(), sound.size(), waves, sounds, why)) << why;
    EXPECT_EQ(sounds.cues, 3u);
}

TEST(SoundBanks, EveryTruncationOfEitherBankIsRefused)
{
    const auto wave = readBank("Wave Bank.xwb");
    const auto sound = readBank("Sound Bank.xsb");
    platform::WaveBankFacts waves;
    platform::SoundBankFacts sounds;
    std::string why;
    ASSERT_TRUE(platform::checkWaveBank(wave.data(), wave.size(), waves, why));
    // Every shorter length of the sound bank is refused, from 0 bytes up to one byte short.
    for (std::size_t length = 0; length < sound.size(); ++length) {
        EXPECT_FALSE(platform::checkSoundBank(sound.data(), length, waves, sounds, why)) << length;
    }
    // The wave bank is larger, so it is tried only at a chosen list of lengths, plus half its size
    // and one byte short.
    for (std::size_t length : {std::size_t{0}, std::size_t{3}, std::size_t{4}, std::size_t{12}, std::size_t{51},
                               std::size_t{52}, std::size_t{100}, std::size_t{147}, std::size_t{148}, std::size_t{160},
                               std::size_t{219}, std::size_t{220}, std::size_t{1000}, wave.size() / 2, wave.size() - 1}) {
        platform::WaveBankFacts cut;
        EXPECT_FALSE(platform::checkWaveBank(wave.data(), length, cut, why)) << length;
    }
    // No data at all is refused by both checks.
    EXPECT_FALSE(platform::checkWaveBank(nullptr, 0, waves, why));
    EXPECT_FALSE(platform::checkSoundBank(nullptr, 0, waves, sounds, why));
}

TEST(SoundBanks, ASoundBankForAnotherWaveBankOrWithTrailingBytesIsRefused)
{
    const auto sound = readBank("Sound Bank.xsb");
    // The sound bank is refused when the wave bank's name differs, when the wave bank has fewer
    // waves than its cues play, and when it has one extra byte at its end.
    platform::WaveBankFacts other{"Other Bank", 3};
    platform::SoundBankFacts sounds;
    std::string why;
    EXPECT_FALSE(platform::checkSoundBank(sound.data(), sound.size(), other, sounds, why));
    platform::WaveBankFacts fewer{"Wave Bank", 1}; // its cues play waves the bank does not have
    EXPECT_FALSE(platform::checkSoundBank(sound.data(), sound.size(), fewer, sounds, why));
    auto longer = sound;
    longer.push_back(0);
    platform::WaveBankFacts waves{"Wave Bank", 3};
    EXPECT_FALSE(platform::checkSoundBank(longer.data(), longer.size(), waves, sounds, why));
}

// Every one-byte change the checks let through is one the engine can live with: each
// such bank is loaded and every cue played and stopped, and the test must not crash.
TEST(SoundBanks, EveryChangedByteTheChecksAcceptIsSafeToPlay)
{
    // Nothing needs to be heard here, only played, so the dummy driver is used.
    const testing_support::ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
    const auto wave = readBank("Wave Bank.xwb");
    const auto sound = readBank("Sound Bank.xsb");
    platform::WaveBankFacts waves;
    std::string why;
    ASSERT_TRUE(platform::checkWaveBank(wave.data(), wave.size(), waves, why));

    FACTAudioEngine* engine = nullptr;
    // FACT is driven directly, so each bank the checks accept reaches the engine with nothing else
    // in between.
    ASSERT_EQ(FACTCreateEngine(0, &engine), 0u);
    FACTRuntimeParameters parameters{};
    parameters.lookAheadTime = FACT_ENGINE_LOOKAHEAD_DEFAULT;
    ASSERT_EQ(FACTAudioEngine_Initialize(engine, &parameters), 0u);
    FACTWaveBank* waveBank = nullptr;
    ASSERT_EQ(FACTAudioEngine_CreateInMemoryWaveBank(engine, wave.data(), static_cast<uint32_t>(wave.size()), 0, 0, &waveBank), 0u);

    int accepted = 0, refused = 0;
    // Moving the outer vector as it grows keeps each inner buffer in place, so the data of earlier
    // banks does not move.
    std::vector<std::vector<unsigned char>> keep; // the engine reads a bank in place
    for (std::size_t at = 0; at < sound.size(); ++at) {
        // Each byte is flipped once in all its bits and once in its lowest bit, which gives two
        // variants per byte.
        for (unsigned char change : {static_cast<unsigned char>(0xFF), static_cast<unsigned char>(0x01)}) {
            auto bank = sound;
            bank[at] ^= change;
            platform::SoundBankFacts facts;
            if (!platform::checkSoundBank(bank.data(), bank.size(), waves, facts, why)) {
                ++refused;
                continue;
            }
            ++accepted;
            keep.push_back(bank);
            FACTSoundBank* soundBank = nullptr;
            // The engine is given the copy kept in `keep`, since `bank` goes away at the end of
            // the loop pass.
            ASSERT_EQ(FACTAudioEngine_CreateSoundBank(engine, keep.back().data(), static_cast<uint32_t>(bank.size()), 0, 0,
                                                      &soundBank),
                      0u)
                << "byte " << at;
            // Every cue the check counted is played, given one round of work, and stopped at once.
            for (uint16_t cue = 0; cue < facts.cues; ++cue) {
                FACTSoundBank_Play(soundBank, cue, 0, 0, nullptr);
                FACTAudioEngine_DoWork(engine);
                FACTSoundBank_Stop(soundBank, cue, FACT_FLAG_STOP_IMMEDIATE);
            }
            FACTSoundBank_Destroy(soundBank);
        }
    }
    FACTAudioEngine_ShutDown(engine);
    FACTAudioEngine_Release(engine);
    EXPECT_GT(accepted, 50) << "names, volumes and unused fields may change";
    EXPECT_GT(refused, 200) << "offsets, counts and kinds may not";
}

TEST(Audio, AnEngineThatCannotStartIsAFailureOfItsOwn)
{
    // Creation fails until the switch is turned off at the end. The checks use EXPECT, so a
    // failure does not return early and skip the reset.
    platform::failSoundEngineCreation(true);
    Audio audio;
    EXPECT_EQ(audio.initialize(), E_FAIL);
    audio.playCue(audioNS::DING); // safe without banks
    // run must also cope with having no engine at all.
    audio.run();
    platform::failSoundEngineCreation(false);
}

// A Game whose per-frame steps do nothing, enough for Session to start it.
class ProbeGameForAudio : public Game {
public:
    void update() override {}
    void ai() override {}
    void collisions() override {}
    void render() override {}
};

TEST(Audio, TheGameReportsAnEngineThatCannotStart)
{
    platform::failSoundEngineCreation(true);
    app::Session session(new ProbeGameForAudio);
    try {
        // start must throw a GameError; if it returns, the test fails.
        session.start();
        FAIL() << "the game started without a sound engine";
    } catch (const GameError& e) {
        EXPECT_EQ(e.getMessage(), "Failed to initialise sound system.");
        EXPECT_EQ(e.getErrorCode(), gameErrorNS::FATAL_ERROR);
    }
    platform::failSoundEngineCreation(false);
}

} // namespace
