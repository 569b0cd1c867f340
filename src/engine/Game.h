#pragma once
// The engine's base class for a game: owns every engine service, turns window
// messages into input state, runs one frame per call (measure, limit, update, AI,
// collisions, render, engine keys) and recovers from a lost device. The concrete
// game supplies the four game steps.

#include <string>
#include <vector>
#include <utility>

#include "Audio.h"
#include "Console.h"
#include "ControlGlyphs.h"
#include "GameError.h"
#include "Graphics.h"
#include "Input.h"
#include "InputDialogue.h"
#include "MessageDialogue.h"
#include "Settings.h"
#include "TextDX.h"
#include "platform/Window.h"

namespace gameNS {
constexpr int GAME_WIDTH = 1024;
constexpr int GAME_HEIGHT = 768;
constexpr bool FULLSCREEN = false;
constexpr float MIN_FRAME_TIME = 0.005f; // at most 200 frames a second
constexpr float MAX_FRAME_TIME = 0.1f;   // longer frames are clamped for the game steps
constexpr const char* CLASS_NAME = "Grocerush";
constexpr const char* GAME_TITLE = "Grocerush";
constexpr UINT CONSOLE_KEY = 0xC0;
constexpr const char* FONT = "Courier New";
constexpr int POINT_SIZE = 14;
constexpr COLOR_ARGB FONT_COLOR = graphicsNS::WHITE;
} // namespace gameNS

class Game {
public:
    Game();
    virtual ~Game();

    LRESULT messageHandler(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    virtual void initialize(HWND window);
    virtual void run(HWND window);
    virtual void releaseAll();
    virtual void resetAll();
    virtual void deleteAll();
    virtual void consoleCommand() {}
    // Whether leaving the window now would cost the player something (a clock that
    // runs on): the game then pauses under the "Paused" box until the player goes on.
    // Otherwise it only waits while the window is away.
    virtual bool pauseWhenLeft() { return false; }
    virtual void renderGame();
    virtual void handleLostGraphicsDevice();
    virtual void update() = 0;
    virtual void ai() = 0;
    virtual void collisions() = 0;
    virtual void render() = 0;

    // Releases device resources, changes the display mode and restores them, but only
    // when the mode really changes (a request for the mode in use does nothing).
    void setDisplayMode(graphicsNS::DISPLAY_MODE mode = graphicsNS::TOGGLE);

    // The player's settings (see Settings). Given before `initialize`, they decide how
    // the game starts; given later, the volumes, keys and stick apply at once.
    void useSettings(const Settings& chosen);
    const Settings& getSettings() const { return settings; }
    // Where the player's settings file is kept ("" for nowhere: a replay that plays
    // with the defaults), and the lines of it the game could not use when it was read,
    // as "line N: ..." with what was used instead.
    void useSettingsFile(const std::string& folder, const std::vector<std::string>& problems);
    const std::vector<std::string>& getSettingsProblems() const { return settingsProblems; }
    const std::string& getSettingsFolder() const { return settingsFolder; }
    // Plays with these settings from now on (the keys, buttons, stick, volumes, full
    // screen, picture shape and vsync at once) and writes what changed into the
    // settings file. False when the file could not be written; the reason is kept.
    bool changeSettings(const Settings& next);
    const std::string& getSettingsSaveProblem() const { return settingsSaveProblem; }
    // A short line about what was wrong with the player's settings file, for a player
    // who never sees standard error: the title menu shows it once, so taking it
    // leaves none.
    void setSettingsNotice(std::string notice) { settingsNotice = std::move(notice); }
    std::string takeSettingsNotice() { return std::exchange(settingsNotice, std::string()); }

    Graphics* getGraphics() { return graphics; }
    Input* getInput() { return input; }
    Audio* getAudio() { return audio; }
    Console* getConsole() { return console; }
    MessageDialogue* getMessageDialogue() { return messageDialogue; }
    InputDialogue* getInputDialogue() { return inputDialogue; }
    // The pictures of the controls that every screen's prompts show.
    ControlGlyphs& getControlGlyphs() { return controlGlyphs; }
    float getFrameTime() const { return frameTime; }
    float getFps() const { return fps; }
    bool getFpsOn() const { return fpsOn; }
    bool getPaused() const { return paused; }
    bool getPauseBoxShown() const { return pauseBoxShown; }
    // The window has lost the keyboard or is minimised: the game steps wait.
    bool getWindowAway() const { return focusLost || minimised; }
    bool getInitialized() const { return initialized; }
    DWORD getSleepTime() const { return sleepTime; }
    const std::string& getCommand() const { return command; }
    void exitGame() { PostQuitMessage(0); }

protected:
    Graphics* graphics;
    Input* input;
    Audio* audio;
    Console* console;
    MessageDialogue* messageDialogue;
    InputDialogue* inputDialogue;
    HWND window;
    HRESULT result;
    LONGLONG timeStart;
    LONGLONG timeEnd;
    LONGLONG timerFrequency;
    float frameTime;
    float fps;
    TextDX dxFont;
    ControlGlyphs controlGlyphs;
    bool fpsOn;
    DWORD sleepTime;
    bool paused;
    bool pauseBoxShown = false; // the "Paused" box is up: the game stays paused under it
    bool initialized;
    std::string command;

    // Pauses the game under the "Paused" box, and takes it away again.
    void showPauseBox();
    void hidePauseBox();
    // Takes the frame's choices of the "Paused" box other than going on (leaving, or
    // the settings), while it shows. The engine has none of its own.
    virtual void pauseBoxChoices() {}
    // Whether the controller's pause button pauses here; where it does not (a screen
    // that START leaves), only the keyboard's pause key does.
    virtual bool padPausesHere() { return false; }

private:
    void applySettings();
    void windowLeft(bool& how);
    void windowBack(bool& how);
    // Alt+Enter switches the display and Escape takes the game out of full screen;
    // neither does anything else (Escape for as long as that press is held).
    void takeDisplayKeys();
    bool pauseKeyPressed();

    bool focusLost = false;
    bool minimised = false;
    // The box went up (or was up) when the window was left: the sound waits for it too.
    bool leftUnderBox = false;
    bool escapeForWindow = false;
    WORD padButtonsBefore = 0;
    Settings settings;
    std::string settingsFolder;
    std::vector<std::string> settingsProblems;
    std::string settingsSaveProblem;
    std::string settingsNotice;
};
