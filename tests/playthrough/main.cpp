// The playthrough: the real game, headless, played from New on the title
// menu to the ending's return to the title menu by a simple player. It walks
// routes found on the maps' walls, talks to the people who move the story,
// opens the chests it can reach, saves and loads once in each area, and
// fights every battle with Attack. It fails, naming the place, when the game
// cannot be finished.
//
//   playthrough --game-dir DIR [--seed S] [--no-save-checks] [--verbose]
//               [--reaction T] [--step T] [--wait] [--parties DIR] [--defeat-limit N]
//
// Without --reaction and --step the player answers every command box at once.
// With either, the player plays at a person's pace, as the battle simulator's
// person: T ticks pass after a member's command box opens before the first
// key of its command (--reaction, default 90), each further key of the
// command follows T ticks after the last (--step, default 10); a badly hurt
// member gets a healing item or defends. That player also buys the best gear
// it can afford in each new shop (selling the gear nobody wears), keeps a
// few healing items, wears the best gear it finds, and rests at a save point
// when anyone is under 60 % of their hit points and before every story
// battle. --wait fights in Wait mode (the bars stand still while a command
// box is open); without it, in Active mode. --parties DIR writes the party
// into DIR as a saved game on arrival in each area and before each story
// battle, for the battle simulator. --defeat-limit N fails the playthrough
// at the party's fall after the Nth (default 3); each fall loads the last save.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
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
    bool personPaced = false;
    PlayerStyle style;
    bool wait = false;
    std::string partyFolder;
    int defeatLimit = 3;
};

int countValue(const std::string& text) {
    const int value = std::stoi(text);
    if (value < 0) throw std::runtime_error("--reaction, --step and --defeat-limit cannot be negative");
    return value;
}

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--game-dir" && i + 1 < argc) options.gameDir = argv[++i];
        else if (arg == "--seed" && i + 1 < argc) options.seed = static_cast<unsigned>(std::stoul(argv[++i]));
        else if (arg == "--no-save-checks") options.checkSaves = false;
        else if (arg == "--verbose") playlog::enable(true);
        else if (arg == "--reaction" && i + 1 < argc) {
            options.style.reactionTicks = countValue(argv[++i]);
            options.personPaced = true;
        } else if (arg == "--step" && i + 1 < argc) {
            options.style.stepTicks = countValue(argv[++i]);
            options.personPaced = true;
        } else if (arg == "--wait") options.wait = true;
        else if (arg == "--parties" && i + 1 < argc) options.partyFolder = argv[++i];
        else if (arg == "--defeat-limit" && i + 1 < argc) options.defeatLimit = countValue(argv[++i]);
        else
            throw std::runtime_error(
                "usage: playthrough --game-dir DIR [--seed S] [--no-save-checks] [--verbose]\n"
                "                   [--reaction T] [--step T] [--wait] [--parties DIR] [--defeat-limit N]");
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

void reportStoryBattles(const Journey& journey) {
    for (const auto& [name, tries] : journey.storyBattles()) {
        if (tries > 0) std::printf("  story battle %s: won at try %d\n", name.c_str(), tries);
        else std::printf("  story battle %s: not won in %d tries\n", name.c_str(), -tries);
    }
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
        const std::string partyFolder =
            options.partyFolder.empty() ? "" : std::filesystem::absolute(options.partyFolder).string();
        Session session(options.gameDir);
        if (options.wait) session.config().battleMode = BattleMode::Wait;
        std::atexit(refuseEarlyExit);
        Atlas atlas;
        session.startRun();
        atlas.read();
        session.endRun();
        srand(options.seed);
        Figures figures;
        Pilot pilot(session, figures);
        if (options.personPaced) pilot.setPersonPace(options.style);
        Journey journey(session, atlas, pilot, storyGoals, options.checkSaves, options.seed);
        journey.keepPartiesIn(partyFolder);
        journey.allowDefeats(options.defeatLimit);
        try {
            journey.play();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "FAILED after %lld ticks: %s\n", session.ticks(), error.what());
            report(session, figures, journey);
            reportStoryBattles(journey);
            reportParty(journey.party());
            finished = true;
            return 1;
        }
        std::printf("Finished: from New to the ending's return to the title menu\n");
        report(session, figures, journey);
        reportStoryBattles(journey);
        reportParty(journey.party());
        finished = true;
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "FAILED: %s\n", error.what());
        finished = true;
        return 2;
    }
}
