// What the question asks for, held against the capability's outputs: the asked result (by its
// words, its symbol or the kind its asking words name), the state it is of, whether the asking words
// are this capability's own, and a result asked of one of two substances alone.
#include "ask/procedure_reader_internal.hpp"

#include <array>

namespace qv::ask {

namespace {

constexpr float kPrimaryAgreement = 1.5f;
// Verbs that state a situation after the asked quantity: "How many moles of gas occupy …".
constexpr auto kSituationVerbs = std::to_array<std::string_view>({
    "occupy", "occupies", "exert", "exerts", "fill", "fills", "contain", "contains", "hold", "holds", "weigh", "weighs"});

TokenSpan find_asked_span(const Tokens& tokens) {
  const VerbRange range = last_question_verb(tokens);
  if (tokens.empty() || !is_question_verb(tokens[range.verb])) return {};
  const QuantityPhrase asked = quantity_phrase_words(tokens, range.verb + 1, range.end);
  std::size_t first = range.verb;
  while (first > 0 && range.verb - first < 2 && tokens[first - 1].kind == TokenKind::Word &&
         !among(kClauseWords, tokens[first - 1].lower))
    --first;
  if (first > 0 && tokens[first - 1].kind == TokenKind::Word) first = range.verb;
  return {first, std::min(std::max(asked.end, range.verb + 1), tokens.size())};
}

// The kind the model's one-word label names ("moles": amount).
std::optional<std::string> kind_named_by_label(const Model& model, const std::string& w) {
  for (const auto& [phrase, label] : model.labels)
    if (phrase.find(' ') == std::string::npos && normalize_token(phrase) == w) return label.kind;
  return std::nullopt;
}

std::optional<std::string> the_one_output_of_kind(const Procedure& procedure, const std::string& kind) {
  std::optional<std::string> found;
  for (const OutputSpec& out : procedure.outputs) {
    if (out.kind != kind) continue;
    if (found) return std::nullopt;
    found = out.symbol;
  }
  return found;
}

// Whether a word of the question, as `piece`, names a substance where it stands ("of the gas", "of
// the acetic acid solution") or the unit the answer is asked in ("the final pressure in kPa").
bool substance_in_question(const Tokens& tokens, const std::string& piece) {
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (tokens[k].kind != TokenKind::Word) continue;
    for (std::string_view part : split_at(tokens[k].lower, '-')) {
      const std::string word(without_apostrophes(part));
      if ((word == piece || normalize_token(word) == piece) && (substance_word(tokens, k, word) || unit_asked(tokens, k)))
        return true;
    }
  }
  return false;
}

// The substance a titration is done with: "titrated with 0.100 M NaOH", "titrate it with NaOH". Its
// lower-case word, or empty.
std::string titrant_named(const Tokens& tokens) {
  static constexpr auto kTitrate = std::to_array<std::string_view>({"titrate", "titrated", "titrates", "titrating"});
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (!word_among(tokens[k], kTitrate)) continue;
    for (std::size_t j = k + 1; j < tokens.size() && j <= k + 4 && !is_sentence_end(tokens[j]); ++j) {
      if (!is_word(tokens, j, "with")) continue;
      std::size_t m = j + 1;
      while (m < tokens.size() && (tokens[m].kind == TokenKind::Number || word_among(tokens[m], kArticles) ||
                                   (m > j + 1 && tokens[m - 1].kind == TokenKind::Number)))
        ++m;
      if (m < tokens.size() && tokens[m].kind == TokenKind::Word) return tokens[m].lower;
      return {};
    }
  }
  return {};
}

}  // namespace

// The tokens that ask for the result: the question verb, the asked quantity's words and a word
// or two that open the asking ("Above what temperature ...", "At what pressure ..."); empty when
// the question has no question verb.
TokenSpan ProcedureReader::asked_span() const {
  if (!asked_span_) asked_span_ = find_asked_span(tokens_);
  return *asked_span_;
}

