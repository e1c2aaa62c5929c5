// The methods of str values. Positions that scripts give and get count characters (code points),
// never bytes: a search runs over the UTF-8 bytes and the byte offset it finds is turned into a
// character index by counting the characters before it.
#include <unicode/utf8.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "py/item_view_internal.hpp"
#include "py/methods/method_table_internal.hpp"
#include "py/methods/methods.hpp"
#include "text/text.hpp"

namespace qv {

namespace {

using methods::Args;

bool is_continuation(char b) { return (static_cast<unsigned char>(b) & 0xC0) == 0x80; }

std::int64_t count_chars(std::string_view s) {
  std::int64_t n = static_cast<std::int64_t>(s.size());
  std::size_t i = 0;
  // Eight bytes at a time: a continuation byte (10xxxxxx) gets its top bit in `flags`, and the
  // multiplication adds the eight flags up in the top byte.
  constexpr std::uint64_t kTopBits = 0x8080808080808080u;
  for (; i + 8 <= s.size(); i += 8) {
    std::uint64_t w;
    std::memcpy(&w, s.data() + i, sizeof w);
    const std::uint64_t flags = w & ~(w << 1) & kTopBits;
    n -= static_cast<std::int64_t>(((flags >> 7) * 0x0101010101010101u) >> 56);
  }
  for (; i < s.size(); ++i) n -= is_continuation(s[i]) ? 1 : 0;
  return n;
}

// Byte offset of character `index` (at most the number of characters).
std::size_t byte_offset(std::string_view s, std::int64_t index) {
  std::size_t pos = 0;
  for (; index > 0 && pos < s.size(); --index) pos += text::utf8_char_length(static_cast<unsigned char>(s[pos]));
  return std::min(pos, s.size());
}

std::vector<char32_t> decode(std::string_view s) {
  std::vector<char32_t> out;
  for (std::size_t pos = 0; pos < s.size();) out.push_back(text::next_char(s, pos));
  return out;
}

// Exact substring search in time linear in the text: short needles use the library search
// (bounded by the needle's length per position), long ones a prefix-function automaton, so that
// no text and needle make a search quadratic.
class SubstringFinder {
 public:
  explicit SubstringFinder(std::string_view needle) : needle_(needle) {
    if (needle.size() <= kShortNeedle) return;
    border_.assign(needle.size(), 0);
    for (std::size_t i = 1, k = 0; i < needle.size(); ++i) {
      while (k > 0 && needle[i] != needle[k]) k = border_[k - 1];
      if (needle[i] == needle[k]) ++k;
      border_[i] = k;
    }
  }

  // Byte offset of the first occurrence at or after `from`, or npos. The needle is not empty.
  std::size_t find(std::string_view hay, std::size_t from) const {
    if (needle_.size() <= kShortNeedle) {
      if (from > hay.size() || hay.size() - from > kShortHay) return hay.find(needle_, from);
      // A short text is searched in place, without the library's calls per candidate.
      const std::size_t m = needle_.size();
      for (std::size_t at = from; at + m <= hay.size(); ++at) {
        if (hay[at] == needle_[0] && same_text(hay.substr(at, m), needle_)) return at;
      }
      return std::string_view::npos;
    }
    // The places of the needle's last byte are found by memchr and each is checked whole. Once the
    // checks have compared as many bytes as the text holds, the automaton takes over from there,
    // so the search stays linear however often the last byte recurs.
    const std::size_t m = needle_.size();
    std::size_t budget = hay.size();
    for (std::size_t start = from; start + m <= hay.size(); ++start) {
      const std::size_t last = start + m - 1;
      const void* hit = std::memchr(hay.data() + last, needle_[m - 1], hay.size() - last);
      if (hit == nullptr) return std::string_view::npos;
      start = static_cast<std::size_t>(static_cast<const char*>(hit) - hay.data()) + 1 - m;
      if (std::memcmp(hay.data() + start, needle_.data(), m - 1) == 0) return start;
      if (budget < m) return automaton_find(hay, start + 1);
      budget -= m;
    }
    return std::string_view::npos;
  }

 private:
  std::size_t automaton_find(std::string_view hay, std::size_t from) const {
    for (std::size_t i = from, k = 0; i < hay.size(); ++i) {
      while (k > 0 && hay[i] != needle_[k]) k = border_[k - 1];
      if (hay[i] == needle_[k]) ++k;
      if (k == needle_.size()) return i + 1 - k;
    }
    return std::string_view::npos;
  }

