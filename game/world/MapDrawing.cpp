#include <algorithm>
#include <utility>
#include <vector>

#include "game/party/Character.h"
#include "game/party/Party.h"
#include "game/party/Sprite.h"
#include "game/shell/Game.h"
#include "game/world/MapArea.h"
#include "game/world/MapPerson.h"
#include "game/world/TileMap.h"
#include "game/world/TreasureChest.h"

namespace {

// The leader walks the map only in these states; menus and battle
// transitions show the map without it.
bool leaderIsShown() {
    return game.state == Walking || game.state == MapTransition || game.state == Dialogue ||
           game.state == RunningSequence;
}

}  // namespace

void MapArea::draw(BITMAP* dest) {
    // Layer 0, then layer 1 keyed over it (layer 0 again when there is none).
    tileMap.drawGround(dest, camX, camY, viewX, viewY, viewW, viewH);
    if (savePoint) {
        savePoint->x = mapToScreenX(saveCol * tileMap.blockWidth() - 12);
        savePoint->y = mapToScreenY(saveRow * tileMap.blockHeight() - 16);
        savePoint->draw(dest);
    }
    for (TreasureChest* chest : chests) chest->sprite->drawAt(dest, mapToScreenX(chest->x), mapToScreenY(chest->y));
    drawPeopleAndLeader(dest);
}

// By their feet, from the top of the map down, so whoever stands lower is
// drawn over whoever stands higher; the leader goes after people whose feet
// are level with its own. Sorted here every frame: the people's list is only
// put in order one swap per tick.
void MapArea::drawPeopleAndLeader(BITMAP* dest) {
    Character* leader = party && leaderIsShown() ? party->leader : nullptr;
    std::vector<std::pair<int, MapPerson*>> byFeet;
    byFeet.reserve(people.size());
    for (MapPerson* person : people)
        byFeet.emplace_back(person->sprite->y + person->sprite->getFrameHeight(), person);
    std::stable_sort(byFeet.begin(), byFeet.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const int leaderFeet = leader ? screenToMapY(leader->sprite.y) + leader->sprite.getFrameHeight() : 0;
    for (const auto& [feet, person] : byFeet) {
        if (leader && feet > leaderFeet) {
            leader->draw(dest);
            leader = nullptr;
        }
        person->sprite->drawAt(dest, mapToScreenX(person->sprite->x), mapToScreenY(person->sprite->y));
    }
    if (leader) leader->draw(dest);
}
