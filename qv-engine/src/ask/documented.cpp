// Documented questions: the pack's worked questions read into templates whose value positions are
// learnt from the record and confirmed by its checks, and the matcher that reads a question's values
// out of such a template.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include "ask/documented_internal.hpp"
#include "ask/stated_values_internal.hpp"
#include "ask/words_internal.hpp"
#include "engine/engine.hpp"
#include "chars_internal.hpp"
#include "pack/pack.hpp"
#include "text/text.hpp"

namespace qv::ask {

namespace {

// Each entry is one or two lower-case words; an empty second word marks a phrase of one.
// strip_lead_in compares them with the lower-cased token and tries the table again after each hit,
// which is why "me" and "the" stand on their own: "give me the" goes away as three separate hits.
constexpr std::array<std::array<std::string_view, 2>, 19> kLeadInPhrases = {{
    {"please", ""}, {"can", "you"}, {"could", "you"}, {"what", "is"}, {"what", "are"},
    {"what's", ""}, {"whats", ""},  {"find", ""},     {"compute", ""}, {"calculate", ""},
    {"determine", ""}, {"evaluate", ""}, {"give", ""}, {"get", ""}, {"obtain", ""},
    {"tell", "me"}, {"work", "out"}, {"me", ""}, {"the", ""},
}};

// Bounds how many places of a record's "checks" array are visited. Entries that are skipped as
// malformed or not comparable count towards it too.
constexpr std::size_t kChecksRead = 32;
// Just under 2^53 (about 9.007e15), so a double within the limit holds its whole number exactly
// and fits a 64-bit integer.
constexpr double kWholeLimit = 9e15;

// The tolerance is a share of the larger magnitude, so 0 against 1e-12 fails: the difference is
// the whole of the larger value. The 1e-300 floor keeps that share from being zero when both are
// zero. Infinities and NaN are close to nothing, not even to themselves.
bool relatively_close(double x, double y, double tolerance) {
  if (!std::isfinite(x) || !std::isfinite(y)) return false;
  return std::fabs(x - y) <= std::max({std::fabs(x), std::fabs(y), 1e-300}) * tolerance;
}

// The tight comparison, for telling that a written number is the recorded one: it absorbs the
// rounding of a division or a unit conversion but not a difference in the digits a person would
// write.
bool close9(double x, double y) { return relatively_close(x, y, 1e-9); }

// Gives nothing for a value that is not a number, and also for a number with no finite double, so
// callers can compare and calculate without further tests.
std::optional<double> finite_double(const Json& value) {
  if (!value.is_number()) return std::nullopt;
  std::optional<double> x = value.as_double();
  if (!x || !std::isfinite(*x)) return std::nullopt;
  return x;
}

// A whole number of at most 9e15 in magnitude as an integer input.
std::optional<RawInput> whole_input(double x) {
  // The range is tested before the cast below, because converting a double that does not fit a
  // 64-bit integer is undefined in C++. A fraction such as 2.5 is refused, not rounded.
  if (!std::isfinite(x) || std::floor(x) != x || std::fabs(x) > kWholeLimit) return std::nullopt;
  return RawInput::integer(static_cast<std::int64_t>(x));
}

// The first character is passed over because a capital there may only mark the start of a
// sentence: "Volume" gives false, "kPa" gives true.
bool has_upper_after_first(std::string_view text) {
  std::size_t pos = 0;
  bool first = true;
  while (pos < text.size()) {
    const char32_t c = text::decode_utf8_next(text, pos);
    if (!first && text::is_unicode_uppercase(c)) return true;
    first = false;
  }
  return false;
}

// Words compared in their written case: short ones ("mL", "M") and ones with inner capitals.
bool is_case_sensitive_word(const Token& t) {
  // Stop words leave first, so a short one at the start of a sentence still matches its lower-case
  // form. Length is counted in characters, not bytes: "mL" has two and keeps its case, "mol" has
  // three and no inner capital and does not.
  if (t.kind != TokenKind::Word || is_stop_word(t.lower)) return false;
  return char_count(t.written) < 3 || has_upper_after_first(t.written);
}

// Lets same_words treat "[1, 2]" and "[1,2]" as one list. Bytes are copied in whole characters, so
// text outside ASCII comes through unchanged.
std::string without_white_space(std::string_view text) {
  std::string out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    if (!text::is_white_space(text::decode_utf8_next(text, pos))) out.append(text.substr(start, pos - start));
  }
  return out;
}

std::optional<Json> stated_list(std::string_view text) {
  std::optional<RawInput> list = read_stated_value(text);
  if (!list) return std::nullopt;
  return list->as_json();
}

// Levels met by following the first element down; an empty list counts as one.
std::size_t list_depth(const Json& list) {
  // [[1, 2], [3]] gives 2, [] gives 1 and a plain number gives 0. Since only first elements are
  // followed, [1, [2]] gives 1.
  std::size_t depth = 0;
  const Json* at = &list;
  while (at->is_array()) {
    ++depth;
    if (at->as_array().empty()) break;
    at = &at->as_array().front();
  }
  return depth;
}

// The text without its first and last characters.
std::string inner_text(std::string_view text) {
  // Works on decoded characters so that an outer character of several bytes is removed whole.
  // Writing the bound as k + 1 < size avoids unsigned wrap-around on empty text; text of two
  // characters or fewer gives an empty result.
  std::vector<char32_t> chars = decode_chars(text, text.size());
  std::string out;
  for (std::size_t k = 1; k + 1 < chars.size(); ++k) text::append_utf8(out, chars[k]);
  return out;
}

// Leading plus signs are dropped, a minus is put in front, and then each "--" pair cancels: "3"
// and "+3" become "-3", while "-3" becomes "--3" and then "3". The single minus in "1e-5" stays,
// giving "-1e-5".
std::string negated_text(std::string_view written) {
  std::size_t k = 0;
  while (k < written.size() && written[k] == '+') ++k;
  std::string text = "-" + std::string(written.substr(k));
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '-' && i + 1 < text.size() && text[i + 1] == '-') {
      ++i;
      continue;
    }
    out.push_back(text[i]);
  }
  return out;
}

