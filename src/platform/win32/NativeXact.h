#pragma once
// The XACT 3 engine as the rest of the backend reaches it (see Native.h for why).

#include <cstdint>

namespace platform::win32 {

struct NativeXact;

// Starts COM for the thread and creates the engine from its registered class; null
// when either fails, with the reason in `result`.
NativeXact* createXactEngine(long& result);
// Whether the system has a sound output to play on (COM started by createXactEngine).
bool audioOutputPresent();
// Releases the engine (after its shut-down) and ends COM.
void releaseXactEngine(NativeXact* engine);
long xactInitialize(NativeXact* engine, std::uint32_t lookAheadTime, const void* globalSettings,
                    std::uint32_t globalSettingsSize);
long xactCreateInMemoryWaveBank(NativeXact* engine, const void* buffer, std::uint32_t size, std::uint32_t flags,
                                std::uint32_t allocAttributes, void** waveBank);
long xactCreateSoundBank(NativeXact* engine, const void* buffer, std::uint32_t size, std::uint32_t flags,
                         std::uint32_t allocAttributes, void** soundBank);
long xactDoWork(NativeXact* engine);
long xactShutDown(NativeXact* engine);
std::uint16_t xactCategory(NativeXact* engine, const char* friendlyName);
long xactSetVolume(NativeXact* engine, std::uint16_t category, float volume);
long xactPause(NativeXact* engine, std::uint16_t category, bool pause);

std::uint16_t xactCueIndex(void* soundBank, const char* friendlyName);
long xactPlay(void* soundBank, std::uint16_t cueIndex, std::uint32_t flags, std::int32_t timeOffset);
long xactStop(void* soundBank, std::uint16_t cueIndex, std::uint32_t flags);

} // namespace platform::win32
