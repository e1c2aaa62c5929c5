// The scanner of the expression reader: Python's tokens over the rewritten text.

#include <array>

#include "symparse/symparse.hpp"
#include "text/text.hpp"

namespace qv::symparse {

namespace {

using text::is_ascii_digit;

bool starts_name(char32_t c) { return c == '_' || text::is_unicode_alphabetic(c); }

bool continues_name(char32_t c) { return c == '_' || text::is_unicode_alphanumeric(c); }

// A run of three or more letters can't be a prefix, so it stays a name even with a quote right
// behind it.
bool is_string_prefix(std::u32string_view run) {
  if (run.size() > 2) return false;
  for (char32_t c : run) {
    if (std::u32string_view(U"bBfFrRuU").find(c) == std::u32string_view::npos) return false;
  }
  return true;
}

bool is_blank_char(char32_t c) { return text::is_white_space(c); }

// The lines after an unbracketed line break must all be empty or comments.
bool only_comment_lines(std::u32string_view rest) {
  std::size_t start = 0;
  // The bound is inclusive so that the empty line after a final line break gets its turn. For "\n"
  // the starts are 0 and 1, then 2 ends the loop.
  while (start <= rest.size()) {
    std::size_t end = rest.find(U'\n', start);
    if (end == std::u32string_view::npos) end = rest.size();
    std::u32string_view line = rest.substr(start, end - start);
    if (!line.empty() && line.back() == U'\r') line.remove_suffix(1);
    while (!line.empty() && is_blank_char(line.front())) line.remove_prefix(1);
    while (!line.empty() && is_blank_char(line.back())) line.remove_suffix(1);
    if (!line.empty() && line.front() != U'#') return false;
    start = end + 1;
  }
  return true;
}

constexpr std::array<std::u32string_view, 5> kThreeCharOps = {U"**=", U"//=", U">>=", U"<<=", U"..."};
// "!" stands in this table alone, so a "!" without "=" matches nothing and the scan is refused.
constexpr std::array<std::u32string_view, 19> kTwoCharOps = {
    U"**", U"//", U"<<", U">>", U"<=", U">=", U"==", U"!=", U"->", U":=",
    U"+=", U"-=", U"*=", U"/=", U"%=", U"&=", U"|=", U"^=", U"@="};
constexpr std::u32string_view kOneCharOps = U"+-*/%@&|^~<>()[]{},:.;=";

}  // namespace

// Each round of the loop consumes one token, blank, comment or line joint at `i`. `depth` counts
// the three bracket kinds together, so "(]" balances here; in `sympify` the rewrites have already
// made every bracket round.
std::optional<std::vector<ExprToken>> scan_tokens(std::u32string_view s) {
  std::vector<ExprToken> tokens;
  std::int64_t depth = 0;
  std::size_t i = 0;
  const std::size_t n = s.size();
  while (i < n) {
    char32_t c = s[i];
    if (c == U'\t' || c == U'\f' || c == U' ') {
      ++i;
    } else if (c == U'\n' || c == U'\r') {
      // Inside brackets a line break is mere space. Outside them it ends the expression, and only
      // blank or comment lines may follow.
      if (depth > 0) {
        ++i;
        continue;
      }
      if (!only_comment_lines(s.substr(i))) return std::nullopt;
      break;
    } else if (c == U'#') {
      while (i < n && s[i] != U'\n') ++i;
    } else if (c == U'\\') {
      // A backslash is accepted only as a line joint, directly before a line break.
      if (i + 1 >= n || (s[i + 1] != U'\n' && s[i + 1] != U'\r')) return std::nullopt;
      i += 2;
    } else if (is_ascii_digit(c) || (c == U'.' && i + 1 < n && is_ascii_digit(s[i + 1]))) {
      std::string text;
      // Takes more than a valid number may hold, such as "1.2.3", and leaves the judgement to
      // whoever reads the token. A sign belongs to it only after "e" or "E", so "1e-5" is one
      // token; in hex "e" is a digit, so "0xe+1" gives "0xe", "+" and "1".
      while (i < n) {
        char32_t d = s[i];
        bool take = text::is_ascii_letter(d) || is_ascii_digit(d) || d == U'.' || d == U'_';
        if (!take && (d == U'+' || d == U'-') && !text.empty() && (text.back() == 'e' || text.back() == 'E')) {
          bool hex = text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
          take = !hex;
        }
        if (!take) break;
        // Only ASCII characters pass the test above, so the narrowing loses nothing.
        text += static_cast<char>(d);
        ++i;
      }
      tokens.push_back({TokenKind::Number, std::move(text)});
    } else if (starts_name(c)) {
      std::size_t start = i;
      while (i < n && continues_name(s[i])) ++i;
      std::u32string_view run = s.substr(start, i - start);
      // No token is made for the prefix: `i` already stands on the quote, and the next round scans
      // the string.
      if (i < n && (s[i] == U'"' || s[i] == U'\'') && is_string_prefix(run)) continue;  // the quote follows
      tokens.push_back({TokenKind::Name, text::encode_utf8(run)});
    } else if (c == U'"' || c == U'\'') {
      const char32_t q = c;
      if (i + 2 < n && s[i + 1] == q && s[i + 2] == q) {
        // Opening and closing quotes alone take six characters. Two quotes without a third go to
        // the other branch as an empty string.
        if (n - i < 6) return std::nullopt;
        std::size_t j = i + 3;
        bool closed = false;
        while (j < n) {
          if (s[j] == U'\\') {
            // The escaped character is skipped unseen, so an escaped quote doesn't close the
            // string. A backslash at the very end moves `j` past `n`, which leaves `closed` false.
            j += 2;
            continue;
          }
          if (s[j] == q && j + 2 < n && s[j + 1] == q && s[j + 2] == q) {
            j += 3;
            closed = true;
            break;
          }
          ++j;
        }
        if (!closed) return std::nullopt;
        i = j;
      } else {
        std::size_t j = i + 1;
        bool closed = false;
        while (j < n) {
          if (s[j] == U'\\') {
            j += 2;
            continue;
          }
          // Only a triple-quoted string may run over a line break, unless a backslash stands
          // before it.
          if (s[j] == U'\n') return std::nullopt;
          if (s[j] == q) {
            closed = true;
            ++j;
            break;
          }
          ++j;
        }
        if (!closed) return std::nullopt;
        i = j;
      }
      tokens.push_back({TokenKind::String, {}});
    } else {
      std::u32string_view rest = s.substr(i);
      std::size_t len = 0;
      // Longest operators first, so that "**=" isn't cut into "**" and "=". Within one table the
      // lengths are equal, so at most one entry matches.
      for (auto op : kThreeCharOps) {
        if (rest.starts_with(op)) len = 3;
      }
      if (len == 0) {
        for (auto op : kTwoCharOps) {
          if (rest.starts_with(op)) len = 2;
        }
      }
      if (len == 0) {
        if (kOneCharOps.find(c) == std::u32string_view::npos) return std::nullopt;
        len = 1;
        if (c == U'(' || c == U'[' || c == U'{') ++depth;
        if (c == U')' || c == U']' || c == U'}') {
          if (--depth < 0) return std::nullopt;
        }
      }
      tokens.push_back({TokenKind::Op, text::encode_utf8(rest.substr(0, len))});
      i += len;
    }
  }
  if (depth != 0) return std::nullopt;
  // Blank or comment-only text yields this token alone, which is how `sympify` recognises it.
  tokens.push_back({TokenKind::End, {}});
  return tokens;
}

}  // namespace qv::symparse
