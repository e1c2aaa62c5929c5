// The question reader's entry: limits, the documented questions, then readings by the capabilities
// that the question's words rank best, and the choice among them.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "ask/ask_result_internal.hpp"
#include "ask/documented_internal.hpp"
#include "ask/readings_internal.hpp"
#include "ask/relative_numbers_internal.hpp"
#include "ask/search_index_internal.hpp"
#include "ask/slots_internal.hpp"
#include "ask/stated_values_internal.hpp"
#include "ask/whole_question_internal.hpp"
#include "ask/word_tables_internal.hpp"
#include "ask/words_internal.hpp"
#include "chars_internal.hpp"
#include "text/text.hpp"

namespace qv::ask {

namespace {

// Collecting matches stops here, so a question that fits many templates is judged for agreement on
// the first 17 in the order of the index.
constexpr std::size_t kDocumentedMatchesKept = 17;
constexpr std::size_t kQuestionQueryWords = 60;  // the question's words that rank capabilities
// A hit is read as a procedure only if it scores at least this share of the best hit: with a best
// score of 10, hits below 3 are left out.
constexpr float kCut = 0.3f;
constexpr std::size_t kHitsExamined = 12;
// How far an incomplete reading must outscore the best complete one before the answer is withheld
// as ambiguous. With a lead of 9, a complete reading of 7 still answers, as 10.5 exceeds 9, but
// one of 5 does not, as 7.5 falls short.
constexpr float kLead = 1.5f;
constexpr std::size_t kDebugReadings = 8;
constexpr std::size_t kAlternativesOfUnread = 4;

// Spelt without apostrophes, because only_holding_unchanged strips them before it compares. The
// words of rotation stand here too, so a question with a stated sense of rotation gets the same
// doubt as a negated one.
constexpr std::array<std::string_view, 27> kNegationWords = {
    "no",      "not",       "nor",      "cant",     "dont",      "isnt",       "wont",
    "omit",    "never",     "arent",    "except",   "ignore",    "rather",     "cannot",
    "doesnt",  "without",   "neither",  "instead",  "neglect",   "ignoring",   "shouldnt",
    "omitting", "excluding", "clockwise", "neglecting", "anticlockwise", "counterclockwise"};

// "the temperature does not change": a condition the clause rule reads, not a negation of the
// question. True when every occurrence of the negation `word` is such a phrase.
bool only_holding_unchanged(const Tokens& tokens, std::string_view word) {
  // Stays false when the word never stands as a token of its own, for example inside a hyphenated
  // word, so the negation then keeps its doubt.
  bool any = false;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (tokens[k].kind != TokenKind::Word || without_apostrophes(tokens[k].lower) != word) continue;
    any = true;
    // Steps over "be" and "been" so that the verb itself is tested. One occurrence that is not
    // followed by such a verb is enough to make the word a true negation.
    std::size_t j = k + 1;
    while (j < tokens.size() && (is_word(tokens, j, "be") || is_word(tokens, j, "been"))) ++j;
    if (j >= tokens.size() || !word_among(tokens[j], kUnchangingVerbs)) return false;
  }
  return any;
}

// `example` points into the search index, so the index must outlive the match; the callers hold it
// by shared pointer throughout the pass.
struct DocumentedMatch {
  const DocumentedExample* example;
  BoundInputs inputs;
};

// A documented refusal has no key, so its outcome stands in, marked with "!". Two refusals with
// the same outcome thus count as one identity, and the mark lets documented_pass leave them out of
// the alternatives.
std::string match_identity(const DocumentedExample& example) {
  return example.key.empty() ? "!" + example.outcome : example.key;
}

// Inputs are compared pair by pair, so the same inputs in another order count as different. The
// values are compared in their JSON form, which covers each form a raw input may have.
bool same_bound_inputs(const BoundInputs& a, const BoundInputs& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (a[k].first != b[k].first || !json_same(raw_input_to_json(a[k].second), raw_input_to_json(b[k].second)))
      return false;
  }
  return true;
}

// Compares the tokens as written, capitals included. The sizes must be compared first, because
// std::equal reads as many tokens of `b` as `a` has.
bool written_alike(const Tokens& a, std::span<const Token> b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](const Token& x, const Token& y) { return x.written == y.written; });
}

