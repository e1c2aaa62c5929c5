// Tokens and word forms: the one cut of a text and the one search form of a word that every
// reader compares.
#include <array>
#include <limits>
#include <unordered_map>
#include <unordered_set>

#include "ask/ask.hpp"
#include "ask/words_internal.hpp"
#include "chars_internal.hpp"
#include "pack/pack.hpp"
#include "text/text.hpp"

namespace qv::ask {

namespace {

constexpr std::array<std::string_view, 112> kStopWords = {
    "a", "an", "the", "of", "in", "on", "at", "to", "for", "and", "or", "is", "are", "was", "were", "be",
    "been", "by", "with", "from", "as", "that", "this", "these", "those", "it", "its", "what", "which", "who",
    "whom", "whose", "find", "compute", "calculate", "determine", "given", "give", "using", "use", "how", "does", "do", "did",
    "if", "when", "where", "there", "then", "than", "into", "per", "has", "have", "had", "will", "would", "can",
    "could", "should", "must", "we", "you", "your", "our", "i", "me", "my", "they", "their", "he", "she", "his",
    "her", "them", "so", "such", "each", "any", "all", "some", "about", "after", "before", "over", "under",
    "between", "through", "during", "out", "up", "down", "off", "not", "no", "only", "also", "very", "just",
    "please", "evaluate", "obtain", "get", "whats", "what's", "let", "suppose", "assume", "consider", "value",
    "result", "answer"};

constexpr std::array<std::string_view, 26> kDataListNouns = {
    "set",    "data",   "list",   "item",   "value",   "given",   "score",     "point",      "these",
    "those",  "above",  "below",  "entry",  "group",   "sample",  "number",    "series",     "result",
    "figure", "record", "dataset", "reading", "following", "collection", "observation", "measurement"};

// The tables as hash sets, for lookups on every word of every text.
using WordTable = std::unordered_set<std::string_view>;

const WordTable& stop_word_set() {
  static const WordTable set(kStopWords.begin(), kStopWords.end());
  return set;
}

const WordTable& data_list_noun_set() {
  static const WordTable set(kDataListNouns.begin(), kDataListNouns.end());
  return set;
}

constexpr std::u32string_view kSignPrecursors = U"([{,=:;<>";

std::string encode(const std::vector<char32_t>& c, std::size_t begin, std::size_t end) {
  std::string out;
  out.reserve(end - begin);
  for (std::size_t k = begin; k < end; ++k) text::append_utf8(out, c[k]);
  return out;
}

bool ascii_upper(char32_t c) { return c >= 'A' && c <= 'Z'; }
bool ascii_lower(char32_t c) { return c >= 'a' && c <= 'z'; }

// Whether the characters from `begin` to `end` are a formula's: element symbols (a capital, perhaps
// a small letter) with counts and groups, "CuSO4", "Ba(OH)2".
bool formula_chars(const std::vector<char32_t>& c, std::size_t begin, std::size_t end) {
  if (begin >= end) return false;
  bool element = false;
  for (std::size_t k = begin; k < end; ++k) {
    if (ascii_upper(c[k])) {
      element = true;
      if (k + 1 < end && ascii_lower(c[k + 1])) ++k;
    } else if (!text::is_ascii_digit(c[k]) && c[k] != '(' && c[k] != ')') {
      return false;
    }
  }
  return element;
}

bool formula_char(char32_t c) { return ascii_upper(c) || ascii_lower(c) || text::is_ascii_digit(c) || c == '(' || c == ')'; }

// "CuSO4·5H2O": a middle dot between a formula and a count of a molecule with its own counts is the
// dot of a hydrate, which joins the two into one formula and multiplies nothing ("J/(g·K)" and
// "2·50" have no formula on both sides).
bool hydrate_dot(const std::vector<char32_t>& c, std::size_t i) {
  if (c[i] != 0x00B7 && c[i] != 0x22C5) return false;
  std::size_t begin = i;
  while (begin > 0 && formula_char(c[begin - 1])) --begin;
  if (begin == i || (c[begin] != '(' && !ascii_upper(c[begin])) || !formula_chars(c, begin, i)) return false;
  if (begin > 0 && text::is_unicode_alphanumeric(c[begin - 1])) return false;
  std::size_t first = i + 1;
  while (first < c.size() && text::is_ascii_digit(c[first])) ++first;
  std::size_t end = first;
  while (end < c.size() && formula_char(c[end])) ++end;
  if (end < c.size() && text::is_unicode_alphanumeric(c[end])) return false;
  bool counted = false;
  for (std::size_t k = first; k < end; ++k) counted = counted || text::is_ascii_digit(c[k]);
  return first < end && ascii_upper(c[first]) && counted && formula_chars(c, first, end);
}

bool shown_as_nothing(char32_t c) { return c >= 0x80 && text::is_default_ignorable(c); }

// Whether characters shown as nothing, from the text written so far (`out`) to `in[end]`, stand
// beside a number rather than inside one: "0.10" U+00AD " M" and " " U+200B "0.20" read as if they
// were absent; "0" U+200B ".010", "1" U+3164 "0.0", "6.8" U+2060 "e-4" and "-" U+200B "5" split a
// number, which the reader refuses.
bool beside_a_number(const std::vector<char32_t>& out, const std::vector<char32_t>& in, std::size_t end) {
  const auto digit = [&](std::size_t k) { return k < in.size() && text::is_ascii_digit(in[k]); };
  const char32_t before = out.empty() ? U' ' : out.back();
  const bool exponent_before = (before == 'e' || before == 'E') && out.size() >= 2 && text::is_ascii_digit(out[out.size() - 2]);
  const bool ends_a_piece = text::is_ascii_digit(before) || before == '.' || before == ',' || before == '-' ||
                            before == '+' || exponent_before;
  const char32_t after = end < in.size() ? in[end] : U' ';
  const bool signed_exponent = (after == 'e' || after == 'E') && (digit(end + 1) || ((end + 1 < in.size()) &&
                               (in[end + 1] == '-' || in[end + 1] == '+') && digit(end + 2)));
  const bool goes_on = digit(end) || ((after == '.' || after == ',') && digit(end + 1)) || signed_exponent;
  if (ends_a_piece && goes_on) return false;
  return text::is_ascii_digit(before) || digit(end) || (after == '.' && digit(end + 1));
}

// Step 1 of tokenizing: the first 2000 characters with dashes, quotes and operators rewritten, and
// characters shown as nothing beside a number left out.
std::vector<char32_t> rewrite_characters(std::string_view text) {
  const std::vector<char32_t> in = decode_chars(text, kTokenTextChars);
  std::vector<char32_t> out;
  out.reserve(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    const char32_t c = in[i];
    if (c < 0x80) {
      out.push_back(c);
      continue;
    }
    if (shown_as_nothing(c)) {
      std::size_t end = i;
      while (end < in.size() && shown_as_nothing(in[end])) ++end;
      if (!beside_a_number(out, in, end))
        out.insert(out.end(), in.begin() + static_cast<std::ptrdiff_t>(i), in.begin() + static_cast<std::ptrdiff_t>(end));
      i = end - 1;
      continue;
    }
    if (hydrate_dot(in, i)) {
      out.push_back(c);
      continue;
    }
    switch (c) {
      // Every dash a text may carry before a digit is a minus sign: a hyphen, a non-breaking or
      // figure dash (what word processors and PDFs print), the minus sign, the en dash, and the
      // small and full-width hyphen-minus. An em dash sets words apart: against a digit ("—25.0")
      // it stays itself, a sign the reader does not read.
      case 0x2014:
        out.push_back(i + 1 < in.size() && (text::is_ascii_digit(in[i + 1]) || in[i + 1] == '.') ? c : U'-');
        break;
      case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2212: case 0xFE63: case 0xFF0D:
        out.push_back('-');
        break;
      case 0x2264: out.push_back('<'), out.push_back('='); break;
      case 0x2265: out.push_back('>'), out.push_back('='); break;
      case 0x22C5: case 0x00B7: case 0x00D7: out.push_back('*'); break;
      case 0x00A0: out.push_back(' '); break;
      case 0x2018: case 0x2019: out.push_back('\''); break;
      case 0x201C: case 0x201D: out.push_back('"'); break;
      default: out.push_back(c);
    }
  }
  return out;
}

std::string ascii_of(std::u32string_view s) {
  std::string out;
  for (char32_t c : s) out.push_back(static_cast<char>(c));
  return out;
}

// "(1, 2,3)" as one list token "(1, 2, 3)"; nothing when the parentheses hold anything else.
std::optional<std::pair<std::string, std::size_t>> number_list_at(const std::vector<char32_t>& c, std::size_t i) {
  const std::size_t n = c.size();
  std::size_t j = i + 1;
  for (; j < n && j <= i + 4000; ++j)
    if (c[j] == '(' || c[j] == ')') break;
  if (j >= n || j > i + 4000 || c[j] != ')') return std::nullopt;
  std::vector<std::string> pieces;
  std::size_t start = i + 1;
  for (std::size_t k = i + 1; k <= j; ++k) {
    if (k != j && c[k] != ',') continue;
    const std::u32string_view piece = text::trim_white_space(std::u32string_view(c.data() + start, k - start));
    if (piece.empty()) return std::nullopt;
    bool digit = false;
    for (char32_t ch : piece) {
      if (text::is_ascii_digit(ch)) {
        digit = true;
      } else if (ch != '+' && ch != '-' && ch != '.' && ch != 'e' && ch != 'E') {
        return std::nullopt;
      }
    }
    if (!digit) return std::nullopt;
    std::string ascii = ascii_of(piece);
    if (!read_decimal_float(ascii)) return std::nullopt;
    pieces.push_back(std::move(ascii));
    if (pieces.size() > 2000) return std::nullopt;
    start = k + 1;
  }
  if (pieces.size() < 2) return std::nullopt;
  std::string written = "(";
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    if (k > 0) written += ", ";
    written += pieces[k];
  }
  written += ")";
  return std::make_pair(std::move(written), j + 1);
}

Token make_token(std::string written, bool after_space, TokenKind kind) {
  Token t{text::lower_case(written), std::move(written), std::numeric_limits<double>::quiet_NaN(), after_space, kind};
  return t;
}

}  // namespace

