/*
 * Checks how load_pack turns a pack's JSON text into a Model or an error text. Most tests wrap a
 * few members into a minimal pack, load it through a helper that expects success or failure, and
 * compare the resulting fields or message. Two policies run through the cases. A missing relation
 * list, a malformed dimension or an unreadable expression stops the load, while many descriptive
 * fields of the wrong JSON type quietly fall back to a default or are dropped. The last test
 * covers the decimal float reader and white-space trimming on their own.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "pack/pack.hpp"
#include "text/text.hpp"

namespace qv {
namespace {

// A pack around the given members; kinds and relations default to empty.
std::string pack_with(const std::string& members, bool with_kinds = true, bool with_relations = true) {
  // The separator stays empty until a member has been written, so there is never a leading comma.
  // A test that brings its own "kinds" or "relations" must switch the default off, because a
  // repeated key is refused.
  std::string text = "{";
  std::string sep;
  if (with_kinds) text += "\"kinds\": {}", sep = ", ";
  if (with_relations) text += sep + "\"relations\": []", sep = ", ";
  if (!members.empty()) text += sep + members;
  return text + "}";
}

// A failed load is only a non-fatal failure and returns an empty Model, so callers assert
// container sizes before they index into them.
Model load_ok(const std::string& text) {
  PackLoad load = load_pack(text);
  EXPECT_TRUE(load.ok()) << load.error;
  return load.ok() ? std::move(*load.model) : Model{};
}

std::string load_error(const std::string& text) {
  PackLoad load = load_pack(text);
  EXPECT_FALSE(load.ok());
  return load.error;
}

TEST(LoadPack, ErrorsInCheckOrder) {
  struct Case {
    std::string text;
    std::string error;
  };
  const std::string good_relation =
      R"({"key": "r", "symbols": {"x": {}}, "order": ["x"], "forms": {"x": []}, "residual_terms": [], "residual_bounded": []})";
  // Many rows hold several faults, and the expected text shows which check comes first. The row
  // with the bad dimension also lacks relations, yet the dimension is reported, so kinds are read
  // before relations are looked for. Within a relation, symbols and their defaults come before
  // forms, and forms before the residual lists.
  const Case cases[] = {
      {"[1, 2]", "no kinds"},
      {R"({"relations": []})", "no kinds"},
      {R"({"kinds": [], "relations": []})", "no kinds"},
      {R"({"kinds": {"a": {"dim": ["x"]}}})", "bad dimension of a"},
      {R"({"kinds": {}})", "no relations"},
      {R"({"kinds": {}, "relations": {}})", "no relations"},
      // Relations come before procedures: a bad relation is reported even with a bad procedure.
      {R"({"kinds": {}, "relations": [{"key": "r"}], "procedures": [{"outputs": [{"expr": 3}]}]})", "no symbols"},
      {R"({"kinds": {}, "relations": [{"key": "r", "symbols": {}, "order": ["x"]}]})", "r: no symbol x"},
      {R"({"kinds": {}, "relations": [{"key": "r", "symbols": {"x": {"default": {"value": "abc"}}}, "order": ["x"]}]})",
       "invalid float literal"},
      {R"({"kinds": {}, "relations": [{"key": "r", "symbols": {"x": {"default": {"value": "  "}}}, "order": ["x"]}]})",
       "cannot parse float from empty string"},
      {R"({"kinds": {}, "relations": [{"key": "r", "symbols": {"x": {"default": {"value": true}}}, "order": ["x"]}]})",
       "r: bad default"},
      {R"({"kinds": {}, "relations": [{"key": "r", "symbols": {"x": {"default": {}}}, "order": ["x"]}]})",
       "r: bad default"},
      {R"({"kinds": {}, "relations": [{"key": "r", "symbols": {}}]})", "no forms"},
      {R"({"kinds": {}, "relations": [{"key": "r", "symbols": {}, "forms": {"x": {}}}]})", "bad forms"},
      {R"({"kinds": {}, "relations": [{"key": "r", "symbols": {}, "forms": {"x": [{"form": {"n": 1}}]}}]})",
       "expected a list"},
      {R"({"kinds": {}, "relations": [{"key": "r", "symbols": {}, "forms": {}}]})", "expected a list"},
      {R"({"kinds": {}, "relations": [{"key": "r", "symbols": {}, "forms": {}, "residual_terms": []}]})",
       "expected a list"},
  };
  for (const Case& c : cases) EXPECT_EQ(load_error(c.text), c.error) << c.text;
}

TEST(LoadPack, ExpressionErrorsAreTheReadersOwn) {
  // The expected messages are taken from the expression reader at run time, so the test demands
  // that load_pack pass them on unchanged without fixing their wording.
  const std::string reader_error = numexpr_from_json(Json::integer(3)).error;
  ASSERT_FALSE(reader_error.empty());
  // A missing expression must give the same error as an explicit null: below, the condition has no
  // "diff", the equation no "rhs" and the relation form no "form".
  const std::string null_error = numexpr_from_json(Json()).error;
  EXPECT_EQ(load_error(pack_with(R"("procedures": [{"outputs": [{"expr": 3}]}])")), reader_error);
  EXPECT_EQ(load_error(pack_with(R"("procedures": [{"conditions": [{"text": "x > 0", "op": ">"}]}])")), null_error);
  EXPECT_EQ(load_error(pack_with(R"("procedures": [{"equations": [{"lhs": {"n": 1}}]}])")), null_error);
  EXPECT_EQ(load_error(pack_with(
                R"("relations": [{"key": "r", "symbols": {}, "forms": {"x": [{"terms": [], "bounded_terms": []}]}}])",
                true, false)),
            null_error);
}

TEST(LoadPack, JsonFaultsCarryTheirPosition) {
  const std::string e = load_error("{\n  \"kinds\": {},\n  \"relations\": [] x");
  EXPECT_NE(e.find(" at line 3 column "), std::string::npos) << e;
  const std::string dup = load_error(R"({"kinds": {}, "kinds": {}, "relations": []})");
  EXPECT_NE(dup.find("duplicate key"), std::string::npos) << dup;
  EXPECT_NE(dup.find(" at line 1 column "), std::string::npos) << dup;
  // Repeated keys are refused at depth too, not just among the top-level members.
  const std::string nested = load_error(R"({"kinds": {"a": {"unit": "m", "unit": "s"}}, "relations": []})");
  EXPECT_NE(nested.find("duplicate key"), std::string::npos) << nested;
}

TEST(LoadPack, KindsAndTheirDimensions) {
  Model m = load_ok(pack_with(
      R"("kinds": {"a": {"dim": ["0", "1", "-2"], "unit": "m/s^2"},
                   "b": {"dim": ["1", "1", "1", "1", "1", "1", "1", "1", "x"]},
                   "c": {"unit": 5, "difference": "yes"},
                   "d": {"dim": ["1/2"], "difference": true},
                   "e": 7})",
      false));
  // Even "e", which is a number rather than an object, gets an entry.
  ASSERT_EQ(m.kinds.size(), 5u);
  const QuantityKind& a = m.kinds.at("a");
  EXPECT_EQ(a.name, "a");
  EXPECT_EQ(a.unit, "m/s^2");
  EXPECT_EQ(a.dim[1], (Rational{1, 1}));
  EXPECT_EQ(a.dim[2], (Rational{-2, 1}));
  // Three exponents were given, and the remaining places up to eight are filled with zero.
  for (std::size_t i = 3; i < 8; ++i) EXPECT_EQ(a.dim[i], (Rational{0, 1}));
  EXPECT_FALSE(a.difference);
  EXPECT_EQ(m.kinds.at("b").dim[7], (Rational{1, 1}));  // the ninth text is never read
  // A unit that isn't a string reads as empty, and a difference that isn't a boolean as false;
  // neither stops the load.
  EXPECT_EQ(m.kinds.at("c").unit, "");
  EXPECT_FALSE(m.kinds.at("c").difference);
  EXPECT_EQ(m.kinds.at("d").dim[0], (Rational{1, 2}));
  EXPECT_TRUE(m.kinds.at("d").difference);
  EXPECT_EQ(m.kinds.at("e").dim, (std::array<Rational, 8>{}));
}

TEST(LoadPack, ProcedureFieldsAndDefaults) {
  // The raw string needs its own delimiter because the structured example contains a parenthesis
  // followed by a quote, which would end a plain one.
  Model m = load_ok(pack_with(R"J("procedures": [
    {"key": "p", "name": "P", "method": "M", "primary": "y", "native": true, "extra": 1,
     "inputs": [{"symbol": "a", "kind": "mass", "meaning": "the mass", "type": "number"},
                {"symbol": "b", "required": "no", "choices": ["x", 2, "y"], "min": 2, "max": 0.5},
                {"symbol": "c", "type": "vector", "required": false, "min": 1e-5, "max": "3", "min_length": 2.0, "max_length": -1},
                {"symbol": "d", "type": "date", "min_length": 3, "max_length": 18446744073709551615, "min": 1e400},
                {"symbol": "e", "max_length": 18446744073709551616, "min": 9223372036854775808}],
     "outputs": [{"symbol": "y", "kind": "number", "meaning": "why", "expr": null},
                 {"symbol": "z", "expr": {"s": "a"}}],
     "conditions": [{"text": "a > 0", "diff": {"s": "a"}, "op": ">"}],
     "equations": [{"lhs": {"s": "y"}, "rhs": {"n": 1}}],
     "assumptions": ["one", 2, "two"], "structured_example": "solve('p', a=1)", "topic": "t / u",
     "keywords": "no", "templates": ["q1"], "questions": ["q1", "q2"]},
    {"key": "p", "name": "second"},
    "not an object"])J"));
  // Neither the repeated key nor the entry that isn't an object is dropped or refused.
  ASSERT_EQ(m.procedures.size(), 3u);
  const Procedure& p = m.procedures[0];
  EXPECT_EQ(p.key, "p");
  EXPECT_EQ(p.name, "P");
  EXPECT_EQ(p.method, "M");
  EXPECT_EQ(p.primary, "y");
  EXPECT_TRUE(p.native);
  ASSERT_EQ(p.inputs.size(), 5u);
  EXPECT_EQ(p.inputs[0].kind, "mass");
  EXPECT_EQ(p.inputs[0].meaning, "the mass");
  EXPECT_EQ(p.inputs[0].type.word(), "number");
  EXPECT_EQ(p.inputs[0].type.tag(), InputType::Number);
  EXPECT_EQ(p.inputs[1].type.word(), "");  // no type reads as a number
  EXPECT_EQ(p.inputs[1].type.tag(), InputType::Number);
  EXPECT_EQ(p.inputs[2].type.tag(), InputType::Vector);
  EXPECT_EQ(p.inputs[3].type.word(), "date");  // an unknown word loads and is refused only when typed
  EXPECT_EQ(p.inputs[3].type.tag(), InputType::Other);
  EXPECT_TRUE(p.inputs[0].required);
  EXPECT_FALSE(p.inputs[0].min);
  EXPECT_TRUE(p.inputs[1].required);  // a string is not a boolean
  // The number among the choices is skipped and the strings keep their order.
  EXPECT_EQ(p.inputs[1].choices, (std::vector<std::string>{"x", "y"}));
  ASSERT_TRUE(p.inputs[1].min && p.inputs[1].max);
  EXPECT_EQ(p.inputs[1].min->value, 2.0);
  EXPECT_EQ(p.inputs[1].min->text, "2");
  EXPECT_EQ(p.inputs[1].max->text, "0.5");
  EXPECT_FALSE(p.inputs[2].required);
  ASSERT_TRUE(p.inputs[2].min);
  // The text of a limit is rewritten from its value, not copied from the pack: 1e-5 becomes 1e-05,
  // while the integer 2 above stays "2" without a fraction.
  EXPECT_EQ(p.inputs[2].min->text, "1e-05");
  // A limit given as a string is ignored, even though "3" would read as a number.
  EXPECT_FALSE(p.inputs[2].max);
  // Lengths need a non-negative integer literal, so both 2.0 and -1 leave the length unset.
  EXPECT_FALSE(p.inputs[2].min_length);
  EXPECT_FALSE(p.inputs[2].max_length);
  EXPECT_EQ(p.inputs[3].min_length, 3u);
  // This is 2^64 - 1, the largest length that fits; the next input asks for 2^64 and ends up with
  // no maximum.
  EXPECT_EQ(p.inputs[3].max_length, 18446744073709551615u);
  EXPECT_FALSE(p.inputs[3].min);  // beyond the double range
  EXPECT_FALSE(p.inputs[4].max_length);
  ASSERT_TRUE(p.inputs[4].min);
  // 2^63 is one past int64, so the limit is held as a double and its text takes the float layout.
  EXPECT_EQ(p.inputs[4].min->text, "9.223372036854776e+18");
  ASSERT_EQ(p.outputs.size(), 2u);
  // For an output, a null expression means there is none; a condition or equation with a missing
  // expression fails the load.
  EXPECT_FALSE(p.outputs[0].expr);
  EXPECT_EQ(p.outputs[0].meaning, "why");
  EXPECT_TRUE(p.outputs[1].expr);
  EXPECT_EQ(p.conditions.size(), 1u);
  EXPECT_EQ(p.conditions[0].op, ">");
  EXPECT_EQ(p.equations.size(), 1u);
  EXPECT_EQ(p.assumptions, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(p.structured_example, "solve('p', a=1)");
  EXPECT_EQ(p.topic, "t / u");
  EXPECT_TRUE(p.keywords.empty());
  EXPECT_EQ(p.questions.size(), 2u);

  // The third entry was a plain string, so it shows the defaults of a procedure with no fields.
  const Procedure& bare = m.procedures[2];
  EXPECT_EQ(bare.key, "");
  EXPECT_FALSE(bare.native);
  EXPECT_TRUE(bare.inputs.empty() && bare.outputs.empty() && bare.conditions.empty());

  // Two procedures share the key "p", and the lookup returns the first. It goes by exact key, so
  // "P", which is only a name here, finds nothing.
  EXPECT_EQ(find_procedure(m.procedures, "p"), &m.procedures[0]);
  EXPECT_EQ(find_procedure(m.procedures, "P"), nullptr);
}

TEST(LoadPack, TopLevelLabelsTermsAndForms) {
  Model m = load_ok(pack_with(R"("model": "chem", "distribution": "d", "version": 3,
    "labels": {"a b": ["length", "radius"], "one": ["x"], "three": ["a", "b", "c"], "num": ["k", 5], "obj": {}},
    "terms": {"sign": ["x"]}, "forms": [{"q": "?"}, 1], "skipped": 5, "other": []
  )"));
  EXPECT_EQ(m.model, "chem");
  EXPECT_EQ(m.distribution, "d");
  // The version was given as a number, not a string, so it reads as empty.
  EXPECT_EQ(m.version, "");
  // Of the five labels only the two-element lists are kept; lists of one or three and the object
  // are dropped. In "num" the second element isn't a string, so the role is left empty.
  ASSERT_EQ(m.labels.size(), 2u);
  EXPECT_EQ(m.labels.at("a b").kind, "length");
  EXPECT_EQ(m.labels.at("a b").role, "radius");
  EXPECT_EQ(m.labels.at("num").kind, "k");
  EXPECT_EQ(m.labels.at("num").role, "");
  // Terms and forms are kept as plain JSON without a check of their shape, which is why the bare 1
  // survives as a form.
  EXPECT_EQ(m.terms.dump(), R"({"sign":["x"]})");
  ASSERT_EQ(m.forms.size(), 2u);
  EXPECT_EQ(m.forms[1].dump(), "1");
  EXPECT_FALSE(m.native);

  // The wrong container type counts as empty for these members, whereas for "kinds" and
  // "relations" it is an error.
  Model bare = load_ok(pack_with(R"("procedures": {}, "labels": [], "forms": {})"));
  EXPECT_TRUE(bare.procedures.empty());
  EXPECT_TRUE(bare.labels.empty());
  EXPECT_TRUE(bare.forms.empty());
  EXPECT_TRUE(bare.terms.is_null());
  Model text_terms = load_ok(pack_with(R"("terms": "words")"));
  EXPECT_EQ(text_terms.terms.dump(), R"("words")");
}

TEST(LoadPack, Relations) {
  Model m = load_ok(pack_with(R"("relations": [{
      "key": "ke", "name": "Kinetic energy", "equation": "E = m v^2 / 2", "lhs": "E", "family": "f",
      "assumptions": ["a"], "requires": ["r"], "excludes": ["x"], "examples": ["e"], "dimensions_consistent": true,
      "order": ["E", "m", "v"],
      "symbols": {"v": {"kind": "speed", "role": "", "sign": "nonnegative", "desc": "speed",
                        "default": {"value": " 2.5 ", "unit": "m/s", "assumption": "slow", "unless": ["fast"]}},
                  "m": {"kind": "mass", "default": {"value": 1e400}},
                  "E": {"kind": "energy", "role": "kinetic", "default": 3},
                  "unused": {"kind": "time"}},
      "forms": {"E": [{"form": {"s": "m"}, "alt": {"s": "v"}, "variants": 4, "terms": [{"s": "v"}], "bounded_terms": []}],
                "v": [{"form": {"s": "E"}, "alt": 1, "variants": [{"s": "m"}], "terms": [], "bounded_terms": [{"s": "m"}]}]},
      "residual_terms": [{"s": "E"}], "residual_bounded": []}])",
                              true, false));
  ASSERT_EQ(m.relations.size(), 1u);
  const Relation& r = m.relations[0];
  EXPECT_EQ(r.key, "ke");
  EXPECT_EQ(r.equation, "E = m v^2 / 2");
  EXPECT_EQ(r.requires_tags, (std::vector<std::string>{"r"}));
  EXPECT_TRUE(r.dimensions_consistent);
  // Symbols follow "order", not the order in the object: they are written v, m, E but come out E,
  // m, v. "unused" isn't listed in "order" and is left out.
  ASSERT_EQ(r.symbols.size(), 3u);
  EXPECT_EQ(r.symbols[0].name, "E");
  EXPECT_EQ(r.symbols[0].role, "kinetic");
  EXPECT_EQ(r.symbols[0].sign, "any");
  EXPECT_FALSE(r.symbols[0].default_value);  // not an object
  // An overflowing default becomes infinity, unlike an input limit of 1e400, which is dropped.
  EXPECT_TRUE(std::isinf(r.symbols[1].default_value->value));
  EXPECT_FALSE(r.symbols[1].default_value->assumption);
  const SymbolSpec& v = r.symbols[2];
  // An empty role reads as "plain", just as a missing sign reads as "any" above.
  EXPECT_EQ(v.role, "plain");
  EXPECT_EQ(v.sign, "nonnegative");
  EXPECT_EQ(v.desc, "speed");
  ASSERT_TRUE(v.default_value);
  // The default was the string " 2.5 ", so a value may come as text and the blanks around it are
  // ignored.
  EXPECT_EQ(v.default_value->value, 2.5);
  EXPECT_EQ(v.default_value->unit, "m/s");
  EXPECT_EQ(v.default_value->assumption, "slow");
  EXPECT_EQ(v.default_value->unless, (std::vector<std::string>{"fast"}));
  ASSERT_EQ(r.forms.size(), 2u);
  const RelationForm& fe = r.forms.at("E").at(0);
  EXPECT_TRUE(fe.alt);
  // "variants" was 4 rather than a list, which counts as no variants.
  EXPECT_TRUE(fe.variants.empty());
  EXPECT_EQ(fe.terms.size(), 1u);
  const RelationForm& fv = r.forms.at("v").at(0);
  // An "alt" of 1 is left out without an error, although a number given as an output's expression
  // fails the load.
  EXPECT_FALSE(fv.alt);
  EXPECT_EQ(fv.variants.size(), 1u);
  EXPECT_EQ(fv.bounded_terms.size(), 1u);
  EXPECT_EQ(r.residual_terms.size(), 1u);
}

TEST(LoadPack, DecimalFloatReader) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  // The whole text has to be a number: blanks, underscores, hex and unfinished exponents are
  // refused. Digits may be missing on one side of the point but not on both, so "5." and "+.5"
  // read while "." does not.
  const Case cases[] = {
      {"2.5", 2.5}, {"-3", -3.0}, {"+.5", 0.5}, {"5.", 5.0}, {"1e3", 1000.0}, {"1E-2", 0.01},
      {"inf", INFINITY}, {"-Infinity", -INFINITY}, {"", std::nullopt}, {".", std::nullopt},
      {"1e", std::nullopt}, {"1_000", std::nullopt}, {" 1", std::nullopt}, {"0x10", std::nullopt},
      {"1e+", std::nullopt}, {"--1", std::nullopt}, {"infinit", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(read_decimal_float(c.text), c.value) << c.text;
  // NaN never equals itself, so it can't be a row of the table above.
  EXPECT_TRUE(std::isnan(*read_decimal_float("NaN")));
  // Trimming knows Unicode white space: the ideographic space in front and the no-break space at
  // the end both go, and the blank between the letters stays.
  EXPECT_EQ(text::trim_white_space("\xE3\x80\x80 a b\t\xC2\xA0"), "a b");
  EXPECT_EQ(text::trim_white_space(" \n "), "");
}

}  // namespace
}  // namespace qv
