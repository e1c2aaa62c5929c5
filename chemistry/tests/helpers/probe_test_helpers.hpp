// What the topic tests of tests/probe share besides the checks of probe_solve.hpp: list entries and
// texts of a reply, the empirical formula of a composition, and QV_DEBUG set for one test.
#pragma once

#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "json/json.hpp"
#include "num/float_text.hpp"
#include "probe_solve.hpp"

namespace {

using chem_probe::answer_output;
using chem_probe::answer_value;
using chem_probe::probe_solve;
using chem_probe::TextbookProblem;
using chem_probe::probe_line;

// The QV_DEBUG lines of probe answers: sets QV_DEBUG for one test and removes it after.
class DebugLinesProbe : public testing::Test {
 protected:
  void SetUp() override { setenv("QV_DEBUG", "1", 1); }
  void TearDown() override { unsetenv("QV_DEBUG"); }

  static std::string lines_of(const char* request, const char* outcome) {
    testing::internal::CaptureStderr();
    const qv::Json reply = probe_solve(request);
    std::string lines = testing::internal::GetCapturedStderr();
    EXPECT_EQ(reply.find("outcome")->as_string(), outcome) << request << "\n" << reply.dump();
    return lines;
  }
};

// An output's value: a number, or one entry of a list of numbers.
inline double entry_value(const qv::Json& reply, std::string_view name, std::optional<std::size_t> index) {
  if (!index) return answer_value(reply, name);
  const qv::Json* values = reply.find("values");
  if (!values || !values->is_array()) return std::nan("");
  for (const qv::Json& v : values->as_array()) {
    const auto& entry = v.as_array();
    if (entry[0].as_string() != name || !entry[1].is_array()) continue;
    const auto& items = entry[1].as_array();
    return *index < items.size() ? *qv::read_decimal_float(items[*index].number_text()) : std::nan("");
  }
  return std::nan("");
}

inline std::string text_output(const qv::Json& reply, std::string_view name) {
  for (const qv::Json& v : reply.find("values")->as_array()) {
    if (v.as_array()[0].as_string() == name && v.as_array()[1].is_string()) return v.as_array()[1].as_string();
  }
  return "";
}

inline void expect_formula(const char* composition, const char* formula) {
  const std::string request =
      std::string(R"({"key":"empirical_formula","inputs":{"composition":")") + composition + "\"}}";
  const qv::Json reply = probe_solve(request);
  ASSERT_EQ(reply.find("outcome")->as_string(), "SOLVED") << request << "\n" << reply.dump();
  EXPECT_EQ(text_output(reply, "formula"), formula) << composition;
}

struct Expected {
  const char* request;
  const char* output;
  std::optional<std::size_t> index;  // an entry of a list output
  double value;
  double relative;  // tolerance
};

inline void expect_values(const Expected* begin, const Expected* end) {
  for (const Expected* e = begin; e != end; ++e) {
    const qv::Json reply = probe_solve(e->request);
    ASSERT_EQ(reply.find("outcome")->as_string(), "SOLVED") << e->request << "\n" << reply.dump();
    const double got = entry_value(reply, e->output, e->index);
    EXPECT_NEAR(got, e->value, std::fabs(e->value) * e->relative) << e->request << " " << e->output;
  }
}

// Sets QV_DEBUG for one test and restores the environment after it.
class DebugSwitch {
 public:
  DebugSwitch() {
    if (const char* v = std::getenv("QV_DEBUG")) saved_ = v;
    setenv("QV_DEBUG", "1", 1);
  }
  ~DebugSwitch() {
    if (saved_) {
      setenv("QV_DEBUG", saved_->c_str(), 1);
    } else {
      unsetenv("QV_DEBUG");
    }
  }

 private:
  std::optional<std::string> saved_;
};

}  // namespace
