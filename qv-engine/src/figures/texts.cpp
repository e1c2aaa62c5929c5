// The answer's named values as every figure kind reads them, and the short texts that titles,
// captions and descriptions are made of. Lengths and cuts count Unicode scalar values.
#include <cmath>

#include "coerce/coerce.hpp"
#include "figures/answer_internal.hpp"
#include "figures/svg_write_internal.hpp"
#include "num/float_text.hpp"
#include "py/input_value.hpp"
#include "text/text.hpp"

namespace qv::figures {

namespace {

// The first of several equal names wins. The pointer refers into the caller's vector and lasts
// only as long as that does.
const AnswerQuantity* find_quantity(const std::vector<AnswerQuantity>& quantities, std::string_view name) {
  for (const AnswerQuantity& q : quantities) {
    if (q.name == name) return &q;
  }
  return nullptr;
}

// Byte length of the first `n` characters.
std::size_t prefix_bytes(std::string_view text, std::size_t n) {
  // next_char moves pos past one whole character, so the cut cannot split a UTF-8 sequence. A text
  // shorter than n gives its full length.
  std::size_t pos = 0;
  for (std::size_t i = 0; i < n && pos < text.size(); ++i) text::next_char(text, pos);
  return pos;
}

}  // namespace

std::string unit_part(std::string_view unit) {
  // A unit of "1" marks a plain number and is left out like an empty one.
  if (unit.empty() || unit == "1") return {};
  return " " + std::string(unit);
}

std::string first_chars(std::string_view text, std::size_t n) { return std::string(text.substr(0, prefix_bytes(text, n))); }

std::string trim_white(std::string_view text) { return std::string(text::trim_white_space(text)); }

std::string last_chars(std::string_view text, std::size_t n) {
  const std::size_t total = text::count_chars_unchecked(text);
  if (n >= total) return std::string(text);
  return std::string(text.substr(prefix_bytes(text, total - n)));
}

// A procedure gives one quantity for each result value, in the result's order. Any other key is
// looked up among the relations and gives at most one quantity, which has no customary unit.
std::vector<AnswerQuantity> answer_quantities(const Model& model, std::string_view key, const SolveResult& result) {
  std::vector<AnswerQuantity> out;
  if (const Procedure* procedure = find_procedure(model.procedures, key)) {
    for (const OutputValue& v : result.values) {
      AnswerQuantity q{v.name, v.unit, {}, v.value};
      for (const OutputSpec& o : procedure->outputs) {
        // A value without a matching output spec is still listed, just without description and
        // customary unit.
        if (o.symbol == v.name) {
          q.description = o.meaning;
          q.customary_unit = o.customary_unit;
          break;
        }
      }
      out.push_back(std::move(q));
    }
    return out;
  }
  if (!result.value) return out;
  AnswerQuantity q;
  // A missing target leaves the name empty; the value is still returned.
  q.name = result.target.value_or("");
  q.unit = result.unit.value_or("");
  for (const Relation& r : model.relations) {
    if (r.key != key) continue;
    for (const SymbolSpec& s : r.symbols) {
      if (s.name == q.name) {
        q.description = s.desc;
        break;
      }
    }
    break;
  }
  // JSON has no NaN or infinity, so such a result becomes an empty Json while its name, unit and
  // description stay.
  q.value = std::isfinite(*result.value) ? Json::number(*result.value) : Json();
  out.push_back(std::move(q));
  return out;
}

std::vector<AnswerQuantity> with_customary_units(const Model& model, std::string_view key,
                                                std::vector<AnswerQuantity> quantities) {
  const Procedure* procedure = find_procedure(model.procedures, key);
  if (!procedure) return quantities;
  for (AnswerQuantity& q : quantities) {
    // A real unit from the solver stands; only an empty or "1" unit is replaced, and only when the
    // output spec names a customary one.
    if (!q.unit.empty() && q.unit != "1") continue;
    for (const OutputSpec& o : procedure->outputs) {
      if (o.symbol != q.name) continue;
      if (!o.customary_unit.empty()) q.unit = o.customary_unit;
      break;
    }
  }
  return quantities;
}

std::optional<double> quantity_value(const std::vector<AnswerQuantity>& quantities, const OutputRef& ref) {
  const AnswerQuantity* q = find_quantity(quantities, ref.name);
  if (!q) return std::nullopt;
  // Without an entry the value itself must be a finite number; with one it must be an array that
  // reaches that index. Everything else is no value.
  if (!ref.entry) return finite_number(q->value);
  if (!q->value.is_array() || q->value.as_array().size() <= *ref.entry) return std::nullopt;
  return finite_number(q->value.as_array()[*ref.entry]);
}

std::optional<std::vector<double>> finite_numbers(const Json::Array& items) {
  std::vector<double> out;
  out.reserve(items.size());
  for (const Json& item : items) {
    std::optional<double> x = finite_number(item);
    // One item that is not finite rejects the whole list, so positions in the result match those
    // in the array.
    if (!x) return std::nullopt;
    out.push_back(*x);
  }
  return out;
}

// Scans sign, digits and exponent by hand to find where the number ends, then leaves the
// conversion to parse_float_text. "-2.5e3 kPa" splits after "e3" into -2500 and "kPa".
std::optional<NumberUnit> split_number_unit(std::string_view raw) {
  std::string text(text::trim_white_space(raw));
  // These three bytes are the UTF-8 minus sign U+2212, which the scan below would not accept as a
  // sign.
  for (std::size_t at = text.find("\xE2\x88\x92"); at != std::string::npos; at = text.find("\xE2\x88\x92", at)) {
    text.replace(at, 3, "-");
  }
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
  const std::size_t run_start = pos;
  bool digit = false;
  while (pos < text.size() && (text::is_ascii_digit(text[pos]) || text[pos] == '.')) {
    digit = digit || text[pos] != '.';
    ++pos;
  }
  // A lone sign or dot is no number; at least one digit must have been seen.
  if (pos == run_start || !digit) return std::nullopt;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    std::size_t e = pos + 1;
    if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
    std::size_t digits = e;
    while (digits < text.size() && text::is_ascii_digit(text[digits])) ++digits;
    // The exponent is taken only if digits follow the e, so "5eV" stays 5 with the unit "eV".
    if (digits > e) pos = digits;
  }
  std::optional<double> number = parse_float_text(std::string_view(text).substr(0, pos));
  if (!number || !std::isfinite(*number)) return std::nullopt;
  std::string unit(text::trim_white_space(std::string_view(text).substr(pos)));
  // A rest that begins with an operator or bracket means an expression such as "5/2" or "2*x",
  // which must not be read as 5 or 2 with an odd unit.
  if (!unit.empty() && std::string_view("(*+-/^").find(unit[0]) != std::string_view::npos) return std::nullopt;
  return NumberUnit{*number, std::move(unit)};
}

