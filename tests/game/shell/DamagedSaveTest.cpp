// The shipped new-game file, standing in the village as a player's save,
// damaged in many ways and loaded from the title menu as a player loads it:
// the slot list calls it damaged and Enter does not load it, or Enter brings
// the title menu back with "The saved game is damaged.", or the map. The file
// never changes.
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
#include "game/data/SaveSlots.h"
#include "game/menu/SlotList.h"
#include "game/party/Party.h"
#include "game/shell/Colours.h"
#include "game/shell/FrameLoop.h"
#include "game/shell/Game.h"
#include "game/shell/GameEnd.h"
#include "game/shell/ParticleField.h"
#include "game/shell/Ticks.h"
#include "game/shell/TitleButton.h"
#include "game/shell/TitleScreen.h"
#include "game/world/MapArea.h"
#include "game/world/MessageBox.h"
#include "support/CaseNames.h"
#include "support/FileBytes.h"
#include "support/RecordFields.h"
#include "support/HeadlessAllegro.h"

namespace {

namespace fs = std::filesystem;

using Field = RecordField;

enum class Damage { Cut, Flip, Field, Length };
enum class CutAt { Byte, Third, Half, LastByte };
// What the player sees, by how far the load gets: the slot list refuses the file, the list accepts
// it but loading fails, or the village opens.
enum class Shown { DamagedSlot, TitleMessage, Map };

struct SaveCase {
    Damage damage;
    int at;             // the byte (Cut, Flip) or the field (Field, Length); -1: the items' count
    int step;           // Flip: every step-th byte from `at` on
    const char* text;   // Field: the new text
    CutAt cutAt;        // Cut: where, when not at a fixed byte
    Shown shown;
};

void PrintTo(const SaveCase& c, std::ostream* out) {
    switch (c.damage) {
    case Damage::Cut:
        *out << (c.cutAt == CutAt::Byte    ? casenames::of("cut at", c.at)
                 : c.cutAt == CutAt::Third ? casenames::of("cut at a third")
                 : c.cutAt == CutAt::Half  ? casenames::of("cut at the half")
                                           : casenames::of("cut before the last byte"));
        break;
    case Damage::Flip: *out << casenames::of("flip from", c.at, "every", c.step); break;
    case Damage::Field:
        *out << (c.at < 0 ? casenames::of("item count", c.text) : casenames::of("field", c.at, c.text));
        break;
    case Damage::Length: *out << casenames::of("length of field", c.at, "beyond the file"); break;
    }
}

// The case's damage done to a whole save.
std::string damaged(const std::string& whole, const SaveCase& c) {
    std::string data = whole;
    // The fields are read from the undamaged save, so their indexes hold whatever the case then
    // does to the bytes.
    std::vector<Field> fields = recordFieldsOf(whole);
    int index = c.at;
    // A negative index stands for the field right after the text "ITEMS". Were that text not
    // found, index would stay -1 and fields.at(index) below would throw instead of writing out of
    // bounds.
    if (c.damage == Damage::Field && index < 0) {
        for (size_t i = 0; i < fields.size(); ++i)
            if (fields[i].second == "ITEMS") {
                index = static_cast<int>(i) + 1;
                break;
            }
        EXPECT_GT(index, 0) << "the save has items";
    }
    switch (c.damage) {
    case Damage::Cut: {
        const size_t size = whole.size();
        // Integer division rounds down: a save of 1000 bytes is cut to 333 at a third, 500 at the
        // half and 999 before the last byte.
        const size_t at = c.cutAt == CutAt::Byte    ? static_cast<size_t>(c.at)
                          : c.cutAt == CutAt::Third ? size / 3
                          : c.cutAt == CutAt::Half  ? size / 2
                                                    : size - 1;
        data = whole.substr(0, at);
        break;
    }
    case Damage::Flip:
        // Inverting all bits changes every byte it touches. flip(40, 41) hits bytes 40, 81, 122
        // and so on; the step must be above zero or the loop would not end.
        for (size_t i = c.at; i < data.size(); i += c.step) data[i] = static_cast<char>(~data[i]);
        break;
    case Damage::Field:
        // The kind stays 1, as villageSave gives every field, and the record is written anew
        // around the text. The file is therefore well formed and only the value is wrong.
        fields.at(index) = {1, c.text};
        data = bytesOfRecordFields(fields);
        break;
    case Damage::Length:
        data = withOverlongField(data, fields, index);
        break;
    }
    return data;
}

// A game folder of the shipped data (linked entry by entry) with a saved game
// of its own: slot 1 as the test writes it, the other slots empty.
class ShippedGameFolder {
public:
    // Makes the temporary folder the working directory, so the game's relative "./data/" paths
    // lead into it. The shipped data is listed after that change, so its path must be absolute.
    explicit ShippedGameFolder(const std::string& data) {
        char here[PATH_MAX];
        previous = getcwd(here, sizeof here) ? here : ".";
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/fm_damaged_save_XXXXXX";
        path = mkdtemp(pattern);
        EXPECT_EQ(0, chdir(path.c_str()));
        mkdir("data", 0755);
        for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
            const std::string name = entry.path().filename().string();
            // rfind from position 0 is a test for the prefix. Saves are not linked, because
            // writing to a link would change the file it names.
            if (name == "tally_old.dat" || name.rfind("tally_slot", 0) == 0) continue;
            EXPECT_EQ(0, symlink(entry.path().c_str(), ("data/" + name).c_str())) << name;
        }
    }
    ~ShippedGameFolder() {
        // The working directory goes back first, so the process does not stand in a folder that is
        // being deleted.
        EXPECT_EQ(0, chdir(previous.c_str()));
        // With an error code remove_all reports a failure there instead of throwing out of the
        // destructor.
        std::error_code error;
        fs::remove_all(path, error);  // the links only, not what they name
    }
    // A copy would change directory back and delete the same folder a second time.
    ShippedGameFolder(const ShippedGameFolder&) = delete;
    ShippedGameFolder& operator=(const ShippedGameFolder&) = delete;

private:
    std::string path;
    std::string previous;
};

