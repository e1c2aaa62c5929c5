// What the question says beside its values, held against the capability: words of other
// capabilities, the siblings it must tell itself from, the solute and the cell it names, the things
// its values are of, the states its words give them, its clauses, the checks of the question as a
// whole, where a change starts and the volume a dilution reaches. Then the values those take off
// their inputs, and the judgement of each number.
#include "ask/procedure_reader_internal.hpp"

#include <array>

#include "ask/solute_words_internal.hpp"
#include "ask/value_words_internal.hpp"
#include "ask/whole_question_internal.hpp"

namespace qv::ask {

namespace {

constexpr std::size_t kSiblingsCompared = 64;

constexpr std::array<std::string_view, 30> kOperationWords = {
    "divided", "divide",   "ratio",   "times",    "plus",       "minus",    "multiplied", "multiply",
    "product", "squared",  "square",  "root",     "twice",      "double",   "triple",     "half",
    "adding",  "add",      "subtract", "subtracting", "difference", "quotient", "reciprocal", "inverse",
    "percent", "percentage", "fraction", "proportion", "total",   "combined"};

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

// A word written as a symbol of the capability's own, of an input or an output.
bool names_own_symbol(const Procedure& procedure, const Token& t) {
  const auto same = [&](const std::string& symbol) { return text::lower_case(symbol) == t.lower; };
  return std::any_of(procedure.inputs.begin(), procedure.inputs.end(), [&](const InputSpec& in) { return same(in.symbol); }) ||
         std::any_of(procedure.outputs.begin(), procedure.outputs.end(), [&](const OutputSpec& o) { return same(o.symbol); });
}

}  // namespace

// A formula written where the capability takes one ("How many moles of NaCl are in ...") or counts
// what one formula unit holds ("the molar solubility of AgCl"): the thing it is about, whether or not
// the reader places it.
bool ProcedureReader::formula_taken(std::size_t k) const {
  if (!takes_formula_)
    takes_formula_ = std::any_of(procedure_.inputs.begin(), procedure_.inputs.end(), [](const InputSpec& in) {
      return (in.type.tag() == InputType::Text && in.meaning.find("formula") != std::string::npos) ||
             in.meaning.find("per formula unit") != std::string::npos;
    });
  return *takes_formula_ && k < tokens_.size() && tokens_[k].kind == TokenKind::Word && written_in_element_symbols(tokens_[k].written);
}

// The words of the question that name another capability's quantities or operations: a word in
// capitals, a word of the asking sentence that is rare in the index, and an operation.
void ProcedureReader::foreign_words() {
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
  const bool two = takes_solutes_ && takes_two_substances(procedure_.inputs);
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
  // The gas a capability of gases is asked about ("0.500 mol of N2", "the He molecules") is its own
  // thing, not a word of another capability; the checks of the question as a whole hold it to a gas.
  const bool of_gases = procedure_.topic.starts_with("gases");
  const auto gas_named = [&](std::size_t k) {
    return (of_gases && (substance_word(tokens_, k, tokens_[k].lower) || written_in_element_symbols(tokens_[k].written))) ||
           formula_taken(k);
  };
  // A unit read after a number ("mol/L", "torr", "kPa") is the reader's own, not a foreign word.
  for (std::size_t k = 0; k < tokens_.size(); ++k) {
    const Token& t = tokens_[k];
    if (in_unit_[k] || !written_in_capitals(t) || known_solute(k) || gas_named(k)) continue;
    const std::string w = normalize_token(t.lower);
    // "T2 = T1 + 15 °C" names this capability's own input, however the value is written.
    if (names_own_symbol(procedure_, t)) continue;
    if (index_.idf.contains(w) && !own(w)) return foreign(w);
  }
  const VerbRange range = facts_->asking_verb;
  for (std::size_t k = range.verb; k < range.end && k < tokens_.size(); ++k) {
    const Token& t = tokens_[k];
    if (in_unit_[k] || known_solute(k) || gas_named(k)) continue;
    if (t.kind == TokenKind::Punct && (t.written == "/" || t.written == "+" || t.written == "*" || t.written == "|"))
      return foreign(t.written);
    if (t.kind != TokenKind::Word) continue;
    const bool capitals = written_in_capitals(t);
    if (!capitals && t.lower.find('-') != std::string::npos && harmless_word(tokens_, k, t.lower) &&
        !substance_word(tokens_, k, t.lower))
      continue;
    for (std::string_view part : split_at(t.lower, '-')) {
      const std::string piece = normalize_token(without_apostrophes(part));
      if (is_stop_word(piece) || char_count(piece) < 2) continue;
      if (!capitals && !among(kOperationWords, piece) && harmless_word(tokens_, k, std::string(without_apostrophes(part))))
        continue;
      // "the new volume": the final state, in the words of a capability of two states.
      if (piece == "new" && own("final")) continue;
      if ((capitals || among(kOperationWords, piece)) && !own(piece)) return foreign(piece);
      // "warmed", "heated": a verb of the capability's own, in its past form.
      const auto own_verb = [&] {
        return piece.size() > 4 && piece.ends_with("ed") &&
               (own(piece.substr(0, piece.size() - 2)) || own(piece.substr(0, piece.size() - 1)));
      };
      if (idf(piece) >= rarity_ && !own(piece) && !own_verb()) return foreign(piece);
    }
  }
}

void ProcedureReader::siblings() {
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
      std::string text = "the question does not say '" + telling.front() + "', which tells this capability from " + sibling->name;
      // Of the kind of substance, unless the question names a solute of this capability's kind or
      // writes its constant ("Kb = 4.4e-4" of a base).
      if (names_a_solute_kind(telling.front()) && !takes_a_named_solute(tokens_, solutes_, procedure_.name) &&
          !writes_constant_of_kind(tokens_, telling.front()))
        reading_.other_substance.push_back(text);
      doubt(std::move(text));
      return;
    }
  }
}

