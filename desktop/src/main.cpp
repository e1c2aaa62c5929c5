// norvel-chemistry: the program's entry. A failure that nothing else catches ends the program with
// its report on standard error and exit code 101. Every way out leaves through `leave_process`, so
// the workers still running never see the statics they use destroyed.
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "platform/platform.hpp"
#include "text/text.hpp"
#include "window/window.hpp"

namespace {

[[noreturn]] void leave(int code) {
  desk::platform::console_out().flush();
  desk::platform::console_err().flush();
  desk::leave_process(code);
}

}  // namespace

int main(int argc, char** argv) {
  std::ostream& err = desk::platform::console_err();
  // The engine's developer lines (QV_DEBUG, QV_ASK_DEBUG) go where the console options write: a
  // windowed Windows program has no C standard error of its own.
  qv::text::set_debug_line_writer([](std::string_view line) { desk::platform::console_err() << line << std::flush; });
  try {
    const std::vector<std::string> args = desk::platform::program_arguments(argc, argv);
    leave(desk::program_main(args, desk::platform::console_out(), err, desk::window::run_app_window));
  } catch (const std::exception& e) {
    err << "NORVEL stopped: " << e.what() << std::endl;
  } catch (...) {
    err << "NORVEL stopped: an unknown failure" << std::endl;
  }
  leave(101);
}
