// Values written in a question: lists, the unit after a number, request inputs as JSON.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "ask/harmless_words_internal.hpp"
#include "ask/question_words_internal.hpp"
#include "ask/relative_numbers_internal.hpp"
#include "ask/stated_values_internal.hpp"
#include "ask/word_tables_internal.hpp"
#include "ask/words_internal.hpp"
#include "chars_internal.hpp"
#include "pack/pack.hpp"
#include "text/text.hpp"

namespace qv::ask {

namespace {

constexpr std::size_t kMaxListElements = 2000;
constexpr int kMaxListDepth = 3;

// An array of numbers or such arrays, at most `levels` levels of brackets.
bool is_stated_list(const Json& value, int levels) {
  if (!value.is_array() || levels == 0) return false;
  const Json::Array& items = value.as_array();
  if (items.size() > kMaxListElements) return false;
  return std::all_of(items.begin(), items.end(),
                     [&](const Json& item) { return item.is_number() || is_stated_list(item, levels - 1); });
}

// The lenient list reader: "[" at `pos`, numbers the float reader takes, trailing commas allowed.
std::optional<Json> read_lenient_list(std::string_view text, std::size_t& pos, int depth) {
  if (pos >= text.size() || text[pos] != '[' || depth > kMaxListDepth) return std::nullopt;
  ++pos;
  Json list = Json::array();
  const auto skip_space = [&] {
    while (pos < text.size()) {
      std::size_t next = pos;
      if (!text::is_white_space(text::decode_utf8_next(text, next))) return;
      pos = next;
    }
  };
  while (true) {
    skip_space();
    if (pos >= text.size()) return std::nullopt;
    if (text[pos] == ']') {
      ++pos;
      return list;
    }
    if (text[pos] == '[') {
      std::optional<Json> inner = read_lenient_list(text, pos, depth + 1);
      if (!inner) return std::nullopt;
      list.push_back(std::move(*inner));
    } else {
      const std::size_t start = pos;
      while (pos < text.size() && std::string_view("0123456789+-.eE").find(text[pos]) != std::string_view::npos) ++pos;
      const std::string_view run = text.substr(start, pos - start);
      const std::optional<double> x = read_decimal_float(run);
      if (!x || !std::isfinite(*x)) return std::nullopt;
      // A number below the float range keeps its literal, for the refusal that quotes it.
      std::optional<Json> literal;
      if ((*x == 0.0 || std::fpclassify(*x) == FP_SUBNORMAL) && text::written_nonzero(run))
        literal = Json::number_literal(run.starts_with('+') ? run.substr(1) : run);
      list.push_back(literal ? std::move(*literal) : Json::number(*x));
    }
    if (list.as_array().size() > kMaxListElements) return std::nullopt;
    skip_space();
    if (pos >= text.size()) return std::nullopt;
    if (text[pos] == ',') {
      ++pos;
    } else if (text[pos] == ']') {
      ++pos;
      return list;
    } else {
      return std::nullopt;
    }
  }
}

constexpr std::string_view kUnitPunctuation = "/^*()\u00B0%-";

// The ASCII form of a superscript sign or digit ("s⁻¹", "m²"); nothing for other characters.
std::optional<char> superscript_ascii(char32_t c) {
  switch (c) {
    case U'\u207B': return '-';
    case U'\u207A': return '+';
    case U'\u2070': return '0';
    case U'\u00B9': return '1';
    case U'\u00B2': return '2';
    case U'\u00B3': return '3';
    default: break;
  }
  if (c >= U'\u2074' && c <= U'\u2079') return static_cast<char>('4' + (c - U'\u2074'));
  return std::nullopt;
}

// A token made only of superscript signs and digits.
bool is_superscript_token(const Token& t) {
  if (t.kind != TokenKind::Punct || t.written.empty()) return false;
  std::size_t pos = 0;
  while (pos < t.written.size())
    if (!superscript_ascii(text::decode_utf8_next(t.written, pos))) return false;
  return true;
}

bool is_unit_punctuation(const Token& t) {
  return t.kind == TokenKind::Punct && (kUnitPunctuation.find(t.written) != std::string_view::npos || is_superscript_token(t));
}

// Whether one factor of a unit, as written, carries an exponent: "^2", "⁻¹", or a minus sign and
// digits right after a unit name or a closing parenthesis ("s-1", "(mol/L)-1").
bool has_exponent(std::string_view factor) {
  std::size_t pos = 0;
  char32_t before = 0;
  while (pos < factor.size()) {
    const char32_t c = text::decode_utf8_next(factor, pos);
    if (c == U'^' || superscript_ascii(c)) return true;
    if (c == U'-' && pos < factor.size() && text::is_ascii_digit(static_cast<unsigned char>(factor[pos])) &&
        (before == U')' || (before < 0x80 && text::is_ascii_letter(static_cast<char>(before)))))
      return true;
    before = c;
  }
  return false;
}

// Molar concentrations written the chemist's way: the letter M alone (or after the prefix m) as a
// unit factor stands for mol/L.
std::optional<std::string> molar_as_mol_per_litre(std::string_view text) {
  if (text == "M") return "mol/L";
  if (text == "mM") return "mmol/L";
  std::string out;
  bool replaced = false;
  for (std::size_t k = 0; k < text.size();) {
    if (!text::is_ascii_letter(text[k])) {
      out.push_back(text[k++]);
      continue;
    }
    std::size_t end = k;
    while (end < text.size() && text::is_ascii_letter(text[end])) ++end;
    const std::string_view word = text.substr(k, end - k);
    if (word == "M" || word == "mM") {
      out += word == "M" ? "(mol/L)" : "(mmol/L)";
      replaced = true;
    } else {
      out += word;
    }
    k = end;
  }
  if (!replaced) return std::nullopt;
  return out;
}

// Rate constants per day are written "d^-1" and "1/d": the factor d alone is the day.
std::string day_as_named(std::string_view text) {
  std::string out;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const bool alone = text[k] == 'd' && (k == 0 || !text::is_ascii_letter(text[k - 1])) &&
                       (k + 1 == text.size() || !text::is_ascii_letter(text[k + 1]));
    if (alone) {
      out += "day";
    } else {
      out.push_back(text[k]);
    }
  }
  return out;
}

// "J/(g*°C)": a degree Celsius inside a compound unit is a step of temperature, the size of a kelvin;
// only standing alone is it a temperature, shifted from the kelvin.
std::string celsius_degree_as_kelvin(std::string out) {
  if (out == "\u00B0C" || out == "(\u00B0C)" || out == "degC" || out == "(degC)") return out;
  for (std::string_view name : {std::string_view("\u00B0C"), std::string_view("degC")})
    for (std::size_t at = out.find(name); at != std::string::npos; at = out.find(name, at + 1)) out.replace(at, name.size(), "K");
  return out;
}

// Units of time, volume and mass spelled out as words ("5.0 minutes", "250 milliliters"): the unit
// reader's names.
struct SpelledUnit {
  std::string_view word;
  std::string_view name;
};
constexpr SpelledUnit kSpelledUnits[] = {
    {"second", "s"},        {"seconds", "s"},       {"sec", "s"},          {"secs", "s"},
    {"minute", "min"},      {"minutes", "min"},     {"mins", "min"},       {"hour", "h"},
    {"hours", "h"},         {"hr", "h"},            {"hrs", "h"},          {"days", "day"},
    {"liter", "L"},         {"liters", "L"},        {"litre", "L"},        {"litres", "L"},
    {"milliliter", "mL"},   {"milliliters", "mL"},  {"millilitre", "mL"},  {"millilitres", "mL"},
    {"gram", "g"},          {"grams", "g"},         {"kilogram", "kg"},    {"kilograms", "kg"},
    {"milligram", "mg"},    {"milligrams", "mg"}};

std::optional<std::string_view> spelled_unit(std::string_view text) {
  for (const SpelledUnit& u : kSpelledUnits)
    if (u.word == text) return u.name;
  return std::nullopt;
}

// A unit as chemists write it, in the unit reader's own notation: superscript exponents ("s⁻¹")
// and a minus sign with digits right after a name ("mol-1") become "^-1", a blank between two
// factors ("M^-1 s^-1") is a product, M (mM) stands for mol/L (mmol/L), and a degree Celsius in a
// compound unit for a kelvin; a unit spelled out as a word ("minutes") is its name.
std::string unit_reader_text(std::string_view written) {
  if (const std::optional<std::string_view> name = spelled_unit(written)) return std::string(*name);
  const std::vector<char32_t> c = decode_chars(written, written.size());
  std::string out;
  bool in_superscript = false;
  bool in_exponent = false;  // after "^" and its sign and digits
  for (std::size_t k = 0; k < c.size(); ++k) {
    if (const std::optional<char> ascii = superscript_ascii(c[k])) {
      if (!in_superscript && (out.empty() || out.back() != '^')) out.push_back('^');
      in_superscript = true;
      if (*ascii != '+') out.push_back(*ascii);
      continue;
    }
    // "M^-1s^-1": a factor written right after an exponent is a product.
    if ((in_superscript || in_exponent) && c[k] < 0x80 && text::is_ascii_letter(static_cast<char>(c[k])))
      out.push_back('*');
    in_superscript = false;
    if (c[k] == U'^') {
      in_exponent = true;
    } else if (!(c[k] == U'-' || c[k] == U'+' || text::is_ascii_digit(c[k]))) {
      in_exponent = false;
    }
    if (c[k] == U'-' && k > 0 && k + 1 < c.size() && text::is_ascii_digit(c[k + 1]) &&
        (c[k - 1] == U')' || (c[k - 1] < 0x80 && text::is_ascii_letter(static_cast<char>(c[k - 1]))))) {
      out += "^-";
      in_exponent = true;
      continue;
    }
    if (text::is_white_space(c[k])) {
      std::size_t next = k;
      while (next < c.size() && text::is_white_space(c[next])) ++next;
      if (!out.empty() && next < c.size() && std::string_view("*/(^").find(out.back()) == std::string_view::npos &&
          std::u32string_view(U"*/)^").find(c[next]) == std::u32string_view::npos)
        out.push_back('*');
      k = next - 1;
      continue;
    }
    text::append_utf8(out, c[k]);
  }
  // "/s" is "1/s".
  if (!out.empty() && out.front() == '/') out.insert(out.begin(), '1');
  out = day_as_named(out);
  out = celsius_degree_as_kelvin(out);
  if (std::optional<std::string> molar = molar_as_mol_per_litre(out)) return *molar;
  return out;
}

// A torr is 1/760 of a standard atmosphere.
constexpr double kTorrPerAtm = 760.0;
bool is_torr(std::string_view text) { return text == "torr" || text == "Torr"; }

// A degree Fahrenheit is 5/9 of a kelvin, and 0 °F is 459.67 of them below 0 K: T = (F + 459.67) × 5/9.
constexpr double kKelvinPerFahrenheit = 5.0 / 9.0;
constexpr double kFahrenheitZeroInKelvin = 459.67 * 5.0 / 9.0;
bool is_fahrenheit(std::string_view text) { return text == "\u00B0F" || text == "\u2109" || text == "degF"; }

// "0.20 m", "Kf = 1.86 °C/m": in a question of molality or of a freezing or boiling point, "m" after a
// number is the molal unit, mol/kg, as chemistry writes it, not the metre.
bool molal_context(const Tokens& tokens) {
  static constexpr auto kMolalWords = std::to_array<std::string_view>({
      "molal", "molality", "freezing", "boiling", "kf", "colligative", "cryoscopic", "ebullioscopic"});
  return std::any_of(tokens.begin(), tokens.end(), [](const Token& t) { return word_among(t, kMolalWords); });
}

// The unit a molal reading of `text` stands for, as the unit reader writes it: "m" is mol/kg, a
// temperature per "m" ("°C/m", "K/m") K·kg/mol; empty for any other text.
std::string_view molal_unit_text(std::string_view text) {
  if (text == "m") return "mol/kg";
  if (text == "\u00B0C/m" || text == "K/m" || text == "C/m") return "K*kg/mol";
  return {};
}

}  // namespace

