#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game/menu/GameMenu.h"
#include "game/shell/InputEvents.h"
#include "game/party/PartyFixtures.h"
#include "game/shell/Colours.h"
#include "game/shell/Game.h"
#include "game/shell/Ticks.h"
#include "support/HeadlessAllegro.h"

namespace menutest {

// A party of Caspar, Melchior and Balthasar with a menu over it, a 640 x 480
// canvas, and items the test owns. The party and the menu are the test's
// until a test hands them to the game.
class MenuFixture : public ::testing::Test {
protected:
    std::unique_ptr<Party> ownParty = std::make_unique<Party>();
    Party& party = *ownParty;
    std::unique_ptr<GameMenu> ownMenu;
    GameMenu* menu = nullptr;
    BITMAP* canvas = nullptr;
    std::vector<std::unique_ptr<Item>> owned;
    Character* caspar = nullptr;
    Character* melchior = nullptr;
    Character* balthasar = nullptr;

    void SetUp() override {
        headless::resetInput();
        srand(7);
        fixtures::addThreeMembers(party);
        caspar = party.members[0];
        melchior = party.members[1];
        balthasar = party.members[2];
        ownMenu = std::make_unique<GameMenu>(&party);
        menu = ownMenu.get();
        game.state = InMenu;
        game.quitRequested = false;
        game.fadeDirection = Hold;
        canvas = create_bitmap(640, 480);
        clear_to_color(canvas, pack(40, 40, 40));
        // The menu is up for a tick before a player's first press: the press
        // that opened it was the map's.
        tick();
    }
    void TearDown() override {
        ownMenu.reset();
        destroy_bitmap(canvas);
        headless::resetInput();
        game.state = Title;
        game.quitRequested = false;
        game.fadeDirection = Hold;
    }

    // An item usable by the members named in the mask (1 Caspar, 2 Melchior, 4 Balthasar).
    Item* item(int id, int kind, const char* name, int price = 0, int usableBy = 7) {
        owned.push_back(fixtures::makeItem(id, kind, name, price));
        owned.back()->usableBy = usableBy;
        owned.back()->description = std::string("About ") + name;
        return owned.back().get();
    }
    void carry(Item* thing, int times = 1) {
        for (int i = 0; i < times; ++i) party.add(thing);
    }

    void tick() {
        headless::nextTick();
        menu->update();
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) tick();
    }
    // A tap shorter than a tick, received before the next tick.
    void press(int k) {
        receiveKeyEvent(k);
        receiveKeyEvent(k | 0x80);
        tick();
    }

    void redraw() {
        clear_to_color(canvas, pack(40, 40, 40));
        menu->draw(canvas);
    }
    int pixel(int x, int y) const { return getpixel(canvas, x, y); }

    // True when the box of the text at (x, y) holds exactly the text's letters
    // in the colour: letter pixels in it, and nothing else in it.
    bool showsText(const char* text, int colour, int x, int y) const {
        const int w = 8 * static_cast<int>(std::string(text).size());
        BITMAP* reference = create_bitmap(w, 8);
        clear_to_color(reference, colour::magenta);
        textprintf_ex(reference, font, 0, 0, colour::white, -1, "%s", text);
        bool same = true;
        for (int dy = 0; dy < 8 && same; ++dy)
            for (int dx = 0; dx < w && same; ++dx) {
                bool letter = getpixel(reference, dx, dy) == colour::white;
                same = letter == (getpixel(canvas, x + dx, y + dy) == colour);
            }
        destroy_bitmap(reference);
        return same;
    }
};

// The menu box's corner and the status panel's reference point on 640 x 480.
const int x0 = 220, y0 = 90;
const int panelX = 190, panelY = 320;

}  // namespace menutest
