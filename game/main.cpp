#include <allegro.h>

#include <cstdio>
#include <string>

#include "game/shell/CommandLine.h"
#include "game/shell/FrameLoop.h"
#include "game/shell/InputRecordingSession.h"
#include "game/shell/StartUp.h"

namespace {

// An argument or a recording the program cannot follow ends it with this
// status, before any window opens.
const int refusedStatus = 2;

}  // namespace

int main(int argc, char** argv) {
    CommandLine line;
    std::string problem;
    if (!readCommandLine(argc, argv, line, problem)) {
        std::fprintf(stderr, "Frostmoot06: %s\n%s", problem.c_str(), commandLineUsage());
        return refusedStatus;
    }
    if (line.help) {
        std::printf("%s", commandLineUsage());
        return 0;
    }
    if (!prepareInputSession(line.session, line.path, problem)) {
        std::fprintf(stderr, "Frostmoot06: %s\n", problem.c_str());
        return refusedStatus;
    }
    startUp();
    beginInputSession();
    runFrameLoop();
    endInputSession();
    shutDown();
    return 0;
}
END_OF_MAIN()
