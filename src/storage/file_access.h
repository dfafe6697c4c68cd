#pragma once
// The one place where the program opens its files and writes them.
//
// Reading never blocks: a file is opened without waiting (a FIFO or a device in place of a
// data file must not hang the program) and is read only when it is a regular file.
//
// Writing never loses the old file: the complete new content goes to a temporary file in the
// same directory, is flushed to disk and then renamed over the target, and the directory is
// flushed. Whatever fails, and whenever the program is killed, the target holds either its old
// or its new content, whole.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <span>
#include <vector>

namespace qvk {

enum class ReadProblem {
  None,
  Missing,     // no file of that name
  NotRegular,  // a directory, a FIFO, a device: counts as a file that cannot be opened
  NotRead,     // it exists but cannot be opened or read
};

struct FileBytes {
  ReadProblem problem = ReadProblem::None;
  std::vector<std::uint8_t> bytes;  // the file's first bytes, up to the limit asked for
};

// Opens a regular file for reading without waiting; its descriptor (to be closed by the caller)
// or -1 with the problem. Reads of the descriptor block as usual.
struct OpenedFile {
  ReadProblem problem = ReadProblem::None;
  int descriptor = -1;
};
OpenedFile OpenRegularFile(const std::filesystem::path& file);

// The content of the file, or at most its first `maxBytes` bytes.
FileBytes ReadFileBytes(const std::filesystem::path& file,
                        std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// A file read piece by piece, for files too large to hold whole. It is opened as ReadFileBytes
// opens it: without waiting, and only when it is a regular file.
class FileReader {
 public:
  explicit FileReader(const std::filesystem::path& file);
  ~FileReader();
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;

  // Why the file gives nothing (more): set when it cannot be opened, and NotRead when a read
  // fails.
  ReadProblem Problem() const { return problem_; }
  // Up to `size` bytes into `buffer`; 0 at the end of the file and after a problem.
  std::size_t Read(std::uint8_t* buffer, std::size_t size);
  // The size of the file when it was opened.
  std::size_t Size() const { return size_; }

 private:
  int fd_ = -1;
  std::size_t size_ = 0;
  ReadProblem problem_ = ReadProblem::None;
};

enum class WriteProblem {
  None,
  TargetNotRegular,  // the target exists as something other than a regular file
  TempNotCreated,    // the temporary file could not be created
  NotWritten,        // a write, the flush or the rename failed
};

struct SafeWrite {
  // Where the content goes first; an earlier one of that name is stale and replaced. Empty: a
  // new file of a unique name beside the target (for targets in directories the program does
  // not own, where a fixed name could belong to somebody else's file).
  std::filesystem::path tempFile;
  // Flush the file and the directory to disk before and after the rename. Off only where
  // losing the change on a power failure costs nothing (and for measuring what the flush
  // costs).
  bool flushToDisk = true;
};

// Replaces the content of `target` (created when missing) as described above. On failure the
// target is as it was and the temporary file is gone. A new target gets the permissions of the
// old one, if there was one.
WriteProblem WriteFileSafely(const std::filesystem::path& target,
                             std::span<const std::uint8_t> content, const SafeWrite& how = {});

}  // namespace qvk
