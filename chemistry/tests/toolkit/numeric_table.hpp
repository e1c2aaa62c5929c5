// Rows of toolkit_numeric.jsonl (written by gen_toolkit_numeric.py from CPython): one helper call
// each, with its arguments, its result as float.hex() or an error, and its counted work steps.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "json/json.hpp"
#include "toolkit/script.hpp"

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

inline std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }

inline double arg(const NumericRow& row, std::size_t i) { return hex_double(row.args.as_array()[i]); }
inline std::int64_t int_arg(const NumericRow& row, std::size_t i) { return *row.args.as_array()[i].as_int64(); }

// The work steps one call takes.
template <class F>
std::uint64_t steps(F&& f) {
  std::uint64_t before = qv::work_count();
  f();
  return qv::work_count() - before;
}

// A result against its row: the same float bits, or the same error.
inline void expect_row(const Py& got, const NumericRow& row) {
  SCOPED_TRACE(row.line);
  if (row.out.is_object()) {
    ASSERT_FALSE(got.ok());
    EXPECT_EQ(qv::py_error_kind_name(got.error().kind), row.out.find("error")->as_string());
    EXPECT_EQ(got.error().message, row.out.find("message")->as_string());
    return;
  }
  ASSERT_TRUE(got.ok()) << qv::pyerror_debug_text(got.error());
  ASSERT_TRUE(got.is(qv::PyKind::Float));
  EXPECT_EQ(bits(got.value().as_float()), bits(hex_double(row.out))) << qv::float_repr(got.value().as_float());
}

// A call's result and work against its row.
template <class F>
void expect_row_call(const NumericRow& row, F&& f) {
  Py got;
  std::uint64_t used = steps([&] { got = f(); });
  expect_row(got, row);
  EXPECT_EQ(used, static_cast<std::uint64_t>(row.work)) << row.line;
}

}  // namespace chem::test
