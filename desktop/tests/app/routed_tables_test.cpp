// The reader's tables of questions in words asked of the app as the window asks them: every question
// the reader does not solve is routed with the real reader, its page filled as the app fills it
// (values read by name, stated values placed by their units), and a complete form computed with the
// real compute. Such a form must never solve to another value than the question means while the
// page's message gives no reason but its placement note, and the message must never say a row was
// placed and, in the same breath, that the row is still needed or in doubt.
//
// Every reading the routed page offers ("Or read as") is then opened as its link opens it, one after
// the other as a user would click them: none may compute at once while the question holds a reason
// of the reader's (its reading of that capability, or the routed one, is not whole), and none may
// place by unit a number the reader did not judge plain for that capability.
//
// Every page so opened, the page a question opens and each reading it offers, the questions the
// reader solves among them, must hold only what the reader read for that capability and say under its
// rows what may be wrong with it:
// - a reading the reader marks as taking another substance fills no row, and its first row says why;
//   a question opens on such a reading only where no reading the reader did not mark so gives the
//   asked result;
// - a form that stands complete and does not compute to what the question means has a note under a
//   row;
// - a filled row never carries the reader's doubt that its number is not that input;
// - a row without a unit is never offered a number of a plain quantity (a volume, an amount, ...);
// - a row placed by its unit names under it every other number of that unit the question gives, and
//   a row the page held empty for such another number names them all.
//
// A question the reader does not solve opens only on a page that gives the asked result (a quantity
// of the asked one's kind; of a dimensionless one, the same quantity), or is not read.
//
// Each table prints a summary line of its counts and the first failures of each class with their
// message and form, so that a change to the reader or the routing can be measured by the figures.
// The sanitizer and Windows builds ask every kInPartStride-th question (QV_ROUTED_TABLES_STRIDE
// overrides the stride in every build).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/app.hpp"
#include "ask/ask.hpp"
#include "engine/engine.hpp"
#include "model/model.hpp"
#include "text/text.hpp"
#include "solving_compute.hpp"

