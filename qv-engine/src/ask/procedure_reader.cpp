// The procedure reader's steps in order, and what they share (procedure_reader_internal.hpp).
#include "ask/procedure_reader_internal.hpp"

#include <cmath>
#include <limits>

#include "ask/value_words_internal.hpp"

namespace qv::ask {

QuestionFacts::QuestionFacts(const Tokens& tokens)
    : in_unit(tokens.size(), false), unit_of(tokens.size()), relative(relative_numbers(tokens)),
      solutes(named_solutes(tokens)), asking_verb(last_question_verb(tokens)) {
  for (std::size_t q = 0; q < tokens.size(); ++q) {
    if (tokens[q].kind != TokenKind::Number) continue;
    if (const std::optional<UnitReading> unit = read_unit_words(tokens, q)) {
      for (std::size_t k = 1; k <= unit->token_count; ++k) in_unit[q + k] = true;
      unit_of[q] = unit->unit;
    }
  }
  for (const std::string& w : split_hyphenated_words(tokens)) question_words.insert(normalize_token(w));
  for (const Token& t : tokens)
    if (t.kind == TokenKind::List)
      if (const std::string_view ion = ion_named_in_brackets(t.written); !ion.empty()) question_words.insert(std::string(ion));
  // "HCl" says "strong acid" as plainly as the words do.
  for (const Solute& s : solutes)
    if (!s.owns_constant)
      for (std::string_view w : solute_words(s)) question_words.insert(std::string(w));
  qualified = std::any_of(tokens.begin(), tokens.end(), [](const Token& t) {
    return t.kind == TokenKind::Word && value_word_class(t.lower) == ValueWordClass::Qualifier;
  });
}

ProcedureReader::ProcedureReader(const SearchIndex& index, const Model& model, const Procedure& procedure,
                                 const Tokens& tokens, std::shared_ptr<const QuestionFacts> facts)
    : index_(index), model_(model), procedure_(procedure), tokens_(tokens), facts_(std::move(facts)),
      used_(tokens.size(), false), in_unit_(facts_->in_unit), unit_of_(facts_->unit_of), stated_(tokens.size(), false),
      doubted_(tokens.size(), false), relative_(facts_->relative), solutes_(facts_->solutes),
      question_words_(facts_->question_words) {
  reading_.key = procedure.key;
  takes_solutes_ = terms().takes_solutes;
  for (const InputSpec& in : procedure.inputs) add_content_words(input_words_, in.meaning);
  const float n = static_cast<float>(index.entries.size());
  rarity_ = std::log(n / 15.0f + 1.0f);
}

Reading ProcedureReader::read() {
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
  concentrations_of_a_mixture();
  unplace_quoted();
  unplace_described();
  judge_numbers();
  return std::move(reading_);
}

// An input's word set, made once a reading.
const WordSet& ProcedureReader::input_words(const InputSpec& in) const {
  const auto held = input_word_sets_.find(&in);
  if (held != input_word_sets_.end()) return held->second;
  return input_word_sets_.emplace(&in, split_identifier_words(in)).first->second;
}

// A doubt about the value of the one input `symbol`: the words of a value placed on it or set
// aside from it, or what keeps it empty. A caller that fills inputs itself leaves that one alone.
void ProcedureReader::value_doubt(std::string text, const std::string& symbol) {
  const std::pair<std::string, std::string> entry(text, symbol);
  if (std::find(reading_.value_doubts.begin(), reading_.value_doubts.end(), entry) == reading_.value_doubts.end())
    reading_.value_doubts.push_back(entry);
  doubt(std::move(text));
}

// Asks for the value itself once for the words of a relative number; its numbers are then read.
void ProcedureReader::relative_doubt(const RelativeNumber& number, const std::string* symbol) {
  std::string text = relative_number_doubt(tokens_, number, symbol);
  // "The mixture is then diluted by a factor of 5": a titration's or a buffer's mixture diluted, which
  // the capability does not take; a change of every value it may concern.
  if (terms().takes_two_solutes && number.relation != RelativeKind::Change && diluted_by(tokens_, number.first)) {
    text = "the question dilutes the mixture ('" + quoted_tokens(tokens_, number.first, number.last) +
           "'), which this capability does not take";
    reading_.change_doubts.push_back(text);
    for (std::size_t k = number.first; k <= number.last && k < tokens_.size(); ++k)
      if (tokens_[k].kind == TokenKind::Number) set_apart(k, text);
    doubt(std::move(text));
    return;
  }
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
const CapabilityTerms& ProcedureReader::terms() const {
  const auto held = index_.clause_terms.find(procedure_.key);
  if (held != index_.clause_terms.end()) return held->second;
  if (!made_terms_) made_terms_ = capability_terms(procedure_, model_);
  return *made_terms_;
}

WordSet ProcedureReader::filled() const {
  WordSet set;
  for (const auto& [symbol, value] : given_) set.insert(symbol);
  return set;
}

KindClass ProcedureReader::kind_class(const InputSpec& input, const QuantityKind** kind) const {
  const auto it = model_.kinds.find(input.kind);
  if (it == model_.kinds.end()) return KindClass::Absent;
  if (kind) *kind = &it->second;
  return is_dimensionless(it->second.dim) ? KindClass::Dimensionless : KindClass::Dimensioned;
}

bool ProcedureReader::unit_fits(const InputSpec& input, const std::optional<UnitReading>& unit) const {
  const QuantityKind* kind = nullptr;
  if (kind_class(input, &kind) == KindClass::Dimensioned) return unit && unit->unit.exponents == kind->dim;
  return !unit || is_dimensionless(unit->unit);
}

float ProcedureReader::idf(const std::string& word) const {
  const auto it = index_.idf.find(word);
  return it == index_.idf.end() ? -std::numeric_limits<float>::infinity() : it->second;
}

// A number with its unit as the input text the solver reads; when that is not the question's own
// wording, the wording is kept for the messages.
RawInput ProcedureReader::quantity_input(const InputSpec& input, const Token& number, const UnitReading& unit) {
  const auto kind = model_.kinds.find(input.kind);
  std::string text = stated_quantity_text(number, unit, kind != model_.kinds.end() && kind->second.difference);
  const std::string written = number.written + " " + unit.text;
  if (text != written) rewritten_.insert_or_assign(input.symbol, std::make_pair(text, written));
  return RawInput::text(std::move(text));
}

// The number at `q` goes back to not placed, and its input to the needs, in the order of the inputs.
void ProcedureReader::unplace(std::size_t q) {
  const auto placed = placed_at_.find(q);
  if (placed == placed_at_.end()) return;
  const std::string symbol = placed->second;
  placed_at_.erase(placed);
  doubted_[q] = true;
  std::erase_if(reading_.inputs, [&](const auto& input) { return input.first == symbol; });
  std::erase_if(reading_.written, [&](const auto& written) { return written.first == symbol; });
  const InputSpec* in = input_with_symbol(procedure_.inputs, symbol);
  if (!in || !in->required || std::find(reading_.needs.begin(), reading_.needs.end(), symbol) != reading_.needs.end())
    return;
  const auto later = std::find_if(reading_.needs.begin(), reading_.needs.end(), [&](const std::string& need) {
    return input_with_symbol(procedure_.inputs, need) > in;
  });
  reading_.needs.insert(later, symbol);
}

Reading read_procedure_question(const SearchIndex& index, const Model& model, const Procedure& procedure,
                                const Tokens& tokens, std::shared_ptr<const QuestionFacts>& facts) {
  if (!facts) facts = std::make_shared<const QuestionFacts>(tokens);
  return ProcedureReader(index, model, procedure, tokens, facts).read();
}

Reading read_procedure_question(const SearchIndex& index, const Model& model, const Procedure& procedure,
                                const Tokens& tokens) {
  std::shared_ptr<const QuestionFacts> facts;
  return read_procedure_question(index, model, procedure, tokens, facts);
}

}  // namespace qv::ask
