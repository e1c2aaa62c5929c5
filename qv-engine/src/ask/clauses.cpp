// The clauses of a question, each accounted for: a number's own phrase is checked where it is
// placed (value_evidence.cpp); here every other word of every clause must be of a few kinds that
// change nothing: stop words, the capability's own words, substances and formulas, places and
// containers, the verbs that state a value ("holds", "occupies"), units, and conditions that agree
// with the capability. A word of no such kind, or of a class of the generated word table (a change,
// a multiple, an amount added or removed, a sign by meaning, a qualifier such as "gauge"), makes a
// doubt that quotes its clause: the reading is then never solved.
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <unordered_set>
#include <string_view>

#include "ask/clauses_internal.hpp"
#include "ask/harmless_words_internal.hpp"
#include "ask/process_verbs_internal.hpp"
#include "ask/question_words_internal.hpp"
#include "ask/solute_words_internal.hpp"
#include "ask/relative_numbers_internal.hpp"
#include "ask/stated_values_internal.hpp"
#include "ask/value_evidence_internal.hpp"
#include "ask/value_words_internal.hpp"
#include "ask/word_tables_internal.hpp"
#include "chars_internal.hpp"
#include "text/text.hpp"

namespace qv::ask {

namespace {

// Words that hold a quantity constant, with the kind a word holds by itself ("rigid": the volume).
struct ConditionWord {
  std::string_view word;
  std::string_view holds;
};
constexpr auto kConditionWords = std::to_array<ConditionWord>({
    {"constant", ""},       {"fixed", ""},         {"unchanged", ""},     {"unchanging", ""},
    {"same", ""},           {"steady", ""},        {"rigid", "volume"},   {"sealed", "amount"},
    {"closed", "amount"},   {"isothermal", "temperature"}, {"isobaric", "pressure"}, {"isochoric", "volume"},
    {"isothermally", "temperature"}, {"isobarically", "pressure"}, {"thermostat", "temperature"},
    {"thermostatted", "temperature"}, {"thermostated", "temperature"}, {"isochorically", "volume"}});

// "does not change": a quantity held, as "constant" holds it.
constexpr auto kNegations = std::to_array<std::string_view>({"not", "no", "never", "doesn't", "don't", "didn't", "won't"});
constexpr auto kNegatedHolding = std::to_array<std::string_view>({
    "does", "do", "did", "will", "would", "is", "are", "was", "were", "be", "been", "has", "have", "not", "no", "never",
    "doesn't", "don't", "didn't", "won't"});
constexpr ConditionWord kUnchanged{"unchanged", ""};
// The matter a held quantity is of: "the amount of gas does not change".
constexpr auto kOwnMatter = std::to_array<std::string_view>({"gas", "solute", "solution", "sample"});

const ConditionWord* condition_word(std::string_view w) {
  const auto it = std::find_if(kConditionWords.begin(), kConditionWords.end(),
                               [&](const ConditionWord& c) { return c.word == w; });
  return it == kConditionWords.end() ? nullptr : &*it;
}

// Words between a quantity and the condition that holds it: "the pressure is held constant".
constexpr auto kHoldingWords = std::to_array<std::string_view>({
    "is", "are", "was", "were", "be", "being", "been", "held", "kept", "maintained", "remains", "remain",
    "remained", "remaining", "stays", "stay", "stayed", "staying", "both", "all", "also"});

// Words that move a piston or plunger, which lead to the value of the state they make only: "the
// plunger is pulled out to V2 = 6.0 L".
constexpr auto kMovingWords = std::to_array<std::string_view>({
    "pulled", "pushed", "moved", "drawn", "withdrawn", "raised", "lowered", "out", "in", "down", "back", "slowly"});

// Words that let a process happen: "is allowed to expand to 6.0 L".
constexpr auto kLettingWords = std::to_array<std::string_view>({"allowed", "allow", "allows", "permitted"});

// Words of where a held quantity is measured: "at a constant external pressure".
constexpr auto kSurroundings = std::to_array<std::string_view>({"external", "ambient", "surrounding", "outside"});

// Words for a quantity beside the model's own: "a flask of fixed size".
struct QuantityWord {
  std::string_view word;
  std::string_view kind;
};
constexpr auto kQuantityWords = std::to_array<QuantityWord>({{"size", "volume"}, {"capacity", "volume"}});

// Verbs and words that state a situation without changing it: "a balloon holds 2.50 L", "the gas
// is kept at 300 K", "measured at 25 °C", "assume ideal behaviour".
constexpr auto kStatingWords = std::to_array<std::string_view>({
    "has", "have", "had", "having", "hold", "holds", "holding", "held", "contain", "contains", "containing",
    "contained", "occupy", "occupies", "occupying", "occupied", "fill", "fills", "filled", "filling", "exert",
    "exerts", "exerted", "exerting", "measure", "measures", "measured", "measuring", "read", "reads", "reading",
    "show", "shows", "showed", "shown", "weigh", "weighs", "weighed", "weighing", "dissolved", "dissolving", "prepare", "prepares", "prepared", "preparing", "place", "placed", "keep",
    "keeps", "kept", "maintain", "maintains", "maintained", "remain", "remains", "remained", "stay", "stays",
    "stayed", "store", "stores", "stored", "collect", "collected", "confine", "confined", "trap", "trapped",
    "enclose", "enclosed", "find", "found", "observe", "observed", "know", "known", "use",
    "used", "record", "recorded", "determine", "determined", "begin", "begins", "start", "starts", "starting",
    "initially", "originally", "first", "second", "ideal", "ideally", "behave", "behaves", "behaviour",
    "behavior", "assume", "assuming", "treat", "treated", "standard", "room", "conditions", "condition",
    "state", "states", "system", "process", "experiment", "note", "study", "studied", "examine", "examined",
    "investigate", "investigated", "meter", "instrument", "sensor", "thermometer", "barometer", "probe",
    "spectrometer", "spectrophotometer", "balance", "scale", "exactly", "approximately", "roughly",
    "nearly", "certain", "particular", "following", "here", "information", "question", "problem", "aqueous",
    "pure", "dry", "absolute", "abs", "needed", "required", "necessary", "throughout", "keeping", "holding",
    "maintaining", "stirred", "spectrophotometry", "spectroscopy", "textbook", "written", "bench", "bath",
    "hood", "fume", "glass", "phase", "decomposition", "external", "surrounding", "ambient", "outside", "steel", "plastic",
    "ampoule", "volumetric", "conical", "stoppered", "clean", "distilled", "deionized", "deionised",
    "careful", "carefully", "test", "analysis", "coffee", "insulated", "open", "well", "stirring", "table",
    "tables", "study", "data", "literature", "handbook", "calorimeter"});

// Matter and substances: what a quantity is a quantity of.
constexpr auto kSubstanceWords = std::to_array<std::string_view>({
    "gas", "gases", "vapor", "vapour", "steam", "solute", "compound", "molecule", "molecules", "atom",
    "atoms", "ion", "ions", "acid", "acids", "base", "bases", "salt", "salts", "metal", "element", "reaction",
    "reactions", "reactant", "reactants", "product", "products", "species", "buffer", "electrolyte",
    "helium", "neon", "argon", "krypton", "xenon", "radon", "hydrogen", "oxygen", "nitrogen", "fluorine",
    "chlorine", "bromine", "iodine", "carbon", "sulfur", "sulphur", "sodium", "potassium", "calcium",
    "magnesium", "copper", "silver", "gold", "zinc", "iron", "aluminum", "aluminium", "lead", "mercury",
    "nickel", "tin", "methane", "ethane", "propane", "butane", "ethanol", "methanol", "glucose", "sucrose",
    "urea", "benzene", "ammonia", "dioxide", "monoxide", "chloride", "hydroxide", "oxide", "sulfate",
    "nitrate", "carbonate", "acetate", "acetic", "hydrochloric", "sulfuric", "nitric", "phosphoric",
    "formic", "benzoic", "hydrofluoric", "ethylene", "glycol", "air", "stock"});

// The words of a clause that change nothing, as one set: verbs that state or hold, substances,
// places and containers.
bool neutral_word(std::string_view w) {
  static const std::unordered_set<std::string_view> words = [] {
    std::unordered_set<std::string_view> set;
    set.insert(kStatingWords.begin(), kStatingWords.end());
    set.insert(kHoldingWords.begin(), kHoldingWords.end());
    set.insert(kSubstanceWords.begin(), kSubstanceWords.end());
    set.insert(kPlaces.begin(), kPlaces.end());
    return set;
  }();
  return words.contains(w);
}

bool is_value_class_word(std::string_view lower) { return value_word_class(lower).has_value(); }


bool unit_word(const Token& t) { return !is_stop_word(t.lower) && parse_question_unit(t.written).ok(); }

struct Clause {
  std::size_t first;  // its first token after the words that join it to the one before
  std::size_t end;    // one past its last token
};

bool splits(const Token& t) {
  if (t.kind != TokenKind::Punct) return false;
  static constexpr auto kMarks = std::to_array<std::string_view>({",", ";", ":", ".", "?", "!", "(", ")"});
  return among(kMarks, t.written);
}

// "then" and "so" open a clause only after "and" or "but" ("and then the pressure is doubled"); inside
// one they are adverbs ("the flask is then shaken").
bool opens_clause(const Tokens& tokens, std::size_t k) {
  if (tokens[k].lower != "then" && tokens[k].lower != "so") return true;
  return k > 0 && word_among(tokens[k - 1], kClauseWords);
}

// The clauses: cut at the marks and before the clause words, except inside a placed value's tokens
// (a unit "J/(g·K)") or a name's ("1,2-dibromoethane").
std::vector<Clause> clauses_of(const Tokens& tokens, const std::vector<bool>& accounted) {
  std::vector<Clause> out;
  std::size_t start = 0;
  const auto close = [&](std::size_t end) {
    std::size_t first = start;
    while (first < end && word_among(tokens[first], kClauseWords)) ++first;
    if (first < end) out.push_back({first, end});
  };
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    const Token& t = tokens[k];
    if (accounted[k]) continue;
    if (splits(t)) {
      if (k > 0 && t.written == "," && part_of_a_name(tokens, k - 1)) continue;
      close(k);
      start = k + 1;
    } else if (word_among(t, kClauseWords) && k > start && opens_clause(tokens, k)) {
      close(k);
      start = k;
    }
  }
  close(tokens.size());
  return out;
}

class ClauseChecker {
 public:
  ClauseChecker(const Tokens& tokens, const std::vector<bool>& accounted, const std::vector<bool>& doubted,
                const std::vector<bool>& unplaced, const std::vector<std::string>& second_state, const CapabilityTerms& terms)
      : tokens_(tokens), accounted_(accounted), doubted_(doubted), unplaced_(unplaced), second_state_(second_state),
        terms_(terms) {}

