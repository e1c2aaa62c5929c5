// norvel-print-arguments: writes each argument the program receives, as the program's entry reads
// them (on Windows from the process's command line), one per line between brackets. The tests run
// it with quotes, backslashes, blanks and non-ASCII text to see them arrive unchanged.
#include <string>
#include <vector>

#include "platform/platform.hpp"

int main(int argc, char** argv) {
  std::ostream& out = desk::platform::console_out();
  for (const std::string& arg : desk::platform::program_arguments(argc, argv)) out << '[' << arg << "]\n";
  out.flush();
  return 0;
}
