/*
 * Drives a game one frame at a time on a virtual clock, with input posted as window messages
 * instead of coming from devices. The constructor switches the platform to the virtual clock and
 * scripted controllers and turns off system messages, and the destructor undoes all three. `start`
 * must come before any frame, since it creates the window the messages are posted to. Posted input
 * waits in the queue until the next `frame`, which delivers it before calling `run`, then releases
 * the keys `press` held down. Controller 0's state lives in `padState` and is handed to the
 * platform on every change.
 */
#include "Session.h"

#include <chrono>

#include "MainWindow.h"
#include "platform/Messages.h"
#include "platform/Timer.h"
#include "platform/XInput.h"
#ifdef __EMSCRIPTEN__
#include "platform/Page.h"
#endif

namespace app {

Session::Session(Game* game) : theGame(game)
{
    platform::useVirtualClock(true);
    platform::scriptControllers(true);
    platform::setSystemMessages(false);
    currentGame() = theGame;
}

Session::~Session()
{
    delete theGame;
    currentGame() = nullptr;
    // Messages the game posted after its last frame belong to nobody now.
    MSG leftover;
    while (PeekMessage(&leftover)) {
    }
    platform::releaseWindow(theWindow);
    platform::scriptControllers(false);
    platform::setSystemMessages(true);
    platform::useVirtualClock(false);
}

void Session::start()
{
    if (!createMainWindow(theWindow)) throw GameError(gameErrorNS::FATAL_ERROR, "The window could not be created.");
    theGame->initialize(theWindow);
}

void Session::deliverMessages()
{
    bool quit = false;
    // Every waiting message is drained; once a quit is seen, `quitSeen` stays set for good.
    while (pumpOneMessage(quit, code)) {
        if (quit) quitSeen = true;
    }
}

bool Session::frame()
{
    if (quitSeen) return false;
    // The clock moves first, so with the default 0.02 the fifth frame runs at 0.1 seconds.
    platform::advanceVirtualClock(frameTime);
    deliverMessages();
    // A quit posted since the last frame stops here, before `run`.
    if (quitSeen) return false;
    const auto began = std::chrono::steady_clock::now();
    theGame->run(theWindow);
    runTime += std::chrono::steady_clock::now() - began;
    ++frameCount;
#ifdef __EMSCRIPTEN__
    platform::letPageRun();
#endif
    // Key-ups are posted after `run`, so a pressed key is down for exactly one frame.
    for (int i = 0; i < pendingReleases; ++i) keyUp(pendingRelease[i]);
    pendingReleases = 0;
    return true;
}

bool Session::frames(int count)
{
    for (int i = 0; i < count; ++i) {
        if (!frame()) return false;
    }
    return true;
}

void Session::post(UINT message, WPARAM wParam, LPARAM lParam) { PostMessage(theWindow, message, wParam, lParam); }

void Session::loseFocus() { post(WM_KILLFOCUS, 0, 0); }

void Session::regainFocus() { post(WM_SETFOCUS, 0, 0); }

void Session::minimise()
{
    loseFocus();
    post(WM_SIZE, SIZE_MINIMIZED, 0);
}

void Session::restore()
{
    post(WM_SIZE, SIZE_RESTORED, 0);
    regainFocus();
}

void Session::keyDown(UINT key) { post(key == VK_MENU ? WM_SYSKEYDOWN : WM_KEYDOWN, key, 0); }

// The 0xC0000000 sets the previous-state and transition bits that Windows sets on every key-up.
void Session::keyUp(UINT key) { post(key == VK_MENU ? WM_SYSKEYUP : WM_KEYUP, key, static_cast<LPARAM>(0xC0000000u)); }

WPARAM Session::characterOf(UINT key)
{
    // Letter keys' codes are uppercase ASCII, so 'A' (0x41) types 'a' (0x61).
    if (key >= 'A' && key <= 'Z') return key - 'A' + 'a';
    if (key >= '0' && key <= '9') return key;
    if (key == VK_RETURN) return 13;
    if (key == VK_BACK) return 8;
    if (key == VK_SPACE) return 32;
    return 0;
}

void Session::press(UINT key) { press(key, characterOf(key)); }

void Session::press(UINT key, WPARAM character)
{
    keyDown(key);
    if (character) post(WM_CHAR, character, 0);
    // Only 16 releases fit per frame; a further press is posted but not released.
    if (pendingReleases < 16) pendingRelease[pendingReleases++] = key;
}

void Session::typeText(const std::string& text)
{
    // Each byte is its own message, so a two-byte UTF-8 character arrives as two.
    for (unsigned char c : text) post(WM_CHAR, c, 0);
}

void Session::pad(WORD buttons, BYTE leftTrigger, BYTE rightTrigger)
{
    padState.wButtons = buttons;
    padState.bLeftTrigger = leftTrigger;
    padState.bRightTrigger = rightTrigger;
    sendPad();
}

void Session::stick(SHORT x, SHORT y)
{
    padState.sThumbLX = x;
    padState.sThumbLY = y;
    sendPad();
}

void Session::sendPad()
{
    platform::setScriptedPad(0, &padState);
    // The device-change message goes out only when the pad goes from unplugged to plugged.
    if (!padConnected) post(WM_DEVICECHANGE, 0x0007, 0);
    padConnected = true;
}

void Session::padNone()
{
    platform::setScriptedPad(0, nullptr);
    // Cleared so that a pad plugged in later starts with its stick centred.
    padState = XINPUT_GAMEPAD{};
    if (padConnected) post(WM_DEVICECHANGE, 0x0007, 0);
    padConnected = false;
}

} // namespace app
