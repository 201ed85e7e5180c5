#pragma once

#include <stdexcept>
#include <string>

namespace common {

// The one failure the game reports to the player: its text is shown exactly as given, in
// a message box, by the handler that catches it.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace common