namespace {

UnitParse parse_question_unit_uncached(std::string_view text) {
  UnitParse parsed = parse_unit(text);
  if (parsed.ok()) return parsed;
  if (is_torr(text)) {
    UnitParse atm = parse_unit("atm");
    if (atm.ok()) atm.value->scale /= kTorrPerAtm;
    return atm;
  }
  if (is_fahrenheit(text)) {
    UnitParse kelvin = parse_unit("K");
    if (kelvin.ok()) {
      kelvin.value->scale = kKelvinPerFahrenheit;
      kelvin.value->offset = kFahrenheitZeroInKelvin;
    }
    return kelvin;
  }
  if (const std::string reader = unit_reader_text(text); reader != text) {
    UnitParse again = parse_unit(reader);
    if (again.ok()) return again;
  }
  return parsed;
}

}  // namespace

// Every reading of a question tries the same few unit texts after each number ("g", "mol", "J/(g"):
// each is read once a thread, while the texts seen stay few.
UnitParse parse_question_unit(std::string_view text) {
  constexpr std::size_t kMaxRemembered = 4096;
  thread_local std::unordered_map<std::string, UnitParse> remembered;
  const std::string key(text);
  if (const auto found = remembered.find(key); found != remembered.end()) return found->second;
  if (remembered.size() >= kMaxRemembered) remembered.clear();
  return remembered.emplace(key, parse_question_unit_uncached(text)).first->second;
}

