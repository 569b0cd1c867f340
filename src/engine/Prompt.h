#pragma once
// A prompt as the screens draw it: words with the controls in them, "Press
// {objectives} to see this again". Each {name} is drawn as the player's own control for
// it on the device they used last: a key cap with the first of the player's keys for it
// on the keyboard, the picture of their button for it on the controller. Words between
// stars are bold. A width wraps the words onto more lines.
//
// Controls: {choose} {goon} (choose, and on a controller START as well) {objectives}
// {bin} {pause} (every pause key) {leave} (Esc, the controller's leave button) {back}
// (Esc, B) {drive} (all four directions) {updown} {leftright} {up} {down} {left} {right}
// {page} (page up and down) {pagedown}. {key=N} and {button=N} draw one key (by its
// code) or one button (by its bit), whatever the device.

#include <string>
#include <vector>

#include "ControlGlyphs.h"
#include "Input.h"
#include "Settings.h"
#include "TextDX.h"

class Prompt {
public:
    enum class Align { LEFT, CENTRE, RIGHT };
    struct Style {
        int height = 18;               // the words' font size in pixels
        COLOR_ARGB colour = graphicsNS::BLACK;
        const char* face = "Arial";
        Align align = Align::LEFT;
        int wrapWidth = 0;             // 0 for one line, however long
        COLOR_ARGB keyColour = D3DCOLOR_ARGB(255, 43, 45, 66);
    };

    // Makes the fonts. False when they cannot be made (the prompt then draws nothing).
    bool initialize(Graphics* graphics, const Style& style);
    void onLostDevice();
    void onResetDevice();

    // The text for the keyboard and, when it reads differently, for the controller.
    void setText(const std::string& keyboard, const std::string& pad = "");

    // Draws the prompt for the device and settings in use, with its first line's top at
    // y and x its left edge, centre or right edge by the style's alignment. Inside the
    // sprite batch. The layout is worked out again only when something it shows changed.
    void draw(const Input& input, const Settings& settings, ControlGlyphs& glyphs, float x, float y);
    // The same, with the prompt's middle at height centreY.
    void drawAround(const Input& input, const Settings& settings, ControlGlyphs& glyphs, float x, float centreY);

    // What the prompt says for the device and settings given, as words: a key as
    // "[Enter]", a button as "<START>". For tests, and for a replay's record.
    std::string describe(const Input& input, const Settings& settings);

    // The size of the prompt as last laid out (for the device and settings given).
    int width(const Input& input, const Settings& settings);
    int height(const Input& input, const Settings& settings);

private:
    struct Piece {
        enum Kind { WORD, GLYPH, LEGEND } kind;
        std::string text;          // a word, or a key cap's legend
        bool bold = false;
        controlArt::Glyph glyph = controlArt::GLYPH_COUNT;
        int x = 0, line = 0, width = 0;
        int spaces = 0; // before it: a line may break there; more than one widen the gap
    };
    struct Line {
        int width = 0, height = 0, top = 0;
    };

    void layOut(const Input& input, const Settings& settings);
    void addControl(const std::string& name, bool pad, const Settings& settings, std::vector<Piece>& pieces);
    void addKey(UINT key, std::vector<Piece>& pieces);
    void addButton(WORD button, std::vector<Piece>& pieces);
    void addWord(const std::string& word, bool bold, int spaces, std::vector<Piece>& pieces);
    int measure(TextDX& font, const std::string& text);

    Graphics* graphics = nullptr;
    Style style;
    TextDX regular, bold, legend;
    bool ready = false;
    bool glyphsReady = true; // the pictures of the controls were there when last drawn
    int spaceWidth = 0;
    int fontHeight = 0;
    std::string keyboardText, padText;

    // What the layout below was made for.
    bool laidOut = false;
    bool laidOutForPad = false;
    Settings laidOutSettings;
    std::vector<Piece> pieces;
    std::vector<Line> lines;
    int totalWidth = 0, totalHeight = 0;
};
