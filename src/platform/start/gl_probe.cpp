/*
 * Finds out in a forked child whether OpenGL here is only a software rasteriser, so the parent
 * never loads a GL driver. The child starts SDL video, runs the probe and writes one byte: 'h' for
 * hardware, 's' otherwise. OnlySoftware reads that byte once, waiting at most three seconds, and
 * the destructor closes the pipe and reaps the child.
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

namespace platform {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
using GlGetString = const unsigned char* (*)(unsigned);

bool IsSoftwareRenderer(const char* renderer) {
  // A substring match on the GL_RENDERER string: any renderer string containing "llvmpipe" counts
  // as software.
  for (const char* name : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
    if (std::strstr(renderer, name)) return true;
  }
  return false;
}

bool HasGpuDevice() {
  std::error_code error;
  // A missing or unreadable /dev/dri sets error and gives an empty iteration, so the answer is
  // false instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("card") || name.starts_with("renderD")) return true;
  }
  return false;
}

}  // namespace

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

OpenGlProbe::OpenGlProbe() {
  // Without a GPU device there is nothing to find, and a GL context takes a fifth of a
  // second to make.
  if (!HasGpuDevice()) return;
  int ends[2];
  if (pipe(ends) != 0) return;
  pid_ = fork();
  // In the child, 'h' is written only when SDL video starts and a hardware renderer is found;
  // _exit skips the parent's static destructors and atexit handlers.
  if (pid_ == 0) {
    close(ends[0]);
    const char answer = SDL_Init(SDL_INIT_VIDEO) == 0 && !OnlySoftwareOpenGl() ? 'h' : 's';
    [[maybe_unused]] const auto written = write(ends[1], &answer, 1);
    _exit(0);
  }
  close(ends[1]);
  // A failed fork leaves pid_ negative and pipe_ at -1, so OnlySoftware answers true.
  if (pid_ < 0) {
    close(ends[0]);
    return;
  }
  pipe_ = ends[0];
}

OpenGlProbe::~OpenGlProbe() {
  if (pipe_ >= 0) close(pipe_);
  if (pid_ > 0) waitpid(pid_, nullptr, 0);
}

bool OpenGlProbe::OnlySoftware() {
  if (pipe_ < 0) return true;
  // A driver that hangs in the probe is no driver to render with.
  constexpr int kProbeTimeoutMs = 3000;
  pollfd ready{pipe_, POLLIN, 0};
  char answer = 's';
  // A timeout, a read error or a pipe closed without a byte all leave the answer at 's'.
  if (poll(&ready, 1, kProbeTimeoutMs) == 1 && read(pipe_, &answer, 1) != 1) answer = 's';
  // When poll saw nothing the child is still hanging, so it is killed and the destructor's waitpid
  // can return.
  if (ready.revents == 0 && pid_ > 0) kill(pid_, SIGKILL);
  close(pipe_);
  // With pipe_ at -1, a second call answers true at once.
  pipe_ = -1;
  return answer != 'h';
}

}  // namespace platform
