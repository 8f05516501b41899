// The input recording reader: a recording read whole (its settings, every
// tick's line and its end); one that reads is written again and reads back
// as the same recording, its bindings given to a configuration come out as
// they went in, and a replay hands out the same input at every tick it has a
// line for, and the tick after.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "game/shell/Config.h"
#include "game/shell/InputRecording.h"
#include "game/shell/InputReplay.h"

namespace {

void require(bool holds) {
    if (!holds) std::abort();
}

bool sameInput(const TickInput& a, const TickInput& b) {
    if (a.eventCount != b.eventCount || a.pad != b.pad || a.mouseX != b.mouseX || a.mouseY != b.mouseY) return false;
    for (int i = 0; i < a.eventCount; ++i)
        if (a.events[i].device != b.events[i].device || a.events[i].code != b.events[i].code ||
            a.events[i].down != b.events[i].down)
            return false;
    return true;
}

// The recording as the game would write it from the input it replays.
std::string writtenAgain(const Recording& recording) {
    std::string text = settingsText(recording.settings);
    TickLineWriter writer(recording.settings.clockSpeed);
    InputReplay replay(recording);
    for (const RecordedTick& line : recording.ticks) {
        TickInput input;
        replay.read(line.tick, input);
        text += writer.line(line.tick, input);
    }
    return text + endLine(recording.lastTick);
}

void expectSameReplay(const Recording& first, const Recording& second) {
    InputReplay one(first), other(second);
    for (const RecordedTick& line : first.ticks) {
        for (int tick : {line.tick, line.tick + 1}) {
            TickInput a, b;
            one.read(tick, a);
            other.read(tick, b);
            require(sameInput(a, b));
        }
    }
    require(first.lastTick == second.lastTick);
}

void expectBindingsKept(const RecordedSettings& settings) {
    Config config;
    applyRecordedSettings(settings, config);
    const RecordedSettings applied = recordedSettings(config, settings.seed, settings.startTime);
    require(settingsText(applied) == settingsText(settings));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startHeadless();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::writeFile("input.rec", data, size);
    Recording recording;
    std::string problem;
    if (!readRecording(path, recording, problem)) {
        require(problem.rfind(path + ": ", 0) == 0 && problem.size() > path.size() + 2);
        return 0;
    }
    Recording again;
    require(parseRecording(writtenAgain(recording), again, problem));
    require(settingsText(again.settings) == settingsText(recording.settings));
    expectSameReplay(recording, again);
    expectBindingsKept(recording.settings);
    return 0;
}
