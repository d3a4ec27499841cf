/*
 * Serves lines as views into a buffer that `readChunk` refills whenever the unread part holds no
 * complete line.
 */
#include "support/InputFile.h"

#include <array>
#include <utility>

namespace tallyshade {

bool InputFile::atEnd() { return unread().empty() && !readChunk(); }

std::optional<std::string_view> InputFile::nextLine() {
  if (atEnd()) return std::nullopt;
  std::size_t length = unread().find('\n');
  while (length == std::string_view::npos) {
    // The search resumes where the last one stopped, so a long line is not scanned again for each
    // chunk.
    const std::size_t searched = unread().size();
    if (!readChunk()) return std::string_view(buffer_).substr(std::exchange(taken_, buffer_.size()));
    length = unread().find('\n', searched);
  }
  std::string_view line = unread().substr(0, length);
  taken_ += length + 1;
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

bool InputFile::readChunk() {
  // A terminal would wait for more if it were asked again after its end.
  if (exhausted_) return false;
  std::array<char, std::size_t{64} * 1024> chunk;
  const std::size_t count = file_.read(chunk);
  // Dropping the taken text moves the rest to the front, which invalidates earlier views.
  buffer_.erase(0, std::exchange(taken_, 0));
  buffer_.append(chunk.data(), count);
  exhausted_ = count == 0;
  return !exhausted_;
}

}  // namespace tallyshade
