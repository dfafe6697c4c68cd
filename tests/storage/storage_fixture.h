#pragma once
// A fresh directory per test for the record files, and the tools to make their writes fail
// (the tests run as root, so permissions stop nothing).

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/calendar.h"
#include "engine/number_text.h"
#include "storage/instrument_record.h"
#include "storage/record_files.h"
#include "file_size_limit.h"

namespace qvk {

class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    directory_ = std::filesystem::temp_directory_path() /
                 ("qvk-storage-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(directory_);
    std::filesystem::create_directories(directory_);
    paths_ = RecordFilePaths::InDirectory(directory_);
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }

  static void WriteRecords(const std::filesystem::path& path,
                           const std::vector<InstrumentRecord>& records,
                           const std::string& extraBytes = {}) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const InstrumentRecord& record : records) {
      const RecordBytes bytes = EncodeRecord(record);
      out.write(reinterpret_cast<const char*>(bytes.data()),
                static_cast<std::streamsize>(bytes.size()));
    }
    out << extraBytes;
  }
  static std::string Content(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void MakeFifo(const std::filesystem::path& path) {
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  }
  // Runs `check` once with a FIFO and once with a directory at `path`.
  static void WithFifoAndDirectoryAt(const std::filesystem::path& path,
                                     const std::function<void(bool fifo)>& check) {
    for (const bool fifo : {true, false}) {
      std::filesystem::remove_all(path);
      if (fifo) {
        MakeFifo(path);
      } else {
        std::filesystem::create_directory(path);
      }
      check(fifo);
      EXPECT_EQ(std::filesystem::is_fifo(path), fifo);
      EXPECT_EQ(std::filesystem::is_directory(path), !fifo);
    }
  }

  std::filesystem::path directory_;
  RecordFilePaths paths_;
};

// The same on the German settings (decimal comma, dates as 24.12.2026) with a fixed today.
class GermanStorageTest : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    const LocaleSettings german{",", ".", "dd.MM.yyyy"};
    FixToday(DateToDayNumber(24, 12, 2026));
    InitCalendar(german, Today());
    InitNumberText(german);
  }
  void TearDown() override {
    FixToday(kNoDate);
    InitNumberText(LocaleSettings{});
    StorageTest::TearDown();
  }
};

}  // namespace qvk
