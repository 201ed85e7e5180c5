/*
 * Tests StoreIniValues, which returns the given INI text with only the given settings stored. Each
 * case also reads the result back through IniValues and checks that every setting reads as
 * ValueAsRead of StorableIniValue of its value, so what a later read finds is the stored value
 * after its cleaning and cutting. The cases pin where missing keys and sections are placed, which
 * line breaks they take, and which bytes are left untouched.
 */
#include "scores/ini_edit.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scores/ini_values.hpp"

namespace scores {
namespace {

// One case of the table: rule names it in failure output, text is the input, settings are stored
// in their order, and expected is the whole output text.
struct EditCase {
  const char* rule;
  std::string text;
  std::vector<IniSetting> settings;
  std::string expected;
};

// Lets gtest name a failing case by its rule instead of printing its bytes.
void PrintTo(const EditCase& c, std::ostream* os) {
  *os << c.rule;
}

class StoreIniValuesTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(StoreIniValuesTest, ChangesOnlyWhatItStores) {
  const EditCase& c = GetParam();
  const std::string result = StoreIniValues(c.text, c.settings);
  EXPECT_EQ(result, c.expected) << c.rule;
  const IniValues read(result);
  for (const IniSetting& setting : c.settings) {
    // Comparing against the cleaned and cut value, not the raw setting, lets the cases with
    // control characters or over-long values pass the read-back check.
    EXPECT_EQ(read.Find(setting.Section, setting.Key), ValueAsRead(StorableIniValue(setting.Value)))
        << c.rule << ": " << setting.Section << "/" << setting.Key;
  }
}

const std::vector<IniSetting> kOne = {{"Najbod", "1", "5"}};
const std::string kLongValue(3000, 'a');
// The long value as a reader returns it: its first kMaxValueLength bytes.
const std::string kLongValueAsRead(kMaxValueLength, 'a');
const std::vector<IniSetting> kTwoSections = {{"Najbod", "1", "5"}, {"Najime", "1", "Ann"}};

// The NUL case traces as 4 bytes of "[x]\n", then the NUL, then 9 bytes of "[Najbod]\n", 14 in
// all; the new 13-byte section goes in before the NUL, giving 27. The empty-value case shows that
// a key added after a value on an unended last line ends that line but leaves the new last line
// unended.
INSTANTIATE_TEST_SUITE_P(
    Rules, StoreIniValuesTest,
    ::testing::Values(
        EditCase{"empty text gets the sections", "", kTwoSections,
                 "[Najbod]\n1=5\n[Najime]\n1=Ann\n"},
        EditCase{"value replaced in place, spacing kept", "[Najbod]\n1 =  7  \n", kOne,
                 "[Najbod]\n1 =  5  \n"},
        EditCase{"a value that reads the same is not touched", "[Najbod]\n1=\t5 \n", kOne,
                 "[Najbod]\n1=\t5 \n"},
        EditCase{"a long value whose first 2047 read the same is not cut",
                 "[N]\n1=" + kLongValue + "\n",
                 {{"N", "1", kLongValueAsRead}},
                 "[N]\n1=" + kLongValue + "\n"},
        EditCase{"names matched ignoring case", "[NAJBOD]\n1=7\n", kOne, "[NAJBOD]\n1=5\n"},
        EditCase{"the first duplicate is the one read and changed", "[Najbod]\n1=7\n1=8\n", kOne,
                 "[Najbod]\n1=5\n1=8\n"},
        EditCase{"missing key added after the section's last key, in its line breaks",
                 "[Najbod]\r\n2=7\r\n\r\n[x]\r\ny=1\r\n", kOne,
                 "[Najbod]\r\n2=7\r\n1=5\r\n\r\n[x]\r\ny=1\r\n"},
        EditCase{"missing key goes before a header without ]", "[Najbod]\n2=7\n[Najbod\n2=8\n",
                 kOne, "[Najbod]\n2=7\n1=5\n[Najbod\n2=8\n"},
        EditCase{"missing section goes after a header without ] at the end", "[Najbod", kOne,
                 "[Najbod\n[Najbod]\n1=5\n"},
        EditCase{"missing key in an empty section goes under its header", "[Najbod]\n[x]\n", kOne,
                 "[Najbod]\n1=5\n[x]\n"},
        EditCase{"missing section added at the end, last line ended first", "; top\r\n[x]\r\ny=1",
                 kOne, "; top\r\n[x]\r\ny=1\r\n[Najbod]\r\n1=5\r\n"},
        EditCase{"key and section added at the end of an unended file", "[Najbod]\n2=7",
                 kTwoSections, "[Najbod]\n2=7\n1=5\n[Najime]\n1=Ann\n"},
        EditCase{"an empty value gets the value before any key added after it",
                 "[Najbod]\n1=",
                 {{"Najbod", "1", "5"}, {"Najbod", "2", "6"}},
                 "[Najbod]\n1=5\n2=6"},
        EditCase{"line breaks and control characters stored as spaces",
                 "",
                 {{"Najime", "1", "Ann\r\n2=forged\x01"}},
                 "[Najime]\n1=Ann  2=forged \n"},
        EditCase{"other sections, comments and stray lines kept",
                 "# hi\n[a]\nk = v ; not a comment\nstray line\n[Najbod]\n1=7\n; end\n", kOne,
                 "# hi\n[a]\nk = v ; not a comment\nstray line\n[Najbod]\n1=5\n; end\n"},
        EditCase{"an open bracket at the end stays after the new section", "[x]\n[  \n", kOne,
                 "[x]\n[Najbod]\n1=5\n[  \n"},
        EditCase{"a header broken over lines is still the section", "[\n Najbod ]\n1=7\n", kOne,
                 "[\n Najbod ]\n1=5\n"},
        EditCase{"bytes after a NUL are kept after the new section",
                 std::string("[x]\n\0[Najbod]\n", 14), kOne,
                 std::string("[x]\n[Najbod]\n1=5\n\0[Najbod]\n", 27)},
        EditCase{"a UTF-8 signature stays first", "\xEF\xBB\xBF", kOne,
                 "\xEF\xBB\xBF[Najbod]\n1=5\n"}));

// A key named twice, with sections matched ignoring case, is stored once with the first setting's
// value, both when replacing a value and when adding the section to empty text.
TEST(StoreIniValuesRepeatTest, KeyNamedTwiceIsStoredOnceWithItsFirstValue) {
  const std::vector<IniSetting> twice = {{"Najbod", "1", "5"}, {"najbod", "1", "6"}};
  EXPECT_EQ(StoreIniValues("[Najbod]\n1=7\n", twice), "[Najbod]\n1=5\n");
  EXPECT_EQ(StoreIniValues("", twice), "[Najbod]\n1=5\n");
}

}  // namespace
}  // namespace scores
