// The player in a shop and in the menu's Equip, at a person's pace: every key
// is pressed until the screen shows that it acted, then let go for a step.
#include <allegro.h>

#include <algorithm>
#include <stdexcept>

#include "Log.h"
#include "Pilot.h"
#include "Purchases.h"
#include "game/data/Item.h"
#include "game/menu/GameMenu.h"
#include "game/party/Character.h"
#include "game/data/ItemKind.h"
#include "game/party/Party.h"
#include "game/data/StatBlock.h"
#include "game/shell/Game.h"

namespace {

// Longest hold of one key before press gives up: ten seconds at 60 ticks a second.
constexpr int pressTickLimit = 600;

// Gives -1 when the item is not in the list, which cursorTo turns into an exception with its
// caller's message.
int indexIn(const std::vector<Item*>& list, const Item* item) {
    const auto found = std::find(list.begin(), list.end(), item);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// Looks through the list the menu shows at the moment, so it has to be called with the sell list
// open. Null means no gear is left there, which ends the loop in sellSpareGear.
Item* carriedGear() {
    const GameMenu& menu = *game.gameMenu;
    for (Item* item : menu.listItems)
        if (isEquipmentKind(item->kind)) return item;
    return nullptr;
}

}  // namespace

// The test is checked before each tick, so a key whose effect is already there is never pressed.
// Letting go of everything first leaves one key down per tick, and the game sees it as held
// without a break.
void Pilot::press(int which, const std::function<bool()>& done, const char* what) {
    for (int i = 0; i < pressTickLimit && !done(); ++i) {
        session_.releaseKeys();
        key[which] = 1;
        session_.tick();
    }
    session_.releaseKeys();
    if (!done()) throw std::runtime_error(std::string(what) + " (state " + std::to_string(game.state) + ")");
    // At least two ticks with no key down, even at a step of 0, keep this press apart from the
    // next one.
    for (int i = 0; i < std::max(2, style_.stepTicks); ++i) session_.tick();
}

void Pilot::cursorTo(int index, const char* what) {
    const GameMenu& menu = *game.gameMenu;
    if (index < 0) throw std::runtime_error(what);
    // The cursor is read afresh after every press, and any change counts as success. If a press
    // moves one row, going from row 1 to row 3 takes two presses of Down.
    while (menu.cursor != index) {
        const int cursor = menu.cursor;
        press(index > cursor ? KEY_DOWN : KEY_UP, [&menu, cursor] { return menu.cursor != cursor; },
              "the list's cursor does not move");
    }
}

void Pilot::trade() {
    session_.releaseKeys();
    key[KEY_ENTER] = 1;
    session_.tick();
    session_.releaseKeys();
    const GameMenu& menu = *game.gameMenu;
    // InMenu is also the state of the menu opened with M, so the shop itself must report that it
    // is open.
    if (!session_.tickUntil([&menu] { return game.state == InMenu && menu.shop.isOpen(); }, 60))
        throw std::runtime_error("the shop does not open");
    for (int i = 0; i < std::max(2, style_.reactionTicks); ++i) session_.tick();
    sellSpareGear();
    // Planned only after the sale, so that the gold earned counts towards what can be bought.
    const std::vector<Purchase> plan = planPurchases(*game.party, menu.shop.stock(), game.party->gold);
    if (!plan.empty())
        press(KEY_B, [&menu] { return menu.mode == BuyList; }, "the shop's Buy does not open");
    for (const Purchase& purchase : plan) buy(purchase.item);
    // With an empty plan the shop is still at ShopMenu, so the test already holds and no key goes
    // out. An R sent here would act on the shop itself.
    press(KEY_R, [&menu] { return menu.mode == ShopMenu; }, "the shop's list does not close");
    press(KEY_R, [] { return game.state == Walking; }, "the shop does not close");
    // Has to wait until the leader walks again, because it opens the menu with M.
    wearBetterGear();
}

// Whatever gear is carried is worse than what is worn (better gear was put on).
void Pilot::sellSpareGear() {
    const GameMenu& menu = *game.gameMenu;
    press(KEY_S, [&menu] { return menu.mode == SellList; }, "the shop's Sell does not open");
    // Each sale can change the list, so both the piece and its row are looked up again every time
    // round.
    for (Item* item = carriedGear(); item; item = carriedGear()) {
        cursorTo(indexIn(menu.listItems, item), "the sell list lacks a carried piece");
        const int gold = game.party->gold, before = game.party->count(item);
        // Comparing counts lets several copies of one piece be sold one by one.
        press(KEY_ENTER, [item, before] { return game.party->count(item) < before; }, "the piece is not sold");
        playlog::note("sold %s for %d gold", item->name(), game.party->gold - gold);
    }
    press(KEY_R, [&menu] { return menu.mode == ShopMenu; }, "the sell list does not close");
}

void Pilot::buy(Item* item) {
    const GameMenu& menu = *game.gameMenu;
    cursorTo(indexIn(menu.listItems, item), "the shop does not sell a planned item");
    const int gold = game.party->gold;
    // The fall in gold is the sign that the purchase went through, so the price must be above
    // zero.
    press(KEY_ENTER, [gold] { return game.party->gold < gold; }, "the item is not bought");
    playlog::note("bought %s for %d gold", item->name(), gold - game.party->gold);
    // The shop offers gear to the member it serves best; this player keeps
    // it in the bag and dresses the party from the menu after shopping, where
    // every carried piece is weighed at once.
    const ShopScreen& shop = menu.shop;
    if (shop.offeredGear()) press(KEY_N, [&shop] { return !shop.offeredGear(); }, "the shop's offer is not answered");
}

void Pilot::wearBetterGear() {
    // The whole list of changes is settled before the menu opens; when nothing carried is better,
    // no key is pressed.
    const std::vector<Change> changes = betterGearCarried(*game.party);
    if (changes.empty()) return;
    const GameMenu& menu = *game.gameMenu;
    const std::vector<Character*>& members = game.party->members;
    press(KEY_M, [] { return game.state == InMenu; }, "the menu does not open");
    press(KEY_E, [&menu] { return menu.mode == EquipList; }, "the menu's Equip does not open");
    for (const Change& change : changes) {
        while (menu.shownCharacter != change.wearer) {
            const auto at = [&members](const Character* c) { return std::find(members.begin(), members.end(), c); };
            const Character* shown = menu.shownCharacter;
            // Party order decides the direction: the key moves towards the wearer one member at a
            // time until that member is shown.
            press(at(change.wearer) < at(shown) ? KEY_LEFT : KEY_RIGHT,
                  [&menu, shown] { return menu.shownCharacter != shown; }, "the menu does not show the next member");
        }
        cursorTo(indexIn(menu.listItems, change.item), "the equip list lacks a carried piece");
        // Points at the member's own slot, so the test below sees the new piece as soon as the
        // game puts it there.
        Item** slot = change.wearer->slotFor(change.item->kind);
        press(KEY_ENTER, [slot, change] { return *slot == change.item; }, "the piece is not put on");
        playlog::note("%s puts on %s", change.wearer->stats->name, change.item->name());
    }
    press(KEY_R, [&menu] { return menu.mode == MainMenu; }, "the equip list does not close");
    press(KEY_R, [] { return game.state == Walking; }, "the menu does not close");
}
