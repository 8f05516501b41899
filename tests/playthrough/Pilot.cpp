#include "Pilot.h"

#include <allegro.h>

#include "Log.h"
#include "game/battle/Battle.h"
#include "game/data/Item.h"
#include "game/menu/GameMenu.h"
#include "game/menu/SavePromptScreen.h"
#include "game/menu/SlotList.h"
#include "game/party/Character.h"
#include "game/party/Party.h"
#include "game/data/StatBlock.h"
#include "game/shell/Game.h"
#include "game/shell/Ticks.h"
#include "game/world/Direction.h"
#include "game/world/MapArea.h"
#include "game/world/MessageBox.h"

namespace {

// Limits that only a stuck game reaches.
constexpr int stepTickLimit = 600;      // one tile is 8 ticks of walking
constexpr int playOutTickLimit = 60 * 60 * 10;
constexpr int battleTickLimit = 60 * 60 * 15;
// A reader turns a page after this many ticks with the page in full view.
constexpr int readingTicks = 30;

int arrowKey(int dir) {
    switch (dir) {
    case direction::Left: return KEY_LEFT;
    case direction::Right: return KEY_RIGHT;
    case direction::Up: return KEY_UP;
    default: return KEY_DOWN;
    }
}

// A person in the way waits a little and turns elsewhere; one who stands
// still for long is still gone well within this.
constexpr int personTickLimit = 400;

// Whether a person stands where the leader's next two-pixel step would go.
bool someoneAhead(int dir) {
    const MapArea& area = *game.mapArea;
    const Character* leader = game.party->leader;
    const int x = area.screenToMapX(leader->sprite.x), y = area.screenToMapY(leader->sprite.y);
    const int dx = dir == direction::Left ? -2 : dir == direction::Right ? 2 : 0;
    const int dy = dir == direction::Up ? -2 : dir == direction::Down ? 2 : 0;
    return area.someoneInTheWay(nullptr, x, y, x + dx, y + dy);
}

bool inBattle(int state) { return state == BattleIntro || state == InBattle || state == BattleOutro; }

void leaderPosition(int& x, int& y) {
    const Character* leader = game.party->leader;
    x = game.mapArea->screenToMapX(leader->sprite.x);
    y = game.mapArea->screenToMapY(leader->sprite.y);
}

bool levelUpsOwed() {
    for (const Character* member : game.party->members)
        if (member->stats->xp >= member->stats->xpNext && member->stats->level < 99) return true;
    return false;
}

bool hurt(const Character* member) { return member->stats->hp * 10 < member->stats->maxHp * 3; }

// A carried item that gives back hit points (and nothing for good).
Item* healingItem(const Party& party) {
    for (Item* item : party.distinctConsumables())
        if (item->bonuses->hp > 0 && item->bonuses->maxHp == 0) return item;
    return nullptr;
}

int indexOf(const std::vector<Character*>& members, const Character* member) {
    for (size_t i = 0; i < members.size(); ++i)
        if (members[i] == member) return static_cast<int>(i);
    return -1;
}

std::string stuckAt(const char* what) {
    return std::string(what) + " (state " + std::to_string(game.state) + ")";
}

}  // namespace

Tile Pilot::leaderTile() const {
    Tile tile;
    game.mapArea->leaderTile(tile.col, tile.row);
    return tile;
}

std::string Pilot::placeFile() const { return game.mapArea ? game.mapArea->fileName : ""; }

Pilot::Walked Pilot::follow(const std::vector<int>& steps) {
    for (int dir : steps) {
        lineUp();
        const Tile target = stepFrom(leaderTile(), dir);
        walkStep(target, dir);
        if (game.state == MapTransition) {
            playOut();
            return Walked::Teleported;
        }
        if (game.state == SavePrompt) return Walked::AtSavePoint;
    }
    return Walked::Arrived;
}

