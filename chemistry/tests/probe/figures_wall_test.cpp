// The figures of the worked examples with the real solver and a clock that is read, not set: no
// sample starts once the budget's 250,000 µs have passed, every sample runs under a work limit
// (the first solve of a call without an answer alone runs unlimited), and the limit is unlimited
// again afterwards.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/engine.hpp"
#include "figures/figures.hpp"
#include "model/model.hpp"
#include "py/py.hpp"
#include "worked_example_requests.hpp"

namespace chem {
namespace {

using qv::figures::FigureHooks;

// A worked example as the desktop's request inputs.
std::pair<std::string, qv::RequestInputs> example_inputs(const std::string& text) {
  const chem_probe::ExampleRequest example = chem_probe::example_request(text);
  qv::RequestInputs inputs;
  for (const auto& [name, value] : example.request.find("inputs")->as_object()) inputs.emplace_back(name, qv::json_to_input(value));
  return {example.key, inputs};
}

struct Watch {
  std::uint64_t start = 0;
  std::uint64_t last = 0;  // the last clock reading: the wall test just before a sample
  bool started = false;
  int late_samples = 0;
  int unlimited_samples = 0;
  int samples = 0;

  FigureHooks hooks() {
    FigureHooks h;
    h.clock_ns = [this] {
      last = static_cast<std::uint64_t>(
          std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count());
      if (!started) start = last;
      started = true;
      return last;
    };
    h.solver = [this](qv::SolveResult& r, const qv::Model& m, std::string_view key, const qv::RequestInputs& in,
                      std::optional<std::string_view> target) {
      ++samples;
      if (last - start >= 250'000'000) ++late_samples;
      if (qv::work_budget_slot.limit == ~std::uint64_t(0)) ++unlimited_samples;
      qv::solve(r, m, key, in, target);
    };
    return h;
  }
};

TEST(FiguresOfWorkedExamples, NoSampleStartsAfterTheWall) {
  const qv::Model& model = chemistry_model();
  for (const qv::Procedure& p : model.procedures) {
    SCOPED_TRACE(p.structured_example);
    auto [key, inputs] = example_inputs(p.structured_example);
    for (bool with_answer : {true, false}) {
      Watch watch;
      std::optional<qv::figures::FigureAnswer> answer;
      if (with_answer) {
        qv::SolveResult r;
        const std::uint64_t before = qv::work_count();
        qv::solve(r, model, key, inputs, std::nullopt);
        answer = qv::figures::FigureAnswer{r, qv::work_count() - before};
      }
      const auto figures =
          qv::figures::build_answer_figures(model, key, inputs, std::nullopt, std::nullopt, std::nullopt, answer, watch.hooks());
      EXPECT_LE(figures.size(), 4u);
      EXPECT_EQ(watch.late_samples, 0);
      EXPECT_EQ(watch.unlimited_samples, with_answer ? 0 : 1);
      EXPECT_EQ(qv::work_budget_slot.limit, ~std::uint64_t(0));
    }
  }
}

}  // namespace
}  // namespace chem