  ClauseFindings check() {
    const std::vector<Clause> clauses = clauses_of(tokens_, accounted_);
    ClauseFindings found{contradicted_conditions(), std::vector<bool>(tokens_.size(), false),
                         std::vector<bool>(tokens_.size(), false)};
    found.contradicts = !found.doubts.empty();
    found.quoted_by.assign(tokens_.size(), 0);
    for (const Clause& clause : clauses) {
      if (accounted_for(clause)) continue;
      for (std::size_t k = clause.first; k < clause.end; ++k) found.unaccounted[k] = true;
      // A number set apart has a doubt of its own that quotes its words. A number only counted as not
      // placed has none: a change in its clause speaks of other values too.
      const bool change = changes_something(clause);
      if (holds_doubted(clause, false) && (!change || holds_doubted(clause, true))) continue;
      for (std::size_t k = clause.first; k < clause.end; ++k) {
        found.quoted[k] = true;
        found.quoted_by[k] = found.doubts.size();
      }
      const std::string quote = "'" + quoted_tokens(tokens_, clause.first, clause.end - 1) + "'";
      if (const std::string_view how = change ? solution_process_not_taken(clause) : std::string_view(); !how.empty()) {
        found.doubts.push_back({"the question " + std::string(how) + " a solution (" + quote + "), which this capability does not take", true});
      } else if (change) {
        found.doubts.push_back({"the question says " + quote + ", which changes a stated value or the conditions", true});
      } else {
        found.doubts.push_back({"the reader does not know what " + quote + " says about the values", false});
      }
    }
    return found;
  }

