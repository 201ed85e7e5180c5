#include "platform/dialogs/message_box.hpp"

#include <SDL2/SDL_messagebox.h>

#include <cstdio>

#include "forked_box_guard.hpp"
#include "platform/dialogs/message_window.hpp"
#include "platform/text/text.hpp"
#include "platform/ui/app.hpp"

namespace platform {

namespace {

void ShowSystemBox(const std::string& caption, const std::string& text) {
  const ForkedBoxGuard guard;
  // Without an owner SDL keeps the box on the screen; with one it would place it off by
  // the owner's own position.
  const int shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, SanitizeUtf8(caption).c_str(),
                                             SanitizeUtf8(text).c_str(), nullptr);
  if (shown != 0) common::PrintMessage(caption, text);
}

}  // namespace

void ShowMessageBox(App& app, SDL_Window* owner, const std::string& caption,
                    const std::string& text, const std::function<void()>& repaintOwner,
                    const GameView& game) {
  if (app.Terminated()) return common::PrintMessage(caption, text);
  if (app.Fonts().Get(MessageFont())) {
    MessageWindow box(app, owner, SanitizeUtf8(caption), text, repaintOwner, game);
    if (box.Opened()) return box.Run();
  }
  ShowSystemBox(caption, text);
}

}  // namespace platform
