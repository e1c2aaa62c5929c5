// A small model and a solver the figure tests control: a fixed clock, answers computed by a test
// function, and a chosen number of counted work steps per solve.
#pragma once

#include <cmath>
#include <functional>
#include <optional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "figures/answer_internal.hpp"
#include "figures/budget_internal.hpp"
#include "figures/figures.hpp"
#include "py/py.hpp"

namespace qv::figures::testing {

inline InputSpec input_spec(std::string symbol, std::string type, std::string kind, std::string meaning) {
  InputSpec s;
  s.symbol = std::move(symbol);
  s.type = std::move(type);
  s.kind = std::move(kind);
  s.meaning = std::move(meaning);
  return s;
}

// One procedure "cap" with the given inputs and outputs y (a length) and phase (a text).
inline Model fake_model(std::vector<InputSpec> inputs) {
  Model m;
  m.kinds["length"] = QuantityKind{"length", "m", {}, false};
  Procedure p;
  p.key = "cap";
  p.name = "a capability";
  p.primary = "y";
  p.inputs = std::move(inputs);
  p.outputs = {OutputSpec{"y", "length", "height of the thing", std::nullopt},
               OutputSpec{"phase", "text", "phase of matter", std::nullopt}};
  m.procedures.push_back(std::move(p));
  return m;
}

inline OutputValue number_output(std::string name, double v, std::string unit = "m") {
  return OutputValue{std::move(name), Json::number(v), std::move(unit)};
}

inline SolveResult solved(std::vector<OutputValue> values) {
  SolveResult r;
  r.outcome = Outcome::Solved;
  r.values = std::move(values);
  return r;
}

// The number of a request input read as "number unit", NaN when absent or unreadable.
inline double input_number(const RequestInputs& inputs, std::string_view name) {
  for (const auto& [n, v] : inputs) {
    if (n != name) continue;
    std::optional<std::string> text = input_text(v);
    if (!text) return NAN;
    std::optional<NumberUnit> read = split_number_unit(*text);
    return read ? read->number : NAN;
  }
  return NAN;
}

// A solver that counts `steps(inputs)` work steps, then answers with `answer(inputs)`; it records
// the inputs of every call and the work allowance it ran under.
struct FakeSolver {
  explicit FakeSolver(std::function<SolveResult(const RequestInputs&)> a) : answer(std::move(a)) {}

  std::function<SolveResult(const RequestInputs&)> answer;
  std::function<std::uint64_t(const RequestInputs&)> steps = [](const RequestInputs&) { return 100; };
  std::vector<RequestInputs> calls;
  std::vector<std::uint64_t> allowances;

  FigureHooks hooks(std::uint64_t* clock = nullptr) {
    FigureHooks h;
    h.solver = [this](SolveResult& r, const Model&, std::string_view, const RequestInputs& inputs,
                      std::optional<std::string_view>) {
      calls.push_back(inputs);
      const WorkBudget& w = work_budget_slot;
      allowances.push_back(w.limit == ~std::uint64_t(0) ? w.limit : w.limit - w.counter);
      const std::uint64_t n = steps(inputs);
      for (std::uint64_t i = 0; i < n; ++i) {
        if (work_budget_step()) break;
      }
      r = answer(inputs);
    };
    // Without a clock of the test's own, one that stands still: the time wall never decides what a
    // test sees, however busy the machine is.
    if (clock) {
      h.clock_ns = [clock] { return *clock; };
    } else {
      h.clock_ns = [] { return std::uint64_t(0); };
    }
    return h;
  }

  std::vector<double> xs(std::string_view name) const {
    std::vector<double> out;
    for (const RequestInputs& c : calls) out.push_back(input_number(c, name));
    return out;
  }
};

// The text of a request input, empty when absent.
inline std::string text_of(const RequestInputs& inputs, std::string_view name) {
  for (const auto& [n, v] : inputs) {
    if (n == name) return input_text(v).value_or("");
  }
  return {};
}

// One capability "cap" with the given inputs, a budget and the context of the answer `answer`
// gives for the request; the kinds under test then re-run `answer` through the budget.
struct SolverFixture : ::testing::Test {
  Model model;
  std::uint64_t clock = 0;
  std::function<SolveResult(const RequestInputs&)> answer;
  FakeSolver solver{[this](const RequestInputs& in) { return answer(in); }};
  std::optional<FigureBudget> budget;
  FigureContext context;

  void use(std::vector<InputSpec> inputs, RequestInputs request, std::uint64_t planned = 400) {
    model = fake_model(std::move(inputs));
    budget = make_figure_budget(model, "cap", std::nullopt, planned, std::nullopt, solver.hooks(&clock));
    set_budget_cost(*budget, 2000);
    context = build_figure_context(model, "cap", request, answer(request)).value();
    solver.calls.clear();
  }
};

}  // namespace qv::figures::testing
