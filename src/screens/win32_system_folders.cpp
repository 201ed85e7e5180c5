#include "screens/system_folders.hpp"

#include <shlobj.h>
#include <windows.h>

#include <string>

namespace screens {

std::filesystem::path ExecutablePath() {
  // A path longer than the buffer is cut short (and reported as filling it): grow and ask
  // again, up to the longest path Windows has.
  constexpr DWORD kLongestPath = 32768;
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return {};
    if (length < name.size()) {
      name.resize(length);
      return std::filesystem::path(name);
    }
    if (name.size() >= kLongestPath) return {};
    name.resize(name.size() * 2);
  }
}

void ReadPlayerDataFacts(FolderFacts& facts) {
  PWSTR folder = nullptr;
  if (SUCCEEDED(
          ::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &folder))) {
    facts.AppData = std::filesystem::path(folder);
  }
  ::CoTaskMemFree(folder);  // freed even when the call failed, as its caller must
}

}  // namespace screens
