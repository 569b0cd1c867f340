/*
 * Tests for the screens at the end of a run: the high-score table, the game-over and complete
 * screens where initials are typed, the score plate, and the music swap. Each test drives the
 * WholeGame fixture with go(), frames, key presses, pad input and waits in seconds. It then checks
 * which screen shows, what reaches the high-score table, or how many pixels of a colour a captured
 * frame holds. The pictures and the notice are compared by counting pixels inside fixed boxes of
 * the 1024-wide frame.
 */
#include <filesystem>
#include <fstream>

#include "platform/Direct3D.h"
#include "support/WholeGame.h"

namespace {

// Adds nothing to WholeGame; it only names the suite for the tests that need no extra setup.
class HighScoreScreenTest : public WholeGame {};

// How many pixels of the rows from top to bottom differ between two frames.
int changedPixels(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int width, int top, int bottom)
{
    // Bottom is exclusive, so rows 40 to 76 cover 36 × 1024 = 36864 pixels; both frames must hold
    // at least bottom × width pixels.
    int changed = 0;
    for (int y = top; y < bottom; ++y) {
        // Pixels are stored row by row, so the pixel at column x of row y sits at index y × width
        // + x.
        for (int x = 0; x < width; ++x) changed += a[static_cast<size_t>(y * width + x)] != b[static_cast<size_t>(y * width + x)];
    }
    return changed;
}

TEST_F(HighScoreScreenTest, SaysInOneLineAboveTheTitleWhenTheTableCouldNotBeSaved)
{
    // Turns frame capture on before the first frame, so lastFrame has a picture to hand back.
    platform::captureFrames(*game->getGraphics()->getDevice(), true);
    // Draws one frame and returns its pixels; the width is checked because changedPixels indexes
    // with 1024.
    auto frame = [&] {
        session->frame();
        std::vector<std::uint32_t> pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(platform::lastFrame(*game->getGraphics()->getDevice(), pixels, w, h));
        EXPECT_EQ(w, 1024);
        return pixels;
    };
    go("HIGHSCORE");
    // The table as drawn after a save that worked: the picture every later frame is compared with.
    const auto saved = frame();
    // A file where the save folder should be: the next save fails.
    std::filesystem::remove_all(folder.path() / "saveFiles");
    // A plain file now sits where the folder should be, so the folder cannot be created and the
    // save fails.
    std::ofstream(folder.path() / "saveFiles") << "in the way";
    // Whatever the failed save writes to stderr is captured and thrown away, keeping it out of the
    // test log.
    testing::internal::CaptureStderr();
    game->submitHighScore(1, "ONE");
    testing::internal::GetCapturedStderr();
    const auto unsaved = frame();
    // Rows 40 to 76 are the notice's band: more than 1000 changed pixels there means text
    // appeared.
    EXPECT_GT(changedPixels(saved, unsaved, 1024, 40, 76), 1000) << "the notice shows";
    EXPECT_EQ(changedPixels(saved, unsaved, 1024, 0, 40), 0);
    EXPECT_EQ(changedPixels(saved, unsaved, 1024, 76, 270), 0) << "one line, above the title";

    // With the file gone the next save can create the folder, so it succeeds and the notice should
    // clear.
    std::filesystem::remove(folder.path() / "saveFiles");
    game->submitHighScore(2, "TWO");
    EXPECT_EQ(changedPixels(saved, frame(), 1024, 0, 270), 0) << "saved at last: the notice goes";
}

TEST_F(HighScoreScreenTest, AnEarlyPressIsNeitherUsedNorRemembered)
{
    go("HIGHSCORE");
    // One second in, the screen still ignores input: the press must neither leave the screen nor
    // be kept for later.
    seconds(1);
    session->press(VK_RETURN);
    session->frame();
    // 2.2 seconds have now passed, long enough for input to count, yet the screen stays because
    // the early press was dropped.
    seconds(1.2);
    EXPECT_TRUE(showing("HIGHSCORE"));
    session->press(VK_RETURN);
    session->frame();
    EXPECT_TRUE(showing("CREDITS"));
}

// The screen names them by the device in use: START, A and Enter go on alike, after a completed
// run to the credits and after a game over to the title menu, clearing the mark.
TEST_F(HighScoreScreenTest, StartAAndEnterGoOnWhicheverWayTheRunEnded)
{
    struct Case {
        bool gameOver;
        WORD button; // 0 for Enter
        const char* next;
    };
    // Five cases: START and A after each ending, plus Enter after a game over.
    for (const Case c : {Case{false, XINPUT_GAMEPAD_START, "CREDITS"}, Case{false, XINPUT_GAMEPAD_A, "CREDITS"},
                         Case{true, XINPUT_GAMEPAD_START, "FRONTEND"}, Case{true, XINPUT_GAMEPAD_A, "FRONTEND"},
                         Case{true, 0, "FRONTEND"}}) {
        go(c.gameOver ? "GAMEOVER" : "COMPLETE");
        go("HIGHSCORE");
        // Waits past the time in which presses are ignored.
        seconds(2.1);
        if (c.button) {
            // The button is held for a stretch of frames and then released, so it counts as one
            // press.
            padFrames(c.button);
            padFrames(0);
        } else {
            session->press(VK_RETURN);
            session->frame();
        }
        EXPECT_TRUE(showing(c.next)) << c.gameOver << " " << c.button;
        // Checked in every case, so each case starts with the mark cleared.
        EXPECT_FALSE(game->gameOverShown);
    }
}

struct SubmitCase {
    const char* name;
    const char* screen;
    std::string typed;  // characters typed on the screen
    bool withStart;     // START submits, otherwise Enter
    std::string stored; // the initials that reach the table
};

// Each SubmitCase below runs the same test under its own name.
class LevelEnd : public WholeGame, public ::testing::WithParamInterface<SubmitCase> {};

TEST_P(LevelEnd, SubmitsTheScoreUnderTheTypedInitialsOnce)
{
    const SubmitCase& c = GetParam();
    go(c.screen);
    // 777 beats every score in the starting table, whose top row is 500 under GRO, so the new
    // entry goes first.
    game->getPlayer()->score = 777;
    session->frame();
    session->typeText(c.typed);
    session->frame();
    if (c.withStart) {
        session->pad(XINPUT_GAMEPAD_START);
        // If the held START were handled twice, a second 777 would take row two and the check for
        // 500 there would fail.
        seconds(0.5); // held for a while: still one submission
    } else {
        session->press(VK_RETURN);
        session->frame();
    }
    EXPECT_TRUE(showing("HIGHSCORE"));
    const auto& scores = game->getHighScores().scores();
    const auto& names = game->getHighScores().names();
    EXPECT_EQ(scores[0], 777);
    EXPECT_EQ(scores[1], 500);
    EXPECT_EQ(names[0], c.stored);
    EXPECT_EQ(names[1], "GRO");
}

// Four typed letters keep the first three; nothing typed is stored as "---".
INSTANTIATE_TEST_SUITE_P(Screens, LevelEnd,
                         ::testing::Values(SubmitCase{"ThreeLettersAndEnter", "GAMEOVER", "abc", false, "abc"},
                                           SubmitCase{"TwoLettersAndEnter", "COMPLETE", "ab", false, "ab"},
                                           SubmitCase{"EnterAlone", "GAMEOVER", "", false, "---"},
                                           SubmitCase{"StartWithNothingTyped", "COMPLETE", "", true, "---"},
                                           SubmitCase{"FourLettersKeepThree", "GAMEOVER", "abcd", true, "abc"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The keyboard's text and the pad's name are two names; the one used last is handed in.
struct MixCase {
    const char* name;
    // Any step other than 't', 'u' or 'd' presses right on the pad.
    const char* steps; // 't' types "xy", 'u' 'd' 'r' press up, down, right on the pad
    bool withStart;    // START hands it in, otherwise Enter
    std::string stored;
};

class KeyboardAndPad : public WholeGame, public ::testing::WithParamInterface<MixCase> {};

TEST_P(KeyboardAndPad, NeverMixIntoOneName)
{
    const MixCase& c = GetParam();
    go("GAMEOVER");
    game->getPlayer()->score = 777;
    // Two frames let the screen settle before any input arrives.
    session->frames(2);
    for (const char* step = c.steps; *step; ++step) {
        if (*step == 't') {
            session->typeText("xy");
            session->frames(2);
            continue;
        }
        padFrames(*step == 'u' ? XINPUT_GAMEPAD_DPAD_UP : *step == 'd' ? XINPUT_GAMEPAD_DPAD_DOWN : XINPUT_GAMEPAD_DPAD_RIGHT);
        // A release after each direction, so the next press of the same direction counts again.
        padFrames(0);
    }
    if (c.withStart) {
        padFrames(XINPUT_GAMEPAD_START);
    } else {
        session->press(VK_RETURN);
        session->frame();
    }
    ASSERT_TRUE(showing("HIGHSCORE"));
    EXPECT_EQ(game->getHighScores().names()[0], c.stored);
}

// Whichever way the name was entered last wins: in "urt" typing comes last, so "xy" is stored; in
// "tdru" the pad comes last, so the typed "xy" is dropped.
INSTANTIATE_TEST_SUITE_P(Screens, KeyboardAndPad,
                         ::testing::Values(MixCase{"PadOnlyWithStart", "ddru", true, "YB"},
                                           MixCase{"PadOnlyWithEnter", "uu", false, "B"},
                                           MixCase{"TypedAfterThePad", "urt", false, "xy"},
                                           MixCase{"PadAfterTyping", "tdru", true, "ZB"},
                                           MixCase{"TypedAfterThePadWithStart", "ut", true, "xy"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HighScoreScreenTest, ALetterThatAlsoPausesIsJustALetterInTheInitials)
{
    go("GAMEOVER");
    game->getPlayer()->score = 777;
    session->frames(2);
    session->press('P'); // P pauses everywhere else
    session->frames(2);
    EXPECT_FALSE(game->getPaused());
    session->press(VK_HOME); // Home still pauses here
    session->frame();
    EXPECT_TRUE(game->getPaused());
    // The second Home unpauses, so the Return that follows reaches the initials screen.
    session->press(VK_HOME);
    session->frame();
    session->press(VK_RETURN);
    session->frame();
    ASSERT_TRUE(showing("HIGHSCORE"));
    EXPECT_EQ(game->getHighScores().names()[0], "p"); // the table keeps no carriage return
}

// The score's ink and the red of the note and of the marked row.
class EndPictures : public WholeGame {
protected:
    // Frame capture starts after the base setup has run, for every test in this suite.
    void SetUp() override
    {
        WholeGame::SetUp();
        captureFrames();
    }
    // The colour of the score's digits on the plate.
    static constexpr COLOR_ARGB SCORE_INK = D3DCOLOR_ARGB(255, 29, 53, 87);
    // The red of the note under the score and of the marked table row.
    static constexpr COLOR_ARGB RED_INK = D3DCOLOR_ARGB(255, 214, 40, 57);
};

struct PlateCase {
    const char* name;
    const char* screen;
    int score;
    bool notOnTheTable;
};

class ScorePlate : public EndPictures, public ::testing::WithParamInterface<PlateCase> {};

TEST_P(ScorePlate, ShowsTheRunsScoreAndWhetherItGoesOnTheTable)
{
    const PlateCase& c = GetParam();
    go(c.screen);
    game->getPlayer()->score = c.score;
    session->frame();
    const int digits = inkIn(SCORE_INK, 370, 296, 654, 398);
    EXPECT_GT(digits, 150) << "the score is on the plate";
    // Red in the plate's lower strip (rows 362 to 398) must show exactly when the score does not
    // go on the table.
    EXPECT_EQ(inkIn(RED_INK, 370, 362, 654, 398) > 100, c.notOnTheTable);
    EXPECT_EQ(inkIn(RED_INK, 0, 0, 1024, 262) + inkIn(RED_INK, 0, 404, 1024, 768), 0) << "nothing outside the plate";
    // Adding 1000 changes the digits, which proves the plate draws this run's score and not some
    // fixed number.
    game->getPlayer()->score = c.score + 1000;
    session->frame();
    EXPECT_NE(inkIn(SCORE_INK, 370, 296, 654, 398), digits) << "it is this run's score";
}

// 9 is left off while 10 gets on, so the tenth row holds 10 and a score equal to it still
// qualifies.
INSTANTIATE_TEST_SUITE_P(Screens, ScorePlate,
                         ::testing::Values(PlateCase{"NoPointsGameOver", "GAMEOVER", 0, true},
                                           PlateCase{"NoPointsComplete", "COMPLETE", 0, true},
                                           PlateCase{"BelowTheTenth", "GAMEOVER", 9, true},
                                           PlateCase{"EqualToTheTenth", "GAMEOVER", 10, false},
                                           PlateCase{"Negative", "COMPLETE", -35, true},
                                           PlateCase{"High", "COMPLETE", 420, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EndPictures, TheRowOfTheRunJustSavedIsMarkedForAsLongAsTheTableShows)
{
    go("GAMEOVER");
    game->getPlayer()->score = 60; // the eighth row of the first table
    session->frame();
    session->typeText("NEW");
    session->press(VK_RETURN);
    session->frames(2);
    ASSERT_TRUE(showing("HIGHSCORE"));
    // Rows are 30 pixels tall and start at 284, so the eighth row (index 7) spans 494 to 524.
    const int row = 284 + 30 * 7;
    EXPECT_GT(inkIn(RED_INK, 362, row, 700, row + 30), 150) << "the eighth row is marked";
    // The red boxes above and below the eighth row must be empty.
    EXPECT_EQ(inkIn(RED_INK, 362, 270, 700, row) + inkIn(RED_INK, 362, row + 30, 700, 600), 0) << "and no other";
    // Waits until the table accepts a press before leaving it.
    seconds(2.1);
    session->press(VK_RETURN);
    session->frame();
    ASSERT_TRUE(showing("FRONTEND"));
    // Going back to the table afterwards must show no row in red, since the mark belonged only to
    // the last visit.
    go("HIGHSCORE");
    session->frame();
    EXPECT_EQ(inkIn(RED_INK, 362, 270, 700, 600), 0) << "the next look at the table marks nothing";
}

TEST_F(HighScoreScreenTest, TheCompleteScreenSwapsTheTitleMusicForTheVictoryMusic)
{
    Audio& audio = *game->getAudio();
    // Counted before the switch, because setup may already have stopped the title music.
    const int titleStops = audio.timesStopped(audioNS::TITLE_MUSIC);
    go("COMPLETE");
    EXPECT_EQ(audio.timesStopped(audioNS::TITLE_MUSIC), titleStops + 1);
    EXPECT_EQ(audio.timesPlayed(audioNS::VICTORY_MUSIC), 1);
    EXPECT_FALSE(game->gameOverShown);
    go("GAMEOVER");
    // Still one play: reaching the game-over screen leaves the music as it was.
    EXPECT_EQ(audio.timesPlayed(audioNS::VICTORY_MUSIC), 1) << "a game over leaves the music alone";
}

} // namespace