namespace desk::routed_tables {

#ifdef QV_TABLES_IN_PART
constexpr std::size_t kInPartStride = 64;
constexpr std::size_t kDefaultStride = kInPartStride;
#else
constexpr std::size_t kDefaultStride = 1;
#endif
constexpr std::size_t kShownPerClass = 15;

std::size_t question_stride() {
  if (const char* text = std::getenv("QV_ROUTED_TABLES_STRIDE")) {
    const long stride = std::strtol(text, nullptr, 10);
    if (stride > 0) return static_cast<std::size_t>(stride);
  }
  return kDefaultStride;
}

// One line of a table: the question, the capability it means, the asked output and its value in SI
// (none when the question gives no value to compute), and the reader's outcome.
struct TableQuestion {
  std::string q;
  std::string key;
  std::string output;
  std::optional<double> value;
  std::string outcome;
};

std::string text_field(const Json& object, std::string_view name) {
  const Json* value = object.find(name);
  return value != nullptr && value->is_string() ? value->as_string() : std::string();
}

std::vector<TableQuestion> read_table(const std::string& file_name) {
  std::vector<TableQuestion> questions;
  std::ifstream file(std::string(QV_CHEM_TEST_DATA_DIR) + "/" + file_name);
  for (std::string line; std::getline(file, line);) {
    const qv::JsonParse row = qv::json_parse(line);
    if (!row.ok()) {
      ADD_FAILURE() << file_name << ": not a JSON line: " << line;
      continue;
    }
    const Json* value = row.value->find("value");
    questions.push_back(TableQuestion{text_field(*row.value, "q"), text_field(*row.value, "key"),
                                      text_field(*row.value, "output"),
                                      value != nullptr && value->is_number() ? value->as_double() : std::nullopt,
                                      text_field(*row.value, "outcome")});
  }
  return questions;
}

bool close_to(double found, double expected) {
  return std::fabs(found - expected) <= 1e-9 * std::max({std::fabs(found), std::fabs(expected), 1e-300});
}

// The solved value of one output in SI: an output the capability built, else a value of its SI
// list, else the value it solved for.
std::optional<double> output_value(const qv::SolveResult& result, const std::string& name) {
  for (const qv::OutputValue& v : result.values) {
    if (v.name == name && v.value.is_number()) return v.value.as_double();
  }
  for (const auto& [symbol, si] : result.si) {
    if (symbol == name) return si;
  }
  if (result.solved_for == name && result.value) return result.value;
  return std::nullopt;
}

bool is_symbol_char(char c) {
  const auto u = static_cast<unsigned char>(c);
  return qv::text::is_ascii_letter(u) || qv::text::is_ascii_digit(u) || c == '_';
}

// Whether `text` has `words` followed by `symbol` as a whole symbol ("give T" is not in "give T2").
bool names_symbol_after(std::string_view text, std::string_view words, std::string_view symbol) {
  const std::string pattern = std::string(words) + std::string(symbol);
  for (std::size_t at = text.find(pattern); at != std::string_view::npos; at = text.find(pattern, at + 1)) {
    const std::size_t end = at + pattern.size();
    if (end == text.size() || !is_symbol_char(text[end])) return true;
  }
  return false;
}

// The items of a list the page joins with `separator` (", " or a note's "; ").
std::vector<std::string> split_list(std::string_view text, std::string_view separator = ", ") {
  std::vector<std::string> items;
  while (!text.empty()) {
    const std::size_t at = text.find(separator);
    items.emplace_back(text.substr(0, at));
    if (at == std::string_view::npos) break;
    text.remove_prefix(at + separator.size());
  }
  return items;
}

// The page's message cut into its placement note and the rest: of an incomplete reading's message,
// its reasons without the note (and the "; " beside it); any other message is all rest.
struct MessageParts {
  std::vector<std::string> placed;  // the rows the note names
  std::string rest;
};

MessageParts message_parts(const AskRoute& route, const std::string& message) {
  // The reader's own frame around its reasons, whatever its words.
  const std::string frame = qv::ask::incomplete_reading_message(route.name, {"\x01"});
  const std::string head = frame.substr(0, frame.find('\x01'));
  const std::string tail = frame.substr(frame.find('\x01') + 1);
  MessageParts parts;
  if (message.size() < head.size() + tail.size() || message.compare(0, head.size(), head) != 0 ||
      message.compare(message.size() - tail.size(), tail.size(), tail) != 0) {
    parts.rest = message;
    return parts;
  }
  std::string inner = message.substr(head.size(), message.size() - head.size() - tail.size());
  for (const std::string_view marker : {std::string_view(" placed by its unit"), std::string_view(" placed by their units")}) {
    const std::size_t at = inner.find(marker);
    if (at == std::string::npos) continue;
    const std::size_t end = at + marker.size();
    if (end != inner.size() && inner.compare(end, 2, "; ") != 0) continue;
    const std::size_t separator = inner.rfind("; ", at);
    const std::size_t start = separator == std::string::npos ? 0 : separator + 2;
    parts.placed = split_list(std::string_view(inner).substr(start, at - start));
    // The note and one "; " beside it.
    std::size_t cut_from = start, cut_to = end;
    if (end != inner.size()) {
      cut_to = end + 2;
    } else if (start >= 2) {
      cut_from = start - 2;
    }
    inner.erase(cut_from, cut_to - cut_from);
    break;
  }
  parts.rest = std::move(inner);
  return parts;
}

// What the rest of the message shows of the reader's reasons: a needs list, a count of unplaced
// values, the doubts it quotes.
std::vector<std::string> shown_reasons(const AskRoute& route, const std::string& rest) {
  using qv::ask::ReasonKind;
  std::vector<std::string> shown;
  for (const qv::ask::AskReason& reason : route.reasons) {
    switch (reason.kind) {
      case ReasonKind::Needs:
        if (rest.find("it needs: ") != std::string::npos) shown.push_back("needs");
        break;
      case ReasonKind::Unplaced:
        if (rest.find(" could not be placed") != std::string::npos) shown.push_back("unplaced");
        break;
      case ReasonKind::ValueDoubt:
      case ReasonKind::Change:
      case ReasonKind::Doubt:
        if (rest.find(reason.text) != std::string::npos) shown.push_back(reason.text);
        break;
    }
  }
  std::sort(shown.begin(), shown.end());
  shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
  return shown;
}

// Why the message both places a row and asks for it or doubts it; empty when it does not.
std::vector<std::string> contradictions(const AskRoute& route, const MessageParts& parts) {
  std::vector<std::string> found;
  std::vector<std::string> needed;
  if (const std::size_t at = parts.rest.find("it needs: "); at != std::string::npos) {
    const std::size_t from = at + std::string_view("it needs: ").size();
    const std::size_t end = std::min(parts.rest.find("; ", from), parts.rest.size());
    needed = split_list(std::string_view(parts.rest).substr(from, end - from));
  }
  for (const std::string& row : parts.placed) {
    if (std::find(needed.begin(), needed.end(), row) != needed.end()) found.push_back(row + " placed and needed");
    for (const qv::ask::AskReason& reason : route.reasons) {
      if (reason.kind == qv::ask::ReasonKind::ValueDoubt && reason.symbols.size() == 1 && reason.symbols[0] == row &&
          parts.rest.find(reason.text) != std::string::npos) {
        found.push_back(row + " placed and its value in doubt");
      }
    }
    for (const std::string_view words : {"give ", "change of ", "value of "}) {
      if (names_symbol_after(parts.rest, words, row)) found.push_back(row + " placed and '" + std::string(words) + row + "'");
    }
  }
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

bool is_required_open(const CapabilityForm& form, const FormRow& row) {
  if (form.target && *form.target == row.key) return false;
  return row.required && qv::text::trim_white_space(row.value).empty();
}

std::string form_text(const CapabilityPage& page) {
  std::string text;
  for (const FormRow& row : page.form.rows) {
    if (!text.empty()) text += ", ";
    text += row.key;
    if (page.form.target && *page.form.target == row.key) {
      text += " (target)";
      continue;
    }
    text += " = " + (row.value.empty() ? std::string("(empty)") : row.value);
    if (unit_counts(row) && !row.value.empty()) text += " " + row.unit;
    if (std::find(page.placed_by_unit.begin(), page.placed_by_unit.end(), row.key) != page.placed_by_unit.end()) {
      text += " [by unit]";
    }
  }
  return text;
}

// One question as the app asks it: the page it opened, the message it shows and, for a complete
// form, the computed answer.
struct Asked {
  AppState app = make_app_state(false);
  std::shared_ptr<std::optional<qv::SolveResult>> solved = std::make_shared<std::optional<qv::SolveResult>>();
  std::shared_ptr<std::size_t> computes = std::make_shared<std::size_t>(0);
};

// The real reader's answer, read once: the app's reader returns it for the question asked.
void ask(Asked& asked, const std::string& question, qv::ask::ReadAnswer read) {
  AppState& app = asked.app;
  app.services.search.reader = [question, read = std::move(read)](std::string_view text) {
    if (text == question) return read;
    return qv::ask::read_question_with_reasons(text, chem::chemistry_model());
  };
  // The real compute without its figures; the solve it kept for them gives the answer in SI.
  app.services.compute = solving_compute(asked.solved, asked.computes);
  app.start_thread = [](std::function<void()> body) {
    body();
    return true;
  };
  app.ask_text = question;
  ask_question(app);
  drain_replies(app);
}

struct Example {
  std::string question;
  std::string capability;
  std::string form;
  std::string message;
  std::string detail;
};

// What a page shows of the faults above, each counted once per page (the row faults once per row).
struct PageFaults {
  std::size_t pages = 0, other_substance = 0, substance_filled = 0, substance_unsaid = 0, substance_routed = 0,
              complete_silent = 0, row_contradicted = 0, foreign_candidate = 0, unit_unnamed = 0;
  std::size_t total() const {
    return substance_filled + substance_unsaid + substance_routed + complete_silent + row_contradicted +
           foreign_candidate + unit_unnamed;
  }
};

struct Tally {
  PageFaults routed_faults, offered_faults;
  std::vector<Example> fault_examples;
  std::vector<std::string> fault_kinds;
  // Of the questions the reader does not solve: opened on the table's capability, on another that
  // gives the asked result, or on one that does not.
  std::size_t own_capability = 0, asked_result = 0, not_asked_result = 0;
  std::vector<Example> asked_examples;
  std::vector<std::string> asked_kinds;
  std::size_t questions = 0, asked = 0, reader_solved = 0, not_routed = 0, incomplete = 0, complete = 0,
              complete_unsolved = 0, complete_other_capability = 0, other_capability_silent = 0,
              complete_no_value = 0, no_value_silent = 0, complete_right = 0, complete_wrong_reason = 0,
              wrong_placed = 0, wrong_silent = 0, contradiction = 0, rest_without_reason = 0;
  // The offered readings opened: computed at once (of the table's capability: right or wrong), or
  // waiting; computed at once while the question holds a reason; rows placed by unit from a number
  // the reader did not judge plain; messages that contradict themselves.
  std::size_t offered = 0, offered_computed = 0, offered_right = 0, offered_wrong = 0, offered_waiting = 0,
              offered_by_unit = 0, offered_with_reason = 0, offered_not_plain = 0, offered_contradiction = 0;
  std::vector<Example> offered_examples;
  std::vector<std::string> offered_kinds;
  // The first example of each kind (capability and what went wrong), so that the few shown differ.
  std::vector<Example> silent_examples, contradiction_examples, reason_examples, no_value_examples;
  std::vector<std::string> silent_kinds, contradiction_kinds, reason_kinds, no_value_kinds;
};

void keep_example(std::vector<Example>& examples, std::vector<std::string>& kinds, Example example, std::string kind,
                  std::size_t at_most = kShownPerClass) {
  if (examples.size() >= at_most || std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) return;
  kinds.push_back(std::move(kind));
  examples.push_back(std::move(example));
}

void print_examples(std::ostream& out, std::string_view table, std::string_view name, const std::vector<Example>& examples) {
  for (const Example& e : examples) {
    out << "  [" << table << "] " << name << ": " << e.question << "\n      capability: " << e.capability
        << "\n      form: " << e.form << "\n      message: " << e.message << "\n      " << e.detail << "\n";
  }
}

// Whether the page's row `key` holds, by unit, a number the reader judged plain in the route's reading.
bool placed_from_plain(const AskRoute& route, const FormRow& row) {
  return std::any_of(route.numbers.begin(), route.numbers.end(), [&](const qv::ask::StatedNumber& n) {
    const ReadInput input = split_read_value({}, n.text);
    return n.use == qv::ask::NumberUse::Plain && input.value == row.value && input.unit == row.unit;
  });
}

// The dimensions of the plain quantities, whose numbers are never the value of a row without a unit.
bool of_plain_quantity(const qv::ask::StatedNumber& number) {
  static const std::vector<qv::UnitValue> plain = [] {
    std::vector<qv::UnitValue> units;
    for (const char* unit : {"m^3", "mol", "Pa", "K", "kg", "s", "mol/m^3"}) units.push_back(*qv::parse_unit(unit).value);
    return units;
  }();
  return std::any_of(plain.begin(), plain.end(), [&](const qv::UnitValue& u) { return u.exponents == number.unit.exponents; });
}

// Whether `text` names the number `written` whole ("300 K" is not in "300 K-360").
bool names_number(std::string_view text, std::string_view written) {
  for (std::size_t at = text.find(written); at != std::string_view::npos; at = text.find(written, at + 1)) {
    const std::size_t end = at + written.size();
    const bool starts = at == 0 || text[at - 1] == ' ';
    const bool ends = end == text.size() || text[end] == ',' || text[end] == ';' || text[end] == ' ';
    if (starts && ends) return true;
  }
  return false;
}

bool is_target(const CapabilityForm& form, const FormRow& row) { return form.target && *form.target == row.key; }

// The notes under the rows of the page as the window shows them.
std::vector<std::string> shown_notes(const AppState& app, const CapabilityPage& page) {
  const AskRoute& route = *app.ask_route;
  if (route.answered || page.example_restored) return std::vector<std::string>(page.form.rows.size());
  return row_notes(route, page.form, page.placed_by_unit, page.held_by_unit);
}

// Whether a reading of the question the reader did not mark as taking another substance gives the
// asked result: one of `route`'s alternatives.
bool unmarked_reading_asked(const std::string& question, const AskRoute& route) {
  for (const SearchHit& hit : route.alternatives) {
    const qv::ask::ReadAnswer read = qv::ask::read_question_as(question, chem::chemistry_model(), hit.capability_id);
    const bool marked = std::any_of(read.reasons.begin(), read.reasons.end(),
                                    [](const qv::ask::AskReason& r) { return r.other_substance; });
    const Json* target = read.result.find("target");
    if (!marked && target != nullptr && target->is_string()) return true;
  }
  return false;
}

// The words of an output's meaning before a note in parentheses: "rate constant" of "rate constant
// (units of A)".
std::string_view quantity_words(std::string_view meaning) { return meaning.substr(0, meaning.find(" (")); }

// Whether the capability gives the result the table's question asks: it is the table's capability,
// or one of its outputs is a quantity of the asked output's kind (of a dimensionless kind, the same
// quantity: its symbol, or a meaning that begins with the other's, as "rate constant at T2" with
// "rate constant"). None when the table's capability does not name the output, or names the careless
// reading's (a question that means no value of any capability).
std::optional<bool> gives_asked_result(const TableQuestion& row, std::string_view capability) {
  if (row.outcome != "SOLVED" && !row.value) return std::nullopt;
  if (capability == row.key) return true;
  const qv::Model& model = chem::chemistry_model();
  const qv::Procedure* meant = qv::find_procedure(model.procedures, row.key);
  const qv::Procedure* page = qv::find_procedure(model.procedures, capability);
  if (meant == nullptr || page == nullptr) return std::nullopt;
  const auto asked = std::find_if(meant->outputs.begin(), meant->outputs.end(),
                                  [&](const qv::OutputSpec& o) { return o.symbol == row.output; });
  if (asked == meant->outputs.end()) return std::nullopt;
  const bool dimensionless = asked->kind == "number" || asked->kind == "text";
  return std::any_of(page->outputs.begin(), page->outputs.end(), [&](const qv::OutputSpec& o) {
    if (!dimensionless) return o.kind == asked->kind;
    const std::string_view a = quantity_words(asked->meaning), b = quantity_words(o.meaning);
    return o.symbol == asked->symbol || a.starts_with(b) || b.starts_with(a);
  });
}

// The faults of the page the app shows for the question of `row`; `routed` when it is the page the
// question opened on. A complete form whose rows say nothing is computed as Compute would.
void check_page(const TableQuestion& row, Asked& asked, bool routed, PageFaults& faults, Tally& tally) {
  AppState& app = asked.app;
  CapabilityPage* page = app.page();
  if (page == nullptr || !app.ask_route) return;
  ++faults.pages;
  const AskRoute& route = *app.ask_route;
  const CapabilityForm& form = page->form;
  const std::vector<std::string> notes = shown_notes(app, *page);
  auto example = [&](std::string detail) {
    std::string shown;
    for (std::size_t i = 0; i < notes.size(); ++i) {
      if (!notes[i].empty()) shown += "\n        under " + form.rows[i].key + ": " + notes[i];
    }
    return Example{row.q, page->capability_id + (routed ? " (routed)" : " (offered)"), form_text(*page), shown,
                   std::move(detail)};
  };
  auto fault = [&](std::size_t& count, const std::string& kind, std::string detail) {
    ++count;
    keep_example(tally.fault_examples, tally.fault_kinds, example(std::move(detail)), kind + " " + page->capability_id, 40);
  };
  auto filled = [&](const FormRow& r) { return !is_target(form, r) && !qv::text::trim_white_space(r.value).empty(); };

  const auto other = std::find_if(route.reasons.begin(), route.reasons.end(),
                                  [](const qv::ask::AskReason& r) { return r.other_substance; });
  if (other != route.reasons.end()) {
    ++faults.other_substance;
    if (std::any_of(form.rows.begin(), form.rows.end(), filled)) {
      fault(faults.substance_filled, "substance-filled", "a reading of another substance fills rows");
    }
    if (notes.empty() || notes.front().find(other->text) == std::string::npos) {
      fault(faults.substance_unsaid, "substance-unsaid", "its first row does not say: " + other->text);
    }
    if (routed && !route.chosen && unmarked_reading_asked(row.q, route)) {
      fault(faults.substance_routed, "substance-routed", "opened on another substance's reading");
    }
  }
  for (std::size_t i = 0; i < form.rows.size(); ++i) {
    const FormRow& r = form.rows[i];
    if (!filled(r)) continue;
    for (const qv::ask::AskReason& reason : route.reasons) {
      if (reason.kind != qv::ask::ReasonKind::ValueDoubt ||
          std::find(reason.symbols.begin(), reason.symbols.end(), r.key) == reason.symbols.end() ||
          notes[i].find(reason.text) == std::string::npos) {
        continue;
      }
      fault(faults.row_contradicted, "contradicted", r.key + " filled under its doubt: " + reason.text);
      break;
    }
  }
  for (std::size_t i = 0; i < form.rows.size(); ++i) {
    if (unit_counts(form.rows[i]) || notes[i].empty()) continue;
    // What the page says of its own, without the reader's reasons, which may quote any words.
    std::string own = notes[i];
    for (const qv::ask::AskReason& reason : route.reasons) {
      for (std::size_t at = own.find(reason.text); !reason.text.empty() && at != std::string::npos; at = own.find(reason.text)) {
        own.erase(at, reason.text.size());
      }
    }
    // Of that, what offers numbers as the row's value.
    std::string offered;
    for (const std::string& part : split_list(own, "; ")) {
      if (part.find(" " + form.rows[i].key) != std::string::npos && part.find("which no row holds") == std::string::npos) {
        offered += part + "; ";
      }
    }
    for (const qv::ask::StatedNumber& n : route.numbers) {
      const std::string written = n.written.empty() ? n.text : n.written;
      if (!of_plain_quantity(n) || !names_number(offered, written)) continue;
      fault(faults.foreign_candidate, "foreign", form.rows[i].key + " offered " + written);
      break;
    }
  }
  for (std::size_t i = 0; i < form.rows.size(); ++i) {
    const FormRow& r = form.rows[i];
    const bool placed = std::find(page->placed_by_unit.begin(), page->placed_by_unit.end(), r.key) != page->placed_by_unit.end();
    const bool held = std::find(page->held_by_unit.begin(), page->held_by_unit.end(), r.key) != page->held_by_unit.end();
    if (!placed && !held) continue;
    const std::optional<qv::UnitValue> dimension = qv::parse_unit(r.kind_unit).value;
    for (const qv::ask::StatedNumber& n : route.numbers) {
      const ReadInput input = split_read_value({}, n.text);
      if (!dimension || n.unit.exponents != dimension->exponents || (placed && input.value == r.value && input.unit == r.unit)) {
        continue;
      }
      const std::string written = n.written.empty() ? n.text : n.written;
      if (names_number(notes[i], written)) continue;
      fault(faults.unit_unnamed, "unit", r.key + (placed ? " placed by its unit" : " held empty") + ", " + written + " not named");
      break;
    }
  }
  const bool complete = std::none_of(form.rows.begin(), form.rows.end(), [&](const FormRow& r) { return is_required_open(form, r); });
  const bool said = std::any_of(notes.begin(), notes.end(), [](const std::string& note) { return !note.empty(); });
  if (route.answered || !complete || said) return;
  if (!page->reply) {
    start_compute(app);
    drain_replies(app);
    page = app.page();
  }
  if (page == nullptr || !page->reply || !page->reply->solved || !*asked.solved) return;
  std::optional<double> found;
  if (page->capability_id == row.key) found = output_value(**asked.solved, row.output);
  if (found && row.value && close_to(*found, *row.value)) return;
  fault(faults.complete_silent, "silent", "complete, computes wrong, and no row says why");
}

// Each reading the routed page offers, opened as its link opens it, one after the other.
void open_offered(const TableQuestion& row, const qv::ask::ReadAnswer& read, Tally& tally) {
  Asked asked;
  ask(asked, row.q, read);
  AppState& app = asked.app;
  if (app.page() == nullptr || !app.ask_route) return;
  const bool question_doubted = !app.ask_route->reasons.empty();
  const std::vector<SearchHit> offered = app.ask_route->alternatives;
  for (const SearchHit& hit : offered) {
    ++tally.offered;
    const std::size_t computes = *asked.computes;
    open_with_read_inputs(app, hit.model_id, hit.capability_id);
    drain_replies(app);
    CapabilityPage* page = app.page();
    if (page == nullptr || !app.ask_route || page->capability_id != hit.capability_id) continue;
    const bool computed = *asked.computes > computes;
    check_page(row, asked, false, tally.offered_faults, tally);
    page = app.page();
    if (page == nullptr || !app.ask_route) continue;
    const AskRoute& route = *app.ask_route;
    const std::string message = readout_message(route, page->placed_by_unit);
    auto example = [&](std::string detail) {
      return Example{row.q, page->capability_id, form_text(*page), message, std::move(detail)};
    };
    if (!computed) {
      ++tally.offered_waiting;
    } else {
      ++tally.offered_computed;
      if (question_doubted || !route.reasons.empty() || !route.answered) {
        ++tally.offered_with_reason;
        keep_example(tally.offered_examples, tally.offered_kinds, example("computed at once with a reason"),
                     "reason " + page->capability_id);
      }
      if (hit.capability_id == row.key && row.value && page->reply && page->reply->solved && *asked.solved) {
        const std::optional<double> found = output_value(**asked.solved, row.output);
        ++(found && close_to(*found, *row.value) ? tally.offered_right : tally.offered_wrong);
      }
    }
    for (const std::string& key : page->placed_by_unit) {
      ++tally.offered_by_unit;
      for (const FormRow& r : page->form.rows) {
        if (r.key != key || placed_from_plain(route, r)) continue;
        ++tally.offered_not_plain;
        keep_example(tally.offered_examples, tally.offered_kinds, example(key + " placed by unit, not plain"),
                     "plain " + page->capability_id);
      }
    }
    if (const std::vector<std::string> found = contradictions(route, message_parts(route, message)); !found.empty()) {
      ++tally.offered_contradiction;
      keep_example(tally.offered_examples, tally.offered_kinds, example(qv::text::join_texts(found, "; ")),
                   "contradiction " + page->capability_id);
    }
  }
}

void route_table(const std::string& table, Tally& tally) {
  const std::vector<TableQuestion> questions = read_table(table);
  ASSERT_FALSE(questions.empty()) << table;
  const std::size_t stride = question_stride();
  chem::force_chemistry_model();
  for (std::size_t i = 0; i < questions.size(); i += stride) {
    const TableQuestion& row = questions[i];
    ++tally.questions;
    qv::ask::ReadAnswer read = qv::ask::read_question_with_reasons(row.q, chem::chemistry_model());
    open_offered(row, read, tally);
    if (text_field(read.result, "outcome") == qv::outcome_word(qv::Outcome::Solved)) {
      ++tally.reader_solved;
      continue;
    }
    ++tally.asked;
    Asked asked;
    ask(asked, row.q, std::move(read));
    AppState& app = asked.app;
    check_page(row, asked, true, tally.routed_faults, tally);
    CapabilityPage* page = app.page();
    if (page == nullptr || !app.ask_route) {
      ++tally.not_routed;
      continue;
    }
    if (const std::optional<bool> gives = gives_asked_result(row, page->capability_id)) {
      if (page->capability_id == row.key) {
        ++tally.own_capability;
      } else if (*gives) {
        ++tally.asked_result;
      } else {
        ++tally.not_asked_result;
        keep_example(tally.asked_examples, tally.asked_kinds,
                     Example{row.q, page->capability_id, form_text(*page), readout_message(*app.ask_route, page->placed_by_unit),
                             "the question asks for " + row.output + " of " + row.key},
                     page->capability_id + " for " + row.key);
      }
    }
    const AskRoute& route = *app.ask_route;
    const std::string message = readout_message(route, page->placed_by_unit);
    const MessageParts parts = message_parts(route, message);
    const std::vector<std::string> reasons = shown_reasons(route, parts.rest);
    if (reasons.empty() && !parts.rest.empty()) ++tally.rest_without_reason;
    const bool reason_shown = !reasons.empty() || !parts.rest.empty();
    auto example = [&](std::string detail) {
      return Example{row.q, page->capability_id, form_text(*page), message, std::move(detail)};
    };

    if (const std::vector<std::string> found = contradictions(route, parts); !found.empty()) {
      ++tally.contradiction;
      std::string detail = qv::text::join_texts(found, "; ");
      keep_example(tally.contradiction_examples, tally.contradiction_kinds, example(detail),
                   page->capability_id + ": " + detail);
    }

    const CapabilityForm& form = page->form;
    if (std::any_of(form.rows.begin(), form.rows.end(), [&](const FormRow& r) { return is_required_open(form, r); })) {
      ++tally.incomplete;
      continue;
    }
    ++tally.complete;
    // A page the reader answered computed on opening; the others are computed as the Compute
    // button would.
    if (!page->reply) {
      start_compute(app);
      drain_replies(app);
      page = app.page();
    }
    if (page == nullptr || !page->reply || !page->reply->solved || !*asked.solved) {
      ++tally.complete_unsolved;
      continue;
    }
    if (page->capability_id != row.key) {
      ++tally.complete_other_capability;
      if (!reason_shown) ++tally.other_capability_silent;
      continue;
    }
    if (!row.value) {
      ++tally.complete_no_value;
      if (!reason_shown) {
        ++tally.no_value_silent;
        keep_example(tally.no_value_examples, tally.no_value_kinds, example("the question means no single value"),
                     page->capability_id, 5);
      }
      continue;
    }
    const std::optional<double> found = output_value(**asked.solved, row.output);
    if (found && close_to(*found, *row.value)) {
      ++tally.complete_right;
      continue;
    }
    std::ostringstream detail;
    detail.precision(17);
    detail << row.output << " = ";
    if (found) {
      detail << *found;
    } else {
      detail << "(not in the answer)";
    }
    detail << ", the question means " << *row.value;
    if (!page->placed_by_unit.empty()) ++tally.wrong_placed;
    if (reason_shown) {
      ++tally.complete_wrong_reason;
      keep_example(tally.reason_examples, tally.reason_kinds, example(detail.str()), page->capability_id, 5);
      continue;
    }
    ++tally.wrong_silent;
    keep_example(tally.silent_examples, tally.silent_kinds, example(detail.str()), page->capability_id + ": " + message);
  }
}

class RoutedTables : public ::testing::TestWithParam<const char*> {};

TEST_P(RoutedTables, NoSilentlyWrongFormNorContradictoryMessage) {
  const std::string table = GetParam();
  const auto start = std::chrono::steady_clock::now();
  Tally t;
  route_table(table, t);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::ostringstream out;
  const std::size_t stride = question_stride();
  out << "[routed tables] " << table << " ("
      << (stride == 1 ? std::string("every question") : "1 in " + std::to_string(stride) + " questions")
      << "): " << t.questions
      << " questions, " << t.reader_solved << " solved by the reader, " << t.asked << " asked: " << t.not_routed
      << " not routed, " << t.own_capability << " opened on the table's capability, " << t.asked_result
      << " on another that gives the asked result, " << t.not_asked_result << " NOT_ASKED_RESULT; " << t.incomplete << " incomplete forms, " << t.complete << " complete forms (" << t.complete_right
      << " right, " << t.complete_wrong_reason + t.wrong_silent << " wrong (" << t.wrong_placed
      << " with rows placed by unit): " << t.wrong_silent << " WRONG_SILENT and " << t.complete_wrong_reason
      << " with a reason shown; " << t.complete_unsolved << " not solved, " << t.complete_other_capability
      << " another capability (" << t.other_capability_silent << " without a reason shown), " << t.complete_no_value
      << " without a value to compare (" << t.no_value_silent << " without a reason shown)); " << t.contradiction
      << " CONTRADICTION; " << t.rest_without_reason << " messages with text but none of the reader's reasons; "
      << t.offered << " offered readings opened: " << t.offered_waiting << " wait for the user, " << t.offered_computed
      << " compute at once (of the table's capability " << t.offered_right << " right, " << t.offered_wrong
      << " wrong), " << t.offered_with_reason << " COMPUTED_WITH_REASON; " << t.offered_by_unit << " rows placed by unit, "
      << t.offered_not_plain << " NOT_PLAIN; " << t.offered_contradiction << " OFFERED_CONTRADICTION; " << seconds
      << " s\n";
  for (const auto& [name, f] : {std::pair<const char*, const PageFaults*>{"routed", &t.routed_faults}, {"offered", &t.offered_faults}}) {
    out << "  " << name << " pages: " << f->pages << ", of another substance " << f->other_substance << ": "
        << f->substance_filled << " SUBSTANCE_FILLED, " << f->substance_unsaid << " SUBSTANCE_UNSAID, "
        << f->substance_routed << " SUBSTANCE_ROUTED; " << f->complete_silent << " COMPLETE_SILENT; "
        << f->row_contradicted << " ROW_CONTRADICTED; " << f->foreign_candidate << " FOREIGN_CANDIDATE; "
        << f->unit_unnamed << " UNIT_UNNAMED\n";
  }
  print_examples(out, table, "WRONG_SILENT", t.silent_examples);
  print_examples(out, table, "CONTRADICTION", t.contradiction_examples);
  print_examples(out, table, "wrong with a reason", t.reason_examples);
  print_examples(out, table, "no single value, no reason", t.no_value_examples);
  print_examples(out, table, "offered reading", t.offered_examples);
  print_examples(out, table, "page fault", t.fault_examples);
  print_examples(out, table, "not the asked result", t.asked_examples);
  std::cout << out.str() << std::flush;

  EXPECT_EQ(t.wrong_silent, 0u) << table << ": complete forms that solve to another value than the question's "
                                << "while the message gives no reason but its placement note";
  EXPECT_EQ(t.contradiction, 0u) << table << ": messages that place a row and still ask for it or doubt it";
  // A question that means no single value ("T2 > 360 K", "2.0 atm gauge"), or another capability's,
  // never leaves a complete form with nothing said but the placement note.
  EXPECT_EQ(t.no_value_silent, 0u) << table << ": complete forms of questions with no single value, without a reason";
  EXPECT_EQ(t.other_capability_silent, 0u) << table << ": complete forms of another capability, without a reason";
  EXPECT_EQ(t.offered_with_reason, 0u) << table << ": offered readings computed at once while the question holds a reason";
  EXPECT_EQ(t.offered_not_plain, 0u) << table << ": offered readings placing by unit a number the reader did not judge plain";
  EXPECT_EQ(t.offered_contradiction, 0u) << table << ": offered readings whose message places a row and asks for it";
  EXPECT_EQ(t.not_asked_result, 0u)
      << table << ": questions the reader does not solve opened on a page that does not give the asked result";
  EXPECT_EQ(t.routed_faults.total(), 0u) << table << ": routed pages that fill another substance's reading, stand "
                                         << "complete and wrong without a note, offer a row what is not its value, "
                                         << "or place a row by its unit without naming the other numbers of that unit";
  EXPECT_EQ(t.offered_faults.total(), 0u) << table << ": offered readings that fill another substance's reading, stand "
                                          << "complete and wrong without a note, offer a row what is not its value, "
                                          << "or place a row by its unit without naming the other numbers of that unit";
}

INSTANTIATE_TEST_SUITE_P(ReaderTables, RoutedTables,
                         ::testing::Values("reader_questions.jsonl", "reader_changes.jsonl", "reader_wordings.jsonl",
                                           "reader_clauses.jsonl", "reader_harmless.jsonl", "reader_states.jsonl",
                                           "reader_unsymbolled.jsonl", "reader_acid_base.jsonl", "reader_processes.jsonl",
                                           "reader_readings.jsonl", "reader_asked.jsonl", "reader_substances.jsonl",
                                           "reader_solute_evidence.jsonl", "reader_phrasings.jsonl",
                                           "reader_widenings.jsonl", "reader_mixtures.jsonl", "reader_owners.jsonl",
                                           "reader_doubts.jsonl", "reader_widened.jsonl"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name(info.param);
                           name = name.substr(0, name.find('.'));
                           name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
                           return name;
                         });

}  // namespace desk::routed_tables

