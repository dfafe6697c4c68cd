/*
 * Converts between InstrumentState, a record and the fixed file form of that record. Writing goes
 * from MakeRecord, which fills the data part from the state, to EncodeRecord; reading goes from
 * DecodeRecord to RecordDataToState. Numbers are moved byte by byte at fixed offsets, so the
 * layout depends neither on the machine's byte order nor on struct padding. DecodeRecord passes
 * magic and version on as read, and judging them is left to the caller.
 */
#include "storage/instrument_record.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "storage/windows1252.h"

namespace qvk {
namespace {

// Little-endian writing and reading of the unsigned value of `size` bytes at `offset`.
template <std::size_t N>
void PutUnsigned(std::array<std::uint8_t, N>& bytes, std::size_t offset, std::uint64_t value,
                 std::size_t size) {
  // Lowest byte first: 31415 is 0x7AB7 and is stored as B7 7A. The caller must keep offset + size
  // within the array and size at most 8.
  for (std::size_t i = 0; i < size; ++i) {
    bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
  }
}

template <std::size_t N>
std::uint64_t GetUnsigned(const std::array<std::uint8_t, N>& bytes, std::size_t offset,
                          std::size_t size) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < size; ++i) {
    // Widened before the shift, because a byte would otherwise be promoted to int, too narrow for
    // the upper bytes of a double.
    value |= static_cast<std::uint64_t>(bytes[offset + i]) << (8 * i);
  }
  return value;
}

// Offsets within the data part.
constexpr std::size_t kModule = 0;
constexpr std::size_t kKind = 1;
constexpr std::size_t kOptionType = 2;
constexpr std::size_t kExerciseStyle = 3;
constexpr std::size_t kModel = 4;
constexpr std::size_t kCalcMode = 5;
// Fields follow each other without gaps: seven flags fill 6 to 12, and five dates of 4 bytes fill
// 14 to 33.
constexpr std::size_t kFlags = 6;
constexpr std::size_t kSensitivitiesWanted = 13;
constexpr std::size_t kDates = 14;  // date1, calculationDate, date3, date4, date5
constexpr std::size_t kIterations = 34;
constexpr std::size_t kSpare = 36;
constexpr std::size_t kReals = 38;
// 38 + 144 = 182, so the last real ends exactly with the data part.
static_assert(kReals + 18 * 8 == kRecordDataSize);

// Follows the two 2-byte header numbers; the 32 title bytes end where the data part begins, at 36.
constexpr std::size_t kTitleOffset = 4;

// A template so that it serves both a const state for writing and a mutable one for reading. The
// order of the pointers is the order in the file.
template <typename State>
auto DateFields(State& state) {
  return std::array{&state.date1, &state.calculationDate, &state.date3, &state.date4, &state.date5};
}

}  // namespace

InstrumentRecord MakeRecord(std::string_view title, const InstrumentState& state) {
  InstrumentRecord record;
  record.title = std::string(title);
  StateToRecordData(state, record.data);
  return record;
}

RecordBytes EncodeRecord(const InstrumentRecord& record) {
  // Zero-filled, so a title of at most 31 bytes is followed by its terminator without writing one.
  RecordBytes bytes{};
  PutUnsigned(bytes, 0, record.magic, 2);
  PutUnsigned(bytes, 2, record.version, 2);
  const std::string title = Utf8ToWindows1252(record.title, kMaxTitleLength);
  std::memcpy(bytes.data() + kTitleOffset, title.data(), title.size());
  std::memcpy(bytes.data() + kRecordDataOffset, record.data.data(), record.data.size());
  return bytes;
}

InstrumentRecord DecodeRecord(const RecordBytes& bytes) {
  InstrumentRecord record;
  record.magic = static_cast<std::uint16_t>(GetUnsigned(bytes, 0, 2));
  record.version = static_cast<std::uint16_t>(GetUnsigned(bytes, 2, 2));
  // A title without its terminator is cut to the 31 characters a title can have.
  std::size_t length = 0;
  while (length < kMaxTitleLength && bytes[kTitleOffset + length] != 0) ++length;
  record.title = Windows1252ToUtf8(
      std::string_view(reinterpret_cast<const char*>(bytes.data() + kTitleOffset), length));
  std::memcpy(record.data.data(), bytes.data() + kRecordDataOffset, record.data.size());
  return record;
}

void StateToRecordData(const InstrumentState& state, RecordData& data) {
  data[kModule] = state.module;
  data[kKind] = state.kind;
  data[kOptionType] = state.optionType;
  data[kExerciseStyle] = state.exerciseStyle;
  data[kModel] = state.model;
  data[kCalcMode] = state.calcMode;
  for (std::size_t i = 0; i < state.flags.size(); ++i) data[kFlags + i] = state.flags[i];
  data[kSensitivitiesWanted] = state.sensitivitiesWanted;
  const auto dates = DateFields(state);
  for (std::size_t i = 0; i < dates.size(); ++i) {
    PutUnsigned(data, kDates + 4 * i, static_cast<std::uint32_t>(*dates[i]), 4);
  }
  // The cast keeps the bit pattern: a negative count such as -1 is stored as FF FF and
  // Iterations() gives -1 again.
  PutUnsigned(data, kIterations, static_cast<std::uint16_t>(state.iterations), 2);
  PutUnsigned(data, kSpare, static_cast<std::uint16_t>(state.spare), 2);
  for (std::size_t i = 0; i < state.reals.size(); ++i) {
    PutUnsigned(data, kReals + 8 * i, std::bit_cast<std::uint64_t>(state.reals[i]), 8);
  }
}

void RecordDataToState(const RecordData& data, InstrumentState& state) {
  // The codes are copied without a range check; FormResourceName answers an unknown module or kind
  // with an empty name, and the main window then falls back.
  state.module = data[kModule];
  state.kind = data[kKind];
  state.optionType = data[kOptionType];
  state.exerciseStyle = data[kExerciseStyle];
  state.model = data[kModel];
  state.calcMode = data[kCalcMode];
  for (std::size_t i = 0; i < state.flags.size(); ++i) state.flags[i] = data[kFlags + i];
  state.sensitivitiesWanted = data[kSensitivitiesWanted];
  const auto dates = DateFields(state);
  for (std::size_t i = 0; i < dates.size(); ++i) {
    *dates[i] =
        static_cast<DayNumber>(static_cast<std::uint32_t>(GetUnsigned(data, kDates + 4 * i, 4)));
  }
  // The stored iteration count just before this field is left out; callers can get it from
  // InstrumentRecord::Iterations.
  state.spare = static_cast<std::int16_t>(static_cast<std::uint16_t>(GetUnsigned(data, kSpare, 2)));
  for (std::size_t i = 0; i < state.reals.size(); ++i) {
    const double value = std::bit_cast<double>(GetUnsigned(data, kReals + 8 * i, 8));
    state.reals[i] = std::isfinite(value) ? value : kInvalidReal;
  }
}

std::int16_t InstrumentRecord::Iterations() const {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(GetUnsigned(data, kIterations, 2)));
}

bool RecordMatches(const InstrumentRecord& record, std::string_view title,
                   const InstrumentState& state) {
  // A title longer than 31 characters does not match its own record once that has been encoded and
  // decoded, because the title was cut.
  return record.title == title && record.Module() == state.module && record.Kind() == state.kind;
}

}  // namespace qvk
