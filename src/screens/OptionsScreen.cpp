/*
 * Runs the Options screen: a scrolling list of headings, notes on settings problems, sliders,
 * switches, the picture-shape row, key and button bindings, Restore defaults and Back, placed on
 * the card by optionsArt's numbers. buildRows gives every row a top and height in list
 * coordinates, and scroll shifts them into the view between LIST_TOP and LIST_BOTTOM. Each frame
 * update either waits for a key or button to bind, or follows the mouse and then the keys and pad.
 * A change copies the game's Settings, edits the copy and hands it to applySettings, which passes
 * it on and rebuilds the rows.
 */
#include "OptionsScreen.h"

#include <algorithm>

#include "game/Loading.h"

using namespace optionsArt;
using settingsNS::Action;
using settingsNS::PadAction;

namespace {

// 112 + (800 - 760) / 2 = 132, so the bars sit centred on the card; LIST_TOP is 130 and
// LIST_BOTTOM 690, a 560-pixel view.
constexpr int LIST_X = CARD_X + (CARD_W - BAR_W) / 2;
constexpr int LIST_TOP = CARD_Y + 18;
constexpr int LIST_BOTTOM = CARD_Y + CARD_H - 18;
constexpr int ROW_H = BAR_H + 4;
constexpr int HEADING_GAP = 8;        // above a heading, but the first
constexpr int LABEL_X = LIST_X + 18;
// 132 + 380 = 512: where tracks, switches and values begin on every row.
constexpr int VALUE_X = LIST_X + 380;
constexpr int NOTE_WIDTH = BAR_W - 36;
constexpr int FONT_HEIGHT = 20;
constexpr int NOTE_HEIGHT = 17;
constexpr COLOR_ARGB INK = D3DCOLOR_ARGB(255, 43, 45, 66);
constexpr COLOR_ARGB PROBLEM_RED = D3DCOLOR_ARGB(255, 170, 20, 30);
// A held pad direction repeats first after 0.4 s, then every 0.12 s.
constexpr float REPEAT_AFTER = 0.4f;
constexpr float REPEAT_EVERY = 0.12f;
constexpr WORD DIRECTIONS =
    XINPUT_GAMEPAD_DPAD_UP | XINPUT_GAMEPAD_DPAD_DOWN | XINPUT_GAMEPAD_DPAD_LEFT | XINPUT_GAMEPAD_DPAD_RIGHT;

// These indexes are Row::item for slider and switch rows; Slider also indexes sliders[], so the
// two orders must agree.
enum Slider { MUSIC, EFFECTS, DEAD_ZONE };
enum Switch { FULL_SCREEN, VSYNC };

struct SliderInfo {
    const char* label;
    int step, max;
    const char* unit;
};
// step is how far one arrow press moves the value; unit is appended to the number shown.
constexpr SliderInfo sliders[] = {{"Music volume", 10, settingsNS::VOLUME_MAX, ""},
                                  {"Effects volume", 10, settingsNS::VOLUME_MAX, ""},
                                  {"Stick dead zone", 5, settingsNS::DEAD_ZONE_MAX, " %"}};

// Anything other than MUSIC or EFFECTS maps to stickDeadZone; this overload gives a writable
// reference for changes, the next a value for drawing.
int& sliderValue(Settings& s, int slider)
{
    return slider == MUSIC ? s.musicVolume : slider == EFFECTS ? s.effectsVolume : s.stickDeadZone;
}

int sliderValue(const Settings& s, int slider)
{
    return slider == MUSIC ? s.musicVolume : slider == EFFECTS ? s.effectsVolume : s.stickDeadZone;
}

// One step along the slider's marks, from wherever the value is between them.
int stepped(int value, int direction, const SliderInfo& slider)
{
    // With step 10: 37 goes up to 40 and down to ((37 + 9) / 10 - 1) * 10 = 30; from 40 on the
    // mark, up is 50 and down is 30.
    const int next = direction > 0 ? (value / slider.step + 1) * slider.step
                                   : ((value + slider.step - 1) / slider.step - 1) * slider.step;
    return std::clamp(next, 0, slider.max);
}

} // namespace

