// Numbers that are not values of their own. A question that says "the temperature is raised by
// 60 K" gives a change of a temperature, not the temperature; read as a value, the 60 K would make
// a wrong answer that still passes the capability's self-check, since the check tests the
// computation, not the reading. The words around a number tell: a verb or noun of change before
// "by" or "of", a comparative after the value, a multiplier, a percentage "of" another value, or an
// arithmetic operator next to it.
#include <algorithm>
#include <array>
#include <string_view>

#include "ask/question_words_internal.hpp"
#include "ask/relative_numbers_internal.hpp"
#include "ask/slots_internal.hpp"
#include "ask/stated_values_internal.hpp"
#include "ask/value_words_internal.hpp"
#include "ask/word_tables_internal.hpp"
#include "ask/words_internal.hpp"
#include "chars_internal.hpp"
#include "text/text.hpp"

namespace qv::ask {

namespace {

using namespace std::string_view_literals;

// The word classes come from the one generated table (value_words_internal.hpp).
std::optional<ValueWord> word_class(const Token& t) {
  if (t.kind != TokenKind::Word) return std::nullopt;
  return value_word(t.lower);
}

bool is_class(const Token& t, ValueWordClass kind) {
  const std::optional<ValueWord> w = word_class(t);
  return w && w->kind == kind;
}

// Verbs and comparatives that make the amount after "by" a change: "is raised by", "goes up by",
// "is higher by".
bool changes_by(const Token& t) {
  const std::optional<ValueWord> w = word_class(t);
  return w && ((w->kind == ValueWordClass::Change && (w->verb || !w->noun)) || w->kind == ValueWordClass::Comparative);
}

// Verbs of motion that make the amount right after them a change: "rises 20 K", "goes up 20 %".
bool moves(const Token& t) {
  const std::optional<ValueWord> w = word_class(t);
  return w && w->motion;
}

// Nouns that make the amount after "of" a change: "an increase of 20 K", "a rise in temperature of".
bool change_noun(const Token& t) {
  const std::optional<ValueWord> w = word_class(t);
  return w && w->kind == ValueWordClass::Change && w->noun;
}

bool downward(const Token& t) {
  const std::optional<ValueWord> w = word_class(t);
  return w && w->downward;
}

// What "above", "below", "over" or "under" a value may name as a place rather than a reference.
constexpr auto kPlaceWords = std::to_array<std::string_view>({"above", "below", "over", "under"});
// Words a multiplier may stand apart from its value by: "twice the 300 K", "half as much as 2.0 L".
constexpr auto kMultiplierFillers = std::to_array<std::string_view>({
    "the", "of", "as", "a", "an", "that", "its", "much", "many", "large", "high", "big", "great"});

// Words of an input's meaning that make it a decrease.
constexpr auto kDownwardMeaningWords = std::to_array<std::string_view>({"depression", "lowering", "decrease", "drop"});

// Words of an input's meaning that make it a change, a ratio or a fraction.
constexpr auto kChangeMeaningWords = std::to_array<std::string_view>({
    "change", "difference", "depression", "elevation", "increase", "decrease", "rise", "drop", "lowering",
    "added", "delta"});
constexpr auto kRatioMeaningWords = std::to_array<std::string_view>({"ratio", "factor", "multiple"});
constexpr auto kFractionMeaningWords = std::to_array<std::string_view>({"fraction", "percent", "percentage",
                                                                        "proportion"});

// Characters written before a digit that look like a sign but are not read as one.
constexpr auto kSignLike = std::to_array<char32_t>({U'\u2796', U'\u2795', U'\u02D7', U'\u2053', U'\u208B',
                                                    U'\u208A', U'\uFE62', U'\uFF0B', U'\u2E3A', U'\u2E3B'});

class RelativeReader {
 public:
  explicit RelativeReader(const Tokens& tokens) : tokens_(tokens), covered_(tokens.size(), false),
                                                   end_(tokens.size(), 0), out_(tokens.size()) {
    for (std::size_t q = 0; q < tokens.size(); ++q) {
      if (tokens[q].kind != TokenKind::Number) continue;
      std::size_t skip = 0;
      if (q + 1 < tokens.size() && tokens[q + 1].written == "%") {
        skip = 1;
      } else if (const std::optional<UnitReading> unit = read_unit_words(tokens, q)) {
        skip = unit->token_count;
      }
      end_[q] = q + skip;
      for (std::size_t k = q + 1; k <= q + skip; ++k) covered_[k] = true;
    }
  }