std::string stated_quantity_text(const Token& number, const UnitReading& unit, bool difference) {
  const std::string written = number.written + " ";
  // A molal "m" read as mol/kg, not as the metre its text parses as.
  if (const std::string_view molal = molal_unit_text(unit.text);
      !molal.empty() && unit.unit.exponents == parse_unit(molal).value->exponents)
    return written + std::string(molal);
  if (unit.text.find(' ') == std::string::npos && parse_unit(unit.text).ok()) return written + unit.text;
  if (const std::string reader = unit_reader_text(unit.text); parse_unit(reader).ok()) return written + reader;
  // The degree Fahrenheit has no name the unit reader knows: the same temperature in kelvins, and a
  // difference of temperatures without the offset.
  if (is_fahrenheit(unit.text)) {
    const double kelvin = number.value * unit.unit.scale + (difference ? 0.0 : unit.unit.offset);
    return std::isfinite(kelvin) && !below_float_range(number) ? Json::number(kelvin).number_text() + " K" : written + "K";
  }
  if (!is_torr(unit.text)) return written + unit.text;
  // The torr has no name the unit reader knows: the same pressure in pascals, converted exactly as
  // the question's unit reads it; in atmospheres when that overflows, and as written when even the
  // number does, or lies below the float range, so that the solver refuses the value and not its
  // unit.
  if (below_float_range(number)) return written + "Pa";
  const double si = number.value * unit.unit.scale;
  if (std::isfinite(si)) return Json::number(si).number_text() + " Pa";
  const double atm = number.value / kTorrPerAtm;
  if (std::isfinite(atm)) return Json::number(atm).number_text() + " atm";
  return written + "Pa";
}

