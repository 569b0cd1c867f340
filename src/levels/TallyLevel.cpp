/*
 * Runs a level scored by a tally kept in a TallyProgress that another level may share: each
 * product picked up adds its plan tally, and paying's bonus is looked up by that tally. Obstacles
 * in the plan act as power-ups and slow zones: a boost speeds the trolley up for a while, an item
 * drop empties it, and slow zones slow it. The list is one picture with a strike mark drawn for
 * each counted line.
 */
#include "TallyLevel.h"

#include "game/Loading.h"

using namespace levelsNS;

namespace {
constexpr float BOOST_SPEED = 300.0f;
constexpr float BOOST_SECONDS = 5.0f;
// Screen y of each strike mark; initialize indexes this table by strike mark, so there can be no
// more marks than its seven entries.
constexpr float strikeY[7] = {130, 180, 220, 270, 310, 360, 405};
} // namespace

TallyLevel::TallyLevel(const LevelPlan& s, const TallyPlan& t, std::shared_ptr<TallyProgress> shared, Graphics* g,
                       Game* gb, Input* in, Audio* a, Player* p, Grocerush* gm)
    : Level(s, g, gb, in, a, p, gm), tally(t), progress(std::move(shared))
{
}

void TallyLevel::describe(StateFields& fields) const
{
    fields.add("listTally", progress->listTally);
    fields.add("boostActive", progress->boostActive);
}

// Finds the first obstacle whose plan entry has the given role, or nullptr; obstacles and
// plan.obstacles share indexes, so they must line up.
Entity* TallyLevel::powerUp(ObstacleRole role)
{
    for (std::size_t i = 0; i < obstacles.size(); ++i) {
        if (plan.obstacles[i].role == role) return &obstacles[i];
    }
    return nullptr;
}

void TallyLevel::initialize()
{
    initFonts();
    initObjectives();
    initStopwatch();
    initFloor();
    // The power-ups are set up before their sheet is loaded: it is looked up only when drawing.
    initObstacles();
    initCheckout();
    initProducts();
    initHud();
    loadTexture(checklistTexture, graphics, "resources\\images\\checklistUI.png", "Error initializing checklist UI texture");
    initImage(listImage, graphics, 150, 40, 6, checklistTexture, "Error initializing pizza checklist");
    listImage.setCurrentFrame(38);
    listImage.setX(10);
    listImage.setY(90);
    for (std::size_t i = 0; i < strikeMarks.size(); ++i) {
        initImage(strikeMarks[i], graphics, 150, 40, 6, checklistTexture, "Error initializing pizza crossed ");
        strikeMarks[i].setCurrentFrame(39);
        strikeMarks[i].setX(10);
        strikeMarks[i].setY(strikeY[i]);
    }
    initScenery();
}

// Re-arms both power-ups and zeroes the clock, counts, shared tally and boost, so the level starts
// from nothing even after the level sharing its progress has run.
void TallyLevel::enter()
{
    for (ObstacleRole role : {ObstacleRole::BOOST, ObstacleRole::ITEM_DROP}) {
        if (Entity* p = powerUp(role)) {
            p->setVisible(true);
            p->setActive(true);
        }
    }
    putProductsBack();
    game->gameOverShown = false;
    game->clockRunning = false;
    game->secondsLeft = CLOCK_SECONDS;
    player->startTimer = 0;
    game->collectedCount = 0;
    progress->listTally = 0;
    progress->boostActive = false;
    boostTimer = 0;
    placeTrolley();
}

// Every product back on the floor and the tally from nothing; the points stay.
void TallyLevel::dropItems()
{
    putProductsBack();
    game->collectedCount = 0;
    progress->listTally = 0;
}

// A tally of 3 pays tally.bonus[3]; a tally outside 0 to 7, such as 8 with everything collected,
// pays no bonus.
int TallyLevel::payBonus()
{
    const int t = progress->listTally;
    return t >= 0 && t < 8 ? tally.bonus[t] : 0;
}

void TallyLevel::animate(float frameTime)
{
    Level::animate(frameTime);
    listImage.update(frameTime);
    for (Image& mark : strikeMarks) mark.update(frameTime);
}

void TallyLevel::update(float frameTime)
{
    tickClock(frameTime);
    startClockOnFirstMove();
    stopwatch.update(frameTime);
    // Paying comes before the clock test here: a level paid for in its last second is won.
    if (objectivesOrEscape() || pay(frameTime) || clockRanOut()) return;
    animate(frameTime);
    // Products with a negative tally can push the count below zero; it is clamped back at the end
    // of each frame that stays in this state.
    if (progress->listTally <= 0) progress->listTally = 0;
}

void TallyLevel::updatePowerUps(float frameTime)
{
    Entity* itemDrop = powerUp(ObstacleRole::ITEM_DROP);
    if (itemDrop && player->collidesWith(*itemDrop, collisionVector)) {
        dropItems();
        itemDrop->setVisible(false);
        itemDrop->setActive(false);
    }
    Entity* boost = powerUp(ObstacleRole::BOOST);
    if (boost && player->collidesWith(*boost, collisionVector)) {
        progress->boostActive = true;
        boost->setVisible(false);
        boost->setActive(false);
    }
    // With 0.1 s frames the boost lasts about 50 frames; then the speed returns to NORMAL_SPEED
    // and the timer restarts from zero.
    if (progress->boostActive) {
        boostTimer += frameTime;
        if (boostTimer < BOOST_SECONDS) {
            player->speed = BOOST_SPEED;
        } else {
            player->speed = NORMAL_SPEED;
            progress->boostActive = false;
            boostTimer = 0;
        }
    }
    // While boosted, slow zones are skipped so they cannot override the boost speed.
    if (progress->boostActive) return;
    bool slowed = false;
    // Stops at the first slow zone touched; touching none restores NORMAL_SPEED, undoing last
    // frame's slowdown.
    for (std::size_t i = 0; i < obstacles.size() && !slowed; ++i) {
        if (plan.obstacles[i].role == ObstacleRole::SLOW_ZONE) slowed = player->collidesWith(obstacles[i], collisionVector);
    }
    player->speed = slowed ? SLOW_SPEED : NORMAL_SPEED;
}

void TallyLevel::pickUp(std::size_t i)
{
    Level::pickUp(i);
    progress->listTally += plan.products[i].tally;
}

// Does not call Level::collisions: power-ups come first, and the trolley does not bounce off
// obstacles here.
void TallyLevel::collisions(float frameTime)
{
    updatePowerUps(frameTime);
    pickUpProducts();
    if (player->collidesWith(checkout, collisionVector)) player->bounce(collisionVector, checkout);
    bounceOffScenery();
}

void TallyLevel::render()
{
    graphics->spriteBegin();
    floor.draw(graphicsNS::WHITE);
    hud.draw(graphicsNS::WHITE);
    listImage.draw(graphicsNS::WHITE);
    // A tally of 8 (everything, on the last level) has no line left to strike.
    if (progress->listTally >= 1 && progress->listTally <= 7) {
        // Strikes the first listTally lines, e.g. a tally of 3 draws marks at y 130, 180 and 220.
        for (int i = 0; i < progress->listTally; ++i) strikeMarks[static_cast<std::size_t>(i)].draw(graphicsNS::WHITE);
    }
    stopwatch.draw(graphicsNS::WHITE);
    drawProducts();
    drawShopFloor();
    drawObjectives();
    drawHudNumbers(true);
    graphics->spriteEnd();
}
