/*
 * Checks the evaluation of expressions to double and the collection of free symbols. Evaluation
 * asks a lookup function for the value of each symbol and returns either a double or an error that
 * separates undefined results from complex ones; show() turns both into text for the table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "sym/sym.hpp"
#include "test_reader.hpp"

namespace {

using namespace qv::sym;
using qv::sym::testing::read;

// The lambda holds its own copy of the map, so it stays valid after the argument is gone. A name
// not in the map gives nullopt, which evaluation reports as Undefined.
SymbolLookup values(std::map<std::string, double> m) {
  return [m](const std::string& name) -> std::optional<double> {
    auto it = m.find(name);
    if (it == m.end()) return std::nullopt;
    return it->second;
  };
}

std::string show(const F64Result& r) {
  if (auto* e = std::get_if<EvalError>(&r)) return *e == EvalError::Undefined ? "Undefined" : "Complex";
  double v = std::get<double>(r);
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  char buf[40];
  // Seventeen significant digits identify a double uniquely, so the text comparison is exact to
  // the last bit.
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

TEST(ExprToF64, ValuesAndErrors) {
  struct Case {
    const char* e;
    std::map<std::string, double> vars;
    const char* want;
  };
  // A pole gives Undefined, and a negative base with a fractional exponent gives Complex, even for
  // the cube root of -8. An overflowing power returns inf on its own, but overflow in a product or
  // in exp, or an infinite term in a sum, is Undefined. Integer exponents stop at 2147483647: one
  // more is Undefined even for the base 1.
  const Case cases[] = {
      {"1/3", {}, "0.33333333333333331"},
      {"pi", {}, "3.1415926535897931"},
      {"E", {}, "2.7182818284590451"},
      {"sqrt(2)/2", {}, "0.70710678118654757"},
      {"x", {{"x", 2.5}}, "2.5"},
      {"x", {}, "Undefined"},
      {"(-1)**Rational(1, 2)", {}, "Complex"},
      {"(-8)**Rational(1, 3)", {}, "Complex"},
      {"log(x)", {{"x", -1}}, "Complex"},
      {"log(x)", {{"x", 0}}, "Undefined"},
      {"asin(2)", {}, "Complex"},
      {"acos(-2)", {}, "Complex"},
      {"x**(-1)", {{"x", 0}}, "Undefined"},
      {"x**y", {{"x", 0}, {"y", -0.5}}, "Undefined"},
      {"x**y", {{"x", -2}, {"y", 2.0}}, "4"},
      {"x**y", {{"x", -2}, {"y", 0.5}}, "Complex"},
      {"x**2", {{"x", 1e200}}, "inf"},
      {"2*x", {{"x", 1e308}}, "Undefined"},
      {"x**2 + 1", {{"x", 1e200}}, "Undefined"},
      {"x**2147483648", {{"x", 1}}, "Undefined"},
      {"x**2147483647", {{"x", 1}}, "1"},
      {"zoo", {}, "Undefined"},
      {"nan", {}, "Undefined"},
      {"sqrt(x)", {{"x", -4}}, "Complex"},
      {"x + y", {{"x", 0.1}, {"y", 0.2}}, "0.30000000000000004"},
      {"sec(x)", {{"x", 0}}, "1"},
      {"cot(x)", {{"x", 1}}, "0.64209261593433076"},
      {"Abs(x)", {{"x", -3}}, "3"},
      {"exp(x)", {{"x", 1000}}, "Undefined"},
      {"x", {{"x", INFINITY}}, "Undefined"},
      {"sin(x)", {{"x", 1}}, "0.8414709848078965"},
      {"tanh(x) + cosh(x) + sinh(x)", {{"x", 0.5}}, "2.1108384279601378"},
  };
  for (const auto& c : cases) EXPECT_EQ(show(expr_to_f64(read(c.e), values(c.vars))), c.want) << c.e;
}

TEST(ExprToF64, NumberBeyondDoubleRangeIsUndefined) {
  mpz_class huge;
  mpz_ui_pow_ui(huge.get_mpz_t(), 10, 400);
  // 10**400 is beyond the largest double, about 1.8e308, and is an error, while its reciprocal
  // underflows to 0 and counts as a valid value.
  EXPECT_EQ(show(expr_to_f64(expr_number(BigRational(huge)))), "Undefined");
  EXPECT_EQ(show(expr_to_f64(expr_number(BigRational(mpz_class(1), huge)))), "0");
}

TEST(FreeSymbols, FirstAppearanceOrder) {
  std::vector<std::string> names;
  free_symbols(read("x*y + exp(z) + x"), names);
  EXPECT_EQ(names, (std::vector<std::string>{"x", "y", "z"}));
  // free_symbols() adds to the list it is given, so it must be cleared before a separate check.
  names.clear();
  free_symbols(read("2*pi"), names);
  EXPECT_TRUE(names.empty());
  // The base is visited before the exponent, so y comes first although x sorts before it.
  free_symbols(read("y**x"), names);
  EXPECT_EQ(names, (std::vector<std::string>{"y", "x"}));
  free_symbols(read("x + w"), names);  // appends only the new name
  EXPECT_EQ(names, (std::vector<std::string>{"y", "x", "w"}));
  EXPECT_TRUE(has_no_free_symbols(read("sqrt(2)*pi + E")));
  EXPECT_FALSE(has_no_free_symbols(read("sin(a)")));
}

}  // namespace
