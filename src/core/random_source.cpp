#include "core/random_source.hpp"

#include <chrono>
#include <locale>
#include <sstream>
#include <string>

namespace core {

SeededRandom SeededRandom::FromClock() {
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  return SeededRandom(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

// Multiply and shift, rejecting the few draws that would favour low results.
int SeededRandom::Random(int n) {
  if (n <= 0) return 0;
  const auto range = static_cast<std::uint32_t>(n);
  std::uint64_t product = std::uint64_t{engine_()} * range;
  auto low = static_cast<std::uint32_t>(product);
  if (low < range) {
    const std::uint32_t threshold = (0u - range) % range;
    while (low < threshold) {
      product = std::uint64_t{engine_()} * range;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<int>(product >> 32);
}

}  // namespace core

namespace core {
namespace {

// The engine's own text form, read and written in the classic locale so that no
// thousands separator gets in.
std::string EngineText(const std::mt19937& engine) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << engine;
  return out.str();
}

}  // namespace

std::vector<std::uint32_t> SeededRandom::SaveState() const {
  std::istringstream in(EngineText(engine_));
  in.imbue(std::locale::classic());
  std::vector<std::uint32_t> words;
  std::uint64_t word = 0;
  while (in >> word) words.push_back(static_cast<std::uint32_t>(word));
  return words;
}

// Accepted only when the engine reads the words back as exactly these, which refuses a
// short state and an index past the state's end.
bool SeededRandom::RestoreState(const std::vector<std::uint32_t>& words) {
  constexpr std::size_t kWords = std::mt19937::state_size;
  if (words.size() > kWords && words.back() > kWords) return false;
  std::ostringstream text;
  text.imbue(std::locale::classic());
  for (const std::uint32_t word : words) text << word << ' ';
  std::istringstream in(text.str());
  in.imbue(std::locale::classic());
  std::mt19937 engine;
  if (!(in >> engine)) return false;
  SeededRandom restored(0);
  restored.engine_ = engine;
  if (restored.SaveState() != words) return false;
  engine_ = engine;
  return true;
}

}  // namespace core
