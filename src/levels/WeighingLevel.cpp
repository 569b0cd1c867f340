/*
 * Runs a level with no clock, where the trolley must hold exactly the target weight and be weighed
 * before paying. Picking up a product adds its weight to the shared WeighingProgress. Each frame,
 * update first checks the mini scale and the waste bin through weighAndBin and so sets onScales
 * and scalesTimer. Render then reads those fields in drawGauge, which lights the gauge step by
 * step and is also where `weighed` gets set. The waste bin empties the trolley for a penalty, and
 * leave and enter reset the shared progress.
 */
#include "WeighingLevel.h"

#include <cstdio>

#include "game/Loading.h"
#include "platform/Messages.h"

using namespace levelsNS;

namespace {

// Taken off the score on each press that empties the trolley at the bin, so emptying twice costs
// 100.
constexpr int BIN_PENALTY = 50;
// One collision box is shared by the mini scale and the waste bin, so both pads are hit the same
// way.
constexpr RECT PAD_EDGE{-5, -5, 5, 5};
// The display, the nine lights and the nine needles are all placed here, so their frames lie on
// top of each other.
constexpr float DISPLAY_X = 140, DISPLAY_Y = 20;
// The time on the mini scale at which each step of the gauge is reached (step 0 at once).
constexpr float stepTimes[10] = {0, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f, 2.25f, 2.5f};
// Reached at stepTimes[5], which is 1.5 seconds on the scale. Only here, and only with the exact
// target weight, does `weighed` become true.
constexpr int GREEN_STEP = 5;
// The room the bin's box leaves beside its picture of the bin.
constexpr float BIN_PROMPT_X = 112, BIN_PROMPT_Y = 62;
// Wrap width for the bin prompt, so its text stays inside the box's free room.
constexpr int BIN_PROMPT_WIDTH = 290;
// One message per light, in frame order, raised if that light's image fails to initialise.
const char* const lightFailures[9] = {"Error initializing red 1",  "Error initializing red 2",   "Error initializing Amber 1",
                                      "Error initializing Amber 2", "Error initializing green",  "Error initializing Amber 3",
                                      "Error initializing Amber 4", "Error initializing red 3",  "Error initializing red 4"};
const char* const arrowFailures[9] = {"Error initializing Arrow1", "Error initializing Arrow2", "Error initializing Arrow3",
                                      "Error initializing Arrow4", "Error initializing Arrow5", "Error initializing Arrow6",
                                      "Error initializing Arrow7", "Error initializing Arrow8", "Error initializing Arrow9"};

} // namespace

// The textures listed here have no stopwatch or obstacle textures among them, because the level
// has neither. binPrompt goes into the level's prompt list next to the base level's prompts.
WeighingLevel::WeighingLevel(const LevelPlan& s, const WeighingPlan& w, std::shared_ptr<WeighingProgress> shared,
                             Graphics* g, Game* gb, Input* in, Audio* a, Player* p, Grocerush* gm)
    : Level(s, g, gb, in, a, p, gm), weighing(w), progress(std::move(shared))
{
    // These levels have no stopwatch and no obstacles.
    textureManagers = {&objectivesTexture, &binBoxTexture, &floorTexture, &cartTexture, &checkoutTexture, &arrowTexture,
                       &arrowLightsTexture, &checkoutLightsTexture, &scalesDisplayTexture, &scaleLightsTexture,
                       &scaleArrowsTexture, &miniScaleTexture, &wasteBinTexture, &pickupTexture, &hudTexture,
                       &checklistTexture, &sceneryTexture};
    prompts.push_back(&binPrompt);
}

