#include "game/menu/GameMenu.h"

#include "game/data/Item.h"
#include "game/party/BestWearer.h"
#include "game/party/Character.h"
#include "game/data/ItemKind.h"
#include "game/party/Party.h"
#include "game/shell/Input.h"
#include "game/shell/Ticks.h"
#include "game/world/MessageBox.h"

namespace {
const int shopKeyDelay = 5;
const int leaveListDelay = 10;
const int tradeDelay = 15;

// What the shopkeeper says to a purchase: gear is not worn by buying it, so
// the player is told where to put it on.
std::string boughtLine(const Item& item) {
    std::string line = std::string("Bought ") + item.name() + ".";
    if (isEquipmentKind(item.kind)) line += " Wear it from the menu's Equip.";
    return line;
}
}  // namespace

// One branch per tick: leaving a list must not also leave the shop.
void GameMenu::handleShop() {
    inputDelay = shopKeyDelay;
    if (offeredGear) {
        answerGearOffer();
        return;
    }
    switch (mode) {
        case ShopMenu: handleShopMenu(); break;
        case BuyList: handleBuyList(); break;
        case SellList: handleSellList(); break;
        default: break;
    }
    if (mode != ShopMenu && mode != BuyList && mode != SellList) return;
    moveListCursor();
}

void GameMenu::handleShopMenu() {
    if (backKey(Action::Quit) || backKey(Action::Back)) {
        tookBackKey(backKey(Action::Quit) ? Action::Quit : Action::Back);
        mode = MainMenu;
        returnToMap();
        shopOpen = false;
        showInfoBox = false;
        infoBox->setText("");
        // The next visit to the menu previews nothing from the shop.
        selectedItem = nullptr;
        shopStock.clear();
    } else if (input.held(Action::Buy)) {
        listItems = shopStock;
        mode = BuyList;
    } else if (input.held(Action::Sell)) {
        mode = SellList;
        listItems = party->distinctConsumables();
        std::vector<Item*> equipment = party->distinctEquipment();
        listItems.insert(listItems.end(), equipment.begin(), equipment.end());
    }
}

void GameMenu::handleBuyList() {
    if (backKey(Action::Quit) || backKey(Action::Back)) {
        tookBackKey(backKey(Action::Quit) ? Action::Quit : Action::Back);
        mode = ShopMenu;
        inputDelay = leaveListDelay;
        infoBox->setText("Thank you for your time!");
        listItems.clear();
        return;
    }
    if (!presses.take(Action::Confirm)) return;
    if (selectedItem && hasEntryAtCursor()) {
        if (party->gold - selectedItem->price() >= 0) {
            party->buy(selectedItem);
            offerGear(*selectedItem);
        } else {
            notice = "Not enough gold.";
        }
        noticeTick = tickCounter;
    }
    inputDelay = tradeDelay;
}

void GameMenu::handleSellList() {
    if (backKey(Action::Quit) || backKey(Action::Back)) {
        tookBackKey(backKey(Action::Quit) ? Action::Quit : Action::Back);
        mode = ShopMenu;
        inputDelay = leaveListDelay;
        infoBox->setText("An excellent trade!");
        listItems.clear();
        return;
    }
    if (!presses.take(Action::Confirm)) return;
    if (selectedItem && hasEntryAtCursor()) party->sell(selectedItem);
    inputDelay = tradeDelay;
}

// Gear just bought goes to the member it serves best, if the player says so:
// the question stays in the info box until Y or N (or a back key) answers it.
void GameMenu::offerGear(Item& item) {
    Character* wearer = bestWearerOf(*party, item);
    if (!wearer) {
        notice = boughtLine(item);
        return;
    }
    offeredGear = &item;
    offeredTo = wearer;
    notice = std::string("Bought ") + item.name() + ". Give it to " + wearer->stats->name + " now? Y/N";
}

void GameMenu::answerGearOffer() {
    noticeTick = tickCounter;
    if (input.held(Action::Yes)) {
        party->equip(offeredTo, offeredGear);
        notice = std::string(offeredTo->stats->name) + " wears the " + offeredGear->name() + " now.";
    } else if (input.held(Action::No) || backKey(Action::Back) || backKey(Action::Quit)) {
        if (backKey(Action::Back) || backKey(Action::Quit))
            tookBackKey(backKey(Action::Quit) ? Action::Quit : Action::Back);
        notice = std::string("The ") + offeredGear->name() + " goes in the bag.";
    } else {
        return;
    }
    offeredGear = nullptr;
    offeredTo = nullptr;
    inputDelay = tradeDelay;
}
