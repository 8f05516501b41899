/*
 * Reads the arguments from left to right into a CommandLine, giving up at the first that does not
 * fit, and holds the usage text.
 */
#include "game/shell/CommandLine.h"

#include <cstring>

namespace {

bool sessionOption(const char* word, InputSession& session) {
    if (std::strcmp(word, "--record-input") == 0) session = InputSession::Record;
    else if (std::strcmp(word, "--replay-input") == 0) session = InputSession::Replay;
    else return false;
    return true;
}

}  // namespace

// After a false return, line may still hold what earlier arguments set; problem is written only
// then.
bool readCommandLine(int argc, const char* const* argv, CommandLine& line, std::string& problem) {
    line = CommandLine();
    for (int i = 1; i < argc; ++i) {
        InputSession session = InputSession::Live;
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            // The loop goes on, so a bad argument after --help still fails.
            line.help = true;
        } else if (!sessionOption(argv[i], session)) {
            problem = std::string("unknown argument '") + argv[i] + "'";
            return false;
        } else if (line.session != InputSession::Live) {
            problem = "one recording at a time: either --record-input or --replay-input, once";
            return false;
        } else if (i + 1 == argc || argv[i + 1][0] == '\0') {
            // The end is tested first because argv[argc] is null and must not be indexed.
            problem = std::string(argv[i]) + " needs the recording's file";
            return false;
        } else {
            line.session = session;
            // Steps past the file name, so even a file called --help is not read as an option.
            line.path = argv[++i];
        }
    }
    return true;
}

const char* commandLineUsage() {
    return "Usage: Frostmoot06                         play\n"
           "       Frostmoot06 --record-input FILE     play, and record every tick's input into FILE\n"
           "       Frostmoot06 --replay-input FILE     play FILE's session again, and quit at its end\n";
}
