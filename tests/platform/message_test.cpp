/*
 * Checks two behaviours of the message layer. MessageText ends a message with a period only when
 * its last character sorts after the period. App::Dispatch runs a handler, catches what it throws
 * and records the text as a shown message. The period rule is a value-parameterised suite whose
 * tests are named by each case's rule field. The Dispatch tests read the captions and messages
 * that TestApp collects.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "common/error.hpp"
#include "platform/dialogs/message_box.hpp"
#include "support_app.hpp"

namespace {

using common::MessageText;
using platform_test::TestApp;

struct PeriodCase {
  const char* rule;
  std::string message;
  std::string shown;
};

// Lets gtest print a failing case as its quoted message.
void PrintTo(const PeriodCase& test, std::ostream* out) {
  *out << '"' << test.message << '"';
}

class PeriodRule : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(PeriodRule, AddsAPeriodOnlyAfterACharacterThatSortsAfterThePeriod) {
  EXPECT_EQ(MessageText(GetParam().message), GetParam().shown);
}

// A final '.', '!', ')' or '-' sorts at or before the period, so the message stays as it is. A
// final '/', ']', letter, digit or byte above 127 gains one period. The empty message stays empty.
INSTANTIATE_TEST_SUITE_P(
    Messages, PeriodRule,
    ::testing::Values(
        PeriodCase{"letter", "Cannot open file /x/bkgr.jpg", "Cannot open file /x/bkgr.jpg."},
        PeriodCase{"digit", "JPEG error #42", "JPEG error #42."},
        PeriodCase{"quote", "Image 'Foo' not found", "Image 'Foo' not found."},
        PeriodCase{"slash_sorts_after", "folder/", "folder/."},
        PeriodCase{"closing_bracket_sorts_after", "Unknown picture file extension (.txt]",
                   "Unknown picture file extension (.txt]."},
        PeriodCase{"period", "Bitmap image is not valid.", "Bitmap image is not valid."},
        PeriodCase{"exclamation", "Stop!", "Stop!"},
        PeriodCase{"parenthesis", "Unknown picture file extension (.txt)",
                   "Unknown picture file extension (.txt)"},
        PeriodCase{"hyphen", "half-", "half-"}, PeriodCase{"empty", "", ""},
        PeriodCase{"non_ascii_sorts_after", "Fichier introuvable: caf\xC3\xA9",
                   "Fichier introuvable: caf\xC3\xA9."}),
    [](const auto& info) { return std::string(info.param.rule); });

// Control leaves the handler at the throw, so restRan stays false, yet the second Dispatch still
// runs. One caption and one message are recorded, with the period added.
TEST(Dispatch, AnErrorIsShownCaptionedWithTheTitleAndAbandonsOnlyThatHandler) {
  TestApp test;
  bool restRan = false;
  bool nextRan = false;
  test.app.Dispatch([&] {
    throw common::Error("Cannot open file /x/bkgr.jpg");
    restRan = true;
  });
  test.app.Dispatch([&] { nextRan = true; });
  EXPECT_FALSE(restRan);
  EXPECT_TRUE(nextRan);
  EXPECT_EQ(test.captions, std::vector<std::string>{"Vorezore"});
  EXPECT_EQ(test.messages, std::vector<std::string>{"Cannot open file /x/bkgr.jpg."});
}

// A std::runtime_error's text goes through the same period rule. A thrown int carries no text but
// still yields a non-empty message.
TEST(Dispatch, AnyOtherExceptionIsShownTooAsALastResort) {
  TestApp test;
  test.app.Dispatch([] { throw std::runtime_error("Disk full"); });
  test.app.Dispatch([] { throw 42; });
  ASSERT_EQ(test.messages.size(), 2u);
  EXPECT_EQ(test.messages[0], "Disk full.");
  EXPECT_FALSE(test.messages[1].empty());
}

// The inner Dispatch catches its own error, so the outer handler runs to its end and only one
// message is recorded.
TEST(Dispatch, AHandlerInsideAHandlerIsCaughtOnItsOwnAndTheOuterOneCarriesOn) {
  TestApp test;
  bool outerFinished = false;
  test.app.Dispatch([&] {
    test.app.Dispatch([] { throw common::Error("inner"); });
    outerFinished = true;
  });
  EXPECT_TRUE(outerFinished);
  EXPECT_EQ(test.messages, std::vector<std::string>{"inner."});
}

}  // namespace
