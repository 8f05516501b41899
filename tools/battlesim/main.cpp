// battlesim: fights many battles with the real battle code, headless, and
// prints how the party fares.
//
//   battlesim --party FILE --group ID[,ID...] [--battles N] [--seed S]
//             [--game-dir DIR] [--carry N] [--max-ticks T] [--level L]
//             [--reaction T] [--step T] [--gear ID[,ID...]]
//             [--require-win-rate P] [--wait] [--speed slow|normal|fast]
//
// FILE is a saved-game or new-game file (its PLAYER sections); the monster
// tables are read from DIR/data (default: the current folder). Several group
// ids are drawn by weight as a random encounter draws them. With --carry N the
// party keeps its hit points, experience and levels from battle to battle
// (no healing) for runs of at most N battles, and starts afresh once a member
// has fallen: how many fights the party can walk into before it must rest.
// --level L first raises every member to level L with the game's level-up
// (the random gains drawn from the seed), as if it had fought its way there.
// --reaction T is the player's reaction time in ticks before each command
// (default 90, a second and a half; 0 answers at once); --step T the ticks
// between the further keys of one command (the target, the item, who takes
// it; default 10). The player heals a
// member under 30 % of its hit points with the party's items. --gear puts the
// listed items on the first member who may wear each, in place of what that
// member wore in the slot, as a player puts on what a shop sold.
// --wait fights in Wait mode (every bar stands still while a command box or
// list is open, so the person's reaction time costs nothing); without it the
// battles run in Active mode, as the game does with no [battle] settings.
// --speed sets how fast the bars fill (0.75, 1 or 1.5 times; normal).
// --require-win-rate P makes the run fail (exit status 2) when fewer than P %
// of the battles were won or any battle timed out: a balance check for scripts.
#include <allegro.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Simulation.h"
#include "game/battle/Battle.h"
#include "game/data/Catalogue.h"
#include "game/data/Item.h"
#include "game/data/MonsterGroup.h"
#include "game/data/SavedGameRecord.h"
#include "game/party/SavedParty.h"
#include "game/party/Character.h"
#include "game/party/Party.h"
#include "game/shell/Config.h"
#include "game/shell/Game.h"
#include "game/shell/GameEnd.h"
#include "game/shell/HeadlessStart.h"

namespace {

struct Options {
    std::string partyFile;
    std::vector<int> groupIds;
    int battles = 1000;
    unsigned seed = 1;
    std::string gameDir = ".";
    int carry = 0;  // battles per run without healing; 0 = every battle fresh
    int level = 0;
    int maxTicks = 60 * 60 * 10;
    PlayerStyle style;
    std::vector<int> gearIds;
    double requiredWinRate = -1;  // below 0: no requirement
    BattleMode mode = BattleMode::Active;
    BattleSpeed speed = BattleSpeed::Normal;
};

void usage() {
    fprintf(stderr,
            "usage: battlesim --party FILE --group ID[,ID...] [--battles N] [--seed S]\n"
            "                 [--game-dir DIR] [--carry N] [--max-ticks T] [--level L]\n"
            "                 [--reaction T] [--step T] [--gear ID[,ID...]]\n"
            "                 [--require-win-rate P] [--wait] [--speed slow|normal|fast]\n");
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

double toPercent(const std::string& text) {
    size_t used = 0;
    double value = -1;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || text.empty() || !(value >= 0 && value <= 100))
        throw std::runtime_error("bad win rate: '" + text + "' (a percentage from 0 to 100)");
    return value;
}

BattleSpeed toSpeed(const std::string& text) {
    if (text == "slow") return BattleSpeed::Slow;
    if (text == "normal") return BattleSpeed::Normal;
    if (text == "fast") return BattleSpeed::Fast;
    throw std::runtime_error("bad speed: '" + text + "' (slow, normal or fast)");
}

const char* speedName(BattleSpeed speed) {
    switch (speed) {
        case BattleSpeed::Slow: return "slow";
        case BattleSpeed::Fast: return "fast";
        case BattleSpeed::Normal: break;
    }
    return "normal";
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
        } else if (arg == "--level") {
            options.level = toInt(next(), "level");
        } else if (arg == "--carry") {
            options.carry = toInt(next(), "run length");
        } else if (arg == "--reaction") {
            options.style.reactionTicks = toInt(next(), "reaction time");
        } else if (arg == "--step") {
            options.style.stepTicks = toInt(next(), "step time");
        } else if (arg == "--gear") {
            std::stringstream list(next());
            std::string id;
            while (std::getline(list, id, ',')) options.gearIds.push_back(toInt(id, "item id"));
        } else if (arg == "--require-win-rate") {
            options.requiredWinRate = toPercent(next());
        } else if (arg == "--wait") {
            options.mode = BattleMode::Wait;
        } else if (arg == "--speed") {
            options.speed = toSpeed(next());
        } else if (arg == "--max-ticks") {
            options.maxTicks = toInt(next(), "tick limit");
        } else {
            throw std::runtime_error("unknown option '" + arg + "'");
        }
    }
    if (options.partyFile.empty() || options.groupIds.empty()) throw std::runtime_error("--party and --group are needed");
    if (options.carry < 0) throw std::runtime_error("--carry needs a positive run length");
    if (options.level > 99) throw std::runtime_error("--level is at most 99");
    if (options.style.reactionTicks < 0 || options.style.stepTicks < 0)
        throw std::runtime_error("--reaction and --step cannot be negative");
    if (options.battles < 1 || options.maxTicks < 1) throw std::runtime_error("--battles and --max-ticks must be positive");
    return options;
}