std::optional<RawInput> read_stated_value(std::string_view text) {
  std::string trimmed(text::trim_white_space(text));
  if (trimmed.size() >= 2 && trimmed.front() == '(' && trimmed.back() == ')') {
    trimmed = "[" + trimmed.substr(1, trimmed.size() - 2) + "]";
  }
  std::optional<Json> value;
  if (JsonParse parsed = json_parse(trimmed); parsed.ok()) {
    value = std::move(parsed.value);
  } else {
    // Lists as people write them ("[+5, .5, 1e3]", "[1,2,3,]") are not JSON.
    std::size_t pos = 0;
    value = read_lenient_list(trimmed, pos, 0);
    if (value && pos != trimmed.size()) value.reset();
  }
  if (!value || !is_stated_list(*value, kMaxListDepth)) return std::nullopt;
  return RawInput::json(std::move(*value));
}

bool stated_values_close(const Json& a, const Json& b) {
  if (a.is_array() && b.is_array()) {
    const Json::Array& x = a.as_array();
    const Json::Array& y = b.as_array();
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i)
      if (!stated_values_close(x[i], y[i])) return false;
    return true;
  }
  const std::optional<double> x = finite_number(a);
  const std::optional<double> y = finite_number(b);
  if (!x || !y) return false;
  return std::fabs(*x - *y) <= std::max({std::fabs(*x), std::fabs(*y), 1e-300}) * 1e-9;
}

// The word at `position`, after a full stop and a blank, opens a new sentence: it is a symbol
// statement ("T = 298 K"), or it is capitalised, the sentence goes on after it and it is no unit
// ("A 2.0 L flask": "A" is an article first). A capitalised word that closes the question or a
// clause ("cooled to 300. K.", "300. K and"), or a unit that is no English word ("450. K at
// constant volume"), is the number's unit.
bool opens_sentence(const Tokens& tokens, std::size_t position) {
  const std::size_t next = position + 1;
  if (next < tokens.size() && (tokens[next].written == "=" || tokens[next].written == ":")) return true;
  const std::string& word = tokens[position].written;
  if (word.empty() || word.front() < 'A' || word.front() > 'Z') return false;
  if (next >= tokens.size()) return false;
  const Token& after = tokens[next];
  if (after.kind == TokenKind::Word && after.lower == "and") return false;
  if (after.kind == TokenKind::Punct && std::string_view(",.;?!").find(after.written) != std::string_view::npos)
    return false;
  return is_stop_word(tokens[position].lower) || !parse_question_unit(word).ok();
}

// "200. g": a number written with a closing decimal point (to show its significant figures) keeps
// the unit after it; the point is a token of its own, joined to the number. A point that ends a
// sentence keeps the next sentence's first word out of the unit ("n = 2. T = 298 K").
bool closing_decimal_point(const Tokens& tokens, std::size_t position) {
  const std::size_t dot = position + 1;
  if (dot + 1 >= tokens.size() || tokens[dot].kind != TokenKind::Punct || tokens[dot].written != "." ||
      tokens[dot].after_space || !tokens[dot + 1].after_space ||
      tokens[position].written.find_first_of(".eE") != std::string::npos)
    return false;
  // "27. °C": the degree sign opens the unit.
  if (tokens[dot + 1].written == "\u00B0") return true;
  return tokens[dot + 1].kind == TokenKind::Word && !opens_sentence(tokens, dot + 1);
}

namespace {

std::optional<UnitReading> read_unit_words_as_written(const Tokens& tokens, std::size_t position);

}  // namespace

std::optional<UnitReading> read_unit_words(const Tokens& tokens, std::size_t position) {
  std::optional<UnitReading> unit = read_unit_words_as_written(tokens, position);
  if (unit) {
    if (const std::string_view molal = molal_unit_text(unit->text); !molal.empty() && molal_context(tokens))
      unit->unit = *parse_unit(molal).value;
  }
  return unit;
}

