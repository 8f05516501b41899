#pragma once

#include <string>
#include <vector>

#include "tools/mapc/SequenceScript.h"
#include "tools/mapc/TiledMap.h"

// The map area file of one map: what its object layers place on it.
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

struct AreaFile {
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

// Limits of the game's fields.
constexpr std::size_t maxPersonName = 30;
constexpr std::size_t maxTeleportFile = 51;
constexpr std::size_t maxSpritePath = 151;

// The area file "./data/areas/<stem>.dat" names "./data/maps/<stem>.fmp".
AreaFile buildAreaFile(const TiledMap& map, const std::string& stem);
// Sections in the order MAREA, TELEPORT, NPC, SHOP, TREASURE, SEQUENCE (when
// the map has scenes), GATE (when it has gates), SAVE; false
// if the file cannot be written.
bool writeAreaFile(const std::string& path, const AreaFile& area);