void ProcedureReader::asked_target() {
  reading_.target = find_asked_output(procedure_, tokens_);
  if (!reading_.target) reading_.target = output_of_the_kind_asked();
  if (!reading_.target) {
    reading_.unfit = true;
    doubt("the question does not name a result this capability gives");
    return;
  }
  const OutputSpec* output = output_with_symbol(procedure_.outputs, *reading_.target);
  if (!output) return;
  const Tokens meaning = tokenize_text(output->meaning);
  const std::vector<std::string> head = quantity_phrase_words(meaning, 0, meaning.size()).words;
  // "What concentration did the solution have before dilution?": the state before the change, which
  // a result of the final state is not.
  // "What concentration does the stock solution have?": the solution of the first state.
  static constexpr auto kFirstStateThings = std::to_array<std::string_view>({"stock", "initial", "original"});
  const TokenSpan asked = asked_span();
  std::size_t before = 0;
  bool first_state = false;
  const bool said = question_words_.contains("before") || std::any_of(kFirstStateThings.begin(), kFirstStateThings.end(), [&](std::string_view w) {
    return question_words_.contains(std::string(w));
  });
  for (std::size_t k = asked.first; said && k < tokens_.size() && !is_sentence_end(tokens_[k]); ++k) {
    if (k >= asked.end && !before && is_word(tokens_, k, "before")) before = k;
    first_state = first_state || word_among(tokens_[k], kFirstStateThings);
  }
  if (before || first_state) {
    InputSpec as_input;
    as_input.meaning = output->meaning;
    if (declared_state(as_input) == ValueState::Second) {
      if (before) {
        std::size_t last = before;
        while (last + 1 < tokens_.size() && tokens_[last + 1].kind == TokenKind::Word && last - before < 4) ++last;
        reading_.unfit = true;
        doubt("the question asks about the state before the change ('" + quoted_tokens(tokens_, before, last) + "')");
        return;
      }
      const std::optional<ThingName>& thing = owner_setting().asked(asked);
      if (thing && std::any_of(tokens_.begin() + static_cast<std::ptrdiff_t>(thing->first),
                               tokens_.begin() + static_cast<std::ptrdiff_t>(std::min(thing->last + 1, tokens_.size())),
                               [](const Token& t) { return word_among(t, kFirstStateThings); })) {
        reading_.unfit = true;
        doubt("the question asks about " + thing_text(tokens_, *thing) + ", and this capability gives the " + output->meaning);
        return;
      }
    }
  }
  // "Find P2": the asked symbol is the result of its own state; "What is ΔG°?" names the result.
  if (asks_by_symbol(*reading_.target)) return;
  // "What is the freezing point of ...?" asks the temperature itself: a result that is a change is
  // asked only where the asking says the change ("depression", "change", "lowered").
  if (const auto kind = model_.kinds.find(output->kind); kind != model_.kinds.end() && kind->second.difference && !head.empty()) {
    const std::vector<std::string> name = content_words(procedure_.name);
    const std::string change = normalize_token(head.back()), named = name.empty() ? std::string() : normalize_token(name.back());
    const TokenSpan asked = asked_span();
    bool said = false;
    for (std::size_t k = asked.first; k < asked_verb_end(asked) && !said; ++k)
      for (const std::string& piece : split_normalized_words(tokens_[k].lower, '-'))
        said = said || piece == change || piece == named || asked_participle(k);
    if (!said) {
      reading_.target.reset();
      reading_.agreement = 0.0f;
      reading_.unfit = true;
      std::string measured = output->meaning.substr(0, output->meaning.rfind(' '));
      std::replace(measured.begin(), measured.end(), '-', ' ');
      doubt("the question asks for the " + measured + " itself, and this capability gives its " + head.back());
      return;
    }
  }
  // "the new volume", "the new concentration", "What volume does it now occupy?", "What is the
  // pressure then?" say the final state.
  bool new_said = question_words_.contains("new");
  const VerbRange asking = facts_->asking_verb;
  for (std::size_t k = asking.verb; k < asking.end && k < tokens_.size(); ++k)
    new_said = new_said || word_among(tokens_[k], kLaterWords);
  for (std::size_t k = 0; k + 1 < head.size(); ++k) {
    if (std::optional<std::string> piece = data_list_subject(split_normalized_words(head[k], '-'), question_words_)) {
      if (*piece == "final" && (new_said || second_state_asked(*output))) continue;
      // "What is the molarity?": the noun of the word says it ("molar concentration").
      if (question_words_.contains(*piece + "ity")) continue;
      // "titrated with 0.100 M NaOH" says which is the titrant.
      if (*piece == "titrant" && !titrant_named(tokens_).empty()) continue;
      reading_.unfit = true;
      result_named_in_part_ = true;
      doubt("the result is the '" + *piece + "' one, which the question does not say");
      return;
    }
  }
}

