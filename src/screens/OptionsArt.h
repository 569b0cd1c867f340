#pragma once
// Where the Options screen's pictures put things, and the sizes of their pieces: the
// art tool draws its backdrop and pieces by these numbers and the screen places its
// rows and values by them, so both read this table. Nothing here but numbers.

namespace optionsArt {

constexpr const char* BACKGROUND = "resources\\images\\options.png";
constexpr const char* BARS = "resources\\images\\optionsui.png";
constexpr const char* PARTS = "resources\\images\\optionsparts.png";

// The paper card the list is written on, and the band under it for what the controls do.
constexpr int CARD_X = 112, CARD_Y = 112, CARD_W = 800, CARD_H = 596;
constexpr int HINT_X = 132, HINT_Y = 718, HINT_W = 760, HINT_H = 42;

// The bars behind a row: frame 0 the row the player is on, 1 one waiting for a key or
// a button, 2 a section's heading.
constexpr int BAR_W = 760, BAR_H = 34;
enum Bar { BAR_SELECTED, BAR_WAITING, BAR_HEADING };

// The pieces: a slider's track and knob, a switch off and on, each in a frame of its
// own. The knob's centre runs from KNOB_R to KNOB_R + TRACK_LENGTH across its frame.
constexpr int PART_W = 200, PART_H = 32, PART_COLUMNS = 4;
enum Part { TRACK, KNOB, SWITCH_OFF, SWITCH_ON };
constexpr int KNOB_R = 12, TRACK_LENGTH = 176;
constexpr int SWITCH_W = 54;

} // namespace optionsArt
