// The two tall pages: how to play (scrolled by the player) and the credits
// (rising by themselves), each over a still background.
#include "pictures.h"
#include "props.h"

#include <cmath>
#include <string>
#include <vector>

namespace art {

using namespace pal;

namespace {

// Every full-width card spans 72 to 952, which leaves equal 72-pixel margins on the 1024 page.
constexpr double kCardX = 72, kCardW = 880;

// bold starts from body and changes only the face, so size, colour and every other default stay
// the same for both.
TextStyle body(double size = 23, Rgb color = ink) {
    TextStyle t;
    t.face = Face::Sans;
    t.size = size;
    t.color = color;
    return t;
}

TextStyle bold(double size = 23, Rgb color = ink) {
    TextStyle t = body(size, color);
    t.face = Face::SansBold;
    return t;
}

// A paper card with a coloured header tab; returns the top of its body.
double card(cairo_t* cr, double y, double h, const std::string& title, Rgb accent, double x = kCardX,
            double w = kCardW) {
    // The caller picks h, and the card never grows to fit its content. The body starts 84 below
    // the top: card(cr, 240, 400, ...) returns 324, and the card ends at 640.
    shadowed(cr, x - 10, y - 10, w + 20, h + 20, [&](cairo_t* c) {
        bandedPanel(c, x, y, w, h, 22, accent, 64, true);
        TextStyle t;
        t.face = Face::Script;
        t.size = 44;
        t.color = white;
        t.outline = 2.5;
        text(c, title, x + 28, y + 4, t);
    }, Shadow{6, 8, 8, 0.25});
    return y + 84;
}

// A numbered round badge for steps.
void stepBadge(cairo_t* cr, double cx, double cy, const std::string& n, Rgb color) {
    // The number is centred by its measured height: the text starts half that height above cy.
    ellipse(cr, cx, cy, 19, 19);
    fillStroke(cr, color, 2.5);
    TextStyle t = bold(22, white);
    t.align = Align::Center;
    double w, h;
    measure(n, t, &w, &h);
    text(cr, n, cx, cy - h / 2, t);
}

void arrowRight(cairo_t* cr, double x, double y, double len) {
    // The shaft and the head share one path, with the head 10 back and 9 to either side of the
    // tip, so one stroke draws the whole arrow.
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + len, y);
    cairo_move_to(cr, x + len - 10, y - 9);
    cairo_line_to(cr, x + len, y);
    cairo_line_to(cr, x + len - 10, y + 9);
    setColor(cr, ink, 0.7);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// A highlighted pill for short notes ("No clock!").
void pill(cairo_t* cr, double x, double y, const std::string& s, Rgb fill, Rgb color = white, double size = 20) {
    // The pill's size comes from the measured text plus 14 on each side and 5 above and below. A
    // corner radius of half its height makes the ends fully round.
    TextStyle t = bold(size, color);
    double w, h;
    measure(s, t, &w, &h);
    roundedRect(cr, x, y, w + 28, h + 10, (h + 10) / 2);
    fillStroke(cr, fill, 2.5);
    text(cr, s, x + 14, y + 5, t);
}

}  // namespace

// ------------------------------------------------------------ backgrounds

// Floor tiles seen from above, with top-down shelf runs along both edges.
void aisleBackground(cairo_t* cr, double height, unsigned seed) {
    setColor(cr, cream);
    cairo_rectangle(cr, 0, 0, 1024, height);
    cairo_fill(cr);
    // Tiles are 64 square in 16 columns. Rows go on while their top is above height, so the last
    // row may overhang.
    for (int j = 0; j * 64 < height; ++j)
        for (int i = 0; i < 16; ++i)
            if ((i + j) % 2) {
                cairo_rectangle(cr, i * 64, j * 64, 64, 64);
                setColor(cr, creamDark, 0.55);
                cairo_fill(cr);
            }
    // Light falling across the floor.
    for (int k = 0; k < 4; ++k) {
        // There are four light shafts, 260 apart and 120 wide, each leaning 200 to the left from
        // top to bottom.
        const double x = 100 + k * 260;
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + 120, 0);
        cairo_line_to(cr, x - 80, height);
        cairo_line_to(cr, x - 200, height);
        cairo_close_path(cr);
        setColor(cr, white, 0.18);
        cairo_fill(cr);
    }
    // One generator serves both shelves, the left one first. Changing how many products the left
    // shelf takes therefore changes every product on the right.
    Random rnd(seed);
    for (int side = 0; side < 2; ++side) {
        // Side 1's shelf starts at 966, so both shelves are 58 wide. The navy edge faces the
        // floor: at 48 on the left shelf, and at the shelf's own left edge on the right.
        const double x = side ? 1024 - 58 : 0;
        cairo_rectangle(cr, x, 0, 58, height);
        setColor(cr, shelf);
        cairo_fill(cr);
        cairo_rectangle(cr, side ? x : x + 48, 0, 10, height);
        setColor(cr, navy);
        cairo_fill(cr);
        // Products are placed every 56 while y stays under height - 20. For height 768, y runs 20,
        // 76, ..., 692, which is thirteen per side. The product kind is the random value taken
        // modulo Product::Count.
        for (double y = 20; y < height - 20; y += 56) {
            const Product p = Product(rnd.next() % int(Product::Count));
            drawProduct(cr, p, side ? x + 32 : x + 26, y + 20, 40, rnd.uniform(-0.3, 0.3));
        }
    }
    // Soft vignette so the cards stand out.
    cairo_pattern_t* g = cairo_pattern_create_radial(512, height / 2, 200, 512, height / 2, 700);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.17, 0.18, 0.26, 0.25);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, 0, 1024, height);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// This uses the same rim, line and clipped lower band as script headings, always in yellow over
