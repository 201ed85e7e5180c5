/*
 * Tests IniValues, which parses INI text and finds a value by section and key. The cases fix its
 * rules: names match ignoring case, blanks around a value drop, the first duplicate wins, sections
 * of one name merge, reading stops at a NUL, a header without ] hides the keys after it, and a
 * value is cut to 2047. ValueAsRead applies the same dropping and cutting to a single value.
 */
#include "scores/ini_values.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace scores {
namespace {

// value is nullopt where the key must not be found.
struct ReadCase {
  const char* rule;
  std::string text;
  const char* section;
  const char* key;
  std::optional<std::string> value;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.rule;
}

class IniValuesTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniValuesTest, ReadsAsTheProfileReaderDoes) {
  const ReadCase& c = GetParam();
  // Each case builds its own IniValues from its text, so no state carries over between cases.
  EXPECT_EQ(IniValues(c.text).Find(c.section, c.key), c.value) << c.rule;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, IniValuesTest,
    ::testing::Values(
        ReadCase{"plain", "[Najbod]\n1=5000\n", "Najbod", "1", "5000"},
        ReadCase{"names ignore case", "[NAJBOD]\n1=5\n", "najbod", "1", "5"},
        ReadCase{"missing key", "[Najbod]\n2=5\n", "Najbod", "1", std::nullopt},
        ReadCase{"missing section", "[Other]\n1=5\n", "Najbod", "1", std::nullopt},
        ReadCase{"CRLF leaves no CR", "[Najime]\r\n1=Ann\r\n2=Bo\r\n", "Najime", "1", "Ann"},
        ReadCase{"blanks dropped", "[Najime]\n1 =  \t Ann Lee \t \n", "Najime", "1", "Ann Lee"},
        ReadCase{"8-bit bytes kept", "[Najime]\r\n1=\x8A\xE8\x9A\r\n", "Najime", "1",
                 "\x8A\xE8\x9A"},
        ReadCase{"first duplicate wins", "[Najbod]\n1=7\n1=8\n", "Najbod", "1", "7"},
        ReadCase{"sections merge", "[Najbod]\n1=7\n[x]\n[najbod]\n2=8\n", "Najbod", "2", "8"},
        ReadCase{"comments skipped", ";1=9\n[Najbod]\n# 1=8\n  ; x\n1=7\n", "Najbod", "1", "7"},
        ReadCase{"a header without ] hides the keys after it", "[Najbod]\n1=7\n[Najbod\n2=8\n",
                 "Najbod", "2", std::nullopt},
        ReadCase{"line without = skipped", "[Najbod]\nhello\n1=7\n", "Najbod", "1", "7"},
        ReadCase{"keys outside sections", "1=9\n[Najbod]\n", "Najbod", "1", std::nullopt},
        ReadCase{"reading stops at NUL", std::string("[Najbod]\n1=7\0\n2=8\n", 18), "Najbod", "2",
                 std::nullopt},
        ReadCase{"UTF-8 signature skipped", "\xEF\xBB\xBF[Najbod]\n1=7\n", "Najbod", "1", "7"},
        ReadCase{"open bracket takes the next line", "[\nNajbod]\n1=7\n", "Najbod", "1", "7"},
        ReadCase{"cut to 2047", "[Najime]\n1=" + std::string(3000, 'a') + "\n", "Najime", "1",
                 std::string(2047, 'a')}));

// Blanks drop before the cut: 2046 a's, two spaces and b make 2049 bytes, and the cut to 2047
// leaves the a's and one space, which stays because dropping has already happened.
TEST(ValueAsReadTest, DropsBlanksThenCuts) {
  EXPECT_EQ(ValueAsRead(" \tAnn \t"), "Ann");
  EXPECT_EQ(ValueAsRead(std::string(2046, 'a') + "  b"), std::string(2046, 'a') + " ");
}

}  // namespace
}  // namespace scores
