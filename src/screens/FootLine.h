#pragma once
// The game's own words across the foot of the screen, on a dark bar with a yellow rule
// along its top: how to go on from a screen, or something the player should know. A
// text too long for one line takes a second, and the bar grows to hold it. Drawn over
// everything else, outside the sprite batch. A prompt (how to go on) is drawn in the
// controls of the device the player used last.

#include <memory>
#include <string>

#include "engine/Graphics.h"
#include "engine/Prompt.h"
#include "engine/TextDX.h"

class FootLine {
public:
    // False when its font cannot be made.
    bool initialize(Graphics* graphics);
    void draw(const std::string& text);
    void draw(Prompt& prompt, const Input& input, const Settings& settings, ControlGlyphs& glyphs);
    // The style a prompt on the bar is made with: its words as the bar's own.
    static Prompt::Style promptStyle();
    void onLostDevice();
    void onResetDevice();

private:
    // Measures a new text and builds the bar for its height.
    void fit(const std::string& text);
    // Builds the bar for words of this height, unless it is built for them already.
    void fitHeight(LONG height);
    void drawBar();
    void makeBar();

    Graphics* graphics = nullptr;
    TextDX font;
    std::string fitted;
    LONG textHeight = 0;
    float top = 0;
    std::unique_ptr<IDirect3DVertexBuffer9> bar, rule;
};