// orange and centred on 512, with no shine stripe.
void bigHeading(cairo_t* cr, const std::string& s, double y, double size) {
    TextStyle t;
    t.face = Face::Script;
    t.size = size;
    t.align = Align::Center;
    shadowed(cr, 80, y - 10, 864, size * 1.5, [&](cairo_t* c) {
        TextStyle rim = t;
        rim.color = white;
        rim.outline = size * 0.09;
        rim.outlineColor = white;
        text(c, s, 512, y, rim);
        TextStyle line = t;
        line.color = yellow;
        line.outline = size * 0.05;
        text(c, s, 512, y, line);
        cairo_save(c);
        textPath(c, s, 512, y, t);
        cairo_clip(c);
        cairo_rectangle(c, 0, y + size * 0.62, 1024, size);
        setColor(c, orange);
        cairo_fill(c);
        cairo_restore(c);
    }, Shadow{5, 7, 7, 0.3});
}

namespace {

// ------------------------------------------------------------ instructions

struct ControlRow {
    // The entries "+" and "/" are drawn as plain separators; every other entry is drawn as a key
    // cap.
    std::vector<std::string> keys;
    // The value "pad" draws a D-pad. Any other non-empty value draws the fixed A and START
    // buttons, not its own text.
    std::string pad;  // controller legend, shown as coloured buttons
    std::string what;
};

// Returns the x just after the last item, where the caller places what follows. A cap advances x
// by the width keyCap returns plus 8, and a separator by 24. For {"Alt", "+", "Enter"} that is
// Alt's width + 8, then 24, then Enter's width + 8.
double keysRow(cairo_t* cr, double x, double y, const std::vector<std::string>& keys, Rgb sep = ink) {
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == "+" || keys[i] == "/") {
            TextStyle t = bold(26, sep);
            text(cr, keys[i], x + 2, y + 6, t);
            x += 24;
            continue;
        }
        x += keyCap(cr, x, y, keys[i], 46, 46) + 8;
    }
    return x;
}

