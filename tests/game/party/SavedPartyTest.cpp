// A party built from a saved game's record gives the same record back, with
// the members' sheets or (for the battle simulator) without them.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "game/party/SavedParty.h"
#include "game/data/ItemKind.h"
#include "support/MapAreaFixture.h"

namespace {

// Fills the record's fixed arrays from lists. Nothing checks the lengths here, so neither list may
// be longer than its array; the callers pass 13 numbers and 5 worn ids.
SavedMember member(const std::string& name, std::vector<int> numbers, std::vector<int> worn) {
    SavedMember saved;
    saved.spriteFile = "./data/images/hero.bmp";
    saved.name = name;
    std::copy(numbers.begin(), numbers.end(), saved.numbers);
    std::copy(worn.begin(), worn.end(), saved.worn);
    return saved;
}

// Carried items in the order a record lists them: consumables, weapons, armour.
SavedGameRecord partyRecord() {
    SavedGameRecord record;
    record.gold = 340;
    // Not 0, so that a leader index lost on the way would show up as a difference.
    record.leaderIndex = 1;
    record.members = {member("Caspar", {50, 80, 5, 12, 15, 9, 0, 4, 21, 29, 3, 300, 410}, {20, 0, 30, 0, 0}),
                      member("Melchior", {44, 70, 30, 40, 10, 8, 0, 5, 20, 41, 4, 280, 400}, {0, 0, 0, 0, 0})};
    // Id 1 appears twice because duplicates must survive as separate entries. The order matters
    // too, as the lists are compared element by element.
    record.itemIds = {1, 1, 2, 20, 30};
    // Zeros stand between the ids, so closing up the gaps would make the comparison fail.
    record.quickItemIds = {0, 1, 0, 2, 0, 1};
    return record;
}

// Whether the party is restored with each member's sheet or without.
struct SheetsCase {
    MemberSheets sheets;
};

void PrintTo(const SheetsCase& c, std::ostream* out) {
    *out << (c.sheets == MemberSheets::Load ? "Loaded" : "Skipped");
}

// The base is already a test fixture, so the parameter comes in through WithParamInterface instead
// of TestWithParam, which would bring in a second test base.
class SavedPartyTest : public MapAreaFixture, public testing::WithParamInterface<SheetsCase> {
protected:
    // The base sets up first, then the weapon and helmet that the record names as ids 20 and 30
    // join the game's items.
    void SetUp() override {
        MapAreaFixture::SetUp();
        addItem(20, Weapon);
        addItem(30, Helmet);
    }

    void addItem(int id, int kind) {
        Item* item = new Item;
        item->id = id;
        item->kind = kind;
        game.items.push_back(item);
    }
};

// Goes from record to party and back into a fresh record, so a value dropped by either direction
// shows as a difference.
TEST_P(SavedPartyTest, ARestoredPartyRecordsTheSameParty) {
    const SavedGameRecord record = partyRecord();
    Party party;
    restoreParty(record, party, GetParam().sheets);
    SavedGameRecord back;
    recordParty(party, back);

    EXPECT_EQ(record.gold, back.gold);
    EXPECT_EQ(record.leaderIndex, back.leaderIndex);
    EXPECT_EQ(record.itemIds, back.itemIds);
    EXPECT_EQ(record.quickItemIds, back.quickItemIds);
    // An assertion that stops the test, because the loop below indexes both member lists by the
    // same number.
    ASSERT_EQ(record.members.size(), back.members.size());
    for (size_t m = 0; m < record.members.size(); ++m) {
        SCOPED_TRACE(record.members[m].name);
        const SavedMember& want = record.members[m];
        const SavedMember& got = back.members[m];
        EXPECT_EQ(want.name, got.name);
        EXPECT_EQ(want.spriteFile, got.spriteFile);
        // Plain arrays would compare by address; copied into vectors they compare by value, and a
        // failure prints the numbers.
        EXPECT_EQ(std::vector<int>(std::begin(want.numbers), std::end(want.numbers)),
                  std::vector<int>(std::begin(got.numbers), std::end(got.numbers)));
        EXPECT_EQ(std::vector<int>(std::begin(want.worn), std::end(want.worn)),
                  std::vector<int>(std::begin(got.worn), std::end(got.worn)));
        // Checked in both directions: Load must give a sheet and Skip must leave it null, while
        // the file name above comes back either way.
        const bool hasSheet = party.members[m]->sprite.sheet != nullptr;
        EXPECT_EQ(GetParam().sheets == MemberSheets::Load, hasSheet);
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, SavedPartyTest,
                         testing::Values(SheetsCase{MemberSheets::Load}, SheetsCase{MemberSheets::Skip}));

}  // namespace
