#pragma once
// Reads a fuzzer's bytes as a sequence of small values, so that one input drives several
// choices; past the end every value is zero.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace qvk::fuzz {

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool Empty() const { return position_ >= size_; }
  std::uint8_t Byte() { return Empty() ? 0 : data_[position_++]; }
  // A value of the type from the next bytes, bit for bit.
  template <typename T>
  T Bits() {
    T value{};
    unsigned char bytes[sizeof(T)] = {};
    for (unsigned char& byte : bytes) byte = Byte();
    std::memcpy(&value, bytes, sizeof(T));
    return value;
  }
  // A text of the next `length` bytes.
  std::string Text(std::size_t length) {
    std::string text;
    while (length-- > 0 && !Empty()) text += static_cast<char>(Byte());
    return text;
  }
  std::string Rest() { return Text(size_); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

// Stops the target when a property does not hold: a crash the fuzzer reports with its input.
inline void Require(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace qvk::fuzz
