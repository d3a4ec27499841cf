/*
 * Gives the tests their folders, files and observed child processes. A listener moves the test
 * process into a fresh folder before each test, so that relative names such as "text" and "stderr"
 * belong to the running test. run wraps a shell command as an action for runChild, which forks,
 * points the child's standard output at a pipe or pseudo-terminal, reads it to the end, and then
 * gathers the exit status and the stderr file. A FatalError crosses from child to parent as status
 * 1 and its message.
 */
#include "Harness.h"

#include <fcntl.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "support/FatalError.h"

namespace tallyshade {
namespace {

namespace fs = std::filesystem;

class ScratchFolders : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& test) override {
    const fs::path folder = fs::path(SCRATCH) / test.test_suite_name() / test.name();
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::current_path(folder);
  }
};

[[maybe_unused]] const bool registered = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new ScratchFolders);
  return true;
}();

int checked(int result) {
  if (result == -1) throw std::system_error(errno, std::generic_category());
  return result;
}

/// The reading end and the writing end.
std::array<int, 2> openScreen(Screen screen) {
  std::array<int, 2> ends{};
  if (screen == Screen::Pipe) {
    checked(pipe(ends.data()));
    return ends;
  }
  ends[0] = checked(posix_openpt(O_RDWR | O_NOCTTY));
  // The other end can be opened only once it has been granted and unlocked.
  checked(grantpt(ends[0]));
  checked(unlockpt(ends[0]));
  ends[1] = checked(open(ptsname(ends[0]), O_RDWR | O_NOCTTY));
  termios settings{};
  checked(tcgetattr(ends[1], &settings));
  settings.c_oflag = 0;  // Or each LF would arrive as CR LF.
  checked(tcsetattr(ends[1], TCSANOW, &settings));
  return ends;
}

}  // namespace

std::string writeFile(const std::string& name, const std::string& text) {
  std::ofstream(name, std::ios::binary) << text;
  return name;
}

std::string readFile(const std::string& name) {
  const std::ifstream file(name, std::ios::binary);
  EXPECT_TRUE(file) << name << " is missing";
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string repeat(const std::string& text, std::size_t times) {
  std::string result;
  while (times-- > 0) result += text;
  return result;
}

std::string textOf(const std::function<void(Output&)>& write) {
  Output out(File::forWriting("text", {}));
  write(out);
  out.close();
  return readFile("text");
}

std::string fatalErrorOf(const std::function<void()>& action) {
  try {
    action();
    return "";
  } catch (const FatalError& error) {
    return error.what();
  }
}

std::ostream& operator<<(std::ostream& stream, const Outcome& outcome) {
  return stream << "status " << outcome.status << ", out " << testing::PrintToString(outcome.out) << ", err "
                << testing::PrintToString(outcome.err);
}

Outcome runChild(const std::function<void()>& action, Screen screen) {
  const auto [reader, writer] = openScreen(screen);
  std::fflush(stdout);  // Or the child would print what the test runner has buffered.
  const pid_t child = checked(fork());
  if (child == 0) {
    dup2(writer, STDOUT_FILENO);
    dup2(checked(creat("stderr", 0666)), STDERR_FILENO);
    const std::string message = fatalErrorOf(action);
    std::fputs(message.c_str(), stderr);
    // _exit runs no exit handlers inherited from the test runner and flushes no stdio buffer, so
    // an action has to flush what it prints.
    _exit(message.empty() ? 0 : 1);
  }
  // The parent's own copy has to go, or a pipe would never report its end.
  close(writer);
  Outcome outcome;
  std::array<char, 256> chunk{};  // Small, so that a fast writer has to wait.
  for (ssize_t count = 0; (count = read(reader, chunk.data(), chunk.size())) > 0;) {
    outcome.out.append(chunk.data(), static_cast<std::size_t>(count));
  }
  int status = 0;
  // Waiting before the reading is done could hang, as a child blocked on a full pipe does not
  // exit.
  checked(waitpid(child, &status, 0));
  close(reader);
  // A child killed by signal 9 gives 137, as in a shell.
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  outcome.err = readFile("stderr");
  return outcome;
}

Outcome run(const std::string& command, Screen screen) {
  const std::string folder = fs::path(VILMAP).parent_path();
  const std::string script = "PATH=$1:$PATH; " + command;
  const auto shell = [&] {
    // The folder arrives as $1, so its path needs no quoting in the script; the "sh" before it
    // becomes $0.
    execl("/bin/sh", "sh", "-c", script.c_str(), "sh", folder.c_str(), nullptr);
    throw FatalError("no shell");
  };
  return runChild(shell, screen);
}

void interruptOften() {
  struct sigaction action = {};
  action.sa_handler = [](int /*signal*/) {};
  // sa_flags stays 0, without SA_RESTART, so that a blocked read fails with EINTR instead of
  // resuming.
  checked(sigaction(SIGALRM, &action, nullptr));
  const itimerval timer = {{0, 200}, {0, 200}};
  checked(setitimer(ITIMER_REAL, &timer, nullptr));
}

}  // namespace tallyshade
