#include "scores/file_replacement.hpp"

#include <aclapi.h>
#include <windows.h>

namespace scores {
namespace {

HANDLE Native(const common::RegularFile& file) {
  return reinterpret_cast<HANDLE>(file.NativeHandle());
}

// What a player may have set on the file and the rename would otherwise drop.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

bool TakeAttributes(HANDLE file, DWORD attributes) {
  FILE_BASIC_INFO basic{};
  if (!::GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic)) return false;
  basic.FileAttributes = (basic.FileAttributes & ~kKeptAttributes) | (attributes & kKeptAttributes);
  return ::SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic);
}

// The target's own permissions: a new file in the same folder inherits the rest already.
bool TakeOwnPermissions(HANDLE file, const std::filesystem::path& target) {
  PACL dacl = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (::GetNamedSecurityInfoW(target.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                              nullptr, &dacl, nullptr, &descriptor) != ERROR_SUCCESS) {
    return false;
  }
  SECURITY_DESCRIPTOR_CONTROL control = 0;
  DWORD revision = 0;
  bool taken = ::GetSecurityDescriptorControl(descriptor, &control, &revision);
  if (taken && dacl) {
    // A protected list inherits nothing from the folder, and stays so.
    const SECURITY_INFORMATION what =
        DACL_SECURITY_INFORMATION |
        ((control & SE_DACL_PROTECTED) ? PROTECTED_DACL_SECURITY_INFORMATION
                                       : UNPROTECTED_DACL_SECURITY_INFORMATION);
    taken = ::SetSecurityInfo(file, SE_FILE_OBJECT, what, nullptr, nullptr, dacl, nullptr) ==
            ERROR_SUCCESS;
  }
  ::LocalFree(descriptor);
  return taken;
}

}  // namespace

// A first file keeps what it inherits from its folder. A read-only target is never taken
// over: the rename over it fails, as the player meant.
bool FileReplacement::TakePermissionsOf(const std::filesystem::path& target) {
  const DWORD attributes = ::GetFileAttributesW(target.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = ::GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
  }
  return TakeAttributes(Native(file_), attributes) && TakeOwnPermissions(Native(file_), target);
}

// MOVEFILE_WRITE_THROUGH returns once the rename is on disk.
bool FileReplacement::ReplaceTarget(const std::filesystem::path& target) {
  if (!file_.Close()) return false;
  renamed_ = ::MoveFileExW(path_.c_str(), target.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  return renamed_;
}

}  // namespace scores
