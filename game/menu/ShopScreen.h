#pragma once

#include <allegro.h>

#include <vector>

class Character;
class GameMenu;
class Item;

// A shopkeeper's shop, opened over the in-game menu (the state stays InMenu):
// the Buy, Sell and Quit buttons (mode ShopMenu), the list of goods to buy
// (BuyList) and of the party's things to sell (SellList). The stock never
// runs out. Gear just bought is offered to the member it serves best until Y
// or N answers. The shop borrows the menu's panels: its list, its info box
// and notices, the status panel's preview and the member arrows, its key
// presses and back keys. Q or R on the buttons leaves for the map.
class ShopScreen {
public:
    explicit ShopScreen(GameMenu& menu) : menu_(menu) {}
    ShopScreen(const ShopScreen&) = delete;
    ShopScreen& operator=(const ShopScreen&) = delete;

    // Opens on the buttons, the greeting in the info box.
    void open(const std::vector<Item*>& stock, const char* greeting);
    // Opens the shop a shopkeeper on the map has called up, if any: first
    // thing in the menu's tick, so the shop is open in the tick he was spoken to.
    void takeVisit();
    bool isOpen() const { return open_; }
    const std::vector<Item*>& stock() const { return stock_; }
    // The gear waiting for Y or N, if any.
    const Item* offeredGear() const { return offeredGear_; }

    // The shop's turn in the menu's reading of keys, while it is open.
    void readKeys();
    // The buttons in the list panel whose top-left corner is (x0, y0).
    void drawButtons(BITMAP* bitmap, int x0, int y0) const;

private:
    void readButtonKeys();
    void readBuyKeys();
    void readSellKeys();
    bool takeLeaveKey();
    void leaveList(const char* farewell);
    void leave();
    void offerGear(Item& item);
    void answerGearOffer();

    GameMenu& menu_;
    std::vector<Item*> stock_;
    bool open_ = false;
    // Gear just bought and the member it is offered to (see offerGear).
    Item* offeredGear_ = nullptr;
    Character* offeredTo_ = nullptr;
};
