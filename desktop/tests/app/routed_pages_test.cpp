// The routed pages tables (written blind: generic acids and bases with their own constants, lone salts,
// samples and containers with their parts, processes a capability does not take, questions no
// capability answers in every field, text as pasted; and the evidence table: generic acids, bases and
// their salts and buffers, final volumes and second additions, numbers in other units than a row's,
// another thing's value, refused questions of every field; and vessels' sizes beside what they hold),
// each asked of the app as the ask box asks
// a question pasted into it, and every page it leads to finished as a user finishes it:
// - a page filled whole gives CPython's answer with one Compute (at once where the reader read it
//   whole), or a note under one of its rows says why it may not;
// - on the question's own page, typing into the rows left empty the values the table's "fill" gives,
//   each as the number alone in the unit the row shows, gives CPython's answer;
// - a question no capability answers gets the "Not read" card, or a page of its own field whose rows
//   stay empty under a note; no page it leads to is filled whole and computes an answer;
// - a question with a page of its own opens no page of another field, nor links one from the card.
// The pages are the one the question opens, each reading that page offers and each link of the card.
// Some questions of the routed pages table still lead to a fault until the question reader judges what
// they need; each is listed below with that judgement, and no other question may; so do some of the
// evidence table's. The sanitizer and Windows builds ask every kInPartStride-th question
// (QV_ROUTED_TABLES_STRIDE overrides the stride in every build).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "engine/engine.hpp"
#include "model/model.hpp"
#include "text/text.hpp"
#include "ui/ui.hpp"
#include "solving_compute.hpp"

