/*
 * Runs the title screen: one picture slides in from the right, a second drops from above, and
 * after 3.5 seconds a four-entry menu appears with the settings notice on the foot bar. The
 * keyboard and the first pad move a selection that goes to the Start, Instructions or Options
 * state, or posts a quit message. render rebuilds every button's look from the selection each
 * frame. enter resets the timer and selection on each visit, and leave puts the intro pictures
 * back off screen. releaseAll and resetAll pass device loss on to every texture and to the bar.
 */
#include "FrontEnd.h"

#include "game/Loading.h"

namespace {
// At 500 pixels a second the 1024-pixel slide takes about 2.05 seconds, and the 768-pixel drop
// then takes about 1.54 seconds more.
constexpr float INTRO_SPEED = 500.0f;  // pixels a second
constexpr float MENU_SHOWS_AFTER = 3.5f;
constexpr float KEYS_AFTER = 5.0f;     // the keyboard is ignored before this
// A and START both choose, as on every screen that takes Enter.
constexpr WORD PAD_CHOOSE = XINPUT_GAMEPAD_A | XINPUT_GAMEPAD_START;
constexpr WORD PAD_MENU_BUTTONS = XINPUT_GAMEPAD_DPAD_UP | XINPUT_GAMEPAD_DPAD_DOWN | XINPUT_GAMEPAD_DPAD_LEFT
                                  | XINPUT_GAMEPAD_DPAD_RIGHT | PAD_CHOOSE;
// The entries go from the top of the menu to the bottom, so pressing down raises the selection.
enum Entry { START, INSTRUCTIONS, OPTIONS, QUIT, ENTRIES };

// One button's frame on the title UI sheet and its drawing offset.
struct ButtonLook {
    int frame;
    float x, y;
};
// Start, Instructions and Quit for each highlighted entry; Options has a sheet of its own.
constexpr ButtonLook looks[ENTRIES][3] = {
    {{4, 0, 0}, {1, 15, -15}, {2, 0, 0}},
    {{0, 0, 0}, {3, 0, 0}, {2, 0, 0}},
    {{0, 0, 0}, {1, 15, -15}, {2, 0, 0}},
    {{0, 0, 0}, {1, 15, -15}, {5, 0, 0}},
};
// Options, plain (frame 0) and lit (1), drawn from the left edge at this height: the
// button itself stands between Instructions and Quit.
constexpr const char* OPTIONS_PICTURE = "resources\\images\\titleoptions.png";
constexpr int OPTIONS_FRAME_W = 512, OPTIONS_FRAME_H = 148;
constexpr float OPTIONS_Y = 468;
} // namespace

FrontEnd::FrontEnd(Graphics* g, Input* in, Audio* a, Grocerush* gm) : Screen(g, in, a, gm, "FRONTEND") {}

void FrontEnd::initialize()
{
    loadTexture(backgroundTexture, graphics, "resources\\images\\Titlescreen3.png", "Error initializing background texture");
    // The title sheet holds two full-screen frames: frame 0 for the sliding picture and frame 1
    // for the dropping one.
    initImage(background, graphics, 1024, 768, 1, backgroundTexture, "Error initializing background screen");
    background.setX(0);
    background.setY(0);
    loadTexture(titleTexture, graphics, "resources\\images\\TitleScreen.png", "Error initializing frontend texture");
    initImage(slideIn, graphics, 1024, 768, 2, titleTexture, "Error initializing frontend screen");
    slideIn.setFrames(0, 0);
    slideIn.setCurrentFrame(0);
    slideIn.setLoop(false);
    // Starts just past the right edge and moves left in update.
    slideIn.setX(1024);
    slideIn.setY(0);
    initImage(dropIn, graphics, 1024, 768, 2, titleTexture, "Error initializing frontend screen");
    dropIn.setFrames(1, 1);
    dropIn.setCurrentFrame(1);
    dropIn.setLoop(false);
    dropIn.setX(0);
    // Starts one screen height above the top and moves down in update.
    dropIn.setY(-768);
    loadTexture(titleUiTexture, graphics, "resources\\images\\TitleScreenUi.png", "Error initializing titleui texture");
    initImage(startButton, graphics, 1024, 768, 6, titleUiTexture, "Error initializing start screen");
    startButton.setCurrentFrame(0);
    initImage(instructionsButton, graphics, 1024, 768, 6, titleUiTexture, "Error initializing start screen");
    instructionsButton.setCurrentFrame(1);
    instructionsButton.setX(15);
    instructionsButton.setY(-15);
    initImage(quitButton, graphics, 1024, 768, 6, titleUiTexture, "Error initializing quit screen");
    quitButton.setCurrentFrame(2);
    loadTexture(optionsTexture, graphics, OPTIONS_PICTURE, "Error initializing options button texture");
    initImage(optionsButton, graphics, OPTIONS_FRAME_W, OPTIONS_FRAME_H, 2, optionsTexture,
              "Error initializing options button");
    optionsButton.setY(OPTIONS_Y);
    // Without its foot bar font the screen cannot start.
    if (!footLine.initialize(graphics)) throw GameError(gameErrorNS::FATAL_ERROR, "Error initializing frontend notice font");
}

