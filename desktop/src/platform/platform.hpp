// What differs between the Debian and the Windows program, behind plain functions: where the
// arguments come from, the console the console options write to, and the processor count. This is
// the only module that holds Windows code; everything above it is the same on both systems.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace desk::platform {

// Splits a Windows command line by the Windows rules: blanks and tabs separate arguments outside
// double quotes; a double quote opens or closes a quoted stretch, inside which two double quotes
// give one literal double quote; 2n backslashes before a double quote give n backslashes and the
// quote's usual effect, 2n+1 give n backslashes and a literal double quote; other backslashes are
// literal. The first argument, the program path, knows only the quoting. The result holds every
// argument, the program path first, in UTF-8; a lone surrogate becomes U+FFFD, so every argument
// is valid Unicode.
std::vector<std::string> split_command_line(std::u16string_view line);

// The arguments after the program name: on Windows the process's command line (GetCommandLineW)
// split as above, elsewhere argv.
std::vector<std::string> program_arguments(int argc, char** argv);

// Standard output and error for the console options and the window's failure message. On Windows
// the program has no console of its own: the first write attaches to the parent's console, or, when
// the parent has none, writes to the handles the program inherited; with neither the text is
// dropped, and writing never fails. Text goes out as UTF-8 (a console gets it as UTF-16).
// Elsewhere these are std::cout and std::cerr.
std::ostream& console_out();
std::ostream& console_err();

// The number of processors the system reports (0 when it reports none).
unsigned processor_count();

// Ends the process at once with the exit code, wherever its other threads are: no destructor, exit
// handler or thread-exit callback runs. (Windows' ExitProcess would stop the other threads and then
// run the runtime's exit callbacks, which can wait forever for a lock a stopped thread held.)
[[noreturn]] void leave_now(int code);

// Sets a variable of the process's environment, replacing any value it had.
void set_environment(const char* name, const char* value);

// The user's light or dark setting for programs where the system has one: on Windows the value
// AppsUseLightTheme of the user's Personalize key (0: dark); none elsewhere, or when it is unset.
std::optional<bool> system_prefers_dark();

// A thread running `body`, unnamed, whose stack of `stack_bytes` is reserved, not committed: only
// the pages the thread touches take memory. (On Windows through _beginthreadex with
// STACK_SIZE_PARAM_IS_A_RESERVATION, which MinGW's POSIX threads do not pass, so Windows would
// commit the whole size for every live thread; elsewhere POSIX threads map their stacks on demand.)
// The destructor of a joinable thread joins it.
class Thread {
 public:
  // None when the thread could not be created (the body is then not run). A detached thread is
  // never joined and keeps no handle.
  static std::optional<Thread> start(std::function<void()> body, std::size_t stack_bytes, bool detached);
  Thread(Thread&& other) noexcept;
  Thread& operator=(Thread&&) = delete;
  ~Thread();
  void join();

 private:
  Thread();
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace desk::platform
