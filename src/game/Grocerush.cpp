/*
 * The game class's frame steps: update, collisions and render go to each active state in list
 * order, and states are switched by name through changeState. With Options open over a level, only
 * Options is updated and collisions stop, while render still draws every active state, so the
 * frozen level shows under it. Over a level the "Paused" box is drawn on top, and pauseBoxChoices
 * turns Escape/BACK into a return to the title menu and Enter/A into Options. The class also draws
 * the shared high-score table and releases and restores the device resources of every state around
 * a device reset.
 */
#include "Grocerush.h"

#include <cstdio>

#include "Loading.h"
#include "platform/Messages.h"

Grocerush::Grocerush(StateMaker maker)
    : secondsLeft(60), clockAccumulator(0), clockRunning(false), collectedCount(0), productCollected{},
      gameOverShown(false), makeStates(maker), scoreFont(std::make_unique<TextDX>()),
      highScoreFont(std::make_unique<TextDX>())
{
}

Grocerush::~Grocerush()
{
    // Each state releases its device resources while the states still exist; only then are they
    // deleted.
    releaseAll();
    player.reset();
    states.clear();
}

void Grocerush::initialize(HWND window)
{
    Game::initialize(window);
    player = std::make_unique<Player>();
    loadTexture(trolleyTexture, graphics, playerNS::TEXTURE, "Error initializing trolley textures");
    if (!player->initialize(this, playerNS::WIDTH, playerNS::HEIGHT, playerNS::TEXTURE_COLS, &trolleyTexture)) {
        throw GameError(gameErrorNS::FATAL_ERROR, "Error initializing ship");
    }
    player->setFrames(0, 0);
    player->setCurrentFrame(0);
    // Runs after the trolley exists; a null maker leaves no states, and every walk over them then
    // does nothing.
    if (makeStates) makeStates(*this);
    if (!scoreFont->initialize(graphics, 30, false, false, "Stencil")) {
        throw GameError(gameErrorNS::FATAL_ERROR, "Error initializing dxscore");
    }
    if (!highScoreFont->initialize(graphics, grocerushNS::TABLE_FONT_HEIGHT, false, false, "Stencil")) {
        throw GameError(gameErrorNS::FATAL_ERROR, "Error initializing highscorefont");
    }
    Prompt::Style offers;
    offers.colour = graphicsNS::WHITE;
    offers.keyColour = D3DCOLOR_ARGB(255, 50, 50, 50);
    offers.align = Prompt::Align::CENTRE;
    if (!pauseBoxOffers.initialize(graphics, offers)) {
        throw GameError(gameErrorNS::FATAL_ERROR, "Error initializing the pause box");
    }
    pauseBoxOffers.setText("{pause} go on      {leave} leave the level      {choose} Options");
}

// Each state's flag is read as the walk reaches it: a state switched on by an
// earlier one in this frame takes its step in the same frame.
void Grocerush::update()
{
    // The level under Options stays active but gets no update, so its clock and trolley stay as
    // they were.
    if (optionsOverLevel) {
        if (GameState* options = findState("OPTIONS")) options->update(frameTime);
        return;
    }
    for (auto& state : states) {
        if (state->getActive()) state->update(frameTime);
    }
}

void Grocerush::collisions()
{
    if (optionsOverLevel) return;
    for (auto& state : states) {
        if (state->getActive()) state->collisions(frameTime);
    }
}

void Grocerush::render()
{
    for (auto& state : states) {
        if (state->getActive()) state->render();
    }
    // Drawn after every state, so the box lies on top of the level.
    if (pauseBoxShown && activeLevel()) drawPauseBoxOffers();
}

GameState* Grocerush::activeLevel()
{
    for (auto& state : states) {
        // A prefix test: "LEVEL2" counts and "FRONTEND" does not. The first active match in list
        // order is returned.
        if (state->getActive() && state->getName().rfind("LEVEL", 0) == 0) return state.get();
    }
    return nullptr;
}

void Grocerush::pauseBoxChoices()
{
    GameState* level = activeLevel();
    if (!level || optionsOverLevel) return;
    const bool leave = input->wasKeyPressed(VK_ESCAPE) || input->wasGamepadButtonPressed(0, XINPUT_GAMEPAD_BACK);
    // Enter held with Alt is left out, so Alt+Enter never opens Options.
    const bool options = (input->wasKeyPressed(VK_RETURN) && !input->isKeyDown(VK_MENU))
                         || input->wasGamepadButtonPressed(0, XINPUT_GAMEPAD_A);
    if (!leave && !options) return;
    // The press is used up here: neither the title menu nor Options may take it again.
    input->clearGamepadButtonPress(0, XINPUT_GAMEPAD_BACK | XINPUT_GAMEPAD_A);
    input->clearKeyPress(VK_RETURN);
    hidePauseBox();
    // A switch to FRONTEND also switches off every other state.
    if (leave) changeState("FRONTEND", level->getName());
    else openOptionsOverLevel();
}

