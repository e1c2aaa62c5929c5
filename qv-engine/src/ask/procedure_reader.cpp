// The procedure reader: a question read as a request to one procedure capability. Values written
// by symbol, lists and stated numbers are placed on the typed inputs; what the question asks for is
// compared with the capability's outputs; everything seen and not read becomes a doubt, so that an
// uncertain reading is never solved.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

#include "ask/clauses_internal.hpp"
#include "ask/harmless_words_internal.hpp"
#include "ask/process_verbs_internal.hpp"
#include "ask/question_words_internal.hpp"
#include "ask/readings_internal.hpp"
#include "ask/relative_numbers_internal.hpp"
#include "ask/search_index_internal.hpp"
#include "ask/slots_internal.hpp"
#include "ask/solute_words_internal.hpp"
#include "ask/state_words_internal.hpp"
#include "ask/thing_names_internal.hpp"
#include "ask/stated_values_internal.hpp"
#include "ask/value_evidence_internal.hpp"
#include "ask/value_owners_internal.hpp"
#include "ask/value_words_internal.hpp"
#include "ask/whole_question_internal.hpp"
#include "ask/word_tables_internal.hpp"
#include "ask/words_internal.hpp"
#include "chars_internal.hpp"
#include "text/text.hpp"

namespace qv::ask {

namespace {

constexpr float kNumberRatio = 1.5f;
constexpr float kListRatio = 1.25f;
constexpr std::size_t kLongestRun = 2000;
constexpr std::size_t kSiblingsCompared = 64;
constexpr float kPrimaryAgreement = 1.5f;
// The score of a value on the input of the substance it is written with: above any words' score.
constexpr float kOwnedScore = 1000.0f;

constexpr std::array<std::string_view, 30> kOperationWords = {
    "divided", "divide",   "ratio",   "times",    "plus",       "minus",    "multiplied", "multiply",
    "product", "squared",  "square",  "root",     "twice",      "double",   "triple",     "half",
    "adding",  "add",      "subtract", "subtracting", "difference", "quotient", "reciprocal", "inverse",
    "percent", "percentage", "fraction", "proportion", "total",   "combined"};

// Words that state a value of what stands before them, or lead to the value of a state.
constexpr auto kStatesAValue = std::to_array<std::string_view>({
    "is", "was", "are", "were", "be", "equals", "equal", "reaches", "becomes", "to", "from", "by"});
// Of them, those that state a value without a change.
constexpr auto kLinkingVerbs = std::to_array<std::string_view>({"is", "was", "are", "were", "equals"});
// Words of the asking sentence that put the asked result after the change: "What is the pressure then?"
constexpr auto kLaterWords = std::to_array<std::string_view>({
    "now", "then", "afterwards", "afterward", "finally", "later", "eventually"});
// Verbs that state a situation after the asked quantity: "How many moles of gas occupy …".
constexpr auto kStatingVerbs = std::to_array<std::string_view>({
    "occupy", "occupies", "exert", "exerts", "fill", "fills", "contain", "contains", "hold", "holds", "weigh", "weighs"});
constexpr auto kApproximately = std::to_array<std::string_view>({
    "about", "approximately", "around", "roughly", "nearly", "some"});

bool is_operation_word(std::string_view w) {
  return std::find(kOperationWords.begin(), kOperationWords.end(), w) != kOperationWords.end();
}

enum class KindClass : std::uint8_t { Dimensioned, Dimensionless, Absent };

bool all_zero(const std::array<Rational, kDimensionCount>& exponents) {
  return std::all_of(exponents.begin(), exponents.end(), [](const Rational& r) { return r.num == 0 && r.den == 1; });
}

// Words written in capitals (CO2, STP), not mixed case (pH, HCl).
bool written_in_capitals(const Token& t) {
  if (t.kind != TokenKind::Word) return false;
  std::size_t pos = 0;
  std::size_t count = 0;
  bool letter = false;
  while (pos < t.written.size()) {
    const char32_t c = text::decode_utf8_next(t.written, pos);
    ++count;
    const bool upper = (c >= 'A' && c <= 'Z') || text::is_unicode_uppercase(c);
    if (upper) letter = true;
    else if (!text::is_ascii_digit(c)) return false;
  }
  return count >= 2 && letter;
}

WordSet words_of(const std::vector<std::string>& words) { return WordSet(words.begin(), words.end()); }

std::size_t list_depth(const RawInput& value) {
  if (!value.is_json() || !value.as_json().is_array()) return 0;
  std::size_t depth = 1;
  const Json* at = &value.as_json();
  while (!at->as_array().empty() && at->as_array().front().is_array()) {
    at = &at->as_array().front();
    ++depth;
  }
  return depth;
}

bool list_fits(const RawInput& value, const InputSpec& input) {
  const std::size_t depth = list_depth(value);
  switch (input.type.tag()) {
    case InputType::Vector: return depth == 1;
    case InputType::Matrix:
    case InputType::Edges: return depth == 2;
    case InputType::Number:
    case InputType::Text:
    case InputType::Integer:
    case InputType::Boolean:
    case InputType::Choice:
    case InputType::Other: return false;
  }
  return false;
}

class ProcedureReader {
 public:
  ProcedureReader(const SearchIndex& index, const Model& model, const Procedure& procedure, const Tokens& tokens)
      : index_(index), model_(model), procedure_(procedure), tokens_(tokens), used_(tokens.size(), false),
        in_unit_(tokens.size(), false), unit_of_(tokens.size()), stated_(tokens.size(), false),
        doubted_(tokens.size(), false), relative_(relative_numbers(tokens)), solutes_(named_solutes(tokens)) {
    reading_.key = procedure.key;
    takes_solutes_ = terms().takes_solutes;
    for (std::size_t q = 0; q < tokens.size(); ++q) {
      if (tokens[q].kind != TokenKind::Number) continue;
      if (const std::optional<UnitReading> unit = read_unit_words(tokens, q)) {
        for (std::size_t k = 1; k <= unit->token_count; ++k) in_unit_[q + k] = true;
        unit_of_[q] = unit->unit;
      }
    }
    for (const std::string& w : split_hyphenated_words(tokens)) question_words_.insert(normalize_token(w));
    // "HCl" says "strong acid" as plainly as the words do.
    for (const Solute& s : solutes_)
      if (!s.owns_constant)
        for (std::string_view w : solute_words(s)) question_words_.insert(std::string(w));
    for (const InputSpec& in : procedure.inputs)
      for (std::string& w : content_words(in.meaning)) input_words_.insert(std::move(w));
    const float n = static_cast<float>(index.entries.size());
    rarity_ = std::log(n / 15.0f + 1.0f);
  }

  Reading read() {
    one_state_ = terms().two_state_kinds.empty();
    set_apart_cut_numbers();
    doubt_numbers_of_another_script();
    set_apart_logarithms();
    symbol_statements();
    find_lists();
    place_lists();
    place_stated_numbers();
    choose_options();
    count_of_the_named_base();
    close_inputs();
    asked_target();
    foreign_words();
    siblings();
    named_solute();
    asked_of_one_substance();
    half_cell_potential();
    hydroxide_count_agrees();
    asked_phrase();
    values_of_their_things();
    values_of_their_state();
    account_for_clauses();
    whole_question();
    values_before_a_change();
    values_a_dilution_reaches();
    unplace_quoted();
    unplace_described();
    judge_numbers();
    return std::move(reading_);
  }

 private:
  const SearchIndex& index_;
  const Model& model_;
  const Procedure& procedure_;
  const Tokens& tokens_;
  std::vector<bool> used_;
  std::vector<bool> in_unit_;  // tokens of a unit read after a number
  std::vector<std::optional<UnitValue>> unit_of_;  // of a number, the unit read after it
  std::vector<bool> stated_;   // tokens of a placed value's statement: its name, linking words, number and unit
  std::vector<bool> doubted_;  // numbers set apart with a doubt of their own, or counted as not placed
  std::map<std::size_t, std::string> apart_;  // a number set apart with a doubt of its own: that doubt
  std::vector<std::size_t> cut_;  // numbers whose rest is not read ("0.2１", "1.8 x 10^-5.5")
  // Numbers that are a change, a multiple, a fraction or an expression term, not values.
  std::vector<std::optional<RelativeNumber>> relative_;
  std::vector<Solute> solutes_;  // the acids, bases and salts the question names
  std::map<std::string, RawInput> given_;
  std::map<std::string, std::pair<std::string, std::string>> rewritten_;  // symbol: (sent text, as written)
  std::map<std::size_t, std::string> placed_at_;  // number token: the input it was placed on
  std::vector<std::size_t> by_kind_;              // numbers placed by their unit alone
  ClauseFindings clauses_;
  std::vector<std::pair<std::size_t, RawInput>> lists_;
  WordSet question_words_;
  WordSet input_words_;  // the words of the capability's own inputs ("added"), which describe no change
  bool one_state_ = false;  // the capability takes no quantity in two states
  float rarity_ = 0.0f;
  mutable std::optional<CapabilityTerms> made_terms_;
  std::map<std::string, WordSet> result_words_;  // of each output, made once
  mutable std::optional<TokenSpan> asked_span_;   // found once
  mutable std::map<const InputSpec*, WordSet> input_word_sets_;
  bool takes_solutes_ = false;                    // a capability of acids and bases
  Reading reading_;

  // An input's word set, made once a reading.
  const WordSet& input_words(const InputSpec& in) const {
    const auto held = input_word_sets_.find(&in);
    if (held != input_word_sets_.end()) return held->second;
    return input_word_sets_.emplace(&in, split_identifier_words(in)).first->second;
  }

  // The same doubt twice says nothing more ("a list that is not a list of numbers" of three lists).
  void doubt(std::string text) {
    if (std::find(reading_.doubts.begin(), reading_.doubts.end(), text) == reading_.doubts.end())
      reading_.doubts.push_back(std::move(text));
  }
  // A doubt about the value of the one input `symbol`: the words of a value placed on it or set
  // aside from it, or what keeps it empty. A caller that fills inputs itself leaves that one alone.
  void value_doubt(std::string text, const std::string& symbol) {
    const std::pair<std::string, std::string> entry(text, symbol);
    if (std::find(reading_.value_doubts.begin(), reading_.value_doubts.end(), entry) == reading_.value_doubts.end())
      reading_.value_doubts.push_back(entry);
    doubt(std::move(text));
  }

  // The number at `q` is no value: set apart with the doubt `text`, which says why.
  void set_apart(std::size_t q, const std::string& text) {
    used_[q] = doubted_[q] = true;
    apart_.emplace(q, text);
  }

  // Asks for the value itself once for the words of a relative number; its numbers are then read.
  void relative_doubt(const RelativeNumber& number, const std::string* symbol) {
    std::string text = relative_number_doubt(tokens_, number, symbol);
    // "raised by 60 K" says a value changes: a doubt of the change kind, which a page puts first.
    if (number.relation == RelativeKind::Change) reading_.change_doubts.push_back(text);
    // A part or multiple of a value it does not name may be of any value the question gives.
    if (!symbol && number.relation != RelativeKind::Change) reading_.any_value_doubts.push_back(text);
    for (std::size_t k = number.first; k <= number.last && k < tokens_.size(); ++k)
      if (tokens_[k].kind == TokenKind::Number) set_apart(k, text);
    if (symbol) {
      value_doubt(std::move(text), *symbol);
    } else {
      doubt(std::move(text));
    }
  }

  // The index holds the terms of the model's procedures; another procedure's are made once here.
  const CapabilityTerms& terms() const {
    const auto held = index_.clause_terms.find(procedure_.key);
    if (held != index_.clause_terms.end()) return held->second;
    if (!made_terms_) made_terms_ = capability_terms(procedure_, model_);
    return *made_terms_;
  }

  // The input whose symbol a word is, in any case ("t2" for T2).
  const InputSpec* input_named_by(const Token& t) const {
    if (t.kind != TokenKind::Word) return nullptr;
    // "ΔG°": a symbol of a change as the model writes it ("dG").
    const std::string delta = t.lower.starts_with("\u03B4") ? normalize_token(t.lower) : std::string();
    const auto in = std::find_if(procedure_.inputs.begin(), procedure_.inputs.end(), [&](const InputSpec& i) {
      const std::string symbol = text::lower_case(i.symbol);
      return symbol == t.lower || (!delta.empty() && symbol == delta);
    });
    return in == procedure_.inputs.end() ? nullptr : &*in;
  }

  const InputSpec* input_of(const std::string& symbol) const {
    const auto in = std::find_if(procedure_.inputs.begin(), procedure_.inputs.end(),
                                 [&](const InputSpec& i) { return i.symbol == symbol; });
    return in == procedure_.inputs.end() ? nullptr : &*in;
  }

  WordSet filled() const {
    WordSet set;
    for (const auto& [symbol, value] : given_) set.insert(symbol);
    return set;
  }

  KindClass kind_class(const InputSpec& input, const QuantityKind** kind = nullptr) const {
    const auto it = model_.kinds.find(input.kind);
    if (it == model_.kinds.end()) return KindClass::Absent;
    if (kind) *kind = &it->second;
    return all_zero(it->second.dim) ? KindClass::Dimensionless : KindClass::Dimensioned;
  }

  bool unit_fits(const InputSpec& input, const std::optional<UnitReading>& unit) const {
    const QuantityKind* kind = nullptr;
    if (kind_class(input, &kind) == KindClass::Dimensioned) return unit && unit->unit.exponents == kind->dim;
    return !unit || is_dimensionless(unit->unit);
  }

  bool percent_after(std::size_t q) const { return q + 1 < tokens_.size() && tokens_[q + 1].written == "%"; }

  float idf(const std::string& word) const {
    const auto it = index_.idf.find(word);
    return it == index_.idf.end() ? -std::numeric_limits<float>::infinity() : it->second;
  }

