/*
 * Turns a map area file into the live contents of a MapArea. Opening the file and loading its tile
 * map come first, because every later tile position is clamped to that map and scaled by its
 * blocks. A loop then hands each keyword to the reader of its section, and the readers fill the
 * area's lists. Steps that need several sections at once, moving people and opening gates, wait
 * until the whole file is read. The complete flag carries a failure through all of this to the end
 * of load.
 */
#include <allegro.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/RecordStream.h"
#include "game/data/Catalogue.h"
#include "game/data/MonsterGroup.h"
#include "game/party/Sprite.h"
#include "game/sequence/Sequence.h"
#include "game/shell/Bitmaps.h"
#include "game/shell/Game.h"
#include "game/shell/StoryProgress.h"
#include "game/world/Direction.h"
#include "game/world/EncounterZone.h"
#include "game/world/MapArea.h"
#include "game/world/MapAreaFormat.h"
#include "game/world/MapPerson.h"
#include "game/world/Teleport.h"
#include "game/world/TileMap.h"
#include "game/world/TreasureChest.h"

// Reading the map area file (MapAreaFormat.h). Counts never read past the end
// of the file.

using namespace areaformat;

// The fields hold the longest texts the file may have; longer ones are cut.
static_assert(sizeof(MapPerson::name) == maxPersonName + 1, "a person's name");
static_assert(sizeof(Teleport::targetFile) == maxTeleportFile + 1, "a teleport's target");

namespace {

// N comes from the array itself: a name field of 31 chars takes at most 30 characters and the end
// mark. strncpy also fills the unused rest with zeros, so copying a whole field, as checkTeleports
// does, copies no stray bytes.
template <size_t N>
void copyCut(char (&field)[N], const std::string& text) {
    // A text of N - 1 characters or more gets no end mark from strncpy, so the next line sets it.
    std::strncpy(field, text.c_str(), N - 1);
    field[N - 1] = '\0';
}

// Text mode comes first because allegro_message needs it to show its text on some platforms.
[[noreturn]] void failMapLoad() {
    set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    allegro_message("ERROR:  Failed to load map:  Map");
    exit(EXIT_FAILURE);
}

// A map that loaded but has no cells or no block size cannot be walked on.
bool mapIsUsable(const TileMap& map) {
    // Later code divides by the block sizes and clamps to the map's last column and row, so all
    // four must be above zero.
    return map.widthInBlocks() > 0 && map.heightInBlocks() > 0 && map.blockWidth() > 0 && map.blockHeight() > 0;
}

// A tile read from the file, moved onto the map: a column of 200,000,000 times
// the block size would not fit the pixel positions.
int tileOnMap(int tile, int count) { return std::clamp(tile, 0, std::max(count - 1, 0)); }
// On a map 40 blocks wide, column 45 becomes 39 and column -3 becomes 0.
int colOnMap(const TileMap& map, int col) { return tileOnMap(col, map.widthInBlocks()); }
int rowOnMap(const TileMap& map, int row) { return tileOnMap(row, map.heightInBlocks()); }

// The caller takes ownership of the new person. The tile is clamped before it is scaled: column 5
// with blocks 16 pixels wide gives x = 80.
MapPerson* newPerson(const TileMap& map, int col, int row, const std::string& sheet) {
    MapPerson* person = new MapPerson;
    person->sprite = new Sprite;
    person->sprite->load(sheet.c_str(), 24, 32, 6);
    person->sprite->x = colOnMap(map, col) * map.blockWidth();
    person->sprite->y = rowOnMap(map, row) * map.blockHeight();
    person->face(direction::Down);
    return person;
}

}  // namespace