// What the question says its solute is agrees with what the capability takes: formic acid is no
// strong acid, and sodium benzoate no acid. A solute of another kind makes another capability's
// question.
void ProcedureReader::named_solute() {
  if (!takes_solutes_) return;
  titrated_pair_named();
  WordSet own = content_word_set(procedure_.name);
  for (const InputSpec& in : procedure_.inputs) add_content_words(own, in.meaning);
  for (const OutputSpec& out : procedure_.outputs) add_content_words(own, out.meaning);
  std::optional<SoluteDoubt> d = solute_doubt(tokens_, solutes_, procedure_.name, own);
  if (!d) return;
  // A named solute of another kind makes the reading no rival of one that fits; a word of another
  // kind makes the question another substance's where it names none the capability takes.
  if (d->other_solute) reading_.unfit = true;
  if (d->other_solute || !takes_a_named_solute(tokens_, solutes_, procedure_.name))
    reading_.other_substance.push_back(d->text);
  doubt(std::move(d->text));
}

// "25.0 mL of 0.20 M HCl is diluted to 100.0 mL. What is the pH?": a titration of an acid by a base
// is the question's only where it names both, by a solute or a word of its kind, or speaks of a
// titration; a lone acid or base is another substance's question than a titration's.
void ProcedureReader::titrated_pair_named() {
  const std::string name = text::lower_case(procedure_.name);
  if (name.find("titration") == std::string::npos) return;
  static constexpr auto kTitrationWords = std::to_array<std::string_view>(
      {"titrate", "titrated", "titrates", "titrating", "titration", "titrant", "neutralize", "neutralized",
       "neutralizes", "neutralise", "neutralised", "neutralises", "equivalence"});
  static constexpr auto kBaseWords = std::to_array<std::string_view>({"base", "bases", "hydroxide", "alkali"});
  static constexpr auto kAcidWords = std::to_array<std::string_view>({"acid", "acids"});
  bool acid = false, base = false;
  for (const Solute& s : solutes_) {
    acid = acid || s.kind == SoluteClass::Acid;
    base = base || s.kind == SoluteClass::Base;
  }
  for (const Token& t : tokens_) {
    if (word_among(t, kTitrationWords)) return;
    acid = acid || word_among(t, kAcidWords);
    base = base || word_among(t, kBaseWords);
  }
  const bool takes_both = name.find("acid") != std::string::npos && name.find("base") != std::string::npos;
  if (!takes_both || (acid && base)) return;
  std::string text = std::string("the question names no ") + (acid ? "base" : "acid") +
                     " and no titration, and this capability titrates an acid with a base";
  reading_.other_substance.push_back(text);
  doubt(std::move(text));
}

