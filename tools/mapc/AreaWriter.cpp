// Writing a map area file as a record stream.
#include <allegro.h>

#include "common/RecordStream.h"
#include "tools/mapc/AreaFile.h"

namespace {

// Writes the count before the values, so an empty list is a single 0.
void writeInts(PACKFILE* f, const std::vector<int>& values) {
    writeInt(f, static_cast<int>(values.size()));
    for (int v : values) writeInt(f, v);
}

// Each section opens with its tag and a record count, and is written even when it has no records.
// The order of the fields within a record is part of the file format, so a change here needs the
// same change in whatever reads it.
void writeZones(PACKFILE* f, const std::vector<AreaZone>& zones) {
    writeText(f, "MAREA");
    writeInt(f, static_cast<int>(zones.size()));
    for (const AreaZone& z : zones) {
        for (int v : {z.left, z.top, z.right, z.bottom}) writeInt(f, v);
        writeInts(f, z.groups);
    }
}

void writeTeleports(PACKFILE* f, const std::vector<AreaTeleport>& teleports) {
    writeText(f, "TELEPORT");
    writeInt(f, static_cast<int>(teleports.size()));
    for (const AreaTeleport& t : teleports) {
        // The tile stood on comes first, then the tile arrived at, then the target file.
        for (int v : {t.col, t.row, t.targetCol, t.targetRow}) writeInt(f, v);
        writeText(f, t.targetFile);
    }
}

void writePeople(PACKFILE* f, const std::vector<AreaPerson>& people) {
    writeText(f, "NPC");
    writeInt(f, static_cast<int>(people.size()));
    for (const AreaPerson& p : people) {
        // The wanders flag is stored as the number 1 or 0 ahead of the position.
        for (int v : {p.wanders ? 1 : 0, p.col, p.row}) writeInt(f, v);
        writeText(f, p.sprite);
        writeText(f, p.name);
        // The number of dialogue lines varies from person to person, so it precedes them.
        writeInt(f, static_cast<int>(p.lines.size()));
        for (const std::string& line : p.lines) writeText(f, line);
    }
}

void writeShops(PACKFILE* f, const std::vector<AreaShop>& shops) {
    writeText(f, "SHOP");
    writeInt(f, static_cast<int>(shops.size()));
    for (const AreaShop& s : shops) {
        writeInt(f, s.col);
        writeInt(f, s.row);
        writeText(f, s.sprite);
        writeText(f, s.name);
        writeText(f, s.greeting);
        writeInts(f, s.items);
    }
}

void writeChests(PACKFILE* f, const std::vector<AreaChest>& chests) {
    writeText(f, "TREASURE");
    writeInt(f, static_cast<int>(chests.size()));
    for (const AreaChest& c : chests)
        for (int v : {c.chestId, c.col, c.row, c.item, c.quantity}) writeInt(f, v);
}

}  // namespace

// The map path and area index form a header without a tag, and the tagged sections follow in a
// fixed order. Returns false when the file cannot be opened or closed properly.
bool writeAreaFile(const std::string& path, const AreaFile& area) {
    PACKFILE* f = pack_fopen(path.c_str(), "w");
    if (!f) return false;
    writeText(f, area.mapPath);
    writeInt(f, area.areaIndex);
    writeZones(f, area.zones);
    writeTeleports(f, area.teleports);
    writePeople(f, area.people);
    writeShops(f, area.shops);
    writeChests(f, area.chests);
    // Unlike the sections above, SAVE has no count: its presence is what says that the map has a
    // save point.
    if (area.hasSave) {
        writeText(f, "SAVE");
        writeInt(f, area.saveCol);
        writeInt(f, area.saveRow);
    }
    // Output is buffered, so a full disk may not show until the last bytes are flushed on closing;
    // the result of the close therefore decides success.
    return pack_fclose(f) == 0;
}