namespace {

std::optional<UnitReading> read_unit_words_as_written(const Tokens& tokens, std::size_t position) {
  if (position < tokens.size() && tokens[position].kind == TokenKind::Number && closing_decimal_point(tokens, position)) {
    std::optional<UnitReading> unit = read_unit_words_as_written(tokens, position + 1);
    if (!unit || unit->token_count >= kMaxUnitTokens) return std::nullopt;
    ++unit->token_count;
    return unit;
  }
  std::optional<UnitReading> result;
  std::string text;
  std::size_t factor = std::string::npos;  // where a factor written after a blank starts in `text`
  std::size_t readable = 0;                // tokens of the longest run that reads as a unit
  for (std::size_t i = 1; i <= kMaxUnitTokens; ++i) {
    const std::size_t at = position + i;
    if (at >= tokens.size()) break;
    const Token& t = tokens[at];
    if (i >= 2 && t.after_space) {
      // "M^-1 s^-1", "L mol-1 s-1", "L^2 bar mol^-2": a word after a blank goes on with the unit
      // when all before it reads as a unit; the unit ends only on a factor with its own exponent.
      // Inside parentheses a blank only separates factors: "J/(g K)".
      const bool inside = std::count(text.begin(), text.end(), '(') > std::count(text.begin(), text.end(), ')');
      // "J g^-1 °C^-1": a degree sign opens a factor of its own.
      const bool degree = t.written == "\u00B0" && at + 1 < tokens.size() && tokens[at + 1].kind == TokenKind::Word &&
                          !tokens[at + 1].after_space;
      if ((t.kind != TokenKind::Word && !degree) || (readable != i - 1 && !inside)) break;
      text += ' ';
      if (!inside) factor = text.size();
    }
    if (t.kind == TokenKind::List) break;
    if (t.kind == TokenKind::Punct && !is_unit_punctuation(t)) break;
    // "1/s", "1/(M*s)" and "/s": a reciprocal unit opens with a 1 or a slash written against it.
    const bool reciprocal = at + 1 < tokens.size() && !tokens[at + 1].after_space &&
                            ((t.kind == TokenKind::Number && t.written == "1" && tokens[at + 1].written == "/") ||
                             (t.written == "/" && (tokens[at + 1].kind == TokenKind::Word || tokens[at + 1].written == "(")));
    if (i == 1 && !reciprocal &&
        (t.kind == TokenKind::Number || (t.kind == TokenKind::Punct && t.written != "%" && t.written != "\u00B0"))) {
      break;
    }
    text += t.written;
    const char last = text.back();
    if (last == '(' || last == '*' || last == '-' || last == '/' || last == '^') continue;
    UnitParse parsed = parse_question_unit(text);
    if (!parsed.ok()) continue;
    readable = i;
    if (factor == std::string::npos || has_exponent(std::string_view(text).substr(factor)))
      result = UnitReading{text, i, *parsed.value};
  }
  return result;
}

}  // namespace

namespace {

// The exponent written at `k` after "10" ("^-4", "^(3)", "⁻¹⁴"), and the index after it.
std::optional<std::pair<std::string, std::size_t>> exponent_at(const Tokens& tokens, std::size_t k) {
  const std::size_t n = tokens.size();
  std::string exponent;
  if (k < n && tokens[k].written == "^" && !tokens[k].after_space) {
    ++k;
    const bool braced = k < n && tokens[k].written == "(";
    if (braced) ++k;
    if (k < n && (tokens[k].written == "-" || tokens[k].written == "+")) exponent = tokens[k++].written;
    // "^(-5)": after the parenthesis the sign is the number's own.
    std::string_view digits = k < n ? std::string_view(tokens[k].written) : std::string_view();
    if (braced && exponent.empty() && !digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
      exponent = digits.front();
      digits.remove_prefix(1);
    }
    if (k >= n || tokens[k].kind != TokenKind::Number || digits.empty() ||
        digits.find_first_not_of("0123456789") != std::string_view::npos)
      return std::nullopt;
    exponent += digits;
    ++k;
    if (braced) {
      if (k >= n || tokens[k].written != ")") return std::nullopt;
      ++k;
    }
    return std::make_pair(exponent, k);
  }
  // Superscripts: one token a character.
  for (; k < n && !tokens[k].after_space && is_superscript_token(tokens[k]); ++k) {
    std::size_t pos = 0;
    while (pos < tokens[k].written.size()) exponent += *superscript_ascii(text::decode_utf8_next(tokens[k].written, pos));
  }
  const std::size_t digits = exponent.find_first_not_of("+-");
  if (digits == std::string::npos || exponent.find_first_of("+-", digits) != std::string::npos) return std::nullopt;
  return std::make_pair(exponent, k);
}

}  // namespace

Tokens join_powers_of_ten(const Tokens& tokens) {
  Tokens out;
  out.reserve(tokens.size());
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    const Token& t = tokens[k];
    const bool times = k + 2 < tokens.size() &&
                       (tokens[k + 1].written == "*" || tokens[k + 1].lower == "x") && tokens[k + 2].written == "10";
    if (t.kind == TokenKind::Number && t.written.find_first_of("eE") == std::string::npos && times) {
      if (const auto power = exponent_at(tokens, k + 3)) {
        Token joined = t;
        joined.written += "e" + power->first;
        joined.lower = joined.written;
        joined.value = read_decimal_float(joined.written).value_or(std::numeric_limits<double>::quiet_NaN());
        out.push_back(std::move(joined));
        k = power->second - 1;
        continue;
      }
    }
    if (t.lower.size() == 2 && t.lower == "t1" && k + 2 < tokens.size() && tokens[k + 1].written == "/" && tokens[k + 2].written == "2" &&
        !tokens[k + 1].after_space && !tokens[k + 2].after_space) {
      out.push_back(Token{"t_half", "t1/2", std::numeric_limits<double>::quiet_NaN(), t.after_space, TokenKind::Word});
      k += 2;
      continue;
    }
    out.push_back(t);
  }
  return out;
}

bool unit_exponent_digit(const Tokens& tokens, std::size_t position) {
  if (position == 0 || position >= tokens.size() || tokens[position].kind != TokenKind::Number) return false;
  const Token& before = tokens[position - 1];
  if (tokens[position].after_space) return false;
  if (before.written == "^" || is_superscript_token(before)) return true;
  if (before.written == "(" && position >= 2 && tokens[position - 2].written == "^") return true;
  if (before.written != "-" || before.after_space || position < 2) return false;
  const Token& base = tokens[position - 2];
  return base.written == "^" || base.written == ")" ||
         (base.kind == TokenKind::Word && parse_question_unit(base.written).ok());
}

