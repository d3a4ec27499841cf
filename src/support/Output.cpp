#include "support/Output.h"

#include <exception>
#include <utility>

namespace tallyshade {

Output::Output(File file) : file_(std::move(file)) { file_->truncate(); }

Output::Output(ToStandardOutput /*tag*/) : file_(File::standardOutput()), byLines_(file_->isTerminal()) {}

Output::~Output() {
  try {
    used_ -= used_ % blockSize;
    flush();
  } catch (const std::exception&) {
    // Text is left only when a fatal error is already on its way, and that is the one to report.
  }
}

void Output::close() {
  flush();
  if (file_) file_->close();
}

void Output::writeThrough(std::string_view text) {
  for (const char character : text) {
    buffer_[used_++] = character;
    if (used_ == buffer_.size() || (byLines_ && character == '\n')) flush();
  }
}

void Output::flush() {
  const std::string_view text(buffer_.data(), std::exchange(used_, 0));
  if (file_) file_->write(text);
}

}  // namespace tallyshade
