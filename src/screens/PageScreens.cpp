#include "CreditScreen.h"
#include "InstructionsScreen.h"

#include <algorithm>
#include <cmath>

#include "game/Loading.h"

namespace {

const PageScreen::Sheet instructionsSheet{"resources\\images\\instructions1.png", 1024, 4100,
                                          "Error initializing instruct texture", "Error initializing instruct image",
                                          "Error initializing instruct write image"};
const PageScreen::Sheet creditsSheet{"resources\\images\\credits.png", 1024, 1400, "Error initializing credits texture",
                                     "Error initializing credits screen", "Error initializing credits write screen"};

constexpr float INSTRUCTIONS_HOLD_SPEED = 500.0f;   // pixels a second while an arrow is held
// To where a page key sends it: quickly over a long way, slowing as it nears.
constexpr float INSTRUCTIONS_GLIDE_SPEED = 3200.0f; // pixels a second at least
constexpr float INSTRUCTIONS_GLIDE_RATE = 8.0f;     // of the way left, a second
constexpr float INSTRUCTIONS_SCREENFUL = 640.0f;    // a page key's move: a strip of the last view stays
constexpr float INSTRUCTIONS_BOTTOM = -3280.0f;     // the page's y with its end on screen
constexpr float INSTRUCTIONS_SCROLL_PER_PIXEL = 0.25f; // the scroll value moves a quarter as far as the page
constexpr WORD PAGE_UP_BUTTON = XINPUT_GAMEPAD_LEFT_SHOULDER;
constexpr WORD PAGE_DOWN_BUTTON = XINPUT_GAMEPAD_RIGHT_SHOULDER;
// The send-off at the page's end, centred under the last card (the page's own place).
constexpr float SEND_OFF_X = 560.0f;
constexpr float SEND_OFF_Y = 3894.0f;
constexpr int SEND_OFF_HEIGHT = 30;
constexpr COLOR_ARGB SEND_OFF_INK = D3DCOLOR_ARGB(255, 29, 53, 87);

constexpr float CREDITS_PAGE_SPEED = 100.0f;
constexpr float CREDITS_LIMIT = -510.0f;
constexpr float CREDITS_SKIP_AFTER = 2.0f;
constexpr float CREDITS_SECONDS = 12.0f;

} // namespace

PageScreen::PageScreen(Graphics* g, Input* in, Audio* a, Grocerush* gm, const char* stateName, const Sheet& s)
    : Screen(g, in, a, gm, stateName), sheet(s)
{
}

void PageScreen::initialize()
{
    loadTexture(texture, graphics, sheet.file, sheet.textureFailure);
    initImage(background, graphics, sheet.frameWidth, sheet.frameHeight, 2, texture, sheet.backgroundFailure);
    background.setCurrentFrame(0);
    initImage(textImage, graphics, sheet.frameWidth, sheet.frameHeight, 2, texture, sheet.pageFailure);
    textImage.setCurrentFrame(1);
}

void PageScreen::updateImages(float frameTime)
{
    background.update(frameTime);
    textImage.update(frameTime);
}

void PageScreen::render()
{
    graphics->spriteBegin();
    background.draw(graphicsNS::WHITE);
    textImage.draw(graphicsNS::WHITE);
    graphics->spriteEnd();
}

InstructionsScreen::InstructionsScreen(Graphics* g, Input* in, Audio* a, Grocerush* gm)
    : PageScreen(g, in, a, gm, "INSTRUCTIONS", instructionsSheet)
{
}

void InstructionsScreen::initialize()
{
    PageScreen::initialize();
    Prompt::Style sendOffStyle;
    sendOffStyle.height = SEND_OFF_HEIGHT;
    sendOffStyle.colour = SEND_OFF_INK;
    sendOffStyle.align = Prompt::Align::CENTRE;
    if (!footLine.initialize(graphics) || !hint.initialize(graphics, FootLine::promptStyle())
        || !sendOff.initialize(graphics, sendOffStyle)) {
        throw GameError(gameErrorNS::FATAL_ERROR, "Error initializing instruct hint font");
    }
    hint.setText("*Hold {down} or press {pagedown} to read on   \xB7   {goon} to go back*");
    sendOff.setText("*Ready? Press {goon} and hit Start!*");
}

void InstructionsScreen::enter()
{
    movePage(0);
    target = 0;
    // A shoulder button still held from before is not a press on this page.
    padBefore = input->getGamepadButtons(0);
}

void InstructionsScreen::movePage(float y)
{
    textImage.setY(y);
    scroll = y * INSTRUCTIONS_SCROLL_PER_PIXEL;
}