std::vector<std::size_t> numbers_of_dimension(const Tokens& tokens, const UnitValue& dimension) {
  std::vector<std::size_t> at;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (tokens[k].kind != TokenKind::Number) continue;
    if (const std::optional<UnitReading> unit = read_unit_words(tokens, k); unit && same_dimension(unit->unit, dimension))
      at.push_back(k);
  }
  return at;
}

std::vector<std::size_t> molar_concentrations(const Tokens& tokens) {
  static const std::optional<UnitValue> molar = parse_unit("mol/L").value;
  return molar ? numbers_of_dimension(tokens, *molar) : std::vector<std::size_t>{};
}

std::size_t after_value(const Tokens& tokens, std::size_t position) {
  const std::optional<UnitReading> unit = read_unit_words(tokens, position);
  return position + 1 + (unit ? unit->token_count : 0);
}

bool standard_mark_after(const Tokens& tokens, std::size_t i) {
  return i + 1 < tokens.size() && tokens[i + 1].written == "\u00B0" && !tokens[i + 1].after_space;
}

bool unread_unit_after(const Tokens& tokens, std::size_t position, const std::optional<UnitReading>& unit) {
  const std::size_t start = position + 1 + (unit ? unit->token_count : 0);
  for (std::size_t k = start; k < tokens.size() && k < start + kMaxUnitTokens; ++k) {
    const Token& t = tokens[k];
    if (k > start && t.after_space) break;
    if (k == start && t.after_space && unit) {
      // Only a further factor written after a blank: a word with its own exponent.
      if (t.kind != TokenKind::Word) break;
    }
    if (t.kind == TokenKind::List || (t.kind == TokenKind::Punct && !is_unit_punctuation(t))) break;
    if (is_superscript_token(t) || unit_exponent_digit(tokens, k)) return true;
  }
  return false;
}

