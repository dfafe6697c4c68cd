#include "storage/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>

namespace qvk {
namespace {

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int Get() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }
  // Hands the descriptor over; it is no longer closed here.
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  // Closes now; false when the close reports an error (a write that did not reach the file).
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::span<const std::uint8_t> content) {
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t written = ::write(fd, content.data() + done, content.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(written);
  }
  return true;
}

std::filesystem::path DirectoryOf(const std::filesystem::path& file) {
  const std::filesystem::path parent = file.parent_path();
  return parent.empty() ? std::filesystem::path(".") : parent;
}

void FlushDirectory(const std::filesystem::path& directory) {
  Descriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.IsOpen()) ::fsync(fd.Get());
}

// Creates the temporary file for `target` and returns its descriptor (-1 on failure) and name.
int CreateTempFile(const std::filesystem::path& target, const SafeWrite& how,
                   std::filesystem::path& name) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW;
  if (!how.tempFile.empty()) {
    // A file of that name is what an earlier run left when it was killed; a directory of that
    // name is not removed, and the creation below fails.
    name = how.tempFile;
    ::unlink(name.c_str());
    return ::open(name.c_str(), kFlags, 0666);
  }
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    const auto ticks = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, ".%d.%u.%llx", static_cast<int>(::getpid()),
                  counter.fetch_add(1), ticks & 0xFFFFFFu);
    std::string file = ".";
    file += target.filename().string();
    file += suffix;
    name = DirectoryOf(target) / file;
    const int fd = ::open(name.c_str(), kFlags, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

OpenedFile OpenRegularFile(const std::filesystem::path& file) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer.
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.IsOpen()) {
    return {errno == ENOENT || errno == ENOTDIR ? ReadProblem::Missing
            : errno == ENXIO                    ? ReadProblem::NotRegular
                                                : ReadProblem::NotRead,
            -1};
  }
  struct stat status {};
  if (::fstat(fd.Get(), &status) != 0) return {ReadProblem::NotRead, -1};
  if (!S_ISREG(status.st_mode)) return {ReadProblem::NotRegular, -1};
  // Reads of a regular file never wait; the flag only mattered for the open.
  ::fcntl(fd.Get(), F_SETFL, ::fcntl(fd.Get(), F_GETFL) & ~O_NONBLOCK);
  return {ReadProblem::None, fd.Release()};
}

FileReader::FileReader(const std::filesystem::path& file) {
  const OpenedFile opened = OpenRegularFile(file);
  problem_ = opened.problem;
  fd_ = opened.descriptor;
  struct stat status {};
  if (fd_ >= 0 && ::fstat(fd_, &status) == 0) size_ = static_cast<std::size_t>(status.st_size);
}

FileReader::~FileReader() {
  if (fd_ >= 0) ::close(fd_);
}

std::size_t FileReader::Read(std::uint8_t* buffer, std::size_t size) {
  if (problem_ != ReadProblem::None) return 0;
  while (true) {
    const ssize_t got = ::read(fd_, buffer, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) {
      problem_ = ReadProblem::NotRead;
      return 0;
    }
  }
}

FileBytes ReadFileBytes(const std::filesystem::path& file, std::size_t maxBytes) {
  FileBytes result;
  FileReader reader(file);
  if (reader.Problem() == ReadProblem::None) result.bytes.reserve(std::min(maxBytes, reader.Size()));
  std::uint8_t buffer[1 << 16];
  while (reader.Problem() == ReadProblem::None && result.bytes.size() < maxBytes) {
    const std::size_t got =
        reader.Read(buffer, std::min(sizeof buffer, maxBytes - result.bytes.size()));
    if (got == 0) break;
    result.bytes.insert(result.bytes.end(), buffer, buffer + got);
  }
  result.problem = reader.Problem();
  if (result.problem != ReadProblem::None) result.bytes.clear();
  return result;
}

WriteProblem WriteFileSafely(const std::filesystem::path& target,
                             std::span<const std::uint8_t> content, const SafeWrite& how) {
  struct stat status {};
  const bool existed = ::stat(target.c_str(), &status) == 0;
  // Renaming over a FIFO or a device would replace it; over a directory it fails anyway.
  if (existed && !S_ISREG(status.st_mode)) return WriteProblem::TargetNotRegular;

  std::filesystem::path tempName;
  Descriptor fd(CreateTempFile(target, how, tempName));
  if (!fd.IsOpen()) return WriteProblem::TempNotCreated;
  if (existed) ::fchmod(fd.Get(), status.st_mode & 07777);

  const bool written = WriteAll(fd.Get(), content) && (!how.flushToDisk || ::fsync(fd.Get()) == 0);
  if (!fd.Close() || !written || ::rename(tempName.c_str(), target.c_str()) != 0) {
    ::unlink(tempName.c_str());
    return WriteProblem::NotWritten;
  }
  // The rename is in the directory; until the directory reaches the disk, a power failure
  // could bring back the old content (never a torn one).
  if (how.flushToDisk) FlushDirectory(DirectoryOf(target));
  return WriteProblem::None;
}

}  // namespace qvk
