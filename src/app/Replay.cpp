/*
 * Reads a replay script (one text command per line) into a list of `ReplayCommand`s, then plays
 * them against a `Session` and a `Grocerush` game. `parse` checks every argument and reports the
 * first bad line, so `run` can trust each command's fields. `run` steps frames, feeds keys, pad,
 * stick and window events through the session, and writes one JSON line per "state", "settings",
 * "shoppers" and "timing" command to `out`, with failures going to `errors`. A `ShopperWatch`
 * lives for one `run`, sees every frame, and sums up the shoppers' movement between reports.
 * `describe`, `describeSettings` and `toldFields` build the JSON lines from the game's states and
 * settings.
 */
#include "Replay.h"

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <ostream>
#include <sstream>
#include <thread>
#include <utility>

#include "engine/KeyNames.h"
#include "game/StateFields.h"
#include "levels/ShopperLevel.h"
#include "platform/Direct3D.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/StopRequests.h"
#include "platform/Timer.h"

namespace app {

namespace {

// Whole numbers only. Base 0 lets a script write "0x1F" in hex; a leading 0 makes the number
// octal, so "010" is 8. Overflow (errno), trailing characters and values outside [low, high] are
// all refused, and `value` is left untouched on failure.
bool number(const std::string& word, long low, long high, long& value)
{
    if (word.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long parsed = std::strtol(word.c_str(), &end, 0);
    // `*end != '\0'` rejects partial parses such as "12ab".
    if (errno != 0 || *end != '\0' || parsed < low || parsed > high) return false;
    value = parsed;
    return true;
}

// A key is a name `KeyNames` knows, or else a virtual-key code from 1 to 255 written as a number.
// For example, "65" is code 65, unless "65" is itself a key name.
bool keyCode(const std::string& word, UINT& key)
{
    key = KeyNames::keyCode(word);
    if (key != 0) return true;
    long value = 0;
    // Only words starting with a digit are tried as numbers, so a misspelt name such as "Spcae" is
    // reported as unknown rather than as a bad number.
    if ((word[0] >= '0' && word[0] <= '9') && number(word, 1, 255, value)) {
        key = static_cast<UINT>(value);
        return true;
    }
    return false;
}

// Either a raw bit mask in hex from 0x0 to 0xFFFF, or button names joined by '|'. For example,
// "A|B" ORs the two bits.
bool buttonBits(const std::string& word, WORD& bits)
{
    long value = 0;
    if (word.rfind("0x", 0) == 0 || word.rfind("0X", 0) == 0) {
        if (!number(word, 0, 0xFFFF, value)) return false;
        bits = static_cast<WORD>(value);
        return true;
    }
    bits = 0;
    std::stringstream names(word);
    std::string part;
    // Any name that `buttonBit` maps to 0 fails the whole word, and `bits` is left holding only
    // the bits read so far.
    while (std::getline(names, part, '|')) {
        const WORD bit = KeyNames::buttonBit(part);
        if (bit == 0) return false;
        bits |= bit;
    }
    return true;
}

std::string fail(int line, const std::string& why) { return "line " + std::to_string(line) + ": " + why; }

// These three delegate to `StateFields`, so a replay's lines quote strings and format numbers the
// same way the states do when they describe themselves.
std::string jsonString(const std::string& s) { return StateFields::text(s); }

std::string jsonNumber(double value) { return StateFields::number(value); }

const char* jsonBool(bool value) { return StateFields::boolean(value); }

// Where the fields the screens and levels tell about themselves sit in the "state"
// line, as recorded runs have them; a field not named here follows them, in the order
// the states tell it.
constexpr const char* toldFieldOrder[] = {"listTally", "boostActive",     "basketWeight",  "weighed",     "onScales",
                                          "scalesTimer", "binPromptHidden", "gameOverShown", "menuVisible", "instructionsScroll"};

// The fields every state tells, active or not: a state left keeps what it had, as the
// line has always shown. The active states speak last, so their word stands.
std::string toldFields(Grocerush& game)
{
    // Inactive states describe themselves in the first pass and active ones in the second, so a
    // field that several states tell ends with an active state's value.
    StateFields told;
    for (const bool active : {false, true}) {
        for (const auto& state : game.getStates()) {
            if (state->getActive() == active) state->describe(told);
        }
    }
    // Added after every state has spoken.
    told.add("gameOverShown", game.gameOverShown);
    std::string text;
    // Each field is written with a leading comma, so the result extends a JSON object that
    // `describe` has already opened.
    auto write = [&](const StateFields::Field& field) { text += ",\"" + field.name + "\":" + field.json; };
    for (const char* name : toldFieldOrder) {
        if (const std::string* json = told.find(name)) write({name, *json});
    }
    // The fields not in `toldFieldOrder` follow, in the order `told` collected them.
    for (const StateFields::Field& field : told.fields()) {
        const auto placed = std::find_if(std::begin(toldFieldOrder), std::end(toldFieldOrder),
                                         [&](const char* name) { return field.name == name; });
        if (placed == std::end(toldFieldOrder)) write(field);
    }
    return text;
}

// Follows the shoppers of the active level frame by frame, for the "shoppers" command.
class ShopperWatch {
public:
    // Called after every frame of a "run" and at each report. Without an active shopper level it
    // records nothing.
    void observe(Grocerush& game)
    {
        ShopperLevel* level = activeShopperLevel(game);
        if (!level) return;
        // When a different level becomes active, every shopper's record is reset. Blondes come
        // first, then gingers, matching `shopperOf`.
        if (level->getName() != levelName) {
            levelName = level->getName();
            walkers.assign(level->blondeCount() + level->gingerCount(), Walker{});
        }
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            EnemyBase& shopper = shopperOf(*level, i);
            Walker& w = walkers[i];
            const float x = shopper.getCenterX(), y = shopper.getCenterY();
            // A turn is counted only when a direction was already known. A direction of 0 means
            // the shopper has not been seen yet, so the first sight never counts as a turn.
            if (w.direction != 0 && shopper.direction != w.direction) {
                ++w.turns;
                // `turnedAt` is sized to the level's marker count only when a turn is first
                // recorded, and is indexed by marker.
                w.turnedAt.resize(level->markerCount(), false);
                w.turnedAt[nearestMarker(*level, x, y)] = true;
            }
            // The direction is stored after the check, so the next frame compares against this
            // one.
            w.direction = shopper.direction;
            w.minX = std::min(w.minX, x);
            w.maxX = std::max(w.maxX, x);
            w.minY = std::min(w.minY, y);
            w.maxY = std::max(w.maxY, y);
        }
    }

    // The line of the "shoppers" command; starts the next stretch of watching.
    std::string report(Grocerush& game)
    {
        // Observing first adds the current position, so every walker has at least one sample and
        // its box never stays at the starting limits.
        observe(game);
        ShopperLevel* level = activeShopperLevel(game);
        // No active shopper level gives a JSON object with a null level.
        if (!level) return "{\"level\":null}";
        std::ostringstream s;
        s << "{\"level\":" << jsonString(levelName) << ",\"shoppers\":[";
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            EnemyBase& shopper = shopperOf(*level, i);
            Walker& w = walkers[i];
            // Whether the shopper's centre stayed within the 1024 x 768 play area for the whole
            // stretch since the last report.
            const bool onFloor = w.minX >= 0 && w.maxX <= 1024 && w.minY >= 0 && w.maxY <= 768;
            // The name numbers a shopper within its own colour. With 2 blondes, index 3 is
            // "ginger1".
            s << (i ? "," : "") << "{\"name\":\"" << (i < level->blondeCount() ? "blonde" : "ginger")
              << (i < level->blondeCount() ? i : i - level->blondeCount()) << "\",\"x\":" << jsonNumber(shopper.getCenterX())
              << ",\"y\":" << jsonNumber(shopper.getCenterY()) << ",\"direction\":" << shopper.direction
              << ",\"turns\":" << w.turns << ",\"turnedAt\":[";
            bool first = true;
            for (std::size_t m = 0; m < w.turnedAt.size(); ++m) {
                if (!w.turnedAt[m]) continue;
                s << (first ? "" : ",") << m;
                first = false;
            }
            s << "],\"box\":[" << jsonNumber(w.minX) << "," << jsonNumber(w.minY) << "," << jsonNumber(w.maxX) << ","
              << jsonNumber(w.maxY) << "],\"onFloor\":" << jsonBool(onFloor) << "}";
            // After reporting, the record starts afresh for the next stretch but keeps the last
            // direction, so a turn made just after a report is still counted.
            const int direction = w.direction;
            w = Walker{};
            w.direction = direction;
        }
        s << "]}";
        return s.str();
    }

private:
    // What one shopper did since the last report: its last direction, the number of direction
    // changes, which markers the turns were nearest to, and the bounding box of its centre.
    struct Walker {
        int direction = 0;
        long turns = 0;
        std::vector<bool> turnedAt;
        // The box starts inverted, so the first sample sets both its minimum and its maximum.
        float minX = std::numeric_limits<float>::max(), minY = std::numeric_limits<float>::max();
        float maxX = std::numeric_limits<float>::lowest(), maxY = std::numeric_limits<float>::lowest();
    };

