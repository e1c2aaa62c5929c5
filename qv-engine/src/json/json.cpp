/*
 * Reads JSON text into Json values and writes them back. json_parse runs a Parser that crosses the
 * text once and keeps open arrays and objects on an explicit stack instead of recursing; each
 * finished value is attached to the innermost open container, or becomes the result when none is
 * open. Numbers travel as their literal text, checked by scan_number on the way in, and are
 * converted only when as_double or as_int64 asks. Writing goes the other way through dump_to,
 * which does recurse, with json_quote escaping keys and strings.
 */
#include "json/json.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include "panic/panic.hpp"
#include "num/float_text.hpp"
#include "text/text.hpp"

namespace qv {

namespace {

// Length of the JSON number literal at the start of `s` (0 when there is none). The grammar is
// JSON's: -? (0 | [1-9][0-9]*) (.[0-9]+)? ([eE][+-]?[0-9]+)?
std::size_t scan_number(std::string_view s) {
  std::size_t i = 0;
  auto digit = [&](std::size_t k) { return k < s.size() && text::is_ascii_digit(s[k]); };
  if (i < s.size() && s[i] == '-') ++i;
  if (!digit(i)) return 0;
  // A leading zero ends the integer part: "01" scans as length 1, so number_literal refuses it (1
  // of 2 characters) and the parser meets the '1' where it wants a separator.
  if (s[i] == '0') {
    ++i;
  } else {
    while (digit(i)) ++i;
  }
  if (i < s.size() && s[i] == '.') {
    // A point without digits spoils the whole literal rather than ending it early: "1." gives 0,
    // not 1, and is reported as an invalid number.
    if (!digit(i + 1)) return 0;
    ++i;
    while (digit(i)) ++i;
  }
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t k = i + 1;
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
    if (!digit(k)) return 0;
    while (digit(k)) ++k;
    i = k;
  }
  return i;
}

// Single use: pos_ only moves forward and stack_ holds one frame per open container. Methods that
// return bool have already filled in the error when they return false, so callers just return.
class Parser {
 public:
  Parser(std::string_view text, DuplicateKeys duplicates) : s_(text), duplicates_(duplicates) {}

  // The outer loop starts a value, the inner one disposes of a finished value. For "[1,[]]": '['
  // pushes a frame, 1 is attached, ',' breaks to the outer loop, the inner "[]" is closed at once
  // and attached, and the last ']' closes the outer array, which is returned because the stack is
  // then empty.
  JsonParse run() {
    JsonParse out;
    Json value;
    for (;;) {
      // A value starts here.
      skip_ws();
      if (at_end()) return fail(out, "EOF while parsing a value", pos_);
      char c = s_[pos_];
      if (c == '[' || c == '{') {
        // Tested before the push, so 1000 open containers are accepted and the 1001st is refused.
        // This also bounds the recursion of dump_to over a parsed value.
        if (stack_.size() >= kJsonMaxDepth) return fail(out, "recursion limit exceeded", pos_);
        ++pos_;
        stack_.emplace_back();
        stack_.back().object = c == '{';
        skip_ws();
        char closer = c == '{' ? '}' : ']';
        // Empty containers are closed here because past this point a value or a key is mandatory:
        // "{}" would otherwise fail in read_key.
        if (!at_end() && s_[pos_] == closer) {
          ++pos_;
          value = close_frame();
        } else {
          // The key is read before its value, so that f.key is ready when attach receives the
          // value.
          if (c == '{' && !read_key(out)) return out;
          continue;
        }
      } else if (!read_scalar(out, value)) {
        return out;
      }
      // A value is complete: attach it, then consume separators and closers.
      for (;;) {
        if (stack_.empty()) {
          skip_ws();
          if (!at_end()) return fail(out, "trailing characters", pos_);
          out.value = std::move(value);
          return out;
        }
        // The reference stays valid until close_frame pops the stack; attach does not touch
        // stack_.
        Frame& f = stack_.back();
        if (!attach(out, f, std::move(value))) return out;
        skip_ws();
        if (at_end()) return fail(out, f.object ? "EOF while parsing an object" : "EOF while parsing a list", pos_);
        char d = s_[pos_];
        char closer = f.object ? '}' : ']';
        if (d == ',') {
          ++pos_;
          skip_ws();
          // Caught here to give a precise message; otherwise "[1,]" would go on to fail as
          // "expected value". Either closer counts, even the wrong one for this container.
          if (!at_end() && (s_[pos_] == ']' || s_[pos_] == '}')) return fail(out, "trailing comma", pos_);
          if (f.object && !read_key(out)) return out;
          break;
        }
        if (d == closer) {
          ++pos_;
          // The closed container becomes the value in hand, and the next turn of the inner loop
          // attaches it to its parent, so runs such as "]]" never return to the outer loop.
          value = close_frame();
          continue;
        }
        return fail(out, f.object ? "expected ',' or '}'" : "expected ',' or ']'", pos_);
      }
    }
  }

