// Short makers of script values for the method tests, and the text of a result: the repr of a
// value or the diagnostic form of an error.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "py/methods/methods.hpp"
#include "py/py.hpp"

namespace qv::method_test {

inline PyValue I(std::int64_t n) { return PyValue::integer(n); }
inline PyValue F(double x) { return PyValue::floating(x); }
inline PyValue B(bool b) { return PyValue::boolean(b); }
inline PyValue S(std::string_view s) { return py_str_new(s); }
inline PyValue None() { return PyValue::none(); }
inline PyValue Big(const char* digits) { return py_int_from_bigint(mpz_class(digits)); }
inline PyValue L(std::initializer_list<PyValue> items = {}) { return py_list_new(std::vector<PyValue>(items)); }
inline PyValue T(std::initializer_list<PyValue> items = {}) { return py_tuple_new(std::vector<PyValue>(items)); }
inline PyValue Set(std::initializer_list<PyValue> items = {}) {
  return py_set_from_distinct(std::vector<PyValue>(items));
}
inline PyValue D(std::initializer_list<std::pair<PyValue, PyValue>> pairs = {}) {
  std::vector<PyDictEntry> entries;
  for (const auto& [k, v] : pairs) entries.push_back({k, v});
  return py_dict_new(std::move(entries));
}

inline std::string show(const PyResult& r) { return r.ok() ? py_repr(r.value()) : pyerror_debug_text(r.error()); }

inline std::string call(const PyValue& recv, std::string_view name, std::vector<PyValue> args = {}) {
  return show(py_call_method(recv, name, args));
}

// One method call: the receiver, the call, the result text and, when given, the receiver's repr
// afterwards.
struct Case {
  PyValue recv;
  std::string_view name;
  std::vector<PyValue> args;
  std::string result;
  std::string after = {};
};

inline void run_cases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    std::string before = py_repr(c.recv);
    SCOPED_TRACE(before + "." + std::string(c.name) + " with " + std::to_string(c.args.size()) + " args");
    EXPECT_EQ(call(c.recv, c.name, c.args), c.result);
    EXPECT_EQ(py_repr(c.recv), c.after.empty() ? before : c.after);
  }
}

}  // namespace qv::method_test
