/*
 * Tests LoadPicture, which picks a BMP or JPEG decoder from the file extension alone and reports
 * every failure as a common::Error with a fixed message. It can also keep the file's encoded bytes
 * as a PackedPicture. Pictures are built in memory, encoded with EncodeBmp or EncodeJpeg, written
 * into a temporary folder and loaded back, or damaged byte by byte to check the messages. The
 * preload tests rely on PreloadPictures keeping one result per path, which the next LoadPicture of
 * that path takes; later loads read the file again.
 */
#include "assets/picture_file.hpp"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "assets/bmp.hpp"
#include "assets/jpeg.hpp"
#include "assets/testing/fixtures.hpp"
#include "common/error.hpp"
#include "support/temp_folder.hpp"

namespace assets {
namespace {

using testing::MakePicture;

// The channels change with position so that neighbouring pixels differ: red is x*40 and green is
// y*60. The cast keeps only the low byte, so at x = 7 red is 280 - 256 = 24.
Picture Gradient(int width, int height) {
  return MakePicture(width, height, [](int x, int y) {
    return Rgb{static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 60), 200};
  });
}

// Returns the error text, or "(loaded)" when the load succeeds, so tests can compare outcomes as
// plain strings.
std::string FailureOf(const std::filesystem::path& path) {
  try {
    LoadPicture(path);
  } catch (const common::Error& error) {
    return error.what();
  }
  return "(loaded)";
}

// JPEG failures are reported by the decoder's message number, so expected texts are built from
// JERR_ codes.
std::string JpegError(int code) {
  return "JPEG error #" + std::to_string(code);
}

class PictureFileTest : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& name, std::span<const std::uint8_t> bytes) {
    return dir_.Write(name, bytes);
  }
  test_support::TempFolder dir_;
};

TEST_F(PictureFileTest, BitmapRoundTripKeepsEveryPixel) {
  const Picture original = Gradient(5, 3);  // odd width: rows are padded in the file
  const Picture loaded = LoadPicture(Write("pic.bmp", EncodeBmp(original)));
  ASSERT_EQ(loaded.Width(), 5);
  ASSERT_EQ(loaded.Height(), 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x)
      EXPECT_EQ(loaded.Pixel(x, y), original.Pixel(x, y)) << x << "," << y;
  }
}

TEST_F(PictureFileTest, JpegRoundTripKeepsSizeAndColoursClose) {
  const Picture original = testing::Solid(40, 24, Rgb{200, 40, 30});
  const Picture loaded = LoadPicture(Write("pic.jpg", EncodeJpeg(original, 90)));
  ASSERT_EQ(loaded.Width(), 40);
  ASSERT_EQ(loaded.Height(), 24);
  // JPEG is lossy, so the centre pixel is only expected within 4 per channel of the original.
  const Rgb centre = loaded.PixelRgb(20, 12);
  EXPECT_NEAR(centre.r, 200, 4);
  EXPECT_NEAR(centre.g, 40, 4);
  EXPECT_NEAR(centre.b, 30, 4);
  EXPECT_EQ(loaded.Pixel(20, 12) >> 24, 0xFFu) << "pictures are opaque";
}

// Two encodings of one picture must match byte for byte.
TEST_F(PictureFileTest, EncodersAreDeterministic) {
  const Picture picture = Gradient(7, 5);
  EXPECT_EQ(EncodeBmp(picture), EncodeBmp(picture));
  EXPECT_EQ(EncodeJpeg(picture, 90), EncodeJpeg(picture, 90));
}

TEST_F(PictureFileTest, ExtensionChoosesTheDecoderIgnoringCase) {
  const auto bmp = EncodeBmp(Gradient(2, 2));
  const auto jpeg = EncodeJpeg(Gradient(8, 8), 90);
  // .dib counts as a bitmap as well as .bmp.
  for (const char* name : {"a.BMP", "b.Dib", "c.bmp"}) {
    EXPECT_EQ(LoadPicture(Write(name, bmp)).Width(), 2) << name;
  }
  for (const char* name : {"d.JPG", "e.jpeg", "f.JpEg"}) {
    EXPECT_EQ(LoadPicture(Write(name, jpeg)).Width(), 8) << name;
  }
  // The extension decides, not the content: JPEG bytes in a .bmp file are a bad bitmap.
  EXPECT_EQ(FailureOf(Write("g.bmp", jpeg)), "Bitmap image is not valid");
}

