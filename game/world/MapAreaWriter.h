#pragma once

#include <string>
#include <vector>

#include "game/sequence/SequenceCommand.h"

// Writes map area files (MapAreaFormat.h) that MapArea::load reads: the map
// compiler's output and the areas of the tests. The content is what the file
// stores: tiles, ids and texts.
struct AreaZone {
    int left = 0, top = 0, right = 0, bottom = 0;  // tiles, inclusive
    std::vector<int> groups;
};

struct AreaTeleport {
    int col = 0, row = 0, targetCol = 0, targetRow = 0;
    std::string targetFile;
};

struct AreaPerson {
    bool wanders = false;
    int col = 0, row = 0;
    std::string sprite, name;
    std::vector<std::string> lines;
};

struct AreaShop {
    int col = 0, row = 0;
    std::string sprite, name, greeting;
    std::vector<int> items;
};

struct AreaChest {
    int chestId = 0, col = 0, row = 0, item = 0, quantity = 0;
};

// A way shut (its cells' upper layer drawn and walled) until the story stage
// reaches openStage; then the game empties those cells.
struct AreaGate {
    int left = 0, top = 0, right = 0, bottom = 0;  // tiles, inclusive
    int openStage = 1;
};

// A scene started by talking to the person named `trigger`.
struct AreaSequence {
    std::string trigger;
    std::vector<SequenceCommand> commands;
};

struct MapAreaContent {
    std::string mapPath;
    int areaIndex = 0;
    std::vector<AreaZone> zones;
    std::vector<AreaTeleport> teleports;
    std::vector<AreaPerson> people;
    std::vector<AreaShop> shops;
    std::vector<AreaChest> chests;
    std::vector<AreaSequence> sequences;
    std::vector<AreaGate> gates;
    bool hasSave = false;
    int saveCol = 0, saveRow = 0;
};

// Sections in the order MAREA, TELEPORT, NPC, SHOP, TREASURE, SEQUENCE (when
// the area has scenes), GATE (when it has gates), SAVE (when it has a save
// point); false if the file cannot be written.
bool writeMapAreaFile(const std::string& path, const MapAreaContent& area);
