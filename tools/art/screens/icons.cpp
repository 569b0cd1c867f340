// The game's icon, for the launcher and the window: a loaded trolley on a rounded
// yellow tile, drawn afresh at every size so that its outlines stay crisp.
#include "pictures.h"
#include "props.h"

namespace art {

using namespace pal;

const std::vector<int>& iconSizes() {
    static const std::vector<int> sizes = {16, 24, 32, 48, 64, 128, 256, 512};
    return sizes;
}

Surface appIcon(int size) {
    Surface s = newSurface(size, size);
    Context c = newContext(s.get());
    cairo_t* cr = c.get();
    // Everything below is laid out on a 256-unit square.
    cairo_scale(cr, size / 256.0, size / 256.0);
    const double inset = size <= 32 ? 4 : 12;
    roundedRect(cr, inset, inset, 256 - 2 * inset, 256 - 2 * inset, 52);
    linearFill(cr, 0, inset, 0, 256 - inset, lighter(yellow, 0.25), orange);
    cairo_set_line_width(cr, size <= 32 ? 256.0 / size : 6);
    setColor(cr, ink);
    cairo_stroke(cr);
    // The small sizes leave out the groceries, which would only blur into the basket.
    const bool load = size >= 48;
    const double trolleySize = size <= 32 ? 250 : 210;
    cairo_save(cr);
    roundedRect(cr, inset, inset, 256 - 2 * inset, 256 - 2 * inset, 52);
    cairo_clip(cr);
    drawTrolley(cr, 128, load ? 146 : 132, trolleySize, load, false);
    cairo_restore(cr);
    return s;
}

}  // namespace art
