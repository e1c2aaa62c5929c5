// The methods of str values. Positions that scripts give and get count characters (code points),
// never bytes: a search runs over the UTF-8 bytes and the byte offset it finds is turned into a
// character index by counting the characters before it.
#include <algorithm>
#include <cstring>
#include <string>

#include "py/item_view_internal.hpp"
#include "py/methods/method_table_internal.hpp"
#include "py/methods/methods.hpp"
#include "py/methods/str_text_internal.hpp"
#include "py/methods/substring_search_internal.hpp"
#include "py/values_internal.hpp"
#include "text/text.hpp"

namespace qv {

namespace {

using methods::Args;
using methods::for_each_occurrence;
using methods::put_text;
using methods::str_copy;
using methods::SubstringFinder;

bool is_continuation(char b) { return text::is_utf8_continuation(b); }

std::int64_t count_chars(std::string_view s) {
  std::int64_t n = static_cast<std::int64_t>(s.size());
  std::size_t i = 0;
  // Eight bytes at a time: a continuation byte (10xxxxxx) gets its top bit in `flags`, and the
  // multiplication adds the eight flags up in the top byte.
  constexpr std::uint64_t kTopBits = 0x8080808080808080u;
  auto continuations = [&](std::size_t at, std::uint64_t counted) {
    std::uint64_t w;
    std::memcpy(&w, s.data() + at, sizeof w);
    const std::uint64_t flags = w & ~(w << 1) & kTopBits & counted;
    return static_cast<std::int64_t>(((flags >> 7) * 0x0101010101010101u) >> 56);
  };
  for (; i + 8 <= s.size(); i += 8) n -= continuations(i, ~std::uint64_t{0});
  if (i == s.size()) return n;
  if (s.size() >= 8) {
    // The last eight bytes, without those counted already (the low bytes of the word).
    return n - continuations(s.size() - 8, ~std::uint64_t{0} << (8 * (8 - (s.size() - i))));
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

std::size_t occurrence_count(std::string_view hay, std::string_view needle) {
  return for_each_occurrence(hay, needle, [](std::size_t) {});
}

// A list result holds at most as many items as a list repetition may make; str results are
// bounded in bytes the same way.
PyError result_too_large(std::string_view name) {
  return PyError::unsupported(std::string("str.") + std::string(name) + " result too large");
}

// The bytes of the character at `pos` of well-formed text.
std::string_view char_at(std::string_view text, std::size_t pos) {
  const std::size_t n = text::utf8_char_length(static_cast<unsigned char>(text[pos]));
  return {text.data() + pos, std::min(n, text.size() - pos)};
}

[[gnu::noinline]] bool is_white_space_beyond_ascii(std::string_view c) {
  std::size_t pos = 0;
  return text::is_white_space(text::next_char(c, pos));
}

// Whether the character with the bytes `c` is white space (ASCII by its byte, in line).
[[gnu::always_inline]] inline bool is_white_space_char(std::string_view c) {
  if (c.size() == 1) return c[0] == ' ' || (c[0] >= '\t' && c[0] <= '\r');
  return is_white_space_beyond_ascii(c);
}

// The byte length of the white-space character at `pos`, or 0 when another character starts there.
[[gnu::always_inline]] inline std::size_t white_space_at(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) return lead == ' ' || (lead >= '\t' && lead <= '\r') ? 1 : 0;
  const std::string_view c = char_at(text, pos);
  return is_white_space_beyond_ascii(c) ? c.size() : 0;
}

// Calls f(start, end) with the byte range of each run of characters other than white space.
template <class F>
void for_each_word(std::string_view text, F f) {
  for (std::size_t pos = 0; pos < text.size();) {
    if (const std::size_t space = white_space_at(text, pos)) {
      pos += space;
      continue;
    }
    std::size_t end = pos;
    do {
      end += text::utf8_char_length(static_cast<unsigned char>(text[end]));
    } while (end < text.size() && white_space_at(text, end) == 0);
    f(pos, end);
    pos = end;
  }
}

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

PyResult str_find(std::string_view text, Args args) {
  auto i = find_index(text, args);
  if (!i.ok()) return std::move(i).error();
  return PyValue::integer(i.value());
}

PyResult str_index(std::string_view text, Args args) {
  auto i = find_index(text, args);
  if (!i.ok()) return std::move(i).error();
  if (i.value() < 0) return PyError::value("substring not found");
  return PyValue::integer(i.value());
}

PyResult str_count(std::string_view text, Args args) {
  auto sub = str_arg(args, 0);
  if (!sub.ok()) return std::move(sub).error();
  auto slice = search_slice(text, args);
  if (!slice.ok()) return std::move(slice).error();
  const StrSlice& sl = slice.value();
  if (sl.beyond_end) return PyValue::integer(0);
  if (sub.value().empty()) return PyValue::integer(count_chars(sl.text) + 1);
  return PyValue::integer(static_cast<std::int64_t>(occurrence_count(sl.text, sub.value())));
}

PyResult str_endswith(std::string_view text, Args args) {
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


PyResult str_join(std::string_view sep, Args args) {
  constexpr std::string_view name = "join";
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
      if (!first) out = put_text(out, sep);
      out = put_text(out, item.str());
      first = false;
    }
    return joined;
  });
}

// Flattened, as are the other methods that append to fresh containers: their appends stay in line.
[[gnu::flatten]] PyResult str_split(std::string_view text, Args args) {
  constexpr std::string_view name = "split";
  if (args.empty()) {
    // The places of the first words are kept while the text is read, so that a text of a few
    // words is read once; with more, the words are counted first and the text read again, so
    // that the list's room is taken once at its size.
    constexpr std::size_t kKeptWords = 32;
    std::size_t starts[kKeptWords];
    std::size_t ends[kKeptWords];
    std::size_t count = 0;
    for_each_word(text, [&](std::size_t start, std::size_t end) {
      if (count < kKeptWords) {
        starts[count] = start;
        ends[count] = end;
      }
      ++count;
    });
    if (count > kMaxTextListItems) return result_too_large(name);
    PyValue list = py_seq_with_room(PyKind::List, count);
    std::vector<PyValue>& words = list.seq().items;
    if (count <= kKeptWords) {
      for (std::size_t i = 0; i < count; ++i) words.push_back(str_copy(text.substr(starts[i], ends[i] - starts[i])));
    } else {
      for_each_word(text, [&](std::size_t start, std::size_t end) { words.push_back(str_copy(text.substr(start, end - start))); });
    }
    return list;
  }
  auto sep = str_arg(args, 0);
  if (!sep.ok()) return std::move(sep).error();
  std::string_view s = sep.value();
  if (s.empty()) {
    const auto count = static_cast<std::size_t>(count_chars(text)) + 2;
    if (count > kMaxTextListItems) return result_too_large(name);
    std::vector<PyValue> pieces;
    pieces.reserve(count);
    pieces.push_back(str_copy(""));
    for (std::size_t pos = 0; pos < text.size();) {
      std::size_t n = text::utf8_char_length(static_cast<unsigned char>(text[pos]));
      pieces.push_back(str_copy(text.substr(pos, n)));
      pos += n;
    }
    pieces.push_back(str_copy(""));
    return py_list_new(std::move(pieces));
  }
  // Only a text with room for more pieces than the bound has its separators counted first.
  if (text.size() / s.size() >= kMaxTextListItems && occurrence_count(text, s) >= kMaxTextListItems) {
    return result_too_large(name);
  }
  // Built in place: the list's head and room come from a released short list.
  PyValue list = py_seq_with_room(PyKind::List, 8);
  std::vector<PyValue>& parts = list.seq().items;
  std::size_t start = 0;
  for_each_occurrence(text, s, [&](std::size_t at) {
    parts.push_back(str_copy(text.substr(start, at - start)));
    start = at + s.size();
  });
  parts.push_back(str_copy(text.substr(start)));
  return list;
}

PyResult str_replace(std::string_view text, Args args) {
  constexpr std::string_view name = "replace";
  auto old_arg = str_arg(args, 0);
  if (!old_arg.ok()) return std::move(old_arg).error();
  auto new_arg = str_arg(args, 1);
  if (!new_arg.ok()) return std::move(new_arg).error();
  std::string_view old_text = old_arg.value();
  std::string_view new_text = new_arg.value();
  // Replacing can multiply a text, so the result is bounded as a repetition is; a text already
  // longer may keep its own length.
  const std::size_t limit = std::max(kMaxRepeatBytes, text.size());
  if (old_text.empty()) {
    std::string out;
    auto slots = static_cast<std::size_t>(count_chars(text)) + 1;
    if (new_text.size() > 0 && slots > (limit - text.size()) / new_text.size()) {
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
    return str_copy(out);
  }
  // Counted first, so that the result is written once into a block of its exact size. The first
  // places found are kept, so that a text with few of them is searched once.
  constexpr std::size_t kKeptPlaces = 16;
  std::size_t places[kKeptPlaces];
  const std::size_t hits = for_each_occurrence(text, old_text, [&, kept = std::size_t(0)](std::size_t at) mutable {
    if (kept < kKeptPlaces) places[kept++] = at;
  });
  if (new_text.size() > old_text.size() && hits > (limit - text.size()) / (new_text.size() - old_text.size())) {
    return result_too_large(name);
  }
  char* bytes = nullptr;
  PyValue replaced = py_str_alloc(text.size() - hits * old_text.size() + hits * new_text.size(), &bytes);
  std::size_t start = 0;
  auto write_up_to = [&](std::size_t at) {
    bytes = put_text(bytes, text.substr(start, at - start));
    bytes = put_text(bytes, new_text);
    start = at + old_text.size();
  };
  if (hits <= kKeptPlaces) {
    for (std::size_t i = 0; i < hits; ++i) write_up_to(places[i]);
  } else {
    for_each_occurrence(text, old_text, write_up_to);
  }
  put_text(bytes, text.substr(start));
  return replaced;
}

enum class StripSide { Both, Start, End };

template <StripSide side>
PyResult str_strip(std::string_view text, Args args) {
  std::string_view chars;
  const bool whitespace = args.empty();
  if (!whitespace) {
    auto set = str_arg(args, 0);
    if (!set.ok()) return std::move(set).error();
    chars = set.value();
  }
  // Whether the character with the bytes `c` goes. A character is looked for among `chars` by its
  // bytes: in UTF-8 they match only where a character of the same bytes starts.
  auto strips = [&](std::string_view c) {
    if (whitespace) return is_white_space_char(c);
    return c.size() == 1 ? chars.find(c[0]) != std::string_view::npos : chars.find(c) != std::string_view::npos;
  };
  std::size_t begin = 0;
  std::size_t end = text.size();
  if (side != StripSide::End) {
    while (begin < end) {
      const std::string_view c = char_at(text, begin);
      if (!strips(c)) break;
      begin += c.size();
    }
  }
  if (side != StripSide::Start) {
    while (end > begin) {
      std::size_t lead = end - 1;
      while (lead > begin && is_continuation(text[lead])) --lead;
      if (!strips(std::string_view(text.data() + lead, end - lead))) break;
      end = lead;
    }
  }
  return str_copy(std::string_view(text.data() + begin, end - begin));
}

// Case mapping may triple a text's length, and the mapping library counts in 32 bits.
constexpr std::size_t kMaxCaseMappedBytes = std::size_t(1) << 29;

constexpr std::uint64_t kEveryByte = 0x0101010101010101u;

// The letters of eight ASCII bytes mapped to lower or upper case at once: adding to each byte sets
// its top bit from a bound on, without carries, since no byte exceeds 0x7F.
template <bool to_upper>
std::uint64_t ascii_case_word(std::uint64_t w) {
  constexpr unsigned char first = to_upper ? 'a' : 'A';
  constexpr unsigned char last = to_upper ? 'z' : 'Z';
  const std::uint64_t from_first = w + kEveryByte * (0x80 - first);
  const std::uint64_t past_last = w + kEveryByte * (0x80 - last - 1);
  const std::uint64_t letters = from_first & ~past_last & (kEveryByte * 0x80);
  return w ^ (letters >> 2);  // 0x20 is the case bit
}

template <bool to_upper>
char ascii_case_byte(char c) {
  std::uint64_t w = static_cast<unsigned char>(c);
  return static_cast<char>(ascii_case_word<to_upper>(w));
}

// An ASCII text maps its case eight bytes at a time, straight into the new str; null for any
// other text.
template <bool to_upper>
std::optional<PyValue> ascii_case_mapped(std::string_view text) {
  const std::size_t n = text.size();
  const char* p = text.data();
  auto word_at = [&](std::size_t i) {
    std::uint64_t w;
    std::memcpy(&w, p + i, sizeof w);
    return w;
  };
  std::uint64_t seen = 0;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) seen |= word_at(i);
  for (; i < n; ++i) seen |= static_cast<unsigned char>(p[i]);
  if ((seen & (kEveryByte * 0x80)) != 0) return std::nullopt;
  char* out = nullptr;
  PyValue mapped = py_str_alloc(n, &out);
  char* const bytes = out;
  auto put_word = [&](std::size_t at) {
    const std::uint64_t w = ascii_case_word<to_upper>(word_at(at));
    std::memcpy(bytes + at, &w, sizeof w);
  };
  if (n < 8) {
    for (std::size_t k = 0; k < n; ++k) bytes[k] = ascii_case_byte<to_upper>(p[k]);
    return mapped;
  }
  for (i = 0; i + 8 <= n; i += 8) put_word(i);
  if (i < n) put_word(n - 8);  // the last eight bytes, overlapping those done
  return mapped;
}

PyResult str_upper(std::string_view text, Args) {
  constexpr std::string_view name = "upper";
  if (text.size() > kMaxCaseMappedBytes) return result_too_large(name);
  if (std::optional<PyValue> mapped = ascii_case_mapped<true>(text)) return std::move(*mapped);
  return str_copy(text::upper_case(text));
}

PyResult str_lower(std::string_view text, Args) {
  constexpr std::string_view name = "lower";
  if (text.size() > kMaxCaseMappedBytes) return result_too_large(name);
  if (std::optional<PyValue> mapped = ascii_case_mapped<false>(text)) return std::move(*mapped);
  return str_copy(text::lower_case(text));
}

// Each space-separated piece gets its first character upper-cased and the rest lower-cased (the
// rest is lower-cased in the context of the whole piece, so a final sigma stays final).
PyResult str_title(std::string_view text, Args) {
  constexpr std::string_view name = "title";
  if (text.size() > kMaxCaseMappedBytes) return result_too_large(name);
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  while (true) {
    std::size_t space = text.find(' ', start);
    std::string_view piece = text.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start);
    if (!piece.empty()) {
      std::size_t first = text::utf8_char_length(static_cast<unsigned char>(piece[0]));
      std::string lowered = text::lower_case(piece);
      std::string first_lowered = text::lower_case(piece.substr(0, first));
      out += text::upper_case(piece.substr(0, first));
      out += std::string_view(lowered).substr(first_lowered.size());
    }
    if (space == std::string_view::npos) break;
    out += ' ';
    start = space + 1;
  }
  return str_copy(out);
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

PyResult str_zfill(std::string_view text, Args args) {
  constexpr std::string_view name = "zfill";
  if (args.empty()) return PyError::type("zfill");
  auto width = py_to_index(args[0]);
  if (!width.ok()) return std::move(width).error();
  std::int64_t length = count_chars(text);
  if (width.value() <= length) return str_copy(text);
  if (PyStatus refused = refuse_huge_width(width.value(), name)) return std::move(*refused);
  std::string zeros = repeat("0", width.value() - length);
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    return str_copy(std::string(text.substr(0, 1)) + zeros + std::string(text.substr(1)));
  }
  return str_copy(zeros + std::string(text));
}

