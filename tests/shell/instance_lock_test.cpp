#include "shell/instance_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace qvk {
namespace {

// The lock file may lie in a directory that every user can write to, so it must not let
// somebody else keep the program from starting or make it create files elsewhere.
class InstanceLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    directory_ = std::filesystem::temp_directory_path() /
                 ("qvk-lock-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(directory_);
    std::filesystem::create_directories(directory_);
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }

  std::filesystem::path directory_;
};

TEST_F(InstanceLockTest, ALinkInPlaceOfTheLockFileIsNotFollowed) {
  const std::filesystem::path target = directory_ / "elsewhere";
  const std::filesystem::path lockFile = directory_ / "qvk.lock";
  std::filesystem::create_symlink(target, lockFile);
  EXPECT_TRUE(InstanceLock::Acquire(lockFile).has_value());
  EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(InstanceLockTest, ALockFileOfAnotherUserDoesNotKeepTheProgramFromStarting) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  const std::filesystem::path lockFile = directory_ / "qvk.lock";
  std::ofstream(lockFile).put('x');
  ASSERT_EQ(chown(lockFile.c_str(), 4321, 4321), 0);
  std::filesystem::permissions(lockFile, std::filesystem::perms::all);
  const int other = open(lockFile.c_str(), O_RDWR);
  ASSERT_GE(other, 0);
  ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
  EXPECT_TRUE(InstanceLock::Acquire(lockFile).has_value());
  close(other);
}

}  // namespace
}  // namespace qvk