  std::vector<std::optional<RelativeNumber>> read() {
    for (std::size_t q = 0; q < tokens_.size(); ++q) {
      if (!is_value(q)) continue;
      out_[q] = relation_of(q);
      if (out_[q] && out_[q]->relation == RelativeKind::Change)
        for (std::size_t k = out_[q]->first; k <= out_[q]->last && k < tokens_.size(); ++k)
          if (downward(tokens_[k])) out_[q]->downward = true;
    }
    // "80% of 2.0 atm": the value the fraction is of is no value of its own either; both are quoted
    // as the one phrase.
    for (std::size_t q = 0; q < tokens_.size(); ++q) {
      if (!out_[q] || out_[q]->relation != RelativeKind::Fraction || !is_word(out_[q]->last, "of")) continue;
      std::size_t base = out_[q]->last + 1;
      while (base < tokens_.size() && word_among(tokens_[base], kArticles)) ++base;
      if (base >= tokens_.size() || !is_value(base) || out_[base]) continue;
      out_[q]->last = end_[base];
      out_[base] = out_[q];
    }
    return std::move(out_);
  }

 private:
  const Tokens& tokens_;
  std::vector<bool> covered_;       // a token of the unit (or the "%") written after a number
  std::vector<std::size_t> end_;    // for a number, the last token of its value
  std::vector<std::optional<RelativeNumber>> out_;

  bool is_value(std::size_t q) const {
    return tokens_[q].kind == TokenKind::Number && !covered_[q] && !unit_exponent_digit(tokens_, q);
  }

  const Token* at(std::size_t k) const { return k < tokens_.size() ? &tokens_[k] : nullptr; }

  bool is_word(std::size_t k, std::string_view w) const {
    return k < tokens_.size() && tokens_[k].kind == TokenKind::Word && tokens_[k].lower == w;
  }

  // An operator between two operands; "+" and "-" only when written alike on both sides ("T1 + 60",
  // "60+30"), since "Cl- 0.10 M" writes a charge.
  bool is_operator(std::size_t k) const {
    if (k == 0 || k + 1 >= tokens_.size() || covered_[k] || tokens_[k].kind != TokenKind::Punct) return false;
    const std::string& w = tokens_[k].written;
    if (w == "*" || w == "/" || w == "\u00F7") return true;
    if (w == "+" || w == "-") return tokens_[k].after_space == tokens_[k + 1].after_space;
    return false;
  }

  bool is_operand_before(std::size_t k) const {
    const Token& t = tokens_[k];
    if (t.kind == TokenKind::Number || covered_[k] || t.written == ")") return true;
    return t.kind == TokenKind::Word && !is_stop_word(t.lower);
  }

  bool is_operand_after(std::size_t k, const std::string& op) const {
    const Token& t = tokens_[k];
    if (t.kind == TokenKind::Number || t.written == "(") return true;
    return op != "/" && t.kind == TokenKind::Word && !is_stop_word(t.lower);
  }

  // The first token of the operand that ends at k: a number's value begins at the number.
  std::size_t operand_start(std::size_t k) const {
    while (k > 0 && covered_[k]) --k;
    return k;
  }

  std::size_t operand_end(std::size_t k) const { return tokens_[k].kind == TokenKind::Number ? end_[k] : k; }

