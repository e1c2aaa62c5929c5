// Readers behind input typing: one number out of any input form, whole numbers written as text,
// the items of lists given as JSON or text, and the rows of matrix texts. Form fields are typed by
// people, so the text readers take the usual separators and brackets.
#include <cmath>
#include <limits>

#include "coerce/coerce.hpp"
#include "coerce/text_internal.hpp"
#include "py/py.hpp"
#include "text/text.hpp"

namespace qv {

using namespace coerce_detail;

namespace {

// Unlike the helper of the same name in coerce_input.cpp, this one adds no symbol; callers put the
// input's name in the text themselves.
CoerceFailure message(std::string text) { return CoerceFailure{std::move(text)}; }

// The text with every printed minus sign (U+2212, the dashes) written as "-" and every ","
// removed.
std::string number_text_of_field(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    // The length is 0 when no printed minus starts at `i`, otherwise its size in bytes, so a
    // multi-byte sign is skipped whole.
    if (const std::size_t minus = text::printed_minus_length(text, i)) {
      out += '-';
      i += minus;
      continue;
    }
    // Commas go wherever they stand: "1,234" becomes "1234" and "2,5" becomes "25".
    if (text[i] != ',') out += text[i];
    ++i;
  }
  return out;
}

using text::is_ascii_digit;

}  // namespace

// Works in two passes: the first looks for an inner blank, the second runs only if there is one
// and copies sign, leading digits, groups of three and the rest. For "12 345 678.5" these are
// "12", "345", "678" and ".5".
std::optional<std::string> ungroup_digits(std::string_view text) {
  text = trim_unicode_white_space(text);
  std::size_t pos = 0;
  bool inner_blank = false;
  while (pos < text.size()) {
    if (text::is_white_space(text::next_char(text, pos))) inner_blank = true;
  }
  // An empty text returns here too, so `text[0]` below exists.
  if (!inner_blank) return std::string(text);

  std::string out;
  pos = 0;
  // The sign is copied as printed; `number_text_of_field` turns it into "-" later.
  if (const std::size_t minus = text::printed_minus_length(text)) {
    out.append(text.substr(0, minus));
    pos = minus;
  } else if (text[0] == '+' || text[0] == '-') {
    out += text[0];
    pos = 1;
  }
  auto digits_from = [&](std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && text::is_ascii_digit(text[end])) ++end;
    return end - at;
  };
  const std::size_t lead = digits_from(pos);
  // A grouped number opens with one to three digits, so "1234 567" is refused. So is "- 5", where
  // no digit follows the sign directly.
  if (lead < 1 || lead > 3) return std::nullopt;
  out.append(text.substr(pos, lead));
  pos += lead;
  // Each blank must be followed by exactly three digits; the first blank after the integer part
  // ends the grouping, and no blank may follow.
  while (pos < text.size()) {
    std::size_t after = pos;
    if (!text::is_white_space(text::next_char(text, after))) break;
    // Exactly three: "5 5" has one digit after the blank and "1 2345" has four. Two blanks in a
    // row fail as well, since the second leaves zero digits.
    if (digits_from(after) != 3) return std::nullopt;
    out.append(text.substr(after, 3));
    pos = after + 3;
  }
  // Past the groups a blank has no meaning, so "1 234.5 6" is refused here. "1.8e-5 1" also ends
  // here, its grouping having stopped at the point.
  for (std::size_t rest = pos; rest < text.size();) {
    if (text::is_white_space(text::next_char(text, rest))) return std::nullopt;
  }
  out.append(text.substr(pos));
  return out;
}