  // ---- values written by symbol ("T1 = 300 K")

  void symbol_statements() {
    const std::size_t n = tokens_.size();
    if (n <= 2) return;
    for (std::size_t i = 0; i + 3 <= n; ++i) {
      if (tokens_[i].kind != TokenKind::Word) continue;
      // "E° = 0.80 V": the mark of the standard state written against a symbol.
      const std::size_t eq = standard_mark_after(i) ? i + 2 : i + 1;
      if (eq + 1 >= n || (tokens_[eq].written != "=" && tokens_[eq].written != ":")) continue;
      const InputSpec* input = input_named_by(tokens_[i]);
      const std::size_t v = eq + 1;
      const Token& value_token = tokens_[v];
      if (std::find(cut_.begin(), cut_.end(), v) != cut_.end()) continue;
      if (!input) {
        // "at what temperature does ΔG = 0": the condition the capability's own name states ("Temperature
        // at which dG = 0") is what it asks, not a value.
        if (value_token.kind == TokenKind::Number && text::lower_case(procedure_.name).find(normalize_token(tokens_[i].lower) + " = " +
                                                                          value_token.written) != std::string::npos) {
          for (std::size_t k = i; k <= v; ++k) used_[k] = true;
          continue;
        }
        if (index_.input_symbols.contains(tokens_[i].lower) &&
            (value_token.kind == TokenKind::Number || value_token.kind == TokenKind::List)) {
          used_[v] = doubted_[v] = true;
          ++reading_.unplaced;
        }
        continue;
      }
      if (stated_in_terms_of_another(*input, i, v) || stated_as_two_values(*input, i, v)) continue;
      std::optional<RawInput> value = statement_value(*input, eq - 1, v);
      if (!value) continue;
      if (given_.contains(input->symbol)) value_doubt(input->symbol + " is given twice", input->symbol);
      given_.insert_or_assign(input->symbol, std::move(*value));
      if (value_token.kind == TokenKind::Number) placed_at_[v] = input->symbol;
      for (std::size_t k = i; k <= v; ++k) used_[k] = true;
      for (std::size_t k = phrase_lead_start(tokens_, i, input_words(*input)); k < n && (k <= v || in_unit_[k]); ++k)
        stated_[k] = true;
    }
  }

  bool standard_mark_after(std::size_t i) const {
    return i + 1 < tokens_.size() && tokens_[i + 1].written == "\u00B0" && !tokens_[i + 1].after_space;
  }

  // "٠.١٠ M": a number written wholly in the decimal digits of another script is a value the
  // question gives and the reader does not read.
  void doubt_numbers_of_another_script() {
    for (std::size_t k = 0; k < tokens_.size(); ++k) {
      if (!other_script_digit(tokens_[k])) continue;
      // The rest of a number written in ASCII digits ("0.١") has the doubt of its front.
      std::size_t front = k;
      while (front > 0 && !tokens_[front].after_space && number_mark(tokens_[front - 1])) --front;
      if (front > 0 && !tokens_[front].after_space && tokens_[front - 1].kind == TokenKind::Number) continue;
      std::size_t last = k;
      while (last + 1 < tokens_.size() && !tokens_[last + 1].after_space &&
             (other_script_digit(tokens_[last + 1]) || number_mark(tokens_[last + 1])))
        ++last;
      while (!other_script_digit(tokens_[last])) --last;
      doubt("the question writes '" + quoted_tokens(tokens_, k, last) + "' in digits this reader does not read");
      k = last;
    }
  }

  // A decimal point or a thousands comma, in ASCII or full-width.
  static bool number_mark(const Token& t) {
    return t.written == "." || t.written == "," || t.written == "\uFF0E" || t.written == "\uFF0C";
  }

  static bool other_script_digit(const Token& t) {
    if (t.kind != TokenKind::Punct || t.written.empty()) return false;
    std::size_t pos = 0;
    const char32_t c = text::decode_utf8_next(t.written, pos);
    return c >= 0x80 && text::general_category(c) == text::GeneralCategory::DecimalNumber;
  }

  // A number whose sign or rest is not read is no value: its front ("0.2" of "0.2１", "0" of "0" U+200B
  // ".010") would be another one, and so would a number without its sign.
  void set_apart_cut_numbers() {
    for (std::size_t q = 0; q < tokens_.size(); ++q) {
      if (tokens_[q].kind != TokenKind::Number) continue;
      const std::optional<std::string> cut = cut_number_doubt(tokens_, q);
      if (!cut) continue;
      doubt(*cut);
      used_[q] = doubted_[q] = true;
      cut_.push_back(q);
    }
  }

  // "The pKa of acetic acid is 4.76": a number stated for a logarithm that no input of the capability
  // takes is no value of Ka, nor of anything else here.
  void set_apart_logarithms() {
    for (std::size_t q = 0; q < tokens_.size(); ++q) {
      if (tokens_[q].kind != TokenKind::Number || used_[q]) continue;
      for (std::size_t k = q; k-- > 0 && q - k <= 8;) {
        if (is_sentence_end(tokens_[k]) || tokens_[k].kind == TokenKind::Number) break;
        if (!names_a_logarithm(tokens_, k)) continue;
        const std::optional<UnitReading> unit = read_unit_words(tokens_, q);
        if (unit && !is_dimensionless(unit->unit)) break;
        if (input_named_by(tokens_[k])) break;
        const std::string text =
            "the question gives " + tokens_[k].written + " ('" + quoted_tokens(tokens_, k, q) + "'), which no input of this capability takes";
        set_apart(q, text);
        doubt(text);
        for (std::size_t j = k; j <= q; ++j) stated_[j] = true;
        break;
      }
    }
  }

  // "T2 = T1 and 60 K": a statement of one input that names another gives no value of its own; its
  // number is set apart with a doubt that quotes the statement.
  bool stated_in_terms_of_another(const InputSpec& input, std::size_t i, std::size_t v) {
    const InputSpec* other = tokens_[v].kind == TokenKind::Word ? input_named_by(tokens_[v]) : nullptr;
    if (!other || other == &input) return false;
    for (std::size_t q = v + 1; q < tokens_.size() && q <= v + 4; ++q) {
      if (is_sentence_end(tokens_[q]) || tokens_[q].written == "," || tokens_[q].written == ";") return false;
      if (tokens_[q].kind != TokenKind::Number) continue;
      const std::optional<UnitReading> unit = read_unit_words(tokens_, q);
      const std::size_t last = q + (unit ? unit->token_count : 0);
      const std::string text = "the question gives " + input.symbol + " as an expression ('" +
                               quoted_tokens(tokens_, v, last) + "'), not its value; give " + input.symbol;
      set_apart(q, text);
      value_doubt(text, input.symbol);
      for (std::size_t k = i; k <= last; ++k) stated_[k] = true;
      return true;
    }
    return false;
  }

  // "t = 1.0 h and 30 min": a statement whose value goes on with another of its dimension gives the
  // input as two values (a sum, or a value and its correction), not as the first.
  bool stated_as_two_values(const InputSpec& input, std::size_t i, std::size_t v) {
    if (tokens_[v].kind != TokenKind::Number) return false;
    const std::optional<UnitReading> unit = read_unit_words(tokens_, v);
    if (!unit || is_dimensionless(unit->unit)) return false;
    const std::size_t join = v + unit->token_count + 1;
    const std::size_t q = join + 1;
    if (q >= tokens_.size() || !(is_word(tokens_, join, "and") || is_word(tokens_, join, "plus")) ||
        tokens_[q].kind != TokenKind::Number)
      return false;
    const std::optional<UnitReading> other = read_unit_words(tokens_, q);
    if (!other || !same_dimension(other->unit, unit->unit)) return false;
    const std::size_t last = q + other->token_count;
    value_doubt("the question gives " + input.symbol + " as two values ('" + quoted_tokens(tokens_, v, last) +
                    "'), not one; give " + input.symbol,
                input.symbol);
    used_[v] = doubted_[v] = used_[q] = doubted_[q] = true;
    for (std::size_t k = i; k <= last; ++k) stated_[k] = true;
    return true;
  }

  // The value of a number placed on `input` when its own words plainly give it as the value; otherwise
  // a doubt that quotes them, and the number is set aside as read.
  std::optional<RawInput> with_evidence(const InputSpec& input, const ValuePhrase& phrase, RawInput value) {
    if (const std::optional<std::string> words = value_evidence_doubt(tokens_, phrase, input.symbol, input_words_, one_state_)) {
      set_apart(phrase.number, *words);
      value_doubt(*words, input.symbol);
      return std::nullopt;
    }
    return value;
  }

  // `i`: the token that names the input, the symbol or the mark of the standard state after it.
  std::optional<RawInput> statement_value(const InputSpec& input, std::size_t i, std::size_t v) {
    const Token& t = tokens_[v];
    const std::optional<UnitReading> unit = read_unit_words(tokens_, v);
    switch (t.kind) {
      case TokenKind::Number: {
        if (input.type.tag() != InputType::Number && input.type.tag() != InputType::Integer) return std::nullopt;
        if (relative_[v] && !input_takes_relative(tokens_, input, *relative_[v])) {
          relative_doubt(*relative_[v], changes_another_quantity(tokens_, input, *relative_[v]) ? nullptr : &input.symbol);
          return std::nullopt;
        }
        const QuantityKind* kind = nullptr;
        const bool unread = unread_unit_after(tokens_, v, unit);
        if (kind_class(input, &kind) == KindClass::Dimensioned) {
          if (unit && !unread && unit->unit.exponents == kind->dim) {
            for (std::size_t k = 1; k <= unit->token_count; ++k) used_[v + k] = true;
            return with_evidence(input, {v, v + unit->token_count, i}, quantity_input(input, t, *unit));
          }
          value_doubt(input.symbol + " needs a unit of its kind", input.symbol);
          return std::nullopt;
        }
        if (!unread && (!unit || is_dimensionless(unit->unit))) {
          const bool percent = percent_after(v);
          if (percent) used_[v + 1] = true;
          const ValuePhrase phrase{v, percent ? v + 1 : unit ? v + unit->token_count : v, i};
          if (below_float_range(t)) return with_evidence(input, phrase, RawInput::text(t.written));
          return with_evidence(input, phrase, RawInput::floating(percent ? t.value / 100.0 : t.value));
        }
        value_doubt(input.symbol + " is a pure number, but a unit is written after it", input.symbol);
        return std::nullopt;
      }
      case TokenKind::List:
        if (input.type.tag() == InputType::Integer || input.type.tag() == InputType::Number) return std::nullopt;
        return read_stated_value(t.written);
      case TokenKind::Punct:
        return std::nullopt;
      case TokenKind::Word: {
        if (input.type.tag() != InputType::Choice && input.type.tag() != InputType::Text) return std::nullopt;
        const bool ends = v + 1 >= tokens_.size() || tokens_[v + 1].lower == "and" ||
                          (tokens_[v + 1].kind == TokenKind::Punct &&
                           (tokens_[v + 1].written == "," || tokens_[v + 1].written == "." ||
                            tokens_[v + 1].written == ";" || tokens_[v + 1].written == "?" ||
                            tokens_[v + 1].written == "!"));
        if (ends) return RawInput::text(t.written);
        value_doubt(input.symbol + " is written as an expression this reader does not read", input.symbol);
        return std::nullopt;
      }
    }
    return std::nullopt;
  }

  // ---- lists

  void find_lists() {
    const bool has_list_input = std::any_of(procedure_.inputs.begin(), procedure_.inputs.end(), [](const InputSpec& in) {
      const InputType t = in.type.tag();
      return t == InputType::Edges || t == InputType::Vector || t == InputType::Matrix;
    });
    const auto pairs = std::count_if(tokens_.begin(), tokens_.end(), [](const Token& t) {
      return t.kind == TokenKind::List && !t.written.empty() && t.written.front() == '(';
    });
    for (std::size_t p = 0; p < tokens_.size();) {
      const Token& t = tokens_[p];
      if (t.kind == TokenKind::List && !used_[p] && species_in_brackets(t.written)) {
        used_[p] = true;  // "[OH-]", "[H3O+]": the concentration of a species, no list
        ++p;
        continue;
      }
      if (t.kind == TokenKind::List && !used_[p]) {
        if (!t.written.empty() && t.written.front() == '(' && pairs >= 2)
          doubt("points written as pairs are read only by a documented form");
        if (std::optional<RawInput> value = read_stated_value(t.written)) {
          lists_.emplace_back(p, std::move(*value));
        } else {
          doubt("a list that is not a list of numbers");
        }
        used_[p] = true;
        ++p;
        continue;
      }
      if (t.kind == TokenKind::Number && !used_[p] && has_list_input) {
        const std::vector<std::size_t> run = number_run(p);
        if (run.size() >= 3) {
          Json array = Json::array();
          for (std::size_t k : run) {
            array.push_back(Json::number(tokens_[k].value));
            used_[k] = true;
          }
          lists_.emplace_back(p, RawInput::json(std::move(array)));
          p = run.back() + 1;
          continue;
        }
      }
      ++p;
    }
  }

  // "[OH-]", "[H3O+]", "[HA]": brackets around a species' formula, which name its concentration.
  static bool species_in_brackets(std::string_view text) {
    if (text.size() < 3 || text.front() != '[' || text.back() != ']') return false;
    const std::string_view inner = text.substr(1, text.size() - 2);
    return text::is_ascii_letter(static_cast<unsigned char>(inner.front())) &&
           inner.find_first_of(",; ") == std::string_view::npos;
  }

