// The game's icon, for the launcher and the window: a loaded trolley on a rounded
// yellow tile, drawn afresh at every size so that its outlines stay crisp, and once
// as a drawing for the sizes between.
#include "pictures.h"
#include "props.h"

#include <cairo-svg.h>

#include <stdexcept>

namespace art {

using namespace pal;

namespace {

// The icon as it looks at `size` pixels, on a canvas of that size.
void drawAppIcon(cairo_t* cr, int size) {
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
}

cairo_status_t appendTo(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

const std::vector<int>& iconSizes() {
    static const std::vector<int> sizes = {16, 24, 32, 48, 64, 128, 256, 512};
    return sizes;
}

Surface appIcon(int size) {
    Surface s = newSurface(size, size);
    Context c = newContext(s.get());
    drawAppIcon(c.get(), size);
    return s;
}

std::string appIconSvg() {
    std::string svg;
    {
        // Laid out as the large pictures are, groceries and all.
        const int size = 256;
        Surface s(cairo_svg_surface_create_for_stream(appendTo, &svg, size, size));
        cairo_svg_surface_restrict_to_version(s.get(), CAIRO_SVG_VERSION_1_1);
        cairo_svg_surface_set_document_unit(s.get(), CAIRO_SVG_UNIT_PX);
        Context c = newContext(s.get());
        drawAppIcon(c.get(), size);
        c.reset();
        cairo_surface_finish(s.get());
        if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot draw the icon");
    }
    return svg;
}

}  // namespace art