  static constexpr std::size_t kShortNeedle = 32;
  static constexpr std::size_t kShortHay = 256;
  std::string_view needle_;
  std::vector<std::size_t> border_;
};

// Calls f with the byte offset of each non-overlapping occurrence of a non-empty needle, left to
// right, and returns their number.
template <class F>
std::size_t for_each_occurrence(std::string_view hay, std::string_view needle, F f) {
  SubstringFinder finder(needle);
  std::size_t count = 0;
  for (std::size_t at = finder.find(hay, 0); at != std::string_view::npos; at = finder.find(hay, at + needle.size())) {
    f(at);
    ++count;
  }
  return count;
}

std::size_t occurrence_count(std::string_view hay, std::string_view needle) {
  return for_each_occurrence(hay, needle, [](std::size_t) {});
}

PyError result_too_large(std::string_view name) {
  return PyError::unsupported(std::string("str.") + std::string(name) + " result too large");
}

PyResult str_result(std::string text) { return py_str_new(text); }

// The start slice of find, index and count: the whole text with one argument.
PyResultOf<StrSlice> search_slice(std::string_view text, Args args) {
  if (args.size() < 2) return StrSlice{text, 0, false};
  return str_start_slice(text, args);
}

// The character index of the first occurrence of sub, or -1.
PyResultOf<std::int64_t> find_index(std::string_view text, Args args) {
  auto sub = str_arg(args, 0);
  if (!sub.ok()) return std::move(sub).error();
  auto slice = search_slice(text, args);
  if (!slice.ok()) return std::move(slice).error();
  const StrSlice& sl = slice.value();
  if (sl.beyond_end) return std::int64_t(-1);
  if (sub.value().empty()) return sl.first_index;
  std::size_t at = SubstringFinder(sub.value()).find(sl.text, 0);
  if (at == std::string_view::npos) return std::int64_t(-1);
  return sl.first_index + count_chars(sl.text.substr(0, at));
}

PyResult str_find(std::string_view text, Args args, std::string_view) {
  auto i = find_index(text, args);
  if (!i.ok()) return std::move(i).error();
  return PyValue::integer(i.value());
}

PyResult str_index(std::string_view text, Args args, std::string_view) {
  auto i = find_index(text, args);
  if (!i.ok()) return std::move(i).error();
  if (i.value() < 0) return PyError::value("substring not found");
  return PyValue::integer(i.value());
}

PyResult str_count(std::string_view text, Args args, std::string_view) {
  auto sub = str_arg(args, 0);
  if (!sub.ok()) return std::move(sub).error();
  auto slice = search_slice(text, args);
  if (!slice.ok()) return std::move(slice).error();
  const StrSlice& sl = slice.value();
  if (sl.beyond_end) return PyValue::integer(0);
  if (sub.value().empty()) return PyValue::integer(count_chars(sl.text) + 1);
  return PyValue::integer(static_cast<std::int64_t>(occurrence_count(sl.text, sub.value())));
}

PyResult str_endswith(std::string_view text, Args args, std::string_view) {
  if (args.empty()) return PyError::type("missing argument");
  const PyValue& suffix = args[0];
  std::string_view tail = text;
  if (args.size() >= 2) {
    auto slice = str_start_slice(text, args);
    if (!slice.ok()) return std::move(slice).error();
    if (slice.value().beyond_end) return PyValue::boolean(false);
    tail = slice.value().text;
  }
  std::vector<PyValue> candidates;
  if (suffix.is(PyKind::Tuple)) {
    candidates = suffix.seq().items;
  } else {
    candidates.push_back(suffix);
  }
  for (const PyValue& c : candidates) {
    if (!c.is(PyKind::Str)) return PyError::type("a str is required");
  }
  for (const PyValue& c : candidates) {
    if (tail.ends_with(c.str())) return PyValue::boolean(true);
  }
  return PyValue::boolean(false);
}

char* append_text(char* out, std::string_view text) { return std::copy(text.begin(), text.end(), out); }

PyResult str_join(std::string_view sep, Args args, std::string_view name) {
  if (args.empty()) return PyError::type("join");
  return with_items<PyResult>(args[0], [&](std::span<const PyValue> items) -> PyResult {
    std::size_t total = 0;
    for (const PyValue& item : items) {
      if (!item.is(PyKind::Str)) return PyError::type("a str is required");
      total += item.str().size() + sep.size();
    }
    if (total > kMaxRepeatBytes) return result_too_large(name);
    if (!items.empty()) total -= sep.size();
    char* out = nullptr;
    PyValue joined = py_str_alloc(total, &out);
    bool first = true;
    for (const PyValue& item : items) {
      if (!first) out = append_text(out, sep);
      out = append_text(out, item.str());
      first = false;
    }
    return joined;
  });
}

PyResult str_split(std::string_view text, Args args, std::string_view) {
  std::vector<PyValue> pieces;
  if (args.empty()) {
    std::size_t pos = 0;
    while (pos < text.size()) {
      std::size_t start = pos;
      std::size_t next = pos;
      if (text::is_white_space(text::next_char(text, next))) {
        pos = next;
        continue;
      }
      std::size_t end = start;
      while (end < text.size()) {
        std::size_t after = end;
        if (text::is_white_space(text::next_char(text, after))) break;
        end = after;
      }
      pieces.push_back(py_str_new(text.substr(start, end - start)));
      pos = end;
    }
    return py_list_new(std::move(pieces));
  }
  auto sep = str_arg(args, 0);
  if (!sep.ok()) return std::move(sep).error();
  std::string_view s = sep.value();
  if (s.empty()) {
    pieces.push_back(py_str_new(""));
    for (std::size_t pos = 0; pos < text.size();) {
      std::size_t n = text::utf8_char_length(static_cast<unsigned char>(text[pos]));
      pieces.push_back(py_str_new(text.substr(pos, n)));
      pos += n;
    }
    pieces.push_back(py_str_new(""));
    return py_list_new(std::move(pieces));
  }
  // Built in place: the list's head and room come from a released short list.
  PyValue list = py_seq_with_room(PyKind::List, 8);
  std::vector<PyValue>& parts = list.seq().items;
  std::size_t start = 0;
  for_each_occurrence(text, s, [&](std::size_t at) {
    parts.push_back(py_str_new(text.substr(start, at - start)));
    start = at + s.size();
  });
  parts.push_back(py_str_new(text.substr(start)));
  return list;
}

PyResult str_replace(std::string_view text, Args args, std::string_view name) {
  auto old_arg = str_arg(args, 0);
  if (!old_arg.ok()) return std::move(old_arg).error();
  auto new_arg = str_arg(args, 1);
  if (!new_arg.ok()) return std::move(new_arg).error();
  std::string_view old_text = old_arg.value();
  std::string_view new_text = new_arg.value();
  std::string out;
  if (old_text.empty()) {
    auto slots = static_cast<std::size_t>(count_chars(text)) + 1;
    if (new_text.size() > 0 && slots > (kMaxRepeatBytes - text.size()) / new_text.size()) {
      return result_too_large(name);
    }
    out.reserve(text.size() + slots * new_text.size());
    for (std::size_t pos = 0; pos < text.size();) {
      std::size_t n = text::utf8_char_length(static_cast<unsigned char>(text[pos]));
      out += new_text;
      out += text.substr(pos, n);
      pos += n;
    }
    out += new_text;
    return str_result(std::move(out));
  }
  // Counted first, so that the result is written once into a block of its exact size. The first
  // places found are kept, so that a text with few of them is searched once.
  constexpr std::size_t kKeptPlaces = 16;
  std::size_t places[kKeptPlaces];
  const std::size_t hits = for_each_occurrence(text, old_text, [&, kept = std::size_t(0)](std::size_t at) mutable {
    if (kept < kKeptPlaces) places[kept++] = at;
  });
  if (new_text.size() > old_text.size() && hits > (kMaxRepeatBytes - text.size()) / (new_text.size() - old_text.size())) {
    return result_too_large(name);
  }
  char* bytes = nullptr;
  PyValue replaced = py_str_alloc(text.size() - hits * old_text.size() + hits * new_text.size(), &bytes);
  std::size_t start = 0;
  auto write_up_to = [&](std::size_t at) {
    bytes = append_text(bytes, text.substr(start, at - start));
    bytes = append_text(bytes, new_text);
    start = at + old_text.size();
  };
  if (hits <= kKeptPlaces) {
    for (std::size_t i = 0; i < hits; ++i) write_up_to(places[i]);
  } else {
    for_each_occurrence(text, old_text, write_up_to);
  }
  append_text(bytes, text.substr(start));
  return replaced;
}

enum class StripSide { Both, Start, End };

template <StripSide side>
PyResult str_strip(std::string_view text, Args args, std::string_view) {
  std::vector<char32_t> chars;
  bool whitespace = args.empty();
  if (!whitespace) {
    auto set = str_arg(args, 0);
    if (!set.ok()) return std::move(set).error();
    chars = decode(set.value());
  }
  auto strips = [&](char32_t c) {
    return whitespace ? text::is_white_space(c) : std::find(chars.begin(), chars.end(), c) != chars.end();
  };
  std::size_t begin = 0;
  std::size_t end = text.size();
  if (side != StripSide::End) {
    while (begin < end) {
      std::size_t next = begin;
      if (!strips(text::next_char(text, next))) break;
      begin = next;
    }
  }
  if (side != StripSide::Start) {
    while (end > begin) {
      std::size_t lead = end - 1;
      while (lead > begin && is_continuation(text[lead])) --lead;
      std::size_t after = lead;
      if (!strips(text::next_char(text, after))) break;
      end = lead;
    }
  }
  return py_str_new(text.substr(begin, end - begin));
}

// Case mapping may triple a text's length, and the mapping library counts in 32 bits.
constexpr std::size_t kMaxCaseMappedBytes = std::size_t(1) << 29;

char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// An ASCII text maps its case byte by byte, straight into the new str; null for any other text.
template <char (*map)(char)>
std::optional<PyValue> ascii_case_mapped(std::string_view text) {
  if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
    return std::nullopt;
  }
  char* out = nullptr;
  PyValue mapped = py_str_alloc(text.size(), &out);
  for (char c : text) *out++ = map(c);
  return mapped;
}

PyResult str_upper(std::string_view text, Args, std::string_view name) {
  if (text.size() > kMaxCaseMappedBytes) return result_too_large(name);
  if (std::optional<PyValue> mapped = ascii_case_mapped<ascii_upper>(text)) return std::move(*mapped);
  return str_result(unicode_to_upper(text));
}

PyResult str_lower(std::string_view text, Args, std::string_view name) {
  if (text.size() > kMaxCaseMappedBytes) return result_too_large(name);
  if (std::optional<PyValue> mapped = ascii_case_mapped<text::ascii_lower>(text)) return std::move(*mapped);
  return str_result(unicode_to_lower(text));
}

// Each space-separated piece gets its first character upper-cased and the rest lower-cased (the
// rest is lower-cased in the context of the whole piece, so a final sigma stays final).
PyResult str_title(std::string_view text, Args, std::string_view name) {
  if (text.size() > kMaxCaseMappedBytes) return result_too_large(name);
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  while (true) {
    std::size_t space = text.find(' ', start);
    std::string_view piece = text.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start);
    if (!piece.empty()) {
      std::size_t first = text::utf8_char_length(static_cast<unsigned char>(piece[0]));
      std::string lowered = unicode_to_lower(piece);
      std::string first_lowered = unicode_to_lower(piece.substr(0, first));
      out += unicode_to_upper(piece.substr(0, first));
      out += std::string_view(lowered).substr(first_lowered.size());
    }
    if (space == std::string_view::npos) break;
    out += ' ';
    start = space + 1;
  }
  return str_result(std::move(out));
}

