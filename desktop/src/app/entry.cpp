// The program's command line: the console options are served before any window exists; otherwise
// the window is opened with the launch options.
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/app.hpp"
#include "platform/platform.hpp"
#include "selftest/selftest.hpp"

// AddressSanitizer's leak check: GCC says it is on with __SANITIZE_ADDRESS__, clang with
// __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define DESK_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DESK_LEAK_CHECK 1
#endif
#endif
#ifdef DESK_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace desk {

namespace {

bool has(const std::vector<std::string>& args, std::string_view a, std::string_view b = {}) {
  for (const std::string& arg : args) {
    if (arg == a || (!b.empty() && arg == b)) return true;
  }
  return false;
}

std::optional<std::string> value_after(const std::vector<std::string>& args, std::string_view option) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == option) return i + 1 < args.size() ? std::optional<std::string>(args[i + 1]) : std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

ConsoleAction console_action(const std::vector<std::string>& args) {
  if (has(args, "--version", "-V")) return ConsoleAction::Version;
  if (has(args, "--help", "-h")) return ConsoleAction::Help;
  if (has(args, "--selftest")) return ConsoleAction::Selftest;
  return ConsoleAction::Window;
}

LaunchOptions launch_options(const std::vector<std::string>& args) {
  return {value_after(args, "--open"), value_after(args, "--theme"), value_after(args, "--ask")};
}

std::string version_line() {
  return window_title() + " " + std::string(kProgramVersion) + " (model " + std::string(kChemistryId) + ")";
}

std::string usage_line() {
  return "usage: " + app_id() +
         " [--open <model>/<capability>] [--theme dark|light] [--ask \"question\"] | --selftest | --version";
}

int program_main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                 const WindowRunner& run_window) {
  switch (console_action(args)) {
    case ConsoleAction::Version:
      out << version_line() << '\n';
      return 0;
    case ConsoleAction::Help:
      out << usage_line() << '\n';
      return 0;
    case ConsoleAction::Selftest:
      return selftest(out, err);
    case ConsoleAction::Window:
      break;
  }
  const LaunchOptions options = launch_options(args);
  (void)window_title();  // the title reads the catalogue: a bad one stops here, before any window
  const std::optional<std::string> error = run_window ? run_window(options) : std::string(kNoWindowInBuild);
  if (error) {
    err << "NORVEL could not open its window: " << *error << '\n';
    return 1;
  }
  return 0;
}

void leave_process(int code) {
  std::cout.flush();
  std::cerr.flush();
  std::clog.flush();
  std::fflush(nullptr);
#ifdef DESK_LEAK_CHECK
  // The leak check that a normal exit would run; what the statics hold is still reachable.
  __lsan_do_leak_check();
#endif
  platform::console_out().flush();
  platform::console_err().flush();
  // Nothing registers at_quick_exit handlers, so leaving at once is quick_exit here.
  platform::leave_now(code);
}

}  // namespace desk
