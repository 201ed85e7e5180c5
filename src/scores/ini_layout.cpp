/*
 * Maps where the headers and entries of an INI text lie, so that an edit can replace exactly a
 * value's bytes. ScanIniLayout skips a UTF-8 signature, stops at the first NUL and takes the line
 * break from the first one in the text. The Scanner then walks the text construct by construct,
 * filling in the layout. Entries are kept in file order, and each header records the index of the
 * next entry and counts the entries up to the following header.
 */
#include "scores/ini_layout.hpp"

#include <algorithm>

namespace scores {
namespace {

constexpr std::string_view kUtf8Signature = "\xEF\xBB\xBF";

bool IsLineBreak(char c) {
  return c == '\n' || c == '\r';
}
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || IsLineBreak(c);
}
bool IsComment(char c) {
  return c == ';' || c == '#';
}

char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The first break decides: "a\r\nb" gives "\r\n", a lone CR gives "\r".
std::string_view LineBreakOf(std::string_view text) {
  const std::size_t at = text.find_first_of("\r\n");
  if (at == std::string_view::npos || text[at] == '\n') return "\n";
  return text.substr(at + 1, 1) == "\n" ? "\r\n" : "\r";
}

// Walks the text the way the reader's parser does, one construct at a time.
class Scanner {
 public:
  Scanner(std::string_view text, IniLayout& layout)
      : text_(text), layout_(layout), at_(layout.ContentBegin) {}

  void Run() {
    // Breaks count as blanks, so a comment sign is seen only as the first non-blank of a line.
    while (SkipSpaces()) {
      const char c = text_[at_];
      if (IsComment(c)) {
        SkipRestOfLine();
      } else if (c == '[') {
        ReadHeader();
      } else {
        ReadEntry();
      }
    }
  }

 private:
  bool AtEnd() const { return at_ >= text_.size(); }

  bool SkipSpaces() {
    while (!AtEnd() && IsSpace(text_[at_])) ++at_;
    return !AtEnd();
  }

  void SkipRestOfLine() {
    while (!AtEnd() && !IsLineBreak(text_[at_])) ++at_;
  }

  std::size_t TrimEnd(std::size_t begin, std::size_t end) const {
    while (end > begin && IsSpace(text_[end - 1])) --end;
    return end;
  }

  void ReadHeader() {
    const std::size_t bracket = at_++;
    // SkipSpaces crosses line breaks, so a name may begin on a later line; only a "[" with nothing
    // after it is recorded.
    if (!SkipSpaces()) {
      layout_.OpenBracket = bracket;
      return;
    }
    const std::size_t nameBegin = at_;
    while (!AtEnd() && text_[at_] != ']' && !IsLineBreak(text_[at_])) ++at_;
    // Neither header nor section change when the text ends first.
    if (AtEnd()) return;  // nothing follows that it could hold
    if (text_[at_] == ']') {
      // "[ Game ]" gives "Game": leading blanks were skipped, trailing ones are trimmed here.
      section_ = text_.substr(nameBegin, TrimEnd(nameBegin, at_) - nameBegin);
      SkipRestOfLine();
    } else {
      // Not a header, but the reader still takes its text, line break and all, as the name
      // of the section the keys after it are in: no name can look them up.
      section_ = text_.substr(nameBegin, at_ + 1 - nameBegin);
    }
    // at_ is at the line break (or the end), and the header's entries start at the next index.
    layout_.Headers.push_back({section_, at_, layout_.Entries.size(), 0});
  }

  void ReadEntry() {
    const std::size_t keyBegin = at_;
    while (!AtEnd() && text_[at_] != '=' && !IsLineBreak(text_[at_])) ++at_;
    // at_ is left on the break, which Run's next SkipSpaces steps over.
    if (AtEnd() || text_[at_] != '=') return;  // a line without "=" is skipped
    // at_ is never on a blank here, so this is a line starting with "="; it is skipped.
    if (at_ == keyBegin) {
      SkipRestOfLine();
      return;
    }
    const std::string_view key = text_.substr(keyBegin, TrimEnd(keyBegin, at_) - keyBegin);
    ++at_;
    while (!AtEnd() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
    const std::size_t valueBegin = at_;
    SkipRestOfLine();
    // Entries before any header have an empty section and belong to no header.
    layout_.Entries.push_back({section_, key, valueBegin, TrimEnd(valueBegin, at_), at_});
    if (!layout_.Headers.empty()) ++layout_.Headers.back().EntryCount;
  }

  std::string_view text_;
  IniLayout& layout_;
  std::size_t at_;
  std::string_view section_;
};

}  // namespace

bool SameIniName(std::string_view left, std::string_view right) {
  // Lengths must match; bytes from 0x80 up must be equal.
  return std::ranges::equal(left, right,
                            [](char a, char b) { return AsciiLower(a) == AsciiLower(b); });
}

IniLayout ScanIniLayout(std::string_view text) {
  IniLayout layout{};
  layout.ContentBegin = text.starts_with(kUtf8Signature) ? kUtf8Signature.size() : 0;
  // With no NUL, find gives npos, which min turns into the size.
  layout.ContentEnd = std::min(text.find('\0', layout.ContentBegin), text.size());
  // Keeps the bytes before ContentBegin, so positions index the whole text.
  const std::string_view content = text.substr(0, layout.ContentEnd);
  layout.LineBreak = LineBreakOf(content.substr(layout.ContentBegin));
  Scanner(content, layout).Run();
  return layout;
}

}  // namespace scores
