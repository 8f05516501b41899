#include "game/shell/Fade.h"

#include <cstdlib>

#include "game/shell/Bitmaps.h"
#include "game/shell/Game.h"
#include "game/shell/Ticks.h"
#include "game/shell/WindowScale.h"

void stepFade() {
    if (game.fadeDirection == Hold) return;
    // A step every second tick: the difference must exceed 1.
    if (std::abs(tickCounter - game.lastFadeTick) <= 1) return;
    game.lastFadeTick = tickCounter;
    if (game.fadeDirection == FadeIn) game.fadeAlpha += 5;
    if (game.fadeDirection == FadeOut) game.fadeAlpha -= 5;
    if (game.fadeAlpha > 255) {
        game.fadeAlpha = 255;
        game.fadeDirection = Hold;
    } else if (game.fadeAlpha < 0) {
        game.fadeAlpha = 0;
        game.fadeDirection = Hold;
    }
}

bool fadeOutFinished() { return game.fadeDirection == FadeOut && game.fadeAlpha <= 0; }

void presentFrame(BITMAP* target) {
    // The battle cross-fades blend their two pictures themselves.
    bool darkened = game.fadeDirection != Hold && game.state != BattleIntro &&
                    game.state != BattleOutro;
    if (darkened) {
        // fadeBuffer is black here, so the picture is laid over black.
        set_trans_blender(0, 0, 0, game.fadeAlpha);
        draw_trans_sprite(game.fadeBuffer, buffer, 0, 0);
        showPicture(target, game.fadeBuffer);
        clear_bitmap(game.fadeBuffer);
    } else {
        showPicture(target, buffer);
    }
    fillBitmap(buffer, 0);
}
