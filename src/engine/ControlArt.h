#pragma once
// The pictures of the controls that the screens' prompts show ("controls.png"): the
// controller's buttons and the keyboard's key caps, one a frame, each drawn from its
// frame's left edge and centred on the frame's height. The art tool draws them at
// these widths and the game lays its prompts out by them, so both read this table.
// Nothing here but numbers: the art tool includes it too.

namespace controlArt {

constexpr const char* PICTURE = "resources\\images\\controls.png";
constexpr int FRAME_WIDTH = 100;
constexpr int FRAME_HEIGHT = 32;
constexpr int COLUMNS = 4;

enum Glyph {
    A, B, X, Y, START, BACK, DPAD, DPAD_UP, DPAD_DOWN, DPAD_LEFT, DPAD_RIGHT, LB, RB, LS, RS,
    KEY_S, KEY_M, KEY_L, KEY_XL, KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, GLYPH_COUNT
};

// How wide each picture is, its soft shadow included.
constexpr int WIDTH[GLYPH_COUNT] = {32, 32, 32, 32, 64, 60, 32, 32, 32, 32, 32, 46, 46, 32, 32,
                                    30, 44, 62, 96, 30, 30, 30, 30};

// The plain key caps carry no legend: the game writes the key's name on them, centred
// on this height (the cap's face sits above its rim), in a bold face of this size.
constexpr int KEY_LEGEND_CENTRE = 14;
constexpr int KEY_LEGEND_SIZE = 15;
// The widest legend each plain cap takes, by its width less a margin either side.
constexpr int KEY_LEGEND_MARGIN = 7;

} // namespace controlArt
