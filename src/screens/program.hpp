#pragma once

namespace platform {
class App;
}

namespace screens {

// Creates the six windows in the game's order: menu (the main window), play, game over,
// story, high scores, name entry. Each window's create handler runs as it is created.
void CreateForms(platform::App& app);

}  // namespace screens
