#include "Prompt.h"

#include <algorithm>
#include <cstdlib>

#include "KeyNames.h"
#include "platform/Messages.h"
#include "platform/XInput.h"

using settingsNS::Action;
using settingsNS::PadAction;

namespace {
constexpr int GLYPH_GAP = 3;   // between the pictures of one control
constexpr int LINE_GAP = 2;
constexpr int PUNCTUATION_GAP = 2; // a colon or a comma straight after a picture

std::string glyphName(controlArt::Glyph glyph)
{
    static const char* const names[controlArt::GLYPH_COUNT] = {
        "A", "B", "X", "Y", "START", "BACK", "D-pad", "D-pad up", "D-pad down", "D-pad left", "D-pad right", "LB", "RB",
        "LS", "RS", "key", "key", "key", "key", "Up", "Down", "Left", "Right"};
    return glyph < controlArt::GLYPH_COUNT ? names[glyph] : "?";
}

UINT firstKey(const Settings& s, Action action)
{
    const auto& keys = s.keys[static_cast<std::size_t>(action)];
    return keys.empty() ? 0 : keys.front();
}

WORD firstButton(const Settings& s, PadAction action)
{
    const auto& buttons = s.buttons[static_cast<std::size_t>(action)];
    return buttons.empty() ? 0 : buttons.front();
}
} // namespace

bool Prompt::initialize(Graphics* g, const Style& s)
{
    graphics = g;
    style = s;
    ready = regular.initialize(graphics, style.height, false, false, style.face)
            && bold.initialize(graphics, style.height, true, false, style.face)
            && legend.initialize(graphics, controlArt::KEY_LEGEND_SIZE, true, false, style.face);
    laidOut = false;
    if (!ready) return false;
    spaceWidth = measure(regular, "a a") - measure(regular, "aa");
    RECT size{0, 0, 0, 0};
    regular.printInRect("Ag", size, DT_CALCRECT | DT_SINGLELINE);
    fontHeight = size.bottom - size.top;
    return true;
}

void Prompt::onLostDevice()
{
    regular.onLostDevice();
    bold.onLostDevice();
    legend.onLostDevice();
}

void Prompt::onResetDevice()
{
    regular.onResetDevice();
    bold.onResetDevice();
    legend.onResetDevice();
}

void Prompt::setText(const std::string& keyboard, const std::string& pad)
{
    const std::string forPad = pad.empty() ? keyboard : pad;
    if (keyboard == keyboardText && forPad == padText) return;
    keyboardText = keyboard;
    padText = forPad;
    laidOut = false;
}

int Prompt::measure(TextDX& font, const std::string& text)
{
    RECT size{0, 0, 0, 0};
    font.printInRect(text, size, DT_CALCRECT | DT_SINGLELINE);
    return size.right - size.left;
}

void Prompt::addWord(const std::string& word, bool isBold, int spaces, std::vector<Piece>& out)
{
    Piece p{Piece::WORD, word};
    p.bold = isBold;
    p.spaces = spaces;
    p.width = measure(isBold ? bold : regular, word);
    out.push_back(p);
}

void Prompt::addKey(UINT key, std::vector<Piece>& out)
{
    const std::string name = KeyNames::keyDisplay(key);
    const int legendWidth = measure(legend, name);
    const controlArt::Glyph cap = ControlGlyphs::forKey(key, legendWidth);
    Piece p{Piece::GLYPH, ""};
    p.glyph = cap;
    p.width = controlArt::WIDTH[cap];
    // The arrows are drawn on their caps; every other key has its name written on.
    if (cap == controlArt::KEY_S || cap == controlArt::KEY_M || cap == controlArt::KEY_L || cap == controlArt::KEY_XL) {
        p.kind = Piece::LEGEND;
        p.text = name;
    }
    out.push_back(p);
}

void Prompt::addButton(WORD button, std::vector<Piece>& out)
{
    Piece p{Piece::GLYPH, ""};
    p.glyph = ControlGlyphs::forButton(button);
    p.width = controlArt::WIDTH[p.glyph < controlArt::GLYPH_COUNT ? p.glyph : controlArt::A];
    out.push_back(p);
}