Json with_member(Json object, std::string_view key, Json value) {
  object.set(key, std::move(value));
  return object;
}

// A documented input's value in SI: a number as bound, a text as its number and unit.
std::optional<double> si_value(const RawInput& value) {
  switch (value.form()) {
    case RawInput::Form::Float: return value.as_float();
    case RawInput::Form::Int: return static_cast<double>(value.as_int());
    case RawInput::Form::Json: return std::nullopt;
    case RawInput::Form::Text: break;
  }
  const std::string_view text = text::trim_white_space(value.as_text());
  const std::size_t blank = text.find(' ');
  // The number ends at the first blank and the rest is the unit. A text without a blank has no
  // unit and so gives no SI value.
  if (blank == std::string_view::npos) return std::nullopt;
  const std::optional<double> x = read_decimal_float(text.substr(0, blank));
  const UnitParse unit = parse_question_unit(text::trim_white_space(text.substr(blank + 1)));
  if (!x || !unit.ok()) return std::nullopt;
  // The offset is added after scaling, as temperatures need: 25 °C, with scale 1 and offset
  // 273.15, becomes 298.15 K.
  return *x * unit.value->scale + unit.value->offset;
}

// The values a documented question's numbers fill, where the question writes them: the checks of
// the question as a whole read them as the procedure reader's.
std::vector<PlacedValue> documented_placed(const DocumentedExample& example, const BoundInputs& inputs,
                                           std::size_t start) {
  // Only slots whose source is a value stated in the question count. Their positions are relative
  // to the matched range, so `start` is added to make them positions in the whole token list.
  // Inputs with no SI value are left out.
  std::vector<PlacedValue> placed;
  for (const ExampleSlot& slot : example.slots) {
    const auto* stated = std::get_if<SlotSource::Stated>(&slot.source.source);
    if (!stated) continue;
    const auto bound = std::find_if(inputs.begin(), inputs.end(), [&](const auto& pair) { return pair.first == slot.input; });
    if (bound == inputs.end()) continue;
    if (const std::optional<double> si = si_value(bound->second)) placed.push_back({slot.input, start + stated->position, *si});
  }
  return placed;
}

