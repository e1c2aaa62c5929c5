/*
 * Pins the input validators, the debug text of errors, the element tables and resolve_element.
 * Nearly all checks compare the text from repr(), where a failure reads "error: " followed by its
 * kind and message, so one string comparison covers success and failure alike. The validators take
 * a dict of named inputs and give None or an error naming the offending key. resolve_element is
 * held to the same element data that the table tests check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "step_repr.hpp"
#include "toolkit/toolkit.hpp"

namespace chem {
namespace {

using test::repr;

// With 400 digits the value is far above the largest double, about 1.8e308, so converting it to a
// float overflows.
Py big_int_with_digits(int digits) { return int_(Py(std::string(digits, '7'))); }

TEST(Validators, KindsTheCallersDoNotConvertFailWithTheValidatorsMessage) {
  struct Case {
    Py value;
    bool positive_passes;
    bool finite_passes;
  };
  // Bools count as 1 and 0, so false is finite but not positive. A Fraction is refused by both
  // validators even though its value is 1, while a 24-digit int passes because it still fits the
  // range of a double.
  Case cases[] = {
      {Py(2.5), true, true},       {Py(true), true, true},         {Py(false), false, true},
      {Py(0), false, true},        {Py(-3.5), false, true},        {fraction(Py(1)), false, false},
      {Py(qv::PyValue::complex(1, 0)), false, false},              {Py("3"), false, false},
      {Py(), false, false},        {list_of({1}), false, false},   {int_(Py("123456789012345678901234")), true, true},
  };
  for (const auto& c : cases) {
    Py d = dict_of({{"v", c.value}});
    EXPECT_EQ(repr(require_positive_inputs(d.value())),
              c.positive_passes ? "None" : "error: Value(\"v must be a positive number\")")
        << repr(c.value);
    EXPECT_EQ(repr(require_finite_inputs(d.value())), c.finite_passes ? "None" : "error: Value(\"v must be a finite number\")")
        << repr(c.value);
  }
  // A non-str key is written with its str(); an overflowing int fails in the conversion instead.
  EXPECT_EQ(repr(require_positive_inputs(dict_of({{7, -1}}).value())), "error: Value(\"7 must be a positive number\")");
  Py huge = big_int_with_digits(400);
  // The overflow error carries no message, so its debug text is the bare kind, with no key name.
  EXPECT_EQ(repr(require_positive_inputs(dict_of({{"n", huge}}).value())), "error: Overflow");
  EXPECT_EQ(repr(require_finite_inputs(dict_of({{"n", huge}}).value())), "error: Overflow");
}

TEST(Validators, RelativeResidualConversionErrorsPassThrough) {
  EXPECT_EQ(repr(relative_residual(PyValue::none(), PyValue::floating(1.0))), "error: Type(\"a number is required\")");
  EXPECT_EQ(repr(relative_residual(qv::py_str_new("x"), PyValue::floating(1.0))),
            "error: Value(\"could not convert string to float: 'x'\")");
  // A self-check whose recomputed side is NaN must not pass: NaN on either side gives NaN.
  Py r = relative_residual(PyValue::floating(0.0), PyValue::floating(std::nan("")));
  ASSERT_TRUE(r.ok());
  // NaN equals nothing, itself included, so the result is tested with isnan and not compared.
  EXPECT_TRUE(std::isnan(r.value().as_float()));
}

TEST(Validators, DebugTextOfErrors) {
  EXPECT_EQ(qv::pyerror_debug_text(PyError::zero_division()), "ZeroDivision");
  EXPECT_EQ(qv::pyerror_debug_text(PyError::key("'Xx'")), "Key(\"'Xx'\")");
  // Double quotes and newlines are escaped in the debug text.
  EXPECT_EQ(qv::pyerror_debug_text(PyError::value("ab\"\n")), "Value(\"ab\\\"\\n\")");
  std::string text = qv::pyerror_debug_text(PyError::value("a formula is text, such as 'H2O'"));
  // The message has 32 characters and Value("") adds 9, so the apostrophes are written without
  // escapes.
  EXPECT_EQ(text.size(), 41u);
}

TEST(Elements, TablesHaveTheirEntriesInOrder) {
  Py weights = get_atomic_weights();
  EXPECT_EQ(repr(len(weights)), "84");
  auto symbols = iterate(weights).value();
  EXPECT_EQ(repr(symbols.front()), "'H'");
  EXPECT_EQ(repr(symbols.back()), "'U'");
  // "CO" checks that lookup is by exact case: it must not be found as cobalt, Co.
  for (const char* absent : {"Tc", "Pm", "Po", "Ra", "CO"}) EXPECT_EQ(repr(in(absent, weights)), "False") << absent;
  EXPECT_EQ(repr(weights["B"]), "10.812");
  EXPECT_EQ(repr(weights["Th"]), "232.038");
  EXPECT_EQ(repr(len(get_element_names())), "42");
  EXPECT_EQ(repr(get_closing_bracket()), "{'(': ')', '[': ']', '{': '}'}");
  // Subscript digits become plain digits, while the superscript two is left as it is.
  EXPECT_EQ(repr(Py("H₂SO₄ ²").method("translate", get_subscript_digits())), "'H2SO4 ²'");
  // Every name leads to a symbol with a weight.
  auto named = iterate(get_element_names().method("values")).value();
  for (const Py& symbol : named) EXPECT_EQ(repr(in(symbol, weights)), "True") << repr(symbol);
}

TEST(Elements, OneDictPerThread) {
  Py first = get_atomic_weights();
  EXPECT_EQ(repr(is(first, get_atomic_weights())), "True");
  std::string other_repr;
  // Only text leaves the thread, so no Py is shared between threads, and join() makes other_repr
  // ready to read.
  std::thread([&] { other_repr = repr(get_atomic_weights()); }).join();
  EXPECT_EQ(other_repr, repr(first));
}

TEST(Elements, ResolveElement) {
  struct Case {
    Py typed;
    std::string result;
  };
  // Names match in any letter case and with spaces around them, while symbols must have their
  // exact case: "O" passes but "o" and "CO" do not. "Xe" resolves as a symbol although "xenon" is
  // not a known name. The message quotes the text as typed, so ' Xy ' keeps its spaces.
  Case cases[] = {
      {"O", "'O'"},
      {" O ", "'O'"},
      {"oxygen", "'O'"},
      {"Oxygen", "'O'"},
      {"OXYGEN", "'O'"},
      {"  oxygen\n", "'O'"},
      {"aluminium", "'Al'"},
      {"Aluminum", "'Al'"},
      {"sulphur", "'S'"},
      {"Xe", "'Xe'"},
      {"xenon", "error: Value(\"'xenon' is not an element symbol or name\")"},
      {"o", "error: Value(\"'o' is not an element symbol or name\")"},
      {"co", "error: Value(\"'co' is not an element symbol or name\")"},
      {"CO", "error: Value(\"'CO' is not an element symbol or name\")"},
      {"Tc", "error: Value(\"'Tc' is not an element symbol or name\")"},
      {"Po", "error: Value(\"'Po' is not an element symbol or name\")"},
      {"", "error: Value(\"'' is not an element symbol or name\")"},
      {" Xy ", "error: Value(\"' Xy ' is not an element symbol or name\")"},
      {8, "error: Value(\"an element is text, such as 'O' or 'oxygen'\")"},
      {Py(), "error: Value(\"an element is text, such as 'O' or 'oxygen'\")"},
      {list_of({"O"}), "error: Value(\"an element is text, such as 'O' or 'oxygen'\")"},
  };
  for (const auto& c : cases) EXPECT_EQ(repr(resolve_element(c.typed.value())), c.result) << repr(c.typed);
}

}  // namespace
}  // namespace chem
