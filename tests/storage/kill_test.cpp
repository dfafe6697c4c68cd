// Crash safety, measured: a child process rewrites the data file (saves, deletes, renames) or
// the defaults file again and again and is killed with SIGKILL at a random moment. After every
// kill the file must hold exactly one of the contents the operations produce one after the
// other: never a shorter file, never a mix of old and new.
//
// The default run is short enough for CI; QVK_FULL_KILL_TEST=1 runs 1,500 kills of the data
// file's rewrites and 1,000 of the defaults save.

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <thread>

#include "storage/data_file.h"
#include "storage_fixture.h"

namespace qvk {
namespace {

using Clock = std::chrono::steady_clock;

bool FullRun() {
  const char* flag = std::getenv("QVK_FULL_KILL_TEST");
  return flag != nullptr && std::string_view(flag) == "1";
}

struct Operation {
  enum Kind { Save, Delete, Rename } kind = Save;
  std::string title;
  std::string newTitle;
  double price = 0.0;
};

constexpr const char* kKindNames[] = {"save", "delete", "rename"};

InstrumentState StockOption(double price) {
  InstrumentState state;
  state.reals[9] = price;
  return state;
}

void Perform(const Operation& operation, const RecordFilePaths& paths) {
  switch (operation.kind) {
    case Operation::Save:
      SaveInstrument(paths, operation.title, StockOption(operation.price));
      break;
    case Operation::Delete:
      DeleteInstrument(paths, operation.title, StockOption(0.0));
      break;
    case Operation::Rename:
      RenameInstrument(paths, operation.title, operation.newTitle, StockOption(0.0));
      break;
  }
}

// Where a kill found the rewrite, judged from what it left behind.
enum class Moment { BeforeOrAfterWrite, DuringWrite, BetweenWriteAndRename, AfterLastOperation };
constexpr const char* kMomentNames[] = {"before the temporary file or after the rename",
                                        "while the temporary file was written",
                                        "between the complete write and the rename",
                                        "after the last operation"};

struct KillCounts {
  std::map<Moment, int> byMoment;
  std::map<std::string, int> byOperation;
  int total = 0;

