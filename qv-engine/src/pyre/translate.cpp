// Python pattern syntax rewritten for the engine where the two read the same text differently.
#include <optional>
#include <vector>

#include "text/text.hpp"
#include "pyre/pyre.hpp"

namespace qv {

namespace {

using text::is_ascii_digit;

// Length of a run of ASCII digits starting at `pos`.
std::size_t digit_run(std::string_view s, std::size_t pos) {
  std::size_t n = 0;
  while (pos + n < s.size() && is_ascii_digit(s[pos + n])) ++n;
  return n;
}

// Whether the text between a "{" and the next "}" is a repeat count Python accepts:
// m, m,, m,n or ,n with m and n runs of ASCII digits.
bool is_repeat_count(std::string_view c) {
  if (c.empty()) return false;
  std::size_t pos = 0;
  std::size_t first = digit_run(c, 0);
  pos = first;
  if (pos == c.size()) return first > 0;
  if (c[pos] != ',') return false;
  ++pos;
  std::size_t second = digit_run(c, pos);
  pos += second;
  if (pos != c.size()) return false;
  return first > 0 || second > 0;
}

bool is_hex_digit(char c) { return is_ascii_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

PyError pattern_error(std::string_view message) { return PyError::other("re.error: " + std::string(message)); }

// The escapes Python reads and the engine does not, in their Python meaning: \uXXXX and
// \UXXXXXXXX become the engine's \x{...}; \N{name}, \L, \l and \F are refused as Python refuses them
// (the runtime holds no table of character names). `pos` is at the backslash; the escape is
// written to t and its length returned, or 0 when it is not one of these.
PyResultOf<std::size_t> python_escape(std::string_view s, std::size_t pos, std::string& t) {
  char e = s[pos + 1];
  if (e == 'u' || e == 'U') {
    std::size_t want = e == 'u' ? 4 : 8;
    std::size_t n = 0;
    while (n < want && pos + 2 + n < s.size() && is_hex_digit(s[pos + 2 + n])) ++n;
    std::string_view escape = s.substr(pos, 2 + n);
    if (n < want) return pattern_error("incomplete escape " + std::string(escape));
    std::uint32_t code = 0;
    for (char c : escape.substr(2)) {
      code = code * 16 + static_cast<std::uint32_t>(is_ascii_digit(c) ? c - '0' : (c | 0x20) - 'a' + 10);
    }
    if (code > 0x10FFFF) return pattern_error("bad escape " + std::string(escape));
    // Surrogates are allowed by the compile options: they never match a script text.
    t += "\\x{";
    t.append(escape.substr(2));
    t += '}';
    return 2 + n;
  }
  if (e == 'N' && pos + 2 < s.size() && s[pos + 2] == '{') {
    std::size_t close = s.find('}', pos + 3);
    if (close == pos + 3 || (close == std::string_view::npos && pos + 3 == s.size())) {
      return pattern_error("missing character name");
    }
    if (close == std::string_view::npos) return pattern_error("missing }, unterminated name");
    return pattern_error("undefined character name " + str_repr(s.substr(pos + 3, close - pos - 3)));
  }
  if (e == 'L' || e == 'l' || e == 'F') return pattern_error(std::string("bad escape \\") + e);
  return std::size_t(0);
}

// Byte length of the character at `pos`, kept within the text.
std::size_t char_bytes(std::string_view s, std::size_t pos) {
  std::size_t n = text::utf8_char_length(static_cast<unsigned char>(s[pos]));
  return pos + n > s.size() ? s.size() - pos : n;
}

// Where a comment that Python skips ends: a (?#...) group at its first ")" (after `pos`, at the
// "#"), a verbose-mode "#" comment at the next newline (kept, as white space) or the end. As in
// Python, a backslash and the character after it are passed over together, so "\)" does not close
// the group and nothing in a comment is read as an escape.
PyResultOf<std::size_t> comment_end(std::string_view s, std::size_t pos, bool group) {
  std::size_t j = pos + 1;
  while (j < s.size()) {
    if (s[j] == '\\') {
      if (j + 1 >= s.size()) return PyError::other("re.error: bad escape (end of pattern)");
      j += 1 + char_bytes(s, j + 1);
      continue;
    }
    if (group && s[j] == ')') return j + 1;
    if (!group && s[j] == '\n') return j;
    j += char_bytes(s, j);
  }
  if (group) return pattern_error("missing ), unterminated comment");
  return j;
}

// The verbose flag after an inline flag group that starts at `pos` ("(?x)", "(?i-x:"): its new
// value and whether the group scopes it ("(?x:...)"); nothing when the text there is no flag group.
struct FlagGroup {
  bool verbose;
  bool scoped;
};
std::optional<FlagGroup> flag_group(std::string_view s, std::size_t pos, bool verbose) {
  if (pos + 2 >= s.size() || s[pos + 1] != '?') return std::nullopt;
  bool removing = false;
  for (std::size_t j = pos + 2; j < s.size(); ++j) {
    const char f = s[j];
    if (f == ')' || f == ':') return j == pos + 2 ? std::nullopt : std::optional<FlagGroup>({verbose, f == ':'});
    if (f == '-' && !removing) {
      removing = true;
    } else if (f == 'x') {
      verbose = !removing;
    } else if (std::string_view("aiLmsu").find(f) == std::string_view::npos) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

PyResultOf<std::string> translate_pattern(std::string_view s) {
  std::string t;
  t.reserve(s.size() + 16);
  bool in_class = false;
  // Python skips comments, which the engine reads differently ("$" rewritten inside one, an escape
  // the rewriting refuses, a "(" or "#" of a comment taken for syntax): they are left out, a
  // (?#...) group as an empty one so that the items around it stay apart. Verbose mode, where "#"
  // starts a comment, is followed through the flag groups as the engine scopes them.
  // A text that is not UTF-8 keeps its comments, so that the engine refuses it as before.
  const bool skip_comments = text::is_valid_utf8(s);
  bool verbose = false;
  std::vector<bool> outer_verbose;  // the mode of each open group's surroundings
  std::size_t pos = 0;
  while (pos < s.size()) {
    char c = s[pos];
    if (skip_comments && !in_class && c == '(' && s.substr(pos, 3) == "(?#") {
      auto end = comment_end(s, pos + 2, true);
      if (!end.ok()) return std::move(end).error();
      t += "(?#)";
      pos = end.value();
      continue;
    }
    if (skip_comments && !in_class && c == '#' && verbose) {
      auto end = comment_end(s, pos, false);
      if (!end.ok()) return std::move(end).error();
      pos = end.value();
      continue;
    }
    if (!in_class && c == '(') {
      const std::optional<FlagGroup> flags = flag_group(s, pos, verbose);
      if (flags && !flags->scoped) {  // "(?x)": the mode holds to the end of the enclosing group
        const std::size_t close = s.find(')', pos);
        t.append(s, pos, close + 1 - pos);
        pos = close + 1;
        verbose = flags->verbose;
        continue;
      }
      outer_verbose.push_back(verbose);
      if (flags) verbose = flags->verbose;
    } else if (!in_class && c == ')' && !outer_verbose.empty()) {
      verbose = outer_verbose.back();
      outer_verbose.pop_back();
    }
    if (c == '\\') {
      if (pos + 1 >= s.size()) return PyError::other("re.error: bad escape (end of pattern)");
      auto python = python_escape(s, pos, t);
      if (!python.ok()) return std::move(python).error();
      if (python.value() > 0) {
        pos += python.value();
        continue;
      }
      if (!in_class && s[pos + 1] == 'Z') {
        t += "\\z";
        pos += 2;
        continue;
      }
      // \v is the vertical tab in Python, but the engine reads it as a class of vertical spaces
      // that includes the newline.
      if (s[pos + 1] == 'v') {
        t += "\\x0b";
        pos += 2;
        continue;
      }
      std::size_t n = char_bytes(s, pos + 1);
      t.append(s, pos, 1 + n);
      pos += 1 + n;
      continue;
    }
    if (in_class) {
      if (c == '[') {
        t += "\\[";
      } else {
        t += c;
        if (c == ']') in_class = false;
      }
      ++pos;
      continue;
    }
    switch (c) {
      case '$':
        t += "(?:\\z|(?=\\n\\z))";
        ++pos;
        break;
      case '[':
        t += '[';
        ++pos;
        if (pos < s.size() && s[pos] == '^') {
          t += '^';
          ++pos;
        }
        if (pos < s.size() && s[pos] == ']') {
          t += "\\]";
          ++pos;
        }
        in_class = true;
        break;
      case '{': {
        std::size_t close = s.find('}', pos + 1);
        if (close != std::string_view::npos && is_repeat_count(s.substr(pos + 1, close - pos - 1))) {
          std::string_view count = s.substr(pos + 1, close - pos - 1);
          t += '{';
          if (count[0] == ',') t += '0';
          t += count;
          t += '}';
          pos = close + 1;
        } else {
          t += "\\{";
          ++pos;
        }
        break;
      }
      case '}':
        t += "\\}";
        ++pos;
        break;
      default:
        t += c;
        ++pos;
        break;
    }
  }
  return t;
}

}  // namespace qv
