/*
 * Drives the whole game through a session, frame by frame, and checks the screens' timing and
 * input. It covers the two logos, the title menu's delays and entries, and the instructions page's
 * scrolling, paging and prompts. It also covers the credits and which screens pause when the
 * window loses focus. Most tests jump to a state with go, spend time with seconds or single
 * frames, and then read the state object or which state is showing.
 */
#include "support/WholeGame.h"
#include <functional>
#include "screens/FrontEnd.h"
#include "screens/LogoScreen.h"
#include "screens/SubLogoScreen.h"
#include "screens/CreditScreen.h"
#include "screens/InstructionsScreen.h"

namespace {

using Logos = WholeGame;

TEST_F(Logos, WithNoInputThreeSecondsOfGroupLogoSixOfStudioLogoThenTheMenu)
{
    EXPECT_EQ(game->getGraphics()->getBackColor(), D3DCOLOR_ARGB(255, 49, 48, 48)) << "dark grey from the first frame";
    // 2.9 s and then 0.2 s more bracket the three-second change, and 5.8 s plus 0.2 s bracket the
    // studio logo's six seconds.
    seconds(2.9);
    EXPECT_TRUE(showing("SUBLOGO"));
    seconds(0.2);
    EXPECT_TRUE(showing("LOGO"));
    seconds(5.8);
    EXPECT_TRUE(showing("LOGO"));
    seconds(0.2);
    EXPECT_TRUE(showing("FRONTEND"));
}

// Enter at 0.5 s is dropped, but at 1.1 s it acts within the next frame; the same holds afresh on
// the studio logo.
TEST_F(Logos, EnterIsIgnoredForTheFirstSecondAndMovesOnAtOnceAfter)
{
    seconds(0.5);
    session->press(VK_RETURN);
    seconds(0.2);
    EXPECT_TRUE(showing("SUBLOGO"));
    seconds(0.4);
    session->press(VK_RETURN);
    session->frame();
    EXPECT_TRUE(showing("LOGO"));

    seconds(0.5);
    session->press(VK_RETURN);
    seconds(0.2);
    EXPECT_TRUE(showing("LOGO"));
    seconds(0.4);
    session->press(VK_RETURN);
    session->frame();
    EXPECT_TRUE(showing("FRONTEND"));
}

// START stays held throughout, so each logo moves on just after its first second (0.96 s still the
// first, 1.02 s the next) with no release between.
TEST_F(Logos, StartHeldFromTheBeginningSkipsEachLogoAfterASecond)
{
    session->pad(XINPUT_GAMEPAD_START);
    seconds(0.96);
    EXPECT_TRUE(showing("SUBLOGO"));
    seconds(0.06);
    EXPECT_TRUE(showing("LOGO"));
    seconds(1.06);
    EXPECT_TRUE(showing("FRONTEND"));
}

TEST_F(Logos, TheStudioLogoRisesAboutTwoHundredAndEightySevenPixelsThenStays)
{
    // Four seconds in, the rise is expected near 115 within 1.5.
    go("LOGO");
    seconds(4);
    EXPECT_NEAR(state<LogoScreen>("LOGO").getRise(), 115, 1.5);
}

// Each test starts on the title menu fresh from go, so its five-second keyboard delay and intro
// begin at the test's start.
class TitleMenu : public WholeGame {
protected:
    void SetUp() override
    {
        WholeGame::SetUp();
        go("FRONTEND");
    }
    FrontEnd& menu() { return state<FrontEnd>("FRONTEND"); }
};

// Down and Enter at 4.9 s leave the selection at 0, and a second later a lone Enter starts LEVEL1,
// proving the early Down was not kept.
TEST_F(TitleMenu, TheKeyboardDoesNothingForFiveSecondsAndEarlyPressesAreNotRemembered)
{
    seconds(4.9);
    session->press(VK_DOWN);
    session->frame();
    session->press(VK_RETURN);
    session->frame();
    EXPECT_EQ(menu().getSelection(), 0);
    seconds(1);
    EXPECT_TRUE(showing("FRONTEND"));
    EXPECT_TRUE(menu().getMenuVisible());
    session->press(VK_RETURN);
    session->frame();
    EXPECT_TRUE(showing("LEVEL1"));
}

TEST_F(TitleMenu, TheControllersAWorksBeforeTheButtonsShow)
{
    // At one second the menu is still hidden, yet the pad's A already starts the first entry.
    seconds(1);
    EXPECT_FALSE(menu().getMenuVisible());
    padFrames(XINPUT_GAMEPAD_A);
    EXPECT_TRUE(showing("LEVEL1"));
}

TEST_F(TitleMenu, AHeldDirectionMovesOneEntryUntilEverythingIsReleased)
{
    // Held from entry, down moves one step in a second. Adding A while down is still held chooses
    // nothing, and only a frame with everything released lets the next down move.
    session->pad(XINPUT_GAMEPAD_DPAD_DOWN);
    seconds(1);
    EXPECT_EQ(menu().getSelection(), 1);
    padFrames(XINPUT_GAMEPAD_DPAD_DOWN | XINPUT_GAMEPAD_A); // still held: A does nothing yet
    EXPECT_TRUE(showing("FRONTEND"));
    padFrames(0);
    padFrames(XINPUT_GAMEPAD_DPAD_DOWN);
    EXPECT_EQ(menu().getSelection(), 2);
    padFrames(0);
    padFrames(XINPUT_GAMEPAD_DPAD_DOWN);
    EXPECT_EQ(menu().getSelection(), 3);
    padFrames(0);
    padFrames(XINPUT_GAMEPAD_DPAD_DOWN);
    // Entries run 0 to 3, so the selection never passes 3.
    EXPECT_EQ(menu().getSelection(), 3) << "down at Quit stays at Quit";
}

// Options stands between Instructions and Quit; START chooses as A does.
TEST_F(TitleMenu, OptionsIsTheThirdEntryAndLeadsBackToTheMenu)
{
    seconds(5.1);
    for (int i = 0; i < 2; ++i) {
        session->press(VK_DOWN);
        session->frame();
    }
    session->press(VK_RETURN);
    session->frame();
    EXPECT_TRUE(showing("OPTIONS"));
    // Escape takes two frames to be back on the menu. The pad then needs a released frame first,
    // and a release between the downs so that each counts.
    session->press(VK_ESCAPE);
    session->frame();
    session->frame();
    EXPECT_TRUE(showing("FRONTEND"));
    padFrames(0);
    for (int i = 0; i < 2; ++i) {
        padFrames(XINPUT_GAMEPAD_DPAD_DOWN);
        padFrames(0);
    }
    padFrames(XINPUT_GAMEPAD_START);
    EXPECT_TRUE(showing("OPTIONS"));
}

TEST_F(TitleMenu, UpAtStartChangesNothingAndAMoveAndEnterInOneFrameActOnTheNewEntry)
{
    seconds(5.1);
    // Up at entry 0 stays at 0. Down and Enter in one frame open INSTRUCTIONS, so the move is
    // applied before the choice.
    session->press(VK_UP);
    session->frame();
    EXPECT_EQ(menu().getSelection(), 0);
    session->press(VK_DOWN);
    session->press(VK_RETURN);
    session->frame();
    EXPECT_TRUE(showing("INSTRUCTIONS"));
}

TEST_F(TitleMenu, QuitEndsTheProgramWithCodeZero)
{
    seconds(5.1);
    for (int i = 0; i < 3; ++i) {
        session->press(VK_DOWN);
        session->frame();
    }
    // Three downs reach Quit. After Enter, the following frame reports the program ending.
    session->press(VK_RETURN);
    session->frame();
    EXPECT_FALSE(session->frame());
    EXPECT_TRUE(session->quit());
    EXPECT_EQ(session->exitCode(), 0);
}

TEST_F(TitleMenu, ComingBackReplaysTheIntroAndRestartsTheTitleMusic)
{
    Audio& audio = *game->getAudio();
    // Each arrival on the menu plays the title music once and stops the victory music once, so the
    // counts go from 1 to 2 after going away and back. The intro phase also returns from 2 to 0,
    // with the menu hidden again.
    EXPECT_EQ(audio.timesPlayed(audioNS::TITLE_MUSIC), 1);
    EXPECT_EQ(audio.timesStopped(audioNS::VICTORY_MUSIC), 1);
    seconds(4);
    EXPECT_EQ(menu().getIntroPhase(), 2);
    go("LEVEL1");
    go("FRONTEND");
    EXPECT_EQ(menu().getIntroPhase(), 0);
    EXPECT_FALSE(menu().getMenuVisible());
    EXPECT_EQ(audio.timesPlayed(audioNS::TITLE_MUSIC), 2);
    EXPECT_EQ(audio.timesStopped(audioNS::VICTORY_MUSIC), 2);
}

// What was wrong with the settings file is said at the foot of the title menu, with
// the menu, on the first visit only.
TEST_F(TitleMenu, SaysOnceWhatWasWrongWithTheSettingsFile)
{
    go("SUBLOGO");
    // The notice is set before the menu is reached, and the menu is expected to pick it up on
    // arrival.
    game->setSettingsNotice("settings.cfg: line 2: 'Foo' is not a value for key_pause");
    captureFrames();
    // Counts white ink in the foot strip of the screen; under 50 is read as nothing there, over
    // 500 as the line shown.
    const auto footInk = [&] { return inkIn(graphicsNS::WHITE, 0, 728, 1024, 768); };
    go("FRONTEND");
    EXPECT_EQ(menu().getSettingsNotice(), "settings.cfg: line 2: 'Foo' is not a value for key_pause");
    seconds(1);
    EXPECT_LT(footInk(), 50) << "not before the menu shows";
    seconds(3);
    EXPECT_GT(footInk(), 500) << "the line, in white on its bar";
    go("INSTRUCTIONS");
    // A second visit finds the notice emptied, so the line is not drawn again.
    go("FRONTEND");
    seconds(4);
    EXPECT_EQ(menu().getSettingsNotice(), "");
    EXPECT_LT(footInk(), 50) << "said once";
}

class Pages : public WholeGame {};

TEST_F(Pages, InstructionsScrollWhileAnArrowIsHeldBetweenTheTopAndTheBottom)
{
    go("INSTRUCTIONS");
    auto& page = state<InstructionsScreen>("INSTRUCTIONS");
    // Holding down for one second gives about -500. The bottom, -3280, is reached after 6.56 s, so
    // 6.6 s lands on it exactly and goes no further. getScroll reads -820 there, a quarter of the
    // page's travel.
    session->keyDown(VK_DOWN);
    seconds(1);
    EXPECT_NEAR(page.getPageY(), -500, 5) << "500 pixels a second, two and a half times the old pace";
    session->press(VK_RETURN); // while the page moves, Enter is not looked at
    session->frame();
    EXPECT_TRUE(showing("INSTRUCTIONS"));
    seconds(5.6);
    EXPECT_FLOAT_EQ(page.getPageY(), -3280) << "the end within seven seconds, and no further";
    EXPECT_FLOAT_EQ(page.getScroll(), -820);
    session->keyUp(VK_DOWN);
    session->keyDown(VK_UP);
    // Seven seconds of up cover the 3280 pixels back to 0, after which Enter, with no arrow held,
    // returns to the menu.
    seconds(7);
    EXPECT_FLOAT_EQ(page.getPageY(), 0);
    EXPECT_FLOAT_EQ(page.getScroll(), 0);
    session->keyUp(VK_UP);
    session->press(VK_RETURN);
    session->frame();
    EXPECT_TRUE(showing("FRONTEND"));
    go("INSTRUCTIONS");
    EXPECT_FLOAT_EQ(page.getPageY(), 0) << "every visit starts at the top";
}

// Each way of moving a screenful, or to an end, from where the page stands.
struct PageMove {
    const char* name;
    float from;                 // the page's y before
    std::function<void(app::Session&)> act;
    float to;                   // where it comes to rest
};

class PageKeys : public WholeGame, public ::testing::WithParamInterface<PageMove> {};

TEST_P(PageKeys, MoveTheInstructionsAScreenfulOrToAnEnd)
{
    const PageMove& c = GetParam();
    go("INSTRUCTIONS");
    // A released pad and two frames settle the page before the move is made.
    session->pad(0);
    session->frames(2);
    auto& page = state<InstructionsScreen>("INSTRUCTIONS");
    // Only -3280, the bottom, is used as a start, and End plus two seconds reaches it.
    if (c.from != 0) {
        session->press(VK_END);
        seconds(2);
        ASSERT_FLOAT_EQ(page.getPageY(), c.from);
    }
    c.act(*session);
    seconds(0.5); // a screenful glides in a fifth of a second
    EXPECT_FLOAT_EQ(page.getPageY(), c.to);
    EXPECT_FALSE(game->getPaused()) << "nothing here pauses";
    EXPECT_TRUE(showing("INSTRUCTIONS"));
}

const auto pressKey = [](UINT key) { return [key](app::Session& s) { s.press(key); }; };
const auto turnWheel = [](int notches) {
    return [notches](app::Session& s) {
        // The wheel delta sits in the high word of wParam. Casting through SHORT and WORD keeps a
        // negative delta in 16 bits before the shift: one notch towards the player is -120, which
        // becomes 0xFF88 and then 0xFF880000.
        s.post(WM_MOUSEWHEEL, static_cast<WPARAM>(static_cast<WORD>(static_cast<SHORT>(notches * WHEEL_DELTA))) << 16, 0);
    };
};
const auto pressButton = [](WORD button) {
    return [button](app::Session& s) {
        // Holds the button for two frames, then releases it.
        s.pad(button);
        s.frames(2);
        s.pad(0);
    };
};

INSTANTIATE_TEST_SUITE_P(
    Pages, PageKeys,
    ::testing::Values(PageMove{"PageDown", 0, pressKey(VK_NEXT), -640}, PageMove{"Space", 0, pressKey(VK_SPACE), -640},
                      PageMove{"WheelTowardsThePlayer", 0, turnWheel(-1), -640},
                      PageMove{"TwoWheelNotches", 0, turnWheel(-2), -1280},
                      PageMove{"RightShoulder", 0, pressButton(XINPUT_GAMEPAD_RIGHT_SHOULDER), -640},
                      PageMove{"End", 0, pressKey(VK_END), -3280}, PageMove{"PageUpAtTheTop", 0, pressKey(VK_PRIOR), 0},
                      PageMove{"PageUp", -3280, pressKey(VK_PRIOR), -2640},
                      PageMove{"WheelAway", -3280, turnWheel(1), -2640},
                      PageMove{"LeftShoulder", -3280, pressButton(XINPUT_GAMEPAD_LEFT_SHOULDER), -2640},
                      PageMove{"PageDownAtTheEnd", -3280, pressKey(VK_NEXT), -3280},
                      PageMove{"HomeGoesUpAndDoesNotPause", -3280, pressKey(VK_HOME), 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pages, PStillPausesOnTheInstructions)
{
    go("INSTRUCTIONS");
    session->frame();
    // Home and the paging keys never pause, but P still does on this page.
    session->press('P');
    session->frame();
    EXPECT_TRUE(game->getPaused());
}

TEST_F(Pages, TheHintToReadOnNamesThePlayersKeysAndGoesAtTheEnd)
{
    Settings chosen;
    std::vector<std::string> problems;
    // With drive-down set to S then Down and choose set to Space, the hint names S, the first key,
    // along with the PgDn key and Space.
    chosen.parse("key_drive_down = S, Down\nkey_choose = Space\n", problems);
    ASSERT_TRUE(problems.empty());
    game->useSettings(chosen);
    go("INSTRUCTIONS");
    auto& page = state<InstructionsScreen>("INSTRUCTIONS");
    session->frame();
    EXPECT_EQ(page.getHint(), "Hold [S] or press [PgDn] to read on \xB7 [Space] to go back");
    EXPECT_EQ(page.getSendOff(), "Ready? Press [Space] and hit Start!");
    EXPECT_TRUE(page.getHintShown());
    session->keyDown('S');
    // Holding S, 6.4 s still leaves more to read, while 6.7 s has the end on screen and the hint
    // gone. Moving up for 0.1 s brings it back.
    seconds(6.4);
    EXPECT_TRUE(page.getHintShown()) << "not yet at the end";
    seconds(0.3);
    EXPECT_FALSE(page.getHintShown()) << "the end is on screen";
    session->keyUp('S');
    session->keyDown(VK_UP);
    seconds(0.1);
    EXPECT_TRUE(page.getHintShown()) << "back up, there is more to read again";
}

TEST_F(Pages, OnAControllerThePagesPromptsNameItsButtons)
{
    go("INSTRUCTIONS");
    auto& page = state<InstructionsScreen>("INSTRUCTIONS");
    // Any pad button, even an unused one, switches the prompts to the pad's names, and a keyboard
    // key switches them back.
    session->pad(XINPUT_GAMEPAD_X); // a button the page does nothing with
    session->frame();
    session->pad(0);
    session->frame();
    EXPECT_EQ(page.getHint(), "Hold <D-pad down> or press <RB> to read on \xB7 <A> / <START> to go back");
    EXPECT_EQ(page.getSendOff(), "Ready? Press <A> / <START> and hit Start!");
    session->press(VK_LEFT);
    session->frame();
    EXPECT_EQ(page.getHint(), "Hold [Down] or press [PgDn] to read on \xB7 [Enter] to go back") << "the keyboard again";

    // The player's own page-down button is the one named.
    Settings chosen;
    std::vector<std::string> problems;
    // Naming RS for page down changes the named button from RB to RS.
    chosen.parse("pad_page_down = RS\n", problems);
    ASSERT_TRUE(problems.empty());
    game->useSettings(chosen);
    session->pad(XINPUT_GAMEPAD_X);
    session->frame();
    session->pad(0);
    session->frame();
    EXPECT_EQ(page.getHint(), "Hold <D-pad down> or press <RS> to read on \xB7 <A> / <START> to go back");
}

TEST_F(Pages, CreditsIgnoreEnterForTwoSecondsAndReturnAfterTwelve)
{
    go("CREDITS");
    auto& credits = state<CreditScreen>("CREDITS");
    // Enter at 1.5 s is ignored while the page has already risen past -100. At 11.9 s the page
    // rests near -1020, and by 12.1 s the menu is back with the page reset to 0.
    seconds(1.5);
    session->press(VK_RETURN);
    session->frame();
    EXPECT_TRUE(showing("CREDITS"));
    EXPECT_LT(credits.getPageY(), -100);
    seconds(10.4);
    EXPECT_TRUE(showing("CREDITS"));
    EXPECT_NEAR(credits.getPageY(), -1020, 5) << "the page has stopped rising";
    seconds(0.2);
    EXPECT_TRUE(showing("FRONTEND"));
    EXPECT_FLOAT_EQ(credits.getPageY(), 0) << "the next visit starts from the beginning";
    go("CREDITS");
    // On a fresh visit, Enter after two seconds leaves at once.
    seconds(2.1);
    session->press(VK_RETURN);
    session->frame();
    EXPECT_TRUE(showing("FRONTEND"));
}


// Left during a level, the game pauses under its box; a screen only waits for the
// window to come back.
struct LeftCase {
    const char* state;
    bool pauses;
};

class WindowLeft : public WholeGame, public ::testing::WithParamInterface<LeftCase> {};

TEST_P(WindowLeft, OnlyALevelPausesUnderItsBox)
{
    // After a frame on the state, focus is lost and regained for two frames each. On levels the
    // game then pauses, shows its box and holds the sound, and on every other screen it does none
    // of these.
    go(GetParam().state);
    session->frame();
    session->loseFocus();
    session->frames(2);
    session->regainFocus();
    session->frames(2);
    EXPECT_EQ(game->getPaused(), GetParam().pauses);
    EXPECT_EQ(game->getMessageDialogue()->getVisible(), GetParam().pauses);
    EXPECT_EQ(game->getAudio()->getHeld(), GetParam().pauses) << "the sound waits with the box";
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowLeft,
                         ::testing::Values(LeftCase{"FRONTEND", false}, LeftCase{"INSTRUCTIONS", false},
                                           LeftCase{"CREDITS", false}, LeftCase{"GAMEOVER", false},
                                           LeftCase{"HIGHSCORE", false}, LeftCase{"LEVEL1", true},
                                           LeftCase{"LEVEL3", true}, LeftCase{"LEVEL5", true},
                                           LeftCase{"LEVEL10", true}),
                         [](const auto& info) { return std::string(info.param.state); });
} // namespace
