/*
 * Finds which free font draws a face the game names, by a case-insensitive search of a fixed
 * table.
 */
#include "FontFaces.h"

namespace platform::common {

namespace {

// The table is searched in order, and the first row whose game face matches wins.
const FaceMapping faceMappings[] = {
    {"Courier New", {"Liberation Mono", nullptr}, "LiberationMono-Regular.ttf", "LiberationMono-Bold.ttf", "Regular"},
    {"Arial", {"Liberation Sans", nullptr}, "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "Regular"},
    {"Stencil", {"Allerta Stencil", "Allerta"}, "allerta_stencil.otf", nullptr, "Stencil"},
    {"Digital Dream", {"DSEG14 Classic", nullptr}, "DSEG14Classic-Regular.ttf", nullptr, "Regular"},
    {"Digital Readout Upright", {"DSEG7 Classic", nullptr}, "DSEG7Classic-Regular.ttf", nullptr, "Regular"},
    {"Ravie", {"Lobster Two", "Lobster Two Bold Italic"}, "lobster.otf", nullptr, "Bold Italic"},
};

// Only ASCII letters are folded to lower case; other bytes must match exactly. The loop stops at
// the shorter string, so the final check also needs both strings to end together; "Arial"
// therefore does not match "Arial Black".
bool equalIgnoringCase(const char* a, const char* b)
{
    for (; *a && *b; ++a, ++b) {
        const char x = (*a >= 'A' && *a <= 'Z') ? static_cast<char>(*a - 'A' + 'a') : *a;
        const char y = (*b >= 'A' && *b <= 'Z') ? static_cast<char>(*b - 'A' + 'a') : *b;
        if (x != y) return false;
    }
    return *a == *b;
}

} // namespace

const FaceMapping* faceMapping(const char* gameFace)
{
    // A null name matches nothing.
    if (!gameFace) return nullptr;
    for (const FaceMapping& mapping : faceMappings) {
        if (equalIgnoringCase(gameFace, mapping.gameFace)) return &mapping;
    }
    return nullptr;
}

} // namespace platform::common
