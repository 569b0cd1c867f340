#pragma once
// Keyboard, mouse and controller state as the game sees it each frame. The window's
// message handler feeds it as messages arrive; the frame polls the controllers,
// counts down vibration and clears the per-frame key presses.

#include <array>
#include <string>

#include "platform/Messages.h"
#include "platform/RawInput.h"
#include "platform/Window.h"
#include "platform/XInput.h"

namespace inputNS {
constexpr int KEYS_ARRAY_LEN = 256;
constexpr int MAX_CONTROLLERS = 4;
constexpr unsigned TEXT_IN_LENGTH = 3;
} // namespace inputNS

struct ControllerState {
    XINPUT_STATE state;
    XINPUT_VIBRATION vibration;
    float vibrateTimeLeft;
    float vibrateTimeRight;
    bool connected;
};

class Input {
public:
    Input();
    virtual ~Input();

    void initialize(HWND window, bool capture);

    // Message feeding.
    void keyDown(WPARAM key);
    void keyUp(WPARAM key);
    void keyIn(WPARAM character);
    void mouseIn(LPARAM position);
    void mouseRawIn(LPARAM rawInput);
    void mouseWheelIn(WPARAM wParam);
    void setMouseLButton(bool held)
    {
        mouseLButton = held;
        if (held) device = Device::KEYBOARD;
    }
    void setMouseMButton(bool held) { mouseMButton = held; }
    void setMouseRButton(bool held) { mouseRButton = held; }
    void setMouseXButton(WPARAM wParam);
    void checkControllers();

    // The player's keys: each physical key reaches the game as map[key] (0 drops it).
    // The map starts as every key for itself.
    void setKeyMap(const std::array<BYTE, inputNS::KEYS_ARRAY_LEN>& map);
    // The player's buttons: each physical button (by bit number) reaches the game as
    // the button bits map[bit] (0 drops it). The map starts as every button for itself.
    void setButtonMap(const std::array<WORD, 16>& map);
    // How far the left stick must lean, in percent of its travel, before it counts as
    // the direction pad: past it, the stick's directions are added to the pad's button
    // bits, so everything that steers with the pad steers with the stick as well.
    void setStickDeadZone(int percent);
    // The key went down through a key that also types a letter or digit (a key the
    // player gave to an action, such as P to pause), so it may be text being typed.
    bool wasPressedByTypingKey(UINT key) const { return key < inputNS::KEYS_ARRAY_LEN && pressedByTypingKey[key]; }
    // The key itself was pressed since the last frame, whatever action the player's
    // settings give it: for the keys that move about a page (Page Down, Home, End...).
    bool wasPhysicalKeyPressed(UINT key) const { return key < inputNS::KEYS_ARRAY_LEN && physicalPressed[key]; }
    // Takes such a press: the action the key stands for (Home's pause) does not see it.
    void takePhysicalKeyPress(UINT key);
    // Whole notches the mouse wheel turned since the last frame, forward positive.
    int getMouseWheelNotches() const { return wheelTurned / WHEEL_DELTA; }

    // Which the player touched last, the keyboard (or the mouse) or a controller: the
    // screens name the controls of that one in their prompts.
    enum class Device { KEYBOARD, PAD };
    Device lastDevice() const { return device; }
    bool usingPad() const { return device == Device::PAD; }

    // Per frame.
    void readControllers();
    void vibrateControllers(float frameTime);

    // Queries.
    bool isKeyDown(UINT key) const;
    bool wasKeyPressed(UINT key) const;
    // The last key that went down since the frame's presses were cleared, as the
    // keyboard has it (before the player's map); 0 for none. What a key about to be
    // given to an action is read from.
    UINT getPhysicalKeyPressed() const { return physicalKeyPressed; }
    bool anyKeyPressed() const;
    std::string getTextIn() const { return textIn; }
    char getCharIn() const { return charIn; }
    int getMouseX() const { return mouseX; }
    int getMouseY() const { return mouseY; }
    int getMouseRawX() const { return mouseRawX; }
    int getMouseRawY() const { return mouseRawY; }
    int getMouseWheel() const { return mouseWheel; }
    // The wheel's turn since it was last taken (120 a notch, away from the player
    // positive), and none after.
    int takeMouseWheel()
    {
        const int turned = mouseWheel;
        mouseWheel = 0;
        return turned;
    }
    bool getMouseLButton() const { return mouseLButton; }
    bool getMouseMButton() const { return mouseMButton; }
    bool getMouseRButton() const { return mouseRButton; }
    bool getMouseX1Button() const { return mouseX1Button; }
    bool getMouseX2Button() const { return mouseX2Button; }