using ListElementMode = SlotMode::ListElement;

// Null for a slot whose value is fixed by the record; callers use that to tell the two sources
// apart.
const SlotSource::Stated* stated_of(const ExampleSlot& slot) { return std::get_if<SlotSource::Stated>(&slot.source.source); }

// The value of one stated slot read from the question's token.
std::optional<RawInput> read_slot(const SlotMode& mode, const Token& q, const Token& t) {
  // The mode was learnt from the documented question, so it decides how the new token is read. A
  // number that below_float_range picks out is passed on as its written text, because its double
  // would not carry the value. A slot documented with an integer refuses 2.5 instead of rounding
  // it.
  if (const auto* m = std::get_if<SlotMode::Number>(&mode.mode)) {
    if (q.kind != TokenKind::Number || !std::isfinite(q.value)) return std::nullopt;
    if (below_float_range(q)) return RawInput::text(q.written);
    if (m->integer) return whole_input(q.value);
    return RawInput::floating(q.value);
  }
  // The record holds the fraction while the question writes the percentage, so 25 is bound as
  // 0.25.
  if (std::holds_alternative<SlotMode::Percent>(mode.mode)) {
    if (q.kind != TokenKind::Number || !std::isfinite(q.value)) return std::nullopt;
    if (below_float_range(q)) return RawInput::text(q.written);
    return RawInput::floating(q.value / 100.0);
  }
  if (const auto* m = std::get_if<SlotMode::Unit>(&mode.mode)) {
    if (q.kind != TokenKind::Number || !std::isfinite(q.value)) return std::nullopt;
    // The unit comes from the template, not from the question. That holds because the unit words
    // after a slot are flagged, and match_documented_example demands them in exactly the same
    // writing.
    UnitParse unit = parse_question_unit(m->unit);
    if (!unit.ok()) return std::nullopt;
    if (below_float_range(q)) return RawInput::text(stated_quantity_text(q, UnitReading{m->unit, 1, *unit.value}));
    // Scale first, then offset: with scale 1 and offset 273.15, a written 25 becomes 298.15. A
    // finite number may still overflow when scaled, hence the test that follows.
    const double si = q.value * unit.value->scale + unit.value->offset;
    if (!std::isfinite(si)) return std::nullopt;
    return RawInput::floating(si);
  }
  if (const auto* m = std::get_if<SlotMode::UnitText>(&mode.mode)) {
    // Keeps the value as text with its unit and converts nothing here. A slot learnt as negated
    // turns "3" with unit "m/s" into "-3 m/s". An empty unit leaves the token alone, which also
    // serves inputs that are a single word.
    std::string text = m->negated ? negated_text(q.written) : q.written;
    if (!m->unit.empty()) text += " " + m->unit;
    return RawInput::text(std::move(text));
  }
  if (const auto* m = std::get_if<SlotMode::ListElement>(&mode.mode)) {
    std::optional<Json> list = stated_list(q.written);
    // An index past the end, or an element that is not a finite number, refuses the reading.
    if (!list || m->index >= list->as_array().size()) return std::nullopt;
    std::optional<double> x = finite_double(list->as_array()[m->index]);
    if (!x) return std::nullopt;
    if (m->integer) return whole_input(*x);
    return RawInput::floating(*x);
  }
  // List and ListText: both tokens must be lists of one depth.
  if (t.kind != TokenKind::List || q.kind != TokenKind::List) return std::nullopt;
  // Depth is compared but length is not: a template with three values accepts five, while a flat
  // list does not stand in for a list of lists.
  std::optional<Json> expected = stated_list(t.written);
  std::optional<Json> found = stated_list(q.written);
  if (!expected || !found || list_depth(*expected) != list_depth(*found)) return std::nullopt;
  if (std::holds_alternative<SlotMode::List>(mode.mode)) return RawInput::json(std::move(*found));
  const auto& m = std::get<SlotMode::ListText>(mode.mode);
  // The outer characters come off in either case, and square brackets go back on when the record
  // wrote its text with them, so the bound text has the form the record uses: "[1, 2]" or "1, 2".
  std::string inner = inner_text(text::trim_white_space(q.written));
  if (m.bracketed) inner = "[" + inner + "]";
  return RawInput::text(std::move(inner));
}

