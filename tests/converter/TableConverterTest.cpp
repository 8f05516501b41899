/*
 * Checks the table converter from its smallest step to a whole run: the output path, the split of
 * a line into plain and quoted fields, the reading of lines, and the record file itself. The first
 * two run one test over a table of cases; the others write files into a temporary folder and
 * compare what comes back.
 */
#include <gtest/gtest.h>

#include "converter/TableConverter.h"
#include "support/TempDir.h"
#include "support/CaseNames.h"

namespace {

// Takes numbers so that zero bytes can be listed; a string built from a plain literal would end at
// the first one.
std::string bytesOf(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values) bytes.push_back(char(v));
    return bytes;
}

struct PathCase {
    std::string input;
    std::string output;
};

class OutputNameTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(OutputNameTest, PutsTallyBeforeTheFileNameInItsFolder) {
    EXPECT_EQ(GetParam().output, outputPathFor(GetParam().input));
}

void PrintTo(const PathCase& c, std::ostream* out) {
    *out << (c.input.size() > 40 ? casenames::of("a path of", c.input.size(), "characters") : casenames::of(c.input));
}

// The last separator of either kind ends the folder, so a\b/c.csv is cut after the slash.
INSTANTIATE_TEST_SUITE_P(
    Paths, OutputNameTest,
    ::testing::Values(PathCase{"ml.csv", "tally_ml.csv"},
                      PathCase{"C:\\games\\fm\\ml.csv", "C:\\games\\fm\\tally_ml.csv"},
                      PathCase{"tables/ml.csv", "tables/tally_ml.csv"},
                      PathCase{"a\\b/c.csv", "a\\b/tally_c.csv"},
                      PathCase{"dir/", "dir/tally_"},
                      PathCase{std::string(300, 'd') + "/" + std::string(200, 'n') + ".csv",
                               std::string(300, 'd') + "/tally_" + std::string(200, 'n') + ".csv"}));

struct SplitCase {
    std::string line;
    std::vector<Field> fields;
};

class SplitLineTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitLineTest, SplitsAtCommasOutsideQuotes) { EXPECT_EQ(GetParam().fields, splitLine(GetParam().line)); }

void PrintTo(const SplitCase& c, std::ostream* out) {
    std::string words;
    for (char ch : c.line) words += ch == '"' ? " quote " : ch == ',' ? " comma " : std::string(1, ch);
    *out << casenames::of(words);
}

// An empty line is one empty field, and a trailing comma adds another. Doubled quotes stay
// doubled, and text between a closing quote and the comma is dropped. A quote inside a plain field
// still shields commas: a"b,c"d,e gives two fields, the first keeping its quotes.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitLineTest,
    ::testing::Values(
        SplitCase{"1,\"Herb leaf\",4", {{Plain, "1"}, {Quoted, "Herb leaf"}, {Plain, "4"}}},
        SplitCase{"\"a, b\",c", {{Quoted, "a, b"}, {Plain, "c"}}},
        SplitCase{"a,,b,", {{Plain, "a"}, {Plain, ""}, {Plain, "b"}, {Plain, ""}}},
        SplitCase{"", {{Plain, ""}}},
        SplitCase{"x,\"open", {{Plain, "x"}, {Quoted, ""}}},
        SplitCase{"\"say \"\"hi\"\"\"", {{Quoted, "say \"\"hi\"\""}}},
        SplitCase{"\"tail\"junk,z", {{Quoted, "tail"}, {Plain, "z"}}},
        SplitCase{"a\"b,c\"d,e", {{Plain, "a\"b,c\"d"}, {Plain, "e"}}}));

TEST(ReadLine, DropsLineFeedsAndTheCarriageReturnBeforeThem) {
    TempDir dir;
    dir.write("t.csv", "a,b\r\n\nlast");
    FILE* f = fopen(dir.file("t.csv").c_str(), "r");
    std::string line;
    std::vector<std::string> lines;
    while (readLine(f, line)) lines.push_back(line);
    fclose(f);
    EXPECT_EQ((std::vector<std::string>{"a,b", "", "last"}), lines);
}

TEST(ReadLine, AnEmptyLastLineIsNotALine) {
    TempDir dir;
    dir.write("t.csv", "a\n");
    FILE* f = fopen(dir.file("t.csv").c_str(), "r");
    std::string line;
    EXPECT_TRUE(readLine(f, line));
    EXPECT_FALSE(readLine(f, line));
    fclose(f);
}

TEST(ConvertFile, WritesEveryFieldOfEveryLineBesideTheInput) {
    TempDir dir;
    // The last line has no line feed and ends in 0xff, which equals EOF once held in a signed
    // char.
    dir.write("ml.csv", "1,\"Wolf pup\",4\r\n\n7\xff");
    ASSERT_EQ(ConversionResult::Converted, convertFile(dir.file("ml.csv")));
    // Each record is a kind byte (1 plain, 0 quoted), a two-byte length with the high byte first,
    // then the text. The empty line becomes 1, 0, 0.
    const std::string expected = bytesOf({1, 0, 1, '1', 0, 0, 8}) + "Wolf pup" +
                                 bytesOf({1, 0, 1, '4', 1, 0, 0, 1, 0, 2, '7', 0xff});
    EXPECT_EQ(expected, dir.read("tally_ml.csv"));
}

TEST(ConvertFile, AFieldTooLongForARecordWritesNothing) {
    TempDir dir;
    // The valid first line shows that one bad field keeps the whole table from being written.
    dir.write("big.csv", "ok\n" + std::string(size_t(maxFieldLength) + 1, 'x') + "\n");
    dir.write("tally_big.csv", "previous");
    EXPECT_EQ(ConversionResult::FieldTooLong, convertFile(dir.file("big.csv")));
    EXPECT_EQ("previous", dir.read("tally_big.csv"));

    dir.write("edge.csv", std::string(size_t(maxFieldLength), 'y'));
    EXPECT_EQ(ConversionResult::Converted, convertFile(dir.file("edge.csv")));
    // One field of the greatest length plus its three leading bytes.
    EXPECT_EQ(size_t(maxFieldLength) + 3, dir.read("tally_edge.csv").size());
}

TEST(ConvertFile, AMissingInputOrUnwritableOutputIsSkipped) {
    TempDir dir;
    EXPECT_EQ(ConversionResult::InputUnreadable, convertFile(dir.file("none.csv")));
    EXPECT_FALSE(dir.exists("tally_none.csv"));
    dir.write("t.csv", "a");
    // Calls convertTable directly because convertFile puts its output in the input's own folder,
    // which exists here.
    EXPECT_EQ(ConversionResult::OutputUnwritable, convertTable(dir.file("t.csv"), dir.file("no/such/dir.dat")));
}

}  // namespace
