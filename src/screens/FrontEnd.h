#pragma once
// The title menu: an animated title picture, then Start, Instructions, Options and
// Quit, worked with the arrow keys and Enter or the first controller's D-pad and A (or
// START).

#include <string>

#include "FootLine.h"
#include "Screen.h"
#include "engine/Image.h"
#include "engine/TextureManager.h"

class FrontEnd : public Screen {
public:
    FrontEnd(Graphics* graphics, Input* input, Audio* audio, Grocerush* game);
    void initialize() override;
    void enter() override;
    void leave() override;
    void update(float frameTime) override;
    void render() override;
    void releaseAll() override;
    void resetAll() override;
    void describe(StateFields& fields) const override { fields.add("menuVisible", menuVisible); }

    int getSelection() const { return selection; }
    const std::string& getSettingsNotice() const { return settingsNotice; }
    bool getMenuVisible() const { return menuVisible; }
    int getIntroPhase() const { return introPhase; }
    float getTimer() const { return timer; }

private:
    float timer = 0;
    int selection = 0; // 0 Start, 1 Instructions, 2 Options, 3 Quit
    int introPhase = 0;
    bool menuVisible = false; // the buttons are drawn
    bool padReleased = true;
    // What was wrong with the player's settings file, said on the first visit only.
    std::string settingsNotice;
    FootLine footLine;
    TextureManager backgroundTexture;
    TextureManager titleTexture;
    TextureManager titleUiTexture;
    TextureManager optionsTexture;
    Image background;
    Image slideIn;
    Image dropIn;
    Image startButton;
    Image instructionsButton;
    Image quitButton;
    Image optionsButton;
};