  // Numbers written one after another with "," and "and" between them ("1, 2, 3 and 4").
  std::vector<std::size_t> number_run(std::size_t p) const {
    std::vector<std::size_t> run{p};
    std::size_t c = p;
    const std::size_t n = tokens_.size();
    while (true) {
      std::size_t q = c + 1;
      bool comma = false;
      bool and_word = false;
      if (q < n && tokens_[q].written == ",") ++q, comma = true;
      if (q < n && tokens_[q].lower == "and") ++q, and_word = true;
      if (!comma && !and_word) break;
      if (and_word && q + 1 < n && tokens_[q + 1].written == ",") break;
      if (q >= n || tokens_[q].kind != TokenKind::Number || used_[q]) break;
      if (run.size() >= kLongestRun) break;
      run.push_back(q);
      c = q;
      if (and_word) break;
    }
    return run;
  }

  void place_lists() {
    std::vector<const InputSpec*> open = list_input_filter(procedure_.inputs, filled());
    if (lists_.size() >= 2 && open.size() >= 2) {
      std::vector<std::vector<float>> scores;
      bool any = false;
      for (const auto& [position, value] : lists_) {
        std::vector<float> row;
        for (const InputSpec* in : open) {
          float s = 0.0f;
          if (list_fits(value, *in))
            s = overlap_score(content_words_before(tokens_, position, 0), input_words(*in), index_.idf);
          any = any || s > 0.0f;
          row.push_back(s);
        }
        scores.push_back(std::move(row));
      }
      const SlotMatching matching = greedy_slot_matching(scores, kListRatio);
      if (matching.pairs.size() == lists_.size()) {
        for (const auto& [row, column] : matching.pairs) given_.insert_or_assign(open[column]->symbol, lists_[row].second);
        lists_.clear();
        return;
      }
      if (any) doubt("which list is which is not clear from the words before them");
    }
    std::size_t cursor = 0;
    for (const auto& [position, value] : lists_) {
      bool placed = false;
      std::size_t k = cursor;
      for (; k < open.size(); ++k) {
        if (list_fits(value, *open[k])) {
          given_.insert_or_assign(open[k]->symbol, value);
          cursor = k + 1;
          placed = true;
          break;
        }
        if (open[k]->required) {
          cursor = k;
          break;
        }
      }
      if (!placed) ++reading_.unplaced;
    }
    lists_.clear();
  }

  // ---- stated numbers

  struct StatedValue {
    std::size_t position;
    std::optional<UnitReading> unit;
    bool percent;
    std::vector<ContextWord> context;
    bool unit_unread = false;  // a unit is written after it that the unit reader cannot read
  };

  bool compatible(const StatedValue& s, const InputSpec& input) const {
    if (s.unit_unread || !unit_fits(input, s.unit)) return false;
    if (input.type.tag() == InputType::Integer) {
      const double x = tokens_[s.position].value;
      if (std::isnan(x) || std::trunc(x) != x || s.percent) return false;
    }
    return true;
  }

  void place_stated_numbers() {
    std::vector<StatedValue> stated;
    for (std::size_t q = 0; q < tokens_.size(); ++q) {
      // The digits of a unit's exponent ("m^2", "s-1", "M^-1 s^-1") are no values.
      if (tokens_[q].kind != TokenKind::Number || used_[q] || (q > 0 && tokens_[q - 1].written == "^") ||
          in_unit_[q] || unit_exponent_digit(tokens_, q) || request_number(tokens_, q))
        continue;
      // "Ba(OH)2": the formula's own count.
      if (formula_group_count(tokens_, q)) {
        used_[q] = true;
        continue;
      }
      StatedValue s{q, read_unit_words(tokens_, q), percent_after(q), {}};
      s.unit_unread = unread_unit_after(tokens_, q, s.unit);
      const std::size_t skip = s.percent ? 1 : s.unit ? s.unit->token_count : 0;
      s.context = content_words_before(tokens_, q, skip);
      add_substance_words(s.context, q + skip);
      stated.push_back(std::move(s));
    }
    if (stated.empty()) return;
    const std::vector<const InputSpec*> open = numeric_input_filter(procedure_.inputs, filled());
    std::vector<std::vector<float>> scores;
    for (const StatedValue& s : stated) {
      std::vector<float> row;
      for (const InputSpec* in : open)
        row.push_back(compatible(s, *in) ? overlap_score(s.context, input_words(*in), index_.idf) : 0.0f);
      scores.push_back(std::move(row));
    }
    const std::vector<std::optional<SubstanceRole>> roles = owned_columns(open);
    std::vector<OwnedValue> owners;
    for (std::size_t r = 0; r < stated.size(); ++r) owners.push_back(score_by_owner(stated[r], open, roles, scores[r]));
    SlotMatching matching;
    if (open.empty()) {
      for (std::size_t r = 0; r < stated.size(); ++r) matching.open_rows.push_back(r);
    } else {
      matching = greedy_slot_matching(scores, kNumberRatio);
    }
    place_single_leftover(stated, open, scores, matching);
    place_by_kind(stated, open, roles, matching);
    set_apart_relative_numbers(stated, open, matching);
    set_apart_unplain_values(stated, open, matching);
    set_apart_unowned_values(stated, open, roles, owners, matching);

    // The asked quantity's own words name the result, not the number after them ("What is the
    // pressure of 2 mol of gas"), nor do the words of the asking clause ("How much heat is released
    // when 16.0 g of methane burns"), the units of other values ("2.5 atm in two flasks at 300 K")
    // or what a result is of ("amount of gas").
    const TokenSpan asked = asking_clause();
    for (const auto& [row, column] : matching.pairs) {
      const StatedValue& s = stated[row];
      const InputSpec& in = *open[column];
      const float own = overlap_score(s.context, input_words(in), index_.idf);
      const std::size_t skip = s.percent ? 1 : s.unit ? s.unit->token_count : 0;
      // Not the words in parentheses after it: "0.10 M HCN solution (Ka = 4.9e-10)" states Ka there.
      const std::vector<ContextWord> context = content_words_before(tokens_, s.position, skip, asked, false, &in_unit_);
      for (const OutputSpec& out : procedure_.outputs) {
        if (overlap_score(context, result_word_set(out), index_.idf) > own) {
          value_doubt("the words before " + tokens_[s.position].written + " describe a result, not " + in.symbol, in.symbol);
          break;
        }
      }
    }
    for (const auto& [row, column] : matching.pairs) {
      given_.insert_or_assign(open[column]->symbol, number_value(stated[row], *open[column]));
      placed_at_[stated[row].position] = open[column]->symbol;
      mark_statement(stated[row], *open[column]);
    }
    reading_.unplaced += matching.open_rows.size();
    for (std::size_t row : matching.open_rows) doubted_[stated[row].position] = true;
  }

  // "10.0 mL of KOH", "0.100 M NaOH": a base, acid or salt named right after a value says what the
  // value is of, as its kind's word would ("10.0 mL of base").
  void add_substance_words(std::vector<ContextWord>& context, std::size_t end) const {
    const std::size_t named = is_word(tokens_, end + 1, "of") ? end + 2 : end + 1;
    for (const Solute& s : solutes_) {
      if (s.first != named || s.owns_constant) continue;
      const std::string_view word = s.kind == SoluteClass::Base ? "base" : s.kind == SoluteClass::Acid ? "acid" : "salt";
      context.push_back({std::string(word), 1.5f});
    }
  }

  // ---- values of two substances

  // The role each open input plays where the capability takes two values of its kind, each of
  // another substance (the acid's and the base's volume); none for every other input.
  std::vector<std::optional<SubstanceRole>> owned_columns(const std::vector<const InputSpec*>& open) const {
    std::map<std::string, std::vector<SubstanceRole>> kinds;
    for (const InputSpec& in : procedure_.inputs)
      if (const std::optional<SubstanceRole> role = input_role(in.meaning)) {
        std::vector<SubstanceRole>& seen = kinds[in.kind];
        if (std::find(seen.begin(), seen.end(), *role) == seen.end()) seen.push_back(*role);
      }
    std::vector<std::optional<SubstanceRole>> roles;
    for (const InputSpec* in : open) {
      const auto kind = kinds.find(in->kind);
      roles.push_back(kind != kinds.end() && kind->second.size() >= 2 ? input_role(in->meaning) : std::nullopt);
    }
    return roles;
  }

  bool takes_two_substances() const {
    std::vector<const InputSpec*> all;
    for (const InputSpec& in : procedure_.inputs) all.push_back(&in);
    const std::vector<std::optional<SubstanceRole>> roles = owned_columns(all);
    return std::any_of(roles.begin(), roles.end(), [](const auto& r) { return r.has_value(); });
  }


  struct OwnedValue {
    std::optional<ValueOwner> owner;
    std::optional<SubstanceRole> role;  // the part its owner plays here
  };

  // The scores of a value on the inputs of two substances: on its own substance's input when it is
  // written with one ("25.0 mL of 0.10 M NaOH"), whatever other words stand near it ("is added to");
  // otherwise by the words of a role alone ("10.0 mL of base"), never by a verb or by elimination.
  OwnedValue score_by_owner(const StatedValue& s, const std::vector<const InputSpec*>& open,
                            const std::vector<std::optional<SubstanceRole>>& roles, std::vector<float>& row) const {
    const auto owned = std::find_if(roles.begin(), roles.end(), [](const auto& r) { return r.has_value(); });
    if (owned == roles.end()) return {};
    // "the pH before 18.0 mL of NaOH has been added": a value of a mixing that has not happened.
    if (before_mixing(s.position)) {
      for (std::size_t c = 0; c < open.size(); ++c)
        if (roles[c]) row[c] = 0.0f;
      return {};
    }
    const std::size_t end = s.position + 1 + (s.percent ? 1 : s.unit ? s.unit->token_count : 0);
    OwnedValue value{value_owner(tokens_, solutes_, s.position, end), std::nullopt};
    if (value.owner) value.role = owner_role(tokens_, solutes_, *value.owner, family_of(**owned));
    for (std::size_t c = 0; c < open.size(); ++c) {
      if (!roles[c] || !compatible(s, *open[c])) continue;
      if (value.role) {
        row[c] = *value.role == *roles[c] ? kOwnedScore : 0.0f;
      } else if (value.owner) {
        row[c] = 0.0f;  // of a substance whose part here is not known
      } else {
        const std::string word(role_word_of(*roles[c]));
        row[c] = overlap_score(s.context, WordSet{word}, index_.idf);
      }
    }
    return value;
  }

  // Whether a solution's process leads through "to" to the number at `q`: "then diluted to 100.0 mL",
  // "made up to 250 mL with water".
  bool diluted_to(std::size_t q) const {
    if (q < 2 || !is_word(tokens_, q - 1, "to")) return false;
    for (std::size_t k = q - 1; k-- > 0 && q - k <= 5 && tokens_[k].kind == TokenKind::Word;)
      if (process_kind(tokens_, k) == ProcessKind::Solution) return true;
    return false;
  }

  // Whether "before" leads to the number at `q`: "before 18.0 mL", "before adding 18.0 mL", "before
  // the addition of 18.0 mL".
  bool before_mixing(std::size_t q) const {
    std::size_t j = q;
    while (j > 0 && (word_among(tokens_[j - 1], kArticles) || is_word(tokens_, j - 1, "of") ||
                     is_word(tokens_, j - 1, "adding") || is_word(tokens_, j - 1, "addition") ||
                     is_word(tokens_, j - 1, "another")))
      --j;
    return j > 0 && is_word(tokens_, j - 1, "before");
  }

  static std::string_view role_word_of(SubstanceRole role) {
    switch (role) {
      case SubstanceRole::Acid: return "acid";
      case SubstanceRole::Base: return "base";
      case SubstanceRole::Titrant: return "titrant";
      case SubstanceRole::Analyte: return "analyte";
      case SubstanceRole::Solute: return "solute";
      case SubstanceRole::Solvent: return "solvent";
    }
    return {};
  }

  // A value of a kind two substances share that found no input stays off the form, with a doubt that
  // says why: the question does not say whose it is, or gives its substance's value twice.
  void set_apart_unowned_values(const std::vector<StatedValue>& stated, const std::vector<const InputSpec*>& open,
                                const std::vector<std::optional<SubstanceRole>>& roles,
                                const std::vector<OwnedValue>& owners, SlotMatching& matching) {
    std::erase_if(matching.open_rows, [&](std::size_t row) {
      const StatedValue& s = stated[row];
      if (used_[s.position] || relative_[s.position]) return false;
      std::vector<std::string> symbols;
      std::string kind;
      for (std::size_t c = 0; c < open.size(); ++c) {
        if (!roles[c] || !compatible(s, *open[c])) continue;
        symbols.push_back(open[c]->symbol);
        kind = open[c]->kind;
      }
      if (symbols.empty()) return false;
      const std::size_t end = s.position + (s.percent ? 1 : s.unit ? s.unit->token_count : 0);
      const std::string value = quoted_tokens(tokens_, s.position, end);
      std::string text;
      const OwnedValue& owned = owners[row];
      if (before_mixing(s.position)) {
        text = "the question asks about the state before " + value + " is added";
        set_apart(s.position, text);
        doubt(text);
        return true;
      }
      // "... and then diluted to 100.0 mL": the mixture made up to another volume, which a capability of
      // its two parts does not take; each part's volume is then no longer the whole of the mixture's.
      if (diluted_to(s.position)) {
        text = "the question dilutes the mixture to " + value + ", which this capability does not take";
        set_apart(s.position, text);
        reading_.change_doubts.push_back(text);
        for (const InputSpec& in : procedure_.inputs)
          if (in.kind == kind && input_role(in.meaning)) value_doubt(text, in.symbol);
        return true;
      }
      if (const std::optional<SubstanceRole> role = owned.role) {
        const auto in = std::find_if(procedure_.inputs.begin(), procedure_.inputs.end(),
                                     [&](const InputSpec& i) { return i.kind == kind && input_role(i.meaning) == role; });
        text = in != procedure_.inputs.end()
                   ? "the question gives more than one value of " + in->symbol + " ('" + value + "')"
                   : "the question gives " + value + " of a substance no input of this capability takes";
      } else {
        std::string joined;
        for (std::size_t i = 0; i < symbols.size(); ++i)
          joined += (i == 0 ? "" : i + 1 == symbols.size() ? " or " : ", ") + symbols[i];
        const std::optional<std::size_t> solute = owned.owner ? owned.owner->solute : std::nullopt;
        text = solute ? "the question gives " + value + " of '" +
                            quoted_tokens(tokens_, solutes_[*solute].first, solutes_[*solute].last) +
                            "', whose part here the reader could not tell (" + joined + ")"
                      : "the question does not say whose " + value + " is (" + joined + ")";
      }
      set_apart(s.position, text);
      doubt(text);
      return true;
    });
  }

