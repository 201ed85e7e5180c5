// The painter gives the same bytes for the same sources: two runs, and the build's own.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support_art_file.hpp"

namespace {

const std::filesystem::path kBuildDir = VOREZORE_BUILD_DIR;

std::vector<char> Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The painter's exit status.
int RunPainter(const std::filesystem::path& art, const std::filesystem::path& pictures,
               const std::filesystem::path& source) {
  const std::string command = std::string("'") + VOREZORE_PICTURE_MAKER + "' '" + art.string() +
                              "' '" + pictures.string() + "' '" + source.string() + "' 2>/dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PictureMaker, PaintsTheSameBytesOnEveryRun) {
  tools_test::TempFolder first, second;
  ASSERT_EQ(RunPainter(VOREZORE_ART_DIR, first.Path() / "Pictures", first.Path() / "game_over.cpp"),
            0);
  ASSERT_EQ(
      RunPainter(VOREZORE_ART_DIR, second.Path() / "Pictures", second.Path() / "game_over.cpp"), 0);

  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(first.Path() / "Pictures")) {
    const auto name = entry.path().filename();
    const auto bytes = Bytes(entry.path());
    EXPECT_FALSE(bytes.empty()) << name;
    EXPECT_EQ(bytes, Bytes(second.Path() / "Pictures" / name)) << name;
    EXPECT_EQ(bytes, Bytes(kBuildDir / "Pictures" / name)) << name;
    ++files;
  }
  EXPECT_EQ(files, 9);
  EXPECT_EQ(Bytes(first.Path() / "game_over.cpp"), Bytes(second.Path() / "game_over.cpp"));
}

// A build that fails must not leave pictures behind that look up to date.
TEST(PictureMaker, FailsWithoutWritingAnythingWhenASourceIsBroken) {
  tools_test::TempFolder art, out;
  for (const auto& entry : std::filesystem::directory_iterator(VOREZORE_ART_DIR)) {
    std::filesystem::copy(entry.path(), art.Path() / entry.path().filename());
  }
  art.Write("frz.sheet", "size 16 20\ntransparent 0 0 0\n");
  EXPECT_EQ(RunPainter(art.Path(), out.Path() / "Pictures", out.Path() / "game_over.cpp"), 1);
  EXPECT_FALSE(std::filesystem::exists(out.Path() / "Pictures"));
  EXPECT_FALSE(std::filesystem::exists(out.Path() / "game_over.cpp"));
}

}  // namespace
