// Writing a map area file as a record stream.
#include "game/world/MapAreaWriter.h"

#include <allegro.h>

#include "common/RecordStream.h"
#include "game/sequence/Sequence.h"
#include "game/world/MapAreaFormat.h"

namespace {

using namespace areaformat;

// The count goes first so the reader knows where the list ends: the values 4 and 9 are written as
// 2, 4, 9.
void writeInts(PACKFILE* f, const std::vector<int>& values) {
    writeInt(f, static_cast<int>(values.size()));
    for (int v : values) writeInt(f, v);
}

// An area without zones still gets the keyword and a count of 0, which readZones takes as an empty
// section.
void writeZones(PACKFILE* f, const std::vector<AreaZone>& zones) {
    writeText(f, zonesKeyword);
    writeInt(f, static_cast<int>(zones.size()));
    for (const AreaZone& z : zones) {
        for (int v : {z.left, z.top, z.right, z.bottom}) writeInt(f, v);
        writeInts(f, z.groups);
    }
}

// The four numbers follow the order in which readTeleports takes them: the door's own tile, then
// the target tile.
void writeTeleports(PACKFILE* f, const std::vector<AreaTeleport>& teleports) {
    writeText(f, teleportsKeyword);
    writeInt(f, static_cast<int>(teleports.size()));
    for (const AreaTeleport& t : teleports) {
        for (int v : {t.col, t.row, t.targetCol, t.targetRow}) writeInt(f, v);
        writeText(f, t.targetFile);
    }
}

// The field order must match readPeople, which has no names or marks to go by: one swapped field
// shifts everything after it.
void writePeople(PACKFILE* f, const std::vector<AreaPerson>& people) {
    writeText(f, peopleKeyword);
    writeInt(f, static_cast<int>(people.size()));
    for (const AreaPerson& p : people) {
        for (int v : {p.wanders ? 1 : 0, p.col, p.row}) writeInt(f, v);
        writeText(f, p.sprite);
        writeText(f, p.name);
        writeInt(f, static_cast<int>(p.lines.size()));
        for (const std::string& line : p.lines) writeText(f, line);
    }
}

// Unlike a person, a shop has no wander flag and exactly one greeting, so no line count is written
// before the text.
void writeShops(PACKFILE* f, const std::vector<AreaShop>& shops) {
    writeText(f, shopsKeyword);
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

// Five numbers for each chest, in the order readChests reads them.
void writeChests(PACKFILE* f, const std::vector<AreaChest>& chests) {
    writeText(f, chestsKeyword);
    writeInt(f, static_cast<int>(chests.size()));
    for (const AreaChest& c : chests)
        for (int v : {c.chestId, c.col, c.row, c.item, c.quantity}) writeInt(f, v);
}

void writeSequences(PACKFILE* f, const std::vector<AreaSequence>& sequences) {
    writeText(f, sequencesKeyword);
    writeInt(f, static_cast<int>(sequences.size()));
    for (const AreaSequence& s : sequences) {
        // AreaSequence holds only scenes started by talking, so the trigger kind is the same for
        // each.
        writeInt(f, Sequence::talkTrigger);
        writeText(f, s.trigger);
        writeInt(f, static_cast<int>(s.commands.size()));
        for (const SequenceCommand& c : s.commands) {
            // The opcode leads, and writeFields adds the rest of that command.
            writeInt(f, c.opcode);
            c.writeFields(f);
        }
    }
}

// The open stage comes after the four corners, as readGates expects.
void writeGates(PACKFILE* f, const std::vector<AreaGate>& gates) {
    writeText(f, gatesKeyword);
    writeInt(f, static_cast<int>(gates.size()));
    for (const AreaGate& g : gates)
        for (int v : {g.left, g.top, g.right, g.bottom, g.openStage}) writeInt(f, v);
}

}  // namespace

// The path and index must stay first, since load reads them before it looks for keywords. Returns
// false when the file cannot be opened or closing it reports an error.
bool writeMapAreaFile(const std::string& path, const MapAreaContent& area) {
    // Mode "w" writes without Allegro's packing, which suits the plain "r" that load opens with.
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
        writeText(f, savePointKeyword);
        writeInt(f, area.saveCol);
        writeInt(f, area.saveRow);
    }
    // Buffered bytes may reach the disk only on closing, so success is not known before this.
    return pack_fclose(f) == 0;
}