OptionsScreen::OptionsScreen(Graphics* g, Input* in, Audio* a, Grocerush* gm) : Screen(g, in, a, gm, "OPTIONS") {}

// The fonts are made before buildRows, which measures the notes with noteFont.
void OptionsScreen::initialize()
{
    loadTexture(backgroundTexture, graphics, BACKGROUND, "Error initializing options texture");
    initImage(background, graphics, 0, 0, 0, backgroundTexture, "Error initializing options screen");
    loadTexture(barsTexture, graphics, BARS, "Error initializing options bars texture");
    initImage(bar, graphics, BAR_W, BAR_H, 1, barsTexture, "Error initializing options bars");
    loadTexture(partsTexture, graphics, PARTS, "Error initializing options parts texture");
    initImage(part, graphics, PART_W, PART_H, PART_COLUMNS, partsTexture, "Error initializing options parts");
    initFont(labelFont, graphics, FONT_HEIGHT, "Arial", "Error initializing options font");
    if (!headingFont.initialize(graphics, FONT_HEIGHT, true, false, "Arial")
        || !noteFont.initialize(graphics, NOTE_HEIGHT, false, false, "Arial")) {
        throw GameError(gameErrorNS::FATAL_ERROR, "Error initializing options font");
    }
    Prompt::Style valueStyle;
    valueStyle.height = FONT_HEIGHT;
    valueStyle.colour = INK;
    Prompt::Style hintStyle;
    hintStyle.height = 18;
    hintStyle.colour = graphicsNS::WHITE;
    hintStyle.align = Prompt::Align::CENTRE;
    if (!values.initialize(graphics, valueStyle) || !hint.initialize(graphics, hintStyle)) {
        throw GameError(gameErrorNS::FATAL_ERROR, "Error initializing options font");
    }
    buildRows();
}

// Runs before initialize on the first visit: the rows are built again there.
void OptionsScreen::enter()
{
    buildRows();
    selected = 0;
    // The first row is a heading in every layout buildRows makes, so stepping down from 0 lands on
    // the first setting.
    moveSelection(1);
    scroll = 0;
    keepSelectionInView();
    waiting = false;
    // Records the directions already held, for padSteps to compare against.
    heldDirections = input->getGamepadButtons(0) & DIRECTIONS;
    heldFor = repeatIn = 0;
    // Baselines taken now, so a button still down from the click that opened the screen is not a
    // click, and wheel turns made before entry are thrown away.
    lastMouseX = input->getMouseX();
    lastMouseY = input->getMouseY();
    mouseWasDown = input->getMouseLButton();
    input->takeMouseWheel();
}

// A visit left while waiting for a control starts the next one browsing.
void OptionsScreen::leave() { waiting = false; }