const std::span<const std::string_view> STOP_WORDS(kStopWords);
const std::span<const std::string_view> DATA_LIST_NOUNS(kDataListNouns);

bool is_stop_word(std::string_view word) { return stop_word_set().contains(word); }
bool is_data_list_noun(std::string_view word) { return data_list_noun_set().contains(word); }

Tokens tokenize_text(std::string_view text) {
  const std::vector<char32_t> c = rewrite_characters(text);
  const std::size_t n = c.size();
  Tokens tokens;
  std::size_t i = 0;
  while (i < n && tokens.size() < kMaxTokens) {
    const char32_t ch = c[i];
    if (text::is_white_space(ch)) {
      ++i;
      continue;
    }
    const bool after_space = i == 0 || text::is_white_space(c[i - 1]);
    if (ch == '(') {
      if (auto list = number_list_at(c, i)) {
        Token t = make_token(std::move(list->first), after_space, TokenKind::List);
        t.lower = t.written;
        tokens.push_back(std::move(t));
        i = list->second;
        continue;
      }
    }
    if (ch == '[') {
      int depth = 0;
      std::size_t j = i;
      bool closed = false;
      for (; j < n && j < i + 4001; ++j) {
        if (c[j] == '[') ++depth;
        if (c[j] == ']' && --depth == 0) {
          closed = true;
          break;
        }
      }
      if (closed) {
        tokens.push_back(make_token(encode(c, i, j + 1), after_space, TokenKind::List));
        i = j + 1;
      } else {
        tokens.push_back(make_token("[", after_space, TokenKind::Punct));
        ++i;
      }
      continue;
    }
    const auto digit_at = [&](std::size_t k) { return k < n && text::is_ascii_digit(c[k]); };
    const auto fraction_at = [&](std::size_t k) { return k < n && c[k] == '.' && digit_at(k + 1); };
    bool sign = false;
    if ((ch == '+' || ch == '-') && (digit_at(i + 1) || fraction_at(i + 1))) {
      sign = i == 0 || text::is_white_space(c[i - 1]) || kSignPrecursors.find(c[i - 1]) != std::u32string_view::npos;
    }
    if (sign || text::is_ascii_digit(ch) || fraction_at(i)) {
      std::size_t k = sign ? i + 1 : i;
      while (digit_at(k)) ++k;
      if (fraction_at(k)) {
        ++k;
        while (digit_at(k)) ++k;
      }
      if (k < n && (c[k] == 'e' || c[k] == 'E')) {
        std::size_t e = k + 1;
        if (e < n && (c[e] == '+' || c[e] == '-')) ++e;
        if (digit_at(e)) {
          while (digit_at(e)) ++e;
          if (e == n || !text::is_unicode_alphabetic(c[e])) k = e;
        }
      }
      Token t = make_token(encode(c, i, k), after_space, TokenKind::Number);
      t.value = read_decimal_float(t.written).value_or(std::numeric_limits<double>::quiet_NaN());
      tokens.push_back(std::move(t));
      i = k;
      continue;
    }
    // A character shown as nothing is never part of a word, though a few are letters (the Hangul
    // fillers): "1" U+3164 "0.0" is a number with a mark inside, not a word "ㅤ0".
    if (ch == '_' || (text::is_unicode_alphabetic(ch) && (ch < 0x80 || !text::is_default_ignorable(ch)))) {
      std::size_t k = i + 1;
      while (k < n) {
        if (c[k] == '_' || (text::is_unicode_alphanumeric(c[k]) && (c[k] < 0x80 || !text::is_default_ignorable(c[k])))) {
          ++k;
        } else if ((c[k] == '-' || c[k] == '\'') && k + 1 < n && text::is_unicode_alphabetic(c[k + 1])) {
          k += 2;
        } else if ((c[k] == 0x00B7 || c[k] == 0x22C5) && k + 1 < n && text::is_unicode_alphanumeric(c[k + 1])) {
          k += 1;  // the dot of a hydrate, the one left unrewritten
        } else {
          break;
        }
      }
      tokens.push_back(make_token(encode(c, i, k), after_space, TokenKind::Word));
      i = k;
      continue;
    }
    tokens.push_back(make_token(encode(c, i, i + 1), after_space, TokenKind::Punct));
    ++i;
  }
  return tokens;
}