  std::optional<RelativeNumber> relation_of(std::size_t q) const {
    if (part_of_a_name(tokens_, q)) return std::nullopt;  // "2-propanol", "carbon-14"
    const std::size_t end = end_[q];

    // "5-fold" before the "-" reads as an operator.
    if (end == q && end + 2 < tokens_.size() && tokens_[end + 1].written == "-" && !tokens_[end + 1].after_space &&
        is_word(end + 2, "fold"))
      return RelativeNumber{RelativeKind::Multiple, q, end + 2};
    // Terms of an arithmetic expression.
    if (q >= 2 && is_operator(q - 1) && is_operand_before(q - 2))
      return RelativeNumber{RelativeKind::Expression, operand_start(q - 2), end};
    if (end + 2 < tokens_.size() && is_operator(end + 1) && is_operand_after(end + 2, tokens_[end + 1].written))
      return RelativeNumber{RelativeKind::Expression, q, operand_end(end + 2)};
    // A symbol stated inside an expression: "T2 - T1 = 60 K".
    if (q >= 4 && (tokens_[q - 1].written == "=" || tokens_[q - 1].written == ":") &&
        tokens_[q - 2].kind == TokenKind::Word && is_operator(q - 3) && is_operand_before(q - 4))
      return RelativeNumber{RelativeKind::Expression, operand_start(q - 4), end};
    // A signed number written right after a symbol's name: "T2 = T1 -60 K".
    if (q >= 2 && (tokens_[q].written.front() == '-' || tokens_[q].written.front() == '+') &&
        tokens_[q - 1].kind == TokenKind::Word && (tokens_[q - 2].written == "=" || tokens_[q - 2].written == ":"))
      return RelativeNumber{RelativeKind::Expression, q - 1, end};

    // "V1 = 4.0 L, T1 = 300 K; +60 K": a number signed with a plus that stands apart from any name is
    // a change.
    if (tokens_[q].written.front() == '+' && q > 0 && stands_apart(q - 1))
      return RelativeNumber{RelativeKind::Change, q, end};

    // After the value: a fraction of another value, a multiple, a comparative.
    if (const Token* next = at(end + 1)) {
      const bool percent = end > q && tokens_[end].written == "%";
      if ((percent && is_word(end + 1, "of")) || (next->lower == "percent" && is_word(end + 2, "of")))
        return RelativeNumber{RelativeKind::Fraction, q, percent ? end + 1 : end + 2};
      if (end == q && next->kind == TokenKind::Word && (next->lower == "times" || next->lower == "fold"))
        return RelativeNumber{RelativeKind::Multiple, q, end + 1};
      if ((is_class(*next, ValueWordClass::Comparative) && !names_a_place(tokens_, end + 1)) ||
          (change_noun(*next) && !verb_of_a_process(end + 1)))
        return RelativeNumber{RelativeKind::Change, q, end + 1};
      // A unit word the unit reader does not take: "10 degrees higher".
      if (end == q && next->kind == TokenKind::Word && !is_stop_word(next->lower) && end + 2 < tokens_.size() &&
          is_class(tokens_[end + 2], ValueWordClass::Comparative))
        return RelativeNumber{RelativeKind::Change, q, end + 2, true};
      if (const std::optional<std::size_t> added = added_after(end))
        return RelativeNumber{RelativeKind::Change, q, *added};
    }
    if (q == 0) return std::nullopt;

    // Before the value.
    const Token& before = tokens_[q - 1];
    if (before.kind == TokenKind::Word) {
      // "is lowered by", "lowers its freezing point by": the words between the verb and "by" name
      // what it changes.
      if (before.lower == "by") {
        if (const std::optional<std::size_t> verb = word_back(q - 1, changes_by, 4);
            verb && !particle_of_a_stating_verb(tokens_, *verb)) {
          RelativeNumber change = RelativeNumber{RelativeKind::Change, *verb, end};
          std::size_t object = *verb;
          while (object < q - 1 && changes_by(tokens_[object])) ++object;
          change.object_first = object;
          change.object_end = q - 1;
          return change;
        }
      }
      if (before.lower == "of") {
        // "by a factor of 2", "a factor of 2" (not "a pre-exponential factor of 1e13").
        if (is_word(q - 2, "factor") && q >= 3 && (is_word(q - 3, "a") || is_word(q - 3, "the") || is_word(q - 3, "by"))) {
          const std::size_t first = q >= 4 && is_word(q - 4, "by") ? q - 4 : q - 3;
          return RelativeNumber{RelativeKind::Multiple, first, end};
        }
        if (const std::optional<std::size_t> noun = word_back(q - 1, change_noun, 3); noun && !asked_for(*noun))
          return RelativeNumber{RelativeKind::Change, *noun, end};
      }
      // "another 30 s", "add a further 200 mL", "remove 20 mL" (not "weighs out 36.0 g").
      if (is_class(before, ValueWordClass::Amount) && !particle_of_a_stating_verb(tokens_, q - 1)) {
        std::size_t first = q - 1;
        if (!word_class(before)->verb && first > 0 && is_class(tokens_[first - 1], ValueWordClass::Amount)) --first;
        return RelativeNumber{RelativeKind::Change, first, end};
      }
      // "to make 250 mL of solution" states the volume made, not a change of it.
      if (moves(before) && !makes_a_volume(tokens_, q - 1) && !particle_of_a_stating_verb(tokens_, q - 1)) {
        std::size_t first = q - 1;
        if ((before.lower == "up" || before.lower == "down") && first > 0 && tokens_[first - 1].kind == TokenKind::Word)
          --first;
        return RelativeNumber{RelativeKind::Change, first, end};
      }
    }
    // A multiplier before the value: "twice 300 K", "half of 2.0 L", "3 times 300 K".
    for (std::size_t k = q; k-- > 0 && q - k <= 3;) {
      const Token& t = tokens_[k];
      if (t.kind != TokenKind::Word) break;
      if (is_class(t, ValueWordClass::Multiplier)) {
        std::size_t first = k;
        if (t.lower == "times" && k > 0 && tokens_[k - 1].kind == TokenKind::Number) first = k - 1;
        return RelativeNumber{RelativeKind::Expression, first, end};
      }
      if (!among(kMultiplierFillers, t.lower)) break;
    }
    return std::nullopt;
  }

