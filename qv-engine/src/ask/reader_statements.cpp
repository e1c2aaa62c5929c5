// What the question writes in a form that says where it goes, read before any stated number is
// weighed: the numbers that are no values (cut by a character the reader does not read, digits of
// another script, the values of a logarithm no input takes), the values written by symbol ("T1 =
// 300 K"), each kept only on the plain evidence of its words, and lists ("[1, 2, 3]", "1, 2, 3 and
// 4"), placed on the list inputs by the words before them, else in the inputs' order.
#include <cmath>

#include "ask/procedure_reader_internal.hpp"

namespace qv::ask {

namespace {

// A decimal point or a thousands comma, in ASCII or full-width.
bool number_mark(const Token& t) {
  return t.written == "." || t.written == "," || t.written == "\uFF0E" || t.written == "\uFF0C";
}

bool other_script_digit(const Token& t) {
  if (t.kind != TokenKind::Punct || t.written.empty()) return false;
  std::size_t pos = 0;
  const char32_t c = text::decode_utf8_next(t.written, pos);
  return c >= 0x80 && text::general_category(c) == text::GeneralCategory::DecimalNumber;
}

constexpr float kListRatio = 1.25f;
constexpr std::size_t kLongestRun = 2000;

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

// Whether some capability of the model takes two values of `kind` (V1 and V2, k1 and k2): a subscript
// on a symbol of that kind tells its states or its things apart ("Pi", "Vf", "kf"), whatever the
// capability is named.
bool of_two_states(const Model& model, const std::string& kind) {
  for (const Procedure& p : model.procedures)
    if (std::count_if(p.inputs.begin(), p.inputs.end(), [&](const InputSpec& in) { return in.kind == kind; }) >= 2) return true;
  return false;
}

// The input a symbol with a subscript names, where the subscript is the first letter of a word of
// the capability's own name: "Kf" for the K of a freezing-point depression, "Kb" for that of a
// boiling-point elevation. Only one input may fit, of a kind no capability takes in two states.
const InputSpec* input_by_subscript(const Model& model, const Procedure& procedure, const Token& t) {
  if (t.kind != TokenKind::Word || t.written.size() != 2 || !(t.written[1] >= 'a' && t.written[1] <= 'z')) return nullptr;
  const InputSpec* found = nullptr;
  for (const InputSpec& in : procedure.inputs) {
    if (in.symbol.size() != 1 || in.symbol[0] != t.written[0]) continue;
    if (found) return nullptr;
    found = &in;
  }
  if (!found) return nullptr;
  const std::vector<std::string> name = identifier_phrase_words(procedure.name);
  if (std::none_of(name.begin(), name.end(), [&](const std::string& w) { return w.size() >= 4 && w[0] == t.written[1]; }))
    return nullptr;
  return !of_two_states(model, found->kind) ? found : nullptr;
}

}  // namespace

// A number whose sign or rest is not read is no value: its front ("0.2" of "0.2１", "0" of "0" U+200B
// ".010") would be another one, and so would a number without its sign.
void ProcedureReader::set_apart_cut_numbers() {
  for (std::size_t q = 0; q < tokens_.size(); ++q) {
    if (tokens_[q].kind != TokenKind::Number) continue;
    const std::optional<std::string> cut = cut_number_doubt(tokens_, q);
    if (!cut) continue;
    doubt(*cut);
    used_[q] = doubted_[q] = true;
    cut_.push_back(q);
  }
}

// "٠.١٠ M": a number written wholly in the decimal digits of another script is a value the
// question gives and the reader does not read.
void ProcedureReader::doubt_numbers_of_another_script() {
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

// "The pKa of acetic acid is 4.76": a number stated for a logarithm that no input of the capability
// takes is no value of Ka, nor of anything else here.
void ProcedureReader::set_apart_logarithms() {
  for (std::size_t q = 0; q < tokens_.size(); ++q) {
    if (tokens_[q].kind != TokenKind::Number || used_[q]) continue;
    for (std::size_t k = q; k-- > 0 && q - k <= 8;) {
      if (is_sentence_end(tokens_[k]) || tokens_[k].kind == TokenKind::Number) break;
      if (!names_a_logarithm(tokens_, k)) continue;
      const std::optional<UnitReading> unit = read_unit_words(tokens_, q);
      if (unit && !is_dimensionless(unit->unit)) break;
      if (input_named_by(procedure_.inputs, tokens_[k])) break;
      const std::string text =
          "the question gives " + tokens_[k].written + " ('" + quoted_tokens(tokens_, k, q) + "'), which no input of this capability takes";
      set_apart(q, text);
      doubt(text);
      for (std::size_t j = k; j <= q; ++j) stated_[j] = true;
      break;
    }
  }
}

// Values written by symbol: "T1 = 300 K", "E° = 0.80 V".
// "[OH-] = 2.5e-3 M": the input of that ion's concentration, where the capability takes one.
const InputSpec* ProcedureReader::concentration_of_ion(std::string_view ion) const {
  for (const InputSpec& in : procedure_.inputs)
    if (in.meaning == std::string(ion) + " ion concentration") return &in;
  return nullptr;
}

void ProcedureReader::symbol_statements() {
  const std::size_t n = tokens_.size();
  if (n <= 2) return;
  level_statements();
  for (std::size_t i = 0; i + 3 <= n; ++i) {
    const std::string_view ion = tokens_[i].kind == TokenKind::List ? ion_named_in_brackets(tokens_[i].written) : std::string_view();
    if (tokens_[i].kind != TokenKind::Word && ion.empty()) continue;
    // "E° = 0.80 V": the mark of the standard state written against a symbol.
    const std::size_t eq = standard_mark_after(tokens_, i) ? i + 2 : i + 1;
    if (eq + 1 >= n || (tokens_[eq].written != "=" && tokens_[eq].written != ":")) continue;
    if (placed_at_.contains(eq + 1)) continue;
    const InputSpec* input = ion.empty() ? input_named_by(procedure_.inputs, tokens_[i]) : concentration_of_ion(ion);
    if (!input && ion.empty()) input = input_by_subscript(model_, procedure_, tokens_[i]);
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

// "falls from n = 3 to n = 2", "between the n = 4 and n = 1 levels": a transition written as the two
// levels of one symbol, which a capability of an upper and a lower level takes as the higher and the
// lower of the two whichever way the electron goes. Only two statements of that symbol, of two whole
// numbers of no unit, the first after "from" or "between" and the second after "to" or "and".
void ProcedureReader::level_statements() {
  const InputSpec* upper = nullptr;
  const InputSpec* lower = nullptr;
  for (const InputSpec& in : procedure_.inputs) {
    if (in.meaning == "upper level") upper = &in;
    if (in.meaning == "lower level") lower = &in;
  }
  if (!upper || !lower) return;
  // The levels of hydrogen's electron, where the question names hydrogen: one that names no atom, or
  // another element or chemical too ("the helium ion"), may be of another atom.
  if (std::none_of(tokens_.begin(), tokens_.end(), [](const Token& t) { return t.lower == "hydrogen" || t.written == "H"; }))
    return;
  for (std::size_t k = 0; k < tokens_.size(); ++k) {
    // "a helium-ion electron": the first part of a word joined by a hyphen.
    const std::string_view word = std::string_view(tokens_[k].lower).substr(0, tokens_[k].lower.find('-'));
    const bool joined = word.size() < tokens_[k].lower.size();
    // "the He transition": an element's symbol past a sentence's first word, where "He" is no pronoun.
    const bool symbol = k > 0 && !is_sentence_end(tokens_[k - 1]) && tokens_[k].kind == TokenKind::Word &&
                        tokens_[k].written != "H" && written_in_element_symbols(tokens_[k].written);
    if ((names_a_chemical(tokens_, k) || symbol || (joined && tokens_[k].kind == TokenKind::Word && names_a_substance(tokens_, k, word))) &&
        word != "hydrogen")
      return;
  }
  const std::string symbol = text::lower_case(upper->symbol.substr(0, upper->symbol.find('_')));
  if (symbol != text::lower_case(lower->symbol.substr(0, lower->symbol.find('_')))) return;
  std::vector<std::size_t> at;  // the symbol of each statement
  for (std::size_t i = 0; i + 2 < tokens_.size(); ++i) {
    if (!is_word(tokens_, i, symbol) || tokens_[i + 1].written != "=") continue;
    const Token& number = tokens_[i + 2];
    if (number.kind != TokenKind::Number || number.value < 1 || number.value > 1e6 ||
        number.value != std::floor(number.value)) return;
    if (i + 3 < tokens_.size() && read_unit_words(tokens_, i + 2)) return;
    at.push_back(i);
  }
  if (at.size() != 2 || tokens_[at[0] + 2].value == tokens_[at[1] + 2].value) return;
  const auto led_by = [&](std::size_t i, std::size_t from, std::initializer_list<std::string_view> words) {
    for (std::size_t k = i; k > from && k + 3 > i; --k)
      for (const std::string_view w : words)
        if (is_word(tokens_, k - 1, w)) return true;
    return false;
  };
  if (!led_by(at[0], 0, {"from", "between"}) || !led_by(at[1], at[0] + 2, {"to", "and"})) return;
  const double first = tokens_[at[0] + 2].value, second = tokens_[at[1] + 2].value;
  given_.insert_or_assign(upper->symbol, RawInput::integer(static_cast<std::int64_t>(std::max(first, second))));
  given_.insert_or_assign(lower->symbol, RawInput::integer(static_cast<std::int64_t>(std::min(first, second))));
  for (const std::size_t i : at) {
    placed_at_[i + 2] = (tokens_[i + 2].value == std::max(first, second) ? upper : lower)->symbol;
    for (std::size_t k = i; k <= i + 2; ++k) used_[k] = true;
  }
  // The transition's words, from the verb that moves between the levels ("falls from") to the second
  // level, state the two values.
  std::size_t begin = at[0];
  while (begin > 0 && !is_word(tokens_, begin, "from") && !is_word(tokens_, begin, "between")) --begin;
  if (begin > 0 && tokens_[begin - 1].kind == TokenKind::Word) --begin;
  for (std::size_t k = begin; k <= at[1] + 2; ++k) stated_[k] = true;
}

// "T2 = T1 and 60 K": a statement of one input that names another gives no value of its own; its
// number is set apart with a doubt that quotes the statement.
bool ProcedureReader::stated_in_terms_of_another(const InputSpec& input, std::size_t i, std::size_t v) {
  const InputSpec* other = tokens_[v].kind == TokenKind::Word ? input_named_by(procedure_.inputs, tokens_[v]) : nullptr;
  if (!other || other == &input) return false;
  for (std::size_t q = v + 1; q < tokens_.size() && q <= v + 4; ++q) {
    if (is_sentence_end(tokens_[q]) || tokens_[q].written == "," || tokens_[q].written == ";") return false;
    if (tokens_[q].kind != TokenKind::Number) continue;
    const std::size_t last = after_value(tokens_, q) - 1;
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
bool ProcedureReader::stated_as_two_values(const InputSpec& input, std::size_t i, std::size_t v) {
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
std::optional<RawInput> ProcedureReader::with_evidence(const InputSpec& input, const ValuePhrase& phrase,
                                                       RawInput value) {
  if (const std::optional<std::string> words = value_evidence_doubt(tokens_, phrase, input.symbol, input_words_, one_state_)) {
    set_apart(phrase.number, *words);
    value_doubt(*words, input.symbol);
    return std::nullopt;
  }
  return value;
}

// A rate constant the capability takes as a number ("rate constant at T1 (any units)") written with
// the unit of a rate constant of order 0 to 3: (L/mol)^(order - 1) per time.
bool ProcedureReader::rate_constant_unit(const InputSpec& input, const UnitValue& unit) const {
  if (input.type.tag() != InputType::Number || !input.meaning.starts_with("rate constant")) return false;
  const auto exponent = [&](Dimension d) { return unit.exponent(d); };
  if (!(exponent(Dimension::Time) == Rational{-1, 1})) return false;
  const Rational amount = exponent(Dimension::Amount), length = exponent(Dimension::Length);
  if (amount.den != 1 || length.den != 1 || length.num != -3 * amount.num || amount.num < -2 || amount.num > 1)
    return false;
  for (Dimension d : {Dimension::Mass, Dimension::Current, Dimension::Temperature, Dimension::LuminousIntensity,
                      Dimension::Angle})
    if (!(exponent(d) == Rational{})) return false;
  return true;
}

// `i`: the token that names the input, the symbol or the mark of the standard state after it.
std::optional<RawInput> ProcedureReader::statement_value(const InputSpec& input, std::size_t i, std::size_t v) {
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
      // "k1 = 1.2e-3 s^-1" where k1 is a rate constant taken in the answer's units: every rate
      // constant of the question in one unit, as the ratio of two of them needs.
      if (!unread && rate_constant_unit(input, unit->unit)) {
        if (rate_unit_ && !(rate_unit_->second == unit->unit)) {
          value_doubt("the question gives " + rate_unit_->first + " and " + input.symbol +
                          " in two units, and this capability takes them in one",
                      input.symbol);
          return std::nullopt;
        }
        if (!rate_unit_) rate_unit_.emplace(input.symbol, unit->unit);
        for (std::size_t k = 1; k <= unit->token_count; ++k) used_[v + k] = true;
        return with_evidence(input, {v, v + unit->token_count, i}, RawInput::floating(t.value));
      }
      // "pKa = 4.76 mol".
      value_doubt("the question writes " + input.symbol + " with a unit ('" +
                      quoted_tokens(tokens_, v + 1, unread ? v + 1 : v + unit->token_count) + "'), but this capability takes " +
                      input.symbol + " as a number alone",
                  input.symbol);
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

// Lists in brackets ("[1, 2, 3]") and, for a capability of lists, runs of numbers ("1, 2, 3 and 4").
void ProcedureReader::find_lists() {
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

// Numbers written one after another with "," and "and" between them ("1, 2, 3 and 4").
std::vector<std::size_t> ProcedureReader::number_run(std::size_t p) const {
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

// Each list on the list input the words before it name, else on the next one in the inputs' order.
void ProcedureReader::place_lists() {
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

}  // namespace qv::ask