  // The tokens of a placed number's statement: the word that names its input, the words that link
  // or lead to it, the number and its unit.
  void mark_statement(const StatedValue& s, const InputSpec& in) {
    // "which releases 2 hydroxide ions per formula unit": the number, the input's meaning after it
    // and the verb that gives it, "which" or "that" with it.
    if (const std::optional<std::size_t> counted = s.unit || s.percent ? std::nullopt : counted_by_meaning(tokens_, s.position, in.meaning)) {
      std::size_t first = s.position;
      if (first > 0 && tokens_[first - 1].kind == TokenKind::Word) --first;
      if (first > 0 && (is_word(tokens_, first - 1, "which") || is_word(tokens_, first - 1, "that"))) --first;
      for (std::size_t k = first; k < *counted; ++k) stated_[k] = true;
      return;
    }
    const std::size_t end = s.position + (s.percent ? 1 : s.unit ? s.unit->token_count : 0);
    const WordSet& words = input_words(in);
    const std::optional<std::size_t> name = naming_token(tokens_, s.position, end, words);
    std::size_t first = phrase_lead_start(tokens_, name ? std::min(*name, s.position) : s.position, words);
    // "lowers its freezing point by 0.40 K": a change the input takes begins at its verb.
    if (const std::optional<RelativeNumber>& change = relative_[s.position]) first = std::min(first, change->first);
    std::size_t last = name ? std::max(*name, end) : end;
    if (const std::optional<RelativeNumber>& change = relative_[s.position]) {
      last = std::max(last, change->last);
      // "freezes 0.372 K lower than pure water": the verb of the quantity and what it is compared with.
      if (first == s.position && first > 0 && tokens_[first - 1].kind == TokenKind::Word) --first;
      if (is_word(tokens_, last + 1, "than"))
        for (last += 1; last + 1 < tokens_.size() && tokens_[last + 1].kind == TokenKind::Word &&
                        !among(kClauseWords, tokens_[last + 1].lower);)
          ++last;
    }
    for (std::size_t k = first; k <= last && k < tokens_.size(); ++k) stated_[k] = true;
  }

  // "A student adds 50.0 mL of 0.10 M HCl to 25.0 mL of 0.10 M NaOH": where a capability takes two
  // substances, a volume added that is written with its substance is that substance's volume.
  bool added_substance(const StatedValue& s, const RelativeNumber& relative) const {
    static constexpr auto kAdding = std::to_array<std::string_view>({"add", "adds", "added", "adding"});
    if (relative.relation != RelativeKind::Change || !word_among(tokens_[relative.first], kAdding) ||
        !takes_two_substances())
      return false;
    const std::size_t end = s.position + (s.unit ? s.unit->token_count : 0);
    const std::optional<ValueOwner> owner = value_owner(tokens_, solutes_, s.position, end + 1);
    return owner && owner->solute;
  }

  // One number left without word evidence goes on the one required pure-number input left, when
  // that input names nothing specific and no output is named next to the number.
  void place_single_leftover(const std::vector<StatedValue>& stated, const std::vector<const InputSpec*>& open,
                             const std::vector<std::vector<float>>& scores, SlotMatching& matching) const {
    if (matching.open_rows.size() != 1 || relative_[stated[matching.open_rows.front()].position]) return;
    std::optional<std::size_t> column;
    for (std::size_t c : matching.open_columns) {
      if (!open[c]->required) continue;
      if (column) return;
      column = c;
    }
    if (!column) return;
    const std::size_t row = matching.open_rows.front();
    if (std::any_of(scores[row].begin(), scores[row].end(), [](float s) { return s != 0.0f; })) return;
    const StatedValue& s = stated[row];
    const InputSpec& in = *open[*column];
    if (s.unit_unread || kind_class(in) == KindClass::Dimensioned || (s.unit && !is_dimensionless(s.unit->unit))) return;
    const double x = tokens_[s.position].value;
    if (in.type.tag() == InputType::Integer && (std::isnan(x) || std::trunc(x) != x)) return;
    for (const std::string& w : content_words(in.meaning))
      if (!is_data_list_noun(w) && char_count(w) >= 2) return;
    for (const OutputSpec& out : procedure_.outputs)
      if (overlap_score(s.context, words_of(content_words(out.meaning)), index_.idf) != 0.0f) return;
    matching.pairs.emplace_back(row, *column);
    matching.open_rows.clear();
  }

  // Numbers no words tie to an input go where their unit alone puts them: on the one open input of
  // their kind that no other number fits ("a 0.10 M solution"), or, for a quantity taken in two
  // states, the earlier on the first state and the later on the second, when only the later stands
  // where the second state is asked or reached ("A gas occupies 2.0 L at 1.0 atm. What is its
  // volume at 2.5 atm?", "from 10.0 L to 7.5 L"). Their own words are then judged as any value's.
  void place_by_kind(const std::vector<StatedValue>& stated, const std::vector<const InputSpec*>& open,
                     const std::vector<std::optional<SubstanceRole>>& roles, SlotMatching& matching) {
    std::map<std::size_t, std::vector<std::size_t>> fits;     // open row: the open columns its unit fits
    std::map<std::size_t, std::vector<std::size_t>> fitted;   // open column: the open rows that fit it
    for (std::size_t r : matching.open_rows) {
      const StatedValue& s = stated[r];
      if (!s.unit || s.unit_unread || is_dimensionless(s.unit->unit)) continue;
      for (std::size_t c : matching.open_columns) {
        // A value of one of two substances goes only where its substance puts it.
        if (roles[c] || kind_class(*open[c]) != KindClass::Dimensioned || !compatible(s, *open[c])) continue;
        fits[r].push_back(c);
        fitted[c].push_back(r);
      }
    }
    std::vector<std::pair<std::size_t, std::size_t>> placed;
    const auto plain = [&](std::size_t r) {
      std::vector<const InputSpec*> fitting;
      for (std::size_t c : fits[r]) fitting.push_back(open[c]);
      return plain_words(stated[r].position, stated[r].unit->token_count, true, fitting);
    };
    for (const auto& [c, rows] : fitted) {
      if (rows.size() == 1 && fits[rows.front()].size() == 1 && plain(rows.front())) placed.emplace_back(rows.front(), c);
    }
    for (const auto& [first, rows] : fitted) {
      if (declared_state(*open[first]) != ValueState::First || rows.size() != 2) continue;
      for (const auto& [second, others] : fitted) {
        if (declared_state(*open[second]) != ValueState::Second || open[second]->kind != open[first]->kind ||
            others != rows)
          continue;
        const std::size_t a = rows[0], b = rows[1];  // in the question's order
        if (fits[a].size() != 2 || fits[b].size() != 2 || !plain(a) || !plain(b)) continue;
        const std::string& kind = open[first]->kind;
        const bool ordered =
            (second_state_at(stated[b], kind) && !second_state_at(stated[a], kind)) || from_to(stated[a], stated[b]);
        if (ordered) {
          placed.emplace_back(a, first);
          placed.emplace_back(b, second);
        }
      }
    }
    for (const auto& pair : placed) {
      by_kind_.push_back(stated[pair.first].position);
      matching.pairs.push_back(pair);
      std::erase(matching.open_rows, pair.first);
      std::erase(matching.open_columns, pair.second);
    }
  }

  // The tokens of the sentence that asks for the result; empty when no question verb asks.
  TokenSpan asking_sentence() const {
    const VerbRange range = last_question_verb(tokens_);
    if (tokens_.empty() || !is_question_verb(tokens_[range.verb])) return {};
    std::size_t first = range.verb;
    while (first > 0 && !is_sentence_end(tokens_[first - 1])) --first;
    std::size_t end = range.verb;
    while (end < tokens_.size() && !is_sentence_end(tokens_[end])) ++end;
    return {first, end};
  }

  // Whether a number stands where the second state is asked or reached: in the sentence that asks for
  // the result, or in one that opens with a word of later time ("Next, its volume is 12.5 L.").
  bool second_state_at(const StatedValue& s, const std::string& kind) const {
    const TokenSpan asking = asking_sentence();
    if (s.position >= asking.first && s.position < asking.end) return true;
    if (led_by_process(s.position, kind)) return true;
    // "is compressed until its pressure is 800 torr", by a verb whose process reaches the value.
    for (std::size_t k = s.position; k-- > 0 && !is_sentence_end(tokens_[k]) && tokens_[k].kind != TokenKind::Number;) {
      if (!is_word(tokens_, k, "until")) continue;
      std::size_t verb = k;
      while (verb > 0 && !is_sentence_end(tokens_[verb - 1]) && tokens_[verb - 1].kind != TokenKind::Number) --verb;
      return process_may_lead(tokens_, verb, k, kind, terms().two_state_kinds);
    }
    std::size_t first = s.position;
    while (first > 0 && !is_sentence_end(tokens_[first - 1])) --first;
    // "now" is no later time: "It will be at 350 K; now it is at 373 K."
    return (word_among(tokens_[first], kLaterWords) && !is_word(tokens_, first, "now")) || is_word(tokens_, first, "next");
  }

  // "from 10.0 L to 7.5 L": the two values of one quantity in the order of its states.
  bool from_to(const StatedValue& a, const StatedValue& b) const {
    const std::size_t end = a.position + a.unit->token_count;
    return a.position > 0 && is_word(tokens_, a.position - 1, "from") && b.position == end + 2 &&
           is_word(tokens_, end + 1, "to");
  }

  // Whether a number's own words give it plainly as a value of its own: no change, multiple, bound,
  // range or sign in words, and not stated as the value of what stands before it ("The room is
  // 50 m^3", "ΔT = 60 K") or of a state ("heated to 360 K"), but, where `from_to`, in "from 300 K to
  // 360 K", which orders two values of one quantity.
  bool plain_words(std::size_t q, std::size_t unit_tokens, bool from_to,
                   const std::vector<const InputSpec*>& fitting = {}) const {
    if (relative_[q]) return false;
    std::size_t before = q;
    while (before > 0 && (word_among(tokens_[before - 1], kApproximately) || tokens_[before - 1].written == "~" ||
                          tokens_[before - 1].written == "\u2248"))
      --before;
    if (before > 0) {
      const Token& t = tokens_[before - 1];
      const bool ordered = from_to && ((t.lower == "from" && is_word(tokens_, q + unit_tokens + 1, "to")) ||
                                       (t.lower == "to" && (from_value_before(before - 1) ||
                                                            process_leads(before - 1, fitting.empty() ? std::string() : fitting.front()->kind))));
      if ((t.written == "=" || t.written == ":" || word_among(t, kStatesAValue)) && !ordered &&
          !states_its_kind(before - 1, fitting))
        return false;
    }
    return !value_evidence_doubt(tokens_, ValuePhrase{q, q + unit_tokens, std::nullopt}, std::string(), input_words_,
                                 one_state_);
  }

  // Whether the word at `k` states the value of the quantity every input of `fitting` takes: "its
  // volume is 7.5 L", "the temperature was 300 K" (not "the room is 50 m^3").
  bool states_its_kind(std::size_t k, const std::vector<const InputSpec*>& fitting) const {
    if (fitting.empty() || !word_among(tokens_[k], kLinkingVerbs)) return false;
    std::size_t j = k;
    while (j > 0 && word_among(tokens_[j - 1], kArticles)) --j;
    if (j == 0 || tokens_[j - 1].kind != TokenKind::Word) return false;
    const std::string noun = normalize_token(tokens_[j - 1].lower);
    return std::all_of(fitting.begin(), fitting.end(),
                       [&](const InputSpec* in) { return input_words(*in).contains(noun); });
  }

  // Whether a verb of the capability's process leads through "to" at `k` to the value after it: "is
  // heated to 360 K", "is diluted to 250 mL", "is made up to 250 mL".
  bool process_leads(std::size_t k, const std::string& kind) const {
    if (k == 0) return false;
    std::size_t j = before_solvent_phrase(tokens_, k - 1);
    if (is_word(tokens_, j, "up") && j > 0) --j;
    return tokens_[j].kind == TokenKind::Word && value_word_class(tokens_[j].lower) == ValueWordClass::Change &&
           process_may_lead(tokens_, j, k, kind, terms().two_state_kinds);
  }

  // Whether a process leads through "to" to the number at `q`, or to a list it ends: "is brought to
  // 4.0 L and 350 K".
  bool led_by_process(std::size_t q, const std::string& kind) const {
    while (q > 0) {
      if (is_word(tokens_, q - 1, "to")) return process_leads(q - 1, kind);
      if (!is_word(tokens_, q - 1, "and") && tokens_[q - 1].written != ",") return false;
      std::size_t j = q - 1;
      while (j > 0 && in_unit_[j - 1]) --j;
      if (j == 0 || j == q - 1 || tokens_[j - 1].kind != TokenKind::Number) return false;
      q = j - 1;
    }
    return false;
  }

