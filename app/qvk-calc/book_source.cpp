#include "app/qvk-calc/book_source.h"

#include <cstdio>
#include <cstring>
#include <istream>
#include <streambuf>
#include <vector>

#include "storage/file_access.h"
#include "storage/import_reader.h"
#include "storage/instrument_record.h"
#include "storage/record_files.h"

namespace qvk::calc {

namespace {

constexpr std::string_view kMissing = "Diese Datei gibt es nicht.";
constexpr std::string_view kNotRegular =
    "Das ist keine gewöhnliche Datei (ein Verzeichnis, eine Pipe oder ein Gerät). Daten aus "
    "einer Pipe liest qvk-calc mit \"-\" von der Standardeingabe.";
constexpr int kNotOpenedMessage = 84;
constexpr int kNotQvkFileMessage = 81;
constexpr int kWrongVersionMessage = 80;

// Standard input as a stream whose first bytes can be looked at before a reader takes it.
class StandardInput final : public std::streambuf {
 public:
  StandardInput() : buffer_(1 << 16) { setg(buffer_.data(), buffer_.data(), buffer_.data()); }

  // At least `count` bytes are in the buffer, unless the input ends before.
  std::string_view Peek(std::size_t count) {
    try {
      while (static_cast<std::size_t>(egptr() - gptr()) < count && Refill(true)) {
      }
    } catch (const std::ios_base::failure&) {
      // Seen again by the reader that takes the stream.
    }
    return {gptr(), std::min(count, static_cast<std::size_t>(egptr() - gptr()))};
  }

 protected:
  int_type underflow() override {
    if (gptr() == egptr() && !Refill(false)) return traits_type::eof();
    return traits_type::to_int_type(*gptr());
  }

 private:
  // Reads more bytes after those not yet taken (kept at the front); false at the end.
  bool Refill(bool keep) {
    const std::size_t kept = keep ? static_cast<std::size_t>(egptr() - gptr()) : 0;
    std::memmove(buffer_.data(), gptr(), kept);
    const std::size_t got = std::fread(buffer_.data() + kept, 1, buffer_.size() - kept, stdin);
    setg(buffer_.data(), buffer_.data(), buffer_.data() + kept + got);
    // The stream that reads this buffer turns the exception into its bad state, which the
    // readers report as a file that could not be read.
    if (got == 0 && std::ferror(stdin)) throw std::ios_base::failure("standard input");
    return got > 0;
  }

  std::vector<char> buffer_;
};

// The first two bytes of a data file: its magic number, little endian.
bool StartsLikeDataFile(std::string_view head) {
  return head.size() >= 2 && static_cast<unsigned char>(head[0]) == (kRecordMagic & 0xFF) &&
         static_cast<unsigned char>(head[1]) == (kRecordMagic >> 8);
}

class DataFileSource final : public BookSource {
 public:
  DataFileSource(std::unique_ptr<RecordReader> reader, DayNumber today)
      : reader_(std::move(reader)), today_(today) {}

  bool Next(BookEntry& entry) override {
    const std::optional<InstrumentRecord> record = reader_->Next();
    if (!record) return false;
    entry.line = ++count_;
    entry.title = record->title;
    entry.problem.clear();
    entry.state.Reset(today_);
    RecordDataToState(record->data, entry.state);
    // The record's step count, where it is one the form allows.
    const std::int16_t steps = record->Iterations();
    if (steps >= kMinIterations && steps <= kMaxIterations) entry.state.iterations = steps;
    return true;
  }

  std::string Problem() const override {
    switch (reader_->Problem()) {
      case DataFileProblem::None: return {};
      case DataFileProblem::NotOpened: return MessageText(kNotOpenedMessage);
      case DataFileProblem::NotQvkFile: return MessageText(kNotQvkFileMessage);
      case DataFileProblem::WrongVersion: return MessageText(kWrongVersionMessage);
    }
    return {};
  }

