#pragma once

struct Config;

// What a setting changed in the options does to the running game at once.
// The options screen calls it through this interface, so that its tests run
// headless with a stand-in that only records the calls.
class SettingsEffects {
public:
    virtual ~SettingsEffects() = default;
    virtual void musicVolume(int volume) = 0;
    // Sets the volume of sounds and plays a short one at it.
    virtual void soundVolume(int volume) = 0;
    // Shows the window (with its scale) or the full screen the record asks
    // for; false when the display refused it and the mode before is back.
    virtual bool showScreen(const Config& config) = 0;
    // How many times larger the window shows the picture now.
    virtual int shownScale() const = 0;
};

// The running game's: Allegro's volumes, a sound, the screen's mode.
SettingsEffects& liveSettings();