void instructionsPage(cairo_t* cr) {
    // Header.
    bigHeading(cr, "How to Play", 14, 112);
    TextStyle sub = bold(26, navy);
    sub.align = Align::Center;
    text(cr, "Grab the list, beat the clock, pay at the checkout!", 512, 168, sub);
    // How to move about the page is said by the game, at the foot of the screen, in
    // the keys the player has.

    // 1. The goal of every shop.
    double y = card(cr, 240, 400, "Your mission", red);
    struct Step {
        const char* num;
        const char* title;
        const char* text;
    };
    const Step steps[] = {
        {"1", "Read the list", "It is on the left of the shop"},
        {"2", "Grab it all", "Drive into each product"},
        {"3", "Beat the clock", "60 seconds per shop"},
        {"4", "Pay up", "Wait 3 s on the pay spot"},
    };
    for (int i = 0; i < 4; ++i) {
        // Four columns sit 220 apart from 182: 182, 402, 622 and 842. An arrow from cx + 70 to cx
        // + 130 leads to the next column, and the last column has none.
        const double cx = kCardX + 110 + i * 220;
        if (i == 0) shoppingList(cr, cx, y + 70, 110, 2);
        if (i == 1) {
            trolley(cr, cx - 12, y + 76, 104, true);
            product(cr, Product::Strawberry, cx + 52, y + 30, 40, 0.2);
        }
        if (i == 2) stopwatch(cr, cx, y + 70, 104, 0.7);
        if (i == 3) {
            checkout(cr, cx + 16, y + 66, 92);
            paySpot(cr, cx - 44, y + 104, 50, true);
        }
        if (i < 3) arrowRight(cr, cx + 70, y + 70, 60);
        stepBadge(cr, cx - 70, y + 150, steps[i].num, red);
        TextStyle t = bold(22, ink);
        text(cr, steps[i].title, cx - 44, y + 137, t);
        TextStyle d = body(18, darker(grey, 0.45));
        d.wrap = 190;
        // Descriptions start 88 left of the column centre and wrap at 190, so they stay inside the
        // 220-wide column.
        text(cr, steps[i].text, cx - 88, y + 176, d);
    }
    TextStyle note = body(22);
    note.wrap = 820;
    text(cr,
         "Each product you pick up is crossed off the list. When the list is complete the pay spot "
         "by the checkout lights up: park on it for <b>3 seconds</b> to pay and go on to the next shop. "
         "If the clock reaches 0, the game is over.",
         kCardX + 30, y + 228, note);
    // 2. Controls.
    y = card(cr, 680, 604, "Controls", shelf);
    const ControlRow rows[] = {
        {{"\u2190", "\u2191", "\u2193", "\u2192"}, "pad", "Drive the trolley (arrow keys or the D-pad)"},
        {{"Enter"}, "A START", "Choose in the menus"},
        {{"O"}, "", "Show the shop's objectives again (the clock stops)"},
        {{"Esc"}, "", "Leave the shop and go back to the title"},
        {{"Y"}, "", "At the waste bin: empty the trolley (costs 50 points)"},
        {{"Home", "/", "P"}, "", "Pause the game; again to go on"},
        {{"Alt", "+", "Enter"}, "", "Full screen and back"},
        {{"Esc"}, "", "From full screen: back to a window first"},
    };
    // Eight rows 56 apart take 448 below the body top, which is why the tip sits at y + 470. Only
    // even rows get the shaded band.
    for (int i = 0; i < 8; ++i) {
        const double ry = y + i * 56;
        if (i % 2 == 0) {
            roundedRect(cr, kCardX + 16, ry - 4, kCardW - 32, 56, 12);
            setColor(cr, creamDark, 0.45);
            cairo_fill(cr);
        }
        double x = keysRow(cr, kCardX + 34, ry, rows[i].keys);
        if (rows[i].pad == "pad") {
            dPad(cr, x + 30, ry + 23, 46);
            x += 62;
        } else if (!rows[i].pad.empty()) {
            TextStyle t = bold(22);
            text(cr, "/", x, ry + 9, t);
            padButton(cr, x + 42, ry + 23, 44, "A", leaf);
            padButton(cr, x + 100, ry + 23, 44, "START", grey);
            x += 130;
        }
        TextStyle t = body(22);
        // Descriptions start at 402 at the least, so they line up whatever the keys' width. A
        // longer key row pushes only its own text further right.
        text(cr, rows[i].what, std::max(x + 16, kCardX + 330.0), ry + 10, t);
    }
    TextStyle tip = body(20, darker(grey, 0.5));
    tip.wrap = 820;
    text(cr,
         "<b>Tip:</b> the trolley waits 2 s at the start; the clock starts with your first move.",
         kCardX + 30, y + 470, tip);

    // 3. Points.
    y = card(cr, 1324, 400, "Points", orange);
    coin(cr, kCardX + 80, y + 50, 70, "+10");
    TextStyle t = body(22);
    t.wrap = 300;
    text(cr, "Every product is worth points; the pricier it is, the more you get.", kCardX + 128, y + 16, t);
    coin(cr, kCardX + 80, y + 150, 70, "+50");
    text(cr, "Paying at the checkout adds 50 points.", kCardX + 128, y + 128, t);
    // Time bonus table.
    const double tx = kCardX + 470;
    // The table starts at 542 and is 380 wide, so it ends at 922, inside the card's right edge at
    // 952.
    roundedRect(cr, tx, y, 380, 230, 16);
    fillStroke(cr, white, 2.5);
    TextStyle th = bold(24, navy);
    text(cr, "Time bonus when you pay", tx + 22, y + 14, th);
    const char* left[] = {"45 to 55 s left", "35 to 44 s left", "25 to 34 s left"};
    const char* bonus[] = {"+15", "+10", "+5"};
    for (int i = 0; i < 3; ++i) {
        const double ry = y + 62 + i * 46;
        stopwatch(cr, tx + 40, ry + 16, 36, 0.85 - i * 0.17);
        TextStyle r = body(22);
        text(cr, left[i], tx + 70, ry + 3, r);
        TextStyle b = bold(24, darkGreen);
        // Bonuses are right-aligned on tx + 350, so the numbers line up by their right edges.
        b.align = Align::Right;
        text(cr, bonus[i], tx + 350, ry + 1, b);
    }
    TextStyle small = body(18, darker(grey, 0.5));
    small.wrap = 340;
    text(cr, "Any other time left: no bonus.", tx + 22, y + 200, small);
    TextStyle warn = body(21);
    warn.wrap = 800;
    text(cr, "Watch out: bumping into shoppers and unwanted products cost points, and the score can even go below zero.",
         kCardX + 30, y + 250, warn);

    // 4. Things in the way.
    y = card(cr, 1764, 520, "Watch out!", teal);
    struct Hazard {
        // This is a plain function pointer. The drawing lambdas convert to it only because they
        // capture nothing, so they have to stay captureless.
        void (*draw)(cairo_t*, double, double, double);
        const char* title;
        const char* text;
    };
    auto drawWet = [](cairo_t* c, double x, double yy, double s) { shadowed(c, x - s, yy - s, 2 * s, 2 * s, [&](cairo_t* k) { wetFloorSign(k, x, yy, s); }); };
    auto drawSlow = [](cairo_t* c, double x, double yy, double s) { slowZone(c, x, yy, s); };
    auto drawPush = [](cairo_t* c, double x, double yy, double s) { shadowed(c, x - s, yy - s, 2 * s, 2 * s, [&](cairo_t* k) { pushchair(k, x, yy, s); }); };
    auto drawShop = [](cairo_t* c, double x, double yy, double s) {
        shadowed(c, x - s, yy - s, 2 * s, 2 * s, [&](cairo_t* k) {
            shopper(k, x - s * 0.22, yy, s, false);
            shopper(k, x + s * 0.3, yy + 4, s * 0.95, true);
        });
    };
    const Hazard hz[] = {
        {drawWet, "Wet-floor sign", "Level 1. It stands in the aisle and the trolley bounces off it."},
        {drawSlow, "Slow zones", "Levels 2, 4, 9 and 10. A wet patch where the trolley crawls at a third of its speed."},
        {drawPush, "Pushchair", "Level 7. Parked in an aisle: steer round it."},
        {drawShop, "Shoppers", "Levels 5 and 8. They walk their rounds; every bump costs 5 points (once a second at most)."},
    };
    for (int i = 0; i < 4; ++i) {
        // The hazards form a 2 x 2 grid with columns 425 apart and rows 190 apart. For example, i
        // = 3 gives hx = 527 and hy = y + 190.
        const double hx = kCardX + 30 + (i % 2) * 425, hy = y + (i / 2) * 190;
        hz[i].draw(cr, hx + 60, hy + 70, 110);
        TextStyle ht = bold(24, teal);
        text(cr, hz[i].title, hx + 130, hy + 8, ht);
        TextStyle hb = body(20);
        hb.wrap = 270;
        text(cr, hz[i].text, hx + 130, hy + 42, hb);
    }
    TextStyle wall = body(21);
    wall.wrap = 800;
    text(cr, "Shelves, freezers and counters are solid too: the trolley bounces off them.",
         kCardX + 30, y + 386, wall);

    // 5. The weighing shops.
    y = card(cr, 2324, 520, "Weighing shops: levels 3 and 6", purple);
    pill(cr, kCardX + 30, y, "No clock!", red);
    TextStyle wb = body(22);
    wb.wrap = 520;
    text(cr,
         "Fill the trolley with the kinds on the list until it weighs <b>exactly</b> the target: "
         "<b>285</b> in level 3, <b>300</b> in level 6. Every product has its own weight.",
         kCardX + 30, y + 50, wb);
    scaleGauge(cr, kCardX + 720, y + 76, 170);
    const char* wsteps[] = {
        "Drive onto the <b>mini scale</b> and stay there while the gauge fills.",
        "The <b>green light</b> means your basket is weighed: go and pay.",
        "Wrong weight? At the <b>waste bin</b> press <b>Y</b> to empty the trolley (costs 50 points), then fill it again.",
    };
    for (int i = 0; i < 3; ++i) {
        const double ry = y + 178 + i * 72;
        stepBadge(cr, kCardX + 50, ry + 20, std::to_string(i + 1), purple);
        TextStyle s = body(21);
        s.wrap = 560;
        text(cr, wsteps[i], kCardX + 84, ry + 4, s);
    }
    // The scale and the bin share one shadow. The Y cap is drawn on the bin afterwards, without a
    // shadow.
    shadowed(cr, kCardX + 640, y + 190, 220, 200, [&](cairo_t* c) {
        miniScale(c, kCardX + 690, y + 230, 90);
        wasteBin(c, kCardX + 800, y + 250, 90);
    });
    keyCap(cr, kCardX + 777, y + 326, "Y", 46, 46);
    TextStyle lab = bold(17, darker(grey, 0.5));
    lab.align = Align::Center;
    text(cr, "mini scale", kCardX + 690, y + 262, lab);
    text(cr, "waste bin", kCardX + 800, y + 298, lab);

    // 6. The last two shops.
    y = card(cr, 2884, 540, "Levels 9 and 10: wanted or not?", leaf);
    TextStyle lb = body(21);
    lb.wrap = 820;
    text(cr,
         "Here the list only says how many lines to strike. A <b>wanted</b> product strikes a line; an "
         "<b>unwanted</b> one costs points and undoes a line.",
         kCardX + 30, y, lb);
    // Wanted vs unwanted for each level.
    struct Side {
        const char* title;
        std::vector<Product> good, bad;
        const char* need;
    };
    const Side sides[] = {
        {"Level 9: fruit only",
         {Product::Strawberry, Product::Bananas, Product::Oranges, Product::Grapes},
         {Product::Pizza, Product::Sausages, Product::Bacon, Product::IceCream},
         "Strike 4 lines to pay"},
        {"Level 10: treat day",
         {Product::Pizza, Product::Choc, Product::Crisps, Product::IceCream, Product::ChocMilk},
         {Product::Strawberry, Product::Bananas, Product::Oranges, Product::Grapes},
         "Strike 5 lines to pay"},
    };
    for (int s = 0; s < 2; ++s) {
        // The two panels are 420 apart and 408 wide. Products step 54 from sx + 130, so five of
        // them end near sx + 369, inside the panel.
        const double sx = kCardX + 24 + s * 420, sy = y + 70;
        roundedRect(cr, sx, sy, 408, 210, 16);
        fillStroke(cr, white, 2.5);
        text(cr, sides[s].title, sx + 18, sy + 10, bold(23, darkGreen));
        TextStyle lbl = bold(18, leaf);
        text(cr, "\u2714 want", sx + 18, sy + 56, lbl);
        for (size_t i = 0; i < sides[s].good.size(); ++i) drawProduct(cr, sides[s].good[i], sx + 130 + i * 54, sy + 68, 46);
        lbl.color = red;
        text(cr, "\u2718 avoid", sx + 18, sy + 118, lbl);
        for (size_t i = 0; i < sides[s].bad.size(); ++i) {
            drawProduct(cr, sides[s].bad[i], sx + 130 + i * 54, sy + 130, 46);
        }
        text(cr, sides[s].need, sx + 18, sy + 172, bold(19, navy));
    }
    text(cr, "(In level 10 one cereal box is wanted and the other is not.)", kCardX + 30, y + 290, body(18, darker(grey, 0.5)));
    boostIcon(cr, kCardX + 70, y + 366, 66);
    TextStyle pb = body(20);
    pb.wrap = 300;
    text(cr, "<b>Boost:</b> double speed for 5 seconds.", kCardX + 112, y + 340, pb);
    itemDropIcon(cr, kCardX + 490, y + 366, 66);
    pb.wrap = 330;
    text(cr, "<b>Item drop:</b> every product goes back on the floor and the list starts again.", kCardX + 532, y + 330, pb);
    TextStyle fb = body(20);
    fb.wrap = 820;
    text(cr, "Instead of the time bonus, extra lines pay: 5 lines +5, 6 lines +10, 7 lines +15.", kCardX + 30, y + 420, fb);

    // 7. The shops at a glance.
    y = card(cr, 3464, 380, "The ten shops", navy);
    const char* levels[] = {
        "Six products and a wet-floor sign",  "Eight kinds, two milk cartons, a slow zone",
        "Weigh in fruit and veg: 285",        "Fresh food, big points, a slow zone",
        "Shoppers on the move",               "Weigh in fresh food: 300",
        "Eight kinds and a pushchair",        "Four shoppers, nine products",
        "Fruit only! Boost and item drop",    "Treat day: the final shop",
    };
    for (int i = 0; i < 10; ++i) {
        const double lx = kCardX + 28 + (i / 5) * 430, ly = y + (i % 5) * 54;
        // Two columns of five: i / 5 picks the column and i % 5 the row. Badge colours match the
        // cards above: purple for levels 3 and 6, leaf for levels 9 and 10, and navy for the rest.
        stepBadge(cr, lx + 20, ly + 18, std::to_string(i + 1), i == 2 || i == 5 ? purple : i >= 8 ? leaf : navy);
        TextStyle lt = body(20);
        lt.wrap = 370;
        text(cr, levels[i], lx + 50, ly + 6, lt);
    }

    // Send-off: the game writes it at (560, 3894), in the controls the player uses.
    trolley(cr, 220, 3924, 110, true);
    product(cr, Product::Bananas, 890, 3914, 60, 0.3);
}

