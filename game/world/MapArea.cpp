/*
 * Runs one loaded map: it answers what walking needs to know about walls, tiles and other figures,
 * and advances everything on the map in update. The area is itself a Camera, so wall probes and
 * tile lookups use the same offsets that scrolling changes. The leader's sprite holds screen
 * pixels but the people's sprites hold map pixels, so the leader's position is converted before
 * the two are compared.
 */
#include "game/world/MapArea.h"

#include <algorithm>
#include <cstdlib>

#include "game/party/Character.h"
#include "game/sequence/Sequence.h"
#include "game/party/Party.h"
#include "game/shell/Game.h"
#include "game/shell/StoryProgress.h"
#include "game/shell/Ticks.h"
#include "game/world/AreaEntry.h"
#include "game/world/Collision.h"
#include "game/world/EncounterZone.h"
#include "game/world/FeetBox.h"
#include "game/world/LeaderWalking.h"
#include "game/world/MapPerson.h"
#include "game/party/Sprite.h"
#include "game/world/Teleport.h"
#include "game/world/TileMap.h"
#include "game/world/TreasureChest.h"

int lastSearchTick = 0;

MapArea::MapArea(const char* file) : MapArea(file, game.party.get(), currentStory(), false) {
    // Runs once the delegated constructor has finished loading; loadIfPossible uses the other
    // constructor and makes no such call.
    enterArea(areaIndex);
}

MapArea::MapArea(const char* file, Party* party, const StoryProgress& story, bool reportFailures)
    : party(party), reportFailures(reportFailures) {
    load(file, story);
    if (complete) lastSearchTick = 0;
}

std::unique_ptr<MapArea> MapArea::loadIfPossible(const char* file, Party* party, const StoryProgress& story) {
    std::unique_ptr<MapArea> area(new MapArea(file, party, story, true));
    // An area that did not load completely is destroyed here, so the caller gets a complete area
    // or null.
    if (!area->complete) area.reset();
    return area;
}

// The area owns all these objects but not the party, which must outlive it.
MapArea::~MapArea() {
    for (EncounterZone* zone : zones) delete zone;
    for (MapPerson* person : people) delete person;
    for (Teleport* teleport : teleports) delete teleport;
    for (TreasureChest* chest : chests) delete chest;
    for (Sequence* sequence : sequences) delete sequence;
    delete savePoint;
}

MapSize MapArea::mapSize() const {
    return MapSize{tileMap.widthInBlocks(), tileMap.heightInBlocks(), tileMap.blockWidth(),
                   tileMap.blockHeight()};
}

int MapArea::wallsAt(int col, int row) const {
    // A map without layer 1 keeps layer 0 current and so tests it twice.
    tileMap.selectLayer(0);
    int flags = tileMap.blockAt(col, row).flags;
    tileMap.selectLayer(1);
    flags |= tileMap.blockAt(col, row).flags;
    // The selected layer is state kept in tileMap, so every call ends on layer 0 whichever was
    // current before.
    tileMap.selectLayer(0);
    if (chestStandsOn(col, row)) flags |= WallDown | WallLeft | WallRight | WallUp;
    return flags;
}

// A chest is drawn over its own tile and the one below it: nobody walks there.
bool MapArea::chestStandsOn(int col, int row) const {
    const int bw = tileMap.blockWidth();
    const int bh = tileMap.blockHeight();
    if (bw <= 0 || bh <= 0) return false;
    for (const TreasureChest* chest : chests) {
        const int chestCol = chest->x / bw;
        const int chestRow = chest->y / bh;
        if (col == chestCol && (row == chestRow || row == chestRow + 1)) return true;
    }
    return false;
}

void MapArea::fitViewport() { Camera::fitViewport(mapSize(), screenWidth(), screenHeight()); }

void MapArea::placeLeader(int col, int row) {
    Character* leader = party ? party->leader : nullptr;
    if (!leader) return;
    // Saves and teleports name the tile; one outside the map puts the leader
    // on its nearest edge.
    const MapSize size = mapSize();
    // The inner max keeps the upper bound at 0 for an empty map; std::clamp is undefined when the
    // upper bound is below the lower.
    col = std::clamp(col, 0, std::max(size.widthInBlocks - 1, 0));
    row = std::clamp(row, 0, std::max(size.heightInBlocks - 1, 0));
    Camera::placeLeader(size, col, row, screenWidth(), screenHeight(), leader->sprite.x, leader->sprite.y);
}

void MapArea::scroll(int dx, int dy) {
    Character* leader = party ? party->leader : nullptr;
    if (!leader) return;
    Camera::scroll(mapSize(), dx, dy, screenWidth(), screenHeight(), leader->sprite.x, leader->sprite.y);
}