CoerceResultOf<double> read_number(const RawInput& input, std::string_view symbol) {
  const std::string name(symbol);
  double x = 0.0;
  switch (input.form()) {
    case RawInput::Form::Int:
      x = static_cast<double>(input.as_int());
      break;
    case RawInput::Form::Float:
      x = input.as_float();
      break;
    case RawInput::Form::Json: {
      const Json& j = input.as_json();
      // Python would count True as 1, so booleans are refused by name before the general message
      // for null, arrays and objects.
      if (j.is_bool()) return message(name + ": expected a number, got " + (j.as_bool() ? "True" : "False"));
      return message(name + ": " + input_value_repr(j) + " is not a number");
    }
    case RawInput::Form::Text: {
      // Ungrouping runs while the commas still stand, so "1, 234" is refused: the blank follows a
      // comma, not a digit group. With the commas removed first it would read as 1234.
      const std::optional<std::string> ungrouped = ungroup_digits(input.as_text());
      std::optional<double> read;
      if (ungrouped) read = parse_float_text(number_text_of_field(*ungrouped));
      if (!read) return message(name + ": " + str_repr(input.as_text()) + " is not a number");
      x = *read;
      break;
    }
  }
  // Catches the NaN that `json_to_input` makes of 1e400, along with texts that parse to an
  // infinity or NaN.
  if (!std::isfinite(x)) return message(name + ": " + raw_input_repr(input) + " is not a finite number");
  return x;
}

CoerceResultOf<double> coerce_detail::read_entry(const RawInput& item, std::string_view symbol) {
  auto x = read_number(item, symbol);
  // A zero is trusted only if it was written as one. JSON numbers are checked by their kept
  // literal and texts by their own digits: "0.0" stays 0, while "1e-400" becomes a bare failure
  // with the flag set, so the caller can refuse it as too small.
  if (x.ok() && x.value() == 0.0 &&
      (!item.below_range_literal().empty() || (item.is_text() && text::written_nonzero(item.as_text())))) {
    CoerceFailure below = bare_failure();
    below.below_range = true;
    return below;
  }
  return x;
}

bool is_integer_text(std::string_view text) {
  text = trim_unicode_white_space(text);
  if (text.starts_with('+') || text.starts_with('-')) {
    text.remove_prefix(1);
  } else if (const std::size_t minus = text::printed_minus_length(text)) {
    text.remove_prefix(minus);
  }
  // Insisting on a leading digit refuses ",5" and "- 5", and means `read_integer_text` finds at
  // least one digit in any text accepted here. Later separators are not checked for position, so
  // "1,,2" passes.
  if (text.empty() || !text::is_ascii_digit(text.front())) return false;
  for (char c : text) {
    if (!text::is_ascii_digit(c) && c != ',' && c != '_') return false;
  }
  return true;
}

std::optional<std::int64_t> read_integer_text(std::string_view text) {
  text = trim_unicode_white_space(text);
  bool negative = false;
  if (text.starts_with('+')) {
    text.remove_prefix(1);
  } else if (text.starts_with('-')) {
    negative = true;
    text.remove_prefix(1);
  } else if (const std::size_t minus = text::printed_minus_length(text)) {
    negative = true;
    text.remove_prefix(minus);
  }
  // The magnitude may reach 2^63 for the most negative value.
  constexpr std::uint64_t kLimit = std::uint64_t(1) << 63;
  std::uint64_t magnitude = 0;
  bool any_digit = false;
  for (char c : text) {
    if (c == ',' || c == '_') continue;
    if (!text::is_ascii_digit(c)) return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Tested before multiplying, so the unsigned value never passes 2^63. For 9223372036854775808
    // the last step compares 922337203685477580 with (2^63 - 8) / 10, which is equal and passes; a
    // final 9 lowers the bound by one and is refused.
    if (magnitude > (kLimit - digit) / 10) return std::nullopt;
    magnitude = magnitude * 10 + digit;
    any_digit = true;
  }
  if (!any_digit) return std::nullopt;
  // 2^63 gets its own case because it does not fit a signed 64-bit integer before negation.
  if (negative) return magnitude == kLimit ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(magnitude);
  if (magnitude == kLimit) return std::nullopt;
  return static_cast<std::int64_t>(magnitude);
}

std::optional<std::vector<RawInput>> raw_input_items(const RawInput& input) {
  if (!input.is_json()) return std::nullopt;
  const Json& j = input.as_json();
  std::vector<RawInput> items;
  if (j.is_array()) {
    items.reserve(j.as_array().size());
    // Going through `json_to_input` keeps the literal of tiny numbers, which `read_entry` needs to
    // tell 1e-400 from 0.
    for (const Json& element : j.as_array()) items.push_back(json_to_input(element));
    return items;
  }
  if (j.is_object()) {
    // As Python's list() of a dict: the keys, the values ignored.
    items.reserve(j.as_object().size());
    for (const auto& member : j.as_object()) items.push_back(RawInput::text(member.first));
    return items;
  }
  return std::nullopt;
}

