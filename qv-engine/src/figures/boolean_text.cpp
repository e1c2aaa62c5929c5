// Text-level readers for inputs that hold truth values or boolean formulas. They never evaluate
// anything: they find where the value words and variable words stand so that a figure can write
// other values in and let the capability's own procedure do the logic.
#include <algorithm>

#include "figures/truth_internal.hpp"
#include "text/text.hpp"

namespace qv::figures {

namespace {

// Counted in bytes, not characters. Both readers below refuse longer input.
constexpr std::size_t kMaxBooleanText = 400;

using text::is_ascii_digit;
// Callers that pass single bytes cast them to unsigned char first, so that a byte of a multi-byte
// character becomes a value above 127 and ends the word.
bool word_char(char32_t c) { return text::is_ascii_letter(c) || is_ascii_digit(c) || c == '_'; }
bool ascii_white(char c) { return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' '; }
bool separator(char c) { return ascii_white(c) || c == ',' || c == ';'; }

std::string lower_ascii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Accepts the three spellings of each truth value in any mix of case, and returns nullopt for
// every other word, so callers can tell "false" from "not a value".
std::optional<bool> value_word(std::string_view word) {
  const std::string w = lower_ascii(word);
  if (w == "true" || w == "t" || w == "1") return true;
  if (w == "false" || w == "f" || w == "0") return false;
  return std::nullopt;
}

// Besides the ASCII signs, the code points are the Unicode signs for not, implies, if and only if,
// and, or, and exclusive or. Each character counts alone, so "&&" adds two operators; the caller
// only asks whether there are any.
bool operator_symbol(char32_t c) {
  switch (c) {
    case '!': case '&': case '^': case '|': case '~':
    case 0xAC: case 0x2192: case 0x2194: case 0x21D2: case 0x21D4: case 0x2227: case 0x2228: case 0x2295:
      return true;
    default:
      return false;
  }
}

// Writes `word` cased like `as`: all capitals, a capital first letter, or small letters.
std::string cased_like(std::string word, std::string_view as) {
  const auto capital = [](char c) { return c >= 'A' && c <= 'Z'; };
  // A single capital such as "T" counts as all capitals. "True" fails this test because of its
  // small letters and takes the next branch.
  if (!as.empty() && std::all_of(as.begin(), as.end(), capital)) {
    // The shift is right only for small ASCII letters, so `word` must be given in lower case.
    for (char& c : word) c = static_cast<char>(c - 'a' + 'A');
  } else if (!as.empty() && capital(as.front())) {
    word.front() = static_cast<char>(word.front() - 'a' + 'A');
  }
  return word;
}

}  // namespace

// Reads pairs of a name, then '=' or ':', then a truth value, with white space, commas or
// semicolons between pairs. Anything else makes the whole text unreadable. "p=1, q: T" gives p
// with its value at bytes 2 to 3 and q at bytes 8 to 9, each end exclusive. The offsets hold only
// for this same text.
std::optional<std::vector<AssignmentPair>> read_truth_assignment(std::string_view text) {
  if (text.empty() || text.size() > kMaxBooleanText) return std::nullopt;
  std::vector<AssignmentPair> pairs;
  std::size_t pos = 0;
  const std::size_t n = text.size();
  while (true) {
    while (pos < n && separator(text[pos])) ++pos;
    if (pos == n) break;
    if (!text::is_ascii_letter(static_cast<unsigned char>(text[pos])) && text[pos] != '_') return std::nullopt;
    const std::size_t name_start = pos;
    while (pos < n && word_char(static_cast<unsigned char>(text[pos]))) ++pos;
    const std::string_view name = text.substr(name_start, pos - name_start);
    while (pos < n && ascii_white(text[pos])) ++pos;
    if (pos == n || (text[pos] != '=' && text[pos] != ':')) return std::nullopt;
    ++pos;
    while (pos < n && ascii_white(text[pos])) ++pos;
    const std::size_t value_start = pos;
    while (pos < n && (text::is_ascii_letter(static_cast<unsigned char>(text[pos])) || is_ascii_digit(static_cast<unsigned char>(text[pos])))) ++pos;
    // The value is taken as the longest run of letters and digits before it is checked, so "10" or
    // "truer" is refused rather than read as a value with something after it.
    if (pos == value_start || !value_word(text.substr(value_start, pos - value_start))) return std::nullopt;
    // Tested before adding, so the list never grows past the limit.
    if (pairs.size() >= kMaxTruthVariables) return std::nullopt;
    for (const AssignmentPair& p : pairs) {
      // A repeated name would leave its value ambiguous. Names are compared with their case, so
      // "p" and "P" are two variables.
      if (p.name == name) return std::nullopt;
    }
    pairs.push_back(AssignmentPair{std::string(name), value_start, pos});
    if (pos == n) break;
  }
  // Text made only of separators reaches this point without an error but assigns nothing.
  if (pairs.empty()) return std::nullopt;
  return pairs;
}

// Splits the text into symbols and words without checking the grammar, so operands and operators
// in a wrong order still pass. The occurrences are recorded in text order, which
// substitute_truth_values relies on.
std::optional<BooleanFormula> read_boolean_formula(std::string_view text) {
  static constexpr std::string_view kOperatorWords[] = {"and", "or", "not", "xor", "nor", "nand", "xnor", "iff", "implies"};
  // Bytes that are not UTF-8 are no text, let alone a formula.
  if (text.size() > kMaxBooleanText || !text::is_valid_utf8(text)) return std::nullopt;
  BooleanFormula formula;
  std::size_t operators = 0;
  std::size_t pos = 0;
  const std::size_t n = text.size();
  // The next character without moving; 0 at the end (never a character that matters here).
  const auto peek = [&](std::size_t at) -> char { return at < n ? text[at] : '\0'; };
  while (pos < n) {
    // Kept before decoding moves pos on, because a word's range must include its first character.
    const std::size_t start = pos;
    const char32_t c = text::decode_utf8_next(text, pos);
    if (text::is_white_space(c) || c == '(' || c == ')') continue;
    if (operator_symbol(c)) {
      ++operators;
    } else if (c == '-' || c == '=') {
      // '-' and '=' count only as the start of "->" and "=>"; alone they are refused, which also
      // keeps out subtraction and equations.
      if (peek(pos) != '>') return std::nullopt;
      ++pos;
      ++operators;
    } else if (c == '<') {
      // Only "<->" and "<=>" pass. The peeks may reach past the end, where they yield 0 and so
      // fail the test.
      if ((peek(pos) != '-' && peek(pos) != '=') || peek(pos + 1) != '>') return std::nullopt;
      pos += 2;
      ++operators;
    } else if (c == '0' || c == '1') {
      const char next = peek(pos);
      // A lone 0 or 1 is a constant. Followed by a point, a letter or another digit, as in "0.5",
      // "1x" or "10", it belongs to something else and the text is refused.
      if (next == '.' || text::is_ascii_letter(static_cast<unsigned char>(next)) || is_ascii_digit(static_cast<unsigned char>(next))) {
        return std::nullopt;
      }
    } else if (text::is_ascii_letter(c) || c == '_') {
      while (pos < n && word_char(static_cast<unsigned char>(text[pos]))) ++pos;
      const std::string_view word = text.substr(start, pos - start);
      const std::string lower = lower_ascii(word);
      if (std::find(std::begin(kOperatorWords), std::end(kOperatorWords), lower) != std::end(kOperatorWords)) {
        ++operators;
      } else if (lower != "true" && lower != "false") {
        // Unlike in value_word, "t" and "f" are variables here; only the full words "true" and
        // "false" are constants. The name keeps its case.
        formula.occurrences.push_back(VariableOccurrence{start, pos, std::string(word)});
      }
    } else {
      return std::nullopt;
    }
  }
  // Reduces the occurrences to a sorted list of distinct names: "b and a or b" has three
  // occurrences but the variables a and b.
  for (const VariableOccurrence& o : formula.occurrences) formula.variables.push_back(o.name);
  std::sort(formula.variables.begin(), formula.variables.end());
  formula.variables.erase(std::unique(formula.variables.begin(), formula.variables.end()), formula.variables.end());
  // At least one operator is required, so a single word is not taken for a formula.
  if (operators == 0 || formula.variables.empty() || formula.variables.size() > kMaxTruthVariables) return std::nullopt;
  return formula;
}

// Reads the values as a binary number with the first pair as the highest bit: p=1, q=0, r=1 gives
// 101, which is row 5. `text` must be the one the pairs were read from.
std::uint64_t assignment_row(std::string_view text, const std::vector<AssignmentPair>& pairs) {
  std::uint64_t row = 0;
  for (const AssignmentPair& p : pairs) {
    row = (row << 1) | (value_word(text.substr(p.value_start, p.value_end - p.value_start)).value_or(false) ? 1 : 0);
  }
  return row;
}

// The reverse of assignment_row: writes the values of `row` into the text and leaves names,
// separators and spacing as they were. Each value keeps its own style, so row 2 turns "p=F, q=1"
// into "p=T, q=0".
std::string rewrite_truth_assignment(std::string_view text, const std::vector<AssignmentPair>& pairs, std::uint64_t row) {
  std::string out;
  std::size_t copied = 0;
  const std::size_t n = pairs.size();
  for (std::size_t i = 0; i < n; ++i) {
    const AssignmentPair& p = pairs[i];
    // The first pair takes the highest of the n bits, the same order as in assignment_row.
    const bool bit = ((row >> (n - 1 - i)) & 1) != 0;
    const std::string_view word = text.substr(p.value_start, p.value_end - p.value_start);
    const std::string lower = lower_ascii(word);
    out.append(text.substr(copied, p.value_start - copied));
    if (lower == "0" || lower == "1") {
      out += bit ? "1" : "0";
    } else if (lower == "t" || lower == "f") {
      out += cased_like(bit ? "t" : "f", word);
    } else {
      out += cased_like(bit ? "true" : "false", word);
    }
    copied = p.value_end;
  }
  out.append(text.substr(copied));
  return out;
}

// Replaces each occurrence by the text of its truth value and copies everything between unchanged,
// constants included. The occurrences must be in rising order and must not overlap, since each
// copy starts where the last one ended.
std::string substitute_truth_values(std::string_view text, const std::vector<VariableOccurrence>& occurrences,
                                    const std::function<bool(std::string_view)>& truth, std::string_view true_text,
                                    std::string_view false_text) {
  std::string out;
  std::size_t copied = 0;
  for (const VariableOccurrence& o : occurrences) {
    out.append(text.substr(copied, o.start - copied));
    out += truth(o.name) ? true_text : false_text;
    copied = o.end;
  }
  out.append(text.substr(copied));
  return out;
}

// Matches names and bits by position. A name that is not listed, or that has no bit because `bits`
// is shorter, counts as false.
bool truth_bit_of(const std::vector<std::string>& variables, const std::vector<std::uint8_t>& bits, std::string_view name) {
  for (std::size_t i = 0; i < variables.size() && i < bits.size(); ++i) {
    if (variables[i] == name) return bits[i] != 0;
  }
  return false;
}

}  // namespace qv::figures
