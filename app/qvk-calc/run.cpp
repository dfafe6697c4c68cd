/*
 * Each book is cut into batches of up to 256 entries, which are valued into text buffers and then
 * handed to the sinks in input order. With one thread, reading, valuing and writing alternate on
 * the calling thread; with more, a Pipeline values on workers while the calling thread reads and
 * writes. The sinks are therefore called from the calling thread alone and need no lock of their
 * own. A batch points into its book, so the pipeline must be drained before the book goes out of
 * scope. Failures are remembered along the way and become the exit status at the end.
 */
#include "app/qvk-calc/run.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "app/qvk-calc/book_source.h"

namespace qvk::calc {

namespace {

constexpr std::size_t kBatchSize = 256;

// A piece of one file: its entries, and once valued, its rows and messages.
struct Batch {
  const std::string* file = nullptr;
  const BookSource* source = nullptr;
  std::vector<BookEntry> entries;
  std::string out;
  std::string err;
  bool failed = false;
  // With a pipeline, set and read under its mutex only.
  bool done = false;
};

constexpr std::string_view kInternalError =
    "Bei der Bewertung dieses Instruments ist ein interner Fehler aufgetreten.";

// The rows of the entry; a failure outside the calculations (which their guards catch) fails
// the entry alone, never the run.
std::vector<ValuedRow> RowsOf(BookEntry& entry, const BookSource& source,
                              const ValuationSettings& settings) {
  try {
    source.Prepare(entry);
    return ValueEntry(entry, settings);
  } catch (const std::exception&) {
    // A single row stands for the entry, even when models are compared, and it has neither
    // definition nor model.
    std::vector<ValuedRow> rows(1);
    rows[0].message = kInternalError;
    return rows;
  }
}

// Runs on several workers at once: the batch belongs to one worker at a time, while the options
// and the writer are shared and only read.
void Value(Batch& batch, const Options& options, const RowWriter& writer) {
  for (BookEntry& entry : batch.entries) {
    for (const ValuedRow& row : RowsOf(entry, *batch.source, options.valuation)) {
      writer.Append(batch.out, *batch.file, entry, row);
      // A failed row has already gone to the output like the others; the message comes in
      // addition.
      if (!row.Failed()) continue;
      batch.failed = true;
      // With a title and compared models the line reads "qvk-calc: book.txt:12: Title (Model):
      // message"; without a title the message follows the line number directly.
      batch.err += "qvk-calc: ";
      batch.err += *batch.file;
      batch.err += ':';
      batch.err += std::to_string(entry.line);
      batch.err += ": ";
      if (!entry.title.empty()) {
        batch.err += entry.title;
        if (!row.model.empty() && options.valuation.compareModels) {
          batch.err += " (";
          batch.err += row.model;
          batch.err += ')';
        }
        batch.err += ": ";
      }
      batch.err += row.message;
      batch.err += '\n';
    }
  }
}

// Values batches on worker threads; the thread that submits them writes them, in the order
// they were submitted.
class Pipeline {
 public:
  Pipeline(int workers, std::function<void(Batch&)> value, std::function<void(Batch&)> write)
      : value_(std::move(value)),
        write_(std::move(write)),
        limit_(2 * static_cast<std::size_t>(workers) + 2) {
    // The workers use the mutex and the queues at once, so threads_ must stay the last member:
    // everything else is then initialised before the first one starts.
    for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
  }

  // Batches still queued are valued before the workers leave, but nothing here writes them; Finish
  // must come first for that.
  ~Pipeline() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    workReady_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  Pipeline(const Pipeline&) = delete;
  Pipeline& operator=(const Pipeline&) = delete;

  // Blocks while the window is full: with 4 workers limit_ is 10, so it writes until at most 9 are
  // in flight and this batch makes the tenth.
  void Submit(std::unique_ptr<Batch> batch) {
    std::unique_lock lock(mutex_);
    WriteDone(lock, limit_ - 1);
    // The raw pointer stays valid because window_ owns the batch until it is done and written.
    todo_.push_back(batch.get());
    window_.push_back(std::move(batch));
    lock.unlock();
    workReady_.notify_one();
  }

  void Finish() {
    std::unique_lock lock(mutex_);
    WriteDone(lock, 0);
  }