// Whether the question says that the result asked is of the second state without a word of it: it
// gives the value of the first state of the result's own quantity ("A gas occupies 2.0 L ... What
// volume does it occupy?"), or the sentence that asks for the result states values of the second
// state only ("What is its volume at 2.5 atm?").
bool ProcedureReader::second_state_asked(const OutputSpec& output) const {
  if (std::any_of(procedure_.inputs.begin(), procedure_.inputs.end(), [&](const InputSpec& in) {
        return in.kind == output.kind && in.kind != "number" && declared_state(in) == ValueState::First &&
               given_.contains(in.symbol);
      }))
    return true;
  const TokenSpan asking = asking_sentence(tokens_);
  bool second = false;
  for (const auto& placed : placed_at_) {
    if (placed.first < asking.first || placed.first >= asking.end) continue;
    const InputSpec* in = input_with_symbol(procedure_.inputs, placed.second);
    if (!in) continue;
    if (declared_state(*in) != ValueState::Second) return false;
    second = true;
  }
  return second;
}

// Whether the tokens that ask for the result write its symbol: as the model writes it ("Calculate
// Ea"), as the symbol of a change, which the model writes with "d" ("ΔG"), or the symbol of a state
// in any case ("What is P2?") where no stated value is described as the water or solvent, which a
// dilution adds rather than makes up to (the state of such a question stays to be said).
bool ProcedureReader::asks_by_symbol(const std::string& symbol) const {
  bool of_state = !symbol.empty() && symbol.back() >= '1' && symbol.back() <= '9';
  for (std::size_t k = 0; of_state && k + 1 < tokens_.size(); ++k)
    if (in_unit_[k] && !in_unit_[k + 1] && diluent_after(tokens_, k + 1)) of_state = false;
  const TokenSpan asked = asked_span();
  const std::string lower = text::lower_case(symbol);
  for (std::size_t k = asked.first; k < asked.end; ++k) {
    if (tokens_[k].kind != TokenKind::Word) continue;
    if ((of_state && tokens_[k].lower == lower) || (symbol.size() >= 2 && tokens_[k].written == symbol) ||
        (tokens_[k].lower.starts_with("\u03B4") && normalize_token(tokens_[k].lower) == lower))
      return true;
  }
  return false;
}

void ProcedureReader::asked_phrase() {
  const VerbRange range = facts_->asking_verb;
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
  qualifier_words(phrase.qualifier, phrase.words);
}

