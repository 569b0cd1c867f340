#pragma once
// The game's music and effects: one sound engine with its wave bank and sound bank,
// cues played and stopped by name.

#include <memory>
#include <string>
#include <vector>

#include "platform/Xact.h"

namespace audioNS {
constexpr const char* WAVE_BANK = "resources\\audio\\win\\Wave Bank.xwb";
constexpr const char* SOUND_BANK = "resources\\audio\\win\\Sound Bank.xsb";
constexpr const char* DING = "dingdelay";
constexpr const char* TITLE_MUSIC = "Lumo-XCity";
constexpr const char* VICTORY_MUSIC = "Lumo-MyColor";
// The banks put the music in the engine's music category and the effects in its
// default one.
constexpr const char* MUSIC_CATEGORY = "Music";
constexpr const char* EFFECTS_CATEGORY = "Default";
} // namespace audioNS

class Audio {
public:
    Audio();
    virtual ~Audio();
    // 0 on success; E_FAIL when no engine can be had; the engine's own code when it
    // cannot start; 0x80070002 for anything wrong with the two bank files.
    HRESULT initialize();
    void run();
    void playCue(const char* cue);
    void stopCue(const char* cue);
    // Loudness of the music and of the effects, 0 (silent) to 100 (as recorded), as a
    // straight scale of the amplitude. Kept, and applied again if the engine restarts.
    void setVolumes(int music, int effects);
    // Holds the music and the effects where they are while the player is away from the
    // game, or lets them go on from there.
    void hold(bool held);
    bool getHeld() const { return held; }
    // How often the game has asked for a cue to start or stop, for checking the screens.
    int timesPlayed(const std::string& cue) const;
    int timesStopped(const std::string& cue) const;

private:
    std::unique_ptr<IXACT3Engine> xactEngine;
    IXACT3WaveBank* waveBank;
    IXACT3SoundBank* soundBank;
    XACTINDEX cueIndex;
    // Both bank files stay in memory, as read, for as long as the engine plays from them.
    std::string waveBankData;
    std::string soundBankData;
    bool coInitialized;
    int musicVolume = 100;
    int effectsVolume = 100;
    bool held = false;
    void applyVolumes();
    struct CueCount {
        std::string cue;
        int played = 0;
        int stopped = 0;
    };
    CueCount& count(const char* cue);
    const CueCount* find(const std::string& cue) const;
    std::vector<CueCount> counts;
};