// A text is never padded beyond the width a format specification may ask for: a larger width is
// refused rather than allocated.
PyStatus refuse_huge_width(std::int64_t width, std::string_view name) {
  constexpr auto kMaxWidth = static_cast<std::int64_t>(kMaxFormatWidth);
  if (width <= kMaxWidth) return std::nullopt;
  return PyError::unsupported("str." + std::string(name) + " width above " + std::to_string(kMaxWidth));
}

std::string repeat(std::string_view unit, std::int64_t count) {
  std::string out;
  out.reserve(unit.size() * static_cast<std::size_t>(std::max<std::int64_t>(count, 0)));
  for (std::int64_t i = 0; i < count; ++i) out += unit;
  return out;
}

PyResult str_zfill(std::string_view text, Args args, std::string_view name) {
  if (args.empty()) return PyError::type("zfill");
  auto width = py_to_index(args[0]);
  if (!width.ok()) return std::move(width).error();
  std::int64_t length = count_chars(text);
  if (width.value() <= length) return py_str_new(text);
  if (PyStatus refused = refuse_huge_width(width.value(), name)) return std::move(*refused);
  std::string zeros = repeat("0", width.value() - length);
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    return str_result(std::string(text.substr(0, 1)) + zeros + std::string(text.substr(1)));
  }
  return str_result(zeros + std::string(text));
}

