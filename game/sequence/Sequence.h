#pragma once

#include <allegro.h>

#include <string>
#include <utility>
#include <vector>

#include "game/sequence/SequenceCommand.h"

class MapPerson;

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

    // The scene's name in the story's list of started scenes: the map area
    // file as it was named, and the scene's place in the area's list.
    static std::string keyOf(const char* areaFile, size_t place);
    // Whether the story has moved past the stage this scene began at: a
    // scene that advanced the story has been played to its end.
    static bool finishedIn(const std::string& key, const std::vector<std::pair<std::string, int>>& startedScenes,
                           int storyStage);
    // Puts the people this scene walks where its walks leave them, all at
    // once: a finished scene's moves stay when the area is entered again or
    // a saved game is loaded.
    void placePeopleAsLeft(const std::vector<MapPerson*>& people) const;

private:
    void step(SequenceCommand& command);
    // "<map area file>#<place in its list>", or empty outside the current area.
    std::string sceneKey() const;
    bool storyHasPassed() const;
    void rememberStart() const;
};
