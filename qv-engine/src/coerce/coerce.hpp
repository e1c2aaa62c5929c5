// Request inputs and their typing. A value a request gives for an input arrives as a `RawInput`,
// exactly as the request stated it; `coerce_input` turns it into the `InputValue` a procedure
// receives, by the input's declared type, with the readers of numbers, lists, matrices and edges
// that form fields need ("1, 2, 3", "[[1, 2], [3, 4]]", "1 2; 3 4", "A-B 4, B-C 2"). Every refusal
// names the input and writes what was given the way Python's repr writes it.
//
// Texts are UTF-8 (the JSON reader and the question reader only make valid UTF-8); malformed bytes
// are never a fault, and the edge-text reader refuses them before they reach the pattern engine.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "json/json.hpp"
#include "py/input_value.hpp"

namespace qv {

// ---------------------------------------------------------------------------------------------
// Request inputs

// One input value as the request states it, in one of four forms. The Json form only ever holds
// null, a boolean, an array or an object: numbers are always Int or Float and strings always Text.
class RawInput {
 public:
  enum class Form : std::uint8_t { Json, Text, Int, Float };

  // A JSON null, boolean, array or object; a number or a string is a panic (use json_to_input).
  static RawInput json(Json value);
  static RawInput text(std::string value) { return RawInput(Value(std::in_place_index<1>, std::move(value))); }
  static RawInput integer(std::int64_t value) { return RawInput(Value(std::in_place_index<2>, value)); }
  static RawInput floating(double value) { return RawInput(Value(std::in_place_index<3>, value)); }
  // The Float of a JSON number below the range of full-precision floats, subnormal ("3e-320") or
  // written with digits other than 0 and read as 0.0 ("1e-400"), which keeps its literal: the
  // solver refuses such a number as too small, quoting it as written, rather than as the zero or
  // the rounded number it reads as.
  static RawInput below_range(std::string literal, double value);

  Form form() const { return static_cast<Form>(value_.index()); }
  bool is_json() const { return form() == Form::Json; }
  bool is_text() const { return form() == Form::Text; }

  // Accessors of one form; the caller has checked the form.
  const Json& as_json() const { return std::get<0>(value_); }
  const std::string& as_text() const { return std::get<1>(value_); }
  std::int64_t as_int() const { return std::get<2>(value_); }
  double as_float() const { return std::get<3>(value_); }
  // The literal of a `below_range` number; empty for every other input.
  const std::string& below_range_literal() const { return below_range_literal_; }

 private:
  using Value = std::variant<Json, std::string, std::int64_t, double>;
  explicit RawInput(Value value) : value_(std::move(value)) {}
  Value value_;
  std::string below_range_literal_;
};

// A JSON value as an input: null, booleans, arrays and objects stay JSON; a string is Text; a
// number written as an integer that fits 64 bits is Int ("-0" is Int 0); every other number is
// Float, NaN when it lies beyond the double range (1e400), `below_range` when it is subnormal or
// reads as 0.0 while written with digits other than 0 (1e-400).
RawInput json_to_input(const Json& value);

// Python's repr of a JSON value: None, True, False, integers in decimal, other numbers by float
// repr ("2.50" shows as 2.5, "1e400" as nan), quoted strings, [a, b] and {'k': v}.
std::string input_value_repr(const Json& value);
// Python's repr of an input, for messages: a Text quoted, numbers as Python prints them.
std::string raw_input_repr(const RawInput& input);
// raw_input_repr, but with every JSON number below the range of full-precision floats (4.9e-324,
// 1e-400) written as the request wrote it rather than as the number it reads as (5e-324, 0.0): for
// the refusals of such numbers.
std::string raw_input_written_repr(const RawInput& input);
// The plain text of an input: a Text as it stands, any other form as its repr.
std::string raw_input_text(const RawInput& input);
// "[" + the items' reprs joined with ", " + "]".
std::string raw_input_list_repr(const std::vector<RawInput>& items);

// ---------------------------------------------------------------------------------------------
// Declared inputs

// A limit of an integer input: its value and the text messages print for it ("2", "0.5").
struct InputLimit {
  double value = 0.0;
  std::string text;
};

// The input types `coerce_input` knows. `Number` stands for "number" and the empty text (numbers
// with units, typed by the solver); any other word is `Other`, kept and refused when typed.
enum class InputType : std::uint8_t { Number, Text, Integer, Boolean, Choice, Vector, Matrix, Edges, Other };

// "number", "text", "integer", "boolean", "choice", "vector", "matrix", "edges"; "" for `Other`.
std::string_view input_type_word(InputType type);

// A declared type: the word as the pack writes it (messages quote it) and its `InputType`, read
// once when the word is set.
class DeclaredType {
 public:
  DeclaredType() = default;
  DeclaredType(std::string word);
  DeclaredType(const char* word) : DeclaredType(std::string(word)) {}
  InputType tag() const { return tag_; }
  const std::string& word() const { return word_; }