// The page keys are read as the keys themselves, so that Home goes to the top here
// instead of pausing: nothing runs on this page that a pause would hold.
void InstructionsScreen::takePageKeys()
{
    const auto taken = [this](UINT key) {
        const bool pressed = input->wasPhysicalKeyPressed(key);
        input->takePhysicalKeyPress(key);
        return pressed;
    };
    const WORD buttons = input->getGamepadButtons(0);
    const WORD newlyPressed = buttons & static_cast<WORD>(~padBefore);
    padBefore = buttons;
    int screenfuls = input->getMouseWheelNotches();
    if (taken(VK_PRIOR) || (newlyPressed & PAGE_UP_BUTTON)) ++screenfuls;
    // Both are taken whether or not the other was: neither may reach an action.
    const bool nextKey = taken(VK_NEXT), space = taken(VK_SPACE);
    if (nextKey || space || (newlyPressed & PAGE_DOWN_BUTTON)) --screenfuls;
    if (screenfuls != 0) target = std::clamp(target + screenfuls * INSTRUCTIONS_SCREENFUL, INSTRUCTIONS_BOTTOM, 0.0f);
    if (taken(VK_HOME)) target = 0;
    if (taken(VK_END)) target = INSTRUCTIONS_BOTTOM;
}

void InstructionsScreen::update(float frameTime)
{
    updateImages(frameTime);
    takePageKeys();
    const float y = textImage.getY();
    // A frame in which the page moved looks at nothing else. A held arrow wins over
    // where a page key was sending the page. The D-pad and the stick (which reaches
    // the game as the D-pad) scroll as the arrows do.
    const WORD buttons = input->getGamepadButtons(0);
    if ((input->isKeyDown(VK_UP) || (buttons & XINPUT_GAMEPAD_DPAD_UP)) && y < 0) {
        movePage(target = std::min(y + INSTRUCTIONS_HOLD_SPEED * frameTime, 0.0f));
        return;
    }
    if ((input->isKeyDown(VK_DOWN) || (buttons & XINPUT_GAMEPAD_DPAD_DOWN)) && y > INSTRUCTIONS_BOTTOM) {
        movePage(target = std::max(y - INSTRUCTIONS_HOLD_SPEED * frameTime, INSTRUCTIONS_BOTTOM));
        return;
    }
    if (y != target) {
        const float step = std::max(INSTRUCTIONS_GLIDE_SPEED, INSTRUCTIONS_GLIDE_RATE * std::fabs(target - y)) * frameTime;
        movePage(target > y ? std::min(y + step, target) : std::max(y - step, target));
        return;
    }
    if (enterOrStart()) game->changeState("FRONTEND", "INSTRUCTIONS");
}

bool InstructionsScreen::hintShown() { return textImage.getY() > INSTRUCTIONS_BOTTOM; }

void InstructionsScreen::render()
{
    PageScreen::render();
    const Settings& settings = game->getSettings();
    const float sendOffY = textImage.getY() + SEND_OFF_Y;
    if (sendOffY < gameNS::GAME_HEIGHT) {
        graphics->spriteBegin();
        sendOff.draw(*input, settings, game->getControlGlyphs(), SEND_OFF_X, sendOffY);
        graphics->spriteEnd();
    }
    if (hintShown()) footLine.draw(hint, *input, settings, game->getControlGlyphs());
}

void InstructionsScreen::releaseAll()
{
    PageScreen::releaseAll();
    footLine.onLostDevice();
    hint.onLostDevice();
    sendOff.onLostDevice();
}

void InstructionsScreen::resetAll()
{
    PageScreen::resetAll();
    footLine.onResetDevice();
    hint.onResetDevice();
    sendOff.onResetDevice();
}

CreditScreen::CreditScreen(Graphics* g, Input* in, Audio* a, Grocerush* gm) : PageScreen(g, in, a, gm, "CREDITS", creditsSheet) {}

void CreditScreen::leave()
{
    timer = 0;
    textImage.setY(0);
    scroll = 0;
}

void CreditScreen::update(float frameTime)
{
    updateImages(frameTime);
    if (scroll > CREDITS_LIMIT) {
        textImage.setY(textImage.getY() - CREDITS_PAGE_SPEED * frameTime);
        scroll -= 50 * frameTime;
    }
    timer += frameTime;
    if (timer >= CREDITS_SKIP_AFTER && enterOrStart()) game->changeState("FRONTEND", "CREDITS");
    if (timer >= CREDITS_SECONDS) game->changeState("FRONTEND", "CREDITS");
}
