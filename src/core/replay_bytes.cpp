/*
 * Reads and writes the replay's little-endian integers, doubles, short texts and varints. Every
 * read goes through Bytes, which refuses to read past the end and names what it was reading.
 */
#include "core/replay_bytes.hpp"

#include "common/error.hpp"

namespace core {
namespace {

constexpr int kVarintBits = 7;
constexpr std::uint8_t kVarintMore = 0x80;
constexpr int kVarintMostBytes = 5;  // enough for 32 bits

}  // namespace

void Damaged(const std::string& what) {
  throw common::Error("The replay is damaged: " + what);
}

void ByteWriter::PutVarint(std::uint32_t value) {
  // Seven bits per byte, lowest first, with the top bit set while more bytes follow: 300 becomes
  // 0xAC, 0x02.
  while (value >= kVarintMore) {
    Put(static_cast<std::uint8_t>(value | kVarintMore));
    value >>= kVarintBits;
  }
  Put(static_cast<std::uint8_t>(value));
}

std::string_view ByteReader::Bytes(std::size_t count, const char* what) {
  if (count > Left()) Damaged(std::string("it ends inside ") + what);
  const std::string_view taken = bytes_.substr(position_, count);
  position_ += count;
  return taken;
}

std::uint8_t ByteReader::U8(const char* what) {
  return static_cast<std::uint8_t>(Bytes(1, what)[0]);
}

std::uint16_t ByteReader::U16(const char* what) {
  const std::string_view b = Bytes(2, what);
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[0]) |
                                    static_cast<std::uint8_t>(b[1]) << 8);
}

std::uint32_t ByteReader::U32(const char* what) {
  const std::string_view b = Bytes(4, what);
  std::uint32_t value = 0;
  // The least significant byte comes first, so the bytes 01 02 00 00 give 0x0201.
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(b[i]);
  return value;
}

std::uint64_t ByteReader::U64(const char* what) {
  const std::string_view b = Bytes(8, what);
  std::uint64_t value = 0;
  for (int i = 7; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(b[i]);
  return value;
}

double ByteReader::Double(const char* what) {
  const std::uint64_t bits = U64(what);
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

std::string ByteReader::Text(const char* what) {
  // The length is a single byte, so a text holds at most 255 bytes.
  const std::size_t size = U8(what);
  return std::string(Bytes(size, what));
}

std::uint32_t ByteReader::Varint(const char* what) {
  std::uint64_t value = 0;
  for (int i = 0; i < kVarintMostBytes; ++i) {
    const std::uint8_t byte = U8(what);
    // The masks keep only the byte's low seven bits.
    value |= std::uint64_t{byte & ~kVarintMore & 0xFFu} << (i * kVarintBits);
    if (!(byte & kVarintMore)) {
      // A fifth byte can carry bits past 32. Such a value, or a fifth byte still marked as
      // continuing, ends in Damaged.
      if (value > UINT32_MAX) break;
      return static_cast<std::uint32_t>(value);
    }
  }
  Damaged(std::string("a count too large in ") + what);
}

}  // namespace core
