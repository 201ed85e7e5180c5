#include "scores/ini_values.hpp"

// Debian's header keeps the template bodies behind SI_IMPLEMENTATION and its prebuilt
// library pulls in ICU; building the few functions used here needs neither.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include "scores/name_codec.hpp"

namespace scores {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

std::string ValueAsRead(std::string_view stored) {
  while (!stored.empty() && IsBlank(stored.front())) stored.remove_prefix(1);
  while (!stored.empty() && IsBlank(stored.back())) stored.remove_suffix(1);
  return std::string(FirstCharacters(stored, kMaxValueLength));
}

struct IniValues::Document {
  // Multi-key keeps every duplicate in file order, so the first one can be the one read.
  CSimpleIniA ini{/*a_bIsUtf8=*/false, /*a_bMultiKey=*/true, /*a_bMultiLine=*/false};
};

IniValues::IniValues(std::string_view text) : document_(std::make_unique<Document>()) {
  // A text it cannot take (only when out of memory) reads as an empty one: every key
  // then has its default, as for a missing file.
  if (document_->ini.LoadData(text.data(), text.size()) < 0) document_->ini.Reset();
}

IniValues::~IniValues() = default;

std::optional<std::string> IniValues::Find(std::string_view section, std::string_view key) const {
  const std::string sectionName(section);
  const std::string keyName(key);
  const char* value = document_->ini.GetValue(sectionName.c_str(), keyName.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(FirstCharacters(value, kMaxValueLength));
}

}  // namespace scores