namespace {

// Whether a character is digit-like and of another script than ASCII: a full-width or Arabic-Indic
// digit, a subscript or superscript, a vulgar fraction.
bool foreign_digit(char32_t c) { return c >= 0x80 && text::has_numeric_value(c); }

bool all_ignorable(std::string_view text) {
  if (text.empty()) return false;
  for (std::size_t pos = 0; pos < text.size();)
    if (!text::is_default_ignorable(text::decode_utf8_next(text, pos))) return false;
  return true;
}

// The last character of another script with a numeric value in a word ("ⅲ" of "ⅲ0").
std::optional<std::string> foreign_numeral_in(std::string_view word) {
  std::optional<std::string> found;
  for (std::size_t pos = 0; pos < word.size();) {
    const std::size_t start = pos;
    if (foreign_digit(text::decode_utf8_next(word, pos))) found = std::string(word.substr(start, pos - start));
  }
  return found;
}

// "10^(", "3^", "10^( )": a power without its exponent is no number, nor is its base.
std::optional<std::string> unfinished_power(const Tokens& tokens, std::size_t position) {
  const std::size_t caret = position + 1;
  if (caret >= tokens.size() || tokens[caret].after_space || tokens[caret].written != "^") return std::nullopt;
  std::size_t k = caret + 1;
  const bool parenthesis = k < tokens.size() && tokens[k].written == "(";
  if (parenthesis) ++k;
  if (k < tokens.size() && tokens[k].kind == TokenKind::Number &&
      (!parenthesis || (k + 1 < tokens.size() && tokens[k + 1].written == ")")))
    return std::nullopt;
  std::size_t last = caret;
  while (last + 1 < tokens.size() && !tokens[last + 1].after_space && tokens[last + 1].kind == TokenKind::Punct &&
         !is_sentence_end(tokens[last + 1]) && tokens[last + 1].written != ",")
    ++last;
  return "the power '" + quoted_tokens(tokens, position, last) + "' is not finished";
}

// Marks that are no sentence's end between a number and a unit after them: "12… g", "12.0 -- g",
// "25.0. . . g". The number's unit is not read, so it is no bare number either.
constexpr std::string_view kMarksBeforeUnit[] = {"\u2026", "-", "\u2014", "\u2013", "."};

bool mark_before_unit(const Token& t) {
  return t.kind == TokenKind::Punct &&
         std::find(std::begin(kMarksBeforeUnit), std::end(kMarksBeforeUnit), t.written) != std::end(kMarksBeforeUnit);
}

std::optional<std::string> marks_before_unit(const Tokens& tokens, std::size_t position) {
  if (position + 2 >= tokens.size() || !mark_before_unit(tokens[position + 1]) || read_unit_words(tokens, position))
    return std::nullopt;
  std::size_t k = position + 1;
  std::size_t dots = 0;
  while (k < tokens.size() && k <= position + 4 && mark_before_unit(tokens[k])) {
    dots += tokens[k].written == ".";
    ++k;
  }
  // One point after a number ends a sentence ("n = 2. T = 298 K").
  if (k == position + 1 || (dots == 1 && k == position + 2) || k >= tokens.size() || tokens[k].kind != TokenKind::Word)
    return std::nullopt;
  const UnitParse unit = parse_question_unit(tokens[k].written);
  if (!unit.ok() || is_dimensionless(*unit.value)) return std::nullopt;
  return "the marks in '" + quoted_tokens(tokens, position, k) + "' are not read";
}

// The character a text box puts for one it cannot hold.
constexpr std::string_view kReplacementCharacter = "\uFFFD";

// A token that may stand within the text of one number, glued to its other pieces: digits, a point
// or comma, a sign, an exponent's "e", a character shown as nothing (the tokenizer leaves out those
// beside a number, so those left stand inside one) or the replacement character.
bool number_piece(const Token& t) {
  return t.kind == TokenKind::Number || all_ignorable(t.written) || t.written == kReplacementCharacter ||
         t.written == "." || t.written == "," || t.written == "-" || t.written == "+" || t.lower == "e";
}

// "U+200B": a character by its code point.
std::string code_point_name(char32_t c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string hex;
  for (int shift = 20; shift >= 0; shift -= 4)
    if (const unsigned digit = (c >> shift) & 0xFu; digit != 0 || !hex.empty() || shift < 16) hex += kHex[digit];
  return "U+" + hex;
}

// "0" U+200B ".010", "1" U+3164 "0.0 L", "6.8" U+2060 "e-4", "0.05" U+FFFD: a number glued to a
// character shown as nothing or to one the question box could not hold. No piece of it is a value;
// the doubt names the character by its code point.
std::optional<std::string> hidden_in_number(const Tokens& tokens, std::size_t position) {
  std::size_t first = position;
  while (first > 0 && !tokens[first].after_space && number_piece(tokens[first - 1])) --first;
  std::size_t last = position;
  while (last + 1 < tokens.size() && !tokens[last + 1].after_space && number_piece(tokens[last + 1])) ++last;
  // A point or comma that ends the run ends a sentence or a list.
  while (last > position && (tokens[last].written == "." || tokens[last].written == ",")) --last;
  std::optional<char32_t> hidden;
  for (std::size_t k = first; k <= last && !hidden; ++k) {
    std::size_t pos = 0;
    if (tokens[k].written == kReplacementCharacter || all_ignorable(tokens[k].written))
      hidden = text::decode_utf8_next(tokens[k].written, pos);
  }
  if (!hidden) return std::nullopt;
  const std::string quote = quoted_tokens(tokens, first, last);
  if (*hidden == 0xFFFD) return "a character of '" + quote + "' could not be read (" + code_point_name(0xFFFD) + ")";
  return "an invisible character (" + code_point_name(*hidden) + ") stands inside the number '" + quote + "'";
}

// "x 10^", "× 10⁻": the times sign and the ten of a power written after a number at `k`.
bool power_of_ten_at(const Tokens& tokens, std::size_t k) {
  if (k + 2 >= tokens.size() || !(tokens[k].written == "*" || tokens[k].lower == "x") || tokens[k + 1].written != "10")
    return false;
  const Token& after = tokens[k + 2];
  if (after.written == "^" || is_superscript_token(after)) return true;
  return !after.after_space && after.kind == TokenKind::Punct &&
         (after.written == "-" || after.written == "+" || after.written == "(");
}

// "0,10 M", "1,250 g": numbers glued by a comma are one number, with a decimal comma or a thousands
// separator, which the reader cannot tell apart; locants ("1,2-dichloroethane") are no such number.
std::optional<std::string> comma_glued_number(const Tokens& tokens, std::size_t position) {
  const auto glued = [&](std::size_t comma) {
    return comma + 1 < tokens.size() && comma > 0 && tokens[comma].written == "," && !tokens[comma].after_space &&
           !tokens[comma + 1].after_space && tokens[comma - 1].kind == TokenKind::Number &&
           tokens[comma + 1].kind == TokenKind::Number;
  };
  std::size_t first = position;
  while (first >= 2 && glued(first - 1)) first -= 2;
  std::size_t last = position;
  while (glued(last + 1)) last += 2;
  if (first == last || part_of_a_name(tokens, first)) return std::nullopt;
  return "the reader does not read '" + quoted_tokens(tokens, first, last) +
         "' as a number: a comma between digits may be a decimal comma or a thousands separator";
}

}  // namespace