 private:
  // Writes finished batches from the front until at most `keep` are in flight.
  void WriteDone(std::unique_lock<std::mutex>& lock, std::size_t keep) {
    while (true) {
      while (!window_.empty() && window_.front()->done) {
        // Taken out of the window before the lock is released, so the workers can carry on while
        // the sink runs.
        std::unique_ptr<Batch> batch = std::move(window_.front());
        window_.pop_front();
        lock.unlock();
        write_(*batch);
        lock.lock();
      }
      if (window_.size() <= keep) return;
      // Only the front counts: a later batch that finishes first stays in the window until its
      // turn. The window is not empty here, since its size exceeds `keep`.
      batchDone_.wait(lock, [&] { return window_.front()->done; });
    }
  }

  void Work() {
    std::unique_lock lock(mutex_);
    while (true) {
      workReady_.wait(lock, [&] { return stopping_ || !todo_.empty(); });
      // An empty queue after the wait means stopping_ is set; until then queued work goes first.
      if (todo_.empty()) return;
      Batch* batch = todo_.front();
      todo_.pop_front();
      lock.unlock();
      value_(*batch);
      lock.lock();
      // From here on the worker must not touch the batch, as the submitting thread may write and
      // free it once the lock is released.
      batch->done = true;
      batchDone_.notify_all();
    }
  }

  std::function<void(Batch&)> value_;
  std::function<void(Batch&)> write_;
  std::size_t limit_;
  std::mutex mutex_;
  std::condition_variable workReady_;
  std::condition_variable batchDone_;
  std::deque<std::unique_ptr<Batch>> window_;  // submitted and not yet written, in order
  std::deque<Batch*> todo_;                    // submitted and not yet taken by a worker
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace

int ThreadCount(int jobs) {
  if (jobs > 0) return jobs;
  // hardware_concurrency may return 0 when the number is not known; that counts as one thread.
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

int RunBook(const Options& options, const Sinks& sinks, ResultDecimals decimals) {
  const RowWriter writer(options.format, options.valuation.sensitivities, options.rounded,
                         std::move(decimals));
  const std::string header = writer.Header();
  if (!header.empty()) sinks.out(header);

  bool someFailed = false;
  bool fileError = false;
  const auto write = [&](Batch& batch) {
    sinks.out(batch.out);
    if (!batch.err.empty()) sinks.err(batch.err);
    someFailed = someFailed || batch.failed;
  };
  const auto value = [&](Batch& batch) { Value(batch, options, writer); };
  const int threads = ThreadCount(options.jobs);
  std::unique_ptr<Pipeline> pipeline;
  if (threads > 1) pipeline = std::make_unique<Pipeline>(threads, value, write);

  const DayNumber today = Today();
  for (const std::string& operand : options.files) {
    const OpenedBook book = OpenBook(operand, today);
    const auto fail = [&](const std::string& message) {
      if (pipeline) pipeline->Finish();  // the rows before the message come first
      sinks.err("qvk-calc: " + book.name + ": " + message + "\n");
      fileError = true;
    };
    if (!book.source) {
      fail(book.error);
      continue;
    }
    bool more = true;
    while (more) {
      auto batch = std::make_unique<Batch>();
      batch->file = &book.name;
      batch->source = book.source.get();
      // Next fills the slots in place and the unused tail is cut off below. 600 entries give
      // batches of 256, 256 and 88; after exactly 512 a third round reads nothing and ends the
      // loop.
      batch->entries.resize(kBatchSize);
      std::size_t count = 0;
      while (count < kBatchSize && (more = book.source->Next(batch->entries[count]))) ++count;
      if (count == 0) break;
      batch->entries.resize(count);
      if (pipeline) {
        pipeline->Submit(std::move(batch));
      } else {
        value(*batch);
        write(*batch);
      }
    }
    if (pipeline) pipeline->Finish();  // the book's name lives until its batches are written
    // Asked once reading has ended, so the rows read before the problem are kept.
    const std::string problem = book.source->Problem();
    if (!problem.empty()) fail(problem);
  }
  // A file error outranks failed instruments: with both, the status is 2.
  if (fileError) return kExitUsageOrFile;
  return someFailed ? kExitSomeFailed : kExitValued;
}

}  // namespace qvk::calc
