#include "Game.h"

#include <cstdio>

#include "platform/Cursor.h"
#include "platform/Messages.h"
#include "platform/Timer.h"

Game::Game()
    : graphics(nullptr), input(new Input()), audio(nullptr), console(nullptr), messageDialogue(nullptr),
      inputDialogue(nullptr), window(nullptr), result(E_FAIL), timeStart(0), timeEnd(0), timerFrequency(0), frameTime(0),
      fps(100.0f), fpsOn(false), sleepTime(0), paused(false), initialized(false)
{
}

Game::~Game()
{
    deleteAll();
    ShowCursor(true);
}

LRESULT Game::messageHandler(HWND w, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!initialized) return DefWindowProc(w, message, wParam, lParam);
    switch (message) {
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        input->keyDown(wParam);
        return 0;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        input->keyUp(wParam);
        return 0;
    case WM_CHAR:
        // The console key types a different character on every layout ('`', '²', '^',
        // 'ö'...): whatever it types while it is held goes nowhere.
        if (input->isKeyDown(gameNS::CONSOLE_KEY)) return 0;
        input->keyIn(wParam);
        // The shared text input holds only three characters (the initials); the
        // console keeps a full line of its own while it is open.
        if (console && console->getVisible()) console->keyIn(wParam);
        return 0;
    case WM_MOUSEMOVE:
        input->mouseIn(lParam);
        return 0;
    case WM_INPUT:
        input->mouseRawIn(lParam);
        return 0;
    case WM_LBUTTONDOWN:
        input->setMouseLButton(true);
        input->mouseIn(lParam);
        return 0;
    case WM_LBUTTONUP:
        input->setMouseLButton(false);
        input->mouseIn(lParam);
        return 0;
    case WM_MBUTTONDOWN:
        input->setMouseMButton(true);
        input->mouseIn(lParam);
        return 0;
    case WM_MBUTTONUP:
        input->setMouseMButton(false);
        input->mouseIn(lParam);
        return 0;
    case WM_RBUTTONDOWN:
        input->setMouseRButton(true);
        input->mouseIn(lParam);
        return 0;
    case WM_RBUTTONUP:
        input->setMouseRButton(false);
        input->mouseIn(lParam);
        return 0;
    case WM_XBUTTONDOWN:
    case WM_XBUTTONUP:
        input->setMouseXButton(wParam);
        input->mouseIn(lParam);
        return 0;
    case WM_MOUSEWHEEL:
        input->mouseWheelIn(wParam);
        return 0;
    case WM_DEVICECHANGE:
        input->checkControllers();
        return 0;
    case WM_KILLFOCUS:
        windowLeft(focusLost);
        return 0;
    case WM_SETFOCUS:
        windowBack(focusLost);
        return 0;
    case WM_SIZE:
        if (wParam == SIZE_MINIMIZED) windowLeft(minimised);
        else if (wParam == SIZE_RESTORED || wParam == SIZE_MAXIMIZED) windowBack(minimised);
        return 0;
    default:
        return DefWindowProc(w, message, wParam, lParam);
    }
}

void Game::initialize(HWND w)
{
    window = w;

    graphics = new Graphics();
    graphics->setVsync(settings.vsync);
    graphics->setStretch(settings.stretch);
    graphics->initialize(window, gameNS::GAME_WIDTH, gameNS::GAME_HEIGHT, gameNS::FULLSCREEN);
    // Full screen at start is the same switch as Alt+Enter, made before anything
    // else holds the device.
    if (settings.fullScreen) graphics->changeDisplayMode(graphicsNS::FULLSCREEN);

    input->initialize(window, false);

    console = new Console();
    console->initialize(graphics, input);
    console->print("---Console--- (Please don't use this for cheating)");

    messageDialogue = new MessageDialogue();
    messageDialogue->initialize(graphics, input, window);
    inputDialogue = new InputDialogue();
    inputDialogue->initialize(graphics, input, window);

    if (!dxFont.initialize(graphics, gameNS::POINT_SIZE, false, false, gameNS::FONT)) {
        throw GameError(gameErrorNS::FATAL_ERROR, "Failed to initialize DirectX font.");
    }
    dxFont.setFontColor(gameNS::FONT_COLOR);
    // Prompts write the controls' names where their pictures are missing.
    controlGlyphs.initialize(graphics);

    audio = new Audio();
    result = audio->initialize();
    if (FAILED(result)) {
        // Which bank, and what is wrong with it, on a line of its own for the player to mend.
        const std::string bank = audio->problem().empty() ? "" : "\n" + audio->problem();
        if (result == HRESULT_FILE_NOT_FOUND) {
            throw GameError(gameErrorNS::FATAL_ERROR, "Failed to initialise sound system because media file not found." + bank);
        }
        throw GameError(gameErrorNS::FATAL_ERROR, "Failed to initialise sound system." + bank);
    }

    if (!QueryPerformanceFrequency(&timerFrequency)) {
        throw GameError(gameErrorNS::FATAL_ERROR, "Error initialisaing high resolution timer");
    }
    QueryPerformanceCounter(&timeStart);
    applySettings();
    initialized = true;
}

