#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdio>
#include <string_view>
#include <vector>

#include "common/error.hpp"
#include "platform/start/run_application.hpp"
#include "screens/command_line.hpp"
#include "screens/game_folders.hpp"
#include "screens/program.hpp"
#include "screens/replay_check.hpp"

namespace {

// The status of a refused command line, as command-line programs have it.
constexpr int kUsageStatus = 2;

// The status of a program that cannot do its work.
constexpr int kFailureStatus = 1;

#ifdef __GLIBC__
// glibc's own starting threshold for serving an allocation by mmap. Left to itself, glibc
// raises it past the size of the first such block freed, so that the window-sized pictures
// (1.2 MB each) made after the menu's backdrop is let go would stay in its heap once freed.
constexpr int kMmapThresholdBytes = 128 * 1024;
#endif

}  // namespace

int main(int argc, char** argv) {
  const screens::CommandLine line =
      screens::ReadCommandLine(std::vector<std::string_view>(argv + 1, argv + argc));
  switch (line.What) {
    case screens::CommandLine::Action::Help:
      return screens::PrintAnswer(stdout, screens::HelpText());
    case screens::CommandLine::Action::Version:
      return screens::PrintAnswer(stdout, screens::VersionText());
    case screens::CommandLine::Action::Refuse:
      std::fprintf(stderr, "%s\n", screens::RefusalLine(line.Fault).c_str());
      return kUsageStatus;
    case screens::CommandLine::Action::Play:
    case screens::CommandLine::Action::CheckReplay:
      break;
  }
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kMmapThresholdBytes);
#endif
  screens::BaseDirOption = line.BaseDir;
  try {
    // Asked before any window: without its folders the game has nothing to show.
    screens::CaptureFolders();
  } catch (const common::Error& error) {
    std::fprintf(stderr, "vorezore: %s\n", error.what());
    return kFailureStatus;
  }
  if (line.What == screens::CommandLine::Action::CheckReplay) {
    return screens::CheckReplayFile(line.Replay);
  }
  const assets::SurfacePtr icon = screens::WindowIcon();
  return platform::RunApplication("Vorezore", screens::CreateForms,
                                  {.Scale = line.Scale,
                                   .FullScreenScaling = line.FullScreenScaling,
                                   .Prepare = screens::PreloadPictures,
                                   .Icon = icon.get()});
}
