/*
 * Reads the wave bank and the sound bank whole into memory, creates the sound engine and both
 * banks from those buffers, and then plays and stops cues by name. The volume and hold settings
 * are stored even when there is no engine, and are applied to the music and default categories
 * whenever one exists. run has to be called regularly so the engine can do its work. Every play or
 * stop request is counted by cue name, whether or not the banks loaded.
 */
#include "Audio.h"

#include <string>

#include "platform/Files.h"

namespace {

// Only a regular file: a pipe or a device in place of a bank must not hold up the start.
bool readWholeFile(const char* gamePath, std::string& bytes)
{
    // An empty file counts as a failure, so a zero-length bank is reported the same way as a
    // missing one.
    return platform::readWholeFile(platform::nativePath(gamePath), bytes, 0x7FFFFFFF) == platform::ReadResult::ok
        && !bytes.empty();
}

} // namespace

// There is no component system to start on this platform; the flag stays for the
// shape of the start-up and shut-down order.
Audio::Audio() : waveBank(nullptr), soundBank(nullptr), cueIndex(0), coInitialized(true) {}

Audio::~Audio()
{
    // The engine is shut down before the two buffers are cleared, because it plays from them.
    if (xactEngine) {
        xactEngine->ShutDown();
        xactEngine.reset();
    }
    soundBankData.clear();
    waveBankData.clear();
}

HRESULT Audio::initialize()
{
    if (!coInitialized) return E_FAIL;
    HRESULT result = XACT3CreateEngine(0, xactEngine);
    if (FAILED(result) || !xactEngine) return E_FAIL;

    XACT_RUNTIME_PARAMETERS parameters{};
    parameters.lookAheadTime = XACT_ENGINE_LOOKAHEAD_DEFAULT;
    result = xactEngine->Initialize(&parameters);
    if (FAILED(result)) return result;

    // After a failure here the engine stays alive without banks, so playCue and stopCue only count
    // their requests.
    if (!readWholeFile(audioNS::WAVE_BANK, waveBankData)) return HRESULT_FILE_NOT_FOUND;
    result = xactEngine->CreateInMemoryWaveBank(waveBankData.data(), static_cast<DWORD>(waveBankData.size()), 0, 0,
                                                &waveBank);
    if (FAILED(result) || !waveBank) return HRESULT_FILE_NOT_FOUND;

    if (!readWholeFile(audioNS::SOUND_BANK, soundBankData)) return HRESULT_FILE_NOT_FOUND;
    result = xactEngine->CreateSoundBank(soundBankData.data(), static_cast<DWORD>(soundBankData.size()), 0, 0, &soundBank);
    if (FAILED(result) || !soundBank) return HRESULT_FILE_NOT_FOUND;
    // Volumes set before initialize are applied now that the engine exists.
    applyVolumes();
    return S_OK;
}

void Audio::setVolumes(int music, int effects)
{
    musicVolume = music;
    effectsVolume = effects;
    applyVolumes();
}

void Audio::applyVolumes()
{
    if (!xactEngine) return;
    // Clamps the volume and turns it into a fraction: 150 becomes 1.0, -5 becomes 0, and 40
    // becomes 0.4.
    const auto scale = [](int volume) { return static_cast<float>(volume < 0 ? 0 : volume > 100 ? 100 : volume) / 100.0f; };
    const XACTCATEGORY music = xactEngine->GetCategory(audioNS::MUSIC_CATEGORY);
    if (music != XACTCATEGORY_INVALID) xactEngine->SetVolume(music, scale(musicVolume));
    const XACTCATEGORY effects = xactEngine->GetCategory(audioNS::EFFECTS_CATEGORY);
    if (effects != XACTCATEGORY_INVALID) xactEngine->SetVolume(effects, scale(effectsVolume));
}

void Audio::hold(bool hold)
{
    // Asking for the state it is already in does nothing, so Pause is never sent twice. The flag
    // is still recorded when there is no engine.
    if (hold == held) return;
    held = hold;
    if (!xactEngine) return;
    for (const char* name : {audioNS::MUSIC_CATEGORY, audioNS::EFFECTS_CATEGORY}) {
        const XACTCATEGORY category = xactEngine->GetCategory(name);
        if (category != XACTCATEGORY_INVALID) xactEngine->Pause(category, held);
    }
}

void Audio::run()
{
    if (xactEngine) xactEngine->DoWork();
}

Audio::CueCount& Audio::count(const char* cue)
{
    // A null cue is counted under the empty name.
    const std::string name = cue ? cue : "";
    if (const CueCount* c = find(name)) return const_cast<CueCount&>(*c);
    // The search is linear. A name not seen before is appended with both counts at zero, and
    // counts.back() is then the new entry.
    counts.push_back(CueCount{name, 0, 0});
    return counts.back();
}

const Audio::CueCount* Audio::find(const std::string& cue) const
{
    for (const CueCount& c : counts) {
        if (c.cue == cue) return &c;
    }
    return nullptr;
}

int Audio::timesPlayed(const std::string& cue) const
{
    const CueCount* c = find(cue);
    return c ? c->played : 0;
}

int Audio::timesStopped(const std::string& cue) const
{
    const CueCount* c = find(cue);
    return c ? c->stopped : 0;
}

void Audio::playCue(const char* cue)
{
    // The request is counted before the bank check, so the counts still work when the sound failed
    // to load.
    ++count(cue).played;
    if (!soundBank) return;
    cueIndex = soundBank->GetCueIndex(cue);
    soundBank->Play(cueIndex, 0, 0);
}

void Audio::stopCue(const char* cue)
{
    ++count(cue).stopped;
    if (!soundBank) return;
    cueIndex = soundBank->GetCueIndex(cue);
    soundBank->Stop(cueIndex, XACT_FLAG_SOUNDBANK_STOP_IMMEDIATE);
}
