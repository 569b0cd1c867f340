// The objectives cards, one page per level: what to collect and the level's own rule, in
// plain words, with the same pictures the player will meet on the floor.
#include <algorithm>
#include <cmath>

#include "assets.hpp"

namespace art {

namespace {

// Page size, matching the 700 x 500 frames makeObjectives lays out.
constexpr double PW = 700, PH = 500;
// Content margins: everything from the goal to the footer runs between x 36 and 664, a 628 px
// span.
constexpr double left = 36, right = 664;
// The footer's green pill: wide enough for four key caps between its words.
constexpr double kStartPillW = 300;

// One product on a list row: its frame among the productSprite frames and the caption printed
// under it.
struct Item {
  int frame;
  std::string caption;
};

// A small picture beside a rule: a frame from another sheet, found by file name among the made
// outputs, or a product frame when file is empty.
struct Icon {
  std::string file;  // a sheet already made, or "" for a product frame
  int frame;
  bool crossed = false;
};

// One rule line: its icons side by side, then text that may hold bold markup for paragraph.
struct Rule {
  std::vector<Icon> icons;
  std::string text;
};

// Everything on one page. A non-empty unwanted list switches the page from one roomy item row to
// two labelled rows, the second crossed; twoColumns lays the rules out in two columns.
struct Page {
  std::string title;
  Color band;
  std::string goal;
  std::string wantedLabel;
  std::vector<Item> wanted;
  std::string unwantedLabel;
  std::vector<Item> unwanted;
  std::vector<Rule> rules;
  bool twoColumns = false;
};

// Frame numbers index the named sheets, which must be among the outputs given to makeObjectives;
// if not, icon draws nothing for them.
const Icon clock{"stopwatch.png", 0};
const Icon noClock{"stopwatch.png", 0, true};
const Icon payPad{"arrows.png", 0};
const Icon wetSign{"obstacles.png", 8};
const Icon puddle{"obstacles.png", 9};
const Icon pram{"obstacles.png", 10};
const Icon ginger{"obstacles.png", 2};
const Icon blonde{"obstacles.png", 6};
const Icon scale{"miniscale.png", 0};
const Icon bin{"wastebin.png", 0};
// Empty file names make these two product frames, not sheet frames.
const Icon boostIcon{"", 27};
const Icon dropIcon{"", 26};

// Builds the ten pages in level order; page i is printed as Level i + 1. Each entry follows the
// field order: title, band, goal, wanted label and items, unwanted label and items, rules,
// twoColumns.
std::vector<Page> pages() {
  // Rule texts shared by several timed levels.
  const std::string payRule = "Got it all? The checkout light turns blue: park on <b>PAY</b> for 3 seconds.";
  const std::string clockRule = "<b>60 seconds</b> on the clock. Pay quickly for a time bonus!";
  std::vector<Page> p(10);
  p[0] = {"First shop",
          pal::red,
          "Drive round the shop and pick up all <b>6 items</b> on your list.",
          "",
          {{7, "Pizza"}, {0, "Eggs"}, {13, "Strawberry"}, {3, "Milk"}, {21, "Bread"}, {1, "Fish"}},
          "",
          {},
          {{{wetSign}, "<b>Wet floor sign:</b> it is solid, so you bounce off it. Steer round!"},
           {{clock}, clockRule},
           {{payPad}, payRule}}};
  p[1] = {"Spill in aisle two",
          pal::teal,
          "Pick up all <b>8 items</b> on your list, then pay at the checkout.",
          "",
          {{7, "Pizza"},
           {0, "Eggs"},
           {13, "Strawberry"},
           {3, "Milk"},
           {1, "Fish"},
           {6, "Ice cream"},
           {10, "Tomatoes"},
           {12, "Grapes"}},
          "",
          {},
          {{{puddle}, "<b>Spilt puddle:</b> your trolley crawls while it is in it."},
           {{Icon{"", 9}}, "Two milks on the floor: <b>either one</b> ticks milk off."},
           {{clock}, clockRule}}};
  p[2] = {"Weigh it up",
          pal::leaf,
          "Fill your trolley so that it weighs <b>exactly 285</b>, with at least one of each of these. Their "
          "weights:",
          "",
          {{10, "Tomatoes 15"}, {18, "Potatoes 45"}, {15, "Oranges 15"}, {14, "Carrots 25"}},
          "",
          {},
          {{{scale}, "<b>Weigh it:</b> stand on the scale until the light turns green, then pay."},
           {{bin}, "Wrong weight? Empty your trolley at the <b>waste bin</b> and fill it again. It costs <b>50 points</b>."},
           {{noClock}, "No clock in this level: take your time."}}};
  p[3] = {"The meat run",
          pal::tomato,
          "Pick up all <b>5 items</b>. Fish is worth <b>25 points</b> and bacon <b>40</b>!",
          "",
          {{1, "Fish"}, {19, "Bacon"}, {16, "Sausages"}, {6, "Ice cream"}, {24, "Chicken"}},
          "",
          {},
          {{{puddle}, "<b>Spilt puddle</b> in the aisle: it slows you right down."},
           {{clock}, clockRule},
           {{payPad}, payRule}}};
  p[4] = {"Busy aisles",
          pal::purple,
          "Pick up all <b>7 items</b> on your list, then pay.",
          "",
          {{1, "Fish"},
           {19, "Bacon"},
           {16, "Sausages"},
           {6, "Ice cream"},
           {24, "Chicken"},
           {18, "Potatoes"},
           {22, "Cereal"}},
          "",
          {},
          {{{ginger, blonde}, "<b>Other shoppers</b> walk the aisles. Every bump costs you <b>5 points</b>."},
           {{clock}, clockRule},
           {{payPad}, payRule}}};
  p[5] = {"Fresh and weighed",
          pal::shelf,
          "Fill your trolley so that it weighs <b>exactly 300</b>, with at least one of each of these. Their "
          "weights:",
          "",
          {{24, "Chicken 40"}, {13, "Strawberry 10"}, {17, "Cheese 15"}, {1, "Fish 30"}, {16, "Sausages 25"}},
          "",
          {},
          {{{scale}, "<b>Weigh it:</b> stand on the scale until the light turns green, then pay."},
           {{bin}, "Wrong weight? Empty your trolley at the <b>waste bin</b> and fill it again. It costs <b>50 points</b>."},
           {{noClock}, "No clock in this level: take your time."}}};
  p[6] = {"Pushchair parking",
          mix(pal::orange, pal::tomato, 0.3),
          "Tick off all <b>8 kinds</b> on your list. Some lie on the floor twice: the extras still score.",
          "",
          {{1, "Fish"},
           {19, "Bacon"},
           {16, "Sausages"},
           {6, "Ice cream"},
           {24, "Chicken"},
           {12, "Grapes"},
           {22, "Cereal"},
           {25, "Bananas"}},
          "",
          {},
          {{{pram}, "A <b>pushchair</b> is parked in an aisle. It is solid: don't ram it!"},
           {{puddle}, "Mind the <b>spill</b>: it slows you down."},
           {{clock}, clockRule}}};
  p[7] = {"Rush hour",
          pal::navy,
          "Pick up all <b>9 items</b> on your list, then pay.",
          "",
          {{1, "Fish"},
           {14, "Carrots"},
           {20, "Butter"},
           {19, "Bacon"},
           {16, "Sausages"},
           {6, "Ice cream"},
           {24, "Chicken"},
           {18, "Potatoes"},
           {22, "Cereal"}},
          "",
          {},
          {{{ginger, blonde}, "<b>Four shoppers</b> are out and about. Each bump costs you <b>5 points</b>."},
           {{clock}, clockRule},
           {{payPad}, payRule}}};
  p[8] = {"Fruit only!",
          pal::dkgreen,
          "Only <b>fruit</b> is wanted: each one strikes a line off your list. Strike <b>4</b> to pay, more for a "
          "bonus.",
          "WANTED",
          {{13, "Strawberries"}, {25, "Bananas"}, {15, "Oranges"}, {12, "Grapes"}},
          "NOT WANTED",
          {{7, "Pizza"}, {16, "Sausages"}, {19, "Bacon"}, {6, "Ice cream"}},
          {{{boostIcon}, "<b>Boost:</b> double speed for 5 seconds."},
           {{dropIcon}, "<b>Item drop:</b> every product goes back, your list is wiped."},
           {{puddle}, "<b>Puddles</b> slow you down."},
           {{Icon{"", 7, true}}, "Unwanted items <b>cost points</b> and undo a line."}},
          true};
  p[9] = {"Treat yourself",
          pal::pink,
          "It's treat day! Strike <b>5</b> lines to pay. <b>Chocolate</b> and <b>ice cream</b> count double.",
          "WANTED",
          {{7, "Pizza"}, {29, "Chocolate"}, {32, "Crisps"}, {6, "Ice cream"}, {28, "Choc milk"}, {22, "Choco"}},
          "NOT WANTED",
          {{13, "Strawberries"}, {25, "Bananas"}, {15, "Oranges"}, {12, "Grapes"}, {23, "Bran"}},
          {{{boostIcon}, "<b>Boost:</b> double speed for 5 seconds."},
           {{dropIcon}, "<b>Item drop:</b> every product goes back, your list is wiped."},
           {{puddle}, "The <b>puddle</b> slows you down."},
           {{Icon{"", 13, true}}, "Unwanted items <b>cost points</b> and undo a line."}},
          true};
  // The last page's band is replaced after building: pink and red mixed half and half, darkened
  // slightly.
  p[9].band = darker(mix(pal::pink, pal::red, 0.5), 0.05);
  return p;
}

// Linear search for the first output with this file name; nullptr when none matches.
const Output* findOutput(const std::vector<Output>& made, const std::string& file) {
  for (const Output& o : made)
    if (o.file == file) return &o;
  return nullptr;
}

// Draws a circled slash: each stroke goes down first in white at width 7, then in red at width 4,
// leaving a 1.5 px white rim so the red shows on any background. The slash runs from lower left to
// upper right at 0.7 of the radius.
void redCross(cairo_t* cr, double cx, double cy, double r) {
  circle(cr, cx, cy, r);
  stroke(cr, pal::white, 7);
  circle(cr, cx, cy, r);
  stroke(cr, pal::red, 4);
  cairo_move_to(cr, cx - r * 0.7, cy + r * 0.7);
  cairo_line_to(cr, cx + r * 0.7, cy - r * 0.7);
  stroke(cr, pal::white, 7);
  cairo_move_to(cr, cx - r * 0.7, cy + r * 0.7);
  cairo_line_to(cr, cx + r * 0.7, cy - r * 0.7);
  stroke(cr, pal::red, 4);
}

// Draws an icon to fit a size x size box centred on (cx, cy).
void icon(cairo_t* cr, const std::vector<Output>& made, const Icon& ic, double cx, double cy, double size) {
  {
    // The save covers only the picture; the cross is drawn after it closes, back in page
    // coordinates.
    Saved s(cr);
    if (ic.file.empty()) {
      // Product frames are 80 px square, so scaling by size / 80 fits one exactly into the box.
      cairo_translate(cr, cx - size / 2, cy - size / 2);
      cairo_scale(cr, size / 80, size / 80);
      productSprite(cr, ic.frame);
    } else if (const Output* o = findOutput(made, ic.file)) {
      // A sheet with frames gives one frame's size; a plain picture is used whole, as frame 0 of a
      // single column.
      const int fw = o->frames ? o->frameW : o->picture.width();
      const int fh = o->frames ? o->frameH : o->picture.height();
      const int cols = o->frames ? o->columns : 1;
      // The longer side fills the box: a 100 x 75 picture in a 48 px box scales by 0.48 to 48 x
      // 36.
      double sc = size / std::max(fw, fh);
      if (ic.file == "obstacles.png") sc *= 1.25;  // the people and signs leave margins
      // Centres the frame, then clips to it, so neighbouring frames of the sheet never show, even
      // when the 1.25 enlargement runs past the box.
      cairo_translate(cr, cx - fw * sc / 2, cy - fh * sc / 2);
      cairo_scale(cr, sc, sc);
      cairo_rectangle(cr, 0, 0, fw, fh);
      cairo_clip(cr);
      // Offsetting the sheet by the frame's column and row puts that frame at the origin: frame 9
      // in a sheet of four 100 px columns is column 1, row 2, drawn from (-100, -200).
      cairo_set_source_surface(cr, o->picture.get(), -(ic.frame % cols) * fw, -(ic.frame / cols) * fh);
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
      cairo_paint(cr);
    }
  }
  // The cross sits in the box's lower right: for a 58 px box, 16.24 px right and down from the
  // centre, with radius 11.6.
  if (ic.crossed) redCross(cr, cx + size * 0.28, cy + size * 0.28, size * 0.2);
}

// Draws one row of items from top and returns its height, size + 26 (92 roomy, 84 otherwise),
// which page adds to its running y. A non-empty label adds a pill on the left and moves the row
// start 128 px right.
double itemRow(cairo_t* cr, const std::vector<Output>& made, const std::string& label, Color labelColour,
               const std::vector<Item>& items, bool crossed, double top, bool roomy) {
  double x0 = left, x1 = right;
  if (!label.empty()) {
    roundedRect(cr, left, top + 18, 118, 30, 15);
    fill(cr, labelColour);
    Font f = fitted(label, sans(15, true), 104);
    text(cr, label, f, left + 59, top + 38.5, pal::white, 0.5);
    x0 = left + 128;
  }
  const double size = roomy ? 66 : 58;
  // Spacing is capped at 96 or 84 px and shrinks when items crowd; the row is then centred. Roomy,
  // six items, no label: 628 / 6 is about 104.7, capped to 96, so the first centre is 36 + (628 -
  // 576) / 2 + 48 = 110.
  double step = std::min(roomy ? 96.0 : 84.0, (x1 - x0) / items.size());
  double start = x0 + ((x1 - x0) - step * items.size()) / 2 + step / 2;
  for (size_t i = 0; i < items.size(); ++i) {
    double cx = start + i * step;
    // crossed marks every item of the row, as on the unwanted row.
    icon(cr, made, Icon{"", items[i].frame, crossed}, cx, top + size / 2 + 1, size);
    // Captions fit within the step less 4 px, so neighbouring captions keep a gap.
    Font f = fitted(items[i].caption, sans(roomy ? 15 : 13, true), step - 4);
    text(cr, items[i].caption, f, cx, top + size + 18, pal::ink, 0.5);
  }
  return size + 26;
}

// Draws one page: the card with its band and shadow, level number and title, goal, item rows, a
// dashed line, the rules in one or two columns, and the footer pill. Each section's height feeds a
// running y, so each starts below the one before.
void page(cairo_t* cr, const std::vector<Output>& made, const Page& pg, int number) {
  LayerStyle st;
  st.sh = Shadow{5, 7, 8, 0.35};
  // Card and band go in a shadowed layer, the band clipped to the card's rounded corners; the
  // outline is stroked after the layer so the band does not cover it.
  layer(cr, st, [&](cairo_t* c) {
    roundedRect(c, 10, 10, PW - 24, PH - 24, 26);
    fill(c, pal::paper);
    Saved s(c);
    roundedRect(c, 10, 10, PW - 24, PH - 24, 26);
    cairo_clip(c);
    cairo_rectangle(c, 0, 0, PW, 88);
    fill(c, pg.band);
    cairo_move_to(c, 0, 88);
    cairo_line_to(c, PW, 88);
    stroke(c, pal::ink, 3);
    // A row of little price-tag holes along the band.
    for (int i = 0; i < 3; ++i) {
      circle(c, PW - 60 - i * 16, 26, 3.5);
      fill(c, withAlpha(pal::white, 0.35));
    }
  });
  roundedRect(cr, 10, 10, PW - 24, PH - 24, 26);
  stroke(cr, pal::ink, 3.5);
  // Level number on the left of the band; the title takes 1.0 where centred labels take 0.5 and
  // ends at x 664, fitted within 330 px.
  text(cr, "Level " + std::to_string(number), script(46), left, 68, pal::white);
  Font tf = fitted(pg.title, sans(26, true), 330);
  text(cr, pg.title, tf, right, 62, pal::white, 1.0);

  // Content starts at y 100, just below the band's bottom edge at 88.
  double y = 100;
  y += paragraph(cr, pg.goal, sans(20), left, y, right - left, pal::ink) + 6;
  // Pages with no unwanted items get one roomy row with larger icons; pages with both lists get
  // two tighter labelled rows.
  const bool roomy = pg.unwanted.empty();
  if (roomy) {
    y += itemRow(cr, made, "", pal::leaf, pg.wanted, false, y + 4, true) + 12;
  } else {
    y += itemRow(cr, made, pg.wantedLabel, pal::leaf, pg.wanted, false, y, false) - 2;
    y += itemRow(cr, made, pg.unwantedLabel, pal::red, pg.unwanted, true, y, false) + 2;
  }
  // Rules: icon on the left, words beside it; two columns when there are many.
  cairo_move_to(cr, left, y);
  cairo_line_to(cr, right, y);
  double dash[] = {6, 6};
  // The dash pattern is part of the cairo context's state, so it is cleared right after this
  // stroke; otherwise every later line would be dashed.
  cairo_set_dash(cr, dash, 2, 0);
  stroke(cr, withAlpha(pal::ink, 0.3), 1.5);
  cairo_set_dash(cr, nullptr, 0, 0);
  y += 8;
  const int cols = pg.twoColumns ? 2 : 1;
  const double colW = (right - left) / cols;
  // Rows share what is left above the footer.
  const int rows = static_cast<int>((pg.rules.size() + cols - 1) / cols);
  // Rows get at most 52 px (two columns) or 64 px, shrinking so all rows end by y 428, above the
  // footer pill at 436. Four rules in two columns make two rows; from y 330 each is min(52, 98 /
  // 2) = 49.
  const double rowH = std::min(pg.twoColumns ? 52.0 : 64.0, (428 - y) / rows);
  for (size_t i = 0; i < pg.rules.size(); ++i) {
    const Rule& r = pg.rules[i];
    // Rules fill across, then down: in two columns, rule 2 starts the second row on the left.
    double x = left + (i % cols) * colW;
    double top = y + (i / cols) * rowH;
    // Room reserved for the icons: 52 px for one, 96 for two, each further icon adding 44.
    double iconW = 52 * r.icons.size() - 8 * (r.icons.size() - 1);
    const double is = roomy ? 54 : 48;
    for (size_t k = 0; k < r.icons.size(); ++k)
      icon(cr, made, r.icons[k], x + is / 2 + k * (is - 4), top + rowH / 2, is);
    double tx = x + iconW + (roomy ? 16 : 8);
    Font f = sans(pg.twoColumns ? 16 : 19);
    // The first call is used only for its returned height h, which centres the text in the row
    // when the second call draws it.
    double h = paragraph(cr, r.text, f, tx, 0, colW - (tx - x) - 6, pal::ink, false);
    paragraph(cr, r.text, f, tx, top + (rowH - h) / 2, colW - (tx - x) - 6, pal::ink);
  }
  // Footer: the game writes its two prompts here, how to see the page again on the
  // left and how to start on the green pill, in the controls the player uses.
  roundedRect(cr, right - kStartPillW, 436, kStartPillW, 38, 19);
  fillOutline(cr, pal::leaf, 2.5);
}

}  // namespace

// Lays the ten pages on one sheet of 700 x 500 frames; made must already hold the sheets that rule
// icons name, since icon looks them up by file name.
Surface makeObjectives(const std::vector<Output>& made) {
  Sheet sheet(700, 500, 5, 10);
  std::vector<Page> all = pages();
  // Frame i shows all[i], numbered i + 1.
  for (int i = 0; i < 10; ++i) sheet.frame(i, [&](cairo_t* cr) { page(cr, made, all[i], i + 1); });
  return std::move(sheet.surf);
}

}  // namespace art
