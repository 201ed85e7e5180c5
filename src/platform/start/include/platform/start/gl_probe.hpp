#pragma once

namespace platform {

// True where the only OpenGL on offer is a software rasteriser (Mesa's llvmpipe or
// softpipe), or none at all: an accelerated renderer would then cost far more than SDL's
// plain framebuffer. Looks through a throwaway hidden window and GL context, in a child
// process, since loading a GL driver leaves tens of megabytes and its threads behind.
// Start it before SDL is initialized and collect the answer when it is needed. Without a
// GPU device (/dev/dri) the answer is known at once.
class OpenGlProbe {
 public:
  OpenGlProbe();
  ~OpenGlProbe();
  OpenGlProbe(const OpenGlProbe&) = delete;
  OpenGlProbe& operator=(const OpenGlProbe&) = delete;

  bool OnlySoftware();

 private:
  int pid_ = -1;
  int pipe_ = -1;
};

// The probe itself, in this process.
bool OnlySoftwareOpenGl();

}  // namespace platform
