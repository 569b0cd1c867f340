// Every picture the screens show, each made from scratch by one function.
#pragma once

#include "canvas.h"

#include <string>
#include <vector>

namespace art {

struct Picture {
    std::string file;  // under resources/images, lower case
    int frameW, frameH, columns, frames;
    Surface (*make)();
};

// The list the build writes, and the frame grid each file must have.
const std::vector<Picture>& pictures();

Surface kelbrinLogo();
Surface vantrelGames();
Surface titleBackground();
Surface titleOverlays();
Surface titleButtons();
Surface instructions();
Surface credits();
Surface highScore();
Surface victory();
Surface gameOver();
Surface highScoreBox();
Surface titleOptionsButton();
Surface controlGlyphs();
Surface optionsBackground();
Surface optionsBars();
Surface optionsParts();

// The tall pages' floor with shelves at both sides, and their big script heading;
// the Options screen stands on the same floor.
void aisleBackground(cairo_t* cr, double height, unsigned seed);
void bigHeading(cairo_t* cr, const std::string& s, double y, double size);

// The game's icon (resources/icons/<size>.png), at each size the desktop asks for.
const std::vector<int>& iconSizes();
Surface appIcon(int size);
// The same icon as an SVG drawing, for the sizes no picture is made for.
std::string appIconSvg();

// Where the rising studio logo meets the water, in screen pixels; the logo,
// the two puddles and their screen offsets are drawn around it.
namespace vantrel {
constexpr double kWaterline = 400;
constexpr double kLogoStartY = 200, kLogoEndY = 200 - 287.5;
constexpr double kBottomPuddleY = 340, kTopPuddleY = 110;
}  // namespace vantrel

// Menu buttons: the left edge and top of each, as they appear on screen.
namespace menu {
constexpr double kX = 124, kW = 340, kH = 84;
constexpr double kStartY = 298, kInstructionsY = 398, kOptionsY = 498, kQuitY = 598;
// Options has a sheet of its own, of both its looks; the game draws a frame of it at
// (0, kOptionsY - kOptionsTop).
constexpr double kOptionsTop = 30, kOptionsFrameW = 512, kOptionsFrameH = 148;
// The game draws the plain Instructions frame at (15, -15).
constexpr double kInstructionsDx = 15, kInstructionsDy = -15;
}  // namespace menu

}  // namespace art
