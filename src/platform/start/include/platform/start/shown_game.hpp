#pragma once

#include "platform/present/window_layout.hpp"
#include "platform/ui/app.hpp"

namespace platform {

// The app as its window's layout sees it: the app outlives the layout.
inline ShownGame ShownGameOf(const App& app) {
  return {app.Title(), [&app] { return app.LargestWindowSize(); }};
}

}  // namespace platform
