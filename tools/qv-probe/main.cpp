// qv-probe: reads one JSON object per line on standard input and writes one reply per line; lines
// that bring no pack of their own are answered with the chemistry model.
#include <iostream>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "model/model.hpp"
#include "probe/probe.hpp"

int main() {
#ifdef _WIN32
  // Bytes in and out as they are: Windows' text mode would end lines in CR LF and stop reading at
  // a Ctrl+Z byte.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  std::ios::sync_with_stdio(false);
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::cout << qv::probe::handle_line(line, &chem::chemistry_model()) << '\n' << std::flush;
  }
  return 0;
}