TEST_F(PictureFileTest, ExtensionIsCheckedBeforeTheFileIsOpened) {
  struct Case {
    const char* name;
    const char* message;
  };
  // Every path is missing, so any message other than "Cannot open file" shows that the extension
  // was judged first. A name without a dot reports an empty extension. ico, wmf and emf get a
  // different refusal from unknown types, and the extension is quoted in its original case.
  const Case cases[] = {
      {"missing.png", "Unknown picture file extension (.png)"},
      {"missing.GIF", "Unknown picture file extension (.GIF)"},
      {"missing", "Unknown picture file extension (.)"},
      {"missing.ico", "Pictures of type .ico are not supported"},
      {"missing.WMF", "Pictures of type .WMF are not supported"},
      {"missing.emf", "Pictures of type .emf are not supported"},
  };
  for (const Case& c : cases) EXPECT_EQ(FailureOf(dir_.Path() / c.name), c.message) << c.name;
}

TEST_F(PictureFileTest, FileThatCannotBeOpenedNamesItsFullPath) {
  // The message carries the whole path, including a Pictures folder that does not exist.
  const auto missing = dir_.Path() / "Pictures" / "bkgr.jpg";
  EXPECT_EQ(FailureOf(missing), "Cannot open file " + missing.string());

  // A directory named like a bitmap fails with the same message as a missing file.
  const auto folder = dir_.Path() / "folder.bmp";
  std::filesystem::create_directories(folder);
  EXPECT_EQ(FailureOf(folder), "Cannot open file " + folder.string());
}

#ifndef _WIN32
// A FIFO named as a picture would keep the game waiting for a writer for ever: it is no
// file to open. The load runs in a child with an alarm, so that a wait fails the test
// instead of hanging it.
TEST_F(PictureFileTest, FifoIsRefusedWithoutWaitingForAWriter) {
  constexpr unsigned kSecondsAllowed = 10;  // a refusal takes none; the wait never ends
  const auto fifo = dir_.Path() / "bkgr.jpg";
  // mode 0600 gives only the owner read and write; mkfifo returns 0 on success.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // EXPECT_EXIT runs the block in a child process. The child prints the failure to stderr and
  // exits with 0, and stderr is matched against the expected message. If the load blocked, SIGALRM
  // would end the child and the exit check would fail.
  EXPECT_EXIT(
      {
        ::alarm(kSecondsAllowed);
        std::fputs(FailureOf(fifo).c_str(), stderr);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "Cannot open file " + fifo.string());
}
#endif

// Writes value into four bytes starting at 'at', least significant first, on a copy, so the
// caller's bytes stay intact.
std::vector<std::uint8_t> WithLittle32(std::vector<std::uint8_t> bytes, std::size_t at,
                                       std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
  return bytes;
}

TEST_F(PictureFileTest, DamagedBitmapsAreNotValid) {
  const auto good = EncodeBmp(Gradient(16, 16));
  const std::vector<std::uint8_t> empty;
  const std::vector<std::uint8_t> text{'h', 'e', 'l', 'l', 'o'};
  // 20 bytes end inside the bitmap's info header.
  const std::vector<std::uint8_t> headerOnly(good.begin(), good.begin() + 20);
  const std::vector<std::uint8_t> halfPixels(good.begin(), good.begin() + good.size() / 2);
  // A BMP info header holds its width at byte 18 and its height at byte 22; here both claim
  // 100000.
  const auto hugeClaim = WithLittle32(WithLittle32(good, 18, 100000), 22, 100000);
  // 0x80000000 read as a signed 32-bit width is negative.
  const auto negativeWidth = WithLittle32(good, 18, 0x80000000u);
  const auto zeroHeight = WithLittle32(good, 22, 0);
  int n = 0;
  for (const auto* bytes :
       {&empty, &text, &headerOnly, &halfPixels, &hugeClaim, &negativeWidth, &zeroHeight}) {
    // Every kind of damage yields the same message.
    EXPECT_EQ(FailureOf(Write("bad" + std::to_string(n) + ".bmp", *bytes)),
              "Bitmap image is not valid")
        << "case " << n;
    ++n;
  }
}

// Offset of the frame header's height field, found after the SOF0 marker.
std::size_t FrameSizeOffset(const std::vector<std::uint8_t>& jpeg) {
  // Looks for FF C0, the SOF0 marker. The height follows the marker (2 bytes), the segment length
  // (2) and the sample precision (1), hence i + 5, and the width comes right after it. Returns 0
  // when there is no SOF0.
  for (std::size_t i = 0; i + 1 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) return i + 5;
  }
  return 0;
}

// The JPEG with a few stray bytes after its first marker segment (the JFIF header), as a
// careless editor leaves them; libjpeg skips them with a warning.
std::vector<std::uint8_t> WithStrayBytesAfterFirstSegment(std::vector<std::uint8_t> jpeg) {
  const std::size_t segmentStart = 2;  // after SOI
  // A segment's big-endian length counts its own two length bytes but not the marker, so
  // segmentStart + 2 + length is the first byte after the segment.
  const std::size_t length = jpeg[segmentStart + 2] << 8 | jpeg[segmentStart + 3];
  const std::uint8_t stray[] = {0x00, 0x13, 0x37};
  jpeg.insert(jpeg.begin() + static_cast<std::ptrdiff_t>(segmentStart + 2 + length),
              std::begin(stray), std::end(stray));
  return jpeg;
}

