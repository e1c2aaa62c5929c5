/*
 * Turns a template and a JSON record of inputs and outputs into a sentence in one left-to-right
 * scan. fill_explanation_template copies plain text, offers what follows each left brace to
 * read_placeholder, looks the name up in the record and has json_display_text render the value,
 * with the unit behind it. A placeholder that fails only clears a flag, and the collected text is
 * dropped at the end. Numbers are judged by their literal text, which is how whole numbers keep
 * all their digits.
 */
#include <cmath>
#include <limits>

#include "explain/explain.hpp"
#include "num/float_text.hpp"
#include "text/text.hpp"

namespace qv {

namespace {

bool is_name_start(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool is_name_char(char c) { return is_name_start(c) || text::is_ascii_digit(c); }

// Gives object_member something to refer to when a section is absent or not an object, so lookups
// in it simply find nothing.
const Json kEmptyObject = Json::object();

const Json& object_member(const Json& values, std::string_view key) {
  const Json* v = values.is_object() ? values.find(key) : nullptr;
  return v && v->is_object() ? *v : kEmptyObject;
}

// Nearest double of a number literal; a literal beyond the double range is infinite and one that
// does not read at all is NaN.
double literal_value(const Json& number) {
  if (std::optional<double> x = number.as_double()) return *x;
  const std::string& text = number.number_text();
  if (text.empty()) return std::nan("");
  // Only the sign is taken from the text: "-1e999" becomes minus infinity.
  return text[0] == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
}

std::string unit_text(const Json& entry) {
  const Json* unit = entry.find("unit");
  if (!unit || unit->is_null()) return {};
  std::string text = unit->is_string() ? unit->as_string() : unit->dump();
  return text == "1" ? std::string() : text;
}

}  // namespace

// `text` starts just after the brace, and the returned views point into it. For "out:Ea}." the
// colon is at 3 and the right brace at 6, so the name is "Ea" and the length 3 + 1 + 2 + 1 = 7,
// which leaves the period to the caller.
std::optional<Placeholder> read_placeholder(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view prefix = text.substr(0, colon);
  if (prefix != "in" && prefix != "out" && prefix != "val" && prefix != "unit") return std::nullopt;
  const std::size_t close = text.find('}', colon + 1);
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view name = text.substr(colon + 1, close - colon - 1);
  if (name.empty() || !is_name_start(name[0])) return std::nullopt;
  for (char c : name) {
    if (!is_name_char(c)) return std::nullopt;
  }
  return Placeholder{prefix, name, prefix.size() + 1 + name.size() + 1};
}

std::optional<double> json_number_f64(const Json& value) {
  if (!value.is_number()) return std::nullopt;
  return literal_value(value);
}

std::optional<std::string> json_display_text(const Json& value) {
  switch (value.kind()) {
    case Json::Kind::Null:
      return std::nullopt;
    case Json::Kind::Bool:
      return std::string(value.as_bool() ? "yes" : "no");
    case Json::Kind::Number: {
      const std::string& literal = value.number_text();
      // The spelling decides, not the value: "12345678" is shown in full, while "12345678.0" is
      // rounded to six significant digits.
      if (literal.find_first_of(".eE") != std::string::npos) return format_significant(literal_value(value), 6);
      return literal == "-0" ? std::string("0") : literal;
    }
    case Json::Kind::String:
      return value.as_string();
    case Json::Kind::Array: {
      std::string out = "[";
      bool first = true;
      for (const Json& item : value.as_array()) {
        std::optional<std::string> t = json_display_text(item);
        // One item without a text empties the whole result, at any depth of nesting.
        if (!t) return std::nullopt;
        if (!first) out += ", ";
        first = false;
        out += *t;
      }
      return out + "]";
    }
    case Json::Kind::Object:
      break;
  }
  const Json::Object& members = value.as_object();
  // Exactly two members in the order "re", "im" count as a complex number. Once they match, a part
  // that is not a number gives no text instead of falling back to the {k: v} form.
  if (members.size() == 2 && members[0].first == "re" && members[1].first == "im") {
    std::optional<double> re = json_number_f64(members[0].second);
    std::optional<double> im = json_number_f64(members[1].second);
    if (!re || !im) return std::nullopt;
    // The sign goes into the separator and the magnitude is printed without it, so -2 reads " -
    // 2i" and not " + -2i". NaN takes the plus whatever its sign bit.
    const bool negative = std::signbit(*im) && !std::isnan(*im);
    return format_significant(*re, 6) + (negative ? " - " : " + ") + format_significant(std::fabs(*im), 6) + "i";
  }
  std::string out = "{";
  bool first = true;
  for (const auto& [key, member] : members) {
    std::optional<std::string> t = json_display_text(member);
    if (!t) return std::nullopt;
    if (!first) out += ", ";
    first = false;
    out += key + ": " + *t;
  }
  return out + "}";
}

std::optional<std::string> fill_explanation_template(std::string_view text, const Json& values) {
  const Json& inputs = object_member(values, "inputs");
  const Json& outputs = object_member(values, "outputs");
  std::string out;
  bool filled = true;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t brace = text.find('{', pos);
    if (brace == std::string_view::npos) {
      out.append(text.substr(pos));
      break;
    }
    out.append(text.substr(pos, brace - pos));
    std::optional<Placeholder> p = read_placeholder(text.substr(brace + 1));
    // A brace that opens no placeholder is ordinary text. Scanning resumes right behind it, so
    // "{{out:Ea}" keeps one brace and still fills the placeholder.
    if (!p) {
      out += '{';
      pos = brace + 1;
      continue;
    }
    pos = brace + 1 + p->length;

    const Json* entry = nullptr;
    // "in" looks only at inputs and "out" only at outputs; "val" and "unit" try outputs first,
    // then inputs, so an output hides an input of the same name.
    if (p->prefix != "in") entry = outputs.find(p->name);
    if (!entry && p->prefix != "out") entry = inputs.find(p->name);
    if (!entry || !entry->is_object()) {
      filled = false;
      continue;
    }
    const std::string unit = unit_text(*entry);
    if (p->prefix == "unit") {
      // A "unit" placeholder needs a unit to show, so a missing one or "1" fails the template,
      // whereas a value without a unit is printed bare.
      if (unit.empty()) filled = false;
      out += unit;
      continue;
    }
    const Json* value = entry->find("value");
    if (!value) {
      filled = false;
      continue;
    }
    std::optional<std::string> shown = json_display_text(*value);
    if (!shown) {
      filled = false;
      continue;
    }
    out += *shown;
    if (!unit.empty()) out += " " + unit;
  }
  if (!filled) return std::nullopt;
  return out;
}

}  // namespace qv