// Answers a question that fits a documented template; nothing is returned when none fits, and the
// caller goes on to its other readers. Matches that disagree end in an ambiguous result, a
// documented refusal in its own outcome, and the rest in a reading built from the bound inputs.
// `reasons` is filled only when that reading is incomplete.
std::optional<Json> documented_pass(const Model& model, const SearchIndex& index, const Tokens& tokens,
                                    TokenRange range, std::vector<AskReason>& reasons) {
  const std::span<const Token> question(tokens.data() + range.start, range.end - range.start);
  std::vector<DocumentedMatch> matches;
  for (const DocumentedExample& example : index.documented) {
    if (matches.size() >= kDocumentedMatchesKept) break;
    if (std::optional<BoundInputs> bound = match_documented_example(example, question))
      matches.push_back({&example, std::move(*bound)});
  }
  if (matches.empty()) return std::nullopt;

  // `found` must not be empty. Matches agree only when they share one identity, one target and the
  // same inputs, so two examples of one capability that bind different values still disagree.
  const auto agreeing = [](const std::vector<DocumentedMatch>& found, std::vector<std::string>& identities) {
    identities.clear();
    for (const DocumentedMatch& m : found) identities.push_back(match_identity(*m.example));
    std::sort(identities.begin(), identities.end());
    identities.erase(std::unique(identities.begin(), identities.end()), identities.end());
    const DocumentedMatch& first = found.front();
    return identities.size() == 1 && std::all_of(found.begin(), found.end(), [&](const DocumentedMatch& m) {
             return m.example->target == first.example->target && same_bound_inputs(m.inputs, first.inputs);
           });
  };
  std::vector<std::string> identities;
  bool agree = agreeing(matches, identities);
  if (!agree) {
    // A question written exactly as one documented question is that question, even when the
    // template of another capability reads the same words with other values (a documented refusal
    // such as a negative mass beside the worked question it varies).
    std::vector<DocumentedMatch> exact;
    // Moving takes the inputs out of `matches`. If the exact matches do not settle the question
    // either, only `identities`, gathered before this, is used from here on.
    for (DocumentedMatch& m : matches)
      if (written_alike(m.example->template_tokens, question)) exact.push_back(std::move(m));
    std::vector<std::string> exact_identities;
    if (!exact.empty() && agreeing(exact, exact_identities)) {
      matches = std::move(exact);
      agree = true;
    }
  }
  // Must be taken after the exact matches may have replaced `matches`, or the reference would name
  // an element that is gone.
  const DocumentedMatch& first = matches.front();
  if (!agree) {
    std::vector<std::string> keys;
    for (const std::string& id : identities)
      if (id.empty() || id.front() != '!') keys.push_back(id);
    Json result = ask_failure(Outcome::Ambiguous,
                              "This question matches documented questions of different capabilities, or reads its "
                              "values differently: choose one.");
    result.set("alternatives", alternatives_json(model, keys));
    return with_member(std::move(result), "reading", Json::string("form"));
  }
  // An example without a key documents a question that is refused. Its own outcome is reported, or
  // the unrecognised format when it states none.
  if (first.example->key.empty()) {
    const std::string outcome =
        first.example->outcome.empty() ? std::string(outcome_word(Outcome::UnrecognizedFormat)) : first.example->outcome;
    return with_member(ask_failure(outcome,
                                   "This documented question is not answered by the package: see the capability's "
                                   "guide for what it computes."),
                       "reading", Json::string("form"));
  }
  Reading reading;
  reading.key = first.example->key;
  reading.inputs = first.inputs;
  reading.written = documented_written_inputs(*first.example, question, first.inputs);
  reading.target = first.example->target;
  // For a procedure the example's target gives way to what this question asks, and the question as
  // a whole is checked like any other. Other capabilities keep the documented target and skip
  // these checks.
  if (const Procedure* procedure = find_procedure(model.procedures, reading.key)) {
    reading.target = find_asked_output(*procedure, tokens);
    // Static, so that `two_state` can refer to it or to the index's own list without a copy,
    // whichever the condition picks.
    static const std::vector<std::string> kOneState;
    const auto terms = index.clause_terms.find(procedure->key);
    const std::vector<std::string>& two_state = terms == index.clause_terms.end() ? kOneState : terms->second.two_state_kinds;
    const std::vector<PlacedValue> placed = documented_placed(*first.example, first.inputs, range.start);
    for (WholeQuestionDoubt& d : whole_question_doubts(tokens, *procedure, two_state, placed)) {
      // The text is copied here, before the next line moves it. A doubt tied to a symbol is
      // recorded twice: with that symbol and among the general doubts.
      if (!d.symbol.empty()) reading.value_doubts.emplace_back(d.text, d.symbol);
      reading.doubts.push_back(std::move(d.text));
    }
    if (!reading.complete()) reasons = reading_reasons(reading);
  }
  return build_ask_answer(model, reading, "form", Json::array());
}

// Each normalised word counts once, at its first place, with weight 1, so repeating a word does
// not raise a capability's rank. Stop words do not use up the limit of 60.
std::vector<QueryWord> query_words(const Tokens& tokens, TokenRange range) {
  std::vector<QueryWord> query;
  WordSet taken;
  for (std::size_t k = range.start; k < range.end && query.size() < kQuestionQueryWords; ++k) {
    if (tokens[k].kind != TokenKind::Word) continue;
    std::string word = normalize_token(without_apostrophes(tokens[k].lower));
    if (is_stop_word(word) || taken.contains(word)) continue;
    // The set takes its copy before the next line moves the word away.
    taken.insert(word);
    query.push_back(QueryWord{{std::move(word), 1.0f}});
  }
  return query;
}

std::string quoted_list(const std::vector<std::string>& texts) {
  std::string out = "[";
  for (std::size_t k = 0; k < texts.size(); ++k) {
    if (k > 0) out += ", ";
    out += json_quote(texts[k]);
  }
  return out + "]";
}