  // Whether "to" at `k` closes "from 300 K to".
  bool from_value_before(std::size_t k) const {
    std::size_t j = k;
    while (j > 0 && in_unit_[j - 1]) --j;
    return j >= 2 && j < k && tokens_[j - 1].kind == TokenKind::Number && is_word(tokens_, j - 2, "from");
  }

  // Whether a number tells which input it belongs to by its unit: a unit of the input's dimension, or
  // a bare number for a pure-number input ("10 degrees" may be an angle or a temperature).
  bool names_kind(const StatedValue& s, const InputSpec& input) const {
    const std::optional<RelativeNumber>& relative = relative_[s.position];
    return kind_class(input) == KindClass::Dimensioned || (!s.unit && !(relative && relative->unit_word));
  }

  // A change, a multiple or an expression term goes only on an input that is itself one; any other
  // place the matching gave it, or none, makes a doubt that asks for the value, naming the input it
  // would have gone on (or the one open input it fits). It counts as read, not as unplaced.
  void set_apart_relative_numbers(const std::vector<StatedValue>& stated, const std::vector<const InputSpec*>& open,
                                  SlotMatching& matching) {
    std::erase_if(matching.pairs, [&](const std::pair<std::size_t, std::size_t>& pair) {
      const std::optional<RelativeNumber>& relative = relative_[stated[pair.first].position];
      const InputSpec& in = *open[pair.second];
      if (!relative || input_takes_relative(tokens_, in, *relative) || added_substance(stated[pair.first], *relative))
        return false;
      if (!used_[stated[pair.first].position])
        relative_doubt(*relative, names_kind(stated[pair.first], in) && !changes_another_quantity(tokens_, in, *relative)
                                      ? &in.symbol
                                      : nullptr);
      return true;
    });
    // "freezes 0.372 K lower than pure water": a change no words tie to an input goes on the one open
    // input of its kind that is itself that change (a freezing-point depression).
    // A value of one of two substances goes only where its substance puts it.
    const std::vector<std::optional<SubstanceRole>> roles = owned_columns(open);
    std::erase_if(matching.open_rows, [&](std::size_t row) {
      const std::optional<RelativeNumber>& relative = relative_[stated[row].position];
      if (!relative || relative->relation != RelativeKind::Change || used_[stated[row].position]) return false;
      std::optional<std::size_t> taking;
      std::size_t fitting = 0;
      for (std::size_t c : matching.open_columns) {
        if (!compatible(stated[row], *open[c]) || !names_kind(stated[row], *open[c])) continue;
        if (roles[c]) return false;
        ++fitting;
        if (input_takes_relative(tokens_, *open[c], *relative)) taking = c;
      }
      if (fitting != 1 || !taking) return false;
      matching.pairs.emplace_back(row, *taking);
      std::erase(matching.open_columns, *taking);
      return true;
    });
    std::erase_if(matching.open_rows, [&](std::size_t row) {
      const std::optional<RelativeNumber>& relative = relative_[stated[row].position];
      if (!relative) return false;
      if (!used_[stated[row].position]) {
        const std::string* symbol = nullptr;
        std::size_t fitting = 0;
        for (std::size_t c : matching.open_columns) {
          if (!compatible(stated[row], *open[c]) || !names_kind(stated[row], *open[c]) ||
              changes_another_quantity(tokens_, *open[c], *relative))
            continue;
          symbol = &open[c]->symbol;
          ++fitting;
        }
        relative_doubt(*relative, fitting == 1 ? symbol : nullptr);
      }
      return true;
    });
  }

  // A number keeps its input only when its own words plainly give it as the value (a change taken by
  // an input that is itself one has its evidence in that input).
  void set_apart_unplain_values(const std::vector<StatedValue>& stated, const std::vector<const InputSpec*>& open,
                                SlotMatching& matching) {
    std::erase_if(matching.pairs, [&](const std::pair<std::size_t, std::size_t>& pair) {
      const StatedValue& s = stated[pair.first];
      if (relative_[s.position]) return false;
      const InputSpec& in = *open[pair.second];
      if (!s.unit && !s.percent && counted_by_meaning(tokens_, s.position, in.meaning)) return false;
      const std::size_t end = s.position + (s.percent ? 1 : s.unit ? s.unit->token_count : 0);
      const ValuePhrase phrase{s.position, end, naming_token(tokens_, s.position, end, input_words(in))};
      const std::optional<std::string> words = value_evidence_doubt(tokens_, phrase, in.symbol, input_words_, one_state_);
      if (!words) return false;
      set_apart(s.position, *words);
      value_doubt(*words, in.symbol);
      return true;
    });
  }

  // A number with its unit as the input text the solver reads; when that is not the question's own
  // wording, the wording is kept for the messages.
  RawInput quantity_input(const InputSpec& input, const Token& number, const UnitReading& unit) {
    std::string text = stated_quantity_text(number, unit);
    const std::string written = number.written + " " + unit.text;
    if (text != written) rewritten_.insert_or_assign(input.symbol, std::make_pair(text, written));
    return RawInput::text(std::move(text));
  }

  RawInput number_value(const StatedValue& s, const InputSpec& in) {
    const Token& t = tokens_[s.position];
    if (kind_class(in) == KindClass::Dimensioned) return quantity_input(in, t, *s.unit);
    if (below_float_range(t) && in.type.tag() != InputType::Integer) return RawInput::text(t.written);
    if (s.percent && text::lower_case(in.meaning).find("percent") == std::string::npos) return RawInput::floating(t.value / 100.0);
    if (in.type.tag() == InputType::Integer) {
      if (std::isnan(t.value)) return RawInput::integer(0);
      const double x = std::trunc(t.value);
      if (x >= 9223372036854775807.0) return RawInput::integer(std::numeric_limits<std::int64_t>::max());
      if (x <= -9223372036854775808.0) return RawInput::integer(std::numeric_limits<std::int64_t>::min());
      return RawInput::integer(static_cast<std::int64_t>(x));
    }
    return RawInput::floating(t.value);
  }

  // ---- choices, inputs and needs

  // "A NaOH solution ... What is its pH?": the hydroxide ions a formula unit of the one strong base
  // the question names gives, where the question states no count.
  void count_of_the_named_base() {
    for (const InputSpec& in : procedure_.inputs) {
      if (in.meaning.find("hydroxide ions per formula unit") == std::string::npos || given_.contains(in.symbol)) continue;
      const Solute* base = nullptr;
      for (const Solute& s : solutes_) {
        if (s.owns_constant) continue;
        if (base || s.kind != SoluteClass::Base || !s.strong) return;
        base = &s;
      }
      if (!base) return;
      // "the hydroxide ion concentration is 2.0e-2 M": the concentration is the ion's, not the base's.
      for (std::size_t k = 0; k < tokens_.size(); ++k) {
        if (k >= base->first && k <= base->last) continue;
        if (is_word(tokens_, k, "hydroxide") || is_word(tokens_, k, "ion") || is_word(tokens_, k, "ions") ||
            tokens_[k].written == "OH")
          return;
      }
      given_.insert_or_assign(in.symbol, RawInput::integer(base->count));
      return;
    }
  }

  void choose_options() {
    const std::vector<std::string> words = split_hyphenated_words(tokens_);
    for (const InputSpec* in : choice_input_filter(procedure_.inputs, filled())) {
      std::vector<const std::string*> written;
      for (const std::string& option : in->choices) {
        const std::vector<std::string> phrase = identifier_phrase_words(option);
        if (!phrase.empty() && std::search(words.begin(), words.end(), phrase.begin(), phrase.end()) != words.end())
          written.push_back(&option);
      }
      if (written.size() == 1) {
        given_.insert_or_assign(in->symbol, RawInput::text(*written.front()));
      } else if (written.size() >= 2) {
        value_doubt("several values of " + in->symbol + " are written", in->symbol);
      }
    }
  }

  void close_inputs() {
    for (const InputSpec& in : procedure_.inputs) {
      const auto value = given_.find(in.symbol);
      if (value != given_.end()) {
        const auto rewritten = rewritten_.find(in.symbol);
        if (rewritten != rewritten_.end() && value->second.is_text() && value->second.as_text() == rewritten->second.first)
          reading_.written.emplace_back(in.symbol, rewritten->second.second);
        reading_.inputs.emplace_back(in.symbol, value->second);
      } else if (in.required) {
        reading_.needs.push_back(in.symbol);
      } else if (in.type.tag() != InputType::Choice) {
        for (const std::string& w : content_words(in.meaning)) {
          if (is_data_list_noun(w) || !question_words_.contains(w) || !(idf(w) >= rarity_)) continue;
          value_doubt("the question mentions '" + w + "' of the optional input " + in.symbol + ", which is not read", in.symbol);
          break;
        }
      }
    }
  }

  // ---- the asked quantity and the checks that tell this capability from others

  void asked_target() {
    reading_.target = find_asked_output(procedure_, tokens_);
    if (!reading_.target) reading_.target = output_of_the_kind_asked();
    if (!reading_.target) {
      reading_.unfit = true;
      doubt("the question does not name a result this capability gives");
      return;
    }
    const auto output = std::find_if(procedure_.outputs.begin(), procedure_.outputs.end(),
                                     [&](const OutputSpec& o) { return o.symbol == *reading_.target; });
    if (output == procedure_.outputs.end()) return;
    const Tokens meaning = tokenize_text(output->meaning);
    const std::vector<std::string> head = quantity_phrase_words(meaning, 0, meaning.size()).words;
    // "Find P2": the asked symbol is the result of its own state; "What is ΔG°?" names the result.
    if (asks_by_symbol(*reading_.target) || asks_by_change_symbol(*reading_.target) ||
        asks_by_written_symbol(*reading_.target))
      return;
    // "the new volume", "the new concentration", "What volume does it now occupy?", "What is the
    // pressure then?" say the final state.
    bool new_said = question_words_.contains("new");
    const VerbRange asking = last_question_verb(tokens_);
    for (std::size_t k = asking.verb; k < asking.end && k < tokens_.size(); ++k)
      new_said = new_said || word_among(tokens_[k], kLaterWords);
    for (std::size_t k = 0; k + 1 < head.size(); ++k) {
      if (std::optional<std::string> piece = data_list_subject(split_normalized_words(head[k], '-'), question_words_)) {
        if (*piece == "final" && (new_said || second_state_asked() || first_state_given(*output))) continue;
        // "What is the molarity?": the noun of the word says it ("molar concentration").
        if (question_words_.contains(*piece + "ity")) continue;
        reading_.unfit = true;
        doubt("the result is the '" + *piece + "' one, which the question does not say");
        return;
      }
    }
  }

  // Whether the sentence that asks for the result states values of the second state only ("What is
  // its volume at 2.5 atm?"): the result asked is then of that state.
  bool second_state_asked() const {
    const TokenSpan asking = asking_sentence();
    bool second = false;
    for (const auto& placed : placed_at_) {
      if (placed.first < asking.first || placed.first >= asking.end) continue;
      const InputSpec* in = input_of(placed.second);
      if (!in) continue;
      if (declared_state(*in) != ValueState::Second) return false;
      second = true;
    }
    return second;
  }

  // Whether the question gives the value of the first state of the result's own quantity ("A gas
  // occupies 2.0 L ... What volume does it occupy?"): the volume asked is then the other one.
  bool first_state_given(const OutputSpec& output) const {
    return std::any_of(procedure_.inputs.begin(), procedure_.inputs.end(), [&](const InputSpec& in) {
      return in.kind == output.kind && in.kind != "number" && declared_state(in) == ValueState::First &&
             given_.contains(in.symbol);
    });
  }

  // Whether the tokens that ask for the result write the symbol `symbol` of a state itself ("What is
  // P2?"), and no stated value is described as the water or solvent, which a dilution adds rather
  // than makes up to (the state of such a question stays to be said).
  bool asks_by_symbol(const std::string& symbol) const {
    if (symbol.empty() || symbol.back() < '1' || symbol.back() > '9') return false;
    for (std::size_t k = 0; k + 1 < tokens_.size(); ++k)
      if (in_unit_[k] && !in_unit_[k + 1] && diluent_after(tokens_, k + 1)) return false;
    const TokenSpan asked = asked_span();
    const std::string lower = text::lower_case(symbol);
    for (std::size_t k = asked.first; k < asked.end; ++k)
      if (tokens_[k].kind == TokenKind::Word && tokens_[k].lower == lower) return true;
    return false;
  }

  // "Calculate Ea": the result's own symbol, written as the model writes it, names it.
  bool asks_by_written_symbol(const std::string& symbol) const {
    if (symbol.size() < 2) return false;
    const TokenSpan asked = asked_span();
    for (std::size_t k = asked.first; k < asked.end; ++k)
      if (tokens_[k].kind == TokenKind::Word && tokens_[k].written == symbol) return true;
    return false;
  }

  // "ΔG", "ΔH": the asked result written as the symbol of a change, which the model writes with "d".
  bool asks_by_change_symbol(const std::string& symbol) const {
    const TokenSpan asked = asked_span();
    const std::string lower = text::lower_case(symbol);
    for (std::size_t k = asked.first; k < asked.end; ++k)
      if (tokens_[k].kind == TokenKind::Word && tokens_[k].lower.starts_with("\u03B4") &&
          normalize_token(tokens_[k].lower) == lower)
        return true;
    return false;
  }

  // Whether a word of the question, as `piece`, names a substance where it stands ("of the gas", "of
  // the acetic acid solution") or the unit the answer is asked in ("the final pressure in kPa").
  bool substance_in_question(const std::string& piece) const {
    for (std::size_t k = 0; k < tokens_.size(); ++k) {
      if (tokens_[k].kind != TokenKind::Word) continue;
      for (std::string_view part : split_at(tokens_[k].lower, '-')) {
        const std::string word(without_apostrophes(part));
        if ((word == piece || normalize_token(word) == piece) && (substance_word(tokens_, k, word) || unit_asked(tokens_, k)))
          return true;
      }
    }
    return false;
  }

