// Feeds arbitrary bytes to both picture decoders: any input must end in a picture or in
// common::Error, never in a crash, a hang or an unbounded allocation.
#include <cstddef>
#include <cstdint>
#include <span>

#include "assets/bmp.hpp"
#include "assets/jpeg.hpp"
#include "common/error.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  try {
    assets::DecodeBmp(bytes);
  } catch (const common::Error&) {
  }
  try {
    assets::DecodeJpeg(bytes);
  } catch (const common::Error&) {
  }
  return 0;
}