    // The first active state that is a `ShopperLevel`, in the game's state order.
    static ShopperLevel* activeShopperLevel(Grocerush& game)
    {
        for (const auto& state : game.getStates()) {
            if (!state->getActive()) continue;
            if (auto* level = dynamic_cast<ShopperLevel*>(state.get())) return level;
        }
        return nullptr;
    }
    static EnemyBase& shopperOf(ShopperLevel& level, std::size_t i)
    {
        return i < level.blondeCount() ? level.blonde(i) : level.ginger(i - level.blondeCount());
    }
    // Compares squared distances, so no square root is needed. On equal distances the lower index
    // is kept.
    static std::size_t nearestMarker(ShopperLevel& level, float x, float y)
    {
        std::size_t nearest = 0;
        float best = std::numeric_limits<float>::max();
        for (std::size_t m = 0; m < level.markerCount(); ++m) {
            InvisibleMarker& marker = level.marker(m);
            const float dx = marker.getCenterX() - x, dy = marker.getCenterY() - y;
            if (dx * dx + dy * dy < best) {
                best = dx * dx + dy * dy;
                nearest = m;
            }
        }
        return nearest;
    }

    std::string levelName;
    std::vector<Walker> walkers;
};

} // namespace

// Replaces `script.list` with the commands of `text`. On the first bad line it sets `error` and
// returns false; the commands before that line are then already in the list. Blank lines and
// comment-only lines produce no command.
bool ReplayScript::parse(const std::string& text, ReplayScript& script, std::string& error)
{
    script.list.clear();
    std::stringstream lines(text);
    std::string rawLine;
    int lineNumber = 0;
    while (std::getline(lines, rawLine)) {
        ++lineNumber;
        // Strips a carriage return, so scripts saved with CRLF line ends parse the same.
        if (!rawLine.empty() && rawLine.back() == '\r') rawLine.pop_back();
        std::string line = rawLine;
        // Only a line starting exactly with "type " counts, and its text may then contain '#'.
        const bool typing = line.rfind("type ", 0) == 0;
        // A "#" starts a comment everywhere but inside the text of a type command.
        if (!typing) line = line.substr(0, line.find('#'));
        std::stringstream words(line);
        std::string verb;
        // A line that is empty after the comment is removed is skipped without a command.
        if (!(words >> verb)) continue;
        std::vector<std::string> args;
        for (std::string w; words >> w;) args.push_back(w);

        // Value-initialised, so fields a command does not use stay 0, false or empty.
        ReplayCommand c{};
        c.line = lineNumber;
        // For example, "'run' takes 1 argument" or "'pad' takes 1 to 3 arguments". The plural
        // depends on the upper limit.
        auto expect = [&](std::size_t low, std::size_t high) {
            if (args.size() < low || args.size() > high) {
                error = fail(lineNumber, "'" + verb + "' takes " + (low == high ? std::to_string(low) : std::to_string(low) + " to " + std::to_string(high)) + " argument" + (high == 1 ? "" : "s"));
                return false;
            }
            return true;
        };
        if (verb == "frametime") {
            if (!expect(1, 1)) return false;
            char* end = nullptr;
            c.seconds = std::strtod(args[0].c_str(), &end);
            // `!(c.seconds > 0)` also refuses NaN. The accepted range is above 0 and at most 10
            // seconds.
            if (*end != '\0' || !(c.seconds > 0) || c.seconds > 10) {
                error = fail(lineNumber, "frame time must be a number of seconds above 0 and at most 10");
                return false;
            }
            c.kind = ReplayCommand::FRAMETIME;
        } else if (verb == "run") {
            if (!expect(1, 1)) return false;
            // 0 is allowed: such a run plays no frames.
            if (!number(args[0], 0, 10000000, c.count)) {
                error = fail(lineNumber, "run needs a whole number of frames");
                return false;
            }
            c.kind = ReplayCommand::RUN;
        } else if (verb == "press" && args.size() == 2) {
            long character = 0;
            if (!keyCode(args[0], c.key)) {
                error = fail(lineNumber, "unknown key '" + args[0] + "'");
                return false;
            }
            if (!number(args[1], 1, 255, character)) {
                error = fail(lineNumber, "the character a key types is a number from 1 to 255");
                return false;
            }
            c.kind = ReplayCommand::PRESS;
            c.character = static_cast<WPARAM>(character);
            c.ownCharacter = true;
        } else if (verb == "press" || verb == "hold" || verb == "release" || verb == "repeat") {
            // "hold" and "repeat" take the same single key argument. `run` sends both as a
            // key-down.
            if (!expect(1, verb == "press" ? 2 : 1)) return false;
            if (!keyCode(args[0], c.key)) {
                error = fail(lineNumber, "unknown key '" + args[0] + "'");
                return false;
            }
            c.kind = verb == "press" ? ReplayCommand::PRESS
                     : verb == "hold" ? ReplayCommand::HOLD
                     : verb == "release" ? ReplayCommand::RELEASE : ReplayCommand::REPEAT;
        } else if (verb == "type") {
            c.kind = ReplayCommand::TYPE;
            // The text is everything after the first five characters of the raw line, so spaces
            // and '#' in it are kept as typed.
            c.text = rawLine.substr(5);
        } else if (verb == "pad") {
            // "pad none" releases the pad. Otherwise the buttons come first, optionally followed
            // by both triggers (0 to 255 each), which default to 0.
            if (!expect(1, 3)) return false;
            if (args[0] == "none") {
                if (args.size() != 1) {
                    error = fail(lineNumber, "'pad none' takes nothing after it");
                    return false;
                }
                c.kind = ReplayCommand::PAD_NONE;
            } else {
                c.kind = ReplayCommand::PAD;
                if (!buttonBits(args[0], c.buttons)) {
                    error = fail(lineNumber, "unknown buttons '" + args[0] + "'");
                    return false;
                }
                long lt = 0, rt = 0;
                // A single trigger is refused rather than guessed at.
                if (args.size() == 2) {
                    error = fail(lineNumber, "give both triggers or neither");
                    return false;
                }
                if (args.size() == 3 && (!number(args[1], 0, 255, lt) || !number(args[2], 0, 255, rt))) {
                    error = fail(lineNumber, "triggers go from 0 to 255");
                    return false;
                }
                c.leftTrigger = static_cast<BYTE>(lt);
                c.rightTrigger = static_cast<BYTE>(rt);
            }
        } else if (verb == "stick") {
            if (!expect(2, 2)) return false;
            long x = 0, y = 0;
            // Each axis covers the full signed 16-bit range of a stick.
            if (!number(args[0], -32768, 32767, x) || !number(args[1], -32768, 32767, y)) {
                error = fail(lineNumber, "the stick goes from -32768 to 32767 on each axis");
                return false;
            }
            c.kind = ReplayCommand::STICK;
            c.stickX = static_cast<SHORT>(x);
            c.stickY = static_cast<SHORT>(y);
        } else if (verb == "sleep") {
            if (!expect(1, 1)) return false;
            if (!number(args[0], 0, 60000, c.count)) {
                error = fail(lineNumber, "sleep needs a whole number of milliseconds, at most 60000");
                return false;
            }
            c.kind = ReplayCommand::SLEEP;
        } else if (verb == "window") {
            if (!expect(1, 1)) return false;
            // The only window events a script may name, matched exactly.
            static constexpr std::pair<const char*, ReplayCommand::WindowEvent> events[] = {
                {"unfocus", ReplayCommand::UNFOCUS}, {"focus", ReplayCommand::FOCUS},
                {"minimise", ReplayCommand::MINIMISE}, {"restore", ReplayCommand::RESTORE}};
            const auto* event = std::find_if(std::begin(events), std::end(events),
                                             [&](const auto& e) { return args[0] == e.first; });
            if (event == std::end(events)) {
                error = fail(lineNumber, "the window can unfocus, focus, minimise or restore, not '" + args[0] + "'");
                return false;
            }
            c.kind = ReplayCommand::WINDOW;
            c.windowEvent = event->second;
        } else if (verb == "shot") {
            if (!expect(1, 1)) return false;
            c.kind = ReplayCommand::SHOT;
            c.text = args[0];
        } else if (verb == "wait") {
            if (!expect(1, 1)) return false;
            c.kind = ReplayCommand::WAIT;
            c.text = args[0];
        } else if (verb == "submit") {
            if (!expect(1, 2)) return false;
            // Limited to the range of `int`, so the cast in `run` never changes the score. The
            // optional second word is the name the score is submitted under.
            if (!number(args[0], INT_MIN, INT_MAX, c.count)) {
                error = fail(lineNumber, "submit needs a whole-number score");
                return false;
            }
            c.kind = ReplayCommand::SUBMIT;
            if (args.size() == 2) c.text = args[1];
        } else if (verb == "state" || verb == "quit" || verb == "shoppers" || verb == "settings" || verb == "timing") {
            if (!expect(0, 0)) return false;
            c.kind = verb == "state"  ? ReplayCommand::STATE
                     : verb == "quit" ? ReplayCommand::QUIT
                     : verb == "shoppers" ? ReplayCommand::SHOPPERS
                     : verb == "timing"   ? ReplayCommand::TIMING
                                          : ReplayCommand::SETTINGS;
        } else {
            error = fail(lineNumber, "unknown command '" + verb + "'");
            return false;
        }
        script.list.push_back(c);
    }
    return true;
}

