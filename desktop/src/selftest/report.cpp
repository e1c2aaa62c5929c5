// The self-test's report lines and verdict.
#include <cstdio>

#include "selftest/selftest.hpp"

namespace desk {

namespace {

// Turns the self-test's counts into report text and a verdict. print_rows writes the table and
// adds the rows up into SelftestTotals; selftest_passes judges those totals together with the
// formula check, and summary_line prints the totals and the verdict it is handed. Nothing is kept
// between calls, so the rows have to be printed before a verdict can be asked for. Numbers go
// through one printf-style helper, whose arguments must match the pattern in type and order.
template <typename... Args>
std::string format(const char* pattern, Args... args) {
  // This pass only measures the length; a negative result, an encoding error, becomes an empty
  // string.
  const int n = std::snprintf(nullptr, 0, pattern, args...);
  std::string text(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
  // The extra 1 makes room for the terminating null, which lands on the string's own; without it
  // the last character would be cut.
  std::snprintf(text.data(), text.size() + 1, pattern, args...);
  return text;
}

// These limits shorten the printed lists only; the totals still count the entries left out.
constexpr std::size_t kListedNotAnswered = 40;
constexpr std::size_t kListedFigures = 40;
constexpr std::size_t kListedFormulas = 20;

}  // namespace

unsigned selftest_thread_count(unsigned reported) {
  if (reported == 0) return 2;
  return reported > 8 ? 8 : reported;
}

std::string ask_line(const AskCheck& ask) {
  // A base of 1 keeps an empty check at 0.0% instead of dividing by zero; 30 of 40 questions gives
  // 75.0%.
  const double base = ask.example_questions == 0 ? 1.0 : ask.example_questions;
  return format("ASK example_questions=%u read_as_own_capability=%u (%.1f%%) own_in_top6=%u (%.1f%%)",
                ask.example_questions, ask.read_as_own_capability, 100.0 * ask.read_as_own_capability / base,
                ask.own_in_top6, 100.0 * ask.own_in_top6 / base);
}

void print_math(const MathCheck& math, std::ostream& out) {
  for (std::size_t i = 0; i < math.failures.size() && i < kListedFormulas; ++i) {
    out << "  formula not typeset: " << math.failures[i] << '\n';
  }
  const double base = math.formulas == 0 ? 1.0 : math.formulas;
  // check_formulas counts a formula for each tree it typesets, so this unsigned difference can't
  // wrap.
  out << format("MATH formulas=%u typeset=%u (%.2f%%) shown_as_text=%u conditions=%u conditions_with_typeset_math=%u "
                "failed=%zu",
                math.formulas, math.typeset, 100.0 * math.typeset / base, math.formulas - math.typeset,
                math.conditions, math.conditions_with_typeset_math, math.failures.size())
      << '\n';
}

SelftestTotals print_rows(const std::vector<SelftestModelRow>& rows, std::span<const ComputableModel> models,
                          std::ostream& out) {
  out << format("%-26s %5s %7s %8s %8s %9s", "model", "caps", "solved", "figures", "explain", "ms") << '\n';
  SelftestTotals totals;
  std::vector<std::string> not_answered, crashed, figures_not_drawn;
  for (const SelftestModelRow& row : rows) {
    // An index outside `models` prints a blank name rather than reading past the span.
    const std::string id = row.model_index < models.size() ? std::string(models[row.model_index].id) : "";
    out << format("%-26s %5u %7u %8u %8u %9.0f", id.c_str(), row.capabilities, row.solved, row.figures, row.explained,
                  row.elapsed_ms)
        << '\n';
    totals.capabilities += row.capabilities;
    totals.solved += row.solved;
    totals.figures += row.figures;
    totals.capabilities_with_figures += row.capabilities_with_figures;
    totals.explained += row.explained;
    not_answered.insert(not_answered.end(), row.not_answered.begin(), row.not_answered.end());
    crashed.insert(crashed.end(), row.crashed.begin(), row.crashed.end());
    figures_not_drawn.insert(figures_not_drawn.end(), row.figures_not_drawn.begin(), row.figures_not_drawn.end());
    // Strictly greater, so on a tie the earlier row keeps the place.
    if (row.slowest_ms > totals.slowest_ms) {
      totals.slowest_ms = row.slowest_ms;
      totals.slowest = row.slowest;
    }
  }
  for (std::size_t i = 0; i < not_answered.size() && i < kListedNotAnswered; ++i) {
    out << "  not answered: " << not_answered[i] << '\n';
  }
  for (const std::string& label : crashed) out << "  crashed: " << label << '\n';
  for (std::size_t i = 0; i < figures_not_drawn.size() && i < kListedFigures; ++i) {
    out << "  figure not drawn: " << figures_not_drawn[i] << '\n';
  }
  totals.not_answered = not_answered.size();
  totals.crashed = crashed.size();
  totals.figures_not_drawn = figures_not_drawn.size();
  return totals;
}

bool selftest_passes(const SelftestTotals& totals, const MathCheck& math) {
  // A crash or an unanswered capability leaves solved below capabilities: 119 of 120 fails. The
  // question check isn't an argument, so it can't fail the run.
  return totals.solved == totals.capabilities && totals.crashed == 0 && totals.figures_not_drawn == 0 &&
         math.failures.empty();
}

std::string summary_line(const SelftestTotals& t, std::size_t models, double total_s, unsigned threads, bool pass) {
  return format("SUMMARY models=%zu capabilities=%u solved=%u not_answered=%zu crashed=%zu figures=%u "
                "(capabilities with figures %u) figures_not_drawn=%zu explained=%u slowest=%.0fms (%s) "
                "total=%.1fs threads=%u => %s",
                models, t.capabilities, t.solved, t.not_answered, t.crashed, t.figures, t.capabilities_with_figures,
                t.figures_not_drawn, t.explained, t.slowest_ms, t.slowest.c_str(), total_s, threads,
                pass ? "PASS" : "FAIL");
}

}  // namespace desk