// The title menu as the resource loading leaves it, the shipped tables loaded.
class DamagedSave : public ::testing::TestWithParam<SaveCase> {
protected:
    // Builds by hand the globals that the title menu needs. A skip happens before the folder is
    // made, and TearDown takes the null folder as the sign that there is nothing to undo.
    void SetUp() override {
        const std::string data = shippedGameData();
        if (data.empty() || !fs::exists(data + "/tally_new.dat") || !fs::exists(data + "/areas/village.dat"))
            GTEST_SKIP() << "the game data is not built (FM_DATA off)";
        folder = std::make_unique<ShippedGameFolder>(data);
        headless::resetInput();
        // A fixed seed gives every case the same sequence from rand().
        srand(11);
        mouse_x = mouse_y = mouse_b = 0;
        game.quitRequested = false;
        game.areaTitle.reset();
        game.messageBox = std::make_unique<MessageBox>();
        freeTables();
        loadTables();
        makeTitleEffects();
        makeTitleButtons();
        game.eventLogo = create_bitmap(640, 480);
        clear_to_color(game.eventLogo, colour::magenta);
        game.titleImage = create_bitmap(640, 480);
        clear_to_color(game.titleImage, pack(200, 200, 200));
        buffer = create_bitmap(640, 480);
        clear_bitmap(buffer);
        game.state = TitleMenu;
        // A held picture at full alpha, with no choice pending, so the first click is not mixed up
        // with a fade still running.
        game.fadeDirection = Hold;
        game.fadeAlpha = 255;
        game.titleChoice = -1;
    }
    // Globals outlive the test, so each is reset or nulled here. The session ends before the
    // tables are freed, and the folder goes last, so that all of this still runs inside it.
    void TearDown() override {
        if (!folder) return;
        endSession();
        game.party = std::make_unique<Party>();
        game.messageBox.reset();
        game.snow.reset();
        game.description.reset();
        game.areaTitle.reset();
        game.titleMessage.clear();
        for (Owned<TitleButton>& button : game.titleButtons) button.reset();
        destroy_bitmap(game.eventLogo);
        destroy_bitmap(game.titleImage);
        destroy_bitmap(buffer);
        game.eventLogo = game.titleImage = buffer = nullptr;
        mouse_x = mouse_y = mouse_b = 0;
        key[KEY_ENTER] = key[KEY_R] = 0;
        freeTables();
        folder.reset();
    }

    void tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            headless::nextTick();
            update();
        }
    }
    // Holds the key for one tick, then waits out any fade it began: a full fade takes 102 ticks
    // and turns to Hold at 104, so 110 are enough.
    void press(int k) {
        key[k] = 1;
        tick();
        key[k] = 0;
        tick(110);
    }

    // The new game's file standing on tile (24, 16) of the village, every
    // field a plain text as the game writes its saves.
    static std::string villageSave() {
        // Reads through the linked data, so it may be called only after SetUp has made the folder
        // the working directory.
        std::vector<Field> fields = recordFieldsOf(fileBytes("./data/tally_new.dat"));
        EXPECT_GT(fields.size(), 30u);
        // Field 0 is the path of the map, fields 1 and 2 the tile's column and row. The cases that
        // damage these fields rely on that order.
        fields.at(0).second = "./data/areas/village.dat";
        fields.at(1).second = "24";
        fields.at(2).second = "16";
        for (Field& f : fields) f.first = 1;
        return bytesOfRecordFields(fields);
    }

    // The screen's mean brightness, 0 to 255.
    int brightness() const {
        long long sum = 0;
        for (int y = 0; y < buffer->h; ++y)
            for (int x = 0; x < buffer->w; ++x) {
                const int p = getpixel(buffer, x, y);
                // The weights add up to 1000, so grey keeps its value: (200, 200, 200) counts as
                // 200.
                sum += (getr(p) * 299 + getg(p) * 587 + getb(p) * 114) / 1000;
            }
        return static_cast<int>(sum / (buffer->w * buffer->h));
    }

    std::unique_ptr<ShippedGameFolder> folder;
};

