/*
 * Carries out changed options on the running game through Allegro's volume calls and the shared
 * game object.
 */
#include "game/shell/LiveSettings.h"

#include <allegro.h>

#include "game/shell/Config.h"
#include "game/shell/Game.h"
#include "game/shell/Music.h"
#include "game/shell/StartUp.h"
#include "game/shell/WindowScale.h"

namespace {

class AllegroSettings : public SettingsEffects {
public:
    void musicVolume(int volume) override {
        // A scene that lowered the music has ended by the time a menu opens.
        game.midiVolume = volume;
        // The -1 leaves the other of Allegro's two volumes as it is.
        set_volume(-1, volume);
    }
    void soundVolume(int volume) override {
        set_volume(volume, -1);
        // Played after the change, so it sounds at the new level.
        playSoundEffect(game.hitSound);
    }
    bool showScreen(const Config& config) override { return switchScreen(config); }
    int shownScale() const override { return windowScale; }
};

}  // namespace

SettingsEffects& liveSettings() {
    static AllegroSettings settings;
    return settings;
}
