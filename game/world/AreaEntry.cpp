/*
 * Switches the current area and replaces the floating title and music that go with it, doing
 * nothing when that area is already current.
 */
#include "game/world/AreaEntry.h"

#include <allegro.h>

#include <memory>

#include "game/shell/Colours.h"
#include "game/shell/FloatingText.h"
#include "game/shell/Game.h"
#include "game/shell/StateTrace.h"
#include "game/shell/Ticks.h"

void enterArea(int index) {
    // This comes before the comparison, so a bad index changes nothing while area 0 is current.
    if (index < 0 || index > 3) index = 0;
    if (index == game.areaIndex) return;
    game.areaIndex = index;
    game.areaTitle = std::make_unique<FloatingText>();
    game.areaTitle->init(100, screenHeight() / 2, game.areaTitles[index], colour::white, colour::blue, 5);
    game.areaTitle->outlineColour = colour::titleOutline;
    game.areaTitleTick = tickCounter;
    traceEvent("area", index);
    game.enterAreaMusic();
}
