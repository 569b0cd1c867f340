#pragma once
// The instructions page, scrolled by the player: an arrow held moves it, a page key
// (Page Up and Down, Space, the mouse wheel, the controller's shoulder buttons) moves
// it a screenful, Home and End to its ends. Until its end is on screen, the game says
// at the foot of the screen how to read on.

#include <string>

#include "FootLine.h"
#include "PageScreen.h"

class InstructionsScreen : public PageScreen {
public:
    InstructionsScreen(Graphics* graphics, Input* input, Audio* audio, Grocerush* game);
    void initialize() override;
    void enter() override;
    void update(float frameTime) override;
    void render() override;
    void releaseAll() override;
    void resetAll() override;
    void describe(StateFields& fields) const override { fields.add("instructionsScroll", scroll); }

    float getScroll() const { return scroll; }
    bool getHintShown() { return hintShown(); }
    // The prompts as said for the device in use: "[Enter]" a key, "<START>" a button.
    std::string getHint() { return hint.describe(*input, game->getSettings()); }
    std::string getSendOff() { return sendOff.describe(*input, game->getSettings()); }

private:
    // Where the page keys send the page: a screenful up or down, or an end.
    void takePageKeys();
    void movePage(float y);
    bool hintShown();

    float target = 0; // the page's y that the page keys asked for
    WORD padBefore = 0;
    // How to read on, on the foot bar; and at the page's end, how to go and play.
    Prompt hint, sendOff;
    FootLine footLine;
};
