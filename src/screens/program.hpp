#pragma once

#include "assets/picture.hpp"

namespace core {
struct Replay;
}

namespace platform {
class App;
}

namespace screens {

// Loads every picture file of the game ahead of the windows that show them, from the
// folder they will take them from (see assets::PreloadPictures). Needs no display.
void PreloadPictures();

// Creates the six windows in the game's order: menu (the main window), play, game over,
// story, high scores, name entry. Each window's create handler runs as it is created;
// what was preloaded and not taken is let go.
void CreateForms(platform::App& app);

// For a replay asked for on the command line: the play window alone, as the main window,
// set to play `replay` when it shows. Throws common::Error, the player's message, when it
// cannot play it.
void CreateReplayForms(platform::App& app, core::Replay replay);

// The window's icon, the astronaut of the desktop entry: a surface over the pixels built
// into the program, so that it costs nothing to load.
assets::SurfacePtr WindowIcon();

}  // namespace screens
