// Writes every screen picture into the folder given (default resources/images), and
// the game's icons into the second folder given (default resources/icons, or an
// icons folder inside the first when only that is given).
#include "pictures.h"

#include <cstdio>
#include <exception>
#include <string>
#include <sys/stat.h>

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
        for (int size : art::iconSizes()) {
            art::Surface s = art::appIcon(size);
            art::writePng(s.get(), icons + "/" + std::to_string(size) + ".png");
        }
        art::shutdownFonts();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "screen-art: %s\n", e.what());
        return 1;
    }
    return 0;
}
