#pragma once

#include <allegro.h>

#include <memory>
#include <string>
#include <vector>

#include "game/world/Camera.h"
#include "game/world/Gate.h"
#include "game/world/TileMap.h"

class MapPerson;
class Party;
class Sequence;
class Sprite;
class TreasureChest;
struct StoryProgress;
struct EncounterZone;
struct Teleport;

// One place of the world: the tile map named by a map area file and
// everything placed on it. The camera and viewport fields (camX ... viewH)
// belong to the area.
class MapArea : public Camera {
public:
    int saveCol = 0, saveRow = 0;
    MapPerson* talkingTo = nullptr;  // not owned
    char fileName[152] = {};  // as written where it was named; at most 151 characters
    std::vector<EncounterZone*> zones;
    std::vector<MapPerson*> people;  // people and shopkeepers, kept sorted by y
    std::vector<Sequence*> sequences;
    std::vector<Teleport*> teleports;
    std::vector<TreasureChest*> chests;
    std::vector<Gate> gates;
    Party* party = nullptr;     // the game's party, not owned
    // The area's own map; mutable because reading its walls moves its
    // current layer.
    mutable TileMap tileMap;
    Sprite* savePoint = nullptr;  // owned; null when the area has none
    // The leader stood on the save point at the last check; true at first,
    // so a leader who arrives on it is not asked at once.
    bool onSavePoint = true;

    // Loads the area for the game's party in the game's story, and enters it.
    // A file that cannot be opened, or a map that cannot be loaded, ends the
    // program with a message: nothing can be shown without it.
    explicit MapArea(const char* file);
    // The area of a saved game, for its party in its story, not yet entered
    // (see enterArea): null, with nothing shown or played and nothing of the
    // game changed, when the area file, its map or a picture it names cannot
    // be loaded.
    static std::unique_ptr<MapArea> loadIfPossible(const char* file, Party* party, const StoryProgress& story);
    ~MapArea();
    MapArea(const MapArea&) = delete;
    MapArea& operator=(const MapArea&) = delete;

    MapSize mapSize() const;
    // Wall flags of a cell in layers 0 and 1 together.
    // A chest's tiles count as walls on every side.
    int wallsAt(int col, int row) const;
    bool chestStandsOn(int col, int row) const;

    void fitViewport();
    void placeLeader(int col, int row);
    void scroll(int dx, int dy);
    // The leader's tile, under the middle of its sprite's top edge.
    void leaderTile(int& col, int& row) const;
    // The tile under the probe point of a figure at screen position (x, y).
    void probeTile(int x, int y, int& col, int& row) const;

    bool blockedLeft(int x, int y) const;
    bool blockedRight(int x, int y) const;
    bool blockedUp(int x, int y) const;
    bool blockedDown(int x, int y) const;
    // Whether a figure stepping from map pixel (fromX, fromY) to (toX, toY)
    // would walk into someone: into the leader or a person other than the
    // mover (null: the leader steps). People block like walls; a figure that
    // already stands inside someone (a scene walked a person over the leader)
    // may step out but not further in.
    bool someoneInTheWay(const MapPerson* mover, int fromX, int fromY, int toX, int toY) const;

    // One logic tick of the map.
    void update();
    void draw(BITMAP* dest);

    void checkTeleports(int x, int y);
    // The leader at screen position (x, y) walked up into a wall: a door
    // drawn there that does not open says so, once until the leader moves.
    void knockOnDoor(int x, int y);
    void leaderMoved() { doorKnockedCol = doorKnockedRow = -1; }
    void checkSavePoint(int x, int y);
    bool savePointCovers(int col, int row) const;
    void checkSearchKey(int x, int y);
    void search(int x, int y);
    void checkEncounter(int x, int y);
    // Clears the gates whose story stage has come (see Gate).
    void openGates(int storyStage);

    // The area index its file names (see enterArea).
    int areaIndex = 0;

private:
    // The closed door that answered last, until the leader moves (-1: none).
    int doorKnockedCol = -1, doorKnockedRow = -1;
    // Enter held since a screen other than the map took it.
    // While loading a saved game's area, failures are noted instead of ending the program.
    bool reportFailures = false;
    bool complete = true;

    MapArea(const char* file, Party* party, const StoryProgress& story, bool reportFailures);
    void load(const char* file, const StoryProgress& story);
    bool fail(const char* message);
    bool pictureUsable(const std::string& path);
    void readSections(PACKFILE* file, const StoryProgress& story);
    void readZones(PACKFILE* file);
    void readTeleports(PACKFILE* file);
    void readPeople(PACKFILE* file);
    void readShops(PACKFILE* file);
    void readChests(PACKFILE* file, const std::vector<int>& openedChests);
    void readSequences(PACKFILE* file);
    void readSavePoint(PACKFILE* file);
    void readGates(PACKFILE* file);
    void placePeopleAfterScenes(const StoryProgress& story);
    void updatePeople();
    void drawPeopleAndLeader(BITMAP* dest);
};

// The tick of the last search; reset whenever a map area is created.
extern int lastSearchTick;
