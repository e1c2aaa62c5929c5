// norvel-chemistry: the program's entry. A failure that nothing else catches ends the program with
// its report on standard error and exit code 101.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "window/window.hpp"

int main(int argc, char** argv) {
  try {
    desk::window_runner() = desk::window::run_app_window;
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const int code = desk::program_main(args, std::cout, std::cerr);
    std::cout.flush();
    return code;
  } catch (const std::exception& e) {
    std::cerr << "NORVEL stopped: " << e.what() << std::endl;
  } catch (...) {
    std::cerr << "NORVEL stopped: an unknown failure" << std::endl;
  }
  return 101;
}