  bool names_own_symbol(const Token& t) const {
    const auto same = [&](const std::string& symbol) { return text::lower_case(symbol) == t.lower; };
    return std::any_of(procedure_.inputs.begin(), procedure_.inputs.end(), [&](const InputSpec& in) { return same(in.symbol); }) ||
           std::any_of(procedure_.outputs.begin(), procedure_.outputs.end(), [&](const OutputSpec& o) { return same(o.symbol); });
  }

  void foreign_words() {
    const auto entry = std::find_if(index_.entries.begin(), index_.entries.end(),
                                    [&](const IndexEntry& e) { return e.key == procedure_.key; });
    if (entry == index_.entries.end()) return;
    const auto position = static_cast<std::size_t>(entry - index_.entries.begin());
    const auto own = [&](const std::string& w) { return is_alias(index_.entries, position, w); };
    const auto foreign = [&](const std::string& w) {
      doubt("the question asks about '" + w + "', which this capability does not mention");
    };
    // The one solute of a question, known to the tables ("a 0.10 M HCN solution"), named to a
    // capability of acids and bases, is judged by the kind of solute the capability takes, not as a
    // word of another capability. Where the question names more (a titrant, another base), each
    // stays a word of its own.
    const Solute* only = nullptr;
    std::size_t named = 0;
    for (const Solute& s : solutes_) {
      if (s.owns_constant) continue;
      only = &s;
      ++named;
    }
    if (named != 1 || only->kind == SoluteClass::Unknown || !only->known || !takes_solutes_) only = nullptr;
    // A capability of two substances (a titration, a buffer) judges each of them by its solute rules.
    const bool two = takes_solutes_ && takes_two_substances();
    const auto known_solute = [&](std::size_t k) {
      if (only && only->first <= k && k <= only->last) return true;
      // "sodium acetate (Ka of CH3COOH = 1.8e-5)": the owner of the solute's own constant.
      if (only && std::any_of(solutes_.begin(), solutes_.end(), [&](const Solute& s) {
            return s.owns_constant && s.first <= k && k <= s.last && constant_belongs(s, *only);
          }))
        return true;
      return two && std::any_of(solutes_.begin(), solutes_.end(), [&](const Solute& s) {
               return !s.owns_constant && s.known && s.kind != SoluteClass::Unknown && s.first <= k && k <= s.last;
             });
    };
    // A unit read after a number ("mol/L", "torr", "kPa") is the reader's own, not a foreign word.
    for (std::size_t k = 0; k < tokens_.size(); ++k) {
      const Token& t = tokens_[k];
      if (in_unit_[k] || !written_in_capitals(t) || known_solute(k)) continue;
      const std::string w = normalize_token(t.lower);
      // "T2 = T1 + 15 °C" names this capability's own input, however the value is written.
      if (names_own_symbol(t)) continue;
      if (index_.idf.contains(w) && !own(w)) return foreign(w);
    }
    const VerbRange range = last_question_verb(tokens_);
    for (std::size_t k = range.verb; k < range.end && k < tokens_.size(); ++k) {
      const Token& t = tokens_[k];
      if (in_unit_[k] || known_solute(k)) continue;
      if (t.kind == TokenKind::Punct && (t.written == "/" || t.written == "+" || t.written == "*" || t.written == "|"))
        return foreign(t.written);
      if (t.kind != TokenKind::Word) continue;
      const bool capitals = written_in_capitals(t);
      for (std::string_view part : split_at(t.lower, '-')) {
        const std::string piece = normalize_token(without_apostrophes(part));
        if (is_stop_word(piece) || char_count(piece) < 2) continue;
        if (!capitals && !is_operation_word(piece) && harmless_word(tokens_, k, std::string(without_apostrophes(part))))
          continue;
        // "the new volume": the final state, in the words of a capability of two states.
        if (piece == "new" && own("final")) continue;
        if ((capitals || is_operation_word(piece)) && !own(piece)) return foreign(piece);
        if (idf(piece) >= rarity_ && !own(piece)) return foreign(piece);
      }
    }
  }

  void siblings() {
    std::vector<std::string> keys;
    const auto collect = [&](const InputSignature& signature) {
      const auto it = index_.procedures_by_signature.find(signature);
      if (it == index_.procedures_by_signature.end()) return;
      for (const std::string& key : it->second)
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    };
    collect(input_signature(procedure_.inputs, true));
    InputSignature all = input_signature(procedure_.inputs, false);
    all.emplace_back("*", "all");
    collect(all);
    if (keys.size() < 2) return;
    const WordSet name_words = find_data_list_phrase(procedure_.name);
    std::size_t compared = 0;
    for (const std::string& key : keys) {
      if (key == procedure_.key) continue;
      if (compared++ >= kSiblingsCompared) break;
      const Procedure* sibling = find_procedure(model_.procedures, key);
      if (!sibling) continue;
      std::vector<std::string> telling = words_not_in(name_words, find_data_list_phrase(sibling->name));
      if (telling.empty()) continue;
      std::sort(telling.begin(), telling.end());
      const bool said = std::any_of(telling.begin(), telling.end(), [&](const std::string& w) { return question_words_.contains(w); });
      if (!said) {
        doubt("the question does not say '" + telling.front() + "', which tells this capability from " + sibling->name);
        return;
      }
    }
  }

  // What the question says its solute is agrees with what the capability takes: formic acid is no
  // strong acid, and sodium benzoate no acid. A solute of another kind makes another capability's
  // question.
  void named_solute() {
    if (!takes_solutes_) return;
    WordSet own = words_of(content_words(procedure_.name));
    for (const InputSpec& in : procedure_.inputs)
      for (std::string& w : content_words(in.meaning)) own.insert(std::move(w));
    for (const OutputSpec& out : procedure_.outputs)
      for (std::string& w : content_words(out.meaning)) own.insert(std::move(w));
    std::optional<SoluteDoubt> d = solute_doubt(tokens_, solutes_, procedure_.name, own);
    if (!d) return;
    if (d->other_solute) {
      reading_.unfit = true;
      reading_.other_solute = d->text;
    }
    doubt(std::move(d->text));
  }

  // "0.010 M NaOH, which releases 2 hydroxide ions per formula unit": a count stated against the one
  // the named base has says two things at once.
  void hydroxide_count_agrees() {
    for (const InputSpec& in : procedure_.inputs) {
      if (in.meaning.find("hydroxide ions per formula unit") == std::string::npos) continue;
      const auto given = given_.find(in.symbol);
      if (given == given_.end()) return;
      std::optional<double> count;
      if (given->second.form() == RawInput::Form::Int) count = static_cast<double>(given->second.as_int());
      if (given->second.form() == RawInput::Form::Float) count = given->second.as_float();
      if (!count) return;
      for (const Solute& s : solutes_) {
        if (s.owns_constant || s.kind != SoluteClass::Base || !s.strong || s.count == *count) continue;
        value_doubt("the question names '" + quoted_tokens(tokens_, s.first, s.last) + "', a base of " +
                        std::to_string(s.count) + " hydroxide ion" + (s.count == 1 ? "" : "s") + ", but gives " +
                        in.symbol + " another count",
                    in.symbol);
        return;
      }
      return;
    }
  }

  // "E° of the Cu2+/Cu half-cell is 0.34 V": the potential of one electrode is no cell's potential,
  // which a capability of a cell takes.
  void half_cell_potential() {
    static constexpr auto kElectrodeWords = std::to_array<std::string_view>({
        "half-cell", "half-cells", "half-reaction", "half-reactions", "electrode", "electrodes", "half"});
    static constexpr auto kElectrodePotentials = std::to_array<std::string_view>({"reduction", "oxidation", "electrode"});
    const bool cell = std::any_of(procedure_.inputs.begin(), procedure_.inputs.end(),
                                  [](const InputSpec& in) { return in.meaning.find("cell potential") != std::string::npos; });
    if (!cell) return;
    for (std::size_t k = 0; k < tokens_.size(); ++k) {
      const bool electrode = word_among(tokens_[k], kElectrodeWords) ||
                             (word_among(tokens_[k], kElectrodePotentials) && is_word(tokens_, k + 1, "potential"));
      if (!electrode) continue;
      doubt("the question says '" + tokens_[k].written + "', and this capability takes the potential of a whole cell");
      return;
    }
  }

  // "What was the pH of the NaOH solution before it was added?": where a capability takes two
  // substances, a result asked of one of them alone is not the mixture's; "the pH of the HCl
  // solution after 25.0 mL of NaOH is added" is.
  void asked_of_one_substance() {
    static constexpr auto kMixing = std::to_array<std::string_view>({
        "add", "adds", "added", "adding", "addition", "mix", "mixed", "mixing", "combined", "combining", "titrated",
        "titration", "neutralized", "neutralised", "poured"});
    if (!takes_two_substances()) return;
    const TokenSpan asked = asked_span();
    if (asked.end == 0) return;
    const std::size_t doubts_before = reading_.doubts.size();
    one_substance_asked(asked);
    if (reading_.doubts.size() > doubts_before) return;
    // "What was the pH of the acid before the base was added?": the state before the mixing.
    for (std::size_t k = asked.first; k < tokens_.size() && !is_sentence_end(tokens_[k]); ++k) {
      if (!is_word(tokens_, k, "before")) continue;
      for (std::size_t j = k + 1; j < tokens_.size() && !is_sentence_end(tokens_[j]) && j <= k + 8; ++j) {
        if (!word_among(tokens_[j], kMixing)) continue;
        doubt("the question asks about the state before the mixing ('" + quoted_tokens(tokens_, k, j) + "')");
        reading_.unfit = true;
        return;
      }
    }
  }

  void one_substance_asked(const TokenSpan& asked) {
    static constexpr auto kAfterMixing = std::to_array<std::string_view>({"after", "when", "once", "upon", "following"});
    for (std::size_t k = asked.first; k < tokens_.size() && !is_sentence_end(tokens_[k]); ++k) {
      if (tokens_[k].kind == TokenKind::Number) return;
      if (!is_word(tokens_, k, "of")) continue;
      std::size_t j = k + 1;
      while (j < tokens_.size() && word_among(tokens_[j], kArticles)) ++j;
      const auto solute = std::find_if(solutes_.begin(), solutes_.end(),
                                       [&](const Solute& s) { return s.first == j && !s.owns_constant; });
      if (solute == solutes_.end()) return;
      std::size_t last = solute->last;
      if (is_word(tokens_, last + 1, "solution")) ++last;
      for (std::size_t m = last + 1; m < tokens_.size() && !is_sentence_end(tokens_[m]); ++m)
        if (word_among(tokens_[m], kAfterMixing)) return;
      doubt("the question asks about '" + quoted_tokens(tokens_, k + 1, last) + "' alone, not the mixture");
      return;
    }
  }

  // The asked span and the rest of its clause, up to a clause word ("when", "if") or its end: "How
  // much heat is released | when 16.0 g of methane burns".
  TokenSpan asking_clause() const {
    TokenSpan span = asked_span();
    if (span.end == 0) return span;
    std::size_t end = span.end;
    while (end < tokens_.size() && tokens_[end].kind == TokenKind::Word && !among(kClauseWords, tokens_[end].lower))
      ++end;
    span.end = end;
    return span;
  }

  // The words that say what kind of result an output is: the head of its meaning ("amount" of
  // "amount of gas", "pressure" of "pressure in atm") and its symbol's parts.
  const WordSet& result_word_set(const OutputSpec& out) {
    const auto held = result_words_.find(out.symbol);
    if (held != result_words_.end()) return held->second;
    WordSet& set = result_words_[out.symbol];
    const Tokens meaning = tokenize_text(out.meaning);
    for (const std::string& w : quantity_phrase_words(meaning, 0, meaning.size()).words) {
      const std::string n = normalize_token(w);
      if (!is_stop_word(n)) set.insert(n);
    }
    const std::string symbol = text::lower_case(out.symbol);
    for (std::string_view piece : split_at(symbol, '_'))
      if (!piece.empty()) set.insert(normalize_token(piece));
    return set;
  }

  // The tokens that ask for the result: the question verb, the asked quantity's words and a word
  // or two that open the asking ("Above what temperature ...", "At what pressure ..."); empty when
  // the question has no question verb.
  TokenSpan asked_span() const {
    if (!asked_span_) asked_span_ = find_asked_span();
    return *asked_span_;
  }

  TokenSpan find_asked_span() const {
    const VerbRange range = last_question_verb(tokens_);
    if (tokens_.empty() || !is_question_verb(tokens_[range.verb])) return {};
    const QuantityPhrase asked = quantity_phrase_words(tokens_, range.verb + 1, range.end);
    std::size_t first = range.verb;
    while (first > 0 && range.verb - first < 2 && tokens_[first - 1].kind == TokenKind::Word &&
           !among(kClauseWords, tokens_[first - 1].lower))
      --first;
    if (first > 0 && tokens_[first - 1].kind == TokenKind::Word) first = range.verb;
    return {first, std::min(std::max(asked.end, range.verb + 1), tokens_.size())};
  }