 private:
  std::string word_;
  InputType tag_ = InputType::Number;
};

// One declared input of a procedure, as the model pack gives it.
struct InputSpec {
  std::string symbol;   // the input's name in requests; first word of every message about it
  std::string kind;     // a quantity kind name, or "number" or "integer"
  std::string meaning;  // short description
  bool required = true;
  DeclaredType type;
  std::vector<std::string> choices;
  std::optional<InputLimit> min;
  std::optional<InputLimit> max;
  std::optional<std::uint64_t> min_length;
  std::optional<std::uint64_t> max_length;
};

// ---------------------------------------------------------------------------------------------
// Results

// A refusal: a message, or none (a bare failure, which the caller words itself). An integer, list,
// matrix or edge list that is or holds a number written with digits other than 0 that reads as 0
// ("1e-400", "1, 1e-400") is a bare failure marked `below_range`: the solver refuses it as too
// small, as it does a subnormal number.
struct CoerceFailure {
  std::optional<std::string> message;
  bool below_range = false;
  bool operator==(const CoerceFailure&) const = default;
};

// A value of type T or a `CoerceFailure`.
template <class T>
class [[nodiscard]] CoerceResultOf {
 public:
  CoerceResultOf(T value) : v_(std::in_place_index<0>, std::move(value)) {}
  CoerceResultOf(CoerceFailure failure) : v_(std::in_place_index<1>, std::move(failure)) {}

  bool ok() const { return v_.index() == 0; }
  T& value() & { return std::get<0>(v_); }
  const T& value() const& { return std::get<0>(v_); }
  T&& value() && { return std::get<0>(std::move(v_)); }
  const CoerceFailure& failure() const& { return std::get<1>(v_); }
  CoerceFailure&& failure() && { return std::get<1>(std::move(v_)); }

 private:
  std::variant<T, CoerceFailure> v_;
};

// ---------------------------------------------------------------------------------------------
// Readers of numbers, lists, matrices and edges

// A number text with the blanks of digit grouping taken out and its ends trimmed ("12 345 678.5"
// gives "12345678.5", "-2 500" gives "-2500"), or nothing when a blank inside it stands anywhere
// else ("1.8e-5 1", "5 5", "2.5 e3"): a blank is taken only between groups of exactly three digits
// of the integer part, since any other blank would glue unrelated numbers into a different one.
std::optional<std::string> ungroup_digits(std::string_view text);

// One finite number out of any input form. Texts take "," as a thousands separator (never as a
// decimal mark), a blank between digit groups (`ungroup_digits`) and U+2212 as a minus sign, then
// Python's float() syntax. Messages:
// "{symbol}: expected a number, got True", "{symbol}: {repr} is not a number",
// "{symbol}: {repr} is not a finite number".
CoerceResultOf<double> read_number(const RawInput& input, std::string_view symbol);

// Whether a text, trimmed, is an optional sign ("+", "-", U+2212) followed by an ASCII digit and
// then only ASCII digits, "," and "_".
bool is_integer_text(std::string_view text);
// The integer of a text for which `is_integer_text` holds, "," and "_" ignored; nothing when it
// leaves the signed 64-bit range.
std::optional<std::int64_t> read_integer_text(std::string_view text);

// The items of a list-like input: a JSON array's elements (as `json_to_input` makes them) or a
// JSON object's keys as Texts; nothing for any other form.
std::optional<std::vector<RawInput>> raw_input_items(const RawInput& input);
// The items of one matrix row or one edge given as JSON: a Text gives its characters as
// one-character Texts, an array or object its items; nothing for any other form.
std::optional<std::vector<RawInput>> raw_input_row_items(const RawInput& input);

// The entry texts of a vector text: one pair of enclosing brackets dropped, then cut at white
// space, "," and ";", empty pieces dropped.
std::vector<std::string> split_vector_text(std::string_view text);
// The rows of a matrix text: "[[1, 2], [3, 4]]" or "1 2; 3 4", each row cut as a vector text.
std::vector<std::vector<std::string>> split_matrix_text(std::string_view text);

// Every row's items through `read_number`, in order; the first failure is the result, and a number
// written with digits other than 0 that reads as 0 is one (`CoerceFailure::below_range`).
CoerceResultOf<std::vector<std::vector<double>>> read_number_rows(const std::vector<std::vector<RawInput>>& rows,
                                                                  std::string_view symbol);

// The edges of an edge text ("A-B 4; B–C 2.5", "A B 4"): for each edge the node names and, when
// written, the weight text. Message: "{symbol}: cannot read the edge {piece}; write 'A-B 4' or
// 'A B 4'"; a bare failure when the pattern machinery fails.
CoerceResultOf<std::vector<std::vector<std::string>>> read_edge_text(std::string_view text, std::string_view symbol);

// ---------------------------------------------------------------------------------------------
// Input typing

// Types one input by its declared type ("text", "integer", "boolean", "choice", "vector",
// "matrix", "edges"), applying the input's limits. Numbers with units are typed by the solver, so
// "number" is refused here like any unknown type. Pure.
CoerceResultOf<InputValue> coerce_input(const InputSpec& spec, const RawInput& input);

}  // namespace qv
