/*
 * Checks the expression engine, from reading trees out of JSON to judging how far a computed value
 * can be relied on. Small helpers turn JSON text into trees, which the tests then evaluate as
 * complex numbers, evaluate with an error bound, or inspect for size, sign and reliability. Symbol
 * values come from a table passed along with each tree. Many comparisons are exact, so reordering
 * floating-point operations in the engine can fail them even where the mathematics is unchanged.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "expr/expr.hpp"
#include "num/float_text.hpp"

namespace {

// The gap between 1.0 and the next double, 2^-52. The error bounds below are counted in multiples
// of it.
constexpr double kEps = 2.220446049250313e-16;

// A tree written back compactly: (+ a b), (* a b), (^ a b), (sin a), p/q, [re,im].
std::string describe(const qv::NumExpr& e) {
  // Indexed by the numeric value of the function code, so the order must follow that enumeration.
  // W0 and W-1 have separate entries, which is how a described tree shows the LambertW branch that
  // was chosen.
  static const char* const kNames[] = {"sin", "cos", "tan", "asin", "acos", "atan", "exp", "expm1",
                                       "log", "log1p", "Abs", "sinh", "cosh", "tanh", "W0", "W-1"};
  auto list = [](const char* head, const std::vector<qv::NumExpr>& items) {
    std::string out = std::string("(") + head;
    for (const auto& item : items) out += " " + describe(item);
    return out + ")";
  };
  // Each lookup gives a null pointer when the node is of another kind, so the chain tries the
  // kinds one after another.
  if (auto* n = e.as<qv::NumExpr::Number>()) return qv::float_repr(n->value);
  if (auto* r = e.as<qv::NumExpr::Rational>()) return qv::float_repr(r->p) + "/" + qv::float_repr(r->q);
  if (auto* c = e.as<qv::NumExpr::Complex>()) return "[" + qv::float_repr(c->re) + "," + qv::float_repr(c->im) + "]";
  if (auto* s = e.as<qv::NumExpr::Symbol>()) return s->name;
  if (auto* s = e.as<qv::NumExpr::Sum>()) return list("+", s->terms);
  if (auto* p = e.as<qv::NumExpr::Product>()) return list("*", p->factors);
  if (auto* p = e.as<qv::NumExpr::Power>()) return list("^", p->operands);
  // What remains is taken to be a function without a null test, so a new kind of node needs its
  // own branch above this line.
  auto* f = e.as<qv::NumExpr::Function>();
  return list(kNames[static_cast<int>(f->code)], f->args);
}

// Hands a refusal back unchanged so that its message can be compared. The text itself must still
// be valid JSON.
qv::NumExprRead read(const std::string& text) {
  auto parsed = qv::json_parse(text);
  EXPECT_TRUE(parsed.ok()) << text;
  return qv::numexpr_from_json(*parsed.value);
}

// A fatal ASSERT cannot be used in a function that returns a value, so a refusal is recorded with
// EXPECT and a NaN leaf is returned, which lets the caller go on without dereferencing an absent
// tree.
qv::NumExpr tree(const std::string& text) {
  auto r = read(text);
  EXPECT_TRUE(r.ok()) << text << ": " << r.error;
  return r.ok() ? *r.expr : qv::NumExpr::number(NAN);
}

TEST(NumExprFromJson, ReadsNodesAndRefusesMalformedOnes) {
  struct Case {
    const char* json;
    const char* tree;   // nullptr when refused
    const char* error;
  };
  // With several keys present, n wins over s, but a k or q whose value has the wrong type is
  // passed over, so a k of 3 beside an s of x reads as x. Rationals and complex numbers replace an
  // unusable part with a default, 1 for a denominator and 0 otherwise, while an overflowing number
  // under n is refused. In a list the first bad child supplies the error.
  const Case cases[] = {
      {R"({"n": 2.5})", "2.5", nullptr},
      {R"({"n": 2, "s": "x"})", "2.0", nullptr},
      {R"({"n": "2"})", nullptr, "bad number"},
      {R"({"n": 1e400})", nullptr, "bad number"},
      {R"({"k": "pi"})", "3.141592653589793", nullptr},
      {R"({"k": "e"})", "2.718281828459045", nullptr},
      {R"({"k": "tau"})", nullptr, "unknown constant tau"},
      {R"({"k": 3, "s": "x"})", "x", nullptr},
      {R"({"q": [1, 3]})", "1.0/3.0", nullptr},
      {R"({"q": [1, "x"]})", "1.0/1.0", nullptr},
      {R"({"q": ["x", 1e999]})", "0.0/1.0", nullptr},
      {R"({"q": 5, "s": "y"})", "y", nullptr},
      {R"({"q": [1]})", nullptr, "bad rational"},
      {R"({"c": [1, -2]})", "[1.0,-2.0]", nullptr},
      {R"({"c": [null, 1e999]})", "[0.0,0.0]", nullptr},
      {R"({"c": 5})", nullptr, "bad complex"},
      {R"({"c": [1]})", nullptr, "bad complex"},
      {R"({"s": 1})", nullptr, "bad symbol"},
      {R"({"+": [{"s": "a"}, {"n": 1}]})", "(+ a 1.0)", nullptr},
      {R"({"+": []})", "(+)", nullptr},
      {R"({"+": {}})", nullptr, "bad list"},
      {R"({"+": [{"s": "a"}, {"k": "tau"}, {"c": 1}]})", nullptr, "unknown constant tau"},
      {R"({"*": [{"s": "a"}, 3]})", nullptr, "an expression node must be an object"},
      {R"({"^": [{"n": 2}, {"n": 3}, {"n": 4}]})", "(^ 3.0 4.0)", nullptr},
      {R"({"^": [{"n": 2}]})", nullptr, "bad power"},
      {R"({"^": 2})", nullptr, "bad list"},
      {R"({"f": "sin", "a": [{"s": "x"}, {"s": "y"}]})", "(sin x y)", nullptr},
      {R"({"f": "Sin", "a": [{"s": "x"}]})", nullptr, "unsupported function Sin"},
      {R"({"f": 3, "a": []})", nullptr, "unsupported function "},
      {R"({"f": "sin", "a": []})", nullptr, "sin needs an argument"},
      {R"({"f": "sin"})", nullptr, "unknown expression node"},
      {R"({"f": "log", "a": 1})", nullptr, "bad list"},
      {R"({"f": "LambertW", "a": [{"n": 1}]})", "(W0 1.0)", nullptr},
      {R"({"f": "LambertW", "a": [{"n": -0.2}, {"n": -1}]})", "(W-1 -0.2 -1.0)", nullptr},
      {R"({"f": "LambertW", "a": [{"n": -0.2}, {"n": 0}]})", "(W0 -0.2 0.0)", nullptr},
      {R"({"f": "LambertW", "a": [{"n": 1}, {"n": 1}]})", nullptr, "unsupported LambertW branch 1"},
      {R"({"f": "LambertW", "a": [{"n": 1}, {"n": 0.5}]})", nullptr, "unsupported LambertW branch 0.5"},
      {R"({"f": "LambertW", "a": [{"n": 1}, {"s": "k"}]})", nullptr, "bad LambertW branch"},
      {R"({"f": "LambertW", "a": []})", nullptr, "bad LambertW arguments"},
      {R"({"f": "LambertW", "a": [{"n": 1}, {"n": 0}, {"n": 0}]})", nullptr, "bad LambertW arguments"},
      {R"({"f": "LambertW", "a": {}})", nullptr, "bad LambertW arguments"},
      {R"({})", nullptr, "unknown expression node"},
      {R"({"x": 1})", nullptr, "unknown expression node"},
      {R"([1])", nullptr, "an expression node must be an object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    auto r = read(c.json);
    if (c.tree == nullptr) {
      EXPECT_FALSE(r.ok());
      EXPECT_EQ(r.error, c.error);
    } else {
      // Fatal, unlike the checks around it, because the next line dereferences the tree.
      ASSERT_TRUE(r.ok()) << r.error;
      EXPECT_EQ(describe(*r.expr), c.tree);
    }
  }
}

TEST(EvalComplex, KernelsAndBranches) {
  // The 10th power of big would be 1e2000, far beyond the largest double, about 1.8e308. The log
  // case still expects exactly 10 * log(1e200), so the logarithm has to be found without forming
  // the power first.
  qv::SymbolValues symbols{{"x", 2.0}, {"big", 1e200}, {"neg", -8.0}};
  struct Case {
    const char* json;
    double re, im;
    double tolerance;  // 0: exact
  };
  // Results are principal values: the cube root of -8 is 2 * exp(i * pi / 3), about 1 + 1.732i,
  // and not -2. The expm1 and log1p cases at 1e-20 would give 0 if 1 were really added or
  // subtracted, since 1 + 1e-20 rounds to 1. Outside [-1, 1] the signs of the imaginary parts of
  // asin and acos fix the side of the branch cut.
  const Case cases[] = {
      {R"({"^": [{"n": -8}, {"q": [1, 3]}]})", 1.0000000000000002, 1.7320508075688772, 1e-15},
      {R"({"^": [{"n": 8}, {"q": [1, 3]}]})", 2.0, 0.0, 0},
      {R"({"^": [{"n": 8}, {"q": [-1, 3]}]})", 0.5, 0.0, 0},
      {R"({"^": [{"s": "neg"}, {"n": 2}]})", 64.0, 0.0, 0},
      {R"({"^": [{"n": 0}, {"n": -1}]})", INFINITY, 0.0, 0},
      {R"({"^": [{"n": 0}, {"n": 0.5}]})", 0.0, 0.0, 0},
      {R"({"^": [{"n": -4}, {"n": 0.5}]})", 1.2246467991473532e-16, 2.0, 1e-15},
      {R"({"^": [{"n": 0}, {"c": [1, 1]}]})", 0.0, 0.0, 0},
      {R"({"^": [{"n": 0}, {"c": [-1, 1]}]})", NAN, 0.0, 0},
      {R"({"f": "log", "a": [{"^": [{"s": "big"}, {"n": 10}]}]})", 10 * std::log(1e200), 0.0, 0},
      {R"({"f": "asin", "a": [{"n": 2}]})", 1.5707963267948966, -1.3169578969248166, 1e-15},
      {R"({"f": "acos", "a": [{"n": 2}]})", 0.0, 1.3169578969248166, 1e-15},
      {R"({"f": "asin", "a": [{"n": 0.5}]})", std::asin(0.5), 0.0, 0},
      {R"({"f": "sin", "a": [{"c": [1, 1]}]})", std::sin(1.0) * std::cosh(1.0), std::cos(1.0) * std::sinh(1.0), 0},
      {R"({"f": "cos", "a": [{"c": [1, 1]}]})", std::cos(1.0) * std::cosh(1.0), -(std::sin(1.0) * std::sinh(1.0)), 0},
      {R"({"f": "tan", "a": [{"n": 1}]})", std::tan(1.0), 0.0, 1e-15},
      {R"({"f": "tan", "a": [{"c": [0, 1]}]})", 0.0, std::tanh(1.0), 1e-15},
      {R"({"f": "exp", "a": [{"c": [0, 3.141592653589793]}]})", -1.0, 0.0, 1e-15},
      {R"({"f": "expm1", "a": [{"n": 1e-20}]})", 1e-20, 0.0, 0},
      {R"({"f": "expm1", "a": [{"c": [0, 3.141592653589793]}]})", -2.0, 0.0, 1e-15},
      {R"({"f": "log", "a": [{"n": -1}]})", 0.0, 3.141592653589793, 0},
      {R"({"f": "log1p", "a": [{"n": 1e-20}]})", 1e-20, 0.0, 0},
      {R"({"f": "log1p", "a": [{"n": -2}]})", 0.0, 3.141592653589793, 0},
      {R"({"f": "Abs", "a": [{"c": [3, 4]}]})", 5.0, 0.0, 0},
      {R"({"f": "cosh", "a": [{"c": [0, 5]}]})", 1.0, 0.0, 0},
      {R"({"f": "atan", "a": [{"s": "x"}]})", std::atan(2.0), 0.0, 0},
      {R"({"+": [{"s": "x"}, {"c": [0, 1]}, {"n": -2}]})", 0.0, 1.0, 0},
      {R"({"*": [{"c": [0, 1]}, {"c": [0, 1]}]})", -1.0, 0.0, 0},
      {R"({"*": []})", 1.0, 0.0, 0},
      {R"({"+": []})", 0.0, 0.0, 0},
      {R"({"f": "LambertW", "a": [{"n": 1}]})", 0.5671432904097838, 0.0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    auto r = qv::eval_complex(tree(c.json), symbols);
    ASSERT_TRUE(r.ok()) << r.error;
    // NaN compares unequal even to itself, so neither EXPECT_EQ nor EXPECT_NEAR could accept it.
    // The imaginary part of that case is still compared below and must be 0.
    if (std::isnan(c.re)) {
      EXPECT_TRUE(std::isnan(r.value.re));
    } else if (c.tolerance == 0) {
      EXPECT_EQ(r.value.re, c.re);
    } else {
      EXPECT_NEAR(r.value.re, c.re, c.tolerance);
    }
    if (c.tolerance == 0) {
      EXPECT_EQ(r.value.im, c.im);
    } else {
      EXPECT_NEAR(r.value.im, c.im, c.tolerance);
    }
  }
  // A real product keeps an exact zero imaginary part, and so does a power of a real base.
  auto product = qv::eval_complex(tree(R"({"*": [{"n": 3}, {"n": -0.5}]})"), symbols);
  EXPECT_EQ(product.value.im, 0.0);
  // EXPECT_EQ takes -0.0 and 0.0 as equal, so the sign needs its own check. It matters because a
  // negative zero would select the other side of a branch cut in a later logarithm or root.
  EXPECT_FALSE(std::signbit(product.value.im));
}

TEST(EvalComplex, Errors) {
  qv::SymbolValues symbols{{"x", 1.0}};
  struct Case {
    const char* json;
    const char* error;
  };
  // When several symbols have no value, the first in tree order is named: a before b, and the base
  // before the exponent. The atan case is refused even at an imaginary part of 1e-30, while
  // LambertW allows a small residue, which 1e-6 exceeds.
  const Case cases[] = {
      {R"({"s": "y"})", "no value for y"},
      {R"({"+": [{"s": "x"}, {"s": "a"}, {"s": "b"}]})", "no value for a"},
      {R"({"^": [{"s": "base"}, {"s": "exponent"}]})", "no value for base"},
      {R"({"f": "atan", "a": [{"c": [1, 1e-30]}]})", "complex atan"},
      {R"({"f": "LambertW", "a": [{"c": [1, 1e-6]}]})", "LambertW of a complex number"},
      {R"({"f": "LambertW", "a": [{"n": -1}]})", "LambertW below -1/e has no real value"},
      {R"({"f": "LambertW", "a": [{"n": 0}, {"n": -1}]})",
       "the lower branch of LambertW is real only for -1/e <= x < 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    auto r = qv::eval_complex(tree(c.json), symbols);
    EXPECT_EQ(r.error, c.error);
  }
  // A tolerance of 1e-12 relative to max(|x|, 1) lets rounding residue through.
  EXPECT_TRUE(qv::eval_complex(tree(R"({"f": "LambertW", "a": [{"c": [1, 1e-13]}]})"), symbols).ok());
}

TEST(LambertW, BranchesAndBranchPoint) {
  struct Case {
    double x;
    bool lower;
    double w;
    double tolerance;
  };
  // The double for -1/e, where the two real branches meet. Both must return exactly -1 there,
  // although rounding could put the argument just outside the domain.
  const double inverse_e = -0.36787944117144233;
  const Case cases[] = {
      {1.0, false, 0.5671432904097838, 0},
      {-0.2, true, -2.5426413577735265, 0},
      {inverse_e, false, -1.0, 0},
      {inverse_e, true, -1.0, 0},
      {0.0, false, 0.0, 0},
      {INFINITY, false, INFINITY, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + (c.lower ? " lower" : ""));
    auto r = qv::lambert_w(c.x, c.lower);
    ASSERT_TRUE(r.ok()) << r.error;
    if (c.tolerance == 0) {
      EXPECT_EQ(r.value, c.w);
    } else {
      EXPECT_NEAR(r.value, c.w, c.tolerance);
    }
  }
  // Every point of the reference table, within a few units in the last place scaled by the
  // condition number |w / (1 + w)|, which grows without bound toward the branch point.
  std::ifstream in(QV_TEST_DATA_DIR "/lambert_w.txt");
  // Without the table the loop below would simply not run, so its absence has to fail here.
  ASSERT_TRUE(in.good());
  std::string x_hex, w_hex;
  int branch = 0, count = 0;
  // Each record holds the argument, the branch and the expected value. The numbers are read as
  // strings and converted by strtod, which accepts hexadecimal floats, because stream extraction
  // into a double does not do so reliably.
  while (in >> x_hex >> branch >> w_hex) {
    double x = std::strtod(x_hex.c_str(), nullptr);
    double expected = std::strtod(w_hex.c_str(), nullptr);
    // A branch of -1 selects the lower branch; other values select the principal one.
    auto r = qv::lambert_w(x, branch == -1);
    ASSERT_TRUE(r.ok()) << x_hex << " " << r.error;
    // For an expected value of 1 the tolerance is 4 * kEps * (1 + 0.5), or 6 * kEps. The added
    // 1e-300 keeps it above zero when the expected value is 0.
    EXPECT_NEAR(r.value, expected, 4 * kEps * (std::fabs(expected) + std::fabs(expected / (1 + expected))) + 1e-300) << x_hex << " branch " << branch;
    ++count;
  }
  // Extraction stops quietly at the first record it cannot read, so the count shows that the table
  // was really worked through.
  EXPECT_GT(count, 100);
  EXPECT_EQ(qv::lambert_w(NAN, false).error, "LambertW of NaN");
  EXPECT_EQ(qv::lambert_w(-0.4, false).error, "LambertW below -1/e has no real value");
  // Arguments below -1/e get the same message on both branches, so that test comes before the
  // lower branch's own range check, which answers for 0 and above.
  EXPECT_EQ(qv::lambert_w(-INFINITY, true).error, "LambertW below -1/e has no real value");
  EXPECT_EQ(qv::lambert_w(0.0, true).error, "the lower branch of LambertW is real only for -1/e <= x < 0");
  EXPECT_EQ(qv::lambert_w(INFINITY, true).error, "the lower branch of LambertW is real only for -1/e <= x < 0");
}

TEST(EvalWithError, BoundsByNode) {
  qv::SymbolValues symbols{{"x", 3.0}};
  auto empty_product = qv::eval_with_error(tree(R"({"*": []})"), symbols);
  EXPECT_EQ(empty_product.value, (qv::ComplexValue{1.0, 0.0}));
  // An empty product is 1 and carries one rounding of that value, whereas the empty sum is 0 and
  // so has a bound of 0.
  EXPECT_EQ(empty_product.bound, kEps);
  auto empty_sum = qv::eval_with_error(tree(R"({"+": []})"), symbols);
  EXPECT_EQ(empty_sum.value, (qv::ComplexValue{0.0, 0.0}));
  EXPECT_EQ(empty_sum.bound, 0.0);

  auto number = qv::eval_with_error(tree(R"({"n": -4})"), symbols);
  // A literal's bound is its modulus times kEps, so the sign does not matter.
  EXPECT_EQ(number.bound, 4 * kEps);
  // Sum: the terms' bounds plus one rounding of their moduli.
  auto sum = qv::eval_with_error(tree(R"({"+": [{"n": 1}, {"n": -4}]})"), symbols);
  EXPECT_EQ(sum.value.re, -3.0);
  // The terms bring 1 and 4 times kEps, and the rounding is taken on 1 + 4 and not on the result
  // 3. The total is 10 * kEps, so a sum that cancels keeps a bound fitting the size of its terms.
  EXPECT_EQ(sum.bound, 5 * kEps + kEps * 5);
  // Product: relative bounds add.
  auto product = qv::eval_with_error(tree(R"({"*": [{"n": 2}, {"s": "x"}]})"), symbols);
  EXPECT_EQ(product.value.re, 6.0);
  // Both factors have a relative bound of kEps and the multiplication adds a third, giving 3 *
  // kEps * 6 = 18 * kEps.
  EXPECT_DOUBLE_EQ(product.bound, (kEps + kEps + kEps) * 6);
  // A zero factor contributes its bound times the other factors.
  auto with_zero = qv::eval_with_error(tree(R"({"*": [{"+": [{"n": 1}, {"n": -1}]}, {"n": 1e10}]})"), symbols);
  EXPECT_EQ(with_zero.value.re, 0.0);
  // 1 - 1 is 0 with a bound of 4 * kEps, for which no relative bound exists. Multiplied by the
  // other factor, this gives 4e10 * kEps.
  EXPECT_EQ(with_zero.bound, (2 * kEps + kEps * 2) * 1e10);
  // A negative power of a base that may be zero has no bound.
  auto unbounded = qv::eval_with_error(tree(R"({"^": [{"+": [{"n": 1}, {"n": -1}]}, {"n": -1}]})"), symbols);
  EXPECT_EQ(unbounded.bound, INFINITY);
  // Power of an exact zero base with a positive exponent: only the rounding of the result.
  auto zero_power = qv::eval_with_error(tree(R"({"^": [{"n": 0}, {"n": 2}]})"), symbols);
  EXPECT_EQ(zero_power.value.re, 0.0);
  // The literal 0 has a bound of 0, so this base is known to be zero, unlike 1 - 1 above, and the
  // rounding of a zero result is 0 as well.
  EXPECT_EQ(zero_power.bound, 0.0);
  auto power = qv::eval_with_error(tree(R"({"^": [{"s": "x"}, {"n": 2}]})"), symbols);
  EXPECT_EQ(power.value.re, 9.0);
  // The leading 9 * kEps is the rounding of the result. In the brackets the exponent's bound, 2 *
  // kEps, is scaled by ln 3, and the base's bound, 3 * kEps, by exponent over base, 2 / 3. Their
  // sum, about 4.197 * kEps, is relative and is multiplied by the value 9, for a total near 46.8 *
  // kEps.
  double expected_power = 9 * kEps + (2 * kEps * std::fabs(std::log(3.0)) + 3 * kEps * 2 / 3) * 9;
  EXPECT_EQ(power.bound, expected_power);
  // Functions: the propagated bound plus two roundings of the value.
  auto exp = qv::eval_with_error(tree(R"({"f": "exp", "a": [{"n": 1}]})"), symbols);
  // The argument's bound, kEps, is multiplied by the derivative, which is e. The constant
  // 4.440892098500626e-16 is 2 * kEps, the two roundings.
  EXPECT_EQ(exp.bound, kEps * std::exp(1.0) + std::exp(1.0) * 4.440892098500626e-16);
  auto log = qv::eval_with_error(tree(R"({"f": "log", "a": [{"s": "x"}]})"), symbols);
  // The derivative of log at 3 is 1 / 3, which turns the argument's bound of 3 * kEps into kEps.
  EXPECT_EQ(log.bound, 3 * kEps / 3 + std::log(3.0) * 4.440892098500626e-16);
  // asin at 1: the square-root form takes over where the derivative is infinite.
  auto asin = qv::eval_with_error(tree(R"({"f": "asin", "a": [{"n": 1}]})"), symbols);
  // The derivative 1 / sqrt(1 - x^2) has no finite value at 1. Near there asin changes by about
  // sqrt(2 * d) when its argument moves by d, so a bound of kEps grows to about 2.1e-8.
  EXPECT_EQ(asin.bound, std::sqrt(2 * kEps) + std::asin(1.0) * 4.440892098500626e-16);
  auto lambert = qv::eval_with_error(tree(R"({"f": "LambertW", "a": [{"n": -0.36787944117144233}]})"), symbols);
  EXPECT_EQ(lambert.value.re, -1.0);
  // LambertW also has an infinite derivative at its branch point. The first two factors multiply
  // to 2, so the root is again about sqrt(2 * kEps), and the last term is two roundings of a value
  // of modulus 1.
  EXPECT_EQ(lambert.bound, std::sqrt(5.43656365691809 * 0.36787944117144233 * kEps) + 4.440892098500626e-16);
  EXPECT_EQ(qv::eval_with_error(tree(R"({"f": "atan", "a": [{"c": [0, 1]}]})"), symbols).error, "complex atan");
  EXPECT_EQ(qv::eval_with_error(tree(R"({"*": [{"n": 1}, {"s": "q"}]})"), symbols).error, "no value for q");
}

TEST(Inspections, MagnitudeReliabilityAndSign) {
  qv::SymbolValues symbols{{"x", 3.0}, {"k", 2000.0}};
  // 1e300 + 1 - 1e300: estimates 300, 0, 300, no dominant term.
  auto cancelling = tree(R"({"+": [{"n": 1e300}, {"n": 1}, {"n": -1e300}]})");
  // Two terms share the largest estimate, so they may cancel and the size of the sum cannot be
  // told from its terms. Evaluated in order, the 1 is lost in 1e300 and the result would be 0.
  EXPECT_FALSE(qv::magnitude_exponent(cancelling, symbols));
  EXPECT_FALSE(qv::value_is_reliable(cancelling, symbols));
  // exp(2000) overflows, yet its size is known; so is that of a sum it dominates.
  auto huge = tree(R"({"f": "exp", "a": [{"s": "k"}]})");
  // log10_magnitude gives nothing once the value overflows, while magnitude_exponent works from
  // the argument: 2000 / ln 10 is about 868.6.
  EXPECT_FALSE(qv::log10_magnitude(huge, symbols));
  EXPECT_DOUBLE_EQ(*qv::magnitude_exponent(huge, symbols), 2000 / 2.302585092994046);
  EXPECT_TRUE(qv::value_is_reliable(huge, symbols));
  EXPECT_EQ(qv::known_sign(huge, symbols), 1.0);
  auto dominated = tree(R"({"+": [{"*": [{"n": -1}, {"f": "exp", "a": [{"s": "k"}]}]}, {"n": 5}]})");
  EXPECT_DOUBLE_EQ(*qv::magnitude_exponent(dominated, symbols), 2000 / 2.302585092994046);
  // The terms have estimates of about 868.6 and 0.7, so the first one settles the sign as well as
  // the size.
  EXPECT_EQ(qv::known_sign(dominated, symbols), -1.0);
  EXPECT_TRUE(qv::value_is_reliable(dominated, symbols));
  // Products add estimates; powers scale them.
  auto product = tree(R"({"*": [{"n": 1e-200}, {"n": 1e-200}]})");
  // As a double the product 1e-400 would underflow to 0, so the estimate has to come from adding
  // -200 and -200.
  EXPECT_NEAR(*qv::magnitude_exponent(product, symbols), -400, 1e-9);
  auto power = tree(R"({"^": [{"n": 1e-200}, {"n": 3}]})");
  EXPECT_NEAR(*qv::magnitude_exponent(power, symbols), -600, 1e-9);
  EXPECT_EQ(*qv::magnitude_exponent(tree(R"({"*": []})"), symbols), 0.0);
  // An empty sum is 0, which has no logarithm, whereas the empty product above is 1 and gives 0.
  EXPECT_FALSE(qv::magnitude_exponent(tree(R"({"+": []})"), symbols));
  EXPECT_FALSE(qv::magnitude_exponent(tree(R"({"^": [{"n": 10}, {"c": [1, 1]}]})"), symbols));
  EXPECT_EQ(*qv::log10_magnitude(tree(R"({"n": -1000})"), symbols), 3.0);
  EXPECT_FALSE(qv::log10_magnitude(tree(R"({"n": 0})"), symbols));

  // Powers: reliable when the base is and the exponent's error moves the result by little.
  EXPECT_TRUE(qv::value_is_reliable(power, symbols));
  // The base 1 - 1 has a bound larger than its value, so squaring it cannot make it reliable.
  EXPECT_FALSE(qv::value_is_reliable(tree(R"({"^": [{"+": [{"n": 1}, {"n": -1}]}, {"n": 2}]})"), symbols));
  EXPECT_FALSE(qv::value_is_reliable(tree(R"({"^": [{"n": 2}, {"c": [1, 1]}]})"), symbols));
  EXPECT_FALSE(qv::value_is_reliable(tree(R"({"f": "exp", "a": [{"c": [1, 1]}]})"), symbols));
  // A product is as reliable as its least reliable factor.
  EXPECT_FALSE(qv::value_is_reliable(tree(R"({"*": [{"n": 2}, {"+": [{"n": 1}, {"n": -1}]}]})"), symbols));
  EXPECT_TRUE(qv::value_is_reliable(tree(R"({"*": []})"), symbols));

  EXPECT_TRUE(qv::within_half(tree(R"({"s": "x"})"), symbols));
  // An exact 0 passes because its bound is 0 too. The sum 1 - 1 on the next line has the same
  // value but a bound of 4 * kEps, and fails.
  EXPECT_TRUE(qv::within_half(tree(R"({"n": 0})"), symbols));
  EXPECT_FALSE(qv::within_half(tree(R"({"+": [{"n": 1}, {"n": -1}]})"), symbols));
  // A symbol without a value answers false here, where the evaluators report an error.
  EXPECT_FALSE(qv::within_half(tree(R"({"s": "missing"})"), symbols));

  // Signs.
  EXPECT_EQ(qv::known_sign(tree(R"({"*": [{"n": -2}, {"s": "x"}]})"), symbols), -1.0);
  // A negative base has a known sign when the exponent is an integer: (-2)^3 is -8 and (-2)^4 is
  // 16. With 0.5 the result is not real, so no sign is given.
  EXPECT_EQ(qv::known_sign(tree(R"({"^": [{"n": -2}, {"n": 3}]})"), symbols), -1.0);
  EXPECT_EQ(qv::known_sign(tree(R"({"^": [{"n": -2}, {"n": 4}]})"), symbols), 1.0);
  EXPECT_FALSE(qv::known_sign(tree(R"({"^": [{"n": -2}, {"n": 0.5}]})"), symbols));
  EXPECT_FALSE(qv::known_sign(tree(R"({"n": 0})"), symbols));
  EXPECT_EQ(qv::known_sign(tree(R"({"*": []})"), symbols), 1.0);
  // One factor without a value leaves the sign of the whole product unknown.
  EXPECT_FALSE(qv::known_sign(tree(R"({"*": [{"n": 2}, {"s": "missing"}]})"), symbols));

  // The search goes through powers and nested function arguments. It looks for the function
  // itself, so a symbol that happens to be named log1p does not count.
  EXPECT_TRUE(qv::contains_log1p(tree(R"({"^": [{"n": 2}, {"f": "sin", "a": [{"f": "log1p", "a": [{"s": "x"}]}]}]})")));
  EXPECT_FALSE(qv::contains_log1p(tree(R"({"+": [{"f": "log", "a": [{"s": "x"}]}, {"s": "log1p"}]})")));
}

TEST(ResidualSumAt, SetsTheSymbolInACopy) {
  qv::SymbolValues symbols{{"a", 1.0}};
  std::vector<qv::NumExpr> exprs{tree(R"({"+": [{"s": "x"}, {"s": "a"}]})"), tree(R"({"*": [{"n": 2}, {"s": "x"}]})")};
  auto r = qv::residual_sum_at(exprs, symbols, "x", 4.0);
  ASSERT_TRUE(r);
  // With x = 4 and a = 1 the expressions give 5 and 8, which add up to 13.
  EXPECT_EQ(r->sum, 13.0);
  EXPECT_GT(r->bound, 0.0);
  // x is set for the evaluation alone; the caller's table must come back without it, so that it
  // can be reused for the next trial value.
  EXPECT_EQ(symbols.count("x"), 0u);
  // The square root of -1 is not real, so there is no sum to return. A symbol without a value, as
  // on the next line, also gives an empty result and no error text.
  EXPECT_FALSE(qv::residual_sum_at({tree(R"({"^": [{"s": "x"}, {"n": 0.5}]})")}, symbols, "x", -1.0));
  EXPECT_FALSE(qv::residual_sum_at({tree(R"({"s": "b"})")}, symbols, "x", 1.0));
  // No expressions is a valid input and gives a sum of 0, which a caller can tell from the empty
  // result of a failed evaluation.
  auto empty = qv::residual_sum_at({}, symbols, "x", 1.0);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->sum, 0.0);
  EXPECT_EQ(empty->bound, 0.0);
}

}  // namespace
