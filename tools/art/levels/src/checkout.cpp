// The checkout and everything round it: the till, its lamp, the pay spot with its chasing
// lights, the stopwatch, and the weighing pad, waste bin and bin prompt of the weighing levels.
#include <cmath>

#include "assets.hpp"

namespace art {

namespace {

// Default outline width shared by the counter, stopwatch, scale, bin and bin-card bodies.
constexpr double LW = 2.5;

// Shared fills: steel for rollers, plates, rims and trims across these pictures; belt for the
// conveyor surface.
Color steel() { return rgb(0xC9D2DA); }
Color belt() { return rgb(0x3D4250); }

// The checkout's lamp, on the counter's far corner (frame pixels).
constexpr double lampX = 150, lampY = 44;

// Draws the static checkout in a 200 x 200 frame: counter, belt with groceries, scanner, bagging
// area, till and the lamp's unlit base. The lit lamp comes from lamp() as separate frames laid
// over the same spot, so the base here and the glow there both rely on lampX and lampY.
void counter(cairo_t* cr) {
  // Counter body over its solid box (x 60..167, y 25..182).
  auto top = [](cairo_t* c) { roundedRect(c, 58, 22, 112, 163, 8); };
  body(cr, top, pal::navy, 0.0, 0.0, LW);
  // The cream top is inset about 4 px, so a navy rim shows all round the counter.
  roundedRect(cr, 62, 26, 104, 155, 6);
  fill(cr, rgb(0xF4F1EA));
  // Red kick strip along the customer side.
  roundedRect(cr, 58, 22, 7, 163, 3);
  fillOutline(cr, pal::red, 2.0);
  // Conveyor belt running down towards the scanner.
  roundedRect(cr, 70, 30, 40, 96, 5);
  fillOutline(cr, belt(), 2.0);
  // Fifteen ribs 6 px apart run from y 35 to y 119, inside the belt's 30..126 span and between the
  // two steel end rollers.
  for (int i = 0; i < 15; ++i) {
    cairo_move_to(cr, 73, 35 + i * 6);
    cairo_line_to(cr, 107, 35 + i * 6);
  }
  stroke(cr, rgb(0x555B6E), 1.5);
  // Steel rollers cap the top and bottom ends of the belt.
  roundedRect(cr, 70, 30, 40, 5, 2);
  fillOutline(cr, steel(), 1.4);
  roundedRect(cr, 70, 121, 40, 5, 2);
  fillOutline(cr, steel(), 1.4);
  // Groceries riding the belt and the divider bar.
  roundedRect(cr, 76, 44, 14, 18, 2);
  fillOutline(cr, pal::yellow, 1.5);
  circle(cr, 98, 52, 6);
  fillOutline(cr, pal::tomato, 1.5);
  roundedRect(cr, 72, 70, 36, 4, 2);
  fillOutline(cr, pal::tomato, 1.4);
  roundedRect(cr, 80, 84, 20, 12, 3);
  fillOutline(cr, pal::sky, 1.5);
  circle(cr, 88, 106, 5);
  fillOutline(cr, pal::leaf, 1.5);
  // Scanner glass.
  roundedRect(cr, 72, 131, 36, 16, 3);
  fillOutline(cr, rgb(0x2B2D42), 2.0);
  cairo_move_to(cr, 75, 139);
  cairo_line_to(cr, 105, 139);
  stroke(cr, rgb(0xE63946, 0.9), 1.6);
  roundedRect(cr, 74, 133, 12, 3, 1.5);
  fill(cr, withAlpha(pal::white, 0.3));
  // Bagging area with a full bag.
  roundedRect(cr, 68, 152, 92, 27, 4);
  fillOutline(cr, steel(), 1.8);
  auto bag = [](cairo_t* c) { roundedRect(c, 76, 155, 30, 21, 5); };
  body(cr, bag, pal::paper, 0.15, 0.0, 1.8);
  circle(cr, 84, 162, 4);
  fillOutline(cr, pal::leaf, 1.2);
  roundedRect(cr, 88, 158, 8, 10, 2);
  fillOutline(cr, pal::orange, 1.2);
  cairo_arc(cr, 91, 165, 7, M_PI, 2 * M_PI);
  stroke(cr, darker(pal::paper, 0.3), 1.4);
  roundedRect(cr, 114, 158, 20, 16, 4);
  fillOutline(cr, pal::tomato, 1.6);
  // The till: screen on a stand, keypad, drawer and card reader.
  roundedRect(cr, 118, 64, 44, 56, 5);
  fillOutline(cr, rgb(0xE1E5EA), 2.2);
  roundedRect(cr, 122, 98, 36, 18, 3);
  fillOutline(cr, rgb(0xB9C2CB), 1.6);
  // Keypad of 3 rows by 4 keys, 8 px apart across and 5 px down; the fourth column is red.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) {
      roundedRect(cr, 125 + c * 8, 100 + r * 5, 6, 3.5, 1);
      fill(cr, c == 3 ? pal::red : rgb(0x6C757D));
    }
  roundedRect(cr, 121, 68, 38, 26, 3);
  fillOutline(cr, pal::dkgrey, 2.0);
  roundedRect(cr, 124, 71, 32, 20, 2);
  // The gradient spans the inner screen's own top and bottom (71..91), so it runs once across it.
  vgradient(cr, 71, 91, rgb(0x2A9D8F), rgb(0x1D6F66));
  cairo_fill(cr);
  // Both screen lines are fitted into 28 px, inside the 32 px inner screen, and centred on x 140,
  // its middle (124 + 32 / 2).
  Font f = fitted("TOTAL", sans(7, true), 28);
  text(cr, "TOTAL", f, 140, 79, pal::white, 0.5);
  Font g = fitted("12.50", Font{"DSEG7 Classic", 8}, 28);
  text(cr, "12.50", g, 140, 88.5, pal::yellow, 0.5);
  // Card reader below the till, with a green slot light.
  roundedRect(cr, 122, 128, 18, 14, 3);
  fillOutline(cr, pal::dkgrey, 1.6);
  roundedRect(cr, 125, 131, 12, 5, 1);
  fill(cr, pal::leaf);
  // Lamp post base (the light itself is its own picture).
  circle(cr, lampX, lampY, 11);
  fillOutline(cr, steel(), 2.2);
  circle(cr, lampX, lampY, 7.5);
  fillOutline(cr, rgb(0x6C757D), 1.6);
  // The till number sits 21 px left of the lamp base's centre.
  Font n = fitted("1", stencil(12), 10);
  text(cr, "1", n, lampX - 21, lampY + 5, pal::navy, 0.5);
}

// Draws one lamp frame in colour c: a halo of radius 30 fading from 55% opacity to transparent,
// then a bulb of radius 8.5 shaded from a light spot up and left of centre, outlined and given a
// highlight. Nothing else is painted, so each frame can be laid over makeCheckout's picture.
void lamp(cairo_t* cr, Color c) {
  radial(cr, lampX, lampY, 30, withAlpha(c, 0.55), withAlpha(c, 0.0));
  circle(cr, lampX, lampY, 30);
  cairo_fill(cr);
  circle(cr, lampX, lampY, 8.5);
  radial(cr, lampX - 2.5, lampY - 2.5, 10, lighter(c, 0.7), c);
  // Preserving the path lets the same bulb circle be outlined after the fill.
  cairo_fill_preserve(cr);
  stroke(cr, pal::ink, 2.0);
  shine(cr, lampX - 2.5, lampY - 3, 3, 2, 0.85);
}

// The pay spot, 80 x 150: painted floor marking, bulbs round its edge.
constexpr double padX = 6, padY = 6, padW = 68, padH = 138, padR = 14;
// With 24 bulbs, each of payLights' three phases lights exactly 8.
constexpr int bulbCount = 24;

// Returns bulb i's centre by walking per * i / bulbCount round the pad outline, starting at the
// left end of the top edge, and subtracting each straight and quarter arc in turn until the
// distance falls inside one. The straights are 40 and 110, each arc is about 22 and the perimeter
// about 388, so bulbs are about 16.2 apart. Bulb 0 is at (20, 6); bulb 3, at about 48.5, passes
// the top straight and lands 8.5 into the top-right arc.
Pt bulbAt(int i) {
  // Evenly spaced along the rounded rectangle's straight edges and corners.
  double straightW = padW - 2 * padR, straightH = padH - 2 * padR;
  double arc = M_PI / 2 * padR;
  double per = 2 * straightW + 2 * straightH + 4 * arc;
  double d = per * i / bulbCount;
  const double inset = 0;
  double x0 = padX + inset, y0 = padY + inset;
  auto corner = [&](double cx, double cy, double a0, double t) {
    // Arc length t divided by the radius gives the angle travelled from the corner's starting
    // angle a0.
    double a = a0 + t / padR;
    return Pt{cx + padR * std::cos(a), cy + padR * std::sin(a)};
  };
  if (d < straightW) return Pt{x0 + padR + d, y0};
  d -= straightW;
  // Starting angles of -pi/2, 0, pi/2 and pi begin each quarter arc where the previous straight
  // ends, so the walk stays continuous.
  if (d < arc) return corner(x0 + padW - padR, y0 + padR, -M_PI / 2, d);
  d -= arc;
  if (d < straightH) return Pt{x0 + padW, y0 + padR + d};
  d -= straightH;
  if (d < arc) return corner(x0 + padW - padR, y0 + padH - padR, 0, d);
  d -= arc;
  if (d < straightW) return Pt{x0 + padW - padR - d, y0 + padH};
  d -= straightW;
  if (d < arc) return corner(x0 + padR, y0 + padH - padR, M_PI / 2, d);
  d -= arc;
  if (d < straightH) return Pt{x0, y0 + padH - padR - d};
  d -= straightH;
  // For i below bulbCount the remainder is shorter than one arc, so it lies on the top-left
  // corner.
  return corner(x0 + padR, y0 + padR, M_PI, d);
}

// Builds a right-pointing chevron path 24 px wide and 26 tall, centred on (cx, cy) with its notch
// at cx + 2; callers fill or stroke it.
void chevron(cairo_t* cr, double cx, double cy) {
  polygon(cr, {{cx - 12, cy - 13}, {cx - 2, cy - 13}, {cx + 12, cy}, {cx - 2, cy + 13}, {cx - 12, cy + 13},
               {cx + 2, cy}});
}

// Centre heights of the three chevrons; payLights indexes this by phase, so phase must be 0, 1 or
// 2.
constexpr double chevronY[3] = {40, 68, 96};

// Draws the unlit pay spot in an 80 x 150 frame: translucent floor paint, thick yellow border, an
// inner white line, three chevrons, the two words, and a pale socket at every bulbAt position for
// payLights' frames to cover.
void payPad(cairo_t* cr) {
  roundedRect(cr, padX, padY, padW, padH, padR);
  fill(cr, rgb(0x1D3557, 0.16));
  roundedRect(cr, padX, padY, padW, padH, padR);
  stroke(cr, withAlpha(pal::yellow, 0.95), 5);
  // The inner line is inset 6 px on every side with radius 14 - 5 = 9.
  roundedRect(cr, padX + 6, padY + 6, padW - 12, padH - 12, padR - 5);
  stroke(cr, withAlpha(pal::white, 0.6), 1.5);
  for (double y : chevronY) {
    chevron(cr, 40, y);
    fill(cr, withAlpha(pal::yellow, 0.85));
  }
  // PAY sits low at y 128, below the last chevron at 96, and HERE at the top at y 23; both are
  // centred on x 40, like the chevrons.
  Font f = fitted("PAY", stencil(22), 52);
  text(cr, "PAY", f, 40, 128, withAlpha(pal::navy, 0.85), 0.5);
  Font g = fitted("HERE", stencil(12), 44);
  text(cr, "HERE", g, 40, 23, withAlpha(pal::navy, 0.8), 0.5);
  // Bulb sockets.
  for (int i = 0; i < bulbCount; ++i) {
    Pt p = bulbAt(i);
    circle(cr, p.x, p.y, 3.2);
    fillOutline(cr, rgb(0xE6D7B8), 1.3);
  }
}

// Draws one lit overlay for phase 0, 1 or 2: every third bulb from phase (phase 1 lights 1, 4,
// ..., 22), each with a 9 px glow and bright cap, plus a glow on chevron chevronY[phase]. Shown in
// turn, the three frames make the lit bulbs step round the border.
void payLights(cairo_t* cr, int phase) {
  for (int i = phase; i < bulbCount; i += 3) {
    Pt p = bulbAt(i);
    radial(cr, p.x, p.y, 9, rgb(0xFFE9A8, 0.8), rgb(0xFFD166, 0.0));
    circle(cr, p.x, p.y, 9);
    cairo_fill(cr);
    circle(cr, p.x, p.y, 3.4);
    fillOutline(cr, rgb(0xFFF6D6), 1.2, pal::orange);
  }
  // The chevron of this phase glows, so the arrows chase towards the till.
  double y = chevronY[phase];
  {
    Saved s(cr);
    chevron(cr, 40, y);
    source(cr, rgb(0xFFF3C4, 0.95));
    cairo_fill_preserve(cr);
    stroke(cr, rgb(0xFFD166, 0.9), 2.5);
  }
  // Wide halo of radius 24 round the lit chevron, fading to transparent.
  radial(cr, 40, y, 24, rgb(0xFFE9A8, 0.45), rgb(0xFFD166, 0.0));
  circle(cr, 40, y, 24);
  cairo_fill(cr);
}

// ---------------------------------------------------------------------------------------------
// Stopwatch. The game prints the clock at screen (22, 588) over the picture drawn at (5, 510)
// and scale 1.3, so the LCD window is placed from the measured digits.

constexpr double swX = 5, swY = 510, swS = 1.3, swC = 75 * 1.3;
// The picture is drawn at (5, 510) and scaled 1.3 about picture point (swC, swC), so screen = 5 +
// swC + (x - swC) * 1.3; this inverts it. Screen x 22 gives (22 - 5 - 97.5) / 1.3 + 97.5, about
// 35.6.
double toSourceX(double screenX) { return (screenX - swX - swC) / swS + swC; }
// Same inverse for y: screen y 588 gives (588 - 510 - 97.5) / 1.3 + 97.5 = 82.5.
double toSourceY(double screenY) { return (screenY - swY - swC) / swS + swC; }

// Draws the stopwatch in picture coordinates. Its LCD window is sized round where the clock digits
// land, taken from clockDigitsOnStopwatch, and the whole watch is centred across that window.
void stopwatch(cairo_t* cr) {
  ClockDigits d = clockDigitsOnStopwatch();
  // The window is at least x 28..136 and y 76..114, and grows to keep 6 px beside and 5 px above
  // and below the digits' ink.
  double wx0 = std::min(28.0, d.x0 - 6), wx1 = std::max(136.0, d.x1 + 6);
  double wy0 = std::min(76.0, d.y0 - 5), wy1 = std::max(114.0, d.y1 + 5);
  // cy stays at 93, the middle of the minimum window's height, while cx follows the window's
  // width.
  double cx = (wx0 + wx1) / 2, cy = 93;
  // Crown and side button.
  roundedRect(cr, cx - 6, 22, 12, 16, 2);
  fillOutline(cr, steel(), LW);
  roundedRect(cr, cx - 14, 10, 28, 13, 5);
  fillOutline(cr, pal::red, LW);
  roundedRect(cr, cx - 10, 12.5, 20, 3, 1.5);
  fill(cr, withAlpha(pal::white, 0.45));
  {
    Saved s(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, M_PI / 4);
    roundedRect(cr, -5, -68, 10, 14, 2);
    fillOutline(cr, steel(), LW);
    roundedRect(cr, -7, -74, 14, 8, 3);
    fillOutline(cr, pal::red, 2.0);
  }
  // Case, bezel and face.
  const double rx = 66, ry = 55;
  body(cr, [&](cairo_t* c) { ellipse(c, cx, cy, rx, ry); }, pal::red, 0.2, 0.25, LW);
  ellipse(cr, cx, cy, rx - 6, ry - 6);
  fillOutline(cr, steel(), 2.0);
  ellipse(cr, cx, cy, rx - 10, ry - 10);
  fillOutline(cr, pal::white, 1.6);
  // Sixty ticks, one per second; every fifth (i % 5 == 0) reaches in to 82% of the radius, the
  // rest only to 90%.
  for (int i = 0; i < 60; ++i) {
    double a = i * M_PI / 30;
    double inner = i % 5 ? 0.9 : 0.82;
    cairo_move_to(cr, cx + (rx - 12) * std::cos(a), cy + (ry - 12) * std::sin(a));
    cairo_line_to(cr, cx + (rx - 12) * inner * std::cos(a), cy + (ry - 12) * inner * std::sin(a));
  }
  stroke(cr, pal::ink, 1.2);
  Font f = fitted("SEC", sans(8, true), 20);
  // SEC sits 6 px above the window's top edge, so it rises if the window grows.
  text(cr, "SEC", f, cx, wy0 - 6, pal::red, 0.5);
  // LCD window: dark, so the white digits stand out.
  roundedRect(cr, wx0 - 2, wy0 - 2, wx1 - wx0 + 4, wy1 - wy0 + 4, 8);
  fill(cr, steel());
  roundedRect(cr, wx0, wy0, wx1 - wx0, wy1 - wy0, 7);
  vgradient(cr, wy0, wy1, rgb(0x24303F), rgb(0x161C26));
  cairo_fill_preserve(cr);
  stroke(cr, pal::ink, 2.0);
  // Faint unlit segments behind the digits.
  Font seg{"DSEG14 Classic", emForCellHeight("DSEG14 Classic", 35) / swS};
  // Placed at the point where the clock is printed, mapped back through toSourceX and toSourceY,
  // so the dim segments lie under the live digits; the ascent is added to the clock's top to give
  // text its y.
  text(cr, " ~~ ", seg, toSourceX(22), toSourceY(588) + measure(" ~~ ", seg).ascent, rgb(0xFFFFFF, 0.08));
  // Thin pale strip along the top inside edge of the window.
  roundedRect(cr, wx0 + 4, wy0 + 3, wx1 - wx0 - 8, 5, 2.5);
  fill(cr, withAlpha(pal::white, 0.12));
  shine(cr, cx - 38, cy - 34, 12, 4, 0.5);
}

// ---------------------------------------------------------------------------------------------

void miniScale(cairo_t* cr) {
  // Draws the weighing pad in a 100 x 75 frame: a steel plate, a recessed tread panel, a small
  // readout on the bottom edge and the label.
  auto plate = [](cairo_t* c) { roundedRect(c, 6, 6, 88, 63, 10); };
  body(cr, plate, steel(), 0.12, 0.2, LW);
  roundedRect(cr, 13, 13, 74, 44, 6);
  fill(cr, rgb(0xAEB8C2));
  // Diamond tread.
  {
    Saved s(cr);
    roundedRect(cr, 13, 13, 74, 44, 6);
    cairo_clip(cr);
    // Six rows of nine marks 8.5 px apart; odd rows shift 4.2 px right and tilt the other way,
    // giving the diamond tread, all clipped to the panel.
    for (int j = 0; j < 6; ++j)
      for (int i = 0; i < 9; ++i) {
        // Each mark has its own save, so its translate and rotate do not build on the previous
        // mark's.
        Saved k(cr);
        cairo_translate(cr, 17 + i * 8.5 + (j % 2) * 4.2, 17 + j * 7.5);
        cairo_rotate(cr, j % 2 ? 0.6 : -0.6);
        roundedRect(cr, -3, -1, 6, 2, 1);
        fill(cr, withAlpha(pal::white, 0.55));
      }
  }
  // The panel edge is stroked outside the clipped block, so the whole line width shows.
  roundedRect(cr, 13, 13, 74, 44, 6);
  stroke(cr, withAlpha(pal::ink, 0.6), 1.5);
  // Small readout and the label.
  roundedRect(cr, 34, 58, 32, 9, 2);
  fillOutline(cr, pal::dkgrey, 1.5);
  roundedRect(cr, 37, 60, 18, 5, 1);
  fill(cr, rgb(0xB7E4C7));
  circle(cr, 60, 62.5, 2);
  fill(cr, pal::leaf);
  Font f = fitted("WEIGH HERE", stencil(11), 64);
  text(cr, "WEIGH HERE", f, 50, 40, withAlpha(pal::navy, 0.85), 0.5);
}

// Draws the waste bin spot in a 100 x 75 frame: a striped yellow floor pad, then a round bin seen
// from above, drawn in a layer with a shadow so only the bin casts one.
void wasteBin(cairo_t* cr) {
  // Striped pad on the floor, the bin standing on it.
  roundedRect(cr, 4, 4, 92, 67, 10);
  fill(cr, pal::yellow);
  {
    Saved s(cr);
    roundedRect(cr, 4, 4, 92, 67, 10);
    cairo_clip(cr);
    // Bands 7 px wide every 14 px, each leaning 75 px right over 75 px down; starting i below zero
    // brings in bands that begin left of the frame, so the slanted stripes also reach the pad's
    // lower left.
    for (int i = -6; i < 12; ++i) {
      polygon(cr, {{i * 14.0, 0}, {i * 14.0 + 7, 0}, {i * 14.0 + 7 + 75, 75}, {i * 14.0 + 75, 75}});
      fill(cr, pal::ink);
    }
  }
  roundedRect(cr, 4, 4, 92, 67, 10);
  stroke(cr, pal::ink, LW);
  // A faint white wash inside the border, where the bin will stand.
  roundedRect(cr, 10, 10, 80, 55, 7);
  fill(cr, withAlpha(pal::white, 0.15));
  LayerStyle st;
  st.sh = Shadow{3, 4, 4, 0.35};
  layer(cr, st, [](cairo_t* c) {
    // A round pedal bin from above: lid, hinge and the recycling mark.
    body(c, [](cairo_t* c2) { circle(c2, 50, 37.5, 27); }, pal::dkgreen, 0.15, 0.0, LW);
    circle(c, 50, 37.5, 21);
    fillOutline(c, pal::leaf, 2.0);
    // Three arrows 120 degrees apart about (50, 38), each an arc of radius 10 ending in a white
    // arrowhead.
    for (int i = 0; i < 3; ++i) {
      Saved s(c);
      cairo_translate(c, 50, 38);
      cairo_rotate(c, i * 2 * M_PI / 3);
      cairo_arc(c, 0, 0, 10, -M_PI / 2 - 0.8, -M_PI / 2 + 0.6);
      stroke(c, pal::white, 3);
      polygon(c, {{7.7, -9.5}, {4.5, -2.5}, {11.8, -4.2}});
      fill(c, pal::white);
    }
    // Hinge at the top of the lid.
    roundedRect(c, 40, 9, 20, 6, 3);
    fillOutline(c, steel(), 1.6);
    shine(c, 38, 24, 7, 3, 0.35);
  });
}

}  // namespace

