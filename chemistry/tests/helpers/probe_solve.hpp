// Solving through the engine probe's solve op, as the textbook-problem tests do.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "json/json.hpp"
#include "pack/pack.hpp"
#include "probe.hpp"

namespace chem_probe {

// The probe's reply to one request object (a JSON text), or null when the reply is not JSON.
inline qv::Json probe_solve(std::string_view request) {
  const std::string line = std::string(R"({"op":"solve","request":)") + std::string(request) + "}";
  qv::JsonParse reply = qv::json_parse(qv::probe::handle_line(line));
  EXPECT_TRUE(reply.ok()) << line;
  return reply.ok() ? *reply.value : qv::Json();
}

// An output's value among the answer's values, NaN when the answer has none by that name.
inline double answer_value(const qv::Json& reply, std::string_view name) {
  const qv::Json* values = reply.find("values");
  if (!values || !values->is_array()) return std::nan("");
  for (const qv::Json& v : values->as_array()) {
    const auto& entry = v.as_array();
    if (entry[0].as_string() == name && entry[1].is_number()) return *qv::read_decimal_float(entry[1].number_text());
  }
  return std::nan("");
}

// A textbook problem: the request object, the output asked for, the answer worked by hand and the
// relative tolerance of that answer.
struct TextbookProblem {
  const char* request;
  const char* output;
  double answer;
  double relative;
};

// Each problem is SOLVED and its output agrees with the hand-worked answer.
inline void expect_textbook_answers(std::span<const TextbookProblem> problems) {
  for (const TextbookProblem& p : problems) {
    const qv::Json reply = probe_solve(p.request);
    ASSERT_TRUE(reply.is_object()) << p.request;
    ASSERT_EQ(reply.find("outcome")->as_string(), "SOLVED") << p.request << ": " << reply.dump();
    const double value = answer_value(reply, p.output);
    ASSERT_FALSE(std::isnan(value)) << p.request << " " << p.output;
    EXPECT_NEAR(value, p.answer, std::abs(p.answer) * p.relative) << p.request << " " << p.output;
  }
}

}  // namespace chem_probe
