#pragma once

#include <sys/types.h>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace tallyshade {

/// What tells one file from another, whatever names and links lead to it.
struct FileId {
  dev_t device = 0;
  ino_t inode = 0;

  bool operator==(const FileId&) const = default;
};

/// An open file, and the home of the program's system calls. Short and interrupted calls are continued; every
/// failure is a fatal error.
class File {
 public:
  static File forReading(const std::string& name);

  /// Creates the file if need be, but does not truncate it yet. Refuses to open the regular file `forbidden`.
  static File forWriting(const std::string& name, FileId forbidden);

  /// What `std::cout` and `printf` still hold goes out first. Closing it leaves the process's standard output open.
  static File standardOutput();

  File(File&& other) noexcept;
  File& operator=(File&&) = delete;
  ~File();

  FileId id() const { return id_; }

  /// Whether this is the file `id`, and one whose content writing would replace: not a pipe or a device.
  bool isRegularFile(FileId id) const { return regular_ && id_ == id; }

  bool isTerminal() const;

  /// Reads what is at hand, up to the size of `buffer`, and says how much that was: 0 at the end of the file.
  std::size_t read(std::span<char> buffer);

  /// Empties a regular file; leaves a pipe or a device alone.
  void truncate();

  void write(std::string_view text);

  /// A written file is complete only once this has returned: the destructor cannot report a failure.
  void close();

 private:
  explicit File(std::string name);

  /// Takes over the result of `open`. False when it failed or found a folder.
  bool adopt(int descriptor);

  [[noreturn]] void fail(const char* operation, int error) const;

  std::string name_;
  int descriptor_ = -1;
  FileId id_;
  bool regular_ = false;
};

/// Makes a write to a closed pipe, or past the limit on a file's size, fail like any other instead of killing the
/// process.
void ignoreWriteSignals();

}  // namespace tallyshade