// Uses the session's frame count and the virtual clock, which stepped frames advance, not wall
// time.
std::string ReplayScript::describe(Session& session, Grocerush& game)
{
    return describe(session.framesRun(), platform::virtualClockSeconds(), game);
}

// One JSON object: frame and time, the active states' names, score, clock and collection counts,
// the indices of collected product kinds, the player, the fields the states tell, the game's
// flags, and the high-score table as [score,name] pairs.
std::string ReplayScript::describe(long long frames, double seconds, Grocerush& game)
{
    std::ostringstream s;
    s << "{\"frame\":" << frames << ",\"time\":" << jsonNumber(seconds);
    s << ",\"active\":[";
    bool first = true;
    for (const auto& state : game.getStates()) {
        if (!state->getActive()) continue;
        s << (first ? "" : ",") << jsonString(state->getName());
        first = false;
    }
    Player& player = *game.getPlayer();
    s << "],\"score\":" << player.score << ",\"secondsLeft\":" << game.secondsLeft
      << ",\"clockRunning\":" << jsonBool(game.clockRunning) << ",\"collectedCount\":" << game.collectedCount
      << ",\"collected\":[";
    first = true;
    // Only kinds marked collected are listed, by index. For example, [0,3] means kinds 0 and 3.
    for (std::size_t kind = 0; kind < game.productCollected.size(); ++kind) {
        if (!game.productCollected[kind]) continue;
        s << (first ? "" : ",") << kind;
        first = false;
    }
    s << "],\"player\":{\"x\":" << jsonNumber(player.getX()) << ",\"y\":" << jsonNumber(player.getY())
      << ",\"speed\":" << jsonNumber(player.speed) << ",\"frame\":" << player.getCurrentFrame()
      << ",\"startTimer\":" << jsonNumber(player.startTimer) << "}";
    s << toldFields(game) << ",\"paused\":" << jsonBool(game.getPaused()) << ",\"fpsOn\":" << jsonBool(game.getFpsOn())
      << ",\"consoleVisible\":" << jsonBool(game.getConsole() && game.getConsole()->getVisible()) << ",\"highScores\":[";
    // The scores and names are read row for row, as parallel lists.
    const auto& scores = game.getHighScores().scores();
    const auto& names = game.getHighScores().names();
    for (std::size_t row = 0; row < scores.size(); ++row) {
        s << (row ? "," : "") << "[" << scores[row] << "," << jsonString(names[row]) << "]";
    }
    s << "]}";
    return s.str();
}

