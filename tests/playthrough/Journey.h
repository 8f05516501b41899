#pragma once

#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Atlas.h"
#include "Pilot.h"
#include "Session.h"

// The party as it last walked the map (the ending clears the game's party).
struct PartySummary {
    std::vector<std::pair<std::string, int>> levels;  // name, level
    int gold = 0;
    int storyStage = 0;
};

// The story's goals: at story stage i, the party goes to goals[i] and talks
// to them; that person's scene must move the story on (the last one's scene
// ends the game). Everything else comes from the map data: where the person
// stands, which doors lead there, the chests and save points on the way.
class Journey {
public:
    Journey(Session& session, const Atlas& atlas, Pilot& pilot, std::vector<std::string> goals,
            bool checkSaves, unsigned seed);

    // New game to the ending's return to the title menu; throws with the
    // reason when the game cannot be finished.
    void play();
    int defeats() const { return defeats_; }
    int rests() const { return rests_; }
    // Saves made at save points, and how many of them were loaded and checked.
    int saves() const { return saves_; }
    int loadsChecked() const { return loadsChecked_; }
    const PartySummary& party() const { return summary_; }
    // Each story battle met, in order, and the try that won it (0: never won).
    const std::vector<std::pair<std::string, int>>& storyBattles() const { return storyBattles_; }
    // Writes the party, as a saved game, into the folder on arrival in each
    // area and before each story battle (for the battle simulator).
    void keepPartiesIn(const std::string& folder) { partyFolder_ = folder; }
    // Falls the party may take (loading the last save each time) before the
    // journey is given up as failed.
    void allowDefeats(int count) { defeatLimit_ = count; }

private:
    void playUntilTheEnd();
    bool meetGoalHere(const std::string& name);
    void goThroughNextDoor(const std::string& goalFile);
    void visitHere();
    void openChestsHere();
    void saveAndReload();
    bool walkTo(const std::function<bool(const Tile&)>& goal, const char* what);
    void recover();
    void requireEverySaveMade() const;
    void trainHere();
    void restIfNeeded(bool storyBattleAhead = false);
    void noteParty();
    void shopHere();
    void stepOffSavePoint();
    void keepParty(const std::string& what);
    bool hurtEnoughToRest(bool storyBattleAhead) const;
    void noteStoryTry(const std::string& name);

    const Place& here() const;
    MoveGrid liveGrid() const;
    // The tile where searching finds the person first, and no one else.
    bool facesPerson(const Tile& tile, const std::string& name) const;
    // The chest searching would open from the tile (no person in reach); -1 for none.
    int chestFrom(const Tile& tile) const;

    Session& session_;
    const Atlas& atlas_;
    Pilot& pilot_;
    std::vector<std::string> goals_;
    bool checkSaves_;
    bool saved_ = false;  // a save exists to load after a defeat
    std::set<int> areasSaved_;
    std::set<int> areasWithSavePoint_;  // areas visited that have a save point
    std::set<int> chestsRefused_;
    std::set<std::string> trained_;
    int patience_;
    std::minstd_rand choices_;
    int defeats_ = 0;
    int defeatLimit_ = 3;
    int rests_ = 0;
    int saves_ = 0;
    int loadsChecked_ = 0;
    PartySummary summary_;
    std::set<std::string> shopsVisited_;
    std::set<std::string> areasKept_;
    std::vector<std::pair<std::string, int>> storyBattles_;
    std::string partyFolder_;
    int partiesKept_ = 0;
    bool ended_ = false;
};
