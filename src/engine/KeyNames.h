#pragma once
// The names of the keyboard's keys and the controller's buttons, in one place: the
// name a settings file writes, the other spellings it and the replay scripts read
// ("Return" and "RETURN" for Enter, "OEM_3" for Backquote), and the short name a
// screen shows in a prompt ("Esc", "PgUp", "LB"). Names are read in any case.

#include <string>
#include <vector>

#include "platform/WinTypes.h"

class KeyNames {
public:
    struct Key {
        UINT code;             // virtual-key code
        std::string name;      // as a settings file writes it: "Enter", "Backquote", "F5"
        std::string display;   // as a screen shows it: "Enter", "`", "F5"
        std::vector<std::string> aliases;
    };
    struct Button {
        WORD bit;              // the controller's button bit
        std::string name;      // "A", "START", "LSHOULDER"
        std::string display;   // "A", "START", "LB"
        std::vector<std::string> aliases;
    };

    // Every key with a name, in the order a list of them reads best.
    static const std::vector<Key>& keys();
    // Every button, one bit each.
    static const std::vector<Button>& buttons();

    // The key a name stands for: its name, any alias, or a letter or digit; 0 for none.
    static UINT keyCode(const std::string& name);
    // The name a settings file writes for a key, and the one a screen shows; "" for
    // a key without one.
    static std::string keyName(UINT key);
    static std::string keyDisplay(UINT key);

    // The button bit a name stands for; 0 for none.
    static WORD buttonBit(const std::string& name);
    // The name and the shown name of one button bit; "" for anything else.
    static std::string buttonName(WORD bit);
    static std::string buttonDisplay(WORD bit);
};
