// Every door of the built world, walked into as a player does: from every
// tile in front of it that the leader can reach, at every pixel offset the
// two-pixel steps allow, holding the arrow key through the input module.
// A door must answer whenever the leader's feet overlap its tile.
#include "BuiltWorld.h"

#ifdef FM_BUILT_GAME_DIR

namespace {

using namespace builtworld;
using WorldDoors = BuiltWorld;

struct DoorCase {
    std::string area;
    int door = 0;  // its place in the area's list
    int dir = 0;   // the way the leader walks into it
    Tile front;    // the leader's tile in front of it
};

TEST_F(WorldDoors, EveryDoorAnswersTheFeetAtEveryOffsetInFrontOfIt) {
    const auto arrivals = arrivalsByArea();
    std::vector<DoorCase> cases;
    int tried = 0;
    for (const std::string& file : areaFiles()) {
        MapArea& area = enter(file);
        const auto found = arrivals.find(file);
        ASSERT_NE(arrivals.end(), found) << file << ": no door leads there";
        const std::set<Tile> reachable = reachableTiles(area, found->second);
        for (size_t i = 0; i < area.teleports.size(); ++i) {
            const Teleport& door = *area.teleports[i];
            for (int dir : {direction::Left, direction::Right, direction::Up, direction::Down}) {
                // The leader's tile is a row above its feet.
                const Tile feetFront = stepFrom({door.col, door.row}, dir == direction::Left    ? direction::Right
                                                                      : dir == direction::Right ? direction::Left
                                                                      : dir == direction::Up    ? direction::Down
                                                                                                : direction::Up);
                const Tile front{feetFront.first, feetFront.second - 1};
                if (reachable.count(front) && !onDoor(area, front))
                    cases.push_back({file, static_cast<int>(i), dir, front});
            }
        }
    }
    ASSERT_FALSE(cases.empty());
    for (const DoorCase& c : cases) {
        MapArea& area = enter(c.area);
        const Teleport door = *area.teleports[static_cast<size_t>(c.door)];
        const MapSize size = area.mapSize();
        // Sideways in front of the door: every offset the steps reach.
        const int side = c.dir == direction::Up || c.dir == direction::Down ? direction::Left : direction::Up;
        const int otherSide = side == direction::Left ? direction::Right : direction::Down;
        for (int way : {side, otherSide}) {
            for (int steps = way == side ? 0 : 1;; ++steps) {
                area.placeLeader(c.front.first, c.front.second);
                game.state = Walking;
                game.fadeDirection = Hold;
                bool slid = true;
                key[arrowKey(way)] = 1;
                for (int s = 0; s < steps && slid; ++s) {
                    const FeetBox before = feet();
                    tick();
                    slid = game.state == Walking && (feet().left != before.left || feet().top != before.top);
                }
                key[arrowKey(way)] = 0;
                if (!slid) break;
                const FeetBox at = feet();
                // In line with the door: the first steps towards it put the feet on it.
                const int reach = size.blockWidth;
                FeetBox ahead = at;
                if (c.dir == direction::Left) ahead.left -= reach;
                if (c.dir == direction::Right) ahead.right += reach;
                if (c.dir == direction::Up) ahead.top -= reach;
                if (c.dir == direction::Down) ahead.bottom += reach;
                if (!ahead.overlapsTile(door.col, door.row, size.blockWidth, size.blockHeight)) {
                    if (steps > 2 * size.blockWidth) break;  // past the door
                    continue;
                }
                ++tried;                key[arrowKey(c.dir)] = 1;
                for (int t = 0; t < holdTicks && game.state == Walking; ++t) tick();
                key[arrowKey(c.dir)] = 0;
                EXPECT_EQ(MapTransition, game.state)
                    << c.area << ": the door on tile (" << door.col << ", " << door.row << ") to " << door.targetFile
                    << " ignores " << dirName(c.dir) << " with the feet at map pixels (" << at.left << ".." << at.right
                    << ", " << at.top << ".." << at.bottom << "), from tile (" << c.front.first << ", "
                    << c.front.second << ")";
                if (game.state == MapTransition) {
                    EXPECT_STREQ(door.targetFile, game.pendingFile) << c.area;
                }
            }
        }
    }
    EXPECT_GT(tried, 0);
}

// The party arrives beside a door, never on one: the feet that land on a
// door's tile would send the party straight back.
TEST_F(WorldDoors, NoArrivalStandsOnADoor) {
    for (const auto& [file, tiles] : arrivalsByArea()) {
        for (const Tile& tile : tiles) {
            MapArea& area = enter(file);
            area.placeLeader(tile.first, tile.second);
            tick();
            EXPECT_EQ(Walking, game.state) << file << ": arriving on tile (" << tile.first << ", " << tile.second
                                           << ") takes a door to " << game.pendingFile;
        }
    }
}

}  // namespace

#else
TEST(WorldDoors, NeedsTheBuiltWorld) { GTEST_SKIP() << "this build makes no game data"; }
#endif
