/*
 * Supplies the drawing primitives the screen pictures are built from, all on cairo image surfaces:
 * palette colours and blends, star paths, fills, soft shadows and glows, text set by Pango,
 * sprite-sheet assembly and a seeded number generator. Shadows and glows share one path: the
 * caller's paint function draws into an off-screen layer, its alpha is box-blurred three times,
 * and the tinted blur is laid down before the layer itself. Text functions share three globals, a
 * private fontconfig set, a Pango font map and a Pango context. These are created lazily by the
 * first layout and released by shutdownFonts, after which initFonts may build them again. A Sheet
 * paints each frame on a surface of its own and copies it into its grid cell.
 */
#include "canvas.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace art {

namespace pal {
// Unpacks 0xRRGGBB into channels scaled to 0..1, ignoring any bits above the lowest 24; for
// example 0xFF8000 gives (1.0, 128/255 ≈ 0.502, 0.0).
Rgb hex(unsigned v) { return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0}; }
const Rgb ink = hex(0x2B2D42), white = hex(0xFFFFFF), paper = hex(0xFFF8E7), cream = hex(0xF3E9D2),
          creamDark = hex(0xE6D7B8), red = hex(0xE63946), tomato = hex(0xF25C54), orange = hex(0xF4A261),
          yellow = hex(0xFFD166), leaf = hex(0x52B788), darkGreen = hex(0x2D6A4F), teal = hex(0x2A9D8F),
          sky = hex(0x8ECAE6), shelf = hex(0x457B9D), navy = hex(0x1D3557), purple = hex(0x7B5EA7),
          pink = hex(0xF4ACB7), brown = hex(0x8D5B3A), grey = hex(0xADB5BD), darkGrey = hex(0x313030);
}  // namespace pal

// Interpolates each channel separately. t = 0 gives a and t = 1 gives b, and t is not clamped, so
// values outside 0..1 extrapolate; mixing black and white at 0.25 gives 0.25 on every channel.
Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb lighter(Rgb c, double t) { return mix(c, pal::white, t); }
Rgb darker(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }

void setColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// A failed create still returns a surface object in an error state; the Surface already owns it,
// so it is destroyed while the exception unwinds. A new ARGB32 image starts fully transparent, so
// the unpainted parts of a picture stay clear.
Surface newSurface(int w, int h) {
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot create surface");
    return s;
}