enum class Justify { Left, Right, Center };

template <Justify how>
PyResult str_justify(std::string_view text, Args args, std::string_view name) {
  if (args.empty()) return PyError::type("width");
  auto width = py_to_index(args[0]);
  if (!width.ok()) return std::move(width).error();
  std::string_view fill = " ";
  if (args.size() >= 2) {
    auto fill_arg = str_arg(args, 1);
    if (!fill_arg.ok()) return std::move(fill_arg).error();
    if (!fill_arg.value().empty()) {
      fill = fill_arg.value().substr(0, text::utf8_char_length(static_cast<unsigned char>(fill_arg.value()[0])));
    }
  }
  std::int64_t w = width.value();
  std::int64_t length = count_chars(text);
  if (w <= length) return py_str_new(text);
  if (PyStatus refused = refuse_huge_width(w, name)) return std::move(*refused);
  std::int64_t pad = w - length;
  std::int64_t left = how == Justify::Left ? 0 : how == Justify::Right ? pad : pad / 2 + (pad & w & 1);
  return str_result(repeat(fill, left) + std::string(text) + repeat(fill, pad - left));
}

template <bool (*test)(char32_t), bool empty_result>
PyResult all_chars(std::string_view text) {
  if (text.empty()) return PyValue::boolean(empty_result);
  for (std::size_t pos = 0; pos < text.size();) {
    if (!test(text::next_char(text, pos))) return PyValue::boolean(false);
  }
  return PyValue::boolean(true);
}