TEST_P(DamagedSave, IsCalledDamagedOrLoadsAndTheFileStaysAsItIs) {
    const SaveCase& c = GetParam();
    // The damaged bytes are kept to be compared with the file at the end.
    const std::string bytes = damaged(villageSave(), c);
    ASSERT_TRUE(writeBytes(saveSlotPath(1), bytes)) << saveSlotPath(1);

    // Load on the title menu, then Enter on slot 1.
    mouse_x = 320;
    mouse_y = 255 + 40;
    // A click is one tick with the button down; the ticks after its release let the menu change to
    // the slot list.
    mouse_b = 1;
    tick();
    mouse_b = 0;
    tick(110);
    // These two must stop the test on failure, since the next line reads the slot list.
    ASSERT_EQ(LoadSlots, game.state);
    ASSERT_NE(nullptr, game.slotList);
    // Compared as two truth values, so a slot wrongly called damaged fails the case just as a
    // missed one does.
    const bool listedDamaged = game.slotList->summary(1).state == SlotSummary::State::Damaged;
    EXPECT_EQ(c.shown == Shown::DamagedSlot, listedDamaged);
    press(KEY_ENTER);
    switch (c.shown) {
    case Shown::DamagedSlot:
        EXPECT_EQ(LoadSlots, game.state) << "a damaged slot never loads";
        EXPECT_EQ(nullptr, game.mapArea);
        // The list must still answer after refusing Enter: R leads back to the title within one
        // tick.
        key[KEY_R] = 1;
        tick();
        key[KEY_R] = 0;
        EXPECT_EQ(TitleMenu, game.state);
        break;
    case Shown::TitleMessage:
        EXPECT_EQ(TitleMenu, game.state);
        EXPECT_EQ("The saved game is damaged.", game.titleMessage);
        EXPECT_EQ(nullptr, game.mapArea);
        // No party or an empty one will do, but members left from a half-read save will not.
        EXPECT_TRUE(!game.party || game.party->memberCount() == 0);
        EXPECT_FALSE(game.quitRequested);
        break;
    case Shown::Map:
        // Fatal checks guard the pointers that the following lines read through.
        ASSERT_EQ(Walking, game.state);
        ASSERT_NE(nullptr, game.mapArea);
        EXPECT_STREQ("./data/areas/village.dat", game.mapArea->fileName);
        ASSERT_NE(nullptr, game.party);
        EXPECT_GT(game.party->memberCount(), 0);
        EXPECT_NE(nullptr, game.party->leader);
        tick(200);  // the map fades in and the party stands
        EXPECT_EQ(Walking, game.state);
        // brightness() reads the buffer, so a frame has to be drawn into it first.
        drawFrame();
        EXPECT_GT(brightness(), 30) << "the map is not dark";
        break;
    }
    EXPECT_EQ(bytes, fileBytes(saveSlotPath(1))) << "loading never changes the file";
}

// The argument's type picks the overload: an int is a fixed byte, a CutAt a place that depends on
// the save's size. Members a kind of damage does not use stay zero or empty.
SaveCase cut(int at, Shown shown) { return {Damage::Cut, at, 0, "", CutAt::Byte, shown}; }
SaveCase cut(CutAt at, Shown shown) { return {Damage::Cut, 0, 0, "", at, shown}; }
SaveCase flip(int from, int step, Shown shown) { return {Damage::Flip, from, step, "", CutAt::Byte, shown}; }
SaveCase field(int index, const char* text, Shown shown) {
    return {Damage::Field, index, 0, text, CutAt::Byte, shown};
}
SaveCase length(int index, Shown shown) { return {Damage::Length, index, 0, "", CutAt::Byte, shown}; }

constexpr Shown listed = Shown::DamagedSlot;
constexpr Shown message = Shown::TitleMessage;
constexpr Shown map = Shown::Map;

INSTANTIATE_TEST_SUITE_P(
    VillageSave, DamagedSave,
    ::testing::Values(
        cut(0, listed), cut(2, listed), cut(12, listed), cut(30, listed), cut(CutAt::Third, listed),
        cut(CutAt::Half, listed), cut(CutAt::LastByte, listed),
        flip(3, 7, listed), flip(30, 7, listed), flip(40, 41, listed),
        field(0, "./data/areas/none.dat", listed), field(0, "./data/tally_ml.dat", message),
        field(7, "./data/images/none.bmp", listed),
        field(1, "200000000", map), field(2, "-2147483648", map), field(3, "-7", map),
        field(4, "2147483647", map), field(5, "99", map), field(9, "-2147483648", map),
        field(18, "2147483647", map), field(20, "2147483647", map), field(-1, "2000000000", listed),
        length(1, listed)));

}  // namespace
