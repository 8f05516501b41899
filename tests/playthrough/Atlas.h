#pragma once

#include <string>
#include <vector>

#include "MoveGrid.h"

// What the compiled map area files say about one place, read with the game's
// own loader: where its doors lead, who stands where, its chests, its save
// point and its scenes.
struct Door {
    Tile feet;  // the tile that sends the party on
    std::string targetFile;
    Tile target;  // the leader's tile on arrival
};

struct Someone {
    std::string name;
    Tile tile;  // the tile of the person's sprite position
    bool wanders = false;
};

struct Chest {
    int id = 0;
    Tile tile;
};

struct Scene {
    std::string trigger;  // the person whose talk starts it
    int advances = 0;     // how many times it raises the story stage
    std::vector<int> battles;  // monster groups of its scripted battles
    bool endsGame = false;     // it ends the game and returns to the title menu
};

// A rectangle of tiles (inclusive) where the leader's feet meet monsters.
struct Zone {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool holds(const Tile& leader) const;
};

// A way shut until a story stage (its cells then lose their upper layer).
struct GateRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int openStage = 0;
};

struct Place {
    std::string file;  // "./data/areas/<stem>.dat"
    int areaIndex = 0;
    MapSize size;
    std::vector<int> walls;        // both layers, every gate shut
    std::vector<int> groundWalls;  // the ground layer alone
    std::vector<GateRect> gates;
    std::vector<Door> doors;
    std::vector<Someone> people;
    std::vector<Chest> chests;
    bool hasSavePoint = false;
    Tile saveTile;  // where the leader stands to be asked to save
    std::vector<Scene> scenes;
    std::vector<Zone> zones;  // only zones with monster groups

    // Where the leader can walk once the story has reached the stage.
    MoveGrid gridAt(int storyStage) const;
    // The leader's tiles that trigger something when walked on: doors and the save point.
    bool triggersAt(const Tile& tile) const;
    // Whether the leader standing on the tile has its feet on the door.
    bool feetOnDoor(const Tile& leader, const Door& door) const;
};

// Every map area of the game folder, and the routes between them.
class Atlas {
public:
    // Loads every ./data/areas/*.dat with the game's loader (run after the
    // data tables are loaded; the caller ends the run afterwards).
    void read();

    const std::vector<Place>& places() const { return places_; }
    const Place& place(const std::string& file) const;
    bool knows(const std::string& file) const;
    // The place where someone of that name stands (the first found), or null.
    const Place* whereIs(const std::string& name) const;

    // The door to walk to first, from the tile of one place, on the way to
    // another place (fewest doors) at the story stage; null when the goal
    // cannot be reached.
    const Door* nextDoor(const std::string& from, const Tile& tile, const std::string& goal, int storyStage) const;

private:
    std::vector<Place> places_;
};