// One JSON object with the settings in effect. Every key and button binding is included, read back
// through `valueText` as the file would write it. "fullScreenNow" is the window's actual state,
// which can differ from the setting.
std::string ReplayScript::describeSettings(Grocerush& game)
{
    const Settings& s = game.getSettings();
    std::ostringstream out;
    out << "{\"fullScreen\":" << jsonBool(s.fullScreen)
        << ",\"fullScreenNow\":" << jsonBool(game.getGraphics() && game.getGraphics()->getFullscreen())
        << ",\"vsync\":" << jsonBool(s.vsync) << ",\"musicVolume\":" << s.musicVolume
        << ",\"effectsVolume\":" << s.effectsVolume << ",\"stickDeadZone\":" << s.stickDeadZone
        << ",\"pictureShape\":" << jsonString(s.valueText("picture_shape")) << ",\"keys\":{";
    // Each list as the settings file writes it, a name a string.
    const auto list = [&](const char* setting) {
        // Splits the file's ", "-separated value into JSON strings. For example, "W, Up" becomes
        // ["W","Up"], and an empty value becomes [].
        std::string names = s.valueText(setting), json;
        for (std::size_t start = 0; start < names.size();) {
            std::size_t end = names.find(", ", start);
            if (end == std::string::npos) end = names.size();
            json += (json.empty() ? "" : ",") + jsonString(names.substr(start, end - start));
            start = end + 2;
        }
        out << jsonString(setting) << ":[" << json << "]";
    };
    for (int a = 0; a < settingsNS::ACTION_COUNT; ++a) {
        if (a) out << ",";
        list(Settings::actionName(static_cast<settingsNS::Action>(a)));
    }
    out << "},\"buttons\":{";
    for (int a = 0; a < settingsNS::PAD_ACTION_COUNT; ++a) {
        if (a) out << ",";
        list(Settings::padActionName(static_cast<settingsNS::PadAction>(a)));
    }
    out << "}}";
    return out.str();
}