namespace desk::routed_pages {
namespace {

#ifdef QV_TABLES_IN_PART
constexpr std::size_t kInPartStride = 32;
constexpr std::size_t kDefaultStride = kInPartStride;
#else
constexpr std::size_t kDefaultStride = 1;
#endif

std::size_t question_stride() {
  if (const char* text = std::getenv("QV_ROUTED_TABLES_STRIDE")) {
    const long stride = std::strtol(text, nullptr, 10);
    if (stride > 0) return static_cast<std::size_t>(stride);
  }
  return kDefaultStride;
}

struct TableRow {
  std::string q;
  std::string key, output;
  std::optional<double> value;  // CPython's, in SI; none when no capability computes what it means
  std::optional<std::string> page;  // the capability whose page it should open; none: the card
  std::string field;  // of a question without a page of its own
  std::map<std::string, std::string> fill;  // row -> what a user types on the question's own page
};

std::string string_member(const Json& object, std::string_view name) {
  const Json* value = object.find(name);
  return value != nullptr && value->is_string() ? value->as_string() : std::string();
}

// `name`.jsonl of the chemistry test data.
std::vector<TableRow> read_table(const std::string& name) {
  std::vector<TableRow> rows;
  std::ifstream file(std::string(QV_CHEM_TEST_DATA_DIR) + "/" + name + ".jsonl");
  for (std::string line; std::getline(file, line);) {
    const qv::JsonParse parsed = qv::json_parse(line);
    if (!parsed.ok()) {
      ADD_FAILURE() << "not a JSON line: " << line;
      continue;
    }
    const Json& r = *parsed.value;
    TableRow row{string_member(r, "q"), string_member(r, "key"), string_member(r, "output"), std::nullopt,
                 std::nullopt, string_member(r, "field"), {}};
    if (const Json* value = r.find("value"); value != nullptr && value->is_number()) row.value = value->as_double();
    if (const Json* page = r.find("page"); page != nullptr && page->is_string()) row.page = page->as_string();
    if (const Json* fill = r.find("fill"); fill != nullptr && fill->is_object()) {
      for (const auto& [key, text] : fill->as_object()) {
        if (text.is_string()) row.fill[key] = text.as_string();
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// The app with the real reader and the real compute, run in line; the solve the compute kept for the
// figures gives the answer in SI.
struct Asked {
  AppState app = make_app_state(false);
  std::shared_ptr<std::optional<qv::SolveResult>> solved = std::make_shared<std::optional<qv::SolveResult>>();

  explicit Asked(const std::string& question) {
    app.services.compute = solving_compute(solved);
    app.start_thread = [](std::function<void()> body) {
      body();
      return true;
    };
    // As the ask box holds a question pasted into it.
    app.ask_text = ui::field_text(ui::one_line_text(question));
    ask_question(app);
    drain_replies(app);
  }
};

std::optional<double> output_value(const qv::SolveResult& result, const std::string& name) {
  for (const qv::OutputValue& v : result.values) {
    if (v.name == name && v.value.is_number()) return v.value.as_double();
  }
  if (result.solved_for == name && result.value) return result.value;
  return std::nullopt;
}

bool right_answer(const Asked& asked, const TableRow& row) {
  const CapabilityPage* page = asked.app.page();
  if (!row.value || page == nullptr || !page->reply || !page->reply->solved || !*asked.solved) return false;
  const std::optional<double> found = output_value(**asked.solved, row.output);
  return found && std::fabs(*found - *row.value) <= 1e-6 * std::max(std::fabs(*row.value), 1e-300);
}

std::string field_of(std::string_view capability) {
  const qv::Procedure* procedure = qv::find_procedure(chem::chemistry_model().procedures, capability);
  if (procedure == nullptr) return {};
  return procedure->topic.substr(0, procedure->topic.find(" / "));
}

bool is_target(const CapabilityForm& form, const FormRow& row) { return form.target && *form.target == row.key; }

bool is_open(const CapabilityForm& form, const FormRow& row) {
  return !is_target(form, row) && row.required && qv::text::trim_white_space(row.value).empty();
}

std::string shown_page(const CapabilityPage& page, const std::vector<std::string>& notes) {
  std::string text = page.capability_id + ":";
  for (std::size_t i = 0; i < page.form.rows.size(); ++i) {
    const FormRow& row = page.form.rows[i];
    if (is_target(page.form, row)) continue;
    text += " " + row.key + "=" + (row.value.empty() ? "_" : row.value) + (unit_counts(row) ? " " + row.unit : "");
    if (i < notes.size() && !notes[i].empty()) text += " [" + notes[i] + "]";
    text += ";";
  }
  return text;
}

enum class Verdict { Right, Told, Noted, Fault };

struct Judged {
  Verdict verdict;
  std::string why;  // of a fault
};

// The verdict on the page `asked` shows for the table's question, finished as a user finishes it;
// `chosen`: a page the user opened among the readings a page offers (which may be of another field).
Judged judge(Asked& asked, const TableRow& row, bool chosen) {
  AppState& app = asked.app;
  CapabilityPage* page = app.page();
  if (page == nullptr) {
    // The card: a question no capability answers gets it; one that has a page is only not answered.
    return {Verdict::Told, {}};
  }
  const std::vector<std::string> notes = routed_notes(app);
  const bool noted = std::any_of(notes.begin(), notes.end(), [](const std::string& note) { return !note.empty(); });
  const bool answered = app.ask_route && app.ask_route->answered;
  const bool whole = std::none_of(page->form.rows.begin(), page->form.rows.end(),
                                  [&](const FormRow& r) { return is_open(page->form, r); });
  const std::string shown = shown_page(*page, notes);
  if (!row.page && !chosen) {
    if (field_of(page->capability_id) != row.field) return {Verdict::Fault, "no page of its own, a page of another field: " + shown};
    if (whole || !noted) return {Verdict::Fault, "no page of its own, a page not left empty under a note: " + shown};
    return {Verdict::Told, {}};
  }
  if (!chosen && row.page && page->capability_id != *row.page && field_of(page->capability_id) != field_of(*row.page)) {
    return {Verdict::Fault, "a page of another field than the question's own (" + *row.page + "): " + shown};
  }
  if (whole) {
    if (!page->reply) {
      start_compute(app);
      drain_replies(app);
      page = app.page();
    }
    if (right_answer(asked, row)) return {Verdict::Right, {}};
    // One Compute away from an answer to a question no capability answers ("What is the [OH-] ...?"
    // on the weak base's page, which gives its pH): no note makes that answer the question's.
    if (!row.value && page != nullptr && page->reply && page->reply->solved) {
      return {Verdict::Fault, "filled whole, computes an answer where no capability computes what the question means: " + shown};
    }
    if (answered) return {Verdict::Fault, "computed at once, not CPython's answer: " + shown};
    if (noted) return {Verdict::Noted, {}};
    return {Verdict::Fault, "filled whole, one Compute not CPython's answer, and no note says why: " + shown};
  }
  if (!row.page || page->capability_id != *row.page) return {Verdict::Told, {}};
  // The question's own page: the user types what the table says, as the number alone.
  for (FormRow& r : page->form.rows) {
    if (!is_open(page->form, r)) continue;
    const auto typed = row.fill.find(r.key);
    if (typed == row.fill.end()) return {Verdict::Told, {}};
    r.value = typed->second;
  }
  start_compute(app);
  drain_replies(app);
  page = app.page();
  if (page == nullptr || !page->reply || !page->reply->solved) return {Verdict::Told, {}};
  if (right_answer(asked, row)) return {Verdict::Right, {}};
  return {Verdict::Fault, "the values the table fills, typed in the units shown, do not give CPython's answer: " +
                              shown_page(*page, notes)};
}

// The questions that still lead to a fault, each with what the question reader has yet to judge.
const std::map<std::string, std::string>& waiting() {
  static const std::map<std::string, std::string> questions = {};
  return questions;
}

// Asks every question of the table `name` (each stride-th) and its links; the questions of `waits` may
// fault, each with what the reader has yet to judge, and no other may.
void expect_every_page_right_or_told(const std::string& name, const std::map<std::string, std::string>& waits) {
  chem::force_chemistry_model();
  const std::vector<TableRow> rows = read_table(name);
  ASSERT_FALSE(rows.empty());
  std::map<Verdict, std::size_t> asked_counts, linked_counts;
  std::vector<std::string> faults, passing_waits;
  std::map<std::string, bool> faulted, asked_questions;
  const std::size_t stride = question_stride();
  for (std::size_t at = 0; at < rows.size(); at += stride) {
    const TableRow& row = rows[at];
    asked_questions[row.q] = true;
    auto count = [&](bool linked, const std::string& how, const Judged& judged) {
      ++(linked ? linked_counts : asked_counts)[judged.verdict];
      if (judged.verdict != Verdict::Fault) return;
      faulted[row.q] = true;
      if (!waits.contains(row.q)) faults.push_back(row.q + "\n    " + how + ": " + judged.why);
    };
    Asked asked(row.q);
    std::vector<std::string> links;
    bool card = false;
    if (const CapabilityPage* page = asked.app.page(); page != nullptr && asked.app.ask_route) {
      for (const SearchHit* hit : offered_hits(*asked.app.ask_route, page->form.model_id, page->capability_id)) {
        links.push_back(hit->capability_id);
      }
    } else if (asked.app.ask_failure) {
      card = true;
      for (const SearchHit& hit : asked.app.ask_failure->closest) links.push_back(hit.capability_id);
    }
    count(false, "asked", judge(asked, row, false));
    for (std::size_t i = 0; i < links.size(); ++i) {
      Asked linked(row.q);
      if (card) {
        open_closest(linked.app, i);
      } else {
        open_with_read_inputs(linked.app, kChemistryId, links[i]);
      }
      drain_replies(linked.app);
      count(true, (card ? "card link " : "offered ") + links[i], judge(linked, row, !card));
    }
  }
  for (const auto& [question, judgement] : waits) {
    if (asked_questions.contains(question) && !faulted.contains(question)) passing_waits.push_back(question);
  }
  std::ostringstream out;
  auto figures = [](const std::map<Verdict, std::size_t>& counts) {
    auto at = [&](Verdict v) { return counts.contains(v) ? counts.at(v) : std::size_t{0}; };
    return std::to_string(at(Verdict::Right)) + " right, " + std::to_string(at(Verdict::Told)) +
           " told they cannot be answered (the card, or rows left to fill), " + std::to_string(at(Verdict::Noted)) +
           " wrong under a note, " + std::to_string(at(Verdict::Fault)) + " faults";
  };
  std::string label = name;
  std::replace(label.begin(), label.end(), '_', ' ');
  out << "[" << label << "] " << asked_questions.size() << " of " << rows.size() << " questions: asked, " << figures(asked_counts) << "; linked, "
      << figures(linked_counts) << "; " << waits.size() << " questions wait on the reader, "
      << passing_waits.size() << " of them no longer faulty\n";
  for (const std::string& question : passing_waits) out << "  now without a fault (no longer waits): " << question << "\n";
  for (const std::string& fault : faults) out << "  FAULT " << fault << "\n";
  std::cout << out.str() << std::flush;
  EXPECT_TRUE(faults.empty()) << faults.size() << " questions lead to a page that gives another answer than CPython's "
                              << "without a note, or where none should open";
}

TEST(RoutedPages, EveryPageGivesCPythonsAnswerOrSaysWhyNot) {
  expect_every_page_right_or_told("routed_pages", waiting());
}

// The questions of the evidence table that still lead to a fault, each with what the question reader
// has yet to judge.
const std::map<std::string, std::string>& evidence_waiting() {
  static const std::map<std::string, std::string> questions = {};
  return questions;
}

// The evidence table: pages opened, linked and filled only on positive evidence.
TEST(RoutedPages, EvidenceTableEveryPageGivesCPythonsAnswerOrSaysWhyNot) {
  expect_every_page_right_or_told("routed_pages_evidence", evidence_waiting());
}

// The questions of the vessel sizes table that still lead to a fault, each with what the question
// reader has yet to judge.
const std::map<std::string, std::string>& vessel_sizes_waiting() {
  static const std::map<std::string, std::string> questions = {
      {"What volume of 12.0 M HCl must be placed in a 500 mL volumetric flask and diluted to the mark to give 0.100 M HCl?",
       "the card links the equivalence volume of a titration, a page of another field: a volume asked to reach a "
       "concentration is a dilution's, not a titration's"},
  };
  return questions;
}

// Vessels' sizes beside the solutions they hold, and questions that dilute or fill to the vessel.
TEST(RoutedPages, VesselSizesTableEveryPageGivesCPythonsAnswerOrSaysWhyNot) {
  expect_every_page_right_or_told("routed_pages_vessel_sizes", vessel_sizes_waiting());
}

}  // namespace
}  // namespace desk::routed_pages
