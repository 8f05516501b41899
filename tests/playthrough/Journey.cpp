#include "Journey.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "Log.h"
#include "game/data/SavedGame.h"
#include "game/party/Character.h"
#include "game/party/Party.h"
#include "game/party/Sprite.h"
#include "game/data/StatBlock.h"
#include "game/shell/Game.h"
#include "game/shell/SaveAndLoad.h"
#include "game/world/MapArea.h"
#include "game/world/MapPerson.h"
#include "game/world/TreasureChest.h"

namespace {

constexpr int walkAttempts = 5;
// A player explores a map with monsters until this many fights in a row
// there bring no new level; a fall makes the player more patient.
constexpr int trainingPatience = 6;
constexpr int patienceAfterFall = 3;
constexpr int trainingWalksLimit = 400;

int levelSum() {
    int sum = 0;
    for (const Character* member : game.party->members) sum += member->stats->level;
    return sum;
}

// Searching looks at the tiles around the leader's own.
bool inReach(const Tile& leader, int col, int row) {
    return std::abs(col - leader.col) <= 1 && std::abs(row - leader.row) <= 1;
}

bool opened(int chestId) {
    return std::find(game.openedChests.begin(), game.openedChests.end(), chestId) != game.openedChests.end();
}

std::string tileText(const Tile& tile) {
    return "(" + std::to_string(tile.col) + ", " + std::to_string(tile.row) + ")";
}

std::vector<int> sortedChests() {
    std::vector<int> chests = game.openedChests;
    std::sort(chests.begin(), chests.end());
    return chests;
}

std::string listText(const std::vector<int>& values) {
    std::string text;
    for (int value : values) text += (text.empty() ? "" : ",") + std::to_string(value);
    return "{" + text + "}";
}

}  // namespace

Journey::Journey(Session& session, const Atlas& atlas, Pilot& pilot, std::vector<std::string> goals,
                 bool checkSaves, unsigned seed)
    : session_(session),
      atlas_(atlas),
      pilot_(pilot),
      goals_(std::move(goals)),
      checkSaves_(checkSaves),
      patience_(trainingPatience),
      choices_(seed) {}

void Journey::play() {
    session_.startRun();
    pilot_.chooseOnTitle(0);
    for (;;) {
        try {
            playUntilTheEnd();
            requireEverySaveMade();
            return;
        } catch (const PartyLost&) {
            recover();
        }
    }
}

// A save point the party never reached is a fault of the journey, not a
// check to skip: every area visited that has one was saved in (and, with the
// checks, loaded from).
void Journey::requireEverySaveMade() const {
    for (int area : areasWithSavePoint_)
        if (!areasSaved_.count(area))
            throw std::runtime_error("the save point of area " + std::to_string(area) +
                                     " was never reached: no save was made or loaded there");
}

// After a game over the player loads the last save (or starts anew).
void Journey::recover() {
    if (++defeats_ > defeatLimit_)
        throw std::runtime_error("the party fell " + std::to_string(defeats_) + " times at story stage " +
                                 std::to_string(game.storyStage));
    patience_ += patienceAfterFall;
    trained_.clear();
    pilot_.chooseOnTitle(saved_ ? 1 : 0);
    playlog::note("loaded after the fall: %s at %s, stage %d", pilot_.placeFile().c_str(),
                  tileText(pilot_.leaderTile()).c_str(), game.storyStage);
}

// The quick player rests when someone is under 30 % of their hit points; a
// person rests under 60 %, and before a story battle whenever anyone is hurt.
bool Journey::hurtEnoughToRest(bool storyBattleAhead) const {
    const int share = !pilot_.personPaced() ? 3 : storyBattleAhead ? 10 : 6;
    for (const Character* member : game.party->members)
        if (member->stats->hp * 10 < member->stats->maxHp * share) return true;
    return false;
}

