/*
 * Starts the XACT audio engine through COM and passes the game's calls straight to it and to its
 * sound banks. The engine and sound bank interfaces are declared here by hand, so their method
 * order must match the engine's tables exactly, or a call lands in the wrong slot.
 * createXactEngine starts COM on the calling thread, makes the engine and wraps both in a
 * NativeXact, which releaseXactEngine tears down in reverse order. The remaining functions are
 * thin forwarders that dereference the engine or bank unchecked, so they take only a non-null
 * object from createXactEngine or xactCreateSoundBank.
 */
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <mmdeviceapi.h>
#include <objbase.h>

#include "NativeXact.h"

namespace platform::win32 {

// The few parts of XACT 3.7 the game uses, declared from its documentation: the
// engine is a COM object (IUnknown's three methods, then its own in their documented
// order); a sound bank is a plain interface the engine owns. They are implemented
// elsewhere only, so they must not be in an unnamed namespace: the compiler would
// then know every class derived from them (none) and drop the calls.

struct XactRuntimeParameters {
    // Fields in the engine's own order; only the look-ahead time and global settings are filled,
    // and the rest stay null or zero.
    DWORD lookAheadTime;
    void* globalSettingsBuffer;
    DWORD globalSettingsBufferSize;
    DWORD globalSettingsFlags;
    DWORD globalSettingsAllocAttributes;
    void* readFileCallback;
    void* getOverlappedResultCallback;
    void* notificationCallback;
    const wchar_t* rendererId;
    void* xaudio2;
    void* masteringVoice;
};

// Not a COM interface: there is no reference counting, and Destroy ends a bank in place of
// Release.
struct XactSoundBank {
    virtual WORD STDMETHODCALLTYPE GetCueIndex(const char* friendlyName) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetNumCues(WORD* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCueProperties(WORD cueIndex, void* properties) = 0;
    virtual HRESULT STDMETHODCALLTYPE Prepare(WORD cueIndex, DWORD flags, LONG timeOffset, void** cue) = 0;
    virtual HRESULT STDMETHODCALLTYPE Play(WORD cueIndex, DWORD flags, LONG timeOffset, void** cue) = 0;
    virtual HRESULT STDMETHODCALLTYPE Stop(WORD cueIndex, DWORD flags) = 0;
    virtual HRESULT STDMETHODCALLTYPE Destroy() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetState(DWORD* state) = 0;
};

// Derives from IUnknown, so the engine's first three slots are QueryInterface, AddRef and Release,
// and Release is what frees it.
struct XactEngine : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetRendererCount(WORD* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRendererDetails(WORD index, void* details) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFinalMixFormat(void* format) = 0;
    virtual HRESULT STDMETHODCALLTYPE Initialize(const XactRuntimeParameters* parameters) = 0;
    virtual HRESULT STDMETHODCALLTYPE ShutDown() = 0;
    virtual HRESULT STDMETHODCALLTYPE DoWork() = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateSoundBank(const void* buffer, DWORD size, DWORD flags, DWORD allocAttributes,
                                                      XactSoundBank** soundBank) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateInMemoryWaveBank(const void* buffer, DWORD size, DWORD flags,
                                                             DWORD allocAttributes, void** waveBank) = 0;
    // Unused here, declared only to keep the later methods in their places.
    virtual HRESULT STDMETHODCALLTYPE CreateStreamingWaveBank(const void* parameters, void** waveBank) = 0;
    virtual HRESULT STDMETHODCALLTYPE PrepareWave(DWORD flags, const wchar_t* path, WORD packetSize, DWORD alignment,
                                                  DWORD playOffset, BYTE loopCount, void** wave) = 0;
    virtual HRESULT STDMETHODCALLTYPE PrepareInMemoryWave(DWORD flags, const void* entry, DWORD* seekTable,
                                                          BYTE* waveData, DWORD playOffset, BYTE loopCount,
                                                          void** wave) = 0;
    virtual HRESULT STDMETHODCALLTYPE PrepareStreamingWave(DWORD flags, const void* entry, const void* parameters,
                                                           DWORD alignment, DWORD* seekTable, DWORD playOffset,
                                                           BYTE loopCount, void** wave) = 0;
    virtual HRESULT STDMETHODCALLTYPE RegisterNotification(const void* description) = 0;
    virtual HRESULT STDMETHODCALLTYPE UnRegisterNotification(const void* description) = 0;
    virtual WORD STDMETHODCALLTYPE GetCategory(const char* friendlyName) = 0;
    virtual HRESULT STDMETHODCALLTYPE Stop(WORD category, DWORD flags) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetVolume(WORD category, float volume) = 0;
    virtual HRESULT STDMETHODCALLTYPE Pause(WORD category, BOOL pause) = 0;
};

namespace {

// {BCC782BC-6492-4C22-8C35-F5D72FE73C6E}: the engine.
const CLSID engineClass = {0xbcc782bc, 0x6492, 0x4c22, {0x8c, 0x35, 0xf5, 0xd7, 0x2f, 0xe7, 0x3c, 0x6e}};
// {02860630-BF3B-42A8-B14E-91EDA2F51EA5}: the debug engine.
const CLSID debugEngineClass = {0x02860630, 0xbf3b, 0x42a8, {0xb1, 0x4e, 0x91, 0xed, 0xa2, 0xf5, 0x1e, 0xa5}};
// {B1EE676A-D9CD-4D2A-89A8-FA53EB9E480B}: IXACT3Engine.
const IID engineInterface = {0xb1ee676a, 0xd9cd, 0x4d2a, {0x89, 0xa8, 0xfa, 0x53, 0xeb, 0x9e, 0x48, 0x0b}};

// A developer's machine may ask for the debug engine through the registry.
bool debugEngineWanted()
{
    HKEY key = nullptr;
    // A missing key means the ordinary engine.
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\XACT", 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    DWORD value = 0, size = sizeof value, type = 0;
    // The value counts only if it is exactly four bytes and not zero; its registry type is not
    // checked.
    const bool set = RegQueryValueExA(key, "DebugEngine", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size)
                         == ERROR_SUCCESS
                     && size == sizeof value && value != 0;
    RegCloseKey(key);
    return set;
}

} // namespace

struct NativeXact {
    // Holds one reference to the engine, dropped by releaseXactEngine.
    XactEngine* engine = nullptr;
    // Whether CoInitializeEx succeeded here, so that CoUninitialize is called only to balance it.
    bool comStarted = false;
};

NativeXact* createXactEngine(long& result)
{
    auto* made = new NativeXact;
    // S_FALSE, meaning COM was already started on this thread, counts as success and is balanced
    // too; a thread already in another apartment model fails here and no engine is made.
    made->comStarted = SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
    if (!made->comStarted) {
        result = E_FAIL;
        delete made;
        return nullptr;
    }
    void* engine = nullptr;
    HRESULT hr = E_FAIL;
    const bool debug = debugEngineWanted();
    // If the debug engine is asked for but cannot be made, the ordinary one is tried before giving
    // up.
    hr = CoCreateInstance(debug ? debugEngineClass : engineClass, nullptr, CLSCTX_INPROC_SERVER, engineInterface, &engine);
    if (FAILED(hr) && debug) {
        hr = CoCreateInstance(engineClass, nullptr, CLSCTX_INPROC_SERVER, engineInterface, &engine);
    }
    if (FAILED(hr) || !engine) {
        // A success code with no object still reports failure, as E_FAIL.
        result = FAILED(hr) ? hr : E_FAIL;
        // COM is ended on every failure path, so a null return leaves nothing to release.
        CoUninitialize();
        delete made;
        return nullptr;
    }
    made->engine = static_cast<XactEngine*>(engine);
    result = S_OK;
    return made;
}

bool audioOutputPresent()
{
    // {BCDE0395-E52F-467C-8E3D-C4579291692E} and {A95664D2-9614-4F35-A746-DE8DB63617E6}.
    const CLSID enumeratorClass = {0xbcde0395, 0xe52f, 0x467c, {0x8e, 0x3d, 0xc4, 0x57, 0x92, 0x91, 0x69, 0x2e}};
    const IID enumeratorInterface = {0xa95664d2, 0x9614, 0x4f35, {0xa7, 0x46, 0xde, 0x8d, 0xb6, 0x36, 0x17, 0xe6}};
    void* made = nullptr;
    // Without the device list the engine's own start is left to tell.
    if (FAILED(CoCreateInstance(enumeratorClass, nullptr, CLSCTX_INPROC_SERVER, enumeratorInterface, &made)) || !made) {
        return true;
    }
    auto* enumerator = static_cast<IMMDeviceEnumerator*>(made);
    IMMDevice* device = nullptr;
    // eRender with eConsole asks for the default output for ordinary playback; when that call
    // fails, as when no output device exists, the answer is false.
    const HRESULT hr = enumerator->GetDefaultAudioEndpoint(eRender, eConsole, &device);
    if (device) device->Release();
    enumerator->Release();
    return SUCCEEDED(hr);
}

void releaseXactEngine(NativeXact* engine)
{
    if (!engine) return;
    // The engine is released before COM is ended on this thread, which must happen in that order.
    if (engine->engine) engine->engine->Release();
    if (engine->comStarted) CoUninitialize();
    delete engine;
}

long xactInitialize(NativeXact* engine, std::uint32_t lookAheadTime, const void* globalSettings,
                    std::uint32_t globalSettingsSize)
{
    // Value-initialised, so every callback, the renderer name and the XAudio2 and mastering voice
    // pointers are null.
    XactRuntimeParameters parameters{};
    parameters.lookAheadTime = lookAheadTime;
    // The const_cast only fits the field's type; the buffer is handed on, not changed here.
    parameters.globalSettingsBuffer = const_cast<void*>(globalSettings);
    parameters.globalSettingsBufferSize = globalSettingsSize;
    return engine->engine->Initialize(&parameters);
}

long xactCreateInMemoryWaveBank(NativeXact* engine, const void* buffer, std::uint32_t size, std::uint32_t flags,
                                std::uint32_t allocAttributes, void** waveBank)
{
    return engine->engine->CreateInMemoryWaveBank(buffer, size, flags, allocAttributes, waveBank);
}

long xactCreateSoundBank(NativeXact* engine, const void* buffer, std::uint32_t size, std::uint32_t flags,
                         std::uint32_t allocAttributes, void** soundBank)
{
    // Received through the typed interface and handed out untyped; *soundBank is written even when
    // creation fails.
    XactSoundBank* bank = nullptr;
    const HRESULT hr = engine->engine->CreateSoundBank(buffer, size, flags, allocAttributes, &bank);
    *soundBank = bank;
    return hr;
}

// Runs the engine's periodic work, so it has to be called regularly while audio plays.
long xactDoWork(NativeXact* engine) { return engine->engine->DoWork(); }
long xactShutDown(NativeXact* engine) { return engine->engine->ShutDown(); }
// Returns the engine's index for a named category, the value xactSetVolume and xactPause take.
std::uint16_t xactCategory(NativeXact* engine, const char* friendlyName)
{
    return engine->engine->GetCategory(friendlyName);
}
long xactSetVolume(NativeXact* engine, std::uint16_t category, float volume)
{
    return engine->engine->SetVolume(category, volume);
}
long xactPause(NativeXact* engine, std::uint16_t category, bool pause)
{
    return engine->engine->Pause(category, pause ? TRUE : FALSE);
}

// Returns the sound bank's index for a named cue, the value xactPlay and xactStop take.
std::uint16_t xactCueIndex(void* soundBank, const char* friendlyName)
{
    return static_cast<XactSoundBank*>(soundBank)->GetCueIndex(friendlyName);
}

long xactPlay(void* soundBank, std::uint16_t cueIndex, std::uint32_t flags, std::int32_t timeOffset)
{
    // No cue object is asked for, so a played cue cannot be reached afterwards except by stopping
    // it through its index.
    return static_cast<XactSoundBank*>(soundBank)->Play(cueIndex, flags, timeOffset, nullptr);
}

long xactStop(void* soundBank, std::uint16_t cueIndex, std::uint32_t flags)
{
    return static_cast<XactSoundBank*>(soundBank)->Stop(cueIndex, flags);
}

} // namespace platform::win32
