// Turning the objects of a Tiled map into the records of its area file.
#include <cmath>
#include <set>

#include "tools/mapc/AreaObjects.h"

#include "game/world/MapAreaFormat.h"
#include "tools/mapc/MapcError.h"
#include "tools/mapc/SequenceScript.h"

namespace {

struct Tile {
    int col, row;
};

// Gives the tile under an object's top-left position and refuses positions off the map. The floor
// matters for negative positions: a pixel x of -1 must become tile -1 and fail the check below,
// whereas a plain cast would round it to tile 0 and let it pass.
Tile tileOf(const TiledObject& o, const TiledMap& map) {
    Tile t{static_cast<int>(std::floor(o.x / tiledTileSize)),
           static_cast<int>(std::floor(o.y / tiledTileSize))};
    if (t.col < 0 || t.row < 0 || t.col >= map.width || t.row >= map.height)
        throw MapcError(o.context + ": tile (" + std::to_string(t.col) + ", " +
                        std::to_string(t.row) + ") is outside the " + std::to_string(map.width) +
                        "x" + std::to_string(map.height) + " map");
    return t;
}

// A text of exactly limit passes. The size is counted in bytes, so a letter that UTF-8 stores in
// two bytes uses up two of the limit.
void checkLength(const TiledObject& o, const std::string& what, const std::string& text,
                 std::size_t limit) {
    if (text.size() > limit)
        throw MapcError(o.context + ": " + what + " \"" + text + "\" is longer than " +
                        std::to_string(limit) + " characters");
}

// Shared by person() and shop(). checkSceneCast later matches scenes against these names, so they
// are returned exactly as typed.
std::string personName(const TiledObject& o) {
    if (o.name.empty()) throw MapcError(o.context + ": a person or shopkeeper needs a name");
    checkLength(o, "the name", o.name, areaformat::maxPersonName);
    return o.name;
}

// Checks the path's text for presence and length; whether a picture exists there is not looked at
// here.
std::string spriteOf(const TiledObject& o) {
    std::string sprite = o.properties.text("sprite");
    if (sprite.empty()) throw MapcError(o.context + ": property \"sprite\" is empty");
    checkLength(o, "the sprite path", sprite, areaformat::maxSpritePath);
    return sprite;
}

// The message box breaks lines at a backslash-n pair; a line typed with real
// line breaks in Tiled gets the pair instead.
std::string dialogueLine(std::string text) {
    std::string out;
    for (char c : text) {
        // A Windows line break arrives as two characters. Dropping the carriage return leaves one
        // break, so "Hi", CR, LF, "you" becomes Hi\nyou with a literal backslash and n.
        if (c == '\r') continue;
        if (c == '\n') out += "\\n";
        else out += c;
    }
    return out;
}

AreaPerson person(const TiledObject& o, const TiledMap& map) {
    AreaPerson p;
    Tile t = tileOf(o, map);
    p.col = t.col;
    p.row = t.row;
    p.name = personName(o);
    p.sprite = spriteOf(o);
    p.wanders = o.properties.flag("wanders");
    // Dialogue is read from line0 upwards and stops at the first number that has no property, so
    // the order of the properties in Tiled does not matter.
    for (int i = 0; o.properties.has("line" + std::to_string(i)); ++i)
        p.lines.push_back(dialogueLine(o.properties.text("line" + std::to_string(i))));
    if (p.lines.empty()) throw MapcError(o.context + ": missing property \"line0\" (string)");
    // Looks one number past the place where reading stopped. With line0, line1 and line3, two
    // lines were read, line3 is found, and the message names line2 as missing.
    if (o.properties.has("line" + std::to_string(p.lines.size() + 1)))
        throw MapcError(o.context + ": \"line" + std::to_string(p.lines.size()) +
                        "\" is missing between the dialogue lines");
    return p;
}

AreaShop shop(const TiledObject& o, const TiledMap& map) {
    AreaShop s;
    Tile t = tileOf(o, map);
    s.col = t.col;
    s.row = t.row;
    s.name = personName(o);
    s.sprite = spriteOf(o);
    s.greeting = dialogueLine(o.properties.text("greeting"));
    s.items = parseIdList(o.properties.text("items"), o.context + ": property \"items\"");
    return s;
}

AreaTeleport teleport(const TiledObject& o, const TiledMap& map) {
    AreaTeleport tp;
    Tile t = tileOf(o, map);
    tp.col = t.col;
    tp.row = t.row;
    std::string target = o.properties.text("target");
    // The target is wrapped in a directory and an extension below, so a path or file name would
    // give a wrong result: "cave1" becomes "./data/areas/cave1.dat".
    if (target.empty() || target.find('/') != std::string::npos || target.find('.') != std::string::npos)
        throw MapcError(o.context + ": property \"target\" must be a map's stem such as \"cave1\", not \"" +
                        target + "\"");
    tp.targetFile = "./data/areas/" + target + ".dat";
    checkLength(o, "the target file", tp.targetFile, areaformat::maxTeleportFile);
    tp.targetCol = o.properties.integer("targetCol");
    tp.targetRow = o.properties.integer("targetRow");
    // Only the lower bound can be tested, because map is the map being left, not the one the
    // teleport leads to.
    if (tp.targetCol < 0 || tp.targetRow < 0)
        throw MapcError(o.context + ": the target tile must not be negative");
    return tp;
}

// The chest's id and item number are taken as typed; buildAreaFile compares the ids once the whole
// map has been read.
AreaChest chest(const TiledObject& o, const TiledMap& map) {
    AreaChest c;
    Tile t = tileOf(o, map);
    c.col = t.col;
    c.row = t.row;
    c.chestId = o.properties.integer("chestId");
    c.item = o.properties.integer("item");
    c.quantity = o.properties.integer("quantity");
    if (c.quantity < 1) throw MapcError(o.context + ": property \"quantity\" must be at least 1");
    return c;
}

// Converts a pixel edge to a tile edge and throws unless it divides exactly, so a zone or gate
// drawn slightly off the grid is reported rather than rounded. The what text names the offending
// edge in the message.
int wholeTiles(const TiledObject& o, double value, const char* what) {
    double tiles = value / tiledTileSize;
    if (tiles != std::floor(tiles))
        throw MapcError(o.context + ": the " + o.type + "'s " + what + " is not on a tile edge (" +
                        std::to_string(value) + " pixels)");
    return static_cast<int>(tiles);
}

// Zones and gates are rectangles of whole tiles on the map.
void tileRectangle(const TiledObject& o, const TiledMap& map, int& left, int& top, int& right, int& bottom) {
    left = wholeTiles(o, o.x, "left");
    top = wholeTiles(o, o.y, "top");
    // The far edge is the first tile outside the rectangle, so one is taken off to make it
    // inclusive. A gate from tile edge 2 to tile edge 5 gets left 2 and right 4; one of zero width
    // gets right = left - 1 and fails the next check.
    right = wholeTiles(o, o.x + o.width, "right") - 1;
    bottom = wholeTiles(o, o.y + o.height, "bottom") - 1;
    if (right < left || bottom < top)
        throw MapcError(o.context + ": a " + o.type + " must cover at least one tile");
    if (left < 0 || top < 0 || right >= map.width || bottom >= map.height)
        throw MapcError(o.context + ": the " + o.type + " reaches outside the " + std::to_string(map.width) +
                        "x" + std::to_string(map.height) + " map");
}

AreaZone zone(const TiledObject& o, const TiledMap& map) {
    AreaZone z;
    tileRectangle(o, map, z.left, z.top, z.right, z.bottom);
    z.groups = parseIdList(o.properties.text("groups"), o.context + ": property \"groups\"");
    return z;
}

AreaGate gate(const TiledObject& o, const TiledMap& map) {
    AreaGate g;
    tileRectangle(o, map, g.left, g.top, g.right, g.bottom);
    g.openStage = o.properties.integer("openStage");
    // Stage 0 is where the story begins, so a gate with openStage 0 would never be shut.
    if (g.openStage < 1)
        throw MapcError(o.context + ": property \"openStage\" must be at least 1 (the story starts at 0)");
    return g;
}

// Files one object under its type. Records of one type keep the order of the objects in the map,
// and checkSceneCast depends on that for sequences. An unknown type is an error, so a misspelt
// type cannot silently drop an object.
void addObject(const TiledObject& o, const TiledMap& map, MapAreaContent& area) {
    const std::string& type = o.type;
    if (type == "person") area.people.push_back(person(o, map));
    else if (type == "shop") area.shops.push_back(shop(o, map));
    else if (type == "teleport") area.teleports.push_back(teleport(o, map));
    else if (type == "chest") area.chests.push_back(chest(o, map));
    else if (type == "zone") area.zones.push_back(zone(o, map));
    else if (type == "gate") area.gates.push_back(gate(o, map));
    else if (type == "save") {
        if (area.hasSave) throw MapcError(o.context + ": a second save point (one per map)");
        // The tile is worked out before area is touched, so a save point off the map throws
        // without marking the area as having one.
        Tile t = tileOf(o, map);
        area.hasSave = true;
        area.saveCol = t.col;
        area.saveRow = t.row;
    } else if (type == "sequence") {
        area.sequences.push_back(compileSequence(o));
    } else {
        throw MapcError(o.context + ": unknown object type \"" + type +
                        "\" (person, shop, teleport, chest, zone, gate, save or sequence)");
    }
}

// A scene that names nobody on the map would never start, or would skip its
// walking and speaking.
void checkSceneCast(const TiledMap& map, const std::vector<TiledObject>& objects, const MapAreaContent& area) {
    // Shopkeepers count as cast members too, so both lists go into one set of names.
    std::set<std::string> people;
    for (const AreaPerson& p : area.people) people.insert(p.name);
    for (const AreaShop& s : area.shops) people.insert(s.name);
    // Pairs each sequence object with its compiled scene: addObject pushed one scene per sequence
    // object in this same order, so the third such object belongs to sequences[2]. The pairing is
    // needed because the error message takes its context from the object.
    std::size_t index = 0;
    for (const TiledObject& o : objects) {
        if (o.type != "sequence") continue;
        for (const std::string& name : peopleNamedBy(area.sequences[index]))
            if (!people.count(name))
                throw MapcError(o.context + ": \"" + name + "\" is not the name of a person on " + map.file);
        ++index;
    }
}

}  // namespace

// Builds the whole area record or throws MapcError. The path stored in mapPath is the one relative
// to the game's directory, not the place where the compiler writes its output.
MapAreaContent buildAreaFile(const TiledMap& map, const std::string& stem) {
    MapAreaContent area;
    area.mapPath = "./data/maps/" + stem + ".fmp";
    area.areaIndex = map.properties.integer("area");
    if (area.areaIndex < 0 || area.areaIndex > 3)
        throw MapcError(map.file + ": map: property \"area\" must be 0 to 3, not " +
                        std::to_string(area.areaIndex));
    for (const TiledObject& o : map.objects) addObject(o, map, area);
    // Has to wait until every object has been added, since a scene may come before the people it
    // names.
    checkSceneCast(map, map.objects, area);
    std::set<int> chestIds;
    for (const AreaChest& c : area.chests)
        if (!chestIds.insert(c.chestId).second)
            throw MapcError(map.file + ": two chests have chestId " + std::to_string(c.chestId));
    return area;
}