  // "How much heat does it absorb?": the verb that closes the asking sentence after the asked
  // quantity, with its auxiliary and its subject, belongs to the asking when the asked result's own
  // meaning says it ("heat absorbed"). One past its last token; `asked.end` when there is none.
  std::size_t asked_verb_end(const TokenSpan& asked) const {
    static constexpr auto kAuxiliaries = std::to_array<std::string_view>({"does", "do", "did", "will", "would"});
    static constexpr auto kSubjects = std::to_array<std::string_view>({"it", "they"});
    if (!reading_.target || asked.end == 0 || !word_among_at(asked.end, kAuxiliaries) ||
        !word_among_at(asked.end + 1, kSubjects) || asked.end + 2 >= tokens_.size() ||
        tokens_[asked.end + 2].kind != TokenKind::Word)
      return asked.end;
    const std::size_t verb = asked.end + 2;
    if (verb + 1 < tokens_.size() && !is_sentence_end(tokens_[verb + 1])) return asked.end;
    const auto output = std::find_if(procedure_.outputs.begin(), procedure_.outputs.end(),
                                     [&](const OutputSpec& o) { return o.symbol == *reading_.target; });
    if (output == procedure_.outputs.end()) return asked.end;
    const std::string& w = tokens_[verb].lower;
    for (const std::string& said : content_words(output->meaning))
      if (said == w || said == w + "ed" || said == w + "d") return verb + 1;
    return asked.end;
  }

  template <std::size_t N>
  bool word_among_at(std::size_t k, const std::array<std::string_view, N>& table) const {
    return k < tokens_.size() && word_among(tokens_[k], table);
  }

  // A value goes on an input only when it is written with the thing the input describes: "The
  // specific heat of copper is 0.385" is no value of the water warmed. The acids, bases and salts of
  // a capability of acids and bases are judged by their own rules (named_solute).
  void values_of_their_things() {
    if (placed_at_.empty()) return;
    if (!takes_solutes_) {
      for (OwnerDoubt& d : owner_doubts(tokens_, procedure_, placed_at_, asked_span())) {
        // "a 50.0 g sample of seawater that contains 1.75 g of NaCl": the part's own value goes on the
        // input instead; the whole's is still said, as a doubt of the question.
        if (d.asked && place_instead(d.position, d.symbol, *d.asked)) {
          doubt(std::move(d.text));
          continue;
        }
        value_doubt(std::move(d.text), d.symbol);
      }
      return;
    }
    // A constant written with something that is none of the acids, bases and salts the question
    // names: "A second acid has a Ka of 2.5e-5", "The Ka of the indicator is ...".
    for (const auto& [q, symbol] : placed_at_) {
      const InputSpec* in = input_of(symbol);
      // Only a constant's: "pH", a count or a ratio is the solution's.
      if (!in || in->kind != "number" || in->symbol.empty() || in->symbol.front() != 'K') continue;
      const std::optional<ThingName> owner = thing_of_value(tokens_, statement_before(q, symbol), q, q + 1);
      // "the buffer", "a solution": the question's own mixture.
      if (!owner || owner->anaphor || owner->container || (owner->indefinite && !owner->other)) continue;
      // "A weak base has Kb = ...": the kind of solute, of the one the question asks about where it names
      // none; beside a named one ("... What is the pH of 0.10 M methylamine?") another of that kind.
      // Of the kind named: "a weak acid" beside a named acid is another acid, beside NaOH the analyte.
      const SoluteClass kind = owner->head == "acid" ? SoluteClass::Acid : SoluteClass::Base;
      const bool named_any = std::any_of(solutes_.begin(), solutes_.end(),
                                         [&](const Solute& s) { return !s.owns_constant && s.kind == kind; });
      const bool definite = owner->lead < owner->first && word_among(tokens_[owner->lead], kArticles) &&
                            tokens_[owner->lead].lower != "a" && tokens_[owner->lead].lower != "an";
      // "B, a weak base with Kb = ...": the kind in apposition to the named solute is that solute.
      const bool apposition = owner->lead >= 2 && tokens_[owner->lead - 1].written == "," &&
                              std::any_of(solutes_.begin(), solutes_.end(),
                                          [&](const Solute& s) { return s.last + 2 == owner->lead; });
      if (!owner->other && (!named_any || definite || apposition) && owner->words.size() == 1 &&
          (owner->head == "acid" || owner->head == "base"))
        continue;
      const bool named_solute = std::any_of(solutes_.begin(), solutes_.end(), [&](const Solute& s) {
        return s.first <= owner->last && owner->first <= s.last;
      });
      if (named_solute) continue;
      value_doubt("the question gives " + symbol + " of " + thing_text(tokens_, *owner) +
                      ", which is none of the substances it asks about",
                  symbol);
    }
  }

  // The one number no input took whose words give it to `thing`, placed on `symbol` in the place of the
  // number at `q` (another thing's). False, and nothing changes, when there is none or more than one.
  bool place_instead(std::size_t q, const std::string& symbol, const ThingName& thing) {
    const InputSpec* in = input_of(symbol);
    if (!in || kind_class(*in) != KindClass::Dimensioned) return false;
    std::optional<std::size_t> found;
    for (std::size_t r = 0; r < tokens_.size(); ++r) {
      if (tokens_[r].kind != TokenKind::Number || r == q || placed_at_.contains(r) || !doubted_[r] || used_[r] ||
          apart_.contains(r) || in_unit_[r])
        continue;
      const std::optional<UnitReading> unit = read_unit_words(tokens_, r);
      if (!unit || !unit_fits(*in, unit) || !value_of_thing(tokens_, r, thing)) continue;
      if (found) return false;
      found = r;
    }
    if (!found) return false;
    const std::optional<UnitReading> unit = read_unit_words(tokens_, *found);
    const RawInput value = quantity_input(*in, tokens_[*found], *unit);
    placed_at_.erase(q);
    placed_at_[*found] = symbol;
    used_[*found] = true;
    doubted_[q] = true;
    given_.insert_or_assign(symbol, value);
    for (auto& input : reading_.inputs)
      if (input.first == symbol) input.second = value;
    std::erase_if(reading_.written, [&](const auto& w) { return w.first == symbol; });
    return true;
  }

  // The symbol of "Ka = 1.8e-5" that states the number at `q`, else the number itself.
  std::size_t statement_before(std::size_t q, const std::string& symbol) const {
    if (q < 2 || (tokens_[q - 1].written != "=" && tokens_[q - 1].written != ":")) return q;
    const std::size_t k = standard_mark_after(q - 3) && q >= 3 ? q - 3 : q - 2;
    return tokens_[k].kind == TokenKind::Word && input_named_by(tokens_[k]) && input_named_by(tokens_[k])->symbol == symbol ? k : q;
  }

  // The words around each value and two-state symbol agree with the state and the quantity its input
  // takes (the asked quantity and the units are not read).
  void values_of_their_state() {
    std::vector<bool> skipped = in_unit_;
    const TokenSpan asked = asked_span();
    for (std::size_t k = asked.first; k < asked.end && k < skipped.size(); ++k) skipped[k] = true;
    WordSet own = words_of(content_words(procedure_.name));
    for (const OutputSpec& out : procedure_.outputs)
      for (std::string& w : content_words(out.meaning)) own.insert(std::move(w));
    for (const StateDoubt& d : state_word_doubts(tokens_, procedure_.inputs, placed_at_, skipped, own))
      for (const std::string& symbol : d.symbols) value_doubt(d.text, symbol);
  }

  // Every clause is a placed statement, the asked quantity, or words that change nothing.
  void account_for_clauses() {
    std::vector<bool> accounted = stated_;
    for (std::size_t k = 0; k < tokens_.size(); ++k)
      if (used_[k] || in_unit_[k]) accounted[k] = true;
    const TokenSpan asked = asked_span();
    for (std::size_t k = asked.first; k < asked.end; ++k) accounted[k] = true;
    for (std::size_t k = asked.end; k < asked_verb_end(asked); ++k) accounted[k] = true;
    std::vector<bool> unplaced(tokens_.size(), false);
    for (std::size_t k = 0; k < tokens_.size(); ++k) unplaced[k] = doubted_[k] && !used_[k];
    std::vector<std::string> second_state(tokens_.size());
    // A capability of one state takes the state a process reaches ("heated to 360 K", "to make
    // 250 mL"); one of two states only its second.
    const bool one_state = terms().two_state_kinds.empty();
    const auto second_kind = [&](const std::string& symbol) {
      const InputSpec* in = input_of(symbol);
      return in && (one_state || declared_state(*in) == ValueState::Second) ? in->kind : std::string();
    };
    for (const auto& placed : placed_at_) second_state[placed.first] = second_kind(placed.second);
    // "is heated to T2 = 360 K": the symbol stated with its value.
    for (std::size_t k = 0; k + 1 < tokens_.size(); ++k)
      if (tokens_[k + 1].written == "=")
        if (const InputSpec* in = input_named_by(tokens_[k])) second_state[k] = second_kind(in->symbol);
    clauses_ = clause_doubts(tokens_, accounted, doubted_, unplaced, second_state, terms());
    if (clauses_.contradicts) reading_.unfit = true;
    const ClauseDoubt* change = nullptr;
    for (const ClauseDoubt& d : clauses_.doubts) {
      (d.change ? reading_.change_doubts : reading_.any_value_doubts).push_back(d.text);
      if (d.change && !change) change = &d;
      doubt(d.text);
    }
    if (change) unplace_by_kind(change->text);
  }

  // "m = 60.0 g (the mass of the calorimeter cup)": words in parentheses after a placed value that
  // describe it, rather than state another value, may make it the value of something else.
  void unplace_described() {
    std::vector<std::pair<std::size_t, std::string>> described;
    for (const auto& [q, symbol] : placed_at_) {
      std::size_t open = q + 1;
      while (open < tokens_.size() && in_unit_[open]) ++open;
      if (percent_after(q)) ++open;
      if (open + 1 >= tokens_.size() || tokens_[open].written != "(" ||
          !(word_among(tokens_[open + 1], kArticles) || is_word(tokens_, open + 1, "of") ||
            is_word(tokens_, open + 1, "that") || is_word(tokens_, open + 1, "which")))
        continue;
      std::size_t close = open + 1;
      while (close < tokens_.size() && tokens_[close].written != ")" && close - open <= 12) ++close;
      described.emplace_back(q, "the question describes " + quoted_tokens(tokens_, q, open - 1) + " as '" +
                                    quoted_tokens(tokens_, open + 1, close - 1) + "', which this reader does not read");
    }
    for (const auto& [q, text] : described) {
      const std::string symbol = placed_at_[q];
      unplace(q);
      value_doubt(text, symbol);
    }
    if (!described.empty()) order_needs();
  }

  // One judgement of each number: a value in a clause the reader quotes is not placed (its words
  // were still read with the others, as what the question says of its process).
  void unplace_quoted() {
    std::vector<std::size_t> quoted;
    for (const auto& placed : placed_at_)
      if (clauses_.quoted[placed.first]) quoted.push_back(placed.first);
    for (std::size_t q : quoted) unplace(q);
    if (!quoted.empty()) order_needs();
  }

  // The checks of the question as a whole, which the documented questions' readings pass as well.
  void whole_question() {
    std::vector<PlacedValue> placed;
    for (const auto& [q, symbol] : placed_at_) {
      const std::optional<UnitValue>& unit = unit_of_[q];
      const double x = tokens_[q].value;
      placed.push_back({symbol, q, unit ? x * unit->scale + unit->offset : percent_after(q) ? x / 100.0 : x});
    }
    const std::size_t before = reading_.doubts.size();
    for (WholeQuestionDoubt& d : whole_question_doubts(tokens_, procedure_, terms().two_state_kinds, placed)) {
      if (d.symbol.empty()) {
        doubt(std::move(d.text));
      } else {
        value_doubt(std::move(d.text), d.symbol);
      }
    }
    reading_.contradictions = reading_.doubts.size() - before;
  }

  // "if the temperature is doubled from 273 K": in a capability of one state, a value the question
  // gives as where a change starts is not the value of the state it asks about.
  void values_before_a_change() {
    if (!terms().two_state_kinds.empty()) return;
    for (const auto& [q, symbol] : placed_at_) {
      if (q == 0 || !is_word(tokens_, q - 1, "from")) continue;
      std::size_t first = q - 1;
      while (first > 0 && q - first < 4 && tokens_[first - 1].kind == TokenKind::Word && !is_sentence_end(tokens_[first - 1]))
        --first;
      const std::optional<UnitReading> unit = read_unit_words(tokens_, q);
      const std::size_t last = q + (unit ? unit->token_count : 0);
      value_doubt("the question gives where a change of " + symbol + " starts ('" + quoted_tokens(tokens_, first, last) +
                      "'), not its value; give " + symbol,
                  symbol);
    }
  }

  // "Water is added to 20.0 mL of 3.0 M HCl until the volume is 60.0 mL": the volume a dilution
  // reaches is no value of a capability that takes no dilution (its 20.0 mL was the solution's).
  void values_a_dilution_reaches() {
    // A dilution takes a volume or a concentration in two states (V1 and V2, c1 and c2).
    for (const InputSpec& in : procedure_.inputs)
      if (declared_state(in) != ValueState::None && (in.kind == "volume" || in.kind == "molar_concentration")) return;
    std::vector<std::pair<std::size_t, std::string>> reached;
    for (const auto& [q, symbol] : placed_at_)
      if (diluted_to(q) || diluted_until(q)) reached.emplace_back(q, symbol);
    for (const auto& [q, symbol] : reached) {
      const std::optional<UnitReading> unit = read_unit_words(tokens_, q);
      const std::string text = "the question dilutes a solution to " +
                               quoted_tokens(tokens_, q, q + (unit ? unit->token_count : 0)) +
                               ", which this capability does not take";
      unplace(q);
      apart_.emplace(q, text);
      reading_.change_doubts.push_back(text);
      value_doubt(text, symbol);
    }
    if (!reached.empty()) order_needs();
  }

  // "Water is added to ... until the volume is 60.0 mL": a solution's process that goes on, in the
  // sentence of the number at `q`, "until" the number.
  bool diluted_until(std::size_t q) const {
    std::size_t until = q;
    while (until > 0 && !is_sentence_end(tokens_[until - 1]) && !is_word(tokens_, until - 1, "until")) --until;
    if (until == 0 || !is_word(tokens_, until - 1, "until")) return false;
    for (std::size_t k = until - 1; k-- > 0 && !is_sentence_end(tokens_[k]);)
      if (process_kind(tokens_, k) == ProcessKind::Solution) return true;
    return false;
  }

