/*
 * Builds the options and controls sections of the manual page, a Markdown README and a plain-text
 * README from the command line's option table and the default `Settings`, then splices them into a
 * document between marker lines. Each `Part` pairs a name with a function that renders it. `part`
 * looks a name up in the `parts` table and `fillParts` walks the document line by line, calling
 * `part` for every marked section. The troff helpers (`troff`, `bold`) and the wording helpers
 * (`sentence`, `joined`) are shared by all renderers, so each section escapes and phrases text the
 * same way.
 */
#include "Manual.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "CommandLine.h"
#include "engine/KeyNames.h"
#include "engine/Settings.h"

namespace manual {

namespace {

using settingsNS::Action;
using settingsNS::PadAction;

// `fillParts` looks for these anywhere in a line, so a mark can sit inside whatever comment syntax
// the document uses. The part's name runs from just after the start mark to the next space or tab,
// so text after that space is ignored.
constexpr const char* START_MARK = "made from the code: ";
constexpr const char* END_MARK = "end of what is made from the code";

// One fixed control: a row of `fixedControls`, which every renderer lists after the configurable
// actions.
struct Control {
    const char* keys;       // as a player reads them
    const char* controller; // the same on the first controller ("" for none)
    const char* what;
};

// What cannot be given to other keys: the game keeps these for itself.
constexpr Control fixedControls[] = {
    {"Escape", "", "leave a level for the title menu; in full screen the first press only gives the window back"},
    {"Alt+Enter", "", "full screen and back"},
    {"PageDown, Space, PageUp, Home, End", "RB, LB",
     "on the instructions page: a screenful down or up (the mouse wheel too), or to either end"},
    {"A-Z, 0-9", "D-pad, A and START", "your three initials on the level-end screens"},
};

// The manual page writes this after the controller list without passing it through `troff`, and
// the plain-text README wraps it as a row with an empty left column.
constexpr const char* PAD_INITIALS = "On the level-end screens the D-pad enters the initials: up and down turn the "
                                     "letter, right (or A) moves on, left goes back, and START (or A on the third "
                                     "letter) hands them in.";

// What the left stick does, with the dead zone a new settings file gives it.
std::string stickSentence()
{
    // A default-constructed `Settings` holds the values a new settings file is written with, so
    // the number printed is always the current default.
    return "Drives as the D-pad does, once it leans further than stick_dead_zone percent of its travel ("
           + std::to_string(Settings().stickDeadZone) + " in a new settings file).";
}

// Capitalises the first character and adds a full stop unless the text already ends with one. For
// example, "full screen and back" becomes "Full screen and back.". Empty text comes back
// unchanged, which also keeps `text[0]` and `back()` from being reached.
std::string sentence(std::string text)
{
    if (text.empty()) return text;
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text.back() == '.' ? text : text + ".";
}

// The default keys for one action, read from a fresh `Settings` and named as a player reads them,
// in the order the settings list them.
std::vector<std::string> keyNames(Action action)
{
    const Settings defaults;
    std::vector<std::string> names;
    for (UINT key : defaults.keys[static_cast<std::size_t>(action)]) names.push_back(KeyNames::keyName(key));
    return names;
}

// The default controller buttons for one pad action, turned into display names in the same way.
std::vector<std::string> buttonNames(PadAction action)
{
    const Settings defaults;
    std::vector<std::string> names;
    for (WORD bit : defaults.buttons[static_cast<std::size_t>(action)]) names.push_back(KeyNames::buttonDisplay(bit));
    return names;
}

// The controller's action that does what a keyboard action does; none for the console.
PadAction padActionFor(Action action)
{
    // Keyboard actions that have no controller counterpart fall to the default.
    switch (action) {
    case settingsNS::DRIVE_UP: return settingsNS::PAD_DRIVE_UP;
    case settingsNS::DRIVE_DOWN: return settingsNS::PAD_DRIVE_DOWN;
    case settingsNS::DRIVE_LEFT: return settingsNS::PAD_DRIVE_LEFT;
    case settingsNS::DRIVE_RIGHT: return settingsNS::PAD_DRIVE_RIGHT;
    case settingsNS::CHOOSE: return settingsNS::PAD_CHOOSE;
    case settingsNS::OBJECTIVES: return settingsNS::PAD_OBJECTIVES;
    case settingsNS::BIN: return settingsNS::PAD_BIN;
    case settingsNS::PAUSE: return settingsNS::PAD_PAUSE;
    // `PAD_ACTION_COUNT` is the "no counterpart" value that `readmeControls` tests for.
    default: return settingsNS::PAD_ACTION_COUNT;
    }
}

// The controller's actions that no key does.
bool padOnly(PadAction action)
{
    // A pad action is pad-only when no keyboard action maps to it. The check runs over every
    // keyboard action, each time it is called.
    for (int a = 0; a < settingsNS::ACTION_COUNT; ++a) {
        if (padActionFor(static_cast<Action>(a)) == action) return false;
    }
    return true;
}

// Wraps each word in `before` and `after` and puts " or " between the words. For example,
// {"W","Up"} with "\fB" and "\fR" gives "\fBW\fR or \fBUp\fR". An empty list gives an empty
// string.
std::string joined(const std::vector<std::string>& words, const std::string& before, const std::string& after)
{
    std::string text;
    for (const std::string& w : words) text += (text.empty() ? "" : " or ") + before + w + after;
    return text;
}

// Text as the manual's markup reads it: a backslash is the escape character, a minus
// sign is written \- (a plain "-" is a hyphen), and a line must not start a request.
std::string troff(const std::string& text, bool minusSigns = false)
{
    // Minus signs become \- only when `minusSigns` is set. That is done for option names and key
    // names, so a name such as --help prints as minus signs, while prose keeps its hyphens.
    std::string out;
    for (char c : text) {
        if (c == '\\') out += "\\e";
        else if (c == '-' && minusSigns) out += "\\-";
        else out += c;
    }
    // The check runs on the escaped text, so a leading backslash, already turned into \e, never
    // needs the \& guard.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
    return out;
}

// Key and button names in bold, each escaped with minus signs, joined with " or ".
std::string bold(const std::vector<std::string>& words)
{
    std::vector<std::string> escaped;
    for (const std::string& w : words) escaped.push_back(troff(w, true));
    return joined(escaped, "\\fB", "\\fR");
}

// One .TP paragraph per option: every spelling in bold, separated by commas, then the argument in
// italics, then the detail sentence.
std::string manualOptions()
{
    std::ostringstream out;
    for (const app::OptionHelp& option : app::CommandLine::options()) {
        std::string line;
        for (const std::string& name : option.spellings()) {
            line += (line.empty() ? "" : ", ") + std::string("\\fB") + troff(name, true) + "\\fR";
        }
        std::string detail = troff(option.detail);
        if (*option.argument) {
            line += std::string(" \\fI") + option.argument + "\\fR";
            const std::string argument = option.argument;
            // Each use of the argument's name in the detail is italicised. The next search starts
            // past the 6 characters of "\fI" and "\fR" that were just inserted, so the same
            // occurrence is never found again. For example, "DIR" at offset 10 becomes
            // "\fIDIR\fR", and the search resumes at 10+3+6=19.
            for (std::size_t at = detail.find(argument); at != std::string::npos;
                 at = detail.find(argument, at + argument.size() + 6)) {
                detail.replace(at, argument.size(), "\\fI" + argument + "\\fR");
            }
        }
        // .TP makes the first line the tag and the following line the indented paragraph under it.
        out << ".TP\n" << line << "\n" << detail << "\n";
    }
    return out.str();
}

// Lists every configurable action in action order, then the fixed controls.
std::string manualKeys()
{
    std::ostringstream out;
    out << "These are the keys a new settings file gives; the setting named after each\n"
           "changes it (see\n.BR FILES ).\n";
    // The action's setting name closes each entry in italic brackets, so the manual names the
    // setting that rebinds it.
    for (int a = 0; a < settingsNS::ACTION_COUNT; ++a) {
        const Action action = static_cast<Action>(a);
        out << ".TP\n"
            << bold(keyNames(action)) << "\n"
            << troff(sentence(Settings::actionDescription(action))) << "\n"
            << ".RI ( " << troff(Settings::actionName(action), true) << ")\n";
    }
    // .PP ends the tagged list before the fixed controls start their own.
    out << ".PP\nThe game keeps these keys for itself:\n";
    for (const Control& c : fixedControls) {
        out << ".TP\n\\fB" << troff(c.keys, true) << "\\fR\n" << troff(sentence(c.what)) << "\n";
    }
    return out.str();
}

// Every pad action with its default buttons, then the left stick and the initials sentence.
std::string manualController()
{
    std::ostringstream out;
    out << "The first controller plays beside the keyboard, with the buttons a new settings\n"
           "file gives; the setting named after each changes it.\n";
    // Every pad action is listed here, including those a key also does. `readmeControls`, by
    // contrast, puts shared actions on the keyboard row.
    for (int a = 0; a < settingsNS::PAD_ACTION_COUNT; ++a) {
        const PadAction action = static_cast<PadAction>(a);
        out << ".TP\n"
            << bold(buttonNames(action)) << "\n"
            << troff(sentence(Settings::padActionDescription(action))) << "\n"
            << ".RI ( " << troff(Settings::padActionName(action), true) << ")\n";
    }
    // The stick is written by hand rather than from a table, because its behaviour depends on the
    // dead-zone setting and not on a button list.
    out << ".TP\n\\fBLeft stick\\fR\n" << troff(stickSentence()) << "\n.PP\n" << PAD_INITIALS << "\n";
    return out.str();
}

// Markdown table of the options. Each spelling carries the argument, e.g. "`-d DIR`, `--data-dir
// DIR`". The detail is written raw, since Markdown needs no troff escaping.
std::string readmeOptions()
{
    std::ostringstream out;
    out << "| Option | What it does |\n|---|---|\n";
    for (const app::OptionHelp& option : app::CommandLine::options()) {
        std::string cell;
        for (std::string name : option.spellings()) {
            // `name` is a copy, so appending the argument leaves the option table untouched.
            if (*option.argument) name += std::string(" ") + option.argument;
            cell += (cell.empty() ? "`" : ", `") + name + "`";
        }
        out << "| " << cell << " | " << option.detail << " |\n";
    }
    return out.str();
}

// One row per keyboard action, with its controller buttons beside it. Next come rows for pad-only
// actions with an empty keys cell, then the stick and the fixed controls.
std::string readmeControls()
{
    std::ostringstream out;
    out << "| Keys | Controller | What it does |\n|---|---|---|\n";
    for (int a = 0; a < settingsNS::ACTION_COUNT; ++a) {
        const Action action = static_cast<Action>(a);
        const PadAction pad = padActionFor(action);
        // The settings that rebind the row: the keyboard one always, plus the controller one when
        // `padActionFor` finds a counterpart. For example: "`drive_up`, `pad_drive_up`".
        const std::string settings = std::string("`") + Settings::actionName(action) + "`"
                                     + (pad == settingsNS::PAD_ACTION_COUNT ? "" : std::string(", `") + Settings::padActionName(pad) + "`");
        out << "| " << joined(keyNames(action), "", "") << " | "
            << (pad == settingsNS::PAD_ACTION_COUNT ? "" : joined(buttonNames(pad), "", "")) << " | "
            << sentence(Settings::actionDescription(action) + (" (" + settings + ")")) << " |\n";
    }
    // Pad actions shared with a key already appeared on that key's row, so only pad-only ones get
    // a row of their own.
    for (int a = 0; a < settingsNS::PAD_ACTION_COUNT; ++a) {
        const PadAction pad = static_cast<PadAction>(a);
        if (!padOnly(pad)) continue;
        out << "|  | " << joined(buttonNames(pad), "", "") << " | "
            << sentence(Settings::padActionDescription(pad) + std::string(" (`") + Settings::padActionName(pad) + "`)")
            << " |\n";
    }
    out << "|  | Left stick | " << stickSentence() << " |\n";
    for (const Control& c : fixedControls) {
        out << "| " << c.keys << " | " << c.controller << " | " << sentence(c.what) << " |\n";
    }
    return out.str();
}

// Plain text in two columns, for a README that is read as it stands.
std::string textControls()
{
    std::ostringstream out;
    // The text wraps at 80 columns, under its own column.
    const auto row = [&](const std::string& left, const std::string& what) {
        // The descriptions start at column 30 and wrap before column 80.
        constexpr std::size_t indent = 30, width = 80;
        std::string line = "  " + left;
        // Pads the left text out to column 30. When the left text is longer, it pads only two
        // spaces past it instead. For example, "  Escape" (8 characters) is padded to 30, and a
        // 40-character key list is padded to 42.
        line.resize(std::max<std::size_t>(line.size() + 2, indent), ' ');
        std::istringstream words(sentence(what));
        bool first = true;
        // The first word always goes on the current line, even past column 80, so a long left
        // column never produces an empty first line.
        for (std::string word; words >> word; first = false) {
            if (!first && line.size() + 1 + word.size() > width) {
                out << line << "\n";
                // Continuation lines start with 30 spaces, so they line up under the description
                // column, not under the keys.
                line = std::string(indent, ' ') + word;
            } else {
                line += (first ? "" : " ") + word;
            }
        }
        out << line << "\n";
    };
    // The settings name sits in brackets after each description, and the two-column layout shows
    // keys on the left.
    out << "Keys (as a new settings file gives them; the setting named in brackets changes them):\n";
    for (int a = 0; a < settingsNS::ACTION_COUNT; ++a) {
        const Action action = static_cast<Action>(a);
        row(joined(keyNames(action), "", ""),
            std::string(Settings::actionDescription(action)) + " (" + Settings::actionName(action) + ")");
    }
    for (const Control& c : fixedControls) row(c.keys, c.what);
    out << "\nThe first controller (as a new settings file gives it):\n";
    for (int a = 0; a < settingsNS::PAD_ACTION_COUNT; ++a) {
        const PadAction action = static_cast<PadAction>(a);
        row(joined(buttonNames(action), "", ""),
            std::string(Settings::padActionDescription(action)) + " (" + Settings::padActionName(action) + ")");
    }
    row("Left stick", stickSentence());
    row("", PAD_INITIALS);
    return out.str();
}

// A renderable section: the name used in a document's start mark and the function that makes its
// text.
struct Part {
    const char* name;
    std::string (*make)();
};

// Every name `partNames`, `part` and `fillParts` accept. A new section must be added here to be
// reachable.
constexpr Part parts[] = {
    {"options", manualOptions},
    {"keys", manualKeys},
    {"controller", manualController},
    {"readme-options", readmeOptions},
    {"readme-controls", readmeControls},
    {"text-controls", textControls},
};

} // namespace

// Names in table order.
std::vector<std::string> partNames()
{
    std::vector<std::string> names;
    for (const Part& p : parts) names.push_back(p.name);
    return names;
}

// Linear search over `parts`. The part is rendered afresh on each call.
std::string part(const std::string& name)
{
    for (const Part& p : parts) {
        if (name == p.name) return p.make();
    }
    // An unknown name gives an empty string, which `fillParts` takes to mean no such part.
    return {};
}

// Copies the document line by line. A start-mark line is copied, the old lines after it are
// dropped, and at the end-mark line the freshly made part is written before that line is copied.
// `started` keeps the start mark's line number for the "no end" message.
std::string fillParts(const std::string& document, std::string& error)
{
    std::istringstream lines(document);
    std::string result, line, inside;
    int number = 0, started = 0;
    while (std::getline(lines, line)) {
        ++number;
        // True only when the line just read hit the end of input without a newline. Leaving the
        // "\n" off that line keeps a document without a final newline byte-for-byte unchanged.
        const bool last = lines.eof();
        // Inside a part, every line up to the end mark is dropped. A start mark found there is not
        // treated as a new part.
        if (!inside.empty()) {
            if (line.find(END_MARK) == std::string::npos) continue;
            // The made part is inserted before the end mark. The part's own text ends with its own
            // newline.
            result += part(inside);
            inside.clear();
        } else if (const std::size_t at = line.find(START_MARK); at != std::string::npos) {
            std::string name = line.substr(at + std::string(START_MARK).size());
            // When no space or tab follows the name, `end` is npos and `substr` keeps the rest of
            // the line.
            const std::size_t end = name.find_first_of(" \t");
            name = name.substr(0, end);
            // A name is checked by rendering it. On an error the untouched document is returned,
            // so a caller writing the result back changes nothing.
            if (part(name).empty()) {
                error = "line " + std::to_string(number) + ": no part is called '" + name + "'";
                return document;
            }
            inside = name;
            started = number;
        }
        // Lines outside parts, the start mark and the end mark all reach here.
        result += line;
        if (!last) result += "\n";
    }
    // Input ran out while still inside a part. The error names the start mark's line.
    if (!inside.empty()) {
        error = "line " + std::to_string(started) + ": the part '" + inside + "' has no end";
        return document;
    }
    return result;
}

} // namespace manual
