/*
 * Puts the XACT 3 interfaces the game uses in front of the native engine, and every bank must pass
 * the shared bank checks before the native parser sees it. XACT3CreateEngine wraps a native engine
 * in Win32Engine. Initialize must come first, then one wave bank, then one sound bank checked
 * against that wave bank's facts. With no audio output the engine runs silent: banks are still
 * checked and handed out, but no call reaches the native engine. ShutDown clears both banks and
 * the ready state so the sequence can start again, and the destructor shuts down and releases the
 * engine.
 */
#include "../Xact.h"

#include <cstdio>
#include <string>
#include <vector>

#include "../common/BankCheck.h"
#include "NativeXact.h"

namespace platform::win32 {

namespace {

// Set through failSoundEngineCreation; it makes XACT3CreateEngine fail before createXactEngine,
// and with it COM, is ever reached.
bool failCreation = false;
// Keeps the no-device notice to one print per run, across every engine made.
bool toldSilent = false;

class Win32WaveBank final : public IXACT3WaveBank {
public:
    // Holds the facts checkWaveBank derived, which the later sound bank is checked against.
    explicit Win32WaveBank(WaveBankFacts f) : facts(std::move(f)) {}
    WaveBankFacts facts;
};

class Win32SoundBank final : public IXACT3SoundBank {
public:
    // bank is null for a silent engine and after ShutDown. cues is the count checkSoundBank found,
    // and it bounds every Play and Stop.
    Win32SoundBank(void* b, std::uint32_t c) : bank(b), cues(c) {}

    XACTINDEX GetCueIndex(const char* friendlyName) override
    {
        // A silent or shut-down bank finds no cue and answers XACTINDEX_INVALID.
        if (!bank || !friendlyName) return XACTINDEX_INVALID;
        return xactCueIndex(bank, friendlyName);
    }

    HRESULT Play(XACTINDEX cueIndex, DWORD flags, LONG timeOffset) override
    {
        // The engine plays whatever index it is given, off the end of its tables too.
        if (!bank || cueIndex >= cues) return E_INVALIDARG;
        return static_cast<HRESULT>(xactPlay(bank, cueIndex, flags, timeOffset));
    }

    HRESULT Stop(XACTINDEX cueIndex, DWORD flags) override
    {
        // Example: with cues 12, index 12 or higher returns E_INVALIDARG, and a null bank refuses
        // every index.
        if (!bank || cueIndex >= cues) return E_INVALIDARG;
        return static_cast<HRESULT>(xactStop(bank, cueIndex, flags));
    }

    void* bank;
    std::uint32_t cues;
};

class Win32Engine final : public IXACT3Engine {
public:
    explicit Win32Engine(NativeXact* e) : engine(e) {}
    ~Win32Engine() override
    {
        // ShutDown returns at once when the engine is not initialized, so an earlier explicit
        // ShutDown is not repeated here.
        ShutDown();
        releaseXactEngine(engine);
    }

    HRESULT Initialize(const XACT_RUNTIME_PARAMETERS* parameters) override
    {
        // A second Initialize fails until ShutDown clears initialized.
        if (!engine || !parameters || initialized) return E_FAIL;
        if (!audioOutputPresent()) {
            // No sound device here: the game still plays, silently. The banks are
            // still checked, so a damaged one is refused as anywhere else.
            if (!toldSilent) {
                std::fprintf(stderr, "Sound: no audio output device could be opened; playing without sound.\n");
                toldSilent = true;
            }
            silent = true;
            initialized = true;
            return S_OK;
        }
        const HRESULT hr = static_cast<HRESULT>(xactInitialize(engine, parameters->lookAheadTime,
                                                               parameters->pGlobalSettingsBuffer,
                                                               parameters->globalSettingsBufferSize));
        // Only a successful native start marks the engine ready; a failure leaves it open to
        // another Initialize.
        initialized = SUCCEEDED(hr);
        return hr;
    }

    HRESULT CreateInMemoryWaveBank(const void* buffer, DWORD size, DWORD flags, DWORD allocAttributes,
                                   IXACT3WaveBank** waveBank) override
    {
        if (!waveBank) return E_INVALIDARG;
        *waveBank = nullptr;
        // Only one wave bank is allowed per initialization; another call is refused until
        // ShutDown.
        if (!initialized || !waveBanks.empty()) return XACTENGINE_E_NOTREADY;
        // The engine's parser trusts every size and offset it reads: it sees only a
        // bank that has passed our own checks.
        WaveBankFacts facts;
        std::string why;
        if (!checkWaveBank(static_cast<const unsigned char*>(buffer), size, facts, why)) {
            std::fprintf(stderr, "Sound: wave bank refused (%s).\n", why.c_str());
            return XACTENGINE_E_INVALIDDATA;
        }
        if (!silent) {
            void* bank = nullptr;
            const HRESULT hr =
                static_cast<HRESULT>(xactCreateInMemoryWaveBank(engine, buffer, size, flags, allocAttributes, &bank));
            if (FAILED(hr) || !bank) return FAILED(hr) ? hr : E_FAIL;
        }
        // A silent engine gets a bank object too, carrying the checked facts the sound bank needs.
        waveBanks.push_back(std::make_unique<Win32WaveBank>(facts));
        *waveBank = waveBanks.back().get();
        return S_OK;
    }

