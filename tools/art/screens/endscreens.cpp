// The end of a run: the level-complete and game-over screens, the box that
// takes the player's initials, and the high-score table's backdrop.
#include "pictures.h"
#include "props.h"

#include <cmath>

namespace art {

using namespace pal;

namespace {

// Fills n wedges that radiate from (cx, cy). Each wedge spans 0.55 of its share of the circle, so
// gaps are left between them. The 1400 radius reaches past every corner of the 1024 x 768 screen
// from any centre on it, because the diagonal is 1280. Example: n = 24 puts wedge centres about
// 0.262 rad apart, each wedge ±0.072 rad wide; turn rotates the whole fan.
void rays(cairo_t* cr, double cx, double cy, int n, Rgb color, double alpha, double turn = 0) {
    for (int i = 0; i < n; ++i) {
        const double a = turn + i * 2 * M_PI / n, w = M_PI / n * 0.55;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + 1400 * std::cos(a - w), cy + 1400 * std::sin(a - w));
        cairo_line_to(cr, cx + 1400 * std::cos(a + w), cy + 1400 * std::sin(a + w));
        cairo_close_path(cr);
    }
    // All the wedges are gathered into one path, so a single fill lays them down with one colour
    // and alpha.
    setColor(cr, color, alpha);
    cairo_fill(cr);
}

// cairo_paint covers the whole current clip; h only sets the span over which the colour runs from
// top to bottom. The pattern can be destroyed straight after cairo_set_source because cairo holds
// its own reference to it.
void verticalGradient(cairo_t* cr, double h, Rgb top, Rgb bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

// Cream goes down first from y to the bottom. Only cells with an odd i + j get the darker shade,
// giving a checker of 64 x 40 tiles in 16 columns across the 1024 width.
void checkedFloor(cairo_t* cr, double y) {
    cairo_rectangle(cr, 0, y, 1024, 768 - y);
    setColor(cr, cream);
    cairo_fill(cr);
    // Rows go on while their top is above 768. With y = 690, rows start at 690 and 730, and the
    // second one runs 2 pixels past the canvas.
    for (int j = 0; y + j * 40 < 768; ++j)
        for (int i = 0; i < 16; ++i)
            if ((i + j) % 2) {
                cairo_rectangle(cr, i * 64, y + j * 40, 64, 40);
                setColor(cr, creamDark);
                cairo_fill(cr);
            }
    // The navy rail runs from 8 above y to 2 below it. It is drawn last so that it covers the seam
    // between the backdrop and the tiles.
    cairo_rectangle(cr, 0, y - 8, 1024, 10);
    setColor(cr, navy);
    cairo_fill(cr);
}

// Script lettering with a white sticker rim, an ink line and a two-tone fill.
void heading(cairo_t* cr, const std::string& s, double cx, double y, double size, Rgb top, Rgb bottom) {
    // Three passes draw the same string. First comes a white rim with an outline 9% of size, then
    // the text in top with a 5% outline. Last, clipped to the glyph shapes, come a band in bottom
    // from 62% of size downward and a faint white shine from 30% to 44%. For size 150 that is a
    // 13.5 rim, a band from y + 93 and a shine from y + 45 to y + 66.
    TextStyle t;
    t.face = Face::Script;
    t.size = size;
    t.align = Align::Center;
    // The shadow box is 960 wide, centred on cx, and 1.5 × size tall, starting 10 above y.
    shadowed(cr, cx - 480, y - 10, 960, size * 1.5, [&](cairo_t* c) {
        TextStyle rim = t;
        rim.color = white;
        rim.outline = size * 0.09;
        rim.outlineColor = white;
        text(c, s, cx, y, rim);
        TextStyle line = t;
        line.color = top;
        line.outline = size * 0.05;
        text(c, s, cx, y, line);
        // save and restore limit the glyph clip to the band and the shine, so nothing drawn
        // afterwards is clipped to the lettering.
        cairo_save(c);
        textPath(c, s, cx, y, t);
        cairo_clip(c);
        cairo_rectangle(c, 0, y + size * 0.62, 1024, size);
        setColor(c, bottom);
        cairo_fill(c);
        cairo_rectangle(c, 0, y + size * 0.3, 1024, size * 0.14);
        setColor(c, white, 0.35);
        cairo_fill(c);
        cairo_restore(c);
    }, Shadow{6, 8, 8, 0.3});
}

// The forked tails are drawn first, then the band over their inner ends, then the white text. Each
// tail starts 6 inside the band's edge, runs 54 outward and is notched back to 38 at half height.
// It hangs 12 lower than the band, in the ribbon colour darkened by 0.25.
void ribbon(cairo_t* cr, double cx, double y, double w, const std::string& s, Rgb color, Face face = Face::SansBold) {
    const double h = 50;
    // The 70 of spare width on each side takes the tails, which reach 48 beyond the band. The
    // extra 30 of height takes their 12-pixel drop.
    shadowed(cr, cx - w / 2 - 70, y - 6, w + 140, h + 30, [&](cairo_t* c) {
        for (int side = -1; side <= 1; side += 2) {
            const double ex = cx + side * (w / 2 - 6);
            cairo_move_to(c, ex, y + 12);
            cairo_line_to(c, ex + side * 54, y + 12);
            cairo_line_to(c, ex + side * 38, y + 12 + h / 2);
            cairo_line_to(c, ex + side * 54, y + 12 + h);
            cairo_line_to(c, ex, y + 12 + h);
            cairo_close_path(c);
            fillStroke(c, darker(color, 0.25), 3);
        }
        roundedRect(c, cx - w / 2, y, w, h, 6);
        fillStroke(c, color, 3);
        TextStyle t;
        t.face = face;
        t.size = 28;
        t.color = white;
        t.align = Align::Center;
        t.spacing = 3;
        double tw, th;
        // The text is centred vertically by its measured height: with th = 32 it starts at y + 9
        // inside the 50-high band.
        measure(s, t, &tw, &th);
        text(c, s, cx, y + (h - th) / 2, t);
    });
}

// The cup is drawn in a 100-unit frame around (cx, cy), scaled by size / 100. The handles are
// circles stroked thick in ink and then thinner in gold, so they read as outlined rings. The body,
// stem, base, star and shine follow, each covering the ones before it.
void trophy(cairo_t* cr, double cx, double cy, double size) {
    shadowed(cr, cx - size, cy - size, 2 * size, 2 * size, [&](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, cx, cy);
        cairo_scale(c, size / 100, size / 100);
        // Dividing by the scale keeps every outline 2.8 pixels wide at any size: at size 150 the
        // scale is 1.5 and lw is about 1.87 units.
        const double lw = 2.8 * 100 / size;
        const Rgb gold = hex(0xF6C445), goldDark = hex(0xD99A1E);
        for (int s = -1; s <= 1; s += 2) {
            // Each handle starts as its own sub-path, so no line joins it to a point left over
            // from before.
            cairo_new_sub_path(c);
            cairo_arc(c, s * 30, -22, 16, 0, 2 * M_PI);
            setColor(c, ink);
            cairo_set_line_width(c, lw * 3.2);
            cairo_stroke_preserve(c);
            setColor(c, gold);
            cairo_set_line_width(c, lw * 1.6);
            cairo_stroke(c);
        }
        cairo_move_to(c, -32, -44);
        cairo_line_to(c, 32, -44);
        cairo_curve_to(c, 32, 0, 16, 12, 0, 14);
        cairo_curve_to(c, -16, 12, -32, 0, -32, -44);
        cairo_close_path(c);
        fillStroke(c, gold, lw);
        roundedRect(c, -6, 12, 12, 18, 2);
        fillStroke(c, goldDark, lw);
        roundedRect(c, -26, 28, 52, 16, 4);
        fillStroke(c, brown, lw);
        star(c, 0, -22, 14, 6, 5);
        fillStroke(c, white, lw * 0.6);
        ellipse(c, -18, -30, 4, 9);
        setColor(c, white, 0.5);
        cairo_fill(c);
        // Restoring drops the translate and the scale, so they do not carry past this callback.
        cairo_restore(c);
    });
}

// The string is stroked first and outside the shadow, so the balloon covers its top end and the
// string casts no shadow. It runs from 1.2 r below the centre, which is the bottom of the 1.2 r
// tall ellipse, down to 3 r below.
void balloon(cairo_t* cr, double cx, double cy, double r, Rgb color) {
    cairo_move_to(cr, cx, cy + r * 1.2);
    cairo_curve_to(cr, cx - 10, cy + r * 1.8, cx + 12, cy + r * 2.2, cx - 4, cy + r * 3);
    setColor(cr, ink);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    shadowed(cr, cx - r - 10, cy - r * 1.3 - 10, 2 * r + 20, r * 2.8 + 20, [&](cairo_t* c) {
        ellipse(c, cx, cy, r, r * 1.2);
        fillStroke(c, color, 3);
        // The knot is a small triangle from 1.18 r to 1.32 r below the centre. It overlaps the
        // bottom of the ellipse so that the two join.
        cairo_move_to(c, cx - 6, cy + r * 1.32);
        cairo_line_to(c, cx + 6, cy + r * 1.32);
        cairo_line_to(c, cx, cy + r * 1.18);
        cairo_close_path(c);
        fillStroke(c, color, 2);
        ellipse(c, cx - r * 0.35, cy - r * 0.45, r * 0.18, r * 0.3);
        setColor(c, white, 0.55);
        cairo_fill(c);
    });
}

// ------------------------------------------------------------ high scores

// The receipt that holds the table; the game prints row k (rank, initials, score) on
// the stripe at y 284 + 30 k.
void receipt(cairo_t* cr) {
    // The top and bottom edges are zigzags of teeth 14 wide and 8 deep. The 350 width holds
    // exactly 25 teeth, so std::min and std::max only clamp the last tooth if x0 or x1 change.
    const double x0 = 390, x1 = 740, top = 212, bottom = 652;
    shadowed(cr, x0 - 10, top - 10, x1 - x0 + 20, bottom - top + 20, [&](cairo_t* c) {
        cairo_move_to(c, x0, top + 8);
        for (double x = x0; x < x1; x += 14) {
            cairo_line_to(c, x + 7, top);
            cairo_line_to(c, std::min(x + 14, x1), top + 8);
        }
        cairo_line_to(c, x1, bottom - 8);
        for (double x = x1; x > x0; x -= 14) {
            cairo_line_to(c, x - 7, bottom);
            cairo_line_to(c, std::max(x - 14, x0), bottom - 8);
        }
        cairo_close_path(c);
        fillStroke(c, paper, 3);
    }, Shadow{7, 9, 9, 0.3});
    // Alternate row tints under the printed rows.
    for (int k = 0; k < 10; k += 2) {
        // Only the even rows 0, 2, 4, 6 and 8 are tinted; row 8 runs from 524 to 554.
        cairo_rectangle(cr, x0 + 6, 284 + 30 * k, x1 - x0 - 12, 30);
        setColor(cr, yellow, 0.22);
        cairo_fill(cr);
    }
    TextStyle head;
    head.face = Face::Mono;
    head.size = 18;
    head.color = darker(grey, 0.45);
    head.align = Align::Center;
    // 565 is the middle of the receipt, halfway between 390 and 740.
    text(cr, "GROCERUSH  \u2605  TOP SHOPPERS", 565, 234, head);
    cairo_move_to(cr, x0 + 14, 270);
    cairo_line_to(cr, x1 - 14, 270);
    const double dash[] = {6, 5};
    cairo_set_dash(cr, dash, 2, 0);
    setColor(cr, grey);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The dash has to be cleared after each rule, or every later stroke on this context would also
    // be dashed.
    cairo_set_dash(cr, nullptr, 0, 0);
    // Medals for the top three.
    const Rgb medals[] = {hex(0xF6C445), grey, hex(0xD08C5B)};
    for (int k = 0; k < 3; ++k) {
        // Each medal sits near the receipt's right edge, at about the middle of one of rows 0 to 2
        // (stripe top 284 + 30 k, plus 15).
        ellipse(cr, 716, 300 + 30 * k, 9, 9);
        fillStroke(cr, medals[k], 2);
    }
    cairo_move_to(cr, x0 + 14, 598);
    cairo_line_to(cr, x1 - 14, 598);
    cairo_set_dash(cr, dash, 2, 0);
    setColor(cr, grey);
    // This rule reuses the line width of 2 set for the first one.
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // Barcode.
    Random rnd(3);
    // Bars 1 to 4 wide are laid down with gaps of 1 to 3 until x reaches 660, so the last bar can
    // end up to 3 past it.
    for (double x = 470; x < 660;) {
        const double w = 1 + rnd.next() % 4;
        cairo_rectangle(cr, x, 608, w, 28);
        setColor(cr, ink);
        cairo_fill(cr);
        x += w + 1 + rnd.next() % 3;
    }
}

// Layers go from back to front: the sky-to-paper gradient, rays centred on the receipt's middle
// (565), the floor from 660, confetti kept above 620, the banner and its stars, the receipt, and
// then the props and the empty navy button.
void highScorePaint(cairo_t* cr) {
    verticalGradient(cr, 768, lighter(sky, 0.3), paper);
    rays(cr, 565, 420, 24, white, 0.35, 0.05);
    checkedFloor(cr, 660);
    confetti(cr, 0, 0, 1024, 620, 70, 17);
    // Heading banner over the receipt.
    shadowed(cr, 240, 80, 650, 130, [](cairo_t* c) {
        // The band is 590 wide from 270, so it is centred on 565 like the receipt. A translucent
        // white bar across its upper part gives the shine.
        roundedRect(c, 270, 94, 590, 100, 24);
        fillStroke(c, red, 3.5);
        roundedRect(c, 282, 104, 566, 30, 15);
        setColor(c, white, 0.25);
        cairo_fill(c);
        TextStyle t;
        t.face = Face::Stencil;
        t.size = 76;
        t.color = white;
        t.outline = 3;
        t.align = Align::Center;
        t.spacing = 4;
        text(c, "HIGH SCORES", 565, 104, t);
    });
    // The two stars sit on the banner's top-left and bottom-right corners.
    star(cr, 256, 112, 30, 13, 5, 0.2);
    fillStroke(cr, yellow, 3);
    star(cr, 874, 176, 24, 10, 5, -0.2);
    fillStroke(cr, yellow, 3);
    receipt(cr);
    // Left: the trolley that earned it; right: the cup.
    trolley(cr, 200, 520, 260, true);
    product(cr, Product::Oranges, 90, 690, 60);
    product(cr, Product::Cereals, 320, 700, 64, 0.1);
    trophy(cr, 880, 420, 150);
    product(cr, Product::Choc, 820, 640, 70, -0.2);
    product(cr, Product::IceCream, 940, 630, 70, 0.2);
    sparkle(cr, 930, 320, 16);
    sparkle(cr, 800, 350, 10);
    // The button the game writes how to go on upon, in the controls the player uses.
    shadowed(cr, 390, 676, 350, 70, [](cairo_t* c) {
        roundedRect(c, 400, 684, 330, 52, 26);
        fillStroke(c, navy, 3);
    });
}

// ------------------------------------------------------------ end screens

// The plate the game prints the run's score on (and, under it, whether the score
// reaches the table): 300 x 138 at (362, 266) on both end screens.
void scorePlate(cairo_t* cr, Rgb accent) {
    // The plate's position and size are fixed because the game prints into that rectangle. Its
    // label is centred at x + w / 2 = 512, the middle of the screen.
    const double x = 362, y = 266, w = 300, h = 138;
    shadowed(cr, x - 10, y - 10, w + 20, h + 20, [&](cairo_t* c) {
        bandedPanel(c, x, y, w, h, 20, accent, 8, false);
        TextStyle t;
        t.face = Face::SansBold;
        t.size = 17;
        t.color = darker(grey, 0.45);
        t.align = Align::Center;
        t.spacing = 2;
        text(c, "YOUR SCORE", x + w / 2, y + 12, t);
    }, Shadow{5, 7, 7, 0.25});
}

void victoryPaint(cairo_t* cr) {
    verticalGradient(cr, 768, hex(0xFFE8A3), lighter(pink, 0.4));
    rays(cr, 512, 330, 28, white, 0.4);
    checkedFloor(cr, 690);
    confetti(cr, 0, 0, 1024, 700, 150, 41);
    heading(cr, "You did it!", 512, 10, 150, yellow, orange);
    ribbon(cr, 512, 200, 460, "ALL TEN SHOPS DONE!", red);
    // The score between two cups.
    glowed(cr, 330, 250, 364, 180, [](cairo_t* c) {
        // The glow is centred on the plate's middle, (512, 266 + 138 / 2 = 335). It is drawn
        // before the plate so that it only shows around the plate's edges.
        ellipse(c, 512, 335, 190, 80);
        setColor(c, white);
        cairo_fill(c);
    }, white, 30, 0.7);
    scorePlate(cr, orange);
    // The two cups stand 230 to either side of 512. Their shapes reach about 44 from each centre,
    // so they stay clear of the plate's edges at 362 and 662.
    trophy(cr, 282, 340, 100);
    trophy(cr, 742, 340, 100);
    sparkle(cr, 350, 268, 16);
    sparkle(cr, 680, 262, 12);
    sparkle(cr, 676, 398, 10, yellow);
    // Balloons and presents on the sides, clear of the score box.
    balloon(cr, 70, 250, 38, red);
    // Balloon centres stay within x 70 to 150 and 860 to 940, well outside the plate's 362 to 662.
    balloon(cr, 150, 300, 34, teal);
    balloon(cr, 110, 440, 40, yellow);
    balloon(cr, 930, 260, 38, purple);
    balloon(cr, 860, 330, 34, orange);
    balloon(cr, 940, 450, 40, sky);
    product(cr, Product::Pizza, 90, 640, 90, 0.1);
    product(cr, Product::Strawberry, 180, 700, 56, -0.3);
    product(cr, Product::IceCream, 870, 620, 90, 0.15);
    product(cr, Product::Choc, 960, 700, 70, -0.2);
}

void gameOverPaint(cairo_t* cr) {
    verticalGradient(cr, 768, hex(0xC9D6F0), lighter(sky, 0.5));
    rays(cr, 512, 300, 20, white, 0.3, 0.1);
    checkedFloor(cr, 690);
    heading(cr, "Time\u2019s up!", 512, 10, 150, tomato, red);
    ribbon(cr, 512, 196, 340, "GAME OVER", navy, Face::Stencil);
    // The alarm rings out beside the score, shaking with its motion marks; on the
    // other side, the list that was not finished.
    shadowed(cr, 140, 250, 200, 170, [](cairo_t* c) { stopwatch(c, 240, 335, 120, 0.0, true); });
    for (int s = -1; s <= 1; s += 2)
        for (int i = 0; i < 3; ++i) {
            // Six motion marks are drawn, three on each side of the stopwatch's centre x of 240.
            // Mark i runs from 76 + 9i to 90 + 9i out from that centre, rising 4 and stepping 14
            // down per mark. Example: s = 1, i = 0 gives (316, 316) to (330, 312). All six are
            // stroked together after the loops.
            cairo_move_to(cr, 240 + s * (76 + i * 9), 316 + i * 14);
            cairo_line_to(cr, 240 + s * (90 + i * 9), 312 + i * 14);
        }
    setColor(cr, ink);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    scorePlate(cr, navy);
    shadowed(cr, 700, 260, 150, 160, [](cairo_t* c) { shoppingList(c, 778, 338, 120, 2); });
    // Spilt shopping on both sides.
    shadowed(cr, 20, 440, 220, 200, [](cairo_t* c) {
        cairo_save(c);
        // Translating to (120, 560) before rotating turns the trolley about that point rather than
        // the canvas origin. save and restore keep the turn off the later drawing.
        cairo_translate(c, 120, 560);
        cairo_rotate(c, -0.5);
        drawTrolley(c, 0, 0, 170, false, false);
        cairo_restore(c);
    });
    product(cr, Product::Oranges, 60, 690, 50, 0.3);
    product(cr, Product::Oranges, 180, 710, 44, 1.1);
    product(cr, Product::Milk, 140, 430, 62, 1.3);
    product(cr, Product::Bread, 900, 700, 76, 0.2);
    product(cr, Product::Tomatoes, 970, 640, 50);
    shadowed(cr, 810, 440, 200, 220, [](cairo_t* c) { wetFloorSign(c, 900, 560, 150); });
    product(cr, Product::Eggs, 60, 280, 64, -0.2);
    product(cr, Product::Bananas, 960, 290, 64, 0.3);
}

// 564 x 300, drawn at (230, 420); the game types the initials at local (220, 220).
void highScoreBoxPaint(cairo_t* cr) {
    // Coordinates are local to the box's own 564 x 300 canvas. The panel and its texts share one
    // shadow; the trolley and the sparkle are drawn after it without a shadow.
    shadowed(cr, 0, 0, 564, 300, [](cairo_t* c) {
        bandedPanel(c, 4, 4, 548, 284, 26, red, 70, true);
        TextStyle h;
        h.face = Face::Script;
        h.size = 46;
        h.color = white;
        h.outline = 2.5;
        h.align = Align::Center;
        text(c, "Enter your initials", 278, 10, h);
        // How to enter the letters is written by the game at local (278, 100), in the
        // controls of the device the player uses.
        // Entry field.
        roundedRect(c, 200, 206, 180, 70, 14);
        fillStroke(c, white, 3);
        // A grey strip along the field's inner top edge makes the field look sunk in.
        roundedRect(c, 204, 210, 172, 8, 4);
        setColor(c, grey, 0.35);
        cairo_fill(c);
        for (int i = 0; i < 3; ++i) {
            // One 32-wide underline is drawn per letter, 44 apart from 222: 222–254, 266–298 and
            // 310–342. All three are stroked together.
            cairo_move_to(c, 222 + i * 44, 266);
            cairo_line_to(c, 254 + i * 44, 266);
        }
        setColor(c, grey);
        cairo_set_line_width(c, 3);
        cairo_stroke(c);
        TextStyle l;
        l.face = Face::SansBold;
        l.size = 17;
        l.color = darker(grey, 0.45);
        text(c, "YOUR INITIALS", 204, 180, l);
        TextStyle e;
        e.face = Face::SansBold;
        e.size = 18;
        e.color = navy;
        e.align = Align::Center;
        // The game puts the key or button under it, at local (470, 237).
        text(c, "then press", 470, 180, e);
    });
    drawTrolley(cr, 100, 226, 120, true);
    sparkle(cr, 168, 168, 10, yellow);
}

}  // namespace

Surface highScore() {
    // Each maker paints frame 0 of a Sheet the size of its screen and returns what take gives
    // back. The box's sheet is its own 564 x 300.
    Sheet s(1024, 768, 1, 1);
    s.frame(0, highScorePaint);
    return s.take();
}

Surface victory() {
    Sheet s(1024, 768, 1, 1);
    s.frame(0, victoryPaint);
    return s.take();
}

Surface gameOver() {
    Sheet s(1024, 768, 1, 1);
    s.frame(0, gameOverPaint);
    return s.take();
}

Surface highScoreBox() {
    Sheet s(564, 300, 1, 1);
    s.frame(0, highScoreBoxPaint);
    return s.take();
}

}  // namespace art
