// What the CPython table does not cover: arguments of other kinds, limits, the work steps the
// figure budgets rest on, and the equation helpers that take several values.
#include <gtest/gtest.h>

#include <string>

#include "step_repr.hpp"
#include "toolkit/toolkit.hpp"

namespace chem {
namespace {

using test::repr;

PyValue text(std::string_view s) { return qv::py_str_new(s); }

// The work steps one call takes, which must succeed.
template <class F>
std::uint64_t steps_of_success(F f) {
  std::uint64_t before = qv::work_count();
  Py r = f();
  EXPECT_TRUE(r.ok()) << repr(r);
  return qv::work_count() - before;
}

TEST(FormulaReaders, ValuesThatAreNotText) {
  EXPECT_EQ(repr(parse_formula(PyValue::integer(5))), "error: Value(\"a formula is text, such as 'H2O'\")");
  EXPECT_EQ(repr(formula_mass(PyValue::none())), "error: Value(\"a formula is text, such as 'H2O'\")");
  // The lenient reader has no message of its own: the translate call fails.
  Py lenient = parse_formula_lenient(PyValue::integer(5));
  ASSERT_FALSE(lenient.ok());
  EXPECT_NE(lenient.error().message, "a formula is text, such as 'H2O'");
  EXPECT_EQ(repr(parse_equation(PyValue::integer(5))), "error: Value(\"an equation is text, such as 'H2 + O2 -> H2O'\")");
}

TEST(FormulaReaders, DeepNesting) {
  // The strict reader keeps its own stack: any depth reads.
  std::string deep = std::string(5000, '(') + "H" + std::string(5000, ')');
  EXPECT_EQ(repr(parse_formula(text(deep))), "{'H': 1}");
  // The lenient reader recurses; a few levels read, very deep nesting fails the check instead of
  // exhausting the stack.
  EXPECT_EQ(repr(parse_formula_lenient(text("((((CH3)2)2)2)2"))), "{'C': 16, 'H': 48}");
  std::string at_limit = std::string(kMaxLenientNesting - 1, '(') + "H";
  EXPECT_EQ(repr(parse_formula_lenient(text(at_limit))), "{'H': 1}");
  EXPECT_EQ(repr(parse_formula_lenient(text(deep))), "error: Unsupported(\"brackets nested too deeply\")");
  // The nesting count is back to zero after a failure.
  EXPECT_EQ(repr(parse_formula_lenient(text(at_limit))), "{'H': 1}");
}

TEST(FormulaReaders, WorkStepsAreStable) {
  EXPECT_EQ(steps_of_success([] { return formula_mass(text("H2O")); }), 12u);
  EXPECT_EQ(steps_of_success([] { return formula_mass_check(text("H2O")); }), 24u);
  EXPECT_EQ(steps_of_success([] { return formula_mass(text("CuSO4·5H2O")); }), 28u);
  EXPECT_EQ(steps_of_success([] { return balanced_equation(text("KMnO4 + HCl -> KCl + MnCl2 + H2O + Cl2")); }), 397u);
  EXPECT_EQ(steps_of_success([] { return relative_residual(PyValue::floating(1.0), PyValue::floating(2.0)); }), 3u);
}

TEST(FormulaReaders, WorkLimitPassesThrough) {
  qv::set_work_allowance(3);
  Py r = formula_mass(text("C6H12O6"));
  qv::clear_work_limit();
  EXPECT_TRUE(qv::take_work_exceeded());
  EXPECT_EQ(repr(r), "error: Unsupported(\"work limit\")");
}

TEST(Balancer, NullspaceArguments) {
  Py matrix = list_of({list_of({fraction(2), fraction(0), fraction(-2)}), list_of({fraction(0), fraction(2), fraction(-1)})});
  EXPECT_EQ(repr(call(balance_nullspace, matrix, 3)), "[2, 1, 2]");
  EXPECT_EQ(repr(call(balance_nullspace, matrix, true)),
            "error: Value(\"the equation cannot be balanced uniquely (it has no solution or several independent ones)\")");
  EXPECT_EQ(repr(call(balance_nullspace, matrix, 0)),
            "error: Value(\"the equation cannot be balanced uniquely (it has no solution or several independent ones)\")");
  EXPECT_EQ(repr(call(balance_nullspace, matrix, 3.0)), "error: Type(\"an integer is required\")");
  EXPECT_EQ(repr(call(balance_nullspace, matrix, pow(Py(10), 30))), "error: Unsupported(\"an integer beyond 64 bits\")");
  // The caller's rows are left as they were.
  EXPECT_EQ(repr(matrix), "[[Fraction(2, 1), Fraction(0, 1), Fraction(-2, 1)], [Fraction(0, 1), Fraction(2, 1), Fraction(-1, 1)]]");
}

TEST(Printer, EdgeCounts) {
  Py c = list_of({2, 1, 2}), s = list_of({"H2", "O2", "H2O"});
  struct Case {
    Py n;
    std::string out;
  };
  Case cases[] = {
      {2, "'2 H2 + O2 -> 2 H2O'"},
      {0, "' -> 2 H2 + O2 + 2 H2O'"},
      {3, "'2 H2 + O2 + 2 H2O -> '"},
      {9, "'2 H2 + O2 + 2 H2O -> '"},
      {-1, "'2 H2 + O2 -> 2 H2O'"},
      {true, "'2 H2 -> O2 + 2 H2O'"},
      {1.0, "error: Type(\"an integer is required\")"},
      {pow(Py(2), 70), "error: Unsupported(\"an integer beyond 64 bits\")"},
  };
  for (const auto& k : cases) EXPECT_EQ(repr(call(format_equation, c, s, k.n)), k.out) << repr(k.n);
  // Fraction(1) and 1.0 count as 1; extra coefficients are ignored.
  EXPECT_EQ(repr(call(format_equation, list_of({fraction(1), 1.0, 3, 4}), list_of({"A", "B", "C"}), 1)), "'A -> B + 3 C'");
  EXPECT_EQ(repr(call(format_equation, list_of({2}), list_of({5}), 1)), "error: Type(\"unsupported operand for +\")");
}

TEST(ElementBalance, NetElementCounts) {
  auto net = [](Py c, Py s, Py n) { return repr(call(net_element_counts, c, s, n)); };
  Py species = list_of({"H2", "O2", "H2O"});
  EXPECT_EQ(net(list_of({2, 1, 2}), species, 2), "True");
  EXPECT_EQ(net(list_of({1, 1, 1}), species, 2), "False");
  EXPECT_EQ(net(list_of({fraction("1/2"), 1, 1}), list_of({"O2", "H2", "H2O"}), 2), "True");
  EXPECT_EQ(net(list_of({}), list_of({}), 0), "True");
  EXPECT_EQ(net(list_of({2, 1, 2}), species, 0), "False");
  EXPECT_EQ(net(list_of({2, 1, 2}), species, 3), "False");
  // "x" * 2 is "xx"; adding it to the int total fails.
  EXPECT_EQ(net(list_of({"x", 1, 2}), species, 2), "error: Type(\"unsupported operand for +\")");
  EXPECT_EQ(net(list_of({Py(), 1, 2}), species, 2), "error: Type(\"unsupported operand for *\")");
}

TEST(EquationChecks, SpeciesIndexAndRequireBalanced) {
  Py species = list_of({"H2", "O2", "H2O"});
  auto index = [&](Py name) { return repr(call(species_index, species, 2, name)); };
  EXPECT_EQ(index("O2"), "(1, True)");
  EXPECT_EQ(index("H2O"), "(2, False)");
  EXPECT_EQ(index("h2o"), "error: Value(\"h2o does not appear in the equation\")");
  EXPECT_EQ(index(" H2O"), "error: Value(\" H2O does not appear in the equation\")");
  auto [c, s, n] = unpack<3>(balanced_equation(text("2 H₂(g) + O₂(g) -> 2 H₂O(l)"))).value();
  EXPECT_EQ(repr(s), "['H2', 'O2', 'H2O']");
  EXPECT_EQ(repr(call(species_index, s, n, "H₂O")), "error: Value(\"H₂O does not appear in the equation\")");
  // The algorithm's count of reactant terms holds (two here).
  EXPECT_EQ(repr(require_balanced(text("H2 + 1/2 O2 -> H2O"))), "([1.0, 0.5, 1.0], ['H2', 'O2', 'H2O'], 2)");
}

TEST(EquationChecks, LimitingReactantCheck) {
  // 4 g of H2 and 16 g of O2: O2 limits, 18.015 g of water.
  Py inputs = dict_of({{"equation", "H2 + O2 -> H2O"},
                       {"reactant_a", "H2"},
                       {"reactant_b", "O2"},
                       {"product", "H2O"},
                       {"m_a", 0.004},
                       {"m_b", 0.016}});
  Py n_o2 = Py(16.0) / formula_mass(text("O2"));
  Py product_mass = n_o2 * 2 * formula_mass(text("H2O")) / 1000.0;
  Py r = call(limiting_reactant_check, inputs, dict_of({{"product_mass", product_mass}}));
  ASSERT_TRUE(r.ok()) << repr(r);
  EXPECT_LE(r.value().as_float(), 1e-15);
  EXPECT_EQ(repr(call(limiting_reactant_check, inputs, dict_of({}))), "error: Key(\"'product_mass'\")");
  Py no_product = dict_of({{"equation", "H2 + O2 -> H2O"}, {"reactant_a", "H2"}, {"reactant_b", "O2"}, {"product", "OH"}});
  EXPECT_FALSE(call(limiting_reactant_check, no_product, dict_of({{"product_mass", 1.0}})).ok());
}

}  // namespace
}  // namespace chem
