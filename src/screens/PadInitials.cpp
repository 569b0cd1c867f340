#include "PadInitials.h"

#include "platform/XInput.h"

namespace {
constexpr WORD ENTRY_BUTTONS = XINPUT_GAMEPAD_DPAD_UP | XINPUT_GAMEPAD_DPAD_DOWN | XINPUT_GAMEPAD_DPAD_LEFT
                               | XINPUT_GAMEPAD_DPAD_RIGHT | XINPUT_GAMEPAD_A;
}

void PadInitials::restart()
{
    fresh = true;
    drop();
}

void PadInitials::drop()
{
    started = false;
    letters.clear();
    at = 0;
    heldFor = repeatIn = 0;
}

void PadInitials::turn(int step)
{
    char& letter = letters[static_cast<std::size_t>(at)];
    letter = static_cast<char>('A' + ((letter - 'A' + step + 26) % 26));
}

PadInitials::Result PadInitials::update(WORD buttons, float frameTime)
{
    if (fresh) {
        fresh = false;
        previous = buttons;
        return NOTHING;
    }
    const WORD pressed = static_cast<WORD>(buttons & ~previous);
    previous = buttons;

    // A held up or down turns the letter again and again, like a held key.
    const WORD turning = buttons & (XINPUT_GAMEPAD_DPAD_UP | XINPUT_GAMEPAD_DPAD_DOWN);
    bool repeat = false;
    // Frame times add up with rounding errors; a hair's breadth counts as there.
    constexpr float NEARLY = 1e-4f;
    if (turning && !(pressed & turning) && started) {
        const bool waiting = heldFor < padInitialsNS::REPEAT_AFTER - NEARLY;
        heldFor += frameTime;
        if (waiting && heldFor >= padInitialsNS::REPEAT_AFTER - NEARLY) {
            repeat = true;
            repeatIn = padInitialsNS::REPEAT_EVERY;
        } else if (!waiting) {
            repeatIn -= frameTime;
            if (repeatIn <= NEARLY) {
                repeat = true;
                repeatIn += padInitialsNS::REPEAT_EVERY;
            }
        }
    } else {
        heldFor = 0;
        repeatIn = 0;
    }

    if (!(pressed & ENTRY_BUTTONS) && !repeat) return NOTHING;

    if (!started) {
        // The first press shows the first letter: up starts at A, down at Z.
        started = true;
        letters.assign(1, (pressed & XINPUT_GAMEPAD_DPAD_DOWN) ? 'Z' : 'A');
        at = 0;
        return CHANGED;
    }
    const WORD act = repeat ? turning : pressed;
    if (act & XINPUT_GAMEPAD_DPAD_UP) turn(1);
    if (act & XINPUT_GAMEPAD_DPAD_DOWN) turn(-1);
    if (act & XINPUT_GAMEPAD_DPAD_LEFT) {
        if (at > 0) --at;
    }
    if (act & (XINPUT_GAMEPAD_DPAD_RIGHT | XINPUT_GAMEPAD_A)) {
        if ((act & XINPUT_GAMEPAD_A) && at == padInitialsNS::LETTERS - 1) return SUBMIT;
        if (at < padInitialsNS::LETTERS - 1) {
            ++at;
            // A new place starts at A; one visited before keeps its letter.
            if (static_cast<int>(letters.size()) <= at) letters += 'A';
        }
    }
    return CHANGED;
}