void Grocerush::drawPauseBoxOffers()
{
    const Settings& chosen = getSettings();
    constexpr float TOP = messageDialogueNS::Y + messageDialogueNS::HEIGHT + 8, PADDING = 10;
    const float width = static_cast<float>(pauseBoxOffers.width(*input, chosen)) + 2 * PADDING;
    const float height = static_cast<float>(pauseBoxOffers.height(*input, chosen)) + 2 * PADDING;
    // Centred: text 380 wide gives a band 400 wide whose left edge is 200 left of the middle.
    const float left = gameNS::GAME_WIDTH / 2.0f - width / 2;
    const COLOR_ARGB band = D3DCOLOR_ARGB(230, 50, 50, 50);
    // Made afresh each frame it shows: its width follows the device and the keys.
    const VertexC corners[4] = {{left, TOP, 0.0f, 1.0f, band},
                                {left + width, TOP, 0.0f, 1.0f, band},
                                {left + width, TOP + height, 0.0f, 1.0f, band},
                                {left, TOP + height, 0.0f, 1.0f, band}};
    // If the new buffer cannot be made, the band is left out but the offers are still drawn.
    pauseBand.reset();
    graphics->createVertexBuffer(corners, sizeof corners, pauseBand);
    if (pauseBand) graphics->drawQuad(pauseBand.get());
    graphics->spriteBegin();
    pauseBoxOffers.draw(*input, chosen, controlGlyphs, gameNS::GAME_WIDTH / 2.0f, TOP + PADDING);
    graphics->spriteEnd();
}

void Grocerush::changeState(std::string newStateName, std::string oldStateName)
{
    for (auto& state : states) {
        const std::string name = state->getName();
        if (name == newStateName) {
            state->setActive(true);
            // Coming back from the pause screen only switches the state on again: no enter or
            // initialize, so it goes on from where it was.
            if (oldStateName != "PAUSESCREEN") {
                // enter runs before the first initialize, so a state's enter sees it not yet
                // initialized on its first entry.
                state->enter();
                if (!state->getInitialized()) {
                    state->initialize();
                    state->setInitialized(true);
                }
            }
        }
        // With both names the same, the state is switched on and then straight off, ending
        // inactive.
        if (name == oldStateName) {
            state->setActive(false);
            state->leave();
        }
    }
    // A switch from under the Options screen (the console's) takes it away as well.
    if (optionsOverLevel && newStateName != "OPTIONS") optionsOverLevel = false;
    if (newStateName == "FRONTEND") {
        for (auto& state : states) {
            // These are only switched off; their leave is not called.
            if (state->getName() != "FRONTEND") state->setActive(false);
        }
    }
    // Remembers which state the pause screen was opened from.
    if (newStateName == "PAUSESCREEN") pausedStateName = oldStateName;
}

void Grocerush::openOptionsOverLevel()
{
    GameState* options = findState("OPTIONS");
    // The level is neither left nor switched off: it stays active beneath Options.
    if (!options || optionsOverLevel) return;
    optionsOverLevel = true;
    options->setActive(true);
    options->enter();
    if (!options->getInitialized()) {
        options->initialize();
        options->setInitialized(true);
    }
}

void Grocerush::closeOptions()
{
    if (!optionsOverLevel) {
        // Options was opened from the title menu, so it is left as an ordinary state.
        changeState("FRONTEND", "OPTIONS");
        return;
    }
    optionsOverLevel = false;
    // The press that closed Options is used up: the box it goes back to would take an
    // Escape or a BACK of the same frame as leaving the level.
    input->clearKeyPress(VK_ESCAPE);
    input->clearGamepadButtonPress(0, XINPUT_GAMEPAD_B | XINPUT_GAMEPAD_BACK);
    if (GameState* options = findState("OPTIONS")) {
        options->setActive(false);
        options->leave();
    }
    // Options closes back onto the paused level, so the "Paused" box shows again.
    showPauseBox();
}

bool Grocerush::pauseWhenLeft()
{
    for (auto& state : states) {
        // One active state that wants it is enough.
        if (state->getActive() && state->pausesWhenLeft()) return true;
    }
    return false;
}

