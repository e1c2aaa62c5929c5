// A stated number keeps the input it was placed on only when the words of its own phrase plainly
// say that it is that input's value: the readers list the few words that may stand between a name
// and its value, not the many that may not, so that a wording never met before ("raised 60 K",
// "minus 10 °C", "T2 > 360 K") is asked about instead of read as a value.
#include <algorithm>
#include <array>
#include <string_view>

#include "ask/clauses_internal.hpp"
#include "ask/harmless_words_internal.hpp"
#include "ask/process_verbs_internal.hpp"
#include "ask/question_words_internal.hpp"
#include "ask/relative_numbers_internal.hpp"
#include "ask/slots_internal.hpp"
#include "ask/stated_values_internal.hpp"
#include "ask/value_evidence_internal.hpp"
#include "ask/value_words_internal.hpp"
#include "ask/word_tables_internal.hpp"
#include "chars_internal.hpp"
#include "text/text.hpp"

namespace qv::ask {

namespace {

// Words that may stand between a name and its value.
constexpr auto kLinkingWords = std::to_array<std::string_view>({
    "is", "was", "are", "were", "be", "of", "at", "to", "equals", "equal", "reaches", "becomes", "a", "an", "the",
    "initial", "final", "new", "first", "second", "about", "approximately", "around", "roughly", "nearly", "then",
    "now"});
// Of them, the words that state what the name is ("the volume of the gas is 2.0 L").
constexpr auto kStatingWords = std::to_array<std::string_view>({
    "=", ":", "is", "was", "are", "were", "be", "equals", "reaches", "becomes"});
// Words that open a phrase saying what the name belongs to or when: "of O2 in air", "in the
// flask", "at the end".
constexpr auto kQualifierWords = std::to_array<std::string_view>({"of", "in", "for", "inside", "at"});
constexpr auto kLinkingMarks = std::to_array<std::string_view>({"=", ":", "~", "\u2248"});

// Written right before a number: a sign in words, a bound or the start of a range.
constexpr auto kSignWords = std::to_array<std::string_view>({"minus", "negative", "neg", "plus"});
constexpr auto kBoundWords = std::to_array<std::string_view>({
    "least", "most", "over", "under", "than", "exceeding", "above", "below", "beyond", "within", "between",
    "maximum", "minimum", "max", "min", "upto"});
// Marks that may stand right before a value: a statement's sign, the start of a clause.
constexpr auto kOpeningMarks = std::to_array<std::string_view>({"=", ":", "~", "\u2248", ",", ".", ";", "?", "!"});
// Dashes a range is written with ("20–25 °C").
constexpr auto kRangeDashes = std::to_array<std::string_view>({"-", "\u2010", "\u2011", "\u2012", "\u2013", "\u2014", "\u2212"});

// Whether the word at `k` is part of the unit written after a number ("0.372 K"): a unit names no
// input.
bool in_unit_of_number(const Tokens& tokens, std::size_t k) {
  for (std::size_t q = k; q-- > 0 && k - q <= kMaxUnitTokens;) {
    if (tokens[q].kind != TokenKind::Number) continue;
    const std::optional<UnitReading> unit = read_unit_words(tokens, q);
    return unit && q + unit->token_count >= k;
  }
  return false;
}

bool names_input(const Token& t, const WordSet& words) {
  if (t.kind != TokenKind::Word) return false;
  for (std::string_view piece : split_at(t.lower, '-')) {
    const std::string w = normalize_token(without_apostrophes(piece));
    if (!w.empty() && !is_stop_word(w) && words.contains(w)) return true;
    if (words.contains(w) && t.lower.size() <= 3) return true;  // a symbol such as "t" or "v1"
  }
  return false;
}

// A verb of change or a multiplier, which may lead to a value: "is raised to", "is doubled to".
bool changes(const Token& t) {
  if (t.kind != TokenKind::Word) return false;
  const std::optional<ValueWordClass> c = value_word_class(t.lower);
  return c == ValueWordClass::Change || c == ValueWordClass::Multiplier || c == ValueWordClass::Amount;
}

// A word that makes a number other than a value wherever it stands in the number's phrase; not the
// verb that closes the asking clause, which gives the asked quantity its sign ("How much heat does
// 50.0 g of water absorb").
bool unplain_word(const Tokens& tokens, std::size_t k) {
  const std::optional<ValueWordClass> c = tokens[k].kind == TokenKind::Word ? value_word_class(tokens[k].lower) : std::nullopt;
  return c && !(c == ValueWordClass::SignByMeaning && closes_asking_clause(tokens, k));
}

bool linking(const Token& t) {
  if (t.kind == TokenKind::Punct) return among(kLinkingMarks, t.written);
  return word_among(t, kLinkingWords);
}

// From `k`, a run of verbs of change ending in "to" or "from" (or, after the value, "by"), then
// only linking words up to `limit`: the change leads to the value written at `limit`.
std::optional<std::size_t> change_leading_to(const Tokens& tokens, std::size_t k, std::size_t limit, bool by) {
  std::size_t j = k;
  while (j < limit && changes(tokens[j])) ++j;
  if (j == k || j >= limit) return std::nullopt;
  if (!is_word(tokens, j, "to") && !is_word(tokens, j, "from") && !(by && is_word(tokens, j, "by"))) return std::nullopt;
  for (std::size_t m = j + 1; m < limit; ++m)
    if (!linking(tokens[m]) || is_word(tokens, m, "to")) return std::nullopt;
  return j;
}

// Whether the word at `k` is the first word of an acid's name ("acetic", "hypochlorous") written
// right before the naming word "acid" at `limit`.
bool acid_name_before(const Tokens& tokens, std::size_t k, std::size_t limit) {
  if (k + 1 != limit || !is_word(tokens, limit, "acid") || tokens[k].kind != TokenKind::Word) return false;
  const std::string_view w = tokens[k].lower;
  const bool ending = (w.size() > 4 && w.ends_with("ic")) || (w.size() > 5 && w.ends_with("ous"));
  return ending && substance_word(tokens, k, w);
}

// "NH4+", "H3O+": the charge of an ion written against its formula.
bool ion_charge(const Tokens& tokens, std::size_t k) {
  return k > 0 && (tokens[k].written == "+" || tokens[k].written == "-") && !tokens[k].after_space &&
         tokens[k - 1].kind == TokenKind::Word;
}

// The first token, between `first` and `limit` (exclusive), that does not link a name to its value.
std::optional<std::size_t> unlinked(const Tokens& tokens, std::size_t first, std::size_t limit, bool value_follows) {
  const auto stating = [&](std::size_t from) {
    for (std::size_t m = from; m < limit; ++m) {
      const Token& t = tokens[m];
      if (word_among(t, kStatingWords) || (t.kind == TokenKind::Punct && among(kStatingWords, t.written)))
        return true;
    }
    return false;
  };
  for (std::size_t k = first; k < limit; ++k) {
    const Token& t = tokens[k];
    // "of O2 in air is", "of the gas is": a phrase of what the name belongs to, before the word
    // that states the value, holds no word of change, comparison, multiple or sign.
    if (word_among(t, kQualifierWords) && value_follows && stating(k + 1)) {
      std::size_t m = k + 1;
      std::size_t words = 0;
      while (m < limit && (tokens[m].kind == TokenKind::Word || ion_charge(tokens, m)) &&
             !among(kStatingWords, tokens[m].lower) &&
             (among(kQualifierWords, tokens[m].lower) || among(kArticles, tokens[m].lower) || ion_charge(tokens, m) ||
              (!unplain_word(tokens, m) && !among(kSignWords, tokens[m].lower) && !among(kBoundWords, tokens[m].lower))) &&
             words < 6) {
        ++m;
        ++words;
      }
      if (words > 0 && m < limit && linking(tokens[m])) {
        k = m - 1;
        continue;
      }
      return k;
    }
    if (linking(t)) continue;
    // "changes temperature from 319 °C": the name is the object of the process that starts there.
    if (value_follows && k == first && is_word(tokens, k, "from") && first >= 2 && changes(tokens[first - 2])) continue;
    // "0.10 M acetic acid", "0.050 M hypochlorous acid": the acid's own name before the word "acid".
    if (!value_follows && acid_name_before(tokens, k, limit)) continue;
    if (value_follows) {
      if (const std::optional<std::size_t> to = change_leading_to(tokens, k, limit, false)) {
        k = *to;
        continue;
      }
    }
    return k;
  }
  return std::nullopt;
}

// The first word of the name's own phrase, before the name, that makes the number other than a
// value: "the change in temperature is 60 K", "the increase in volume is 2.0 L".
// "changes temperature from 319 °C": a verb of change that leads through "from" or "to", within a
// few words, to a value: the process of the sentence.
bool leads_from_or_to(const Tokens& tokens, std::size_t k) {
  if (!changes(tokens[k])) return false;
  for (std::size_t j = k + 1; j < tokens.size() && j <= k + 3; ++j) {
    if (is_word(tokens, j, "from") || is_word(tokens, j, "to")) return true;
    if (tokens[j].kind != TokenKind::Word) return false;
  }
  return false;
}

std::optional<std::size_t> unplain_before_name(const Tokens& tokens, std::size_t name) {
  std::optional<std::size_t> found;
  std::size_t counted = 0;
  for (std::size_t k = name; k > 0 && counted < 6;) {
    const Token& t = tokens[--k];
    // A parenthesis opens a phrase of its own: "0.372 K lower (Kf = 1.86 K kg/mol)".
    if (ends_context(t) || t.written == "(" || word_among(t, kClauseWords)) break;
    if (t.kind != TokenKind::Word) continue;
    ++counted;
    if (time_word_opening_clause(tokens, k) || makes_a_volume(tokens, k) || leads_from_or_to(tokens, k)) continue;
    if (unplain_word(tokens, k) || among(kSignWords, t.lower) || among(kBoundWords, t.lower)) found = k;
  }
  return found;
}

// The first token of a sign, a bound or a range written right before the number.
std::optional<std::size_t> sign_or_bound_before(const Tokens& tokens, std::size_t number) {
  if (number == 0) return std::nullopt;
  const Token& before = tokens[number - 1];
  if (before.kind == TokenKind::Punct) {
    if (among(kOpeningMarks, before.written)) return std::nullopt;
    // "-(10 °C)": a parenthesis opens the number only when no sign stands before it.
    if (before.written == "(" || before.written == "[") {
      if (number < 2 || tokens[number - 2].kind != TokenKind::Punct || among(kOpeningMarks, tokens[number - 2].written) ||
          tokens[number - 2].written == "(")
        return std::nullopt;
      return number - 2;
    }
    return number - 1;
  }
  if (before.kind != TokenKind::Word) return std::nullopt;
  if (among(kSignWords, before.lower) || among(kBoundWords, before.lower)) {
    std::size_t first = number - 1;
    // "at least", "no more than", "not exceeding": quote the whole bound.
    static constexpr auto kBoundLeads = std::to_array<std::string_view>({"at", "no", "not", "more", "less"});
    while (first > 0 && word_among(tokens[first - 1], kBoundLeads)) --first;
    return first;
  }
  // "up to 360 K" is a bound, unless a verb of change leads up to the value ("goes up to").
  if (before.lower == "to" && is_word(tokens, number - 2, "up") && !(number >= 3 && changes(tokens[number - 3])))
    return number - 2;
  return std::nullopt;
}

bool range_dash(const Token& t) { return t.kind == TokenKind::Punct && among(kRangeDashes, t.written); }

std::size_t value_end(const Tokens& tokens, std::size_t number) {
  if (number + 1 < tokens.size() && tokens[number + 1].written == "%") return number + 1;
  const std::optional<UnitReading> unit = read_unit_words(tokens, number);
  return unit ? number + unit->token_count : number;
}

struct Span {
  std::size_t first;
  std::size_t last;
};

// The range the number is one end of: "20–25 °C", "20 to 25 °C", "between 20 and 25 °C" (not
// "from 20 to 25 °C", a change from one value to another).
std::optional<Span> range_around(const Tokens& tokens, std::size_t number, std::size_t end) {
  const auto from_before = [&](std::size_t q) { return q > 0 && is_word(tokens, q - 1, "from"); };
  const auto between_before = [&](std::size_t q) { return q > 0 && is_word(tokens, q - 1, "between"); };
  const auto joins = [&](std::size_t open, std::size_t link) {
    if (is_word(tokens, link, "to") || range_dash(tokens[link])) return !from_before(open);
    return is_word(tokens, link, "and") && between_before(open);
  };
  // This number opens the range.
  if (end + 2 < tokens.size() && tokens[end + 2].kind == TokenKind::Number && joins(number, end + 1))
    return Span{between_before(number) ? number - 1 : number, value_end(tokens, end + 2)};
  // "20–25": the dash is read as the second number's sign.
  if (end == number && end + 1 < tokens.size() && !tokens[end + 1].after_space &&
      tokens[end + 1].kind == TokenKind::Number && tokens[end + 1].value < 0)
    return Span{number, value_end(tokens, end + 1)};
  if (number > 0 && !tokens[number].after_space && tokens[number - 1].kind == TokenKind::Number && tokens[number].value < 0)
    return Span{number - 1, end};
  // This number closes it.
  if (number >= 2 && tokens[number - 2].kind == TokenKind::Number && joins(number - 2, number - 1))
    return Span{between_before(number - 2) ? number - 3 : number - 2, end};
  return std::nullopt;
}

// A verb that holds a quantity, negated right before it: "no change", "does not vary".
bool negated_unchanging(const Tokens& tokens, std::size_t k) {
  if (!among(kUnchangingVerbs, tokens[k].lower)) return false;
  for (std::size_t j = k; j-- > 0 && k - j <= 2;)
    if (is_word(tokens, j, "no") || is_word(tokens, j, "not") || is_word(tokens, j, "never")) return true;
  return false;
}

// The first word after the value, to the end of its clause, that makes it other than a value.
std::optional<std::size_t> word_after(const Tokens& tokens, std::size_t number, std::size_t end, const WordSet& own_words,
                                      bool one_state) {
  for (std::size_t k = end + 1; k < tokens.size(); ++k) {
    if (one_state && k == end + 1 && container_after_value(tokens, number, k)) continue;
    const Token& t = tokens[k];
    if (t.kind == TokenKind::Number || t.kind == TokenKind::List) return std::nullopt;
    if (t.kind == TokenKind::Punct) {
      // ", which is released": a clause about the value goes on with its phrase.
      if (t.written == "," && is_word(tokens, k + 1, "which")) continue;
      if (t.written == "." || t.written == "?" || t.written == "!" || t.written == ";" || t.written == ",") return std::nullopt;
      continue;
    }
    if (t.kind != TokenKind::Word) continue;
    if (among(kClauseWords, t.lower)) return std::nullopt;
    if (!unplain_word(tokens, k) && !among(kSignWords, t.lower)) continue;
    // "1.5 L with no change in temperature": a condition, which the clause rule reads as one.
    if (negated_unchanging(tokens, k)) continue;
    if (own_words.contains(normalize_token(t.lower))) continue;
    if (names_a_place(tokens, k) || names_conditions(tokens, k)) continue;
    if (leads_from_or_to(tokens, k)) return std::nullopt;
    if (changes(t)) {
      // "at 300 K is heated to 400 K": the verb leads to the next value.
      std::size_t j = k;
      while (j < tokens.size() && changes(tokens[j])) ++j;
      j = after_solvent_phrase(tokens, j);  // "is diluted with water to 250 mL"
      if (is_word(tokens, j, "to") || is_word(tokens, j, "from") || is_word(tokens, j, "by")) {
        std::size_t n = j + 1;
        while (n < tokens.size() && linking(tokens[n])) ++n;
        // A number, or a symbol stated with its value ("is heated from T1 = 20 °C").
        const bool stated_symbol = n + 1 < tokens.size() && tokens[n].kind == TokenKind::Word &&
                                   (tokens[n + 1].written == "=" || tokens[n + 1].written == ":");
        if (n < tokens.size() && (tokens[n].kind == TokenKind::Number || stated_symbol)) return std::nullopt;
      }
      // "in 100. g of water lowers its freezing point by 0.40 K": the verb changes a quantity it
      // names, to the next value.
      std::size_t m = j;
      while (m < tokens.size() && word_among(tokens[m], kArticles)) ++m;
      std::size_t named = 0;
      while (m < tokens.size() && named < 3 && tokens[m].kind == TokenKind::Word && !changes(tokens[m]) &&
             !among(kClauseWords, tokens[m].lower) && !is_word(tokens, m, "to") && !is_word(tokens, m, "by") &&
             !is_word(tokens, m, "from"))
        ++m, ++named;
      if (named > 0 && (is_word(tokens, m, "to") || is_word(tokens, m, "by") || is_word(tokens, m, "from")) &&
          m + 1 < tokens.size() && tokens[m + 1].kind == TokenKind::Number)
        return std::nullopt;
      // "at 752 mmHg is compressed (at constant temperature) until its pressure is 800 torr".
      if (value_after_until(tokens, j)) return std::nullopt;
    }
    return k;
  }
  return std::nullopt;
}

std::string evidence_doubt(const Tokens& tokens, std::size_t first, std::size_t last, const std::string& symbol) {
  // A parenthesis opened in the words is quoted with its close: "92.2 kJ/mol (endothermic)".
  if (last + 1 < tokens.size() && tokens[last + 1].written == ")") ++last;
  return "the question does not plainly state the value of " + symbol + " ('" + quoted_tokens(tokens, first, last) +
         "'); give " + symbol;
}

}  // namespace

std::optional<std::size_t> counted_by_meaning(const Tokens& tokens, std::size_t number, std::string_view meaning) {
  if (number + 1 >= tokens.size() || tokens[number].kind != TokenKind::Number || tokens[number + 1].kind != TokenKind::Word)
    return std::nullopt;
  const std::vector<std::string> words = content_words(meaning);
  if (words.size() < 2) return std::nullopt;
  std::size_t k = number + 1;
  for (const std::string& w : words) {
    while (k < tokens.size() && tokens[k].kind == TokenKind::Word && is_stop_word(tokens[k].lower)) ++k;
    if (k >= tokens.size() || tokens[k].kind != TokenKind::Word || normalize_token(tokens[k].lower) != w) return std::nullopt;
    ++k;
  }
  if (k < tokens.size() && !(tokens[k].kind == TokenKind::Punct && among(kOpeningMarks, tokens[k].written)) &&
      !is_word(tokens, k, "and") && tokens[k].written != ")")
    return std::nullopt;
  return k;
}

std::optional<std::size_t> naming_token(const Tokens& tokens, std::size_t number, std::size_t end,
                                        const WordSet& input_words) {
  const ContextTokens context = context_tokens(tokens, number, end - number);
  // "a solution prepared by mixing 40.0 mL": an article before its noun names no input "a" (V_a).
  const auto article = [&](std::size_t k) {
    return word_among(tokens[k], kArticles) && k + 1 < tokens.size() && tokens[k + 1].kind == TokenKind::Word &&
           !is_word(tokens, k + 1, "is") && !is_word(tokens, k + 1, "was") && !is_word(tokens, k + 1, "equals") &&
           !is_word(tokens, k + 1, "of");
  };
  for (std::size_t k : context.before)
    if (names_input(tokens[k], input_words) && !in_unit_of_number(tokens, k) && !article(k)) return k;
  for (std::size_t k : context.after)
    if (names_input(tokens[k], input_words)) return k;
  return std::nullopt;
}

std::size_t phrase_lead_start(const Tokens& tokens, std::size_t first, const WordSet& input_words) {
  std::size_t k = first;
  bool led = false;  // a "to", "from" or "by" was passed, after which a verb of change leads to the value
  while (k > 0) {
    const Token& t = tokens[k - 1];
    if (is_word(tokens, k - 1, "to") || is_word(tokens, k - 1, "from") || is_word(tokens, k - 1, "by")) {
      led = true;
    } else if (!linking(t) && !(led && changes(t)) && !names_input(t, input_words)) {
      break;
    }
    --k;
  }
  return k;
}

std::optional<std::string> value_evidence_doubt(const Tokens& tokens, const ValuePhrase& phrase,
                                                const std::string& symbol, const WordSet& own_words,
                                                bool one_state) {
  const std::size_t number = phrase.number;
  const std::size_t end = phrase.end;
  if (phrase.name) {
    const std::size_t name = *phrase.name;
    // The input's own symbol names it whatever stands before it ("heated to T2 = 450 K").
    const bool own_symbol = tokens[name].lower == text::lower_case(symbol);
    if (const std::optional<std::size_t> word = own_symbol ? std::nullopt : unplain_before_name(tokens, std::min(name, number)))
      return evidence_doubt(tokens, *word, std::max(end, name), symbol);
    if (name < number) {
      if (unlinked(tokens, name + 1, number, true)) return evidence_doubt(tokens, name, end, symbol);
    } else if (unlinked(tokens, end + 1, name, false)) {
      return evidence_doubt(tokens, number, name, symbol);
    }
  }
  if (const std::optional<std::size_t> first = sign_or_bound_before(tokens, number))
    return evidence_doubt(tokens, *first, end, symbol);
  if (const std::optional<Span> range = range_around(tokens, number, end))
    return evidence_doubt(tokens, range->first, range->last, symbol);
  if (const std::optional<std::size_t> word = word_after(tokens, number, end, own_words, one_state))
    return evidence_doubt(tokens, number, *word, symbol);
  return std::nullopt;
}

std::optional<std::size_t> value_after_until(const Tokens& tokens, std::size_t j) {
  for (std::size_t u = j; u < tokens.size() && !is_sentence_end(tokens[u]) && tokens[u].kind != TokenKind::Number; ++u) {
    if (!is_word(tokens, u, "until")) continue;
    for (std::size_t n = u + 1; n < tokens.size() && !is_sentence_end(tokens[n]); ++n)
      if (tokens[n].kind == TokenKind::Number) return n;
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace qv::ask