// With reportFailures set, a failure returns early or leaves complete false; otherwise fail ends
// the program and does not come back here.
void MapArea::load(const char* file, const StoryProgress& story) {
    // The name is stored before anything can fail, since fail prints it; placePeopleAfterScenes
    // later builds the scene keys from it.
    copyCut(fileName, file ? file : "");
    PACKFILE* stream = pack_fopen(fileName, "r");
    // An area without its file has no map to walk on.
    if (!stream && !fail("Can't find %s")) return;
    // The map path and the area index stand at the head of the file without keywords, so they must
    // be read in this order before the sections.
    const std::string mapPath = readText(stream);
    if (tileMap.load(mapPath.c_str()) != 0 || !mapIsUsable(tileMap)) {
        // Closed before fail is called, because fail may return here or end the program.
        pack_fclose(stream);
        if (!fail(nullptr)) return;
    }
    areaIndex = readInt(stream);
    readSections(stream, story);
    pack_fclose(stream);
    // After a failed picture the lists may lack people or chests, so nothing further is done with
    // them.
    if (!complete) return;
    // Sections may come in any order, so people, scenes and gates are all known only from here on.
    placePeopleAfterScenes(story);
    openGates(story.storyStage);
    fitViewport();
}

// Ends the program with the message (the map's own when null), or, while
// loading a saved game's area, notes the failure and returns false.
bool MapArea::fail(const char* message) {
    // Set before the return below, so load can stop later even though the caller simply carries
    // on.
    complete = false;
    if (reportFailures) return false;
    if (!message) failMapLoad();
    set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    // The message serves as a format string; its %s takes the file name.
    allegro_message(message, fileName);
    exit(EXIT_FAILURE);
}

// Pictures are tested only while failures are being reported. The first bad one leaves complete
// false, so every later call also answers false and no more sprites are made, while the readers go
// on through their fields.
bool MapArea::pictureUsable(const std::string& path) {
    if (reportFailures && !pictureLoads(path.c_str())) complete = false;
    return complete;
}

// A section that appears twice adds to the same list, except the save point, which replaces the
// earlier one.
void MapArea::readSections(PACKFILE* file, const StoryProgress& story) {
    while (!pack_feof(file)) {
        const std::string keyword = readText(file);
        if (keyword == zonesKeyword) readZones(file);
        else if (keyword == teleportsKeyword) readTeleports(file);
        else if (keyword == peopleKeyword) readPeople(file);
        else if (keyword == shopsKeyword) readShops(file);
        else if (keyword == chestsKeyword) readChests(file, story.openedChests);
        else if (keyword == sequencesKeyword) readSequences(file);
        else if (keyword == savePointKeyword) readSavePoint(file);
        else if (keyword == gatesKeyword) readGates(file);
        // Any other keyword stands alone: the next field is the next keyword.
    }
}

// The corners are kept in tiles as the file gives them.
void MapArea::readZones(PACKFILE* file) {
    const int count = readInt(file);
    for (int i = 0; i < count && !pack_feof(file); ++i) {
        EncounterZone* zone = new EncounterZone;
        zone->left = readInt(file);
        zone->top = readInt(file);
        zone->right = readInt(file);
        zone->bottom = readInt(file);
        const int groupCount = readInt(file);
        for (int g = 0; g < groupCount && !pack_feof(file); ++g) {
            const int id = readInt(file);
            // The zone borrows its groups from the game's list. An id that matches no group adds
            // nothing.
            for (MonsterGroup* group : game.monsterGroups)
                if (group->id == id) zone->groups.push_back(group);
        }
        zones.push_back(zone);
    }
}

void MapArea::readTeleports(PACKFILE* file) {
    const int count = readInt(file);
    for (int i = 0; i < count && !pack_feof(file); ++i) {
        Teleport* teleport = new Teleport;
        teleport->col = readInt(file);
        teleport->row = readInt(file);
        // The target tile lies on the map of the target file, so this area's map cannot bound it.
        teleport->targetCol = readInt(file);
        teleport->targetRow = readInt(file);
        copyCut(teleport->targetFile, readText(file));
        teleports.push_back(teleport);
    }
}