// Prints nothing unless the environment variable is exactly "1". Called after sorting and
// dropping, so it shows the readings as choose_reading will see them.
void print_debug_lines(const std::vector<Reading>& readings) {
  const char* flag = std::getenv("QV_ASK_DEBUG");
  if (!flag || std::string_view(flag) != "1") return;
  for (std::size_t k = 0; k < readings.size() && k < kDebugReadings; ++k) {
    const Reading& r = readings[k];
    std::string key = r.key;
    // Pads by characters rather than bytes so that the columns line up; a key of 40 or more is
    // left whole.
    if (char_count(key) < 40) key.append(40 - char_count(key), ' ');
    char score[64];
    std::snprintf(score, sizeof score, "%7.3f", static_cast<double>(r.score));
    const std::string target = r.target ? "Some(" + json_quote(*r.target) + ")" : "None";
    const std::string line = key + " score " + score + " complete " + (r.complete() ? "true" : "false") + " needs " +
                             quoted_list(r.needs) + " unread " + std::to_string(r.unplaced) + " doubt " +
                             quoted_list(r.doubts) + " target " + target;
    text::write_debug_line(line);
  }
}

// Turns a built answer into a request to choose: the outcome and message are replaced, while the
// other members, such as the alternatives, stay.
Json ambiguous(Json result, std::string message) {
  result.set("outcome", Json::string(std::string(outcome_word(Outcome::Ambiguous))));
  take_answer_entry(result);
  result.set("message", Json::string(std::move(message)));
  return result;
}

// The choice among the readings: one solved, several near ones, or what the best one still needs
// (and `reasons`, the reasons of its message, and `reported`, the reading the result reports).
Json choose_reading(const Model& model, const std::vector<Reading>& readings, std::vector<AskReason>& reasons,
                    const Reading*& reported) {
  // `readings` must not be empty and must be sorted best first; this list keeps that order, so its
  // front is the best complete reading. `reported` is left pointing into `readings`, so it is
  // valid only while the caller keeps that vector unchanged.
  std::vector<const Reading*> complete;
  for (const Reading& r : readings)
    if (r.complete()) complete.push_back(&r);
  if (complete.empty()) {
    // A reading that read every value and is refused only because its numbers contradict the
    // question's words says why the question is not answered: "3.75 mmol of HF and 3.00 mmol of KOH
    // are not equivalent".
    const auto contradicted = std::find_if(readings.begin(), readings.end(), [](const Reading& r) { return r.only_contradicted(); });
    const Reading& best = contradicted != readings.end() ? *contradicted : readings.front();
    std::vector<std::string> keys;
    // Offers up to four other capabilities. The key of the reported reading is skipped, since the
    // result is already about it.
    for (std::size_t k = 0; k < readings.size() && keys.size() < kAlternativesOfUnread; ++k)
      if (readings[k].key != best.key) keys.push_back(readings[k].key);
    reasons = reading_reasons(best);
    reported = &best;
    return build_ask_answer(model, best, "reader", alternatives_json(model, keys));
  }
  const Reading& best = *complete.front();
  reported = &best;
  // Copies the other complete readings into a vector of their own. The indexes in `near` refer to
  // `rest`, not to `readings` or `complete`.
  std::vector<Reading> rest;
  for (std::size_t k = 1; k < complete.size(); ++k) rest.push_back(*complete[k]);
  const std::vector<std::size_t> near = near_best_readings(rest, best, model);
  if (!near.empty()) {
    std::vector<std::string> keys{best.key};
    for (std::size_t k : near) keys.push_back(rest[k].key);
    // The message names the best reading too, but the alternatives list only the others.
    std::vector<std::string> others(keys.begin() + 1, keys.end());
    std::string list;
    for (std::size_t k = 0; k < keys.size(); ++k) list += (k > 0 ? ", " : "") + keys[k];
    return ambiguous(build_ask_answer(model, best, "reader", alternatives_json(model, others)),
                     "This question can be read by several capabilities (" + list + "): choose one.");
  }
  // The top reading may be incomplete and still outrank the best complete one. If its lead is
  // large enough, answering with the lesser reading could answer another question, so the user is
  // asked to choose between the two.
  const Reading& lead = readings.front();
  if (lead.key == best.key || best.score * kLead > lead.score)
    return build_ask_answer(model, best, "reader", Json::array());
  // The result is now built from the lead, so the numbers reported with it must be the lead's as
  // well.
  reported = &lead;
  return ambiguous(build_ask_answer(model, lead, "reader", alternatives_json(model, {best.key})),
                   "This could be " + resolve_model_name(model, lead.key).name + " or " +
                       resolve_model_name(model, best.key).name + ": choose one.");
}

