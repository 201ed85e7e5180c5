#include "picture_maker/png.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace {

std::span<const std::uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The check values the PNG format's reference code gives.
TEST(PngChecksums, MatchTheReferenceValues) {
  EXPECT_EQ(tools::Crc32(BytesOf("123456789")), 0xCBF43926u);
  EXPECT_EQ(tools::Crc32(BytesOf("IEND")), 0xAE426082u);
}

}  // namespace