 private:
  const Tokens& tokens_;
  const std::vector<bool>& accounted_;
  const std::vector<bool>& doubted_;
  const std::vector<bool>& unplaced_;
  const std::vector<std::string>& second_state_;  // the kind of a value placed on an input of the second state
  const CapabilityTerms& terms_;

  // "Water is added to 20.0 mL of 3.0 M HCl", "the solution is then concentrated to half its volume": a
  // solution's process, in a capability that takes no dilution (no volume or concentration in two
  // states, or the concentrations of two substances of acids and bases, a titration's or a buffer's). What it does
  // to the solution ("dilutes", "concentrates"); empty for a clause of no such process.
  std::string_view solution_process_not_taken(const Clause& clause) const {
    static constexpr auto kConcentrating = std::to_array<std::string_view>({
        "evaporated", "evaporate", "evaporates", "evaporating", "evaporation", "boiled", "concentrated"});
    const std::vector<std::string>& two = terms_.two_state_kinds;
    if (!terms_.takes_two_solutes && (std::find(two.begin(), two.end(), "volume") != two.end() ||
                                      std::find(two.begin(), two.end(), "molar_concentration") != two.end()))
      return {};
    for (std::size_t k = clause.first; k < clause.end; ++k) {
      if (process_kind(tokens_, k) == ProcessKind::Solution) return "dilutes";
      if (word_among(tokens_[k], kConcentrating)) return "concentrates";
    }
    return {};
  }

  // The kind a word names: the model's words for its quantities ("moles", "pressure") and its
  // kinds' own names ("amount", "concentration").
  std::optional<std::string> kind_named(const std::string& w) const {
    const auto it = terms_.kind_words.find(w);
    if (it == terms_.kind_words.end()) return std::nullopt;
    return it->second;
  }

  // What the word at `k` names that a condition may hold: a kind of quantity, or a word the
  // capability's declarations of one kind share across two states ("rate constant": k1 and k2).
  struct Named {
    std::string what;
    bool two_state;
  };