// The reader's judgement of the numbers with a unit of the reading it reports.
std::vector<StatedNumber> stated_numbers(const Reading& reading, const Tokens& tokens) {
  // Pairs each judged number with its unit and its quoted words. A number with no readable unit is
  // left out, so the list may be shorter than reading.numbers.
  std::vector<StatedNumber> numbers;
  for (const Reading::JudgedNumber& judged : reading.numbers) {
    const Token& number = tokens.at(judged.position);
    const std::optional<UnitReading> unit = read_unit_words(tokens, judged.position);
    if (!unit) continue;
    numbers.push_back({stated_quantity_text(number, *unit), number.value, unit->unit, judged.use, judged.symbol,
                       quoted_tokens(tokens, judged.position, judged.position + unit->token_count), judged.reason});
  }
  return numbers;
}

// A documented question's numbers fill its value slots: each is the value of an input.
std::vector<StatedNumber> documented_numbers(const Tokens& tokens) {
  std::vector<StatedNumber> numbers;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    // A number right after "^" is an exponent and not a quantity, and so is a digit that belongs
    // to a unit.
    if (tokens[i].kind != TokenKind::Number || (i > 0 && tokens[i - 1].written == "^") || unit_exponent_digit(tokens, i))
      continue;
    const std::optional<UnitReading> unit = read_unit_words(tokens, i);
    if (!unit || is_dimensionless(unit->unit)) continue;
    numbers.push_back({stated_quantity_text(tokens[i], *unit), tokens[i].value, unit->unit, NumberUse::Placed, {},
                       quoted_tokens(tokens, i, i + unit->token_count)});
    // Jumps to the last token of the unit, and the loop's increment then moves past it. Without
    // this, a digit inside the unit could be read as a number of its own.
    i += unit->token_count;
  }
  return numbers;
}

// The doubts every reading shares: a note of the formula reader about the question's wording.
void add_wording_notes(Reading& reading, const std::vector<std::string>& notes) {
  // Only notes with this opening concern the question itself and so apply to each reading. The
  // others are used only in the message given when no reading remains.
  for (const std::string& note : notes)
    if (note.starts_with("the wording")) reading.doubts.push_back(note);
}

// The doubts about the question as a whole, which every reading of it has: a word that negates.
void add_question_doubts(std::vector<Reading>& readings, const Tokens& tokens) {
  // One negation is enough: the first that is not a mere "does not change" marks all readings, and
  // the search stops there.
  for (const std::string& word : split_hyphenated_words(tokens)) {
    if (!among(kNegationWords, word)) continue;
    if (only_holding_unchanged(tokens, word)) continue;
    for (Reading& r : readings) {
      r.doubts.push_back("the word '" + word + "' changes the meaning in a way this reader does not read");
      r.any_value_doubts.push_back(r.doubts.back());
    }
    break;
  }
}

// A question the reader does not read at all: too long, or empty.
std::optional<Json> unreadable(std::string_view question, const Tokens& tokens) {
  // Length is checked before the token count and emptiness, so the overlong case can be reported
  // with an empty token list, as both callers do.
  if (char_count(question) > kLongestQuestion) {
    return ask_failure(Outcome::InvalidInput, "The question is longer than " + std::to_string(kLongestQuestion) + " characters.");
  }
  if (tokens.size() >= kMaxTokens) return ask_failure(Outcome::InvalidInput, "The question is too long to read.");
  if (tokens.empty()) return ask_failure(Outcome::UnrecognizedFormat, "Type a question, e.g. one of the documented examples.");
  return std::nullopt;
}