    HRESULT CreateSoundBank(const void* buffer, DWORD size, DWORD flags, DWORD allocAttributes,
                            IXACT3SoundBank** soundBank) override
    {
        if (!soundBank) return E_INVALIDARG;
        *soundBank = nullptr;
        // The wave bank must exist first because the sound bank is checked against its facts, and
        // only one sound bank is allowed.
        if (!initialized || waveBanks.empty() || !soundBanks.empty()) return XACTENGINE_E_NOTREADY;
        SoundBankFacts facts;
        std::string why;
        if (!checkSoundBank(static_cast<const unsigned char*>(buffer), size, waveBanks.front()->facts, facts, why)) {
            std::fprintf(stderr, "Sound: sound bank refused (%s).\n", why.c_str());
            return XACTENGINE_E_INVALIDDATA;
        }
        // A silent engine's bank has no cues to find: nothing plays.
        void* bank = nullptr;
        if (!silent) {
            const HRESULT hr = static_cast<HRESULT>(xactCreateSoundBank(engine, buffer, size, flags, allocAttributes, &bank));
            if (FAILED(hr) || !bank) return FAILED(hr) ? hr : E_FAIL;
        }
        soundBanks.push_back(std::make_unique<Win32SoundBank>(bank, facts.cues));
        *soundBank = soundBanks.back().get();
        return S_OK;
    }

    HRESULT DoWork() override
    {
        if (!engine || !initialized) return E_FAIL;
        // A silent engine has nothing to pump and reports success.
        return silent ? S_OK : static_cast<HRESULT>(xactDoWork(engine));
    }

    XACTCATEGORY GetCategory(const char* friendlyName) override
    {
        // A silent engine has no categories, so SetVolume and Pause receive XACTCATEGORY_INVALID
        // and refuse.
        if (!engine || !initialized || silent || !friendlyName) return XACTCATEGORY_INVALID;
        return xactCategory(engine, friendlyName);
    }

    HRESULT SetVolume(XACTCATEGORY category, XACTVOLUME volume) override
    {
        // The engine takes any index and volume on trust; the game's loudness is 0 to 1.
        if (!engine || !initialized || silent || category == XACTCATEGORY_INVALID) return E_INVALIDARG;
        // Written as a negated comparison so NaN is caught too. For example, -0.5 and NaN both
        // become 0, while values above 1 pass through as given.
        if (!(volume >= 0.0f)) volume = 0.0f;
        return static_cast<HRESULT>(xactSetVolume(engine, category, volume));
    }

    HRESULT Pause(XACTCATEGORY category, bool pause) override
    {
        if (!engine || !initialized || silent || category == XACTCATEGORY_INVALID) return E_INVALIDARG;
        return static_cast<HRESULT>(xactPause(engine, category, pause));
    }

    HRESULT ShutDown() override
    {
        if (!engine || !initialized) return S_OK;
        // The engine's shut-down destroys its banks; forget them first.
        for (auto& bank : soundBanks) bank->bank = nullptr;
        soundBanks.clear();
        waveBanks.clear();
        // initialized is cleared before the native shut-down, so a failing shut-down still leaves
        // the wrapper open to a fresh Initialize.
        initialized = false;
        // A silent engine never started the native engine. Resetting silent lets the next
        // Initialize test the audio output again.
        if (silent) {
            silent = false;
            return S_OK;
        }
        return static_cast<HRESULT>(xactShutDown(engine));
    }

private:
    NativeXact* engine;
    bool initialized = false;
    bool silent = false; // no sound device: the native engine was never started
    std::vector<std::unique_ptr<Win32WaveBank>> waveBanks;
    std::vector<std::unique_ptr<Win32SoundBank>> soundBanks;
};

} // namespace

} // namespace platform::win32

HRESULT XACT3CreateEngine(DWORD, std::unique_ptr<IXACT3Engine>& engine)
{
    engine.reset();
    if (platform::win32::failCreation) return E_FAIL;
    long hr = 0;
    platform::win32::NativeXact* created = platform::win32::createXactEngine(hr);
    // A null engine with a success code still gives E_FAIL, so a caller never gets S_OK without an
    // engine.
    if (!created) return FAILED(static_cast<HRESULT>(hr)) ? static_cast<HRESULT>(hr) : E_FAIL;
    engine = std::make_unique<platform::win32::Win32Engine>(created);
    return S_OK;
}

void platform::failSoundEngineCreation(bool fail) { platform::win32::failCreation = fail; }