// ASSERT inside a void helper only returns from the helper, so the comparison stops at the first
// pixel that differs.
void ExpectSamePixels(const Picture& a, const Picture& b) {
  ASSERT_EQ(a.Width(), b.Width());
  ASSERT_EQ(a.Height(), b.Height());
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) ASSERT_EQ(a.Pixel(x, y), b.Pixel(x, y)) << x << "," << y;
  }
}

TEST_F(PictureFileTest, JpegsLibjpegDecodesWithAWarningLoad) {
  const auto good = EncodeJpeg(Gradient(64, 64), 90);
  const Picture clean = LoadPicture(Write("clean.jpg", good));

  // Stray bytes only make libjpeg warn, and the loader must not treat that warning as a failure:
  // the pixels equal the clean decode exactly.
  ExpectSamePixels(LoadPicture(Write("bkgr.jpg", WithStrayBytesAfterFirstSegment(good))), clean);

  // A file cut short is decoded to its full size, the missing part filled in by libjpeg.
  const std::vector<std::uint8_t> truncated(good.begin(), good.begin() + good.size() / 2);
  const Picture partial = LoadPicture(Write("truncated.jpg", truncated));
  EXPECT_EQ(partial.Width(), 64);
  EXPECT_EQ(partial.Height(), 64);
  // The top-left pixel is decoded from data before the cut, so it matches the clean picture.
  EXPECT_EQ(partial.Pixel(0, 0), clean.Pixel(0, 0));
}

TEST_F(PictureFileTest, DamagedJpegsGiveTheDecodersMessageNumber) {
  const auto good = EncodeJpeg(Gradient(64, 64), 90);
  const std::vector<std::uint8_t> text{'h', 'e', 'l', 'l', 'o'};
  // Only the SOI marker: a start without an image.
  const std::vector<std::uint8_t> headerOnly(good.begin(), good.begin() + 2);

  // 5000 x 5000 is within libjpeg's own limits; only our size check stops it before the
  // (missing) pixel data would be read.
  auto hugeClaim = good;
  const std::size_t at = FrameSizeOffset(hugeClaim);
  ASSERT_NE(at, 0u);
  // The fields are big-endian, so 5000 is stored as 5000>>8 = 19, then 5000&0xFF = 136, first for
  // the height and then for the width.
  hugeClaim[at] = 5000 >> 8;
  hugeClaim[at + 1] = 5000 & 0xFF;
  hugeClaim[at + 2] = 5000 >> 8;
  hugeClaim[at + 3] = 5000 & 0xFF;

  EXPECT_EQ(FailureOf(Write("text.jpg", text)), JpegError(JERR_NO_SOI));
  EXPECT_EQ(FailureOf(Write("header.jpg", headerOnly)), JpegError(JERR_NO_IMAGE));
  EXPECT_EQ(FailureOf(Write("huge.jpg", hugeClaim)), JpegError(JERR_IMAGE_TOO_BIG));
}

TEST_F(PictureFileTest, SharedPictureOutlivesTheOneItWasSharedFrom) {
  std::optional<Picture> original(Gradient(3, 2));
  // Share hands out a second Picture on the same surface, and that surface outlives the reset of
  // the original.
  const Picture shared = original->Share();
  EXPECT_EQ(shared.Surface(), original->Surface()) << "the pixels are not copied";
  const std::uint32_t corner = original->Pixel(2, 1);
  original.reset();
  EXPECT_EQ(shared.Pixel(2, 1), corner);
}

class PreloadTest : public PictureFileTest {
 protected:
  // Dropping leftover preloads in the destructor stops one test's preload from being handed to a
  // later load of the same path.
  ~PreloadTest() override { DropPreloadedPictures(); }
};

// Loaded from the file or from what was preloaded, the packed bytes give the picture again
// once the file is gone.
TEST_F(PreloadTest, PackedPictureUnpacksToTheLoadedPixelsWithoutItsFile) {
  for (const bool preload : {false, true}) {
    SCOPED_TRACE(preload ? "preloaded" : "read");
    const auto path = Write("pic.jpg", EncodeJpeg(Gradient(9, 7), 80));
    if (preload) PreloadPictures(std::vector{path});
    PackedPicture packed;
    // Passing &packed makes LoadPicture keep the encoded bytes as well; removing the file
    // afterwards shows that Unpack needs only those bytes.
    const Picture loaded = LoadPicture(path, &packed);
    std::filesystem::remove(path);
    ASSERT_FALSE(packed.Empty());
    ExpectSamePixels(packed.Unpack(), loaded);
  }
  // A default PackedPicture holds nothing and unpacks to an empty picture.
  EXPECT_TRUE(PackedPicture().Unpack().Empty());
}

