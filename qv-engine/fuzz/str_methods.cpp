// Any text and arguments: every str method answers with a value or an error, every str it returns
// is valid UTF-8, find's character index points at an occurrence, and find, count, split, replace
// and translate give what a plain search of the bytes gives.
// Input: a method selector byte, then the receiver and the arguments separated by 0xFF (a byte that
// valid UTF-8 never holds); an argument "#n..." is an int (up to three digits, a leading '-'
// negates) and "#none" is None.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "py/methods/methods.hpp"
#include "py/py.hpp"
#include "text/text.hpp"

namespace {

qv::PyValue argument(std::string_view piece) {
  if (piece == "#none") return qv::PyValue::none();
  if (piece.size() >= 2 && piece[0] == '#') {
    bool negative = piece[1] == '-';
    std::int64_t n = 0;
    for (char c : piece.substr(negative ? 2 : 1, 3)) n = n * 10 + (static_cast<unsigned char>(c) % 10);
    return qv::PyValue::integer(negative ? -n : n);
  }
  return qv::py_str_new(piece);
}

void check_strs(const qv::PyValue& v) {
  if (v.is(qv::PyKind::Str) && !qv::text::is_valid_utf8(v.str())) std::abort();
  if (v.is(qv::PyKind::List)) {
    for (const qv::PyValue& item : v.seq().items) check_strs(item);
  }
}

constexpr std::string_view kNames[] = {
    "join",    "find",    "upper",   "lower",   "title",   "strip",   "split",   "index",    "count",
    "zfill",   "ljust",   "rjust",   "lstrip",  "rstrip",  "center",  "replace", "isdigit",  "isascii",
    "isalpha", "isupper", "islower", "isspace", "endswith", "translate",
};

// Byte offsets of the non-overlapping occurrences of a non-empty needle, by the library's search.
std::vector<std::size_t> plain_occurrences(std::string_view hay, std::string_view needle) {
  std::vector<std::size_t> at;
  for (std::size_t p = hay.find(needle); p != std::string_view::npos; p = hay.find(needle, p + needle.size())) {
    at.push_back(p);
  }
  return at;
}

std::int64_t chars_before(std::string_view text, std::size_t byte) {
  std::int64_t n = 0;
  for (std::size_t i = 0; i < byte; ++i) n += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
  return n;
}

// What a table of int keys makes of `text`, character by character (the first entry of a code
// counts); null for an error.
std::optional<std::string> plain_translate(std::string_view text, const qv::PyDictTable& table) {
  std::string out;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    const auto c = static_cast<std::int64_t>(qv::text::next_char(text, pos));
    const qv::PyDictEntry* entry = nullptr;
    for (const qv::PyDictEntry& e : table) {
      if (e.key.as_int() == c) {
        entry = &e;
        break;
      }
    }
    if (entry == nullptr) {
      out += text.substr(start, pos - start);
      continue;
    }
    const qv::PyValue& value = entry->value;
    if (value.is(qv::PyKind::Str)) {
      out += value.str();
    } else if (value.is(qv::PyKind::Int)) {
      const std::int64_t cp = value.as_int();
      if (cp < 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
      qv::text::append_utf8(out, static_cast<char32_t>(cp));
    } else if (!value.is_none()) {
      return std::nullopt;
    }
  }
  return out;
}

// Aborts when a search or translation differs from the plain one.
void check_against_plain(std::string_view name, std::string_view text, const std::vector<qv::PyValue>& args,
                         const qv::PyResult& r) {
  if (name == "translate") {
    if (args.size() != 1 || !args[0].is(qv::PyKind::Dict)) return;
    std::optional<std::string> want = plain_translate(text, args[0].dict().table);
    if (want.has_value() != r.ok() || (r.ok() && r.value().str() != *want)) std::abort();
    return;
  }
  if (!r.ok() || args.empty() || !args[0].is(qv::PyKind::Str) || args[0].str().empty()) return;
  const std::string_view needle = args[0].str();
  const std::vector<std::size_t> at = plain_occurrences(text, needle);
  if (name == "find" && args.size() == 1) {
    if (r.value().as_int() != (at.empty() ? -1 : chars_before(text, at[0]))) std::abort();
  } else if (name == "count" && args.size() == 1) {
    if (r.value().as_int() != static_cast<std::int64_t>(at.size())) std::abort();
  } else if (name == "split") {
    const std::vector<qv::PyValue>& pieces = r.value().seq().items;
    if (pieces.size() != at.size() + 1) std::abort();
    std::size_t start = 0;
    for (std::size_t i = 0; i <= at.size(); ++i) {
      const std::size_t end = i < at.size() ? at[i] : text.size();
      if (pieces[i].str() != text.substr(start, end - start)) std::abort();
      start = end + needle.size();
    }
  } else if (name == "replace" && args[1].is(qv::PyKind::Str)) {
    std::string want;
    std::size_t start = 0;
    for (std::size_t p : at) {
      want += text.substr(start, p - start);
      want += args[1].str();
      start = p + needle.size();
    }
    want += text.substr(start);
    if (r.value().str() != want) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  std::string_view name = kNames[data[0] % std::size(kNames)];
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    std::size_t sep = rest.find('\xff', start);
    pieces.push_back(rest.substr(start, sep == std::string_view::npos ? std::string_view::npos : sep - start));
    if (sep == std::string_view::npos) break;
    start = sep + 1;
  }
  for (std::string_view p : pieces) {
    if (!qv::text::is_valid_utf8(p)) return 0;
  }
  qv::PyValue text = qv::py_str_new(pieces[0]);
  std::vector<qv::PyValue> args;
  for (std::size_t i = 1; i < pieces.size() && i <= 3; ++i) args.push_back(argument(pieces[i]));
  if (name == "join") args.assign(1, qv::py_list_new(std::vector<qv::PyValue>(args.begin(), args.end())));
  if (name == "translate" && args.size() >= 2) {
    // A table of one or two entries: the first argument's first byte, as ASCII, maps to the second
    // argument; with a third argument, the first argument's second character maps to it.
    std::string_view key = args[0].is(qv::PyKind::Str) ? args[0].str() : std::string_view();
    char32_t code = key.empty() ? 0 : static_cast<char32_t>(key[0] & 0x7F);
    std::vector<qv::PyDictEntry> entries{{qv::PyValue::integer(code), args[1]}};
    if (args.size() >= 3 && !key.empty()) {
      std::size_t at = 0;
      qv::text::next_char(key, at);
      if (at < key.size()) entries.push_back({qv::PyValue::integer(qv::text::next_char(key, at)), args[2]});
    }
    args.assign(1, qv::py_dict_new(std::move(entries)));
  }
  qv::PyResult r = qv::py_call_method(text, name, args);
  check_against_plain(name, pieces[0], args, r);
  if (!r.ok()) return 0;
  check_strs(r.value());
  if (name == "find" && r.value().as_int() >= 0 && !args.empty() && args[0].is(qv::PyKind::Str)) {
    // Searching again from the index found gives the same index.
    std::vector<qv::PyValue> again{args[0], r.value()};
    qv::PyResult at = qv::py_call_method(text, "find", again);
    if (!at.ok() || at.value().as_int() != r.value().as_int()) std::abort();
  }
  return 0;
}
