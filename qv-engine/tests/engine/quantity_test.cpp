/*
 * Checks how loosely written input becomes symbols, numbers and message texts, and how the last
 * answer to a figure request is remembered. The tests share a small model loaded from inline JSON
 * and symbols built by hand, so expected units can be read off the pack text. An ambiguous
 * reference must give nothing rather than a guess. The cache is state kept per thread, and its
 * test is one sequence in which later steps rely on what earlier stores left behind.
 */
#include <cmath>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/engine_internal.hpp"
#include "panic/panic.hpp"

namespace qv {
namespace {

// The label tension points at the kind force, which the pack does not define, so tests can reach a
// label without a matching symbol and a kind without a unit. A failed load gives an empty Model,
// as load.model is read only after ok().
Model lexicon_model() {
  PackLoad load = load_pack(R"({"kinds": {"temperature": {"unit": "K"}, "pressure": {"unit": "Pa"}, "volume": {"unit": "m^3"},
    "length": {"unit": "m"}, "temperature_initial": {"unit": "K"}},
    "relations": [], "labels": {"initial temperature": ["temperature", "initial"], "radius": ["length", "radius"],
    "distance": ["length", "plain"], "tension": ["force", "plain"]}})");
  return load.ok() ? std::move(*load.model) : Model{};
}

SymbolSpec sym(std::string name, std::string kind, std::string role = "plain", std::string desc = "") {
  SymbolSpec s;
  s.name = std::move(name);
  s.kind = std::move(kind);
  s.role = std::move(role);
  s.desc = std::move(desc);
  return s;
}

