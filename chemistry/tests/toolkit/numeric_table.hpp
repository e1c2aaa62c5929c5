// Rows of toolkit_numeric.jsonl (written by gen_toolkit_numeric.py from CPython): one helper call
// each, with its arguments, its result as float.hex() or an error, and its counted work steps.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "json/json.hpp"

namespace chem::test {

struct NumericRow {
  std::string fn;
  qv::Json args;
  qv::Json out;  // a hex float text, or {"error", "message"}
  std::int64_t work = 0;
  std::string line;  // for failure messages
};

inline double hex_double(const qv::Json& text) { return std::strtod(text.as_string().c_str(), nullptr); }

// The rows of one helper, in file order.
inline std::vector<NumericRow> numeric_rows(const std::string& fn) {
  std::ifstream in(std::string(QV_TEST_DATA_DIR) + "/toolkit_numeric.jsonl");
  std::vector<NumericRow> rows;
  std::string line;
  while (std::getline(in, line)) {
    auto parsed = qv::json_parse(line);
    if (!parsed.ok()) continue;
    const qv::Json& j = *parsed.value;
    if (j.find("fn")->as_string() != fn) continue;
    rows.push_back({fn, *j.find("args"), *j.find("out"), *j.find("work")->as_int64(), line});
  }
  return rows;
}

}  // namespace chem::test
