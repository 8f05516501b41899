#pragma once

#include <functional>
#include <vector>

#include "game/world/Camera.h"
#include "game/world/Collision.h"

// A tile of the map: for the leader, the tile of its head (the feet stand one
// row lower), which is the tile placeLeader and teleport targets name.
struct Tile {
    int col = 0, row = 0;
    bool operator==(const Tile& other) const { return col == other.col && row == other.row; }
    bool operator!=(const Tile& other) const { return !(*this == other); }
};

// Where the leader can walk on one map: the game's own collision probes over
// a copy of the map's wall bits, tried at every two-pixel step from one
// tile to the next, as held arrow keys move the leader.
class MoveGrid {
public:
    MoveGrid() = default;
    MoveGrid(const MapSize& size, const WallLookup& wallsAt);

    int cols() const { return size_.widthInBlocks; }
    int rows() const { return size_.heightInBlocks; }
    bool inside(const Tile& tile) const;
    // Whether the leader, standing on the tile, reaches the neighbour in the
    // direction (game's direction codes 1 left .. 4 down) without a wall.
    bool canStep(const Tile& from, int direction) const;

    // The shortest walk (directions) from the start to the nearest tile the
    // goal accepts, never crossing a tile the avoid test names (but ending
    // on one is allowed). False when no such tile is reachable.
    bool route(const Tile& start, const std::function<bool(const Tile&)>& goal,
               const std::function<bool(const Tile&)>& avoid, std::vector<int>& steps) const;
    // Every tile reachable from the start under the same rule.
    std::vector<Tile> reachable(const Tile& start, const std::function<bool(const Tile&)>& avoid) const;

private:
    bool subStepBlocked(int x, int y, int direction) const;

    MapSize size_;
    std::vector<int> walls_;
};

// The neighbour of a tile in a direction.
Tile stepFrom(const Tile& tile, int direction);
