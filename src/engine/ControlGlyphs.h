#pragma once
// The pictures of the controller's buttons and the keyboard's key caps that prompts
// show in their lines (ControlArt.h says which frame is which). Without the picture
// file the game still runs: the prompts then write the controls' names instead.

#include <string>

#include "ControlArt.h"
#include "Image.h"
#include "TextureManager.h"

class ControlGlyphs {
public:
    // False when the picture file cannot be had; the glyphs then draw nothing.
    bool initialize(Graphics* graphics);
    bool ready() const { return loaded; }
    void onLostDevice() { texture.onLostDevice(); }
    void onResetDevice() { texture.onResetDevice(); }

    // Draws one picture with its left edge at x and its frame's top at y.
    void draw(controlArt::Glyph glyph, float x, float y);

    // The picture of a controller button (one bit), or GLYPH_COUNT for none.
    static controlArt::Glyph forButton(WORD bit);
    // The plain key cap that fits a legend this wide, or an arrow key's own.
    static controlArt::Glyph forKey(UINT key, int legendWidth);

private:
    TextureManager texture;
    Image image;
    bool loaded = false;
};
