/*
 * Ties one run of the game to live play, a recording or a replay through state shared by the whole
 * file. prepareInputSession comes first: it sets the mode, the seed and the start time that
 * sessionSeed, applySessionSettings and sessionTime read later. beginInputSession needs
 * game.config in place, and hooks into the tick input, as an observer that writes lines or as a
 * reader that supplies them. endInputSession closes a recording.
 */
#include "game/shell/InputRecordingSession.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "game/shell/Config.h"
#include "game/shell/Game.h"
#include "game/shell/Input.h"
#include "game/shell/InputEvents.h"
#include "game/shell/InputRecording.h"
#include "game/shell/InputReplay.h"
#include "game/shell/Ticks.h"

namespace {

InputSession session = InputSession::Live;
bool prepared = false;
unsigned seed = 0;
long long startTime = 0;
int clockSpeed = 60;
std::string recordPath;
std::FILE* recordFile = nullptr;
std::unique_ptr<TickLineWriter> writer;
std::unique_ptr<InputReplay> replay;

void stopRecording() {
    setTickInputObserver(nullptr);
    if (recordFile) std::fclose(recordFile);
    recordFile = nullptr;
}

// Every line reaches the file at once, so that a crash leaves the ticks up
// to it. A recording that can no longer be written ends, and says so once;
// the game plays on.
void write(const std::string& text) {
    // With no file open this does nothing, so recordTick and endInputSession may still call it
    // after a failed write has ended the recording.
    if (!recordFile || text.empty()) return;
    // fputs may only fill the stream's buffer; a full disk can show up first in fflush, so both
    // must succeed.
    if (std::fputs(text.c_str(), recordFile) >= 0 && std::fflush(recordFile) == 0) return;
    std::fprintf(stderr, "Frostmoot06: cannot write the recording %s any further (%s); it stops here.\n",
                 recordPath.c_str(), std::strerror(errno));
    stopRecording();
}

void recordTick(int tick, const TickInput& input) { write(writer->line(tick, input)); }

void replayTick(TickInput& input) {
    // The player's own presses are not played: they would only fill the ring.
    dropInputEvents();
    replay->read(tickCounter, input);
    if (replay->finishedBy(tickCounter)) game.quitRequested = true;
}

bool openRecording(const std::string& path, std::string& problem) {
    recordFile = std::fopen(path.c_str(), "w");
    if (recordFile) return true;
    problem = "cannot write the recording " + path + ": " + std::strerror(errno);
    return false;
}

bool loadReplay(const std::string& path, std::string& problem) {
    Recording recording;
    if (!readRecording(path, recording, problem)) {
        problem = "cannot replay " + problem;
        return false;
    }
    if (recording.cutShort)
        std::fprintf(stderr,
                     "Frostmoot06: %s has no end line (the session it recorded did not end normally): it is "
                     "replayed up to tick %d, the last it holds\n",
                     path.c_str(), recording.lastTick);
    // Copied out before the recording is moved into the replay below. These replace the clock
    // values prepareInputSession has just set.
    seed = recording.settings.seed;
    startTime = recording.settings.startTime;
    clockSpeed = recording.settings.clockSpeed;
    replay = std::make_unique<InputReplay>(std::move(recording));
    return true;
}

void beginRecording() {
    clockSpeed = game.config->clockSpeed;
    writer = std::make_unique<TickLineWriter>(clockSpeed);
    // The settings go in before the observer is set, so that they precede every tick line.
    write(settingsText(recordedSettings(*game.config, seed, startTime)));
    setTickInputObserver(recordTick);
}

void beginReplay() {
    const RecordedSettings& wanted = replay->settings();
    if (game.config->screenWidth != wanted.screenWidth || game.config->screenHeight != wanted.screenHeight)
        std::fprintf(stderr, "Frostmoot06: the recording's screen of %d x %d cannot be shown here; the replay may "
                     "go another way.\n", wanted.screenWidth, wanted.screenHeight);
    setTickInputReader(replayTick);
    // replayTick checks for the end only when a tick is read; a recording whose last tick is
    // already reached quits here.
    if (replay->finishedBy(tickCounter)) game.quitRequested = true;
}

}  // namespace

bool prepareInputSession(InputSession wanted, const std::string& path, std::string& problem) {
    // A second call starts afresh: an open recording is closed and an earlier replay dropped
    // before the new mode is set.
    stopRecording();
    replay.reset();
    session = wanted;
    prepared = true;
    seed = static_cast<unsigned>(std::time(nullptr));
    startTime = static_cast<long long>(std::time(nullptr));
    recordPath = path;
    if (session == InputSession::Record) return openRecording(path, problem);
    if (session == InputSession::Replay) return loadReplay(path, problem);
    return true;
}

unsigned sessionSeed() {
    if (!prepared) seed = static_cast<unsigned>(std::time(nullptr));
    return seed;
}

void applySessionSettings(Config& config) {
    if (session == InputSession::Replay && replay) applyRecordedSettings(replay->settings(), config);
}

void beginInputSession() {
    // The file or replay is checked as well as the mode, since the mode stays set even when
    // preparing it failed.
    if (session == InputSession::Record && recordFile) beginRecording();
    if (session == InputSession::Replay && replay) beginReplay();
}

void endInputSession() {
    if (session != InputSession::Record) return;
    write(endLine(tickCounter));
    stopRecording();
}

std::time_t sessionTime() {
    if (session == InputSession::Live) return std::time(nullptr);
    // Whole seconds only: at a clock speed of 60, tick 150 gives the start plus 2.
    return static_cast<std::time_t>(startTime + tickCounter / clockSpeed);
}
