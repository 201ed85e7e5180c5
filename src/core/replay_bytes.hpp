#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// Little-endian fixed-width fields, the same on every platform a replay travels to.
// A sink is anything with Put(std::uint8_t): the byte writer, or the hash that reads the
// same bytes without storing them.
template <typename Sink>
void PutU16(Sink& sink, std::uint16_t value) {
  sink.Put(static_cast<std::uint8_t>(value));
  sink.Put(static_cast<std::uint8_t>(value >> 8));
}
template <typename Sink>
void PutU32(Sink& sink, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) sink.Put(static_cast<std::uint8_t>(value >> shift));
}
template <typename Sink>
void PutU64(Sink& sink, std::uint64_t value) {
  for (int shift = 0; shift < 64; shift += 8) sink.Put(static_cast<std::uint8_t>(value >> shift));
}
template <typename Sink>
void PutI32(Sink& sink, std::int32_t value) {
  PutU32(sink, static_cast<std::uint32_t>(value));
}
template <typename Sink>
void PutDouble(Sink& sink, double value) {
  std::uint64_t bits = 0;
  static_assert(sizeof bits == sizeof value);
  std::memcpy(&bits, &value, sizeof bits);
  PutU64(sink, bits);
}
template <typename Sink>
void PutText(Sink& sink, std::string_view text) {
  sink.Put(static_cast<std::uint8_t>(text.size()));
  for (const char c : text) sink.Put(static_cast<std::uint8_t>(c));
}

// FNV-1a, 64 bits: the hash a replay names its states by.
class Fnv1a64 {
 public:
  void Put(std::uint8_t byte) { hash_ = (hash_ ^ byte) * kPrime; }
  std::uint64_t Value() const { return hash_; }

 private:
  static constexpr std::uint64_t kOffsetBasis = 14695981039346656037ull;
  static constexpr std::uint64_t kPrime = 1099511628211ull;
  std::uint64_t hash_ = kOffsetBasis;
};

class ByteWriter {
 public:
  void Put(std::uint8_t byte) { bytes_.push_back(byte); }
  void PutBytes(std::string_view bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
  // LEB128: seven bits a byte, low first, the top bit set on every byte but the last.
  void PutVarint(std::uint32_t value);
  std::string& Bytes() { return bytes_; }

 private:
  std::string bytes_;
};

// Reads fields from bytes of outside origin: every read past the end, and every value a
// caller refuses, throws common::Error naming what was being read.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  std::uint8_t U8(const char* what);
  std::uint16_t U16(const char* what);
  std::uint32_t U32(const char* what);
  std::uint64_t U64(const char* what);
  std::int32_t I32(const char* what) { return static_cast<std::int32_t>(U32(what)); }
  double Double(const char* what);
  std::string Text(const char* what);
  std::uint32_t Varint(const char* what);
  std::string_view Bytes(std::size_t count, const char* what);
  bool AtEnd() const { return position_ == bytes_.size(); }
  std::size_t Left() const { return bytes_.size() - position_; }

 private:
  std::string_view bytes_;
  std::size_t position_ = 0;
};

// Refuses a damaged replay with the one message a player sees.
[[noreturn]] void Damaged(const std::string& what);

}  // namespace core
