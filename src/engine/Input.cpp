/*
 * Gathers keyboard, mouse and XInput controller state from window messages and polls. Physical
 * keys go through `keyMap` and controller bits through `buttonMap`, so the game asks about actions
 * while the settings remap what performs them. Held state lasts until release; keyboard presses
 * last until `clearKeysPressed`, and controller presses until the next `readControllers`. A frame
 * should therefore read the controllers, run the game, then clear presses. `device` records
 * whether the keyboard or the first controller was used last, and `vibrateControllers` counts
 * rumble down each frame.
 */
#include "Input.h"

#include <cstring>

#include "platform/Messages.h"

Input::Input()
    : charIn(0), newLine(true), mouseX(0), mouseY(0), mouseRawX(0), mouseRawY(0), mouseWheel(0), rawInputDevice{},
      mouseCaptured(false), mouseLButton(false), mouseMButton(false), mouseRButton(false), mouseX1Button(false),
      mouseX2Button(false), stickThreshold(0)
{
    // By default every key and button stands for itself, until the settings give a map.
    for (std::size_t key = 0; key < keyMap.size(); ++key) keyMap[key] = static_cast<BYTE>(key);
    for (std::size_t bit = 0; bit < buttonMap.size(); ++bit) buttonMap[bit] = static_cast<WORD>(1u << bit);
    // 24 percent is a threshold of 32767 × 24 / 100 = 7864.
    setStickDeadZone(24);
    clearKeysDown();
    clearKeysPressed();
    std::memset(controllers, 0, sizeof controllers);
}

Input::~Input()
{
    if (mouseCaptured) ReleaseCapture();
}

void Input::initialize(HWND window, bool capture)
{
    mouseCaptured = capture;
    rawInputDevice[0].usUsagePage = HID_USAGE_PAGE_GENERIC;
    rawInputDevice[0].usUsage = HID_USAGE_GENERIC_MOUSE;
    // RIDEV_INPUTSINK keeps raw mouse input coming while the window is not in front.
    rawInputDevice[0].dwFlags = RIDEV_INPUTSINK;
    rawInputDevice[0].hwndTarget = window;
    RegisterRawInputDevices(rawInputDevice, 1);
    if (mouseCaptured) SetCapture(window);
    std::memset(controllers, 0, sizeof controllers);
    checkControllers();
}

