/*
 * Checks that FindInFolders looks a family up in a table of face files and returns the file from
 * the first folder, in list order, that holds it. All the parameterised cases share one scratch
 * layout of two folders. Each case names the file it expects, or none, and whether that file is a
 * real bold face.
 */
#include "platform/text/folder_font_files.hpp"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/temp_folder.hpp"

namespace {

// Beta has no bold file name, so a bold request for it is expected to give Beta.otf with Bold
// false.
constexpr std::array<platform::FaceFiles, 2> kFaces{{
    {"Alpha Sans", "Alpha-Regular.ttf", "Alpha-Bold.ttf"},
    {"Beta", "Beta.otf", ""},
}};

struct FolderCase {
  const char* rule;
  const char* family;
  bool bold;
  // Where the face is found, as "<folder>/<file>" with folders "first" and "second"; empty:
  // nowhere.
  std::string found;
  bool foundBold;
};

void PrintTo(const FolderCase& test, std::ostream* out) {
  *out << test.rule;
}

class FolderFontFiles : public ::testing::TestWithParam<FolderCase> {
 protected:
  // "first" holds Alpha's regular face alone; "second" both of Alpha's and Beta's.
  FolderFontFiles() {
    // The files are empty; the lookup is expected to find them by name alone.
    scratch_.Write("first/Alpha-Regular.ttf", "");
    scratch_.Write("second/Alpha-Regular.ttf", "");
    scratch_.Write("second/Alpha-Bold.ttf", "");
    scratch_.Write("second/Beta.otf", "");
    // A folder under a face's name is no face.
    std::filesystem::create_directories(scratch_.Path() / "first/Beta.otf");
  }

  std::vector<std::filesystem::path> Folders() const {
    return {scratch_.Path() / "first", scratch_.Path() / "second"};
  }
  // With the system's own separators, as the lookup joins a folder and a file name.
  std::string Inside(const std::string& relative) const {
    // make_preferred turns the case's forward slashes into the platform's separator, so the string
    // can match file->Path.
    return (scratch_.Path() / relative).make_preferred().string();
  }

 private:
  test_support::TempFolder scratch_;
};

TEST_P(FolderFontFiles, FindTheFamilysFileInTheFirstFolderThatHoldsIt) {
  const FolderCase& test = GetParam();
  const std::optional<platform::FontFile> file =
      platform::FindInFolders(kFaces, test.family, test.bold, Folders());
  if (test.found.empty()) {
    // The message is built only when the expectation fails, that is when a file was found, so file
    // holds a value whenever it is dereferenced here.
    EXPECT_FALSE(file) << file->Path;
    return;
  }
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Path, Inside(test.found));
  EXPECT_EQ(file->Bold, test.foundBold);
  EXPECT_EQ(file->Index, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FolderFontFiles,
    ::testing::Values(FolderCase{"regular_from_the_first_folder", "Alpha Sans", false,
                                 "first/Alpha-Regular.ttf", false},
                      FolderCase{"a_real_bold_face_from_a_later_folder", "Alpha Sans", true,
                                 "second/Alpha-Bold.ttf", true},
                      FolderCase{"family_names_match_without_case", "alpha sans", false,
                                 "first/Alpha-Regular.ttf", false},
                      FolderCase{"no_bold_face_the_regular_one_to_embolden", "Beta", true,
                                 "second/Beta.otf", false},
                      FolderCase{"a_family_the_table_lacks_is_not_found", "Gamma", false, "",
                                 false}));

TEST(FolderFontFilesNowhere, AFamilyWhoseFilesNoFolderHoldsIsNotFound) {
  const test_support::TempFolder empty;
  const std::vector<std::filesystem::path> folders{empty.Path()};
  EXPECT_FALSE(platform::FindInFolders(kFaces, "Alpha Sans", true, folders));
}

}  // namespace
