#pragma once
// The game's own words across the foot of the screen, on a dark bar with a yellow rule
// along its top: how to go on from a screen, or something the player should know. A
// text too long for one line takes a second, and the bar grows to hold it. Drawn over
// everything else, outside the sprite batch.

#include <memory>
#include <string>

#include "engine/Graphics.h"
#include "engine/TextDX.h"

class FootLine {
public:
    // False when its font cannot be made.
    bool initialize(Graphics* graphics);
    void draw(const std::string& text);
    void onLostDevice();
    void onResetDevice();

private:
    // Measures a new text and builds the bar for its height.
    void fit(const std::string& text);
    void makeBar();

    Graphics* graphics = nullptr;
    TextDX font;
    std::string fitted;
    LONG textHeight = 0;
    float top = 0;
    std::unique_ptr<IDirect3DVertexBuffer9> bar, rule;
};
