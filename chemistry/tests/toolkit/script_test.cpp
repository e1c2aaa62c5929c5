/*
 * Exercises the script layer, in which operators and helper calls take and return Py, a value or
 * an error, so that C++ can follow Python's steps. An error travels through later operators
 * unchanged, while PY_TRY and PY_TRUE leave the enclosing function with it; guarded_ratio,
 * status_step and total_of exist to give those macros a function to leave. Results are compared as
 * repr text, which tells 3 from 3.0 and 0.0 from -0.0. Differences of work_count() show which
 * steps were counted.
 */
#include "toolkit/script.hpp"

#include <gtest/gtest.h>

#include "py/py.hpp"
#include "step_repr.hpp"

namespace chem {
namespace {

using qv::work_count;

// The kind and message of a failed step.
void expect_error(const Py& r, qv::PyErrorKind kind, std::string_view message) {
  // A failing ASSERT leaves only this helper, so the calling test goes on, and error() is not read
  // from a successful result.
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().kind, kind);
  EXPECT_EQ(r.error().message, message);
}

using test::repr;

TEST(ScriptOperators, FollowPythonPromotionAndCountOneStepEach) {
  struct Case {
    Py value;
    std::string repr;
  };
  // Read before the array is built, since its initialisers run the operators. Ten rows take one
  // step and the Fraction row takes two, for - and /, so making the operands adds none.
  std::uint64_t before = work_count();
  Case cases[] = {
      {Py(1) + 2, "3"},
      {Py(7) / 2, "3.5"},
      {Py(1) + 0.5, "1.5"},
      {2 * Py(3.0), "6.0"},
      {Py(1) - fraction(Py(1)) / 2, "Fraction(1, 2)"},
      {Py(INT64_MAX) + 1, "9223372036854775808"},
      {Py("ab") + "c", "'abc'"},
      {Py(1) < 2, "True"},
      {Py(2) <= 1, "False"},
      {Py(2) > 1, "True"},
      {Py(1) >= 1.0, "True"},
  };
  EXPECT_EQ(work_count() - before, 12u);  // the Fraction case takes two steps
  for (const auto& c : cases) EXPECT_EQ(repr(c.value), c.repr);
  // == and != count nothing and compare across number kinds.
  before = work_count();
  EXPECT_EQ(repr(Py(0) == -0.0), "True");
  EXPECT_EQ(repr(fraction(Py(1)) != 1), "False");
  EXPECT_EQ(work_count() - before, 0u);
  EXPECT_EQ(repr(-Py(0.0)), "-0.0");
  // Floor division rounds towards minus infinity: -3.5 becomes -4, where C++ integer division
  // would give -3.
  EXPECT_EQ(repr(floordiv(Py(-7), 2)), "-4");
  EXPECT_EQ(repr(pow(Py(2), 10)), "1024");
}

TEST(ScriptOperators, CarryTheFirstErrorWithoutRunningLaterSteps) {
  Py bad = Py(1) / 0;
  expect_error(bad, qv::PyErrorKind::ZeroDivision, "");
  std::uint64_t before = work_count();
  // C++ evaluates both sides of the subtraction, so float_ fails with an error of its own; the
  // left side's ZeroDivision is the one kept.
  Py r = (bad + 1) * Py("x").method("upper") - float_(Py("nope"));
  EXPECT_EQ(work_count() - before, 0u);
  expect_error(r, qv::PyErrorKind::ZeroDivision, "");
  // The left operand's error comes first.
  expect_error(float_(Py("x")) + (Py(1) / 0), qv::PyErrorKind::Value, "could not convert string to float: 'x'");
  expect_error(Py("a") - 1, qv::PyErrorKind::Type, qv::unsupported_operand("-").message);
}

// For (3, 2) q is 1.5 and the sum is 1.5 + 2.5 = 4.0. The zero test must precede the division, or
// b = 0 would give ZeroDivision instead of the message naming a. An error in a passes the test on
// b and leaves at the first PY_TRY.
Py guarded_ratio(const Py& a, const Py& b) {
  if (PY_TRUE(b == 0)) return value_error(fstr("b of ", a, " must not be zero"));
  Py q = PY_TRY(a / b);
  auto [x, y] = PY_TRY(unpack<2>(tuple_of({q, q + 1})));
  return x + y;
}

// A PyStatus is empty on success and holds the error otherwise, so has_value() means failure.
qv::PyStatus status_step(const Py& v) {
  PY_TRY(setitem(v, 0, "changed"));
  return std::nullopt;
}

TEST(ScriptFlow, TryAndTrueReturnEarly) {
  EXPECT_EQ(repr(guarded_ratio(3, 2)), "4.0");
  expect_error(guarded_ratio(3, 0), qv::PyErrorKind::Value, "b of 3 must not be zero");
  expect_error(guarded_ratio("a", 2), qv::PyErrorKind::Type, qv::unsupported_operand("/").message);
  expect_error(guarded_ratio(Py(1) / 0, 2), qv::PyErrorKind::ZeroDivision, "");
  // PY_TRY of a status, and unpacking the wrong number of items.
  Py xs = list_of({1, 2});
  EXPECT_FALSE(status_step(xs).has_value());
  EXPECT_EQ(repr(xs), "['changed', 2]");
  EXPECT_TRUE(status_step(Py(5)).has_value());
  auto three = unpack<2>(list_of({1, 2, 3}));
  ASSERT_FALSE(three.ok());
  EXPECT_EQ(three.error().message, "unpack");
}

// An error from iterate or from an addition ends the loop and becomes the result. For [1, "a"] the
// total reaches 1, then 1 + "a" fails.
Py total_of(const Py& xs) {
  Py total = 0;
  for (Py item : PY_TRY(iterate(xs))) total = PY_TRY(total + item);
  return total;
}

TEST(ScriptCalls, MethodsBuiltinsContainersAndRe) {
  // A repeated key keeps its first position and takes the last value, as in Python.
  Py d = dict_of({{"H", 1}, {"O", 2}, {"H", 3}});
  EXPECT_EQ(repr(d), "{'H': 3, 'O': 2}");
  EXPECT_EQ(repr(d.method("get", "C", 0)), "0");
  EXPECT_EQ(repr(d["O"]), "2");
  // The message of a key error is the key's repr, hence the inner quotes.
  expect_error(d["Xy"], qv::PyErrorKind::Key, "'Xy'");
  EXPECT_EQ(repr(in("O", d)), "True");
  EXPECT_EQ(repr(Py("  Na ").method("strip").method("lower")), "'na'");
  EXPECT_EQ(repr(Py(" + ").method("join", list_of({"a", "b"}))), "'a + b'");
  EXPECT_EQ(repr(max(abs(Py(-2.5)), 1)), "2.5");
  // A later argument replaces the current maximum only if it compares greater, and no comparison
  // with NaN is true.
  EXPECT_EQ(repr(max(Py(0.0), float_("nan"))), "0.0");
  // A set promises no order, so it is sorted before its repr is compared.
  EXPECT_EQ(repr(sorted(set(list_of({"O", "C", "Ca", "C"})))), "['C', 'Ca', 'O']");
  EXPECT_EQ(repr(list_of({1, 2, 3}).slice(1, kNone)), "[2, 3]");
  EXPECT_EQ(repr(Py("H2O").slice(kNone, -1)), "'H2'");
  EXPECT_EQ(repr(zip(list_of({1, 2}), list_of({"a"}))), "[(1, 'a')]");
  EXPECT_EQ(repr(gcd(12, 18)), "6");
  EXPECT_EQ(repr(denominator(fraction("3/6"))), "2");
  EXPECT_EQ(repr(format(Py(0.1), ".3f")), "'0.100'");
  EXPECT_EQ(repr(math("log", 1.0)), "0.0");
  expect_error(math("log", 0.0), qv::PyErrorKind::Value, "math domain error");
  EXPECT_EQ(repr(re("fullmatch", "[A-Z][a-z]?", "Ca").method("group", 0)), "'Ca'");
  EXPECT_EQ(repr(re("split", "\\s*\\+\\s*", "H2 + O2")), "['H2', 'O2']");
  EXPECT_EQ(repr(call(qv::py_len, list_of({1, 2}))), "2");
  expect_error(call(qv::py_len, Py(1) / 0), qv::PyErrorKind::ZeroDivision, "");
  EXPECT_EQ(fstr("x=", 1.5, ", s=", "t", std::string("!")).value().str(), "x=1.5, s=t!");
  EXPECT_EQ(repr(total_of(list_of({1, 2, 3}))), "6");
  expect_error(total_of(list_of({1, "a"})), qv::PyErrorKind::Type, qv::unsupported_operand("+").message);
}

TEST(ScriptFunctions, DefMakesRealFunctionValuesWithSharedCaptures) {
  Py captured = list_of({});
  // The lambda copies the Py handle, not the list, so what it appends is visible through captured
  // outside. PY_TRY and PY_TRUE here return from the lambda, and their error becomes the result of
  // the call.
  PyValue f = def<2>([captured](Py a, Py b) -> Py {
    PY_TRY(captured.method("append", a));
    if (PY_TRUE(is(b, Py()))) return a;
    return a + b;
  });
  EXPECT_TRUE(callable(f));
  Py fn = f;
  EXPECT_EQ(repr(fn(1, 2)), "3");
  EXPECT_EQ(repr(fn(5)), "5");            // missing argument is None
  EXPECT_EQ(repr(fn(1, 2, 3)), "3");      // surplus argument ignored
  EXPECT_EQ(repr(captured), "[1, 5, 1]");  // the environment shares the list
  expect_error(fn(Py(1) / 0), qv::PyErrorKind::ZeroDivision, "");
  EXPECT_EQ(repr(captured), "[1, 5, 1]");  // a failed argument stops the call
  expect_error(Py(3)(1), qv::PyErrorKind::Type, "object is not callable");
}

TEST(ScriptFunctions, RecursionThroughACellEndsWithItsFunction) {
  qv::FunctionCell cell = qv::new_function_cell();
  {
    // The function value does not exist while its lambda is being built, so the lambda captures a
    // cell that is filled afterwards; set_function_cell has to run before the first call.
    // countdown(5) adds 1 five times to the final 0.
    Py countdown = def<1>([cell](Py n) -> Py {
      if (PY_TRUE(n <= 0)) return Py(0);
      return Py(1) + recall(cell)(n - 1);
    });
    qv::set_function_cell(cell, countdown.value());
    EXPECT_EQ(repr(countdown(5)), "5");
  }
  // The cell does not keep the function alive: once countdown is gone, recall gives an error
  // instead of a function, and the function's capture of its own cell forms no ownership cycle.
  expect_error(recall(cell), qv::PyErrorKind::Unsupported, "a recursive inner function called after its scope ended");
}

}  // namespace
}  // namespace chem
