// Writing a map area file as a record stream.
#include <allegro.h>

#include "common/RecordStream.h"
#include "tools/mapc/AreaFile.h"

namespace {

void writeInts(PACKFILE* f, const std::vector<int>& values) {
    writeInt(f, static_cast<int>(values.size()));
    for (int v : values) writeInt(f, v);
}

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
        for (int v : {t.col, t.row, t.targetCol, t.targetRow}) writeInt(f, v);
        writeText(f, t.targetFile);
    }
}

void writePeople(PACKFILE* f, const std::vector<AreaPerson>& people) {
    writeText(f, "NPC");
    writeInt(f, static_cast<int>(people.size()));
    for (const AreaPerson& p : people) {
        for (int v : {p.wanders ? 1 : 0, p.col, p.row}) writeInt(f, v);
        writeText(f, p.sprite);
        writeText(f, p.name);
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

// Each command writes the fields of its opcode, as the game reads them.
void writeCommand(PACKFILE* f, const AreaCommand& c) {
    writeInt(f, c.opcode);
    switch (c.opcode) {
    case 1:  // walk
        writeText(f, c.name);
        for (int v : {c.a, c.b, c.c, c.d}) writeInt(f, v);
        break;
    case 2:  // say
        writeText(f, c.name);
        writeText(f, c.text);
        break;
    case 3:  // message
        for (int v : {c.a, c.b, c.c}) writeInt(f, v);
        writeText(f, c.text);
        break;
    case 4:  // battle
        writeInt(f, c.a);
        writeText(f, c.text);
        break;
    case 8:  // give
        writeInt(f, c.a);
        writeInt(f, c.b);
        break;
    case 9:  // wait
        writeInt(f, c.a);
        break;
    case 12:  // music
        writeText(f, c.text);
        break;
    case 14:  // volume
        for (int v : {c.a, c.b, c.c}) writeInt(f, v);
        break;
    default:  // commands without fields
        break;
    }
}

void writeSequences(PACKFILE* f, const std::vector<AreaSequence>& sequences) {
    writeText(f, "SEQUENCE");
    writeInt(f, static_cast<int>(sequences.size()));
    for (const AreaSequence& s : sequences) {
        writeInt(f, 0);  // started by talking to the person named next
        writeText(f, s.trigger);
        writeInt(f, static_cast<int>(s.commands.size()));
        for (const AreaCommand& c : s.commands) writeCommand(f, c);
    }
}

void writeGates(PACKFILE* f, const std::vector<AreaGate>& gates) {
    writeText(f, "GATE");
    writeInt(f, static_cast<int>(gates.size()));
    for (const AreaGate& g : gates)
        for (int v : {g.left, g.top, g.right, g.bottom, g.openStage}) writeInt(f, v);
}

}  // namespace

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
    if (!area.sequences.empty()) writeSequences(f, area.sequences);
    if (!area.gates.empty()) writeGates(f, area.gates);
    if (area.hasSave) {
        writeText(f, "SAVE");
        writeInt(f, area.saveCol);
        writeInt(f, area.saveRow);
    }
    return pack_fclose(f) == 0;
}
