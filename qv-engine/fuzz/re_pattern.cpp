// Any bytes as a pattern, a subject and a replacement template (split at NUL bytes): compiling
// answers with a pattern or an error, and every operation on the pattern answers with a value or an
// error whose texts are valid UTF-8 and whose positions lie within the subject. No error text
// names the regular-expression engine (unless the input itself does, as a group name may be quoted).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "pyre/pyre.hpp"

namespace {

// Length of the valid UTF-8 character at `pos`, or 0.
std::size_t valid_char(std::string_view s, std::size_t pos) {
  auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[pos + i]); };
  unsigned char c = b(0);
  std::size_t n = c < 0x80 ? 1 : (c >= 0xC2 && c < 0xE0) ? 2 : (c >= 0xE0 && c < 0xF0) ? 3 : (c >= 0xF0 && c < 0xF5) ? 4 : 0;
  if (n == 0 || pos + n > s.size()) return 0;
  for (std::size_t i = 1; i < n; ++i) {
    if ((b(i) & 0xC0) != 0x80) return 0;
  }
  if (n == 3 && ((c == 0xE0 && b(1) < 0xA0) || (c == 0xED && b(1) >= 0xA0))) return 0;
  if (n == 4 && ((c == 0xF0 && b(1) < 0x90) || (c == 0xF4 && b(1) >= 0x90))) return 0;
  return n;
}

bool is_valid_utf8(std::string_view s) {
  for (std::size_t pos = 0; pos < s.size();) {
    std::size_t n = valid_char(s, pos);
    if (n == 0) return false;
    pos += n;
  }
  return true;
}

// The valid characters of s, invalid bytes dropped: script texts are always valid UTF-8.
std::string valid_only(std::string_view s) {
  std::string out;
  for (std::size_t pos = 0; pos < s.size();) {
    std::size_t n = valid_char(s, pos);
    if (n == 0) {
      ++pos;
      continue;
    }
    out.append(s, pos, n);
    pos += n;
  }
  return out;
}

void check_value(const qv::PyValue& v, std::int64_t length) {
  using qv::PyKind;
  switch (v.kind()) {
    case PyKind::Str:
      if (!is_valid_utf8(v.str())) std::abort();
      break;
    case PyKind::List:
    case PyKind::Tuple:
      for (const qv::PyValue& item : v.seq().items) check_value(item, length);
      break;
    case PyKind::Match: {
      auto span = qv::match_method(v, "span", {});
      if (!span.ok()) std::abort();
      std::int64_t start = span.value().seq().items[0].as_int();
      std::int64_t end = span.value().seq().items[1].as_int();
      if (start < 0 || start > end || end > length) std::abort();
      auto groups = qv::match_method(v, "groups", {});
      if (!groups.ok()) std::abort();
      check_value(groups.value(), length);
      if (!is_valid_utf8(qv::py_repr(v))) std::abort();
      break;
    }
    default:
      break;
  }
}

// Whether the whole input mentions the engine, so that an error may quote it.
thread_local bool input_names_engine = false;

void check_error(const qv::PyError& error, bool valid_input) {
  if (!input_names_engine && error.message.find("PCRE") != std::string::npos) std::abort();
  if (valid_input && !is_valid_utf8(error.message)) std::abort();
}

template <typename Result>
void check_result(const Result& r, std::int64_t length) {
  if (r.ok()) {
    check_value(r.value(), length);
  } else {
    check_error(r.error(), true);
  }
}

void run(std::string_view data) {
  input_names_engine = data.find("PCRE") != std::string_view::npos;
  std::vector<std::string_view> parts;
  for (std::size_t pos = 0; parts.size() < 2;) {
    std::size_t nul = data.find('\0', pos);
    if (nul == std::string_view::npos) break;
    parts.push_back(data.substr(pos, nul - pos));
    pos = nul + 1;
    if (parts.size() == 2) parts.push_back(data.substr(pos));
  }
  if (parts.size() < 3) parts = {data, "a\xC3\xA9" "b\n", "-"};

  // Patterns of scripts are valid UTF-8 too, but the compiler must refuse anything else cleanly.
  qv::PyResult pattern = qv::re_compile(parts[0]);
  if (!pattern.ok()) {
    check_error(pattern.error(), is_valid_utf8(parts[0]));
    return;
  }
  if (!is_valid_utf8(parts[0])) std::abort();
  std::string text = valid_only(parts[1]);
  qv::PyValue subject = qv::py_str_new(text);
  qv::PyValue templ = qv::py_str_new(valid_only(parts[2]));
  std::int64_t length = qv::char_position(text, text.size());
  const qv::PyValue& p = pattern.value();
  for (std::int64_t pos : {std::int64_t(0), std::int64_t(1), length}) {
    for (std::string_view mode : {"match", "search", "fullmatch"}) {
      check_result(qv::pattern_match(p, mode, subject, pos), length);
    }
    check_result(qv::pattern_findall(p, subject, pos), length);
  }
  for (std::int64_t maxsplit : {0, 2}) check_result(qv::pattern_split(p, subject, maxsplit), length);
  check_result(qv::pattern_sub(p, templ, subject), length);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // A thread of its own per input, so that the thread's pattern cache ends with it.
  std::thread worker([bytes] { run(bytes); });
  worker.join();
  return 0;
}
