#include "CompleteScreen.h"
#include "GameOverScreen.h"

#include <string>

#include "game/Loading.h"

namespace {
// The plate both pictures leave for the score: 300 x 138 at (362, 266). Under its
// label the score stands in the middle, or above the note when there is one.
constexpr RECT SCORE_RECT{362, 300, 662, 396};
constexpr RECT SCORE_OVER_NOTE_RECT{362, 304, 662, 360};
constexpr RECT NOTE_RECT{362, 362, 662, 398};
constexpr int SCORE_HEIGHT = 64;
constexpr int NOTE_HEIGHT = 20;
constexpr COLOR_ARGB SCORE_INK = D3DCOLOR_ARGB(255, 29, 53, 87);
constexpr COLOR_ARGB NOTE_INK = D3DCOLOR_ARGB(255, 214, 40, 57);
constexpr const char* NOT_IN_THE_TABLE = "Not in the top ten this time";
// Where the initials box (drawn at 230, 420) leaves room for its prompts: a line under
// its title, and a place under "then press".
constexpr float ENTRY_X = 508.0f, ENTRY_CENTRE_Y = 520.0f;
constexpr float HAND_IN_X = 700.0f, HAND_IN_CENTRE_Y = 657.0f;
constexpr int ENTRY_HEIGHT = 19;
constexpr int HAND_IN_HEIGHT = 18;
constexpr COLOR_ARGB ENTRY_INK = D3DCOLOR_ARGB(255, 43, 45, 66);

const LevelEndScreen::Pictures completePictures{"resources\\images\\victory.png", "Error initializing complete texture",
                                                "Error initializing complete screen"};
const LevelEndScreen::Pictures gameOverPictures{"resources\\images\\gameOver.png", "Error initializing pause texture",
                                                "Error initializing pause screen"};
} // namespace

LevelEndScreen::LevelEndScreen(Graphics* g, Input* in, Audio* a, Player* p, Grocerush* gm, const char* stateName,
                               const Pictures& pics)
    : Screen(g, in, a, gm, stateName), player(p), pictures(pics)
{
}

void LevelEndScreen::initialize()
{
    loadTexture(pictureTexture, graphics, pictures.file, pictures.textureFailure);
    initImage(picture, graphics, 0, 0, 0, pictureTexture, pictures.pictureFailure);
    loadTexture(scoreBoxTexture, graphics, "resources\\images\\highScoreBox.png", "Error initializing pause texture");
    initImage(scoreBox, graphics, 0, 0, 0, scoreBoxTexture, "Error initializing pause screen");
    scoreBox.setX(230);
    scoreBox.setY(420);
    nameFont.reset();
    // A face that cannot be made leaves the box without its typed text, nothing worse.
    D3DXCreateFontA(graphics->getDevice(), 40, 0, FW_NORMAL, 1, false, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, DEFAULT_QUALITY,
                    DEFAULT_PITCH | FF_DONTCARE, "Ravie", nameFont);
    nameRect.left = 450;
    nameRect.top = 640;
    if (!scoreFont.initialize(graphics, SCORE_HEIGHT, false, false, "Stencil")
        || !noteFont.initialize(graphics, NOTE_HEIGHT, true, false, "Arial")) {
        throw GameError(gameErrorNS::FATAL_ERROR, "Error initializing score font");
    }
    scoreFont.setFontColor(SCORE_INK);
    noteFont.setFontColor(NOTE_INK);
    Prompt::Style entry;
    entry.height = ENTRY_HEIGHT;
    entry.colour = ENTRY_INK;
    entry.align = Prompt::Align::CENTRE;
    Prompt::Style handIn = entry;
    handIn.height = HAND_IN_HEIGHT;
    if (!entryPrompt.initialize(graphics, entry) || !handInPrompt.initialize(graphics, handIn)) {
        throw GameError(gameErrorNS::FATAL_ERROR, "Error initializing initials prompts");
    }
    // The letters are typed on the keyboard, or turned with the player's directions; the
    // name goes in with the choose key, or the pause button from any letter.
    entryPrompt.setText("Type three letters for the table", "{up} {down} letter   {right} next   {left} back");
    handInPrompt.setText("{choose}", "{pause}");
}

void LevelEndScreen::enter() { input->clearTextIn(); }

