#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/messages.hpp"
#include "platform/present/scale.hpp"

struct SDL_Window;

namespace platform {

class App;

// A modal error box over the owner, the game's OS window (null before it is shown), until
// the player closes it: the game's own (see MessageWindow), or where that cannot show its
// text for want of a font, SDL's box on the screen; where no box can be shown at all, and
// once the program is ending, the message goes to standard error instead.
// The game's box is drawn at the game's scale, centred on it (see MessageWindow).
void ShowMessageBox(App& app, SDL_Window* owner, const std::string& caption,
                    const std::string& text, const std::function<void()>& repaintOwner,
                    const GameView& game = {});

}  // namespace platform
