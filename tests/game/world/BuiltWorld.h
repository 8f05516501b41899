#pragma once

// The built world's areas, loaded with the game's own loader for a party of
// one, and walked as a player walks them: every gate open, no encounters.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/party/Character.h"
#include "game/party/Party.h"
#include "game/party/Sprite.h"
#include "game/shell/Game.h"
#include "game/shell/GameEnd.h"
#include "game/shell/StoryProgress.h"
#include "game/shell/Ticks.h"
#include "game/world/Collision.h"
#include "game/world/Direction.h"
#include "game/world/FeetBox.h"
#include "game/world/MapArea.h"
#include "game/world/MapPerson.h"
#include "game/world/MessageBox.h"
#include "game/world/Teleport.h"
#include "support/HeadlessAllegro.h"
#include "support/WorldFiles.h"


#ifdef FM_BUILT_GAME_DIR

namespace builtworld {

namespace fs = std::filesystem;

constexpr int holdTicks = 60;  // a tile is 8 ticks of walking
constexpr int laterStage = 99;  // every gate open

using Tile = std::pair<int, int>;

inline int arrowKey(int dir) {
    switch (dir) {
    case direction::Left: return KEY_LEFT;
    case direction::Right: return KEY_RIGHT;
    case direction::Up: return KEY_UP;
    default: return KEY_DOWN;
    }
}

inline const char* dirName(int dir) {
    switch (dir) {
    case direction::Left: return "left";
    case direction::Right: return "right";
    case direction::Up: return "up";
    default: return "down";
    }
}

inline Tile stepFrom(const Tile& t, int dir, int times = 1) {
    switch (dir) {
    case direction::Left: return {t.first - times, t.second};
    case direction::Right: return {t.first + times, t.second};
    case direction::Up: return {t.first, t.second - times};
    default: return {t.first, t.second + times};
    }
}

// Whether the leader standing on the tile has its feet on a door.
inline bool onDoor(const MapArea& area, const Tile& t) {
    const MapSize size = area.mapSize();
    const FeetBox box = FeetBox::ofFigureAt(t.first * size.blockWidth, t.second * size.blockHeight);
    for (const Teleport* door : area.teleports)
        if (box.overlapsTile(door->col, door->row, size.blockWidth, size.blockHeight)) return true;
    return false;
}

// The built game's folder is the working directory while a test runs; its
// areas are loaded with the game's own loader, for a party of one.
class BuiltWorld : public ::testing::Test {
protected:
    std::string previous;

    void SetUp() override {
        headless::resetInput();
        char here[4096];
        previous = getcwd(here, sizeof here) ? here : ".";
        ASSERT_EQ(0, chdir(FM_BUILT_GAME_DIR)) << FM_BUILT_GAME_DIR;
        ASSERT_TRUE(fs::is_directory("./data/areas")) << "the world is built into " FM_BUILT_GAME_DIR;
        game.state = Walking;
        game.fadeDirection = Hold;
        game.encounterChance = 0.0f;
        game.storyStage = laterStage;
        game.party = std::make_unique<Party>();
        game.party->addMember(worldfiles::newMember("Caspar", "./data/images/caspar.bmp"));
        game.party->setLeaderByIndex(0);
        game.messageBox = std::make_unique<MessageBox>();
    }

    void TearDown() override {
        game.mapArea.reset();
        endSession();
        game.messageBox.reset();
        headless::resetInput();
        EXPECT_EQ(0, chdir(previous.c_str()));
    }

    static std::vector<std::string> areaFiles() {
        std::vector<std::string> files;
        for (const fs::directory_entry& entry : fs::directory_iterator("./data/areas"))
            if (entry.path().extension() == ".dat") files.push_back("./data/areas/" + entry.path().filename().string());
        std::sort(files.begin(), files.end());
        return files;
    }

    MapArea& enter(const std::string& file) {
        StoryProgress story;
        story.storyStage = laterStage;
        game.mapArea = MapArea::loadIfPossible(file.c_str(), game.party.get(), story);
        EXPECT_TRUE(game.mapArea) << file;
        game.state = Walking;
        return *game.mapArea;
    }

    Character& leader() { return *game.party->leader; }

    void tick() {
        headless::nextTick();
        game.mapArea->update();
        // A save point on the way asks; the player says no and walks on.
        if (game.state == SavePrompt) game.state = Walking;
    }

    // Where the leader's feet are, in map pixels.
    FeetBox feet() const {
        const MapArea& area = *game.mapArea;
        return FeetBox::ofFigureAt(area.screenToMapX(game.party->leader->sprite.x),
                                   area.screenToMapY(game.party->leader->sprite.y));
    }

public:
    // Whether the leader standing on the tile walks onto the neighbour in
    // that direction through the game's walls, two pixels a step.
    static bool canStep(const MapArea& area, const Tile& from, int dir) {
        const MapSize size = area.mapSize();
        const Camera unmoved;
        const Collision collision{unmoved, size, [&area](int col, int row) { return area.wallsAt(col, row); }};
        const Tile to = stepFrom(from, dir);
        if (to.first < 0 || to.second < 0 || to.first >= size.widthInBlocks || to.second >= size.heightInBlocks)
            return false;
        int x = from.first * size.blockWidth, y = from.second * size.blockHeight;
        for (int i = 0; i < size.blockWidth / 2; ++i) {
            x += (to.first - from.first) * 2;
            y += (to.second - from.second) * 2;
            const bool blocked = dir == direction::Left    ? collision.blockedLeft(x, y)
                                 : dir == direction::Right ? collision.blockedRight(x, y)
                                 : dir == direction::Up    ? collision.blockedUp(x, y)
                                                           : collision.blockedDown(x, y);
            if (blocked) return false;
        }
        return true;
    }

protected:
    // Tiles (the leader's tile: its feet stand one row lower) the leader can
    // walk to from where the party arrives, through the game's walls, never
    // across a door.
    static std::set<Tile> reachableTiles(const MapArea& area, const std::vector<Tile>& arrivals) {
        std::set<Tile> seen(arrivals.begin(), arrivals.end());
        std::deque<Tile> open(arrivals.begin(), arrivals.end());
        while (!open.empty()) {
            const Tile here = open.front();
            open.pop_front();
            if (onDoor(area, here)) continue;
            for (int dir : {direction::Left, direction::Right, direction::Up, direction::Down}) {
                const Tile next = stepFrom(here, dir);
                if (!seen.count(next) && canStep(area, here, dir)) {
                    seen.insert(next);
                    open.push_back(next);
                }
            }
        }
        return seen;
    }

    // Every area's arrival tiles: the targets of the doors that lead there.
    std::map<std::string, std::vector<Tile>> arrivalsByArea() {
        std::map<std::string, std::vector<Tile>> arrivals;
        for (const std::string& file : areaFiles()) {
            MapArea& area = enter(file);
            for (const Teleport* door : area.teleports)
                arrivals[door->targetFile].push_back({door->targetCol, door->targetRow});
        }
        return arrivals;
    }
};

}  // namespace builtworld

#endif
