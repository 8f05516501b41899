#pragma once

#include <string>
#include <vector>

class Sprite;
class Item;
class MapArea;
struct Camera;

// A person of the map, or a shopkeeper. The sprite's position is a map position.
class MapPerson {
public:
    Sprite* sprite = nullptr;  // owned; frames 24 x 32, delay 6
    bool isShop = false;
    char name[31] = {};  // message box title; a longer name is cut to 30 characters
    int wanders = 0;     // 1: wanders at random; anything else: stands still
    int stepsLeft = 0;
    int direction = 0;
    int lastStepTick = 0;
    // The tile under the middle of a wanderer where it first stood; it keeps
    // within wanderTiles of it. -1 until the first step.
    int homeCol = -1, homeRow = -1;
    static const int wanderTiles = 3;
    std::vector<std::string> lines;  // one per story stage
    std::vector<Item*> shopItems;    // catalogue entries, not owned

    MapPerson();
    ~MapPerson();
    MapPerson(const MapPerson&) = delete;
    MapPerson& operator=(const MapPerson&) = delete;

    void setName(const char* text);
    const char* nameText() const { return name; }

    // Animation and wandering, once per tick.
    void update(const MapArea& area);
    // Turns to the direction's sheet row, keeping the column when the row stays.
    void face(int dir);
    // Faces the direction and moves that many pixels, with no collision test.
    void walk(int dir, int pixels);
    // Opens the shared message box above the person with the line of the
    // current story stage.
    void talk(const Camera& camera);
    // The line for the story stage: that line if there is one, else the last;
    // empty for a person without lines.
    const std::string& lineFor(int storyStage) const;

private:
    void wanderStep(const MapArea& area);
    bool mayStandAt(const MapArea& area, int x, int y) const;
    void openShop();
};
