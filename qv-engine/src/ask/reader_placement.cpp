// Stated numbers placed on the typed inputs: by the words around them (each input's own words, the
// substance a value of two substances is written with), then, for a number no words tie to an input,
// by its unit alone. A number keeps its input only on the plain evidence of its own words: a change,
// a multiple, a fraction or a term of an expression ("raised by 60 K", "5 times") and a number whose
// words do not plainly give it as the value ("T2 > 360 K") are set apart with a doubt that quotes
// them. Then the options the question writes, the count of hydroxide ions its named base gives, and
// the inputs still needed.
#include "ask/procedure_reader_internal.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

#include "ask/value_words_internal.hpp"

namespace qv::ask {

namespace {

constexpr float kNumberRatio = 1.5f;
// The score of a value on the input of the substance it is written with: above any words' score.
constexpr float kOwnedScore = 1000.0f;

// "10.0 mL of KOH", "0.100 M NaOH": a base, acid or salt named right after a value says what the
// value is of, as its kind's word would ("10.0 mL of base").
void add_substance_words(const Tokens& tokens, const std::vector<Solute>& solutes, std::vector<ContextWord>& context,
                         std::size_t end) {
  const std::size_t named = is_word(tokens, end + 1, "of") ? end + 2 : end + 1;
  for (const Solute& s : solutes) {
    if (s.first != named || s.owns_constant) continue;
    const std::string_view word = s.kind == SoluteClass::Base ? "base" : s.kind == SoluteClass::Acid ? "acid" : "salt";
    context.push_back({std::string(word), 1.5f});
  }
}

// "from 10.0 L to 7.5 L": the two values of one quantity in the order of its states.
bool from_to(const Tokens& tokens, const StatedValue& a, const StatedValue& b) {
  const std::size_t end = a.position + a.unit->token_count;
  return a.position > 0 && is_word(tokens, a.position - 1, "from") && b.position == end + 2 &&
         is_word(tokens, end + 1, "to");
}

// Words that state a value of what stands before them, or lead to the value of a state.
constexpr auto kStatesAValue = std::to_array<std::string_view>({
    "is", "was", "are", "were", "be", "equals", "equal", "reaches", "becomes", "to", "from", "by"});
// Of them, those that state a value without a change.
constexpr auto kLinkingVerbs = std::to_array<std::string_view>({"is", "was", "are", "were", "equals"});
constexpr auto kApproximately = std::to_array<std::string_view>({
    "about", "approximately", "around", "roughly", "nearly", "some"});

}  // namespace

bool ProcedureReader::compatible(const StatedValue& s, const InputSpec& input) const {
  if (s.unit_unread || !unit_fits(input, s.unit)) return false;
  if (input.type.tag() == InputType::Integer) {
    const double x = tokens_[s.position].value;
    if (std::isnan(x) || std::trunc(x) != x || s.percent) return false;
  }
  return true;
}

void ProcedureReader::place_stated_numbers() {
  StatedValues stated;
  for (std::size_t q = 0; q < tokens_.size(); ++q) {
    // The digits of a unit's exponent ("m^2", "s-1", "M^-1 s^-1") are no values.
    if (tokens_[q].kind != TokenKind::Number || used_[q] || (q > 0 && tokens_[q - 1].written == "^") ||
        in_unit_[q] || unit_exponent_digit(tokens_, q) || request_number(tokens_, q))
      continue;
    // "Ba(OH)2", "1,2-dibromoethane": the name's own numbers.
    if (part_of_a_name(tokens_, q)) {
      used_[q] = true;
      continue;
    }
    StatedValue s{q, read_unit_words(tokens_, q), percent_after(q), {}};
    s.unit_unread = unread_unit_after(tokens_, q, s.unit);
    s.context = content_words_before(tokens_, q, s.last() - q);
    add_substance_words(tokens_, solutes_, s.context, s.last());
    stated.push_back(std::move(s));
  }
  if (stated.empty()) return;
  const Inputs open = numeric_input_filter(procedure_.inputs, filled());
  std::vector<std::vector<float>> scores;
  for (const StatedValue& s : stated) {
    std::vector<float> row;
    for (const InputSpec* in : open)
      row.push_back(compatible(s, *in) ? overlap_score(s.context, input_words(*in), index_.idf) : 0.0f);
    scores.push_back(std::move(row));
  }
  const Roles roles = substance_roles(procedure_.inputs, open);
  std::vector<OwnedValue> owners;
  for (std::size_t r = 0; r < stated.size(); ++r) owners.push_back(score_by_owner(stated[r], open, roles, scores[r]));
  SlotMatching matching;
  if (open.empty()) {
    for (std::size_t r = 0; r < stated.size(); ++r) matching.open_rows.push_back(r);
  } else {
    matching = greedy_slot_matching(scores, kNumberRatio);
  }
  leave_off_others_values(stated, open, matching);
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
    // "goes from 22.0 °C to 28.8 °C": the two states of one quantity, whatever the words before.
    if (std::any_of(stated.begin(), stated.end(), [&](const StatedValue& other) {
          return s.unit && other.unit && (from_to(tokens_, s, other) || from_to(tokens_, other, s));
        }))
      continue;
    const float own = overlap_score(s.context, input_words(in), index_.idf);
    // Not the words in parentheses after it: "0.10 M HCN solution (Ka = 4.9e-10)" states Ka there.
    const std::vector<ContextWord> context =
        content_words_before(tokens_, s.position, s.last() - s.position, asked, false, &in_unit_);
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

// The scores of a value on the inputs of two substances: on its own substance's input when it is
// written with one ("25.0 mL of 0.10 M NaOH"), whatever other words stand near it ("is added to");
// otherwise by the words of a role alone ("10.0 mL of base"), never by a verb or by elimination.
OwnedValue ProcedureReader::score_by_owner(const StatedValue& s, const Inputs& open, const Roles& roles,
                                           std::vector<float>& row) const {
  const auto owned = std::find_if(roles.begin(), roles.end(), [](const auto& r) { return r.has_value(); });
  if (owned == roles.end()) return {};
  // "the pH before 18.0 mL of NaOH has been added": a value of a mixing that has not happened.
  if (before_mixing(tokens_, s.position)) {
    for (std::size_t c = 0; c < open.size(); ++c)
      if (roles[c]) row[c] = 0.0f;
    return {};
  }
  OwnedValue value{value_owner(tokens_, solutes_, s.position, s.last() + 1), std::nullopt};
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

// A value of a kind two substances share that found no input stays off the form, with a doubt that
// says why: the question does not say whose it is, or gives its substance's value twice.
void ProcedureReader::set_apart_unowned_values(const StatedValues& stated, const Inputs& open, const Roles& roles,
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
    const std::string value = quoted_tokens(tokens_, s.position, s.last());
    std::string text;
    // "... and then diluted to 100.0 mL": the mixture made up to another volume, which a capability of
    // its two parts does not take; each part's volume is then no longer the whole of the mixture's.
    if (std::string made_up = kind == "volume" ? mixture_made_up(tokens_, s.position, s.last(), value) : std::string();
        !made_up.empty()) {
      text = std::move(made_up);
      set_apart(s.position, text);
      reading_.change_doubts.push_back(text);
      for (const InputSpec& in : procedure_.inputs)
        if (in.kind == kind && input_role(in.meaning)) value_doubt(text, in.symbol);
      return true;
    }
    if (before_mixing(tokens_, s.position)) {
      text = "the question asks about the state before " + value + " is added";
      set_apart(s.position, text);
      doubt(text);
      return true;
    }
    // Two concentrations of one input that differ ("0.100 M" and "0.200 M" of the base) are two
    // solutions, which the capability does not take as one; two volumes of one solution add up.
    const bool differ = kind == "molar_concentration" && std::any_of(stated.begin(), stated.end(), [&](const StatedValue& t) {
      const std::size_t other = static_cast<std::size_t>(&t - stated.data());
      return other != row && owners[other].role && owners[other].role == owners[row].role && t.unit && s.unit &&
             t.unit->unit.exponents == s.unit->unit.exponents &&
             tokens_[t.position].value * t.unit->unit.scale != tokens_[s.position].value * s.unit->unit.scale;
    });
    text = unowned_value_doubt(tokens_, solutes_, procedure_.inputs, kind, symbols, owners[row], value, differ, s.position);
    set_apart(s.position, text);
    doubt(text);
    return true;
  });
}

// The tokens of a placed number's statement: the word that names its input, the words that link
// or lead to it, the number and its unit.
void ProcedureReader::mark_statement(const StatedValue& s, const InputSpec& in) {
  // "which releases 2 hydroxide ions per formula unit": the number, the input's meaning after it
  // and the verb that gives it, "which" or "that" with it.
  if (const std::optional<std::size_t> counted = s.unit || s.percent ? std::nullopt : counted_by_meaning(tokens_, s.position, in.meaning)) {
    std::size_t first = s.position;
    if (first > 0 && tokens_[first - 1].kind == TokenKind::Word) --first;
    if (first > 0 && (is_word(tokens_, first - 1, "which") || is_word(tokens_, first - 1, "that"))) --first;
    for (std::size_t k = first; k < *counted; ++k) stated_[k] = true;
    return;
  }
  const std::size_t end = s.last();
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

// One number left without word evidence goes on the one required pure-number input left, when
// that input names nothing specific and no output is named next to the number.
// A value no input took whose own clause gives it to another thing than the one asked about, on
// every input it could go on, is left off: the question gives it beside the asked thing's own
// ("The specific heat of copper is 0.385 J/(g·°C) and that of water is 4.184 J/(g·°C)").
void ProcedureReader::leave_off_others_values(const StatedValues& stated, const Inputs& open, SlotMatching& matching) {
  // Beside the asked thing's own values another's is one or two; a reading that leaves more open is
  // not the question's.
  if (matching.open_rows.empty() || matching.open_rows.size() > 2) return;
  std::map<std::size_t, std::string> placed = placed_at_;
  for (const auto& [row, column] : matching.pairs) placed[stated[row].position] = open[column]->symbol;
  const TokenSpan asked = asked_span();
  std::erase_if(matching.open_rows, [&](std::size_t row) {
    const std::size_t q = stated[row].position;
    if (used_[q] || relative_[q]) return false;
    std::vector<std::pair<std::string, std::string>> doubted;  // input symbol, the doubt
    // One input the value fits stands for all: whose it is does not hang on which.
    for (const InputSpec* in : open) {
      if (!compatible(stated[row], *in) || !doubted.empty()) continue;
      std::map<std::size_t, std::string> tried = placed;
      tried[q] = in->symbol;
      const std::vector<OwnerDoubt> doubts = owner_doubts(tokens_, procedure_, solutes_, tried, asked, owner_setting());
      // A container's own value beside another is no value left off: "weighs 50.000 g empty and 51.250 g
      // when filled".
      const auto of_another = std::find_if(doubts.begin(), doubts.end(), [&](const OwnerDoubt& d) { return d.position == q && d.asked && !d.container; });
      if (of_another == doubts.end()) return false;
      doubted.emplace_back(in->symbol, of_another->text);
    }
    if (doubted.empty()) return false;
    left_off_.insert(left_off_.end(), doubted.begin(), doubted.end());
    used_[q] = true;
    const TokenSpan clause = clause_of_value(tokens_, q);
    for (std::size_t k = clause.first; k < clause.end; ++k) stated_[k] = true;
    return true;
  });
}

void ProcedureReader::place_single_leftover(const StatedValues& stated, const Inputs& open,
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
    if (overlap_score(s.context, content_word_set(out.meaning), index_.idf) != 0.0f) return;
  matching.pairs.emplace_back(row, *column);
  matching.open_rows.clear();
}

// Numbers no words tie to an input go where their unit alone puts them: on the one open input of
// their kind that no other number fits ("a 0.10 M solution"), or, for a quantity taken in two
// states, the earlier on the first state and the later on the second, when only the later stands
// where the second state is asked or reached ("A gas occupies 2.0 L at 1.0 atm. What is its
// volume at 2.5 atm?", "from 10.0 L to 7.5 L"). Their own words are then judged as any value's.
void ProcedureReader::place_by_kind(const StatedValues& stated, const Inputs& open, const Roles& roles,
                                    SlotMatching& matching) {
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
    Inputs fitting;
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
          (second_state_at(stated[b], kind) && !second_state_at(stated[a], kind)) || from_to(tokens_, stated[a], stated[b]);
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

// Whether a number stands where the second state is asked or reached: in the sentence that asks for
// the result, or in one that opens with a word of later time ("Next, its volume is 12.5 L.").
bool ProcedureReader::second_state_at(const StatedValue& s, const std::string& kind) const {
  const TokenSpan asking = asking_sentence(tokens_);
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

RawInput ProcedureReader::number_value(const StatedValue& s, const InputSpec& in) {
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

// Whether a number's own words give it plainly as a value of its own: no change, multiple, bound,
// range or sign in words, and not stated as the value of what stands before it ("The room is
// 50 m^3", "ΔT = 60 K") or of a state ("heated to 360 K"), but, where `from_to`, in "from 300 K to
// 360 K", which orders two values of one quantity.
bool ProcedureReader::plain_words(std::size_t q, std::size_t unit_tokens, bool from_to, const Inputs& fitting) const {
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
bool ProcedureReader::states_its_kind(std::size_t k, const Inputs& fitting) const {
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
bool ProcedureReader::process_leads(std::size_t k, const std::string& kind) const {
  if (k == 0) return false;
  std::size_t j = before_solvent_phrase(tokens_, k - 1);
  if (is_word(tokens_, j, "up") && j > 0) --j;
  return tokens_[j].kind == TokenKind::Word && value_word_class(tokens_[j].lower) == ValueWordClass::Change &&
         process_may_lead(tokens_, j, k, kind, terms().two_state_kinds);
}

// Whether a process leads through "to" to the number at `q`, or to a list it ends: "is brought to
// 4.0 L and 350 K".
bool ProcedureReader::led_by_process(std::size_t q, const std::string& kind) const {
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
bool ProcedureReader::from_value_before(std::size_t k) const {
  std::size_t j = k;
  while (j > 0 && in_unit_[j - 1]) --j;
  return j >= 2 && j < k && tokens_[j - 1].kind == TokenKind::Number && is_word(tokens_, j - 2, "from");
}

// Whether a number tells which input it belongs to by its unit: a unit of the input's dimension, or
// a bare number for a pure-number input ("10 degrees" may be an angle or a temperature).
bool ProcedureReader::names_kind(const StatedValue& s, const InputSpec& input) const {
  const std::optional<RelativeNumber>& relative = relative_[s.position];
  return kind_class(input) == KindClass::Dimensioned || (!s.unit && !(relative && relative->unit_word));
}

// A change, a multiple or an expression term goes only on an input that is itself one; any other
// place the matching gave it, or none, makes a doubt that asks for the value, naming the input it
// would have gone on (or the one open input it fits). It counts as read, not as unplaced.
void ProcedureReader::set_apart_relative_numbers(const StatedValues& stated, const Inputs& open,
                                                 SlotMatching& matching) {
  std::erase_if(matching.pairs, [&](const std::pair<std::size_t, std::size_t>& pair) {
    const StatedValue& s = stated[pair.first];
    const std::optional<RelativeNumber>& relative = relative_[s.position];
    const InputSpec& in = *open[pair.second];
    if (!relative || input_takes_relative(tokens_, in, *relative) ||
        added_with_its_substance(tokens_, solutes_, procedure_.inputs, *relative, s.position,
                                 s.position + (s.unit ? s.unit->token_count : 0)))
      return false;
    if (!used_[s.position])
      relative_doubt(*relative,
                     names_kind(s, in) && !changes_another_quantity(tokens_, in, *relative) ? &in.symbol : nullptr);
    return true;
  });
  // "freezes 0.372 K lower than pure water": a change no words tie to an input goes on the one open
  // input of its kind that is itself that change (a freezing-point depression).
  // A value of one of two substances goes only where its substance puts it.
  const Roles roles = substance_roles(procedure_.inputs, open);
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
void ProcedureReader::set_apart_unplain_values(const StatedValues& stated, const Inputs& open, SlotMatching& matching) {
  std::erase_if(matching.pairs, [&](const std::pair<std::size_t, std::size_t>& pair) {
    const StatedValue& s = stated[pair.first];
    if (relative_[s.position]) return false;
    const InputSpec& in = *open[pair.second];
    if (!s.unit && !s.percent && counted_by_meaning(tokens_, s.position, in.meaning)) return false;
    const ValuePhrase phrase{s.position, s.last(), naming_token(tokens_, s.position, s.last(), input_words(in))};
    const std::optional<std::string> words = value_evidence_doubt(tokens_, phrase, in.symbol, input_words_, one_state_);
    if (!words) return false;
    set_apart(s.position, *words);
    value_doubt(*words, in.symbol);
    return true;
  });
}

// "A NaOH solution ... What is its pH?": the hydroxide ions a formula unit of the one strong base
// the question names gives, where the question states no count.
void ProcedureReader::count_of_the_named_base() {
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

void ProcedureReader::choose_options() {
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

void ProcedureReader::close_inputs() {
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

}  // namespace qv::ask