std::optional<std::vector<RawInput>> raw_input_row_items(const RawInput& input) {
  if (!input.is_text()) return raw_input_items(input);
  // As Python's list() of a str: its characters.
  const std::string& text = input.as_text();
  std::vector<RawInput> items;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    // Called for its effect on `pos`: it steps over one whole character, so a multi-byte letter
    // stays in one piece.
    text::next_char(text, pos);
    items.push_back(RawInput::text(text.substr(start, pos - start)));
  }
  return items;
}

std::vector<std::string> split_vector_text(std::string_view text) {
  text = trim_unicode_white_space(text);
  // Both brackets must be there. In "[1, 2" the bracket stays on the first piece, "[1", which then
  // fails as a number.
  if (text.size() >= 2 && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
  std::vector<std::string> pieces;
  std::size_t piece_start = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    const char32_t c = text::next_char(text, pos);
    if (c == ',' || c == ';' || text::is_white_space(c)) {
      // The test drops empty pieces. In "1, 2" the comma closes "1", the blank right after it
      // closes nothing, and "2" is added after the loop.
      if (start > piece_start) pieces.emplace_back(text.substr(piece_start, start - piece_start));
      piece_start = pos;
    }
  }
  if (text.size() > piece_start) pieces.emplace_back(text.substr(piece_start));
  return pieces;
}

std::vector<std::vector<std::string>> split_matrix_text(std::string_view text) {
  text = trim_unicode_white_space(text);
  std::vector<std::string_view> row_texts;
  // Two layouts are told apart by the opening "[[". "[1, 2]; [3, 4]" takes the other branch, where
  // `split_vector_text` drops each row's brackets.
  if (text.size() > 1 && text.starts_with("[[")) {
    while (!text.empty() && (text.front() == '[' || text.front() == ']')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == '[' || text.back() == ']')) text.remove_suffix(1);
    // Rows end at a "]" followed by optional blanks, an optional ",", optional blanks and "[".
    std::size_t row_start = 0;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
      if (text[pos] != ']') continue;
      std::size_t after = skip_unicode_white_space(text, pos + 1);
      if (after < text.size() && text[after] == ',') after = skip_unicode_white_space(text, after + 1);
      // With the outer brackets gone, "[[1, 2], [3, 4]]" is "1, 2], [3, 4", and the only row end
      // is "], [". A "]" without a following "[" stays in its row and fails later as part of a
      // number.
      if (after < text.size() && text[after] == '[') {
        row_texts.push_back(text.substr(row_start, pos - row_start));
        row_start = after + 1;
        pos = after;
      }
    }
    row_texts.push_back(text.substr(row_start));
  } else {
    std::size_t row_start = 0;
    // Runs one step past the end so that the last row is closed without a ";" after it.
    for (std::size_t pos = 0; pos <= text.size(); ++pos) {
      if (pos == text.size() || text[pos] == ';') {
        row_texts.push_back(text.substr(row_start, pos - row_start));
        row_start = pos + 1;
      }
    }
  }
  std::vector<std::vector<std::string>> rows;
  for (std::string_view row : row_texts) {
    // Blank rows are dropped, so a trailing ";" as in "1 2; 3 4;" still gives two rows.
    if (trim_unicode_white_space(row).empty()) continue;
    rows.push_back(split_vector_text(row));
  }
  return rows;
}

// Keeps the rows as they come, empty or of unequal length; the caller has to test the shape.
CoerceResultOf<std::vector<std::vector<double>>> read_number_rows(const std::vector<std::vector<RawInput>>& rows,
                                                                  std::string_view symbol) {
  std::vector<std::vector<double>> out;
  out.reserve(rows.size());
  for (const auto& row : rows) {
    std::vector<double>& numbers = out.emplace_back();
    numbers.reserve(row.size());
    for (const RawInput& item : row) {
      auto x = read_entry(item, symbol);
      if (!x.ok()) return std::move(x).failure();
      numbers.push_back(x.value());
    }
  }
  return out;
}

}  // namespace qv