 private:
  // A container under construction. Only one of items and members is filled, depending on object;
  // index stays empty under KeepAll. key holds the name read by read_key until attach consumes it,
  // and key_pos is the offset of its opening quote.
  struct Frame {
    bool object = false;
    Json::Array items;
    Json::Object members;
    std::unordered_map<std::string, std::size_t> index;  // key -> position in members
    std::string key;
    std::size_t key_pos = 0;
  };

  bool at_end() const { return pos_ >= s_.size(); }

  void skip_ws() {
    while (!at_end() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r')) ++pos_;
  }

  // Clears the value so that ok() is false, and hands back out so that run can return it directly.
  // fail_msg does the same for the bool methods.
  JsonParse& fail(JsonParse& out, const char* message, std::size_t at) {
    out.value.reset();
    out.error.message = message;
    locate(at, out.error);
    return out;
  }

  bool fail_msg(JsonParse& out, std::string message, std::size_t at) {
    out.value.reset();
    out.error.message = std::move(message);
    locate(at, out.error);
    return false;
  }

  void locate(std::size_t at, JsonError& e) const {
    if (at > s_.size()) at = s_.size();
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < at; ++i) {
      unsigned char b = static_cast<unsigned char>(s_[i]);
      if (b == '\n') {
        ++line;
        column = 1;
      } else if ((b & 0xC0) != 0x80) {
        ++column;
      }
    }
    e.line = line;
    e.column = column;
  }

  Json close_frame() {
    Frame f = std::move(stack_.back());
    stack_.pop_back();
    return f.object ? Json::object(std::move(f.members)) : Json::array(std::move(f.items));
  }

  // Stores a finished value in the frame, under the pending key for an object. A duplicate is
  // noticed only here, after its value was read, so a fault inside that value is reported first.
  bool attach(JsonParse& out, Frame& f, Json value) {
    if (!f.object) {
      f.items.push_back(std::move(value));
      return true;
    }
    if (duplicates_ == DuplicateKeys::KeepAll) {
      f.members.emplace_back(std::move(f.key), std::move(value));
      return true;
    }
    auto it = f.index.find(f.key);
    if (it != f.index.end()) {
      if (duplicates_ == DuplicateKeys::Reject) {
        // pos_ is already past the value, hence the saved key_pos, which points at the second
        // occurrence.
        return fail_msg(out, "duplicate key " + json_quote(f.key), f.key_pos);
      }
      // {"a":1,"b":2,"a":3} ends up as a:3, b:2, since the index gives the first position.
      f.members[it->second].second = std::move(value);
      return true;
    }
    // Must come before the append: it needs the key before it is moved away, and the size before
    // it grows, which is the new member's position.
    f.index.emplace(f.key, f.members.size());
    f.members.emplace_back(std::move(f.key), std::move(value));
    return true;
  }

  // Reads a key and its colon, leaving pos_ just after the colon for run to read the value.
  bool read_key(JsonParse& out) {
    skip_ws();
    if (at_end()) return fail_msg(out, "EOF while parsing an object", pos_);
    if (s_[pos_] != '"') return fail_msg(out, "key must be a string", pos_);
    Frame& f = stack_.back();
    f.key_pos = pos_;
    std::string key;
    if (!read_string(out, key)) return false;
    f.key = std::move(key);
    skip_ws();
    if (at_end()) return fail_msg(out, "EOF while parsing an object", pos_);
    if (s_[pos_] != ':') return fail_msg(out, "expected ':'", pos_);
    ++pos_;
    return true;
  }

  // Does not look at what follows the word: "truex" passes here and is refused by run at the 'x'.
  // A word cut short by the end of the text simply compares unequal.
  bool read_literal(JsonParse& out, std::string_view word) {
    if (s_.substr(pos_, word.size()) != word) return fail_msg(out, "expected value", pos_);
    pos_ += word.size();
    return true;
  }