// A save point's question stops the leader where it asks, between two tiles;
// a step along one axis never mends the other, so the leader first walks the
// few pixels back onto the tile he stands on.
void Pilot::lineUp() {
    const Tile tile = leaderTile();
    int x = 0, y = 0;
    leaderPosition(x, y);
    const int goalX = tile.col * game.mapArea->mapSize().blockWidth;
    const int goalY = tile.row * game.mapArea->mapSize().blockHeight;
    if (x != goalX) walkStep(tile, x < goalX ? direction::Right : direction::Left);
    if (game.state == Walking && y != goalY) walkStep(tile, y < goalY ? direction::Down : direction::Up);
}

// One tile: the arrow key stays down until the leader stands exactly on the
// tile along the way he walks, through any fight the steps start.
void Pilot::walkStep(const Tile& target, int dir) {
    stepTarget_ = target;
    stepDir_ = dir;
    const int goalX = target.col * game.mapArea->mapSize().blockWidth;
    const int goalY = target.row * game.mapArea->mapSize().blockHeight;
    int lastX = -1, lastY = -1, still = 0;
    for (int i = 0; i < stepTickLimit; ++i) {
        session_.releaseKeys();
        if (inBattle(game.state)) {
            fight();
            tendWounds();
            continue;
        }
        if (game.state != Walking) return;
        int x = 0, y = 0;
        leaderPosition(x, y);
        const bool across = dir == direction::Left || dir == direction::Right;
        if (across ? x == goalX : y == goalY) return;
        // A wanderer in the way steps aside after a while; a wall never does.
        if (x == lastX && y == lastY && ++still > (someoneAhead(dir) ? personTickLimit : 20))
            throw std::runtime_error("a wall stops the leader at map pixel (" + std::to_string(x) + ", " +
                                     std::to_string(y) + ") of " + placeFile());
        if (x != lastX || y != lastY) still = 0;
        lastX = x;
        lastY = y;
        key[arrowKey(dir)] = 1;
        session_.tick();
    }
    throw std::runtime_error(stuckAt("a step never ends"));
}

void Pilot::finishStep() {
    if (game.state != Walking || stepDir_ == 0) return;
    walkStep(stepTarget_, stepDir_);
    if (game.state == MapTransition) playOut();
}

void Pilot::pressEnter() {
    session_.releaseKeys();
    key[KEY_ENTER] = 1;
    session_.tick();
    session_.releaseKeys();
    playOut();
}

void Pilot::playOut() {
    for (int i = 0; i < playOutTickLimit; ++i) {
        session_.releaseKeys();
        switch (game.state) {
        case Walking:
        case TitleMenu: return;
        case BattleIntro:
        case InBattle:
        case BattleOutro: fight(); continue;
        case Dialogue:
        case RunningSequence: messageKeys(); break;
        case SavePrompt: key[KEY_N] = 1; break;  // a save point on the way: walk on
        case InMenu: key[KEY_R] = i % 2; break;  // a shop or menu a scene opened: R, one level a press
        default: break;
        }
        session_.tick();
    }
    throw std::runtime_error(stuckAt("the game never hands the party back"));
}

// Enter for one tick once a page has been in full view for a while.
void Pilot::messageKeys() {
    const MessageBox* box = game.messageBox.get();
    if (!box || box->targetWidth <= 0) return;
    ++figures_.readingTicks;
    const bool settled = box->width == box->targetWidth && box->left == box->targetLeft;
    if (!settled) {
        lastPageTick_ = session_.ticks();
        return;
    }
    if (session_.ticks() - lastPageTick_ < readingTicks) return;
    key[KEY_ENTER] = 1;
    lastPageTick_ = session_.ticks();
}