  std::optional<Named> named_at(std::size_t k) const {
    if (k >= tokens_.size() || tokens_[k].kind != TokenKind::Word) return std::nullopt;
    const std::string w = normalize_token(tokens_[k].lower);
    if (const std::optional<std::string> kind = kind_named(w)) {
      const bool two = std::find(terms_.two_state_kinds.begin(), terms_.two_state_kinds.end(), *kind) !=
                       terms_.two_state_kinds.end();
      return Named{*kind, two};
    }
    if (terms_.two_state_words.contains(w)) return Named{w, true};
    return std::nullopt;
  }

  bool joins(std::size_t k) const {
    return k < tokens_.size() && ((tokens_[k].kind == TokenKind::Word && (tokens_[k].lower == "and" || tokens_[k].lower == "or")) ||
                                  tokens_[k].written == ",");
  }

  // What a condition word holds: its own kind ("rigid": the volume), the quantities after it ("at
  // constant pressure and amount", "at a constant rate constant") or before it across the verbs that
  // hold ("the rate constant is held constant", "with pressure and amount constant"). A word before
  // it without such a verb holds only a kind: "the rate constant" names no condition.
  struct Held {
    std::vector<Named> named;
    std::size_t first;
    std::size_t last;
  };

  // A condition word at `k`, or a verb of change negated before it ("does not change").
  const ConditionWord* condition_at(std::size_t k) const {
    if (tokens_[k].kind != TokenKind::Word) return nullptr;
    if (const ConditionWord* c = condition_word(tokens_[k].lower)) return c;
    if (!among(kUnchangingVerbs, tokens_[k].lower)) return nullptr;
    for (std::size_t j = k; j > 0 && k - j < 3;) {
      --j;
      if (word_among(tokens_[j], kNegations)) return holds_named_quantity(j, k) ? &kUnchanged : nullptr;
      if (!word_among(tokens_[j], kNegatedHolding)) break;
    }
    return nullptr;
  }

  // "the temperature does not change", "with no change in pressure": the quantity stands right
  // before the negation or right after "change in", and nothing follows in the clause ("does not
  // change the answer", "does not change until …" hold nothing).
  bool holds_named_quantity(std::size_t negation, std::size_t verb) const {
    // "of gas", "of the solute": the matter the quantity is of, the capability's own.
    // "of vaporization", "activation": the capability's own words of a compound name.
    const auto own_word = [&](std::size_t j) {
      return j < tokens_.size() && tokens_[j].kind == TokenKind::Word &&
             (word_among(tokens_[j], kOwnMatter) || terms_.own.contains(normalize_token(tokens_[j].lower)));
    };
    const auto of_own_matter = [&](std::size_t j) {
      if (!is_word(tokens_, j, "of")) return j;
      std::size_t m = j + 1;
      while (m < tokens_.size() && word_among(tokens_[m], kArticles)) ++m;
      return own_word(m) ? m + 1 : j;
    };
    std::size_t after = verb + 1;
    if (is_word(tokens_, after, "in") || is_word(tokens_, after, "of")) {
      ++after;
      while (after < tokens_.size() && word_among(tokens_[after], kArticles)) ++after;
      if (!named_at(after) && !own_word(after)) return false;
      while (named_at(after) || own_word(after)) ++after;
      after = of_own_matter(after);
    } else {
      std::size_t j = negation;
      while (j > 0 && (word_among(tokens_[j - 1], kNegatedHolding) || word_among(tokens_[j - 1], kArticles))) --j;
      // "the amount of gas", "the enthalpy of vaporization": the name before its "of".
      if (j >= 1 && own_word(j - 1) && !named_at(j - 1)) {
        std::size_t of = j - 1;
        while (of > 0 && word_among(tokens_[of - 1], kArticles)) --of;
        if (of > 0 && is_word(tokens_, of - 1, "of")) j = of - 1;
      }
      if (j == 0 || !(named_at(j - 1) || own_word(j - 1))) return false;
    }
    if (after >= tokens_.size()) return true;
    const Token& next = tokens_[after];
    return next.kind == TokenKind::Punct || (word_among(next, kClauseWords) && next.lower != "until");
  }

