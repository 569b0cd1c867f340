// The title menu: the shop behind it, the trolley and title that fly in,
// and the four buttons in their plain and lit looks.
#include "pictures.h"
#include "props.h"

#include <cmath>
#include <vector>

namespace art {

using namespace pal;

namespace {

// Vanishing point of the floor perspective and the line where wall meets floor. floorTiles scales
// tile columns about kVanishX and spaces its rows from kVanishY, and the wall gradient runs down
// to kFloorY.
constexpr double kVanishX = 512, kVanishY = 300, kFloorY = 486;

// Shelving along the back wall, stocked with the game's products.
void backShelves(cairo_t* cr, double x, double w, double top, double bottom, unsigned seed) {
    // Each call seeds its own generator, so a shelf unit gets the same products on every run, and
    // the three seeds used by the background give three different stockings.
    Random rnd(seed);
    // Only the unit's frame and its pale back panel go through shadowed; the products, boards and
    // tags after it are drawn straight on cr and cast no shadow.
    shadowed(cr, x - 10, top - 10, w + 20, bottom - top + 20, [&](cairo_t* c) {
        roundedRect(c, x, top, w, bottom - top, 6);
        fillStroke(c, lighter(shelf, 0.15), 3);
        roundedRect(c, x + 10, top + 14, w - 20, bottom - top - 14, 3);
        setColor(c, lighter(sky, 0.55));
        cairo_fill(c);
    }, Shadow{4, 6, 8, 0.2});
    const int rows = 4;
    // The 14 pixels below the top are the frame's header strip above the panel, so the four rows
    // share what is left.
    const double rowH = (bottom - top - 14) / rows;
    for (int r = 0; r < rows; ++r) {
        // base is the bottom edge of row r, so the first board sits one row height below the
        // header and the last one at the bottom of the panel.
        const double base = top + 14 + (r + 1) * rowH;
        // Products stand on the shelf board, tallest at the back.
        double px = x + 30;
        // Products are placed left to right until the next would start within 28 of the right
        // edge. Each step is 0.82 of the product size plus 0 to 6 of random spacing, so
        // neighbouring products overlap a little.
        while (px < x + w - 28) {
            // Whatever rnd.next() returns is folded into an index below Product::Count.
            const Product p = Product(rnd.next() % int(Product::Count));
            const double size = rowH * 0.78;
            drawProduct(cr, p, px, base - size * 0.48 - 4, size);
            px += size * 0.82 + rnd.uniform(0, 6);
        }
        // The board is drawn after the row's products, so it covers their lower edges.
        roundedRect(cr, x + 6, base - 6, w - 12, 10, 3);
        fillStroke(cr, shelf, 2.5);
        // Price tags on the shelf edge.
        for (double tx = x + 40; tx < x + w - 40; tx += 88) {
            roundedRect(cr, tx, base - 3, 26, 12, 2);
            // Tag colour alternates by row: odd rows yellow, even rows white. With w = 300, tags
            // start at x+40, x+128 and x+216, which makes three per board.
            fillStroke(cr, r % 2 ? yellow : white, 1.5);
        }
    }
}

// Two strings run from the top of the canvas (y = 0) down to y, 80 apart, and hold a 156 by 50
// board centred on cx, with the label 9 below its top.
void hangingSign(cairo_t* cr, double cx, double y, const char* label, Rgb color) {
    cairo_move_to(cr, cx - 40, 0);
    cairo_line_to(cr, cx - 40, y);
    cairo_move_to(cr, cx + 40, 0);
    cairo_line_to(cr, cx + 40, y);
    setColor(cr, ink);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    shadowed(cr, cx - 90, y - 10, 180, 80, [&](cairo_t* c) {
        roundedRect(c, cx - 78, y, 156, 50, 12);
        fillStroke(c, color, 3);
        TextStyle t;
        t.face = Face::SansBold;
        t.size = 26;
        t.color = white;
        t.align = Align::Center;
        t.outline = 1.5;
        t.spacing = 2;
        text(c, label, cx, y + 9, t);
    });
}

// Fills the whole floor cream, then adds every other tile as one dark path, so the cream shows
// through as the light squares.
void floorTiles(cairo_t* cr) {
    cairo_rectangle(cr, 0, kFloorY, 1024, 768 - kFloorY);
    setColor(cr, cream);
    cairo_fill(cr);
    // Checked tiles in perspective: rows get deeper towards the viewer.
    cairo_save(cr);
    cairo_rectangle(cr, 0, kFloorY, 1024, 768 - kFloorY);
    cairo_clip(cr);
    std::vector<double> rows;
    const double depth0 = kFloorY - kVanishY;
    // Row edges grow geometrically below the vanishing line. With depth0 = 186, the edges fall at
    // 486, about 545.5, 624.1, 727.8 and 864.7, so only four rows reach the 768-high canvas.
    for (int i = 0; i < 12; ++i) rows.push_back(kVanishY + depth0 * std::pow(1.32, i));
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        const double y0 = rows[i], y1 = rows[i + 1];
        // The edges only grow, so once a row's near edge is below the canvas every later row is
        // too.
        if (y0 > 768) break;
        // Forty-eight columns, each 90 wide at the first edge, span ±2160 about the centre, which
        // is wider than the canvas at every row; the clip cuts off the rest.
        for (int k = -24; k < 24; ++k) {
            // Skips a tile when k+i is even, giving the checkerboard. For a negative odd sum the
            // remainder is -1 rather than 1, which still counts as odd here.
            if ((k + int(i)) % 2 == 0) continue;
            // s0 and s1 scale horizontal offsets by each edge's depth below the vanishing line,
            // relative to the first edge. A column 90 wide at y 486 is therefore 118.8 wide at the
            // next edge (scale 1.32).
            const double s0 = (y0 - kVanishY) / depth0, s1 = (y1 - kVanishY) / depth0;
            const double u0 = k * 90, u1 = (k + 1) * 90;
            cairo_move_to(cr, kVanishX + u0 * s0, y0);
            cairo_line_to(cr, kVanishX + u1 * s0, y0);
            cairo_line_to(cr, kVanishX + u1 * s1, y1);
            cairo_line_to(cr, kVanishX + u0 * s1, y1);
            cairo_close_path(cr);
        }
    }
    // All dark tiles are in one path, so a single fill draws them all.
    setColor(cr, creamDark);
    cairo_fill(cr);
    // Shine on the polished floor.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, kFloorY, 0, 768);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 0.35, 1, 1, 1, 0.0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void titleBackgroundPaint(cairo_t* cr) {
    // Wall.
    cairo_pattern_t* wall = cairo_pattern_create_linear(0, 0, 0, kFloorY);
    cairo_pattern_add_color_stop_rgb(wall, 0, lighter(sky, 0.55).r, lighter(sky, 0.55).g, lighter(sky, 0.55).b);
    cairo_pattern_add_color_stop_rgb(wall, 1, paper.r, paper.g, paper.b);
    cairo_set_source(cr, wall);
    cairo_paint(cr);
    cairo_pattern_destroy(wall);
    // Ceiling with its light panels.
    cairo_rectangle(cr, 0, 0, 1024, 56);
    setColor(cr, white);
    cairo_fill(cr);
    cairo_move_to(cr, 0, 56);
    cairo_line_to(cr, 1024, 56);
    setColor(cr, grey);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Five panels, 200 apart and 140 wide, start at x = 40, so the last spans 840 to 980.
    for (int i = 0; i < 5; ++i) {
        const double x = 40 + i * 200;
        glowed(cr, x - 10, 10, 160, 50, [&](cairo_t* c) {
            roundedRect(c, x, 22, 140, 18, 9);
            fillStroke(c, lighter(yellow, 0.75), 2);
        }, yellow, 14, 0.5);
    }
    // Striped band of the shop's colours along the wall.
    for (int i = 0; i < 32; ++i) {
        cairo_rectangle(cr, i * 32, 118, 32, 14);
        setColor(cr, (i % 2) ? leaf : white);
        cairo_fill(cr);
    }
    // One outline goes round the whole band instead of one per stripe.
    cairo_rectangle(cr, 0, 118, 1024, 14);
    setColor(cr, ink);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);

