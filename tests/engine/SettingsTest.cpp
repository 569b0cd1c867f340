/*
 * Exercises Settings from each side the game uses: parse() of a settings file's text with its
 * problem messages, defaultFileText(), keyMap() and buttonMap() handed to Input, giveKey() and
 * giveButton() as the Options screen calls them, fileText() rewriting a player's file, and load()
 * on real folders. Most cases compare one summary line holding every setting with the summary of a
 * default Settings in which a few pieces are replaced. Any setting that changes unexpectedly
 * therefore shows as a mismatch. Parse problems must match in number and in order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>

#include "engine/Input.h"
#include "engine/KeyNames.h"
#include "engine/Settings.h"
#include "platform/Messages.h"
#include "support/TestSupport.h"

namespace {

using settingsNS::Action;

// Joins the names of an action's keys with commas in stored order, so the default pause keys read
// Home,P and an action with no keys gives an empty string.
std::string keysOf(const Settings& s, Action action)
{
    std::string text;
    for (UINT key : s.keys[static_cast<std::size_t>(action)]) text += (text.empty() ? "" : ",") + KeyNames::keyName(key);
    return text;
}

// The same for a pad action's buttons, giving names such as RSHOULDER.
std::string buttonsOf(const Settings& s, settingsNS::PadAction action)
{
    std::string text;
    for (WORD bit : s.buttons[static_cast<std::size_t>(action)]) {
        text += (text.empty() ? "" : ",") + KeyNames::buttonName(bit);
    }
    return text;
}

// Every setting as one line, so a case can say what it expects of all of them.
std::string summary(const Settings& s)
{
    // The labels and field order are relied on: the parser and rewrite checks replace pieces such
    // as "music=100" by their exact text.
    std::string text = std::string("full=") + (s.fullScreen ? "yes" : "no") + " shape=" + (s.stretch ? "stretch" : "keep")
                       + " vsync=" + (s.vsync ? "yes" : "no") + " music=" + std::to_string(s.musicVolume)
                       + " effects=" + std::to_string(s.effectsVolume) + " dead=" + std::to_string(s.stickDeadZone);
    // Walks the actions by index up to the count, casting each to the enum, and adds it as
    // name=keys, for example key_pause=Home,P.
    for (int a = 0; a < settingsNS::ACTION_COUNT; ++a) {
        text += std::string(" ") + Settings::actionName(static_cast<Action>(a)) + "=" + keysOf(s, static_cast<Action>(a));
    }
    for (int a = 0; a < settingsNS::PAD_ACTION_COUNT; ++a) {
        const auto action = static_cast<settingsNS::PadAction>(a);
        text += std::string(" ") + Settings::padActionName(action) + "=" + buttonsOf(s, action);
    }
    return text;
}

// Puts each problem on its own line so that a failing count shows every message.
std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Built once from a default-constructed Settings; every case's expected line starts from this one.
const std::string defaults = summary(Settings());

// One parser case: the file text, the summary edits it should cause and the problem messages it
// should give.
struct ParseCase {
    const char* name;
    const char* text;
    // What changes from the defaults, as "from" -> "to" pieces of the summary line.
    std::vector<std::pair<std::string, std::string>> changes;
    // Each problem expected, in order: a piece of its message.
    std::vector<std::string> problems;
};

class SettingsParser : public ::testing::TestWithParam<ParseCase> {};

// Parses into a fresh Settings, so anything the text does not set must keep its default.
TEST_P(SettingsParser, UsesGoodLinesAndReportsEachBadOneOnceWithItsLine)
{
    const ParseCase& c = GetParam();
    Settings s;
    std::vector<std::string> problems;
    s.parse(c.text, problems);
    std::string expected = defaults;
    // Each change replaces the first occurrence of its piece; the ASSERT stops the case when a
    // piece is not in the line, so a mistyped piece cannot pass unnoticed. For GoodValues,
    // "music=100" becomes "music=50".
    for (const auto& [from, to] : c.changes) {
        const std::size_t at = expected.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        expected.replace(at, from.size(), to);
    }
    EXPECT_EQ(summary(s), expected);
    // The count must match exactly; each message then only has to contain its expected piece, in
    // the order reported.
    ASSERT_EQ(problems.size(), c.problems.size()) << joined(problems);
    for (std::size_t i = 0; i < problems.size(); ++i) EXPECT_NE(problems[i].find(c.problems[i]), std::string::npos) << problems[i];
}

// Each case is named by its name field. The cases fix these rules: a bad, empty or out-of-range
// value keeps the default; a repeated setting is ignored even when the earlier line was itself
// rejected (stick_dead_zone 91 then 0); the first line to take a key keeps it; a default key taken
// by another action is left out, with a note that has no line number and comes after the line
// problems; a line that would leave another action keyless gives way; pad actions may end up with
// no button.
INSTANTIATE_TEST_SUITE_P(
    Settings, SettingsParser,
    ::testing::Values(
        ParseCase{"EmptyFileKeepsEveryDefault", "", {}, {}},
        ParseCase{"CommentsAndBlankLinesAreNothing", "# full_screen = yes\n\n   \n  # music_volume = 3\n", {}, {}},
        ParseCase{"GoodValues",
                  "full_screen = yes\nvsync=on\n  music_volume = 50   # half\neffects_volume = 0\nstick_dead_zone = 40\n"
                  "key_pause = F5, Space\nkey_drive_up = w, Up\nKEY_BIN = n\n",
                  {{"full=no", "full=yes"},
                   {"vsync=no", "vsync=yes"},
                   {"music=100", "music=50"},
                   {"effects=100", "effects=0"},
                   {"dead=24", "dead=40"},
                   {"key_pause=Home,P", "key_pause=F5,Space"},
                   {"key_drive_up=Up", "key_drive_up=W,Up"},
                   {"key_bin=Y", "key_bin=N"}},
                  {}},
        ParseCase{"BadValuesKeepTheirDefaults",
                  "full_screen = maybe\nmusic_volume = loud\neffects_volume = -5\nkey_choose = Hyper\nkey_pause =\n"
                  "key_console = Escape\nstick_dead_zone = 24.5\n",
                  {},
                  {"line 1: 'maybe' is not a value for full_screen (yes or no); using the default, no",
                   "line 2: 'loud' is not a value for music_volume", "line 3: '-5'", "line 4: 'Hyper' is not a value for key_choose (no key is called 'Hyper'); using the default, Enter",
                   "line 5: '' is not a value for key_pause (give at least one key); using the default, Home, P",
                   "line 6: 'Escape' is not a value for key_console (Escape is kept", "line 7: '24.5'"}},
        ParseCase{"KeysReadByAnyOfTheirSpellings", "key_choose = RETURN, space\nkey_bin = Next\nkey_console = oem_3, f2\n",
                  {{"key_choose=Enter", "key_choose=Enter,Space"},
                   {"key_bin=Y", "key_bin=PageDown"},
                   {"key_console=Backquote", "key_console=Backquote,F2"}},
                  {}},
        ParseCase{"EscapeAndAltAreRefusedHoweverSpelled", "key_pause = ESCAPE\nkey_bin = N, Menu\n",
                  {},
                  {"line 1: 'ESCAPE' is not a value for key_pause (ESCAPE is kept for leaving a level and the window mode); "
                   "using the default, Home, P",
                   "line 2: 'N, Menu' is not a value for key_bin (Menu is kept for leaving a level and the window mode); "
                   "using the default, Y"}},
        ParseCase{"OutOfRangeKeepsTheDefault",
                  "music_volume = 101\neffects_volume = 100\nstick_dead_zone = 91\nstick_dead_zone = 0\n",
                  {},
                  {"line 1: '101' is not a value for music_volume (a whole number from 0 to 100); using the default, 100",
                   "line 3: '91' is not a value for stick_dead_zone (a whole number from 0 to 90); using the default, 24",
                   "line 4: stick_dead_zone was already set on line 3"}},
        ParseCase{"EdgesOfTheRangesAreGood", "music_volume = 0\neffects_volume = 100\nstick_dead_zone = 90\n",
                  {{"music=100", "music=0"}, {"dead=24", "dead=90"}},
                  {}},
        ParseCase{"ADuplicateKeepsTheFirst", "music_volume = 30\nmusic_volume = 80\n",
                  {{"music=100", "music=30"}},
                  {"line 2: music_volume was already set on line 1; this line is ignored"}},
        ParseCase{"MissingEqualsAndUnknownNames", "full_screen yes\nvolume = 5\nmusic_volume = 20\n",
                  {{"music=100", "music=20"}},
                  {"line 1: 'full_screen yes' is not of the form name = value", "line 2: there is no setting called 'volume'"}},
        ParseCase{"AKeyTakenByAnotherActionGoesBackToTheDefault", "key_pause = Home\nkey_bin = Home, N\n",
                  {{"key_pause=Home,P", "key_pause=Home"}},
                  {"line 2: 'Home, N' is not a value for key_bin (Home is already the key for pause); using the default"}},
        ParseCase{"ADefaultKeyTakenByTheFileIsLeftOut", "key_choose = P\n",
                  {{"key_choose=Enter", "key_choose=P"}, {"key_pause=Home,P", "key_pause=Home"}},
                  {"key_pause: the default P is already the key for choose, so it is left out"}},
        // Choosing on the menus must keep a key: the line that took its only one gives way.
        ParseCase{"ALineTakingTheOnlyKeyOfAnotherActionGivesWay", "key_pause = Enter\n", {},
                  {"line 1: 'Enter' is not a value for key_pause (Enter is the only key left for choose); using the "
                   "default"}},
        ParseCase{"OnlyTheLinesThatStarveAnotherActionGiveWay", "key_bin = Up, B\nkey_objectives = B\n",
                  {{"key_objectives=O", "key_objectives=B"}},
                  {"line 1: 'Up, B' is not a value for key_bin (Up is the only key left for drive_up); using the "
                   "default"}},
        ParseCase{"AByteOrderMarkBeforeTheFirstLine", "\xEF\xBB\xBFmusic_volume = 30\n", {{"music=100", "music=30"}}, {}},
        ParseCase{"ButtonsAndThePictureShape",
                  "picture_shape = Stretch\npad_pause = rb, START\npad_choose = B\npad_leave = ltHumb\n",
                  {{"shape=keep", "shape=stretch"},
                   {"pad_pause=START", "pad_pause=RSHOULDER,START"},
                   {"pad_choose=A", "pad_choose=B"},
                   {"pad_leave=BACK", "pad_leave=LTHUMB"},
                   // RB went to pause: page down, whose default it was, is left without it.
                   {"pad_page_down=RSHOULDER", "pad_page_down="}},
                  {"pad_page_down: the default RSHOULDER is already the button for pause, so it is left out"}},
        ParseCase{"BadButtonsAndShapesKeepTheirDefaults",
                  "picture_shape = round\npad_bin = Z\npad_objectives =\npad_pause = A, B, X, Y, LB\npad_choose = X\n",
                  {{"pad_choose=A", "pad_choose=X"}, {"pad_bin=X", "pad_bin="}},
                  {"line 1: 'round' is not a value for picture_shape (keep or stretch); using the default, keep",
                   "line 2: 'Z' is not a value for pad_bin (no button is called 'Z'); using the default, X",
                   "line 3: '' is not a value for pad_objectives (give at least one button); using the default, Y",
                   "line 4: 'A, B, X, Y, LB' is not a value for pad_pause (at most 4 buttons); using the default, START",
                   "pad_bin: the default X is already the button for choose, so it is left out"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Parsing defaultFileText over changed values must set every setting back with no problem, so the
// file spells out every default.
TEST(Settings, TheDefaultFileReadsBackAsTheDefaultsAndExplainsEverySetting)
{
    const std::string text = Settings::defaultFileText();
    Settings s;
    s.fullScreen = true; // so that reading the file must set it back
    s.musicVolume = 7;
    std::vector<std::string> problems;
    s.parse(text, problems);
    EXPECT_TRUE(problems.empty()) << joined(problems);
    EXPECT_EQ(summary(s), defaults);
    // Each line must stand whole in the text, with a newline on both sides.
    for (const char* line : {"full_screen = no", "vsync = no", "music_volume = 100", "effects_volume = 100",
                             "key_pause = Home, P", "key_console = Backquote", "key_choose = Enter", "stick_dead_zone = 24",
                             "picture_shape = keep", "pad_choose = A", "pad_pause = START", "pad_leave = BACK",
                             "pad_page_down = RSHOULDER"}) {
        EXPECT_NE(text.find(std::string("\n") + line + "\n"), std::string::npos) << line;
    }
    // Every setting line has its own comment just before it or in the block above.
    EXPECT_GE(std::count(text.begin(), text.end(), '#'), 14);
}

// The keys reach the game as the keys its code listens to.
TEST(Settings, TheKeyMapSendsEachKeyToItsActionAndDropsKeysMovedAway)
{
    Settings s;
    std::vector<std::string> problems;
    s.parse("key_drive_up = W\nkey_pause = Home, P\n", problems);
    Input input;
    // keyMap() turns the parsed bindings into the table Input uses to pass each pressed key on as
    // the key the game's code listens to for its action.
    input.setKeyMap(s.keyMap());

    // W is drive_up's key now, so it arrives as VK_UP and W itself is never seen down.
    input.keyDown('W');
    EXPECT_TRUE(input.isKeyDown(VK_UP));
    EXPECT_FALSE(input.isKeyDown('W'));
    input.keyUp('W');
    EXPECT_FALSE(input.isKeyDown(VK_UP));

    // Clears the pressed flags so the following checks see only the presses after this.
    input.clearKeysPressed();
    input.keyDown(VK_UP); // given away: it does nothing now
    EXPECT_FALSE(input.wasKeyPressed(VK_UP));
    EXPECT_FALSE(input.isKeyDown(VK_UP));

    // P is pause's second key and comes through as VK_HOME; wasPressedByTypingKey tells this press
    // apart from a press of Home itself, as the next lines show.
    input.keyDown('P');
    EXPECT_TRUE(input.wasKeyPressed(VK_HOME));
    EXPECT_TRUE(input.wasPressedByTypingKey(VK_HOME));
    input.clearKeysPressed();
    input.keyDown(VK_HOME);
    EXPECT_TRUE(input.wasKeyPressed(VK_HOME));
    EXPECT_FALSE(input.wasPressedByTypingKey(VK_HOME));
    // Both held: letting one go keeps the action held.
    input.keyUp('P');
    // P was never released before Home went down, so two keys hold the action here; VK_HOME goes
    // up only with the last of them.
    EXPECT_TRUE(input.isKeyDown(VK_HOME));
    input.keyUp(VK_HOME);
    EXPECT_FALSE(input.isKeyDown(VK_HOME));

    input.keyDown(VK_SPACE); // nothing to do with any action: itself
    EXPECT_TRUE(input.isKeyDown(VK_SPACE));
}

// The buttons reach the game as the buttons its code listens to, as the keys do.
TEST(Settings, TheButtonMapSendsEachButtonToItsActionAndDropsButtonsMovedAway)
{
    Settings s;
    std::vector<std::string> problems;
    s.parse("pad_pause = RB\npad_objectives = B\n", problems);
    // buttonMap() is indexed by bit position: map[i] is what controller bit 1 << i reaches the
    // game as, and 0 means it reaches it as nothing.
    const auto map = s.buttonMap();
    // Finds the entry for a one-bit mask; 0xFFFF comes back for a bit with no entry, so such a bit
    // fails every check below.
    const auto of = [&](WORD bit) {
        for (std::size_t i = 0; i < map.size(); ++i) {
            if (bit == (1u << i)) return map[i];
        }
        return WORD{0xFFFF};
    };
    // Pause now has RB, so RB arrives as START, the button the game reads for pause; B likewise
    // arrives as Y for objectives.
    EXPECT_EQ(of(XINPUT_GAMEPAD_RIGHT_SHOULDER), XINPUT_GAMEPAD_START);
    EXPECT_EQ(of(XINPUT_GAMEPAD_B), XINPUT_GAMEPAD_Y);
    EXPECT_EQ(of(XINPUT_GAMEPAD_START), 0);  // given away
    EXPECT_EQ(of(XINPUT_GAMEPAD_Y), 0);
    EXPECT_EQ(of(XINPUT_GAMEPAD_A), XINPUT_GAMEPAD_A);
    EXPECT_EQ(of(XINPUT_GAMEPAD_RIGHT_THUMB), XINPUT_GAMEPAD_RIGHT_THUMB); // nothing's: itself
    // Page down had RB by default and lost it.
    EXPECT_TRUE(s.buttons[settingsNS::PAD_PAGE_DOWN].empty());
}

// The Options screen gives one key to an action: whoever had it takes the action's old
// key, so nothing is ever left without one.
TEST(Settings, GivingAKeyInUseSwapsItWithTheActionThatHadIt)
{
    // One giveKey call on fresh defaults: whether the key is taken and the summary edits it
    // causes.
    struct Case {
        const char* name;
        Action action;
        UINT key;
        bool taken;
        std::vector<std::pair<std::string, std::string>> changes;
    };
    const Case cases[] = {
        {"a free key", settingsNS::BIN, 'N', true, {{"key_bin=Y", "key_bin=N"}}},
        {"a key in use swaps", settingsNS::BIN, 'O', true, {{"key_bin=Y", "key_bin=O"}, {"key_objectives=O", "key_objectives=Y"}}},
        {"the action's second key alone", settingsNS::PAUSE, 'P', true, {{"key_pause=Home,P", "key_pause=P"}}},
        {"the console's key swaps, not lost", settingsNS::OBJECTIVES, VK_OEM_3, true,
         {{"key_objectives=O", "key_objectives=Backquote"}, {"key_console=Backquote", "key_console=O"}}},
        {"a list taking the console's", settingsNS::PAUSE, VK_OEM_3, true,
         {{"key_pause=Home,P", "key_pause=Backquote"}, {"key_console=Backquote", "key_console=Home"}}},
        {"Escape is the game's", settingsNS::PAUSE, VK_ESCAPE, false, {}},
        {"Alt is the game's", settingsNS::CHOOSE, VK_MENU, false, {}},
        {"a key without a name", settingsNS::CHOOSE, 0xFF, false, {}},
    };
    // Each case starts from a new Settings so that one case's swap does not carry into the next.
    for (const Case& c : cases) {
        Settings s;
        // When the key was another action's, that action gets the previous key, the first when
        // there were several: pause giving up Home,P for Backquote leaves the console with Home.
        // Escape, Alt and a code with no name are refused and change nothing.
        EXPECT_EQ(s.giveKey(c.action, c.key), c.taken) << c.name;
        std::string expected = defaults;
        for (const auto& [from, to] : c.changes) expected.replace(expected.find(from), from.size(), to);
        EXPECT_EQ(summary(s), expected) << c.name;
    }
    Settings s;
    // START was pause's, so pause takes bin's old button X, as the next line checks.
    EXPECT_TRUE(s.giveButton(settingsNS::PAD_BIN, XINPUT_GAMEPAD_START));
    EXPECT_EQ(buttonsOf(s, settingsNS::PAD_BIN), "START");
    EXPECT_EQ(buttonsOf(s, settingsNS::PAD_PAUSE), "X");
    EXPECT_FALSE(s.giveButton(settingsNS::PAD_BIN, XINPUT_GAMEPAD_A | XINPUT_GAMEPAD_B)); // one button at a time
    EXPECT_FALSE(s.giveButton(settingsNS::PAD_BIN, 0x0400));                             // no such button
}

// --- Writing the file ----------------------------------------------------------------

struct RewriteCase {
    const char* name;
    const char* before;                // the file as the player left it
    // Applied to a copy of the parsed Settings, standing for what the player changed inside the
    // game.
    std::function<void(Settings&)> change;
    const char* after;                 // the file as the game writes it
};

class SettingsWriter : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(SettingsWriter, ChangesOnlyTheLinesOfWhatChangedAndReadsBackAsTheSettings)
{
    const RewriteCase& c = GetParam();
    Settings before;
    std::vector<std::string> problems;
    before.parse(c.before, problems);
    // after starts as an exact copy so that differences(before) names only what change touched.
    Settings after = before;
    c.change(after);
    // fileText edits the player's own text where the differences say, rather than writing a fresh
    // file.
    const std::string text = after.fileText(c.before, after.differences(before));
    EXPECT_EQ(text, c.after);
    Settings readBack;
    problems.clear();
    readBack.parse(text, problems);
    // Reading the written text back must give exactly the changed settings, whatever else stayed
    // in the file.
    EXPECT_EQ(summary(readBack), summary(after));
}

// The cases fix how writing keeps a file: spacing, trailing comments, unknown names and
// non-setting lines stay as they were; a missing setting is added after a blank line with its
// comment, and a newline is added after a last line that had none; of repeated lines the first,
// which parsing keeps, is the one changed, and \r\n endings stay; a bad value is replaced only
// when its setting changes; a swap writes both actions.
INSTANTIATE_TEST_SUITE_P(
    Settings, SettingsWriter,
    ::testing::Values(
        RewriteCase{"CommentsUnknownLinesAndLayoutStay",
                    "# my settings\n  music_volume =  50   # half, for the night\nshoe_size = 44\nnot a setting\n"
                    "effects_volume=80\n",
                    [](Settings& s) { s.musicVolume = 20; },
                    "# my settings\n  music_volume =  20   # half, for the night\nshoe_size = 44\nnot a setting\n"
                    "effects_volume=80\n"},
        RewriteCase{"AMissingSettingIsAddedWithItsComment", "music_volume = 50",
                    [](Settings& s) { s.stretch = true; },
                    "music_volume = 50\n\n# In full screen, keep the picture's shape with bars at its sides (keep), or\n"
                    "# stretch it over the whole screen (stretch).\npicture_shape = stretch\n"},
        RewriteCase{"TheLineTheGameReadsIsTheOneChanged", "vsync = no\r\nvsync = yes\r\n",
                    [](Settings& s) { s.vsync = true; },
                    "vsync = yes\r\nvsync = yes\r\n"},
        RewriteCase{"ABadValueIsReplacedWhenItsSettingChanges", "music_volume = loud\neffects_volume = quiet\n",
                    [](Settings& s) { s.musicVolume = 60; },
                    "music_volume = 60\neffects_volume = quiet\n"},
        RewriteCase{"ASwapWritesBothActions", "key_bin = Y   # the bin\nkey_objectives = O\n",
                    [](Settings& s) { s.giveKey(settingsNS::BIN, 'O'); },
                    "key_bin = O   # the bin\nkey_objectives = Y\n"},
        // Pause's line gave way to bin's, which took Home; once bin moves off Home, the
        // file would give pause its line back: the game writes what it plays with instead.
        RewriteCase{"ALineThatWouldReadDifferentlyIsWrittenToo", "key_bin = Home\nkey_pause = Home, Q\n",
                    [](Settings& s) { s.giveKey(settingsNS::BIN, 'N'); },
                    "key_bin = N\nkey_pause = P\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The file -------------------------------------------------------------------------

std::string readAll(const std::filesystem::path& file)
{
    // Read in binary so that \r\n and the file's exact bytes compare as written.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(SettingsFile, AFirstStartWritesTheDefaultsAndLaterStartsOnlyReadIt)
{
    testing_support::TempDir dir;
    const std::string folder = (dir.path() / "config" / "grocerush").string() + "/";
    std::vector<std::string> problems;
    // Neither the folder nor its parent exists yet, so a first load must make them and write the
    // default file there.
    const Settings first = Settings::load(folder, problems);
    EXPECT_TRUE(problems.empty()) << joined(problems);
    EXPECT_EQ(summary(first), defaults);
    const std::filesystem::path file = folder + settingsNS::FILE_NAME;
    EXPECT_EQ(readAll(file), Settings::defaultFileText());

    // The player's edit, bad line and all, is never written over.
    const std::string edited = "music_volume = 40\nfull_screen = sometimes\n";
    // The temporary stream is closed at the end of this statement, so the edit is on disk before
    // the next load.
    std::ofstream(file, std::ios::binary) << edited;
    const Settings second = Settings::load(folder, problems);
    EXPECT_EQ(second.musicVolume, 40);
    EXPECT_FALSE(second.fullScreen);
    ASSERT_EQ(problems.size(), 1u) << joined(problems);
    // rfind with position 0 tests that the message starts with the file path followed by the parse
    // message.
    EXPECT_EQ(problems[0].rfind(file.string() + ": line 2: 'sometimes'", 0), 0u) << problems[0];
    EXPECT_EQ(readAll(file), edited);
}

TEST(SettingsFile, AFileThatCannotBeReadOrWrittenGivesTheDefaults)
{
    testing_support::TempDir dir;
    // The settings "file" is a folder: it cannot be read, and must not be replaced.
    const std::string folder = dir.path().string() + "/";
    // Made under the very name load reads and would write, so both reading and any write of the
    // defaults fail on it.
    std::filesystem::create_directories(dir.path() / settingsNS::FILE_NAME);
    std::vector<std::string> problems;
    EXPECT_EQ(summary(Settings::load(folder, problems)), defaults);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("cannot be read"), std::string::npos) << problems[0];
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / settingsNS::FILE_NAME));

    // A config folder that cannot be made: defaults, and the game goes on.
    std::ofstream(dir.path() / "plain-file") << "x";
    problems.clear();
    // A plain file stands where the config folder must be made, so making it fails; only the
    // defaults are checked here, not the problems reported.
    EXPECT_EQ(summary(Settings::load((dir.path() / "plain-file" / "grocerush").string() + "/", problems)), defaults);

    // No folder at all (no home): defaults, nothing written.
    problems.clear();
    // An empty folder string means there is nowhere to look, and that counts as no problem at all.
    EXPECT_EQ(summary(Settings::load("", problems)), defaults);
    EXPECT_TRUE(problems.empty());
}

} // namespace