  Held held_by(std::size_t k) const {
    Held held{{}, k, k};
    if (const std::string_view holds = condition_at(k)->holds; !holds.empty()) {
      held.named.push_back({std::string(holds), std::find(terms_.two_state_kinds.begin(), terms_.two_state_kinds.end(),
                                                          holds) != terms_.two_state_kinds.end()});
      // "rigid steel can": the words of what it is.
      while (held.last + 1 < tokens_.size() && held.last < k + 3 && tokens_[held.last + 1].kind == TokenKind::Word &&
             !among(kClauseWords, tokens_[held.last + 1].lower) && !is_stop_word(tokens_[held.last + 1].lower))
        ++held.last;
    }
    std::size_t j = k + 1;
    // "with no change in pressure"
    if (condition_at(k) == &kUnchanged && (is_word(tokens_, j, "in") || is_word(tokens_, j, "of"))) ++j;
    while (true) {
      while (j < tokens_.size() && (word_among(tokens_[j], kArticles) || word_among(tokens_[j], kSurroundings))) ++j;
      if (!named_at(j)) break;
      while (const std::optional<Named> named = named_at(j)) {
        held.named.push_back(*named);
        held.last = j++;
      }
      if (!joins(j)) break;
      ++j;
    }
    j = k;
    bool holding = false;
    const bool negated = condition_at(k) == &kUnchanged;
    while (j > 0 && (word_among(tokens_[j - 1], kHoldingWords) || word_among(tokens_[j - 1], kArticles) ||
                     (negated && word_among(tokens_[j - 1], kNegatedHolding)))) {
      holding = holding || word_among(tokens_[j - 1], kHoldingWords) || negated;
      --j;
    }
    if (negated) held.first = std::min(held.first, j);
    while (j > 0) {
      const std::optional<Named> named = named_at(j - 1);
      // "the rate constant" names no condition; "the rate constant fixed", "pressure constant" do.
      if (!named || (!holding && tokens_[k].lower == "constant" && named->what != named_kind(j - 1))) break;
      held.named.push_back(*named);
      held.first = --j;
      // "rate constant": the words of a compound name.
      while (j > 0 && named_at(j - 1)) {
        held.named.push_back(*named_at(j - 1));
        held.first = --j;
      }
      while (j > 0 && word_among(tokens_[j - 1], kArticles)) --j;
      if (j == 0 || !joins(j - 1)) break;
      --j;
      while (j > 0 && word_among(tokens_[j - 1], kArticles)) --j;
    }
    return held;
  }

  std::string named_kind(std::size_t k) const {
    return kind_named(normalize_token(tokens_[k].lower)).value_or(std::string());
  }

  // Every condition that holds constant what the capability takes in two states.
  std::vector<ClauseDoubt> contradicted_conditions() const {
    std::vector<ClauseDoubt> doubts;
    for (std::size_t k = 0; k < tokens_.size(); ++k) {
      if (!condition_at(k)) continue;
      const Held held = held_by(k);
      const auto two = std::find_if(held.named.begin(), held.named.end(), [](const Named& n) { return n.two_state; });
      if (two == held.named.end()) continue;
      doubts.push_back({"the question holds the " + two->what + " constant ('" +
                            quoted_tokens(tokens_, held.first, held.last) + "'), which this capability changes",
                        true});
    }
    return doubts;
  }

  // Whether a clause states a quantity: a number, a placed value or a word that names a kind.
  bool has_quantity(const Clause& clause) const {
    for (std::size_t k = clause.first; k < clause.end; ++k)
      if (accounted_[k] || tokens_[k].kind == TokenKind::Number || named_at(k)) return true;
    return false;
  }

  bool word_accounted(const Token& t, bool quantity) const {
    if (t.kind != TokenKind::Word) return true;
    if (formula_like(t.written) && !is_value_class_word(t.lower)) return true;
    // "the half-equivalence point": a word of a table whole, whatever its parts say (a name's parts
    // are judged each).
    if (const std::size_t k = static_cast<std::size_t>(&t - tokens_.data());
        t.lower.find('-') != std::string::npos && harmless_word(tokens_, k, t.lower) && !substance_word(tokens_, k, t.lower))
      return true;
    for (std::string_view part : split_at(t.lower, '-')) {
      const std::string piece(without_apostrophes(part));
      if (piece.empty()) continue;
      const std::string w = normalize_token(piece);
      // A word of a class below is the capability's own only as written there: "the enthalpy
      // change", not "the temperature changes".
      if (terms_.own.contains(w) && (w == piece || !value_word(piece))) continue;
      if (const std::optional<ValueWord> v = value_word(piece)) {
        const std::size_t k = static_cast<std::size_t>(&t - tokens_.data());
        // "the temperature does not change": a condition, which agrees or is quoted as one.
        if (condition_at(k)) continue;
        // "A balloon holds 1.5 L", "A 2.0 L balloon holds neon": a noun that names a container, not a
        // change.
        if (k + 1 < tokens_.size() && word_among(tokens_[k + 1], kStatingWords) && article_before_noun(k)) continue;
        // "heated to T2 = 360 K", "water is added to make V2 = 250 mL": the process that makes the
        // second state, leading to its stated value.
        if (leads_to_second_state(k) || time_word_opening_clause(tokens_, k) || reaction_step_noun(tokens_, k)) continue;
        // "under these conditions", "the vapour over the liquid": no bound; "weighs out": no amount.
        if (names_conditions(tokens_, k) || names_a_place(tokens_, k) || particle_of_a_stating_verb(tokens_, k)) continue;
        // "Some gas is released": the amount a gas law holds changes, whatever the verb's subject.
        if (amount_of_a_gas_changes(k)) return false;
        // "a photon is emitted" gives no sign: a verb of sign gives one to a quantity of its clause,
        // or, with no subject of its own ("absorbed from the surroundings"), to the value before it.
        if (v->kind == ValueWordClass::SignByMeaning && v->verb && !quantity && has_subject_before(k)) continue;
        return false;
      }
      // The words of the capability's documented questions ("Above what temperature is the reaction
      // spontaneous?"), but for those of a class above.
      if (terms_.entry_words.contains(w)) continue;
      if (is_stop_word(piece) || is_stop_word(w) || is_data_list_noun(w) || among(kArticles, piece)) continue;
      if (neutral_word(piece) || neutral_word(w)) continue;
      if (harmless_word(tokens_, static_cast<std::size_t>(&t - tokens_.data()), piece)) continue;
      if (among(kMovingWords, piece) && leads_to_second_state(static_cast<std::size_t>(&t - tokens_.data()))) continue;
      // "is allowed to expand to 6.0 L": the process that makes the second state, let happen.
      if (const std::size_t k = static_cast<std::size_t>(&t - tokens_.data());
          among(kLettingWords, piece) && is_word(tokens_, k + 1, "to") && leads_to_second_state(k + 2))
        continue;
      if (condition_word(piece) || kind_named(w) || is_question_verb(t)) continue;
      if (char_count(piece) == t.lower.size() && unit_word(t)) continue;
      return false;
    }
    return true;
  }

