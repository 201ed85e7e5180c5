// The painter gives the same bytes for the same sources: two runs, and the build's own.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "support/temp_folder.hpp"

namespace {

const std::filesystem::path kBuildDir = VOREZORE_BUILD_DIR;

std::vector<char> Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The painter's exit status; it paints into the folder given.
int RunPainter(const std::filesystem::path& art, const std::filesystem::path& out) {
  const std::string command = std::string("'") + VOREZORE_PICTURE_MAKER + "' '" + art.string() +
                              "' '" + (out / "Pictures").string() + "' '" +
                              (out / "pictures.cpp").string() + "' '" + (out / "icons").string() +
                              "' 2>/dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every file under the folder, named from the folder, with the same bytes in the others.
int ExpectSameFiles(const std::filesystem::path& folder,
                    std::initializer_list<std::filesystem::path> others) {
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const auto name = entry.path().lexically_relative(folder);
    const auto bytes = Bytes(entry.path());
    EXPECT_FALSE(bytes.empty()) << name;
    for (const auto& other : others) EXPECT_EQ(bytes, Bytes(other / name)) << other / name;
    ++files;
  }
  return files;
}

TEST(PictureMaker, PaintsTheSameBytesOnEveryRun) {
  test_support::TempFolder first, second;
  ASSERT_EQ(RunPainter(VOREZORE_ART_DIR, first.Path()), 0);
  ASSERT_EQ(RunPainter(VOREZORE_ART_DIR, second.Path()), 0);

  EXPECT_EQ(ExpectSameFiles(first.Path() / "Pictures",
                            {second.Path() / "Pictures", kBuildDir / "Pictures"}),
            9);
  EXPECT_EQ(ExpectSameFiles(first.Path() / "icons", {second.Path() / "icons", kBuildDir / "icons"}),
            6);
  EXPECT_EQ(Bytes(first.Path() / "pictures.cpp"), Bytes(second.Path() / "pictures.cpp"));
}

// A build that fails must not leave pictures behind that look up to date.
TEST(PictureMaker, FailsWithoutWritingAnythingWhenASourceIsBroken) {
  test_support::TempFolder art, out;
  for (const auto& entry : std::filesystem::directory_iterator(VOREZORE_ART_DIR)) {
    std::filesystem::copy(entry.path(), art.Path() / entry.path().filename());
  }
  art.Write("frz.sheet", "size 16 20\ntransparent 0 0 0\n");
  EXPECT_EQ(RunPainter(art.Path(), out.Path()), 1);
  EXPECT_FALSE(std::filesystem::exists(out.Path() / "Pictures"));
  EXPECT_FALSE(std::filesystem::exists(out.Path() / "pictures.cpp"));
  EXPECT_FALSE(std::filesystem::exists(out.Path() / "icons"));
}

}  // namespace
