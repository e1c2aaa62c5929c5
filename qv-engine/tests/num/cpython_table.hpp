// The plain-text CPython tables of the number tests: one case per line, fields separated by
// blanks, the first a double as C99 hex text (written by the generators of tests/data).
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace qv::test {

// Calls each(line, fields) for every line of the table (fields positioned after the hex double,
// which is handed over as x) and returns how many lines it read; a missing table is a failure.
template <class Each>
int for_each_table_line(const char* name, Each&& each) {
  std::ifstream in(std::string(QV_TEST_DATA_DIR) + "/" + name);
  EXPECT_TRUE(in.good()) << name;
  std::string line;
  int count = 0;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string hex;
    fields >> hex;
    each(line, std::strtod(hex.c_str(), nullptr), fields);
    ++count;
  }
  return count;
}

}  // namespace qv::test