void WeighingLevel::initialize()
{
    initFonts();
    initObjectives();
    loadTexture(binBoxTexture, graphics, "resources\\images\\binBox.png", "Error initializing bin box texture");
    initImage(binBox, graphics, 0, 0, 0, binBoxTexture, "Error initializing bin box screen");
    binBox.setX(300);
    binBox.setY(150);
    Prompt::Style binStyle;
    binStyle.height = 22;
    binStyle.colour = D3DCOLOR_ARGB(255, 43, 45, 66);
    binStyle.wrapWidth = BIN_PROMPT_WIDTH;
    // A prompt that fails to initialise is fatal, like a failed texture.
    if (!binPrompt.initialize(graphics, binStyle)) throw GameError(gameErrorNS::FATAL_ERROR, "Error initializing bin box screen");
    binPrompt.setText("*Press {bin} to empty your trolley*");
    initFloor();
    initCheckout();

    loadTexture(scalesDisplayTexture, graphics, "resources\\images\\largeScales.png", "Error initializing mini scales texture");
    initImage(scalesDisplay, graphics, 857, 632, 1, scalesDisplayTexture, "Error initializing mini scales");
    loadTexture(scaleLightsTexture, graphics, "resources\\images\\scaleLights.png", "Error initializing scale lights texture");
    loadTexture(scaleArrowsTexture, graphics, "resources\\images\\scaleArrows.png", "Error initializing scale arrows texture");
    // The nine lights share one texture, and so do the nine needles. Frame i picks which light or
    // needle image i shows.
    for (int i = 0; i < 9; ++i) {
        initImage(scaleLights[i], graphics, 857, 632, 3, scaleLightsTexture, lightFailures[i]);
        scaleLights[i].setCurrentFrame(i);
        initImage(scaleArrows[i], graphics, 857, 632, 3, scaleArrowsTexture, arrowFailures[i]);
        scaleArrows[i].setCurrentFrame(i);
    }
    scalesDisplay.setX(DISPLAY_X);
    scalesDisplay.setY(DISPLAY_Y);
    for (int i = 0; i < 9; ++i) {
        // Light 8 is placed one pixel to the right of the others.
        scaleLights[i].setX(i == 8 ? DISPLAY_X + 1 : DISPLAY_X);
        scaleLights[i].setY(DISPLAY_Y);
        scaleArrows[i].setX(DISPLAY_X);
        scaleArrows[i].setY(DISPLAY_Y);
    }
    loadTexture(miniScaleTexture, graphics, "resources\\images\\miniScale.png", "Error initializing mini scales texture");
    initEntity(miniScale, gameBase, 100, 75, 1, miniScaleTexture, "Error initializing mini scales");
    loadTexture(wasteBinTexture, graphics, "resources\\images\\wasteBin.png", "Error initializing bin texture");
    initEntity(wasteBin, gameBase, 100, 75, 1, wasteBinTexture, "Error initializing bin");
    // Both pads share x = 420 and the box edge; only their y differs.
    for (Entity* pad : {&miniScale, &wasteBin}) {
        pad->setCollisionType(BOX);
        pad->setEdge(PAD_EDGE);
        pad->setX(420);
    }
    miniScale.setY(580);
    wasteBin.setY(680);

    initProducts();
    initHud();
    initChecklist();
    initScenery();
}

// Only forgetsWeighing clears `weighed` here. Otherwise a weighing done before still counts,
// because the progress is shared.
void WeighingLevel::enter()
{
    putProductsBack();
    game->gameOverShown = false;
    game->clockRunning = false;
    game->collectedCount = 0;
    placeTrolley();
    player->startTimer = 0;
    if (weighing.forgetsWeighing) progress->weighed = false;
}

// basketWeight is zeroed on every leave, while `weighed` is kept unless forgetsWeighing.
void WeighingLevel::leave()
{
    clearListFlags();
    progress->basketWeight = 0;
    if (weighing.forgetsWeighing) {
        progress->weighed = false;
        game->clockRunning = false;
    }
}

// All three must hold. For example, with a target of 10 and a basket of exactly 10, paying still
// fails until the gauge has held for 1.5 s and reached green.
bool WeighingLevel::payCondition()
{
    return Level::payCondition() && progress->weighed && progress->basketWeight == weighing.targetWeight;
}

void WeighingLevel::describe(StateFields& fields) const
{
    fields.add("basketWeight", progress->basketWeight);
    fields.add("weighed", progress->weighed);
    fields.add("onScales", progress->onScales);
    fields.add("scalesTimer", progress->scalesTimer);
    fields.add("binPromptHidden", progress->binPromptHidden);
}

// Undoes every pickup: the list is cleared, the products go back, the count and weight drop to 0
// and any weighing is lost.
void WeighingLevel::emptyTrolley()
{
    clearListFlags();
    putProductsBack();
    game->clockRunning = false;
    progress->weighed = false;
    game->collectedCount = 0;
    progress->basketWeight = 0;
}

// The first band whose range holds the weight wins. For example, with a band {8, 12, 5}, a weight
// of 10 gives 5, while 20 fits no band and gives 0, so the gauge never moves. highestStep must
// stay at or below 9 to fit stepTimes and the nine lights.
int WeighingLevel::highestStep(int weight) const
{
    for (const WeightBand& band : weighing.bands) {
        if (weight >= band.from && weight <= band.to) return band.highestStep;
    }
    return 0;
}

void WeighingLevel::weighAndBin(float frameTime)
{
    VECTOR2 vector;
    // The timer runs only while the trolley stays on the scale. Driving off sets it back to 0, so
    // the gauge restarts from step 0.
    if (player->collidesWith(miniScale, vector)) {
        progress->scalesTimer += frameTime;
        progress->onScales = true;
    } else {
        progress->onScales = false;
        progress->scalesTimer = 0;
    }
    // The prompt is shown on every frame the trolley touches the bin. After a press it is hidden
    // for that frame only, and each further press empties and charges again.
    if (player->collidesWith(wasteBin, vector)) {
        progress->binPromptHidden = false;
        if (input->wasKeyPressed('Y') || input->wasGamepadButtonPressed(0, XINPUT_GAMEPAD_X)) {
            emptyTrolley();
            player->score -= BIN_PENALTY;
            progress->binPromptHidden = true;
        }
    } else {
        progress->binPromptHidden = true;
    }
}