// Finds where the clock digits land on the stopwatch picture: measures the ink box of " 60 " in
// the clock font at the 35 px cell height, offsets it from screen point (22, 588) where the
// layout's top-left goes, then maps both corners into picture coordinates. stopwatch() sizes its
// LCD window from this box.
ClockDigits clockDigitsOnStopwatch() {
  double em = emForCellHeight("DSEG14 Classic", 35);
  TextSize t = measure(" 60 ", Font{"DSEG14 Classic", em});
  // The game prints with the layout's top-left at the given point.
  double sx0 = 22 + t.inkX, sy0 = 588 + t.inkY;
  double sx1 = sx0 + t.inkW, sy1 = sy0 + t.inkH;
  return ClockDigits{toSourceX(sx0), toSourceY(sy0), toSourceX(sx1), toSourceY(sy1)};
}

Surface makeCheckout() {
  Surface s(200, 200);
  Context cr(s);
  shadowed(cr, counter, Shadow{0, 0, 6, 0.32});
  return s;
}

// Two 200 x 200 lamp frames, red and the second colour, each transparent apart from the lamp, so
// either lays over the checkout picture.
Surface makeCheckoutLights() {
  Sheet sheet(200, 200, 2, 2);
  sheet.frame(0, [](cairo_t* cr) { lamp(cr, pal::red); });
  sheet.frame(1, [](cairo_t* cr) { lamp(cr, rgb(0x3A86FF)); });
  return std::move(sheet.surf);
}

