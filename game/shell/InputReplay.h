#pragma once

#include <cstddef>
#include <utility>

#include "game/shell/InputRecording.h"

// Hands a recording's ticks out again, one tick at a time, as the player's
// hands once gave them.
class InputReplay {
public:
    explicit InputReplay(Recording recording) : recording_(std::move(recording)) {}
    // The input of the tick (asked in increasing order of ticks): the
    // recorded events of its line, and the pad and the mouse as the last
    // line up to it left them.
    void read(int tick, TickInput& input);
    // The recording's last tick has been played once this tick has.
    bool finishedBy(int tick) const { return tick >= recording_.lastTick; }
    const RecordedSettings& settings() const { return recording_.settings; }
    int lastTick() const { return recording_.lastTick; }

private:
    Recording recording_;
    std::size_t next_ = 0;
    PadState pad_;
    int mouseX_ = 0, mouseY_ = 0;
};
