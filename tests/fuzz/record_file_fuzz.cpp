// The record reader and the data-file scan on arbitrary bytes: the scan stops at a bad header,
// every record it returns encodes back to its own bytes, and the state read from it holds no
// value the program cannot show.

#include <cmath>

#include "fuzz_input.h"
#include "storage/data_file.h"
#include "storage/record_files.h"

using namespace qvk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const DataFileScan scan = ScanDataBytes(bytes);
  const RecordRun run = ValidRecords(bytes);
  fuzz::Require(scan.records.size() == run.count && scan.problem == run.problem);
  fuzz::Require(run.count <= size / kRecordSize);
  for (std::size_t i = 0; i < scan.records.size(); ++i) {
    const InstrumentRecord& record = scan.records[i];
    fuzz::Require(record.magic == kRecordMagic && record.version == kRecordVersion);
    // Header and data part come back byte for byte, the title up to its terminator.
    const RecordBytes original = RecordAt(bytes, i);
    const RecordBytes encoded = EncodeRecord(record);
    fuzz::Require(std::equal(original.begin() + kRecordDataOffset, original.end(),
                             encoded.begin() + kRecordDataOffset));
    fuzz::Require(DecodeRecord(encoded).title == record.title);
    fuzz::Require(StoredTitle(record.title) == record.title);
    InstrumentState state;
    RecordDataToState(record.data, state);
    for (const double real : state.reals) fuzz::Require(std::isfinite(real));
    RecordData again{};
    StateToRecordData(state, again);
    fuzz::Require(std::equal(again.begin(), again.begin() + 34, record.data.begin()));
  }
  // What ends the scan is what the listing reports.
  InstrumentState any;
  if (!scan.records.empty()) RecordDataToState(scan.records.front().data, any);
  fuzz::Require(TitlesOfKind(scan.records, any).size() <= scan.records.size());
  return 0;
}
