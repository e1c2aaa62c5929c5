// qv-probe: reads one JSON object per line on standard input and writes one reply per line; lines
// that bring no pack of their own are answered with the chemistry model.
#include <iostream>
#include <string>

#include "model/model.hpp"
#include "probe/probe.hpp"

int main() {
  std::ios::sync_with_stdio(false);
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::cout << qv::probe::handle_line(line, &chem::chemistry_model()) << '\n' << std::flush;
  }
  return 0;
}
