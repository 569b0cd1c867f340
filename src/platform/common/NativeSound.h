#pragma once
// The sound engine as each backend has it from the system: XACT 3 through COM on
// Windows, FAudio's copy of it elsewhere. The engine the game sees (SoundEngine.cpp)
// is common: it checks every call and every bank before one reaches these, keeps
// the banks, and plays silently where there is no sound device.

#include <memory>

#include "../Xact.h"

namespace platform::native {

class SoundEngine {
public:
    virtual ~SoundEngine() = default;
    // Starts the engine on the system's sound output. Where no sound device can be
    // opened, `noDevice` is set and S_OK returned with nothing started.
    virtual HRESULT initialize(const XACT_RUNTIME_PARAMETERS& parameters, bool& noDevice) = 0;
    virtual HRESULT createWaveBank(const void* buffer, DWORD size, DWORD flags, DWORD allocAttributes, void*& bank) = 0;
    virtual HRESULT createSoundBank(const void* buffer, DWORD size, DWORD flags, DWORD allocAttributes, void*& bank) = 0;
    virtual XACTINDEX cueIndex(void* soundBank, const char* friendlyName) = 0;
    virtual HRESULT play(void* soundBank, XACTINDEX cueIndex, DWORD flags, LONG timeOffset) = 0;
    virtual HRESULT stop(void* soundBank, XACTINDEX cueIndex, DWORD flags) = 0;
    virtual HRESULT doWork() = 0;
    virtual XACTCATEGORY category(const char* friendlyName) = 0;
    virtual HRESULT setVolume(XACTCATEGORY category, XACTVOLUME volume) = 0;
    virtual HRESULT pause(XACTCATEGORY category, bool pause) = 0;
    // Stops a started engine; its banks go with it.
    virtual HRESULT shutDown() = 0;
};

// The system's engine, not started yet; a failure code when the system has none.
HRESULT createSoundEngine(DWORD creationFlags, std::unique_ptr<SoundEngine>& engine);

} // namespace platform::native