  // Whether an article opens the noun at `k`, right before it or before the placed value that
  // describes it ("a 2.0 L balloon").
  bool article_before_noun(std::size_t k) const {
    if (k > 0 && word_among(tokens_[k - 1], kArticles)) return true;
    // Only a capability of one state: for one of two, "balloon" may be its process, which the
    // reader does not know (but the words say no change).
    return terms_.two_state_kinds.empty() && container_after_placed_value(k);
  }

  // "a 2.0 L balloon holds": the number (and its unit) right before the word, an article before it.
  bool container_after_placed_value(std::size_t k) const {
    for (std::size_t q = k; q-- > 0 && k - q <= kMaxUnitTokens + 1;) {
      if (tokens_[q].kind != TokenKind::Number) continue;
      return after_value(tokens_, q) == k && container_after_value(tokens_, q, k);
    }
    return false;
  }

  // Whether the verbs of change from `k` lead, through "to" (after "from" and a stated first value),
  // to a placed symbol or number of the second state: "is heated from T1 = 300 K to T2 = 360 K", "is
  // made up to V2 = 250 mL", "is diluted to 250 mL". "200 mL of water is added" leads to no value.
  bool leads_to_second_state(std::size_t k) const {
    const auto process_word = [&](const Token& t) {
      if (t.kind != TokenKind::Word) return false;
      const std::optional<ValueWordClass> c = value_word_class(t.lower);
      return c == ValueWordClass::Change || c == ValueWordClass::Amount || among(kHoldingWords, t.lower) ||
             among(kMovingWords, t.lower) || t.lower == "up";
    };
    // "to make" goes on the process begun before it: start from its first verb.
    while (k >= 2 && is_word(tokens_, k - 1, "to") && process_word(tokens_[k - 2])) {
      k -= 2;
      while (k > 0 && process_word(tokens_[k - 1])) --k;
    }
    // A verb leads only to a value its process may reach ("heated until its pressure is 2.0 atm" is
    // no step of Boyle's law).
    const auto reaches = [&](std::size_t target) {
      return !second_state_[target].empty() &&
             process_may_lead(tokens_, k, target, second_state_[target], terms_.two_state_kinds);
    };
    std::size_t j = k;
    while (j < tokens_.size() && process_word(tokens_[j])) ++j;
    // "is topped up with water to 100.0 mL".
    if (j > k) j = after_solvent_phrase(tokens_, j);
    // "dissolved in water to make 250. mL of solution": the volume made.
    if (j == k + 1 && makes_a_volume(tokens_, k)) return reaches(j);
    // "changes temperature from 319 °C to 180 °C": the quantity the process changes, named.
    if (j > k && j + 1 < tokens_.size() && tokens_[j].kind == TokenKind::Word && kind_named(normalize_token(tokens_[j].lower)) &&
        (is_word(tokens_, j + 1, "from") || is_word(tokens_, j + 1, "to")))
      ++j;
    // "to raise the temperature of 250 g of water from 20.0 °C": the quantity the process changes,
    // named with what it is of.
    if (j > k && j + 2 < tokens_.size() && word_among(tokens_[j], kArticles) && is_word(tokens_, j + 1, "temperature") &&
        is_word(tokens_, j + 2, "of"))
      j += 3;
    // "to warm 200 g of water from 25.0 °C", "to warm a 50.0 g block of iron from": what the process
    // warms, a placed value and its matter, before "from".
    if (j > k && j + 1 < tokens_.size() && word_among(tokens_[j], kArticles) && accounted_[j + 1]) ++j;
    // The numbers of a name and their marks are its own ("50.0 g of 1,2-dibromoethane from").
    const auto in_name = [&](std::size_t m) {
      return part_of_a_name(tokens_, m) ||
             (tokens_[m].kind == TokenKind::Punct && (part_of_a_name(tokens_, m - 1) || part_of_a_name(tokens_, m + 1)));
    };
    if (j > k && j < tokens_.size() && accounted_[j] && tokens_[j].kind == TokenKind::Number) {
      std::size_t m = j, aside = 0;
      while (m < tokens_.size() && m - j - aside < 10 && !is_word(tokens_, m, "from")) {
        // "to warm 75.0 g of lead (c = 0.129 J/(g·K)) from": a placed value's aside on the way.
        if (const std::optional<std::size_t> close = placed_aside(m)) {
          aside += *close + 1 - m;
          m = *close + 1;
          continue;
        }
        if (!(accounted_[m] || is_word(tokens_, m, "of") || word_among(tokens_[m], kArticles) || in_name(m) ||
              (tokens_[m].kind == TokenKind::Word && harmless_word(tokens_, m, tokens_[m].lower))))
          break;
        ++m;
      }
      if (is_word(tokens_, m, "from")) j = m;
    }
    // "is compressed (at constant temperature) until its pressure is 800 torr".
    if (const std::optional<std::size_t> n = value_after_until(tokens_, j)) return reaches(*n);
    if (is_word(tokens_, j, "from")) {
      ++j;
      while (j < tokens_.size() && accounted_[j] && !is_word(tokens_, j, "to")) ++j;
    }
    if (!is_word(tokens_, j, "to")) return false;
    ++j;
    while (j < tokens_.size() && process_word(tokens_[j])) ++j;  // "to make", "to make up"
    // A number placed on the second state ("is diluted to 250 mL").
    if (j < tokens_.size() && tokens_[j].kind == TokenKind::Number) return reaches(j);
    return j + 1 < tokens_.size() && accounted_[j] && tokens_[j].kind == TokenKind::Word && tokens_[j + 1].written == "=" &&
           reaches(j);
  }