void Game::useSettings(const Settings& chosen)
{
    settings = chosen;
    applySettings();
}

void Game::useSettingsFile(const std::string& folder, const std::vector<std::string>& problems)
{
    settingsFolder = folder;
    settingsProblems = problems;
}

bool Game::changeSettings(const Settings& next)
{
    const Settings before = settings;
    settings = next;
    applySettings();
    if (graphics && (next.vsync != before.vsync || next.stretch != before.stretch)) {
        graphics->setVsync(next.vsync);
        graphics->setStretch(next.stretch);
        releaseAll();
        graphics->reset();
        resetAll();
    }
    if (next.fullScreen != before.fullScreen) setDisplayMode(next.fullScreen ? graphicsNS::FULLSCREEN : graphicsNS::WINDOW);
    if (settingsFolder.empty() || next == before) return true;
    std::string reason;
    std::vector<std::string> problems;
    if (!next.save(settingsFolder, before, reason, problems)) {
        settingsSaveProblem = "The settings could not be saved in " + settingsFolder + settingsNS::FILE_NAME + ": " + reason;
        return false;
    }
    settingsSaveProblem.clear();
    settingsProblems = problems;
    return true;
}

void Game::applySettings()
{
    if (input) {
        input->setKeyMap(settings.keyMap());
        input->setButtonMap(settings.buttonMap());
        input->setStickDeadZone(settings.stickDeadZone);
    }
    if (audio) audio->setVolumes(settings.musicVolume, settings.effectsVolume);
}

void Game::run(HWND)
{
    if (!graphics) return;

    QueryPerformanceCounter(&timeEnd);
    frameTime = static_cast<float>(static_cast<double>(timeEnd - timeStart) / static_cast<double>(timerFrequency));

    if (frameTime < gameNS::MIN_FRAME_TIME) {
        // Too soon for another frame: sleep the rest of it instead of spinning. Less
        // than a millisecond left still sleeps one; a sleep of none would only come
        // straight back and poll the messages again and again until the time is up.
        sleepTime = static_cast<DWORD>((gameNS::MIN_FRAME_TIME - frameTime) * 1000);
        if (sleepTime == 0) sleepTime = 1;
        Sleep(sleepTime);
        return;
    }
    if (frameTime > 0.0f) fps = (fps * 0.99f) + (0.01f / frameTime);
    if (frameTime > gameNS::MAX_FRAME_TIME) frameTime = gameNS::MAX_FRAME_TIME;
    timeStart = timeEnd;

    takeDisplayKeys();
    if (!paused && !getWindowAway()) {
        update();
        ai();
        collisions();
        input->vibrateControllers(frameTime);
    }
    renderGame();

    if (input->wasKeyPressed(gameNS::CONSOLE_KEY)) {
        console->showHide();
        // Closing the console goes back to the "Paused" box if Home had put it up.
        paused = console->getVisible() || pauseBoxShown;
    }
    consoleCommand();
    input->readControllers();
    messageDialogue->update();
    inputDialogue->update();
    audio->run();

    if (pauseKeyPressed()) {
        if (pauseBoxShown) hidePauseBox();
        else showPauseBox();
    } else if (pauseBoxShown && !console->getVisible()) {
        pauseBoxChoices();
    }

    input->clearKeysPressed();
}

bool Game::pauseKeyPressed()
{
    // START takes the game out of the box, and puts it up only where it has nothing
    // else to do (on a level); only a new press of it: a button is a state, not a
    // message.
    const WORD buttons = input->getGamepadButtons(0);
    const bool start = (buttons & XINPUT_GAMEPAD_START) && !(padButtonsBefore & XINPUT_GAMEPAD_START);
    padButtonsBefore = buttons;
    if (input->wasKeyPressed(VK_HOME)) return true;
    if (!start || !(pauseBoxShown || padPausesHere())) return false;
    // The screen under the box must not take the same press as its own.
    input->holdBackButtons(0, XINPUT_GAMEPAD_START);
    input->clearGamepadButtonPress(0, XINPUT_GAMEPAD_START);
    padButtonsBefore = input->getGamepadButtons(0);
    return true;
}

