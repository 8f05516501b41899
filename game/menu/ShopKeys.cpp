#include "game/menu/ShopScreen.h"

#include <string>

#include "game/data/Item.h"
#include "game/data/ItemKind.h"
#include "game/data/StatBlock.h"
#include "game/menu/GameMenu.h"
#include "game/party/BestWearer.h"
#include "game/party/Character.h"
#include "game/party/Party.h"
#include "game/shell/Ticks.h"
#include "game/world/MessageBox.h"

namespace {

// What the shopkeeper says to a purchase: gear is not worn by buying it, so
// the player is told where to put it on.
std::string boughtLine(const Item& item) {
    std::string line = std::string("Bought ") + item.name() + ".";
    if (isEquipmentKind(item.kind)) line += " Wear it from the menu's Equip.";
    return line;
}
}  // namespace

// One branch per tick: leaving a list must not also leave the shop.
void ShopScreen::readKeys() {
    if (offeredGear_) {
        answerGearOffer();
        return;
    }
    switch (menu_.mode) {
        case ShopMenu: readButtonKeys(); break;
        case BuyList: readBuyKeys(); break;
        case SellList: readSellKeys(); break;
        default: break;
    }
    if (menu_.mode != ShopMenu && menu_.mode != BuyList && menu_.mode != SellList) return;
    menu_.moveListCursor();
}

// A press of Q or R (both taken, as one step back).
bool ShopScreen::takeLeaveKey() { return menu_.takeBackKey(Action::Quit, Action::Back); }

void ShopScreen::readButtonKeys() {
    if (takeLeaveKey()) {
        leave();
    } else if (menu_.presses.take(Action::Buy)) {
        menu_.listItems = stock_;
        menu_.mode = BuyList;
    } else if (menu_.presses.take(Action::Sell)) {
        menu_.mode = SellList;
        std::vector<Item*>& list = menu_.listItems;
        list = menu_.party->distinctConsumables();
        std::vector<Item*> equipment = menu_.party->distinctEquipment();
        list.insert(list.end(), equipment.begin(), equipment.end());
    }
}

void ShopScreen::leaveList(const char* farewell) {
    menu_.mode = ShopMenu;
    menu_.infoBox->setText(farewell);
    menu_.listItems.clear();
}

void ShopScreen::readBuyKeys() {
    if (takeLeaveKey()) {
        leaveList("Thank you for your time!");
        return;
    }
    if (!menu_.presses.take(Action::Confirm)) return;
    Item* item = menu_.selectedItem;
    if (item && menu_.hasEntryAtCursor()) {
        if (menu_.party->gold - item->price() >= 0) {
            menu_.party->buy(item);
            offerGear(*item);
        } else {
            menu_.notice = "Not enough gold.";
        }
        menu_.noticeTick = tickCounter;
    }
}

void ShopScreen::readSellKeys() {
    if (takeLeaveKey()) {
        leaveList("An excellent trade!");
        return;
    }
    if (!menu_.presses.take(Action::Confirm)) return;
    if (menu_.selectedItem && menu_.hasEntryAtCursor()) menu_.party->sell(menu_.selectedItem);
}

// Gear just bought goes to the member it serves best, if the player says so:
// the question stays in the info box until Y or N (or a back key) answers it.
void ShopScreen::offerGear(Item& item) {
    Character* wearer = bestWearerOf(*menu_.party, item);
    if (!wearer) {
        menu_.notice = boughtLine(item);
        return;
    }
    offeredGear_ = &item;
    offeredTo_ = wearer;
    menu_.notice = std::string("Bought ") + item.name() + ". Give it to " + wearer->stats->name + " now? Y/N";
}

void ShopScreen::answerGearOffer() {
    menu_.noticeTick = tickCounter;
    if (menu_.presses.take(Action::Yes)) {
        menu_.party->equip(offeredTo_, offeredGear_);
        menu_.notice = std::string(offeredTo_->stats->name) + " wears the " + offeredGear_->name() + " now.";
    } else {
        const bool leaveKey = takeLeaveKey();
        if (!menu_.presses.take(Action::No) && !leaveKey) {
            // The question takes only its answers: Enter buys nothing more
            // and the cursor stays until it is answered.
            menu_.presses.forget();
            return;
        }
        menu_.notice = std::string("The ") + offeredGear_->name() + " goes in the bag.";
    }
    offeredGear_ = nullptr;
    offeredTo_ = nullptr;
}