// The unlit pay spot in one 80 x 150 frame; makeArrowLights provides three overlays of the same
// size.
Surface makeArrows() {
  Surface s(80, 150);
  Context cr(s);
  payPad(cr);
  return s;
}

// Three 80 x 150 frames side by side, frame f drawn by payLights with phase f.
Surface makeArrowLights() {
  Sheet sheet(80, 150, 3, 3);
  for (int f = 0; f < 3; ++f) sheet.frame(f, [&](cairo_t* cr) { payLights(cr, f); });
  return std::move(sheet.surf);
}

Surface makeStopwatch() {
  Surface s(150, 150);
  Context cr(s);
  shadowed(cr, stopwatch, Shadow{2, 3, 4, 0.3});
  return s;
}

Surface makeMiniScale() {
  Surface s(100, 75);
  Context cr(s);
  shadowed(cr, miniScale, Shadow{1, 2, 3, 0.25});
  return s;
}

// No outer shadow here; only the bin inside casts one, through its own layer.
Surface makeWasteBin() {
  Surface s(100, 75);
  Context cr(s);
  wasteBin(cr);
  return s;
}

// The waste bin prompt card, 424 x 184: a paper card, a dark green header with the title, a bin
// icon on the left and the cost line.
Surface makeBinBox() {
  const int w = 424, h = 184;
  Surface s(w, h);
  Context cr(s);
  shadowed(
      cr,
      [&](cairo_t* c) {
        roundedRect(c, 6, 6, w - 14, h - 14, 18);
        fillOutline(c, pal::paper, 3);
        // The rectangle from y 30 to 50 joins the rounded header path before filling, squaring the
        // header's bottom corners so only the card's top corners are round.
        roundedRect(c, 6, 6, w - 14, 44, 18);
        cairo_rectangle(c, 6, 30, w - 14, 20);
        fill(c, pal::dkgreen);
        // The card's outline is stroked again after the header so the green does not hide its top
        // border.
        roundedRect(c, 6, 6, w - 14, h - 14, 18);
        stroke(c, pal::ink, 3);
        text(c, "Waste bin", script(30), w / 2.0 - 4, 40, pal::white, 0.5);
        // Bin icon.
        body(c, [](cairo_t* c2) { roundedRect(c2, 30, 74, 56, 70, 8); }, pal::leaf, 0.2, 0.2, 3);
        roundedRect(c, 24, 64, 68, 12, 5);
        fillOutline(c, pal::dkgreen, 3);
        // Three vertical ribs on the bin body, 14 px apart from x 44 to 72.
        for (int i = 0; i < 3; ++i) {
          cairo_move_to(c, 44 + i * 14, 86);
          cairo_line_to(c, 44 + i * 14, 132);
        }
        stroke(c, withAlpha(pal::dkgreen, 0.8), 3);
        // Beside the bin the game writes which control empties the trolley.
        text(c, "It costs 50 points", sans(20, false), 120, 152, pal::red);
      },
      Shadow{4, 5, 6, 0.3});
  return s;
}

}  // namespace art