bool is_ascii_digit(char32_t c) { return c >= '0' && c <= '9'; }
bool is_ascii(char32_t c) { return c < 0x80; }

PyResult str_isdigit(std::string_view text, Args, std::string_view) { return all_chars<is_ascii_digit, false>(text); }
PyResult str_isascii(std::string_view text, Args, std::string_view) { return all_chars<is_ascii, true>(text); }
PyResult str_isalpha(std::string_view text, Args, std::string_view) {
  return all_chars<is_unicode_alphabetic, false>(text);
}
PyResult str_isspace(std::string_view text, Args, std::string_view) {
  return all_chars<text::is_white_space, false>(text);
}

// isupper and islower: some character is Alphabetic and none has the opposite case property.
template <bool (*opposite)(char32_t)>
PyResult cased(std::string_view text, Args, std::string_view) {
  bool alphabetic = false;
  for (std::size_t pos = 0; pos < text.size();) {
    char32_t c = text::next_char(text, pos);
    if (opposite(c)) return PyValue::boolean(false);
    alphabetic = alphabetic || is_unicode_alphabetic(c);
  }
  return PyValue::boolean(alphabetic);
}

using StrFn = PyResult (*)(std::string_view text, Args args, std::string_view name);

PyResult str_translate_method(std::string_view text, Args args, std::string_view name) {
  PyResult table = method_arg(args, 0, name);
  if (!table.ok()) return table;
  return str_translate(text, table.value());
}

constexpr methods::MethodEntry<StrFn> kStrMethods[] = {
    {"join", str_join},
    {"find", str_find},
    {"upper", str_upper},
    {"lower", str_lower},
    {"title", str_title},
    {"strip", str_strip<StripSide::Both>},
    {"split", str_split},
    {"index", str_index},
    {"count", str_count},
    {"zfill", str_zfill},
    {"ljust", str_justify<Justify::Left>},
    {"rjust", str_justify<Justify::Right>},
    {"lstrip", str_strip<StripSide::Start>},
    {"rstrip", str_strip<StripSide::End>},
    {"center", str_justify<Justify::Center>},
    {"replace", str_replace},
    {"isdigit", str_isdigit},
    {"isascii", str_isascii},
    {"isalpha", str_isalpha},
    {"isupper", cased<is_unicode_lowercase>},
    {"islower", cased<is_unicode_uppercase>},
    {"isspace", str_isspace},
    {"endswith", str_endswith},
    {"translate", str_translate_method},
};

}  // namespace

PyResultOf<std::string_view> str_arg(std::span<const PyValue> args, std::size_t i) {
  if (i >= args.size()) return PyError::type("missing argument");
  if (!args[i].is(PyKind::Str)) return PyError::type("a str is required");
  return args[i].str();
}

