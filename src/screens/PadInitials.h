#pragma once
// Initials entered with a controller, arcade style: up and down turn the letter at
// the cursor, right moves on to the next letter, left goes back, and A on the last
// letter hands the name in (START hands it in from anywhere; the screen sees to that).
// Only presses count: a button already held when entry starts does nothing until it
// is let go, and a held up or down repeats after a moment.

#include <string>

#include "platform/WinTypes.h"

namespace padInitialsNS {
constexpr int LETTERS = 3;
constexpr float REPEAT_AFTER = 0.4f;  // seconds a held up or down waits before repeating
constexpr float REPEAT_EVERY = 0.12f;
} // namespace padInitialsNS

class PadInitials {
public:
    enum Result { NOTHING, CHANGED, SUBMIT };

    // Starts again with no name; the next update only learns what is already held.
    void restart();
    // One frame of the first controller's buttons.
    Result update(WORD buttons, float frameTime);
    // Forget the pad's name (the keyboard took over).
    void drop();

    // The pad has started a name: the screen shows and hands in this one.
    bool active() const { return started; }
    const std::string& name() const { return letters; }
    int cursor() const { return at; }

private:
    void turn(int step);

    bool fresh = true;
    bool started = false;
    WORD previous = 0;
    float heldFor = 0;
    float repeatIn = 0;
    std::string letters;
    int at = 0;
};
