// Sequence commands for music, the music volume and the screen fade.
#include <allegro.h>

#include "game/sequence/SequenceCommand.h"
#include "game/sequence/SequenceSteps.h"
#include "game/shell/Config.h"
#include "game/shell/Game.h"
#include "game/shell/Music.h"

namespace {

const int volumeStep = 5;

int configuredMusicVolume() { return game.config ? game.config->musicVolume : 255; }

void applyVolume(int volume) {
    game.midiVolume = volume;
    set_volume(-1, volume);
}

// One step of the volume toward the target, never above the configured volume
// on the way up.
int volumeToward(int volume, int target) {
    if (volume < configuredMusicVolume() && volume < target - volumeStep) return volume + volumeStep;
    if (volume > volumeStep && volume > target + volumeStep) return volume - volumeStep;
    return target;
}

}  // namespace

namespace sequencestep {

void playMusic(SequenceCommand& command) {
    replaceMusic(command.text.c_str());
    command.done = true;
}

void areaMusic(SequenceCommand& command) {
    game.enterAreaMusic();
    command.done = true;
}

void fadeVolume(SequenceCommand& command) {
    command.b -= command.c;
    if (command.b <= 0 || command.c <= 0) {  // no step would never end: settle at once
        applyVolume(command.a);
        command.done = true;
        return;
    }
    applyVolume(volumeToward(game.midiVolume, command.a));
}

// The screen stays dark (HoldFaded) until a FadeScreenIn.
void fadeScreenOut(SequenceCommand& command) {
    game.fadeDirection = FadeOut;
    if (game.fadeAlpha > 10) return;
    game.fadeDirection = HoldFaded;
    command.done = true;
}

void fadeScreenIn(SequenceCommand& command) {
    game.fadeDirection = FadeIn;
    if (game.fadeAlpha < 255) return;
    game.fadeDirection = Hold;
    command.done = true;
}

}  // namespace sequencestep