  void Print(const std::string& what) const {
    std::cout << what << ": " << total << " kills\n";
    for (const auto& [moment, count] : byMoment) {
      std::cout << "  " << kMomentNames[static_cast<int>(moment)] << ": " << count << "\n";
    }
    for (const auto& [operation, count] : byOperation) {
      std::cout << "  during " << operation << ": " << count << "\n";
    }
  }
};

class KillTest : public StorageTest {
 protected:
  // Runs `work` in a child process and kills it after a random time of at most the time the
  // whole work takes; returns nothing, the caller looks at the files.
  void KillDuring(const std::function<void()>& work, Clock::duration longest) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      work();
      _exit(0);
    }
    std::uniform_int_distribution<long long> delay(0, longest.count());
    std::this_thread::sleep_for(Clock::duration(delay(random_)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
  }

  // How long the work takes in a child that is not killed.
  Clock::duration Duration(const std::function<void()>& reset, const std::function<void()>& work) {
    reset();
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
      work();
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return Clock::now() - start;
  }

  // The index of `content` among the contents, or -1.
  static int IndexOf(const std::vector<std::string>& contents, const std::string& content) {
    for (std::size_t i = 0; i < contents.size(); ++i) {
      if (contents[i] == content) return static_cast<int>(i);
    }
    return -1;
  }

  static Moment MomentOf(const std::filesystem::path& temp, const std::string& next) {
    if (!std::filesystem::exists(temp)) return Moment::BeforeOrAfterWrite;
    return Content(temp) == next ? Moment::BetweenWriteAndRename : Moment::DuringWrite;
  }

  std::mt19937_64 random_{20270103};
};

TEST_F(KillTest, ADataFileRewriteKilledAtAnyMomentLeavesTheOldOrTheNewContent) {
  const int kills = FullRun() ? 1500 : 200;
  constexpr int kRecords = 300;
  constexpr int kOperations = 12;

  std::vector<InstrumentRecord> records;
  for (int i = 0; i < kRecords; ++i) {
    records.push_back(MakeRecord("Titel " + std::to_string(i), StockOption(i)));
  }
  std::vector<Operation> operations;
  std::uniform_int_distribution<int> title(0, kRecords + 20);
  for (int i = 0; i < kOperations; ++i) {
    const std::string name = "Titel " + std::to_string(title(random_));
    const std::string other = "Titel " + std::to_string(title(random_)) + "b";
    operations.push_back({static_cast<Operation::Kind>(i % 3), name, other, 1000.0 + i});
  }
  const auto reset = [&] {
    std::filesystem::remove(paths_.tempFile);
    WriteRecords(paths_.dataFile, records);
  };
  const auto work = [&] {
    for (const Operation& operation : operations) Perform(operation, paths_);
  };

  // The content after each number of operations.
  reset();
  std::vector<std::string> contents{Content(paths_.dataFile)};
  for (const Operation& operation : operations) {
    Perform(operation, paths_);
    contents.push_back(Content(paths_.dataFile));
  }
  const Clock::duration longest = Duration(reset, work);

  KillCounts counts;
  for (int k = 0; k < kills; ++k) {
    reset();
    KillDuring(work, longest);
    const int done = IndexOf(contents, Content(paths_.dataFile));
    ASSERT_GE(done, 0) << "kill " << k << " left a data file of "
                       << std::filesystem::file_size(paths_.dataFile)
                       << " bytes that no operation wrote";
    const Moment moment =
        done == kOperations ? Moment::AfterLastOperation
                            : MomentOf(paths_.tempFile, contents[static_cast<std::size_t>(done + 1)]);
    ++counts.byMoment[moment];
    if (done < kOperations) ++counts.byOperation[kKindNames[operations[done].kind]];
    ++counts.total;
  }
  counts.Print("data file with " + std::to_string(kRecords) + " records");
  EXPECT_EQ(counts.total, kills);
  // The kills reached the rewrite itself, not only the time around it.
  EXPECT_GT(counts.byMoment[Moment::DuringWrite] + counts.byMoment[Moment::BetweenWriteAndRename],
            0);
}

TEST_F(KillTest, ADefaultsSaveKilledAtAnyMomentLeavesTheOldOrTheNewRecord) {
  const int kills = FullRun() ? 1000 : 100;
  constexpr int kSaves = 20;
  InstrumentState first;
  first.module = 1;
  first.iterations = 20;
  InstrumentState second;
  second.module = 3;
  second.iterations = 50;
  const RecordBytes a = EncodeRecord(MakeRecord(kUnnamedTitle, first));
  const RecordBytes b = EncodeRecord(MakeRecord(kUnnamedTitle, second));
  const std::vector<std::string> contents{"before", {a.begin(), a.end()}, {b.begin(), b.end()}};

  const std::filesystem::path temp = DefaultsTempFile(paths_.defaultsFile);
  const auto reset = [&] {
    std::filesystem::remove(temp);
    std::ofstream(paths_.defaultsFile, std::ios::trunc) << contents[0];
  };
  const auto work = [&] {
    for (int i = 0; i < kSaves; ++i) SaveDefaults(paths_.defaultsFile, i % 2 ? second : first);
  };
  const Clock::duration longest = Duration(reset, work);

  KillCounts counts;
  for (int k = 0; k < kills; ++k) {
    reset();
    KillDuring(work, longest);
    const int found = IndexOf(contents, Content(paths_.defaultsFile));
    ASSERT_GE(found, 0) << "kill " << k << " left a defaults file of "
                        << std::filesystem::file_size(paths_.defaultsFile) << " bytes";
    // The record being written is the other one (the first save writes the first record).
    const std::string& next = contents[found == 1 ? 2 : 1];
    ++counts.byMoment[MomentOf(temp, next)];
    ++counts.total;
  }
  counts.Print("defaults file");
  EXPECT_EQ(counts.total, kills);
}

}  // namespace
}  // namespace qvk
