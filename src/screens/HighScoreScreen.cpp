/*
 * Shows the high-score table on its picture, with a prompt on the picture's button saying how to
 * go on, and a red line above the banner whenever the table's notice is not empty. After WAIT
 * seconds, START, A or Enter leaves: to the credits, or to the title menu when game->gameOverShown
 * is set, which clears that flag. fittedNotice keeps the last notice and its shortened form, so
 * the text is measured only when the notice changes.
 */
#include "HighScoreScreen.h"

#include "game/Loading.h"

namespace {
// Seconds the table stays up before any go-on input is taken.
constexpr float WAIT = 2.0f;
constexpr int NOTICE_HEIGHT = 20;
constexpr COLOR_ARGB NOTICE_COLOUR = D3DCOLOR_ARGB(255, 170, 20, 30);
constexpr int NOTICE_MARGIN = 16;
// The navy button the picture leaves for it: 330 x 52 at (400, 684).
constexpr float GO_ON_X = 565.0f;
// With GO_ON_X, the middle of the 330 x 52 button at (400, 684): 400 + 330 / 2 = 565 across, 684 +
// 52 / 2 = 710 down.
constexpr float GO_ON_CENTRE_Y = 710.0f;
constexpr int GO_ON_HEIGHT = 24;
} // namespace

HighScoreScreen::HighScoreScreen(Graphics* g, Input* in, Audio* a, Grocerush* gm) : Screen(g, in, a, gm, "HIGHSCORE") {}

void HighScoreScreen::initialize()
{
    loadTexture(pictureTexture, graphics, "resources\\images\\highScore.png", "Error initializing pause texture");
    initImage(picture, graphics, 0, 0, 0, pictureTexture, "Error initializing pause screen");
    if (!noticeFont.initialize(graphics, NOTICE_HEIGHT, true, false, "Arial")) {
        throw GameError(gameErrorNS::FATAL_ERROR, "Error initializing high-score notice font");
    }
    noticeFont.setFontColor(NOTICE_COLOUR);
    Prompt::Style goOn;
    goOn.height = GO_ON_HEIGHT;
    goOn.colour = graphicsNS::WHITE;
    goOn.align = Prompt::Align::CENTRE;
    if (!goOnPrompt.initialize(graphics, goOn)) throw GameError(gameErrorNS::FATAL_ERROR, "Error initializing high-score prompt");
    goOnPrompt.setText("*Press {goon} to go on*");
}

void HighScoreScreen::update(float frameTime)
{
    timer += frameTime;
    // START and A both go on, whichever way the run ended: the screen says so.
    const bool goOn = (input->getGamepadButtons(0) & (XINPUT_GAMEPAD_START | XINPUT_GAMEPAD_A)) != 0
                      || input->wasKeyPressed(VK_RETURN);
    // The two branches test opposite values of gameOverShown, so at most one runs in a frame;
    // resetting timer makes the next visit wait WAIT again.
    if (timer >= WAIT && !game->gameOverShown && goOn) {
        game->changeState("CREDITS", name);
        timer = 0;
    }
    if (timer >= WAIT && game->gameOverShown && goOn) {
        game->changeState("FRONTEND", name);
        timer = 0;
        // Cleared here so that a later completed run goes to the credits.
        game->gameOverShown = false;
    }
}

void HighScoreScreen::render()
{
    graphics->spriteBegin();
    picture.draw(graphicsNS::WHITE);
    game->drawHighScores();
    goOnPrompt.drawAround(*input, game->getSettings(), game->getControlGlyphs(), GO_ON_X, GO_ON_CENTRE_Y);
    const std::string& problem = game->getHighScores().notice();
    if (!problem.empty()) {
        // Above the title banner, where the picture is only sky.
        RECT line{0, 44, gameNS::GAME_WIDTH, 44 + NOTICE_HEIGHT + 8};
        // The band runs from y 44 to 72 (NOTICE_HEIGHT + 8 tall); DT_NOCLIP keeps text that is
        // still wider than the screen from being clipped.
        noticeFont.printInRect(fittedNotice(problem), line, DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
    }
    graphics->spriteEnd();
}

const std::string& HighScoreScreen::fittedNotice(const std::string& problem)
{
    if (problem == noticeFor) return noticeFitted;
    // Measured once for each new notice, not on every frame.
    noticeFor = problem;
    noticeFitted = problem;
    // Only what follows the first " in " is shortened; "Could not save in C:\a\b.txt" keeps "Could
    // not save in ..." as its head.
    const std::string::size_type in = problem.find(" in ");
    if (in == std::string::npos) return noticeFitted;
    const std::string head = problem.substr(0, in + 4) + "...";
    std::string path = problem.substr(in + 4);
    auto width = [this](const std::string& text) {
        RECT size{0, 0, 0, 0};
        // DT_CALCRECT measures without drawing, filling size with the text's extent.
        noticeFont.printInRect(text, size, DT_CALCRECT | DT_SINGLELINE);
        return size.right - size.left;
    };
    // The first pass measures the whole notice; each later one drops one leading character of the
    // path. It stops at GAME_WIDTH minus two 16-pixel margins, or when 24 path characters remain,
    // even if the line is still too wide.
    while (width(noticeFitted) > gameNS::GAME_WIDTH - 2 * NOTICE_MARGIN && path.size() > 24) {
        path.erase(0, 1);
        noticeFitted = head + path;
    }
    return noticeFitted;
}
