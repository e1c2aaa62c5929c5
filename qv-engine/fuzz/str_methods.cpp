// Any text and arguments: every str method answers with a value or an error, every str it returns
// is valid UTF-8, and find's character index points at an occurrence.
// Input: a method selector byte, then the receiver and the arguments separated by 0xFF (a byte that
// valid UTF-8 never holds); an argument "#n..." is an int (up to three digits, a leading '-'
// negates) and "#none" is None.
#include <cstdint>
#include <cstdlib>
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
    // A one-entry table: the first argument's first character maps to the second argument.
    std::string_view key = args[0].is(qv::PyKind::Str) ? args[0].str() : std::string_view();
    char32_t code = key.empty() ? 0 : static_cast<char32_t>(key[0] & 0x7F);
    args.assign(1, qv::py_dict_new({{qv::PyValue::integer(code), args[1]}}));
  }
  qv::PyResult r = qv::py_call_method(text, name, args);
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
