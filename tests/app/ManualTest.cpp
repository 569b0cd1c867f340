/*
 * Checks the manual's generated parts against the tables they are made from. CommandLine::options
 * lists each option and its spellings, usage builds the --help text from it, and manual::part
 * renders a named part either as man-page markup ("options", "keys", "controller") or as README
 * markdown ("readme-options", "readme-controls"). fillParts replaces the text between marker lines
 * in a document with the current parts. The settings' action names, default keys and stick dead
 * zone are read here too, so a change to any of those tables that the parts do not follow fails
 * one of these tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Manual.h"
#include "engine/KeyNames.h"
#include "engine/Settings.h"

namespace {

using settingsNS::Action;

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Every option the table describes is one the program takes, under each of its names,
// and --help shows it: the table cannot promise an option that does not exist.
TEST(Manual, EveryDescribedOptionIsTakenAndShownByHelp)
{
    // usage takes the program's name as it should appear in the help text.
    const std::string help = app::CommandLine::usage("aislerun");
    for (const app::OptionHelp& option : app::CommandLine::options()) {
        for (const std::string& name : option.spellings()) {
            // Each spelling is parsed on its own, as if it were the only option on the command
            // line.
            std::vector<const char*> arguments = {"aislerun", name.c_str()};
            // `argument` is a C string, and a non-empty one means the option takes a value, so a
            // placeholder folder follows.
            if (*option.argument) arguments.push_back("some-folder");
            const app::CommandLine line = app::CommandLine::parse(static_cast<int>(arguments.size()), arguments.data());
            // Any action except usageError passes; the parse error is printed when it fails.
            EXPECT_NE(line.action, app::CommandLine::Action::usageError) << name << ": " << line.error;
        }
        // The help text must hold the name, a space, then the argument's name, for example
        // "--data-dir DIR".
        EXPECT_TRUE(has(help, std::string(option.name) + (*option.argument ? std::string(" ") + option.argument : "")))
            << option.name;
        EXPECT_TRUE(has(help, option.summary)) << option.name;
    }
}

// Each part names what the tables hold: every option, every action with its setting
// and default keys, every controller button an action has, the stick's dead zone.
TEST(Manual, PartsFollowTheTables)
{
    const std::string options = manual::part("options"), readmeOptions = manual::part("readme-options");
    for (const app::OptionHelp& option : app::CommandLine::options()) {
        EXPECT_TRUE(has(readmeOptions, option.detail)) << option.name;
        EXPECT_TRUE(has(readmeOptions, "`" + std::string(option.name))) << option.name;
    }
    // Man markup escapes each hyphen as \- and sets option names in bold (\fB…\fR) and argument
    // names in italic (\fI).
    EXPECT_TRUE(has(options, "\\fB\\-\\-data\\-dir\\fR \\fIDIR\\fR")) << options;
    EXPECT_TRUE(has(options, "\\fB\\-h\\fR, \\fB\\-\\-help\\fR")) << options;

    const std::string keys = manual::part("keys"), controls = manual::part("readme-controls");
    const Settings defaults;
    // Actions are walked by number, which relies on them running from 0 to ACTION_COUNT - 1.
    for (int a = 0; a < settingsNS::ACTION_COUNT; ++a) {
        const Action action = static_cast<Action>(a);
        const std::string setting = Settings::actionName(action);
        EXPECT_TRUE(has(controls, "`" + setting + "`")) << setting;
        std::string escaped;
        // Escapes hyphens the way the man markup does, so a name "a-b" is looked for as "a\-b".
        for (char c : setting) escaped += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_TRUE(has(keys, ".RI ( " + escaped + ")")) << setting;
        // defaults.keys is indexed by action, and each default key must appear in bold under the
        // name KeyNames gives it.
        for (UINT key : defaults.keys[static_cast<std::size_t>(a)]) {
            EXPECT_TRUE(has(keys, "\\fB" + KeyNames::keyName(key) + "\\fR")) << setting;
        }
    }
    // An action with two default keys lists them joined by "or", in both the man page and the
    // README table.
    EXPECT_TRUE(has(keys, "\\fBHome\\fR or \\fBP\\fR")) << keys;
    EXPECT_TRUE(has(controls, "| Home or P | START | Pause and carry on")) << controls;

    const std::string pad = manual::part("controller");
    EXPECT_TRUE(has(pad, "\\fBA\\fR\nChoose on the menus")) << pad;
    EXPECT_TRUE(has(pad, "\\fBSTART\\fR\nPause and carry on")) << pad;
    EXPECT_TRUE(has(pad, "\\fBD\\-pad up\\fR\nDrive the trolley up")) << pad;
    EXPECT_TRUE(has(pad, "\\fBLeft stick\\fR\nDrives as the D-pad does")) << pad;
    // The dead zone's default is written in decimal, exactly as std::to_string prints it.
    EXPECT_TRUE(has(pad, "(" + std::to_string(defaults.stickDeadZone) + " in a new settings file)")) << pad;
    EXPECT_TRUE(has(controls, "| Enter | A | Choose on the menus")) << controls;
}

// No line of the manual's markup may start a request by accident, whatever the text.
TEST(Manual, ManualPartsStartNoLineWithAStrayRequest)
{
    // Only the three man-page parts are scanned, since troff treats a line starting with '.' or
    // '\'' as a request.
    for (const std::string name : {"options", "keys", "controller"}) {
        const std::string text = manual::part(name);
        ASSERT_FALSE(text.empty()) << name;
        std::size_t start = 0;
        while (start < text.size()) {
            // The last line may have no newline; end is then npos and substr takes the rest of the
            // text.
            const std::size_t end = text.find('\n', start);
            const std::string line = text.substr(start, end - start);
            if (!line.empty() && (line[0] == '.' || line[0] == '\'')) {
                // The request's name runs from after the control character to the first space, so
                // ".RI ( x)" gives "RI", and a line with no space gives everything after the dot.
                const std::string request = line.substr(1, line.find(' ') - 1);
                EXPECT_TRUE(request == "TP" || request == "PP" || request == "RI" || request == "B" || request == "BR")
                    << name << ": " << line;
            }
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
}

TEST(Manual, FillsOnlyTheMarkedPartsAndKeepsTheMarks)
{
    // A README-style document with one marked part, with text before it and after it.
    const std::string document = "# Title\n"
                                 "<!-- made from the code: readme-options -->\n"
                                 "| old | table |\n"
                                 "<!-- end of what is made from the code -->\n"
                                 "After.\n";
    std::string error;
    const std::string filled = manual::fillParts(document, error);
    EXPECT_EQ(error, "");
    // Only the lines between the marks are replaced; both mark lines and the text around them
    // stay.
    EXPECT_EQ(filled, "# Title\n<!-- made from the code: readme-options -->\n" + manual::part("readme-options")
                          + "<!-- end of what is made from the code -->\nAfter.\n");
    // Filling again changes nothing: a document up to date stays as it is.
    EXPECT_EQ(manual::fillParts(filled, error), filled);
    // A document with no marks comes back unchanged and sets no error.
    EXPECT_EQ(manual::fillParts("no parts at all", error), "no parts at all");
    EXPECT_EQ(error, "");
}

TEST(Manual, RefusesAnUnknownPartOrOneWithoutItsEnd)
{
    // Each case pairs a broken document with the exact error fillParts must give.
    const struct {
        const char* document;
        const char* error;
    } cases[] = {
        {"a\n.\\\" made from the code: keyz\n.\\\" end of what is made from the code\n",
         "line 2: no part is called 'keyz'"},
        {"a\nb\n<!-- made from the code: readme-controls -->\n| kept |\n", "line 3: the part 'readme-controls' has no end"},
    };
    for (const auto& c : cases) {
        std::string error;
        // On an error the document comes back untouched, and the error gives the 1-based line of
        // the opening mark: a man-page comment mark in the first case, a README mark in the
        // second.
        EXPECT_EQ(manual::fillParts(c.document, error), c.document);
        EXPECT_EQ(error, c.error);
    }
}

} // namespace
