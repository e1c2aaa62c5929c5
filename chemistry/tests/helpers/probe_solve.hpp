// Solving through the engine probe's solve op, and the checks the topic tests of tests/probe run
// over their tables of cases: each request goes through the probe and its reply is compared.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "json/json.hpp"
#include "model/model.hpp"
#include "num/float_text.hpp"
#include "pack/pack.hpp"
#include "probe/probe.hpp"

namespace chem_probe {

// The probe's reply to one line, lines without a pack answered with the chemistry model as qv-probe
// answers them. The figure maker's time wall reads a clock that stands still, so that the figures
// of a request are the same however busy the machine is (their sample and step budgets still hold).
inline std::string probe_line(std::string_view line) {
  qv::probe::LineOptions options;
  options.figure_clock_ns = [] { return std::uint64_t(0); };
  return qv::probe::handle_line(line, &chem::chemistry_model(), options);
}

// The probe's reply to one request object (a JSON text), or null when the reply is not JSON.
inline qv::Json probe_solve(std::string_view request) {
  const std::string line = std::string(R"({"op":"solve","request":)") + std::string(request) + "}";
  qv::JsonParse reply = qv::json_parse(probe_line(line));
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

// The request is SOLVED and the output lies within the tolerance of the answer.
inline void expect_answer_near(const char* request, const char* output, double answer, double tolerance) {
  const qv::Json reply = probe_solve(request);
  ASSERT_TRUE(reply.is_object()) << request;
  ASSERT_EQ(reply.find("outcome")->as_string(), "SOLVED") << request << ": " << reply.dump();
  const double value = answer_value(reply, output);
  ASSERT_FALSE(std::isnan(value)) << request << " " << output;
  EXPECT_NEAR(value, answer, tolerance) << request << " " << output;
}

// Each problem is SOLVED and its output agrees with the hand-worked answer.
inline void expect_textbook_answers(std::span<const TextbookProblem> problems) {
  for (const TextbookProblem& p : problems) {
    expect_answer_near(p.request, p.output, p.answer, std::abs(p.answer) * p.relative);
  }
}

// An absolute-tolerance problem: the request object, the output, the answer and how far from it
// the output may lie.
struct AbsoluteProblem {
  const char* request;
  const char* output;
  double answer;
  double tolerance;
};

// Each problem is SOLVED and its output lies within the tolerance of the answer.
inline void expect_answers_within(std::span<const AbsoluteProblem> problems) {
  for (const AbsoluteProblem& p : problems) expect_answer_near(p.request, p.output, p.answer, p.tolerance);
}

// The answer's output by name, as JSON (lists and texts included); null when absent.
inline qv::Json answer_output(const qv::Json& reply, std::string_view name) {
  const qv::Json* values = reply.find("values");
  if (values && values->is_array()) {
    for (const qv::Json& v : values->as_array()) {
      if (v.as_array()[0].as_string() == name) return v.as_array()[1];
    }
  }
  return qv::Json();
}

// An output as CPython computes the capability's steps: its JSON text, numbers compared as doubles
// (a list entry by entry), anything else as written.
struct ExactOutput {
  const char* request;
  const char* output;
  const char* value;
};

inline void expect_exact_outputs(std::span<const ExactOutput> cases) {
  for (const ExactOutput& e : cases) {
    const qv::Json reply = probe_solve(e.request);
    ASSERT_EQ(reply.find("outcome")->as_string(), "SOLVED") << e.request << ": " << reply.dump();
    const qv::Json got = answer_output(reply, e.output);
    const qv::Json expected = *qv::json_parse(e.value).value;
    if (expected.is_number()) {
      ASSERT_TRUE(got.is_number()) << e.request << " " << e.output << " " << got.dump();
      EXPECT_EQ(*qv::read_decimal_float(got.number_text()), *qv::read_decimal_float(expected.number_text()))
          << e.request << " " << e.output;
    } else if (expected.is_array()) {
      ASSERT_TRUE(got.is_array()) << e.request << " " << e.output;
      ASSERT_EQ(got.as_array().size(), expected.as_array().size()) << e.request;
      for (std::size_t i = 0; i < got.as_array().size(); ++i) {
        EXPECT_EQ(*qv::read_decimal_float(got.as_array()[i].number_text()),
                  *qv::read_decimal_float(expected.as_array()[i].number_text()))
            << e.request << " " << e.output << "[" << i << "]";
      }
    } else {
      EXPECT_EQ(got.dump(), expected.dump()) << e.request;
    }
  }
}

// A request and a text: the ending of its refusal, the whole refusal, or an output's name.
using RequestText = std::pair<const char*, const char*>;

// Each request is refused as INVALID_INPUT with a message that ends ": <text>.".
inline void expect_refusal_endings(std::span<const RequestText> cases) {
  for (const auto& [request, text] : cases) {
    const qv::Json reply = probe_solve(request);
    EXPECT_EQ(reply.find("outcome")->as_string(), "INVALID_INPUT") << request << "\n" << reply.dump();
    EXPECT_TRUE(reply.find("message")->as_string().ends_with(std::string(": ") + text + "."))
        << request << "\n" << reply.find("message")->as_string();
  }
}

// Each request is refused as INVALID_INPUT with exactly this message.
inline void expect_refusal_messages(std::span<const RequestText> cases) {
  for (const auto& [request, message] : cases) {
    const qv::Json reply = probe_solve(request);
    EXPECT_EQ(reply.find("outcome")->as_string(), "INVALID_INPUT") << request;
    EXPECT_EQ(reply.find("message")->as_string(), message) << request;
  }
}

// Each request is refused with the name of the output that left the range of floats.
inline void expect_results_refused_as(std::span<const RequestText> cases, std::string_view ending) {
  for (const auto& [request, output] : cases) {
    const qv::Json reply = probe_solve(request);
    EXPECT_EQ(reply.find("outcome")->as_string(), "INVALID_INPUT") << request << "\n" << reply.dump();
    EXPECT_TRUE(reply.find("message")->as_string().ends_with(std::string(": the result ") + output + std::string(ending)))
        << request << "\n" << reply.find("message")->as_string();
  }
}

inline void expect_results_beyond_range(std::span<const RequestText> cases) {
  expect_results_refused_as(cases, " lies beyond the range of numbers that can be computed.");
}

// Each request is refused with the sentence naming its output as below the float range.
inline void expect_results_below_range(std::span<const RequestText> cases) {
  expect_results_refused_as(cases, " is below about 1e-308 in SI units, too small for the range of numbers that can be "
                                   "computed.");
}

// Each request is SOLVED with the output above the least value given.
inline void expect_shown_above(std::span<const std::pair<const char*, double>> cases, const char* output) {
  for (const auto& [request, least] : cases) {
    const qv::Json reply = probe_solve(request);
    ASSERT_EQ(reply.find("outcome")->as_string(), "SOLVED") << reply.dump();
    EXPECT_GT(answer_value(reply, output), least) << request;
  }
}

// A request, the outcome word of its reply and the reply's message (empty: not checked).
struct OutcomeCase {
  const char* request;
  const char* outcome;
  const char* message;
};

inline void expect_outcomes(std::span<const OutcomeCase> cases) {
  for (const OutcomeCase& c : cases) {
    const qv::Json reply = probe_solve(c.request);
    EXPECT_EQ(reply.find("outcome")->as_string(), c.outcome) << c.request << " " << reply.dump();
    if (*c.message) {
      EXPECT_EQ(reply.find("message")->as_string(), c.message) << c.request;
    }
  }
}

}  // namespace chem_probe