void Prompt::addControl(const std::string& name, bool pad, const Settings& s, std::vector<Piece>& out)
{
    // A control of several pictures stays together on one line; "/" stands between
    // alternatives.
    const std::size_t first = out.size();
    auto key = [&](UINT k) { addKey(k, out); };
    auto button = [&](WORD b) { addButton(b, out); };
    auto either = [&]() { addWord("/", false, 1, out); };
    if (name.rfind("key=", 0) == 0) {
        key(static_cast<UINT>(std::strtoul(name.c_str() + 4, nullptr, 10)));
    } else if (name.rfind("button=", 0) == 0) {
        button(static_cast<WORD>(std::strtoul(name.c_str() + 7, nullptr, 10)));
    } else if (!pad || name == "console") {
        if (name == "choose" || name == "goon") key(firstKey(s, settingsNS::CHOOSE));
        else if (name == "objectives") key(firstKey(s, settingsNS::OBJECTIVES));
        else if (name == "bin") key(firstKey(s, settingsNS::BIN));
        else if (name == "console") key(firstKey(s, settingsNS::CONSOLE));
        else if (name == "leave" || name == "back") key(VK_ESCAPE);
        else if (name == "page") {
            key(VK_PRIOR);
            either();
            key(VK_NEXT);
        } else if (name == "pagedown") {
            key(VK_NEXT);
        } else if (name == "pause") {
            const auto& keys = s.keys[settingsNS::PAUSE];
            for (std::size_t i = 0; i < keys.size(); ++i) {
                if (i) either();
                key(keys[i]);
            }
        } else if (name == "drive") {
            for (Action a : {settingsNS::DRIVE_LEFT, settingsNS::DRIVE_UP, settingsNS::DRIVE_DOWN, settingsNS::DRIVE_RIGHT}) {
                key(firstKey(s, a));
            }
        } else if (name == "updown") {
            key(firstKey(s, settingsNS::DRIVE_DOWN));
            either();
            key(firstKey(s, settingsNS::DRIVE_UP));
        } else if (name == "leftright") {
            key(firstKey(s, settingsNS::DRIVE_LEFT));
            either();
            key(firstKey(s, settingsNS::DRIVE_RIGHT));
        } else if (name == "up") key(firstKey(s, settingsNS::DRIVE_UP));
        else if (name == "down") key(firstKey(s, settingsNS::DRIVE_DOWN));
        else if (name == "left") key(firstKey(s, settingsNS::DRIVE_LEFT));
        else if (name == "right") key(firstKey(s, settingsNS::DRIVE_RIGHT));
    } else {
        const bool dpad = firstButton(s, settingsNS::PAD_DRIVE_UP) == XINPUT_GAMEPAD_DPAD_UP
                          && firstButton(s, settingsNS::PAD_DRIVE_DOWN) == XINPUT_GAMEPAD_DPAD_DOWN
                          && firstButton(s, settingsNS::PAD_DRIVE_LEFT) == XINPUT_GAMEPAD_DPAD_LEFT
                          && firstButton(s, settingsNS::PAD_DRIVE_RIGHT) == XINPUT_GAMEPAD_DPAD_RIGHT;
        if (name == "choose") button(firstButton(s, settingsNS::PAD_CHOOSE));
        else if (name == "goon") {
            button(firstButton(s, settingsNS::PAD_CHOOSE));
            either();
            button(firstButton(s, settingsNS::PAD_PAUSE));
        } else if (name == "objectives") button(firstButton(s, settingsNS::PAD_OBJECTIVES));
        else if (name == "bin") button(firstButton(s, settingsNS::PAD_BIN));
        else if (name == "pause") button(firstButton(s, settingsNS::PAD_PAUSE));
        else if (name == "leave") button(firstButton(s, settingsNS::PAD_LEAVE));
        else if (name == "back") button(XINPUT_GAMEPAD_B);
        else if (name == "page") {
            button(firstButton(s, settingsNS::PAD_PAGE_UP));
            either();
            button(firstButton(s, settingsNS::PAD_PAGE_DOWN));
        } else if (name == "pagedown") {
            button(firstButton(s, settingsNS::PAD_PAGE_DOWN));
        } else if (name == "drive" && dpad) {
            Piece p{Piece::GLYPH, ""};
            p.glyph = controlArt::DPAD;
            p.width = controlArt::WIDTH[controlArt::DPAD];
            out.push_back(p);
        } else if (name == "drive") {
            for (PadAction a : {settingsNS::PAD_DRIVE_LEFT, settingsNS::PAD_DRIVE_UP, settingsNS::PAD_DRIVE_DOWN,
                                settingsNS::PAD_DRIVE_RIGHT}) {
                button(firstButton(s, a));
            }
        } else if (name == "updown") {
            button(firstButton(s, settingsNS::PAD_DRIVE_DOWN));
            either();
            button(firstButton(s, settingsNS::PAD_DRIVE_UP));
        } else if (name == "leftright") {
            button(firstButton(s, settingsNS::PAD_DRIVE_LEFT));
            either();
            button(firstButton(s, settingsNS::PAD_DRIVE_RIGHT));
        } else if (name == "up") button(firstButton(s, settingsNS::PAD_DRIVE_UP));
        else if (name == "down") button(firstButton(s, settingsNS::PAD_DRIVE_DOWN));
        else if (name == "left") button(firstButton(s, settingsNS::PAD_DRIVE_LEFT));
        else if (name == "right") button(firstButton(s, settingsNS::PAD_DRIVE_RIGHT));
    }
    for (std::size_t i = first; i < out.size(); ++i) {
        Piece& p = out[i];
        // Without its pictures the game writes the control's name.
        if (p.kind != Piece::WORD && (!glyphsReady || p.glyph >= controlArt::GLYPH_COUNT)) {
            p.kind = Piece::WORD;
            p.bold = true;
            if (p.text.empty()) p.text = glyphName(p.glyph);
            p.width = measure(bold, p.text);
        }
        // An alternative after "/" stands a space away from it.
        if (i > first && out[i - 1].kind == Piece::WORD && out[i - 1].text == "/") p.spaces = 1;
    }
}

