#pragma once
// The high-score table after a run, and the way on: to the credits after a completed
// game, back to the title menu after a game over.

#include "Screen.h"
#include "engine/Image.h"
#include "engine/Prompt.h"
#include "engine/TextDX.h"
#include "engine/TextureManager.h"

class HighScoreScreen : public Screen {
public:
    HighScoreScreen(Graphics* graphics, Input* input, Audio* audio, Grocerush* game);
    void initialize() override;
    void update(float frameTime) override;
    void render() override;
    // The row of the run just saved is marked only while the table is on the screen.
    void leave() override { game->forgetLatestHighScore(); }
    void releaseAll() override
    {
        pictureTexture.onLostDevice();
        noticeFont.onLostDevice();
        goOnPrompt.onLostDevice();
    }
    void resetAll() override
    {
        pictureTexture.onResetDevice();
        noticeFont.onResetDevice();
        goOnPrompt.onResetDevice();
    }

private:
    // The notice as it fits across the screen: a long path loses its start.
    const std::string& fittedNotice(const std::string& problem);

    float timer = 0;
    TextureManager pictureTexture;
    Image picture;
    // The one line that says the table could not be saved, or that its file was damaged,
    // and where.
    TextDX noticeFont;
    std::string noticeFor, noticeFitted;
    // How to go on, on the picture's button, in the controls of the device in use.
    Prompt goOnPrompt;
};