void OptionsScreen::buildRows()
{
    // The row the player is on stays the same row when the list is made again.
    Kind onKind = Kind::BACK;
    // With no valid selection, -1 matches no row, so selected keeps its index and is clamped after
    // the layout.
    int onItem = -1;
    if (selected >= 0 && selected < static_cast<int>(rows.size())) {
        onKind = rows[static_cast<std::size_t>(selected)].kind;
        onItem = rows[static_cast<std::size_t>(selected)].item;
    }
    rows.clear();
    auto add = [&](Kind kind, int item, const std::string& text) { rows.push_back(Row{kind, item, text}); };
    // The save problem's note has item 1, which drawRow prints in headingFont; notes on the file's
    // lines have item 0 and use noteFont.
    if (!game->getSettingsSaveProblem().empty()) {
        add(Kind::HEADING, 0, "Not saved");
        add(Kind::NOTE, 1, game->getSettingsSaveProblem());
    }
    const auto& problems = game->getSettingsProblems();
    if (!problems.empty()) {
        add(Kind::HEADING, 0, std::string("Lines of ") + settingsNS::FILE_NAME + " the game could not use");
        for (const std::string& problem : problems) add(Kind::NOTE, 0, problem);
    }
    add(Kind::HEADING, 0, "Sound");
    add(Kind::SLIDER, MUSIC, sliders[MUSIC].label);
    add(Kind::SLIDER, EFFECTS, sliders[EFFECTS].label);
    add(Kind::HEADING, 0, "Screen");
    add(Kind::SWITCH, FULL_SCREEN, "Full screen");
    add(Kind::SHAPE, 0, "Picture in full screen");
    add(Kind::SWITCH, VSYNC, "Vsync");
    add(Kind::HEADING, 0, "Keyboard");
    for (int a = 0; a < settingsNS::ACTION_COUNT; ++a) add(Kind::KEY, a, Settings::actionLabel(static_cast<Action>(a)));
    add(Kind::HEADING, 0, "Controller");
    for (int a = 0; a < settingsNS::PAD_ACTION_COUNT; ++a) {
        add(Kind::BUTTON, a, Settings::padActionLabel(static_cast<PadAction>(a)));
    }
    add(Kind::SLIDER, DEAD_ZONE, sliders[DEAD_ZONE].label);
    // An empty heading is given no height and not drawn, but its HEADING_GAP still sets Restore
    // and Back apart.
    add(Kind::HEADING, 0, "");
    add(Kind::RESTORE, 0, "Restore defaults");
    add(Kind::BACK, 0, "Back");

    // Tops count down from 0. With no problems shown: Sound at 0, Music 38, Effects 76, then
    // Screen at 114 + 8 = 122.
    int top = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Row& row = rows[i];
        if (row.kind == Kind::HEADING && i > 0) top += HEADING_GAP;
        row.top = top;
        row.height = ROW_H;
        if (row.kind == Kind::NOTE) {
            RECT size{0, 0, NOTE_WIDTH, 0};
            // Notes wrap at NOTE_WIDTH (724); their height is the wrapped text's, at least
            // NOTE_HEIGHT, plus 6.
            noteFont.printInRect(row.text, size, DT_CALCRECT | DT_WORDBREAK);
            row.height = std::max(NOTE_HEIGHT, static_cast<int>(size.bottom - size.top)) + 6;
        }
        if (row.kind == Kind::HEADING && row.text.empty()) row.height = 0;
        top += row.height;
        // The row that matches the old kind and item becomes the selection again, even if notes
        // above it came or went.
        if (row.kind == onKind && row.item == onItem) selected = static_cast<int>(i);
    }
    // Keeps an old index inside a list that got shorter.
    selected = std::min(selected, static_cast<int>(rows.size()) - 1);
}

void OptionsScreen::moveSelection(int step)
{
    int at = selected;
    // Unselectable rows are stepped over; running off either end leaves the selection where it
    // was.
    do {
        at += step;
        if (at < 0 || at >= static_cast<int>(rows.size())) {
            // Up from the first setting shows what lies above it.
            if (step < 0) scroll = 0;
            return;
        }
    } while (!rows[static_cast<std::size_t>(at)].selectable());
    selected = at;
    keepSelectionInView();
}

void OptionsScreen::keepSelectionInView()
{
    const Row& row = rows[static_cast<std::size_t>(selected)];
    const int view = LIST_BOTTOM - LIST_TOP;
    // A heading just above the row comes into view with it.
    int top = row.top;
    if (selected > 0 && rows[static_cast<std::size_t>(selected) - 1].kind == Kind::HEADING) top = rows[static_cast<std::size_t>(selected) - 1].top;
    if (top < scroll) scroll = top;
    // The bottom rule runs last, so a row taller than the 560-pixel view shows its foot; the
    // result never goes below 0.
    if (row.top + row.height > scroll + view) scroll = row.top + row.height - view;
    scroll = std::max(scroll, 0);
}

void OptionsScreen::applySettings(const Settings& next)
{
    // The problem notes and the "Not saved" heading depend on the game's state after the change,
    // so the rows and their tops are made again.
    game->changeSettings(next);
    buildRows();
    keepSelectionInView();
}