// ------------------------------------------------------------ credits

void creditsBackground(cairo_t* cr) {
    // The wall gradient runs from 0 to 620, where the floor begins and covers the rest.
    cairo_pattern_t* wall = cairo_pattern_create_linear(0, 0, 0, 620);
    cairo_pattern_add_color_stop_rgb(wall, 0, lighter(sky, 0.35).r, lighter(sky, 0.35).g, lighter(sky, 0.35).b);
    cairo_pattern_add_color_stop_rgb(wall, 1, paper.r, paper.g, paper.b);
    cairo_set_source(cr, wall);
    cairo_rectangle(cr, 0, 0, 1024, 768);
    cairo_fill(cr);
    cairo_pattern_destroy(wall);
    // Bunting across the top.
    const Rgb flags[] = {red, yellow, teal, pink, orange, sky, leaf, purple};
    for (int row = 0; row < 2; ++row) {
        const double base = 18 + row * 40;
        cairo_move_to(cr, 0, base);
        // Each string follows a sine wave of amplitude 14 and period 512. The second row is 40
        // lower and shifted by 1 radian.
        for (int x = 0; x <= 1024; x += 16) cairo_line_to(cr, x, base + 14 * std::sin(x * M_PI / 256.0 + row));
        setColor(cr, ink);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        for (int i = 0; i < 16; ++i) {
            const double x = 20 + i * 64 + row * 32;
            // Each flag takes its y from the same sine, so it hangs from the string. Row two is
            // offset 32 to the right, and its colours are shifted by 3 places.
            const double yy = base + 14 * std::sin(x * M_PI / 256.0 + row);
            cairo_move_to(cr, x - 16, yy);
            cairo_line_to(cr, x + 16, yy);
            cairo_line_to(cr, x, yy + 34);
            cairo_close_path(cr);
            fillStroke(cr, flags[(i + row * 3) % 8], 2);
        }
    }
    // The shop floor and the checkout, seen once the page has risen.
    cairo_rectangle(cr, 0, 620, 1024, 148);
    setColor(cr, cream);
    cairo_fill(cr);
    for (int i = 0; i < 16; ++i) {
        // Odd columns are shifted down by 37, which makes a checker of four rows 37 high from 620
        // to 768. All 32 tiles are filled in one pass.
        cairo_rectangle(cr, i * 64, 620 + (i % 2) * 37, 64, 37);
        cairo_rectangle(cr, i * 64, 694 + (i % 2) * 37, 64, 37);
    }
    setColor(cr, creamDark);
    cairo_fill(cr);
    // The navy rail, from 612 to 622, covers the floor's top edge.
    cairo_rectangle(cr, 0, 612, 1024, 10);
    setColor(cr, navy);
    cairo_fill(cr);
    shadowed(cr, 40, 420, 400, 320, [&](cairo_t* c) {
        checkout(c, 190, 560, 300);
        shopper(c, 380, 560, 170, true);
    });
    shadowed(cr, 560, 420, 440, 320, [&](cairo_t* c) {
        shopper(c, 640, 570, 160, false);
        drawTrolley(c, 820, 600, 210, true, true);
    });
    product(cr, Product::Grapes, 960, 680, 60, 0.2);
    confetti(cr, 0, 90, 1024, 320, 60, 99);
}

