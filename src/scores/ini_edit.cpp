/*
 * Writes settings into INI text by collecting byte splices against one scan of the text and then
 * applying them all in a single copy. The Editor scans the text once. Each Store call then skips
 * the setting, replaces a value in place, inserts a key line after its section, or queues the key
 * for a new section. Result adds the queued sections as one more splice, orders all splices by
 * position and kind, and copies the unchanged bytes between them. All Store calls must come before
 * the single Result call.
 */
#include "scores/ini_edit.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "scores/ini_layout.hpp"
#include "scores/ini_values.hpp"

namespace scores {
namespace {

// Replaces the bytes [Begin, End) with Text. At one place a value comes before the keys
// added after its line, and those before a new section.
enum class SpliceKind { Value, Key, Section };

// Begin equals End for an insertion.
struct Splice {
  std::size_t Begin;
  std::size_t End;
  std::string Text;
  SpliceKind Kind;
};

// Takes the first match in file order, so of duplicate keys only the first, the one that is read,
// is edited.
const IniLayout::Entry* FindEntry(const IniLayout& layout, const IniSetting& setting) {
  for (const IniLayout::Entry& entry : layout.Entries) {
    if (SameIniName(entry.Section, setting.Section) && SameIniName(entry.Key, setting.Key)) {
      return &entry;
    }
  }
  return nullptr;
}

// The end of the last line of the section's first block: new keys go after it.
std::optional<std::size_t> SectionEnd(const IniLayout& layout, std::string_view section) {
  for (const IniLayout::Header& header : layout.Headers) {
    if (!SameIniName(header.Section, section)) continue;
    if (header.EntryCount == 0) return header.LineEnd;
    // Headers are searched in file order, so only the first block of a section gets new keys;
    // EntryCount is nonzero here, so the index is its last entry.
    return layout.Entries[header.FirstEntry + header.EntryCount - 1].LineEnd;
  }
  return std::nullopt;
}

// No blanks around "=", and only the value is passed through StorableIniValue.
std::string KeyLine(const IniSetting& setting) {
  return std::string(setting.Key) + "=" + StorableIniValue(setting.Value);
}

class Editor {
 public:
  // Holds text as a view, so the text must outlive the editor.
  explicit Editor(std::string_view text) : text_(text), layout_(ScanIniLayout(text)) {}

  void Store(const IniSetting& setting) {
    // Also records the setting, so a later one with the same names is dropped.
    if (AlreadyStored(setting)) return;
    if (const IniLayout::Entry* entry = FindEntry(layout_, setting)) {
      Replace(*entry, setting);
    } else if (const auto end = SectionEnd(layout_, setting.Section)) {
      // LineEnd is where the old break starts, so the new line ends with it: "[a]\nx=1\n" gets
      // "\ny=2" at 7 and becomes "[a]\nx=1\ny=2\n".
      splices_.push_back(
          {*end, *end, std::string(layout_.LineBreak) + KeyLine(setting), SpliceKind::Key});
    } else {
      AddToNewSection(setting);
    }
  }

  std::string Result() {
    AppendNewSections();
    // At one position an empty value's replacement comes before a key inserted after it, and keys
    // before a new section; the stable sort keeps keys at one point in settings order.
    std::ranges::stable_sort(splices_, [](const Splice& a, const Splice& b) {
      return std::pair(a.Begin, a.Kind) < std::pair(b.Begin, b.Kind);
    });
    std::string result;
    std::size_t copied = 0;
    for (const Splice& splice : splices_) {
      // Splices never overlap, since each entry is replaced at most once.
      result.append(text_.substr(copied, splice.Begin - copied));
      result.append(splice.Text);
      copied = splice.End;
    }
    // Bytes from the first NUL on are copied unchanged.
    result.append(text_.substr(copied));
    return result;
  }

 private:
  struct NewSection {
    std::string_view Name;
    std::vector<std::string> Lines;
  };

  bool AlreadyStored(const IniSetting& setting) {
    const bool seen = std::ranges::any_of(stored_, [&](const IniSetting& other) {
      return SameIniName(other.Section, setting.Section) && SameIniName(other.Key, setting.Key);
    });
    if (!seen) stored_.push_back(setting);
    return seen;
  }

  void Replace(const IniLayout::Entry& entry, const IniSetting& setting) {
    const std::string_view stored =
        text_.substr(entry.ValueBegin, entry.ValueEnd - entry.ValueBegin);
    const std::string value = StorableIniValue(setting.Value);
    // Compares what the reader would give, so "  5 " is left alone when storing "5".
    if (ValueAsRead(stored) == ValueAsRead(value)) return;
    splices_.push_back({entry.ValueBegin, entry.ValueEnd, value, SpliceKind::Value});
  }

  void AddToNewSection(const IniSetting& setting) {
    auto section = std::ranges::find_if(
        newSections_, [&](const NewSection& s) { return SameIniName(s.Name, setting.Section); });
    if (section == newSections_.end()) {
      // Name views the setting's section, and its first spelling names the header.
      newSections_.push_back({setting.Section, {}});
      section = std::prev(newSections_.end());
    }
    section->Lines.push_back(KeyLine(setting));
  }

  // New sections go at the end of what is read, each line ended, unless an open "[" is
  // there: then before it, so that it cannot swallow the first header.
  void AppendNewSections() {
    if (newSections_.empty()) return;
    const std::string_view lineBreak = layout_.LineBreak;
    // ContentEnd stops before a NUL byte, so the block stays where the reader sees it.
    const std::size_t at = layout_.OpenBracket.value_or(layout_.ContentEnd);
    std::string block;
    // For "a=1" without a break, at is 3 and text[2] is '1', so the block starts with a line
    // break.
    const bool lineStart =
        at == layout_.ContentBegin || text_[at - 1] == '\n' || text_[at - 1] == '\r';
    // An inserted key line carries no break at its end, so the header needs one before it.
    const bool keyAddedHere =
        std::ranges::any_of(splices_, [&](const Splice& splice) { return splice.Begin == at; });
    if (!lineStart || keyAddedHere) block.append(lineBreak);
    for (const NewSection& section : newSections_) {
      block.append("[").append(section.Name).append("]").append(lineBreak);
      for (const std::string& line : section.Lines) block.append(line).append(lineBreak);
    }
    splices_.push_back({at, at, std::move(block), SpliceKind::Section});
  }

  std::string_view text_;
  IniLayout layout_;
  std::vector<Splice> splices_;
  std::vector<NewSection> newSections_;
  std::vector<IniSetting> stored_;
};

// Tab is included; bytes from 0x80 up pass through, so code-page text is kept.
bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

}  // namespace

// The result has the same length as the value.
std::string StorableIniValue(std::string_view value) {
  std::string stored(value);
  std::ranges::replace_if(stored, IsControl, ' ');
  return stored;
}

std::string StoreIniValues(std::string_view text, std::span<const IniSetting> settings) {
  Editor editor(text);
  for (const IniSetting& setting : settings) editor.Store(setting);
  return editor.Result();
}

}  // namespace scores
