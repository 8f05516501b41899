/*
 * Checks the record format byte by byte and then by reading it back. A field is a type byte, two
 * length bytes and the text; writer tests compare the raw bytes of a temporary file, while reader
 * tests put bytes into such a file and open it through Allegro's packfile calls. Cut-off fields,
 * overlong text and reads past the end are covered too.
 */
#include <gtest/gtest.h>

#include "common/RecordStream.h"
#include "support/TempDir.h"
#include "support/CaseNames.h"

namespace {

// Takes numbers, not a string literal, because the zero bytes of a header would end a literal
// early.
std::string bytesOf(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values) bytes.push_back(char(v));
    return bytes;
}

// The file is closed before it is read, since buffered bytes reach the disk only then.
template <typename Write>
std::string written(Write write) {
    TempDir dir;
    PACKFILE* out = pack_fopen(dir.file("f.dat").c_str(), "w");
    write(out);
    pack_fclose(out);
    return dir.read("f.dat");
}

struct IntCase {
    int value;
    std::string bytes;
};

class WriteIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(WriteIntTest, WritesDecimalTextAsAPlainField) {
    EXPECT_EQ(GetParam().bytes, written([](PACKFILE* f) { writeInt(f, GetParam().value); }));
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of IntCase.
void PrintTo(const IntCase& c, std::ostream* out) { *out << casenames::of("value", c.value); }

// The sign counts towards the length: -7 is stored as two characters.
INSTANTIATE_TEST_SUITE_P(Numbers, WriteIntTest,
                         ::testing::Values(IntCase{300, bytesOf({1, 0, 3, '3', '0', '0'})},
                                           IntCase{-7, bytesOf({1, 0, 2, '-', '7'})},
                                           IntCase{0, bytesOf({1, 0, 1, '0'})}));

TEST(RecordStream, WriteTextGivesTypeLengthAndBytes) {
    EXPECT_EQ(bytesOf({1, 0, 3, 'a', 'b', 'c'}), written([](PACKFILE* f) { writeText(f, "abc"); }));
    EXPECT_EQ(bytesOf({1, 0, 0}), written([](PACKFILE* f) { writeText(f, ""); }));
}

TEST(RecordStream, LengthIsStoredInBase255) {
    struct Case {
        size_t length;
        int high, low;
    };
    // The low byte runs from 0 to 254, so 254 still fits in it, 255 becomes 1, 0 and 300 becomes 1
    // * 255 + 45. The last case, 255 * 255 + 254 = 65279, is the longest length two such bytes can
    // hold.
    for (Case c : {Case{254, 0, 254}, Case{255, 1, 0}, Case{300, 1, 45}, Case{510, 2, 0},
                   Case{65279, 255, 254}}) {
        const std::string record = fieldRecord(Plain, std::string(c.length, 'x'));
        ASSERT_EQ(c.length + 3, record.size());
        // Without the cast a signed char would turn 255 into -1.
        EXPECT_EQ(c.high, (unsigned char)record[1]) << c.length;
        EXPECT_EQ(c.low, (unsigned char)record[2]) << c.length;
    }
}

// Uncut, 70000 would need a high byte of 274, which no byte can hold.
TEST(RecordStream, TextTooLongForTheFormatIsCutNotCorrupted) {
    const std::string record = fieldRecord(Plain, std::string(70000, 'x'));
    EXPECT_EQ(size_t(maxFieldLength) + 3, record.size());
    EXPECT_EQ(255, (unsigned char)record[1]);
    EXPECT_EQ(254, (unsigned char)record[2]);
}

TEST(RecordStream, ReadsBackWhatWasWrittenUntilTheEnd) {
    TempDir dir;
    const std::string longText(300, 'q');
    PACKFILE* out = pack_fopen(dir.file("f.dat").c_str(), "w");
    writeText(out, "abc");
    writeInt(out, -42);
    writeText(out, longText);
    writeText(out, "");
    pack_fclose(out);

    PACKFILE* in = pack_fopen(dir.file("f.dat").c_str(), "r");
    EXPECT_EQ("abc", readText(in));
    EXPECT_EQ(-42, readInt(in));
    EXPECT_EQ(longText, readText(in));
    // The empty field still has its three header bytes to read, so the end comes only after it.
    EXPECT_FALSE(pack_feof(in));
    EXPECT_EQ("", readText(in));
    EXPECT_TRUE(pack_feof(in));
    // Past the end the readers give the same answers as for an empty field; only pack_feof tells
    // the two apart.
    EXPECT_EQ("", readText(in));
    EXPECT_EQ(0, readInt(in));
    pack_fclose(in);
}

// The second read succeeds only if the first consumed exactly its own field.
TEST(RecordStream, QuotedFieldsReadLikePlainOnes) {
    TempDir dir;
    dir.write("f.dat", fieldRecord(Quoted, "Herb") + fieldRecord(Plain, "Herb"));
    PACKFILE* in = pack_fopen(dir.file("f.dat").c_str(), "r");
    EXPECT_EQ("Herb", readText(in));
    EXPECT_EQ("Herb", readText(in));
    pack_fclose(in);
}

TEST(RecordStream, AFieldCutOffGivesTheBytesThatWereThere) {
    TempDir dir;
    dir.write("f.dat", bytesOf({1, 0, 10, 'a', 'b'}));
    PACKFILE* in = pack_fopen(dir.file("f.dat").c_str(), "r");
    EXPECT_EQ("ab", readText(in));
    EXPECT_TRUE(pack_feof(in));
    pack_fclose(in);
}

// Whole fields, an empty one included, read as whole; a header or text cut
// by the end of the data, or no field at all, does not.
TEST(RecordStream, ReadWholeTextTellsACutFieldFromAWholeOne) {
    struct Case {
        const char* what;
        std::string bytes;
        bool whole;
        std::string text;
    } cases[] = {
        {"whole", fieldRecord(Plain, "Herb"), true, "Herb"},
        {"empty field", fieldRecord(Plain, ""), true, ""},
        {"text cut", bytesOf({1, 0, 10, 'a', 'b'}), false, "ab"},
        {"header cut", bytesOf({1, 0}), false, ""},
        {"no field", "", false, ""},
    };
    TempDir dir;
    for (const Case& c : cases) {
        dir.write("f.dat", c.bytes);
        PACKFILE* in = pack_fopen(dir.file("f.dat").c_str(), "r");
        // Starts filled, so the empty results show that a failed read also overwrites the old
        // text.
        std::string text = "left over";
        EXPECT_EQ(c.whole, readWholeText(in, text)) << c.what;
        EXPECT_EQ(c.text, text) << c.what;
        pack_fclose(in);
    }
}

TEST(RecordStream, ReadIntTakesTheLeadingNumber) {
    struct Case {
        const char* text;
        int value;
    };
    TempDir dir;
    // Leading blanks are skipped, and text without a number gives 0, just like a stored 0.
    for (Case c : {Case{"12abc", 12}, Case{"  -5", -5}, Case{"x", 0}, Case{"", 0}}) {
        dir.write("f.dat", fieldRecord(Plain, c.text));
        PACKFILE* in = pack_fopen(dir.file("f.dat").c_str(), "r");
        EXPECT_EQ(c.value, readInt(in)) << c.text;
        pack_fclose(in);
    }
}

}  // namespace
