// match, search and fullmatch, and the Match record with its methods.
#include <algorithm>

#include "text/text.hpp"
#include "pyre/records_internal.hpp"

namespace qv {

using namespace re_detail;

// Byte offsets become character positions only here and in char_index.
std::size_t char_index(std::string_view text, std::int64_t pos) {
  std::size_t byte = 0;
  // Walks character by character, so the cost grows with pos. In "aéb", position 2 steps over 1
  // byte and then 2, giving byte 3. A pos of 0 or less never enters the loop.
  for (std::int64_t i = 0; i < pos && byte < text.size(); ++i) {
    std::size_t n = text::utf8_char_length(static_cast<unsigned char>(text[byte]));
    byte = std::min(byte + n, text.size());
  }
  return byte;
}

// The inverse of char_index: byte 3 of "aéb" is position 2.
std::int64_t char_position(std::string_view text, std::size_t byte_offset) {
  return static_cast<std::int64_t>(text::count_utf8_chars(text.substr(0, std::min(byte_offset, text.size()))));
}

PyValue new_match_record(const PyValue& pattern, const PyValue& subject, ReGroups groups) {
  auto* record = new MatchRecord();
  // The value owns the record before it is filled, so a failing copy below cannot leak it.
  PyValue value = PyValue::adopt_kind_block(PyKind::Match, record);
  record->spans = std::move(groups);
  record->group_names = pattern_record(pattern).group_names;
  // The spans are byte offsets into this text, so the record keeps the subject beside them.
  record->subject = subject;
  return value;
}

std::string re_detail::MatchRecord::repr(const PyValue&) const {
  std::string_view text = subject_text();
  const ReGroupSpan& whole = spans[0];
  return "<re.Match object; span=(" + int_to_decimal(char_position(text, whole.start)) + ", " +
         int_to_decimal(char_position(text, whole.end)) + "), match=" + str_repr(group_text(text, whole)) + ">";
}

PyResult pattern_match(const PyValue& pattern, std::string_view mode, const PyValue& subject, std::int64_t pos) {
  const PatternRecord& p = pattern_record(pattern);
  std::string_view text = subject.str();
  std::size_t start = char_index(text, pos);
  Variant variant = Variant::Search;
  bool must_start_at_pos = false;
  if (start == 0) {
    // Any mode other than "match" and "search" is taken as fullmatch, so callers must pass one of
    // the three names.
    variant = mode == "match" ? Variant::Match : mode == "search" ? Variant::Search : Variant::Fullmatch;
  } else {
    // The anchored variants are tied to offset 0, so a later start takes the search variants and
    // then checks where the match began. Trying them at the start position only finds the same
    // match a search would report there, without trying every later position first.
    variant = mode == "fullmatch" ? Variant::Tail : Variant::Search;
    must_start_at_pos = mode != "search";
  }
  Searcher searcher(p, variant);
  // The whole text is passed with an offset rather than cut at start, so the spans count from its
  // beginning and lookbehinds still see the characters before start.
  auto found = searcher.find(text, start, must_start_at_pos);
  // A search that runs out of steps ends here as an error; it is not reported as None, which means
  // no match.
  if (!found.ok()) return std::move(found).error();
  if (!found.value()) return PyValue::none();
  if (must_start_at_pos && searcher.whole().start != start) return PyValue::none();
  // The spans are copied out now because the searcher gives its match data back when it is
  // destroyed, and a later search may overwrite it.
  return new_match_record(pattern, subject, searcher.groups(p.group_count));
}

namespace {

// The group number a key selects, or nothing for a key that names no group.
std::optional<std::size_t> resolve_group(const MatchRecord& m, const PyValue& key) {
  if (key.is(PyKind::Str)) {
    for (const ReGroupName& g : m.group_names) {
      if (g.name == key.str()) return static_cast<std::size_t>(g.number);
    }
    return std::nullopt;
  }
  // The spans include group 0, so a pattern with two groups accepts 0 to 2. The sign is tested
  // before the cast to unsigned.
  if (key.is(PyKind::Int) && key.as_int() >= 0 && static_cast<std::uint64_t>(key.as_int()) < m.spans.size()) {
    return static_cast<std::size_t>(key.as_int());
  }
  return std::nullopt;
}

PyValue group_value(const MatchRecord& m, std::size_t group, const PyValue& absent) {
  const ReGroupSpan& span = m.spans[group];
  // A group that took no part differs from one that matched nothing: on "b", (a)|b gives `absent`
  // for group 1, while (a*) gives an empty string.
  if (!span.matched) return absent;
  return py_str_new(group_text(m.subject_text(), span));
}

PyResult groups_tuple(const MatchRecord& m, const PyValue& absent) {
  std::vector<PyValue> items;
  items.reserve(m.spans.size() - 1);
  // Starts at 1 because group 0 is the whole match; a pattern without groups gives an empty tuple.
  for (std::size_t g = 1; g < m.spans.size(); ++g) items.push_back(group_value(m, g, absent));
  return py_tuple_new(std::move(items));
}

PyResult group_dict(const MatchRecord& m, const PyValue& absent) {
  std::vector<PyDictEntry> entries;
  entries.reserve(m.group_names.size());
  // The names come sorted by group number, which sets the order of the entries. Each number is a
  // valid index into the spans because both come from the same pattern.
  for (const ReGroupName& g : m.group_names) {
    entries.push_back({py_str_new(g.name), group_value(m, static_cast<std::size_t>(g.number), absent)});
  }
  return py_dict_new(std::move(entries));
}

enum class Bound { Start, End, Span };

PyResult group_bound(const MatchRecord& m, std::span<const PyValue> args, Bound bound) {
  std::optional<std::size_t> group = args.empty() ? std::optional<std::size_t>(0) : resolve_group(m, args[0]);
  if (!group) return PyError::index();
  const ReGroupSpan& span = m.spans[*group];
  // A group that took no part reports -1 for both ends, so its span is (-1, -1). For a matched one
  // bytes turn into characters: \d on "é1" matches bytes 2 to 3 and reports (1, 2).
  std::int64_t start = span.matched ? char_position(m.subject_text(), span.start) : -1;
  std::int64_t end = span.matched ? char_position(m.subject_text(), span.end) : -1;
  switch (bound) {
    case Bound::Start:
      return PyValue::integer(start);
    case Bound::End:
      return PyValue::integer(end);
    case Bound::Span:
      break;
  }
  return py_tuple_new({PyValue::integer(start), PyValue::integer(end)});
}

PyResult group_method(const PyValue& match, std::span<const PyValue> args) {
  if (args.empty()) return match_group(match, PyValue::integer(0));
  // One key gives the bare group, two or more give a tuple, even if the keys repeat.
  if (args.size() == 1) return match_group(match, args[0]);
  std::vector<PyValue> items;
  items.reserve(args.size());
  for (const PyValue& key : args) {
    PyResult item = match_group(match, key);
    // The first key that names no group ends the call with its error, and the items gathered so
    // far are dropped.
    if (!item.ok()) return item;
    items.push_back(std::move(item).value());
  }
  return py_tuple_new(std::move(items));
}

}  // namespace

PyResult match_group(const PyValue& match, const PyValue& key) {
  const MatchRecord& m = match_record(match);
  std::optional<std::size_t> group = resolve_group(m, key);
  if (!group) return PyError::index();
  return group_value(m, *group, PyValue::none());
}

PyResult match_method(const PyValue& recv, std::string_view name, std::span<const PyValue> args) {
  const MatchRecord& m = match_record(recv);
  PyValue absent = args.empty() ? PyValue::none() : args[0];
  if (name == "group") return group_method(recv, args);
  if (name == "groups") return groups_tuple(m, absent);
  if (name == "groupdict") return group_dict(m, absent);
  if (name == "start") return group_bound(m, args, Bound::Start);
  if (name == "end") return group_bound(m, args, Bound::End);
  if (name == "span") return group_bound(m, args, Bound::Span);
  return PyError::unsupported("Match." + std::string(name));
}

}  // namespace qv
