#include "ico.h"

#include <cstdint>
#include <stdexcept>

namespace art {

namespace {

void put16(std::string& out, std::uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

void put32(std::string& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

}  // namespace

std::string icoFile(const std::vector<IconImage>& images) {
    std::string out;
    put16(out, 0);  // reserved
    put16(out, 1);  // an icon (2 would be a cursor)
    put16(out, static_cast<std::uint32_t>(images.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (const IconImage& image : images) {
        if (image.size < 1 || image.size > 256) throw std::runtime_error("an icon picture must be 1 to 256 pixels");
        // 256 is written as 0: the field is a byte.
        out += static_cast<char>(image.size & 0xFF);
        out += static_cast<char>(image.size & 0xFF);
        out += '\0';  // no palette
        out += '\0';  // reserved
        put16(out, 1);   // colour planes
        put16(out, 32);  // bits per pixel
        put32(out, static_cast<std::uint32_t>(image.png.size()));
        put32(out, offset);
        offset += static_cast<std::uint32_t>(image.png.size());
    }
    for (const IconImage& image : images) out += image.png;
    return out;
}

}  // namespace art
