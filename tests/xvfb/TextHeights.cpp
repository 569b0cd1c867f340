// How tall text is on a screenshot: for each box given (in the game's own 1024 x 768
// pixels, which the screenshot shows scaled to fit with bars at its sides), the tallest
// mark of ink in it, which on a line of text is a capital or a tall letter. Ink is what
// differs clearly from the box's most common colour (the paper or band the words stand
// on). Prints "NAME HEIGHT" a line, in the screenshot's pixels.
//
// Usage: text-heights SCREENSHOT NAME X Y W H [NAME X Y W H ...]

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

struct Picture {
    SDL_Surface* surface;
    Uint32 at(int x, int y) const
    {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch;
        return reinterpret_cast<const Uint32*>(row)[x];
    }
};

double luminance(Uint32 argb)
{
    const double r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

// The tallest connected mark of ink inside the rectangle, in pixels.
int tallestMark(const Picture& p, int left, int top, int width, int height)
{
    // The background: the commonest brightness, in steps of 8.
    std::map<int, int> counts;
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) ++counts[static_cast<int>(luminance(p.at(x, y))) / 8];
    }
    int background = 0, most = -1;
    for (const auto& [bin, count] : counts) {
        if (count > most) {
            most = count;
            background = bin * 8 + 4;
        }
    }
    std::vector<char> ink(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            ink[static_cast<std::size_t>(y) * width + x] = std::fabs(luminance(p.at(left + x, top + y)) - background) > 70;
        }
    }
    int tallest = 0;
    std::vector<int> stack;
    for (int start = 0; start < width * height; ++start) {
        if (!ink[static_cast<std::size_t>(start)]) continue;
        int minY = height, maxY = -1;
        stack.assign(1, start);
        ink[static_cast<std::size_t>(start)] = 0;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            const int x = at % width, y = at / width;
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                    const std::size_t n = static_cast<std::size_t>(ny) * width + nx;
                    if (!ink[n]) continue;
                    ink[n] = 0;
                    stack.push_back(ny * width + nx);
                }
            }
        }
        tallest = std::max(tallest, maxY - minY + 1);
    }
    return tallest;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 7 || (argc - 2) % 5 != 0) {
        std::fprintf(stderr, "usage: text-heights SCREENSHOT NAME X Y W H [NAME X Y W H ...]\n");
        return 2;
    }
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (!loaded) {
        std::fprintf(stderr, "cannot read %s: %s\n", argv[1], IMG_GetError());
        return 2;
    }
    Picture picture{SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0)};
    SDL_FreeSurface(loaded);
    if (!picture.surface) return 2;
    // The game's picture, scaled to fit the screenshot with its shape kept, centred.
    const int w = picture.surface->w, h = picture.surface->h;
    const double scale = std::min(w / 1024.0, h / 768.0);
    const double offsetX = (w - 1024 * scale) / 2, offsetY = (h - 768 * scale) / 2;
    for (int i = 2; i + 4 < argc; i += 5) {
        const int x = static_cast<int>(std::floor(offsetX + std::atof(argv[i + 1]) * scale));
        const int y = static_cast<int>(std::floor(offsetY + std::atof(argv[i + 2]) * scale));
        const int bw = static_cast<int>(std::ceil(std::atof(argv[i + 3]) * scale));
        const int bh = static_cast<int>(std::ceil(std::atof(argv[i + 4]) * scale));
        if (x < 0 || y < 0 || x + bw > w || y + bh > h || bw <= 0 || bh <= 0) {
            std::fprintf(stderr, "%s: the box lies outside the picture\n", argv[i]);
            return 2;
        }
        std::printf("%s %d\n", argv[i], tallestMark(picture, x, y, bw, bh));
    }
    SDL_FreeSurface(picture.surface);
    return 0;
}