// Tries the documented questions first, since they settle the inputs by template. Failing that, it
// ranks the capabilities by the question's words, collects formula and procedure readings, adds
// the shared doubts, filters them and lets choose_reading decide. Along the way `answer` receives
// the reasons, the numbers, the keys of the readings and the flags of the reported reading.
Json read(std::string_view question, const Model& model, ReadAnswer& answer) {
  std::vector<AskReason>& reasons = answer.reasons;
  std::vector<StatedNumber>& numbers = answer.numbers;
  // A question over the limit is not cut into tokens at all.
  if (char_count(question) > kLongestQuestion) return *unreadable(question, {});
  const Tokens tokens = tokenize_text(question);
  if (std::optional<Json> refused = unreadable(question, tokens)) return std::move(*refused);

  // Held until the function returns, because documented matches and entries are used by pointer
  // and reference.
  const std::shared_ptr<const SearchIndex> index = search_index(model);
  const TokenRange range = strip_lead_in(tokens);
  // A number written with its power of ten ("1.0 × 10^-3") fills a documented question's number slot
  // as the same number written "1.0e-3" does.
  const Tokens numbers_joined = join_powers_of_ten(tokens);
  for (const Tokens* written : {&tokens, &numbers_joined}) {
    // Joining shortens the list, so an equal size means that nothing was joined and a second pass
    // would only repeat the first.
    if (written == &numbers_joined && numbers_joined.size() == tokens.size()) break;
    if (std::optional<Json> documented = documented_pass(model, *index, *written, strip_lead_in(*written), reasons)) {
      numbers = documented_numbers(*written);
      return std::move(*documented);
    }
  }

  // Ranked best first: the code below takes the front as the highest score and stops at the first
  // hit under the cut.
  const std::vector<SearchHit> hits = score_capabilities(*index, query_words(tokens, range));
  if (hits.empty()) {
    return ask_failure(Outcome::UnrecognizedFormat,
                       "No capability of this model matches these words. Search the capabilities or use one of the "
                       "documented examples.");
  }
  std::vector<Reading> readings;
  std::vector<std::string> notes;
  if (!model.relations.empty()) readings = read_formula_candidates(model, *index, tokens, hits, notes);
  const float cut = kCut * hits.front().score;
  // Declared outside the loop so that one pointer is passed to every procedure reading of this
  // question.
  std::shared_ptr<const QuestionFacts> facts;
  for (std::size_t k = 0; k < hits.size() && k < kHitsExamined; ++k) {
    if (hits[k].score < cut) break;
    const Procedure* procedure = find_procedure(model.procedures, index->entries.at(hits[k].entry).key);
    // Hits that are not procedures are passed over but still count towards the 12 examined.
    if (!procedure) continue;
    Reading reading = read_procedure_question(*index, model, *procedure, numbers_joined, facts);
    // The final score adds how well the question agrees with the procedure to how well its words
    // rank it, so a lower hit can overtake a higher one.
    reading.score = hits[k].score + reading.agreement;
    add_wording_notes(reading, notes);
    readings.push_back(std::move(reading));
  }
  // Stable, so readings that compare equal keep the order in which they were added, formula
  // readings before procedure readings.
  std::stable_sort(readings.begin(), readings.end(), reading_before);
  add_question_doubts(readings, tokens);
  // The filter runs only when at least one formula reading is complete; otherwise the readings go
  // on as they are.
  if (!model.relations.empty() &&
      std::any_of(readings.begin(), readings.end(), [&](const Reading& r) {
        return r.complete() && resolve_model_name(model, r.key).kind == "formula";
      })) {
    keep_formula_readings(readings, model.relations);
  }
  // May leave nothing, which is why emptiness is tested below and not straight after the readings
  // are collected.
  drop_unfit_readings(readings);
  print_debug_lines(readings);
  for (const Reading& r : readings) answer.readings.push_back(r.key);

  if (readings.empty()) {
    std::string notes_text;
    for (std::size_t k = 0; k < notes.size(); ++k) notes_text += (k > 0 ? "; " : "") + notes[k];
    Json result = ask_failure(Outcome::OutOfScope, "No capability of this model reads this question" +
                                                       (notes.empty() ? std::string() : " (" + notes_text + ")") +
                                                       ". Search the capabilities, or use a documented example.");
    // No reading is left to take keys from, so the alternatives come from the ranked hits.
    result.set("alternatives", alternatives_json(model, ranked_keys(hits, kAlternativesOfUnread, *index)));
    return result;
  }
  const Reading* reported = nullptr;
  Json result = choose_reading(model, readings, reasons, reported);
  if (reported) {
    // Done after the choice, because the numbers and flags must describe the reading that the
    // result reports, which need not be the first one.
    numbers = stated_numbers(*reported, numbers_joined);
    answer.fits = !reported->unfit;
    answer.asked_said = !reported->asked_unsaid;
  }
  return result;
}

