/*
 * Turns the area files in ./data/areas into plain Place records and answers route questions from
 * them. read() loads one area at a time and copies what is needed, so the queries work without any
 * area loaded. Routes come from two layers: gridAt() gives the walls inside one place at a story
 * stage, and nextDoor() searches from door to door over those grids. The pointers and references
 * handed out point into places_, so they hold only while that vector is left unchanged.
 */
#include "Atlas.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "game/party/Sprite.h"
#include "game/sequence/Sequence.h"
#include "game/sequence/SequenceCommand.h"
#include "game/shell/Game.h"
#include "game/world/EncounterZone.h"
#include "game/world/FeetBox.h"
#include "game/world/MapArea.h"
#include "game/world/MapPerson.h"
#include "game/world/Teleport.h"
#include "game/world/TileMap.h"
#include "game/world/TreasureChest.h"

namespace {

Scene sceneOf(const Sequence& sequence) {
    Scene scene;
    scene.trigger = sequence.triggerName;
    for (const SequenceCommand& command : sequence.commands) {
        if (command.opcode == SequenceCommand::AdvanceStory) ++scene.advances;
        if (command.opcode == SequenceCommand::StartBattle) scene.battles.push_back(command.a);
        if (command.opcode == SequenceCommand::EndGame) scene.endsGame = true;
    }
    return scene;
}

Place placeOf(const MapArea& area) {
    Place place;
    place.file = area.fileName;
    // The index comes from the global game state, not from the area, so this has to run before
    // another area is loaded.
    place.areaIndex = game.areaIndex;
    place.size = area.mapSize();
    // Both wall lists are filled row by row, which is the order gridAt() relies on when it
    // computes row * width + col.
    for (int row = 0; row < place.size.heightInBlocks; ++row)
        for (int col = 0; col < place.size.widthInBlocks; ++col) {
            place.walls.push_back(area.wallsAt(col, row));
            area.tileMap.selectLayer(0);
            place.groundWalls.push_back(area.tileMap.blockAt(col, row).flags);
        }
    for (const Gate& g : area.gates) place.gates.push_back({g.left, g.top, g.right, g.bottom, g.openStage});
    const int bw = area.tileMap.blockWidth(), bh = area.tileMap.blockHeight();
    for (const Teleport* t : area.teleports)
        place.doors.push_back({{t->col, t->row}, t->targetFile, {t->targetCol, t->targetRow}});
    // Pixel positions are rounded down to tiles: with 16-pixel blocks, a sprite at x 165 is in
    // column 10. This is the place at loading time, so someone who wanders may be elsewhere later.
    for (const MapPerson* p : area.people)
        place.people.push_back({p->nameText(), {p->sprite->x / bw, p->sprite->y / bh}, p->wanders == 1});
    for (const TreasureChest* c : area.chests) place.chests.push_back({c->chestId, {c->x / bw, c->y / bh}});
    place.hasSavePoint = area.savePoint != nullptr;
    // The save point asks when the leader's feet reach the tile under the
    // top-left corner of its picture.
    place.saveTile = {(area.saveCol * bw - 12) / bw, (area.saveRow * bh - 16) / bh - 1};
    for (const Sequence* s : area.sequences) place.scenes.push_back(sceneOf(*s));
    for (const EncounterZone* z : area.zones)
        if (!z->groups.empty()) place.zones.push_back({z->left, z->top, z->right, z->bottom});
    return place;
}

}  // namespace

bool Zone::holds(const Tile& leader) const {
    // The feet are one row below the leader's tile, so a zone over rows 5 to 7 holds a leader on
    // rows 4 to 6.
    const int feetRow = leader.row + 1;
    return leader.col >= left && leader.col <= right && feetRow >= top && feetRow <= bottom;
}

MoveGrid Place::gridAt(int storyStage) const {
    return MoveGrid(size, [this, storyStage](int col, int row) {
        const size_t cell = static_cast<size_t>(row * size.widthInBlocks + col);
        // One open gate over a cell is enough to drop its upper layer, even if another gate there
        // is still shut.
        for (const GateRect& gate : gates)
            if (storyStage >= gate.openStage && col >= gate.left && col <= gate.right && row >= gate.top &&
                row <= gate.bottom)
                return groundWalls[cell];
        return walls[cell];
    });
}

// The game sends the party on wherever the leader's feet overlap a door's
// tile: standing on a tile, also from the tile left of the door (the feet
// reach a few pixels into the next column).
bool Place::feetOnDoor(const Tile& leader, const Door& door) const {
    return FeetBox::ofFigureAt(leader.col * size.blockWidth, leader.row * size.blockHeight)
        .overlapsTile(door.feet.col, door.feet.row, size.blockWidth, size.blockHeight);
}

bool Place::triggersAt(const Tile& tile) const {
    if (hasSavePoint && tile == saveTile) return true;
    for (const Door& door : doors)
        if (feetOnDoor(tile, door)) return true;
    return false;
}

void Atlas::read() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator("./data/areas"))
        if (entry.path().extension() == ".dat") files.push_back("./data/areas/" + entry.path().filename().string());
    // Directory order is unspecified; sorting keeps the order of places, and so the first match in
    // whereIs(), the same on each run.
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) {
        MapArea area(file.c_str());
        places_.push_back(placeOf(area));
    }
}

const Place& Atlas::place(const std::string& file) const {
    for (const Place& p : places_)
        if (p.file == file) return p;
    throw std::runtime_error("no map area file " + file);
}

bool Atlas::knows(const std::string& file) const {
    for (const Place& p : places_)
        if (p.file == file) return true;
    return false;
}

const Place* Atlas::whereIs(const std::string& name) const {
    for (const Place& p : places_)
        for (const Someone& someone : p.people)
            if (someone.name == name) return &p;
    return nullptr;
}

// Breadth first over (place, arrival tile): each step is one door the leader
// can walk to from the arrival tile without crossing another door.
const Door* Atlas::nextDoor(const std::string& from, const Tile& tile, const std::string& goal,
                            int storyStage) const {
    // firstDoor is the door taken out of the starting place, handed on unchanged to later stops.
    // It is null at the start, so the result is also null when from is already the goal.
    struct Stop {
        std::string file;
        Tile tile;
        const Door* firstDoor;
    };
    std::deque<Stop> open{{from, tile, nullptr}};
    std::map<std::pair<std::string, std::pair<int, int>>, bool> seen;
    while (!open.empty()) {
        const Stop stop = open.front();
        open.pop_front();
        if (stop.file == goal) return stop.firstDoor;
        // The arrival tile is part of the key because two doors into one place may lead to parts
        // that are walled off from each other.
        const auto key = std::make_pair(stop.file, std::make_pair(stop.tile.col, stop.tile.row));
        if (seen[key]) continue;
        seen[key] = true;
        const Place& here = place(stop.file);
        const auto avoid = [&here](const Tile& t) { return here.triggersAt(t); };
        for (const Tile& t : here.gridAt(storyStage).reachable(stop.tile, avoid))
            for (const Door& door : here.doors)
                if (here.feetOnDoor(t, door) && knows(door.targetFile))
                    open.push_back({door.targetFile, door.target, stop.firstDoor ? stop.firstDoor : &door});
    }
    return nullptr;
}