  // The closing parenthesis of a parenthesis opened at `open` all of whose tokens within are accounted
  // for ("(c = 0.129 J/(g·K))").
  std::optional<std::size_t> placed_aside(std::size_t open) const {
    if (tokens_[open].written != "(") return std::nullopt;
    std::size_t depth = 0;
    for (std::size_t m = open; m < tokens_.size(); ++m) {
      if (tokens_[m].written == "(") ++depth;
      if (tokens_[m].written == ")" && --depth == 0) return m > open + 1 ? std::optional<std::size_t>(m) : std::nullopt;
      if (m > open && tokens_[m].written != "(" && tokens_[m].written != ")" && !accounted_[m]) return std::nullopt;
    }
    return std::nullopt;
  }

  bool amount_of_a_gas_changes(std::size_t k) const {
    const std::vector<std::string>& two = terms_.two_state_kinds;
    const bool gas_law = std::find(two.begin(), two.end(), "pressure") != two.end() ||
                         (std::find(two.begin(), two.end(), "volume") != two.end() &&
                          std::find(two.begin(), two.end(), "molar_concentration") == two.end());
    return gas_law && process_kind(tokens_, k) == ProcessKind::Amount;
  }

  // Whether a word other than a stop word stands before the word at `k` in its clause.
  bool has_subject_before(std::size_t k) const {
    for (std::size_t j = k; j-- > 0;) {
      const Token& t = tokens_[j];
      if (splits(t) || word_among(t, kClauseWords)) return false;
      if (t.kind == TokenKind::Word && !is_stop_word(t.lower) && !among(kArticles, t.lower)) return true;
    }
    return false;
  }

  bool accounted_for(const Clause& clause) const {
    const bool quantity = has_quantity(clause);
    for (std::size_t k = clause.first; k < clause.end; ++k)
      if (!accounted_[k] && !word_accounted(tokens_[k], quantity)) return false;
    return true;
  }

  // Whether a clause the rule does not account for says that something changes: a word of a class
  // of the generated table that the rule does not excuse, or a condition.
  bool changes_something(const Clause& clause) const {
    const bool quantity = has_quantity(clause);
    for (std::size_t k = clause.first; k < clause.end; ++k) {
      const Token& t = tokens_[k];
      if (accounted_[k] || t.kind != TokenKind::Word) continue;
      for (std::string_view part : split_at(t.lower, '-')) {
        const std::string piece(without_apostrophes(part));
        if (piece.empty()) continue;
        if (condition_word(piece)) return true;
        if (value_word(piece) && !word_accounted(t, quantity) && !container_after_placed_value(k)) return true;
      }
    }
    return false;
  }