std::string normalize_token(std::string_view word) {
  struct Greek {
    std::string_view letter;
    std::string_view name;
  };
  static constexpr Greek kGreek[] = {
      {"\u03C3", "sigma"}, {"\u03BC", "mu"},    {"\u00B5", "mu"},    {"\u03BB", "lambda"},
      {"\u03B1", "alpha"}, {"\u03B2", "beta"},  {"\u03C1", "rho"},   {"\u03B8", "theta"},
      {"\u03C9", "omega"}, {"\u03B4", "delta"}, {"\u0394", "delta"}, {"\u03C0", "pi"}};
  for (const Greek& g : kGreek)
    if (word == g.letter) return std::string(g.name);
  // "ΔG", "ΔH": a symbol of a change is written with "d" in the model ("dG", "dH").
  if (word.starts_with("\u03B4") && word.size() > 2 && word.size() <= 4 &&
      std::all_of(word.begin() + 2, word.end(), [](char ch) { return text::is_ascii_letter(static_cast<unsigned char>(ch)); }))
    return "d" + std::string(word.substr(2));
  if (word == "times") return std::string(word);
  const std::size_t chars = char_count(word);
  if (chars < 4) return std::string(word);
  if (chars > 4 && word.ends_with("ies")) return std::string(word.substr(0, word.size() - 3)) + "y";
  if (word.ends_with("s") && !word.ends_with("ss") && !word.ends_with("us") && !word.ends_with("is")) {
    return std::string(word.substr(0, word.size() - 1));
  }
  return std::string(word);
}