void ProcedureReader::agreement(const WordSet& asked) {
  WordSet target_words;
  for (const OutputSpec& o : procedure_.outputs)
    if (o.symbol == *reading_.target) add_content_words(target_words, o.meaning);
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

void ProcedureReader::head_words(const std::vector<std::string>& words) {
  WordSet capability = content_word_set(procedure_.name);
  add_content_words(capability, procedure_.topic);
  for (const std::string& keyword : procedure_.keywords) add_content_words(capability, keyword);
  if (reading_.target) {
    if (const OutputSpec* output = output_with_symbol(procedure_.outputs, *reading_.target))
      add_content_words(capability, output->meaning);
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
bool ProcedureReader::asks_its_result_by_name() const {
  const OutputSpec* output = reading_.target ? output_with_symbol(procedure_.outputs, *reading_.target) : nullptr;
  if (!output) return false;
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
std::optional<std::string> ProcedureReader::output_of_the_kind_asked() const {
  const VerbRange range = facts_->asking_verb;
  if (tokens_.empty() || !is_question_verb(tokens_[range.verb])) return std::nullopt;
  const QuantityPhrase asked = quantity_phrase_words(tokens_, range.verb + 1, range.end);
  if (asks_per(tokens_, range.verb, range.end)) return std::nullopt;
  for (const std::string& word : asked.words) {
    const std::string w = normalize_token(word);
    // A word of an output's own meaning chose, or tied, already ("energy" of a photon).
    for (const OutputSpec& out : procedure_.outputs)
      if (output_word_set(out).contains(w)) return std::nullopt;
    if (const std::optional<std::string> kind = kind_named_by_label(model_, w))
      if (std::optional<std::string> found = the_one_output_of_kind(procedure_, *kind)) return found;
  }
  return std::nullopt;
}

// "lowered" of "How far is the freezing point of water lowered": a participle the capability's own
// questions ask with, which says how the asked result comes about.
bool ProcedureReader::asked_participle_word(const std::string& w) const {
  return w.size() > 4 && w.ends_with("ed") && terms().entry_words.contains(normalize_token(w));
}

bool ProcedureReader::asked_participle(std::size_t k) const {
  return k < tokens_.size() && tokens_[k].kind == TokenKind::Word && asked_participle_word(tokens_[k].lower);
}

// "How many moles …": the model's word for the kind of the asked result.
bool ProcedureReader::names_target_kind(const std::string& w) const {
  const OutputSpec* output = reading_.target ? output_with_symbol(procedure_.outputs, *reading_.target) : nullptr;
  return output && !output->kind.empty() && kind_named_by_label(model_, w) == output->kind;
}

// A word of the asked quantity as the question wrote it ("pH", not "ph").
std::string ProcedureReader::asked_as_written(const std::string& normalized) const {
  const TokenSpan asked = asked_span();
  for (std::size_t k = asked.first; k < asked.end; ++k)
    if (tokens_[k].kind == TokenKind::Word && normalize_token(tokens_[k].lower) == normalized) return tokens_[k].written;
  return normalized;
}

// "What mass of C6H12O6 ...", where the capability takes a formula: what the result is of.
bool ProcedureReader::formula_asked(const std::string& piece) const {
  for (std::size_t k = 0; k < tokens_.size(); ++k)
    if (tokens_[k].lower == piece && formula_taken(k)) return true;
  return false;
}

// Whether the last word of the asked quantity is a word of the quantity the target output's meaning
// names ("percent" of "percent of the acid ionized", not "product" of "mass of product formed"), its
// symbol or the model's word for its kind ("moles").
bool ProcedureReader::head_names_result(const std::vector<std::string>& head) const {
  const OutputSpec* output = reading_.target ? output_with_symbol(procedure_.outputs, *reading_.target) : nullptr;
  if (!output || head.empty()) return false;
  const std::string w = normalize_token(head.back());
  const Tokens meaning = tokenize_text(output->meaning);
  for (const std::string& said : quantity_phrase_words(meaning, 0, meaning.size()).words)
    if (normalize_token(said) == w) return true;
  return w == normalize_token(text::lower_case(output->symbol)) || names_target_kind(w);
}

void ProcedureReader::qualifier_words(const std::vector<std::string>& words, const std::vector<std::string>& head) {
  if (words.empty()) return;
  WordSet broad = content_word_set(procedure_.name);
  for (const OutputSpec& o : procedure_.outputs) {
    add_content_words(broad, o.meaning);
    broad.insert(normalize_token(text::lower_case(o.symbol)));
  }
  for (const InputSpec& in : procedure_.inputs) add_content_words(broad, in.meaning);
  // "the n = 3 to n = 2 transition": the capability's own symbols ("n_upper") name what it is of.
  const auto own_symbol_piece = [&](const std::string& piece) {
    return std::any_of(procedure_.inputs.begin(), procedure_.inputs.end(), [&](const InputSpec& in) {
      const std::string symbol = text::lower_case(in.symbol);  // the pieces point into it
      for (std::string_view part : split_at(symbol, '_'))
        if (!part.empty() && normalize_token(part) == piece) return true;
      return false;
    });
  };
  for (const std::string& keyword : procedure_.keywords) add_content_words(broad, keyword);
  for (const std::string& word : words) {
    for (const std::string& piece : split_normalized_words(word, '-')) {
      if (piece.empty() || is_stop_word(piece) || is_data_list_noun(piece)) continue;
      // "the final pressure of the gas", "the pH of the acetic acid solution": what it is of;
      // "moles of gas occupy": the verb that states the situation.
      if (!broad.contains(piece) && !substance_in_question(tokens_, piece) && !among(kSituationVerbs, piece) &&
          !formula_asked(piece) && !asked_participle_word(piece) && !titrant_asked(piece) && !own_symbol_piece(piece)) {
        doubt("the question asks about a result of '" + piece + "', which this capability does not name");
        // "the product of the beta decay", "the rate law of the reaction": a result of another thing,
        // where the asking shares a word of this capability's result but not its name ("solubility
        // product", "ratio of effusion rates"), the question gives none of its values and names that
        // thing nowhere else ("Flask A: ... What is the pressure in flask A?" names its flask).
        const TokenSpan asked = asked_span();
        const auto elsewhere = [&] {
          for (std::size_t k = 0; k < tokens_.size(); ++k)
            if ((k < asked.first || k >= asked.end) && tokens_[k].kind == TokenKind::Word &&
                normalize_token(tokens_[k].lower) == piece)
              return true;
          return false;
        };
        if (reading_.target && given_.empty() && !asks_its_result_by_name() &&
            (result_named_in_part_ || !head_names_result(head)) && !elsewhere()) {
          reading_.target.reset();
          reading_.agreement = 0.0f;
          reading_.unfit = true;
        }
        return;
      }
    }
  }
}

// "What was the pH of the NaOH solution before it was added?": where a capability takes two
// substances, a result asked of one of them alone is not the mixture's; "the pH of the HCl
// solution after 25.0 mL of NaOH is added" is.
void ProcedureReader::asked_of_one_substance() {
  static constexpr auto kMixing = std::to_array<std::string_view>({
      "add", "adds", "added", "adding", "addition", "mix", "mixed", "mixing", "combined", "combining", "titrated",
      "titration", "neutralized", "neutralised", "poured"});
  if (!takes_two_substances(procedure_.inputs)) return;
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

// "What volume of NaOH is needed ...", where the question titrates with NaOH and the result is the
// titrant's: the titrant is what the result is of, not one of the mixture's substances alone.
bool ProcedureReader::titrant_asked(const std::string& piece) const {
  const OutputSpec* output = reading_.target ? output_with_symbol(procedure_.outputs, *reading_.target) : nullptr;
  return output && content_word_set(output->meaning).contains("titrant") && titrant_named(tokens_) == piece;
}

void ProcedureReader::one_substance_asked(const TokenSpan& asked) {
  static constexpr auto kAfterMixing = std::to_array<std::string_view>({"after", "when", "once", "upon", "following"});
  for (std::size_t k = asked.first; k < tokens_.size() && !is_sentence_end(tokens_[k]); ++k) {
    if (tokens_[k].kind == TokenKind::Number) return;
    if (!is_word(tokens_, k, "of")) continue;
    std::size_t j = k + 1;
    while (j < tokens_.size() && word_among(tokens_[j], kArticles)) ++j;
    const auto solute = std::find_if(solutes_.begin(), solutes_.end(),
                                     [&](const Solute& s) { return s.first == j && !s.owns_constant; });
    if (solute == solutes_.end() || (solute->first == solute->last && titrant_asked(tokens_[j].lower))) return;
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
TokenSpan ProcedureReader::asking_clause() const {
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
const WordSet& ProcedureReader::result_word_set(const OutputSpec& out) {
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

// "How much heat does it absorb?", "How much heat does 50.0 g of water absorb as it warms": the verb
// that closes the asking clause after its subject belongs to the asking when the asked result's own
// meaning says it ("heat absorbed"). One past its last token; `asked.end` when there is none.
std::size_t ProcedureReader::asked_verb_end(const TokenSpan& asked) const {
  if (asked.end == 0) return asked.end;
  // "How far is the freezing point of water lowered": the participle that ends the asked words, where
  // the capability's own questions ask with it.
  static constexpr auto kBeing = std::to_array<std::string_view>({"is", "are", "was", "were"});
  bool being = false;
  for (std::size_t k = asked.first; k < tokens_.size() && tokens_[k].kind == TokenKind::Word && !among(kClauseWords, tokens_[k].lower); ++k) {
    if (being && k >= asked.end && asked_participle(k)) return k + 1;
    being = being || word_among(tokens_[k], kBeing);
  }
  const OutputSpec* output = reading_.target ? output_with_symbol(procedure_.outputs, *reading_.target) : nullptr;
  if (!output) return asked.end;
  const VerbRange asking = facts_->asking_verb;
  for (std::size_t verb = asked.end; verb < tokens_.size() && !is_sentence_end(tokens_[verb]); ++verb) {
    if (!closes_asking_clause(tokens_, verb, &asking)) continue;
    const std::string& w = tokens_[verb].lower;
    for (const std::string& said : content_words(output->meaning))
      if (said == w || said == w + "ed" || said == w + "d") return verb + 1;
    return asked.end;
  }
  return asked.end;
}

}  // namespace qv::ask
