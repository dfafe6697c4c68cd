#include "shell/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace qvk {

std::filesystem::path InstanceLockPath() {
  if (const char* path = std::getenv("QVK_LOCK_FILE"); path != nullptr && *path != 0) return path;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime != 0) {
    return std::filesystem::path(runtime) / "qvk.lock";
  }
  return std::filesystem::temp_directory_path() /
         ("qvk-" + std::to_string(static_cast<unsigned long>(getuid())) + ".lock");
}

std::optional<InstanceLock> InstanceLock::Acquire(const std::filesystem::path& path) {
  // The file may lie in a directory that other users can write to: a link put in its place is
  // not followed, and a file that is not this user's own cannot stand for a running instance.
  const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (descriptor < 0) return InstanceLock(-1);
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
      status.st_uid != geteuid()) {
    close(descriptor);
    return InstanceLock(-1);
  }
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    close(descriptor);
    if (held) return std::nullopt;
    return InstanceLock(-1);
  }
  return InstanceLock(descriptor);
}

void InstanceLock::CallHolder(const std::filesystem::path& path) {
  // Only the time of the file changes; a link in its place is not followed.
  utimensat(AT_FDCWD, path.c_str(), nullptr, AT_SYMLINK_NOFOLLOW);
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept : descriptor_(other.descriptor_) {
  other.descriptor_ = -1;
}

InstanceLock::~InstanceLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace qvk
