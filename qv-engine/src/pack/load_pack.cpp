// The model-pack reader. Checks run in a fixed order (kinds, relations, procedures) and the first
// failure is the whole result: a pack is either complete or refused, never half loaded.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "num/float_text.hpp"
#include "pack/pack.hpp"
#include "py/py.hpp"
#include "text/text.hpp"

namespace qv {

namespace {

// A load step's value or the error that ends the load.
template <class T>
struct Loaded {
  // Empty exactly when the step failed. Callers test this member and not the text of `error`,
  // which a successful step leaves empty.
  std::optional<T> value;
  std::string error;
};

// T appears only in the return type and so cannot be deduced; each call has to name it, as in
// fail<Relation>(...).
template <class T>
Loaded<T> fail(std::string error) {
  return Loaded<T>{std::nullopt, std::move(error)};
}

// value_at returns a reference, so its absent case needs an object that outlives the call.
const Json kNull;

// The value at a key, JSON null when absent or when `object` is not an object.
const Json& value_at(const Json& object, std::string_view key) {
  // An absent key and a key holding JSON null look the same to the caller. Because the result is
  // never a null pointer, look-ups can be chained without a test in between; it refers into
  // `object` and is good only while that lives.
  const Json* v = object.is_object() ? object.find(key) : nullptr;
  return v ? *v : kNull;
}

// Only a JSON true or false counts: the number 1 or the string "true" gives the fallback.
bool bool_at(const Json& object, std::string_view key, bool fallback) {
  const Json& v = value_at(object, key);
  return v.is_bool() ? v.as_bool() : fallback;
}

// Reads the expression `value` describes into `out`; the reader's error when it describes none.
std::optional<std::string> read_expr(const Json& value, NumExpr& out) {
  // `out` is assigned only on success. Callers often pass an element they have just emplaced,
  // which then still holds a default expression after an error; that does no harm because they
  // give up the whole enclosing object.
  NumExprRead read = numexpr_from_json(value);
  if (!read.ok()) return std::move(read.error);
  out = std::move(*read.expr);
  return std::nullopt;
}

// Reads a list of expressions into `out`; an error when `value` is not a list or an item is not
// an expression.
std::optional<std::string> read_expr_list(const Json& value, std::vector<NumExpr>& out) {
  // An absent key arrives here as JSON null and is refused too. So the expression lists of a
  // relation and its forms must be present even when empty, unlike the text lists, which may be
  // left out.
  if (!value.is_array()) return "expected a list";
  std::vector<NumExpr> exprs;
  exprs.reserve(value.as_array().size());
  for (const Json& item : value.as_array()) {
    // Each item is appended first and filled in place. The vector is local until the last item has
    // been read, so an error halfway leaves `out` as it was.
    if (auto error = read_expr(item, exprs.emplace_back())) return error;
  }
  out = std::move(exprs);
  return std::nullopt;
}

// "min" and "max": a whole-number literal that fits 64 bits keeps its digits as its text; any
// other finite number is written as Python writes the float.
std::optional<InputLimit> limit_at(const Json& object, std::string_view key) {
  const Json& v = value_at(object, key);
  if (!v.is_number()) return std::nullopt;
  // The integer reading comes first because a double would lose digits: 9007199254740993 becomes
  // 9007199254740992 as the number, while the text still shows the literal's value.
  if (std::optional<std::int64_t> n = v.as_int64()) {
    return InputLimit{static_cast<double>(*n), int_to_decimal(*n)};
  }
  std::optional<double> x = v.as_double();
  // A number with no finite double is treated as if no limit were given; it does not refuse the
  // pack.
  if (!x || !std::isfinite(*x)) return std::nullopt;
  return InputLimit{*x, float_repr(*x)};
}

// "min_length" and "max_length": digits only (no sign, fraction or exponent), within 64 bits.
std::optional<std::uint64_t> count_at(const Json& object, std::string_view key) {
  const Json& v = value_at(object, key);
  if (!v.is_number()) return std::nullopt;
  // Works on the literal's own characters, so 5.0 and 5e0 are no counts although their value is
  // whole. A minus sign fails the digit test below.
  std::string_view digits = v.number_text();
  if (!digits.empty() && digits[0] == '+') digits.remove_prefix(1);
  if (digits.empty()) return std::nullopt;
  for (char c : digits) {
    if (!text::is_ascii_digit(c)) return std::nullopt;
  }
  std::uint64_t n = 0;
  // from_chars reports overflow instead of wrapping: 18446744073709551615 is the largest count
  // read, and one more leaves the option empty.
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return n;
}

// Refuses the pack for a missing table or an unreadable exponent; the other fields of a kind fall
// back to empty or false.
Loaded<std::unordered_map<std::string, QuantityKind>> read_kinds(const Json& kinds) {
  using Kinds = std::unordered_map<std::string, QuantityKind>;
  if (!kinds.is_object()) return fail<Kinds>("no kinds");
  Kinds out;
  for (const auto& [name, entry] : kinds.as_object()) {
    QuantityKind kind;
    kind.name = name;
    std::vector<std::string> dim = text_list_at(entry, "dim");
    // Exponents go by position. A short list leaves the remaining places at their initial value,
    // and entries past kDimensionCount are ignored without being parsed.
    for (std::size_t i = 0; i < dim.size() && i < kDimensionCount; ++i) {
      std::optional<Rational> r = parse_rational(dim[i]);
      if (!r) return fail<Kinds>("bad dimension of " + name);
      kind.dim[i] = *r;
    }
    kind.unit = text_at(entry, "unit");
    kind.difference = bool_at(entry, "difference", false);
    out.insert_or_assign(name, std::move(kind));
  }
  return Loaded<Kinds>{std::move(out), {}};
}

// Takes the value as a JSON number or as a string holding a float. `relation_key` serves only the
// message for any other type; the two float messages carry no key.
Loaded<SymbolDefault> read_default(const Json& entry, const std::string& relation_key) {
  SymbolDefault d;
  const Json& value = value_at(entry, "value");
  if (value.is_number()) {
    // When the conversion gives nothing, the literal's first character decides the sign: -1e999
    // becomes minus infinity and 1e999 plus infinity.
    std::optional<double> x = value.as_double();
    // A literal beyond the double range is infinite, as the float reader would make it.
    d.value = x ? *x : (value.number_text()[0] == '-' ? -std::numeric_limits<double>::infinity()
                                                       : std::numeric_limits<double>::infinity());
  } else if (value.is_string()) {
    // Trimming has to happen here because read_decimal_float accepts no white space. The local
    // `text` does not hide the namespace in its own initializer, since a name before :: is looked
    // up among namespaces and types only.
    std::string_view text = text::trim_white_space(value.as_string());
    if (text.empty()) return fail<SymbolDefault>("cannot parse float from empty string");
    std::optional<double> x = read_decimal_float(text);
    if (!x) return fail<SymbolDefault>("invalid float literal");
    d.value = *x;
  } else {
    return fail<SymbolDefault>(relation_key + ": bad default");
  }
  d.unit = text_at(entry, "unit");
  const Json& assumption = value_at(entry, "assumption");
  // Set only for a string, so that no assumption stays distinct from an empty one; text_at would
  // merge the two.
  if (assumption.is_string()) d.assumption = assumption.as_string();
  d.unless = text_list_at(entry, "unless");
  return Loaded<SymbolDefault>{std::move(d), {}};
}

// The order of the reads decides which error is reported when several parts are bad: alt,
// variants, form, terms, then bounded_terms.
Loaded<RelationForm> read_relation_form(const Json& entry) {
  RelationForm form;
  const Json& alt = value_at(entry, "alt");
  // "alt" and "variants" are optional, and a value of the wrong type counts as absent. An object
  // that is no expression still refuses the pack.
  if (alt.is_object()) {
    if (auto error = read_expr(alt, form.alt.emplace())) return fail<RelationForm>(std::move(*error));
  }
  const Json& variants = value_at(entry, "variants");
  if (variants.is_array()) {
    for (const Json& v : variants.as_array()) {
      if (auto error = read_expr(v, form.variants.emplace_back())) return fail<RelationForm>(std::move(*error));
    }
  }
  if (auto error = read_expr(value_at(entry, "form"), form.form)) return fail<RelationForm>(std::move(*error));
  if (auto error = read_expr_list(value_at(entry, "terms"), form.terms)) return fail<RelationForm>(std::move(*error));
  if (auto error = read_expr_list(value_at(entry, "bounded_terms"), form.bounded_terms)) {
    return fail<RelationForm>(std::move(*error));
  }
  return Loaded<RelationForm>{std::move(form), {}};
}

Loaded<Relation> read_relation(const Json& element) {
  Relation r;
  // Read ahead of the other texts because the error messages below begin with it.
  const std::string key = text_at(element, "key");
  const Json& symbols = value_at(element, "symbols");
  if (!symbols.is_object()) return fail<Relation>("no symbols");
  // "order" decides both which symbols are loaded and their sequence. An entry of "symbols" that
  // it does not name is skipped, and without "order" the relation has no symbols.
  for (const std::string& name : text_list_at(element, "order")) {
    const Json* entry = symbols.find(name);
    if (!entry) return fail<Relation>(key + ": no symbol " + name);
    SymbolSpec s;
    const Json& def = value_at(*entry, "default");
    // Anything but an object means no default, whereas an object whose value cannot be read
    // refuses the pack.
    if (def.is_object()) {
      Loaded<SymbolDefault> d = read_default(def, key);
      if (!d.value) return fail<Relation>(std::move(d.error));
      s.default_value = std::move(*d.value);
    }
    s.role = text_at(*entry, "role");
    // The assignment above has overwritten the member's initial "plain" with an empty text if the
    // field was absent, so the default is put back here. The same goes for `sign`.
    if (s.role.empty()) s.role = "plain";
    s.sign = text_at(*entry, "sign");
    if (s.sign.empty()) s.sign = "any";
    s.name = name;
    s.kind = text_at(*entry, "kind");
    s.desc = text_at(*entry, "desc");
    r.symbols.push_back(std::move(s));
  }
  const Json& forms = value_at(element, "forms");
  if (!forms.is_object()) return fail<Relation>("no forms");
  // Strict, unlike the text fields: each member must be an array and each element a readable form,
  // though an empty array is accepted.
  for (const auto& [form_key, list] : forms.as_object()) {
    if (!list.is_array()) return fail<Relation>("bad forms");
    std::vector<RelationForm> read_forms;
    for (const Json& f : list.as_array()) {
      Loaded<RelationForm> form = read_relation_form(f);
      if (!form.value) return fail<Relation>(std::move(form.error));
      read_forms.push_back(std::move(*form.value));
    }
    r.forms.insert_or_assign(form_key, std::move(read_forms));
  }
  r.key = key;
  r.name = text_at(element, "name");
  r.equation = text_at(element, "equation");
  r.lhs = text_at(element, "lhs");
  r.assumptions = text_list_at(element, "assumptions");
  r.requires_tags = text_list_at(element, "requires");
  r.excludes = text_list_at(element, "excludes");
  r.dimensions_consistent = bool_at(element, "dimensions_consistent", false);
  if (auto error = read_expr_list(value_at(element, "residual_terms"), r.residual_terms)) {
    return fail<Relation>(std::move(*error));
  }
  if (auto error = read_expr_list(value_at(element, "residual_bounded"), r.residual_bounded)) {
    return fail<Relation>(std::move(*error));
  }
  r.family = text_at(element, "family");
  r.examples = text_list_at(element, "examples");
  return Loaded<Relation>{std::move(r), {}};
}

// Returns a plain value because nothing here can fail: a missing or mistyped field reads as empty,
// absent or its default.
InputSpec read_input(const Json& element) {
  InputSpec spec;
  spec.symbol = text_at(element, "symbol");
  spec.kind = text_at(element, "kind");
  spec.meaning = text_at(element, "meaning");
  // The one flag whose fallback is true: an input is optional only when the pack says false.
  spec.required = bool_at(element, "required", true);
  spec.type = text_at(element, "type");
  spec.choices = text_list_at(element, "choices");
  spec.min = limit_at(element, "min");
  spec.max = limit_at(element, "max");
  spec.min_length = count_at(element, "min_length");
  spec.max_length = count_at(element, "max_length");
  return spec;
}

// Only an expression can refuse a procedure. Missing arrays read as empty, so a procedure without
// inputs, outputs, conditions or equations still loads.
Loaded<Procedure> read_procedure(const Json& element) {
  Procedure p;
  const Json& inputs = value_at(element, "inputs");
  if (inputs.is_array()) {
    for (const Json& i : inputs.as_array()) p.inputs.push_back(read_input(i));
  }
  const Json& outputs = value_at(element, "outputs");
  if (outputs.is_array()) {
    for (const Json& o : outputs.as_array()) {
      OutputSpec spec;
      const Json& expr = value_at(o, "expr");
      // Only null or an absent key means no formula. A value of any other type goes to the
      // expression reader, where a relation's "alt" would be skipped.
      if (!expr.is_null()) {
        if (auto error = read_expr(expr, spec.expr.emplace())) return fail<Procedure>(std::move(*error));
      }
      spec.symbol = text_at(o, "symbol");
      spec.kind = text_at(o, "kind");
      spec.meaning = text_at(o, "meaning");
      p.outputs.push_back(std::move(spec));
    }
  }
  const Json& conditions = value_at(element, "conditions");
  if (conditions.is_array()) {
    for (const Json& c : conditions.as_array()) {
      Condition cond;
      cond.text = text_at(c, "text");
      if (auto error = read_expr(value_at(c, "diff"), cond.diff)) return fail<Procedure>(std::move(*error));
      cond.op = text_at(c, "op");
      p.conditions.push_back(std::move(cond));
    }
  }
  const Json& equations = value_at(element, "equations");
  if (equations.is_array()) {
    for (const Json& e : equations.as_array()) {
      // The reference stays valid because nothing is appended to the vector until both sides have
      // been read.
      Equation& equation = p.equations.emplace_back();
      if (auto error = read_expr(value_at(e, "lhs"), equation.lhs)) return fail<Procedure>(std::move(*error));
      if (auto error = read_expr(value_at(e, "rhs"), equation.rhs)) return fail<Procedure>(std::move(*error));
    }
  }
  p.key = text_at(element, "key");
  p.name = text_at(element, "name");
  p.method = text_at(element, "method");
  p.primary = text_at(element, "primary");
  p.assumptions = text_list_at(element, "assumptions");
  p.structured_example = text_at(element, "structured_example");
  p.native = bool_at(element, "native", false);
  p.topic = text_at(element, "topic");
  p.keywords = text_list_at(element, "keywords");
  p.templates = text_list_at(element, "templates");
  p.questions = text_list_at(element, "questions");
  return Loaded<Procedure>{std::move(p), {}};
}

}  // namespace

std::string text_at(const Json& object, std::string_view key) {
  const Json& v = value_at(object, key);
  return v.is_string() ? v.as_string() : std::string();
}

// Elements that are no strings are dropped and the rest keep their order, so the result can be
// shorter than the array.
std::vector<std::string> text_list_at(const Json& object, std::string_view key) {
  std::vector<std::string> texts;
  const Json& v = value_at(object, key);
  if (!v.is_array()) return texts;
  for (const Json& item : v.as_array()) {
    if (item.is_string()) texts.push_back(item.as_string());
  }
  return texts;
}

// The pointer refers into the caller's vector and is lost when that vector reallocates or is
// destroyed.
const Procedure* find_procedure(const std::vector<Procedure>& procedures, std::string_view key) {
  for (const Procedure& p : procedures) {
    if (p.key == key) return &p;
  }
  return nullptr;
}

PackLoad load_pack(std::string_view text) {
  // A repeated key refuses the pack, so no entry can silently replace an earlier one.
  JsonParse parsed = json_parse(text, DuplicateKeys::Reject);
  if (!parsed.ok()) return PackLoad{std::nullopt, parsed.error.text()};
  // Refers into `parsed`, which lives until the return; the model takes copies of what it keeps.
  const Json& doc = *parsed.value;
  Model model;

  auto kinds = read_kinds(value_at(doc, "kinds"));
  if (!kinds.value) return PackLoad{std::nullopt, std::move(kinds.error)};
  model.kinds = std::move(*kinds.value);

  // The array is required but may be empty. "procedures" below may be missing altogether.
  const Json& relations = value_at(doc, "relations");
  if (!relations.is_array()) return PackLoad{std::nullopt, "no relations"};
  for (const Json& element : relations.as_array()) {
    Loaded<Relation> r = read_relation(element);
    if (!r.value) return PackLoad{std::nullopt, std::move(r.error)};
    model.relations.push_back(std::move(*r.value));
  }

  const Json& procedures = value_at(doc, "procedures");
  if (procedures.is_array()) {
    for (const Json& element : procedures.as_array()) {
      Loaded<Procedure> p = read_procedure(element);
      if (!p.value) return PackLoad{std::nullopt, std::move(p.error)};
      model.procedures.push_back(std::move(*p.value));
    }
  }

  const Json& labels = value_at(doc, "labels");
  if (labels.is_object()) {
    for (const auto& [phrase, value] : labels.as_object()) {
      // A label must be a pair [kind, role]. An entry of another shape is skipped without an
      // error, and a part that is no string becomes empty.
      if (!value.is_array() || value.as_array().size() != 2) continue;
      const Json& kind = value.as_array()[0];
      const Json& role = value.as_array()[1];
      model.labels.insert_or_assign(phrase, PhraseLabel{kind.is_string() ? kind.as_string() : std::string(),
                                                        role.is_string() ? role.as_string() : std::string()});
    }
  }

  model.model = text_at(doc, "model");
  model.distribution = text_at(doc, "distribution");
  model.version = text_at(doc, "version");
  model.terms = value_at(doc, "terms");
  const Json& forms = value_at(doc, "forms");
  if (forms.is_array()) model.forms = forms.as_array();
  return PackLoad{std::move(model), {}};
}

}  // namespace qv
