// The layout of the documented questions as tests/data/documented_question_layout.json states it,
// the one copy that chemistry/tools/layout_forms.py lays the pack out by: where each unanswered
// question stands, the totals of questions and check variants, and the answered questions left
// without variants. A file that does not read gives an empty layout, which every test fails.
#pragma once

#include <cstddef>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "json/json.hpp"

namespace chem_tests {

struct UnansweredQuestion {
  std::size_t position = 0;  // from 1
  std::string outcome;
  std::string q;
};

struct QuestionLayout {
  std::vector<UnansweredQuestion> unanswered;
  std::size_t forms = 0;
  std::size_t checks = 0;
  std::map<std::string, int> empty_checks;
};

inline QuestionLayout read_question_layout() {
  std::ifstream file(std::string(QV_TEST_DATA_DIR) + "/documented_question_layout.json");
  std::stringstream text;
  text << file.rdbuf();
  qv::JsonParse parsed = qv::json_parse(text.str(), qv::DuplicateKeys::Reject);
  QuestionLayout layout;
  const qv::Json* unanswered = parsed.ok() ? parsed.value->find("unanswered") : nullptr;
  const qv::Json* forms = parsed.ok() ? parsed.value->find("forms") : nullptr;
  const qv::Json* checks = parsed.ok() ? parsed.value->find("checks") : nullptr;
  const qv::Json* empty = parsed.ok() ? parsed.value->find("empty_checks") : nullptr;
  if (!unanswered || !unanswered->is_array() || !forms || !checks || !empty || !empty->is_object()) return {};
  const auto count = [](const qv::Json* n) { return n ? static_cast<std::size_t>(n->as_int64().value_or(0)) : 0; };
  for (const qv::Json& u : unanswered->as_array()) {
    const qv::Json* outcome = u.find("outcome");
    const qv::Json* q = u.find("q");
    if (!outcome || !outcome->is_string() || !q || !q->is_string()) return {};
    layout.unanswered.push_back({count(u.find("position")), outcome->as_string(), q->as_string()});
  }
  layout.forms = count(forms);
  layout.checks = count(checks);
  for (const auto& [key, n] : empty->as_object()) layout.empty_checks[key] = static_cast<int>(count(&n));
  return layout;
}

inline const QuestionLayout& question_layout() {
  static const QuestionLayout layout = read_question_layout();
  return layout;
}

}  // namespace chem_tests