  bool read_scalar(JsonParse& out, Json& value) {
    char c = s_[pos_];
    switch (c) {
      case 't':
        value = Json::boolean(true);
        return read_literal(out, "true");
      case 'f':
        value = Json::boolean(false);
        return read_literal(out, "false");
      case 'n':
        value = Json::null();
        return read_literal(out, "null");
      case '"': {
        std::string text;
        if (!read_string(out, text)) return false;
        value = Json::string(std::move(text));
        return true;
      }
      default:
        break;
    }
    if (c == '-' || text::is_ascii_digit(c)) {
      std::size_t n = scan_number(s_.substr(pos_));
      if (n == 0) return fail_msg(out, "invalid number", pos_);
      // The optional is dereferenced untested because scan_number has just accepted exactly these
      // n characters, and number_literal applies the same scan.
      value = *Json::number_literal(s_.substr(pos_, n));
      pos_ += n;
      return true;
    }
    return fail_msg(out, "expected value", pos_);
  }

  // Four hex digits as 0 to 65535, or -1 when one is bad or the text ends too soon; pos_ is left
  // to the caller.
  int hex4(std::size_t at) const {
    if (at + 4 > s_.size()) return -1;
    int v = 0;
    for (std::size_t k = at; k < at + 4; ++k) {
      char h = s_[k];
      v <<= 4;
      if (h >= '0' && h <= '9') v |= h - '0';
      else if (h >= 'a' && h <= 'f') v |= h - 'a' + 10;
      else if (h >= 'A' && h <= 'F') v |= h - 'A' + 10;
      else return -1;
    }
    return v;
  }

  // Expects pos_ on the opening quote and leaves it after the closing one. Escapes are decoded
  // into text as UTF-8; other bytes are copied as they stand.
  bool read_string(JsonParse& out, std::string& text) {
    ++pos_;  // opening quote
    for (;;) {
      if (at_end()) return fail_msg(out, "EOF while parsing a string", pos_);
      unsigned char b = static_cast<unsigned char>(s_[pos_]);
      if (b == '"') {
        ++pos_;
        return true;
      }
      if (b < 0x20) return fail_msg(out, "control character (\\u0000-\\u001F) found while parsing a string", pos_);
      if (b >= 0x80) {
        std::size_t n = text::decode_utf8_at(s_, pos_).length;
        if (n == 0) return fail_msg(out, "invalid UTF-8 in string", pos_);
        text.append(s_.substr(pos_, n));
        pos_ += n;
        continue;
      }
      if (b != '\\') {
        text += static_cast<char>(b);
        ++pos_;
        continue;
      }
      // Remembers the backslash so that escape errors point at it rather than at the digits behind
      // it.
      std::size_t esc = pos_;
      ++pos_;
      if (at_end()) return fail_msg(out, "EOF while parsing a string", pos_);
      char e = s_[pos_++];
      switch (e) {
        case '"': text += '"'; break;
        case '\\': text += '\\'; break;
        case '/': text += '/'; break;
        case 'b': text += '\b'; break;
        case 'f': text += '\f'; break;
        case 'n': text += '\n'; break;
        case 'r': text += '\r'; break;
        case 't': text += '\t'; break;
        case 'u': {
          int u = hex4(pos_);
          if (u < 0) return fail_msg(out, "invalid escape", esc);
          pos_ += 4;
          std::uint32_t cp = static_cast<std::uint32_t>(u);
          if (cp >= 0xDC00 && cp <= 0xDFFF) return fail_msg(out, "lone trailing surrogate in hex escape", esc);
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            int lo = (pos_ + 1 < s_.size() && s_[pos_] == '\\' && s_[pos_ + 1] == 'u') ? hex4(pos_ + 2) : -1;
            if (lo < 0xDC00 || lo > 0xDFFF) return fail_msg(out, "lone leading surrogate in hex escape", esc);
            pos_ += 6;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (static_cast<std::uint32_t>(lo) - 0xDC00);
          }
          text::append_utf8(text, cp);
          break;
        }
        default:
          return fail_msg(out, "invalid escape", esc);
      }
    }
  }

  std::string_view s_;
  std::size_t pos_ = 0;
  DuplicateKeys duplicates_;
  std::vector<Frame> stack_;
};

void dump_to(const Json& v, std::string& out);

void dump_to(const Json& v, std::string& out) {
  switch (v.kind()) {
    case Json::Kind::Null: out += "null"; break;
    case Json::Kind::Bool: out += v.as_bool() ? "true" : "false"; break;
    case Json::Kind::Number: out += v.number_text(); break;
    case Json::Kind::String: out += json_quote(v.as_string()); break;
    case Json::Kind::Array: {
      out += '[';
      bool first = true;
      for (const auto& item : v.as_array()) {
        if (!first) out += ',';
        first = false;
        dump_to(item, out);
      }
      out += ']';
      break;
    }
    case Json::Kind::Object: {
      out += '{';
      bool first = true;
      for (const auto& [key, item] : v.as_object()) {
        if (!first) out += ',';
        first = false;
        out += json_quote(key);
        out += ':';
        dump_to(item, out);
      }
      out += '}';
      break;
    }
  }
}

}  // namespace

