#pragma once
// The 218-byte record of the data file and the defaults file: a header (magic, version, title)
// and the data part, which is InstrumentState field by field. All numbers are little endian;
// reals are IEEE doubles stored bit for bit.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "state/instrument_state.h"

namespace qvk {

inline constexpr std::size_t kRecordSize = 218;
inline constexpr std::size_t kRecordDataOffset = 36;
inline constexpr std::size_t kRecordDataSize = kRecordSize - kRecordDataOffset;  // 182
inline constexpr std::uint16_t kRecordMagic = 31415;
inline constexpr std::uint16_t kRecordVersion = 2;
inline constexpr std::size_t kMaxTitleLength = 31;  // characters; the 32nd byte ends the title

using RecordData = std::array<std::uint8_t, kRecordDataSize>;
using RecordBytes = std::array<std::uint8_t, kRecordSize>;

struct InstrumentRecord {
  std::uint16_t magic = kRecordMagic;
  std::uint16_t version = kRecordVersion;
  std::string title;  // UTF-8, at most kMaxTitleLength characters
  RecordData data{};

  std::uint8_t Module() const { return data[0]; }
  std::uint8_t Kind() const { return data[1]; }
  std::int16_t Iterations() const;
};

// A record of this program's format with the title and the whole state as its data part.
InstrumentRecord MakeRecord(std::string_view title, const InstrumentState& state);

// The record in its file form. A title longer than kMaxTitleLength characters is cut.
RecordBytes EncodeRecord(const InstrumentRecord& record);
InstrumentRecord DecodeRecord(const RecordBytes& bytes);

// InstrumentState -> data part, every field as it stands.
void StateToRecordData(const InstrumentState& state, RecordData& data);
// Data part -> InstrumentState: every field except the iteration count, which stays as the
// running program has it. A stored NaN or infinity reads as the invalid-field value -25.0.
void RecordDataToState(const RecordData& data, InstrumentState& state);

// The record holds the instrument of this title (compared exactly) in the module and kind of
// `state`.
bool RecordMatches(const InstrumentRecord& record, std::string_view title,
                   const InstrumentState& state);

}  // namespace qvk