    const ControllerState* getControllerState(UINT n) const;
    bool getGamepadConnected(UINT n) const;
    WORD getGamepadButtons(UINT n) const { return pad(n).wButtons; }
    // Buttons among `buttons` that went down at the last reading of the controllers
    // (once a frame, after the game's update): what the next update takes as presses.
    bool wasGamepadButtonPressed(UINT n, WORD buttons) const;
    // The buttons as the controller itself has them, before the player's map and
    // without the stick: what a button about to be given to an action is read from.
    WORD getGamepadRawButtons(UINT n) const { return n < inputNS::MAX_CONTROLLERS ? rawButtons[n] : 0; }
    // The same buttons that went down at the last reading.
    WORD getGamepadRawPressed(UINT n) const { return n < inputNS::MAX_CONTROLLERS ? rawPressed[n] : 0; }
    BYTE getGamepadLeftTrigger(UINT n) const { return pad(n).bLeftTrigger; }
    BYTE getGamepadRightTrigger(UINT n) const { return pad(n).bRightTrigger; }
    SHORT getGamepadThumbLX(UINT n) const { return pad(n).sThumbLX; }
    SHORT getGamepadThumbLY(UINT n) const { return pad(n).sThumbLY; }
    SHORT getGamepadThumbRX(UINT n) const { return pad(n).sThumbRX; }
    SHORT getGamepadThumbRY(UINT n) const { return pad(n).sThumbRY; }

    // Changes.
    void clearKeyPress(UINT key);
    // The presses of these buttons are taken: nothing later in the frame sees them.
    void clearGamepadButtonPress(UINT n, WORD buttons)
    {
        if (n < inputNS::MAX_CONTROLLERS) pressedButtons[n] &= static_cast<WORD>(~buttons);
    }
    void clearKeysDown();
    // The window lost the keyboard: the keys held now are let go somewhere else, and
    // their key-up messages never come here. Every key counts as up.
    void releaseKeys();
    void clearKeysPressed();
    // Controller n's buttons among these that are held now count as not held until
    // they have been let go: a press that already did its work does nothing more.
    void holdBackButtons(UINT n, WORD buttons);
    void clearMouse();
    void clearTextIn() { textIn.clear(); }
    void gamepadVibrateLeft(UINT n, WORD speed, float seconds);
    void gamepadVibrateRight(UINT n, WORD speed, float seconds);

private:
    // Controller n's last state; all zero for an index past the four.
    const XINPUT_GAMEPAD& pad(UINT n) const;
    void addStickDirections(XINPUT_GAMEPAD& gamepad) const;
    // Reads controller n, maps its buttons, adds the stick, takes out the held-back
    // buttons and notes the new presses.
    DWORD readController(DWORD n);

    bool keysDown[inputNS::KEYS_ARRAY_LEN];
    bool keysPressed[inputNS::KEYS_ARRAY_LEN];
    std::string textIn;
    char charIn;
    bool newLine;
    int mouseX, mouseY;
    int mouseRawX, mouseRawY;
    int mouseWheel;
    RAWINPUTDEVICE rawInputDevice[1];
    bool mouseCaptured;
    bool mouseLButton;
    bool mouseMButton;
    bool mouseRButton;
    bool mouseX1Button;
    bool mouseX2Button;
    ControllerState controllers[inputNS::MAX_CONTROLLERS];
    WORD heldBack[inputNS::MAX_CONTROLLERS] = {};
    std::array<BYTE, inputNS::KEYS_ARRAY_LEN> keyMap;
    std::array<WORD, 16> buttonMap;
    WORD rawButtons[inputNS::MAX_CONTROLLERS] = {};
    WORD pressedButtons[inputNS::MAX_CONTROLLERS] = {};
    WORD rawPressed[inputNS::MAX_CONTROLLERS] = {};
    UINT physicalKeyPressed = 0;
    Device device = Device::KEYBOARD;
    std::array<bool, inputNS::KEYS_ARRAY_LEN> physicalDown{};
    std::array<bool, inputNS::KEYS_ARRAY_LEN> pressedByTypingKey{};
    std::array<bool, inputNS::KEYS_ARRAY_LEN> physicalPressed{};
    int wheelTurned = 0; // since the last frame; a part of a notch waits for the rest
    int stickThreshold;
};
