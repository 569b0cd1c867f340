// The sound engine on FAudio's copy of XACT; the checks the game relies on are made
// before anything reaches it (common/SoundEngine.cpp).
#include "../common/NativeSound.h"

#include <FACT.h>
#ifdef __EMSCRIPTEN__
#include <FACT_frame.h>
#endif

#include <cstdlib>
#include <string>

namespace platform::native {

namespace {

class FactEngine final : public SoundEngine {
public:
    explicit FactEngine(FACTAudioEngine* e) : engine(e) {}
    ~FactEngine() override { FACTAudioEngine_Release(engine); }

    HRESULT initialize(const XACT_RUNTIME_PARAMETERS& parameters, bool& noDevice) override
    {
        // The output is opened here rather than by the engine: when the engine's own
        // attempt fails it frees its mixer but keeps a pointer to it, and releasing
        // the engine afterwards writes into the freed block. An engine that was never
        // initialised touches nothing when released.
        FAudio* mixer = nullptr;
        FAudioMasteringVoice* output = nullptr;
        if (!openOutput(mixer, output)) {
            // The drivers that write nowhere (or to a file) always open; another that
            // does not has no device behind it.
            if (usingSilentOutput()) return E_FAIL;
            noDevice = true;
            return S_OK;
        }
        FACTRuntimeParameters p{};
        p.lookAheadTime = parameters.lookAheadTime;
        p.pGlobalSettingsBuffer = const_cast<void*>(parameters.pGlobalSettingsBuffer);
        p.globalSettingsBufferSize = parameters.globalSettingsBufferSize;
        p.pXAudio2 = mixer;
        p.pMasteringVoice = output;
        const auto hr = static_cast<HRESULT>(FACTAudioEngine_Initialize(engine, &p));
        if (FAILED(hr)) {
            // Refused before the engine took the output over: it is still ours.
            FAudioVoice_DestroyVoice(output);
            FAudio_Release(mixer);
        }
        return hr;
    }

    HRESULT createWaveBank(const void* buffer, DWORD size, DWORD flags, DWORD allocAttributes, void*& bank) override
    {
        FACTWaveBank* made = nullptr;
        const uint32_t hr = FACTAudioEngine_CreateInMemoryWaveBank(engine, buffer, size, flags, allocAttributes, &made);
        bank = made;
        return static_cast<HRESULT>(hr);
    }

    HRESULT createSoundBank(const void* buffer, DWORD size, DWORD flags, DWORD allocAttributes, void*& bank) override
    {
        FACTSoundBank* made = nullptr;
        const uint32_t hr = FACTAudioEngine_CreateSoundBank(engine, buffer, size, flags, allocAttributes, &made);
        bank = made;
        return static_cast<HRESULT>(hr);
    }

    XACTINDEX cueIndex(void* soundBank, const char* friendlyName) override
    {
        return FACTSoundBank_GetCueIndex(static_cast<FACTSoundBank*>(soundBank), friendlyName);
    }

    HRESULT play(void* soundBank, XACTINDEX cueIndex, DWORD flags, LONG timeOffset) override
    {
        return static_cast<HRESULT>(
            FACTSoundBank_Play(static_cast<FACTSoundBank*>(soundBank), cueIndex, flags, timeOffset, nullptr));
    }

    HRESULT stop(void* soundBank, XACTINDEX cueIndex, DWORD flags) override
    {
        return static_cast<HRESULT>(FACTSoundBank_Stop(static_cast<FACTSoundBank*>(soundBank), cueIndex, flags));
    }

    HRESULT doWork() override
    {
#ifdef __EMSCRIPTEN__
        // No threads in the browser: the cue updates the engine makes on a thread of
        // its own elsewhere are made here, once a frame.
        FACTAudioEngine_FrameUpdate(engine);
#endif
        return static_cast<HRESULT>(FACTAudioEngine_DoWork(engine));
    }

    XACTCATEGORY category(const char* friendlyName) override
    {
        return FACTAudioEngine_GetCategory(engine, friendlyName);
    }

    HRESULT setVolume(XACTCATEGORY category, XACTVOLUME volume) override
    {
        return static_cast<HRESULT>(FACTAudioEngine_SetVolume(engine, category, volume));
    }

    HRESULT pause(XACTCATEGORY category, bool pause) override
    {
        return static_cast<HRESULT>(FACTAudioEngine_Pause(engine, category, pause ? 1 : 0));
    }

    HRESULT shutDown() override { return static_cast<HRESULT>(FACTAudioEngine_ShutDown(engine)); }

private:
    // The mixer and its output voice on the first device, or false with nothing left open.
    static bool openOutput(FAudio*& mixer, FAudioMasteringVoice*& output)
    {
        mixer = nullptr;
        output = nullptr;
        if (FAudioCreate(&mixer, 0, FAUDIO_DEFAULT_PROCESSOR) != 0 || !mixer) {
            mixer = nullptr;
            return false;
        }
        if (FAudio_CreateMasteringVoice(mixer, &output, FAUDIO_DEFAULT_CHANNELS, FAUDIO_DEFAULT_SAMPLERATE, 0, 0, nullptr) != 0
            || !output) {
            output = nullptr;
            FAudio_Release(mixer);
            mixer = nullptr;
            return false;
        }
        return true;
    }

    static bool usingSilentOutput()
    {
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        return driver && (std::string(driver) == "dummy" || std::string(driver) == "disk");
    }

    FACTAudioEngine* engine;
};

} // namespace

HRESULT createSoundEngine(DWORD creationFlags, std::unique_ptr<SoundEngine>& engine)
{
    FACTAudioEngine* created = nullptr;
    if (FACTCreateEngine(creationFlags, &created) != 0 || !created) return E_FAIL;
    engine = std::make_unique<FactEngine>(created);
    return S_OK;
}

} // namespace platform::native
