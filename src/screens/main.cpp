#include <cstdio>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "common/error.hpp"
#include "core/replay.hpp"
#include "core/replay_disk.hpp"
#include "platform/start/run_application.hpp"
#include "screens/command_line.hpp"
#include "screens/game_folders.hpp"
#include "screens/memory_tuning.hpp"
#include "screens/program.hpp"
#include "screens/replay_check.hpp"

namespace {

// The status of a refused command line, as command-line programs have it.
constexpr int kUsageStatus = 2;

// The status of a program that cannot do its work.
constexpr int kFailureStatus = 1;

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
    case screens::CommandLine::Action::WatchReplay:
      break;
  }
  screens::KeepLargeFreedBlocksOutOfTheHeap();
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
  std::function<void(platform::App&)> createForms = screens::CreateForms;
  if (line.What == screens::CommandLine::Action::WatchReplay) {
    try {
      // Read before any window, so that a file that is no replay is said where it was asked.
      core::Replay replay = core::LoadReplay(line.Replay);
      createForms = [replay = std::move(replay)](platform::App& app) {
        screens::CreateReplayForms(app, replay);
      };
    } catch (const common::Error& error) {
      std::fprintf(stderr, "vorezore: %s\n", error.what());
      return kFailureStatus;
    }
  }
  const assets::SurfacePtr icon = screens::WindowIcon();
  return platform::RunApplication("Vorezore", createForms,
                                  {.Scale = line.Scale,
                                   .FullScreenScaling = line.FullScreenScaling,
                                   .Prepare = screens::PreloadPictures,
                                   .Icon = icon.get()});
}