  // A word of a class among the `limit` words before position `from`, walking back over words only.
  std::optional<std::size_t> word_back(std::size_t from, bool (*of_class)(const Token&), std::size_t limit) const {
    for (std::size_t k = from; k-- > 0 && from - k <= limit;) {
      if (tokens_[k].kind != TokenKind::Word) return std::nullopt;
      if (!of_class(tokens_[k])) continue;
      // "goes up by", "is lowered by": the whole verb.
      while (k > 0 && of_class(tokens_[k - 1])) --k;
      return k;
    }
    return std::nullopt;
  }

  // Whether the word at `k` is the quantity a question verb asks for ("Find the boiling point
  // elevation of 0.30 mol/kg CaCl2"): the value after it is then what the asked result is of.
  // "0.385 J/(g K) changes temperature from 319 °C to 180 °C": a verb with its own "from" or "to"
  // is the process of the sentence, not a change of the value before it.
  bool verb_of_a_process(std::size_t k) const {
    const std::optional<ValueWord> w = word_class(tokens_[k]);
    if (!w || !w->verb) return false;
    for (std::size_t j = k + 1; j < tokens_.size() && j <= k + 3; ++j) {
      if (is_word(j, "from") || is_word(j, "to")) return true;
      if (tokens_[j].kind != TokenKind::Word) return false;
    }
    return false;
  }

  bool stands_apart(std::size_t k) const {
    const Token& t = tokens_[k];
    if (t.kind == TokenKind::Punct) return t.written == ";" || t.written == "," || t.written == "." || t.written == "(";
    return t.kind == TokenKind::Word && (t.lower == "and" || t.lower == "then");
  }

  bool asked_for(std::size_t k) const {
    for (std::size_t j = k; j-- > 0 && k - j <= 6;) {
      const Token& t = tokens_[j];
      if (t.kind != TokenKind::Word || among(kClauseWords, t.lower)) return false;
      if (is_question_verb(t)) return true;
    }
    return false;
  }