void creditsPage(cairo_t* cr) {
    // Cards follow each other with 20 between them: 200 to 468, 488 to 738 and 758 to 1020. The
    // closing view starts at 1104, inside the 1400-tall sheet.
    bigHeading(cr, "Grocerush", 10, 104);
    TextStyle sub = bold(24, navy);
    sub.align = Align::Center;
    // The string carries markup that colours the licence name, just as the bold tags do elsewhere.
    text(cr, "is free software under the <span foreground=\"#E63946\">MIT licence</span>", 512, 150, sub);

    double y = card(cr, 200, 268, "Made by the Grocerush contributors", red);
    TextStyle about = body(21);
    about.wrap = 600;
    about.lineSpacing = 1.15;
    text(cr,
         "Everyone who wrote its code, drew its pictures and composed its music with our own "
         "tools, built its levels and tested its trolley. Their names are in the project's history.",
         kCardX + 30, y + 10, about);
    trolley(cr, kCardX + 770, y + 62, 150, true, false);
    TextStyle thanks = body(20);
    thanks.wrap = 820;
    text(cr, "<b>Thank you</b> to every shopper who tested a trolley and sent a fix.", kCardX + 30, y + 136, thanks);

    y = card(cr, 488, 250, "Built with free software", shelf);
    const char* libs[][2] = {
        {"SDL2", "window, input, drawing"}, {"SDL_image", "loading pictures"},
        {"SDL_ttf", "drawing text"},        {"FreeType", "font rendering"},
        {"fontconfig", "finding fonts"},    {"FAudio", "music and sound"},
        {"libpng", "PNG pictures"},         {"zlib", "compression"},
    };
    for (int i = 0; i < 8; ++i) {
        // The libraries form a 4 x 2 grid of 196 x 66 tiles, spaced 210 across and 78 down.
        const double lx = kCardX + 24 + (i % 4) * 210, ly = y + (i / 4) * 78;
        roundedRect(cr, lx, ly, 196, 66, 12);
        fillStroke(cr, white, 2.5);
        text(cr, libs[i][0], lx + 14, ly + 6, bold(23, navy));
        text(cr, libs[i][1], lx + 14, ly + 38, body(16, darker(grey, 0.5)));
    }

    y = card(cr, 758, 262, "Fonts and tools", purple);
    struct FontLine {
        const char* name;
        Face face;
        const char* licence;
    };
    const FontLine fonts[] = {
        {"Liberation Sans", Face::SansBold, "SIL Open Font License"},
        {"Liberation Mono", Face::Mono, "SIL Open Font License"},
        {"Allerta Stencil", Face::Stencil, "SIL Open Font License"},
        {"DSEG", Face::Lcd14, "SIL Open Font License"},
        {"Lobster Two", Face::Script, "SIL Open Font License"},
        {"DejaVu", Face::DejaVuBold, "Bitstream Vera licence"},
    };
    for (int i = 0; i < 6; ++i) {
        const double fx = kCardX + 30 + (i % 2) * 430, fy = y + (i / 2) * 46;
        TextStyle ft;
        ft.face = fonts[i].face;
        // Each name is set in its own face. The LCD face is smaller and moved 4 down to sit on the
        // same line as the others.
        ft.size = fonts[i].face == Face::Lcd14 ? 20 : 25;
        ft.color = purple;
        text(cr, fonts[i].name, fx, fy + (fonts[i].face == Face::Lcd14 ? 4 : 0), ft);
        double w, h;
        // The licence follows each name at its measured width plus 12, because the faces differ in
        // width.
        measure(fonts[i].name, ft, &w, &h);
        text(cr, fonts[i].licence, fx + w + 12, fy + 6, body(17, darker(grey, 0.5)));
    }
    text(cr, "<b>Tools:</b> cairo, pango and librsvg for the pictures; GoogleTest and Google Benchmark.",
         kCardX + 30, y + 142, body(20));

    // The last view, where the page stops rising.
    bigHeading(cr, "Thanks for playing!", 1104, 100);
    // A plate behind the small print keeps it readable over the shop scene.
    shadowed(cr, 300, 1220, 424, 110, [](cairo_t* c) {
        roundedRect(c, 312, 1228, 400, 92, 20);
        fillStroke(c, paper, 3);
    });
    TextStyle see = bold(28, navy);
    see.align = Align::Center;
    text(cr, "See you at the checkout!", 512, 1236, see);
    product(cr, Product::Strawberry, 250, 1262, 56, -0.3);
    product(cr, Product::Milk, 780, 1262, 56, 0.2);
    sparkle(cr, 160, 1134, 18, yellow);
    sparkle(cr, 870, 1124, 22, yellow);
    TextStyle copy = body(18, darker(grey, 0.5));
    copy.align = Align::Center;
    text(cr, "Free software \u00B7 MIT licence", 512, 1288, copy);
}

}  // namespace

Surface instructions() {
    // The sheet is 4100 tall to hold the seven cards and the send-off. The backdrop's products
    // come from seed 5.
    Sheet s(1024, 4100, 2, 2);
    // Only the top screenful of the background is ever seen.
    s.frame(0, [](cairo_t* cr) { aisleBackground(cr, 768, 5); });
    s.frame(1, instructionsPage);
    return s.take();
}

Surface credits() {
    // The credits sheet is 1400 tall, enough for the cards and the closing view from 1104 to below
    // 1300.
    Sheet s(1024, 1400, 2, 2);
    s.frame(0, creditsBackground);
    s.frame(1, creditsPage);
    return s.take();
}

}  // namespace art