void Prompt::layOut(const Input& input, const Settings& settings)
{
    const bool pad = input.usingPad();
    if (laidOut && pad == laidOutForPad && settings == laidOutSettings) return;
    laidOut = true;
    laidOutForPad = pad;
    laidOutSettings = settings;
    pieces.clear();
    lines.clear();
    totalWidth = totalHeight = 0;
    if (!ready) return;

    const std::string& text = pad ? padText : keyboardText;
    bool isBold = false;
    int spaces = 0;
    std::string word;
    auto endWord = [&] {
        if (word.empty()) return;
        addWord(word, isBold, spaces, pieces);
        word.clear();
        spaces = 0;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ') {
            endWord();
            ++spaces;
        } else if (c == '*') {
            endWord();
            isBold = !isBold;
        } else if (c == '{') {
            const std::size_t close = text.find('}', i);
            if (close == std::string::npos) break;
            const int spaced = word.empty() ? spaces : 0;
            endWord();
            const std::size_t before = pieces.size();
            addControl(text.substr(i + 1, close - i - 1), pad, settings, pieces);
            if (pieces.size() > before) pieces[before].spaces = spaced;
            spaces = 0;
            i = close;
        } else {
            word += c;
        }
    }
    endWord();

    // Lines: words wrap at their spaces only, never inside a control.
    Line line;
    int x = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Piece& p = pieces[i];
        const bool afterPicture = i > 0 && pieces[i - 1].kind != Piece::WORD;
        const bool picture = p.kind != Piece::WORD;
        int gap = 0;
        if (i > 0 && x > 0) {
            gap = p.spaces ? p.spaces * spaceWidth : afterPicture && picture ? GLYPH_GAP : afterPicture ? PUNCTUATION_GAP : 0;
        }
        if (style.wrapWidth > 0 && x > 0 && p.spaces && x + gap + p.width > style.wrapWidth) {
            lines.push_back(line);
            line = Line{};
            x = 0;
            gap = 0;
        }
        p.x = x + gap;
        p.line = static_cast<int>(lines.size());
        x = p.x + p.width;
        line.width = x;
        line.height = std::max(line.height, picture ? controlArt::FRAME_HEIGHT : fontHeight);
    }
    if (line.width > 0 || lines.empty()) lines.push_back(line);
    int top = 0;
    for (Line& l : lines) {
        if (l.height == 0) l.height = fontHeight;
        l.top = top;
        top += l.height + LINE_GAP;
        totalWidth = std::max(totalWidth, l.width);
    }
    totalHeight = top - LINE_GAP;
}

std::string Prompt::describe(const Input& input, const Settings& settings)
{
    layOut(input, settings);
    std::string said;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        if (i > 0 && p.spaces) said += ' ';
        if (p.kind == Piece::WORD) said += p.text;
        else if (p.kind == Piece::LEGEND) said += "[" + p.text + "]";
        else if (p.glyph >= controlArt::KEY_UP && p.glyph <= controlArt::KEY_RIGHT) said += "[" + glyphName(p.glyph) + "]";
        else said += "<" + glyphName(p.glyph) + ">";
    }
    return said;
}

int Prompt::width(const Input& input, const Settings& settings)
{
    layOut(input, settings);
    return totalWidth;
}

int Prompt::height(const Input& input, const Settings& settings)
{
    layOut(input, settings);
    return totalHeight;
}

void Prompt::draw(const Input& input, const Settings& settings, ControlGlyphs& glyphs, float x, float y)
{
    if (glyphs.ready() != glyphsReady) {
        glyphsReady = glyphs.ready();
        laidOut = false;
    }
    layOut(input, settings);
    regular.setFontColor(style.colour);
    bold.setFontColor(style.colour);
    legend.setFontColor(style.keyColour);
    for (const Piece& p : pieces) {
        const Line& line = lines[static_cast<std::size_t>(p.line)];
        int left = static_cast<int>(x) + p.x;
        if (style.align == Align::CENTRE) left -= line.width / 2;
        else if (style.align == Align::RIGHT) left -= line.width;
        const int top = static_cast<int>(y) + line.top;
        if (p.kind == Piece::WORD) {
            (p.bold ? bold : regular).print(p.text, left, top + (line.height - fontHeight) / 2);
            continue;
        }
        const int glyphTop = top + (line.height - controlArt::FRAME_HEIGHT) / 2;
        glyphs.draw(p.glyph, static_cast<float>(left), static_cast<float>(glyphTop));
        if (p.kind == Piece::LEGEND) {
            RECT box{left, glyphTop + controlArt::KEY_LEGEND_CENTRE - 12, left + p.width - 2,
                     glyphTop + controlArt::KEY_LEGEND_CENTRE + 12};
            legend.printInRect(p.text, box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
        }
    }
}

void Prompt::drawAround(const Input& input, const Settings& settings, ControlGlyphs& glyphs, float x, float centreY)
{
    draw(input, settings, glyphs, x, centreY - static_cast<float>(height(input, settings)) / 2);
}
