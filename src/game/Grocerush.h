#pragma once
// The game: owns the trolley and the eighteen states (every screen and level),
// forwards the frame steps to the active ones, switches between them by name, and
// holds the data the levels share.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "GameState.h"
#include "HighScoreTable.h"
#include "actors/Player.h"
#include "engine/Game.h"
#include "engine/Prompt.h"
#include "engine/TextureManager.h"

namespace grocerushNS {
constexpr int PRODUCT_KINDS = 21;
constexpr int STATE_COUNT = 19;
// The table on the high-score screen: a row on each stripe of the receipt, with room
// between the rows' letters.
constexpr int TABLE_TOP = 284;
constexpr int TABLE_ROW = 30;
constexpr int TABLE_FONT_HEIGHT = 26; // letters with tails or accents fit a row with room to spare
constexpr LONG TABLE_RANK_RIGHT = 452;
constexpr int TABLE_NAME_X = 466;
constexpr LONG TABLE_SCORE_RIGHT = 698;
constexpr LONG TABLE_MARK_X = 362; // in the margin left of the receipt
constexpr LONG TABLE_RANK_LEFT = 396;
constexpr COLOR_ARGB TABLE_INK = graphicsNS::BLACK;
constexpr COLOR_ARGB TABLE_RANK_INK = D3DCOLOR_ARGB(255, 110, 112, 120);
constexpr COLOR_ARGB TABLE_MARKED_INK = D3DCOLOR_ARGB(255, 214, 40, 57);
} // namespace grocerushNS

class Grocerush;
// Makes the eighteen states in their order and hands each to addState as soon as it
// is made. The screens and levels live above the game class, so they come in this way.
using StateMaker = void (*)(Grocerush& game);

class Grocerush : public Game {
public:
    explicit Grocerush(StateMaker makeStates);
    ~Grocerush() override;

    void initialize(HWND window) override;
    void update() override;
    void ai() override {}
    void collisions() override;
    void render() override;
    void releaseAll() override;
    void resetAll() override;
    void consoleCommand() override;
    bool pauseWhenLeft() override;

    void changeState(std::string newStateName, std::string oldStateName);
    // The Options screen ("OPTIONS") over a paused level: the level stays as it is,
    // untouched, under it, and only the Options screen takes its steps until it closes.
    void openOptionsOverLevel();
    // Leaves the Options screen for where it was opened from: the title menu, or the
    // paused level under the "Paused" box again.
    void closeOptions();
    bool getOptionsOverLevel() const { return optionsOverLevel; }
    void addState(GameState* state) { states.emplace_back(state); }
    void submitHighScore(int score, std::string initials);
    // The table as it stands now, with what the other program saved: rank, initials
    // and score a row, the row of the score submitted last marked.
    void drawHighScores();
    // Whether the score would go on the table as it stands now.
    bool highScoreTakes(int score);
    // The table no longer marks the score submitted last.
    void forgetLatestHighScore() { highScoreTable.forgetLatest(); }

    Player* getPlayer() { return player.get(); }
    const std::vector<std::unique_ptr<GameState>>& getStates() const { return states; }
    GameState* findState(const std::string& name);
    const std::string& getPausedStateName() const { return pausedStateName; }
    const HighScoreTable& getHighScores() const { return highScoreTable; }
    // When the game ends: one more try for scores not saved yet; returns how many are lost.
    std::size_t saveScoresBeforeQuit() { return highScoreTable.saveBeforeQuit(); }
    // The level being played, or null on a screen.
    GameState* activeLevel();

    // Shared by the screens and levels, read and written directly. What only one
    // screen or one kind of level uses is kept there.
    int secondsLeft;
    float clockAccumulator;
    bool clockRunning;
    int collectedCount;
    std::array<bool, grocerushNS::PRODUCT_KINDS> productCollected;
    bool gameOverShown; // set by the game-over screen, cleared by every level, read by the high-score screen

protected:
    // Over a level, the "Paused" box leaves it for the title menu (Escape, or BACK:
    // never a press that also plays) or opens Options over it (Enter or A).
    void pauseBoxChoices() override;
    bool padPausesHere() override { return activeLevel() != nullptr && !optionsOverLevel; }

private:
    // What the "Paused" box offers, on a band under it, in the controls of the device
    // in use.
    void drawPauseBoxOffers();
    StateMaker makeStates;
    std::unique_ptr<Player> player;
    std::vector<std::unique_ptr<GameState>> states;
    std::string pausedStateName;
    bool optionsOverLevel = false;
    HighScoreTable highScoreTable;
    std::unique_ptr<TextDX> scoreFont;
    std::unique_ptr<TextDX> highScoreFont;
    TextureManager trolleyTexture;
    Prompt pauseBoxOffers;
    std::unique_ptr<IDirect3DVertexBuffer9> pauseBand;
};