// Items first; without them, the save point of the map heals everyone.
void Journey::restIfNeeded(bool storyBattleAhead) {
    pilot_.tendWounds();
    const Place& place = here();
    if (!hurtEnoughToRest(storyBattleAhead) || !place.hasSavePoint) return;
    const Tile saveTile = place.saveTile;
    stepOffSavePoint();
    if (!walkTo([saveTile](const Tile& t) { return t == saveTile; }, "the save point")) return;
    ++rests_;
    pilot_.playOut();  // no save: N
    pilot_.finishStep();
}

// Walks to places picked at random in the map's encounter zones, fighting
// what comes, until the fights stop bringing levels. Once per map.
void Journey::trainHere() {
    const Place& place = here();
    if (place.zones.empty() || trained_.count(place.file)) return;
    trained_.insert(place.file);
    std::vector<Tile> spots;
    for (const Tile& t : liveGrid().reachable(pilot_.leaderTile(), [&place](const Tile& t) { return place.triggersAt(t); }))
        for (const Zone& zone : place.zones)
            if (zone.holds(t) && !place.triggersAt(t)) {
                spots.push_back(t);
                break;
            }
    if (spots.empty()) return;
    int quiet = 0, levels = levelSum(), won = pilot_.figures().won;
    for (int walk = 0; walk < trainingWalksLimit && quiet < patience_; ++walk) {
        const Tile spot = spots[choices_() % spots.size()];
        walkTo([spot](const Tile& t) { return t == spot; }, "a place in the encounter zones");
        restIfNeeded();
        const int nowWon = pilot_.figures().won;
        if (levelSum() > levels) quiet = 0;
        else quiet += nowWon - won;
        levels = levelSum();
        won = nowWon;
    }
}

// The walls of the map as the leader meets them now, gates included.
MoveGrid Journey::liveGrid() const {
    const MapArea* area = game.mapArea.get();
    return MoveGrid(area->mapSize(), [area](int col, int row) { return area->wallsAt(col, row); });
}

const Place& Journey::here() const { return atlas_.place(pilot_.placeFile()); }

void Journey::noteParty() {
    if (!game.party || game.party->members.empty()) return;
    summary_.levels.clear();
    for (const Character* member : game.party->members) summary_.levels.emplace_back(member->stats->name, member->stats->level);
    summary_.gold = game.party->gold;
    summary_.storyStage = game.storyStage;
}

void Journey::playUntilTheEnd() {
    while (!ended_) {
        visitHere();
        noteParty();
        const size_t stage = static_cast<size_t>(game.storyStage);
        if (stage >= goals_.size()) return;
        const std::string& name = goals_[stage];
        const Place* where = atlas_.whereIs(name);
        if (!where) throw std::runtime_error("nobody called " + name + " stands on any map");
        if (where->file == pilot_.placeFile()) {
            ended_ = meetGoalHere(name);
            continue;
        }
        goThroughNextDoor(where->file);
    }
}

// True when the meeting ended the game.
bool Journey::meetGoalHere(const std::string& name) {
    const Place& place = here();
    const auto scene = std::find_if(place.scenes.begin(), place.scenes.end(),
                                    [&name](const Scene& s) { return s.trigger == name; });
    if (scene == place.scenes.end() || (scene->advances == 0 && !scene->endsGame))
        throw std::runtime_error("no scene of " + name + " in " + place.file + " moves the story on");
    if (!scene->battles.empty()) {
        trainHere();
        restIfNeeded(true);
        keepParty("before " + name);
    }
    const int stageBefore = game.storyStage;
    for (int attempt = 0; attempt < walkAttempts; ++attempt) {
        if (!walkTo([this, &name](const Tile& t) { return facesPerson(t, name); }, name.c_str()))
            throw std::runtime_error(name + " cannot be reached from " + tileText(pilot_.leaderTile()) + " in " +
                                     place.file);
        if (!facesPerson(pilot_.leaderTile(), name)) continue;  // they wandered off
        noteParty();
        if (!scene->battles.empty()) noteStoryTry(name);
        pilot_.pressEnter();
        if (!scene->battles.empty()) storyBattles_.back().second = -storyBattles_.back().second;
        if (game.state == TitleMenu) {
            if (!scene->endsGame) throw std::runtime_error(name + "'s scene went back to the title menu");
            return true;
        }
        noteParty();
        if (game.storyStage > stageBefore) return false;
    }
    throw std::runtime_error("talking to " + name + " at story stage " + std::to_string(stageBefore) +
                             " does not move the story on");
}