void LevelEndScreen::update(float frameTime)
{
    // Here a letter is part of the initials, even when it is also a pause key.
    if (input->wasPressedByTypingKey(VK_HOME)) input->clearKeyPress(VK_HOME);
    const std::string text = input->getTextIn();
    if (!lastTextKnown) {
        lastText = text;
        lastTextKnown = true;
    }
    // Letters typed (not just the Enter that hands the name in) make the keyboard's
    // text the name again.
    std::string withoutReturn = text;
    if (!withoutReturn.empty() && withoutReturn.back() == '\r') withoutReturn.pop_back();
    if (text != lastText && withoutReturn != lastText) padInitials.drop();
    lastText = text;

    const WORD buttons = input->getGamepadButtons(0);
    const bool padDone = padInitials.update(buttons, frameTime) == PadInitials::SUBMIT;
    if (input->wasKeyPressed(VK_RETURN) || (buttons & XINPUT_GAMEPAD_START) || padDone) {
        game->submitHighScore(player->score, shownName());
        game->changeState("HIGHSCORE", name);
    }
}

std::string LevelEndScreen::shownName() const { return padInitials.active() ? padInitials.name() : input->getTextIn(); }

void LevelEndScreen::leave()
{
    padInitials.restart();
    lastTextKnown = false;
}

void LevelEndScreen::render()
{
    graphics->spriteBegin();
    picture.draw(graphicsNS::WHITE);
    scoreBox.draw(graphicsNS::WHITE);
    drawScore();
    const Settings& settings = game->getSettings();
    entryPrompt.drawAround(*input, settings, game->getControlGlyphs(), ENTRY_X, ENTRY_CENTRE_Y);
    handInPrompt.drawAround(*input, settings, game->getControlGlyphs(), HAND_IN_X, HAND_IN_CENTRE_Y);
    graphics->spriteEnd();
    if (!nameFont) return;
    const std::string shown = shownName();
    const D3DCOLOR black = D3DCOLOR_ARGB(255, 0, 0, 0);
    if (!padInitials.active()) {
        RECT rect = nameRect;
        nameFont->DrawTextA(nullptr, shown.c_str(), -1, &rect, DT_NOCLIP, black);
        return;
    }
    // The letter the pad is turning stands out in red among the others.
    const std::size_t cursor = static_cast<std::size_t>(padInitials.cursor());
    const std::string pieces[3] = {shown.substr(0, cursor), shown.substr(cursor, 1), shown.substr(cursor + 1)};
    const D3DCOLOR colours[3] = {black, D3DCOLOR_ARGB(255, 215, 30, 40), black};
    LONG x = nameRect.left;
    for (int i = 0; i < 3; ++i) {
        if (pieces[i].empty()) continue;
        RECT rect{x, nameRect.top, x, nameRect.top};
        nameFont->DrawTextA(nullptr, pieces[i].c_str(), -1, &rect, DT_NOCLIP, colours[i]);
        RECT measured{x, nameRect.top, x, nameRect.top};
        nameFont->DrawTextA(nullptr, pieces[i].c_str(), -1, &measured, DT_CALCRECT, 0);
        x = measured.right;
    }
}

void LevelEndScreen::drawScore()
{
    constexpr UINT centred = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP;
    // The initials are still asked for, as the table's rules have it; the player just
    // knows beforehand that the score will not show there.
    const bool onTheTable = game->highScoreTakes(player->score);
    RECT rect = onTheTable ? SCORE_RECT : SCORE_OVER_NOTE_RECT;
    scoreFont.printInRect(std::to_string(player->score), rect, centred);
    if (onTheTable) return;
    rect = NOTE_RECT;
    noteFont.printInRect(NOT_IN_THE_TABLE, rect, centred);
}

void LevelEndScreen::releaseAll()
{
    pictureTexture.onLostDevice();
    scoreBoxTexture.onLostDevice();
    if (nameFont) nameFont->OnLostDevice();
    scoreFont.onLostDevice();
    noteFont.onLostDevice();
    entryPrompt.onLostDevice();
    handInPrompt.onLostDevice();
}

void LevelEndScreen::resetAll()
{
    pictureTexture.onResetDevice();
    scoreBoxTexture.onResetDevice();
    if (nameFont) nameFont->OnResetDevice();
    scoreFont.onResetDevice();
    noteFont.onResetDevice();
    entryPrompt.onResetDevice();
    handInPrompt.onResetDevice();
}

CompleteScreen::CompleteScreen(Graphics* g, Input* in, Audio* a, Player* p, Grocerush* gm)
    : LevelEndScreen(g, in, a, p, gm, "COMPLETE", completePictures)
{
}

void CompleteScreen::enter()
{
    LevelEndScreen::enter();
    audio->stopCue(audioNS::TITLE_MUSIC);
    audio->playCue(audioNS::VICTORY_MUSIC);
}

GameOverScreen::GameOverScreen(Graphics* g, Input* in, Audio* a, Player* p, Grocerush* gm)
    : LevelEndScreen(g, in, a, p, gm, "GAMEOVER", gameOverPictures)
{
}

void GameOverScreen::enter()
{
    LevelEndScreen::enter();
    game->gameOverShown = true;
}
