#include <allegro.h>

#include <cstdlib>
#include <memory>

#include "game/shell/Colours.h"
#include "game/shell/FloatingText.h"
#include "game/shell/Game.h"
#include "game/shell/Input.h"
#include "game/shell/Ticks.h"
#include "game/world/EncounterZone.h"
#include "game/world/MapArea.h"

namespace {

constexpr double chancePerStep = 0.004;

void announceFight() {
    game.areaTitle = std::make_unique<FloatingText>();
    game.areaTitle->init(250, screenHeight() / 2, "  Fight it out!  ", colour::white, colour::yellow, 0);
    game.areaTitle->outlineColour = colour::titleOutline;
    game.areaTitleTick = tickCounter;
}

}  // namespace

void MapArea::checkEncounter(int x, int y) {
    int col = 0, row = 0;
    probeTile(x, y, col, row);
    // No fights while a title floats: a new area's, or the last fight's banner.
    if (zones.empty() || game.areaTitle) return;
    game.encounterChance = static_cast<float>(game.encounterChance + chancePerStep);
    const EncounterZone* fighting = nullptr;
    for (const EncounterZone* zone : zones) {
        if (!zone->contains(col, row)) continue;
        const int draw = rand() % 1000;
        // A zone whose group ids name no group can never start a fight.
        if (game.encounterChance > draw + 0.5 && !fighting && !input.held(Action::AvoidFights) && !zone->groups.empty())
            fighting = zone;
    }
    if (!fighting) return;
    game.encounterChance = 0.0f;
    announceFight();
    game.savedMusicPos = midi_pos;
    fighting->startBattle();
}
