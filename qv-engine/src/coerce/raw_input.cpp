// Request inputs and how messages write them: Python's repr rules, so a list shows as [1, 2], a
// text in quotes and a JSON true as True.
#include <cmath>
#include <limits>

#include "coerce/coerce.hpp"
#include "panic/panic.hpp"
#include "num/float_text.hpp"
#include "py/py.hpp"
#include "text/text.hpp"

namespace qv {

namespace {

// A JSON number as a double; NaN when it lies beyond the double range.
double json_number_as_double(const Json& number) {
  std::optional<double> x = number.as_double();
  // A missing and an infinite reading both become NaN, so messages show 1e400 as nan and
  // `read_number` refuses it as not finite.
  if (!x || !std::isfinite(*x)) return std::numeric_limits<double>::quiet_NaN();
  return *x;
}

// Whether a JSON number is subnormal or reads as 0.0 while written with digits other than 0
// (1e-400): it holds fewer digits than were written.
bool below_range(const Json& number) {
  std::optional<double> x = number.as_double();
  if (!x) return false;
  // The value alone cannot tell a true zero from a lost one: 0.0 and 1e-400 both read as 0.0, and
  // only the written digits separate them. 3e-320 is caught by the subnormal test.
  return std::fpclassify(*x) == FP_SUBNORMAL || (*x == 0.0 && text::written_nonzero(number.number_text()));
}

// With `as_written`, a number below the float range shows its literal.
void append_json_repr(const Json& value, std::string& out, bool as_written = false) {
  switch (value.kind()) {
    case Json::Kind::Null:
      out += "None";
      return;
    case Json::Kind::Bool:
      out += value.as_bool() ? "True" : "False";
      return;
    case Json::Kind::Number:
      // Integers are tried first so that 2 prints as 2 and not 2.0. An integer too large for 64
      // bits falls through to the float repr.
      if (auto i = value.as_int64()) {
        out += int_to_decimal(*i);
      } else if (as_written && below_range(value)) {
        out += value.number_text();
      } else {
        out += float_repr(json_number_as_double(value));
      }
      return;
    case Json::Kind::String:
      out += str_repr(value.as_string());
      return;
    case Json::Kind::Array: {
      out += '[';
      bool first = true;
      for (const Json& item : value.as_array()) {
        if (!first) out += ", ";
        first = false;
        // `as_written` is handed down so that a tiny number nested at any depth still shows its
        // literal.
        append_json_repr(item, out, as_written);
      }
      out += ']';
      return;
    }
    case Json::Kind::Object: {
      out += '{';
      bool first = true;
      for (const auto& [key, item] : value.as_object()) {
        if (!first) out += ", ";
        first = false;
        out += str_repr(key);
        out += ": ";
        append_json_repr(item, out, as_written);
      }
      out += '}';
      return;
    }
  }
}

}  // namespace

RawInput RawInput::json(Json value) {
  // Such a value would reach the Json branch of `read_number` and be refused as "not a number"
  // even when it is one, so the mistake is stopped where it is made.
  if (value.is_number() || value.is_string()) panic("a JSON number or string held as a raw JSON input");
  return RawInput(Value(std::in_place_index<0>, std::move(value)));
}

// The form stays Float and `value` stays readable. An empty literal marks an ordinary number, so
// `literal` must not be empty.
RawInput RawInput::below_range(std::string literal, double value) {
  RawInput input = floating(value);
  input.below_range_literal_ = std::move(literal);
  return input;
}

RawInput json_to_input(const Json& value) {
  switch (value.kind()) {
    case Json::Kind::String:
      return RawInput::text(value.as_string());
    case Json::Kind::Number:
      if (auto i = value.as_int64()) return RawInput::integer(*i);
      // Must come before the plain Float return, which would lose the literal. The dereference
      // holds because `below_range` is true only when `as_double` gave a value.
      if (below_range(value)) return RawInput::below_range(value.number_text(), *value.as_double());
      return RawInput::floating(json_number_as_double(value));
    default:
      return RawInput::json(value);
  }
}

std::string input_value_repr(const Json& value) {
  std::string out;
  append_json_repr(value, out);
  return out;
}

// Shows a number as it was read: 1e-400 held as a Float prints as 0.0. `raw_input_written_repr` is
// the one that prints the literal.
std::string raw_input_repr(const RawInput& input) {
  switch (input.form()) {
    case RawInput::Form::Text:
      return str_repr(input.as_text());
    case RawInput::Form::Int:
      return int_to_decimal(input.as_int());
    case RawInput::Form::Float:
      return float_repr(input.as_float());
    case RawInput::Form::Json:
      break;
  }
  return input_value_repr(input.as_json());
}

std::string raw_input_written_repr(const RawInput& input) {
  // The literal belongs to a single number. Arrays and objects carry theirs inside the JSON, which
  // is why they take the `as_written` walk below.
  if (!input.below_range_literal().empty()) return input.below_range_literal();
  if (!input.is_json()) return raw_input_repr(input);
  std::string out;
  append_json_repr(input.as_json(), out, true);
  return out;
}

std::string raw_input_text(const RawInput& input) {
  // Without quotes, so word matching and node names see only the characters given.
  if (input.is_text()) return input.as_text();
  return raw_input_repr(input);
}

// Writes texts quoted and numbers bare, so the parts of "A B 4" show as ['A', 'B', '4'], while the
// JSON edge ["A", 4] shows as ['A', 4].
std::string raw_input_list_repr(const std::vector<RawInput>& items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) out += ", ";
    out += raw_input_repr(items[i]);
  }
  out += ']';
  return out;
}

}  // namespace qv
