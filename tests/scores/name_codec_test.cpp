/*
 * Tests converting player names between their stored bytes and the UTF-8 that is shown.
 * DecodeStoredName keeps a name as UTF-8 when all of it is valid UTF-8 (no overlong forms, no
 * surrogates) and otherwise reads every byte as Windows-1250. EncodeTypedName stores Windows-1250
 * bytes only when every character fits and those bytes would not read as UTF-8, so decoding what
 * it stores always gives the typed name back. FirstCharacters cuts a name to a count of characters
 * without splitting one.
 */
#include "scores/name_codec.hpp"

#include <gtest/gtest.h>

#include <string>

#include "scores/ini_values.hpp"

namespace scores {
namespace {

struct NameCase {
  const char* rule;
  std::string stored;
  std::string shown;
};

void PrintTo(const NameCase& c, std::ostream* os) {
  *os << c.rule;
}

class DecodeStoredNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(DecodeStoredNameTest, ShowsTheNameAsItWasMeant) {
  EXPECT_EQ(DecodeStoredName(GetParam().stored), GetParam().shown) << GetParam().rule;
}

INSTANTIATE_TEST_SUITE_P(
    Names, DecodeStoredNameTest,
    ::testing::Values(NameCase{"ASCII as it is", "Ana & Bo", "Ana & Bo"},
                      NameCase{"Windows-1250", "\xA3uka\x9A", "Łukaš"},
                      NameCase{"Windows-1250 again", "Ji\xF8\xED", "Jiří"},
                      NameCase{"every letter of the upper half",
                               "\x8A\x8C\x8D\x8E\x8F\x9A\x9C\x9D\x9E\x9F", "ŠŚŤŽŹšśťžź"},
                      NameCase{"signs and the last byte", "\x80\x84\x99\xA0\xFF", "€„™\u00A0˙"},
                      NameCase{"UTF-8 this game wrote before", "Łukaš", "Łukaš"},
                      NameCase{"UTF-8 beyond the code page", "Ἀθηνᾶ 😀", "Ἀθηνᾶ 😀"},
                      NameCase{"a byte that breaks UTF-8 makes it all Windows-1250", "Jiř\xED",
                               "JiĹ™í"},
                      NameCase{"an overlong form is no UTF-8", "\xC0\xAF", "ŔŻ"},
                      NameCase{"a surrogate is no UTF-8", "\xED\xA0\x80", "í\u00A0€"},
                      NameCase{"undefined bytes show as replacements", "\x81\x83\x88\x90\x98",
                               "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"}));

struct TypedCase {
  const char* rule;
  std::string typed;
  std::string stored;
};

void PrintTo(const TypedCase& c, std::ostream* os) {
  *os << c.rule;
}

class EncodeTypedNameTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(EncodeTypedNameTest, StoresWhatReadsBackAsTyped) {
  const TypedCase& c = GetParam();
  EXPECT_EQ(EncodeTypedName(c.typed), c.stored) << c.rule;
  // The round trip checks that each stored form decodes back to exactly what was typed.
  EXPECT_EQ(DecodeStoredName(EncodeTypedName(c.typed)), c.typed) << c.rule;
}

INSTANTIATE_TEST_SUITE_P(
    Names, EncodeTypedNameTest,
    ::testing::Values(
        TypedCase{"ASCII as it is", "Vera Lynn", "Vera Lynn"},
        TypedCase{"in the code page", "Jiří", "Ji\xF8\xED"},
        TypedCase{"in the code page again", "Łukaš €", "\xA3uka\x9A \x80"},
        TypedCase{"a character beyond it keeps the whole name UTF-8", "Jiří 😀", "Jiří 😀"},
        TypedCase{"Windows-1250 bytes that would read as UTF-8 stay UTF-8", "ÄŚ", "ÄŚ"},
        TypedCase{"nothing typed", "", ""}));

TEST(FirstCharactersTest, NeverCutsACharacterInTwo) {
  const std::string cp1250(3000, '\x9A');  // š in Windows-1250, one byte each
  EXPECT_EQ(FirstCharacters(cp1250, kMaxValueLength), std::string(kMaxValueLength, '\x9A'));

  std::string utf8;
  for (int i = 0; i < 3000; ++i) utf8 += "š";
  const std::string_view cut = FirstCharacters(utf8, kMaxValueLength);
  // Each "š" is two UTF-8 bytes, so kMaxValueLength characters take twice as many bytes, and the
  // cut decodes unchanged.
  EXPECT_EQ(cut.size(), 2 * kMaxValueLength);
  EXPECT_EQ(DecodeStoredName(cut), cut);

  // With one ASCII byte first, the cut keeps "a" and kMaxValueLength - 1 two-byte characters,
  // stopping on a character boundary rather than at a byte count.
  const std::string mixed = "a" + utf8;  // an odd number of bytes before the cut
  EXPECT_EQ(DecodeStoredName(FirstCharacters(mixed, kMaxValueLength)),
            "a" + utf8.substr(0, 2 * (kMaxValueLength - 1)));
  EXPECT_EQ(FirstCharacters("Łukaš", kMaxValueLength), "Łukaš");
}

TEST(FirstCharactersTest, StoredUtf8NameReadsBackWhole) {
  std::string name;
  for (std::size_t i = 0; i < kMaxValueLength; ++i) name += "ř";
  // The text holds kMaxValueLength + 1 two-byte characters, and the reader returns the first
  // kMaxValueLength of them whole, so a stored UTF-8 name is also cut by characters.
  EXPECT_EQ(IniValues("[Najime]\n1=" + name + "ř\n").Find("Najime", "1"), name);
}

}  // namespace
}  // namespace scores
