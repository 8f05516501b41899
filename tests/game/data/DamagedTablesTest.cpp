// The shipped tables damaged at start-up, one at a time: cut short, with
// bytes inverted, with a field changed or claiming more bytes than the file
// holds. The game reads them and a new game starts, or it ends with status 1
// after saying which picture is missing.
#include <gtest/gtest.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/Catalogue.h"
#include "game/data/Item.h"
#include "game/data/MonsterGroup.h"
#include "game/data/MonsterType.h"
#include "game/party/Party.h"
#include "game/shell/Game.h"
#include "game/shell/GameEnd.h"
#include "game/shell/SaveAndLoad.h"
#include "game/world/MapArea.h"
#include "game/world/MessageBox.h"
#include "support/CaseNames.h"
#include "support/FileBytes.h"
#include "support/RecordFields.h"

namespace {

namespace fs = std::filesystem;

using Field = RecordField;

enum class Damage { Cut, Flip, Field, Length };
enum class Outcome { Runs, Ends };

struct TableCase {
    const char* table;  // the file's name in ./data
    Damage damage;
    int at;             // the byte (Cut, Flip) or the field (Field, Length)
    int step;           // Flip: every step-th byte from `at` on
    const char* text;   // Field: the new text
    Outcome outcome;
};

void PrintTo(const TableCase& c, std::ostream* out) {
    const std::string table = std::string(c.table).substr(0, std::string(c.table).rfind('.'));
    switch (c.damage) {
    case Damage::Cut: *out << casenames::of(table, "cut at", c.at); break;
    case Damage::Flip: *out << casenames::of(table, "flip from", c.at, "every", c.step); break;
    case Damage::Field: *out << casenames::of(table, "field", c.at, c.text); break;
    case Damage::Length: *out << casenames::of(table, "length of field", c.at, "beyond the file"); break;
    }
}

std::string damaged(const std::string& whole, const TableCase& c) {
    std::string data = whole;
    std::vector<Field> fields = recordFieldsOf(whole);
    switch (c.damage) {
    case Damage::Cut: data = whole.substr(0, c.at); break;
    case Damage::Flip:
        for (size_t i = c.at; i < data.size(); i += c.step) data[i] = static_cast<char>(~data[i]);
        break;
    case Damage::Field:
        fields.at(c.at) = {1, c.text};
        data = bytesOfRecordFields(fields);
        break;
    case Damage::Length:
        data = withOverlongField(data, fields, c.at);
        break;
    }
    return data;
}

// A game folder of the shipped data (linked entry by entry), but for one table,
// written as the test damages it.
class DamagedTables : public ::testing::TestWithParam<TableCase> {
protected:
    void SetUp() override {
        const std::string data = shippedGameData();
        if (data.empty() || !fs::exists(data + "/tally_ml.dat"))
            GTEST_SKIP() << "the game data is not built (FM_DATA off)";
        char here[PATH_MAX];
        previous = getcwd(here, sizeof here) ? here : ".";
        char pattern[] = "/tmp/fm_damaged_tables_XXXXXX";
        folder = mkdtemp(pattern);
        ASSERT_EQ(0, chdir(folder.c_str()));
        mkdir("data", 0755);
        const std::string table = GetParam().table;
        for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
            const std::string name = entry.path().filename().string();
            if (name == table || name == "tally_old.dat" || name.rfind("tally_slot", 0) == 0) continue;
            ASSERT_EQ(0, symlink(entry.path().c_str(), ("data/" + name).c_str())) << name;
        }
        const std::string whole = fileBytes(data + "/" + table);
        ASSERT_FALSE(whole.empty()) << table;
        const std::string bytes = damaged(whole, GetParam());
        FILE* out = std::fopen(("data/" + table).c_str(), "wb");
        ASSERT_NE(nullptr, out);
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
        freeTables();
        game.messageBox = std::make_unique<MessageBox>();
        game.party = std::make_unique<Party>();
    }
    void TearDown() override {
        if (folder.empty()) return;
        endSession();
        game.party = std::make_unique<Party>();
        game.messageBox.reset();
        freeTables();
        EXPECT_EQ(0, chdir(previous.c_str()));
        std::error_code error;
        fs::remove_all(folder, error);  // the links only, not what they name
    }

    std::string folder;
    std::string previous;
};

TEST_P(DamagedTables, TheGameRunsOnOrEndsSayingWhatIsMissing) {
    const TableCase& c = GetParam();
    if (c.outcome == Outcome::Ends) {
        // The message goes to the standard output; the check reads the error output.
        EXPECT_EXIT(
            {
                dup2(2, 1);
                loadTables();
                std::exit(0);
            },
            ::testing::ExitedWithCode(1), "ERROR:  Could not find/open '.*'");
        return;
    }
    loadTables();
    // Every record read can be drawn: a picture for each monster and item.
    for (const MonsterType* type : game.monsterTypes) EXPECT_NE(nullptr, type->image) << "monster " << type->id;
    for (const Item* item : game.items) EXPECT_NE(nullptr, item->icon) << "item " << item->id;
    for (const MonsterGroup* group : game.monsterGroups) {
        EXPECT_EQ(group->monsterIds.size(), group->monsterX.size()) << "group " << group->id;
        EXPECT_EQ(group->monsterIds.size(), group->monsterY.size()) << "group " << group->id;
    }
    // A new game starts on its map.
    ASSERT_EQ(LoadResult::Loaded, loadGame("./data/tally_new.dat"));
    ASSERT_NE(nullptr, game.mapArea);
    EXPECT_GT(game.party->memberCount(), 0);
    game.mapArea->update();
}

TableCase cut(const char* table, int at, Outcome o) { return {table, Damage::Cut, at, 0, "", o}; }
TableCase flip(const char* table, int from, int step, Outcome o) { return {table, Damage::Flip, from, step, "", o}; }
TableCase field(const char* table, int index, const char* text, Outcome o) {
    return {table, Damage::Field, index, 0, text, o};
}
TableCase length(const char* table, int index, Outcome o) { return {table, Damage::Length, index, 0, "", o}; }

constexpr Outcome runs = Outcome::Runs;
constexpr Outcome ends = Outcome::Ends;
const char* const ml = "tally_ml.dat";
const char* const mg = "tally_mg.dat";
const char* const inventory = "tally_inventory.dat";

INSTANTIATE_TEST_SUITE_P(
    ShippedTables, DamagedTables,
    ::testing::Values(cut(ml, 100, runs), cut(ml, 1, runs), flip(ml, 2, 5, ends),
                      field(ml, 1, "./data/images/none.bmp", ends), field(ml, 14, "2000000000", runs),
                      cut(mg, 50, runs), field(mg, 2, "2000000000", runs), flip(mg, 1, 3, runs),
                      cut(inventory, 200, runs), field(inventory, 7, "2000000000", runs),
                      length(inventory, 4, runs)));

}  // namespace
