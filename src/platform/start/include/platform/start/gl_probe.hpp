#pragma once

#include <memory>

namespace platform {

// True where the only OpenGL on offer is a software rasteriser (Mesa's llvmpipe or
// softpipe), or none at all: an accelerated renderer would then cost far more than SDL's
// plain framebuffer. Looks through a throwaway hidden window and GL context, in a child
// process, since loading a GL driver leaves tens of megabytes and its threads behind.
// Start it before SDL is initialized and collect the answer when it is needed. Without a
// GPU device (/dev/dri) the answer is known at once. On Windows nothing looks: the frames
// go through SDL's window surface unless the renderer is asked for (VOREZORE_RENDERER).
class OpenGlProbe {
 public:
  OpenGlProbe();
  ~OpenGlProbe();
  OpenGlProbe(const OpenGlProbe&) = delete;
  OpenGlProbe& operator=(const OpenGlProbe&) = delete;

  bool OnlySoftware();

 private:
  struct Child;  // the process that looks, while it may still answer
  std::unique_ptr<Child> child_;
};

}  // namespace platform