void Input::keyDown(WPARAM key)
{
    if (key >= inputNS::KEYS_ARRAY_LEN) return;
    device = Device::KEYBOARD;
    physicalDown[key] = true;
    // The physical press is recorded even for a key mapped to no action (0).
    physicalKeyPressed = static_cast<UINT>(key);
    physicalPressed[key] = true;
    const BYTE gameKey = keyMap[key];
    if (gameKey == 0) return;
    keysDown[gameKey] = true;
    keysPressed[gameKey] = true;
    // Records whether the action came from a letter or digit key, which may also be typing.
    pressedByTypingKey[gameKey] = (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
}

void Input::keyUp(WPARAM key)
{
    if (key >= inputNS::KEYS_ARRAY_LEN) return;
    physicalDown[key] = false;
    const BYTE gameKey = keyMap[key];
    if (gameKey == 0) return;
    // Two keys may do the same thing: the action is held while either is.
    bool held = false;
    // Walks every physical key, so releasing one of two keys mapped to the same action leaves the
    // action held.
    for (std::size_t other = 0; other < keyMap.size(); ++other) held = held || (physicalDown[other] && keyMap[other] == gameKey);
    keysDown[gameKey] = held;
}

void Input::setKeyMap(const std::array<BYTE, inputNS::KEYS_ARRAY_LEN>& map)
{
    keyMap = map;
    // Nothing held under the old map stays held under the new one.
    physicalDown.fill(false);
    clearKeysDown();
}

void Input::setButtonMap(const std::array<WORD, 16>& map) { buttonMap = map; }

void Input::setStickDeadZone(int percent)
{
    if (percent < 0) percent = 0;
    if (percent > 100) percent = 100;
    stickThreshold = 32767 * percent / 100;
}

void Input::addStickDirections(XINPUT_GAMEPAD& gamepad) const
{
    if (gamepad.sThumbLX > stickThreshold) gamepad.wButtons |= XINPUT_GAMEPAD_DPAD_RIGHT;
    if (gamepad.sThumbLX < -stickThreshold) gamepad.wButtons |= XINPUT_GAMEPAD_DPAD_LEFT;
    if (gamepad.sThumbLY > stickThreshold) gamepad.wButtons |= XINPUT_GAMEPAD_DPAD_UP;
    if (gamepad.sThumbLY < -stickThreshold) gamepad.wButtons |= XINPUT_GAMEPAD_DPAD_DOWN;
}

void Input::keyIn(WPARAM character)
{
    // The character after a '\r' starts a fresh line of text; the '\r' itself stays in the old
    // one.
    if (newLine) {
        textIn.clear();
        newLine = false;
    }
    if (character == '\b') {
        // Backspace removes the last character and leaves `charIn` unchanged.
        if (!textIn.empty()) textIn.erase(textIn.size() - 1);
    } else {
        textIn += static_cast<char>(character);
        charIn = static_cast<char>(character);
    }
    if (textIn.size() > inputNS::TEXT_IN_LENGTH) textIn.resize(inputNS::TEXT_IN_LENGTH);
    if (character == '\r') newLine = true;
}

bool Input::isKeyDown(UINT key) const { return key < inputNS::KEYS_ARRAY_LEN && keysDown[key]; }

bool Input::wasKeyPressed(UINT key) const { return key < inputNS::KEYS_ARRAY_LEN && keysPressed[key]; }

bool Input::anyKeyPressed() const
{
    for (bool pressed : keysPressed) {
        if (pressed) return true;
    }
    return false;
}

void Input::clearKeyPress(UINT key)
{
    if (key < inputNS::KEYS_ARRAY_LEN) keysPressed[key] = false;
}

void Input::clearKeysDown()
{
    for (bool& down : keysDown) down = false;
}

void Input::releaseKeys()
{
    physicalDown.fill(false);
    clearKeysDown();
}

void Input::clearKeysPressed()
{
    physicalKeyPressed = 0;
    for (bool& pressed : keysPressed) pressed = false;
    physicalPressed.fill(false);
    // Keeps only the part of a wheel notch not yet turned: with WHEEL_DELTA 120, 200 becomes 80.
    wheelTurned %= WHEEL_DELTA;
}

void Input::takePhysicalKeyPress(UINT key)
{
    if (key >= inputNS::KEYS_ARRAY_LEN || !physicalPressed[key]) return;
    physicalPressed[key] = false;
    // Also takes back the action press that the key made.
    keysPressed[keyMap[key]] = false;
}

void Input::clearMouse()
{
    mouseX = mouseY = 0;
    mouseRawX = mouseRawY = 0;
    mouseWheel = 0;
}

void Input::mouseIn(LPARAM position)
{
    mouseX = GET_X_LPARAM(position);
    mouseY = GET_Y_LPARAM(position);
}

void Input::mouseRawIn(LPARAM rawInput)
{
    RAWINPUT raw{};
    if (!GetRawInputData(rawInput, &raw)) return;
    if (raw.type == RIM_TYPEMOUSE) {
        mouseRawX = raw.mouse.lLastX;
        mouseRawY = raw.mouse.lLastY;
    }
}

void Input::mouseWheelIn(WPARAM wParam)
{
    // The high word read as signed gives the turn direction: positive away from the player.
    mouseWheel = static_cast<SHORT>(HIWORD(wParam));
    wheelTurned += mouseWheel;
}

void Input::setMouseXButton(WPARAM wParam)
{
    mouseX1Button = (wParam & MK_XBUTTON1) != 0;
    mouseX2Button = (wParam & MK_XBUTTON2) != 0;
}

DWORD Input::readController(DWORD n)
{
    XINPUT_GAMEPAD& pad = controllers[n].state.Gamepad;
    const WORD before = pad.wButtons;
    const WORD rawBefore = rawButtons[n];
    const DWORD result = XInputGetState(n, &controllers[n].state);
    rawButtons[n] = pad.wButtons;
    // Raw bits are translated through `buttonMap`; stick directions are added after, as d-pad
    // bits.
    WORD mapped = 0;
    for (std::size_t bit = 0; bit < buttonMap.size(); ++bit) {
        if (pad.wButtons & (1u << bit)) mapped |= buttonMap[bit];
    }
    pad.wButtons = mapped;
    addStickDirections(pad);
    // A button held back stays unseen until it is let go.
    heldBack[n] &= pad.wButtons;
    pad.wButtons &= static_cast<WORD>(~heldBack[n]);
    // `before` is the previous frame's state after mapping and holding back, so a held-back button
    // counts as pressed again once it is let go and pushed anew.
    pressedButtons[n] |= static_cast<WORD>(pad.wButtons & ~before);
    rawPressed[n] |= static_cast<WORD>(rawButtons[n] & ~rawBefore);
    // The first controller is the player's: a new press of it, or the stick leant past
    // its dead zone, makes it the device the screens talk about.
    if (n == 0 && ((rawButtons[n] & ~rawBefore) || (pad.wButtons & ~before & ~mapped))) device = Device::PAD;
    return result;
}

void Input::checkControllers()
{
    // Every slot is read here, so a controller plugged in later is found only by calling this
    // again.
    for (DWORD i = 0; i < inputNS::MAX_CONTROLLERS; ++i) controllers[i].connected = readController(i) == ERROR_SUCCESS;
}

void Input::readControllers()
{
    for (DWORD i = 0; i < inputNS::MAX_CONTROLLERS; ++i) {
        // The presses of the last reading were the last frame's.
        pressedButtons[i] = rawPressed[i] = 0;
        // Only connected controllers are read; a slot is dropped only when XInput reports it not
        // connected.
        if (controllers[i].connected && readController(i) == ERROR_DEVICE_NOT_CONNECTED) controllers[i].connected = false;
    }
}

bool Input::wasGamepadButtonPressed(UINT n, WORD buttons) const
{
    return n < inputNS::MAX_CONTROLLERS && (pressedButtons[n] & buttons) != 0;
}

void Input::holdBackButtons(UINT n, WORD buttons)
{
    if (n >= inputNS::MAX_CONTROLLERS) return;
    // Only buttons held right now are held back, and they leave this frame's state at once.
    heldBack[n] |= static_cast<WORD>(buttons & controllers[n].state.Gamepad.wButtons);
    controllers[n].state.Gamepad.wButtons &= static_cast<WORD>(~heldBack[n]);
}

void Input::vibrateControllers(float frameTime)
{
    for (DWORD i = 0; i < inputNS::MAX_CONTROLLERS; ++i) {
        ControllerState& c = controllers[i];
        if (!c.connected) continue;
        c.vibrateTimeLeft -= frameTime;
        // When a timer runs past zero, that motor stops; the state is sent to every connected
        // controller each frame.
        if (c.vibrateTimeLeft < 0) {
            c.vibrateTimeLeft = 0;
            c.vibration.wLeftMotorSpeed = 0;
        }
        c.vibrateTimeRight -= frameTime;
        if (c.vibrateTimeRight < 0) {
            c.vibrateTimeRight = 0;
            c.vibration.wRightMotorSpeed = 0;
        }
        XInputSetState(i, &c.vibration);
    }
}

void Input::gamepadVibrateLeft(UINT n, WORD speed, float seconds)
{
    if (n >= inputNS::MAX_CONTROLLERS) return;
    controllers[n].vibration.wLeftMotorSpeed = speed;
    controllers[n].vibrateTimeLeft = seconds;
}

void Input::gamepadVibrateRight(UINT n, WORD speed, float seconds)
{
    if (n >= inputNS::MAX_CONTROLLERS) return;
    controllers[n].vibration.wRightMotorSpeed = speed;
    controllers[n].vibrateTimeRight = seconds;
}

const ControllerState* Input::getControllerState(UINT n) const
{
    return n < inputNS::MAX_CONTROLLERS ? &controllers[n] : nullptr;
}

bool Input::getGamepadConnected(UINT n) const { return n < inputNS::MAX_CONTROLLERS && controllers[n].connected; }

const XINPUT_GAMEPAD& Input::pad(UINT n) const
{
    static const XINPUT_GAMEPAD none{};
    // An out-of-range index gets a zeroed gamepad: no buttons and a centred stick.
    return n < inputNS::MAX_CONTROLLERS ? controllers[n].state.Gamepad : none;
}
