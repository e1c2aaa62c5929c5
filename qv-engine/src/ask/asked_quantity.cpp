// What a question asks for, as its asking words alone tell it, and whether a capability gives it.
// A reading may find in its capability an output that some word of the question names ("mol" in
// "in kJ/mol") while the question asks for another quantity: the asking words tell the kind of the
// quantity asked ("How many mol", "the temperature at which", "How long", "What volume") or, for a
// quantity of no dimension, its symbol or name ("pH", "K", "mole fraction"), and a capability none
// of whose outputs is of it does not give the asked result. Where the words tell no quantity, or
// one that may be either of two kinds, nothing is judged.
#include <algorithm>
#include <array>
#include <string>

#include "ask/ask.hpp"
#include "ask/question_words_internal.hpp"
#include "ask/stated_values_internal.hpp"
#include "ask/word_tables_internal.hpp"
#include "ask/words_internal.hpp"
#include "chars_internal.hpp"
#include "text/text.hpp"
#include "units/units.hpp"

namespace qv::ask {

namespace {

// Verbs that end the asked phrase where the connectors do not: "What pressure did a gas have".
constexpr auto kAuxiliaries = std::to_array<std::string_view>({"did", "may", "might", "shall"});
// Nouns that ask for the quantity their "of" phrase names: "the number of moles", "the amount of
// heat".
constexpr auto kQuantityOfNouns = std::to_array<std::string_view>({"amount", "number", "quantity"});

// Water's ions, by the name a question or an output's meaning gives each and the formulas that name
// it in brackets: "[H+]" and "the hydronium ion concentration" are one concentration.
struct WaterIon {
  std::string_view name;
  std::array<std::string_view, 2> formulas;
};
constexpr auto kWaterIons = std::to_array<WaterIon>({{"hydronium", {"H3O+", "H+"}}, {"hydroxide", {"OH-", ""}}});

// The species whose concentration the tokens from `start` to `end` name: a species in brackets (one
// of water's ions by its name, another by its formula as written) or one of water's ions by its name
// ("the hydroxide ion concentration"); empty for none.
std::string species_named(const Tokens& tokens, std::size_t start, std::size_t end) {
  for (std::size_t k = start; k < end && k < tokens.size(); ++k) {
    const Token& t = tokens[k];
    if (t.kind == TokenKind::List && species_in_brackets(t.written)) {
      const std::string_view formula = std::string_view(t.written).substr(1, t.written.size() - 2);
      for (const WaterIon& ion : kWaterIons)
        if (std::find(ion.formulas.begin(), ion.formulas.end(), formula) != ion.formulas.end()) return std::string(ion.name);
      return std::string(formula);
    }
    for (const WaterIon& ion : kWaterIons)
      if (t.kind == TokenKind::Word && t.lower == ion.name) return std::string(ion.name);
  }
  return {};
}

bool of_concentration(const Model& model, const std::string& kind) {
  const auto it = model.kinds.find(kind);
  static const std::optional<UnitValue> molar = parse_unit("mol/m^3").value;
  return it != model.kinds.end() && molar && it->second.dim == molar->exponents;
}

const QuantityKind* kind_named(const Model& model, const std::string& name) {
  const auto it = model.kinds.find(name);
  return it == model.kinds.end() ? nullptr : &it->second;
}

// The one kind of the model of a unit's dimension, not a difference: none when several or none are.
std::optional<std::string> kind_of_dimension(const Model& model, const UnitValue& unit) {
  std::optional<std::string> found;
  for (const auto& [name, kind] : model.kinds) {
    if (kind.difference || kind.dim != unit.exponents) continue;
    if (found) return std::nullopt;
    found = name;
  }
  return found;
}

// The kind a word names: a kind's own name ("volume", "amount") or a one-word label of the model
// ("moles", "heat", "duration").
std::optional<std::string> kind_of_word(const Model& model, std::string_view word) {
  const std::string w = normalize_token(without_apostrophes(word));
  for (const auto& [name, kind] : model.kinds) {
    if (normalize_token(name) == w) return name;
  }
  std::optional<std::string> found;
  for (const auto& [phrase, label] : model.labels) {
    if (phrase.find(' ') != std::string::npos || normalize_token(phrase) != w) continue;
    if (found && *found != label.kind) return std::nullopt;
    found = label.kind;
  }
  return found;
}

// The kind a unit word names ("mL", "grams"), when one kind of the model has its dimension.
std::optional<std::string> kind_of_unit(const Model& model, const Token& t) {
  if (t.kind != TokenKind::Word) return std::nullopt;
  const UnitParse parsed = parse_unit(t.written);
  if (!parsed.ok()) return std::nullopt;
  return kind_of_dimension(model, *parsed.value);
}

bool of_energy(const Model& model, const std::string& kind) {
  const QuantityKind* named = kind_named(model, kind);
  const std::optional<UnitValue> joule = parse_unit("J").value;
  return named != nullptr && joule && named->dim == joule->exponents;
}

// A number output that restates another in customary units ("dG_kJ" of "dG", "V_eq_mL" of "V_eq")
// is of that one's quantity.
const OutputSpec* restated(const Procedure& procedure, const OutputSpec& output) {
  if (output.kind != "number") return nullptr;
  for (const OutputSpec& plain : procedure.outputs) {
    if (&plain != &output && output.symbol.size() > plain.symbol.size() + 1 && output.symbol.starts_with(plain.symbol) &&
        output.symbol[plain.symbol.size()] == '_') {
      return &plain;
    }
  }
  return nullptr;
}

bool of_no_dimension(const Procedure& procedure, const OutputSpec& output) {
  return output.kind == "number" && restated(procedure, output) == nullptr;
}

// The words of an output's meaning that name its quantity ("mole fraction" of "mole fraction of the
// solute"), normalised and joined by blanks.
std::string meaning_phrase(std::string_view meaning) {
  const Tokens tokens = tokenize_text(meaning);
  std::string joined;
  for (const std::string& w : quantity_phrase_words(tokens, 0, tokens.size()).words) {
    joined += (joined.empty() ? "" : " ") + normalize_token(w);
  }
  return joined;
}

std::string without_blanks(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

// A symbol less the digits of its state: "K2" is a K.
std::string_view stateless(std::string_view symbol) {
  while (!symbol.empty() && text::is_ascii_digit(static_cast<unsigned char>(symbol.back()))) symbol.remove_suffix(1);
  return symbol;
}

// A word written as a symbol is one ("pH", "K", "Ka2", "k"): with a capital or a digit, or of at most
// two letters; "percent" and "ratio" are words, read by the meanings they are the words of.
bool written_as_symbol(std::string_view written) {
  if (char_count(written) <= 2) return true;
  return std::any_of(written.begin(), written.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return text::is_ascii_digit(u) || (u >= 'A' && u <= 'Z');
  });
}

// Whether an output of no dimension is the asked quantity by its symbol as written (K is no k; K2 is
// a K), or by the words or the written form of its meaning.
bool names_output(const AskedQuantity& asked, const OutputSpec& output) {
  if (!asked.symbol.empty()) return output.symbol == asked.symbol || stateless(output.symbol) == asked.symbol;
  return meaning_phrase(output.meaning) == asked.name || without_blanks(output.meaning) == asked.name;
}

// The symbols of the outputs of no dimension of the model that are the asked quantity: "K" for "the
// equilibrium constant", which another capability's K gives as well, whatever its meaning says.
std::vector<std::string> symbols_named(const Model& model, const AskedQuantity& asked) {
  std::vector<std::string> symbols;
  for (const Procedure& p : model.procedures) {
    for (const OutputSpec& o : p.outputs) {
      if (!of_no_dimension(p, o) || !names_output(asked, o)) continue;
      const std::string symbol(stateless(o.symbol));
      if (std::find(symbols.begin(), symbols.end(), symbol) == symbols.end()) symbols.push_back(symbol);
    }
  }
  return symbols;
}

// The kind of the outputs of the model with a dimension whose meaning's every word, of two or more,
// the asked phrase says ("the enthalpy change of the reaction" says "reaction enthalpy"), when they
// are all of one dimension: "the molar mass of the gas" says "molar mass" and "mass", and tells no
// kind. A meaning of one word ("reactant") tells too little.
std::optional<std::string> kind_described(const Model& model, const QuantityPhrase& phrase) {
  WordSet said;
  for (const std::vector<std::string>* part : {&phrase.words, &phrase.qualifier}) {
    for (const std::string& w : *part) {
      for (std::string& c : content_words(w)) said.insert(std::move(c));
    }
  }
  const QuantityKind* found = nullptr;
  std::optional<std::string> kind;
  for (const Procedure& p : model.procedures) {
    for (const OutputSpec& o : p.outputs) {
      const QuantityKind* of = kind_named(model, o.kind);
      if (of == nullptr) continue;
      const std::vector<std::string> meaning = content_words(o.meaning);
      if (meaning.size() < 2 || !std::all_of(meaning.begin(), meaning.end(), [&](const std::string& w) { return said.contains(w); })) {
        continue;
      }
      if (found != nullptr && found->dim != of->dim) return std::nullopt;
      found = of;
      kind = o.kind;
    }
  }
  return kind;
}

std::optional<AskedQuantity> of_kind(std::optional<std::string> kind) {
  if (!kind) return std::nullopt;
  return AskedQuantity{std::move(*kind), {}, {}};
}

std::optional<AskedQuantity> of_no_dimension_named(const Model& model, AskedQuantity asked) {
  if (symbols_named(model, asked).empty()) return std::nullopt;
  return asked;
}

// "How long", "How many mL", "How much energy", "How much 1.50 M nitric acid": the asking words
// after "how", up to `end`.
std::optional<AskedQuantity> asked_by_how(const Model& model, const Tokens& tokens, std::size_t how, std::size_t end) {
  // The model's labels of a quantity as a whole that begin with "how": "how long", "how much time".
  // "How far" and "how high" ask for the distance of a motion, which a question of chemistry uses
  // for how much a quantity changes ("How far is the freezing point lowered").
  for (const auto& [phrase, label] : model.labels) {
    if (!phrase.starts_with("how ") || label.role != "plain") continue;
    const Tokens words = tokenize_text(phrase);
    bool matches = true;
    for (std::size_t j = 0; j < words.size() && matches; ++j) matches = is_word(tokens, how + j, words[j].lower);
    if (matches) return of_kind(label.kind);
  }
  const bool much = is_word(tokens, how + 1, "much");
  if ((!much && !is_word(tokens, how + 1, "many")) || asks_per(tokens, how, end)) return std::nullopt;
  const std::size_t k = how + 2;
  if (k >= tokens.size()) return std::nullopt;
  // So much of a solution of a stated concentration (an amount per volume) is a volume of it.
  if (tokens[k].kind == TokenKind::Number) {
    const std::optional<UnitReading> unit = read_unit_words(tokens, k);
    const std::optional<UnitValue> concentration = parse_unit("mol/m^3").value;
    const std::optional<UnitValue> volume = parse_unit("m^3").value;
    if (!much || !unit || !concentration || !volume || unit->unit.exponents != concentration->exponents) return std::nullopt;
    return of_kind(kind_of_dimension(model, *volume));
  }
  if (tokens[k].kind != TokenKind::Word) return std::nullopt;
  if (std::optional<std::string> kind = kind_of_unit(model, tokens[k])) return of_kind(std::move(kind));
  return of_kind(kind_of_word(model, tokens[k].lower));
}

// A sentence end, not the point that closes a number ("diluted to 1000. mL").
bool ends_sentence(const Tokens& tokens, std::size_t k) {
  return is_sentence_end(tokens[k]) && !(k > 0 && tokens[k - 1].kind == TokenKind::Number && closing_decimal_point(tokens, k - 1));
}

// "What's the pH": a question verb written with its verb.
bool whats(const Tokens& tokens, std::size_t k) {
  return k < tokens.size() && tokens[k].kind == TokenKind::Word && without_apostrophes(tokens[k].lower) == "whats";
}

// Where the question asks: after the first question verb of the sentence of its last one ("What
// volume ... is diluted to give 0.500 M?", "Calculate the temperature at which ..."), else in its
// last sentence that ends in a question mark ("Ka = 1.8e-5. pH of 0.025 M acid?"); none without
// either.
struct AskingRange {
  std::size_t start, end;
};

std::optional<AskingRange> asking_range(const Tokens& tokens) {
  const VerbRange range = last_question_verb(tokens);
  std::optional<std::size_t> verb;
  if (is_question_verb(tokens[range.verb])) verb = range.verb;
  for (std::size_t k = verb.value_or(0); k < tokens.size(); ++k)
    if (whats(tokens, k)) verb = k;
  std::size_t end = tokens.size();
  if (verb) {
    end = *verb + 1;
    while (end < tokens.size() && !ends_sentence(tokens, end)) ++end;
  } else {
    while (end > 0 && !(tokens[end - 1].kind == TokenKind::Punct && tokens[end - 1].written == "?")) --end;
    if (end == 0) return std::nullopt;
    --end;
  }
  std::size_t start = end;
  while (start > 0 && !ends_sentence(tokens, start - 1)) --start;
  for (std::size_t k = start; k < end; ++k) {
    if (is_question_verb(tokens[k]) || whats(tokens, k)) return AskingRange{k + 1, end};
  }
  return AskingRange{start, end};
}

// What the asked phrase from `asking` asks for (not after "how").
std::optional<AskedQuantity> asked_by_phrase(const Model& model, const Tokens& tokens, const AskingRange& asking,
                                             QuantityPhrase& phrase) {
  std::vector<std::string>& words = phrase.words;
  const auto auxiliary =
      std::find_if(words.begin(), words.end(), [](const std::string& w) { return among(kAuxiliaries, w); });
  if (auxiliary != words.end()) phrase.qualifier.clear();
  words.erase(auxiliary, words.end());
  if (words.empty()) {
    // "What is the [OH-] in ...": a species in brackets asks for its molar concentration.
    static const std::optional<UnitValue> concentration = parse_unit("mol/m^3").value;
    if (phrase.end >= asking.end || tokens[phrase.end].kind != TokenKind::List ||
        !species_in_brackets(tokens[phrase.end].written) || !concentration)
      return std::nullopt;
    std::optional<AskedQuantity> bracketed = of_kind(kind_of_dimension(model, *concentration));
    if (bracketed) bracketed->worded = false;
    return bracketed;
  }
  // The first asked word as written, and the asked words as written from it to the first blank:
  // "K"; "k2/k1".
  std::size_t first = asking.start;
  while (first < tokens.size() &&
         !(tokens[first].kind == TokenKind::Word && without_apostrophes(tokens[first].lower) == words.front())) {
    ++first;
  }
  if (first >= tokens.size()) return std::nullopt;
  const std::string& symbol = tokens[first].written;
  std::string written;
  for (std::size_t k = first; k < tokens.size() && !is_sentence_end(tokens[k]); ++k) {
    if (k > first && tokens[k].after_space) break;
    written += tokens[k].written;
  }
  if (words.size() == 1) {
    if (written != symbol) {
      if (auto by_form = of_no_dimension_named(model, {{}, {}, written})) return by_form;
    }
    if (written_as_symbol(symbol)) {
      if (auto by_symbol = of_no_dimension_named(model, {{}, symbol, {}})) return by_symbol;
    }
    if (!asks_per(tokens, asking.start, asking.end)) {
      const std::string head = normalize_token(words.front());
      if (!phrase.qualifier.empty() && among(kQuantityOfNouns, head))
        if (std::optional<std::string> kind = kind_of_word(model, phrase.qualifier.front())) return of_kind(std::move(kind));
      // A heat or an energy asked by name may be a molar one ("the heat of vaporization"); only "how
      // much" or "the amount of" asks for an amount of it.
      std::optional<std::string> kind = kind_of_word(model, words.front());
      if (kind && !of_energy(model, *kind)) return of_kind(std::move(kind));
    }
  }
  std::string name;
  for (const std::string& w : words) name += (name.empty() ? "" : " ") + normalize_token(w);
  if (is_data_list_noun(name)) return std::nullopt;
  if (auto by_name = of_no_dimension_named(model, {{}, {}, name})) return by_name;
  if (asks_per(tokens, asking.start, asking.end)) return std::nullopt;
  return of_kind(kind_described(model, phrase));
}

}  // namespace

std::optional<AskedQuantity> asked_quantity(std::string_view question, const Model& model) {
  const Tokens tokens = tokenize_text(question);
  if (tokens.empty()) return std::nullopt;
  const std::optional<AskingRange> asking = asking_range(tokens);
  if (!asking) return std::nullopt;
  if (asking->start > 0 && is_word(tokens, asking->start - 1, "how")) {
    return asked_by_how(model, tokens, asking->start - 1, asking->end);
  }
  QuantityPhrase phrase = quantity_phrase_words(tokens, asking->start, asking->end);
  std::optional<AskedQuantity> asked = asked_by_phrase(model, tokens, *asking, phrase);
  // The phrase's words and, where it has none, the bracket that ends it ("What is the [OH-] in").
  if (asked && of_concentration(model, asked->kind))
    asked->species = species_named(tokens, asking->start, std::min(asking->end, phrase.end + 1));
  return asked;
}

bool gives_asked_quantity(const Model& model, const Procedure& procedure, const AskedQuantity& asked) {
  if (asked.kind.empty()) {
    const std::vector<std::string> symbols = symbols_named(model, asked);
    return std::any_of(procedure.outputs.begin(), procedure.outputs.end(), [&](const OutputSpec& output) {
      return of_no_dimension(procedure, output) &&
             (names_output(asked, output) ||
              std::find(symbols.begin(), symbols.end(), stateless(output.symbol)) != symbols.end());
    });
  }
  const QuantityKind* kind = kind_named(model, asked.kind);
  return kind != nullptr && std::any_of(procedure.outputs.begin(), procedure.outputs.end(), [&](const OutputSpec& output) {
           const OutputSpec& of_output = restated(procedure, output) != nullptr ? *restated(procedure, output) : output;
           const QuantityKind* of = kind_named(model, of_output.kind);
           if (of == nullptr || of->dim != kind->dim) return false;
           if (asked.species.empty()) return true;
           // A species' concentration: an output of that species', or a concentration of none named
           // ("concentration at time t"), not another quantity of the dimension ("molar solubility").
           const Tokens meaning = tokenize_text(of_output.meaning);
           const std::string species = species_named(meaning, 0, meaning.size());
           if (!species.empty()) return species == asked.species;
           const std::string noun = asked.kind.substr(asked.kind.rfind('_') + 1);
           return meaning_head_word(of_output.meaning) == noun;
         });
}

}  // namespace qv::ask