    // Three 300-wide units at 18, 362 and 706 leave 44-pixel gaps and end at 1006.
    backShelves(cr, 18, 300, 160, kFloorY + 8, 11);
    backShelves(cr, 362, 300, 160, kFloorY + 8, 23);
    backShelves(cr, 706, 300, 160, kFloorY + 8, 37);
    // Kick plate under the shelves.
    cairo_rectangle(cr, 0, kFloorY + 8, 1024, 14);
    setColor(cr, navy);
    cairo_fill(cr);
    floorTiles(cr);
    cairo_rectangle(cr, 0, kFloorY + 22, 1024, 3);
    setColor(cr, ink, 0.5);
    cairo_fill(cr);

    // Both boards hang at y = 64, just below the ceiling edge at 56, and their strings cross the
    // ceiling from the top of the canvas.
    hangingSign(cr, 120, 64, "FRESH", leaf);
    hangingSign(cr, 904, 64, "DAIRY", shelf);

    // A soft bright haze up top so the title lettering stands out.
    cairo_save(cr);
    // Scaling x by 2.4 stretches the radius-170 circle, and the pattern made under the same
    // transform, into an ellipse 408 wide each side and 170 high, centred at (512, 150). The
    // restore below undoes both the translate and the scale.
    cairo_translate(cr, 512, 150);
    cairo_scale(cr, 2.4, 1);
    cairo_pattern_t* haze = cairo_pattern_create_radial(0, 0, 0, 0, 0, 170);
    cairo_pattern_add_color_stop_rgba(haze, 0, 1, 1, 1, 0.85);
    cairo_pattern_add_color_stop_rgba(haze, 0.6, 1, 1, 1, 0.5);
    cairo_pattern_add_color_stop_rgba(haze, 1, 1, 1, 1, 0);
    cairo_set_source(cr, haze);
    cairo_arc(cr, 0, 0, 170, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(haze);
    cairo_restore(cr);
    // And a calmer, lighter left side behind the buttons.
    cairo_pattern_t* side = cairo_pattern_create_linear(0, 0, 520, 0);
    cairo_pattern_add_color_stop_rgba(side, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(side, 1, 1, 1, 1, 0);
    cairo_set_source(cr, side);
    cairo_rectangle(cr, 0, 290, 520, 360);
    cairo_fill(cr);
    cairo_pattern_destroy(side);
}

// Frame 0: the trolley racing in from the right, loaded to the brim.
void trolleyOverlay(cairo_t* cr) {
    // The shadow ellipse sits at cy plus half the size, so at y 740, and is half the trolley's
    // size across.
    const double cx = 760, cy = 520, size = 440;
    // Floor shadow.
    ellipse(cr, cx + 20, cy + 0.5 * size, size * 0.5, 22);
    setColor(cr, {0, 0, 0}, 0.18);
    cairo_fill(cr);
    // Speed lines trailing behind (it moves left, so they are on the right).
    for (int i = 0; i < 5; ++i) {
        // Every other line is pushed 20 to the right, and lengths cycle through 60, 50 and 40 by i
        // % 3. The five lines are 52 apart, from y 400 to 608.
        const double y = 400 + i * 52, x0 = 960 + (i % 2) * 20;
        roundedRect(cr, x0, y, 60 - (i % 3) * 10, 8, 4);
        setColor(cr, white, 0.9);
        // fill_preserve keeps the path so the same shape can be outlined.
        cairo_fill_preserve(cr);
        setColor(cr, ink, 0.6);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // Drawn after the shadow and speed lines, so it sits over both.
    trolley(cr, cx, cy, size, true, true);
}

// Frame 1: the title lettering.
void titleOverlay(cairo_t* cr) {
    TextStyle t;
    t.face = Face::Script;
    t.size = 170;
    t.align = Align::Center;
    const double top = 8;
    shadowed(cr, 100, 0, 824, 300, [&](cairo_t* c) {
        // White sticker rim, then the ink outline, then the fill.
        TextStyle rim = t;
        rim.color = white;
        rim.outline = 15;
        rim.outlineColor = white;
        text(c, "Grocerush", 512, top, rim);
        // The ink pass uses a narrower outline than the white pass at the same spot, so an outer
        // ring of white stays visible round it.
        TextStyle line = t;
        line.color = ink;
        line.outline = 8;
        text(c, "Grocerush", 512, top, line);
        cairo_save(c);
        // The lettering's path is filled with the gradient and kept as the clip, so the gloss
        // strip lands only inside the letters. The restore then drops that clip.
        textPath(c, "Grocerush", 512, top, t);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, top + 40, 0, top + 190);
        cairo_pattern_add_color_stop_rgb(g, 0, lighter(yellow, 0.3).r, lighter(yellow, 0.3).g, lighter(yellow, 0.3).b);
        cairo_pattern_add_color_stop_rgb(g, 0.55, yellow.r, yellow.g, yellow.b);
        cairo_pattern_add_color_stop_rgb(g, 1, orange.r, orange.g, orange.b);
        cairo_set_source(c, g);
        cairo_fill_preserve(c);
        cairo_pattern_destroy(g);
        cairo_clip(c);
        // Glossy upper band.
        cairo_rectangle(c, 0, top + 50, 1024, 34);
        setColor(c, white, 0.35);
        cairo_fill(c);
        cairo_restore(c);

        // Ribbon with the strapline.
        const double ry = 212, rw = 420, rh = 48;
        // s = -1 draws the left tail and s = 1 the right. Each tail starts 6 inside the ribbon's
        // end, reaches 52 outward with a notch at 36 halfway down, and sits 12 lower than the
        // ribbon. The ribbon is drawn after them and covers their inner ends.
        for (int s = -1; s <= 1; s += 2) {
            const double ex = 512 + s * (rw / 2 - 6);
            cairo_move_to(c, ex, ry + 12);
            cairo_line_to(c, ex + s * 52, ry + 12);
            cairo_line_to(c, ex + s * 36, ry + 12 + rh / 2);
            cairo_line_to(c, ex + s * 52, ry + 12 + rh);
            cairo_line_to(c, ex, ry + 12 + rh);
            cairo_close_path(c);
            fillStroke(c, darker(red, 0.2), 3);
        }
        roundedRect(c, 512 - rw / 2, ry, rw, rh, 6);
        fillStroke(c, red, 3);
        TextStyle st;
        st.face = Face::SansBold;
        st.size = 26;
        st.color = white;
        st.align = Align::Center;
        st.spacing = 3;
        text(c, "THE SUPERMARKET DASH", 512, ry + 9, st);
    }, Shadow{6, 8, 8, 0.3});
    // The sparkles are drawn outside shadowed, so they cast no shadow.
    sparkle(cr, 196, 70, 18, white);
    sparkle(cr, 838, 48, 24, white);
    sparkle(cr, 860, 170, 12, yellow);
}

enum class ButtonIcon { Play, Book, Cog, Door };

// Draws one button from menu::kW and kH. When lit it grows 8 on each side and 8 in height, keeping
// its centre: bx = x-8, by = y-4, bw = kW+16, bh = kH+8.
void menuButton(cairo_t* cr, double x, double y, const char* label, ButtonIcon icon, bool lit) {
    using namespace menu;
    const double grow = lit ? 8 : 0;
    const double bx = x - grow, by = y - grow / 2, bw = kW + 2 * grow, bh = kH + grow;
    // body is handed to shadowed below, so everything drawn through it shares the button's shadow.
    auto body = [&](cairo_t* c) {
        // A corner radius of half the height gives fully round ends.
        roundedRect(c, bx, by, bw, bh, bh / 2);
        if (lit) {
            cairo_pattern_t* g = cairo_pattern_create_linear(0, by, 0, by + bh);
            cairo_pattern_add_color_stop_rgb(g, 0, lighter(yellow, 0.45).r, lighter(yellow, 0.45).g, lighter(yellow, 0.45).b);
            cairo_pattern_add_color_stop_rgb(g, 1, orange.r, orange.g, orange.b);
            cairo_set_source(c, g);
            cairo_fill_preserve(c);
            cairo_pattern_destroy(g);
        } else {
            setColor(c, white);
            cairo_fill_preserve(c);
        }
        setColor(c, ink);
        cairo_set_line_width(c, lit ? 4 : 3);
        cairo_stroke(c);
        // Inner rim and gloss.
        roundedRect(c, bx + 7, by + 6, bw - 14, bh * 0.42, bh * 0.21);
        setColor(c, white, lit ? 0.5 : 0.9);
        cairo_fill(c);
        // The outline path is set up again as a clip, so the 10-pixel lower band stays inside the
        // rounded shape.
        roundedRect(c, bx, by, bw, bh, bh / 2);
        cairo_save(c);
        cairo_clip(c);
        cairo_rectangle(c, bx, by + bh - 10, bw, 10);
        setColor(c, lit ? darker(orange, 0.15) : lighter(grey, 0.3));
        cairo_fill(c);
        cairo_restore(c);
        // Stroked a second time because the lower band was painted over the bottom of the first
        // outline.
        roundedRect(c, bx, by, bw, bh, bh / 2);
        setColor(c, ink);
        cairo_set_line_width(c, lit ? 4 : 3);
        cairo_stroke(c);
        // Icon disc.
        const double ix = bx + bh / 2 + 4, iy = by + bh / 2, ir = bh * 0.34;
        ellipse(c, ix, iy, ir, ir);
        fillStroke(c, lit ? red : shelf, 3);
        // Every icon is drawn in white on the disc; only the cog's hole is painted back in the
        // disc's colour.
        setColor(c, white);
        switch (icon) {
            case ButtonIcon::Play:
                cairo_move_to(c, ix - ir * 0.35, iy - ir * 0.5);
                cairo_line_to(c, ix + ir * 0.55, iy);
                cairo_line_to(c, ix - ir * 0.35, iy + ir * 0.5);
                cairo_close_path(c);
                cairo_fill(c);
                break;
            case ButtonIcon::Book: {
                TextStyle q;
                q.face = Face::SansBold;
                q.size = ir * 1.5;
                q.color = white;
                q.align = Align::Center;
                double w, h;
                measure("?", q, &w, &h);
                // The question mark's y is half its measured height above the disc centre.
                text(c, "?", ix, iy - h / 2, q);
                break;
            }
            case ButtonIcon::Cog: {
                // Eight teeth round a ring, and the hole in the middle.
                cairo_save(c);
                cairo_translate(c, ix, iy);
                // Teeth every π/4. Each rectangle is 0.32 ir wide and spans 0.72 to 0.42 ir from
                // the centre, overlapping the 0.5 ir ring drawn next.
                for (int i = 0; i < 8; ++i) {
                    cairo_save(c);
                    cairo_rotate(c, i * M_PI / 4);
                    cairo_rectangle(c, -ir * 0.16, -ir * 0.72, ir * 0.32, ir * 0.3);
                    cairo_fill(c);
                    cairo_restore(c);
                }
                cairo_arc(c, 0, 0, ir * 0.5, 0, 2 * M_PI);
                cairo_fill(c);
                cairo_arc(c, 0, 0, ir * 0.2, 0, 2 * M_PI);
                setColor(c, lit ? red : shelf);
                cairo_fill(c);
                cairo_restore(c);
                break;
            }
            case ButtonIcon::Door:
                // Door frame, then an arrow with its shaft from just inside the door to 0.6 ir
                // right of centre.
                roundedRect(c, ix - ir * 0.4, iy - ir * 0.55, ir * 0.7, ir * 1.1, 2);
                cairo_set_line_width(c, 3);
                cairo_stroke(c);
                cairo_move_to(c, ix - ir * 0.05, iy);
                cairo_line_to(c, ix + ir * 0.6, iy);
                cairo_move_to(c, ix + ir * 0.35, iy - ir * 0.25);
                cairo_line_to(c, ix + ir * 0.6, iy);
                cairo_line_to(c, ix + ir * 0.35, iy + ir * 0.25);
                cairo_stroke(c);
                break;
        }
        TextStyle t;
        t.face = Face::SansBold;
        t.size = lit ? 40 : 36;
        t.color = lit ? ink : navy;
        t.align = Align::Center;
        double w, h;
        measure(label, t, &w, &h);
        // The label is centred between the icon end (bh from the left) and 20 short of the right
        // edge. Vertically it is centred by measured height and raised 3.
        text(c, label, bx + bh + (bw - bh - 20) / 2, by + (bh - h) / 2 - 3, t);
    };
    // The halo is drawn before the shadowed body, so it sits behind the button.
    if (lit) {
        // Lit: a warm halo, the button a touch bigger, and the trolley pointing at it.
        glowed(cr, bx - 30, by - 30, bw + 60, bh + 60, [&](cairo_t* c) {
            roundedRect(c, bx - 4, by - 4, bw + 8, bh + 8, bh / 2 + 4);
            setColor(c, yellow);
            cairo_fill(c);
        }, yellow, 18, 0.95);
    }
    shadowed(cr, bx - 6, by - 6, bw + 12, bh + 12, body, Shadow{5, 7, 7, 0.28});
    if (lit) {
        // The small trolley sits 62 left of the button at its middle height. It is drawn after the
        // body, so it stays outside the shadow.
        trolley(cr, bx - 62, by + bh / 2 + 2, 92, false, false);
        sparkle(cr, bx + bw - 22, by + 4, 14, white);
        sparkle(cr, bx + bw + 4, by + bh - 10, 9, white);
    }
}

}  // namespace

Surface titleBackground() {
    Sheet s(1024, 768, 1, 1);
    s.frame(0, titleBackgroundPaint);
    return s.take();
}

// Frame 0 holds the trolley and frame 1 the title lettering.
Surface titleOverlays() {
    Sheet s(1024, 768, 2, 2);
    s.frame(0, trolleyOverlay);
    s.frame(1, titleOverlay);
    return s.take();
}

// Frames 0 to 2 are the plain Start, Instructions and Quit. Frames 3 to 5 are the lit ones in a
// different order: Instructions, Start, Quit.
Surface titleButtons() {
    using namespace menu;
    Sheet s(1024, 768, 6, 6);
    s.frame(0, [](cairo_t* cr) { menuButton(cr, kX, kStartY, "Start", ButtonIcon::Play, false); });
    // The game draws this one frame at (15, -15); shift it back so that it
    // lines up with its lit look.
    s.frame(1, [](cairo_t* cr) {
        menuButton(cr, kX - kInstructionsDx, kInstructionsY - kInstructionsDy, "Instructions", ButtonIcon::Book, false);
    });
    s.frame(2, [](cairo_t* cr) { menuButton(cr, kX, kQuitY, "Quit", ButtonIcon::Door, false); });
    s.frame(3, [](cairo_t* cr) { menuButton(cr, kX, kInstructionsY, "Instructions", ButtonIcon::Book, true); });
    s.frame(4, [](cairo_t* cr) { menuButton(cr, kX, kStartY, "Start", ButtonIcon::Play, true); });
    s.frame(5, [](cairo_t* cr) { menuButton(cr, kX, kQuitY, "Quit", ButtonIcon::Door, true); });
    return s.take();
}

Surface titleOptionsButton() {
    using namespace menu;
    // The frame size comes from kOptionsFrameW and kOptionsFrameH, truncated to int.
    Sheet s(static_cast<int>(kOptionsFrameW), static_cast<int>(kOptionsFrameH), 2, 2);
    for (int lit = 0; lit < 2; ++lit) {
        // lit is captured by value, so each frame's lambda keeps its own 0 or 1: frame 0 plain,
        // frame 1 lit.
        s.frame(lit, [lit](cairo_t* cr) {
            menuButton(cr, kX, kOptionsTop, "Options", ButtonIcon::Cog, lit == 1);
        });
    }
    return s.take();
}

}  // namespace art
