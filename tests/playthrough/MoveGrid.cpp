/*
 * Finds walks over one map by breadth-first search on its tiles. The constructor copies the wall
 * bits once, so later answers depend on that copy and not on the lookup. The search in route asks
 * canStep about each neighbour, and canStep moves a pixel position across the gap and has
 * subStepBlocked probe it for walls. People and doors are unknown here; callers express them
 * through the goal and avoid tests.
 */
#include "MoveGrid.h"

#include <deque>

#include "game/world/Direction.h"

namespace {
constexpr int stepPixels = 2;
const int allDirections[4] = {direction::Left, direction::Right, direction::Up, direction::Down};
}  // namespace

Tile stepFrom(const Tile& tile, int dir) {
    switch (dir) {
    case direction::Left: return {tile.col - 1, tile.row};
    case direction::Right: return {tile.col + 1, tile.row};
    case direction::Up: return {tile.col, tile.row - 1};
    case direction::Down: return {tile.col, tile.row + 1};
    // An unknown code leaves the tile unchanged; canStep then refuses it, because subStepBlocked
    // answers blocked for such codes.
    default: return tile;
    }
}

MoveGrid::MoveGrid(const MapSize& size, const WallLookup& wallsAt) : size_(size) {
    walls_.resize(static_cast<size_t>(size.widthInBlocks * size.heightInBlocks));
    for (int row = 0; row < size.heightInBlocks; ++row)
        for (int col = 0; col < size.widthInBlocks; ++col)
            walls_[static_cast<size_t>(row * size.widthInBlocks + col)] = wallsAt(col, row);
}

bool MoveGrid::inside(const Tile& tile) const {
    return tile.col >= 0 && tile.row >= 0 && tile.col < cols() && tile.row < rows();
}

// The probes of the game's walking code, with a camera that shows the map
// unmoved (screen position = map position).
bool MoveGrid::subStepBlocked(int x, int y, int dir) const {
    const Camera camera;
    const WallLookup lookup = [this](int col, int row) {
        // Without this test, column -1 of row 1 would read the last tile of row 0; outside tiles
        // carry no wall bits.
        if (col < 0 || row < 0 || col >= cols() || row >= rows()) return 0;
        return walls_[static_cast<size_t>(row * cols() + col)];
    };
    const Collision collision{camera, size_, lookup};
    switch (dir) {
    case direction::Left: return x < 0 || collision.blockedLeft(x, y);
    case direction::Right: return x > (cols() - 1) * size_.blockWidth || collision.blockedRight(x, y);
    case direction::Up: return y < 0 || collision.blockedUp(x, y);
    case direction::Down: return y > (rows() - 1) * size_.blockHeight || collision.blockedDown(x, y);
    default: return true;
    }
}

bool MoveGrid::canStep(const Tile& from, int dir) const {
    const Tile to = stepFrom(from, dir);
    if (!inside(from) || !inside(to)) return false;
    int x = from.col * size_.blockWidth, y = from.row * size_.blockHeight;
    const int dx = to.col - from.col, dy = to.row - from.row;
    // With 16-pixel blocks this makes 8 probes, at offsets 2 to 16; the starting position itself
    // is not probed.
    const int steps = (dx != 0 ? size_.blockWidth : size_.blockHeight) / stepPixels;
    for (int i = 0; i < steps; ++i) {
        x += dx * stepPixels;
        y += dy * stepPixels;
        if (subStepBlocked(x, y, dir)) return false;
    }
    return true;
}

bool MoveGrid::route(const Tile& start, const std::function<bool(const Tile&)>& goal,
                     const std::function<bool(const Tile&)>& avoid, std::vector<int>& steps) const {
    steps.clear();
    if (!inside(start)) return false;
    // -1 means not reached yet. Tiles are marked when queued, so none enters the queue twice.
    std::vector<int> cameBy(walls_.size(), -1);  // the direction that reached a tile
    auto index = [this](const Tile& t) { return static_cast<size_t>(t.row * cols() + t.col); };
    std::deque<Tile> open{start};
    cameBy[index(start)] = direction::None;
    while (!open.empty()) {
        const Tile here = open.front();
        open.pop_front();
        // Testing the goal before avoid is what lets a walk end on an avoided tile.
        if (goal(here)) {
            for (Tile t = here; t != start;) {
                const int dir = cameBy[index(t)];
                steps.insert(steps.begin(), dir);
                t = stepFrom(t, dir == direction::Left    ? direction::Right
                                : dir == direction::Right ? direction::Left
                                : dir == direction::Up    ? direction::Down
                                                          : direction::Up);
            }
            return true;
        }
        // The start is exempt, so a leader already standing on an avoided tile can still leave it.
        if (here != start && avoid(here)) continue;
        for (int dir : allDirections) {
            const Tile next = stepFrom(here, dir);
            // canStep must come first: it rejects tiles outside the map, whose index would not fit
            // cameBy.
            if (!canStep(here, dir) || cameBy[index(next)] != -1) continue;
            cameBy[index(next)] = dir;
            open.push_back(next);
        }
    }
    return false;
}

std::vector<Tile> MoveGrid::reachable(const Tile& start, const std::function<bool(const Tile&)>& avoid) const {
    std::vector<Tile> found;
    std::vector<int> steps;
    // A goal that refuses every tile makes the search run dry, collecting tiles nearest first,
    // with the start and any avoided tiles at the edge included.
    route(start, [&found](const Tile& t) { found.push_back(t); return false; }, avoid, steps);
    return found;
}
