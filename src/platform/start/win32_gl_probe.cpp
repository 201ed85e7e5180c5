#include "platform/start/gl_probe.hpp"

namespace platform {

// Nothing is started: Windows loads no driver to find out.
struct OpenGlProbe::Child {};

OpenGlProbe::OpenGlProbe() = default;
OpenGlProbe::~OpenGlProbe() = default;

bool OpenGlProbe::OnlySoftware() {
  return true;
}

}  // namespace platform
