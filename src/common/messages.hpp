#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace common {

// The text the player is shown for an error message: a period is added when the last
// character's code is greater than that of ".", so "Cannot open file x.jpg" ends in a
// period but texts ending in ".", "!" or ")" are left alone.
std::string MessageText(std::string_view message);

// Where the messages go: the caption and the text, both UTF-8.
using MessageSink = std::function<void(const std::string& caption, const std::string& text)>;

// Prints "caption: text" on standard error.
void PrintMessage(const std::string& caption, const std::string& text);

}  // namespace common
