#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "support/File.h"

namespace tallyshade {

/// Takes a text piece by piece while it is produced.
///
/// `close` completes the text. An output that a fatal error destroys first keeps only what counts as handed over:
/// the whole blocks of 512 characters. Standard output on a terminal also hands over each complete line, and counts
/// its blocks from there.
class Output {
 public:
  struct ToStandardOutput {};
  struct ToNowhere {};

  /// Replaces the content of `file`.
  explicit Output(File file);
  explicit Output(ToStandardOutput /*tag*/);
  explicit Output(ToNowhere /*tag*/) {}
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  ~Output();

  Output& operator<<(std::string_view text) {
    if (hasRoomFor(text.size())) {
      used_ += text.copy(&buffer_[used_], text.size());
    } else {
      writeThrough(text);
    }
    return *this;
  }

  Output& operator<<(char character) { return *this << std::string_view(&character, 1); }

  template <std::integral Integer>
  Output& operator<<(Integer number) {
    constexpr std::size_t longest = 20;
    if (!hasRoomFor(longest)) return *this << std::to_string(number);
    char* const first = &buffer_[used_];
    used_ += static_cast<std::size_t>(std::to_chars(first, first + longest, number).ptr - first);
    return *this;
  }

  /// It would otherwise be written as a character. Use `numberText`.
  Output& operator<<(std::floating_point auto number) = delete;

  void close();

 private:
  static constexpr std::size_t blockSize = 512;

  bool hasRoomFor(std::size_t size) const { return !byLines_ && size < buffer_.size() - used_; }
  void writeThrough(std::string_view text);
  void flush();

  std::optional<File> file_;
  bool byLines_ = false;
  std::size_t used_ = 0;
  std::array<char, 128 * blockSize> buffer_;  // Always begins where a block begins.
};

}  // namespace tallyshade