// A real number counts as complex with imaginary part 0, so callers can treat both alike. An
// object needs both "re" and "im" as finite numbers.
std::optional<std::pair<double, double>> complex_part(const Json& value) {
  if (value.is_number()) {
    std::optional<double> x = finite_number(value);
    if (!x) return std::nullopt;
    return std::pair{*x, 0.0};
  }
  if (!value.is_object()) return std::nullopt;
  const Json* re = value.find("re");
  const Json* im = value.find("im");
  if (!re || !im) return std::nullopt;
  std::optional<double> a = finite_number(*re);
  std::optional<double> b = finite_number(*im);
  if (!a || !b) return std::nullopt;
  return std::pair{*a, *b};
}

std::string complex_text(double re, double im) {
  if (im == 0.0) return format_significant(re, 4);
  // The sign goes into the joining text and the magnitude follows, so 3 and -2 read "3 - 2i" and
  // not "3 + -2i".
  return format_significant(re, 4) + (im < 0 ? " - " : " + ") + format_significant(std::fabs(im), 4) + "i";
}

// Tries the forms in turn: finite number, complex pair, list of finite numbers, then boolean or
// short string. The number test must come first, because complex_part would accept a real number
// too and its text carries no unit.
std::optional<std::string> quantity_text(const AnswerQuantity& q) {
  if (std::optional<double> x = finite_number(q.value)) {
    return q.name + " = " + format_significant(*x, 4) + unit_part(q.unit);
  }
  if (auto c = complex_part(q.value)) return q.name + " = " + complex_text(c->first, c->second);
  if (q.value.is_array()) {
    const Json::Array& items = q.value.as_array();
    // An empty or longer list, or one with an item that is not finite, falls through to
    // short_value_text, which has no text for arrays, so the result is nothing.
    if (!items.empty() && items.size() <= 400) {
      if (std::optional<std::vector<double>> numbers = finite_numbers(items)) {
        std::string text = q.name + " = [";
        // Four numbers at most are shown; the dots are added from five on, so a list of exactly
        // four reads as complete.
        for (std::size_t i = 0; i < numbers->size() && i < 4; ++i) {
          if (i > 0) text += ", ";
          text += format_significant((*numbers)[i], 4);
        }
        if (numbers->size() >= 5) text += ", ...";
        return text + "]" + unit_part(q.unit);
      }
    }
  }
  if (std::optional<std::string> s = short_value_text(q.value)) return q.name + " = " + *s;
  return std::nullopt;
}

