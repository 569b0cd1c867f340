// The sound engine the game sees, the same on every backend: the engines' own parsers
// trust every size, offset and index they are given, so nothing reaches the system's
// engine (platform::native::SoundEngine) that has not passed the checks here.
#include "NativeSound.h"

#include <cstdio>
#include <string>
#include <vector>

#include "BankCheck.h"

namespace {

bool failCreation = false;
bool toldSilent = false;

class WaveBank final : public IXACT3WaveBank {
public:
    explicit WaveBank(platform::WaveBankFacts f) : facts(std::move(f)) {}
    platform::WaveBankFacts facts;
};

class SoundBank final : public IXACT3SoundBank {
public:
    // A bank of a silent engine has nothing behind it: no cue is found, nothing plays.
    SoundBank(platform::native::SoundEngine* e, void* b, std::uint32_t c) : engine(e), bank(b), cues(c) {}

    XACTINDEX GetCueIndex(const char* friendlyName) override
    {
        if (!bank || !friendlyName) return XACTINDEX_INVALID;
        return engine->cueIndex(bank, friendlyName);
    }

    HRESULT Play(XACTINDEX cueIndex, DWORD flags, LONG timeOffset) override
    {
        // The engine plays whatever index it is given, off the end of its tables too.
        if (!bank || cueIndex >= cues) return E_INVALIDARG;
        return engine->play(bank, cueIndex, flags, timeOffset);
    }

    HRESULT Stop(XACTINDEX cueIndex, DWORD flags) override
    {
        if (!bank || cueIndex >= cues) return E_INVALIDARG;
        return engine->stop(bank, cueIndex, flags);
    }

    platform::native::SoundEngine* engine;
    void* bank;
    std::uint32_t cues;
};

class Engine final : public IXACT3Engine {
public:
    // Without a system engine (none is installed) it plays silently.
    explicit Engine(std::unique_ptr<platform::native::SoundEngine> e) : engine(std::move(e)) {}
    ~Engine() override { ShutDown(); }

    HRESULT Initialize(const XACT_RUNTIME_PARAMETERS* parameters) override
    {
        if (!parameters || initialized) return E_FAIL;
        bool noDevice = false;
        if (engine) {
            const HRESULT hr = engine->initialize(*parameters, noDevice);
            if (FAILED(hr)) return hr;
        }
        if (noDevice || !engine) {
            // No sound device or no engine here: the game still plays, silently. The
            // banks are still checked, so a damaged one is refused as anywhere else.
            if (!toldSilent) {
                std::fprintf(stderr, "%s",
                             engine ? "Sound: no audio output device could be opened; playing without sound.\n"
                                    : "Sound: the XACT sound engine is missing (it comes with Microsoft's DirectX "
                                      "End-User Runtime (June 2010)); playing without sound.\n");
                toldSilent = true;
            }
            silent = true;
        }
        initialized = true;
        return S_OK;
    }

    HRESULT CreateInMemoryWaveBank(const void* buffer, DWORD size, DWORD flags, DWORD allocAttributes,
                                   IXACT3WaveBank** waveBank) override
    {
        if (!waveBank) return E_INVALIDARG;
        *waveBank = nullptr;
        if (!initialized || !waveBanks.empty()) return XACTENGINE_E_NOTREADY;
        platform::WaveBankFacts facts;
        std::string why;
        if (!buffer || !platform::checkWaveBank(static_cast<const unsigned char*>(buffer), size, facts, why)) {
            std::fprintf(stderr, "Sound: wave bank refused (%s).\n", buffer ? why.c_str() : "no bytes");
            return XACTENGINE_E_INVALIDDATA;
        }
        if (!silent) {
            void* bank = nullptr;
            const HRESULT hr = engine->createWaveBank(buffer, size, flags, allocAttributes, bank);
            if (FAILED(hr) || !bank) return FAILED(hr) ? hr : E_FAIL;
        }
        waveBanks.push_back(std::make_unique<WaveBank>(facts));
        *waveBank = waveBanks.back().get();
        return S_OK;
    }

    HRESULT CreateSoundBank(const void* buffer, DWORD size, DWORD flags, DWORD allocAttributes,
                            IXACT3SoundBank** soundBank) override
    {
        if (!soundBank) return E_INVALIDARG;
        *soundBank = nullptr;
        if (!initialized || waveBanks.empty() || !soundBanks.empty()) return XACTENGINE_E_NOTREADY;
        platform::SoundBankFacts facts;
        std::string why;
        if (!buffer
            || !platform::checkSoundBank(static_cast<const unsigned char*>(buffer), size, waveBanks.front()->facts, facts,
                                         why)) {
            std::fprintf(stderr, "Sound: sound bank refused (%s).\n", buffer ? why.c_str() : "no bytes");
            return XACTENGINE_E_INVALIDDATA;
        }
        void* bank = nullptr;
        if (!silent) {
            const HRESULT hr = engine->createSoundBank(buffer, size, flags, allocAttributes, bank);
            if (FAILED(hr) || !bank) return FAILED(hr) ? hr : E_FAIL;
        }
        soundBanks.push_back(std::make_unique<SoundBank>(engine.get(), bank, facts.cues));
        *soundBank = soundBanks.back().get();
        return S_OK;
    }

    HRESULT DoWork() override
    {
        if (!initialized) return E_FAIL;
        return silent ? S_OK : engine->doWork();
    }

    XACTCATEGORY GetCategory(const char* friendlyName) override
    {
        if (!initialized || silent || !friendlyName) return XACTCATEGORY_INVALID;
        return engine->category(friendlyName);
    }

    HRESULT SetVolume(XACTCATEGORY category, XACTVOLUME volume) override
    {
        // The engine takes any index and volume on trust; the game's loudness is 0 to 1.
        if (!initialized || silent || category == XACTCATEGORY_INVALID) return E_INVALIDARG;
        if (!(volume >= 0.0f)) volume = 0.0f;
        return engine->setVolume(category, volume);
    }

    HRESULT Pause(XACTCATEGORY category, bool pause) override
    {
        if (!initialized || silent || category == XACTCATEGORY_INVALID) return E_INVALIDARG;
        return engine->pause(category, pause);
    }

    HRESULT ShutDown() override
    {
        if (!initialized) return S_OK;
        // The engine's shut-down destroys its banks; forget them first.
        for (auto& bank : soundBanks) bank->bank = nullptr;
        soundBanks.clear();
        waveBanks.clear();
        initialized = false;
        if (silent) {
            silent = false;
            return S_OK;
        }
        return engine->shutDown();
    }

private:
    std::unique_ptr<platform::native::SoundEngine> engine;
    bool initialized = false;
    bool silent = false; // no sound device or no engine: the system's engine was never started
    std::vector<std::unique_ptr<WaveBank>> waveBanks;
    std::vector<std::unique_ptr<SoundBank>> soundBanks;
};

} // namespace

HRESULT XACT3CreateEngine(DWORD creationFlags, std::unique_ptr<IXACT3Engine>& engine)
{
    engine.reset();
    if (failCreation) return E_FAIL;
    std::unique_ptr<platform::native::SoundEngine> created;
    // A Windows without the DirectX End-User Runtime has no XACT engine registered.
    if (FAILED(platform::native::createSoundEngine(creationFlags, created))) created.reset();
    engine = std::make_unique<Engine>(std::move(created));
    return S_OK;
}

void platform::failSoundEngineCreation(bool fail) { failCreation = fail; }