void OptionsScreen::change(int step)
{
    const Row& row = rows[static_cast<std::size_t>(selected)];
    Settings next = game->getSettings();
    switch (row.kind) {
    case Kind::SLIDER: {
        int& value = sliderValue(next, row.item);
        const int was = value;
        value = stepped(value, step, sliders[row.item]);
        // At either end of the range nothing is applied and no ding plays.
        if (value == was) return;
        applySettings(next);
        // The effects are heard at their new loudness; the music is playing anyway.
        if (row.item == EFFECTS) audio->playCue(audioNS::DING);
        return;
    }
    case Kind::SWITCH:
        if (row.item == FULL_SCREEN) {
            // What the screen shows now is switched, whatever Alt+Enter did to it, and
            // the next start begins the same way.
            next.fullScreen = !graphics->getFullscreen();
            applySettings(next);
            // The display is switched after the setting is stored.
            game->setDisplayMode(next.fullScreen ? graphicsNS::FULLSCREEN : graphicsNS::WINDOW);
            return;
        }
        next.vsync = !next.vsync;
        break;
    case Kind::SHAPE: next.stretch = !next.stretch; break;
    // Headings, notes, keys, buttons, Restore and Back ignore left and right.
    default: return;
    }
    applySettings(next);
}

void OptionsScreen::activate()
{
    const Row& row = rows[static_cast<std::size_t>(selected)];
    switch (row.kind) {
    case Kind::SWITCH:
    // Choosing a switch or the shape row flips it, as a right arrow does.
    case Kind::SHAPE: change(1); break;
    case Kind::KEY:
    case Kind::BUTTON: waiting = true; break;
    // A default-constructed Settings replaces every setting.
    case Kind::RESTORE: applySettings(Settings()); break;
    case Kind::BACK: game->closeOptions(); break;
    default: break;
    }
}

// Called once per frame while a key or button row waits; it returns at once until a usable
// control, or a cancel, comes.
void OptionsScreen::waitForControl(float)
{
    const Row& row = rows[static_cast<std::size_t>(selected)];
    const UINT key = input->getPhysicalKeyPressed();
    const WORD buttons = input->getGamepadRawPressed(0);
    // The key is this screen's: it neither pauses nor opens the console as well.
    if (key) input->clearKeysPressed();
    // mouseWasDown is brought up to date so followMouse does not take the same click again next
    // frame.
    if (key == VK_ESCAPE || (buttons & XINPUT_GAMEPAD_BACK) || (input->getMouseLButton() && !mouseWasDown)) {
        waiting = false;
        mouseWasDown = input->getMouseLButton();
        return;
    }
    Settings next = game->getSettings();
    if (row.kind == Kind::KEY && key) {
        // Alt and keys without a name are not taken: the row goes on waiting.
        if (!next.giveKey(static_cast<Action>(row.item), key)) return;
    } else if (row.kind == Kind::BUTTON && buttons) {
        // buttons & -buttons keeps the lowest set bit: 0x1010 gives 0x0010.
        const WORD button = static_cast<WORD>(buttons & -buttons); // the lowest, should two come at once
        if (!next.giveButton(static_cast<PadAction>(row.item), button)) return;
    } else {
        // A button while a key row waits, or a key while a button row waits, is ignored.
        return;
    }
    waiting = false;
    applySettings(next);
}

WORD OptionsScreen::padSteps(float frameTime)
{
    const WORD held = input->getGamepadButtons(0) & DIRECTIONS;
    WORD fire = 0;
    for (WORD direction : {XINPUT_GAMEPAD_DPAD_UP, XINPUT_GAMEPAD_DPAD_DOWN, XINPUT_GAMEPAD_DPAD_LEFT, XINPUT_GAMEPAD_DPAD_RIGHT}) {
        if (input->wasGamepadButtonPressed(0, direction)) fire |= direction;
    }
    // Any change in the held set restarts the delay, and fresh presses come from
    // wasGamepadButtonPressed; a steady hold fires at 0.4, 0.52, 0.64 s and so on.
    if (held != heldDirections) {
        heldDirections = held;
        heldFor = 0;
        repeatIn = REPEAT_AFTER;
    } else if (held) {
        heldFor += frameTime;
        repeatIn -= frameTime;
        if (repeatIn <= 0) {
            fire |= held;
            // Adding to repeatIn instead of setting it carries a frame's overshoot into the next
            // interval.
            repeatIn += REPEAT_EVERY;
        }
    }
    return fire;
}