std::optional<std::string> short_value_text(const Json& value) {
  if (value.is_bool()) return std::string(value.as_bool() ? "yes" : "no");
  if (value.is_string()) {
    // Empty strings and those over 48 characters are refused rather than cut.
    const std::size_t n = text::count_chars_unchecked(value.as_string());
    if (n >= 1 && n <= 48) return value.as_string();
  }
  return std::nullopt;
}

std::optional<std::string> input_text(const RawInput& input) {
  switch (input.form()) {
    case RawInput::Form::Text:
      return input.as_text();
    case RawInput::Form::Int:
      return std::to_string(input.as_int());
    case RawInput::Form::Float:
      return float_repr(input.as_float());
    case RawInput::Form::Json:
      // Of the JSON forms only booleans and strings have a text here; a JSON number, array or
      // object gives nothing.
      if (input.as_json().is_bool()) return std::string(input.as_json().as_bool() ? "true" : "false");
      if (input.as_json().is_string()) return input.as_json().as_string();
      return std::nullopt;
  }
  return std::nullopt;
}

std::vector<std::string> labelled_value_texts(const std::vector<std::string>& labels,
                                              const std::vector<std::optional<double>>& values) {
  std::vector<std::string> out;
  // Stops at the shorter list, so a label without a value is left out. A value that is present but
  // empty reads "no answer".
  for (std::size_t i = 0; i < labels.size() && i < values.size(); ++i) {
    out.push_back(labels[i] + ": " + (values[i] ? format_significant(*values[i], 4) : std::string("no answer")));
  }
  return out;
}

std::string entry_label(const std::vector<AnswerQuantity>& quantities, const OutputRef& ref) {
  const AnswerQuantity* q = find_quantity(quantities, ref.name);
  std::string base = q && !q->description.empty() ? q->description : ref.name;
  // The cut comes before the entry number and unit are added, so neither can be lost to it; the
  // full label may thus exceed 48 characters.
  base = shorten_text(capitalize_first(base), 48);
  if (ref.entry) base += ", entry " + std::to_string(*ref.entry + 1);
  if (!q) return base;
  // A plain number's label names the unit the model gives it, as its answer does.
  return with_unit(std::move(base), q->unit.empty() || q->unit == "1" ? q->customary_unit : q->unit);
}

std::string shorten_text(std::string_view text, std::size_t n) {
  if (text::count_chars_unchecked(text) <= n) return std::string(text);
  // Three characters are reserved for the dots, so the result keeps to n. For n below 3 nothing of
  // the text is left and the result is still "...", longer than n.
  std::string cut = first_chars(text, n >= 3 ? n - 3 : 0);
  // Trailing white space goes before the ellipsis.
  while (!cut.empty()) {
    // Steps back over continuation bytes to the start of the last character, since white space
    // outside ASCII takes several bytes. Resizing to that start removes the character whole.
    std::size_t pos = cut.size() - 1;
    while (pos > 0 && text::is_utf8_continuation(cut[pos])) --pos;
    std::size_t at = pos;
    if (!text::is_white_space(text::next_char(cut, at))) break;
    cut.resize(pos);
  }
  return cut + "...";
}

