#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "support/File.h"

namespace tallyshade {

/// A text file, taken line by line. It is read in chunks, and no further than the chunk that answers a call.
class InputFile {
 public:
  /// Opens the file and reads nothing yet.
  explicit InputFile(const std::string& name) : file_(File::forReading(name)) {}

  FileId id() const { return file_.id(); }

  /// Whether no line is left.
  bool atEnd();

  /// The next line without its line end (LF or CR LF), or nothing at the end of the file. The view lives until the
  /// next call of this function or of `atEnd`.
  std::optional<std::string_view> nextLine();

 private:
  std::string_view unread() const { return std::string_view(buffer_).substr(taken_); }
  bool readChunk();

  File file_;
  std::string buffer_;
  std::size_t taken_ = 0;
  bool exhausted_ = false;
};

}  // namespace tallyshade
