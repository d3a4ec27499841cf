/*
 * Wraps a file descriptor so that it has one owner and its failures become `FatalError`s. The
 * named openers pass the result of `open` to `adopt`, which records the descriptor, identity and
 * kind of the file; `forbidden` and `truncate` rely on these. A writer opens, truncates, writes
 * and closes, in that order, so that nothing is emptied before the identity check.
 */
#include "support/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <utility>

#include "support/FatalError.h"

namespace tallyshade {
namespace {

// Repeats a call that a signal interrupted. Any other failure comes back as -1 with `errno` still
// set for the caller.
template <typename SystemCall>
auto uninterrupted(SystemCall call) {
  auto result = call();
  while (result == -1 && errno == EINTR) result = call();
  return result;
}

const char* kindOfFailure(int error) {
  switch (error) {
    case ENOENT:
      return "does not exist";
    case EACCES:
    case EPERM:
    case EROFS:
      return "permission denied";
    case EISDIR:
    case ENOTDIR:
      return "inappropriate type";
    case ENOSPC:
    case EDQUOT:
      return "resource exhausted";
    default:
      return "failed";
  }
}

}  // namespace

File File::forReading(const std::string& name) {
  File file(name);
  // Every failure, a folder included, gets this same message, whatever `errno` says.
  if (!file.adopt(uninterrupted([&] { return ::open(name.c_str(), O_RDONLY | O_NOCTTY); }))) {
    throw FatalError("File '" + name + "' not found");
  }
  return file;
}

File File::forWriting(const std::string& name, FileId forbidden) {
  File file(name);
  // No O_TRUNC: it would destroy the forbidden file before the comparison.
  if (!file.adopt(uninterrupted([&] { return ::open(name.c_str(), O_WRONLY | O_CREAT | O_NOCTTY, 0666); }))) {
    file.fail("openFile", errno);
  }
  // Device and inode are compared, so another path or a link to the forbidden file is refused too.
  if (file.isRegularFile(forbidden)) file.fail("openFile", EACCES);
  return file;
}

File File::standardOutput() {
  std::cout.flush();
  std::fflush(stdout);
  File file("standard output");
  // The duplicate can be closed without closing descriptor 1. `adopt` is not called, so `regular_`
  // stays false and `truncate` would do nothing.
  file.descriptor_ = ::dup(STDOUT_FILENO);
  if (file.descriptor_ == -1) file.fail("write", errno);
  return file;
}

File::File(std::string name) : name_(std::move(name)) {}

File::File(File&& other) noexcept
    : name_(std::move(other.name_)),
      descriptor_(std::exchange(other.descriptor_, -1)),
      id_(other.id_),
      regular_(other.regular_) {}

File::~File() {
  if (descriptor_ != -1) ::close(descriptor_);
}

bool File::isTerminal() const { return ::isatty(descriptor_) == 1; }

std::size_t File::read(std::span<char> buffer) {
  const ssize_t count = uninterrupted([&] { return ::read(descriptor_, buffer.data(), buffer.size()); });
  if (count == -1) fail("read", errno);
  return static_cast<std::size_t>(count);
}

void File::truncate() {
  if (regular_ && uninterrupted([&] { return ::ftruncate(descriptor_, 0); }) == -1) fail("openFile", errno);
}

void File::write(std::string_view text) {
  while (!text.empty()) {
    const ssize_t count = uninterrupted([&] { return ::write(descriptor_, text.data(), text.size()); });
    if (count == -1) fail("write", errno);
    // `write` may take less than it was given: if 4 of 10 bytes go out, the loop continues with
    // the other 6.
    text.remove_prefix(static_cast<std::size_t>(count));
  }
}

void File::close() {
  // The descriptor is given up before the result is known, so the destructor does not close it
  // again when `fail` throws. For the same reason the call is not repeated after an interruption.
  if (::close(std::exchange(descriptor_, -1)) == -1) fail("close", errno);
}

bool File::adopt(int descriptor) {
  // Stored before the checks, so that the destructor closes it even when the answer is false.
  descriptor_ = descriptor;
  struct stat status = {};
  if (descriptor == -1 || ::fstat(descriptor, &status) == -1) return false;
  id_ = {status.st_dev, status.st_ino};
  regular_ = S_ISREG(status.st_mode);
  return !S_ISDIR(status.st_mode);
}

void File::fail(const char* operation, int error) const {
  throw FatalError(name_ + ": " + operation + ": " + kindOfFailure(error) + " (" + std::strerror(error) + ")");
}

void ignoreWriteSignals() {
  // With the signals ignored, `write` returns -1 and sets `errno`, which leads to `fail`. This
  // holds for the whole process.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace tallyshade