std::optional<std::string> cut_number_doubt(const Tokens& tokens, std::size_t position) {
  if (position >= tokens.size() || tokens[position].kind != TokenKind::Number) return std::nullopt;
  const Token& number = tokens[position];
  if (std::optional<std::string> sign = unread_sign_doubt(tokens, position)) return sign;
  if (std::optional<std::string> comma = comma_glued_number(tokens, position)) return comma;
  if (std::optional<std::string> hidden = hidden_in_number(tokens, position)) return hidden;
  // Characters shown as nothing ("6.8" U+200B "٥") hide nothing: the test looks through them.
  std::size_t after = position + 1;
  while (after < tokens.size() && !tokens[after].after_space && all_ignorable(tokens[after].written)) ++after;
  // "0.١": the point of a number whose digits after it are of another script.
  if (after + 1 < tokens.size() && tokens[after].written == "." && !tokens[after].after_space &&
      !tokens[after + 1].after_space && tokens[position].written.find('.') == std::string::npos) {
    const std::string& next = tokens[after + 1].written;
    std::size_t pos = 0;
    if (!next.empty() && foreign_digit(text::decode_utf8_next(next, pos)))
      return "the character '" + next.substr(0, pos) + "' after " + number.written + ". is not read as a digit";
  }
  if (after < tokens.size() && !tokens[after].after_space) {
    const std::string& next = tokens[after].written;
    std::size_t pos = 0;
    const char32_t c = next.empty() ? 0 : text::decode_utf8_next(next, pos);
    if (foreign_digit(c))
      return "the character '" + next.substr(0, pos) + "' after " + number.written + " is not read as a digit";
  }
  std::size_t before = position;
  while (before > 0 && !tokens[before].after_space && all_ignorable(tokens[before - 1].written)) --before;
  if (before > 0 && !tokens[before].after_space && !tokens[before - 1].written.empty()) {
    const std::string& word = tokens[before - 1].written;
    const text::Utf8Char c = text::decode_utf8_before(word, word.size(), text::Utf8Rules::StructureOnly);
    if (c.length > 0 && foreign_digit(c.code_point))
      return "the character '" + word.substr(word.size() - c.length) + "' before " + number.written +
             " is not read as a digit";
    // "ⅲ0.10": a word that took the number's front ("ⅲ0") with a numeral of another script.
    if (c.length > 0 && text::is_ascii_digit(c.code_point))
      if (const std::optional<std::string> numeral = foreign_numeral_in(word))
        return "the character '" + *numeral + "' before " + number.written + " is not read as a digit";
  }
  if (std::optional<std::string> power = unfinished_power(tokens, position)) return power;
  if (std::optional<std::string> marks = marks_before_unit(tokens, position)) return marks;
  if (power_of_ten_at(tokens, position + 1)) {
    std::size_t last = position + 3;
    while (last + 1 < tokens.size() && !tokens[last + 1].after_space && tokens[last + 1].kind != TokenKind::Word &&
           !is_sentence_end(tokens[last + 1]) && tokens[last + 1].written != ",")
      ++last;
    return "the power of ten in '" + quoted_tokens(tokens, position, last) + "' is not read";
  }
  return std::nullopt;
}

bool part_of_a_name(const Tokens& tokens, std::size_t position) {
  if (position >= tokens.size() || tokens[position].kind != TokenKind::Number) return false;
  const auto hyphen = [&](std::size_t k) {
    return k + 1 < tokens.size() && tokens[k].written == "-" && !tokens[k].after_space && !tokens[k + 1].after_space;
  };
  // "1,2-dibromoethane", "2-propanol": locants; "carbon-14": a mass number.
  std::size_t last = position;
  while (last + 2 < tokens.size() && tokens[last + 1].written == "," && !tokens[last + 1].after_space &&
         !tokens[last + 2].after_space && tokens[last + 2].kind == TokenKind::Number)
    last += 2;
  if ((hyphen(last + 1) && names_a_chemical(tokens, last + 2)) ||
      (position >= 2 && hyphen(position - 1) && names_a_chemical(tokens, position - 2)))
    return true;
  if (position < 3) return false;
  const Token& count = tokens[position];
  if (count.kind != TokenKind::Number || count.after_space || tokens[position - 1].written != ")" ||
      count.written.find_first_not_of("0123456789") != std::string::npos)
    return false;
  // Back to the group's "(" over words and counts written against each other.
  std::size_t k = position - 1;
  while (k > 0 && !tokens[k].after_space && tokens[k - 1].written != "(") {
    --k;
    if (tokens[k].kind != TokenKind::Word && tokens[k].kind != TokenKind::Number) return false;
  }
  if (k == 0 || tokens[k].after_space || k == position - 1) return false;
  const std::size_t open = k - 1;
  // "Ba(OH)2": a symbol before it; "(NH4)2SO4": the formula goes on after the count.
  const bool symbol_before = open > 0 && !tokens[open].after_space && tokens[open - 1].kind == TokenKind::Word;
  const bool formula_after = position + 1 < tokens.size() && !tokens[position + 1].after_space &&
                             tokens[position + 1].kind == TokenKind::Word;
  return symbol_before || formula_after;
}

bool below_float_range(const Token& number) {
  if (number.kind != TokenKind::Number) return false;
  if (std::fpclassify(number.value) == FP_SUBNORMAL) return true;
  return number.value == 0.0 && text::written_nonzero(number.written);
}

bool same_dimension(const UnitValue& a, const UnitValue& b) { return a.exponents == b.exponents; }

bool is_dimensionless(const std::array<Rational, kDimensionCount>& exponents) {
  return std::all_of(exponents.begin(), exponents.end(), [](const Rational& r) { return r.num == 0 && r.den == 1; });
}

bool is_dimensionless(const UnitValue& unit) { return is_dimensionless(unit.exponents); }

Json raw_input_to_json(const RawInput& input) {
  switch (input.form()) {
    case RawInput::Form::Text: return Json::string(input.as_text());
    case RawInput::Form::Int: return Json::integer(input.as_int());
    case RawInput::Form::Float: return Json::number(input.as_float());
    case RawInput::Form::Json: break;
  }
  return input.as_json();
}

}  // namespace qv::ask