  // A clause that changes a value or the conditions may change any value its words do not name: the
  // numbers placed by their unit alone go back to not placed, and their inputs to the needs.
  void unplace_by_kind(const std::string& change) {
    for (std::size_t q : by_kind_) {
      if (!placed_at_.contains(q)) continue;
      unplace(q);
      apart_.emplace(q, change);
      ++reading_.unplaced;
    }
    order_needs();
  }

  // The number at `q` goes back to not placed, and its input to the needs.
  void unplace(std::size_t q) {
    const auto placed = placed_at_.find(q);
    if (placed == placed_at_.end()) return;
    const std::string symbol = placed->second;
    placed_at_.erase(placed);
    doubted_[q] = true;
    std::erase_if(reading_.inputs, [&](const auto& input) { return input.first == symbol; });
    std::erase_if(reading_.written, [&](const auto& written) { return written.first == symbol; });
    const InputSpec* in = input_of(symbol);
    if (in && in->required && std::find(reading_.needs.begin(), reading_.needs.end(), symbol) == reading_.needs.end())
      reading_.needs.push_back(symbol);
  }

  void order_needs() {
    std::vector<std::string> needs;
    for (const InputSpec& in : procedure_.inputs)
      if (std::find(reading_.needs.begin(), reading_.needs.end(), in.symbol) != reading_.needs.end()) needs.push_back(in.symbol);
    reading_.needs = std::move(needs);
  }

  // ---- what each number with a unit is, for a caller that places values itself

  void judge_numbers() {
    for (std::size_t q = 0; q < tokens_.size(); ++q) {
      // A piece of a cut number is no value the question gives ("0" U+200B ".010").
      if (tokens_[q].kind != TokenKind::Number || (q > 0 && tokens_[q - 1].written == "^") || in_unit_[q] ||
          unit_exponent_digit(tokens_, q) || std::find(cut_.begin(), cut_.end(), q) != cut_.end())
        continue;
      const std::optional<UnitReading> unit = read_unit_words(tokens_, q);
      if (!unit || is_dimensionless(unit->unit)) continue;
      const auto placed = placed_at_.find(q);
      NumberUse use = NumberUse::Doubted;
      std::string reason;
      if (q < clauses_.quoted.size() && clauses_.quoted[q]) {
        use = NumberUse::Quoted;
        reason = clauses_.doubts.at(clauses_.quoted_by.at(q)).text;
      } else if (placed != placed_at_.end()) {
        use = NumberUse::Placed;
      } else if (plain_unplaced(q, *unit)) {
        use = NumberUse::Plain;
      } else if (const auto apart = apart_.find(q); apart != apart_.end()) {
        reason = apart->second;
      }
      reading_.numbers.push_back({q, use, use == NumberUse::Placed ? placed->second : std::string(), std::move(reason)});
    }
  }

  // A number the words tie to no input is plainly a value of its own only when it was counted as not
  // placed, is no change, bound, range or sign in words, stands in a clause of listed words only, and
  // is not stated as the value of something ("The room is 50 m^3", "the swing is 60 K") or of a state
  // ("heated to 360 K", "cooled from 360 K"): then no other words of the question speak of it.
  bool plain_unplaced(std::size_t q, const UnitReading& unit) const {
    if (!doubted_[q] || used_[q] || relative_[q] || unread_unit_after(tokens_, q, unit)) return false;
    if (q < clauses_.unaccounted.size() && clauses_.unaccounted[q]) return false;
    return plain_words(q, unit.token_count, false);
  }

  void asked_phrase() {
    const VerbRange range = last_question_verb(tokens_);
    const bool verb = !tokens_.empty() && is_question_verb(tokens_[range.verb]);
    QuantityPhrase phrase;
    if (!asked_quantity_words(tokens_).empty())
      phrase = quantity_phrase_words(tokens_, verb ? range.verb + 1 : range.verb, range.end);
    if (phrase.words.empty()) {
      reading_.asked_unsaid = true;
      doubt("the question does not say which quantity it asks for");
    }
    // "the molarity of a solution made by dissolving ...": what the result is of ends before a verb
    // that describes it.
    static constexpr auto kDescribingVerbs = std::to_array<std::string_view>({
        "made", "prepared", "formed", "obtained", "produced", "containing", "contains", "that", "which", "who",
        "by", "from", "dissolved", "created", "resulting"});
    const auto describing = std::find_if(phrase.qualifier.begin(), phrase.qualifier.end(),
                                         [](const std::string& w) { return among(kDescribingVerbs, w); });
    phrase.qualifier.erase(describing, phrase.qualifier.end());
    WordSet asked;
    for (const std::string& w : phrase.words) add_key_word(asked, w);
    for (const std::string& w : phrase.qualifier) add_key_word(asked, w);

    if (reading_.target) agreement(asked);
    head_words(phrase.words);
    qualifier_words(phrase.qualifier);
  }

  void agreement(const WordSet& asked) {
    WordSet target_words;
    for (const OutputSpec& o : procedure_.outputs)
      if (o.symbol == *reading_.target)
        for (std::string& w : content_words(o.meaning)) target_words.insert(std::move(w));
    target_words.insert(normalize_token(text::lower_case(*reading_.target)));
    const std::size_t shared = count_shared_words(asked, target_words);
    reading_.agreement = static_cast<float>(shared) + (*reading_.target == procedure_.primary ? kPrimaryAgreement : 0.0f);
    // Not the example in a meaning ("chemical formula, e.g. H2O"), nor the kind of thing the result
    // is of ("the molarity of a solution" asks no "volume of the solution").
    static constexpr auto kKindOfThing = std::to_array<std::string_view>({
        "solution", "sample", "mixture", "gas", "substance", "compound", "liquid"});
    WordSet asked_quantity;
    for (const std::string& w : asked)
      if (!among(kKindOfThing, w)) asked_quantity.insert(w);
    for (const InputSpec& in : procedure_.inputs) {
      WordSet words = input_words(in);
      if (const std::size_t example = in.meaning.find("e.g."); example != std::string::npos)
        for (const std::string& w : content_words(in.meaning.substr(example))) words.erase(w);
      if (count_shared_words(asked_quantity, words) > shared) {
        value_doubt("the asked quantity is the input " + in.symbol, in.symbol);
        return;
      }
    }
  }

  void head_words(const std::vector<std::string>& words) {
    WordSet capability = words_of(content_words(procedure_.name));
    for (std::string& w : content_words(procedure_.topic)) capability.insert(std::move(w));
    for (const std::string& keyword : procedure_.keywords)
      for (std::string& w : content_words(keyword)) capability.insert(std::move(w));
    if (reading_.target) {
      const auto output = std::find_if(procedure_.outputs.begin(), procedure_.outputs.end(),
                                       [&](const OutputSpec& o) { return o.symbol == *reading_.target; });
      if (output != procedure_.outputs.end())
        for (std::string& w : content_words(output->meaning)) capability.insert(std::move(w));
      const std::string symbol = text::lower_case(*reading_.target);
      for (std::string_view piece : split_at(symbol, '_'))
        if (!piece.empty()) capability.insert(normalize_token(piece));
      capability.insert(normalize_token(symbol));
    }
    const std::string target_symbol = reading_.target ? normalize_token(text::lower_case(*reading_.target)) : std::string();
    for (const std::string& word : words) {
      const std::string w = normalize_token(word);
      if (is_stop_word(w) || is_data_list_noun(w)) continue;
      // A short word is a symbol: the asked result's own ("the pH", "the Ka") names it.
      if (char_count(w) < 3 && w != target_symbol) {
        doubt("the asked quantity is written as the symbol '" + asked_as_written(w) + "'");
        return;
      }
      if (capability.contains(w) || names_target_kind(w)) continue;
      if (word.find('-') != std::string::npos) {
        const std::vector<std::string> pieces = split_normalized_words(word, '-');
        const bool known = std::all_of(pieces.begin(), pieces.end(), [&](const std::string& p) {
          return char_count(p) <= 2 || is_stop_word(p) || is_data_list_noun(p) || capability.contains(p);
        });
        if (known) continue;
      }
      doubt("the asked '" + w + "' is not a word of this capability");
      // "the oxidation number of S", "the bond order of O2": a result this capability does not give,
      // whatever word of one ("number", "order") the asking shares with it.
      if (!reading_.target || !asks_its_result_by_name()) {
        reading_.target.reset();
        reading_.agreement = 0.0f;
        reading_.unfit = true;
      }
      return;
    }
  }

  // Whether the asking words hold the whole of the target output's head word and its qualifier as the
  // model writes them ("the wavelength of the emitted photon" for "wavelength"): then a word the
  // capability does not know is a word of what the result is of, not of another result.
  bool asks_its_result_by_name() const {
    const auto output = std::find_if(procedure_.outputs.begin(), procedure_.outputs.end(),
                                     [&](const OutputSpec& o) { return reading_.target && o.symbol == *reading_.target; });
    if (output == procedure_.outputs.end()) return false;
    const std::vector<std::string> meaning = content_words(output->meaning);
    const TokenSpan asked = asked_span();
    std::vector<std::string> asked_words;
    for (std::size_t k = asked.first; k < asked.end && k < tokens_.size(); ++k)
      if (tokens_[k].kind == TokenKind::Word) asked_words.push_back(normalize_token(tokens_[k].lower));
    return !meaning.empty() && std::all_of(meaning.begin(), meaning.end(), [&](const std::string& w) {
      return std::find(asked_words.begin(), asked_words.end(), w) != asked_words.end();
    });
  }

  // "How many moles of gas …": the asked words name a kind by the model's word for it, and one
  // output is of that kind.
  std::optional<std::string> output_of_the_kind_asked() const {
    const VerbRange range = last_question_verb(tokens_);
    if (tokens_.empty() || !is_question_verb(tokens_[range.verb])) return std::nullopt;
    const QuantityPhrase asked = quantity_phrase_words(tokens_, range.verb + 1, range.end);
    // "How many moles of gas per liter …" asks for a ratio.
    for (std::size_t k = range.verb; k < tokens_.size() && !is_sentence_end(tokens_[k]) &&
                                     tokens_[k].kind != TokenKind::Number;
         ++k)
      if (is_word(tokens_, k, "per") || tokens_[k].written == "/") return std::nullopt;
    for (const std::string& word : asked.words) {
      const std::string w = normalize_token(word);
      // A word of an output's own meaning chose, or tied, already ("energy" of a photon).
      for (const OutputSpec& out : procedure_.outputs)
        if (output_word_set(out).contains(w)) return std::nullopt;
      if (const std::optional<std::string> kind = kind_named_by_label(w))
        if (std::optional<std::string> found = the_one_output_of_kind(*kind)) return found;
    }
    return std::nullopt;
  }

  // The kind the model's one-word label names ("moles": amount).
  std::optional<std::string> kind_named_by_label(const std::string& w) const {
    for (const auto& [phrase, label] : model_.labels)
      if (phrase.find(' ') == std::string::npos && normalize_token(phrase) == w) return label.kind;
    return std::nullopt;
  }

  std::optional<std::string> the_one_output_of_kind(const std::string& kind) const {
    std::optional<std::string> found;
    for (const OutputSpec& out : procedure_.outputs) {
      if (out.kind != kind) continue;
      if (found) return std::nullopt;
      found = out.symbol;
    }
    return found;
  }

  // "How many moles …": the model's word for the kind of the asked result.
  bool names_target_kind(const std::string& w) const {
    if (!reading_.target) return false;
    const auto output = std::find_if(procedure_.outputs.begin(), procedure_.outputs.end(),
                                     [&](const OutputSpec& o) { return o.symbol == *reading_.target; });
    return output != procedure_.outputs.end() && !output->kind.empty() && kind_named_by_label(w) == output->kind;
  }

  // A word of the asked quantity as the question wrote it ("pH", not "ph").
  std::string asked_as_written(const std::string& normalized) const {
    const TokenSpan asked = asked_span();
    for (std::size_t k = asked.first; k < asked.end; ++k)
      if (tokens_[k].kind == TokenKind::Word && normalize_token(tokens_[k].lower) == normalized) return tokens_[k].written;
    return normalized;
  }

  void qualifier_words(const std::vector<std::string>& words) {
    if (words.empty()) return;
    WordSet broad = words_of(content_words(procedure_.name));
    for (const OutputSpec& o : procedure_.outputs) {
      for (std::string& w : content_words(o.meaning)) broad.insert(std::move(w));
      broad.insert(normalize_token(text::lower_case(o.symbol)));
    }
    for (const InputSpec& in : procedure_.inputs)
      for (std::string& w : content_words(in.meaning)) broad.insert(std::move(w));
    for (const std::string& keyword : procedure_.keywords)
      for (std::string& w : content_words(keyword)) broad.insert(std::move(w));
    for (const std::string& word : words) {
      for (const std::string& piece : split_normalized_words(word, '-')) {
        if (piece.empty() || is_stop_word(piece) || is_data_list_noun(piece)) continue;
        // "the final pressure of the gas", "the pH of the acetic acid solution": what it is of;
        // "moles of gas occupy": the verb that states the situation.
        if (!broad.contains(piece) && !substance_in_question(piece) && !among(kStatingVerbs, piece)) {
          doubt("the question asks about a result of '" + piece + "', which this capability does not name");
          return;
        }
      }
    }
  }
};

}  // namespace

Reading read_procedure_question(const SearchIndex& index, const Model& model, const Procedure& procedure,
                                const Tokens& tokens) {
  return ProcedureReader(index, model, procedure, tokens).read();
}

}  // namespace qv::ask
