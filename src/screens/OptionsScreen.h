#pragma once
// "OPTIONS": every setting of the settings file in one list, worked with the keyboard,
// the controller or the mouse: the music and effects volume (the effects' sound plays at
// its new loudness), full screen, vsync, the picture's shape in full screen, the key for
// each action and the button for each, the stick's dead zone, and "Restore defaults".
// Each change is played with at once and written into the settings file at once. The
// lines of the file the game could not use are listed at the top, with what was used
// instead. Reached from the title menu, and from the pause box over a level, to which
// it goes back.

#include <string>
#include <vector>

#include "OptionsArt.h"
#include "Screen.h"
#include "engine/Image.h"
#include "engine/Prompt.h"
#include "engine/TextDX.h"
#include "engine/TextureManager.h"

class OptionsScreen : public Screen {
public:
    OptionsScreen(Graphics* graphics, Input* input, Audio* audio, Grocerush* game);
    void initialize() override;
    void enter() override;
    void leave() override;
    void update(float frameTime) override;
    void render() override;
    void releaseAll() override;
    void resetAll() override;
    void describe(StateFields& fields) const override;

    enum class Kind { HEADING, NOTE, SLIDER, SWITCH, SHAPE, KEY, BUTTON, RESTORE, BACK };
    struct Row {
        Kind kind;
        int item = 0;       // which slider, switch, action or pad action
        std::string text;   // a heading's or a note's words, or the row's label
        int top = 0, height = 0;
        bool selectable() const { return kind != Kind::HEADING && kind != Kind::NOTE; }
    };
    const std::vector<Row>& getRows() const { return rows; }
    int getSelected() const { return selected; }
    bool getWaiting() const { return waiting; }

private:
    void buildRows();
    void moveSelection(int step);
    void keepSelectionInView();
    void change(int step);
    void activate();
    void applySettings(const Settings& next);
    void waitForControl(float frameTime);
    void navigate(float frameTime);
    void followMouse();
    // The D-pad's directions (the stick's too) that act this frame: each new press, and
    // a held one again and again after a moment.
    WORD padSteps(float frameTime);
    // The row under a point of the screen, -1 for none (or one that cannot be chosen).
    int rowAt(int x, int y) const;
    std::string valueText(const Row& row) const;
    void drawRow(const Row& row, int y);

    TextureManager backgroundTexture, barsTexture, partsTexture;
    Image background, bar, part;
    TextDX labelFont, headingFont, noteFont;
    Prompt values, hint;

    std::vector<Row> rows;
    int selected = 0;
    int scroll = 0;      // pixels of the list above the card's top
    bool waiting = false; // for the key or the button of the selected row
    // The controller's D-pad held: how long, for the repeat.
    WORD heldDirections = 0;
    float heldFor = 0, repeatIn = 0;
    int lastMouseX = -1, lastMouseY = -1;
    bool mouseWasDown = false;
};