// All fields of a person are read before the picture is tested. Skipping the person any earlier
// would leave the stream in the middle of a record, and the next person would start with the wrong
// field.
void MapArea::readPeople(PACKFILE* file) {
    const int count = readInt(file);
    for (int i = 0; i < count && !pack_feof(file); ++i) {
        const int wanders = readInt(file);
        const int col = readInt(file);
        const int row = readInt(file);
        const std::string sheet = readText(file);
        const std::string name = readText(file);
        std::vector<std::string> lines;
        const int lineCount = readInt(file);
        for (int l = 0; l < lineCount && !pack_feof(file); ++l) lines.push_back(readText(file));
        if (!pictureUsable(sheet)) continue;
        MapPerson* person = newPerson(tileMap, col, row, sheet);
        person->wanders = wanders;
        person->setName(name.c_str());
        person->lines = lines;
        people.push_back(person);
    }
}

// A shopkeeper is a MapPerson with isShop set, whose greeting is its one line. It joins the
// people's list, so drawing and searching treat it like anyone else.
void MapArea::readShops(PACKFILE* file) {
    const int count = readInt(file);
    for (int i = 0; i < count && !pack_feof(file); ++i) {
        const int col = readInt(file);
        const int row = readInt(file);
        const std::string sheet = readText(file);
        const std::string name = readText(file);
        const std::string greeting = readText(file);
        std::vector<Item*> stock;
        // Each id is read even when no item has it; such an item is left out of the stock and the
        // stream stays in step.
        const int itemCount = readInt(file);
        for (int n = 0; n < itemCount && !pack_feof(file); ++n)
            if (Item* item = findItem(readInt(file))) stock.push_back(item);
        if (!pictureUsable(sheet)) continue;
        MapPerson* shop = newPerson(tileMap, col, row, sheet);
        shop->isShop = true;
        shop->setName(name.c_str());
        shop->lines.push_back(greeting);
        shop->shopItems = stock;
        people.push_back(shop);
    }
}

void MapArea::readChests(PACKFILE* file, const std::vector<int>& openedChests) {
    const int count = readInt(file);
    for (int i = 0; i < count && !pack_feof(file); ++i) {
        const int chestId = readInt(file);
        // Each field has its own statement because the order of reading is the order in the file;
        // as arguments of one call they could be read in any order.
        const int col = colOnMap(tileMap, readInt(file));
        const int row = rowOnMap(tileMap, readInt(file));
        const int itemId = readInt(file);
        const int quantity = readInt(file);
        if (pictureUsable(treasurePicture))
            chests.push_back(new TreasureChest(tileMap, chestId, col, row, itemId, quantity, openedChests));
    }
}

// A scene's place in this list is part of its key in placePeopleAfterScenes, so reordering the
// scenes of a file changes which key belongs to which scene.
void MapArea::readSequences(PACKFILE* file) {
    const int count = readInt(file);
    for (int i = 0; i < count && !pack_feof(file); ++i) {
        Sequence* sequence = new Sequence;
        sequence->read(file);
        sequences.push_back(sequence);
    }
}

void MapArea::readSavePoint(PACKFILE* file) {
    saveCol = colOnMap(tileMap, readInt(file));
    saveRow = rowOnMap(tileMap, readInt(file));
    if (!pictureUsable("./data/images/save.bmp")) return;
    // Frees the sprite of an earlier save section; deleting null does nothing.
    delete savePoint;
    savePoint = new Sprite;
    savePoint->load("./data/images/save.bmp", 24, 32, 10);
}

// People stand where the area file puts them, or where the scenes the story
// has finished walked them (the beast that stepped aside stays aside).
void MapArea::placePeopleAfterScenes(const StoryProgress& story) {
    // Scenes are applied in file order, so where two finished scenes place the same person, the
    // later one has the last word.
    for (size_t i = 0; i < sequences.size(); ++i)
        if (Sequence::finishedIn(Sequence::keyOf(fileName, i), story.startedScenes, story.storyStage))
            sequences[i]->placePeopleAsLeft(people);
}

// Only collects the gates; load compares them with the story stage once all sections are read.
void MapArea::readGates(PACKFILE* file) {
    const int count = readInt(file);
    for (int i = 0; i < count && !pack_feof(file); ++i) {
        Gate gate;
        gate.left = readInt(file);
        gate.top = readInt(file);
        gate.right = readInt(file);
        gate.bottom = readInt(file);
        gate.openStage = readInt(file);
        gates.push_back(gate);
    }
}