void Journey::goThroughNextDoor(const std::string& goalFile) {
    const Door* door = atlas_.nextDoor(pilot_.placeFile(), pilot_.leaderTile(), goalFile, game.storyStage);
    if (!door)
        throw std::runtime_error("no way leads from " + tileText(pilot_.leaderTile()) + " in " + pilot_.placeFile() +
                                 " to " + goalFile);
    const Door chosen = *door;
    const Tile feet = chosen.feet;
    const std::string target = chosen.targetFile;
    trainHere();
    restIfNeeded();
    const Place& place = here();
    walkTo([&place, chosen](const Tile& t) { return place.feetOnDoor(t, chosen); }, "a door");
    if (pilot_.placeFile() != target)
        throw std::runtime_error("the door at " + tileText(feet) + " did not lead to " + target);
}

bool Journey::walkTo(const std::function<bool(const Tile&)>& goal, const char* what) {
    for (int attempt = 0; attempt < walkAttempts; ++attempt) {
        const Place& place = here();
        std::vector<int> steps;
        if (!liveGrid().route(pilot_.leaderTile(), goal,
                              [&place](const Tile& t) { return place.triggersAt(t); }, steps))
            return false;
        playlog::note("walk to %s from %s: %zu steps", what, tileText(pilot_.leaderTile()).c_str(), steps.size());
        switch (pilot_.follow(steps)) {
        case Pilot::Walked::Teleported: return true;
        case Pilot::Walked::AtSavePoint:
            // The prompt has already stepped the leader off the point.
            if (goal(place.saveTile)) return true;
            pilot_.playOut();  // walks on from a save point it did not aim for
            pilot_.finishStep();
            break;
        case Pilot::Walked::Arrived:
            if (goal(pilot_.leaderTile())) return true;
            break;
        }
    }
    throw std::runtime_error(std::string("the leader never reaches ") + what + " in " + pilot_.placeFile());
}

bool Journey::facesPerson(const Tile& tile, const std::string& name) const {
    const MapArea& area = *game.mapArea;
    const int bw = area.mapSize().blockWidth, bh = area.mapSize().blockHeight;
    for (const MapPerson* person : area.people)
        if (inReach(tile, person->sprite->x / bw, person->sprite->y / bh)) return name == person->nameText();
    return false;
}

int Journey::chestFrom(const Tile& tile) const {
    const MapArea& area = *game.mapArea;
    const int bw = area.mapSize().blockWidth, bh = area.mapSize().blockHeight;
    for (const MapPerson* person : area.people)
        if (inReach(tile, person->sprite->x / bw, person->sprite->y / bh)) return -1;
    for (const TreasureChest* chest : area.chests)
        if (inReach(tile, chest->x / bw, chest->y / bh)) return chest->chestId;
    return -1;
}

// A story battle's tries: a try under way is counted negative, and turned
// positive when the talk comes back with the party standing.
void Journey::noteStoryTry(const std::string& name) {
    if (storyBattles_.empty() || storyBattles_.back().first != name) storyBattles_.emplace_back(name, 0);
    int& tries = storyBattles_.back().second;
    tries = -(std::abs(tries) + 1);
}

void Journey::visitHere() {
    openChestsHere();
    if (pilot_.personPaced()) {
        pilot_.wearBetterGear();
        shopHere();
    }
    const Place& place = here();
    if (place.hasSavePoint) areasWithSavePoint_.insert(place.areaIndex);
    if (place.hasSavePoint && !areasSaved_.count(place.areaIndex)) saveAndReload();
    // Kept once the save point has healed the party, as it fights there.
    if (!areasKept_.count(place.file)) {
        areasKept_.insert(place.file);
        keepParty("arriving in " + place.file.substr(place.file.rfind('/') + 1));
    }
}

