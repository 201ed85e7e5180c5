/*
 * Checks ParseScore, which turns a stored score's text into an int32 or gives nothing. The
 * accepted forms are decimal or hex after an optional sign and leading spaces, with hex marked by
 * $, x, X, 0x or 0X. The rejected forms include stray characters, tabs, trailing spaces, a sign
 * after the hex mark and values outside int32. ScoreFromText gives the same numbers but throws a
 * common::Error that quotes the text instead of giving nothing.
 */
#include "scores/score_text.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "common/error.hpp"

namespace scores {
namespace {

struct ScoreCase {
  const char* text;
  std::optional<std::int32_t> score;
};

// The text is printed quoted and escaped, so cases such as "", "   " and "\t12" can be told apart
// in the output.
void PrintTo(const ScoreCase& c, std::ostream* os) {
  *os << ::testing::PrintToString(std::string(c.text));
}

class ScoreTextTest : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(ScoreTextTest, ReadsTheNumberOrNothing) {
  EXPECT_EQ(ParseScore(GetParam().text), GetParam().score) << '"' << GetParam().text << '"';
}

// The lowest value is written as -2147483647 - 1 so that the literal stays an int. Both int32
// limits are reached in decimal and in hex.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ScoreTextTest,
    ::testing::Values(ScoreCase{"1000", 1000}, ScoreCase{"0", 0}, ScoreCase{"007", 7},
                      ScoreCase{"   42", 42}, ScoreCase{"+5", 5}, ScoreCase{"-5", -5},
                      ScoreCase{"$1F", 31}, ScoreCase{"$ff", 255}, ScoreCase{"x1f", 31},
                      ScoreCase{"X10", 16}, ScoreCase{"0x10", 16}, ScoreCase{"0X10", 16},
                      ScoreCase{"-0x10", -16}, ScoreCase{"-$10", -16},
                      ScoreCase{"2147483647", 2147483647},
                      ScoreCase{"-2147483648", -2147483647 - 1}, ScoreCase{"$7FFFFFFF", 2147483647},
                      ScoreCase{"-$80000000", -2147483647 - 1}));

// -$80000000 is accepted but $80000000 is not, so the allowed size of the number depends on its
// sign and only the negative side reaches 2^31. The case "1f" fails because hex digits need one of
// the marks.
INSTANTIATE_TEST_SUITE_P(
    NotNumbers, ScoreTextTest,
    ::testing::Values(ScoreCase{"", std::nullopt}, ScoreCase{"   ", std::nullopt},
                      ScoreCase{"-", std::nullopt}, ScoreCase{"$", std::nullopt},
                      ScoreCase{"0x", std::nullopt}, ScoreCase{"x", std::nullopt},
                      ScoreCase{"12a", std::nullopt}, ScoreCase{"1 2", std::nullopt},
                      ScoreCase{"12 ", std::nullopt}, ScoreCase{"\t12", std::nullopt},
                      ScoreCase{"1.5", std::nullopt}, ScoreCase{"--1", std::nullopt},
                      ScoreCase{"$-1", std::nullopt}, ScoreCase{"1f", std::nullopt},
                      ScoreCase{"abc", std::nullopt}, ScoreCase{"2147483648", std::nullopt},
                      ScoreCase{"-2147483649", std::nullopt}, ScoreCase{"$80000000", std::nullopt},
                      ScoreCase{"99999999999999999999", std::nullopt}));

// "$1F" shows that ScoreFromText reads the same forms as ParseScore; "lots" shows that a rejected
// text appears quoted in the exception's message.
TEST(ScoreFromTextTest, NamesTheStoredTextInItsError) {
  EXPECT_EQ(ScoreFromText("$1F"), 31);
  try {
    ScoreFromText("lots");
    FAIL() << "no error";
  } catch (const common::Error& error) {
    EXPECT_STREQ(error.what(), "'lots' is not a valid integer value");
  }
}

}  // namespace
}  // namespace scores