 private:
  std::unique_ptr<RecordReader> reader_;
  DayNumber today_;
  int count_ = 0;
};

// The lines of an import file, each from the state reset to today with the module and kind of
// the header (not from the line before, as the import into the data file has it).
class ImportFileSource final : public BookSource {
 public:
  ImportFileSource(std::unique_ptr<ImportReader> reader, DayNumber today)
      : reader_(std::move(reader)) {
    start_.Reset(today);
  }

  bool Next(BookEntry& entry) override {
    std::optional<ImportReader::LineText> text = reader_->NextText();
    if (!text) return false;
    if (text->problem.error == ImportError::ReadFailed) {
      readProblem_ = text->problem;
      return false;
    }
    entry.line = text->line;
    entry.problem.clear();
    entry.unparsed.clear();
    if (text->problem.error == ImportError::None) {
      entry.unparsed = std::move(text->text);
    } else {
      Take(reader_->Parse(*text, start_), entry);
    }
    return true;
  }

  void Prepare(BookEntry& entry) const override {
    if (entry.unparsed.empty()) return;
    const ImportReader::LineText text{entry.line, std::move(entry.unparsed), {}};
    entry.unparsed.clear();
    Take(reader_->Parse(text, start_), entry);
  }

  std::string Problem() const override {
    if (readProblem_.error == ImportError::None) return {};
    return ImportErrorText(readProblem_, reader_->Path());
  }

 private:
  void Take(ImportLine line, BookEntry& entry) const {
    entry.title = std::move(line.title);
    entry.state = line.state;
    if (line.problem.error != ImportError::None) {
      entry.problem = ImportErrorText(line.problem, reader_->Path());
    }
  }

  std::unique_ptr<ImportReader> reader_;
  InstrumentState start_;
  ImportProblem readProblem_;
};

// The import source of the reader, or the message of its header problem.
void TakeImport(std::unique_ptr<ImportReader> reader, DayNumber today, OpenedBook& book) {
  const ImportProblem& header = reader->HeaderProblem();
  if (header.error != ImportError::None) {
    book.error = ImportErrorText(header, reader->Path());
    return;
  }
  book.source = std::make_unique<ImportFileSource>(std::move(reader), today);
}

std::string ReadProblemText(ReadProblem problem) {
  switch (problem) {
    case ReadProblem::None: return {};
    case ReadProblem::Missing: return std::string(kMissing);
    case ReadProblem::NotRegular: return std::string(kNotRegular);
    case ReadProblem::NotRead: return MessageText(kNotOpenedMessage);
  }
  return {};
}

}  // namespace

OpenedBook OpenBook(std::string_view operand, DayNumber today) {
  OpenedBook book;
  if (operand == "-") {
    book.name = kStandardInputName;
    // Standard input is read once, so one stream serves whichever reader it turns out to be.
    static StandardInput input;
    static std::istream stream(&input);
    if (StartsLikeDataFile(input.Peek(2))) {
      book.source = std::make_unique<DataFileSource>(std::make_unique<RecordReader>(stream), today);
      return book;
    }
    InstrumentState start;
    start.Reset(today);
    TakeImport(std::make_unique<ImportReader>(stream, book.name, start), today, book);
    return book;
  }
  book.name = std::string(operand);
  const std::filesystem::path path(operand);
  const FileBytes head = ReadFileBytes(path, 2);
  if (head.problem != ReadProblem::None) {
    book.error = ReadProblemText(head.problem);
    return book;
  }
  const std::string_view bytes(reinterpret_cast<const char*>(head.bytes.data()), head.bytes.size());
  if (StartsLikeDataFile(bytes)) {
    book.source = std::make_unique<DataFileSource>(std::make_unique<RecordReader>(path), today);
    return book;
  }
  InstrumentState start;
  start.Reset(today);
  TakeImport(ImportReader::Open(path, start), today, book);
  return book;
}

}  // namespace qvk::calc
