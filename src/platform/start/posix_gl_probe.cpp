/*
 * Finds out in a forked child whether OpenGL here is only a software rasteriser, so this process
 * never loads a GL driver. The child starts SDL video, runs the probe and writes one byte into a
 * pipe: 'h' for hardware, 's' otherwise. The Child record owns the child's pid and the pipe's read
 * end; OnlySoftware reads the answer once with a three-second limit, and destroying the Child
 * closes what is still open and reaps the process.
 */
#include "platform/start/gl_probe.hpp"

#include <SDL2/SDL.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>
#include <utility>

namespace platform {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
using GlGetString = const unsigned char* (*)(unsigned);

bool IsSoftwareRenderer(const char* renderer) {
  // A substring match on the GL_RENDERER string, so any name containing one of these counts as
  // software.
  for (const char* name : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
    if (std::strstr(renderer, name)) return true;
  }
  return false;
}

bool HasGpuDevice() {
  std::error_code error;
  // A missing or unreadable /dev/dri sets error and gives an empty iteration: false, not an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("card") || name.starts_with("renderD")) return true;
  }
  return false;
}

// The probe itself, in the child.
bool OnlySoftwareOpenGl() {
  SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  // Every failure counts as software: no window, no context, no glGetString, or no renderer
  // string.
  if (!probe) return true;
  bool software = true;
  if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
    auto getString = reinterpret_cast<GlGetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* renderer = getString ? getString(kGlRenderer) : nullptr;
    software = !renderer || IsSoftwareRenderer(reinterpret_cast<const char*>(renderer));
    SDL_GL_DeleteContext(context);
  }
  SDL_DestroyWindow(probe);
  return software;
}

}  // namespace

struct OpenGlProbe::Child {
  Child(pid_t pid, int pipe) : pid(pid), pipe(pipe) {}
  ~Child() {
    if (pipe >= 0) close(pipe);
    // Waits for the child to exit; OnlySoftware kills a child that hangs, so this wait can return.
    waitpid(pid, nullptr, 0);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t pid;
  int pipe;  // where the answer comes, until read
};

OpenGlProbe::OpenGlProbe() {
  // Without a GPU device there is nothing to find, and a GL context takes a fifth of a
  // second to make.
  if (!HasGpuDevice()) return;
  int ends[2];
  if (pipe(ends) != 0) return;
  const pid_t pid = fork();
  if (pid == 0) {
    close(ends[0]);
    // 'h' only when SDL video starts and a hardware renderer is found; _exit skips the parent's
    // static destructors and atexit handlers.
    const char answer = SDL_Init(SDL_INIT_VIDEO) == 0 && !OnlySoftwareOpenGl() ? 'h' : 's';
    [[maybe_unused]] const auto written = write(ends[1], &answer, 1);
    _exit(0);
  }
  close(ends[1]);
  // A failed fork leaves child_ empty, so OnlySoftware answers true.
  if (pid < 0) {
    close(ends[0]);
    return;
  }
  child_ = std::make_unique<Child>(pid, ends[0]);
}

OpenGlProbe::~OpenGlProbe() = default;

bool OpenGlProbe::OnlySoftware() {
  // No child, or an answer already read, means software.
  if (!child_ || child_->pipe < 0) return true;
  // A driver that hangs in the probe is no driver to render with.
  constexpr int kProbeTimeoutMs = 3000;
  pollfd ready{child_->pipe, POLLIN, 0};
  char answer = 's';
  // A timeout, a read error or a pipe closed without a byte all leave the answer at 's'.
  if (poll(&ready, 1, kProbeTimeoutMs) == 1 && read(child_->pipe, &answer, 1) != 1) answer = 's';
  // When poll saw nothing the child is hanging; killing it lets Child's waitpid return.
  if (ready.revents == 0) kill(child_->pid, SIGKILL);
  // The pipe is marked closed, so Child's destructor does not close it again and a second call
  // answers true.
  close(std::exchange(child_->pipe, -1));
  return answer != 'h';
}

}  // namespace platform