// "0.010 M NaOH, which releases 2 hydroxide ions per formula unit": a count stated against the one
// the named base has says two things at once.
void ProcedureReader::hydroxide_count_agrees() {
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
void ProcedureReader::half_cell_potential() {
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

// A value goes on an input only when it is written with the thing the input describes: "The
// specific heat of copper is 0.385" is no value of the water warmed. Where the question gives the
// asked thing's own value too, that one goes on the input and the other's is left off.
void ProcedureReader::values_of_their_things() {
  for (OwnerDoubt& d : placed_at_.empty() ? std::vector<OwnerDoubt>{}
                                          : owner_doubts(tokens_, procedure_, solutes_, placed_at_, asked_span(), owner_setting())) {
    if (d.asked && place_instead(d, d.container ? &*d.asked : nullptr)) continue;
    value_doubt(std::move(d.text), d.symbol);
  }
  // Another thing's value left off where the asked thing's own is not given: the doubt says whose it
  // is, whether or not any other value was placed.
  for (const auto& [symbol, text] : left_off_)
    if (std::find(reading_.needs.begin(), reading_.needs.end(), symbol) != reading_.needs.end()) value_doubt(text, symbol);
  // "a solution that freezes at 2.80 °C": a temperature the question gives as a point, which is no
  // change an input of a difference takes.
  for (const auto& [q, symbol] : placed_at_) {
    if (q == 0 || !is_word(tokens_, q - 1, "at")) continue;
    const InputSpec* in = input_with_symbol(procedure_.inputs, symbol);
    const auto kind = in ? model_.kinds.find(in->kind) : model_.kinds.end();
    if (kind == model_.kinds.end() || !kind->second.difference) continue;
    const std::optional<UnitReading> unit = read_unit_words(tokens_, q);
    value_doubt("the question gives " + quoted_tokens(tokens_, q, q + (unit ? unit->token_count : 0)) +
                    " as a temperature it is at, and " + symbol + " is a change",
                symbol);
  }
  // "its gauge reads 50.0 kPa": a word in the value's own clause changes what it measures.
  for (const auto& [q, symbol] : facts_->qualified ? placed_at_ : std::map<std::size_t, std::string>{}) {
    const TokenSpan clause = clause_of_value(tokens_, q);
    for (std::size_t k = clause.first; k < clause.end; ++k)
      if (tokens_[k].kind == TokenKind::Word && value_word_class(tokens_[k].lower) == ValueWordClass::Qualifier)
        value_doubt("the question says '" + tokens_[k].written + "', which changes what " + symbol + " measures", symbol);
  }
}

// The one number no input took that the same judgement of owners gives no doubt on the doubted
// input, placed there in the place of the doubted number (another thing's). False, and nothing changes, when there
// is none or more than one.
bool ProcedureReader::place_instead(const OwnerDoubt& doubt, const ThingName* named) {
  const std::size_t q = doubt.position;
  const std::string& symbol = doubt.symbol;
  const InputSpec* in = input_with_symbol(procedure_.inputs, symbol);
  if (!in || kind_class(*in) != KindClass::Dimensioned || !placed_at_.contains(q)) return false;
  std::optional<std::size_t> found;
  for (std::size_t r = 0; r < tokens_.size(); ++r) {
    if (tokens_[r].kind != TokenKind::Number || r == q || placed_at_.contains(r) || !doubted_[r] || used_[r] ||
        apart_.contains(r) || in_unit_[r])
      continue;
    const std::optional<UnitReading> unit = read_unit_words(tokens_, r);
    // Beside a container's own value, only a value its words give to what the container holds.
    if (!unit || !unit_fits(*in, unit) || (named && !value_of_thing(tokens_, r, *named)) || diluted_to(tokens_, r) ||
        diluted_until(tokens_, r))
      continue;
    std::map<std::size_t, std::string> swapped = placed_at_;
    swapped.erase(q);
    swapped[r] = symbol;
    const std::vector<OwnerDoubt> doubts = owner_doubts(tokens_, procedure_, solutes_, swapped, asked_span(), owner_setting());
    if (std::any_of(doubts.begin(), doubts.end(), [&](const OwnerDoubt& d) { return d.position == r || d.symbol == symbol; }))
      continue;
    if (found) return false;
    found = r;
  }
  if (!found) return false;
  const std::optional<UnitReading> unit = read_unit_words(tokens_, *found);
  const RawInput value = quantity_input(*in, tokens_[*found], *unit);
  placed_at_.erase(q);
  placed_at_[*found] = symbol;
  used_[*found] = true;
  doubted_[*found] = false;
  used_[q] = true;  // left off as another thing's, not a value the reader failed to place
  for (const TokenSpan clause : {clause_of_value(tokens_, *found), clause_of_value(tokens_, q)})
    for (std::size_t k = clause.first; k < clause.end; ++k) stated_[k] = true;
  if (reading_.unplaced > 0) --reading_.unplaced;
  given_.insert_or_assign(symbol, value);
  for (auto& input : reading_.inputs)
    if (input.first == symbol) input.second = value;
  std::erase_if(reading_.written, [&](const auto& w) { return w.first == symbol; });
  return true;
}

// The words around each value and two-state symbol agree with the state and the quantity its input
// takes (the asked quantity and the units are not read).
void ProcedureReader::values_of_their_state() {
  std::vector<bool> skipped = in_unit_;
  const TokenSpan asked = asked_span();
  for (std::size_t k = asked.first; k < asked.end && k < skipped.size(); ++k) skipped[k] = true;
  WordSet own = content_word_set(procedure_.name);
  for (const OutputSpec& out : procedure_.outputs) add_content_words(own, out.meaning);
  for (const StateDoubt& d : state_word_doubts(tokens_, procedure_.inputs, placed_at_, skipped, own))
    for (const std::string& symbol : d.symbols) value_doubt(d.text, symbol);
}

// Every clause is a placed statement, the asked quantity, or words that change nothing.
void ProcedureReader::account_for_clauses() {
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
  const auto second_kind = [&](const std::string& symbol) {
    const InputSpec* in = input_with_symbol(procedure_.inputs, symbol);
    return in && (one_state_ || declared_state(*in) == ValueState::Second) ? in->kind : std::string();
  };
  for (const auto& placed : placed_at_) second_state[placed.first] = second_kind(placed.second);
  // "is heated to T2 = 360 K": the symbol stated with its value.
  for (std::size_t k = 0; k + 1 < tokens_.size(); ++k)
    if (tokens_[k + 1].written == "=")
      if (const InputSpec* in = input_named_by(procedure_.inputs, tokens_[k])) second_state[k] = second_kind(in->symbol);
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

// The checks of the question as a whole, which the documented questions' readings pass as well.
void ProcedureReader::whole_question() {
  std::vector<PlacedValue> placed;
  for (const auto& [q, symbol] : placed_at_) {
    const std::optional<UnitValue>& unit = unit_of_[q];
    const double x = tokens_[q].value;
    placed.push_back({symbol, q, unit ? x * unit->scale + unit->offset : percent_after(q) ? x / 100.0 : x});
  }
  const std::size_t before = reading_.doubts.size();
  for (WholeQuestionDoubt& d : whole_question_doubts(tokens_, procedure_, terms().two_state_kinds, placed)) {
    if (d.other_substance) reading_.other_substance.push_back(d.text);
    if (d.symbol.empty()) {
      doubt(std::move(d.text));
    } else {
      value_doubt(std::move(d.text), d.symbol);
    }
  }
  reading_.contradictions = reading_.doubts.size() - before;
}

// One judgement of each number: a value in a clause the reader quotes is not placed (its words
// were still read with the others, as what the question says of its process).
void ProcedureReader::unplace_quoted() {
  std::vector<std::size_t> quoted;
  for (const auto& placed : placed_at_)
    if (clauses_.quoted[placed.first]) quoted.push_back(placed.first);
  for (std::size_t q : quoted) unplace(q);
}

// "m = 60.0 g (the mass of the calorimeter cup)": words in parentheses after a placed value that
// describe it, rather than state another value, may make it the value of something else.
void ProcedureReader::unplace_described() {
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
}

// A clause that changes a value or the conditions may change any value its words do not name: the
// numbers placed by their unit alone go back to not placed, and their inputs to the needs.
void ProcedureReader::unplace_by_kind(const std::string& change) {
  for (std::size_t q : by_kind_) {
    if (!placed_at_.contains(q)) continue;
    unplace(q);
    apart_.emplace(q, change);
    ++reading_.unplaced;
  }
}

void ProcedureReader::judge_numbers() {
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
    // A number no input took is named as another thing's where its words say so, so that a note on an
    // empty row does not offer it ("Gas B: 2.50 atm" beside the pressure of gas A).
    // A plain one only in a reading of the asked result, whose rows a page shows for it; one whose
    // owner the reader could not tell in any reading, whose rows a link may show.
    if ((reading_.target && (use == NumberUse::Plain || (use == NumberUse::Doubted && reason.empty()))) ||
        (use == NumberUse::Doubted && reason.starts_with(kWhoseNotSaid)))
      if (std::string other = another_things_value(q, *unit); !other.empty()) {
        use = NumberUse::Doubted;
        reason = std::move(other);
      }
    reading_.numbers.push_back({q, use, use == NumberUse::Placed ? placed->second : std::string(), std::move(reason)});
  }
}

// The owner judgement's doubt on the number at `q` had it gone on an input its unit fits (the empty
// ones first), with the number in the place of that input's symbol: "the question gives 2.50 atm
// of gas B; it asks about gas A". Empty where the judgement finds it the asked thing's, no input fits
// or the asking words name no thing.
std::string ProcedureReader::another_things_value(std::size_t q, const UnitReading& unit) const {
  // Only where the asking words name the thing asked about: "the pressure of gas A".
  const std::optional<ThingName>& asked = owner_setting().asked(asked_span());
  if (!asked || asked->anaphor || asked->indefinite) return {};
  std::vector<const InputSpec*> fits;
  for (const InputSpec& in : procedure_.inputs)
    if (kind_class(in) == KindClass::Dimensioned && unit_fits(in, unit)) fits.push_back(&in);
  std::stable_partition(fits.begin(), fits.end(), [&](const InputSpec* in) { return !given_.contains(in->symbol); });
  for (const InputSpec* in : fits) {
    // The number alone: a doubt that names the asked thing rests on the asking words, not on the other values.
    for (const OwnerDoubt& d : owner_doubts(tokens_, procedure_, solutes_, {{q, in->symbol}}, asked_span(), owner_setting())) {
      if (d.position != q || !d.asked) continue;
      const std::string symbol = "gives " + in->symbol + " of ";
      const std::size_t at = d.text.find(symbol);
      if (at == std::string::npos) continue;
      std::string whose = d.text.substr(at + symbol.size());
      // "The KOH flask holds 14.0 g": of what another vessel holds, not of the asked thing.
      if (d.container) {
        const std::size_t holds = whose.find(kNotOfWhatItHolds);
        if (holds == std::string::npos) continue;
        whose = whose.substr(0, holds) + "; it asks about " + thing_text(tokens_, *d.asked);
      }
      return d.text.substr(0, at) + "gives " + quoted_tokens(tokens_, q, q + unit.token_count) + " of " + whose;
    }
  }
  return {};
}

// A number the words tie to no input is plainly a value of its own only when it was counted as not
// placed, is no change, bound, range or sign in words, stands in a clause of listed words only, and
// is not stated as the value of something ("The room is 50 m^3", "the swing is 60 K") or of a state
// ("heated to 360 K", "cooled from 360 K"): then no other words of the question speak of it.
bool ProcedureReader::plain_unplaced(std::size_t q, const UnitReading& unit) const {
  if (!doubted_[q] || used_[q] || relative_[q] || unread_unit_after(tokens_, q, unit)) return false;
  if (q < clauses_.unaccounted.size() && clauses_.unaccounted[q]) return false;
  return plain_words(q, unit.token_count, false);
}

// "if the temperature is doubled from 273 K": in a capability of one state, a value the question
// gives as where a change starts is not the value of the state it asks about.
void ProcedureReader::values_before_a_change() {
  if (!one_state_) return;
  for (const auto& [q, symbol] : placed_at_) {
    if (q == 0 || !is_word(tokens_, q - 1, "from")) continue;
    std::size_t first = q - 1;
    while (first > 0 && q - first < 4 && tokens_[first - 1].kind == TokenKind::Word && !is_sentence_end(tokens_[first - 1]))
      --first;
    value_doubt("the question gives where a change of " + symbol + " starts ('" +
                    quoted_tokens(tokens_, first, after_value(tokens_, q) - 1) +
                    "'), not its value; give " + symbol,
                symbol);
  }
}

// "Water is added to 20.0 mL of 3.0 M HCl until the volume is 60.0 mL": the volume a dilution
// reaches is no value of a capability that takes no dilution (its 20.0 mL was the solution's).
void ProcedureReader::values_a_dilution_reaches() {
  // A dilution takes a volume or a concentration in two states (V1 and V2, c1 and c2).
  for (const InputSpec& in : procedure_.inputs)
    if (declared_state(in) != ValueState::None && (in.kind == "volume" || in.kind == "molar_concentration")) return;
  std::vector<std::pair<std::size_t, std::string>> reached;
  for (const auto& [q, symbol] : placed_at_)
    if (diluted_to(tokens_, q) || diluted_until(tokens_, q)) reached.emplace_back(q, symbol);
  for (const auto& [q, symbol] : reached) {
    const std::string text = "the question dilutes a solution to " + quoted_tokens(tokens_, q, after_value(tokens_, q) - 1) +
                             ", which this capability does not take";
    unplace(q);
    apart_.emplace(q, text);
    reading_.change_doubts.push_back(text);
    value_doubt(text, symbol);
  }
}

// "10.0 mL of 0.50 M HCl is mixed with 40.0 mL of water", "25.0 mL of 0.20 M HA and 75.0 mL of 0.10 M
// NaA are mixed": in a capability of concentrations and no volume, the volumes of what is mixed (two
// of them, or one of water) say that the concentrations the question gives are not the mixture's.
void ProcedureReader::concentrations_of_a_mixture() {
  const auto of_kind = [&](std::string_view kind) {
    return std::any_of(procedure_.inputs.begin(), procedure_.inputs.end(), [&](const InputSpec& in) { return in.kind == kind; });
  };
  if (of_kind("volume") || !of_kind("molar_concentration")) return;
  const auto doubt_concentrations = [&](const std::string& text) {
    bool concerns = false;
    for (const InputSpec& in : procedure_.inputs) {
      if (in.kind != "molar_concentration" || !given_.contains(in.symbol)) continue;
      concerns = true;
      value_doubt(text, in.symbol);
    }
    if (concerns) reading_.change_doubts.push_back(text);
  };
  // "A buffer of 0.10 M HX and 0.20 M NaX is diluted tenfold": the mixture of two solutes diluted,
  // which the capability does not take.
  static constexpr auto kDiluting = std::to_array<std::string_view>({"diluted", "dilute", "dilutes", "diluting", "dilution"});
  if (terms().takes_two_solutes) {
    for (const Token& t : tokens_) {
      if (!word_among(t, kDiluting)) continue;
      doubt_concentrations("the question dilutes the mixture ('" + t.written + "'), which this capability does not take");
      return;
    }
  }
  static const UnitValue litre = *parse_question_unit("L").value;
  static constexpr auto kFilling = std::to_array<std::string_view>({"mark", "filled", "fill", "fills", "made", "brought", "topped"});
  static const UnitValue mole = *parse_question_unit("mol").value;
  static const UnitValue gram = *parse_question_unit("g").value;
  // What else goes into the vessel: water, a dilution or filling to it, an amount or a mass added;
  // looked for only where a volume asks it.
  std::optional<bool> fills;
  const auto fills_a_vessel = [&] {
    if (fills) return *fills;
    fills = std::any_of(tokens_.begin(), tokens_.end(), [](const Token& t) {
      return word_among(t, kDiluting) || word_among(t, kFilling) || t.lower == "water";
    });
    for (std::size_t q = 0; q < tokens_.size() && !*fills; ++q)
      if (const std::optional<UnitValue>& unit = unit_of_[q]) *fills = unit->exponents == mole.exponents || unit->exponents == gram.exponents;
    return *fills;
  };
  std::vector<std::string> written;
  std::size_t solutions = 0;  // of the volumes written, those no vessel's size
  bool water = false;
  for (std::size_t q = 0; q < tokens_.size(); ++q) {
    if (tokens_[q].kind != TokenKind::Number || placed_at_.contains(q) || apart_.contains(q)) continue;
    const std::optional<UnitReading> unit = read_unit_words(tokens_, q);
    if (!unit || unit->unit.exponents != litre.exponents) continue;
    const std::size_t after = q + unit->token_count + 1;
    // "A 2.00 L bottle holds 0.750 L of 0.20 M HCl": a vessel's own size mixes nothing, unless the
    // question dilutes or fills to it ("filled to the mark"), names water, or adds an amount or a mass.
    const bool size = after < tokens_.size() && tokens_[after].kind == TokenKind::Word && names_apparatus(tokens_[after].lower);
    if (size && !fills_a_vessel()) continue;
    solutions += size ? 0 : 1;
    written.push_back(quoted_tokens(tokens_, q, q + unit->token_count));
    water = water || (is_word(tokens_, after, "of") && (is_word(tokens_, after + 1, "water") ||
                                                        (is_word(tokens_, after + 2, "water") && is_word(tokens_, after + 1, "distilled"))));
  }
  // "0.100 L of 0.30 M KOH ... is filled to the top with water": one solution and what fills it up
  // ("A 2.00 L bottle is filled with 0.20 M HCl" fills it with the solution itself).
  if (written.size() < 2 && !water && !(solutions == 1 && fills_a_vessel())) return;
  doubt_concentrations("the question gives the volume" + std::string(written.size() == 1 ? " " : "s ") +
                       text::join_texts(written, " and ") + " of what it mixes, so the concentrations it gives are not the mixture's");
}

}  // namespace qv::ask
