/*
 * Draws single frames of the controls picture sheet as prompt glyphs, and maps controller buttons
 * and keys to the frame that shows them. Each frame number equals the glyph's enum value.
 */
#include "ControlGlyphs.h"

#include "platform/Messages.h"
#include "platform/XInput.h"

using namespace controlArt;

bool ControlGlyphs::initialize(Graphics* graphics)
{
    // loaded is true only if both the texture and the frame layout succeed.
    loaded = texture.initialize(graphics, PICTURE)
             && image.initialize(graphics, FRAME_WIDTH, FRAME_HEIGHT, COLUMNS, &texture);
    return loaded;
}

void ControlGlyphs::draw(Glyph glyph, float x, float y)
{
    // GLYPH_COUNT, which means no picture, draws nothing.
    if (!loaded || glyph >= GLYPH_COUNT) return;
    image.setCurrentFrame(glyph);
    image.setX(x);
    image.setY(y);
    image.draw(graphicsNS::WHITE);
}

Glyph ControlGlyphs::forButton(WORD bit)
{
    switch (bit) {
    case XINPUT_GAMEPAD_A: return A;
    case XINPUT_GAMEPAD_B: return B;
    case XINPUT_GAMEPAD_X: return X;
    case XINPUT_GAMEPAD_Y: return Y;
    case XINPUT_GAMEPAD_START: return START;
    case XINPUT_GAMEPAD_BACK: return BACK;
    case XINPUT_GAMEPAD_DPAD_UP: return DPAD_UP;
    case XINPUT_GAMEPAD_DPAD_DOWN: return DPAD_DOWN;
    case XINPUT_GAMEPAD_DPAD_LEFT: return DPAD_LEFT;
    case XINPUT_GAMEPAD_DPAD_RIGHT: return DPAD_RIGHT;
    case XINPUT_GAMEPAD_LEFT_SHOULDER: return LB;
    case XINPUT_GAMEPAD_RIGHT_SHOULDER: return RB;
    case XINPUT_GAMEPAD_LEFT_THUMB: return LS;
    case XINPUT_GAMEPAD_RIGHT_THUMB: return RS;
    // Unlisted bits, and masks with more than one bit set, have no picture.
    default: return GLYPH_COUNT;
    }
}

Glyph ControlGlyphs::forKey(UINT key, int legendWidth)
{
    switch (key) {
    // The arrow keys keep their own caps whatever the legend's width.
    case VK_UP: return KEY_UP;
    case VK_DOWN: return KEY_DOWN;
    case VK_LEFT: return KEY_LEFT;
    case VK_RIGHT: return KEY_RIGHT;
    default: break;
    }
    // Picks the smallest cap whose width, less a margin on each side, holds the legend. A 20-pixel
    // legend fails KEY_S (30 − 14 = 16) and fits KEY_M (44 − 14 = 30).
    for (Glyph cap : {KEY_S, KEY_M, KEY_L}) {
        if (legendWidth <= WIDTH[cap] - 2 * KEY_LEGEND_MARGIN) return cap;
    }
    // Any legend wider than 48 pixels gets the largest cap.
    return KEY_XL;
}
