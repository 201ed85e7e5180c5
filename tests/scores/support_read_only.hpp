#pragma once

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>

namespace scores::testing {

// While it lives, this thread obeys file and folder modes as any user does. Root ignores
// them, so for root the power to override them is set aside, and restored afterwards.
class ObeyModes {
 public:
  ObeyModes() {
    header_.version = _LINUX_CAPABILITY_VERSION_3;
    if (::syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
    lowered_ = ::syscall(SYS_capset, &header_, lowered) == 0;
  }
  ~ObeyModes() {
    if (lowered_) ::syscall(SYS_capset, &header_, saved_);
  }
  ObeyModes(const ObeyModes&) = delete;
  ObeyModes& operator=(const ObeyModes&) = delete;

 private:
  __user_cap_header_struct header_{};
  __user_cap_data_struct saved_[2]{};
  bool lowered_ = false;
};

// Makes a folder read-only for this thread while it lives.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const std::filesystem::path& folder) : folder_(folder) {
    ::chmod(folder_.c_str(), 0555);
  }
  ~ReadOnlyFolder() { ::chmod(folder_.c_str(), 0700); }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

 private:
  std::filesystem::path folder_;
  ObeyModes obeyModes_;
};

}  // namespace scores::testing