TEST(ResolveQuantity, Steps) {
  const Model m = lexicon_model();
  const std::vector<SymbolSpec> one_temperature = {sym("T", "temperature"), sym("p", "pressure"),
                                                   sym("V", "volume", "plain", "Gas Volume")};
  // T1 and T2 share a kind but not a role, and T2's description repeats the kind's name, which
  // settles the plain reference temperature. r and d agree in kind and role, so the label radius
  // cannot separate them.
  const std::vector<SymbolSpec> two_temperatures = {sym("T1", "temperature", "initial"),
                                                    sym("T2", "temperature", "final", "temperature"),
                                                    sym("Ti", "temperature_initial"), sym("r", "length", "radius"),
                                                    sym("d", "length", "radius")};
  struct Case {
    const std::vector<SymbolSpec>* symbols;
    const char* reference;
    std::optional<std::string> expected;
  };
  // Names match with case, so t does not find T, while kinds and descriptions ignore case, outer
  // blanks and the difference between space and underscore. The kind/role form is stricter:
  // Temperature/initial finds nothing although temperature/initial gives T1.
  const Case cases[] = {
      {&one_temperature, "T", "T"},
      {&one_temperature, "  Temperature\t", "T"},
      {&one_temperature, "gas volume", "V"},
      {&one_temperature, "GAS_VOLUME", "V"},
      {&one_temperature, "t", std::nullopt},
      {&two_temperatures, "temperature/initial", "T1"},
      {&two_temperatures, "temperature/", std::nullopt},      // role plain: none
      {&two_temperatures, "Temperature/initial", std::nullopt},
      {&two_temperatures, "Temperature_Initial", "Ti"},       // compared as the kind temperature_initial
      {&two_temperatures, "temperature", "T2"},               // two by kind, one by description
      {&two_temperatures, "initial temperature", "T1"},       // a label: kind and role
      {&two_temperatures, "radius", std::nullopt},            // a label matching two symbols alike
      {&two_temperatures, "distance", std::nullopt},          // label kind length, role plain: none; two by kind
      {&one_temperature, "tension", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(resolve_quantity(*c.symbols, m, c.reference), c.expected) << c.reference;

  const std::vector<SymbolSpec> one_length = {sym("L", "length", "wire_length", "radius")};
  EXPECT_EQ(resolve_quantity(one_length, m, "radius"), "L");  // no symbol in the role: the only one of the kind
  // A label that matches two symbols by kind and role gives none even when one matches by description.
  const std::vector<SymbolSpec> tied = {sym("a", "length", "radius", "radius"), sym("b", "length", "radius")};
  EXPECT_EQ(resolve_quantity(tied, m, "radius"), std::nullopt);
}

TEST(SplitQuantity, Texts) {
  struct Case {
    const char* text;
    std::optional<double> number;
    const char* unit;
  };
  // An exponent needs digits: 1e m splits into 1 and the unit e m. A missing unit becomes the
  // default K, and a dot needs a digit next to it, so .5 and 5. parse but . 5 does not. A number
  // past the double range becomes infinity instead of being refused.
  const Case cases[] = {
      {"  -2.5e3 kJ/mol ", -2500.0, "kJ/mol"},
      {"3", 3.0, "K"},
      {".5 m", 0.5, "m"},
      {"5. K", 5.0, "K"},
      {"1e m", 1.0, "e m"},
      {"1e+ m", 1.0, "e+ m"},
      {"+7E-1degC", 0.7, "degC"},
      {"\xE2\x80\x83 4 s", 4.0, "s"},
      {"kg", std::nullopt, ""},
      {"   ", std::nullopt, ""},
      {"", std::nullopt, ""},
      {"-", std::nullopt, ""},
      {". 5", std::nullopt, ""},
      {"1e400 K", INFINITY, "K"},
  };
  for (const Case& c : cases) {
    std::optional<SplitQuantity> q = split_quantity(RawInput::text(c.text), "K");
    ASSERT_EQ(q.has_value(), c.number.has_value()) << c.text;
    if (!q) continue;
    EXPECT_EQ(q->number, *c.number) << c.text;
    EXPECT_EQ(q->unit, c.unit) << c.text;
  }
  // Typed numbers carry no unit, so the default in the second argument applies; a JSON boolean or
  // a default-constructed Json gives no quantity.
  EXPECT_EQ(split_quantity(RawInput::integer(3), "Pa")->unit, "Pa");
  EXPECT_EQ(split_quantity(RawInput::floating(2.5), "Pa")->number, 2.5);
  EXPECT_FALSE(split_quantity(RawInput::json(Json::boolean(true)), "Pa"));
  EXPECT_FALSE(split_quantity(RawInput::json(Json()), "Pa"));
}

TEST(MessageHelpers, ListsAndTexts) {
  const Model m = lexicon_model();
  // F has a kind the model lacks, so its unit is empty while the punctuation around it stays, as
  // in F (force, ).
  const std::vector<SymbolSpec> symbols = {sym("T", "temperature"), sym("p", "pressure", "plain", "gas pressure"),
                                           sym("V", "volume"), sym("F", "force")};
  EXPECT_EQ(example_placeholders(symbols, m, "V"), (std::vector<std::string>{"T='... K'", "p='... Pa'", "F='... '"}));
  // The texts follow the order of the requested names, not of the symbols, and a symbol without a
  // description is shown by its kind.
  EXPECT_EQ(needed_input_texts({"p", "T", "F"}, symbols, m),
            (std::vector<std::string>{"p (gas pressure, Pa)", "T (temperature, K)", "F (force, )"}));
  EXPECT_THROW(needed_input_texts({"zz"}, symbols, m), Panic);
  EXPECT_EQ(display_names({"rate_constant", "T"}), (std::vector<std::string>{"rate constant", "T"}));
  EXPECT_EQ(other_names({"a", "b", "a"}, "a"), (std::vector<std::string>{"b"}));
  EXPECT_EQ(other_names({"a", "b"}, std::nullopt), (std::vector<std::string>{"a", "b"}));
  SymbolValues values;
  set_symbol_value(values, "T", 300.0);
  set_symbol_value(values, "p", 1.0);
  // Setting T again replaces 300 with 310 instead of adding an entry, so the size stays 2.
  set_symbol_value(values, "T", 310.0);
  EXPECT_EQ(values.size(), 2u);
  EXPECT_EQ(named_values({"p", "T"}, values), (std::vector<std::pair<std::string, double>>{{"p", 1.0}, {"T", 310.0}}));
  EXPECT_EQ(value_texts({1234567.0, 0.5, -0.0, NAN}), (std::vector<std::string>{"1.23457e+06", "0.5", "-0", "nan"}));
  EXPECT_EQ(kind_unit_text(m, "pressure", NumberKind::PackKind), "Pa");
  EXPECT_EQ(kind_unit_text(m, "number", NumberKind::PackKind), "");
  // The result points into the vector itself, so it lasts only as long as that element stays in
  // place.
  EXPECT_EQ(find_symbol(symbols, "V"), &symbols[2]);
  EXPECT_EQ(find_symbol(symbols, "v"), nullptr);
  // The lambda runs at once and adds zz to a copy, leaving values unchanged. zz has a value but no
  // symbol and no shown text, so it must still be listed, with an empty unit and text.
  std::vector<SolvedValue> given = given_list({"T", "zz"}, symbols, m, [&] {
    SymbolValues v = values;
    v["zz"] = 2.0;
    return v;
  }(), {{"T", "310 K"}});
  ASSERT_EQ(given.size(), 2u);
  EXPECT_EQ(given[0].unit, "K");
  EXPECT_EQ(given[0].text, "310 K");
  EXPECT_EQ(given[1].unit, "");
  EXPECT_EQ(given[1].value, 2.0);
  EXPECT_EQ(given[1].text, "");
}

// Puts the same number in the result and in its one given entry, so the cache test can check that
// nested data is kept too.
SolveResult solved(double value) {
  SolveResult r;
  r.outcome = Outcome::Solved;
  r.value = value;
  r.given.push_back(SolvedValue{"x", "m", value, ""});
  return r;
}

// A pack may define a kind named "number": relation messages name its unit, as relations read
// such symbols through it, while procedures (which read "number" inputs as plain numbers) show none.
TEST(KindUnitText, NumberKindOfAPack) {
  PackLoad load = load_pack(R"({"kinds": {"number": {"unit": "1"}, "pressure": {"unit": "Pa"}}, "relations": []})");
  ASSERT_TRUE(load.ok());
  const Model& m = *load.model;
  EXPECT_EQ(kind_unit_text(m, "number"), "");
  EXPECT_EQ(kind_unit_text(m, "number", NumberKind::PackKind), "1");
  EXPECT_EQ(kind_unit_text(m, "pressure"), "Pa");
  EXPECT_EQ(kind_unit_text(m, "area"), "");
  const std::vector<SymbolSpec> symbols = {sym("n", "number", "plain", "count"), sym("p", "pressure")};
  EXPECT_EQ(needed_input_texts({"n"}, symbols, m), (std::vector<std::string>{"n (count, 1)"}));
  EXPECT_EQ(example_placeholders(symbols, m, "p"), (std::vector<std::string>{"n='... 1'"}));
}

TEST(FigureCache, KeysAndRecords) {
  // figure asks for the same as compute, with its members in another order and an extra budget;
  // reordered changes the order inside inputs. The key takes key, inputs and target in that fixed
  // order but writes inputs as they stand, so the first two agree and the third differs.
  const Json compute = *json_parse(R"({"key": "k", "inputs": {"a": {"value": "1", "unit": "m"}, "b": 2}, "target": "y"})").value;
  const Json figure = *json_parse(R"({"budget": 5, "target": "y", "inputs": {"a": {"value": "1", "unit": "m"}, "b": 2}, "key": "k"})").value;
  const Json reordered = *json_parse(R"({"key": "k", "inputs": {"b": 2, "a": {"value": "1", "unit": "m"}}, "target": "y"})").value;
  EXPECT_EQ(figure_request_key(compute), R"(["k",{"a":{"value":"1","unit":"m"},"b":2},"y"])");
  EXPECT_EQ(figure_request_key(compute), figure_request_key(figure));
  EXPECT_NE(figure_request_key(compute), figure_request_key(reordered));
  EXPECT_EQ(figure_request_key(*json_parse(R"({"key": "k"})").value), R"(["k",null,null])");
  // A number keeps its written form, 1.50 rather than 1.5, so requests that spell it differently
  // get different keys.
  EXPECT_EQ(figure_request_key(*json_parse(R"({"key": "k", "inputs": {"x": 1.50}})").value), R"(["k",{"x":1.50},null])");

  FigureCache& cache = last_figure_cache();
  // Holds only if nothing run earlier on this thread has left a record.
  EXPECT_TRUE(cache.empty());
  cache.store(compute, solved(4.0), 123);
  std::optional<CachedAnswer> hit = cache.lookup(figure);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->result.value, 4.0);
  EXPECT_EQ(hit->result.given.size(), 1u);
  EXPECT_EQ(hit->work, 123u);
  EXPECT_TRUE(cache.lookup(figure));  // reading leaves the record
  EXPECT_FALSE(cache.lookup(reordered));

  // Another thread sees its own, empty cache.
  bool other_empty = false;
  // The lambda calls last_figure_cache() itself, since the captured cache would still be this
  // thread's object. other_empty is read after join(), so the two threads do not race on it.
  std::thread([&] { other_empty = last_figure_cache().empty() && !last_figure_cache().lookup(compute); }).join();
  EXPECT_TRUE(other_empty);
  EXPECT_TRUE(cache.lookup(compute));

  for (Outcome outcome : {Outcome::InvalidInput, Outcome::NeedsInput, Outcome::InternalError}) {
    // Refilled in each round; otherwise the cache would still be empty from the round before and
    // the check after the failure would prove nothing.
    cache.store(compute, solved(4.0), 1);
    ASSERT_FALSE(cache.empty());
    // The failure belongs to another request, yet it also removes the record of compute.
    cache.store(reordered, solve_failure(outcome, "m"), 1);
    EXPECT_TRUE(cache.empty()) << outcome_word(outcome);
    EXPECT_FALSE(cache.lookup(compute));
  }
  cache.store(compute, solved(1.0), 1);
  // There is room for one record, so this store drops the first request although the keys differ.
  cache.store(reordered, solved(2.0), 2);
  EXPECT_FALSE(cache.lookup(compute));
  EXPECT_EQ(cache.lookup(reordered)->result.value, 2.0);
}

}  // namespace
}  // namespace qv