// Every layer and sheet context made here gets round joins and caps, which is why ink outlines
// have soft corners everywhere unless a caller changes them.
Context newContext(cairo_surface_t* s) {
    Context c(cairo_create(s));
    cairo_set_antialias(c.get(), CAIRO_ANTIALIAS_GOOD);
    cairo_set_line_join(c.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(c.get(), CAIRO_LINE_CAP_ROUND);
    return c;
}

// Emits 2 × points vertices, alternating outer and inner radii, pi/points apart; with rot 0 the
// first, outer vertex points straight up, since -pi/2 is up when y grows downwards. For points = 5
// that is 10 vertices 36° apart. Only the path is built; the caller fills or strokes it.
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rot) {
    // Starting a new sub-path keeps the star from being joined to whatever path is already
    // current.
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        double a = rot - M_PI / 2 + i * M_PI / points;
        double r = (i % 2) ? inner : outer;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void bandedPanel(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb band, double bandHeight,
                 bool rule) {
    // The first outline is drawn here, and the band then covers its inner half.
    roundedRect(cr, x, y, w, h, radius);
    fillStroke(cr, pal::paper, 3);
    // The save and restore scope the clip, so later drawing is not confined to the panel; the clip
    // makes the band's top corners follow the panel's radius.
    cairo_save(cr);
    roundedRect(cr, x, y, w, h, radius);
    cairo_clip(cr);
    cairo_rectangle(cr, x, y, w, bandHeight);
    setColor(cr, band);
    cairo_fill(cr);
    if (rule) {
        cairo_move_to(cr, x, y + bandHeight);
        cairo_line_to(cr, x + w, y + bandHeight);
        setColor(cr, pal::ink);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // Stroking the outline again last puts back the half of the first stroke that the band painted
    // over, so the border reads at full width around the band.
    roundedRect(cr, x, y, w, h, radius);
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// A lineWidth of zero or less only fills; either way the current path is used up. The stroke goes
// after the fill, so half the line width lies over the fill's edge.
void fillStroke(cairo_t* cr, Rgb fill, double lineWidth, Rgb line) {
    setColor(cr, fill);
    if (lineWidth > 0) {
        cairo_fill_preserve(cr);
        setColor(cr, line);
        cairo_set_line_width(cr, lineWidth);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

// Colour a sits at (x0, y0) and colour b at (x1, y1); cairo's default padding for gradients
// repeats the end colours beyond those points. By default the path is kept, so a caller can stroke
// it afterwards.
void linearFill(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb a, Rgb b, bool preserve) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    if (preserve)
        cairo_fill_preserve(cr);
    else
        cairo_fill(cr);
    // The context holds its own reference to the pattern, so releasing ours here leaves the source
    // in effect until it is replaced.
    cairo_pattern_destroy(p);
}

namespace {

// One horizontal then one vertical running-sum pass; three of them approximate a Gaussian.
void boxBlurPass(std::vector<int>& a, std::vector<int>& tmp, int w, int h, int r) {
    // Each output is the integer mean of n = 2r + 1 samples, and indices past an edge reuse the
    // edge pixel. Each step adds the sample entering the window and drops the one leaving it. With
    // r = 1 the row [0, 3, 6] becomes [1, 3, 5].
    const int n = 2 * r + 1;
    for (int y = 0; y < h; ++y) {
        const int* row = &a[size_t(y) * w];
        int* out = &tmp[size_t(y) * w];
        int sum = 0;
        for (int i = -r; i <= r; ++i) sum += row[std::clamp(i, 0, w - 1)];
        for (int x = 0; x < w; ++x) {
            out[x] = sum / n;
            sum += row[std::min(x + r + 1, w - 1)] - row[std::max(x - r, 0)];
        }
    }
    // The vertical pass reads tmp and writes back into a, so after each call the result is in a
    // and tmp is only scratch.
    for (int x = 0; x < w; ++x) {
        int sum = 0;
        for (int i = -r; i <= r; ++i) sum += tmp[size_t(std::clamp(i, 0, h - 1)) * w + x];
        for (int y = 0; y < h; ++y) {
            a[size_t(y) * w + x] = sum / n;
            sum += tmp[size_t(std::min(y + r + 1, h - 1)) * w + x] - tmp[size_t(std::max(y - r, 0)) * w + x];
        }
    }
}

// Blurred copy of the layer's alpha as an A8 surface.
Surface blurredAlpha(cairo_surface_t* layer, double radius) {
    // Flushing pushes any pending drawing into memory before the raw pixels are read.
    cairo_surface_flush(layer);
    const int w = cairo_image_surface_get_width(layer), h = cairo_image_surface_get_height(layer);
    const int stride = cairo_image_surface_get_stride(layer);
    const unsigned char* src = cairo_image_surface_get_data(layer);
    std::vector<int> a(size_t(w) * h), tmp(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(src + size_t(y) * stride);
        // An ARGB32 pixel is a native-endian 32-bit word with alpha in its top byte, so the shift
        // reads alpha whatever the byte order.
        for (int x = 0; x < w; ++x) a[size_t(y) * w + x] = int(row[x] >> 24);
    }
    // The blur radius is turned into the box half-width for the three passes, and it is at least
    // 1; a radius of 7 gives lround(4.12) = 4, a 9-pixel window.
    int r = std::max(1, int(std::lround(radius / 1.7)));
    for (int pass = 0; pass < 3; ++pass) boxBlurPass(a, tmp, w, h, r);
    Surface out(cairo_image_surface_create(CAIRO_FORMAT_A8, w, h));
    // Rows of the A8 surface may be padded, so each row is addressed by its stride and not by w.
    unsigned char* dst = cairo_image_surface_get_data(out.get());
    const int ds = cairo_image_surface_get_stride(out.get());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) dst[size_t(y) * ds + x] = (unsigned char)std::clamp(a[size_t(y) * w + x], 0, 255);
    // The surface is marked dirty after writing to its memory directly, so cairo reads the new
    // alpha when it is used as a mask.
    cairo_surface_mark_dirty(out.get());
    return out;
}

// The box's four corners are mapped to device space and their bounding box is taken, which also
// holds under rotation. It is padded by 2 × blur + 2 pixels so the blur can spread. With an
// identity transform, a 32 × 32 box at the origin and blur 1.5, pad = 5, ox = oy = -5 and the
// layer is 42 × 42. Anything painted beyond the padded box is lost.
void layered(cairo_t* cr, double x, double y, double w, double h, const std::function<void(cairo_t*)>& paint,
             double dx, double dy, double blur, double alpha, Rgb color) {
    // Work in device pixels so the shadow offset and blur do not scale with the user transform.
    double x0 = x, y0 = y, x1 = x + w, y1 = y + h;
    double xs[4] = {x0, x1, x0, x1}, ys[4] = {y0, y0, y1, y1};
    double minx = 1e9, miny = 1e9, maxx = -1e9, maxy = -1e9;
    for (int i = 0; i < 4; ++i) {
        double px = xs[i], py = ys[i];
        cairo_user_to_device(cr, &px, &py);
        minx = std::min(minx, px), miny = std::min(miny, py), maxx = std::max(maxx, px), maxy = std::max(maxy, py);
    }
    const int pad = int(std::ceil(blur * 2)) + 2;
    const int ox = int(std::floor(minx)) - pad, oy = int(std::floor(miny)) - pad;
    const int lw = int(std::ceil(maxx)) + pad - ox, lh = int(std::ceil(maxy)) + pad - oy;
    Surface layer = newSurface(lw, lh);
    {
        Context lc = newContext(layer.get());
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        // Copying the caller's matrix with its origin moved by (-ox, -oy) makes paint's user
        // coordinates land on the layer exactly where they would on cr.
        m.x0 -= ox;
        m.y0 -= oy;
        cairo_set_matrix(lc.get(), &m);
        paint(lc.get());
    }
    // The context above has already been released at the end of its block, so the layer is
    // complete when it is read.
    Surface shadow = blurredAlpha(layer.get(), blur);
    cairo_save(cr);
    // With the identity matrix, dx and dy and the layer position are in device pixels. The tinted
    // shadow goes down first and the sharp layer is painted over it.
    cairo_identity_matrix(cr);
    setColor(cr, color, alpha);
    cairo_mask_surface(cr, shadow.get(), ox + dx, oy + dy);
    cairo_set_source_surface(cr, layer.get(), ox, oy);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace

// Passes the Shadow's offset, blur, alpha and colour straight to the shared layer routine.
void shadowed(cairo_t* cr, double x, double y, double w, double h, const std::function<void(cairo_t*)>& paint,
              const Shadow& s) {
    layered(cr, x, y, w, h, paint, s.dx, s.dy, s.blur, s.alpha, s.color);
}

// The same routine as a shadow with zero offset, so the halo spreads evenly on all sides.
void glowed(cairo_t* cr, double x, double y, double w, double h, const std::function<void(cairo_t*)>& paint,
            Rgb color, double blur, double alpha) {
    layered(cr, x, y, w, h, paint, 0, 0, blur, alpha, color);
}

// ---------------------------------------------------------------- lettering

namespace {

struct FaceInfo {
    const char* query;   // what to ask the system's fontconfig for
    const char* family;  // the family the file must report
    const char* style;   // the style the file must report, if it matters
};

// Index by Face.
const FaceInfo kFaces[] = {
    {"Liberation Sans:style=Regular", "Liberation Sans", "Regular"},
    {"Liberation Sans:style=Bold", "Liberation Sans", "Bold"},
    {"Liberation Sans:style=Italic", "Liberation Sans", "Italic"},
    {"Liberation Sans:style=Bold Italic", "Liberation Sans", "Bold Italic"},
    {"Lobster Two", "Lobster Two", nullptr},
    {"Allerta:style=Stencil", "Allerta", "Stencil"},
    {"Liberation Mono:style=Bold", "Liberation Mono", "Bold"},
    {"DSEG7 Classic:style=Bold", "DSEG7 Classic", "Bold"},
    {"DSEG14 Classic:style=Bold", "DSEG14 Classic", "Bold"},
    {"DejaVu Sans:style=Book", "DejaVu Sans", "Book"},
    {"DejaVu Sans:style=Bold", "DejaVu Sans", "Bold"},
};

// gContext being non-null is the sign that fonts are loaded; initFonts sets all three and
// shutdownFonts clears them together.
PangoFontMap* gFontMap = nullptr;
PangoContext* gContext = nullptr;
FcConfig* gConfig = nullptr;

// Maps each Face to a family, weight and style. The size is absolute, in device units scaled by
// PANGO_SCALE (24 px becomes 24 × 1024 = 24576), so it does not depend on the context's
// resolution. The caller frees the returned description.
PangoFontDescription* describe(const TextStyle& st) {
    const char* fam = "Liberation Sans";
    PangoWeight weight = PANGO_WEIGHT_NORMAL;
    PangoStyle style = PANGO_STYLE_NORMAL;
    switch (st.face) {
        case Face::Sans: break;
        case Face::SansBold: weight = PANGO_WEIGHT_BOLD; break;
        case Face::SansItalic: style = PANGO_STYLE_ITALIC; break;
        case Face::SansBoldItalic: weight = PANGO_WEIGHT_BOLD, style = PANGO_STYLE_ITALIC; break;
        // Lobster Two's only file is its bold italic.
        case Face::Script: fam = "Lobster Two", weight = PANGO_WEIGHT_BOLD, style = PANGO_STYLE_ITALIC; break;
        // Only the stencil cut of Allerta is loaded, so the family name is enough.
        case Face::Stencil: fam = "Allerta"; break;
        case Face::Mono: fam = "Liberation Mono", weight = PANGO_WEIGHT_BOLD; break;
        case Face::Lcd7: fam = "DSEG7 Classic", weight = PANGO_WEIGHT_BOLD; break;
        case Face::Lcd14: fam = "DSEG14 Classic", weight = PANGO_WEIGHT_BOLD; break;
        case Face::DejaVu: fam = "DejaVu Sans"; break;
        case Face::DejaVuBold: fam = "DejaVu Sans", weight = PANGO_WEIGHT_BOLD; break;
    }
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, fam);
    pango_font_description_set_weight(d, weight);
    pango_font_description_set_style(d, style);
    // The size passed in is in pixels.
    pango_font_description_set_absolute_size(d, st.size * PANGO_SCALE);
    return d;
}

// Loads fonts on first use. The caller owns the returned layout and must unref it.
PangoLayout* makeLayout(const std::string& markup, const TextStyle& st) {
    if (!gContext) initFonts();
    PangoLayout* l = pango_layout_new(gContext);
    PangoFontDescription* d = describe(st);
    pango_layout_set_font_description(l, d);
    // The layout keeps its own copy of the description, so it is freed right away, and the
    // attribute list below is released in the same way.
    pango_font_description_free(d);
    if (st.spacing != 0) {
        PangoAttrList* attrs = pango_attr_list_new();
        pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(int(st.spacing * PANGO_SCALE)));
        pango_layout_set_attributes(l, attrs);
        pango_attr_list_unref(attrs);
    }
    // A factor of exactly 1.0 leaves Pango's default line spacing in place.
    if (st.lineSpacing != 1.0) pango_layout_set_line_spacing(l, float(st.lineSpacing));
    if (st.wrap > 0) {
        // The wrap width becomes the layout's width in Pango units, and Pango then aligns each
        // line inside that width.
        pango_layout_set_width(l, int(st.wrap * PANGO_SCALE));
        pango_layout_set_wrap(l, PANGO_WRAP_WORD);
    }
    pango_layout_set_alignment(l, st.align == Align::Center  ? PANGO_ALIGN_CENTER
                                  : st.align == Align::Right ? PANGO_ALIGN_RIGHT
                                                             : PANGO_ALIGN_LEFT);
    pango_layout_set_markup(l, markup.c_str(), -1);
    return l;
}

// Top-left of the layout for the anchor x of the alignment.
double layoutLeft(PangoLayout* l, double x, const TextStyle& st) {
    if (st.wrap > 0) {
        if (st.align == Align::Center) return x - st.wrap / 2;
        if (st.align == Align::Right) return x - st.wrap;
        return x;
    }
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(l, &ink, &logical);
    if (st.align == Align::Center) return x - logical.width / 2.0;
    if (st.align == Align::Right) return x - logical.width;
    return x;
}

}  // namespace

// Each query is matched against the system's default configuration. The match must report the
// expected family, and the expected style when one is given, so a fallback font makes this throw
// with the query's text. Only the matched files are added to the private configuration that the
// font map uses.
void initFonts() {
    if (gContext) return;
    FcInit();
    gConfig = FcConfigCreate();
    for (const FaceInfo& f : kFaces) {
        FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(f.query));
        FcConfigSubstitute(nullptr, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult res;
        FcPattern* match = FcFontMatch(nullptr, pat, &res);
        FcChar8 *file = nullptr, *family = nullptr, *style = nullptr;
        bool ok = match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
                  FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
                  std::string(reinterpret_cast<char*>(family)) == f.family;
        if (ok && f.style) {
            ok = FcPatternGetString(match, FC_STYLE, 0, &style) == FcResultMatch &&
                 std::string(reinterpret_cast<char*>(style)) == f.style;
        }
        if (!ok) {
            // The patterns are destroyed before throwing. gContext stays null, so the next layout
            // calls this again.
            if (match) FcPatternDestroy(match);
            FcPatternDestroy(pat);
            throw std::runtime_error(std::string("font not installed: ") + f.query);
        }
        FcConfigAppFontAddFile(gConfig, file);
        FcPatternDestroy(match);
        FcPatternDestroy(pat);
    }
    // Only our own files: the pictures must not change with whatever else is installed.
    gFontMap = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(gFontMap), gConfig);
    gContext = pango_font_map_create_context(gFontMap);
    cairo_font_options_t* fo = cairo_font_options_create();
    // Grey antialiasing with hinting and hinted metrics off keeps glyph outlines and advances
    // unsnapped to the pixel grid.
    cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(gContext, fo);
    cairo_font_options_destroy(fo);
    pango_cairo_context_set_resolution(gContext, 96);
}

// The context is released before the font map and the map before its configuration. The pointers
// are then nulled so initFonts can start again. The cairo and fontconfig static resets come last
// and expect no cairo objects or fonts still in use.
void shutdownFonts() {
    // Hand every cached face back, so that leak checkers see a clean exit.
    if (gContext) g_object_unref(gContext);
    if (gFontMap) {
        pango_fc_font_map_shutdown(PANGO_FC_FONT_MAP(gFontMap));
        g_object_unref(gFontMap);
    }
    if (gConfig) FcConfigDestroy(gConfig);
    gContext = nullptr, gFontMap = nullptr, gConfig = nullptr;
    cairo_debug_reset_static_data();
    FcFini();
}

// Uses the same layout as text and reports the logical extents, rounded to whole pixels; either
// output pointer may be null to skip it.
void measure(const std::string& markup, const TextStyle& st, double* w, double* h) {
    PangoLayout* l = makeLayout(markup, st);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(l, &ink, &logical);
    if (w) *w = logical.width;
    if (h) *h = logical.height;
    g_object_unref(l);
}

void textPath(cairo_t* cr, const std::string& markup, double x, double y, const TextStyle& st) {
    PangoLayout* l = makeLayout(markup, st);
    // Updates the shared Pango context from cr's transform and font options, so the outlines match
    // the target; text() does not do this.
    pango_cairo_update_context(cr, gContext);
    // A move_to only starts a new sub-path, so the glyph outlines are added to any path already on
    // cr.
    cairo_move_to(cr, layoutLeft(l, x, st), y);
    pango_cairo_layout_path(cr, l);
    g_object_unref(l);
}

// Outline and fill are drawn from the same left edge and top y. The caller's source, line width
// and join are restored afterwards. The returned height is the logical height, the same value
// measure reports.
double text(cairo_t* cr, const std::string& markup, double x, double y, const TextStyle& st) {
    PangoLayout* l = makeLayout(markup, st);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(l, &ink, &logical);
    const double left = layoutLeft(l, x, st);
    cairo_save(cr);
    if (st.outline > 0) {
        cairo_new_path(cr);
        cairo_move_to(cr, left, y);
        pango_cairo_layout_path(cr, l);
        setColor(cr, st.outlineColor, st.alpha);
        // The stroke is centred on the glyph edges, so doubling puts a ring of `outline` pixels
        // outside each glyph; an outline of 1.4 strokes at 2.8. The fill drawn next covers the
        // inner half.
        cairo_set_line_width(cr, st.outline * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, left, y);
    setColor(cr, st.color, st.alpha);
    pango_cairo_show_layout(cr, l);
    cairo_restore(cr);
    g_object_unref(l);
    return logical.height;
}

// ---------------------------------------------------------------- sheets and files

Sheet::Sheet(int frameW, int frameH, int columns, int frames)
    : frameW_(frameW), frameH_(frameH), columns_(columns), rows_((frames + columns - 1) / columns),
      sheet_(newSurface(frameW * columns, frameH * rows_)) {}

// Frame f goes to column f % columns and row f / columns; with 4 columns, frame 5 lands at
// (frameW, frameH). Painting on a surface the size of one frame keeps shadows from spilling into
// neighbouring cells. The SOURCE operator replaces the cell, so painting a frame twice overwrites
// it instead of blending.
void Sheet::frame(int f, const std::function<void(cairo_t*)>& paint) {
    Surface fs = newSurface(frameW_, frameH_);
    {
        Context c = newContext(fs.get());
        paint(c.get());
    }
    Context c = newContext(sheet_.get());
    cairo_set_operator(c.get(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(c.get(), fs.get(), (f % columns_) * frameW_, (f / columns_) * frameH_);
    cairo_rectangle(c.get(), (f % columns_) * frameW_, (f / columns_) * frameH_, frameW_, frameH_);
    cairo_fill(c.get());
}

// A xorshift step with shifts 13, 17 and 5; the sequence depends only on the seed.
unsigned Random::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

// Reduces next() modulo one million, so results lie in [lo, hi) in steps of (hi − lo)/1e6; with lo
// = 0, hi = 10 and a remainder of 250000 the result is 2.5.
double Random::uniform(double lo, double hi) { return lo + (hi - lo) * (next() % 1000000u) / 1000000.0; }

}  // namespace art