GameState* Grocerush::findState(const std::string& name)
{
    for (auto& state : states) {
        if (state->getName() == name) return state.get();
    }
    return nullptr;
}

void Grocerush::consoleCommand()
{
    command = console->getCommand();
    if (command.empty()) return;
    if (command == "help") {
        console->print("Console Commands:");
        console->print("fps - toggle display of frames per second");
        return;
    }
    if (command == "fps") {
        // No return here: "fps" also goes on to the lookup below, which finds no state of that
        // name.
        fpsOn = !fpsOn;
        console->print(fpsOn ? "fps On" : "fps Off");
    }
    if (GameState* named = findState(command)) {
        // Switch from the state the player is really in, wherever it stands in the
        // list, so that exactly one screen or level stays active.
        std::string current = "FRONTEND";
        // The first active state in list order is taken as current; with none active, FRONTEND
        // stands in.
        for (auto& state : states) {
            if (state->getActive()) {
                current = state->getName();
                break;
            }
        }
        if (current == command) {
            // Asked for the state already showing: start it afresh rather than
            // switching it on and straight off again.
            named->leave();
            named->enter();
        } else {
            changeState(command, current);
        }
    }
    // The console's "100" gives the trolley 100 more speed.
    if (command == "100") player->addSpeed(100.0f);
}

void Grocerush::submitHighScore(int score, std::string initials) { highScoreTable.submit(score, initials); }

void Grocerush::drawHighScores()
{
    using namespace grocerushNS;
    // Read afresh first, so the table shows what the other program saved since.
    highScoreTable.refresh();
    const auto& scores = highScoreTable.scores();
    const auto& names = highScoreTable.names();
    const int marked = highScoreTable.latestRow();
    // Twenty characters hold any int with its sign, a dot and the terminating zero.
    char buffer[20];
    for (int row = 0; row < highScoreNS::ROWS; ++row) {
        // Row 2 (the third) starts at 284 + 30 × 2 = 344.
        const LONG top = TABLE_TOP + TABLE_ROW * row;
        const bool mark = row == marked;
        const COLOR_ARGB ink = mark ? TABLE_MARKED_INK : TABLE_INK;
        const UINT line = DT_SINGLELINE | DT_VCENTER | DT_NOCLIP;
        if (mark) {
            highScoreFont->setFontColor(ink);
            // The mark sits in the margin, from 362 to 396, left of the rank column.
            RECT at{TABLE_MARK_X, top, TABLE_RANK_LEFT, top + TABLE_ROW};
            highScoreFont->printInRect("\xBB", at, line); // a right-pointing double angle, in the font's own range
        }
        highScoreFont->setFontColor(mark ? ink : TABLE_RANK_INK);
        std::snprintf(buffer, sizeof buffer, "%d.", row + 1);
        RECT rank{TABLE_RANK_LEFT, top, TABLE_RANK_RIGHT, top + TABLE_ROW};
        // Ranks are right-aligned so that "1." and "10." end at the same place, 452.
        highScoreFont->printInRect(buffer, rank, line | DT_RIGHT);
        highScoreFont->setFontColor(ink);
        RECT name{TABLE_NAME_X, top, TABLE_SCORE_RIGHT, top + TABLE_ROW};
        highScoreFont->printInRect(names[static_cast<size_t>(row)], name, line);
        std::snprintf(buffer, sizeof buffer, "%d", scores[static_cast<size_t>(row)]);
        // Name and score share one box from 466 to 698: the name sits at its left, the score
        // right-aligned at its right.
        RECT score{TABLE_NAME_X, top, TABLE_SCORE_RIGHT, top + TABLE_ROW};
        highScoreFont->printInRect(buffer, score, line | DT_RIGHT);
    }
}

bool Grocerush::highScoreTakes(int score)
{
    // Refreshed first so the answer matches the table as saved now.
    highScoreTable.refresh();
    return highScoreTable.takes(score);
}

void Grocerush::releaseAll()
{
    trolleyTexture.onLostDevice();
    // Each state releases its own device resources; the base class goes last.
    for (auto& state : states) state->releaseAll();
    scoreFont->onLostDevice();
    highScoreFont->onLostDevice();
    pauseBoxOffers.onLostDevice();
    pauseBand.reset();
    Game::releaseAll();
}

void Grocerush::resetAll()
{
    // The same order as releaseAll. The pause band is not made here: it is made afresh each frame
    // it shows.
    trolleyTexture.onResetDevice();
    for (auto& state : states) state->resetAll();
    scoreFont->onResetDevice();
    highScoreFont->onResetDevice();
    pauseBoxOffers.onResetDevice();
    Game::resetAll();
}
