/*
 * Sets up the global game context for tests that play in one map area. SetUp writes the pictures
 * and fills the party, the message box and the catalogues; a test then calls enter with the
 * sections it needs and moves the area on with tick. Since the context outlives each test, SetUp
 * rewrites the fields it relies on and TearDown frees the catalogue entries.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "game/data/Item.h"
#include "game/data/MonsterGroup.h"
#include "game/party/Character.h"
#include "game/party/Party.h"
#include "game/shell/FloatingText.h"
#include "game/shell/Game.h"
#include "game/shell/GameEnd.h"
#include "game/shell/Ticks.h"
#include "game/world/MapArea.h"
#include "game/world/MessageBox.h"
#include "support/FileBytes.h"
#include "support/HeadlessAllegro.h"
#include "support/WorldFiles.h"

// A game folder with the pictures every area needs, a party of two standing
// members (leader first), the shared message box, and catalogue entries:
// items 1 and 2, monster group 7.
class MapAreaFixture : public ::testing::Test {
protected:
    // Built before SetUp and destroyed after TearDown, so it is there for every file that SetUp
    // and enter write.
    worldfiles::GameFolder folder;

    // Two distinct colours let a test tell the party's pixels from another person's.
    static constexpr int heroColour = 0xE0C000;
    static constexpr int personColour = 0x2020E0;

    void SetUp() override {
        headless::resetInput();
        worldfiles::writeCommonPictures();
        worldfiles::writeSheet("./data/images/hero.bmp", heroColour);
        worldfiles::writeSheet("./data/images/person.bmp", personColour);
        std::strcpy(game.areaTitles[0], "          Joradn's Valley               ");
        std::strcpy(game.areaTitles[1], "          Tulkarm's Cavern              ");
        std::strcpy(game.areaMusic[0], "./data/music/Jordan.mid");
        std::strcpy(game.areaMusic[1], "./data/music/TulkarmsCavern.mid");
        game.state = Walking;
        game.fadeDirection = Hold;
        game.areaIndex = -1;
        game.storyStage = 0;
        game.encounterChance = 0.0f;
        game.openedChests.clear();
        game.startedScenes.clear();
        game.party = std::make_unique<Party>();
        game.party->addMember(worldfiles::newMember("Caspar", "./data/images/hero.bmp"));
        game.party->addMember(worldfiles::newMember("Melchior", "./data/images/hero.bmp"));
        game.party->setLeaderByIndex(0);
        game.messageBox = std::make_unique<MessageBox>();
        // The catalogues hold plain pointers, so these objects live until TearDown deletes them.
        for (int id : {1, 2}) {
            Item* item = new Item;
            item->id = id;
            item->kind = 1;
            game.items.push_back(item);
        }
        MonsterGroup* group = new MonsterGroup;
        group->id = 7;
        group->weight = 3;
        game.monsterGroups.push_back(group);
    }

    void TearDown() override {
        // Ends the session first, while the items and monster groups still exist.
        endSession();
        game.messageBox.reset();
        for (Item* item : game.items) delete item;
        game.items.clear();
        for (MonsterGroup* group : game.monsterGroups) delete group;
        game.monsterGroups.clear();
        headless::resetInput();
    }

    // Writes the map and an area file naming it, followed by `sections`, and
    // makes it the current area.
    MapArea& enter(int cols, int rows, const worldfiles::Records& sections,
                   const worldfiles::Cells& ground = {}, const worldfiles::Cells* upper = nullptr) {
        worldfiles::writeMap("./data/maps/test.fmp", cols, rows, ground, upper);
        worldfiles::Records file;
        file.text("./data/maps/test.fmp").number(0);
        // EXPECT rather than ASSERT, because googletest's ASSERT macros need a function that
        // returns void.
        EXPECT_TRUE(writeBytes("./data/areas/test.dat", file.bytes() + sections.bytes()));
        // The new area is fully built before the old one is destroyed; a reference from an earlier
        // enter is then no longer valid.
        game.mapArea = std::make_unique<MapArea>("./data/areas/test.dat");
        return *game.mapArea;
    }

    Character& leader() { return *game.party->leader; }

    void tick() {
        // The input begins its tick first, so that the update works with this tick's keys. A test
        // must have called enter before.
        headless::nextTick();
        game.mapArea->update();
    }
};
