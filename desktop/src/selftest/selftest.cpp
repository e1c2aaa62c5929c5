// Running the self-test: capability checks on joined worker threads, then the question and formula
// checks on the calling thread.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <mutex>

#include "compute/compute.hpp"
#include "panic/panic.hpp"
#include "platform/platform.hpp"
#include "search/search.hpp"
#include "selftest/selftest.hpp"
#include "fonts/fonts.hpp"

namespace desk {

namespace {

// Runs the catalogue's capabilities, questions and formulas through the program's own engine and
// counts what comes back. selftest lets worker threads take models one at a time through
// check_model; each result goes under a lock into a shared list, which is sorted and printed once
// the workers are done. Then check_questions and check_formulas run for the models found in the
// catalogue, their counts are added up, and the exit code follows from the rows and the formula
// failures.
double ms_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::string label_of(std::string_view model, std::string_view capability) {
  return std::string(model) + "/" + std::string(capability);
}

std::optional<std::string> measure_with_app_fonts(const Json& tree, float size) {
  math::MathMeasure measured = fonts::measure_math_headless(tree, size);
  if (measured.ok()) return std::nullopt;
  return measured.error;
}

}  // namespace

MathMeasurer app_math_measurer() { return &measure_with_app_fonts; }

// Each capability ends up solved, in not_answered or in crashed, so the three add up to
// capabilities. `index` isn't checked and has to be in range for computable_models().
SelftestModelRow check_model(std::size_t index, const std::vector<CatalogueRow>& rows, bool verbose,
                             std::ostream& err) {
  const ComputableModel& entry = computable_models()[index];
  if (verbose) err << "start " << entry.id << '\n';
  SelftestModelRow row;
  row.model_index = index;
  const FigureMaker maker = engine_figure_maker();
  const auto model_start = std::chrono::steady_clock::now();
  for (const CatalogueRow& cap : rows) {
    row.capabilities += 1;
    const std::string label = label_of(entry.id, cap.id);
    const auto start = std::chrono::steady_clock::now();
    bool crashed = false;
    // Stays empty when the capability has no form, which is how the code after the try tells that
    // case from an answer that wasn't solved.
    std::optional<ComputeReply> reply;
    std::vector<DrawnFigure> figures;
    try {
      if (std::optional<CapabilityForm> form = capability_form_spec(cap.id)) {
        reply = compute_answer(entry, *form);
        if (reply->solved) figures = make_figures(maker, entry.model, reply->request_json, false, 1.0f);
      }
    } catch (const std::exception& e) {
      crashed = true;
      if (verbose) err << "panic in " << label << ": " << e.what() << '\n';
    } catch (...) {
      crashed = true;
    }
    // The time takes in the form, the answer and the figures, and is measured for crashes too, so
    // a crashed capability can be the slowest.
    const double ms = ms_since(start);
    if (ms > row.slowest_ms) {
      row.slowest_ms = ms;
      row.slowest = label;
    }
    // This comes before the reply is looked at: if drawing throws, the reply is already solved,
    // yet the capability must count as crashed only.
    if (crashed) {
      row.crashed.push_back(label);
      continue;
    }
    if (!reply) {
      row.not_answered.push_back(label + ": not in the model's data");
      continue;
    }
    if (reply->solved) {
      row.solved += 1;
      if (reply->explanation) row.explained += 1;
    } else {
      row.not_answered.push_back(label + ": " + reply->outcome + " " + reply->message);
    }
    if (!figures.empty()) {
      row.capabilities_with_figures += 1;
      for (const DrawnFigure& f : figures) {
        row.figures += 1;
        if (!f.image) row.figures_not_drawn.push_back(label + "#" + f.slug);
      }
    }
  }
  row.elapsed_ms = ms_since(model_start);
  return row;
}

// A question adds at most one to own_in_top6, so that count lies between read_as_own_capability
// and example_questions. With three questions, one read as its own, one found among the
// alternatives and one missed, the counts are 3, 1 and 2.
AskCheck check_questions(const SearchServices& engine, const ModelData& card, std::string_view model_id) {
  AskCheck ask;
  for (const std::string& id : card.cap_ids) {
    const CapData& cap = card.caps.at(id);
    if (cap.question.empty()) continue;
    ask.example_questions += 1;
    AskOutcome outcome = route_question(engine, cap.question);
    const AskRoute* route = std::get_if<AskRoute>(&outcome);
    // Only a refused failure has its closest hits searched; another failure counts as a question
    // asked and nothing more.
    if (const AskFailure* failure = std::get_if<AskFailure>(&outcome); failure != nullptr && failure->refused) {
      // Not read: the readings the card links, those that give the asked result.
      for (const SearchHit& hit : failure->closest) {
        if (hit.model_id == model_id && hit.capability_id == id) {
          ask.own_in_top6 += 1;
          break;
        }
      }
    }
    if (route == nullptr) continue;
    if (route->hit.model_id == model_id && route->hit.capability_id == id) {
      ask.read_as_own_capability += 1;
      ask.own_in_top6 += 1;
      continue;
    }
    for (const SearchHit& alt : route->alternatives) {
      if (alt.model_id == model_id && alt.capability_id == id) {
        ask.own_in_top6 += 1;
        break;
      }
    }
  }
  return ask;
}

// With a null `measure` the formulas and conditions are still counted, but nothing is typeset and
// nothing fails.
MathCheck check_formulas(const ModelData& card, std::string_view model_id, MathMeasurer measure) {
  MathCheck math;
  for (const std::string& id : card.cap_ids) {
    const CapData& cap = card.caps.at(id);
    // A formula with text but no tree counts here and not as typeset, so it shows up in the
    // report's shown_as_text.
    if (!cap.eq.empty() || cap.math) math.formulas += 1;
    if (cap.math && measure != nullptr) {
      if (std::optional<std::string> error = measure(*cap.math, 21.0f)) {
        math.failures.push_back(std::string(model_id) + "/" + id + ": " + *error);
      } else {
        math.typeset += 1;
      }
    }
    math.conditions += static_cast<unsigned>(cap.conditions.size());
    for (const std::optional<Json>& cond : cap.cond_math) {
      if (!cond || measure == nullptr) continue;
      if (std::optional<std::string> error = measure(*cond, 15.5f)) {
        // Condition failures share the list with formula failures, so one of them fails the run as
        // well.
        math.failures.push_back(std::string(model_id) + "/" + id + " (condition): " + *error);
      } else {
        math.conditions_with_typeset_math += 1;
      }
    }
  }
  return math;
}

int selftest(std::ostream& out, std::ostream& err) {
  const auto start = std::chrono::steady_clock::now();
  const std::span<const ComputableModel> models = computable_models();
  out << window_title() << ' ' << kProgramVersion << " self-test: " << models.size() << " models" << '\n';
  const bool verbose = std::getenv("NORVEL_SELFTEST_VERBOSE") != nullptr;
  const unsigned threads = selftest_thread_count(platform::processor_count());

  // fetch_add gives each index to one worker, and a worker done with a short model takes the next
  // at once. With 3 models and 2 threads the counter hands out 0, 1 and 2; the values after that
  // end the loops.
  std::atomic<std::size_t> next_model{0};
  std::mutex rows_lock;
  std::vector<SelftestModelRow> rows;
  {
    // The workers use the locals above by reference, and `rows` is read below without the lock, so
    // they have to be finished when this block ends.
    std::vector<WorkerThread> workers;
    for (unsigned i = 0; i < threads; ++i) {
      std::optional<WorkerThread> worker = WorkerThread::start([&] {
        try {
          for (std::size_t index = next_model.fetch_add(1); index < models.size(); index = next_model.fetch_add(1)) {
            std::vector<CatalogueRow> caps = model_rows(catalogue(), models[index].id);
            SelftestModelRow row = check_model(index, caps, verbose, err);
            std::lock_guard guard(rows_lock);
            rows.push_back(std::move(row));
          }
        } catch (const std::exception& e) {
          std::lock_guard guard(rows_lock);
          err << "self-test worker stopped: " << e.what() << '\n';
        } catch (...) {
          std::lock_guard guard(rows_lock);
          err << "self-test worker stopped\n";
        }
      });
      if (!worker) {
        // The workers already running still use these locals, so they are joined before the panic.
        for (WorkerThread& w : workers) w.join();
        qv::panic("a self-test thread starts");
      }
      workers.push_back(std::move(*worker));
    }
  }
  // Rows arrive in the order the models finish; sorting by index keeps the report's order the same
  // from run to run.
  std::sort(rows.begin(), rows.end(),
            [](const SelftestModelRow& a, const SelftestModelRow& b) { return a.model_index < b.model_index; });
  SelftestTotals totals = print_rows(rows, models, out);

  AskCheck ask;
  MathCheck math;
  const SearchServices engine;
  for (std::size_t i = 0; i < models.size(); ++i) {
    if (find_model(catalogue(), models[i].id) == nullptr) continue;
    AskCheck a = check_questions(engine, model_card(i), models[i].id);
    ask.example_questions += a.example_questions;
    ask.read_as_own_capability += a.read_as_own_capability;
    ask.own_in_top6 += a.own_in_top6;
  }
  out << ask_line(ask) << '\n';
  for (std::size_t i = 0; i < models.size(); ++i) {
    if (find_model(catalogue(), models[i].id) == nullptr) continue;
    MathCheck m = check_formulas(model_card(i), models[i].id, app_math_measurer());
    math.formulas += m.formulas;
    math.typeset += m.typeset;
    math.conditions += m.conditions;
    math.conditions_with_typeset_math += m.conditions_with_typeset_math;
    math.failures.insert(math.failures.end(), m.failures.begin(), m.failures.end());
  }
  print_math(math, out);
  const bool pass = selftest_passes(totals, math);
  const double total_s = ms_since(start) / 1000.0;
  out << summary_line(totals, models.size(), total_s, threads, pass) << '\n';
  out.flush();
  return pass ? 0 : 1;
}

}  // namespace desk
