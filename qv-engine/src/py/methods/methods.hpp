// Method calls on script values: value.name(args). `py_call_method` dispatches on the receiver's
// kind and then on the name; each receiver kind keeps a table of its methods in its own file.
// Arguments are positional only; a method reads the ones it knows from the front and ignores the
// rest. A method that fails leaves its receiver unchanged, and a method that changes a list, dict
// or set changes the shared payload, so every holder sees it.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "py/py.hpp"

namespace qv {

// The method call. Receiver and arguments are borrowed; the result is a new value or an error.
PyResult py_call_method(const PyValue& recv, std::string_view name, std::span<const PyValue> args);

// Argument i, or Type "{name}() missing an argument" when there are no more than i arguments.
PyError missing_method_arg(std::string_view name);
inline PyResult method_arg(std::span<const PyValue> args, std::size_t i, std::string_view name) {
  if (i < args.size()) return args[i];
  return missing_method_arg(name);
}

// ---------------------------------------------------------------------------------------------
// str

// Every str method but translate.
PyResult py_str_method(std::string_view text, std::string_view name, std::span<const PyValue> args);
// str.translate with a dict from code points to None, an int code point or a str.
PyResult str_translate(std::string_view text, const PyValue& table);
// Argument i as text: Type "missing argument" when absent, Type "a str is required" when not a str.
PyResultOf<std::string_view> str_arg(std::span<const PyValue> args, std::size_t i);

// The part of a text that a search with a start argument (args[1]) looks at.
struct StrSlice {
  std::string_view text;     // from the start character to the end
  std::int64_t first_index;  // character index of its first character in the whole text
  bool beyond_end;           // the start lies past the end: the search finds nothing
};
PyResultOf<StrSlice> str_start_slice(std::string_view text, std::span<const PyValue> args);

// Unicode character data and case mapping, root locale.
bool is_unicode_alphabetic(char32_t c);
bool is_unicode_uppercase(char32_t c);
bool is_unicode_lowercase(char32_t c);
// Full case mappings of a UTF-8 text (ß upper-cases to SS; lower-casing applies the final-sigma
// rule).
std::string unicode_to_upper(std::string_view text);
std::string unicode_to_lower(std::string_view text);

// ---------------------------------------------------------------------------------------------
// set

PyResult set_method(const PyValue& set, std::string_view name, std::span<const PyValue> args);

}  // namespace qv
