/*
 * Checks the Python-facing symbolic layer by comparing printed results with literal text. Small
 * builders turn text and C++ numbers into PyValues, the operators, sympy_call or py_call_method
 * run on them, and show() flattens a value or an error into one string, so a table row can expect
 * either in the same way. The expected strings therefore pin term order and error wording as well
 * as the mathematics. S() and P() themselves go through sympy_call, so a change to the "S" or
 * "Poly" call reaches far beyond the tests that name it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "py/methods/methods.hpp"
#include "pysym/pysym.hpp"

namespace {

using namespace qv;
using qv::pysym::sympy_call;

// The text must parse: EXPECT_TRUE records a failure without returning, so value() is called
// either way. The span views the local s, which lives until the call is over.
PyValue S(const std::string& text) {
  PyValue s = py_str_new(text);
  PyResult r = sympy_call("S", std::span<const PyValue>(&s, 1));
  EXPECT_TRUE(r.ok()) << text;
  return r.value();
}

// The generator goes in as a plain string. Other letters in the text end up in the coefficients,
// so P("y*x + 1") is a Poly in x with the symbolic coefficient y.
PyValue P(const std::string& text, const std::string& x = "x") {
  std::vector<PyValue> args{S(text), py_str_new(x)};
  PyResult r = sympy_call("Poly", args);
  EXPECT_TRUE(r.ok()) << text;
  return r.value();
}

PyValue str(const char* s) { return py_str_new(s); }
PyValue i(std::int64_t v) { return PyValue::integer(v); }
// mpq_class does not reduce p/q by itself, so callers pass a fraction already in lowest terms.
PyValue frac(long p, long q) { return py_fraction_new(mpq_class(p, q)); }

// repr of the value, or the diagnostic form of the error.
std::string show(const PyResult& r) { return r.ok() ? py_repr(r.value()) : pyerror_debug_text(r.error()); }

// Taking a vector lets the table rows write their arguments as brace lists, including the empty
// one.
std::string call(const char* name, std::vector<PyValue> args) { return show(sympy_call(name, args)); }
std::string method(const PyValue& recv, std::string_view name, std::vector<PyValue> args = {}) {
  return show(py_call_method(recv, name, args));
}

// Rebuilds a Poly in x with the new generator t. The result expected below, t*z + 1, shows that x
// is replaced by t and does not become a coefficient.
std::string call_poly_of_poly() {
  std::vector<PyValue> args{P("z*x + 1"), py_str_new("t")};
  return show(sympy_call("Poly", args));
}

TEST(SymbolicOperators, ExprAndPolyPaths) {
  PyValue x = S("x"), p = P("x**2 + 1");
  struct Case {
    PyResult r;
    const char* want;
  };
  // A Poly stays a Poly when combined with a number or with an expression in its own generator: p
  // + 3 gives x**2 + 4, and the float 2.5 enters as exactly 5/2. A foreign symbol, a negative or
  // fractional exponent, or a Poly used as the exponent gives a plain expression. Division of x by
  // zero yields zoo, not an error.
  const Case cases[] = {
      {py_add(x, i(1)), "x + 1"},
      {py_truediv(x, i(0)), "zoo"},
      {py_truediv(x, S("0")), "zoo"},
      {py_add(x, str("a")), "Type(\"unsupported operand for +\")"},
      {py_add(i(1), i(2)), "3"},
      {py_add(p, i(3)), "Poly(x**2 + 4, x, domain='QQ')"},
      {py_mul(p, frac(1, 2)), "Poly(x**2/2 + 1/2, x, domain='QQ')"},
      {py_mul(p, PyValue::floating(2.5)), "Poly(5*x**2/2 + 5/2, x, domain='QQ')"},
      {py_sub(p, x), "Poly(x**2 - x + 1, x, domain='QQ')"},
      {py_add(p, S("y")), "x**2 + y + 1"},
      {py_add(p, str("a")), "Type(\"cannot use str as an expression\")"},
      {py_pow(p, i(0)), "Poly(1, x, domain='QQ')"},
      {py_pow(p, i(-1)), "1/(x**2 + 1)"},
      {py_pow(p, frac(1, 2)), "sqrt(x**2 + 1)"},
      {py_pow(i(2), p), "2**(x**2 + 1)"},
      {py_sub(i(3), p), "Poly(-x**2 + 2, x, domain='QQ')"},
      {py_neg(p), "Poly(-x**2 - 1, x, domain='QQ')"},
      {py_neg(x), "-x"},
      {py_pow(x, i(2)), "x**2"},
  };
  for (const auto& c : cases) EXPECT_EQ(show(c.r), c.want);
  // For this p, 512 is the last exponent that still gives a Poly; 513 leaves an unexpanded power.
  // Only a prefix is compared because the expanded text is long; 13 characters reach the first
  // digit of 513.
  EXPECT_EQ(show(py_pow(p, i(513))).substr(0, 13), "(x**2 + 1)**5");
  EXPECT_EQ(show(py_pow(p, i(512))).substr(0, 5), "Poly(");
  // Polys over different generators, and Polys with symbolic coefficients, combine as the
  // expressions they stand for rather than as coefficient vectors.
  EXPECT_EQ(show(py_add(P("x + 1"), P("y + 1", "y"))), "x + y + 2");
  EXPECT_EQ(show(py_mul(P("x"), P("y", "y"))), "x*y");
  EXPECT_EQ(show(py_add(P("y*x + 1"), i(1))), "x*y + 2");
  EXPECT_EQ(show(py_pow(P("y*x + 1"), i(2))), "(x*y + 1)**2");
  EXPECT_EQ(call_poly_of_poly(), "Poly(t*z + 1, t, domain='QQ')");
  // Equality goes by numeric value across types, so the expression 1/2 equals both the float and
  // the fraction. A symbol never equals the string that spells it in this check.
  EXPECT_TRUE(py_equal(S("1/2"), PyValue::floating(0.5)));
  EXPECT_TRUE(py_equal(S("1/2"), frac(1, 2)));
  EXPECT_FALSE(py_equal(x, i(1)));
  EXPECT_FALSE(py_equal(x, str("x")));
  // Zero is false both as an expression and as a Poly, while a symbol without a value counts as
  // true.
  EXPECT_FALSE(py_truthy(S("0")));
  EXPECT_TRUE(py_truthy(x));
  EXPECT_FALSE(py_truthy(P("0")));
  // Conversion to float needs an expression that has a numeric value. Conversion to int cuts
  // toward zero: -7/2 is -3.5 and gives -3, where rounding down would give -4.
  EXPECT_EQ(show(py_float(S("sqrt(2)"))), "1.4142135623730951");
  EXPECT_EQ(show(py_float(x)), "Type(\"Cannot convert expression to float\")");
  EXPECT_EQ(show(py_int(S("-7/2"))), "-3");
  // An expression with a numeric value becomes a JSON number; one with a free symbol becomes its
  // text as a JSON string.
  EXPECT_EQ(py_to_json(S("sqrt(2)")).dump(), "1.4142135623730951");
  EXPECT_EQ(py_to_json(S("x + 1")).dump(), "\"x + 1\"");
}

// Exact powers whose result could not be held are refused at once instead of filling memory.
TEST(SymbolicOperators, HugePowersAreRefused) {
  // The base decides, not the exponent alone: 2 to this power would need about 10**18 bits,
  // whereas 1 stays 1 and a symbol simply carries the exponent.
  EXPECT_EQ(show(py_pow(S("2"), py_int_from_bigint(mpz_class("1000000000000000000")))),
            "Unsupported(\"exact power too large to compute\")");
  EXPECT_EQ(show(py_pow(S("1"), py_int_from_bigint(mpz_class("1000000000000000000")))), "1");
  EXPECT_EQ(show(py_pow(S("x"), py_int_from_bigint(mpz_class("1000000000000000000")))), "x**1000000000000000000");
  // The coefficient 2**9000 makes the size of the result matter as well as the exponent. At 512
  // the leading coefficient would be 2**4608000, so the power is refused although 512 passes for
  // small coefficients; squaring gives only 2**18000 and goes through.
  PyValue wide = py_mul(py_int_from_bigint(mpz_class(1) << 9000), S("x")).value();
  std::vector<PyValue> args{py_add(wide, i(1)).value(), py_str_new("x")};
  PyValue p = sympy_call("Poly", args).value();
  EXPECT_EQ(show(py_pow(p, i(512))), "Unsupported(\"exact power too large to compute\")");
  EXPECT_EQ(show(py_pow(p, i(2))).substr(0, 5), "Poly(");
}

TEST(ExprMethods, SubsHasIntegrateExpand) {
  PyValue x = S("x"), y = S("y");
  EXPECT_EQ(method(x, "subs", {x, i(2)}), "2");
  // The dict replaces both names at once. Doing x to y first and then y to x would turn x + 2*y
  // into 3*x instead of y + 2*x.
  EXPECT_EQ(method(S("x + 2*y"), "subs", {py_dict_new({{x, y}, {y, x}})}), "y + 2*x");
  // Replacements come as an old and a new value or as one dict; a list of pairs is rejected.
  EXPECT_EQ(method(x, "subs", {py_list_new({py_tuple_new({x, i(1)})})}), "Type(\"subs() arguments\")");
  EXPECT_EQ(method(x, "subs", {i(1), i(2)}), "Type(\"a variable is expected\")");
  EXPECT_EQ(method(x, "subs"), "Type(\".subs() missing an argument\")");
  EXPECT_EQ(method(x, "subs", {str("x"), str("a")}), "Type(\"cannot use str as an expression\")");
  EXPECT_EQ(method(S("x + 1"), "has", {x}), "True");
  // A string is not turned into a symbol here, so the answer is False and not an error.
  EXPECT_EQ(method(S("x + 1"), "has", {str("x")}), "False");
  EXPECT_EQ(method(x, "has"), "False");
  // The search goes inside function arguments and can match a whole subexpression, not just a
  // symbol.
  EXPECT_EQ(method(S("sin(x**2)"), "has", {S("x**2")}), "True");
  EXPECT_EQ(method(x, "integrate"), "Unsupported(\"integrate without a variable\")");
  EXPECT_EQ(method(S("x**2"), "integrate", {py_tuple_new({x, i(0), i(1)})}), "1/3");
  // The ranges are applied one after the other: x from 0 to 1 leaves y/2, and y from 0 to 2 turns
  // that into 1. A tuple with a variable and a single bound, as in the next check, is no range.
  EXPECT_EQ(method(S("x*y"), "integrate", {py_tuple_new({x, i(0), i(1)}), py_tuple_new({y, i(0), i(2)})}), "1");
  EXPECT_EQ(method(S("x**2"), "integrate", {py_tuple_new({x, i(0)})}), "Type(\"a variable is expected\")");
  EXPECT_EQ(method(S("1/x"), "integrate", {x}), "Unsupported(\"integrate of a non-polynomial\")");
  EXPECT_EQ(method(S("(x+1)**2"), "expand"), "x**2 + 2*x + 1");
  EXPECT_EQ(method(S("(x+1)**2"), "as_expr"), "(x + 1)**2");
  EXPECT_EQ(method(x, "simplify"), "Unsupported(\"expression method .simplify\")");
  // The requested 30 digits do not change the outcome: the value still prints with the precision
  // of a double.
  EXPECT_EQ(method(S("sqrt(2)"), "evalf", {i(30)}), "1.4142135623730951");
  EXPECT_EQ(method(S("x**3"), "diff", {x, i(2)}), "6*x");
}

TEST(PolyMethods, Table) {
  PyValue p = P("2*x**2 + 4*x + 2");
  // The polynomial is 2*(x + 1)**2, so the list holds the constant 2 and the factor x + 1 with
  // multiplicity 2.
  EXPECT_EQ(method(p, "sqf_list"), "(2, [(Poly(x + 1, x, domain='QQ'), 2)])");
  // The zero polynomial has degree -inf, which keeps it apart from a nonzero constant of degree 0.
  EXPECT_EQ(method(P("0"), "degree"), "-inf");
  EXPECT_EQ(method(P("5"), "degree"), "0");
  // The point decides the type of the result: 2*4 + 4*2 + 2 is the integer 18 at 2 and the float
  // 18.0 at 2.0.
  EXPECT_EQ(method(p, "eval", {i(2)}), "18");
  EXPECT_EQ(method(p, "eval", {PyValue::floating(2.0)}), "18.0");
  EXPECT_EQ(method(p, "eval"), "Type(\"eval() needs a point\")");
  EXPECT_EQ(method(p, "eval", {str("a")}), "Type(\"a number is required\")");
  EXPECT_EQ(method(p, "diff"), "Poly(4*x + 4, x, domain='QQ')");
  EXPECT_EQ(method(p, "monic"), "Poly(x**2 + 2*x + 1, x, domain='QQ')");
  EXPECT_EQ(method(p, "integrate"), "Poly(2*x**3/3 + 2*x**2 + 2*x, x, domain='QQ')");
  EXPECT_EQ(method(p, "sqf_part"), "Poly(x + 1, x, domain='QQ')");
  EXPECT_EQ(method(p, "as_expr"), "2*x**2 + 4*x + 2");
  EXPECT_EQ(method(p, "roots"), "Unsupported(\"polynomial method .roots\")");
  // With a symbolic coefficient, degree and as_expr still answer, but diff is refused. The error
  // text says irrational, yet it also covers a coefficient such as y.
  PyValue s = P("y*x + 1");
  EXPECT_EQ(method(s, "degree"), "1");
  EXPECT_EQ(method(s, "as_expr"), "x*y + 1");
  EXPECT_EQ(method(s, "diff"), "Unsupported(\"method .diff of a polynomial with irrational coefficients\")");
}

TEST(SympyCalls, Table) {
  PyValue x = S("x");
  const double nan = std::nan("");
  struct Case {
    std::string got;
    const char* want;
  };
  // N gives nan for a free symbol and nan+nanj where the value is not real, without raising an
  // error. In diff, a number after the variable is a repeat count: 2 gives 6*x, while 0, -1 and
  // NaN leave x**3 alone. A second symbol starts another derivative, so x*y by x and then y is 1,
  // and a bool is neither count nor variable. An empty prod is 1, and a Poly factor absorbs the
  // expression x.
  const Case cases[] = {
      {call("sqrt", {i(4)}), "2"},
      {call("sqrt", {i(2)}), "sqrt(2)"},
      {call("log", {i(1)}), "0"},
      {call("sin", {str("x")}), "Type(\"cannot use str as an expression\")"},
      {call("N", {S("sqrt(2)")}), "1.4142135623730951"},
      {call("N", {i(2)}), "2.0"},
      {call("N", {PyValue::boolean(true)}), "1.0"},
      {call("N", {x}), "nan"},
      {call("N", {S("log(-1)")}), "(nan+nanj)"},
      {call("N", {S("asin(2)")}), "(nan+nanj)"},
      {call("N", {str("x")}), "Type(\"cannot use str as an expression\")"},
      {call("N", {PyValue::floating(nan)}), "nan"},
      {call("S", {str("x + 1")}), "x + 1"},
      {call("S", {str("x y")}), "Value(\"cannot read the expression 'x y'\")"},
      {call("S", {i(2)}), "2"},
      {call("sign", {i(-3)}), "-1"},
      {call("sign", {PyValue::floating(0.0)}), "0"},
      {call("sign", {S("pi - 4")}), "-1"},
      {call("sign", {x}), "Unsupported(\"sign\")"},
      {call("sign", {str("x")}), "Type(\"sign() of this value\")"},
      {call("prod", {py_list_new({})}), "1"},
      {call("prod", {py_list_new({i(2), i(3)})}), "6"},
      {call("prod", {py_list_new({x, P("x + 1")})}), "Poly(x**2 + x, x, domain='QQ')"},
      {call("prod", {py_list_new({x, str("a")})}), "Type(\"unsupported operand for *\")"},
      {call("prod", {i(5)}), "Type(\"object is not iterable\")"},
      {call("diff", {S("x**3"), x, i(2)}), "6*x"},
      {call("diff", {S("x**3"), x, i(0)}), "x**3"},
      {call("diff", {S("x**3"), x, i(-1)}), "x**3"},
      {call("diff", {S("x**3"), x, PyValue::floating(nan)}), "x**3"},
      {call("diff", {S("x*y"), x, S("y")}), "1"},
      {call("diff", {S("x**3")}), "Type(\"diff() needs a variable\")"},
      {call("diff", {S("x**3"), i(2)}), "Type(\"a variable is expected\")"},
      {call("diff", {S("x**3"), x, PyValue::boolean(true)}), "Type(\"a variable is expected\")"},
      {call("Poly", {S("x**2 + 1"), x}), "Poly(x**2 + 1, x, domain='QQ')"},
      {call("Poly", {S("x**2")}), "Unsupported(\"Poly without a generator\")"},
      {call("Poly", {S("sin(x)"), x}), "Other(\"PolynomialError\")"},
      {call("Poly", {P("x**2 + 1"), S("y")}), "Poly(y**2 + 1, y, domain='QQ')"},
      {call("symbols", {str("x")}), "Unsupported(\"sympy.symbols\")"},
      {call("sin", {}), "Type(\"sympy.sin() missing an argument\")"},
      {call("Poly", {}), "Type(\"sympy.Poly() missing an argument\")"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

// Orders far beyond what changes the derivative finish at once; orders that keep changing it are
// bounded, as is the size of an intermediate derivative.
TEST(SympyCalls, DerivativeOrders) {
  PyValue x = S("x");
  PyValue huge = py_int_from_bigint(mpz_class("1000000000000000000"));
  // Four derivatives reduce x**3 to 0, after which further ones change nothing, so the huge order
  // need not be counted out.
  EXPECT_EQ(call("diff", {S("x**3"), x, huge}), "0");
  // The exp(2*x) terms cancel, and exp(x) is its own derivative, so the result is settled from the
  // start.
  EXPECT_EQ(call("diff", {S("exp(2*x) - exp(2*x) + exp(x)"), x, huge}), "exp(x)");
  // The derivatives of sin repeat every four steps but never settle, so a small order works and
  // the huge one is refused, even though it is a multiple of four.
  EXPECT_EQ(call("diff", {S("sin(x)"), x, i(4)}), "sin(x)");
  EXPECT_EQ(call("diff", {S("sin(x)"), x, huge}), "Unsupported(\"derivative too large to compute\")");
  // Each derivative of x**x is larger than the last, so even a modest order such as 60 hits the
  // limit.
  EXPECT_EQ(call("diff", {S("x**x"), x, i(60)}), "Unsupported(\"derivative too large to compute\")");
}

}  // namespace

namespace {

// A power left unevaluated because its exact value is too large stays harmless in what follows.
TEST(SymbolicOperators, UnevaluatedHugePowersStayCheap) {
  PyValue huge = py_int_from_bigint(mpz_class("1000000000000000000"));
  // The square root halves the exponent, leaving 2 to the power 5*10**17 as an unevaluated power
  // node.
  PyValue a = py_pow(S("sqrt(2)"), huge).value();
  EXPECT_EQ(show(a), "2**500000000000000000");
  // A plain factor 2 stays beside the power, while multiplying the power by itself adds the
  // exponents and dividing it by itself cancels to 1. None of these needs the number written out.
  EXPECT_EQ(show(py_mul(a, i(2))), "2*2**500000000000000000");
  EXPECT_EQ(show(py_mul(a, a)), "2**1000000000000000000");
  EXPECT_EQ(show(py_add(a, i(1))), "2**500000000000000000 + 1");
  EXPECT_EQ(show(py_truediv(a, a)), "1");
  EXPECT_EQ(method(a, "expand"), "2**500000000000000000");
  EXPECT_EQ(method(py_mul(a, S("x")).value(), "diff", {S("x")}), "2**500000000000000000");
  // float() raises an error for this value, but N reports inf.
  EXPECT_EQ(show(py_float(a)), "Type(\"Cannot convert expression to float\")");
  EXPECT_EQ(call("N", {a}), "inf");
  // (2*x)**64 already holds the coefficient 2**64, which is 18446744073709551616. Raising that to
  // 10**8 would take 6.4 billion bits, so it stays a power, while the exponent of x is just
  // multiplied to 6400000000.
  EXPECT_EQ(show(py_pow(S("(2*x)**64"), py_int_from_bigint(mpz_class("100000000")))),
            "18446744073709551616**100000000*x**6400000000");
}

}  // namespace

namespace {

// Coefficients of powers of long sums would grow without bound (nested unexpanded sums): the
// polynomial call and integration refuse them, and the operators take them as expressions.
TEST(SympyCalls, PolynomialsOfLongSumPowers) {
  PyValue x = S("x");
  // Seen as a polynomial in x, this has powers of the three-term sum y + z + 1 as coefficients, up
  // to the 100th.
  PyValue long_power = py_pow(S("x + y + z + 1"), i(100)).value();
  EXPECT_EQ(call("Poly", {long_power, x}), "Unsupported(\"expansion too large to compute\")");
  EXPECT_EQ(method(long_power, "integrate", {x}), "Unsupported(\"expansion too large to compute\")");
  // The same kind of input is no error for an operator: the sum falls back to an ordinary
  // expression and keeps the power unexpanded.
  EXPECT_EQ(show(py_add(P("x"), py_pow(S("x + pi + 1"), i(100)).value())), "x + (x + pi + 1)**100");
  // These mark the accepted side. A three-term sum passes at 64, with its coefficients multiplied
  // out, as y**64 shows. For x + y each coefficient is a single term, so 100 passes, and x + 1 has
  // purely numeric coefficients and passes at 512.
  EXPECT_EQ(call("Poly", {py_pow(S("x + y + 1"), i(64)).value(), x}).substr(0, 22), "Poly(x**64 + y**64 + 6");
  EXPECT_EQ(call("Poly", {py_pow(S("x + y"), i(100)).value(), x}).substr(0, 5), "Poly(");
  EXPECT_EQ(call("Poly", {py_pow(S("x + 1"), i(512)).value(), x}).substr(0, 26), "Poly(x**512 + 512*x**511 +");
}

}  // namespace
