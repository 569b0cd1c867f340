#pragma once
// A screen or a level: a name, an active flag, an initialized flag, and the hooks the
// game class calls. A state loads its pictures on its first entry and keeps them.

#include <string>

#include "StateFields.h"

class GameState {
public:
    virtual ~GameState() = default;
    virtual void initialize() {}
    virtual void enter() {}
    virtual void leave() {}
    virtual void update(float) {}
    virtual void render() {}
    virtual void resetAll() {}
    virtual void releaseAll() {}
    virtual void collisions(float) {}
    virtual void ai() {}
    virtual void setName(std::string newName) { name = std::move(newName); }
    virtual std::string getName() { return name; }
    virtual void setActive(bool isActive) { active = isActive; }
    virtual bool getActive() { return active; }
    virtual void setInitialized(bool isInitialized) { initialized = isInitialized; }
    virtual bool getInitialized() { return initialized; }
    virtual void save() {}
    virtual void load() {}
    // A state that the player plays against the clock pauses under the "Paused" box
    // when the window is left; any other only waits for the window to come back.
    virtual bool pausesWhenLeft() { return false; }
    // Tells the data the state keeps for itself, as it stands, whether the state is
    // active or not (a state left keeps what it had): what a replay's "state" line shows.
    virtual void describe(StateFields&) const {}

protected:
    std::string name;
    bool active = false;
    bool initialized = false;
};