  // "200 mL of water is added", "30.0 mL of base has been added": the last token of the words.
  std::optional<std::size_t> added_after(std::size_t end) const {
    std::size_t k = end + 1;
    if (is_word(k, "of") && k + 1 < tokens_.size() && tokens_[k + 1].kind == TokenKind::Word) k += 2;
    if (is_word(k, "is") || is_word(k, "are") || is_word(k, "was") || is_word(k, "were") || is_word(k, "be")) {
      ++k;
    } else if ((is_word(k, "has") || is_word(k, "have")) && is_word(k + 1, "been")) {
      k += 2;
    } else {
      return std::nullopt;
    }
    // "is added", "is removed", "is withdrawn": an amount verb's participle.
    if (k < tokens_.size() && is_class(tokens_[k], ValueWordClass::Amount) && word_class(tokens_[k])->verb) return k;
    return std::nullopt;
  }
};

bool meaning_has(const InputSpec& input, auto& table) {
  for (const std::string& w : content_words(input.meaning))
    if (among(table, w)) return true;
  const std::string symbol = text::lower_case(input.symbol);
  return among(table, symbol);
}

}  // namespace

std::vector<std::optional<RelativeNumber>> relative_numbers(const Tokens& tokens) {
  return RelativeReader(tokens).read();
}

bool changes_another_quantity(const Tokens& tokens, const InputSpec& input, const RelativeNumber& number) {
  if (number.relation != RelativeKind::Change || number.object_first >= number.object_end) return false;
  const WordSet words = split_identifier_words(input);
  for (std::size_t k = number.object_first; k < number.object_end && k < tokens.size(); ++k) {
    if (word_among(tokens[k], kArticles)) continue;
    if (tokens[k].kind != TokenKind::Word) return true;
    for (std::string_view piece : split_at(tokens[k].lower, '-'))
      if (!words.contains(normalize_token(piece))) return true;
  }
  return false;
}

bool input_takes_relative(const Tokens& tokens, const InputSpec& input, const RelativeNumber& number) {
  switch (number.relation) {
    case RelativeKind::Change:
      return (input.kind == "temperature_difference" || meaning_has(input, kChangeMeaningWords) ||
              meaning_has(input, kDownwardMeaningWords)) &&
             number.downward == meaning_has(input, kDownwardMeaningWords) &&
             !changes_another_quantity(tokens, input, number);
    case RelativeKind::Multiple: return meaning_has(input, kRatioMeaningWords);
    case RelativeKind::Fraction: return meaning_has(input, kFractionMeaningWords);
    case RelativeKind::Expression: return false;
  }
  return false;
}

bool names_a_place(const Tokens& tokens, std::size_t k) {
  if (k >= tokens.size() || !word_among(tokens[k], kPlaceWords)) return false;
  std::size_t n = k + 1;
  while (n < tokens.size() && word_among(tokens[n], kArticles)) ++n;
  return n < tokens.size() && word_among(tokens[n], kPlaces);
}

std::string quoted_tokens(const Tokens& tokens, std::size_t first, std::size_t last) {
  std::string out;
  for (std::size_t k = first; k <= last && k < tokens.size(); ++k) {
    if (k > first && tokens[k].after_space) out += ' ';
    out += tokens[k].written;
  }
  return out;
}

std::string relative_number_doubt(const Tokens& tokens, const RelativeNumber& number, const std::string* symbol) {
  const std::string quote = "('" + quoted_tokens(tokens, number.first, number.last) + "')";
  if (number.relation == RelativeKind::Change) {
    if (symbol) return "the question gives a change of " + *symbol + " " + quote + ", not its value; give " + *symbol;
    return "the question gives a change " + quote + ", not a value; give the value itself";
  }
  std::string_view as;
  switch (number.relation) {
    case RelativeKind::Multiple: as = "a multiple"; break;
    case RelativeKind::Fraction: as = "a fraction of another value"; break;
    default: as = "an expression"; break;
  }
  if (symbol)
    return "the question gives " + *symbol + " as " + std::string(as) + " " + quote + ", not its value; give " + *symbol;
  return "the question gives " + std::string(as) + " " + quote + ", not a value; give the value itself";
}

std::optional<std::string> unread_sign_doubt(const Tokens& tokens, std::size_t position) {
  if (position == 0 || position >= tokens.size() || tokens[position].kind != TokenKind::Number) return std::nullopt;
  const Token& before = tokens[position - 1];
  if (before.kind != TokenKind::Punct || before.written.empty()) return std::nullopt;
  const auto not_read = [&](const std::string& sign) {
    return "the character '" + sign + "' before " + tokens[position].written + " is not read as a sign";
  };
  // "~92.2", "~-92.2": about 92.2, or a minus sign mistyped; "∼" and "～" look the same.
  const auto tilde = [](const Token& t) { return t.written == "~" || t.written == "\u223C" || t.written == "\uFF5E"; };
  const bool signed_after = (before.written == "-" || before.written == "+") && !tokens[position].after_space &&
                            position >= 2 && !before.after_space && tilde(tokens[position - 2]);
  if (tilde(before) || signed_after) {
    const std::size_t at = signed_after ? position - 2 : position - 1;
    return "the question writes '" + quoted_tokens(tokens, at, position) + "', where '" + tokens[at].written +
           "' may mean 'about' or a minus sign";
  }
  // "-, 92.2", "--,92.2", "(-, 92.2", "- ,92.2", "- -5": a sign is read only against its digits,
  // single. The signs and marks before the number go back to the first that touches a word or a
  // number ("Cl-", "3-5" write a charge or a range, not a sign).
  const auto sign_like = [&](const Token& t) {
    std::size_t at = 0;
    const char32_t c = text::decode_utf8_next(t.written, at);
    return t.kind == TokenKind::Punct && (c == '-' || c == '+' || tilde(t) || (c >= 0x80 && (text::general_category(c) ==
           text::GeneralCategory::DashPunctuation || std::find(kSignLike.begin(), kSignLike.end(), c) != kSignLike.end())));
  };
  const auto mark = [](const Token& t) { return t.written == "," || t.written == ";" || t.written == "." || t.written == ":"; };
  const bool walk = sign_like(before) || mark(before);
  std::size_t first = position;
  while (walk && first > 0 && (sign_like(tokens[first - 1]) || mark(tokens[first - 1]) || tokens[first - 1].written == "=" ||
                       tokens[first - 1].written == "(")) {
    if (sign_like(tokens[first - 1]) && !tokens[first - 1].after_space && first >= 2 &&
        (tokens[first - 2].kind == TokenKind::Word || tokens[first - 2].kind == TokenKind::Number))
      break;
    --first;
  }
  while (first < position && !sign_like(tokens[first])) ++first;
  if (first < position) {
    bool marked = false;
    bool doubled = tokens[position].written.starts_with('-') || tokens[position].written.starts_with('+');
    for (std::size_t k = first + 1; k < position; ++k) {
      marked = marked || mark(tokens[k]);
      doubled = doubled || sign_like(tokens[k]);
    }
    if (marked || doubled)
      return "the sign of '" + quoted_tokens(tokens, first, position) + "' is " + (marked ? "parted from its number" : "doubled");
  }
  // ",05 M", "=,5", ".,5", "..5": a mark before the digits, which may be a decimal point or a slip.
  const bool between_digits = !before.after_space && position >= 2 && tokens[position - 2].kind == TokenKind::Number;
  if (!tokens[position].after_space && !between_digits &&
      (before.written == "," || (before.written == "." && tokens[position].written.find('.') < 2))) {
    std::size_t from = position - 1;
    while (from > 0 && !tokens[from].after_space && mark(tokens[from - 1])) --from;
    return "the reader does not read '" + quoted_tokens(tokens, from, position) + "' as a number: a mark stands before its digits";
  }
  if (tokens[position].after_space) {
    // "T1 = - 10 °C": a sign written apart from its number, where no operand stands before it.
    if (before.written != "-" && before.written != "+") return std::nullopt;
    if (position == 1) return not_read(before.written);
    const Token& operand = tokens[position - 2];
    const bool opens = operand.kind == TokenKind::Punct ? std::string_view("=:(,;").find(operand.written) != std::string_view::npos
                                                       : operand.kind == TokenKind::Word && is_stop_word(operand.lower);
    if (opens) return not_read(before.written);
    return std::nullopt;
  }
  // "—25.0", "➖10": a dash or a look-alike against the digits is no minus; "-" and "+" there are the
  // number's own sign.
  if (before.written != "-" && before.written != "+" && sign_like(before)) return not_read(before.written);
  return std::nullopt;
}

}  // namespace qv::ask
