/*
 * Runs a drop-down console: a shaded quad with the newest lines of text at the bottom and an input
 * line under them. Characters reach keyIn from the window's messages. getCommand is polled each
 * frame: it handles scrolling and returns a line only once, after Enter. Until initialize
 * succeeds, every method does nothing. The quad's vertices are kept so the buffer can be rebuilt
 * after a lost device.
 */
#include "Console.h"

#include "platform/Messages.h"

Console::Console()
    : graphics(nullptr), input(nullptr), x(consoleNS::X), y(consoleNS::Y), rows(0),
      textRect{static_cast<LONG>(consoleNS::X + consoleNS::MARGIN), static_cast<LONG>(consoleNS::Y + consoleNS::MARGIN),
               static_cast<LONG>(consoleNS::X + consoleNS::WIDTH - consoleNS::MARGIN),
               static_cast<LONG>(consoleNS::Y + consoleNS::HEIGHT - consoleNS::MARGIN)},
      fontColor(consoleNS::FONT_COLOR), backColor(consoleNS::BACK_COLOR), vtx{}, scrollAmount(0), initialized(false),
      visible(false), lineSubmitted(false)
{
}

// Releases the font's device resources and the vertex buffer.
Console::~Console() { onLostDevice(); }

bool Console::initialize(Graphics* g, Input* in)
{
    try {
        graphics = g;
        input = in;
        const float w = static_cast<float>(consoleNS::WIDTH), h = static_cast<float>(consoleNS::HEIGHT);
        // The first corner gets its own colour and the other three get the back colour, so the
        // quad is shaded from that corner.
        vtx[0] = VertexC{x, y, 0.0f, 1.0f, consoleNS::CORNER_COLOR};
        vtx[1] = VertexC{x + w, y, 0.0f, 1.0f, backColor};
        vtx[2] = VertexC{x + w, y + h, 0.0f, 1.0f, backColor};
        vtx[3] = VertexC{x, y + h, 0.0f, 1.0f, backColor};
        graphics->createVertexBuffer(vtx, sizeof vtx, vertexBuffer);
        // If the font fails, initialized stays false and the console stays inert.
        if (!dxFont.initialize(graphics, consoleNS::FONT_HEIGHT, false, false, consoleNS::FONT)) return false;
        dxFont.setFontColor(fontColor);
    } catch (...) {
        return false;
    }
    initialized = true;
    return true;
}

void Console::draw()
{
    if (!visible || !graphics || !initialized) return;
    graphics->drawQuad(vertexBuffer.get());
    if (text.empty()) return;
    graphics->spriteBegin();
    textRect.left = 0;
    textRect.top = 0;
    // Measures the height of one row of text by measuring a single character.
    dxFont.printInRect("|", textRect, DT_CALCRECT);
    int rowHeight = textRect.bottom + 2;
    if (rowHeight <= 0) rowHeight = 20;
    // The usable height divided by the row height, less two rows. For example, 400 pixels with
    // 20-pixel rows gives 18 rows.
    rows = static_cast<int>((consoleNS::HEIGHT - 2 * consoleNS::MARGIN) / static_cast<unsigned>(rowHeight)) - 2;
    if (rows <= 0) rows = 5;
    textRect.left = static_cast<LONG>(x + consoleNS::MARGIN);
    textRect.right = textRect.right + static_cast<LONG>(consoleNS::WIDTH - consoleNS::MARGIN);
    textRect.bottom = static_cast<LONG>(y + consoleNS::HEIGHT - 2 * consoleNS::MARGIN - 2 * rowHeight);
    // text[scrollAmount] is drawn in the lowest row, and each later (older) line one row higher,
    // until the rows or the lines run out.
    for (int r = scrollAmount; r < rows + scrollAmount && r < static_cast<int>(text.size()); ++r) {
        textRect.top = textRect.bottom - rowHeight;
        dxFont.printInRect(text[static_cast<std::size_t>(r)], textRect, DT_LEFT);
        textRect.bottom -= rowHeight;
    }
    // The input line, with its prompt, takes the bottom row.
    textRect.bottom = static_cast<LONG>(y + consoleNS::HEIGHT - consoleNS::MARGIN);
    textRect.top = textRect.bottom - rowHeight;
    dxFont.printInRect(">" + line, textRect, DT_LEFT);
    graphics->spriteEnd();
}

void Console::showHide()
{
    if (!initialized) return;
    visible = !visible;
    // A line left unsent is dropped, whichever way the console goes.
    line.clear();
    lineSubmitted = false;
    input->clearKeysPressed();
    input->clearTextIn();
}

void Console::print(const std::string& str)
{
    if (!initialized) return;
    // The newest line goes to the front. Past MAX_LINES, the oldest line is dropped from the back.
    text.push_front(str);
    if (text.size() > static_cast<std::size_t>(consoleNS::MAX_LINES)) text.pop_back();
}

void Console::keyIn(WPARAM character)
{
    if (character == '\r') {
        lineSubmitted = true;
    } else if (character == '\b') {
        if (!line.empty()) line.pop_back();
    } else if (character == '`') {
        // The console key's own character: opening or closing the console types nothing.
    } else if (character >= 32 && character < 256 && line.size() < consoleNS::MAX_COMMAND_LENGTH) {
        line += static_cast<char>(character);
    }
}

std::string Console::getCommand()
{
    if (!initialized || !visible) return "";
    // The console key hides the console, but the rest of this frame's work still runs.
    if (input->wasKeyPressed(consoleNS::CONSOLE_KEY)) visible = false;
    // Escape returns at once, leaving the line and the key presses as they are.
    if (input->wasKeyPressed(VK_ESCAPE)) return "";

    if (input->wasKeyPressed(VK_UP)) ++scrollAmount;
    else if (input->wasKeyPressed(VK_DOWN)) --scrollAmount;
    else if (input->wasKeyPressed(VK_PRIOR)) scrollAmount += rows;
    else if (input->wasKeyPressed(VK_NEXT)) scrollAmount -= rows;
    if (scrollAmount < 0) scrollAmount = 0;
    if (scrollAmount > consoleNS::MAX_LINES - 1) scrollAmount = consoleNS::MAX_LINES - 1;
    // Keeps the scroll within the stored lines. When there is no text this bound is -1, which is
    // why the final check brings it back to 0.
    if (scrollAmount > static_cast<int>(text.size()) - 1) scrollAmount = static_cast<int>(text.size()) - 1;
    if (scrollAmount < 0) scrollAmount = 0;

    commandStr = line;
    // Key presses and the mouse are cleared so the game under the open console does not react to
    // them.
    input->clearKeysPressed();
    input->clearMouse();

    if (!lineSubmitted) return "";
    lineSubmitted = false;
    // Enter on an empty line clears the flag but returns nothing, and the line is kept.
    if (commandStr.empty()) return "";
    line.clear();
    input->clearTextIn();
    inputStr = commandStr;
    return commandStr;
}

void Console::onLostDevice()
{
    if (!initialized) return;
    dxFont.onLostDevice();
    vertexBuffer.reset();
}

void Console::onResetDevice()
{
    if (!initialized) return;
    graphics->createVertexBuffer(vtx, sizeof vtx, vertexBuffer);
    dxFont.onResetDevice();
}
