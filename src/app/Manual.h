#pragma once
// The parts of the manual page and the README that describe the options and the
// controls, made from the tables the game itself runs on (the command line's options,
// the settings' actions with their default keys and buttons), so that no copy of
// them is ever written or kept up to date by hand.
//
// A document marks each such part with a line that holds "made from the code: NAME"
// and ends it with the next line that holds "end of what is made from the code";
// both lines stay, and everything between them is replaced.

#include <string>
#include <vector>

namespace manual {

// A part by name: "options", "keys" and "controller" in the manual page's markup;
// "readme-options" and "readme-controls" as Markdown tables; "text-controls" as plain
// text.
std::string part(const std::string& name);
std::vector<std::string> partNames();

// The document with every marked part made afresh. An unknown part's name, or a part
// left without its end, fills `error` and leaves the document as it was.
std::string fillParts(const std::string& document, std::string& error);

} // namespace manual
