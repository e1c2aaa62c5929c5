// Input typing: one request input to the value a procedure receives, by the input's declared type,
// with the declared limits. Checks run in a fixed order and the first refusal is the answer.
#include <cmath>

#include "coerce/coerce.hpp"
#include "coerce/text_internal.hpp"
#include "num/float_text.hpp"
#include "py/py.hpp"
#include "text/text.hpp"

namespace qv {

using namespace coerce_detail;

namespace {

// Whole numbers beyond this magnitude are not all representable, so a float past it is not
// "written exactly".
constexpr double kLargestExactWhole = 9007199254740992.0;  // 2^53

// Puts the input's symbol and ": " in front, so callers pass only the words after it; a text that
// already names the input would show the name twice.
CoerceFailure message(const InputSpec& spec, std::string_view text) {
  return CoerceFailure{spec.symbol + ": " + std::string(text)};
}

// Shared by texts, vectors and edge lists, so `count` is characters, numbers or edges, whichever
// the caller counted. Both limits are inclusive: with a `min_length` of 2, a count of 2 passes and
// 1 is refused. A limit that is not set is skipped.
std::optional<CoerceFailure> check_length(const InputSpec& spec, std::uint64_t count) {
  if (spec.min_length && count < *spec.min_length) {
    return message(spec, "needs at least " + std::to_string(*spec.min_length) + " entries, got " + std::to_string(count));
  }
  if (spec.max_length && count > *spec.max_length) {
    return message(spec, "allows at most " + std::to_string(*spec.max_length) + " entries, got " + std::to_string(count));
  }
  return std::nullopt;
}

// The user's text for word matching: trimmed and lower-cased.
std::string folded_text(const RawInput& input) {
  // Works on any input form, because `raw_input_text` writes non-texts as their repr: a JSON true
  // arrives here as "True" and leaves as "true", and the integer 1 becomes "1".
  return text::lower_case(trim_unicode_white_space(raw_input_text(input)));
}

CoerceResultOf<InputValue> coerce_text(const InputSpec& spec, const RawInput& input) {
  if (!input.is_text()) return message(spec, "expected text, got " + raw_input_repr(input));
  // Script strs and the pattern engine rely on UTF-8; malformed bytes never get that far.
  if (!text::is_valid_utf8(input.as_text())) return message(spec, "expected text, got bytes that are not UTF-8");
  // Length is counted in characters, not bytes. The count does no checking of its own, so it must
  // stay below the UTF-8 test. The text is then passed on exactly as given, blanks at its ends
  // included.
  if (auto refused = check_length(spec, text::count_chars_unchecked(input.as_text()))) return *refused;
  return InputValue(InputText{input.as_text()});
}

// Takes one of three routes to `n`: an Int as it stands, a text of digits read as an integer, and
// anything else through a double that must turn out whole. The limits are applied once, after the
// routes meet.
CoerceResultOf<InputValue> coerce_integer(const InputSpec& spec, const RawInput& input) {
  const auto not_exact = [&] { return message(spec, "expected a whole number written exactly, got " + raw_input_repr(input)); };
  std::int64_t n = 0;
  // Booleans are caught before the general route so that the message asks for a whole number;
  // `read_entry` would refuse them too, but with "expected a number".
  if (input.is_json() && input.as_json().is_bool()) {
    return message(spec, std::string("expected a whole number, got ") + (input.as_json().as_bool() ? "True" : "False"));
  }
  if (input.form() == RawInput::Form::Int) {
    n = input.as_int();
  } else if (input.is_text() && is_integer_text(input.as_text())) {
    // Reading digits directly avoids a double, so "9007199254740993" (2^53 + 1) keeps its last
    // digit. As `is_integer_text` already holds, a missing result means the value leaves the
    // 64-bit range.
    auto read = read_integer_text(input.as_text());
    if (!read) return not_exact();
    n = *read;
  } else {
    // Floats and texts such as "3.0" or "1e3" come here, as do null, arrays and objects, which
    // `read_entry` refuses. It also keeps "1e-400" from passing as a whole 0.
    auto x = read_entry(input, spec.symbol);
    if (!x.ok()) return std::move(x).failure();
    const double v = x.value();
    // 2.5 fails the first test; 1e300 is whole but fails the second. The magnitude test must come
    // before the cast below, since converting a double outside the 64-bit range is undefined
    // behaviour.
    if (std::trunc(v) != v || std::fabs(v) > kLargestExactWhole) return not_exact();
    n = static_cast<std::int64_t>(v);
  }
  // The double serves only the limit comparisons and their messages; the procedure receives `n`
  // itself.
  const auto v = static_cast<double>(n);
  // Limits are inclusive: with a minimum of 2, the value 2 passes and 1 is refused. Messages print
  // the limit's own text rather than its double, so it appears as the pack words it.
  if (spec.min && spec.min->value > v) {
    return message(spec, "must be at least " + spec.min->text + ", got " + format_significant(v, 6));
  }
  if (spec.max && v > spec.max->value) {
    return message(spec, "must be at most " + spec.max->text + ", got " + format_significant(v, 6));
  }
  return InputValue(InputInteger{n});
}

// A JSON boolean is taken directly; every other form is matched as a folded word. So " YES " and
// the integer 1 are accepted, while the float 1.0 is refused, because its repr "1.0" is none of
// the words.
CoerceResultOf<InputValue> coerce_boolean(const InputSpec& spec, const RawInput& input) {
  if (input.is_json() && input.as_json().is_bool()) return InputValue(InputBool{input.as_json().as_bool()});
  const std::string word = folded_text(input);
  if (word == "1" || word == "yes" || word == "true") return InputValue(InputBool{true});
  if (word == "0" || word == "no" || word == "false") return InputValue(InputBool{false});
  return message(spec, "expected true or false, got " + raw_input_repr(input));
}

CoerceResultOf<InputValue> coerce_choice(const InputSpec& spec, const RawInput& input) {
  const std::string word = folded_text(input);
  for (const std::string& choice : spec.choices) {
    // Hands back the declared spelling, not the user's, so a procedure can compare against the
    // pack's words exactly. If two choices differ only in case, the earlier one wins.
    if (text::lower_case(choice) == word) return InputValue(InputText{choice});
  }
  std::string listed;
  for (std::size_t i = 0; i < spec.choices.size(); ++i) {
    if (i) listed += ", ";
    listed += spec.choices[i];
  }
  return message(spec, "one of " + listed + "; got " + raw_input_repr(input));
}

// Brings texts and JSON to one list of items, then reads each as a number. A single Int or Float,
// null or a boolean has no items and ends in a bare failure, whose wording is left to the caller.
CoerceResultOf<InputValue> coerce_vector(const InputSpec& spec, const RawInput& input) {
  std::vector<RawInput> items;
  if (input.is_text()) {
    for (std::string& piece : split_vector_text(input.as_text())) items.push_back(RawInput::text(std::move(piece)));
  } else if (auto listed = raw_input_items(input)) {
    items = std::move(*listed);
  } else {
    return bare_failure();
  }
  std::vector<double> numbers;
  numbers.reserve(items.size());
  for (const RawInput& item : items) {
    auto x = read_entry(item, spec.symbol);
    if (!x.ok()) return std::move(x).failure();
    numbers.push_back(x.value());
  }
  // Counted only after every entry has been read, so an entry that is not a number is reported
  // before a wrong length. An empty text gives an empty vector, which is refused only when
  // `min_length` asks for more.
  if (auto refused = check_length(spec, numbers.size())) return *refused;
  return InputValue(InputNumbers{std::move(numbers)});
}

// The rows of a matrix or the edge items of an edge list given as JSON: each item's own items.
std::optional<std::vector<std::vector<RawInput>>> nested_items(const RawInput& input) {
  auto outer = raw_input_items(input);
  if (!outer) return std::nullopt;
  std::vector<std::vector<RawInput>> rows;
  rows.reserve(outer->size());
  for (const RawInput& item : *outer) {
    // One item without items of its own spoils the whole input: [[1, 2], 3] gives nothing because
    // 3 is a plain number. A text item is cut into characters, so ["AB", "BC"] gives the rows A, B
    // and B, C.
    auto inner = raw_input_row_items(item);
    if (!inner) return std::nullopt;
    rows.push_back(std::move(*inner));
  }
  return rows;
}

// Wraps cut texts as inputs so that the text and JSON routes share the code that follows. Row
// lengths are kept, which the matrix shape test and the edge part count depend on.
std::vector<std::vector<RawInput>> texts_as_inputs(std::vector<std::vector<std::string>> rows) {
  std::vector<std::vector<RawInput>> out;
  out.reserve(rows.size());
  for (auto& row : rows) {
    std::vector<RawInput>& items = out.emplace_back();
    items.reserve(row.size());
    for (std::string& text : row) items.push_back(RawInput::text(std::move(text)));
  }
  return out;
}

// Numbers are read before the shape is tested, so a bad entry in a ragged matrix is reported as a
// bad entry.
CoerceResultOf<InputValue> coerce_matrix(const InputSpec& spec, const RawInput& input) {
  std::vector<std::vector<RawInput>> rows;
  if (input.is_text()) {
    rows = texts_as_inputs(split_matrix_text(input.as_text()));
  } else if (auto nested = nested_items(input)) {
    rows = std::move(*nested);
  } else {
    return bare_failure();
  }
  auto numbers = read_number_rows(rows, spec.symbol);
  if (!numbers.ok()) return std::move(numbers).failure();
  std::vector<std::vector<double>>& matrix = numbers.value();
  // Refuses both [] and [[]]. The emptiness test must come first, as `front()` on an empty vector
  // is undefined; the loop below also calls it, but runs only when there is a row. [[1, 2], [3]]
  // fails there with lengths 2 and 1.
  bool rectangular = !matrix.empty() && !matrix.front().empty();
  for (const auto& row : matrix) rectangular = rectangular && row.size() == matrix.front().size();
  if (!rectangular) return message(spec, "expected a rectangular matrix (rows of equal length)");
  return InputValue(InputRows{std::move(matrix)});
}

// Turns either form into lists of parts, then builds one edge from each list. The first edge that
// cannot be built ends the reading; the rules on the list as a whole, weights and length, come
// last.
CoerceResultOf<InputValue> coerce_edges(const InputSpec& spec, const RawInput& input) {
  std::vector<std::vector<RawInput>> items;
  if (input.is_text()) {
    auto read = read_edge_text(input.as_text(), spec.symbol);
    if (!read.ok()) return std::move(read).failure();
    items = texts_as_inputs(std::move(read).value());
  } else if (auto nested = nested_items(input)) {
    items = std::move(*nested);
  } else {
    return bare_failure();
  }
  std::vector<InputEdge> edges;
  edges.reserve(items.size());
  std::size_t weighted = 0;
  for (const auto& parts : items) {
    // JSON items may have any number of parts, so this guards the indexing of `parts[0]` and
    // `parts[1]` below.
    if (parts.size() != 2 && parts.size() != 3) {
      return message(spec, "each edge is (u, v) or (u, v, weight); got " + raw_input_list_repr(parts));
    }
    InputEdge edge;
    // Node names go through their plain text, so the JSON edge [1, 2] gives the names "1" and "2",
    // just as the text "1-2" does. A name of blanks trims to nothing and is refused next.
    edge.from = trim_unicode_white_space(raw_input_text(parts[0]));
    edge.to = trim_unicode_white_space(raw_input_text(parts[1]));
    if (edge.from.empty() || edge.to.empty()) {
      return message(spec, "an edge needs two node names; got " + raw_input_list_repr(parts));
    }
    if (parts.size() == 3) {
      // The edge patterns accept any run of digits and dots as a weight, so a text like "1.2.3"
      // gets this far and is refused here as not a number.
      auto weight = read_entry(parts[2], spec.symbol);
      if (!weight.ok()) return std::move(weight).failure();
      edge.weight = weight.value();
      ++weighted;
    }
    edges.push_back(std::move(edge));
  }
  // Two weights among three edges are refused. No weights at all, which includes an empty list,
  // pass.
  if (weighted != 0 && weighted != edges.size()) return message(spec, "give a weight for every edge or for none");
  if (auto refused = check_length(spec, edges.size())) return *refused;
  return InputValue(InputEdges{std::move(edges)});
}

}  // namespace

// `DeclaredType` compares pack words with these, so changing a word here changes which types a
// pack can declare.
std::string_view input_type_word(InputType type) {
  switch (type) {
    case InputType::Number: return "number";
    case InputType::Text: return "text";
    case InputType::Integer: return "integer";
    case InputType::Boolean: return "boolean";
    case InputType::Choice: return "choice";
    case InputType::Vector: return "vector";
    case InputType::Matrix: return "matrix";
    case InputType::Edges: return "edges";
    case InputType::Other: return "";
  }
  return "";
}

// `tag_` starts as `Number` through its member initializer, which is what the early return for an
// empty word relies on.
DeclaredType::DeclaredType(std::string word) : word_(std::move(word)) {
  if (word_.empty()) return;  // reads as a number
  constexpr InputType kNamed[] = {InputType::Number, InputType::Text,   InputType::Integer, InputType::Boolean,
                                  InputType::Choice, InputType::Vector, InputType::Matrix,  InputType::Edges};
  // Stands unless a name below matches. The comparison is exact, so "Integer" with a capital is
  // `Other`; `word_` keeps it for the refusal in `coerce_input`.
  tag_ = InputType::Other;
  for (InputType t : kNamed) {
    if (input_type_word(t) == word_) tag_ = t;
  }
}

CoerceResultOf<InputValue> coerce_input(const InputSpec& spec, const RawInput& input) {
  switch (spec.type.tag()) {
    case InputType::Text: return coerce_text(spec, input);
    case InputType::Integer: return coerce_integer(spec, input);
    case InputType::Boolean: return coerce_boolean(spec, input);
    case InputType::Choice: return coerce_choice(spec, input);
    case InputType::Vector: return coerce_vector(spec, input);
    case InputType::Matrix: return coerce_matrix(spec, input);
    case InputType::Edges: return coerce_edges(spec, input);
    case InputType::Number:  // typed by the solver, never here
    case InputType::Other: break;
  }
  // Reached by `Number` as well as `Other`, so a "number" input sent here is refused as "unknown
  // input type 'number'". The solver must take such inputs before this call.
  return message(spec, "unknown input type " + str_repr(spec.type.word()));
}

}  // namespace qv