// Drawing a packed picture puts on the target exactly what blitting its unpacked pixels
// would, clipped the same way, whether the file is a JPEG decoded straight onto the
// target or a bitmap.
TEST_F(PictureFileTest, PackedPictureDrawsAsItsUnpackedPixelsBlit) {
  struct Case {
    const char* what;
    SDL_Rect source;
    SDL_Point at;
    SDL_Rect clip;  // of the target
  };
  constexpr SDL_Rect kWholeTarget{0, 0, 40, 30};
  const Case cases[] = {
      {"whole, inside", {0, 0, 24, 18}, {5, 4}, kWholeTarget},
      {"a part, inside", {7, 3, 10, 9}, {20, 12}, kWholeTarget},
      {"cut by the left and top", {0, 0, 24, 18}, {-6, -5}, kWholeTarget},
      {"cut by the right and bottom", {2, 2, 20, 15}, {30, 22}, kWholeTarget},
      {"reaching past the picture", {16, 10, 30, 30}, {1, 1}, kWholeTarget},
      {"inside a clip", {0, 0, 24, 18}, {0, 0}, {3, 4, 10, 6}},
      {"outside the target", {0, 0, 24, 18}, {50, 40}, kWholeTarget},
  };
  const Picture gradient = Gradient(24, 18);
  for (const std::string extension : {"jpg", "bmp"}) {
    const auto bytes = extension == "jpg" ? EncodeJpeg(gradient, 85) : EncodeBmp(gradient);
    // Built straight from the encoded bytes, the extension and the size, with no file involved.
    const PackedPicture packed(extension, bytes, gradient.Width(), gradient.Height());
    const Picture unpacked = packed.Unpack();
    for (const Case& c : cases) {
      SCOPED_TRACE(extension + ": " + c.what);
      const Picture drawn(CreateSurface(kWholeTarget.w, kWholeTarget.h));
      const Picture blitted(CreateSurface(kWholeTarget.w, kWholeTarget.h));
      for (const Picture* target : {&drawn, &blitted}) {
        // Both targets start identical and get the same clip, so any difference comes from the
        // drawing alone.
        SDL_FillRect(target->Surface(), nullptr, 0xFF102030);
        SDL_SetClipRect(target->Surface(), &c.clip);
      }
      packed.Draw(drawn.Surface(), c.source, c.at.x, c.at.y);
      // SDL_BlitSurface writes the clipped rectangle back into its destination rectangle, so local
      // copies are passed. Only x and y of the destination place the copy.
      SDL_Rect from = c.source;
      SDL_Rect to{c.at.x, c.at.y, 0, 0};
      SDL_BlitSurface(unpacked.Surface(), &from, blitted.Surface(), &to);
      ExpectSamePixels(drawn, blitted);
    }
  }
}

TEST_F(PreloadTest, PreloadedPictureIsHandedOutOnceThenTheFileIsReadAgain) {
  const auto path = Write("pic.bmp", EncodeBmp(Gradient(5, 3)));
  PreloadPictures(std::vector{path});
  // Rewriting the file after the preload shows which copy a load returns.
  Write("pic.bmp", EncodeBmp(Gradient(2, 2)));
  EXPECT_EQ(LoadPicture(path).Width(), 5) << "the picture as it was preloaded";
  EXPECT_EQ(LoadPicture(path).Width(), 2) << "the file as it is now";
}

TEST_F(PreloadTest, PreloadedFailureIsThrownOnceWithItsMessage) {
  const auto path = dir_.Path() / "Pictures" / "bkgr.jpg";
  // The preload runs before the file exists, so it stores an open failure. That failure is thrown
  // at the next load even though the file has been written since; the load after that reads the
  // file.
  PreloadPictures(std::vector{path});
  Write("Pictures/bkgr.jpg", EncodeJpeg(Gradient(8, 8), 90));
  EXPECT_EQ(FailureOf(path), "Cannot open file " + path.string());
  EXPECT_EQ(LoadPicture(path).Width(), 8);
}

TEST_F(PreloadTest, DroppedPreloadLeavesTheFileToBeRead) {
  const auto path = Write("pic.bmp", EncodeBmp(Gradient(5, 3)));
  PreloadPictures(std::vector{path});
  DropPreloadedPictures();
  Write("pic.bmp", EncodeBmp(Gradient(2, 2)));
  EXPECT_EQ(LoadPicture(path).Width(), 2);
}

}  // namespace
}  // namespace assets
