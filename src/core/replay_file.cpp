/*
 * Converts a Replay to bytes and back. The bytes are a text header of "key: value" lines ended by
 * an empty line, then a binary body: a length-prefixed start snapshot, a length-prefixed log, and
 * one tag byte per frame with no length of its own. WriteReplay and ReadReplay mirror each other.
 * Escaped and Unescaped keep the date and name on one line, and Number and Score parse header
 * values strictly. ReadReplay checks the header against the body and throws common::Error through
 * Damaged on any mismatch.
 */
#include "core/replay.hpp"

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <map>

#include "common/error.hpp"
#include "core/replay_bytes.hpp"
#include "core/replay_log.hpp"

namespace core {
namespace {

constexpr std::string_view kMagic = "Vorezore replay ";
constexpr int kVersion = 1;
// A replay holds one game; no game played by a person comes near this.
constexpr std::size_t kLargestReplay = 64 * 1024 * 1024;
constexpr std::size_t kLargestHeaderLine = 4096;

// A name is kept to its bytes; those that would break a header line are written \xHH.
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Control bytes, DEL and the backslash are escaped, so a newline becomes \x0A and a backslash
    // \x5C. This lets Unescaped read every backslash as the start of an escape; bytes from 0x80 up
    // pass through unchanged.
    if (byte < 0x20 || byte == 0x7F || c == '\\') {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      out += hex;
    } else {
      out += c;
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string Unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    // Three bytes must follow the backslash: a text of "\x4", size 3, has i + 3 = 3, which is not
    // below 3, so it is refused.
    if (i + 3 >= text.size()) Damaged("a broken escape in the name");
    const int high = HexDigit(text[i + 2]);
    const int low = HexDigit(text[i + 3]);
    if (text[i + 1] != 'x' || high < 0 || low < 0) Damaged("a broken escape in the name");
    out += static_cast<char>(high << 4 | low);
    i += 3;
  }
  return out;
}

// Reads the header value of key in base 10 or 16. It refuses a missing key, an empty text or one
// over 20 characters, any non-digit, overflow past 64 bits, and any value above largest.
std::uint64_t Number(const std::map<std::string, std::string>& fields, const std::string& key,
                     std::uint64_t largest, int base = 10) {
  const auto found = fields.find(key);
  if (found == fields.end()) Damaged("the header has no " + key);
  const std::string& text = found->second;
  if (text.empty() || text.size() > 20) Damaged("an impossible " + key);
  std::uint64_t value = 0;
  for (const char c : text) {
    const int digit = HexDigit(c);
    if (digit < 0 || digit >= base || (base == 10 && !(c >= '0' && c <= '9'))) {
      Damaged("an impossible " + key);
    }
    // Checks that value * base + digit stays within 64 bits before computing it: in base 10, after
    // 1844674407370955161 only a last digit up to 5 passes.
    if (value > (UINT64_MAX - static_cast<std::uint64_t>(digit)) / static_cast<unsigned>(base)) {
      Damaged("an impossible " + key);
    }
    value = value * static_cast<unsigned>(base) + static_cast<std::uint64_t>(digit);
  }
  if (value > largest) Damaged("an impossible " + key);
  return value;
}

// A leading minus is stripped and the rest parsed with a limit one above INT32_MAX. So
// "-2147483648" gives INT32_MIN, while the same digits without the sign are refused, and a second
// minus fails as a non-digit.
std::int32_t Score(const std::map<std::string, std::string>& fields) {
  const auto found = fields.find("score");
  if (found != fields.end() && found->second.starts_with('-')) {
    std::map<std::string, std::string> positive{{"score", found->second.substr(1)}};
    return static_cast<std::int32_t>(
        -static_cast<std::int64_t>(Number(positive, "score", std::uint64_t{INT32_MAX} + 1)));
  }
  return static_cast<std::int32_t>(Number(fields, "score", INT32_MAX));
}

// The header's lines up to the empty one, as keys and values; what follows is the body.
std::map<std::string, std::string> ReadHeader(std::string_view& bytes) {
  std::map<std::string, std::string> fields;
  bool first = true;
  while (true) {
    const std::size_t end = bytes.find('\n');
    if (end == std::string_view::npos || end > kLargestHeaderLine) Damaged("its header is cut");
    const std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end + 1);
    if (first) {
      if (!line.starts_with(kMagic)) Damaged("it is no Vorezore replay");
      if (line != std::string(kMagic) + std::to_string(kVersion)) {
        throw common::Error("The replay was made by another version of Vorezore (" +
                            Escaped(line.substr(kMagic.size(), 20)) + ")");
      }
      first = false;
      continue;
    }
    if (line.empty()) return fields;
    const std::size_t colon = line.find(": ");
    if (colon == std::string_view::npos) Damaged("a header line without a value");
    // Splits at the first ": ", so a value may itself contain one.
    fields[std::string(line.substr(0, colon))] = std::string(line.substr(colon + 2));
  }
}