namespace {

// Whether a shot saves the frame the run at `at` ends with (no other run comes first).
bool shotAfterRun(const std::vector<ReplayCommand>& list, std::size_t at)
{
    // Scans ahead only until the next "run". For example, in "run 10 / state / shot a.png" the
    // first run is followed by a shot, while in "run 10 / run 1 / shot a.png" only the second run
    // is.
    for (std::size_t i = at + 1; i < list.size() && list[i].kind != ReplayCommand::RUN; ++i) {
        if (list[i].kind == ReplayCommand::SHOT) return true;
    }
    return false;
}

void captureFrames(Grocerush& game, bool enabled)
{
    // Without a graphics device there is nothing to capture, and the call does nothing.
    IDirect3DDevice9* device = game.getGraphics() ? game.getGraphics()->getDevice() : nullptr;
    if (device) platform::captureFrames(*device, enabled);
}

// True once the file is there, or as soon as the program is asked to stop (the next
// frame then ends the run); false after a minute.
bool waitForFile(const std::string& file)
{
    // The deadline uses the steady clock, so changing the system time does not move it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    // Polls every 10 ms. A stop request returns true so the script goes on, and the next frame
    // ends the run.
    while (platform::fileInfo(file).kind == platform::FileInfo::missing && !platform::stopRequested()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

} // namespace

// Plays the parsed commands in order. It returns true at the end of the script, at "quit", or once
// the session has quit. It returns false only when a "wait" times out or a "shot" cannot be
// written, after naming the script line on `errors`.
bool ReplayScript::run(Session& session, Grocerush& game, std::ostream& out, std::ostream& errors) const
{
    ShopperWatch shoppers;
    for (std::size_t at = 0; at < list.size(); ++at) {
        const ReplayCommand& c = list[at];
        // Checked before each command, so once the game quits nothing more is sent to it.
        if (session.quit()) break;
        switch (c.kind) {
        case ReplayCommand::FRAMETIME: session.setFrameTime(c.seconds); break;
        case ReplayCommand::RUN: {
            // Reading a frame back makes the drawing finish first, which costs a lot where
            // a graphics card (or a page's WebGL) draws it: only the frame a shot saves is read.
            const bool shot = shotAfterRun(list, at);
            // Capture is turned on only for the last frame of the run, and only when a shot
            // follows. A frame that returns false ends the run early; that frame is not observed.
            for (long i = 0; i < c.count; ++i) {
                captureFrames(game, shot && i == c.count - 1);
                if (!session.frame()) break;
                shoppers.observe(game);
            }
            // Switched off after the run, so frames played by later commands are not read back.
            captureFrames(game, false);
            break;
        }
        case ReplayCommand::PRESS:
            if (c.ownCharacter) session.press(c.key, c.character);
            else session.press(c.key);
            break;
        case ReplayCommand::HOLD:
        // A "repeat" sends the same key-down as a "hold".
        case ReplayCommand::REPEAT: session.keyDown(c.key); break;
        case ReplayCommand::RELEASE: session.keyUp(c.key); break;
        case ReplayCommand::TYPE: session.typeText(c.text); break;
        case ReplayCommand::PAD: session.pad(c.buttons, c.leftTrigger, c.rightTrigger); break;
        case ReplayCommand::PAD_NONE: session.padNone(); break;
        // Goes straight to the game, not through the session's input.
        case ReplayCommand::SUBMIT: game.submitHighScore(static_cast<int>(c.count), c.text); break;
        case ReplayCommand::STICK: session.stick(c.stickX, c.stickY); break;
        case ReplayCommand::WINDOW:
            switch (c.windowEvent) {
            case ReplayCommand::UNFOCUS: session.loseFocus(); break;
            case ReplayCommand::FOCUS: session.regainFocus(); break;
            case ReplayCommand::MINIMISE: session.minimise(); break;
            case ReplayCommand::RESTORE: session.restore(); break;
            }
            break;
        case ReplayCommand::SETTINGS: out << describeSettings(game) << "\n" << std::flush; break;
        case ReplayCommand::STATE: out << describe(session, game) << "\n" << std::flush; break;
        case ReplayCommand::TIMING: {
            // Both values come from the session. With no frames run, msPerFrame is 0 instead of a
            // division by zero.
            const double seconds = session.runSeconds();
            const long long frames = session.framesRun();
            out << "{\"frames\":" << frames << ",\"seconds\":" << seconds
                << ",\"msPerFrame\":" << (frames ? 1000.0 * seconds / static_cast<double>(frames) : 0.0) << "}\n"
                << std::flush;
            break;
        }
        case ReplayCommand::SHOPPERS: out << shoppers.report(game) << "\n" << std::flush; break;
        // Real time, not the virtual clock.
        case ReplayCommand::SLEEP: std::this_thread::sleep_for(std::chrono::milliseconds(c.count)); break;
        // Ends the script at once, and any commands after it are not played.
        case ReplayCommand::QUIT: return true;
        case ReplayCommand::WAIT:
            // The error names the command's own script line.
            if (!waitForFile(c.text)) {
                errors << "line " << c.line << ": " << c.text << " did not appear within a minute\n";
                return false;
            }
            break;
        case ReplayCommand::SHOT: {
            // Saves the frame captured at the end of the last "run". It fails without a device,
            // without a captured frame, or when the PNG cannot be written.
            std::vector<std::uint32_t> pixels;
            int width = 0, height = 0;
            IDirect3DDevice9* device = game.getGraphics() ? game.getGraphics()->getDevice() : nullptr;
            if (!device || !platform::lastFrame(*device, pixels, width, height)
                || !platform::savePng(c.text.c_str(), pixels, width, height)) {
                errors << "line " << c.line << ": could not write the screenshot " << c.text << "\n";
                return false;
            }
            break;
        }
        }
    }
    return true;
}

} // namespace app
