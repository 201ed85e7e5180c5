// Reads a high-score table from any bytes, then stores a changed table into them and
// reads it back: what is read must be what was stored, and storing it again must change
// nothing. A mismatch means the editor and the reader disagree about the file. Every name
// read must show as a name that, typed again, is stored as something that shows the same.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/error.hpp"
#include "scores/high_score_table.hpp"
#include "scores/ini_edit.hpp"
#include "scores/ini_values.hpp"
#include "scores/name_codec.hpp"

namespace {

using scores::HighScoreTable;

// A new entry made from the input's last bytes, control characters and all.
scores::HighScoreEntry NewEntry(std::string_view bytes) {
  const std::string_view name =
      bytes.substr(bytes.size() - std::min<std::size_t>(bytes.size(), 40));
  std::uint32_t hash = 0;
  for (const char c : name) hash = hash * 31 + static_cast<unsigned char>(c);
  return {static_cast<std::int32_t>(hash), std::string(name)};
}

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void CheckShownName(const std::string& stored) {
  const std::string shown = scores::DecodeStoredName(stored);
  Check(scores::DecodeStoredName(scores::EncodeTypedName(shown)) == shown);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const scores::TableText text = scores::TableTextFromBytes(bytes);
  for (const std::string& name : text.Names) CheckShownName(name);
  HighScoreTable table;
  try {
    table = scores::TableFromText(text);
  } catch (const common::Error&) {
    table = scores::DefaultTable();
  }

  const int place = static_cast<int>(size % scores::kPlaces);
  for (int j = scores::kPlaces - 1; j > place; --j) table[j] = table[j - 1];
  table[place] = NewEntry(bytes);

  const std::string stored = scores::StoreTable(bytes, table);
  const scores::TableText back = scores::TableTextFromBytes(stored);
  for (int i = 0; i < scores::kPlaces; ++i) {
    Check(back.Scores[i] == std::to_string(table[i].Score));
    Check(back.Names[i] == scores::ValueAsRead(scores::StorableIniValue(table[i].Name)));
  }
  Check(scores::StoreTable(stored, table) == stored);
  return 0;
}
