#include "platform/dialogs/message_box.hpp"

#include <SDL2/SDL_messagebox.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <mutex>

#include "platform/dialogs/message_window.hpp"
#include "platform/text/text.hpp"
#include "platform/ui/app.hpp"

namespace platform {

namespace {

// SDL shows its own box from a child process that it forks and waits for. A signal that
// ends this program must not leave that box behind, so a child forked while SDL's box is
// being shown is killed when its parent goes.
std::atomic<pid_t> systemBoxParent{0};

void DieWithSystemBoxParent() {
  const pid_t parent = systemBoxParent.load();
  if (parent == 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) _exit(1);  // the parent went before the line above
}

void ShowSystemBox(const std::string& caption, const std::string& text) {
  static std::once_flag registered;
  std::call_once(registered, [] { pthread_atfork(nullptr, nullptr, DieWithSystemBoxParent); });
  systemBoxParent = getpid();
  // Without an owner SDL keeps the box on the screen; with one it would place it off by
  // the owner's own position.
  const int shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, SanitizeUtf8(caption).c_str(),
                                             SanitizeUtf8(text).c_str(), nullptr);
  systemBoxParent = 0;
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