// A person visits each shop once, on the first visit of its map.
void Journey::shopHere() {
    std::vector<std::string> keepers;
    for (const MapPerson* person : game.mapArea->people)
        if (person->isShop && !shopsVisited_.count(person->nameText())) keepers.push_back(person->nameText());
    for (const std::string& name : keepers) {
        shopsVisited_.insert(name);
        if (!walkTo([this, &name](const Tile& t) { return facesPerson(t, name); }, name.c_str())) continue;
        if (!facesPerson(pilot_.leaderTile(), name)) continue;  // wandered off: the shop is skipped
        pilot_.trade();
        playlog::note("shopped at %s: %d gold left", name.c_str(), game.party->gold);
    }
}

void Journey::keepParty(const std::string& what) {
    if (partyFolder_.empty()) return;
    ++partiesKept_;
    std::string name = (partiesKept_ < 10 ? "0" : "") + std::to_string(partiesKept_) + " " + what;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    const std::string path = partyFolder_ + "/" + name + ".dat";
    if (!saveGame(path.c_str())) throw std::runtime_error("cannot write the party to " + path);
    std::remove((path + ".lock").c_str());  // the save's lock, of no use to the simulator
}

// Every chest the leader can walk to, nearest first.
void Journey::openChestsHere() {
    const auto closed = [this](const Tile& t) {
        const int id = chestFrom(t);
        return id >= 0 && !opened(id) && !chestsRefused_.count(id);
    };
    while (walkTo(closed, "a chest")) {
        const int id = chestFrom(pilot_.leaderTile());
        if (id < 0) continue;
        pilot_.pressEnter();
        if (!opened(id)) chestsRefused_.insert(id);
        restIfNeeded();
    }
}

// The crystal asks only a leader who steps onto it: one still standing on it
// (a rest there, a step finished on it) walks a few tiles away first.
void Journey::stepOffSavePoint() {
    if (!game.mapArea->savePoint || !game.mapArea->onSavePoint) return;
    const Tile saveTile = here().saveTile;
    walkTo([saveTile](const Tile& t) { return std::abs(t.col - saveTile.col) + std::abs(t.row - saveTile.row) >= 3; },
           "a tile off the save point");
}

// Saves at the area's save point; with the checks, the program then starts
// anew and loads the save, which must bring back the same point of the story.
void Journey::saveAndReload() {
    const Place& place = here();
    const Tile saveTile = place.saveTile;
    stepOffSavePoint();
    if (!walkTo([saveTile](const Tile& t) { return t == saveTile; }, "the save point")) return;
    if (!pilot_.saveHere()) throw std::runtime_error("the save point in " + place.file + " did not write the save");
    saved_ = true;
    ++saves_;
    areasSaved_.insert(place.areaIndex);
    const Tile off = pilot_.leaderTile();
    const MoveGrid grid = liveGrid();
    if (!grid.canStep(off, 1) && !grid.canStep(off, 2) && !grid.canStep(off, 3) && !grid.canStep(off, 4))
        throw std::runtime_error("the save point of " + place.file + " puts the leader on " + tileText(off) +
                                 ", where no step leads anywhere: the party is stranded");
    if (!checkSaves_) {
        pilot_.finishStep();
        return;
    }
    const int stage = game.storyStage;
    const std::vector<int> chests = sortedChests();
    const Tile tile = pilot_.leaderTile();
    const std::string file = pilot_.placeFile();
    const int gold = game.party->gold;
    session_.endRun();
    session_.startRun();
    pilot_.chooseOnTitle(1);
    if (game.storyStage != stage || sortedChests() != chests || pilot_.leaderTile() != tile ||
        pilot_.placeFile() != file || game.party->gold != gold)
        throw std::runtime_error("the save made in " + file + " loads at stage " + std::to_string(game.storyStage) +
                                 " with chests " + listText(sortedChests()) + " on " + tileText(pilot_.leaderTile()) +
                                 " of " + pilot_.placeFile() + ", saved at stage " + std::to_string(stage) +
                                 " with chests " + listText(chests) + " on " + tileText(tile));
    ++loadsChecked_;
}
