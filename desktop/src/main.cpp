// norvel-chemistry: the program's entry. A failure that nothing else catches ends the program with
// its report on standard error and exit code 101. Every way out leaves through `leave_process`, so
// the workers still running never see the statics they use destroyed.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "window/window.hpp"

int main(int argc, char** argv) {
  try {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    desk::leave_process(desk::program_main(args, std::cout, std::cerr, desk::window::run_app_window));
  } catch (const std::exception& e) {
    std::cerr << "NORVEL stopped: " << e.what() << std::endl;
  } catch (...) {
    std::cerr << "NORVEL stopped: an unknown failure" << std::endl;
  }
  desk::leave_process(101);
}
