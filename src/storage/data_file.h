#pragma once
// The operations of the file commands on the data file: list the titles of a module and kind,
// load, save, delete and rename an instrument. A record belongs to a title, a module and a
// kind, so the same title may be stored once per module and kind.
//
// Every change rewrites the whole file through the temporary file "qv2334xk.qvk" (see
// file_access.h): the data file keeps its old content until the new one is complete on disk,
// whatever fails and whenever the program is killed. Bytes the program does not understand (the
// records from a bad header on, a torn piece at the end) are carried over unchanged; new
// records go before them, where the listing sees them.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/instrument_state.h"
#include "storage/instrument_record.h"
#include "storage/record_files.h"

namespace qvk {

// The form a title has in the file: at most 31 characters of the Windows character set, as
// UTF-8 again (a character the set lacks becomes "?"). Titles are matched, stored and shown
// in this form, so that a title shown in a list opens the record it came from.
std::string StoredTitle(std::string_view title);

struct TitleListing {
  DataFileProblem problem = DataFileProblem::None;
  std::vector<std::string> titles;  // of the module and kind of the state, in file order
};

// The titles stored for the module and kind of `state`. A file that cannot be opened lists
// nothing (problem NotOpened); a bad header ends the listing (NotQvkFile, WrongVersion).
TitleListing ListTitles(const std::filesystem::path& dataFile, const InstrumentState& state);

enum class DataFileOutcome {
  Done,
  Ignored,     // a title that cannot be stored (empty, or beginning with a blank): nothing done
  NotOpened,   // the data file cannot be read, or the temporary file cannot be created
  NotWritten,  // a write, the flush to disk or the rename failed; the data file is unchanged
};

struct LoadedInstrument {
  DataFileOutcome outcome = DataFileOutcome::Done;
  std::optional<InstrumentRecord> record;  // the first of the title, module and kind, if any
};

// The record of the title in the module and kind of `state`.
LoadedInstrument LoadInstrument(const std::filesystem::path& dataFile, std::string_view title,
                                const InstrumentState& state);

// Stores `state` under the title: every record of that title, module and kind gets the state
// as its data and keeps its place; without one, a new record is added. A missing data file is
// created.
DataFileOutcome SaveInstrument(const RecordFilePaths& paths, std::string_view title,
                               const InstrumentState& state, bool flushToDisk = true);

// One instrument to store: its title and its state (module and kind included).
struct TitledState {
  std::string_view title;
  const InstrumentState* state = nullptr;
};

// Stores every instrument as SaveInstrument does, in order (a later one of the same title,
// module and kind wins), with one rewrite of the data file. Instruments whose title cannot be
// stored are left out.
DataFileOutcome SaveInstruments(const RecordFilePaths& paths, std::span<const TitledState> items,
                                bool flushToDisk = true);

// Removes the first record of the title in the module and kind of `state`. A missing data file
// is NotOpened; a title that is not there changes nothing.
DataFileOutcome DeleteInstrument(const RecordFilePaths& paths, std::string_view title,
                                 const InstrumentState& state);

// Gives the first record of `oldTitle` in the module and kind of `state` the new title (in its
// stored form). A missing data file or an old title that is not there changes nothing.
DataFileOutcome RenameInstrument(const RecordFilePaths& paths, std::string_view oldTitle,
                                 std::string_view newTitle, const InstrumentState& state);

}  // namespace qvk