std::string without_apostrophes(std::string_view word) {
  std::string out;
  out.reserve(word.size());
  for (char ch : word)
    if (ch != '\'') out.push_back(ch);
  return out;
}

std::string_view without_possessive(std::string_view word) {
  for (std::string_view ending : {std::string_view("'s"), std::string_view("\u2019s")})
    if (word.size() > ending.size() && word.ends_with(ending)) return word.substr(0, word.size() - ending.size());
  return word;
}

namespace {

std::vector<std::string> content_words_uncached(std::string_view text) {
  std::vector<std::string> out;
  for (const Token& t : tokenize_text(text)) {
    if (t.kind != TokenKind::Word) continue;
    const std::string w = without_apostrophes(t.lower);
    std::string norm = normalize_token(w);
    if (!is_stop_word(w) && !is_stop_word(norm)) out.push_back(std::move(norm));
    if (w.find('-') == std::string::npos) continue;
    for (std::string_view part : split_at(w, '-'))
      if (!part.empty() && !is_stop_word(part)) out.push_back(normalize_token(part));
  }
  return out;
}

}  // namespace

// The words of a capability's descriptions are asked for by every reading of every question: each
// text is read once a thread, while the texts seen stay few.
std::vector<std::string> content_words(std::string_view text) {
  constexpr std::size_t kMaxRemembered = 8192;
  thread_local std::unordered_map<std::string, std::vector<std::string>> remembered;
  const std::string key(text);
  if (const auto found = remembered.find(key); found != remembered.end()) return found->second;
  if (remembered.size() >= kMaxRemembered) remembered.clear();
  return remembered.emplace(key, content_words_uncached(text)).first->second;
}

}  // namespace qv::ask

namespace qv::ask {

std::vector<std::string_view> split_at(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

}  // namespace qv::ask
