#pragma once
// A run of qvk-calc over its files: entries are read in batches, valued on -j threads and
// written in the order of the input. Only a bounded number of batches is in flight, so the
// memory a run takes does not grow with the book.

#include <functional>
#include <string_view>

#include "app/qvk-calc/options.h"
#include "app/qvk-calc/output.h"

namespace qvk::calc {

inline constexpr int kExitValued = 0;
inline constexpr int kExitSomeFailed = 1;
inline constexpr int kExitUsageOrFile = 2;

struct Sinks {
  std::function<void(std::string_view)> out;  // the rows
  std::function<void(std::string_view)> err;  // the messages
};

// Values every file of the options; returns the exit status (0 every instrument valued, 1 some
// failed, 2 a file could not be read).
int RunBook(const Options& options, const Sinks& sinks, ResultDecimals decimals = {});

// The number of threads of -j (0: one per core).
int ThreadCount(int jobs);

}  // namespace qvk::calc