void OptionsScreen::navigate(float frameTime)
{
    const WORD pad = padSteps(frameTime);
    // Up and down are both handled if both come in one frame.
    if (input->wasKeyPressed(VK_UP) || (pad & XINPUT_GAMEPAD_DPAD_UP)) moveSelection(-1);
    if (input->wasKeyPressed(VK_DOWN) || (pad & XINPUT_GAMEPAD_DPAD_DOWN)) moveSelection(1);
    if (input->wasKeyPressed(VK_LEFT) || (pad & XINPUT_GAMEPAD_DPAD_LEFT)) change(-1);
    if (input->wasKeyPressed(VK_RIGHT) || (pad & XINPUT_GAMEPAD_DPAD_RIGHT)) change(1);
    const int wheel = input->takeMouseWheel();
    if (wheel) {
        const int view = LIST_BOTTOM - LIST_TOP;
        const int end = rows.empty() ? 0 : rows.back().top + rows.back().height;
        // 120 units is one notch, which moves 3 rows (114 pixels); forward turns scroll up.
        // Integer division drops part-notches: 60 moves nothing. With the list ending at 1200,
        // scroll stops at 640.
        scroll = std::clamp(scroll - wheel / 120 * 3 * ROW_H, 0, std::max(0, end - view));
    }
    // Enter with Alt held is not a choice here.
    const bool choose = (input->wasKeyPressed(VK_RETURN) && !input->isKeyDown(VK_MENU))
                        || input->wasGamepadButtonPressed(0, XINPUT_GAMEPAD_A);
    if (choose) {
        activate();
        // Nothing more is read this frame once a row is chosen, so one press cannot both choose
        // and close.
        return;
    }
    if (input->wasKeyPressed(VK_ESCAPE) || input->wasGamepadButtonPressed(0, XINPUT_GAMEPAD_B | XINPUT_GAMEPAD_BACK)) {
        game->closeOptions();
    }
}

int OptionsScreen::rowAt(int x, int y) const
{
    // Outside the list area no row is under the pointer.
    if (x < LIST_X || x >= LIST_X + BAR_W || y < LIST_TOP || y >= LIST_BOTTOM) return -1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int top = LIST_TOP + rows[i].top - scroll;
        // Only rows wholly inside the view count, the same rule render uses to draw them.
        if (y >= top && y < top + rows[i].height && top >= LIST_TOP && top + rows[i].height <= LIST_BOTTOM) {
            return rows[i].selectable() ? static_cast<int>(i) : -1;
        }
    }
    return -1;
}

void OptionsScreen::followMouse()
{
    const int x = input->getMouseX(), y = input->getMouseY();
    const bool down = input->getMouseLButton();
    const bool clicked = down && !mouseWasDown;
    mouseWasDown = down;
    const bool moved = x != lastMouseX || y != lastMouseY;
    lastMouseX = x;
    lastMouseY = y;
    // A pointer resting still leaves the selection to the keys and pad.
    if (!moved && !clicked) return;
    const int row = rowAt(x, y);
    if (row < 0) return;
    selected = row;
    if (!clicked) return;
    const Row& on = rows[static_cast<std::size_t>(row)];
    if (on.kind == Kind::SLIDER) {
        // A click on the track puts the knob there.
        const int along = x - (VALUE_X + KNOB_R);
        if (along < -KNOB_R || along > TRACK_LENGTH + KNOB_R) return;
        const SliderInfo& slider = sliders[on.item];
        Settings next = game->getSettings();
        const int wanted = std::clamp(along, 0, TRACK_LENGTH) * slider.max / TRACK_LENGTH;
        // Rounded to the nearest mark: with step 10, 47 becomes (47 + 5) / 10 * 10 = 50.
        sliderValue(next, on.item) = std::clamp((wanted + slider.step / 2) / slider.step * slider.step, 0, slider.max);
        // A click that leaves the value as it was applies nothing and plays no ding.
        if (next == game->getSettings()) return;
        applySettings(next);
        if (on.item == EFFECTS) audio->playCue(audioNS::DING);
        return;
    }
    // A click on any other row acts as choosing it, such as starting to wait on a key row.
    activate();
}

