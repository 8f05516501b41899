/*
 * Checks that countedName joins a name and a count into an English phrase. A count of 1 gives an
 * article, while the other counts tried, 0 included, give the number and a plural.
 */
#include <gtest/gtest.h>

#include "game/shell/EnglishText.h"
#include "support/CaseNames.h"

namespace {

struct NameCase {
    const char* name;
    int count;
    const char* text;
};

class CountedName : public ::testing::TestWithParam<NameCase> {};

TEST_P(CountedName, ReadsAsEnglish) {
    EXPECT_EQ(GetParam().text, countedName(GetParam().name, GetParam().count));
}

void PrintTo(const NameCase& c, std::ostream* out) { *out << casenames::of(c.count, c.name); }

// Box takes "es" and Berry turns its y into "ies", but Ray, with a vowel before the y, takes a
// plain "s". Amber and Iron need "an", Snow needs "a".
INSTANTIATE_TEST_SUITE_P(Names, CountedName,
                         ::testing::Values(NameCase{"Snow Herb", 1, "a Snow Herb"},
                                           NameCase{"Amber Tonic", 1, "an Amber Tonic"},
                                           NameCase{"Iron Helm", 1, "an Iron Helm"},
                                           NameCase{"Snow Herb", 2, "2 Snow Herbs"},
                                           NameCase{"Star Elixir", 3, "3 Star Elixirs"},
                                           NameCase{"Brass Box", 2, "2 Brass Boxes"},
                                           NameCase{"Lucky Berry", 4, "4 Lucky Berries"},
                                           NameCase{"Amber Ray", 2, "2 Amber Rays"},
                                           NameCase{"Herb", 0, "0 Herbs"}));

}  // namespace
