#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>

namespace tallyshade {

/// A copy of a text in 16 bytes, half of what a `std::string` takes. Most names and votes fit inside, so an array of
/// them is read with one memory access for each.
class CompactText {
 public:
  /// Owns the texts that do not fit. It must outlive them.
  using Overflow = std::deque<std::string>;

  CompactText() = default;

  CompactText(std::string_view text, Overflow& overflow) {
    if (text.size() <= bytes_.size()) {
      size_ = static_cast<unsigned char>(text.copy(bytes_.data(), text.size()));
    } else {
      const void* kept = &overflow.emplace_back(text);
      std::memcpy(bytes_.data(), &kept, sizeof kept);
      size_ = elsewhere;
    }
  }

  /// Valid while this object stays where it is.
  std::string_view view() const {
    if (size_ != elsewhere) return {bytes_.data(), size_};
    const void* kept = nullptr;
    std::memcpy(&kept, bytes_.data(), sizeof kept);
    return *static_cast<const std::string*>(kept);
  }

 private:
  static constexpr unsigned char elsewhere = 255;

  std::array<char, 15> bytes_{};
  unsigned char size_ = 0;
};

}  // namespace tallyshade