  // Whether the clause holds a number set apart with a doubt of its own, or, unless `set_apart_only`,
  // one counted as not placed.
  bool holds_doubted(const Clause& clause, bool set_apart_only) const {
    for (std::size_t k = clause.first; k < clause.end; ++k)
      if (doubted_[k] && (!set_apart_only || !unplaced_[k])) return true;
    return false;
  }
};

}  // namespace

bool names_conditions(const Tokens& tokens, std::size_t k) {
  if (!is_word(tokens, k, "under")) return false;
  std::size_t j = k + 1;
  while (j < tokens.size() && tokens[j].kind == TokenKind::Word &&
         (among(kArticles, tokens[j].lower) || tokens[j].lower == "these" || tokens[j].lower == "those" ||
          tokens[j].lower == "standard"))
    ++j;
  return is_word(tokens, j, "conditions") || is_word(tokens, j, "condition") ||
         (j < tokens.size() && tokens[j].kind == TokenKind::Word && condition_word(tokens[j].lower));
}

CapabilityTerms capability_terms(const Procedure& procedure, const Model& model) {
  CapabilityTerms terms;
  terms.takes_solutes = takes_a_solute(procedure.name);
  terms.takes_two_solutes = terms.takes_solutes && std::count_if(procedure.inputs.begin(), procedure.inputs.end(), [](const InputSpec& in) {
                              return in.kind == "molar_concentration";
                            }) >= 2;
  const auto add_words = [&](std::string_view text) { add_content_words(terms.own, text); };
  const auto add_symbol = [&](const std::string& symbol) {
    const std::string lower = text::lower_case(symbol);
    terms.own.insert(normalize_token(lower));
    for (std::string_view piece : split_at(lower, '_'))
      if (!piece.empty()) terms.own.insert(normalize_token(piece));
  };
  add_words(procedure.name);
  add_words(procedure.topic);
  for (const std::string& keyword : procedure.keywords) add_words(keyword);
  std::vector<std::string> kinds;
  // Words that declarations of one kind share across two states: "rate constant at T1", "rate
  // constant at T2".
  std::map<std::string, std::vector<std::string>> kinds_of_word;
  const auto add_declaration = [&](const std::string& symbol, const std::string& meaning, const std::string& kind) {
    add_words(meaning);
    add_symbol(symbol);
    if (model.kinds.contains(kind)) kinds.push_back(kind);
    std::vector<std::string> words = content_words(meaning);
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    for (std::string& w : words) kinds_of_word[std::move(w)].push_back(kind);
  };
  for (const InputSpec& in : procedure.inputs) {
    add_declaration(in.symbol, in.meaning, in.kind);
    for (const std::string& choice : in.choices) add_words(choice);
  }
  for (const OutputSpec& out : procedure.outputs) add_declaration(out.symbol, out.meaning, out.kind);
  // The kinds' own names first, then the model's words for a quantity ("moles", "pressure"), then a
  // kind's last word where no other kind ends in it ("concentration", not "constant").
  std::map<std::string, std::vector<std::string>> by_last_word;
  for (const auto& [name, kind] : model.kinds) {
    terms.kind_words.try_emplace(name, name);
    const std::size_t cut = name.rfind('_');
    if (cut != std::string::npos) by_last_word[name.substr(cut + 1)].push_back(name);
  }
  for (const QuantityWord& q : kQuantityWords)
    if (model.kinds.contains(std::string(q.kind))) terms.kind_words.try_emplace(std::string(q.word), std::string(q.kind));
  std::map<std::string, std::string> labels;  // in the order of their phrases, whatever the map's
  for (const auto& [phrase, label] : model.labels)
    if (phrase.find(' ') == std::string::npos) labels.emplace(phrase, label.kind);
  for (const auto& [phrase, kind] : labels) terms.kind_words.try_emplace(normalize_token(phrase), kind);
  for (const auto& [word, names] : by_last_word)
    if (names.size() == 1 && char_count(word) >= 4) terms.kind_words.try_emplace(word, names.front());
  for (const auto& entry : kinds_of_word) {
    const std::vector<std::string>& of = entry.second;
    if (of.size() >= 2 && std::all_of(of.begin(), of.end(), [&](const std::string& k) { return k == of.front(); }))
      terms.two_state_words.insert(entry.first);
  }
  std::sort(kinds.begin(), kinds.end());
  for (std::size_t k = 0; k + 1 < kinds.size(); ++k)
    if (kinds[k] == kinds[k + 1] && (terms.two_state_kinds.empty() || terms.two_state_kinds.back() != kinds[k]))
      terms.two_state_kinds.push_back(kinds[k]);
  return terms;
}

ClauseFindings clause_doubts(const Tokens& tokens, const std::vector<bool>& accounted, const std::vector<bool>& doubted,
                             const std::vector<bool>& unplaced, const std::vector<std::string>& second_state,
                             const CapabilityTerms& terms) {
  return ClauseChecker(tokens, accounted, doubted, unplaced, second_state, terms).check();
}

}  // namespace qv::ask