// Unit words and words whose case carries meaning must be written identically, as "mW" and "MW"
// are different units. Others need the same kind and the same lower-case form. When that fails,
// two lists may still agree once their white space is ignored.
bool same_words(const Token& q, const Token& t, bool unit_word) {
  if (unit_word || is_case_sensitive_word(q) || is_case_sensitive_word(t)) {
    if (q.written == t.written) return true;
  } else if (q.kind == t.kind && q.lower == t.lower) {
    return true;
  }
  return q.kind == TokenKind::List && t.kind == TokenKind::List &&
         without_white_space(q.lower) == without_white_space(t.lower);
}

// The list positions at `position` that are slots must be free; the others must agree.
bool list_elements_agree(const Token& q, const Token& t, const std::set<std::size_t>& slot_indexes) {
  // With slot index 0 and the template [2, 5], the question [7, 5] agrees and [7, 6] does not.
  // Lengths must be equal, or an index would point at another quantity. A template element that is
  // not a number refuses the match even in a slot position.
  std::optional<Json> found = stated_list(q.written);
  std::optional<Json> expected = stated_list(t.written);
  if (!found || !expected) return false;
  const Json::Array& f = found->as_array();
  const Json::Array& e = expected->as_array();
  if (f.size() != e.size()) return false;
  for (std::size_t k = 0; k < e.size(); ++k) {
    if (!e[k].is_number()) return false;
    if (!slot_indexes.contains(k) && !stated_values_close(f[k], e[k])) return false;
  }
  return true;
}

// Text is tried as it stands first, so a list that has its brackets is not wrapped twice; "1, 2,
// 3" is then read as "[1, 2, 3]".
std::optional<Json> stated_or_bracketed(const std::string& text) {
  if (std::optional<Json> list = stated_list(text)) return list;
  return stated_list("[" + text + "]");
}

}  // namespace

// Both documented questions and their checks pass through here, so their token positions can be
// compared. "What is the pH?" loses "what is", then "the", then the question mark, leaving "pH".
TokenRange strip_lead_in(const Tokens& tokens) {
  std::size_t start = 0;
  bool stripped = true;
  while (stripped) {
    stripped = false;
    for (const auto& phrase : kLeadInPhrases) {
      const std::size_t n = phrase[1].empty() ? 1 : 2;
      // A phrase that would use up all remaining tokens is passed over, so the lead-in loop leaves
      // at least one token. This also keeps the subtraction from wrapping, since start stays below
      // the size, or at 0 for empty input.
      if (n >= tokens.size() - start) continue;
      bool same = true;
      for (std::size_t k = 0; k < n && same; ++k) {
        const Token& t = tokens[start + k];
        same = t.kind == TokenKind::Word && t.lower == phrase[k];
      }
      if (same) {
        start += n;
        stripped = true;
        break;
      }
    }
  }
  std::size_t end = tokens.size();
  // Runs of closing marks go one by one, and other punctuation stays. Text made only of such marks
  // gives an empty range.
  while (end > start && tokens[end - 1].kind == TokenKind::Punct &&
         (tokens[end - 1].written == "." || tokens[end - 1].written == "?" || tokens[end - 1].written == "!")) {
    --end;
  }
  return {start, end};
}

// Works in two passes: first each token is compared with the template, then the slots are read.
// The token counts must be equal, so the question has to come with its lead-in and closing marks
// stripped as the template's were.
std::optional<BoundInputs> match_documented_example(const DocumentedExample& example,
                                                    std::span<const Token> question) {
  const Tokens& tmpl = example.template_tokens;
  if (question.size() != tmpl.size()) return std::nullopt;
  // One position may carry several slots, because each of several inputs can take its own element
  // of the same list.
  std::map<std::size_t, std::vector<const ExampleSlot*>> slots_at;
  for (const ExampleSlot& slot : example.slots)
    if (const SlotSource::Stated* s = stated_of(slot)) slots_at[s->position].push_back(&slot);

  for (std::size_t i = 0; i < tmpl.size(); ++i) {
    const Token& q = question[i];
    const Token& t = tmpl[i];
    const auto at = slots_at.find(i);
    if (at != slots_at.end()) {
      // At a slot the token's kind must agree but its text is free; that freedom is what lets a
      // documented question take new values.
      if (q.kind != t.kind) return std::nullopt;
      std::set<std::size_t> element_indexes;
      bool elements = false;
      for (const ExampleSlot* slot : at->second) {
        if (const auto* m = std::get_if<ListElementMode>(&stated_of(*slot)->mode.mode)) {
          elements = true;
          element_indexes.insert(m->index);
        }
      }
      // List elements that belong to no slot are still part of the question's fixed wording, so
      // they have to keep the template's values.
      if (elements && !list_elements_agree(q, t, element_indexes)) return std::nullopt;
      continue;
    }
    const bool unit_word = i < example.unit_word_flags.size() && example.unit_word_flags[i];
    if (!same_words(q, t, unit_word)) return std::nullopt;
  }

  BoundInputs bound;
  // Inputs are bound in slot order. A fixed value is taken from the record without looking at the
  // question, because the pass above has already held the words outside the slots to the template.
  for (const ExampleSlot& slot : example.slots) {
    if (const auto* given = std::get_if<SlotSource::Given>(&slot.source.source)) {
      bound.emplace_back(slot.input, json_to_input(given->value));
      continue;
    }
    const SlotSource::Stated& s = *stated_of(slot);
    // The comparing loop never meets a slot placed beyond the template's end, so it is refused
    // here before either token is indexed.
    if (s.position >= question.size()) return std::nullopt;
    std::optional<RawInput> value = read_slot(s.mode, question[s.position], tmpl[s.position]);
    // One value that cannot be read refuses the whole match; a partial set of inputs is never
    // returned.
    if (!value) return std::nullopt;
    bound.emplace_back(slot.input, std::move(*value));
  }
  return bound;
}