// Runs before initialize on the first visit, so it touches no picture.
void FrontEnd::enter()
{
    timer = 0;
    slideIn.setCurrentFrame(0);
    selection = 0;
    settingsNotice = game->takeSettingsNotice();
    // A button still held from the screen before already did its work there: it
    // acts here only once it has been let go and pressed again.
    padReleased = (input->getGamepadButtons(0) & PAD_MENU_BUTTONS) == 0;
    audio->playCue(audioNS::TITLE_MUSIC);
    audio->stopCue(audioNS::VICTORY_MUSIC);
}

void FrontEnd::leave()
{
    slideIn.setX(1024);
    dropIn.setY(-768);
    // The next visit replays the intro from the start.
    introPhase = 0;
    menuVisible = false;
}

void FrontEnd::update(float frameTime)
{
    background.update(frameTime);
    slideIn.update(frameTime);
    startButton.update(frameTime);
    instructionsButton.update(frameTime);
    quitButton.update(frameTime);

    // introPhase 0 slides, 1 drops, and 2 holds both pictures in place.
    if (introPhase == 0) {
        slideIn.setX(slideIn.getX() - INTRO_SPEED * frameTime);
        // Clamped to 0 so a long frame cannot carry the picture past the edge.
        if (slideIn.getX() <= 0) {
            slideIn.setX(0);
            introPhase = 1;
        }
    } else if (introPhase == 1) {
        dropIn.setY(dropIn.getY() + INTRO_SPEED * frameTime);
        if (dropIn.getY() >= 0) {
            dropIn.setY(0);
            introPhase = 2;
        }
    }

    timer += frameTime;
    if (timer > MENU_SHOWS_AFTER) menuVisible = true;

    const WORD buttons = input->getGamepadButtons(0);
    // The keys wait 5 seconds although the menu shows at 3.5; the pad waits only on padReleased.
    const bool keys = timer > KEYS_AFTER;
    if ((keys && input->wasKeyPressed(VK_DOWN)) || ((buttons & XINPUT_GAMEPAD_DPAD_DOWN) && padReleased)) {
        // Stops at QUIT rather than wrapping round.
        if (selection < QUIT) ++selection;
        // Each pad press must be followed by a release of every menu button, so holding down moves
        // the selection by only one entry.
        padReleased = false;
    }
    if ((keys && input->wasKeyPressed(VK_UP)) || ((buttons & XINPUT_GAMEPAD_DPAD_UP) && padReleased)) {
        if (selection > 0) --selection;
        padReleased = false;
    }
    if ((keys && input->wasKeyPressed(VK_RETURN)) || ((buttons & PAD_CHOOSE) && padReleased)) {
        // The next state must not see this same press.
        input->clearKeyPress(VK_RETURN);
        input->clearGamepadButtonPress(0, PAD_CHOOSE);
        if (selection == START) game->changeState("LEVEL1", "FRONTEND");
        else if (selection == INSTRUCTIONS) game->changeState("INSTRUCTIONS", "FRONTEND");
        else if (selection == OPTIONS) game->changeState("OPTIONS", "FRONTEND");
        else PostQuitMessage(0);
        padReleased = false;
    }
    // Checked after the presses against all menu buttons together, so a button held this frame is
    // not counted as released until a later frame with none held.
    if ((buttons & PAD_MENU_BUTTONS) == 0) padReleased = true;
}

void FrontEnd::render()
{
    graphics->spriteBegin();
    background.draw(graphicsNS::WHITE);
    slideIn.draw(graphicsNS::WHITE);
    dropIn.draw(graphicsNS::WHITE);
    if (menuVisible) {
        startButton.draw(graphicsNS::WHITE);
        instructionsButton.draw(graphicsNS::WHITE);
        quitButton.draw(graphicsNS::WHITE);
        optionsButton.draw(graphicsNS::WHITE);
        // The new highlight shows from the next frame on.
        optionsButton.setCurrentFrame(selection == OPTIONS ? 1 : 0);
        // Example: selection INSTRUCTIONS uses row 1, giving Start frame 0, Instructions frame 3
        // at offset 0,0, and Quit frame 2.
        Image* buttons[3] = {&startButton, &instructionsButton, &quitButton};
        for (int i = 0; i < 3; ++i) {
            const ButtonLook& look = looks[selection][i];
            buttons[i]->setCurrentFrame(look.frame);
            buttons[i]->setX(look.x);
            buttons[i]->setY(look.y);
        }
    }
    graphics->spriteEnd();
    // With the menu, so that it is read while choosing.
    if (menuVisible) footLine.draw(settingsNotice);
}

void FrontEnd::releaseAll()
{
    // Each texture and the bar released here must be restored in resetAll.
    titleTexture.onLostDevice();
    titleUiTexture.onLostDevice();
    backgroundTexture.onLostDevice();
    optionsTexture.onLostDevice();
    footLine.onLostDevice();
}

void FrontEnd::resetAll()
{
    titleTexture.onResetDevice();
    titleUiTexture.onResetDevice();
    backgroundTexture.onResetDevice();
    optionsTexture.onResetDevice();
    footLine.onResetDevice();
}