enum class Justify { Left, Right, Center };

template <Justify how>
PyResult str_justify(std::string_view text, Args args) {
  constexpr std::string_view name = how == Justify::Left ? "ljust" : how == Justify::Right ? "rjust" : "center";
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
  if (w <= length) return str_copy(text);
  if (PyStatus refused = refuse_huge_width(w, name)) return std::move(*refused);
  std::int64_t pad = w - length;
  std::int64_t left = how == Justify::Left ? 0 : how == Justify::Right ? pad : pad / 2 + (pad & w & 1);
  return str_copy(repeat(fill, left) + std::string(text) + repeat(fill, pad - left));
}

template <bool (*test)(char32_t), bool empty_result>
PyResult all_chars(std::string_view text) {
  if (text.empty()) return PyValue::boolean(empty_result);
  for (std::size_t pos = 0; pos < text.size();) {
    if (!test(text::next_char(text, pos))) return PyValue::boolean(false);
  }
  return PyValue::boolean(true);
}

// Every byte of a non-empty text is an ASCII digit (no character beyond ASCII counts as a digit).
PyResult str_isdigit(std::string_view text, Args) {
  return PyValue::boolean(!text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return text::is_ascii_digit(c); }));
}
// A character beyond ASCII has every byte beyond it.
PyResult str_isascii(std::string_view text, Args) {
  return PyValue::boolean(std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
}
PyResult str_isalpha(std::string_view text, Args) {
  return all_chars<text::is_unicode_alphabetic, false>(text);
}
PyResult str_isspace(std::string_view text, Args) {
  return all_chars<text::is_white_space, false>(text);
}

// isupper and islower: some character is Alphabetic and none has the opposite case property.
template <bool (*opposite)(char32_t)>
PyResult cased(std::string_view text, Args) {
  bool alphabetic = false;
  for (std::size_t pos = 0; pos < text.size();) {
    char32_t c = text::next_char(text, pos);
    if (opposite(c)) return PyValue::boolean(false);
    alphabetic = alphabetic || text::is_unicode_alphabetic(c);
  }
  return PyValue::boolean(alphabetic);
}

using StrFn = PyResult (*)(std::string_view text, Args args);

PyResult str_translate_method(std::string_view text, Args args) {
  // The table is read where it lies, without a counted copy.
  if (args.empty()) return missing_method_arg("translate");
  return str_translate(text, args[0]);
}

// A str method in the common shape of the tables: it reads the receiver's text.
template <StrFn method>
PyResult on_text(const PyValue& str, Args args, std::string_view) {
  return method(str.str(), args);
}

constexpr methods::MethodEntry kStrEntries[] = {
    {"join", on_text<str_join>},
    {"find", on_text<str_find>},
    {"upper", on_text<str_upper>},
    {"lower", on_text<str_lower>},
    {"title", on_text<str_title>},
    {"strip", on_text<str_strip<StripSide::Both>>},
    {"split", on_text<str_split>},
    {"index", on_text<str_index>},
    {"count", on_text<str_count>},
    {"zfill", on_text<str_zfill>},
    {"ljust", on_text<str_justify<Justify::Left>>},
    {"rjust", on_text<str_justify<Justify::Right>>},
    {"lstrip", on_text<str_strip<StripSide::Start>>},
    {"rstrip", on_text<str_strip<StripSide::End>>},
    {"center", on_text<str_justify<Justify::Center>>},
    {"replace", on_text<str_replace>},
    {"isdigit", on_text<str_isdigit>},
    {"isascii", on_text<str_isascii>},
    {"isalpha", on_text<str_isalpha>},
    {"isupper", on_text<cased<text::is_unicode_lowercase>>},
    {"islower", on_text<cased<text::is_unicode_uppercase>>},
    {"isspace", on_text<str_isspace>},
    {"endswith", on_text<str_endswith>},
    {"translate", on_text<str_translate_method>},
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

namespace methods {

constexpr MethodsByNumber kStrMethods = number_methods(kStrEntries);

PyResult unknown_str_method(std::string_view name) { return PyError::unsupported(std::string("str.") + std::string(name)); }

}  // namespace methods

}  // namespace qv