void Pilot::fight() {
    ++figures_.battles;
    if (game.battle) {
        std::string party;
        for (const Character* m : game.party->members)
            party += " L" + std::to_string(m->stats->level) + " " + std::to_string(m->stats->hp) + "/" +
                     std::to_string(m->stats->maxHp);
        playlog::note("battle %d: group %d in %s;%s", figures_.battles, game.battle->group.id, placeFile().c_str(),
                      party.c_str());
    }
    const long long start = session_.ticks();
    if (personPaced_) person_ = std::make_unique<PersonAtBattle>(style_);
    for (int i = 0; i < battleTickLimit && inBattle(game.state); ++i) {
        if (personPaced_) personKeys();
        else battleKeys();
        session_.tick();
    }
    person_.reset();
    session_.releaseKeys();
    figures_.battleTicks += session_.ticks() - start;
    if (inBattle(game.state)) throw std::runtime_error("a battle never ends");
    if (game.state == PartyDead) {
        ++figures_.lost;
        goOverToTitle();
        throw PartyLost();
    }
    ++figures_.won;
}

// Attack with whoever is ready, the first monster as target; Enter on the
// tutorial and, once every level is taken, on the reward box.
void Pilot::battleKeys() {
    session_.releaseKeys();
    const Battle* battle = game.battle.get();
    if (game.state != InBattle || !battle) return;
    switch (battle->phase) {
    case Tutorial: key[KEY_ENTER] = session_.ticks() % 2; break;
    case Victory: key[KEY_ENTER] = !levelUpsOwed(); break;
    default:
        // A chooses Attack, a new press of A strikes the first monster.
        if (battle->activeMember) key[KEY_A] = session_.ticks() % 2;
        break;
    }
}

void Pilot::setPersonPace(const PlayerStyle& style) {
    personPaced_ = true;
    style_ = style;
}

// The tutorial's pages are turned as the quick player turns them; the
// commands come at the person's pace.
void Pilot::personKeys() {
    session_.releaseKeys();
    const Battle* battle = game.battle.get();
    if (game.state != InBattle || !battle) return;
    if (battle->phase == Tutorial) {
        key[KEY_ENTER] = session_.ticks() % 2;
        return;
    }
    person_->pressKeys(*battle, *game.party, tickCounter + 1);
}

void Pilot::goOverToTitle() {
    tickUntilStateIs(GameOver, 60 * 20, "the game-over screen never shows");
    for (int i = 0; i < 60 * 20 && game.state != TitleMenu; ++i) {
        session_.releaseKeys();
        // Presses, as a person makes them: the screen ignores a key held
        // since before it opened.
        key[KEY_ENTER] = game.state == GameOver && i % 2;
        session_.tick();
    }
    session_.releaseKeys();
    if (game.state != TitleMenu) throw std::runtime_error(stuckAt("the game-over screen never leaves"));
}

void Pilot::tickUntilStateIs(int state, int limit, const char* what) {
    if (!session_.tickUntil([state] { return game.state == state; }, limit))
        throw std::runtime_error(stuckAt(what));
}

void Pilot::chooseOnTitle(int button) {
    for (int i = 0; i < 60 * 30 && game.state == Title; ++i) {
        session_.releaseKeys();
        key[KEY_ENTER] = 1;
        session_.tick();
    }
    session_.releaseKeys();
    tickUntilStateIs(TitleMenu, 60, "the title menu never shows");
    // The button is held for a few ticks, as a click is; Load's slot list
    // opens on slot 1, which Enter loads.
    for (int i = 0; i < 60 * 30 && (game.state == TitleMenu || game.state == LoadSlots); ++i) {
        session_.releaseKeys();
        if (game.state == TitleMenu && i < 10) session_.pressTitleButton(button);
        if (game.state == LoadSlots) key[KEY_ENTER] = i % 2;
        session_.tick();
    }
    session_.releaseKeys();
    if (game.state != Walking || !game.mapArea) throw std::runtime_error(stuckAt("the chosen game never starts"));
}

