// Module calls checked against CPython's results (tests/data/re_calls.jsonl, gen_re_calls.py).
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "json/json.hpp"
#include "pyre/pyre.hpp"

namespace qv {
namespace {

std::string call_text(const PyValue& v, std::string_view name, std::vector<PyValue> args = {}) {
  PyResult r = match_method(v, name, args);
  // An error becomes text too, so it shows up as a mismatch against the expected row.
  return r.ok() ? py_repr(r.value()) : pyerror_debug_text(r.error());
}

// The same description the generator writes for a result.
std::string describe(const PyResult& r) {
  if (!r.ok()) {
    std::string message = r.error().message;
    // Drops the 10 characters of the prefix; other messages stay whole.
    if (message.rfind("re.error: ", 0) == 0) message.erase(0, 10);
    return "error " + message;
  }
  const PyValue& v = r.value();
  if (!v.is(PyKind::Match)) return "ok " + py_repr(v);
  std::string text = "ok " + py_repr(v) + " | " + call_text(v, "groups") + " | " + call_text(v, "groupdict") + " | [";
  auto groups = match_method(v, "groups", {});
  // groups() leaves out group 0, hence the extra one: a pattern with two groups gives spans 0, 1
  // and 2.
  std::size_t count = py_container_size(groups.value()) + 1;
  for (std::size_t g = 0; g < count; ++g) {
    if (g > 0) text += ", ";
    text += call_text(v, "span", {PyValue::integer(static_cast<std::int64_t>(g))});
  }
  return text + "]";
}

// A value that is not a string must be an integer that fits 64 bits, since the result is
// dereferenced unchecked.
PyValue arg_value(const Json& j) {
  if (j.is_string()) return py_str_new(j.as_string());
  return PyValue::integer(*j.as_int64());
}

TEST(ReCallsTable, AgreesWithCPython) {
  std::ifstream in(std::string(QV_TEST_DATA_DIR) + "/re_calls.jsonl");
  ASSERT_TRUE(in) << "missing re_calls.jsonl";
  std::string line;
  int checked = 0;
  int failures = 0;
  while (std::getline(in, line)) {
    JsonParse parsed = json_parse(line);
    ASSERT_TRUE(parsed.ok()) << line;
    const Json& c = *parsed.value;
    const std::string& fn = c.find("fn")->as_string();
    const auto& raw = c.find("args")->as_array();
    std::vector<PyValue> args;
    // Starts at 1 because raw[0] is the pattern, which re_call takes separately.
    for (std::size_t i = 1; i < raw.size(); ++i) args.push_back(arg_value(raw[i]));
    std::string got = describe(re_call(fn, arg_value(raw[0]), args));
    const std::string& expect = c.find("expect")->as_string();
    // Every mismatch is counted but only the first 20 are printed; the total is checked after the
    // loop.
    if (got != expect && ++failures <= 20) ADD_FAILURE() << line << "\n  got: " << got;
    ++checked;
  }
  EXPECT_EQ(failures, 0);
  // Without this, an empty or truncated data file would pass with no failures.
  EXPECT_GT(checked, 10000);
}

}  // namespace
}  // namespace qv