std::vector<std::pair<std::string, std::string>> documented_written_inputs(const DocumentedExample& example,
                                                                           std::span<const Token> question,
                                                                           const BoundInputs& bound) {
  std::vector<std::pair<std::string, std::string>> written;
  for (const ExampleSlot& slot : example.slots) {
    const SlotSource::Stated* stated = stated_of(slot);
    // Only slots converted through a unit are of interest: there the bound value can differ from
    // what the question says.
    const auto* unit = stated ? std::get_if<SlotMode::Unit>(&stated->mode.mode) : nullptr;
    if (!unit || stated->position >= question.size()) continue;
    const std::string wording = question[stated->position].written + " " + unit->unit;
    for (const auto& [name, value] : bound) {
      // read_slot binds a unit slot as text only when the number is below the float range. The
      // user's wording is listed when that text differs from it; ordinary converted numbers are
      // not text and are passed over.
      if (name == slot.input && value.is_text() && value.as_text() != wording) written.emplace_back(name, wording);
    }
  }
  return written;
}

// Exact comparison with no tolerance. Arrays must agree in order, objects may list their members
// in any order.
bool json_same(const Json& a, const Json& b) {
  if (a.kind() != b.kind()) return false;
  if (a.is_array()) {
    const Json::Array& x = a.as_array();
    const Json::Array& y = b.as_array();
    if (x.size() != y.size()) return false;
    for (std::size_t k = 0; k < x.size(); ++k)
      if (!json_same(x[k], y[k])) return false;
    return true;
  }
  if (a.is_object()) {
    const Json::Object& x = a.as_object();
    const Json::Object& y = b.as_object();
    for (const Json::Member& m : x) {
      const Json* other = b.find(m.first);
      if (!other || !json_same(m.second, *other)) return false;
    }
    // The loop above finds members of the first object that are missing or different in the
    // second; this finds those that only the second has.
    return std::all_of(y.begin(), y.end(), [&](const Json::Member& m) { return a.find(m.first) != nullptr; });
  }
  return a == b;
}

// Equality for values that may be written in different ways, with the recorded value first. The
// formula flag applies to the top level only, and the recursive calls compare plain values.
bool slot_values_equal(const Json& expected, const Json& found, bool formula) {
  const auto as_number = [](const Json& v) {
    std::optional<double> x = v.is_number() ? v.as_double() : std::nullopt;
    // NaN stands for "no usable number", and relatively_close refuses it, so two unusable numbers
    // do not count as equal.
    return x && std::isfinite(*x) ? *x : std::nan("");
  };
  // A formula's values are objects whose "si" member holds the number. Only that member is
  // compared, so other members may differ.
  if (formula) {
    const Json* x = expected.is_object() ? expected.find("si") : nullptr;
    const Json* y = found.is_object() ? found.find("si") : nullptr;
    if (!x || !y || !finite_double(*x) || !finite_double(*y)) return false;
    return relatively_close(*finite_double(*x), *finite_double(*y), 1e-6);
  }
  if (expected.is_number()) {
    return found.is_number() && relatively_close(as_number(expected), as_number(found), 1e-6);
  }
  if (expected.is_string() && found.is_string()) {
    // Lists are tried before words, so "1, 2" equals "[1, 2]". When only one side reads as a list,
    // the comparison goes on token by token.
    std::optional<Json> x = stated_or_bracketed(expected.as_string());
    std::optional<Json> y = stated_or_bracketed(found.as_string());
    if (x && y) return slot_values_equal(*x, *y, false);
    const Tokens a = tokenize_text(expected.as_string());
    const Tokens b = tokenize_text(found.as_string());
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
      // Numbers are compared by value and all else as written: "2.50 atm" equals "2.5 atm", but a
      // change of case in the unit makes them differ.
      if (a[k].kind == TokenKind::Number && b[k].kind == TokenKind::Number) {
        if (!relatively_close(a[k].value, b[k].value, 1e-9)) return false;
      } else if (a[k].written != b[k].written) {
        return false;
      }
    }
    return true;
  }
  // A list may be text on one side and an array on the other, such as "1, 2, 3" and [1, 2, 3]. The
  // text is read into a list, and the sides keep their order in the recursive call.
  if ((expected.is_string() && found.is_array()) || (expected.is_array() && found.is_string())) {
    const Json& text = expected.is_string() ? expected : found;
    const Json& array = expected.is_string() ? found : expected;
    std::optional<Json> list = stated_or_bracketed(text.as_string());
    if (!list) return false;
    return expected.is_string() ? slot_values_equal(*list, array, false) : slot_values_equal(array, *list, false);
  }
  if (expected.is_array() && found.is_array()) {
    const Json::Array& x = expected.as_array();
    const Json::Array& y = found.as_array();
    if (x.size() != y.size()) return false;
    // Elements go back through this function, so numbers inside nested lists get the same
    // tolerance as single ones.
    for (std::size_t k = 0; k < x.size(); ++k)
      if (!slot_values_equal(x[k], y[k], false)) return false;
    return true;
  }
  // Booleans, nulls and objects arrive here, as do pairs of unlike kinds, which json_same refuses.
  return json_same(expected, found);
}