Json Json::integer(std::int64_t n) { return Json(Value(JsonNumber{std::to_string(n)})); }

Json Json::number(double x) {
  // float_repr would give "nan" or "inf" here, which dump_to would copy verbatim into the output.
  if (!std::isfinite(x)) return Json();
  return Json(Value(JsonNumber{float_repr(x)}));
}

std::optional<Json> Json::number_literal(std::string_view text) {
  // The emptiness test is needed because scan_number returns 0 for "", which would equal its size.
  if (text.empty() || scan_number(text) != text.size()) return std::nullopt;
  return Json(Value(JsonNumber{std::string(text)}));
}

bool Json::as_bool() const {
  if (!is_bool()) panic("JSON value is not a boolean");
  return std::get<bool>(value_);
}

const std::string& Json::number_text() const {
  if (!is_number()) panic("JSON value is not a number");
  return std::get<JsonNumber>(value_).text;
}

const std::string& Json::as_string() const {
  if (!is_string()) panic("JSON value is not a string");
  return std::get<std::string>(value_);
}

const Json::Array& Json::as_array() const {
  if (!is_array()) panic("JSON value is not an array");
  return std::get<Array>(value_);
}

Json::Array& Json::as_array() {
  if (!is_array()) panic("JSON value is not an array");
  return std::get<Array>(value_);
}

const Json::Object& Json::as_object() const {
  if (!is_object()) panic("JSON value is not an object");
  return std::get<Object>(value_);
}

Json::Object& Json::as_object() {
  if (!is_object()) panic("JSON value is not an object");
  return std::get<Object>(value_);
}

std::optional<double> Json::as_double() const {
  if (!is_number()) return std::nullopt;
  const std::string& t = number_text();
  // Correctly rounded, and overflow (an infinity) told from underflow (zero or a subnormal, which
  // is the right answer for a tiny literal).
  double x = text::decimal_to_double(t);
  if (std::isinf(x)) return std::nullopt;
  return x;
}

std::optional<double> finite_number(const Json& value) {
  if (!value.is_number()) return std::nullopt;
  std::optional<double> x = value.as_double();
  if (!x || !std::isfinite(*x)) return std::nullopt;
  return x;
}

bool Json::is_integer_literal() const {
  return is_number() && number_text().find_first_of(".eE") == std::string::npos;
}

std::optional<std::int64_t> Json::as_int64() const {
  if (!is_integer_literal()) return std::nullopt;
  const std::string& t = number_text();
  std::int64_t n = 0;
  auto res = std::from_chars(t.data(), t.data() + t.size(), n);
  // from_chars flags values out of range, such as 9223372036854775808, which yield nothing instead
  // of a clipped number.
  if (res.ec != std::errc() || res.ptr != t.data() + t.size()) return std::nullopt;
  return n;
}

// A linear search in written order, so among duplicates kept by KeepAll the first is found, and
// set replaces only that one.
const Json* Json::find(std::string_view key) const {
  if (!is_object()) return nullptr;
  for (const auto& [k, v] : std::get<Object>(value_)) {
    if (k == key) return &v;
  }
  return nullptr;
}

Json* Json::find(std::string_view key) {
  return const_cast<Json*>(static_cast<const Json*>(this)->find(key));
}

void Json::set(std::string_view key, Json value) {
  if (!is_object()) value_ = Object{};
  if (Json* existing = find(key)) {
    *existing = std::move(value);
    return;
  }
  std::get<Object>(value_).emplace_back(std::string(key), std::move(value));
}

void Json::push_back(Json value) {
  if (!is_array()) value_ = Array{};
  std::get<Array>(value_).push_back(std::move(value));
}

std::string Json::dump() const {
  std::string out;
  dump_to(*this, out);
  return out;
}

std::string JsonError::text() const {
  return message + " at line " + std::to_string(line) + " column " + std::to_string(column);
}

JsonParse json_parse(std::string_view text, DuplicateKeys duplicates) {
  return Parser(text, duplicates).run();
}

std::string json_quote(std::string_view text) {
  static const char* hex = "0123456789abcdef";
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  for (char ch : text) {
    // Unsigned, because where char is signed the bytes of non-ASCII text would be negative and
    // fall into the control range below.
    unsigned char b = static_cast<unsigned char>(ch);
    switch (b) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (b < 0x20) {
          out += "\\u00";
          out += hex[b >> 4];
          out += hex[b & 0xF];
        } else {
          out += ch;
        }
    }
  }
  out += '"';
  return out;
}

}  // namespace qv