void Game::showPauseBox()
{
    paused = true;
    pauseBoxShown = true;
    messageDialogue->setBorderColor(graphicsNS::LTGRAY);
    messageDialogue->setBackColor(D3DCOLOR_ARGB(255, 50, 50, 50));
    messageDialogue->print("Paused");
}

void Game::hidePauseBox()
{
    pauseBoxShown = false;
    paused = console->getVisible();
    messageDialogue->setVisible(false);
    leftUnderBox = false;
    if (!getWindowAway()) audio->hold(false);
}

// Taken before the game's steps see them: Alt+Enter chose in a menu, and Escape left
// a level, as well as switching the display.
void Game::takeDisplayKeys()
{
    if (input->isKeyDown(VK_MENU) && input->wasKeyPressed(VK_RETURN)) {
        input->clearKeyPress(VK_RETURN);
        setDisplayMode(graphicsNS::TOGGLE);
    }
    if (graphics->getFullscreen() && input->wasKeyPressed(VK_ESCAPE)) {
        escapeForWindow = true;
        setDisplayMode(graphicsNS::WINDOW);
    }
    if (!escapeForWindow) return;
    // Held, the key repeats: none of its repeats may leave the level either.
    input->clearKeyPress(VK_ESCAPE);
    if (!input->isKeyDown(VK_ESCAPE)) escapeForWindow = false;
}

// A game left while it runs against the clock pauses under its box, and waits there
// for the player; anything else only waits for the window to come back. The sound
// waits with it, and the keys held as the window went are let go.
void Game::windowLeft(bool& how)
{
    const bool wasAway = getWindowAway();
    how = true;
    if (wasAway) return;
    input->releaseKeys();
    if (pauseWhenLeft() && !pauseBoxShown) showPauseBox();
    leftUnderBox = pauseBoxShown;
    audio->hold(true);
}

void Game::windowBack(bool& how)
{
    how = false;
    if (!getWindowAway() && !leftUnderBox) audio->hold(false);
}

void Game::setDisplayMode(graphicsNS::DISPLAY_MODE mode)
{
    if (!graphics) return;
    const bool full = graphics->getFullscreen();
    if ((mode == graphicsNS::WINDOW && !full) || (mode == graphicsNS::FULLSCREEN && full)) return;
    releaseAll();
    graphics->changeDisplayMode(mode);
    resetAll();
}

void Game::renderGame()
{
    if (SUCCEEDED(graphics->beginScene())) {
        render();
        graphics->spriteBegin();
        if (fpsOn) {
            char buffer[20];
            std::snprintf(buffer, sizeof buffer, "fps %d ", static_cast<int>(fps));
            dxFont.print(buffer, gameNS::GAME_WIDTH - 100, gameNS::GAME_HEIGHT - 28);
        }
        graphics->spriteEnd();
        console->draw();
        messageDialogue->draw();
        inputDialogue->draw();
        graphics->endScene();
    }
    handleLostGraphicsDevice();
    graphics->showBackbuffer();
}

void Game::handleLostGraphicsDevice()
{
    result = graphics->getDeviceState();
    if (SUCCEEDED(result)) return;
    if (result == D3DERR_DEVICELOST) {
        Sleep(100);
        return;
    }
    if (result == D3DERR_DEVICENOTRESET) {
        releaseAll();
        result = graphics->reset();
        if (SUCCEEDED(result)) resetAll();
    }
}

void Game::releaseAll()
{
    if (inputDialogue) inputDialogue->onLostDevice();
    if (messageDialogue) messageDialogue->onLostDevice();
    if (console) console->onLostDevice();
    dxFont.onLostDevice();
    controlGlyphs.onLostDevice();
}

void Game::resetAll()
{
    dxFont.onResetDevice();
    controlGlyphs.onResetDevice();
    if (console) console->onResetDevice();
    if (messageDialogue) messageDialogue->onResetDevice();
    if (inputDialogue) inputDialogue->onResetDevice();
}

void Game::deleteAll()
{
    releaseAll();
    delete audio;
    audio = nullptr;
    delete graphics;
    graphics = nullptr;
    delete input;
    input = nullptr;
    delete console;
    console = nullptr;
    delete messageDialogue;
    messageDialogue = nullptr;
    delete inputDialogue;
    inputDialogue = nullptr;
    initialized = false;
}