// ---------------------------------------------------------------------------------------------
// Reading a documented record

namespace {

// A possible reading of one token as one input, before ambiguity is settled. The element is set
// only for a number found inside a list, so that two inputs can share the list's position without
// clashing.
struct SlotCandidate {
  std::string input;
  std::size_t position;
  std::optional<std::size_t> element;
  SlotMode mode;
};

// A candidate that passed the ambiguity test; its input name is the key of the map that holds it.
struct PlacedSlot {
  std::size_t position;
  SlotMode mode;
};

// Null means the key names no relation of the model, and the record is then read as a procedure's.
// The pointer refers into the model and lasts only as long as its relations stay in place.
const Relation* find_formula(const Model& model, std::string_view key) {
  for (const Relation& r : model.relations)
    if (r.key == key) return &r;
  return nullptr;
}

// Null both for a name the formula lacks and for a symbol whose kind the model does not list.
const QuantityKind* symbol_kind(const Model& model, const Relation& formula, std::string_view name) {
  for (const SymbolSpec& s : formula.symbols) {
    if (s.name != name) continue;
    const auto kind = model.kinds.find(s.kind);
    return kind == model.kinds.end() ? nullptr : &kind->second;
  }
  return nullptr;
}

// A number written with unit words after it, in SI for a quantity of this kind; nothing when the
// unit does not fit the kind.
struct FormulaValue {
  double si;
  std::string unit;
};
std::optional<FormulaValue> formula_value(const Tokens& tokens, std::size_t position, const QuantityKind& kind) {
  const double x = tokens[position].value;
  // The unit's dimensions must equal those of the kind, so a number followed by a length unit is
  // never taken for a time.
  std::optional<UnitReading> unit = read_unit_words(tokens, position);
  if (unit && unit->unit.exponents == kind.dim) {
    // A difference takes the scale but not the offset: a rise of 25 °C is 25 kelvins, whereas a
    // temperature of 25 °C is 298.15.
    return FormulaValue{x * unit->unit.scale + (kind.difference ? 0.0 : unit->unit.offset), unit->text};
  }
  // A pure number needs no unit, so whatever words follow it are left out of the value.
  if (is_dimensionless(kind.dim)) return FormulaValue{x, ""};
  return std::nullopt;
}

void formula_candidates(const Model& model, const Relation& formula, const Tokens& tmpl, std::size_t i,
                        const std::string& name, const Json& value, std::vector<SlotCandidate>& out) {
  if (tmpl[i].kind != TokenKind::Number) return;
  const QuantityKind* kind = symbol_kind(model, formula, name);
  const Json* si = value.is_object() ? value.find("si") : nullptr;
  std::optional<double> e = si ? finite_double(*si) : std::nullopt;
  if (!kind || !e) return;
  std::optional<FormulaValue> v = formula_value(tmpl, i, *kind);
  if (!v) return;
  // The record may carry the opposite sign to the question, as when a deceleration of 3 m/s^2 is
  // recorded as -3. The same sign is tried first, so a zero gives one candidate, not two.
  if (close9(v->si, *e)) {
    out.push_back({name, i, std::nullopt, SlotMode{SlotMode::UnitText{v->unit, false}}});
  } else if (close9(-v->si, *e)) {
    out.push_back({name, i, std::nullopt, SlotMode{SlotMode::UnitText{v->unit, true}}});
  }
}

// Tests one token against one recorded input and adds a candidate for each way it can be that
// input. Ambiguity is not judged here; accepted_candidates does that once all pairs have been
// tried.
void procedure_candidates(const Tokens& tmpl, std::size_t i, const std::string& name, const Json& value,
                          std::vector<SlotCandidate>& out) {
  const Token& t = tmpl[i];
  if (t.kind == TokenKind::Word) {
    // A text input written as one word (a formula, an element): the word itself is the value.
    if (value.is_string() && text::trim_white_space(value.as_string()) == t.written)
      out.push_back({name, i, std::nullopt, SlotMode{SlotMode::UnitText{"", false}}});
    return;
  }
  if (t.kind == TokenKind::Number) {
    const double x = t.value;
    if (std::optional<double> e = finite_double(value)) {
      // The first reading that fits wins: plain number, then percentage, then unit. "25 °C"
      // recorded as 298.15 fails as 25, has no percent sign, and fits as 25 + 273.15. The integer
      // flag follows how the record writes its number, so that later questions are bound in the
      // same type.
      if (close9(x, *e)) {
        out.push_back({name, i, std::nullopt, SlotMode{SlotMode::Number{value.is_integer_literal()}}});
      } else if (i + 1 < tmpl.size() && tmpl[i + 1].written == "%" && close9(x / 100.0, *e)) {
        out.push_back({name, i, std::nullopt, SlotMode{SlotMode::Percent{}}});
      } else if (std::optional<UnitReading> unit = read_unit_words(tmpl, i);
                 unit && close9(x * unit->unit.scale + unit->unit.offset, *e)) {
        out.push_back({name, i, std::nullopt, SlotMode{SlotMode::Unit{unit->text}}});
      }
    } else if (value.is_string()) {
      const std::string_view s = text::trim_white_space(value.as_string());
      const Tokens words = tokenize_text(s);
      // For recorded text such as "2.5 atm", the leading number must be the one in the question.
      if (words.empty() || words[0].kind != TokenKind::Number || !close9(words[0].value, x)) return;
      const std::size_t at = s.find(words[0].written);
      if (at == std::string_view::npos) return;
      const std::string_view rest = text::trim_white_space(s.substr(at + words[0].written.size()));
      // Text with nothing after its number makes no candidate here; the unit is what ties the text
      // to the question's wording.
      if (rest.empty()) return;
      std::optional<UnitReading> unit = read_unit_words(tmpl, i);
      // The unit words must be the same text as in the record, not merely an equivalent unit,
      // because the bound text is rebuilt from them.
      if (unit && unit->text == rest) out.push_back({name, i, std::nullopt, SlotMode{SlotMode::UnitText{std::string(rest), false}}});
    }
    return;
  }
  if (t.kind != TokenKind::List) return;
  std::optional<Json> list = stated_list(t.written);
  if (!list) return;
  if (value.is_array()) {
    if (stated_values_close(*list, value)) out.push_back({name, i, std::nullopt, SlotMode{SlotMode::List{}}});
  } else if (value.is_string()) {
    const std::string_view s = text::trim_white_space(value.as_string());
    // Whether the record wrote brackets is remembered in the mode, so that read_slot can write a
    // new list in the same form.
    const bool bracketed = !s.empty() && s.front() == '[';
    std::optional<Json> expected = stated_list(bracketed ? std::string(s) : "[" + std::string(s) + "]");
    if (expected && stated_values_close(*list, *expected))
      out.push_back({name, i, std::nullopt, SlotMode{SlotMode::ListText{bracketed}}});
  } else if (std::optional<double> e = finite_double(value)) {
    const Json::Array& items = list->as_array();
    // Each equal element makes its own candidate. A value that stands twice in the list therefore
    // gives its input two candidates, and accepted_candidates drops it.
    for (std::size_t k = 0; k < items.size(); ++k) {
      std::optional<double> x = finite_double(items[k]);
      if (x && close9(*x, *e))
        out.push_back({name, i, k, SlotMode{SlotMode::ListElement{k, value.is_integer_literal()}}});
    }
  }
}

// A number after "^" is an exponent, as the 2 in "m^2", and not a value of the question.
bool after_caret(const Tokens& tokens, std::size_t i) { return i > 0 && tokens[i - 1].written == "^"; }

// Candidates that stand alone at their place, for their input, and whose token is written once.
std::map<std::string, PlacedSlot> accepted_candidates(const Tokens& tmpl, const std::vector<SlotCandidate>& candidates) {
  std::map<std::string, PlacedSlot> accepted;
  for (const SlotCandidate& c : candidates) {
    // The counts include the candidate itself, so 1 means it stands alone. Different elements of
    // one list do not clash, but a reading of the whole list clashes with a reading of any
    // element.
    const auto same_place = std::count_if(candidates.begin(), candidates.end(), [&](const SlotCandidate& o) {
      return o.position == c.position && (!o.element || !c.element || *o.element == *c.element);
    });
    const auto same_input = std::count_if(candidates.begin(), candidates.end(),
                                          [&](const SlotCandidate& o) { return o.input == c.input; });
    if (same_place != 1 || same_input != 1) continue;
    const Token& t = tmpl[c.position];
    bool repeated = false;
    for (std::size_t j = 0; j < tmpl.size() && !repeated; ++j) {
      if (j == c.position || after_caret(tmpl, j) || tmpl[j].kind == TokenKind::Punct) continue;
      // A value written in two places cannot be a slot: with "2 mol" and "2 L", a match on the
      // value alone does not show which 2 is meant. Exponents and punctuation are not counted as
      // repeats.
      repeated = tmpl[j].kind == t.kind && tmpl[j].lower == t.lower;
    }
    if (!repeated) accepted.emplace(c.input, PlacedSlot{c.position, c.mode});
  }
  return accepted;
}

// Compares the exact writing, so a change of case counts. Tokens beyond the shorter span are not
// reported; the caller has already required equal lengths.
std::vector<std::size_t> differing_positions(std::span<const Token> a, std::span<const Token> b) {
  std::vector<std::size_t> out;
  for (std::size_t k = 0; k < a.size() && k < b.size(); ++k)
    if (a[k].written != b[k].written) out.push_back(k);
  return out;
}

// Covers inputs that differ, that the check lacks and that the check adds. Both arguments must be
// objects.
std::set<std::string> changed_inputs(const Json& record_inputs, const Json& check_inputs, bool formula) {
  std::set<std::string> changed;
  for (const Json::Member& m : record_inputs.as_object()) {
    const Json* other = check_inputs.find(m.first);
    if (!other || !slot_values_equal(m.second, *other, formula)) changed.insert(m.first);
  }
  for (const Json::Member& m : check_inputs.as_object())
    if (!record_inputs.find(m.first)) changed.insert(m.first);
  return changed;
}

// The bound text of a formula slot in SI, as the formula's documented values are written.
std::optional<Json> formula_si(const Model& model, const Relation& formula, const std::string& name,
                               const RawInput& bound) {
  // Undoes read_slot for formulas: the bound text, such as "-3 m/s", is turned back into an object
  // with "si", which slot_values_equal can compare. The dimensions need no second test, as the
  // unit came from a candidate that passed it.
  const auto* kind = symbol_kind(model, formula, name);
  if (!kind || !bound.is_text()) return std::nullopt;
  const Tokens words = tokenize_text(bound.as_text());
  if (words.empty() || words[0].kind != TokenKind::Number) return std::nullopt;
  double si = words[0].value;
  if (std::optional<UnitReading> unit = read_unit_words(words, 0))
    si = si * unit->unit.scale + (kind->difference ? 0.0 : unit->unit.offset);
  Json object = Json::object();
  object.set("si", Json::number(si));
  return object;
}

// Tests whether reading the check's question through the learnt slots gives the check's own
// recorded inputs. A single name that is unchanged, absent or read to another value fails them
// all.
bool check_confirms_slots(const Model& model, const Relation* formula, const std::string& key,
                          const std::vector<std::string>& names, const std::map<std::string, PlacedSlot>& placed,
                          const std::set<std::string>& changed, const Tokens& entry, const Json& entry_inputs) {
  for (const std::string& name : names) {
    if (!changed.contains(name)) return false;
    const Json* expected = entry_inputs.find(name);
    if (!expected) return false;
    const PlacedSlot& slot = placed.at(name);
    // The check's tokens serve as both template and question, so the words agree by themselves and
    // only the reading of this one slot is tested.
    DocumentedExample one;
    one.template_tokens = entry;
    one.unit_word_flags.assign(entry.size(), false);
    one.outcome = std::string(outcome_word(Outcome::Solved));
    one.key = key;
    one.slots.push_back(ExampleSlot{name, SlotSource{SlotSource::Stated{slot.mode, slot.position}}});
    std::optional<BoundInputs> bound = match_documented_example(one, entry);
    if (!bound || bound->empty()) return false;
    const RawInput& value = bound->front().second;
    if (formula) {
      std::optional<Json> si = formula_si(model, *formula, name, value);
      if (!si || !slot_values_equal(*expected, *si, true)) return false;
    } else if (!slot_values_equal(*expected, raw_input_to_json(value), false)) {
      return false;
    }
  }
  return true;
}

// Being confirmed once is not enough if another check refutes the slot. A slot that no check
// touches is dropped as well, and its input then becomes a fixed value; an empty "checks" array
// therefore drops them all.
void keep_confirmed_slots(std::map<std::string, PlacedSlot>& placed, const std::set<std::string>& confirmed,
                          const std::set<std::string>& refuted) {
  std::erase_if(placed, [&](const auto& entry) {
    return !confirmed.contains(entry.first) || refuted.contains(entry.first);
  });
}

Tokens stripped_tokens(std::string_view text) {
  const Tokens all = tokenize_text(text);
  const TokenRange range = strip_lead_in(all);
  return Tokens(all.begin() + static_cast<std::ptrdiff_t>(range.start), all.begin() + static_cast<std::ptrdiff_t>(range.end));
}

}  // namespace

