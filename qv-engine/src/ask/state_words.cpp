// The words around a value that make it another quantity than its symbol's: see
// state_words_internal.hpp. A value's words are those of its segment of the question (cut at the
// marks and at "and", "but", "whereas", "while"; ", which …" and a parenthesis go on with the
// value they describe).
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "ask/process_verbs_internal.hpp"
#include "ask/relative_numbers_internal.hpp"
#include "ask/slots_internal.hpp"
#include "ask/state_words_internal.hpp"
#include "ask/stated_values_internal.hpp"
#include "ask/value_evidence_internal.hpp"
#include "ask/word_tables_internal.hpp"
#include "chars_internal.hpp"
#include "text/text.hpp"

namespace qv::ask {

namespace {

// Words that name one of two states.
constexpr auto kFirstStateWords = std::to_array<std::string_view>({
    "initial", "initially", "first", "starting", "start", "original", "originally", "beginning", "before"});
constexpr auto kSecondStateWords = std::to_array<std::string_view>({
    "final", "finally", "second", "new", "end", "after", "target"});
// Of them, the adjectives that name a state of the noun after them ("the final volume").
constexpr auto kStateAdjectives = std::to_array<std::string_view>({
    "initial", "first", "starting", "original", "beginning", "final", "second", "new"});
// Words after which a state word names no state: "first-order", "second order", "end point", "the
// second run of the experiment".
constexpr auto kNotStateAfter = std::to_array<std::string_view>({
    "order", "point", "law", "run", "trial", "experiment", "attempt", "time", "step"});

// Words that make a value a multiple or a sum of several.
constexpr auto kMultiplierWords = std::to_array<std::string_view>({
    "each", "apiece", "per", "every", "total", "combined", "altogether", "both", "together"});
// Words of the surroundings, harmless only in a condition on them ("at a constant external pressure").
constexpr auto kSurroundingWords = std::to_array<std::string_view>({
    "outside", "external", "externally", "ambient", "surrounding", "surroundings", "exterior", "outdoors"});
constexpr auto kConditionBefore = std::to_array<std::string_view>({"constant", "fixed", "steady", "against"});
// Matter that dilutes or dissolves, or that a gas is not: not the solution or gas a volume or
// concentration is of ("the volume of the liquid in the flask").
constexpr auto kDiluentWords = std::to_array<std::string_view>({
    "water", "solvent", "diluent", "liquid", "liquids", "solid", "solids"});
// Words that tie a value to another in one statement: "k1 = 1.0e-3 at T2", "P1 when T2", "c1 in V2".
constexpr auto kTyingWords = std::to_array<std::string_view>({
    "at", "when", "with", "in", "of", "for", "the", "a", "an", "its", "it", "is", "was", "are", "were", "measured",
    "where", "whereas", "while", "taken", "recorded", "found", "determined", "obtained", "corresponding", "("});
constexpr std::size_t kTieReach = 12;  // tokens between two values tied in one statement, at most
constexpr auto kSegmentWords = std::to_array<std::string_view>({"and", "but", "whereas", "while"});

struct Mention {
  std::size_t first;  // the symbol, or the number of a value placed by its words
  std::size_t last;   // the value's last token, or the symbol
  const InputSpec* input;
  ValueState state;
  bool valued;        // a number is stated
};

std::vector<std::string> meaning_words(std::string_view meaning) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text::lower_case(meaning)) {
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      word += c;
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// A unit after "per" makes a rate, not a multiple: "per second", "per mole of reaction".
bool rate_unit(const Token& t) { return t.lower == "mole" || t.lower == "moles" || parse_question_unit(t.lower).ok(); }

bool operator_mark(const Token& t) {
  return t.kind == TokenKind::Punct && among(std::array<std::string_view, 5>{"/", "*", "+", "-", "^"}, t.written);
}

std::string_view state_name(ValueState s) { return s == ValueState::First ? "first" : "second"; }

class StateReader {
 public:
  StateReader(const Tokens& tokens, const std::vector<InputSpec>& inputs, const std::map<std::size_t, std::string>& placed,
              const std::vector<bool>& skipped, const WordSet& own)
      : tokens_(tokens), inputs_(inputs), skipped_(skipped), own_(own), segment_(tokens.size(), 0) {
    for (const InputSpec& in : inputs) {
      symbols_.push_back(text::lower_case(in.symbol));
      states_.push_back(declared_state(in));
      add_content_words(input_words_, in.meaning);
      ++kind_count_[in.kind];
    }
    cut_segments();
    find_mentions(placed);
  }

  std::vector<StateDoubt> read() {
    for (std::size_t k = 0; k < tokens_.size(); ++k) {
      if (skipped_[k] || tokens_[k].kind != TokenKind::Word || in_mention(k)) continue;
      state_word(k);
      word_of_other_quantity(k);
    }
    ties();
    descriptions();
    return std::move(doubts_);
  }

 private:
  const Tokens& tokens_;
  const std::vector<InputSpec>& inputs_;
  const std::vector<bool>& skipped_;
  const WordSet& own_;
  std::vector<std::size_t> segment_;
  std::vector<Mention> mentions_;
  WordSet input_words_;
  std::map<std::string, std::size_t> kind_count_;
  std::vector<std::string> symbols_;  // the inputs' symbols, lower-cased
  std::vector<ValueState> states_;         // the state each input's meaning declares
  std::vector<StateDoubt> doubts_;

  void doubt(std::string text, std::vector<std::string> symbols) {
    const auto same = [&](const StateDoubt& d) { return d.text == text; };
    if (std::none_of(doubts_.begin(), doubts_.end(), same)) doubts_.push_back({std::move(text), std::move(symbols)});
  }

  bool word_at(std::size_t k) const { return k < tokens_.size() && tokens_[k].kind == TokenKind::Word; }

  void cut_segments() {
    std::size_t id = 0;
    for (std::size_t k = 0; k < tokens_.size(); ++k) {
      const Token& t = tokens_[k];
      if (t.kind == TokenKind::Punct && among(std::array<std::string_view, 6>{",", ";", ".", "?", "!", ":"}, t.written)) {
        // ", which is the final volume" describes the value before it; "T1: 300 K" states one.
        if (!(t.written == "," && is_word(tokens_, k + 1, "which")) && !(t.written == ":" && k > 0 && word_at(k - 1) && k + 1 < tokens_.size() && tokens_[k + 1].kind == TokenKind::Number))
          ++id;
      } else if (word_among(t, kSegmentWords)) {
        ++id;
      }
      segment_[k] = id;
    }
  }

  const InputSpec* input_named(const Token& t) const {
    for (std::size_t i = 0; i < symbols_.size(); ++i)
      if (symbols_[i] == t.lower) return &inputs_[i];
    return nullptr;
  }

  ValueState state_of(const InputSpec* in) const { return states_[static_cast<std::size_t>(in - inputs_.data())]; }

  void find_mentions(const std::map<std::size_t, std::string>& placed) {
    std::vector<bool> taken(tokens_.size(), false);
    for (const auto& entry : placed) {
      const std::size_t number = entry.first;
      const std::string& symbol = entry.second;
      const InputSpec* in = input_with_symbol(inputs_, symbol);
      if (!in) continue;
      std::size_t first = number;
      if (number >= 2 && (tokens_[number - 1].written == "=" || tokens_[number - 1].written == ":") &&
          tokens_[number - 2].lower == text::lower_case(symbol))
        first = number - 2;
      std::size_t last = number;
      if (number + 1 < tokens_.size() && tokens_[number + 1].written == "%") {
        last = number + 1;
      } else if (const std::optional<UnitReading> unit = read_unit_words(tokens_, number)) {
        last = number + unit->token_count;
      }
      for (std::size_t k = first; k <= last; ++k) taken[k] = true;
      mentions_.push_back({first, last, in, state_of(in), true});
    }
    // A symbol stated with a value that was not placed ("k1 = 0.055 1/s" for a pure number), and a
    // two-state symbol written without its value ("where k1 was measured at T2").
    for (std::size_t k = 0; k < tokens_.size(); ++k) {
      if (taken[k] || skipped_[k] || tokens_[k].kind != TokenKind::Word) continue;
      const InputSpec* in = input_named(tokens_[k]);
      if (!in) continue;
      if (k + 2 < tokens_.size() && (tokens_[k + 1].written == "=" || tokens_[k + 1].written == ":") &&
          tokens_[k + 2].kind == TokenKind::Number) {
        std::size_t last = k + 2;
        if (const std::optional<UnitReading> unit = read_unit_words(tokens_, k + 2)) last += unit->token_count;
        mentions_.push_back({k, last, in, state_of(in), true});
        for (std::size_t j = k; j <= last; ++j) taken[j] = true;
        continue;
      }
      if (state_of(in) == ValueState::None || char_count(tokens_[k].lower) < 2) continue;
      // "k2/k1" is an expression of both states, not one of them.
      if ((k > 0 && operator_mark(tokens_[k - 1])) || (k + 1 < tokens_.size() && operator_mark(tokens_[k + 1]))) continue;
      mentions_.push_back({k, k, in, state_of(in), false});
    }
    std::sort(mentions_.begin(), mentions_.end(), [](const Mention& a, const Mention& b) { return a.first < b.first; });
  }

  bool in_mention(std::size_t k) const {
    return std::any_of(mentions_.begin(), mentions_.end(), [&](const Mention& m) { return k >= m.first && k <= m.last; });
  }

  // The mention of the segment of `k` nearest to it; in an opening phrase of no value of its own
  // ("After the change, P1 = …"), the first of the segment after its comma.
  const Mention* nearest(std::size_t k) const {
    if (const Mention* m = nearest_in(k, segment_[k])) return m;
    // A phrase with a number of its own, placed or not, is no opening phrase.
    std::size_t j = k;
    while (j > 0 && segment_[j - 1] == segment_[k]) --j;
    for (; j < tokens_.size() && segment_[j] == segment_[k]; ++j)
      if (tokens_[j].kind == TokenKind::Number) return nullptr;
    if (j >= tokens_.size() || tokens_[j].written != ",") return nullptr;
    for (const Mention& m : mentions_)
      if (segment_[m.first] == segment_[j]) return &m;
    return nullptr;
  }

  const Mention* nearest_in(std::size_t k, std::size_t segment) const {
    const Mention* best = nullptr;
    std::size_t best_distance = 0;
    for (const Mention& m : mentions_) {
      if (segment_[m.first] != segment || segment_[m.last] != segment) continue;
      const std::size_t d = k < m.first ? m.first - k : k - m.last;
      if (!best || d < best_distance) {
        best = &m;
        best_distance = d;
      }
    }
    return best;
  }

  bool names_input_word(std::size_t k) const {
    return word_at(k) && !skipped_[k] && input_words_.contains(normalize_token(tokens_[k].lower));
  }

  // The words of a state word's phrase: "the final temperature", "the pressure before", "at the end".
  std::string state_phrase(std::size_t k) const {
    std::size_t first = k;
    std::size_t last = k;
    for (std::size_t n = 0; n < 3 && first > 0 && segment_[first - 1] == segment_[k] && !in_mention(first - 1) &&
                            (word_among(tokens_[first - 1], kArticles) || is_word(tokens_, first - 1, "at") ||
                             names_input_word(first - 1));
         ++n)
      --first;
    for (std::size_t n = 0; n < 3 && names_input_word(last + 1) && !in_mention(last + 1); ++n) ++last;
    return quoted_tokens(tokens_, first, last);
  }

  // Whether the question names a state of each kind ("initial" and "final"), the asked quantity's
  // words included.
  bool names_both_states() const {
    bool first = false;
    bool second = false;
    for (std::size_t k = 0; k < tokens_.size(); ++k) {
      if (!word_at(k) || (word_at(k + 1) && among(kNotStateAfter, tokens_[k + 1].lower))) continue;
      first = first || among(kFirstStateWords, tokens_[k].lower);
      second = second || among(kSecondStateWords, tokens_[k].lower);
    }
    return first && second;
  }

  void state_word(std::size_t k) {
    const Token& t = tokens_[k];
    const bool first_word = among(kFirstStateWords, t.lower);
    if (!first_word && !among(kSecondStateWords, t.lower)) return;
    if (word_at(k + 1) && among(kNotStateAfter, tokens_[k + 1].lower)) return;
    const Mention* m = nearest(k);
    if (!m) return;
    const ValueState said = first_word ? ValueState::First : ValueState::Second;
    if (m->state != ValueState::None) {
      if (m->state == said) return;
      doubt("the question names '" + state_phrase(k) + "' for " + m->input->symbol + ", a value of the " +
                std::string(state_name(m->state)) + " state",
            {m->input->symbol});
      return;
    }
    // A quantity taken in one state only, in a question that names both states of a process: "the
    // final volume is V = 2.54 L and the initial temperature is T = 600 K" for the ideal gas law.
    if (!m->valued || kind_count_[m->input->kind] != 1 || !among(kStateAdjectives, t.lower) || !names_both_states())
      return;
    const std::vector<std::string> own = content_words(m->input->meaning);
    const bool names_it = word_at(k + 1) && std::find(own.begin(), own.end(), normalize_token(tokens_[k + 1].lower)) != own.end();
    if (!names_it) return;
    doubt("the question names '" + state_phrase(k) + "' for " + m->input->symbol +
              ", which this capability takes in one state only",
          {m->input->symbol});
  }

  // A multiplier or sum, or the surroundings, in a value's words.
  void word_of_other_quantity(std::size_t k) {
    const Token& t = tokens_[k];
    // "the total pressure" is the capability's own; "per mole" is a unit's.
    const bool multiplier = among(kMultiplierWords, t.lower) && !own_.contains(normalize_token(t.lower)) &&
                            !input_words_.contains(normalize_token(t.lower)) &&
                            !(t.lower == "per" && word_at(k + 1) && rate_unit(tokens_[k + 1])) && !mixing_verb(k);
    const bool surroundings = among(kSurroundingWords, t.lower);
    if (t.lower == "per" && !multiplier) {
      if (const Mention* m = nearest(k); m && m->valued && k > m->last) per_unit_of_another(k, *m);
      return;
    }
    if (!multiplier && !surroundings) return;
    if (surroundings) {
      std::size_t j = k;
      while (j > 0 && word_among(tokens_[j - 1], kArticles)) --j;
      if (j > 0 && word_among(tokens_[j - 1], kConditionBefore)) return;
    }
    const Mention* m = nearest(k);
    // "both steps are first order (k1 = …)": a multiplier or sum stands after the value it makes one.
    if (!m || !m->valued || (multiplier && k < m->first)) return;
    if (multiplier && per_own_ion(k, *m)) return;
    // "2 hydroxide ions per formula unit": the input's own meaning, which counts per unit.
    if (multiplier && k > m->first)
      if (const std::optional<std::size_t> end = counted_by_meaning(tokens_, m->first, m->input->meaning); end && k < *end)
        return;
    std::size_t last = std::max(k, m->last);
    if (surroundings && k > m->last && word_at(k + 1) && !among(kSegmentWords, tokens_[k + 1].lower)) ++last;
    if (surroundings && k > m->last && word_among(tokens_[k + 1], kArticles) && word_at(k + 2)) last = k + 2;
    const std::string quote = "'" + quoted_tokens(tokens_, std::min(k, m->first), last) + "'";
    if (multiplier) {
      doubt("the question says " + quote + ", which makes " + m->input->symbol + " a multiple or a sum of values",
            {m->input->symbol});
    } else {
      doubt("the question states " + m->input->symbol + " of the surroundings (" + quote + "), not of what it asks about",
            {m->input->symbol});
    }
  }

  // "HBr and KOH are combined", "is combined with": a verb of mixing, not a sum of the values.
  bool mixing_verb(std::size_t k) const {
    static constexpr auto kBeing = std::to_array<std::string_view>({"is", "are", "was", "were", "be", "been", "being"});
    if (tokens_[k].lower != "combined") return false;
    return (k > 0 && word_among(tokens_[k - 1], kBeing)) || is_word(tokens_, k + 1, "with");
  }

  // "n = 2 electrons per ion": the value counts the input's own word for each ion, which is what the
  // input means (electrons transferred), not a multiple; the clause ends there ("per chloride ion",
  // "per ion for the first half of the time" say more).
  bool per_own_ion(std::size_t k, const Mention& m) const {
    if (tokens_[k].lower != "per" || k < 2 || k - 2 != m.last || !word_at(k - 1) || !is_word(tokens_, k + 1, "ion"))
      return false;
    if (!text::lower_case(m.input->meaning).starts_with(normalize_token(tokens_[k - 1].lower))) return false;
    if (k + 2 >= tokens_.size()) return true;
    const Token& after = tokens_[k + 2];
    return after.kind == TokenKind::Punct && (after.written == "." || after.written == "," || after.written == ")" ||
                                              after.written == "?" || after.written == ";" || after.written == "!");
  }

  // "0.690 J/(g·°C) per gram of the salt dissolved": a value whose unit is already per a unit, stated
  // per a unit of a named substance, is that substance's (the salt's specific heat, not that of the
  // body the question heats); "per mole of reaction" names no substance.
  void per_unit_of_another(std::size_t k, const Mention& m) {
    if (!is_word(tokens_, k + 2, "of") || !word_at(k + 3) || !parse_question_unit(tokens_[k + 1].lower).ok()) return;
    std::size_t named = k + 3;
    while (named < tokens_.size() && word_among(tokens_[named], kArticles)) ++named;
    if (!word_at(named) || tokens_[named].lower == "reaction") return;
    std::size_t number = m.first;
    while (number <= m.last && tokens_[number].kind != TokenKind::Number) ++number;
    const std::optional<UnitReading> unit = number <= m.last ? read_unit_words(tokens_, number) : std::nullopt;
    if (!unit || unit->text.find('/') == std::string::npos) return;
    std::size_t last = named;
    while (word_at(last + 1) && !among(kClauseWords, tokens_[last + 1].lower)) ++last;
    doubt("the question gives " + m.input->symbol + " per " + tokens_[k + 1].written + " of another substance ('" +
              quoted_tokens(tokens_, number, last) + "')",
          {m.input->symbol});
  }

  // The mention after `k` across "and", when it is of the same kind: "k1 = … and k2", "T1 = … and T2".
  const Mention* listed_after(std::size_t a) const {
    if (a + 1 >= mentions_.size() || !is_word(tokens_, mentions_[a].last + 1, "and")) return nullptr;
    const Mention& next = mentions_[a + 1];
    return next.first == mentions_[a].last + 2 && next.input->kind == mentions_[a].input->kind ? &next : nullptr;
  }

  // "k1 = … and k2 = … at T1 = … and T2 = …": two lists whose items pair in order. Whether the
  // mentions `a` and `a + 1` close one list and open another.
  bool lists_pair(std::size_t a) const {
    return a > 0 && listed_after(a - 1) == &mentions_[a] && listed_after(a + 1) != nullptr;
  }

  void list_pairs(std::size_t a) {
    const Mention* pairs[2][2] = {{&mentions_[a - 1], &mentions_[a + 1]}, {&mentions_[a], listed_after(a + 1)}};
    for (const auto& pair : pairs) {
      const Mention& x = *pair[0];
      const Mention& y = *pair[1];
      if (x.state == ValueState::None || y.state == ValueState::None || x.state == y.state) continue;
      doubt("the question pairs " + x.input->symbol + ", a value of the " + std::string(state_name(x.state)) +
                " state, with " + y.input->symbol + ", of the " + std::string(state_name(y.state)) + " ('" +
                quoted_tokens(tokens_, mentions_[a - 1].first, listed_after(a + 1)->last) + "')",
            {x.input->symbol, y.input->symbol});
    }
  }

  // Two symbols of different states in one statement: "k1 = 1.0e-3 at T2 = 320 K"; a change from
  // the second state to the first: "heated from T2 = 315 K to T1 = 338 K".
  void ties() {
    for (std::size_t a = 0; a < mentions_.size(); ++a) {
      for (std::size_t b = a + 1; b < mentions_.size(); ++b) {
        const Mention& x = mentions_[a];
        const Mention& y = mentions_[b];
        // One statement ties values a few words apart; a long run of symbols is read in linear time.
        if (y.first > x.last + kTieReach) break;
        if (segment_[x.last] != segment_[y.first] || x.state == ValueState::None || y.state == ValueState::None || x.state == y.state)
          continue;
        if (b == a + 1 && lists_pair(a)) {
          list_pairs(a);
          continue;
        }
        bool change = false;
        bool tied = true;
        for (std::size_t k = x.last + 1; k < y.first; ++k) {
          const Token& t = tokens_[k];
          if (is_word(tokens_, k, "to") || is_word(tokens_, k, "from")) change = true;
          const bool tying = (t.kind == TokenKind::Word && (among(kTyingWords, t.lower) || names_input_word(k))) ||
                             t.written == "(";
          if (!tying) tied = false;
        }
        const std::string quote = "'" + quoted_tokens(tokens_, x.first, y.last) + "'";
        if (change) {
          if (x.input->kind == y.input->kind && x.state == ValueState::Second)
            doubt("the question goes from " + x.input->symbol + " to " + y.input->symbol + " (" + quote +
                      "), from the second state to the first",
                  {x.input->symbol, y.input->symbol});
        } else if (tied) {
          doubt("the question ties " + x.input->symbol + ", a value of the " + std::string(state_name(x.state)) +
                    " state, to " + y.input->symbol + ", of the " + std::string(state_name(y.state)) + " (" + quote + ")",
                {x.input->symbol, y.input->symbol});
        }
      }
    }
  }

  // A value described as other matter than its input's: "V2 = 200 mL (the volume of water used)",
  // "V2 = 200 mL of water", "c = 0.300 M (the concentration of the solvent)".
  void descriptions() {
    for (const Mention& m : mentions_) {
      if (!m.valued || (m.input->kind != "volume" && m.input->kind.find("concentration") == std::string::npos)) continue;
      const std::vector<std::string> own = meaning_words(m.input->meaning);
      std::size_t k = m.last + 1;
      if (k >= tokens_.size()) continue;
      std::size_t end = k;
      if (tokens_[k].written == "(") {
        while (end < tokens_.size() && tokens_[end].written != ")") ++end;
      } else if (is_word(tokens_, k, "of") || (tokens_[k].written == "," && is_word(tokens_, k + 1, "which"))) {
        while (end < tokens_.size() && segment_[end] == segment_[m.last]) ++end;
      } else {
        continue;
      }
      for (std::size_t j = k; j < end && j < tokens_.size(); ++j) {
        if (!word_among(tokens_[j], kDiluentWords)) continue;
        if (std::find(own.begin(), own.end(), tokens_[j].lower) != own.end()) break;
        // "of 2.0 M HCl is diluted with water": the water a process adds, not what the value is of.
        if (const std::size_t verb = before_solvent_phrase(tokens_, j);
            verb != j && (process_kind(tokens_, verb) || is_word(tokens_, verb, "up")))
          continue;
        std::size_t last = std::min(end, tokens_.size() - 1);
        if (tokens_[last].written != ")") last = end - 1;
        doubt("the question describes " + m.input->symbol + " as '" + quoted_tokens(tokens_, k, last) + "', not as its " +
                  m.input->meaning,
              {m.input->symbol});
        break;
      }
    }
  }
};

}  // namespace

ValueState declared_state(const InputSpec& in) {
  const std::vector<std::string> words = meaning_words(in.meaning);
  const auto has = [&](std::initializer_list<std::string_view> list) {
    return std::any_of(words.begin(), words.end(),
                       [&](const std::string& w) { return std::find(list.begin(), list.end(), w) != list.end(); });
  };
  // "initial rate in experiment 1": experiments, not states.
  if (has({"experiment"})) return ValueState::None;
  const bool first = has({"initial", "first", "t1", "stock"});
  const bool second = has({"final", "second", "t2", "target"});
  if (first == second) return ValueState::None;
  return first ? ValueState::First : ValueState::Second;
}

std::vector<StateDoubt> state_word_doubts(const Tokens& tokens, const std::vector<InputSpec>& inputs,
                                          const std::map<std::size_t, std::string>& placed,
                                          const std::vector<bool>& skipped, const WordSet& own) {
  return StateReader(tokens, inputs, placed, skipped, own).read();
}

}  // namespace qv::ask
