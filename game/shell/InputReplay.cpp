#include "game/shell/InputReplay.h"

void InputReplay::read(int tick, TickInput& input) {
    input = TickInput();
    const std::vector<RecordedTick>& ticks = recording_.ticks;
    // Lines of ticks never asked for still leave the pad and the mouse as they were.
    while (next_ < ticks.size() && ticks[next_].tick <= tick) {
        const RecordedTick& line = ticks[next_++];
        pad_ = line.pad;
        mouseX_ = line.mouseX;
        mouseY_ = line.mouseY;
        if (line.tick != tick) continue;
        for (const InputEvent& event : line.events) input.add(event);
    }
    input.pad = pad_;
    input.mouseX = mouseX_;
    input.mouseY = mouseY_;
}
