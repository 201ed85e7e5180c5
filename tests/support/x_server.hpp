#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace test_support {

// Whether this run was promised an X server on CI: tests/e2e starts one and names SDL's x11
// driver for it (SDL_VIDEODRIVER=x11), and CI sets CI=true. A green CI run must not hide that
// the server never came.
inline bool XServerPromisedOnCi() {
  auto is = [](const char* name, std::string_view value) {
    const char* set = std::getenv(name);
    return set && set == value;
  };
  return is("CI", "true") && is("SDL_VIDEODRIVER", "x11");
}

}  // namespace test_support

// Ends a test that needs an X server when `onX` is false: skipped, or failed where the run
// was promised a server on CI.
#define VOREZORE_NEEDS_X_SERVER(onX)                                                         \
  if (!(onX)) {                                                                              \
    if (::test_support::XServerPromisedOnCi()) FAIL() << "no X server, though promised one"; \
    GTEST_SKIP() << "needs an X server";                                                     \
  }