// The question read as the capability `key` alone, with the doubts every reading of it shares; the
// documented question of that capability when the question is one.
Json read_as(std::string_view question, const Model& model, std::string_view key, ReadAnswer& answer) {
  std::vector<AskReason>& reasons = answer.reasons;
  std::vector<StatedNumber>& numbers = answer.numbers;
  if (char_count(question) > kLongestQuestion) return *unreadable(question, {});
  const Tokens tokens = tokenize_text(question);
  if (std::optional<Json> refused = unreadable(question, tokens)) return std::move(*refused);
  const std::shared_ptr<const SearchIndex> index = search_index(model);
  const auto entry = std::find_if(index->entries.begin(), index->entries.end(),
                                  [&](const auto& e) { return e.key == key; });
  if (entry == index->entries.end()) {
    return ask_failure(Outcome::OutOfScope, "This model has no capability '" + std::string(key) + "'.");
  }
  const Tokens numbers_joined = join_powers_of_ten(tokens);
  for (const Tokens* written : {&tokens, &numbers_joined}) {
    // Kept apart from the answer's reasons until the capability is confirmed, so a documented
    // question of another capability leaves no trace there.
    std::vector<AskReason> documented_reasons;
    std::optional<Json> documented = documented_pass(model, *index, *written, strip_lead_in(*written), documented_reasons);
    // The documented result counts only if it names this very capability. An ambiguous result or a
    // refusal without that member is passed over, and the capability's own reader takes the
    // question.
    const Json* capability = documented ? documented->find("capability") : nullptr;
    if (capability && capability->is_string() && capability->as_string() == key) {
      reasons = std::move(documented_reasons);
      numbers = documented_numbers(*written);
      return std::move(*documented);
    }
  }
  std::vector<Reading> readings;
  std::vector<std::string> notes;
  // Stands in for a ranked hit: the search is skipped because the capability is given, and the
  // entry's index is its distance from the start of the list.
  const SearchHit hit{static_cast<std::size_t>(entry - index->entries.begin()), 1.0f};
  if (!model.relations.empty()) readings = read_formula_candidates(model, *index, tokens, {hit}, notes);
  // Keeps only the readings of the requested capability, should the formula reader return others.
  std::erase_if(readings, [&](const Reading& r) { return r.key != key; });
  if (const Procedure* procedure = find_procedure(model.procedures, key)) {
    // Added after any formula readings, so a formula reading of the same key comes first and is
    // the one reported below.
    readings.push_back(read_procedure_question(*index, model, *procedure, numbers_joined));
    add_wording_notes(readings.back(), notes);
  }
  if (readings.empty()) {
    return ask_failure(Outcome::OutOfScope, "This capability does not read questions in words.");
  }
  add_question_doubts(readings, tokens);
  // Nothing is sorted or dropped here as it is in `read`: a reading that does not fit is still
  // reported, with `fits` set to false.
  const Reading& reading = readings.front();
  if (!reading.complete()) reasons = reading_reasons(reading);
  numbers = stated_numbers(reading, numbers_joined);
  answer.fits = !reading.unfit;
  answer.asked_said = !reading.asked_unsaid;
  return build_ask_answer(model, reading, "reader", Json::array());
}

}  // namespace

Json read_question(std::string_view question, const Model& model) { return read_question_with_reasons(question, model).result; }

ReadAnswer read_question_as(std::string_view question, const Model& model, std::string_view capability) {
  ReadAnswer answer;
  // The reader fills the reasons, numbers and flags through the reference, and its return value
  // becomes the result, so both parts describe the same reading.
  answer.result = read_as(question, model, capability, answer);
  return answer;
}

ReadAnswer read_question_with_reasons(std::string_view question, const Model& model) {
  ReadAnswer answer;
  answer.result = read(question, model, answer);
  return answer;
}

}  // namespace qv::ask
