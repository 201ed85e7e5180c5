#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scale.hpp"

struct SDL_Window;

namespace platform {

class App;

// The text the player is shown for an error message: a period is added when the last
// character's code is greater than that of ".", so "Cannot open file x.jpg" ends in a
// period but texts ending in ".", "!" or ")" are left alone.
std::string MessageText(std::string_view message);

// Where the messages go: the caption and the text, both UTF-8.
using MessageSink = std::function<void(const std::string& caption, const std::string& text)>;

// Prints "caption: text" on standard error.
void PrintMessage(const std::string& caption, const std::string& text);

// A modal error box over the owner, the game's OS window (null before it is shown), until
// the player closes it: the game's own (see MessageWindow), or where that cannot show its
// text for want of a font, SDL's box on the screen; where no box can be shown at all, and
// once the program is ending, the message goes to standard error instead.
// The game's box is drawn at the game's scale, centred on it (see MessageWindow).
void ShowMessageBox(App& app, SDL_Window* owner, const std::string& caption,
                    const std::string& text, const std::function<void()>& repaintOwner,
                    const GameView& game = {});

}  // namespace platform
