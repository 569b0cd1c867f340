/*
 * Draws the foot bar and its words, rebuilding the bar's two rectangles only when the height of
 * the words changes. Plain text is measured once per distinct string through fit, while a prompt
 * supplies its own height to fitHeight. The bar's top sits so that PADDING falls above and below
 * the words at the foot of the screen.
 */
#include "FootLine.h"

#include "engine/Game.h"

namespace {
constexpr int FONT_HEIGHT = 20;
constexpr LONG MARGIN = 24;  // left and right of the text
constexpr LONG PADDING = 10; // above and below it
constexpr COLOR_ARGB INK = graphicsNS::WHITE;
constexpr COLOR_ARGB BAR = D3DCOLOR_ARGB(235, 43, 45, 66);
constexpr COLOR_ARGB RULE = D3DCOLOR_ARGB(255, 255, 209, 102);
constexpr float RULE_HEIGHT = 3.0f;
constexpr UINT FORMAT = DT_CENTER | DT_WORDBREAK;
} // namespace

bool FootLine::initialize(Graphics* g)
{
    graphics = g;
    if (!font.initialize(graphics, FONT_HEIGHT, true, false, "Arial")) return false;
    font.setFontColor(INK);
    return true;
}

void FootLine::fit(const std::string& text)
{
    // The same text with a bar already built needs no new measurement.
    if (text == fitted && bar) return;
    fitted = text;
    // A zero-height rect with DT_CALCRECT measures the text, wrapped between the margins;
    // printInRect's result is taken as its height.
    RECT measured{MARGIN, 0, gameNS::GAME_WIDTH - MARGIN, 0};
    fitHeight(font.printInRect(text, measured, FORMAT | DT_CALCRECT));
}

void FootLine::fitHeight(LONG height)
{
    if (height == textHeight && bar) return;
    textHeight = height;
    // Example: words 20 high give top = GAME_HEIGHT - 20 - 2 * 10, that is GAME_HEIGHT - 40.
    top = static_cast<float>(gameNS::GAME_HEIGHT - textHeight - 2 * PADDING);
    makeBar();
}

void FootLine::makeBar()
{
    // With no graphics, or a height of 0, nothing is built; bar then stays null, so fit and
    // fitHeight try again on the next draw.
    if (!graphics || textHeight <= 0) return;
    const float width = static_cast<float>(gameNS::GAME_WIDTH);
    graphics->createRectangle(0, top, width, gameNS::GAME_HEIGHT - top, BAR, bar);
    graphics->createRectangle(0, top, width, RULE_HEIGHT, RULE, rule);
}

void FootLine::draw(const std::string& text)
{
    if (text.empty() || !graphics) return;
    fit(text);
    drawBar();
    graphics->spriteBegin();
    // The words start PADDING below the bar's top, between the same margins they were measured
    // with.
    RECT area{MARGIN, static_cast<LONG>(top) + PADDING, gameNS::GAME_WIDTH - MARGIN, gameNS::GAME_HEIGHT};
    font.printInRect(text, area, FORMAT);
    graphics->spriteEnd();
}

Prompt::Style FootLine::promptStyle()
{
    Prompt::Style style;
    style.height = FONT_HEIGHT;
    style.colour = INK;
    style.align = Prompt::Align::CENTRE;
    style.wrapWidth = gameNS::GAME_WIDTH - 2 * MARGIN;
    return style;
}

void FootLine::draw(Prompt& prompt, const Input& input, const Settings& settings, ControlGlyphs& glyphs)
{
    if (!graphics) return;
    fitted.clear(); // the bar no longer holds the last text
    fitHeight(prompt.height(input, settings));
    drawBar();
    graphics->spriteBegin();
    prompt.draw(input, settings, glyphs, gameNS::GAME_WIDTH / 2.0f, top + PADDING);
    graphics->spriteEnd();
}

void FootLine::drawBar()
{
    graphics->drawQuad(bar.get());
    graphics->drawQuad(rule.get());
}

void FootLine::onLostDevice()
{
    font.onLostDevice();
    // The rectangles are freed with the device, and onResetDevice rebuilds them at the current
    // top.
    bar.reset();
    rule.reset();
}

void FootLine::onResetDevice()
{
    font.onResetDevice();
    makeBar();
}
