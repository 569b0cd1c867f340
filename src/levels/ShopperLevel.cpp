#include "ShopperLevel.h"

#include <cmath>

#include "game/Loading.h"

using namespace levelsNS;

namespace {
constexpr float SHOPPER_SPEED = 150.0f; // the shoppers step at half of it
constexpr float BUMP_INTERVAL = 1.0f;
constexpr int BUMP_PENALTY = 5;

// The way a shopper walks: along x or y, towards larger (+1) or smaller (-1) values;
// false for a shopper that does not walk.
bool walkingLine(const EnemyBase& shopper, bool& alongX, float& sense)
{
    const VECTOR2 v = shopper.getVelocity();
    const auto sign = [](float value) { return value > 0 ? 1.0f : value < 0 ? -1.0f : 0.0f; };
    switch (shopper.getMode()) {
    case PATROL_HORIZONTAL: alongX = true; sense = -sign(v.x); break;
    case PATROL_VERTICAL: alongX = false; sense = -sign(v.y); break;
    case ROUTE:
        switch (shopper.direction) {
        case 1: alongX = false; sense = sign(v.y); break;
        case 2: alongX = false; sense = -sign(v.y); break;
        case 3: alongX = true; sense = -sign(v.x); break;
        case 4: alongX = true; sense = sign(v.x); break;
        default: return false;
        }
        break;
    default: return false;
    }
    return sense != 0;
}

// A walking shopper turns at a marker that lies ahead of it on its line (across the
// line, anywhere under its picture) once its solid edge reaches the marker. It is
// pushed back along its line only: pushed off it, even by a fraction of a pixel a
// turn, it drifts until it misses a marker and walks off the floor for good.
bool meetsMarker(EnemyBase& shopper, InvisibleMarker& marker, VECTOR2& pushBack)
{
    bool alongX = true;
    float sense = 0;
    if (!walkingLine(shopper, alongX, sense)) return shopper.collidesWith(marker, pushBack);
    if (!shopper.getActive() || !marker.getActive()) return false;
    const VECTOR2 c = *shopper.getCenter();
    const VECTOR2 m = *marker.getCenter();
    const RECT& se = *shopper.getEdge();
    const RECT& me = *marker.getEdge();
    const float s = shopper.getScale(), ms = marker.getScale();
    const float ahead = alongX ? m.x - c.x : m.y - c.y;
    if (ahead * sense <= 0) return false;
    const float across = alongX ? m.y - c.y : m.x - c.x;
    const float reach = 0.5f * static_cast<float>(alongX ? shopper.getHeight() : shopper.getWidth()) * s
                        + 0.5f * static_cast<float>(alongX ? me.bottom - me.top : me.right - me.left) * ms;
    if (std::fabs(across) > reach) return false;
    const float front = alongX ? (sense > 0 ? c.x + se.right * s : c.x + se.left * s)
                               : (sense > 0 ? c.y + se.bottom * s : c.y + se.top * s);
    const float near = alongX ? (sense > 0 ? m.x + me.left * ms : m.x + me.right * ms)
                              : (sense > 0 ? m.y + me.top * ms : m.y + me.bottom * ms);
    if ((front - near) * sense < 0) return false;
    pushBack = alongX ? VECTOR2(ahead, 0) : VECTOR2(0, ahead);
    return true;
}
} // namespace

ShopperLevel::ShopperLevel(const LevelPlan& s, const ShopperPlan& shoppers, Graphics* g, Game* gb, Input* in, Audio* a,
                           Player* p, Grocerush* gm)
    : Level(s, g, gb, in, a, p, gm), shopperPlan(shoppers), markers(shoppers.markers.count),
      blondes(shoppers.blondes.count), gingers(shoppers.gingers.count)
{
    textureManagers.push_back(&markerTexture);
}

void ShopperLevel::setUp(EnemyBase& shopper, const Shopper& setup, const char* failure)
{
    // The shoppers' sheet is loaded after them: it is looked up only when they are drawn.
    initEntity(shopper, gameBase, shopperNS::WIDTH, shopperNS::HEIGHT, shopperNS::TEXTURE_COLS, obstacleTexture, failure);
    shopper.setVelocity(VECTOR2(SHOPPER_SPEED, -SHOPPER_SPEED));
    shopper.setX(setup.x);
    shopper.setY(setup.y);
    switch (setup.mode) {
    case PATROL_HORIZONTAL: shopper.patrolHorizontally(); break;
    case PATROL_VERTICAL: shopper.patrolVertically(); break;
    case ROUTE: shopper.followRoute(); break;
    case HALTED: shopper.halt(); break;
    default: shopper.standStill(); break;
    }
    const int frames[5] = {0, shopper.getFrameUp(), shopper.getFrameDown(), shopper.getFrameLeft(), shopper.getFrameRight()};
    shopper.setCurrentFrame(frames[setup.direction]);
    shopper.direction = setup.direction;
}

void ShopperLevel::initialize()
{
    initFonts();
    loadTexture(markerTexture, graphics, "resources\\images\\marker.png", "Error iniitialising invisible marker texture");
    for (InvisibleMarker& marker : markers) initEntity(marker, gameBase, 0, 0, 0, markerTexture, "Error initialising invisible marker");
    for (std::size_t i = 0; i < markers.size(); ++i) {
        markers[i].setX(shopperPlan.markers[i].x);
        markers[i].setY(shopperPlan.markers[i].y);
    }
    for (std::size_t i = 0; i < blondes.size(); ++i) {
        setUp(blondes[i], shopperPlan.blondes[i], "Error initializing blonde person");
        blondes[i].setCollisionType(BOX);
    }
    for (std::size_t i = 0; i < gingers.size(); ++i) setUp(gingers[i], shopperPlan.gingers[i], "Error initializing ginger person");
    initBoard();
}

// The shoppers are not put back: they carry on from wherever they were.
void ShopperLevel::enter()
{
    Level::enter();
    bumpTimer = 0;
}

// They walk from the first frame, clock running or not.
void ShopperLevel::update(float frameTime)
{
    for (BlondePerson& b : blondes) b.update(frameTime);
    for (GingerPerson& g : gingers) g.update(frameTime);
    Level::update(frameTime);
}

template <typename Walker>
void ShopperLevel::turnAtMarkers(std::vector<Walker>& walkers, const Table<Shopper>& setups)
{
    VECTOR2 vector;
    for (InvisibleMarker& marker : markers) {
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            if (!meetsMarker(walkers[i], marker, vector)) continue;
            walkers[i].bounce(vector, marker);
            if (setups[i].turn == MarkerTurn::QUARTER) walkers[i].turnAtMarker();
            else walkers[i].turnAround();
        }
    }
}

template <typename Walker>
void ShopperLevel::bumpInto(std::vector<Walker>& walkers)
{
    for (Walker& shopper : walkers) {
        if (!player->collidesWith(shopper, collisionVector)) continue;
        player->bounce(collisionVector, shopper);
        if (bumpTimer >= BUMP_INTERVAL) {
            player->score -= BUMP_PENALTY;
            bumpTimer = 0;
        }
    }
}

void ShopperLevel::collisions(float frameTime)
{
    Level::collisions(frameTime);
    turnAtMarkers(blondes, shopperPlan.blondes);
    turnAtMarkers(gingers, shopperPlan.gingers);
    bumpTimer += frameTime;
    bumpInto(gingers);
    bumpInto(blondes);
}

void ShopperLevel::drawAboveCheckout()
{
    for (GingerPerson& g : gingers) g.draw();
    for (BlondePerson& b : blondes) b.draw();
}
