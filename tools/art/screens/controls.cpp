// The pictures the game puts together itself: the controller's buttons and the key
// caps its prompts show, and the pieces of the Options screen (its backdrop, the bars
// behind its rows, a slider and a switch).
#include "pictures.h"
#include "props.h"

#include <cmath>
#include <string>

#include "../../../src/engine/ControlArt.h"
#include "../../../src/screens/OptionsArt.h"

namespace art {

using namespace pal;

namespace {

// A colour used only in this file, for the slate-grey controller parts.
const Rgb slate = hex(0x4A4E69);

// A bold, centred style for button legends, white unless a colour is given.
TextStyle label(double size, Rgb color = white) {
    TextStyle t;
    t.face = Face::SansBold;
    t.size = size;
    t.color = color;
    t.align = Align::Center;
    return t;
}

// Writes a short legend centred on (cx, cy).
void legend(cairo_t* cr, const std::string& s, double cx, double cy, TextStyle t) {
    // The height from measure lets the text be placed with its middle on cy, since text() takes
    // the top edge.
    double w, h;
    measure(s, t, &w, &h);
    text(cr, s, cx, cy - h / 2, t);
}

// The fields are set in declaration order: offset 1.5 right and 2 down, blur 1.5 and alpha 0.3,
// sized for 32-pixel glyphs.
const Shadow small{1.5, 2, 1.5, 0.3};

// A coloured disc with a faint highlight, drawn inside the 32 × 32 box that sizes the shadow
// layer. Its letter has a 1.4-pixel outline, stroked at 2.8.
void faceButton(cairo_t* cr, const char* letter, Rgb color) {
    shadowed(cr, 0, 0, 32, 32, [&](cairo_t* c) {
        ellipse(c, 15, 15.5, 13.5, 13.5);
        fillStroke(c, color, 2);
        ellipse(c, 11.5, 10, 5, 2.8);
        setColor(c, white, 0.4);
        cairo_fill(c);
        TextStyle t = label(17);
        t.outline = 1.4;
        legend(c, letter, 15, 15.5, t);
    }, small);
}

// A corner radius of 12 on a height of 24 gives fully round ends. The shadow box is w + 4 wide, so
// callers pass the frame width minus 4.
void pillButton(cairo_t* cr, const char* word, double w) {
    shadowed(cr, 0, 0, w + 4, 32, [&](cairo_t* c) {
        roundedRect(c, 1, 4, w, 24, 12);
        fillStroke(c, navy, 2);
        legend(c, word, 1 + w / 2, 16, label(13));
    }, small);
}

// The D-pad, with one arm lit (0 up, 1 right, 2 down, 3 left) or none (-1).
void cross(cairo_t* cr, int lit) {
    shadowed(cr, 0, 0, 32, 32, [&](cairo_t* c) {
        const double cx = 15, cy = 16, r = 13.5, a = 5;
        cairo_move_to(c, cx - a, cy - r);
        cairo_line_to(c, cx + a, cy - r);
        cairo_line_to(c, cx + a, cy - a);
        cairo_line_to(c, cx + r, cy - a);
        cairo_line_to(c, cx + r, cy + a);
        cairo_line_to(c, cx + a, cy + a);
        cairo_line_to(c, cx + a, cy + r);
        cairo_line_to(c, cx - a, cy + r);
        cairo_line_to(c, cx - a, cy + a);
        cairo_line_to(c, cx - r, cy + a);
        cairo_line_to(c, cx - r, cy - a);
        cairo_line_to(c, cx - a, cy - a);
        cairo_close_path(c);
        fillStroke(c, slate, 2);
        // Each arm is drawn in the same "up" coordinates and then rotated by i quarter turns
        // clockwise, which is why 0 is up, 1 right, 2 down and 3 left. Only the lit arm gets the
        // yellow rectangle and an ink arrow.
        for (int i = 0; i < 4; ++i) {
            cairo_save(c);
            cairo_translate(c, cx, cy);
            cairo_rotate(c, i * M_PI / 2);
            if (i == lit) {
                cairo_rectangle(c, -a + 1.5, -r + 1.5, 2 * a - 3, r - a - 1);
                setColor(c, yellow);
                cairo_fill(c);
            }
            cairo_move_to(c, 0, -r + 2.5);
            cairo_line_to(c, 3.2, -r + 6.5);
            cairo_line_to(c, -3.2, -r + 6.5);
            cairo_close_path(c);
            setColor(c, i == lit ? ink : grey);
            cairo_fill(c);
            cairo_restore(c);
        }
    }, small);
}

void shoulder(cairo_t* cr, const char* word) {
    shadowed(cr, 0, 0, 48, 32, [&](cairo_t* c) {
        // Rounder on top, as a shoulder button is.
        const double x = 1, y = 4, w = 42, h = 24;
        // The arcs run clockwise from the top-left, radius 12 on top and 4 at the bottom, and
        // close into one outline.
        cairo_new_sub_path(c);
        cairo_arc(c, x + 12, y + 12, 12, M_PI, 1.5 * M_PI);
        cairo_arc(c, x + w - 12, y + 12, 12, 1.5 * M_PI, 2 * M_PI);
        cairo_arc(c, x + w - 4, y + h - 4, 4, 0, 0.5 * M_PI);
        cairo_arc(c, x + 4, y + h - 4, 4, 0.5 * M_PI, M_PI);
        cairo_close_path(c);
        fillStroke(c, slate, 2);
        legend(c, word, x + w / 2, 16.5, label(14));
    }, small);
}

void stickButton(cairo_t* cr, const char* word) {
    shadowed(cr, 0, 0, 32, 32, [&](cairo_t* c) {
        ellipse(c, 15, 16, 13.5, 13.5);
        fillStroke(c, slate, 2);
        ellipse(c, 15, 16, 9.5, 9.5);
        setColor(c, white, 0.2);
        cairo_set_line_width(c, 1.5);
        cairo_stroke(c);
        legend(c, word, 15, 16, label(13));
    }, small);
}

// A plain key cap; its face's middle is where the game writes the key's name.
void keyCapFrame(cairo_t* cr, double w) {
    // The layer is w + 2 wide, so passing WIDTH[key] − 2 makes the layer match that key's frame
    // width. The inner face gets a vertical gradient and no stroke.
    shadowed(cr, 0, 0, w + 2, 32, [&](cairo_t* c) {
        roundedRect(c, 1, 2, w - 2, 27, 5);
        fillStroke(c, hex(0xD9DEE3), 2);
        roundedRect(c, 4, 4, w - 8, 19, 4);
        linearFill(c, 0, 4, 0, 23, white, hex(0xEEF1F4), false);
    }, small);
}

// An arrow key: a cap with its arrow (0 up, 1 right, 2 down, 3 left).
void arrowKey(cairo_t* cr, int direction) {
    // The arrow is drawn on cr after keyCapFrame has composited its layer, so it lies on the cap
    // without a shadow of its own. Its rotation follows the same numbering as cross.
    const double w = controlArt::WIDTH[controlArt::KEY_UP] - 2;
    keyCapFrame(cr, w);
    cairo_save(cr);
    cairo_translate(cr, w / 2, controlArt::KEY_LEGEND_CENTRE);
    cairo_rotate(cr, direction * M_PI / 2);
    cairo_move_to(cr, 0, -7);
    cairo_line_to(cr, 5.5, -1);
    cairo_line_to(cr, 2, -1);
    cairo_line_to(cr, 2, 6.5);
    cairo_line_to(cr, -2, 6.5);
    cairo_line_to(cr, -2, -1);
    cairo_line_to(cr, -5.5, -1);
    cairo_close_path(cr);
    setColor(cr, ink);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

Surface controlGlyphs() {
    using namespace controlArt;
    // Frames are placed by the indices from ControlArt.h, so the sheet layout follows that header;
    // any index no call paints stays transparent.
    Sheet s(FRAME_WIDTH, FRAME_HEIGHT, COLUMNS, GLYPH_COUNT);
    s.frame(A, [](cairo_t* cr) { faceButton(cr, "A", leaf); });
    s.frame(B, [](cairo_t* cr) { faceButton(cr, "B", red); });
    s.frame(X, [](cairo_t* cr) { faceButton(cr, "X", hex(0x3A7BD5)); });
    s.frame(Y, [](cairo_t* cr) { faceButton(cr, "Y", hex(0xE9B949)); });
    // pillButton adds 4 to the width it is given, so the shadow layer ends up exactly WIDTH[START]
    // wide.
    s.frame(START, [](cairo_t* cr) { pillButton(cr, "START", WIDTH[START] - 4); });
    s.frame(BACK, [](cairo_t* cr) { pillButton(cr, "BACK", WIDTH[BACK] - 4); });
    s.frame(DPAD, [](cairo_t* cr) { cross(cr, -1); });
    s.frame(DPAD_UP, [](cairo_t* cr) { cross(cr, 0); });
    s.frame(DPAD_DOWN, [](cairo_t* cr) { cross(cr, 2); });
    s.frame(DPAD_LEFT, [](cairo_t* cr) { cross(cr, 3); });
    s.frame(DPAD_RIGHT, [](cairo_t* cr) { cross(cr, 1); });
    s.frame(LB, [](cairo_t* cr) { shoulder(cr, "LB"); });
    s.frame(RB, [](cairo_t* cr) { shoulder(cr, "RB"); });
    s.frame(LS, [](cairo_t* cr) { stickButton(cr, "LS"); });
    s.frame(RS, [](cairo_t* cr) { stickButton(cr, "RS"); });
    // Each of the four plain key sizes gets a blank cap of its own width.
    for (int key : {KEY_S, KEY_M, KEY_L, KEY_XL}) s.frame(key, [key](cairo_t* cr) { keyCapFrame(cr, WIDTH[key] - 2); });
    s.frame(KEY_UP, [](cairo_t* cr) { arrowKey(cr, 0); });
    s.frame(KEY_DOWN, [](cairo_t* cr) { arrowKey(cr, 2); });
    s.frame(KEY_LEFT, [](cairo_t* cr) { arrowKey(cr, 3); });
    s.frame(KEY_RIGHT, [](cairo_t* cr) { arrowKey(cr, 1); });
    return s.take();
}

Surface optionsBackground() {
    Sheet s(1024, 768, 1, 1);
    s.frame(0, [](cairo_t* cr) {
        aisleBackground(cr, 768, 29);
        bigHeading(cr, "Options", 6, 86);
        using namespace optionsArt;
        // Each shadow box extends past its shape by a margin, so the blur is not cut off.
        shadowed(cr, CARD_X - 10, CARD_Y - 10, CARD_W + 20, CARD_H + 20, [&](cairo_t* c) {
            roundedRect(c, CARD_X, CARD_Y, CARD_W, CARD_H, 22);
            fillStroke(c, paper, 3);
        }, Shadow{6, 8, 8, 0.25});
        // The band the game writes what the controls do in.
        shadowed(cr, HINT_X - 8, HINT_Y - 8, HINT_W + 16, HINT_H + 16, [&](cairo_t* c) {
            // A radius of half the height gives the hint band round ends.
            roundedRect(c, HINT_X, HINT_Y, HINT_W, HINT_H, HINT_H / 2);
            fillStroke(c, navy, 3);
        }, Shadow{4, 5, 6, 0.25});
    });
    return s.take();
}

Surface optionsBars() {
    using namespace optionsArt;
    // One column of three bars, placed by the BAR_ indices.
    Sheet s(BAR_W, BAR_H, 1, 3);
    // The row the player is on.
    s.frame(BAR_SELECTED, [](cairo_t* cr) {
        roundedRect(cr, 1.5, 1.5, BAR_W - 3, BAR_H - 3, 10);
        fillStroke(cr, lighter(yellow, 0.45), 2);
    });
    // The row waiting for a key or a button.
    s.frame(BAR_WAITING, [](cairo_t* cr) {
        roundedRect(cr, 1.5, 1.5, BAR_W - 3, BAR_H - 3, 10);
        fillStroke(cr, lighter(orange, 0.35), 2.5, red);
    });
    // A section's heading.
    s.frame(BAR_HEADING, [](cairo_t* cr) {
        roundedRect(cr, 1.5, 1.5, BAR_W - 3, BAR_H - 3, 10);
        fillStroke(cr, shelf, 2);
    });
    return s.take();
}

Surface optionsParts() {
    using namespace optionsArt;
    Sheet s(PART_W, PART_H, PART_COLUMNS, 4);
    // A slider's track and its knob, drawn where the value puts it.
    s.frame(TRACK, [](cairo_t* cr) {
        // The track starts KNOB_R in from the left, so a knob centred at its end points sits flush
        // with the frame edge.
        roundedRect(cr, KNOB_R, PART_H / 2.0 - 4, TRACK_LENGTH, 8, 4);
        fillStroke(cr, creamDark, 1.5);
    });
    s.frame(KNOB, [](cairo_t* cr) {
        // The shadow box is 2 × KNOB_R + 6 wide, leaving room for the offset blur on the right.
        shadowed(cr, 0, 0, 2 * KNOB_R + 6, PART_H, [&](cairo_t* c) {
            ellipse(c, KNOB_R, PART_H / 2.0, KNOB_R - 1.5, KNOB_R - 1.5);
            fillStroke(c, orange, 2);
            ellipse(c, KNOB_R - 3, PART_H / 2.0 - 3.5, 4, 2.5);
            setColor(c, white, 0.6);
            cairo_fill(c);
        }, Shadow{1, 1.5, 1.5, 0.3});
    });
    // A switch, off and on.
    for (int on = 0; on < 2; ++on) {
        // The off frame goes to SWITCH_OFF and the on frame to SWITCH_OFF + 1.
        s.frame(SWITCH_OFF + on, [on](cairo_t* cr) {
            roundedRect(cr, 2, PART_H / 2.0 - 13, SWITCH_W, 26, 13);
            fillStroke(cr, on ? leaf : grey, 2);
            // The track runs from x = 2 to 2 + SWITCH_W with radius 13, so the knob centre is 13
            // in from either end: 15 when off, SWITCH_W − 11 when on.
            const double knob = on ? 2 + SWITCH_W - 13 : 15;
            ellipse(cr, knob, PART_H / 2.0, 10, 10);
            fillStroke(cr, white, 2);
        });
    }
    return s.take();
}

}  // namespace art