bool Pilot::saveHere() {
    tickUntilStateIs(SavePrompt, 10, "the save point does not ask");
    // Y opens the slot list on slot 1 (the slot last loaded or saved), Enter
    // chooses it and Y answers "Overwrite?" when it holds a game.
    const auto noticeShown = [] {
        return game.state == SavePrompt && game.savePrompt &&
               game.savePrompt->step() == SavePromptScreen::Step::Notice;
    };
    for (int i = 0; i < 60 * 10 && game.savePrompt && !noticeShown(); ++i) {
        session_.releaseKeys();
        if (game.state == SavePrompt) key[KEY_Y] = 1;
        if (game.state == SaveSlots && game.slotList) key[game.slotList->askingOverwrite() ? KEY_Y : KEY_ENTER] = 1;
        session_.tick();
    }
    const bool written = noticeShown() && game.savePrompt->saveSucceeded();
    for (int i = 0; i < 60 * 10 && game.state == SavePrompt; ++i) {
        session_.releaseKeys();
        key[KEY_ENTER] = i % 2;
        session_.tick();
    }
    session_.releaseKeys();
    if (game.state != Walking) throw std::runtime_error(stuckAt("the save notice never closes"));
    return written;
}

void Pilot::tendWounds() {
    if (game.state != Walking || !game.party || !game.gameMenu) return;
    for (Character* member : game.party->members) {
        while (hurt(member)) {
            Item* item = healingItem(*game.party);
            if (!item) return;
            healWithMenu(member, item);
        }
    }
}

// M opens the menu; the member is shown with Left and Right; I lists the
// items; the cursor goes to the item; Enter picks it and Enter uses it on
// the shown member; R goes back, and back to the map.
void Pilot::healWithMenu(Character* member, Item* item) {
    const GameMenu& menu = *game.gameMenu;
    const std::vector<Character*>& members = game.party->members;
    const int before = game.party->count(item);
    holdUntil(KEY_M, [] { return game.state == InMenu; }, "the menu does not open");
    while (menu.shownCharacter != member) {
        const bool left = indexOf(members, member) < indexOf(members, menu.shownCharacter);
        const Character* shown = menu.shownCharacter;
        holdUntil(left ? KEY_LEFT : KEY_RIGHT, [&menu, shown] { return menu.shownCharacter != shown; },
                  "the menu does not show the next member");
    }
    holdUntil(KEY_I, [&menu] { return menu.mode == ItemList; }, "the item list does not open");
    for (;;) {
        int index = -1;
        for (size_t i = 0; i < menu.listItems.size(); ++i)
            if (menu.listItems[i] == item) index = static_cast<int>(i);
        if (index < 0) throw std::runtime_error("the item list lacks a carried item");
        if (index == menu.cursor) break;
        const int cursor = menu.cursor;
        holdUntil(index > cursor ? KEY_DOWN : KEY_UP, [&menu, cursor] { return menu.cursor != cursor; },
                  "the item list's cursor does not move");
    }
    pressUntil(KEY_ENTER, [&menu] { return menu.mode == ChooseUser; }, "the item is not picked");
    pressUntil(KEY_ENTER, [item, before] { return game.party->count(item) < before; }, "the item is not used");
    pressUntil(KEY_R, [] { return game.state == Walking; }, "the menu does not close");
    ++figures_.healed;
}

void Pilot::pressUntil(int which, const std::function<bool()>& done, const char* what) {
    keyUntil(which, true, done, what);
}

void Pilot::holdUntil(int which, const std::function<bool()>& done, const char* what) {
    keyUntil(which, false, done, what);
}

void Pilot::keyUntil(int which, bool letGoEveryOtherTick, const std::function<bool()>& done, const char* what) {
    for (int i = 0; i < 600; ++i) {
        session_.releaseKeys();
        if (done()) return;
        key[which] = letGoEveryOtherTick ? i % 2 : 1;
        session_.tick();
    }
    session_.releaseKeys();
    if (!done()) throw std::runtime_error(stuckAt(what));
}
