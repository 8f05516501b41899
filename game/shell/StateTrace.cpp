/*
 * Writes one-line events to standard output behind a single switch, which starts off and is set
 * from the environment, so events traced before that call are dropped.
 */
#include "game/shell/StateTrace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/shell/GameState.h"

namespace {

bool traceOn = false;

}  // namespace

// The names are string literals, so a caller may keep the pointer and must not free it.
const char* gameStateName(int state) {
    switch (state) {
        case Title: return "Title";
        case Walking: return "Walking";
        case InMenu: return "InMenu";
        case BattleIntro: return "BattleIntro";
        case InBattle: return "InBattle";
        case BattleOutro: return "BattleOutro";
        case SavePrompt: return "SavePrompt";
        case PartyDead: return "PartyDead";
        case GameOver: return "GameOver";
        case GameOverFade: return "GameOverFade";
        case MapTransition: return "MapTransition";
        case TitleMenu: return "TitleMenu";
        case Dialogue: return "Dialogue";
        case RunningSequence: return "RunningSequence";
        case Options: return "Options";
        case LoadSlots: return "LoadSlots";
        case SaveSlots: return "SaveSlots";
        default: return "Unknown";
    }
}

void enableStateTraceFromEnvironment() {
    const char* value = std::getenv("FROSTMOOT_TRACE");
    // An unset variable gives null, which must not reach strcmp; "1" alone turns tracing on, while
    // "01" or "true" leaves it off.
    traceOn = value && std::strcmp(value, "1") == 0;
}

void traceEvent(const char* what, int value) {
    if (!traceOn) return;
    std::printf("%s %d\n", what, value);
    // Output to a pipe is held back in blocks, so without the flush a waiting reader would get the
    // line late.
    std::fflush(stdout);
}

void traceEvent(const char* what, int first, int second) {
    if (!traceOn) return;
    std::printf("%s %d %d\n", what, first, second);
    std::fflush(stdout);
}

bool stateTraceOn() { return traceOn; }
