// Method calls on script values: value.name(args). `py_call_method` dispatches on the receiver's
// kind and then on the name; each receiver kind keeps a table of its methods in its own file.
// Arguments are positional only; a method reads the ones it knows from the front and ignores the
// rest. A method that fails leaves its receiver unchanged, and a method that changes a list, dict
// or set changes the shared payload, so every holder sees it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "py/py.hpp"

namespace qv {

// Every name that a str, list, tuple, dict, set or number answers to. A method's number is its
// place here plus one; 0 stands for any other name (the methods of the module kinds, misspellings).
inline constexpr std::string_view kPyMethodNames[] = {
    "add", "append", "center", "clear", "conjugate", "copy", "count", "difference",
    "difference_update", "discard", "endswith", "extend", "find", "get", "index", "insert",
    "intersection", "intersection_update", "isalpha", "isascii", "isdigit", "isdisjoint",
    "islower", "isspace", "issubset", "issuperset", "isupper", "items", "join", "keys", "ljust",
    "lower", "lstrip", "pop", "popleft", "remove", "replace", "reverse", "rjust", "rstrip",
    "split", "strip", "symmetric_difference", "title", "translate", "union", "update", "upper",
    "values", "zfill",
};
inline constexpr std::size_t kPyMethodNumbers = std::size(kPyMethodNames) + 1;

// The number of a name, at compile time.
constexpr std::uint32_t py_method_number_of(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kPyMethodNames); ++i) {
    if (kPyMethodNames[i] == name) return static_cast<std::uint32_t>(i + 1);
  }
  return 0;
}
// The same, at run time, through a hash index.
std::uint32_t py_method_number(std::string_view name);

// A method's name with its number. A literal name is numbered when the program is compiled, so
// that a call with it reaches its method without reading the name; other names are numbered when
// the call is made. Two words, so that it travels in registers.
class PyMethodName {
 public:
  consteval PyMethodName(const char* literal)
      : text_(literal), size_(static_cast<std::uint32_t>(std::string_view(literal).size())),
        number_(py_method_number_of(literal)) {}
  PyMethodName(std::string_view name)
      : text_(name.data()), size_(static_cast<std::uint32_t>(name.size())), number_(py_method_number(name)) {}
  PyMethodName(const std::string& name) : PyMethodName(std::string_view(name)) {}

  constexpr std::string_view text() const { return {text_, size_}; }
  constexpr std::uint32_t number() const { return number_; }

 private:
  const char* text_;
  std::uint32_t size_;
  std::uint32_t number_;
};

// A method of a str, list, tuple, dict or set: the receiver, the arguments and the name the call
// used (for its messages).
using PyMethodFn = PyResult (*)(const PyValue& recv, std::span<const PyValue> args, std::string_view name);
// For each receiver kind, its methods by name number (null for the names it does not answer to);
// null for the kinds whose methods are found another way.
extern const std::array<const PyMethodFn*, kPyKindCount> kPyMethodTables;
// The calls that no table serves: the numbers, the module kinds, and names a kind does not answer
// to.
PyResult py_call_method_elsewhere(const PyValue& recv, std::string_view name, std::span<const PyValue> args);

// The method call. Receiver and arguments are borrowed; the result is a new value or an error.
// Inline, so that a call with a literal name goes from its caller straight to the method.
inline PyResult py_call_method(const PyValue& recv, PyMethodName name, std::span<const PyValue> args) {
  if (const PyMethodFn* table = kPyMethodTables[static_cast<int>(recv.kind())]) [[likely]] {
    if (const PyMethodFn method = table[name.number()]) [[likely]] return method(recv, args, name.text());
  }
  return py_call_method_elsewhere(recv, name.text(), args);
}

// Argument i, or Type "{name}() missing an argument" when there are no more than i arguments.
PyError missing_method_arg(std::string_view name);
inline PyResult method_arg(std::span<const PyValue> args, std::size_t i, std::string_view name) {
  if (i < args.size()) return args[i];
  return missing_method_arg(name);
}

// ---------------------------------------------------------------------------------------------
// str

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

}  // namespace qv
