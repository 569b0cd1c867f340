// The sound engine on the system's XACT 3 (NativeXact.cpp); the checks the game
// relies on are made before anything reaches it (common/SoundEngine.cpp).
#include "../common/NativeSound.h"

#include <cstdio>

#include "NativeXact.h"

namespace platform::native {

namespace {

HRESULT result(long value) { return static_cast<HRESULT>(value); }

class XactEngine final : public SoundEngine {
public:
    explicit XactEngine(win32::NativeXact* e) : engine(e) {}
    ~XactEngine() override { win32::releaseXactEngine(engine); }

    HRESULT initialize(const XACT_RUNTIME_PARAMETERS& parameters, bool& noDevice) override
    {
        // Without a sound device the engine's own start crashes on some systems: it is
        // not started at all.
        if (!win32::audioOutputPresent()) {
            noDevice = true;
            return S_OK;
        }
        return result(win32::xactInitialize(engine, parameters.lookAheadTime, parameters.pGlobalSettingsBuffer,
                                            parameters.globalSettingsBufferSize));
    }

    HRESULT createWaveBank(const void* buffer, DWORD size, DWORD flags, DWORD allocAttributes, void*& bank) override
    {
        return result(win32::xactCreateInMemoryWaveBank(engine, buffer, size, flags, allocAttributes, &bank));
    }

    HRESULT createSoundBank(const void* buffer, DWORD size, DWORD flags, DWORD allocAttributes, void*& bank) override
    {
        return result(win32::xactCreateSoundBank(engine, buffer, size, flags, allocAttributes, &bank));
    }

    XACTINDEX cueIndex(void* soundBank, const char* friendlyName) override
    {
        return win32::xactCueIndex(soundBank, friendlyName);
    }

    HRESULT play(void* soundBank, XACTINDEX cueIndex, DWORD flags, LONG timeOffset) override
    {
        return result(win32::xactPlay(soundBank, cueIndex, flags, timeOffset));
    }

    HRESULT stop(void* soundBank, XACTINDEX cueIndex, DWORD flags) override
    {
        return result(win32::xactStop(soundBank, cueIndex, flags));
    }

    HRESULT doWork() override { return result(win32::xactDoWork(engine)); }
    XACTCATEGORY category(const char* friendlyName) override { return win32::xactCategory(engine, friendlyName); }

    HRESULT setVolume(XACTCATEGORY category, XACTVOLUME volume) override
    {
        return result(win32::xactSetVolume(engine, category, volume));
    }

    HRESULT pause(XACTCATEGORY category, bool pause) override
    {
        return result(win32::xactPause(engine, category, pause));
    }

    HRESULT shutDown() override { return result(win32::xactShutDown(engine)); }

private:
    win32::NativeXact* engine;
};

} // namespace

HRESULT createSoundEngine(DWORD, std::unique_ptr<SoundEngine>& engine)
{
    long hr = 0;
    win32::NativeXact* created = win32::createXactEngine(hr);
    if (!created) {
        // The engine is not part of Windows itself; the player is told where it comes
        // from before the game says it cannot start its sound.
        constexpr long classNotRegistered = static_cast<long>(0x80040154u);
        if (hr == classNotRegistered) {
            std::fprintf(stderr, "Sound: the XACT 3.7 sound engine is not installed; it comes with Microsoft's "
                                 "DirectX End-User Runtime (June 2010).\n");
        }
        return FAILED(result(hr)) ? result(hr) : E_FAIL;
    }
    engine = std::make_unique<XactEngine>(created);
    return S_OK;
}

} // namespace platform::native
