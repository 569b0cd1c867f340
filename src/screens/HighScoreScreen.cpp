#include "HighScoreScreen.h"

#include "game/Loading.h"

namespace {
constexpr float WAIT = 2.0f;
constexpr int NOTICE_HEIGHT = 20;
constexpr COLOR_ARGB NOTICE_COLOUR = D3DCOLOR_ARGB(255, 170, 20, 30);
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
}

void HighScoreScreen::update(float frameTime)
{
    timer += frameTime;
    const WORD buttons = input->getGamepadButtons(0);
    const bool enter = input->wasKeyPressed(VK_RETURN);
    if (timer >= WAIT && !game->gameOverShown && (enter || (buttons & XINPUT_GAMEPAD_START))) {
        game->changeState("CREDITS", name);
        timer = 0;
    }
    if (timer >= WAIT && game->gameOverShown && (enter || (buttons & XINPUT_GAMEPAD_A))) {
        game->changeState("FRONTEND", name);
        timer = 0;
        game->gameOverShown = false;
    }
}

void HighScoreScreen::render()
{
    graphics->spriteBegin();
    picture.draw(graphicsNS::WHITE);
    game->drawHighScores();
    const std::string& problem = game->getHighScores().saveProblem();
    if (!problem.empty()) {
        // Above the title banner, where the picture is only sky.
        RECT line{0, 44, gameNS::GAME_WIDTH, 44 + NOTICE_HEIGHT + 8};
        noticeFont.printInRect(problem, line, DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
    }
    graphics->spriteEnd();
}
