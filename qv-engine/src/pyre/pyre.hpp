// The script runtime's re module: Python pattern syntax run on PCRE2 (UTF mode, Unicode
// properties, LF newlines, 1,000,000 backtracking steps per search over all its start positions). Every position a script gives
// or sees counts characters (code points); the engine's byte offsets stay inside the records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "py/py.hpp"

namespace qv {

// One named group of a pattern.
struct ReGroupName {
  std::string name;
  std::int64_t number;
};

// Where one group of a match lies in the subject, in bytes.
struct ReGroupSpan {
  bool matched = false;
  std::size_t start = 0;
  std::size_t end = 0;
};

// The groups 0 to group_count of one match.
using ReGroups = std::vector<ReGroupSpan>;

// Rewrites a pattern in Python's syntax into the engine's: $ as end of text or before a final
// newline, \Z as \z, \v as the vertical tab, \uXXXX and \UXXXXXXXX as code points, braces that
// are not a repeat count as literals, and a ] or [ that Python reads as a literal inside a class
// escaped. Other "re.error: {}" with Python's message for a pattern that ends in one backslash, a
// short or out-of-range \u or \U, \N{name} (no character names are known), \L, \l and \F.
PyResultOf<std::string> translate_pattern(std::string_view text);

// The Pattern value for a pattern text, compiled once per thread and then served from the
// thread's cache. Other "re.error: {}" with the engine's message when it does not compile.
PyResult re_compile(std::string_view text);

// The pattern's text as written, its group count (group 0 not counted) and its named groups in
// group-number order. The value must be a Pattern.
std::string_view pattern_text(const PyValue& pattern);
std::int64_t pattern_group_count(const PyValue& pattern);
const std::vector<ReGroupName>& pattern_group_names(const PyValue& pattern);

// Byte offset of character position pos in text; below 0 is 0, past the end is the end.
std::size_t char_index(std::string_view text, std::int64_t pos);
// Number of characters in the first `byte_offset` bytes of text.
std::int64_t char_position(std::string_view text, std::size_t byte_offset);

// match / search / fullmatch (mode) of a str subject from character position pos: None or a Match.
PyResult pattern_match(const PyValue& pattern, std::string_view mode, const PyValue& subject, std::int64_t pos);

// The Match value of one match of `pattern` in the str `subject`.
PyValue new_match_record(const PyValue& pattern, const PyValue& subject, ReGroups groups);

// One group of a match by number or name (also m[key]); Index for a key that names no group.
PyResult match_group(const PyValue& match, const PyValue& key);

// Every match of the pattern over the whole text, with empty matches right after a match passed over.
PyResultOf<std::vector<ReGroups>> pattern_captures_all(const PyValue& pattern, std::string_view text);

// Pattern.split(subject, maxsplit), Pattern.findall(subject, pos), Pattern.sub(repl, subject).
PyResult pattern_split(const PyValue& pattern, const PyValue& subject, std::int64_t maxsplit);
PyResult pattern_findall(const PyValue& pattern, const PyValue& subject, std::int64_t pos);
PyResult pattern_sub(const PyValue& pattern, const PyValue& repl, const PyValue& subject);

// Methods of re.Pattern and re.Match values, by name.
PyResult pattern_method(const PyValue& recv, std::string_view name, std::span<const PyValue> args);
PyResult match_method(const PyValue& recv, std::string_view name, std::span<const PyValue> args);

// The module call re.<name>(pattern, *args): a str pattern is compiled through the cache.
PyResult re_call(std::string_view name, const PyValue& pattern, std::span<const PyValue> args);

// Every match of a constant pattern replaced by a template; the text unchanged on any error.
std::string fixed_pattern_sub(std::string_view pattern, std::string_view templ, std::string_view text);

}  // namespace qv
