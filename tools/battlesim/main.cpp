// battlesim: fights many battles with the real battle code, headless, and
// prints how the party fares.
//
//   battlesim --party FILE --group ID[,ID...] [--battles N] [--seed S]
//             [--game-dir DIR] [--carry] [--max-ticks T]
//
// FILE is a saved-game or new-game file (its PLAYER sections); the monster
// tables are read from DIR/data (default: the current folder). Several group
// ids are drawn by weight as a random encounter draws them. With --carry the
// party keeps its hit points, experience and levels from battle to battle and
// starts afresh only after a defeat (a run of battles without healing).
#include <allegro.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "PartyFile.h"
#include "Simulation.h"
#include "game/battle/Battle.h"
#include "game/data/Catalogue.h"
#include "game/data/MonsterGroup.h"
#include "game/party/Party.h"
#include "game/shell/Game.h"

namespace {

struct Options {
    std::string partyFile;
    std::vector<int> groupIds;
    int battles = 1000;
    unsigned seed = 1;
    std::string gameDir = ".";
    bool carry = false;
    int maxTicks = 60 * 60 * 10;
};

void usage() {
    fprintf(stderr,
            "usage: battlesim --party FILE --group ID[,ID...] [--battles N] [--seed S]\n"
            "                 [--game-dir DIR] [--carry] [--max-ticks T]\n");
}

int toInt(const std::string& text, const char* what) {
    size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || text.empty()) throw std::runtime_error(std::string("bad ") + what + ": '" + text + "'");
    return value;
}

Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) throw std::runtime_error("missing value after " + arg);
            return argv[++i];
        };
        if (arg == "--party") {
            options.partyFile = next();
        } else if (arg == "--group") {
            std::stringstream list(next());
            std::string id;
            while (std::getline(list, id, ',')) options.groupIds.push_back(toInt(id, "group id"));
        } else if (arg == "--battles") {
            options.battles = toInt(next(), "battle count");
        } else if (arg == "--seed") {
            options.seed = static_cast<unsigned>(toInt(next(), "seed"));
        } else if (arg == "--game-dir") {
            options.gameDir = next();
        } else if (arg == "--carry") {
            options.carry = true;
        } else if (arg == "--max-ticks") {
            options.maxTicks = toInt(next(), "tick limit");
        } else {
            throw std::runtime_error("unknown option '" + arg + "'");
        }
    }
    if (options.partyFile.empty() || options.groupIds.empty()) throw std::runtime_error("--party and --group are needed");
    if (options.battles < 1 || options.maxTicks < 1) throw std::runtime_error("--battles and --max-ticks must be positive");
    return options;
}

BITMAP* blankBackground(const char*) { return create_bitmap(1, 1); }

void startHeadless() {
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) throw std::runtime_error("cannot start Allegro");
    set_color_depth(32);
    _rgb_r_shift_32 = 16;
    _rgb_g_shift_32 = 8;
    _rgb_b_shift_32 = 0;
    _rgb_a_shift_32 = 24;
    loadBattleBackground = blankBackground;
}

struct Totals {
    int battles = 0, won = 0, lost = 0, escaped = 0, timedOut = 0;
    std::vector<int> ticks;
    long long damage = 0, levels = 0, hpLeftOnWin = 0, maxHpOnWin = 0;
    std::vector<int> streaks;  // --carry: battles won before each defeat
};

void add(Totals& totals, const BattleOutcome& outcome) {
    totals.battles += 1;
    totals.ticks.push_back(outcome.ticks);
    totals.damage += outcome.damageTaken;
    totals.levels += outcome.levelsGained;
    switch (outcome.result) {
        case Result::Won:
            totals.won += 1;
            totals.hpLeftOnWin += outcome.hpLeft;
            totals.maxHpOnWin += outcome.maxHp;
            break;
        case Result::Lost:
            totals.lost += 1;
            break;
        case Result::Escaped:
            totals.escaped += 1;
            break;
        case Result::TimedOut:
            totals.timedOut += 1;
            break;
    }
}

