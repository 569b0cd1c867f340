#pragma once
// A Windows icon file made of PNG pictures (one per size, up to 256 pixels): what a
// Windows program carries as its own icon, shown by the desktop and the file browser.
#include <string>
#include <vector>

namespace art {

struct IconImage {
    int size;         // width and height in pixels, 1 to 256
    std::string png;  // the whole PNG file
};

// The bytes of the .ico holding the given pictures in the order given.
std::string icoFile(const std::vector<IconImage>& images);

}  // namespace art