void OptionsScreen::update(float frameTime)
{
    if (waiting) {
        // While waiting, the mouse and navigation are skipped, so only a binding or a cancel is
        // read.
        waitForControl(frameTime);
        return;
    }
    followMouse();
    navigate(frameTime);
}

std::string OptionsScreen::valueText(const Row& row) const
{
    const Settings& s = game->getSettings();
    switch (row.kind) {
    case Kind::SLIDER: return std::to_string(sliderValue(s, row.item)) + sliders[row.item].unit;
    // Full screen shows the display's present state, not the stored setting, as change does.
    case Kind::SWITCH: return (row.item == FULL_SCREEN ? graphics->getFullscreen() : s.vsync) ? "On" : "Off";
    case Kind::SHAPE: return s.stretch ? "Stretched to fill" : "Keeps its shape";
    case Kind::KEY: return s.valueText(Settings::actionName(static_cast<Action>(row.item)));
    case Kind::BUTTON: return s.valueText(Settings::padActionName(static_cast<PadAction>(row.item)));
    default: return "";
    }
}

void OptionsScreen::describe(StateFields& fields) const
{
    // Told only while shown, so that no other state's line changes.
    if (!active || rows.empty()) return;
    const Row& row = rows[static_cast<std::size_t>(selected)];
    fields.add("optionsRow", row.text);
    fields.add("optionsValue", valueText(row));
    fields.add("optionsWaiting", waiting);
}

