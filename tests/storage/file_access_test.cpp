/*
 * Checks how files are written through a temporary file and read back as bytes, using real files,
 * a FIFO and a directory. Failed writes are provoked by a file size limit, and the old content,
 * the neighbouring files and the reported problem are then compared. The reading tests go from a
 * missing file to one cut off at a given length.
 */
#include "storage/file_access.h"

#include <gtest/gtest.h>

#include "storage_fixture.h"

namespace qvk {
namespace {

using FileAccessTest = StorageTest;

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

std::size_t FilesIn(const std::filesystem::path& directory) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory)) ++count;
  return count;
}

// A target in somebody else's directory (an export) gets a temporary file of a name of its
// own, which is gone afterwards whether the write worked or not.
TEST_F(FileAccessTest, WithoutATempNameTheTemporaryFileIsUniqueAndGoesAway) {
  const std::filesystem::path target = directory_ / "export.txt";
  // Occupies the obvious temporary name, so a writer that used it would destroy this content.
  std::ofstream(directory_ / "export.txt.tmp") << "the user's own file";
  ASSERT_EQ(WriteFileSafely(target, Bytes("alt")), WriteProblem::None);
  ASSERT_EQ(WriteFileSafely(target, Bytes("neu")), WriteProblem::None);
  EXPECT_EQ(Content(target), "neu");
  {
    // Seven bytes do not fit into two, so the write breaks off; the block ends the limit before
    // later writes.
    FileSizeLimit full(2);
    EXPECT_EQ(WriteFileSafely(target, Bytes("zu lang")), WriteProblem::NotWritten);
  }
  EXPECT_EQ(Content(target), "neu");
  EXPECT_EQ(Content(directory_ / "export.txt.tmp"), "the user's own file");
  // The target and the user's file: no temporary file is left.
  EXPECT_EQ(FilesIn(directory_), 2u);

  EXPECT_EQ(WriteFileSafely(directory_ / "missing" / "x.txt", Bytes("x")),
            WriteProblem::TempNotCreated);
  const std::filesystem::path fifo = directory_ / "fifo.txt";
  MakeFifo(fifo);
  EXPECT_EQ(WriteFileSafely(fifo, Bytes("x"), {directory_ / "fifo.tmp"}),
            WriteProblem::TargetNotRegular);
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_EQ(ReadFileBytes(fifo).problem, ReadProblem::NotRegular);
}

TEST_F(FileAccessTest, ReadingTellsWhyAFileGaveNothing) {
  const std::filesystem::path file = directory_ / "f";
  EXPECT_EQ(ReadFileBytes(file).problem, ReadProblem::Missing);
  // A path below a missing file is also reported as missing.
  EXPECT_EQ(ReadFileBytes(file / "below").problem, ReadProblem::Missing);
  EXPECT_EQ(ReadFileBytes(directory_).problem, ReadProblem::NotRegular);
  std::ofstream(file) << "0123456789";
  EXPECT_EQ(ReadFileBytes(file).bytes, Bytes("0123456789"));
  EXPECT_EQ(ReadFileBytes(file, 4).bytes, Bytes("0123"));
  // A limit of 0 reads nothing; it does not mean unlimited.
  EXPECT_EQ(ReadFileBytes(file, 0).bytes, Bytes(""));
}

}  // namespace
}  // namespace qvk