void WeighingLevel::animate(float frameTime)
{
    player->update(frameTime);
    for (Entity& p : products) p.update(frameTime);
    for (Image& line : checklistLines) line.update(frameTime);
    scalesDisplay.update(frameTime);
    for (Image& light : scaleLights) light.update(frameTime);
    for (Image& arrowImage : scaleArrows) arrowImage.update(frameTime);
    checkout.update(frameTime);
    arrow.update(frameTime);
    checkoutLights.update(frameTime);
    lightRed.update(frameTime);
    lightBlue.update(frameTime);
    miniScale.update(frameTime);
    wasteBin.update(frameTime);
    for (auto& group : scenery) {
        for (Entity& piece : group) piece.update(frameTime);
    }
}

// The early returns skip weighing and animation on a frame that shows the objectives, escapes or
// pays.
void WeighingLevel::update(float frameTime)
{
    // No clock here: its start only decides whether the objectives are shown.
    if (objectivesOrEscape()) return;
    startClockOnFirstMove();
    if (pay(frameTime)) return;
    weighAndBin(frameTime);
    animate(frameTime);
}

void WeighingLevel::pickUp(std::size_t i)
{
    Level::pickUp(i);
    // The base pickup runs first, then the product's weight from the plan is added to the basket.
    progress->basketWeight += plan.products[i].weight;
}

void WeighingLevel::collisions(float)
{
    pickUpProducts();
    if (player->collidesWith(checkout, collisionVector)) player->bounce(collisionVector, checkout);
    bounceOffScenery();
}

// Called from render, so `weighed` changes during drawing, and payCondition sees it from the next
// update on.
void WeighingLevel::drawGauge()
{
    if (!progress->onScales) {
        scalesDisplay.setVisible(false);
        return;
    }
    // Shown from the second frame on the scale: drawn before it is switched on.
    scalesDisplay.draw(graphicsNS::WHITE);
    scalesDisplay.setVisible(true);
    scaleArrows[0].draw(graphicsNS::WHITE);
    scaleArrows[0].setVisible(true);
    // Thirty characters hold any int with its two spaces.
    char buffer[30];
    dxtime->setFontColor(graphicsNS::BLACK);
    std::snprintf(buffer, sizeof buffer, " %d ", progress->basketWeight);
    dxtime->print(buffer, 670, 482);

    const int highest = highestStep(progress->basketWeight);
    // Climbs while both the band's limit and the time allow. For example, with a highest step of 5
    // and 1.3 s on the scale, steps 1 to 4 pass (1.25 ≤ 1.3 < 1.5), lights 0 to 3 are drawn and
    // needle 3 is left visible.
    for (int step = 1; step <= highest && progress->scalesTimer >= stepTimes[step]; ++step) {
        scaleLights[static_cast<std::size_t>(step - 1)].draw(graphicsNS::WHITE);
        if (step >= 2) {
            // The newly reached needle takes over from the one before, from the next frame on.
            scaleArrows[static_cast<std::size_t>(step - 1)].draw(graphicsNS::WHITE);
            scaleArrows[static_cast<std::size_t>(step - 2)].setVisible(false);
            scaleArrows[static_cast<std::size_t>(step - 1)].setVisible(true);
        }
        if (step == GREEN_STEP && progress->basketWeight == weighing.targetWeight) progress->weighed = true;
    }
}

// The draw order sets the layers: the bin box, gauge and objectives come after the player so they
// cover it.
void WeighingLevel::render()
{
    graphics->spriteBegin();
    floor.draw(graphicsNS::WHITE);
    hud.draw(graphicsNS::WHITE);
    drawProducts();
    drawChecklist();
    drawPaySpot();
    checkout.draw(graphicsNS::WHITE);
    drawCheckoutLight();
    miniScale.draw(graphicsNS::WHITE);
    drawScenery();
    wasteBin.draw(graphicsNS::WHITE);
    player->draw();
    if (!progress->binPromptHidden) {
        binBox.draw(graphicsNS::WHITE);
        // The prompt is drawn at a fixed offset from the box, inside the room its picture leaves.
        binPrompt.draw(*input, gameBase->getSettings(), gameBase->getControlGlyphs(), binBox.getX() + BIN_PROMPT_X,
                       binBox.getY() + BIN_PROMPT_Y);
    }
    drawGauge();
    drawObjectives();
    drawHudNumbers(false);
    graphics->spriteEnd();
}