void OptionsScreen::drawRow(const Row& row, int y)
{
    // Compared by address, because two rows can have the same text.
    const bool on = &row == &rows[static_cast<std::size_t>(selected)];
    if (row.kind == Kind::HEADING) {
        if (row.text.empty()) return;
        bar.setCurrentFrame(BAR_HEADING);
        bar.setX(LIST_X);
        bar.setY(static_cast<float>(y));
        bar.draw(graphicsNS::WHITE);
        RECT box{LABEL_X, y, LIST_X + BAR_W - 18, y + BAR_H};
        headingFont.setFontColor(graphicsNS::WHITE);
        headingFont.printInRect(row.text, box, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        return;
    }
    if (row.kind == Kind::NOTE) {
        RECT box{LABEL_X, y + 3, LABEL_X + NOTE_WIDTH, y + row.height};
        // Item 1 is the save problem's note.
        TextDX& font = row.item == 1 ? headingFont : noteFont;
        font.setFontColor(PROBLEM_RED);
        font.printInRect(row.text, box, DT_LEFT | DT_WORDBREAK);
        return;
    }
    if (on) {
        bar.setCurrentFrame(waiting ? BAR_WAITING : BAR_SELECTED);
        bar.setX(LIST_X);
        bar.setY(static_cast<float>(y));
        bar.draw(graphicsNS::WHITE);
    }
    RECT label{LABEL_X, y, VALUE_X - 10, y + BAR_H};
    labelFont.setFontColor(INK);
    labelFont.printInRect(row.text, label, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    const Settings& s = game->getSettings();
    // Parts are centred in the bar: (34 - 32) / 2 puts them 1 pixel down.
    const float partY = static_cast<float>(y + (BAR_H - PART_H) / 2);
    auto drawPart = [&](Part which, float x) {
        part.setCurrentFrame(which);
        part.setX(x);
        part.setY(partY);
        part.draw(graphicsNS::WHITE);
    };
    std::string shown;
    switch (row.kind) {
    case Kind::SLIDER: {
        const int value = sliderValue(s, row.item);
        drawPart(TRACK, VALUE_X);
        // The knob's frame goes from VALUE_X at 0 to VALUE_X + 176 at max, so its centre runs 524
        // to 700, the span followMouse reads.
        drawPart(KNOB, static_cast<float>(VALUE_X + value * TRACK_LENGTH / sliders[row.item].max));
        // The number starts to the right of the 200-wide part frame.
        RECT number{VALUE_X + PART_W + 10, y, LIST_X + BAR_W - 18, y + BAR_H};
        labelFont.printInRect(valueText(row), number, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        return;
    }
    case Kind::SWITCH: {
        drawPart(valueText(row) == "On" ? SWITCH_ON : SWITCH_OFF, VALUE_X);
        RECT words{VALUE_X + SWITCH_W + 14, y, LIST_X + BAR_W - 18, y + BAR_H};
        labelFont.printInRect(valueText(row), words, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        return;
    }
    case Kind::SHAPE: shown = "< " + valueText(row) + " >"; break;
    case Kind::KEY:
    case Kind::BUTTON: {
        if (on && waiting) {
            shown = row.kind == Kind::KEY ? "*Press a key* (Esc or BACK: cancel)" : "*Press a button* (Esc or BACK: cancel)";
            break;
        }
        const bool isKey = row.kind == Kind::KEY;
        // One brace token for each bound key or button, space-separated; the values Prompt draws
        // them.
        const std::size_t count = isKey ? s.keys[static_cast<std::size_t>(row.item)].size()
                                        : s.buttons[static_cast<std::size_t>(row.item)].size();
        for (std::size_t i = 0; i < count; ++i) {
            shown += (i ? " " : "");
            shown += isKey ? "{key=" + std::to_string(s.keys[static_cast<std::size_t>(row.item)][i]) + "}"
                           : "{button=" + std::to_string(s.buttons[static_cast<std::size_t>(row.item)][i]) + "}";
        }
        break;
    }
    default: return;
    }
    values.setText(shown);
    // The line's height is measured, then centred in the 34-pixel bar.
    const int h = values.height(*input, s);
    values.draw(*input, s, game->getControlGlyphs(), static_cast<float>(VALUE_X), static_cast<float>(y + (BAR_H - h) / 2));
}

void OptionsScreen::render()
{
    graphics->spriteBegin();
    background.draw(graphicsNS::WHITE);
    for (const Row& row : rows) {
        const int y = LIST_TOP + row.top - scroll;
        // A row only partly inside the view is not drawn at all.
        if (y < LIST_TOP || y + row.height > LIST_BOTTOM) continue;
        drawRow(row, y);
    }
    if (waiting) {
        hint.setText("Press the key to use, or {key=27} to cancel", "Press the button to use, or {button=32} to cancel");
    } else {
        hint.setText("{updown} choose    {leftright} change    {choose} set    {back} back");
    }
    const Settings& s = game->getSettings();
    const int h = hint.height(*input, s);
    // Centred across the band at x 512 and down within its 42 pixels.
    hint.draw(*input, s, game->getControlGlyphs(), HINT_X + HINT_W / 2.0f, static_cast<float>(HINT_Y + (HINT_H - h) / 2));
    graphics->spriteEnd();
}

// Each texture, font and prompt made in initialize is released here and restored in resetAll; one
// added to initialize belongs in both.
void OptionsScreen::releaseAll()
{
    backgroundTexture.onLostDevice();
    barsTexture.onLostDevice();
    partsTexture.onLostDevice();
    labelFont.onLostDevice();
    headingFont.onLostDevice();
    noteFont.onLostDevice();
    values.onLostDevice();
    hint.onLostDevice();
}

void OptionsScreen::resetAll()
{
    backgroundTexture.onResetDevice();
    barsTexture.onResetDevice();
    partsTexture.onResetDevice();
    labelFont.onResetDevice();
    headingFont.onResetDevice();
    noteFont.onResetDevice();
    values.onResetDevice();
    hint.onResetDevice();
}