std::string strip_parenthetical(std::string_view text) {
  if (text.empty() || text.back() != ')') return std::string(text);
  // Removes only the last bracketed part: "Speed (max) (m/s)" becomes "Speed (max)".
  const std::size_t at = text.rfind(" (");
  if (at == std::string_view::npos) return std::string(text);
  return std::string(text.substr(0, at));
}

std::string with_unit(std::string label, std::string_view unit) {
  if (unit.empty() || unit == "1") return label;
  const std::string part = " (" + std::string(unit) + ")";
  const std::string bare = "(" + std::string(unit) + ")";
  // A label that already ends in its unit is left alone, so "Mass (kg)" does not become "Mass (kg)
  // (kg)".
  if (label.size() >= bare.size() && label.compare(label.size() - bare.size(), bare.size(), bare) == 0) return label;
  return label + part;
}

namespace {

// A first word written as a symbol keeps its case at the start of a sentence: one with a capital
// after its first letter (pH, pKa, mL, NaCl) or one of the lower-case function names (ln K).
bool symbol_first_word(std::string_view text) {
  static constexpr std::string_view kLowerSymbols[] = {"ln", "log", "lg", "exp"};
  std::size_t pos = 0;
  std::size_t count = 0;
  std::size_t letters = 0;  // bytes of the ASCII letters the word begins with
  bool in_letters = true;
  while (pos < text.size()) {
    const char32_t c = text::next_char(text, pos);
    if (text::is_white_space(c)) break;
    // A capital after the first character settles it at once, as the H in "pH" does. A capital in
    // first place says nothing, since ordinary words have one too.
    if (count > 0 && text::is_unicode_uppercase(c)) return true;
    if (in_letters && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) {
      // pos already stands past the character just read, so this is the end of the leading
      // letters. "log(x)" gives the word "log" and matches, while "logarithm" is compared in full
      // and does not.
      letters = pos;
    } else {
      in_letters = false;
    }
    ++count;
  }
  const std::string_view word = text.substr(0, letters);
  for (std::string_view s : kLowerSymbols) {
    if (word == s) return true;
  }
  return false;
}

}  // namespace

std::string capitalize_first(std::string_view text) {
  if (text.empty()) return {};
  if (symbol_first_word(text)) return std::string(text);
  std::size_t pos = 0;
  text::next_char(text, pos);
  // Only the first character is converted, taken by its byte length so that a letter of several
  // bytes works too.
  return text::upper_case(text.substr(0, pos)) + std::string(text.substr(pos));
}

// Lowers a first word only when it is one capital followed by lower-case letters alone: "Natural
// logarithm" becomes "natural logarithm", while "NaCl", "DNA" and the single letter "X" stay.
std::string lowercase_first_word(std::string_view text) {
  std::size_t pos = 0;
  std::size_t count = 0;
  bool shape = true;
  while (pos < text.size()) {
    const char32_t c = text::next_char(text, pos);
    if (text::is_white_space(c)) break;
    // A digit, hyphen or apostrophe is not lower case either, so a word containing one keeps its
    // capital.
    if (count == 0 ? !text::is_unicode_uppercase(c) : !text::is_unicode_lowercase(c)) shape = false;
    ++count;
  }
  if (count < 2 || !shape) return std::string(text);
  std::size_t first = 0;
  text::next_char(text, first);
  return text::lower_case(text.substr(0, first)) + std::string(text.substr(first));
}

// Builds a new list in the same order and leaves the caller's untouched. A name that is not in it
// is not added, so the result is then a plain copy.
RequestInputs with_input_text(const RequestInputs& inputs, std::string_view name, const std::string& text) {
  RequestInputs out;
  out.reserve(inputs.size());
  for (const auto& [n, v] : inputs) {
    if (n == name) {
      out.emplace_back(n, RawInput::text(text));
    } else {
      out.emplace_back(n, v);
    }
  }
  return out;
}

}  // namespace qv::figures
