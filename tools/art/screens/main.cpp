// Writes every screen picture into the folder given (default resources/images), and
// the game's icons into the second folder given (default resources/icons, or an
// icons folder inside the first when only that is given), with the icon as a drawing
// and the Windows programs' icon file made of the same pictures.
#include "ico.h"
#include "pictures.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <sys/stat.h>

namespace {

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : "resources/images";
    const std::string icons = argc > 2 ? argv[2] : argc > 1 ? dir + "/icons" : "resources/icons";
    mkdir(dir.c_str(), 0755);
    mkdir(icons.c_str(), 0755);
    try {
        art::initFonts();
        for (const art::Picture& p : art::pictures()) {
            art::Surface s = p.make();
            art::writePng(s.get(), dir + "/" + p.file);
        }
        std::vector<art::IconImage> forWindows;
        for (int size : art::iconSizes()) {
            art::Surface s = art::appIcon(size);
            const std::string file = icons + "/" + std::to_string(size) + ".png";
            art::writePng(s.get(), file);
            if (size <= 256) forWindows.push_back({size, readWhole(file)});
        }
        std::ofstream svg(icons + "/grocerush.svg", std::ios::binary);
        svg << art::appIconSvg();
        if (!svg.flush()) throw std::runtime_error("cannot write " + icons + "/grocerush.svg");
        std::ofstream ico(icons + "/grocerush.ico", std::ios::binary);
        ico << art::icoFile(forWindows);
        if (!ico.flush()) throw std::runtime_error("cannot write " + icons + "/grocerush.ico");
        art::shutdownFonts();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "screen-art: %s\n", e.what());
        return 1;
    }
    return 0;
}
