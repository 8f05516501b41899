/*
 * Draws the game menu to an off-screen canvas and judges it by the pixels and the text found
 * there. Each test puts the fixture's menu, party and members into some state, draws through
 * redraw() or redrawOver(), and then looks at fixed places, most of them offsets from panelX and
 * panelY. Where a highlighted list entry matters, tick() runs between filling the list and
 * drawing, so that the menu's update has seen the list. The parameterised suites lend one item to
 * wear and another to highlight, then check the number and colour of a statistics line.
 */
#include "MenuFixture.h"
#include "support/CaseNames.h"

namespace {

using namespace menutest;

class MenuScreen : public MenuFixture {
protected:
    // The fixture's own SetUp() has to run first, because caspar comes from it. The statistics are
    // chosen so that the lines read differently: 10, 4 and 45 cannot be mistaken for one another.
    void SetUp() override {
        MenuFixture::SetUp();
        caspar->stats->str = 10;
        caspar->stats->def = 4;
        caspar->stats->speed = 0.45f;
        caspar->stats->mdef = 9;  // shown as 0 whatever it holds
    }
    // Paints a known colour under the menu, so that dimming and see-through fills can be measured
    // against it.
    void redrawOver(int background) {
        clear_to_color(canvas, background);
        menu->draw(canvas);
    }
    // The status panel's fill, read in an empty corner of it.
    int panelFill() const { return pixel(panelX + 250, panelY + 135); }
    // One point of the list box's fill. It has to stay clear of the text and the frame, since the
    // tests compare its colour channels.
    int listFill() const { return pixel(x0 + 195, y0 + 95); }
    // Values are right-aligned to panelX + 130 and d is the line's distance below panelY. With 8
    // pixels a letter, "50/100" is 48 wide and is looked for from panelX + 82.
    bool valueShows(const char* text, int colour, int d) const {
        int width = 8 * static_cast<int>(std::string(text).size());
        return showsText(text, colour, panelX + 130 - width, panelY + d);
    }
};

TEST_F(MenuScreen, BoxesSitAtTheirPlacesOnA640By480Screen) {
    redraw();
    // The list box with its title strip: (220, 78)-(420, 190).
    for (auto [x, y] : {std::pair{220, 78}, {420, 78}, {220, 190}, {420, 190}, {300, 90}})
        EXPECT_EQ(colour::white, pixel(x, y)) << x << "," << y;
    // One pixel beyond the corner is still background, so the box ends exactly there.
    EXPECT_EQ(colour::black, pixel(421, 191));
    // The status panel: (190, 298)-(450, 460), with its header strip to y 310.
    for (auto [x, y] : {std::pair{190, 298}, {450, 298}, {190, 460}, {450, 460}, {300, 310}})
        EXPECT_EQ(colour::white, pixel(x, y)) << x << "," << y;
    EXPECT_EQ(colour::black, pixel(451, 461));
}

TEST_F(MenuScreen, TheSceneIsDimmedByHalfAndTheBoxesAreBlueOverIt) {
    // A grey scene has equal channels, so any difference between them inside a box comes from the
    // box itself.
    redrawOver(pack(200, 200, 200));
    // This point lies left of and below both boxes, so it shows the dimmed scene alone: 200 halved
    // is 100, with 2 allowed for rounding.
    int outside = pixel(5, 470);
    EXPECT_NEAR(100, redOf(outside), 2);
    EXPECT_NEAR(100, blueOf(outside), 2);
    int fill = listFill();
    EXPECT_GT(blueOf(fill), redOf(fill) + 40);
    // Equal red and green mean the box adds blue and no other tint.
    EXPECT_EQ(redOf(fill), greenOf(fill));
    EXPECT_GT(blueOf(panelFill()), redOf(panelFill()) + 40);
}

TEST_F(MenuScreen, PanelIsDarkRedForAMemberWhoIsDownAndTintedGreenWhileChoosingAUser) {
    redrawOver(pack(200, 200, 200));
    // Kept from the first drawing as the blue to compare with. All three drawings use the same
    // background, so only the member's state and the mode can change the fill.
    const int standing = panelFill();
    caspar->stats->hp = 0;
    redrawOver(pack(200, 200, 200));
    int down = panelFill();
    EXPECT_GT(redOf(down), blueOf(down) + 40);
    // The member is brought back up first, so that the tint read next is due to the mode and not
    // to being down.
    caspar->stats->hp = 50;
    menu->mode = ChooseUser;
    redrawOver(pack(200, 200, 200));
    int choosing = panelFill();
    EXPECT_GT(greenOf(choosing), redOf(choosing) + 20);
    EXPECT_LT(blueOf(choosing), blueOf(standing));
}

TEST_F(MenuScreen, StatisticsShowTheMemberWithSpeedAsAPercentageAndMdefAlwaysZero) {
    redraw();
    EXPECT_TRUE(valueShows("50/100", colour::white, 55));
    EXPECT_TRUE(valueShows("10", colour::white, 75));
    EXPECT_TRUE(valueShows("4", colour::white, 85));
    // SetUp() gave mdef 9, yet the line reads 0.
    EXPECT_TRUE(valueShows("0", colour::white, 95));
    // A speed of 0.45 is shown as 45.
    EXPECT_TRUE(valueShows("45", colour::white, 115));
    EXPECT_TRUE(valueShows("20", colour::white, 125));
    EXPECT_TRUE(showsText("SPEED:", colour::yellow, panelX + 5, panelY + 115));
    // Centred on panelX + 77: six letters are 48 pixels wide, so the name starts 24 to the left.
    EXPECT_TRUE(showsText("Caspar", colour::green, panelX + 77 - 24, panelY + 10));
    EXPECT_TRUE(showsText("LEADER:", colour::yellow, panelX + 155, panelY - 5));
    EXPECT_EQ(colour::green, pixel(panelX + 252, panelY - 3)) << "Caspar leads";
    // Centred on the 640-pixel screen: 14 characters take 112 pixels, half of which is 56. The
    // line below has 10 characters with its leading space, hence 40.
    EXPECT_TRUE(showsText("Frostmoot '06!", colour::green, 320 - 56, 20));
    EXPECT_TRUE(showsText(" Ambergate", colour::red, 320 - 40, 30));
}

TEST_F(MenuScreen, GoldLevelAndExperienceAreRightAligned) {
    party.gold = 250;
    caspar->stats->xp = 7;
    redraw();
    // The right edge is panelX + 255, and each start is that less 8 pixels a digit: 24 for "250",
    // 16 for "10".
    EXPECT_TRUE(showsText("250", colour::white, panelX + 255 - 24, panelY - 20));
    EXPECT_TRUE(showsText("1", colour::white, panelX + 255 - 8, panelY + 5));
    EXPECT_TRUE(showsText("7", colour::white, panelX + 255 - 8, panelY + 15));
    EXPECT_TRUE(showsText("10", colour::white, panelX + 255 - 16, panelY + 25));
    EXPECT_TRUE(showsText("Gold (GP):", colour::yellow, panelX + 5, panelY - 20));
}

// The comparison colours in the equipment list.
struct Comparison {
    // The bonus of the highlighted weapon, added to the member's own str of 10.
    int strBonus;
    int wornStrBonus;  // 0: nothing worn
    const char* shown;
    int colour;
};

class MenuComparison : public MenuScreen, public ::testing::WithParamInterface<Comparison> {};

// The line shows what str would be with the highlighted weapon, and its colour compares that with
// str as now equipped. With 2 against a worn 5 it reads 12, and red, because 15 is what the member
// has.
TEST_P(MenuComparison, StrLineComparesTheHighlightedEquipmentWithWhatIsWorn) {
    const Comparison c = GetParam();
    if (c.wornStrBonus) {
        Item* worn = item(21, Weapon, "Worn", 10, 1);
        worn->bonuses->str = c.wornStrBonus;
        caspar->equipIntoSlot(worn);
    }
    Item* sword = item(20, Weapon, "Sword", 10, 1);
    sword->bonuses->str = c.strBonus;
    carry(sword);
    menu->mode = EquipList;
    // The list is filled by hand instead of by opening it, so the tick that follows is what lets
    // the menu take up the highlighted sword.
    menu->listItems = {sword};
    tick();
    redraw();
    EXPECT_TRUE(valueShows(c.shown, c.colour, 75));
    EXPECT_TRUE(valueShows("4", colour::white, 85)) << "an unchanged line stays white";
}

// GoogleTest finds this overload by the parameter's type and prints the case in words instead of
// as raw bytes.
void PrintTo(const Comparison& c, std::ostream* out) {
    *out << casenames::of("bonus", c.strBonus, "against", c.wornStrBonus, "worn");
}

// One case for each colour: 13 beats the bare 10, 12 loses to 15, and 15 equals 15.
INSTANTIATE_TEST_SUITE_P(Cases, MenuComparison,
                         ::testing::Values(Comparison{3, 0, "13", colour::green},
                                           Comparison{2, 5, "12", colour::red},
                                           Comparison{5, 5, "15", colour::white}));

// The other lines' comparison colours: HP and MP compare the maxima, MDEF
// compares mdef while it shows 0, SPEED compares the percentages shown, and
// CLUTCH never changes with gear (a sum keeps the member's own clutch).
struct LineComparison {
    const char* line;
    void (*give)(StatBlock&, int);  // puts a bonus of the given size on a statistic
    // Sizes handed to give(): this one for the highlighted weapon, the next for the worn one.
    int candidate;
    int worn;  // 0: nothing worn
    // The line's distance below panelY, as valueShows() takes it.
    int d;
    const char* shown;
    int colour;
};

void giveMaxHp(StatBlock& s, int n) { s.maxHp = n; }
void giveMaxMp(StatBlock& s, int n) { s.maxMp = n; }
void giveMdef(StatBlock& s, int n) { s.mdef = n; }
// Eighths are exact in binary floating point. 0.5 + 0.125 is exactly 0.625, so the 62.5 that tests
// the rounding carries no error of its own.
void giveSpeed(StatBlock& s, int eighths) { s.speed = 0.125f * static_cast<float>(eighths); }
void giveClutch(StatBlock& s, int n) { s.clutch = n; }

class MenuLineComparison : public MenuScreen, public ::testing::WithParamInterface<LineComparison> {};

TEST_P(MenuLineComparison, LineComparesTheHighlightedEquipmentWithWhatIsWorn) {
    const LineComparison c = GetParam();
    SCOPED_TRACE(c.line);
    // The starting point of the expected texts: MP 10/20, speed 50 and clutch 20. Speed replaces
    // SetUp()'s 0.45 so that the sums with eighths stay exact.
    caspar->stats->mp = 10;
    caspar->stats->maxMp = 20;
    caspar->stats->speed = 0.5f;
    caspar->stats->clutch = 20;
    if (c.worn) {
        Item* worn = item(21, Weapon, "Worn", 10, 1);
        c.give(*worn->bonuses, c.worn);
        caspar->equipIntoSlot(worn);
    }
    Item* sword = item(20, Weapon, "Sword", 10, 1);
    c.give(*sword->bonuses, c.candidate);
    carry(sword);
    menu->mode = EquipList;
    menu->listItems = {sword};
    tick();
    redraw();
    EXPECT_TRUE(valueShows(c.shown, c.colour, c.d));
    EXPECT_TRUE(valueShows("10", colour::white, 75)) << "the STR line, unchanged, stays white";
}

void PrintTo(const LineComparison& c, std::ostream* out) { *out << casenames::fromText(c.line); }

// A "lower" case gives both weapons a bonus, so the number still rises above the bare value while
// the colour is red: HP 102 is more than 100 but less than the 105 worn. The MDEF cases differ in
// colour alone, since the text is 0 in both.
INSTANTIATE_TEST_SUITE_P(
    Lines, MenuLineComparison,
    ::testing::Values(LineComparison{"HP higher", giveMaxHp, 5, 0, 55, "50/105", colour::green},
                      LineComparison{"HP lower", giveMaxHp, 2, 5, 55, "50/102", colour::red},
                      LineComparison{"MP higher", giveMaxMp, 4, 0, 65, "10/24", colour::green},
                      LineComparison{"MP lower", giveMaxMp, 1, 4, 65, "10/21", colour::red},
                      LineComparison{"MDEF higher", giveMdef, 3, 0, 95, "0", colour::green},
                      LineComparison{"MDEF lower", giveMdef, 1, 3, 95, "0", colour::red},
                      LineComparison{"SPEED higher", giveSpeed, 2, 0, 115, "75", colour::green},
                      LineComparison{"SPEED lower", giveSpeed, 1, 2, 115, "63", colour::red},  // 62.5 rounds as the save rounds it
                      LineComparison{"SPEED equal", giveSpeed, 2, 2, 115, "75", colour::white},
                      LineComparison{"CLUTCH", giveClutch, 9, 0, 125, "20", colour::white}));

// The herb heals 30 and raises the maximum by 5, so 50/100 is previewed as 80/105. Both numbers
// rise, yet the green belongs to the equipment list.
TEST_F(MenuScreen, APotionInTheItemListShowsTheHealedHpButEveryLineStaysWhite) {
    Item* herb = item(1, Consumable, "Herb", 10);
    herb->bonuses->hp = 30;
    herb->bonuses->maxHp = 5;
    carry(herb);
    menu->mode = ItemList;
    menu->listItems = {herb};
    tick();
    redraw();
    EXPECT_TRUE(valueShows("80/105", colour::white, 55));
}

TEST_F(MenuScreen, AnItemTheMemberMayNotUseIsPreviewedOnlyInTheShop) {
    // The last argument is 2 where the weapons Caspar can wear in the other tests have 1.
    Item* staff = item(40, Weapon, "Staff", 10, 2);
    staff->bonuses->str = 6;
    menu->mode = BuyList;
    menu->listItems = {staff};
    tick();
    redraw();
    EXPECT_TRUE(valueShows("10", colour::white, 75)) << "outside the shop: no preview";
    // The second half goes through the shop and its key instead of setting the mode by hand. The
    // first half had the same mode with no shop open, which shows that the mode alone does not
    // bring the preview.
    menu->shop.open({staff}, "");
    press(KEY_B);
    // Without these two checks a wrong mode or entry would look like a fault of the preview.
    ASSERT_EQ(BuyList, menu->mode);
    ASSERT_EQ(staff, menu->selectedItem);
    redraw();
    EXPECT_TRUE(valueShows("16", colour::white, 75)) << "in the shop: previewed, but white";
}

TEST_F(MenuScreen, TabsShowSlotNumbersCountsAndNothingWhileTheyMove) {
    Item* herb = item(1, Consumable, "Herb", 10);
    carry(herb, 2);
    caspar->setQuickItem(0, herb);
    ticks(2);  // the tab takes the slot's item, then counts it on its next step
    redraw();
    EXPECT_TRUE(showsText("1", colour::yellow, panelX + 40, panelY - 35));
    // Tabs are 52 pixels apart, so the third one starts 104 to the right of the first.
    EXPECT_TRUE(showsText("3", colour::yellow, panelX + 104 + 40, panelY - 35));
    EXPECT_TRUE(showsText("x2", colour::green, panelX + 2, panelY - 72));
    // No tick follows, so the tabs are drawn in this mode just as they stood a moment before.
    menu->mode = TabsClosing;
    redraw();
    EXPECT_FALSE(showsText("1", colour::yellow, panelX + 40, panelY - 35));
    EXPECT_FALSE(showsText("x2", colour::green, panelX + 2, panelY - 72));
}

TEST_F(MenuScreen, EquipmentTabsAreLabelledOnceTheFifthHasRisen) {
    menu->mode = EquipList;
    menu->visibleTabs = 5;
    // Set by hand and drawn without a tick, so the heights are exactly those given. 52 counts as
    // risen and 40, below, does not.
    menu->tabs[4].height = 52;
    redraw();
    const char* labels[5] = {"Wpn.", "Arm.", "Hlm.", "Shd.", "Acc."};
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(showsText(labels[i], colour::yellow, panelX + 4 + 52 * i, panelY - 35)) << labels[i];
    menu->tabs[4].height = 40;
    redraw();
    // The same place as in the loop for i = 4: 4 + 52 * 4 is 212.
    EXPECT_FALSE(showsText("Acc.", colour::yellow, panelX + 212, panelY - 35));
}

TEST_F(MenuScreen, ArrowsPointToTheOtherMembers) {
    tick();
    redraw();
    EXPECT_EQ(colour::green, pixel(panelX + 281, panelY + 75)) << "right arrow";
    EXPECT_NE(colour::green, pixel(panelX - 21, panelY + 75)) << "no left arrow for the first";
    // A later member has someone before him, so the left arrow appears, and the leader's mark goes
    // out because Caspar still leads.
    menu->shownCharacter = melchior;
    tick();
    redraw();
    EXPECT_EQ(colour::green, pixel(panelX - 21, panelY + 75));
    EXPECT_NE(colour::green, pixel(panelX + 252, panelY - 3)) << "Melchior does not lead";
}

TEST_F(MenuScreen, ShopButtonsHideTheStatusPanel) {
    menu->shop.open({}, "Hello");
    redraw();
    // The panel's lower left corner, which is white whenever the panel is drawn.
    EXPECT_NE(colour::white, pixel(190, 460));
}

}  // namespace
