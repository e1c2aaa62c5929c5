// split, sub and findall over all the matches in a text, replacement templates, the module calls
// and the fixed rewrites of the expression reader.
#include <algorithm>
#include <charconv>

#include "text/text.hpp"
#include "pyre/records_internal.hpp"

namespace qv {

using namespace re_detail;

namespace {

// Where the scan goes on after an empty match at `end`: past the character there, or one byte
// past the end of the text, which ends the scan.
std::size_t after_empty(std::string_view text, std::size_t end) {
  if (end >= text.size()) return end + 1;
  return end + text::utf8_char_length(static_cast<unsigned char>(text[end]));
}

// A match always ends at or after the offset its search began, so the scan moves on; the guard
// keeps that true whatever the engine reports.
std::size_t next_start(std::string_view text, std::size_t search_start, const ReGroupSpan& whole) {
  std::size_t next = whole.end > whole.start ? whole.end : after_empty(text, whole.end);
  return next > search_start ? next : search_start + 1;
}

// Runs the scan over the matches from byte offset `start`, calling `found` with the searcher
// holding each match until it returns false. The scan of the whole text passes over an empty match
// where the previous match ended; the one that findall uses from a later start keeps every match.
template <class Found>
PyStatus scan_matches(const PatternRecord& p, std::string_view text, std::size_t start, bool whole_text, Found found) {
  Searcher searcher(p, Variant::Search);
  std::optional<std::size_t> previous_end;
  while (start <= text.size()) {
    auto hit = searcher.find(text, start);
    if (!hit.ok()) return std::move(hit).error();
    if (!hit.value()) break;
    const ReGroupSpan whole = searcher.whole();
    const std::size_t next = next_start(text, start, whole);
    const bool passed_over = whole_text && whole.end == whole.start && previous_end == whole.end;
    if (!passed_over) {
      if (!found(searcher)) break;
      previous_end = whole.end;
    }
    start = next;
  }
  return std::nullopt;
}

// A list result holds at most as many items as a list repetition may make.
PyError list_too_large(std::string_view name) {
  return PyError::unsupported("re." + std::string(name) + " result too large");
}

// Whether the scan from `start` finds more than `most` matches; it stops at the first past them,
// and nothing is kept, so that an oversized list is refused before any of it is built.
PyResultOf<bool> more_matches_than(const PatternRecord& p, std::string_view text, std::size_t start,
                                   std::size_t most) {
  std::size_t count = 0;
  if (PyStatus failed = scan_matches(p, text, start, start == 0, [&](const Searcher&) { return ++count <= most; })) {
    return std::move(*failed);
  }
  return count > most;
}

// An upper bound on the matches of any pattern from `start`: one per character and one at the end.
std::size_t most_possible_matches(std::string_view text, std::size_t start) { return text.size() - start + 1; }

PyValue str_of(std::string_view text, std::size_t from, std::size_t to) { return py_str_new(text.substr(from, to - from)); }

// One piece of a parsed replacement template: literal text, or a group's text.
struct TemplatePiece {
  std::string literal;
  std::int64_t group = -1;  // -1 for literal text
};

PyError invalid_group_reference(std::string_view number) {
  return PyError::other("re.error: invalid group reference " + std::string(number));
}

// A \g<...> name that is a group number: ASCII digits after at most one "+", fitting 64 bits.
std::optional<std::int64_t> group_number_name(std::string_view name) {
  std::string_view digits = name;
  if (!digits.empty() && digits[0] == '+') digits.remove_prefix(1);
  if (digits.empty()) return std::nullopt;
  for (char c : digits) {
    if (!text::is_ascii_digit(c)) return std::nullopt;
  }
  std::int64_t value = 0;
  auto r = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (r.ec != std::errc() || r.ptr != digits.data() + digits.size()) return std::nullopt;
  return value;
}

char control_escape(char c) {
  switch (c) {
    case 'a':
      return '\a';
    case 'f':
      return '\f';
    case 'n':
      return '\n';
    case 'r':
      return '\r';
    case 't':
      return '\t';
    case 'v':
      return '\v';
    default:
      return 0;
  }
}

// Reads a template once; every match is then expanded from its pieces. A fault in the template is
// reported only when there is a match to expand.
PyResultOf<std::vector<TemplatePiece>> parse_template(const PatternRecord& p, std::string_view t) {
  std::vector<TemplatePiece> pieces;
  auto literal = [&]() -> std::string& {
    if (pieces.empty() || pieces.back().group >= 0) pieces.push_back({});
    return pieces.back().literal;
  };
  auto group = [&](std::int64_t number) { pieces.push_back({{}, number}); };
  std::size_t pos = 0;
  while (pos < t.size()) {
    std::size_t slash = t.find('\\', pos);
    if (slash == std::string_view::npos) slash = t.size();
    if (slash > pos) literal().append(t, pos, slash - pos);
    pos = slash;
    if (pos >= t.size()) break;
    if (pos + 1 == t.size()) {
      literal() += '\\';
      break;
    }
    char c = t[pos + 1];
    if (text::is_ascii_digit(c)) {
      std::size_t len = pos + 2 < t.size() && text::is_ascii_digit(t[pos + 2]) ? 2 : 1;
      std::int64_t number = 0;
      for (std::size_t i = 0; i < len; ++i) number = number * 10 + (t[pos + 1 + i] - '0');
      if (number > p.group_count) return invalid_group_reference(int_to_decimal(number));
      group(number);
      pos += 1 + len;
    } else if (c == '\\') {
      literal() += '\\';
      pos += 2;
    } else if (char control = control_escape(c); control != 0) {
      literal() += control;
      pos += 2;
    } else if (c == 'g') {
      std::size_t close = t.find('>', pos + 1);
      if (close == std::string_view::npos) return PyError::other("re.error: missing >");
      // The character after g stands for the opening bracket; the name starts after it.
      std::size_t name_start = pos + 2;
      if (name_start < t.size()) name_start += text::utf8_char_length(static_cast<unsigned char>(t[name_start]));
      if (close < name_start) return PyError::other("re.error: missing <");
      std::string_view name = t.substr(name_start, close - name_start);
      if (auto number = group_number_name(name)) {
        if (*number > p.group_count) return invalid_group_reference(int_to_decimal(*number));
        group(*number);
      } else {
        auto it = std::find_if(p.group_names.begin(), p.group_names.end(),
                               [&](const ReGroupName& g) { return g.name == name; });
        if (it == p.group_names.end()) return PyError::other("re.error: unknown group name '" + std::string(name) + "'");
        group(it->number);
      }
      pos = close + 1;
    } else if (text::is_ascii_letter(c)) {
      return PyError::other(std::string("re.error: bad escape \\") + c);
    } else {
      std::size_t n = text::utf8_char_length(static_cast<unsigned char>(c));
      n = std::min(n, t.size() - pos - 1);
      literal().append(t, pos, 1 + n);
      pos += 1 + n;
    }
  }
  return pieces;
}

// The size of one expansion, so that an oversized result is refused before it is built.
std::size_t expanded_size(const std::vector<TemplatePiece>& pieces, std::string_view subject,
                          const ReGroups& groups) {
  std::size_t size = 0;
  for (const TemplatePiece& piece : pieces) {
    size += piece.group < 0 ? piece.literal.size()
                            : group_text(subject, groups[static_cast<std::size_t>(piece.group)]).size();
  }
  return size;
}

void expand_template(const std::vector<TemplatePiece>& pieces, std::string_view subject, const ReGroups& groups,
                     std::string& out) {
  for (const TemplatePiece& piece : pieces) {
    if (piece.group < 0) {
      out += piece.literal;
    } else {
      out += group_text(subject, groups[static_cast<std::size_t>(piece.group)]);
    }
  }
}

}  // namespace

PyResultOf<std::vector<ReGroups>> pattern_captures_all(const PyValue& pattern, std::string_view text) {
  const PatternRecord& p = pattern_record(pattern);
  std::vector<ReGroups> found;
  PyStatus failed = scan_matches(p, text, 0, true, [&](const Searcher& searcher) {
    found.push_back(searcher.groups(p.group_count));
    return true;
  });
  if (failed) return std::move(*failed);
  return found;
}

PyResult pattern_split(const PyValue& pattern, const PyValue& subject, std::int64_t maxsplit) {
  const PatternRecord& p = pattern_record(pattern);
  std::string_view text = subject.str();
  // Each split adds its piece and one item per group, and the rest of the text comes last.
  const auto items_per_split = static_cast<std::uint64_t>(p.group_count) + 1;
  const std::size_t most_splits = (kMaxTextListItems - 1) / items_per_split;
  std::size_t possible = most_possible_matches(text, 0);
  if (maxsplit > 0) possible = std::min(possible, static_cast<std::size_t>(maxsplit));
  if (possible > most_splits) {
    auto more = more_matches_than(p, text, 0, most_splits);
    if (!more.ok()) return std::move(more).error();
    if (more.value()) return list_too_large("split");  // maxsplit, when given, is past them too
  }
  std::vector<PyValue> parts;
  std::size_t last = 0;
  std::int64_t splits = 0;
  PyStatus failed = scan_matches(p, text, 0, true, [&](const Searcher& searcher) {
    if (maxsplit > 0 && splits >= maxsplit) return true;  // the scan goes on for its errors
    const ReGroupSpan whole = searcher.whole();
    parts.push_back(str_of(text, last, whole.start));
    for (std::size_t g = 1; g < items_per_split; ++g) {
      const ReGroupSpan group = searcher.group(g);
      parts.push_back(group.matched ? py_str_new(group_text(text, group)) : PyValue::none());
    }
    last = whole.end;
    ++splits;
    return true;
  });
  if (failed) return std::move(*failed);
  parts.push_back(str_of(text, last, text.size()));
  return py_list_new(std::move(parts));
}

PyResult pattern_findall(const PyValue& pattern, const PyValue& subject, std::int64_t pos) {
  const PatternRecord& p = pattern_record(pattern);
  std::string_view text = subject.str();
  std::size_t start = char_index(text, pos);
  if (most_possible_matches(text, start) > kMaxTextListItems) {
    auto more = more_matches_than(p, text, start, kMaxTextListItems);
    if (!more.ok()) return std::move(more).error();
    if (more.value()) return list_too_large("findall");
  }
  std::vector<PyValue> items;
  PyStatus failed = scan_matches(p, text, start, start == 0, [&](const Searcher& searcher) {
    if (p.group_count <= 1) {
      items.push_back(py_str_new(group_text(text, searcher.group(static_cast<std::size_t>(p.group_count)))));
      return true;
    }
    std::vector<PyValue> fields;
    fields.reserve(static_cast<std::size_t>(p.group_count));
    for (std::int64_t g = 1; g <= p.group_count; ++g) {
      fields.push_back(py_str_new(group_text(text, searcher.group(static_cast<std::size_t>(g)))));
    }
    items.push_back(py_tuple_new(std::move(fields)));
    return true;
  });
  if (failed) return std::move(*failed);
  return py_list_new(std::move(items));
}

PyResult pattern_sub(const PyValue& pattern, const PyValue& repl, const PyValue& subject) {
  const PatternRecord& p = pattern_record(pattern);
  std::string_view text = subject.str();
  auto matches = pattern_captures_all(pattern, text);
  if (!matches.ok()) return std::move(matches).error();
  if (matches.value().empty()) return py_str_new(text);

  std::vector<TemplatePiece> pieces;
  if (repl.is(PyKind::Str)) {
    auto parsed = parse_template(p, repl.str());
    if (!parsed.ok()) return std::move(parsed).error();
    pieces = std::move(parsed).value();
  } else if (!repl.is(PyKind::Function)) {
    return PyError::type("repl must be a str or a function");
  }

  std::string out;
  out.reserve(text.size());
  // Replacements can multiply the text, so the result is bounded as str repetition is (a longer
  // subject is still allowed its own length).
  const std::size_t limit = std::max(kMaxRepeatBytes, text.size());
  auto too_large = [&](std::size_t added) { return out.size() > limit || added > limit - out.size(); };
  auto refused = [] { return PyError::unsupported("re.sub result too large"); };
  std::size_t last = 0;
  for (ReGroups& groups : matches.value()) {
    out.append(text, last, groups[0].start - last);
    last = groups[0].end;
    if (repl.is(PyKind::Str)) {
      if (too_large(expanded_size(pieces, text, groups))) return refused();
      expand_template(pieces, text, groups, out);
      continue;
    }
    PyValue match = new_match_record(pattern, subject, std::move(groups));
    PyResult replaced = py_function_invoke(repl, &match, 1);
    if (!replaced.ok()) return replaced;
    std::string piece = py_str(replaced.value());
    if (too_large(piece.size())) return refused();
    out += piece;
  }
  if (too_large(text.size() - last)) return refused();
  out.append(text, last, text.size() - last);
  return py_str_new(out);
}

PyResult re_call(std::string_view name, const PyValue& pattern, std::span<const PyValue> args) {
  PyValue compiled;
  if (pattern.is(PyKind::Pattern)) {
    compiled = pattern;
  } else if (pattern.is(PyKind::Str)) {
    PyResult made = re_compile(pattern.str());
    if (!made.ok()) return made;
    compiled = std::move(made).value();
  } else {
    return PyError::type("a str is required");
  }
  if (name == "compile") return compiled;
  return pattern_method(compiled, name, args);
}

std::string fixed_pattern_sub(std::string_view pattern, std::string_view templ, std::string_view text) {
  PyResult compiled = re_compile(pattern);
  if (!compiled.ok()) return std::string(text);
  PyResult result = pattern_sub(compiled.value(), py_str_new(templ), py_str_new(text));
  if (!result.ok() || !result.value().is(PyKind::Str)) return std::string(text);
  return std::string(result.value().str());
}

}  // namespace qv
