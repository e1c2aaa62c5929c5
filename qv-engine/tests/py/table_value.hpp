// Script values written as JSON in the CPython tables: {"int":"123"}, {"float":"0x1.8p+1"}, ...
#pragma once

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "json/json.hpp"
#include "py/py.hpp"

namespace qv::test {

// Tables spell the special values as words; other texts go to strtod, which also reads hexadecimal
// floats. "0x1.8p+1" is 1.5 times 2, that is 3.0, with no decimal rounding.
inline double table_double(const std::string& text) {
  if (text == "nan") return std::nan("");
  if (text == "inf") return HUGE_VAL;
  if (text == "-inf") return -HUGE_VAL;
  return std::strtod(text.c_str(), nullptr);
}

inline PyValue table_value(const Json& j) {
  // A value is an object whose first member's name tells the type and whose content holds the
  // data.
  const auto& member = j.as_object().at(0);
  const std::string& tag = member.first;
  const Json& x = member.second;
  if (tag == "none") return PyValue();
  if (tag == "bool") return PyValue::boolean(x.as_bool());
  // Integers are written as text so that they may exceed 64 bits.
  if (tag == "int") return py_int_from_bigint(mpz_class(x.as_string()));
  if (tag == "float") return PyValue::floating(table_double(x.as_string()));
  if (tag == "complex")
    return PyValue::complex(table_double(x.as_array()[0].as_string()), table_double(x.as_array()[1].as_string()));
  if (tag == "frac") {
    mpq_class q(mpz_class(x.as_array()[0].as_string()), mpz_class(x.as_array()[1].as_string()));
    // GMP expects fractions in lowest terms with a positive denominator, and the constructor does
    // not reduce: 6/4 must become 3/2 before use.
    q.canonicalize();
    return py_fraction_new(q);
  }
  if (tag == "str") return py_str_new(x.as_string());
  std::vector<PyValue> items;
  if (tag == "dict") {
    std::vector<PyDictEntry> entries;
    // Pairs are arrays rather than object members, so a key can be of any type and order and
    // repeats survive.
    for (const Json& pair : x.as_array()) entries.push_back({table_value(pair.as_array()[0]), table_value(pair.as_array()[1])});
    return py_dict_new(std::move(entries));
  }
  for (const Json& item : x.as_array()) items.push_back(table_value(item));
  if (tag == "list") return py_list_new(std::move(items));
  if (tag == "tuple") return py_tuple_new(std::move(items));
  // A tag not matched above ends here and is read as a set.
  return py_set_from_distinct(std::move(items));
}

// The lines of a JSON-lines file of the test data folder.
inline std::vector<Json> table_lines(const std::string& name) {
  // A file that cannot be opened yields no lines, so the result is empty rather than an error.
  std::ifstream in(std::string(QV_TEST_DATA_DIR) + "/" + name);
  std::vector<Json> out;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    out.push_back(*json_parse(line).value);
  }
  return out;
}

inline std::string error_kind_text(const PyError& e) { return std::string(py_error_kind_name(e.kind)); }

}  // namespace qv::test