void MapArea::leaderTile(int& col, int& row) const {
    col = row = 0;
    const Character* leader = party ? party->leader : nullptr;
    if (!leader) return;
    col = (screenToMapX(leader->sprite.x) + 12) / tileMap.blockWidth();
    // The row comes from the top of the sprite, while probeTile looks 16 pixels lower: at map y 56
    // with 32-pixel tiles this gives row 1 and probeTile row 2.
    row = screenToMapY(leader->sprite.y) / tileMap.blockHeight();
}

void MapArea::probeTile(int x, int y, int& col, int& row) const {
    col = (screenToMapX(x) + 12) / tileMap.blockWidth();
    row = (screenToMapY(y) + 16) / tileMap.blockHeight();
}

namespace {
// The Collision keeps references to both arguments, so the caller's size must live until the probe
// has returned; hence the local in each blocked method.
Collision collisionOf(const MapArea& area, const MapSize& size) {
    return Collision{area, size, [&area](int col, int row) { return area.wallsAt(col, row); }};
}
}  // namespace

bool MapArea::blockedLeft(int x, int y) const {
    const MapSize size = mapSize();
    return collisionOf(*this, size).blockedLeft(x, y);
}

bool MapArea::blockedRight(int x, int y) const {
    const MapSize size = mapSize();
    return collisionOf(*this, size).blockedRight(x, y);
}

bool MapArea::blockedUp(int x, int y) const {
    const MapSize size = mapSize();
    return collisionOf(*this, size).blockedUp(x, y);
}

bool MapArea::blockedDown(int x, int y) const {
    const MapSize size = mapSize();
    return collisionOf(*this, size).blockedDown(x, y);
}

// Positions are map pixels. Only a step that increases the overlap is refused, so figures already
// inside each other can walk apart. With a person 10 pixels to the right, the feet overlap by 6 x
// 16 = 96; a step of 2 to the right makes it 128 and is blocked, one to the left makes it 64 and
// is allowed.
bool MapArea::someoneInTheWay(const MapPerson* mover, int fromX, int fromY, int toX, int toY) const {
    const FeetBox from = FeetBox::ofFigureAt(fromX, fromY);
    const FeetBox to = FeetBox::ofFigureAt(toX, toY);
    const auto deeperInto = [&from, &to](const FeetBox& other) {
        return to.overlapArea(other) > from.overlapArea(other);
    };
    const Character* leader = party ? party->leader : nullptr;
    // A null mover stands for the leader, who must not be tested against himself.
    if (mover && leader &&
        deeperInto(FeetBox::ofFigureAt(screenToMapX(leader->sprite.x), screenToMapY(leader->sprite.y))))
        return true;
    for (const MapPerson* person : people)
        if (person != mover && person->sprite && deeperInto(FeetBox::ofFigureAt(person->sprite->x, person->sprite->y)))
            return true;
    return false;
}

// The order matters: gates open before the leader walks, so a way cleared in this tick can be
// walked in it, and the search key is checked at the position the walk reached.
void MapArea::update() {
    openGates(game.storyStage);
    fitViewport();
    if (party) walkLeader(*party, *this);
    if (party && party->leader) checkSearchKey(party->leader->sprite.x, party->leader->sprite.y);
    updatePeople();
    for (Sequence* sequence : sequences) sequence->update();
    if (savePoint) savePoint->animate(0, 2);
    if (game.state != Dialogue) talkingTo = nullptr;
}

// A gate opens in the tick its stage comes (the scene that advanced the story
// is still running), or at once when the area is entered later.
void MapArea::openGates(int storyStage) {
    for (Gate& gate : gates) {
        // Once opened, a gate is skipped on later ticks, and nothing here shuts it again if the
        // stage drops.
        if (gate.opened || storyStage < gate.openStage) continue;
        gate.opened = true;
        for (int row = gate.top; row <= gate.bottom; ++row)
            for (int col = gate.left; col <= gate.right; ++col) tileMap.clearCell(1, col, row);
    }
}

void MapArea::updatePeople() {
    // One bubble pass per tick keeps the people ordered by y over time, which
    // is the drawing order.
    for (size_t i = 0; i < people.size(); ++i) {
        // The swap comes before the update, and the person moved back is met again at the next
        // index, so the reordering makes nobody miss a turn or get two. A large y can travel to
        // the end in one pass (90, 40, 60 becomes 40, 60, 90), but a small one moves forward only
        // one place per tick.
        if (i + 1 < people.size() && people[i + 1]->sprite->y < people[i]->sprite->y)
            std::swap(people[i], people[i + 1]);
        people[i]->update(*this);
    }
}
