// The houses' drawn doors that do not open: walking up into one says so,
// once, until the leader has moved; in every area that has such doors.
#include "BuiltWorld.h"

#ifdef FM_BUILT_GAME_DIR

#include "game/world/TileMap.h"

namespace {

using namespace builtworld;
using WorldClosedDoors = BuiltWorld;

TEST_F(WorldClosedDoors, WalkingUpIntoAClosedDoorSaysSoOnceUntilTheLeaderMoves) {
    const auto arrivals = arrivalsByArea();
    std::vector<std::pair<std::string, Tile>> doors;  // the leader's tile below each
    for (const std::string& file : areaFiles()) {
        MapArea& area = enter(file);
        const auto found = arrivals.find(file);
        ASSERT_NE(arrivals.end(), found) << file;
        const std::set<Tile> reachable = reachableTiles(area, found->second);
        const MapSize size = area.mapSize();
        for (int row = 0; row < size.heightInBlocks; ++row)
            for (int col = 0; col < size.widthInBlocks; ++col)
                // The leader's tile is the door's own: its feet stand a row lower.
                if ((area.wallsAt(col, row) & BlockClosedDoor) && reachable.count({col, row}))
                    doors.push_back({file, {col, row}});
    }
    EXPECT_GE(doors.size(), 5u) << "the village and Saba have closed doors the leader can reach";
    for (const auto& [file, below] : doors) {
        SCOPED_TRACE(file + ": the door on tile (" + std::to_string(below.first) + ", " +
                     std::to_string(below.second) + ")");
        MapArea& area = enter(file);
        area.placeLeader(below.first, below.second + 1);
        key[KEY_UP] = 1;
        for (int t = 0; t < 30 && game.state == Walking; ++t) tick();
        ASSERT_EQ(Dialogue, game.state) << "walking into it says nothing";
        EXPECT_EQ("The door is shut.\\nSomeone snores inside.", game.messageBox->text);
        // Closed with Up still held: the door does not ask again.
        game.messageBox->close();
        game.state = Walking;
        for (int t = 0; t < 30; ++t) tick();
        EXPECT_EQ(Walking, game.state) << "the door answers again without the leader moving";
        key[KEY_UP] = 0;
        // A step away and back: it answers again.
        key[KEY_DOWN] = 1;
        for (int t = 0; t < 4; ++t) tick();
        key[KEY_DOWN] = 0;
        key[KEY_UP] = 1;
        for (int t = 0; t < 30 && game.state == Walking; ++t) tick();
        key[KEY_UP] = 0;
        EXPECT_EQ(Dialogue, game.state) << "after a step away";
        game.messageBox->close();
        game.state = Walking;
    }
}

}  // namespace

#else
TEST(WorldClosedDoors, NeedsTheBuiltWorld) { GTEST_SKIP() << "this build makes no game data"; }
#endif