double percent(long long part, long long whole) { return whole ? 100.0 * part / whole : 0.0; }

void report(const Options& options, const PartyRecord& record, const Totals& totals, double seconds) {
    std::vector<int> ticks = totals.ticks;
    std::sort(ticks.begin(), ticks.end());
    double meanTicks = 0;
    for (int t : ticks) meanTicks += t;
    meanTicks /= ticks.size();
    printf("battlesim: %s (%zu members, levels", options.partyFile.c_str(), record.members.size());
    for (const MemberRecord& m : record.members) printf(" %d", m.level);
    printf(") against group");
    for (int id : options.groupIds) printf(" %d", id);
    printf(", %d battles, seed %u%s\n", totals.battles, options.seed, options.carry ? ", carrying hit points" : "");
    printf("  win rate        %6.1f %%  (lost %.1f %%, timed out %.1f %%)\n", percent(totals.won, totals.battles),
           percent(totals.lost, totals.battles), percent(totals.timedOut, totals.battles));
    printf("  battle length   mean %.0f ticks (%.1f s at 60 ticks/s), median %d, 90th percentile %d\n", meanTicks,
           meanTicks / 60.0, ticks[ticks.size() / 2], ticks[ticks.size() * 9 / 10]);
    printf("  damage taken    mean %.1f hit points per battle\n", static_cast<double>(totals.damage) / totals.battles);
    printf("  hit points left %6.1f %% of the party's maximum after a win\n",
           percent(totals.hpLeftOnWin, totals.maxHpOnWin));
    printf("  levels gained   mean %.3f per battle (all members together)\n",
           static_cast<double>(totals.levels) / totals.battles);
    if (options.carry) {
        double mean = 0;
        for (int s : totals.streaks) mean += s;
        if (!totals.streaks.empty()) mean /= totals.streaks.size();
        printf("  without healing %zu defeats; mean %.1f battles won in a row before one\n", totals.streaks.size(),
               mean);
    }
    printf("  speed           %.2f s, %.0f battles per second\n", seconds, totals.battles / seconds);
}

int run(int argc, char** argv) {
    Options options = parseOptions(argc, argv);
    startHeadless();
    PartyRecord record = readPartyFile(options.partyFile);
    if (chdir(options.gameDir.c_str()) != 0) throw std::runtime_error("cannot enter game folder '" + options.gameDir + "'");
    if (access("data/tally_ml.dat", R_OK) != 0 || access("data/tally_mg.dat", R_OK) != 0)
        throw std::runtime_error("no monster tables in '" + options.gameDir + "/data'");
    loadTables();
    std::vector<const MonsterGroup*> groups;
    for (int id : options.groupIds) {
        const MonsterGroup* group = findMonsterGroup(id);
        if (!group) throw std::runtime_error("no monster group with id " + std::to_string(id));
        groups.push_back(group);
    }
    game.areaIndex = record.areaIndex;
    srand(options.seed);
    Totals totals;
    Party* party = makeParty(record);
    int streak = 0;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < options.battles; ++i) {
        const MonsterGroup* group = drawGroup(groups);
        if (!options.carry) {
            delete party;
            party = makeParty(record);
        }
        BattleOutcome outcome = runBattle(party, *group, options.maxTicks);
        add(totals, outcome);
        if (!options.carry) continue;
        if (outcome.result == Result::Lost || outcome.result == Result::TimedOut) {
            totals.streaks.push_back(streak);
            streak = 0;
            delete party;
            party = makeParty(record);
        } else {
            streak += 1;
        }
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    game.party = nullptr;
    delete party;
    report(options, record, totals, seconds);
    freeTables();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        fprintf(stderr, "battlesim: %s\n", error.what());
        usage();
        return 1;
    }
}