// Finds candidates, keeps the unambiguous ones, tests them against the checks, and then writes a
// slot for each recorded input.
std::optional<DocumentedExample> read_documented_examples(const Json& record, const Model& model) {
  const Json* q = record.find("q");
  if (!q || !q->is_string()) return std::nullopt;
  DocumentedExample example;
  example.template_tokens = stripped_tokens(q->as_string());
  const Tokens& tmpl = example.template_tokens;
  example.unit_word_flags.assign(tmpl.size(), false);
  const Json* outcome = record.find("outcome");
  example.outcome = outcome && outcome->is_string() ? outcome->as_string() : std::string();
  // A record with another outcome keeps only its template. Without slots it can match only a
  // question of the same wording.
  if (example.outcome != outcome_word(Outcome::Solved)) return example;

  const Json* key = record.find("key");
  const Json* inputs = record.find("inputs");
  if (!key || !key->is_string() || key->as_string().empty() || !inputs || !inputs->is_object()) return std::nullopt;
  example.key = key->as_string();
  const Relation* formula = find_formula(model, example.key);

  std::vector<SlotCandidate> candidates;
  for (std::size_t i = 0; i < tmpl.size(); ++i) {
    const bool word = tmpl[i].kind == TokenKind::Word && !formula;
    // Words are considered only for procedures, since a formula's inputs are numbers.
    if ((tmpl[i].kind != TokenKind::Number && tmpl[i].kind != TokenKind::List && !word) || after_caret(tmpl, i)) continue;
    for (const Json::Member& m : inputs->as_object()) {
      if (formula) {
        formula_candidates(model, *formula, tmpl, i, m.first, m.second, candidates);
      } else {
        procedure_candidates(tmpl, i, m.first, m.second, candidates);
      }
    }
  }
  std::map<std::string, PlacedSlot> placed = accepted_candidates(tmpl, candidates);

  if (const Json* checks = record.find("checks"); checks && checks->is_array()) {
    std::set<std::string> confirmed;
    std::set<std::string> refuted;
    const Json::Array& entries = checks->as_array();
    for (std::size_t c = 0; c < entries.size() && c < kChecksRead; ++c) {
      const Json* cq = entries[c].find("q");
      const Json* ci = entries[c].find("inputs");
      if (!cq || !cq->is_string() || !ci || !ci->is_object()) continue;
      const Tokens entry = stripped_tokens(cq->as_string());
      // A check phrased with another number of tokens cannot be lined up with the template, so it
      // neither confirms nor refutes.
      if (entry.size() != tmpl.size()) continue;
      const std::vector<std::size_t> differ = differing_positions(entry, tmpl);
      // With exactly one token changed, any change in the inputs can be put down to that token.
      if (differ.size() != 1) continue;
      std::vector<std::string> names;  // the accepted names at the one changed position
      for (const auto& [name, slot] : placed)
        if (slot.position == differ[0]) names.push_back(name);
      // The changed token belongs to no accepted slot, so this check says nothing about those that
      // were.
      if (names.empty()) continue;
      const std::set<std::string> changed = changed_inputs(*inputs, *ci, formula != nullptr);
      // The changed inputs must be just the ones read at the changed token. If altering one number
      // changes V1 and also T while only V1 is read there, the counts are 1 and 2 and the slot is
      // refuted.
      const bool confirms = names.size() == changed.size() &&
                            check_confirms_slots(model, formula, example.key, names, placed, changed, entry, *ci);
      // Names that share the position, such as elements of one list, are confirmed or refuted
      // together.
      for (const std::string& name : names) (confirms ? confirmed : refuted).insert(name);
    }
    keep_confirmed_slots(placed, confirmed, refuted);
  }

  // Slots follow the order of the record's inputs, and each input gets exactly one: read from the
  // question, or fixed.
  for (const Json::Member& m : inputs->as_object()) {
    const auto at = placed.find(m.first);
    if (at != placed.end()) {
      const PlacedSlot& slot = at->second;
      std::string unit;
      if (const auto* u = std::get_if<SlotMode::Unit>(&slot.mode.mode)) unit = u->unit;
      if (const auto* u = std::get_if<SlotMode::UnitText>(&slot.mode.mode)) unit = u->unit;
      if (!unit.empty()) {
        if (std::optional<UnitReading> words = read_unit_words(tmpl, slot.position)) {
          // Unit words start right after the number, hence k from 1. Flagging them makes the
          // matcher demand their exact writing, which read_slot relies on when it applies the
          // template's unit.
          for (std::size_t k = 1; k <= words->token_count && slot.position + k < tmpl.size(); ++k)
            example.unit_word_flags[slot.position + k] = true;
        }
      }
      example.slots.push_back(ExampleSlot{m.first, SlotSource{SlotSource::Stated{slot.mode, slot.position}}});
    } else if (formula) {
      const Json* si = m.second.is_object() ? m.second.find("si") : nullptr;
      // A formula's fixed value is bound as its bare "si" number, so a record without one cannot
      // be used at all.
      if (!si || !si->is_number()) return std::nullopt;
      example.slots.push_back(ExampleSlot{m.first, SlotSource{SlotSource::Given{*si}}});
    } else {
      // The whole recorded value is kept. Its words in the question are not a slot, so a matching
      // question has to state the same ones.
      example.slots.push_back(ExampleSlot{m.first, SlotSource{SlotSource::Given{m.second}}});
    }
  }
  if (const Json* target = record.find("target"); target && target->is_string()) example.target = target->as_string();
  return example;
}

}  // namespace qv::ask
