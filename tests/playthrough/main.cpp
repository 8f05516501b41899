// The playthrough: the real game, headless, played from New on the title
// menu to the ending's return to the title menu by a simple player. It walks
// routes found on the maps' walls, talks to the people who move the story,
// opens the chests it can reach, saves and loads once in each area, and
// fights every battle with Attack. It fails, naming the place, when the game
// cannot be finished.
//
//   playthrough --game-dir DIR [--seed S] [--no-save-checks] [--verbose]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "Atlas.h"
#include "Journey.h"
#include "Log.h"
#include "Pilot.h"
#include "Session.h"

namespace {

// Who moves the story on at each stage; the last one's scene ends the game.
const std::vector<std::string> storyGoals = {
    "Elder Joradn",  // 0: the welcome; the beast blocks the cavern road
    "Cave Beast",    // 1: the scripted battle in the cavern; the rock fall opens
    "Caravan Master",  // 2: the raiders in the dunes; the way north opens
    "Gate Guardian",   // 3: the final battle at the Star Gate, then the ending
};

struct Options {
    std::string gameDir;
    unsigned seed = 1;
    bool checkSaves = true;
};

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--game-dir" && i + 1 < argc) options.gameDir = argv[++i];
        else if (arg == "--seed" && i + 1 < argc) options.seed = static_cast<unsigned>(std::stoul(argv[++i]));
        else if (arg == "--no-save-checks") options.checkSaves = false;
        else if (arg == "--verbose") playlog::enable(true);
        else throw std::runtime_error("usage: playthrough --game-dir DIR [--seed S] [--no-save-checks] [--verbose]");
    }
    if (options.gameDir.empty()) throw std::runtime_error("--game-dir is needed");
    return options;
}

// The game ends the program on a file it cannot load; that is a failed
// playthrough, whatever the exit status the game chose.
bool finished = false;
void refuseEarlyExit() {
    if (finished) return;
    std::fprintf(stderr, "FAILED: the game ended the program during the playthrough\n");
    std::fflush(stderr);
    _exit(3);
}

void report(const Session& session, const Figures& figures, const Journey& journey) {
    const long long ticks = session.ticks();
    std::printf("Played %lld ticks (%lld:%02lld at 60 ticks a second)\n", ticks,
                ticks / 3600, ticks / 60 % 60);
    std::printf("  battles: %d (won %d, lost %d), %lld ticks in battle; %lld ticks of messages on screen\n",
                figures.battles, figures.won, figures.lost, figures.battleTicks, figures.readingTicks);
    std::printf("  defeats reloaded: %d; healing items used: %d; rests at save points: %d\n", journey.defeats(),
                figures.healed, journey.rests());
    std::printf("  saved games: %d made at save points, %d loaded and checked\n", journey.saves(),
                journey.loadsChecked());
}

void reportParty(const PartySummary& party) {
    std::printf("  party at the end:");
    for (const auto& [name, level] : party.levels) std::printf(" %s level %d,", name.c_str(), level);
    std::printf(" gold %d, story stage %d\n", party.gold, party.storyStage);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Options options = parse(argc, argv);
        Session session(options.gameDir);
        std::atexit(refuseEarlyExit);
        Atlas atlas;
        session.startRun();
        atlas.read();
        session.endRun();
        srand(options.seed);
        Figures figures;
        Pilot pilot(session, figures);
        Journey journey(session, atlas, pilot, storyGoals, options.checkSaves, options.seed);
        try {
            journey.play();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "FAILED after %lld ticks: %s\n", session.ticks(), error.what());
            report(session, figures, journey);
            reportParty(journey.party());
            finished = true;
            return 1;
        }
        std::printf("Finished: from New to the ending's return to the title menu\n");
        report(session, figures, journey);
        reportParty(journey.party());
        finished = true;
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "FAILED: %s\n", error.what());
        finished = true;
        return 2;
    }
}
