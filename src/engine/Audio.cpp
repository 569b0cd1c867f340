#include "Audio.h"

#include <string>

#include "platform/Files.h"

// There is no component system to start on this platform; the flag stays for the
// shape of the start-up and shut-down order.
Audio::Audio() : waveBank(nullptr), soundBank(nullptr), cueIndex(0), coInitialized(true) {}

Audio::~Audio()
{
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

    result = readBank(audioNS::WAVE_BANK, waveBankData);
    if (FAILED(result)) return result;
    result = xactEngine->CreateInMemoryWaveBank(waveBankData.data(), static_cast<DWORD>(waveBankData.size()), 0, 0,
                                                &waveBank);
    if (FAILED(result) || !waveBank) {
        bankProblem = platform::nativePath(audioNS::WAVE_BANK) + ": it is damaged, not a wave bank the game can play";
        return FAILED(result) ? result : E_FAIL;
    }

    result = readBank(audioNS::SOUND_BANK, soundBankData);
    if (FAILED(result)) return result;
    result = xactEngine->CreateSoundBank(soundBankData.data(), static_cast<DWORD>(soundBankData.size()), 0, 0, &soundBank);
    if (FAILED(result) || !soundBank) {
        bankProblem = platform::nativePath(audioNS::SOUND_BANK)
                      + ": it is damaged, or does not belong with the wave bank beside it";
        return FAILED(result) ? result : E_FAIL;
    }
    applyVolumes();
    return S_OK;
}

HRESULT Audio::readBank(const char* gamePath, std::string& bytes)
{
    // Read as every file is: a pipe or a device in place of a bank must not hold up the start.
    const std::string file = platform::nativePath(gamePath);
    std::string why;
    const platform::ReadResult read = platform::readWholeFile(file, bytes, audioNS::MAX_BANK_BYTES, &why);
    if (read == platform::ReadResult::ok && bytes.empty()) {
        bankProblem = file + ": it is empty";
        return E_FAIL;
    }
    if (read == platform::ReadResult::ok) return S_OK;
    bankProblem = file + ": " + why;
    return read == platform::ReadResult::missing ? HRESULT_FILE_NOT_FOUND : E_FAIL;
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
    const auto scale = [](int volume) { return static_cast<float>(volume < 0 ? 0 : volume > 100 ? 100 : volume) / 100.0f; };
    const XACTCATEGORY music = xactEngine->GetCategory(audioNS::MUSIC_CATEGORY);
    if (music != XACTCATEGORY_INVALID) xactEngine->SetVolume(music, scale(musicVolume));
    const XACTCATEGORY effects = xactEngine->GetCategory(audioNS::EFFECTS_CATEGORY);
    if (effects != XACTCATEGORY_INVALID) xactEngine->SetVolume(effects, scale(effectsVolume));
}

void Audio::hold(bool hold)
{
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
    const std::string name = cue ? cue : "";
    if (const CueCount* c = find(name)) return const_cast<CueCount&>(*c);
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
