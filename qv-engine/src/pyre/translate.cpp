// Python pattern syntax rewritten for the engine where the two read the same text differently.
#include "text/text.hpp"
#include "pyre/pyre.hpp"

namespace qv {

namespace {

bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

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

// Byte length of the character at `pos`, kept within the text.
std::size_t char_bytes(std::string_view s, std::size_t pos) {
  std::size_t n = text::utf8_char_length(static_cast<unsigned char>(s[pos]));
  return pos + n > s.size() ? s.size() - pos : n;
}

}  // namespace

PyResultOf<std::string> translate_pattern(std::string_view s) {
  std::string t;
  t.reserve(s.size() + 16);
  bool in_class = false;
  std::size_t pos = 0;
  while (pos < s.size()) {
    char c = s[pos];
    if (c == '\\') {
      if (pos + 1 >= s.size()) return PyError::other("re.error: bad escape (end of pattern)");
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