std::string_view Section(ByteReader& reader, const char* what) {
  const std::uint32_t size = reader.U32(what);
  return reader.Bytes(size, what);
}

}  // namespace

std::string_view DifficultyName(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::Easy:
      return "Easy";
    case Difficulty::Medium:
      return "Medium";
    case Difficulty::Hard:
      return "Hard";
    case Difficulty::None:
      break;
  }
  return "None";
}

std::string NowUtcText() {
  using namespace std::chrono;
  const auto now = floor<seconds>(system_clock::now());
  const auto day = floor<days>(now);
  const year_month_day date(day);
  const hh_mm_ss time(now - day);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02ld:%02ld:%02ld UTC", int(date.year()),
                unsigned(date.month()), unsigned(date.day()), long(time.hours().count()),
                long(time.minutes().count()), long(time.seconds().count()));
  return text;
}

std::string WriteReplay(const Replay& replay) {
  char hash[24];
  // Exactly 16 lowercase hex digits, zero-padded, which Number reads back in base 16.
  std::snprintf(hash, sizeof hash, "%016" PRIx64, replay.FinalHash);
  std::string text = std::string(kMagic) + std::to_string(kVersion) + "\n";
  text += "difficulty: " + std::string(DifficultyName(replay.Start.State.Difficulty)) + "\n";
  text += "score: " + std::to_string(replay.Score) + "\n";
  text += "frames: " + std::to_string(replay.Frames) + "\n";
  text += "date: " + Escaped(replay.Date) + "\n";
  if (replay.Name) text += "name: " + Escaped(*replay.Name) + "\n";
  text += "final state fnv1a64: " + std::string(hash) + "\n\n";

  ByteWriter body;
  ByteWriter start;
  PutSnapshot(start, replay.Start);
  PutU32(body, static_cast<std::uint32_t>(start.Bytes().size()));
  body.PutBytes(start.Bytes());
  PutU32(body, static_cast<std::uint32_t>(replay.Log.size()));
  body.PutBytes(replay.Log);
  // No length precedes the tags: the reader takes as many bytes as the header's frame count.
  body.PutBytes(replay.Tags);
  return text + body.Bytes();
}

Replay ReadReplay(std::string_view bytes) {
  // Checked before any parsing, so the cap also bounds the header scan and every length read
  // later.
  if (bytes.size() > kLargestReplay) Damaged("it is far too large");
  const std::map<std::string, std::string> fields = ReadHeader(bytes);
  Replay replay;
  replay.Score = Score(fields);
  // Capped at kLargestReplay because each frame needs its own tag byte, so a larger count could
  // never fit in the file.
  replay.Frames = static_cast<std::uint32_t>(Number(fields, "frames", kLargestReplay));
  replay.FinalHash = Number(fields, "final state fnv1a64", UINT64_MAX, 16);
  if (const auto date = fields.find("date"); date != fields.end()) {
    replay.Date = Unescaped(date->second);
  }
  if (const auto name = fields.find("name"); name != fields.end()) {
    replay.Name = Unescaped(name->second);
  }

  ByteReader body(bytes);
  ByteReader start(Section(body, "the start state"));
  replay.Start = ReadSnapshot(start);
  if (!start.AtEnd()) Damaged("the start state is too long");
  // The header's difficulty must spell the start snapshot's, and a start with difficulty None is
  // refused even when the header says None.
  const auto difficulty = fields.find("difficulty");
  if (difficulty == fields.end() ||
      difficulty->second != DifficultyName(replay.Start.State.Difficulty) ||
      replay.Start.State.Difficulty == Difficulty::None) {
    Damaged("the difficulty does not match the start state");
  }
  replay.Log = std::string(Section(body, "the log"));
  // CountLogFrames also validates the log, which lets ReplayLogReader walk it later without
  // checks.
  if (CountLogFrames(replay.Log) != replay.Frames) Damaged("the log does not hold its frames");
  replay.Tags = std::string(body.Bytes(replay.Frames, "the frame hashes"));
  if (!body.AtEnd()) Damaged("it goes on after its end");
  return replay;
}

}  // namespace core
