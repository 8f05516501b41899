#pragma once

#include <string>

#include "game/shell/InputRecordingSession.h"

// What the program was asked on its command line: nothing (play), or
// --record-input FILE, or --replay-input FILE.
struct CommandLine {
    InputSession session = InputSession::Live;
    std::string path;
    bool help = false;  // --help: the usage, and nothing played
};

// False, with what is wrong, for anything else than the above.
bool readCommandLine(int argc, const char* const* argv, CommandLine& line, std::string& problem);
// The lines that say how to start the program.
const char* commandLineUsage();
