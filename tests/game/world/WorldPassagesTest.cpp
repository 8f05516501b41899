// Every passage of the built world a tile wide (a gap between trees, a
// cave's neck, a way between houses), walked as a player walks it: from the
// tile before it, at every pixel offset at which the leader's feet overlap
// the way through by at least 6 of their 16 pixels (8 walking sideways, where
// the feet hang below the wall probe), holding the one arrow key. The leader
// must come through every time.
#include "BuiltWorld.h"

#ifdef FM_BUILT_GAME_DIR

#include <cstdlib>

namespace {

using namespace builtworld;
using WorldPassages = BuiltWorld;

constexpr int passTicks = 40;  // up to 16 pixels of sliding, then a tile

struct PassageCase {
    std::string area;
    Tile before;  // the leader's tile before the passage
    int dir = 0;
};

bool vertical(int dir) { return dir == direction::Up || dir == direction::Down; }

// A one-tile passage: the leader steps from the tile in that direction, but
// not from either tile beside it, which he can stand on.
bool narrowPassage(const MapArea& area, const std::set<Tile>& reachable, const Tile& from, int dir) {
    if (!BuiltWorld::canStep(area, from, dir) || onDoor(area, stepFrom(from, dir))) return false;
    const int sides[2] = {vertical(dir) ? direction::Left : direction::Up,
                          vertical(dir) ? direction::Right : direction::Down};
    for (int side : sides) {
        const Tile beside = stepFrom(from, side);
        if (!reachable.count(beside) || !BuiltWorld::canStep(area, from, side)) return false;
        if (BuiltWorld::canStep(area, beside, dir)) return false;
    }
    return true;
}

// No person stands within two tiles of the way (they would wait, not block).
bool clearOfPeople(const MapArea& area, const Tile& from) {
    const MapSize size = area.mapSize();
    for (const MapPerson* person : area.people) {
        if (!person->sprite) continue;
        const int col = (person->sprite->x + 12) / size.blockWidth, row = person->sprite->y / size.blockHeight;
        if (std::abs(col - from.first) <= 3 && std::abs(row - from.second) <= 3) return false;
    }
    return true;
}

TEST_F(WorldPassages, EveryPassageATileWideLetsTheLeaderThroughFromEveryOffsetInReach) {
    const auto arrivals = arrivalsByArea();
    std::vector<PassageCase> cases;
    for (const std::string& file : areaFiles()) {
        MapArea& area = enter(file);
        const auto found = arrivals.find(file);
        ASSERT_NE(arrivals.end(), found) << file << ": no door leads there";
        const std::set<Tile> reachable = reachableTiles(area, found->second);
        for (const Tile& tile : reachable)
            for (int dir : {direction::Left, direction::Right, direction::Up, direction::Down})
                if (!onDoor(area, tile) && narrowPassage(area, reachable, tile, dir) &&
                    clearOfPeople(area, tile))
                    cases.push_back({file, tile, dir});
    }
    ASSERT_FALSE(cases.empty()) << "the world has passages a tile wide";
    int tried = 0;
    for (const PassageCase& c : cases) {
        MapArea& area = enter(c.area);
        const MapSize size = area.mapSize();
        // Offsets across the walk from the tile's own place (where the feet
        // overlap the next column by 4): the probe from 2 pixels into the
        // tile before the way to 2 into the tile after it; sideways, from the
        // feet half above the way's row to the probe at its bottom.
        const int first = vertical(c.dir) ? -14 : -8, last = vertical(c.dir) ? 6 : 14;
        for (int offset = first; offset <= last; offset += 2) {
            area.placeLeader(c.before.first, c.before.second);
            game.state = Walking;
            game.fadeDirection = Hold;
            Sprite& sprite = leader().sprite;
            (vertical(c.dir) ? sprite.x : sprite.y) += offset;
            const int startX = area.screenToMapX(sprite.x), startY = area.screenToMapY(sprite.y);
            key[arrowKey(c.dir)] = 1;
            for (int t = 0; t < passTicks && game.state == Walking; ++t) tick();
            key[arrowKey(c.dir)] = 0;
            ++tried;
            const int x = area.screenToMapX(sprite.x), y = area.screenToMapY(sprite.y);
            const int tile = size.blockWidth;
            const bool through = c.dir == direction::Left    ? x <= startX - tile
                                 : c.dir == direction::Right ? x >= startX + tile
                                 : c.dir == direction::Up    ? y <= startY - tile
                                                             : y >= startY + tile;
            EXPECT_TRUE(through || game.state != Walking)
                << c.area << ": walking " << dirName(c.dir) << " from tile (" << c.before.first << ", "
                << c.before.second << ") moved " << offset << " pixels across, the leader stops at map pixel (" << x
                << ", " << y << ")";
        }
    }
    EXPECT_GT(tried, 0);
}

}  // namespace

#else
TEST(WorldPassages, NeedsTheBuiltWorld) { GTEST_SKIP() << "this build makes no game data"; }
#endif