PyResultOf<StrSlice> str_start_slice(std::string_view text, std::span<const PyValue> args) {
  if (args.size() < 2 || args[1].is_none()) return StrSlice{text, 0, false};
  const PyValue& arg = args[1];
  if (arg.is(PyKind::BigInt)) return PyError::unsupported("an integer beyond 64 bits");
  if (!arg.is_small_int()) return PyError::type("an integer is required");
  std::int64_t n = count_chars(text);
  std::int64_t start = arg.small_int();
  if (start < 0) start = std::max<std::int64_t>(n + start, 0);
  if (start > n) return StrSlice{{}, start, true};
  return StrSlice{text.substr(byte_offset(text, start)), start, false};
}

PyResult py_str_method(std::string_view text, std::string_view name, std::span<const PyValue> args) {
  if (const StrFn* fn = methods::find_method<kStrMethods>(name)) return (*fn)(text, args, name);
  return PyError::unsupported(std::string("str.") + std::string(name));
}

// A scratch text grown past this is given back rather than kept.
constexpr std::size_t kScratchKeptBytes = std::size_t(1) << 16;

PyResult str_translate(std::string_view text, const PyValue& table) {
  if (text.empty()) return py_str_new("");
  if (!table.is(PyKind::Dict)) return unsupported_operand("translate");
  // Nothing runs script code while the table is read, so it is read in place.
  PyReadBorrow borrow(table);
  const PyDictTable& entries = table.dict().table;
  // A short table whose keys are all ints (the usual {ord('2'): ...}) is searched by comparing
  // numbers, in entry order as the table's own search would.
  constexpr std::size_t kShortTable = 16;
  std::int64_t codes[kShortTable];
  std::size_t code_count = 0;
  const bool int_keys =
      entries.size() <= kShortTable &&
      std::all_of(entries.begin(), entries.end(), [](const PyDictEntry& e) { return e.key.is_small_int(); });
  // ASCII characters that no int key names are copied without a search; with other keys every
  // character is searched.
  bool searched_ascii[128];
  std::memset(searched_ascii, int_keys ? 0 : 1, sizeof searched_ascii);
  if (int_keys) {
    for (const PyDictEntry& e : entries) {
      const std::int64_t code = e.key.small_int();
      codes[code_count++] = code;
      if (code >= 0 && code < 128) searched_ascii[code] = true;
    }
  }
  auto find_code = [&](char32_t c) {
    if (!int_keys) return entries.find(PyValue::integer(c));
    for (std::size_t i = 0; i < code_count; ++i) {
      if (codes[i] == static_cast<std::int64_t>(c)) return i;
    }
    return PyDictTable::npos;
  };
  // The result is gathered in the thread's scratch text, which keeps its room from call to call.
  thread_local std::string scratch;
  std::string& out = scratch;
  out.clear();
  if (out.capacity() > kScratchKeptBytes) std::string().swap(out);
  // Bytes before `kept` are written or dropped; a run of unmapped characters is copied whole.
  std::size_t kept = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    while (pos < text.size() && static_cast<unsigned char>(text[pos]) < 128 &&
           !searched_ascii[static_cast<unsigned char>(text[pos])]) {
      ++pos;
    }
    if (pos == text.size()) break;
    std::size_t start = pos;
    char32_t c = text::next_char(text, pos);
    const std::size_t hit_pos = find_code(c);
    if (hit_pos == PyDictTable::npos) continue;
    const PyDictEntry* hit = &entries[hit_pos];
    out.append(text.data() + kept, start - kept);
    kept = pos;
    const PyValue& v = hit->value;
    if (v.is_none()) continue;
    if (v.is(PyKind::Int)) {
      std::int64_t cp = v.as_int();
      if (cp < 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return PyError::value("chr() arg not in range");
      char bytes[U8_MAX_LENGTH];
      std::size_t n = 0;
      U8_APPEND_UNSAFE(bytes, n, static_cast<UChar32>(cp));
      out.append(bytes, n);
    } else if (v.is(PyKind::Str)) {
      out += v.str();
      if (out.size() > kMaxRepeatBytes) return result_too_large("translate");
    } else {
      return PyError::type("character mapping must return integer, None or str");
    }
  }
  out += text.substr(kept);
  return py_str_new(out);
}

}  // namespace qv
