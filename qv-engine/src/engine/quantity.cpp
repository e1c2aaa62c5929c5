// Quantity references, quantity texts and the small lists and texts that solver messages show.
#include <cmath>
#include <string>
#include <utility>
#include <variant>

#include "engine/engine_internal.hpp"
#include "panic/panic.hpp"
#include "num/float_text.hpp"
#include "text/text.hpp"
#include "units/units.hpp"

namespace qv {

namespace {

std::string replace_all(std::string text, char from, char to) {
  for (char& c : text) {
    if (c == from) c = to;
  }
  return text;
}

// The one symbol that `pred` accepts, or nothing when none or several do.
template <class Pred>
std::optional<std::string> only_symbol(const std::vector<SymbolSpec>& symbols, Pred pred) {
  const SymbolSpec* found = nullptr;
  for (const SymbolSpec& s : symbols) {
    if (!pred(s)) continue;
    if (found) return std::nullopt;
    found = &s;
  }
  if (!found) return std::nullopt;
  return found->name;
}

std::size_t count_symbols(const std::vector<SymbolSpec>& symbols, std::string_view kind, std::string_view role) {
  std::size_t n = 0;
  for (const SymbolSpec& s : symbols) n += (s.kind == kind && s.role == role) ? 1 : 0;
  return n;
}

using text::is_ascii_digit;

// "an" before a vowel sound: "an amount", "an energy", but "a unit ..." and "a henry constant".
std::string with_article(const std::string& noun) {
  const bool vowel = !noun.empty() && std::string_view("aeiouAEIOU").find(noun[0]) != std::string_view::npos;
  const bool sounds_like_you = noun.starts_with("uni") || noun.starts_with("use") || noun.starts_with("usu") ||
                               noun.starts_with("uti") || noun.starts_with("eu");
  return (vowel && !sounds_like_you ? "an " : "a ") + noun;
}

}  // namespace

std::optional<std::string> resolve_quantity(const std::vector<SymbolSpec>& symbols, const Model& model,
                                            std::string_view reference) {
  for (const SymbolSpec& s : symbols) {
    if (s.name == reference) return s.name;
  }
  const std::string normal = replace_all(text::lower_case(text::trim_white_space(reference)), '_', ' ');

  if (const std::size_t slash = reference.find('/'); slash != std::string_view::npos) {
    const std::string_view kind = reference.substr(0, slash);
    std::string_view role = reference.substr(slash + 1);
    if (role.empty()) role = "plain";
    return only_symbol(symbols, [&](const SymbolSpec& s) { return s.kind == kind && s.role == role; });
  }

  const std::string as_kind = replace_all(normal, ' ', '_');
  if (auto by_kind = only_symbol(symbols, [&](const SymbolSpec& s) { return s.kind == as_kind; })) return by_kind;

  if (auto label = model.labels.find(normal); label != model.labels.end()) {
    const PhraseLabel& l = label->second;
    const std::size_t with_role = count_symbols(symbols, l.kind, l.role);
    if (with_role == 1) {
      return only_symbol(symbols, [&](const SymbolSpec& s) { return s.kind == l.kind && s.role == l.role; });
    }
    if (with_role > 1) return std::nullopt;
    return only_symbol(symbols, [&](const SymbolSpec& s) { return s.kind == l.kind; });
  }

  return only_symbol(symbols, [&](const SymbolSpec& s) { return !s.desc.empty() && text::lower_case(s.desc) == normal; });
}

std::optional<SplitQuantity> split_quantity(const RawInput& input, std::string_view default_unit) {
  switch (input.form()) {
    case RawInput::Form::Int:
      return SplitQuantity{static_cast<double>(input.as_int()), std::string(default_unit)};
    case RawInput::Form::Float:
      return SplitQuantity{input.as_float(), std::string(default_unit)};
    case RawInput::Form::Json:
      return std::nullopt;
    case RawInput::Form::Text:
      break;
  }
  const std::string& full = input.as_text();
  // Leading white space: trimming both ends and then finding where the kept text starts.
  const std::string_view kept = text::trim_white_space(full);
  if (kept.empty()) return std::nullopt;
  std::string_view text(full.data() + (kept.data() - full.data()), full.size() - (kept.data() - full.data()));
  // A minus sign as documents print it ("−92.2 kJ/mol", "–10 °C") is the minus of the number.
  std::string printed_minus;
  if (const std::size_t minus = text::printed_minus_length(text)) {
    printed_minus = "-" + std::string(text.substr(minus));
    text = printed_minus;
  }

  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t int_start = i;
  while (i < text.size() && is_ascii_digit(text[i])) ++i;
  if (i > int_start) {
    if (i < text.size() && text[i] == '.') {
      ++i;
      while (i < text.size() && is_ascii_digit(text[i])) ++i;
    }
  } else {
    if (i + 1 >= text.size() || text[i] != '.' || !is_ascii_digit(text[i + 1])) return std::nullopt;
    ++i;
    while (i < text.size() && is_ascii_digit(text[i])) ++i;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const std::size_t exponent_start = j;
    while (j < text.size() && is_ascii_digit(text[j])) ++j;
    if (j > exponent_start) i = j;
  }
  std::optional<double> number = read_decimal_float(text.substr(0, i));
  if (!number) return std::nullopt;
  const std::string_view unit = text::trim_white_space(text.substr(i));
  return SplitQuantity{*number, unit.empty() ? std::string(default_unit) : std::string(unit)};
}

SolveResult unreadable_quantity_message(std::string_view name, const RawInput& input, const QuantityKind& kind) {
  return solve_failure(Outcome::InvalidInput, "cannot read " + std::string(name) + "=" + raw_input_repr(input) +
                                                  ": give a number and a unit of " + display_name(kind.name) + " (e.g. '3 " +
                                                  kind.unit + "').");
}

std::variant<QuantityReading, SolveResult> read_quantity(std::string_view name, const RawInput& input,
                                                         const QuantityKind& kind) {
  std::optional<SplitQuantity> split = split_quantity(input, kind.unit);
  if (!split) return unreadable_quantity_message(name, input, kind);
  UnitParse unit = parse_unit(split->unit);
  if (!unit.ok()) return unreadable_quantity_message(name, input, kind);
  if (unit.value->exponents != kind.dim) {
    return solve_failure(Outcome::InvalidInput, std::string(name) + " is " + with_article(display_name(kind.name)) +
                                                    ": its unit must be like " + kind.unit + ", not '" + split->unit + "'.");
  }
  // The number as typed first: a subnormal one has already lost digits that a large unit would
  // seem to bring back (1e-322 GN/nm^2 is a normal number of pascals).
  if (std::optional<SolveResult> refusal = out_of_range_text(name, input, split->number, true)) return std::move(*refusal);
  const double scaled = split->number * unit.value->scale;
  // Judged before the offset: -273.15 degC is a zero temperature, not a number out of range.
  if (std::optional<SolveResult> refusal = out_of_range_text(name, input, scaled, true)) return std::move(*refusal);
  double si = scaled;
  if (!kind.difference) si = si + unit.value->offset;
  return QuantityReading{std::move(*split), si};
}

SolveResult too_small_refusal(std::string_view name, const RawInput& input, bool si) {
  return solve_failure(Outcome::InvalidInput, std::string(name) + "=" + raw_input_written_repr(input) +
                                                  " is too small: numbers below about 1e-308" +
                                                  (si ? " (in SI units)" : "") + " cannot be computed with.");
}

std::optional<SolveResult> out_of_range_text(std::string_view name, const RawInput& input, double value, bool si) {
  const std::string units = si ? " (in SI units)" : "";
  // A subnormal number keeps only a few significant bits, fewer than the digits it was written
  // with, so no answer computed from it could show the digits it claims; in whatever form it came.
  if (std::fpclassify(value) == FP_SUBNORMAL) return too_small_refusal(name, input, si);
  // A JSON number that lost its digits to the range (1e-400) is no zero either.
  if (!input.below_range_literal().empty()) return too_small_refusal(name, input, si);
  if (input.form() != RawInput::Form::Text) return std::nullopt;
  // "inf" and "nan" are numbers a plain input may be given as, and the procedure judges them; a
  // quantity's number is written in digits only.
  const std::string& text = input.as_text();
  if (!si && text.find_first_of("iInN") != std::string::npos) return std::nullopt;
  // A text holds only digits, so a value that is not finite is a number beyond the float range
  // (1e400, or 1e307 km^3 in m^3), not the "not positive" the procedure would call it.
  if (!std::isfinite(value)) {
    return solve_failure(Outcome::InvalidInput, std::string(name) + "=" + raw_input_repr(input) +
                                                    " is too large: numbers beyond about 1.8e308" + units +
                                                    " cannot be computed with.");
  }
  // Likewise a non-zero number that reads as 0 (1e-400) lost its digits to the range, and is not
  // the zero the procedure would refuse.
  if (value != 0.0 || !text::written_nonzero(text)) return std::nullopt;
  return too_small_refusal(name, input, si);
}

SolveResult too_small_entry_refusal(std::string_view name, const RawInput& input) {
  return solve_failure(Outcome::InvalidInput, std::string(name) + "=" + raw_input_written_repr(input) +
                                                  " holds a number that is too small: numbers below about 1e-308 "
                                                  "cannot be computed with.");
}

std::optional<SolveResult> subnormal_entry_refusal(std::string_view name, const RawInput& input, const InputValue& typed) {
  bool subnormal = false;
  const auto look = [&](double x) { subnormal = subnormal || std::fpclassify(x) == FP_SUBNORMAL; };
  if (const auto* numbers = std::get_if<InputNumbers>(&typed)) {
    for (double x : numbers->values) look(x);
  } else if (const auto* rows = std::get_if<InputRows>(&typed)) {
    for (const std::vector<double>& row : rows->rows) {
      for (double x : row) look(x);
    }
  } else if (const auto* edges = std::get_if<InputEdges>(&typed)) {
    for (const auto& edge : edges->edges) {
      if (edge.weight) look(*edge.weight);
    }
  }
  if (!subnormal) return std::nullopt;
  return too_small_entry_refusal(name, input);
}

void set_symbol_value(SymbolValues& values, std::string_view name, double value) {
  values.insert_or_assign(std::string(name), value);
}

const SymbolSpec* find_symbol(const std::vector<SymbolSpec>& symbols, std::string_view name) {
  for (const SymbolSpec& s : symbols) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

std::string display_name(std::string_view name) { return replace_all(std::string(name), '_', ' '); }

std::vector<std::string> display_names(const std::vector<std::string>& names) {
  std::vector<std::string> out;
  out.reserve(names.size());
  for (const std::string& n : names) out.push_back(display_name(n));
  return out;
}


std::vector<std::string> other_names(const std::vector<std::string>& names, std::optional<std::string_view> left_out) {
  std::vector<std::string> out;
  for (const std::string& n : names) {
    if (!left_out || n != *left_out) out.push_back(n);
  }
  return out;
}

std::vector<std::pair<std::string, double>> named_values(const std::vector<std::string>& names,
                                                         const SymbolValues& values) {
  std::vector<std::pair<std::string, double>> out;
  out.reserve(names.size());
  for (const std::string& n : names) {
    auto it = values.find(n);
    if (it == values.end()) panic("named_values: no value for " + n);
    out.emplace_back(n, it->second);
  }
  return out;
}

std::vector<std::string> value_texts(const std::vector<double>& values) {
  std::vector<std::string> out;
  out.reserve(values.size());
  for (double v : values) out.push_back(format_significant(v, 6));
  return out;
}

std::vector<std::string> needed_input_texts(const std::vector<std::string>& names,
                                            const std::vector<SymbolSpec>& symbols, const Model& model) {
  std::vector<std::string> out;
  out.reserve(names.size());
  for (const std::string& n : names) {
    const SymbolSpec* s = find_symbol(symbols, n);
    if (!s) panic("needed_input_texts: no symbol " + n);
    out.push_back(n + " (" + (s->desc.empty() ? s->kind : s->desc) + ", " + kind_unit_text(model, s->kind, NumberKind::PackKind) + ")");
  }
  return out;
}

std::vector<std::string> example_placeholders(const std::vector<SymbolSpec>& symbols, const Model& model,
                                              std::string_view left_out) {
  std::vector<std::string> out;
  for (const SymbolSpec& s : symbols) {
    if (s.name == left_out) continue;
    out.push_back(s.name + "='... " + kind_unit_text(model, s.kind, NumberKind::PackKind) + "'");
  }
  return out;
}

std::vector<SolvedValue> given_list(const std::vector<std::string>& names, const std::vector<SymbolSpec>& symbols,
                                    const Model& model, const SymbolValues& values,
                                    const std::unordered_map<std::string, std::string>& display_texts) {
  std::vector<SolvedValue> out;
  out.reserve(names.size());
  for (const std::string& n : names) {
    const SymbolSpec* s = find_symbol(symbols, n);
    auto v = values.find(n);
    if (v == values.end()) panic("given_list: no value for " + n);
    auto t = display_texts.find(n);
    out.push_back(SolvedValue{n, s ? kind_unit_text(model, s->kind, NumberKind::PackKind) : std::string(), v->second,
                              t == display_texts.end() ? std::string() : t->second});
  }
  return out;
}

}  // namespace qv
