#pragma once

#include <allegro.h>

#include <string>
#include <vector>

#include "game/sequence/SequenceCommand.h"

// A cut-scene of a map area: started by talking to the person it names, it
// runs its commands one after another, at most one step per tick, while the
// game is in the RunningSequence state, then returns to the state it came from.
class Sequence {
public:
    // The trigger kind of a scene that talking to triggerName starts; scenes
    // of other kinds have no name and never start.
    static constexpr int talkTrigger = 0;

    int triggerKind = talkTrigger;
    std::string triggerName;
    bool hasTriggerName = false;
    std::vector<SequenceCommand> commands;  // file order
    int savedState = 0;
    int lastTick = 0;
    int waitStart = 0;
    // Started by its trigger and not yet finished: only this scene steps
    // while the game is in the sequence state.
    bool running = false;

    // Reads one sequence record of a map area file. A command count larger
    // than the file holds stops at the end of the file.
    void read(PACKFILE* file);

    // Once per map update.
    void update();
    void checkTrigger();
    void runNextCommand();
    // Starts the scene: the game enters the sequence state and comes back to
    // fromState when every command is done.
    void begin(int fromState);

private:
    void step(SequenceCommand& command);
    // "<map area file>#<place in its list>", or empty outside the current area.
    std::string sceneKey() const;
    bool storyHasPassed() const;
    void rememberStart() const;
};
