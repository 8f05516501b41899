/*
 * Checks the menu's list panel by drawing it on a canvas and reading the pixels back. A drawing
 * test sets the mode, the entries, the cursor, the selection or the game state by hand, calls
 * drawPanel, and looks for text or bar colours at fixed offsets from the box's corner. No menu
 * update runs between setting and drawing, so the picture follows from those values and the
 * party's gold and goods. The last test draws nothing: it feeds key events to the function that
 * moves a list cursor and checks the bounds.
 */
#include <string>

#include "MenuFixture.h"
#include "game/menu/MenuText.h"
#include "support/CaseNames.h"

namespace {

using namespace menutest;

class ListPanel : public MenuFixture {
protected:
    // The two-digit suffix gives entries distinct names of equal length, so a window shifted by
    // one row fails on the text. Each call adds new items to the fixture's owned list, and the
    // returned pointers last until that list is cleared.
    std::vector<Item*> numbered(int count, int kind = Consumable) {
        std::vector<Item*> list;
        for (int i = 0; i < count; ++i) {
            char name[24];
            snprintf(name, sizeof name, "Thing%02d", i);
            list.push_back(item(100 + i, kind, name, 10));
        }
        return list;
    }
    // The fill is the colour that later pixel scans count as untouched, so the two must stay the
    // same.
    void drawPanel() {
        clear_to_color(canvas, pack(40, 40, 40));
        menu->drawListPanel(canvas, x0, y0);
    }
    std::string nameOf(int index) const {
        char name[16];
        snprintf(name, sizeof name, "Thing%02d", index);
        return name;
    }
    // The entry drawn on row k of a list (k from 0), in the name's colour.
    bool rowShows(int k, int index, int colour, int headingOffset = 0) const {
        // Rows are 10 pixels apart. In a trade list the caller passes 10 as headingOffset, which
        // puts row 0 at y0 + 14 instead of y0 + 4.
        return showsText(nameOf(index).c_str(), colour, x0 + 5, y0 + 4 + 10 * k + headingOffset);
    }
    static bool isTrade(MenuMode mode) { return mode == BuyList || mode == SellList; }
    static int headingOf(MenuMode mode) { return isTrade(mode) ? 10 : 0; }
    // The entry on the top row: the cursor's, or the last rows' near the end.
    static int firstRow(MenuMode mode, int count, int cursor) {
        // The window starts at the cursor until that would leave empty rows at the bottom, then
        // stops at the last full window. With 15 entries in the item list, cursor 3 gives 3, but
        // for cursor 7, 7 + 9 = 16 is past the end, so the top is 15 - 9 = 6. A list shorter than
        // the window starts at 0.
        const int rows = isTrade(mode) ? 8 : 9;
        if (cursor + rows <= count) return cursor;
        return count >= rows ? count - rows : 0;
    }
    bool rowHasBar(int k, int headingOffset = 0) const {
        int y = y0 + 4 + 10 * k + headingOffset;
        // Both samples miss the text: the first lies left of and above the letters, the second
        // between a seven-letter name, which ends at x0 + 61, and the right-aligned number.
        return getpixel(canvas, x0 + 1, y - 2) == colour::blue &&
               getpixel(canvas, x0 + 150, y + 3) == colour::darkBlue;
    }
};

// A list's length and cursor with the window expected for them; first and last are both inclusive.
struct Shown {
    int count;
    int cursor;
    int first;  // the entry on the top row
    int last;   // the last entry drawn
};

class ListPanelFirstShown : public ListPanel, public ::testing::WithParamInterface<Shown> {};

TEST_P(ListPanelFirstShown, ShowsTheDesignedWindowWithTheBarOnTheCursor) {
    const Shown s = GetParam();
    menu->listItems = numbered(s.count);
    for (Item* thing : menu->listItems) carry(thing);
    menu->mode = ItemList;
    menu->cursor = s.cursor;
    drawPanel();
    for (int index = s.first; index <= s.last; ++index) {
        int k = index - s.first;
        int colour = index == s.cursor ? colour::green : colour::white;
        EXPECT_TRUE(rowShows(k, index, colour)) << "row " << k << " should show entry " << index;
        EXPECT_EQ(index == s.cursor, rowHasBar(k)) << "row " << k;
    }
    // Nothing below the last entry drawn.
    int after = s.last - s.first + 1;
    // A full window has no tenth row to check. Of the cases below, the list of four gets here,
    // with after = 3 - 0 + 1 = 4.
    if (after < 9) {
        EXPECT_FALSE(rowHasBar(after));
    }
    EXPECT_TRUE(showsText("Press 'R' to return...", colour::yellow, x0 + 5, y0 - 10));
}

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of Shown.
void PrintTo(const Shown& c, std::ostream* out) { *out << casenames::of("cursor", c.cursor, "of", c.count); }

INSTANTIATE_TEST_SUITE_P(Cases, ListPanelFirstShown,
                         ::testing::Values(Shown{4, 2, 0, 3}, Shown{15, 0, 0, 8}, Shown{15, 3, 3, 11},
                                           Shown{15, 7, 6, 14}));

// The trade lists give their top row to the headings and show eight entries
// under them, wherever the cursor is.
TEST_F(ListPanel, TradeListsDrawEightRowsUnderTheHeadings) {
    party.gold = 1000;
    menu->shop.open({}, "");
    // Twelve entries under eight rows pin the top at 12 - 8 = 4, which cursors 11 and 5 both
    // reach; cursors 2 and 0 still lead their own windows.
    const Shown cases[] = {{12, 11, 4, 11}, {12, 5, 4, 11}, {12, 2, 2, 9}, {12, 0, 0, 7}, {5, 4, 0, 4}};
    for (MenuMode mode : {BuyList, SellList}) {
        for (const Shown& c : cases) {
            SCOPED_TRACE(std::to_string(mode) + ": cursor " + std::to_string(c.cursor));
            menu->listItems = numbered(c.count);
            for (Item* thing : menu->listItems) carry(thing);
            menu->mode = mode;
            menu->cursor = c.cursor;
            drawPanel();
            for (int index = c.first; index <= c.last; ++index)
                EXPECT_TRUE(rowShows(index - c.first, index, index == c.cursor ? colour::green : colour::white, 10))
                    << "entry " << index;
            EXPECT_TRUE(showsText("Item", colour::yellow, x0 + 5, y0 + 4));
            EXPECT_TRUE(showsText("GP", colour::yellow, x0 + 192 - 16, y0 + 4));
            // The entries are all consumables, so emptying this one container keeps a case's goods
            // out of the next.
            party.consumables.clear();
        }
    }
}

// The box's frame is drawn at y0 + 100: every row, its shadow and the
// cursor's bar stay above it in every list, at every length and cursor.
TEST_F(ListPanel, EveryRowFitsInsideTheBox) {
    party.gold = 1000;
    menu->shop.open({}, "");
    for (MenuMode mode : {ItemList, EquipList, BuyList, SellList}) {
        // The lengths run past both window sizes, eight and nine, so short, exactly full and
        // scrolled lists are all drawn.
        for (int count = 1; count <= 14; ++count) {
            for (int cursor : {0, count / 2, count - 1}) {
                SCOPED_TRACE(std::to_string(mode) + ": " + std::to_string(count) + " entries, cursor " +
                             std::to_string(cursor));
                menu->listItems = numbered(count);
                for (Item* thing : menu->listItems) carry(thing);
                menu->mode = mode;
                menu->cursor = cursor;
                drawPanel();
                int onOrBelowFrame = 0;
                // The panel is drawn here without the box's frame, so a changed pixel in this
                // strip comes from a row, its shadow or the bar.
                for (int y = y0 + 100; y < y0 + 120; ++y)
                    for (int x = x0; x <= x0 + 201; ++x)
                        if (getpixel(canvas, x, y) != pack(40, 40, 40)) ++onOrBelowFrame;
                EXPECT_EQ(0, onOrBelowFrame);
                EXPECT_TRUE(rowHasBar(cursor - firstRow(mode, count, cursor), headingOf(mode)))
                    << "the cursor's entry is shown";
                party.consumables.clear();
                party.weapons.clear();
                party.armourPieces.clear();
                // The party drops its pointers before the items are destroyed. The menu's list
                // still holds the old ones until the next pass replaces it, which must happen
                // before anything is drawn.
                owned.clear();
            }
        }
    }
}

TEST_F(ListPanel, BuyPricesThePartyCannotPayAreRedOnceAnEntryIsSelected) {
    // Gold equal to a price is enough: 80 buys Fair and leaves Dear at 100 out of reach.
    party.gold = 80;
    Item* dear = item(30, Consumable, "Dear", 100);
    Item* fair = item(31, Consumable, "Fair", 80);
    menu->listItems = {dear, fair};
    menu->mode = BuyList;
    drawPanel();
    // Nothing selected yet: every price green.
    EXPECT_TRUE(showsText("100", colour::green, x0 + 192 - 24, y0 + 14));
    menu->selectedItem = dear;
    drawPanel();
    EXPECT_TRUE(showsText("100", colour::red, x0 + 192 - 24, y0 + 14));
    EXPECT_TRUE(showsText("80", colour::green, x0 + 192 - 16, y0 + 24));
}

TEST_F(ListPanel, SellListPaysHalfThePriceTruncated) {
    // An odd price shows the rounding: 25 / 2 gives 12.
    Item* sword = item(20, Weapon, "Sword", 25);
    carry(sword);
    menu->listItems = {sword};
    menu->mode = SellList;
    drawPanel();
    EXPECT_TRUE(showsText("12", colour::green, x0 + 192 - 16, y0 + 14));
}

TEST_F(ListPanel, OtherListsShowThePartysCount) {
    Item* herb = item(1, Consumable, "Herb", 10);
    carry(herb, 3);
    menu->listItems = {herb};
    menu->mode = ItemList;
    drawPanel();
    EXPECT_TRUE(showsText("3", colour::green, x0 + 192 - 8, y0 + 4));
}

TEST_F(ListPanel, EquipmentTheShownMemberMayNotUseHasARedName) {
    Item* staff = item(40, Weapon, "Staff", 10, 2);  // Melchior's
    Item* blade = item(20, Weapon, "Blade", 10, 1);  // Caspar's
    carry(staff);
    carry(blade);
    menu->listItems = {staff, blade};
    menu->mode = EquipList;
    // The cursor is on the usable blade, so its green is the cursor's colour, while the staff is
    // red without being selected.
    menu->cursor = 1;
    drawPanel();
    EXPECT_TRUE(showsText("Staff", colour::red, x0 + 5, y0 + 4));
    EXPECT_TRUE(showsText("Blade", colour::green, x0 + 5, y0 + 14));
}

TEST_F(ListPanel, MainMenuAndShopShowTheirButtons) {
    drawPanel();
    EXPECT_TRUE(showsText("Main Menu", colour::yellow, x0 + 5, y0 - 10));
    // A button is drawn in two pieces, a green key letter and the white rest one 8-pixel character
    // further right, so "I" and "tem" make one label.
    const char* rest[5] = {"tem", "quip", "arty Leader", "eturn to Game", "uit Game"};
    const char* keys[5] = {"I", "E", "P", "R", "Q"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(showsText(keys[i], colour::green, x0 + 5, y0 + 5 + 10 * i)) << keys[i];
        EXPECT_TRUE(showsText(rest[i], colour::white, x0 + 13, y0 + 5 + 10 * i)) << rest[i];
    }
    menu->mode = ShopMenu;
    drawPanel();
    EXPECT_TRUE(showsText("Shop", colour::yellow, x0 + 5, y0 - 10));
    EXPECT_TRUE(showsText("B", colour::green, x0 + 5, y0 + 5));
    EXPECT_TRUE(showsText("ell", colour::white, x0 + 13, y0 + 15));
    EXPECT_TRUE(showsText("Q", colour::green, x0 + 5, y0 + 25));
}

TEST_F(ListPanel, SavePromptAndGameOverDrawNothingHere) {
    for (int state : {SavePrompt, GameOver}) {
        // The mode stays at the main menu, whose buttons would otherwise be drawn, so the blank
        // panel is due to the game state alone.
        game.state = state;
        drawPanel();
        // The scan starts above the title line at y0 - 10, so a stray title fails too.
        for (int y = y0 - 12; y < y0 + 100; ++y)
            for (int x = x0; x < x0 + 200; ++x)
                ASSERT_EQ(pack(40, 40, 40), getpixel(canvas, x, y)) << state;
    }
}

TEST(ListCursorStep, MovesOneEntryAndStaysInsideTheList) {
    // This test has no fixture, so it clears the shared key state itself, before and after.
    headless::resetInput();
    int cursor = 0;
    const auto tap = [&cursor](int scancode) {
        receiveKeyEvent(scancode);
        // The release code is the key's code with bit 0x80 set. Press and release both arrive
        // before the tick, and such a short tap must still move the cursor.
        receiveKeyEvent(scancode | 0x80);
        headless::nextTick();
        stepListCursor(cursor, 3);
    };
    tap(KEY_UP);
    EXPECT_EQ(0, cursor);
    // One tap more than there are steps: the cursor goes 1, 2 and then stays at 2.
    for (int i = 0; i < 3; ++i) tap(KEY_DOWN);
    EXPECT_EQ(2, cursor);
    cursor = 7;
    stepListCursor(cursor, 3);
    EXPECT_EQ(2, cursor) << "a cursor beyond a shortened list comes back to its last entry";
    stepListCursor(cursor, 0);
    EXPECT_EQ(0, cursor) << "an empty list never moves the cursor before the first entry";
    headless::resetInput();
}

}  // namespace
