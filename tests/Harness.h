#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "support/Output.h"

// Every test starts in an empty folder of its own, under the build folder.

namespace tallyshade {

inline const std::string noParse = "Prelude.read: no parse";
inline const std::string noVillage = "Maybe.fromJust: Nothing";
inline const std::string noFirstLine = "the country file has no first line";
inline const std::string noDistrictLine = "the country file lacks the end of its connection block or its district line";

/// Creates the file and gives its name.
std::string writeFile(const std::string& name, const std::string& text);
std::string readFile(const std::string& name);
std::string repeat(const std::string& text, std::size_t times);

/// What `write` writes.
std::string textOf(const std::function<void(Output&)>& write);

/// The message of the fatal error that `action` raises, or "" if it raises none.
std::string fatalErrorOf(const std::function<void()>& action);

/// How a process ended and what it printed.
struct Outcome {
  int status = 0;
  std::string out;
  std::string err;

  bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const Outcome& outcome);

inline const Outcome silentSuccess;
inline Outcome fatal(const std::string& message) { return {1, "", "vilmap: " + message + "\n"}; }

enum class Screen { Pipe, Terminal };

/// Runs `action` in a child process. A fatal error gives status 1, and its bare message as `err`.
Outcome runChild(const std::function<void()>& action, Screen screen = Screen::Pipe);

/// Runs a shell command, with the `vilmap` under test first on the PATH.
Outcome run(const std::string& command, Screen screen = Screen::Pipe);

/// Makes signals interrupt this process's system calls from now on, thousands of times a second.
void interruptOften();

}  // namespace tallyshade
