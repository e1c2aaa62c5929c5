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
// Each table prints a summary line of its counts and the first failures of each class with their
// message and form, so that a change to the reader or the routing can be measured by the figures.
// The sanitizer build asks every kSanitizerStride-th question (QV_ROUTED_TABLES_STRIDE overrides
// the stride in either build).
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

#if defined(__SANITIZE_ADDRESS__)
#define QV_ROUTED_TABLES_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QV_ROUTED_TABLES_SANITIZED 1
#endif
#endif

namespace desk::routed_tables {

#ifdef QV_ROUTED_TABLES_SANITIZED
constexpr std::size_t kSanitizerStride = 12;
constexpr std::size_t kDefaultStride = kSanitizerStride;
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

std::vector<std::string> split_list(std::string_view text) {
  std::vector<std::string> items;
  while (!text.empty()) {
    const std::size_t comma = text.find(", ");
    items.emplace_back(text.substr(0, comma));
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 2);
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
  app.services.compute = [solved = asked.solved, computes = asked.computes](const ComputeJob& job) {
    ++*computes;
    ComputeReply reply = compute_answer(*job.model_entry, job.form);
    solved->reset();
    if (reply.solved) {
      if (qv::JsonParse request = qv::json_parse(reply.request_json); request.ok()) {
        if (std::optional<qv::CachedAnswer> cached = qv::last_figure_cache().lookup(*request.value)) {
          *solved = std::move(cached->result);
        }
      }
    }
    return std::make_pair(std::move(reply), std::vector<DrawnFigure>{});
  };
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

struct Tally {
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
    const CapabilityPage* page = app.page();
    if (page == nullptr || !app.ask_route || page->capability_id != hit.capability_id) continue;
    const AskRoute& route = *app.ask_route;
    const std::string message = readout_message(route, page->placed_by_unit);
    auto example = [&](std::string detail) {
      return Example{row.q, page->capability_id, form_text(*page), message, std::move(detail)};
    };
    const bool computed = *asked.computes > computes;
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
    if (text_field(read.result, "outcome") == qv::outcome_word(qv::Outcome::Solved)) {
      ++tally.reader_solved;
      continue;
    }
    ++tally.asked;
    open_offered(row, read, tally);
    Asked asked;
    ask(asked, row.q, std::move(read));
    AppState& app = asked.app;
    CapabilityPage* page = app.page();
    if (page == nullptr || !app.ask_route) {
      ++tally.not_routed;
      continue;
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
      << " not routed, " << t.incomplete << " incomplete forms, " << t.complete << " complete forms (" << t.complete_right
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
  print_examples(out, table, "WRONG_SILENT", t.silent_examples);
  print_examples(out, table, "CONTRADICTION", t.contradiction_examples);
  print_examples(out, table, "wrong with a reason", t.reason_examples);
  print_examples(out, table, "no single value, no reason", t.no_value_examples);
  print_examples(out, table, "offered reading", t.offered_examples);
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
}

INSTANTIATE_TEST_SUITE_P(ReaderTables, RoutedTables,
                         ::testing::Values("reader_questions.jsonl", "reader_changes.jsonl", "reader_wordings.jsonl",
                                           "reader_clauses.jsonl", "reader_harmless.jsonl", "reader_states.jsonl",
                                           "reader_unsymbolled.jsonl"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name(info.param);
                           name = name.substr(0, name.find('.'));
                           name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
                           return name;
                         });

}  // namespace desk::routed_tables
