// Measures the high-score table in a screenshot of the game, windowed or full screen
// (the 1024 x 768 picture scaled into the middle of the screen): the ink of each of
// the ten rows must be a band of its own, with clear paper between any two. The
// marker of the row just saved counts with the row it points at.
// Usage: table-rows SCREENSHOT.png MARKED_ROW   (-1 for none). Prints the bands.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Band {
    int top, bottom; // in the picture's own pixels, inclusive
};

// The table's columns (rank, initials, score) and the margin where the marker stands,
// in the game's 1024 x 768 coordinates; the receipt's edges and medals lie outside.
constexpr int TEXT_LEFT = 394, TEXT_RIGHT = 700, MARK_LEFT = 356, MARK_RIGHT = 388;
constexpr int TABLE_TOP = 276, TABLE_BOTTOM = 596, ROW_TOP = 284, ROW_PITCH = 30;

Uint32 at(const SDL_Surface* s, int x, int y)
{
    return static_cast<const Uint32*>(s->pixels)[static_cast<size_t>(y) * (s->pitch / 4) + x];
}

// Text is dark or the marked red; the receipt's paper and stripes are light.
bool ink(Uint32 argb)
{
    const int r = (argb >> 16) & 255, g = (argb >> 8) & 255, b = argb & 255;
    return 299 * r + 587 * g + 114 * b < 200000;
}
bool markerInk(Uint32 argb)
{
    const int r = (argb >> 16) & 255, g = (argb >> 8) & 255, b = argb & 255;
    return r > 150 && g < 110 && b < 120;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: table-rows SCREENSHOT.png MARKED_ROW\n");
        return 2;
    }
    const int marked = std::atoi(argv[2]);
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (!loaded) {
        std::fprintf(stderr, "cannot read %s: %s\n", argv[1], IMG_GetError());
        return 2;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!s) return 2;

    // Where the game's picture lies in the screenshot: scaled to fit, in the middle.
    const double scale = std::min(s->w / 1024.0, s->h / 768.0);
    const double left = (s->w - 1024 * scale) / 2, top = (s->h - 768 * scale) / 2;
    const auto px = [&](double x) { return static_cast<int>(left + x * scale); };
    const auto py = [&](double y) { return static_cast<int>(top + y * scale); };
    std::printf("%s: %dx%d, the picture at %.0f,%.0f scaled %.4f\n", argv[1], s->w, s->h, left, top, scale);

    std::vector<Band> bands;
    bool inBand = false;
    for (int y = py(TABLE_TOP); y <= py(TABLE_BOTTOM); ++y) {
        bool inked = false;
        for (int x = px(TEXT_LEFT); x <= px(TEXT_RIGHT) && !inked; ++x) inked = ink(at(s, x, y));
        for (int x = px(MARK_LEFT); x <= px(MARK_RIGHT) && !inked; ++x) inked = markerInk(at(s, x, y));
        if (inked && !inBand) bands.push_back(Band{y, y});
        if (inked) bands.back().bottom = y;
        inBand = inked;
    }
    int markerRows = 0, markerTop = s->h, markerBottom = -1;
    for (int y = py(TABLE_TOP); y <= py(TABLE_BOTTOM); ++y) {
        for (int x = px(MARK_LEFT); x <= px(MARK_RIGHT); ++x) {
            if (!markerInk(at(s, x, y))) continue;
            markerTop = std::min(markerTop, y);
            markerBottom = std::max(markerBottom, y);
            ++markerRows;
            break;
        }
    }
    SDL_FreeSurface(s);

    bool good = bands.size() == 10;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const Band& b = bands[i];
        // Each band within its own row's stripe (a little slack for the scaling).
        const int stripeTop = py(ROW_TOP + ROW_PITCH * static_cast<int>(i)) - 2;
        const int stripeBottom = py(ROW_TOP + ROW_PITCH * (static_cast<int>(i) + 1)) + 2;
        const int gap = i + 1 < bands.size() ? bands[i + 1].top - b.bottom - 1 : -1;
        const bool inStripe = b.top >= stripeTop && b.bottom <= stripeBottom;
        good = good && inStripe;
        std::printf("row %2zu: ink from %d to %d (%d high), %s, then %d clear\n", i + 1, b.top, b.bottom,
                    b.bottom - b.top + 1, inStripe ? "on its stripe" : "OFF ITS STRIPE", gap);
    }
    if (bands.size() != 10) std::printf("%zu bands of ink, not 10: rows touch\n", bands.size());
    if (marked >= 0) {
        const bool placed = markerRows > 0 && bands.size() == 10 && markerTop >= bands[marked].top
                            && markerBottom <= bands[marked].bottom;
        std::printf("marker: %s\n", placed ? "beside its row" : "missing or not beside its row");
        good = good && placed;
    } else if (markerRows > 0) {
        std::printf("a marker, but no row was saved\n");
        good = false;
    }
    return good ? 0 : 1;
}