BITMAP* blankBackground(const char*) { return create_bitmap(1, 1); }

Config simulatorConfig;

// The battles need no pictures behind them.
void startSimulator() {
    if (startHeadless(simulatorConfig) != 0) throw std::runtime_error("cannot start Allegro");
    loadBattleBackground = blankBackground;
}

struct Totals {
    int battles = 0, won = 0, lost = 0, escaped = 0, timedOut = 0;
    std::vector<int> ticks;
    long long damage = 0, levels = 0, hpLeftOnWin = 0, maxHpOnWin = 0, itemsUsed = 0, xpOnWin = 0;
    std::vector<int> streaks;  // --carry: battles won before a member fell
};

void add(Totals& totals, const BattleOutcome& outcome) {
    totals.battles += 1;
    totals.ticks.push_back(outcome.ticks);
    totals.damage += outcome.damageTaken;
    totals.levels += outcome.levelsGained;
    totals.itemsUsed += outcome.itemsUsed;
    switch (outcome.result) {
        case Result::Won:
            totals.won += 1;
            totals.xpOnWin += outcome.xpPerMember;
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

void report(const Options& options, const SavedGameRecord& record, const Totals& totals, double seconds) {
    std::vector<int> ticks = totals.ticks;
    std::sort(ticks.begin(), ticks.end());
    double meanTicks = 0;
    for (int t : ticks) meanTicks += t;
    meanTicks /= ticks.size();
    printf("battlesim: %s (%zu members, levels", options.partyFile.c_str(), record.members.size());
    for (const SavedMember& m : record.members) printf(" %d", m.numbers[SavedMember::Level]);
    printf(", HP");
    for (const SavedMember& m : record.members) printf(" %d", m.numbers[SavedMember::MaxHp]);
    printf(") against group");
    for (int id : options.groupIds) printf(" %d", id);
    printf(", %d battles, seed %u%s, reaction %d ticks, step %d ticks, %s mode, %s speed\n", totals.battles,
           options.seed, options.carry ? ", carrying hit points" : "", options.style.reactionTicks,
           options.style.stepTicks, options.mode == BattleMode::Wait ? "Wait" : "Active", speedName(options.speed));
    printf("  win rate        %6.1f %%  (lost %.1f %%, timed out %.1f %%)\n", percent(totals.won, totals.battles),
           percent(totals.lost, totals.battles), percent(totals.timedOut, totals.battles));
    printf("  battle length   mean %.0f ticks (%.1f s at 60 ticks/s), median %d, 90th percentile %d\n", meanTicks,
           meanTicks / 60.0, ticks[ticks.size() / 2], ticks[ticks.size() * 9 / 10]);
    printf("  damage taken    mean %.1f hit points per battle\n", static_cast<double>(totals.damage) / totals.battles);
    printf("  hit points left %6.1f %% of the party's maximum after a win\n",
           percent(totals.hpLeftOnWin, totals.maxHpOnWin));
    printf("  levels gained   mean %.3f per battle (all members together)\n",
           static_cast<double>(totals.levels) / totals.battles);
    printf("  items used      mean %.2f per battle\n", static_cast<double>(totals.itemsUsed) / totals.battles);
    const int* first = record.members.front().numbers;
    const int xpToLevel = first[SavedMember::XpNext] - first[SavedMember::Xp];
    double xpPerWin = totals.won ? static_cast<double>(totals.xpOnWin) / totals.won : 0.0;
    if (xpPerWin > 0)
        printf("  fights per level %.1f (%d XP to the next level at %.1f XP a member per won battle)\n",
               xpToLevel / xpPerWin, xpToLevel, xpPerWin);
    if (options.carry) {
        double mean = 0;
        int whole = 0;
        for (int s : totals.streaks) {
            mean += s;
            if (s == options.carry) whole += 1;
        }
        if (!totals.streaks.empty()) mean /= totals.streaks.size();
        printf("  without healing mean %.1f battles won before a member falls; %.1f %% of %zu runs won all %d\n",
               mean, percent(whole, totals.streaks.size()), totals.streaks.size(), options.carry);
    }
    printf("  speed           %.2f s, %.0f battles per second\n", seconds, totals.battles / seconds);
}

// The party file's members, the statistics alone: they are never drawn.
std::unique_ptr<Party> makeParty(const SavedGameRecord& record) {
    auto party = std::make_unique<Party>();
    restoreParty(record, *party, MemberSheets::Skip);
    return party;
}

// The record of a party whose members have taken level-ups up to the level;
// their gear stays the record's.
SavedGameRecord raisedTo(const SavedGameRecord& record, int level) {
    std::unique_ptr<Party> party = makeParty(record);
    SavedGameRecord raised = record;
    for (size_t i = 0; i < party->members.size(); ++i) {
        Character* member = party->members[i];
        while (member->stats->level < level) member->levelUp();
        const SavedMember now = savedMember(*member);
        std::copy(std::begin(now.numbers), std::end(now.numbers), raised.members[i].numbers);
    }
    return raised;
}

std::unique_ptr<Party> makeGearedParty(const SavedGameRecord& record, const std::vector<int>& gearIds) {
    std::unique_ptr<Party> party = makeParty(record);
    for (int id : gearIds) {
        Item* item = findItem(id);
        if (!item) throw std::runtime_error("no item with id " + std::to_string(id));
        Character* wearer = nullptr;
        for (Character* member : party->members)
            if (!wearer && item->canBeUsedBy(member)) wearer = member;
        if (!wearer || !wearer->slotFor(item->kind))
            throw std::runtime_error("nobody can wear item " + std::to_string(id));
        wearer->equipIntoSlot(item);
        wearer->holdPointsToMaxima();
    }
    return party;
}

bool anyoneDown(const Party& party) {
    for (const Character* member : party.members) {
        if (member->stats->hp <= 0) return true;
    }
    return false;
}

bool meetsRequirement(const Options& options, const Totals& totals) {
    if (options.requiredWinRate < 0) return true;
    const double rate = percent(totals.won, totals.battles);
    if (rate >= options.requiredWinRate && totals.timedOut == 0) return true;
    fprintf(stderr, "battlesim: win rate %.1f %% with %lld timed out; required %.1f %% and none timed out\n", rate,
            static_cast<long long>(totals.timedOut), options.requiredWinRate);
    return false;
}

// A saved-game or new-game file, read as the game reads it.
SavedGameRecord readPartyFile(const std::string& path) {
    PACKFILE* file = pack_fopen(path.c_str(), "r");
    if (!file) throw std::runtime_error("cannot open party file '" + path + "'");
    SavedGameRecord record;
    const bool whole = readSavedGameRecord(file, record);
    pack_fclose(file);
    if (!whole) throw std::runtime_error("party file '" + path + "' is cut short");
    if (record.members.empty()) throw std::runtime_error("party file '" + path + "' has no PLAYER section");
    return record;
}

int run(int argc, char** argv) {
    Options options = parseOptions(argc, argv);
    startSimulator();
    simulatorConfig.battleMode = options.mode;
    simulatorConfig.battleSpeed = options.speed;
    SavedGameRecord record = readPartyFile(options.partyFile);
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
    if (options.level > 0) record = raisedTo(record, options.level);
    game.party = makeGearedParty(record, options.gearIds);
    int streak = 0;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < options.battles; ++i) {
        const MonsterGroup* group = drawGroup(groups);
        if (!options.carry) game.party = makeGearedParty(record, options.gearIds);
        BattleOutcome outcome = runBattle(*group, options.maxTicks, options.style);
        add(totals, outcome);
        if (!options.carry) continue;
        bool fell = outcome.result != Result::Won || anyoneDown(*game.party);
        if (!fell) streak += 1;
        if (fell || streak == options.carry) {
            totals.streaks.push_back(streak);
            streak = 0;
            game.party = makeGearedParty(record, options.gearIds);
        }
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    endSession();
    report(options, record, totals, seconds);
    freeTables();
    return meetsRequirement(options, totals) ? 0 : 2;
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
