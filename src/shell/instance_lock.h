#pragma once
// Only one instance of the program runs at a time: each instance holds an exclusive lock on a
// file in the user's runtime directory for as long as it lives. The lock goes with the
// process, so a crashed instance never blocks the next start.

#include <filesystem>
#include <optional>

namespace qvk {

// The lock file: $QVK_LOCK_FILE when set (tests run side by side), else qvk.lock in
// $XDG_RUNTIME_DIR, else in the temporary directory with the user id in its name.
std::filesystem::path InstanceLockPath();

class InstanceLock {
 public:
  // The lock, or none when another instance holds it. A lock file that cannot be created
  // counts as free, so that a missing runtime directory does not keep the program from starting;
  // so does a link or a file of another user in its place.
  static std::optional<InstanceLock> Acquire(const std::filesystem::path& path);
  // Tells the instance that holds the lock that another start was refused (it comes to the
  // front): the lock file's time changes, which the holder watches.
  static void CallHolder(const std::filesystem::path& path);

  InstanceLock(InstanceLock&& other) noexcept;
  InstanceLock& operator=(InstanceLock&&) = delete;
  InstanceLock(const InstanceLock&) = delete;
  ~InstanceLock();

 private:
  explicit InstanceLock(int descriptor) : descriptor_(descriptor) {}
  int descriptor_ = -1;
};

}  // namespace qvk
