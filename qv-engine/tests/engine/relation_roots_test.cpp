#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/relations_internal.hpp"
#include "relation_pack.hpp"

namespace qv {
namespace {

using C = CandidateOutcome;
using test::relation_model;
using test::relation_named;

// A one-relation pack around y computed from x, with the given forms of y and residual terms.
Relation inline_relation(const std::string& y_sign, const std::string& y_forms, const std::string& residual_terms,
                         const std::string& residual_bounded = "[]") {
  const std::string text = R"({"kinds": {"n": {"dim": [], "unit": "1"}}, "relations": [{"key": "r", "name": "R",
    "order": ["x", "y"], "symbols": {"x": {"kind": "n"}, "y": {"kind": "n", "sign": ")" +
                           y_sign + R"("}}, "forms": {"y": )" + y_forms + R"(}, "residual_terms": )" +
                           residual_terms + R"(, "residual_bounded": )" + residual_bounded + "}]}";
  PackLoad load = load_pack(text);
  if (!load.ok()) ADD_FAILURE() << load.error << "\n" << text;
  return load.ok() ? load.model->relations.front() : Relation{};
}

std::string one_form(const std::string& form, const std::string& extra = "") {
  return R"([{"form": )" + form + extra + R"(, "terms": [], "bounded_terms": []}])";
}

constexpr const char* kYMinusX = R"([{"s": "y"}, {"*": [{"n": -1}, {"s": "x"}]}])";

CandidateOutcome solve_for(std::string_view key, const std::string& target, SymbolValues known) {
  return solve_candidates(relation_named(key), target, known);
}

TEST(RelationRoots, FoundValuesCarryATightBound) {
  C o = solve_for("ohm", "V", {{"I", 2.0}, {"R", 5.0}});
  ASSERT_TRUE(o.as<C::Found>());
  EXPECT_EQ(o.as<C::Found>()->value, 10.0);
  EXPECT_GT(o.as<C::Found>()->bound, 0.0);
  EXPECT_LT(o.as<C::Found>()->bound, 1e-13);

  const double p = 101325.0, V = 0.0248, T = 300.0;
  o = solve_for("ideal_gas", "n", {{"p", p}, {"V", V}, {"T", T}});
  ASSERT_TRUE(o.as<C::Found>());
  EXPECT_NEAR(o.as<C::Found>()->value, p * V / (8.314462618 * T), 1e-14);
}

TEST(RelationRoots, QuadraticRootsBySignConstraint) {
  C both = solve_for("quadratic", "x", {{"a", 1.0}, {"b", -3.0}, {"c", 2.0}});
  ASSERT_TRUE(both.as<C::Ambiguous>());
  EXPECT_EQ(both.as<C::Ambiguous>()->target, "x");
  EXPECT_EQ(both.as<C::Ambiguous>()->values, (std::vector<double>{2.0, 1.0}));

  C positive = solve_for("quadratic_positive", "x", {{"a", 1.0}, {"b", -1.0}, {"c", -2.0}});
  ASSERT_TRUE(positive.as<C::Found>());
  EXPECT_EQ(positive.as<C::Found>()->value, 2.0);

  C none = solve_for("quadratic_positive", "x", {{"a", 1.0}, {"b", 3.0}, {"c", 2.0}});
  ASSERT_TRUE(none.as<C::TargetViolation>());
  EXPECT_EQ(none.as<C::TargetViolation>()->values, (std::vector<double>{-1.0, -2.0}));

  // A double root is found by both forms and kept once.
  C double_root = solve_for("quadratic", "x", {{"a", 1.0}, {"b", -2.0}, {"c", 1.0}});
  ASSERT_TRUE(double_root.as<C::Found>());
  EXPECT_EQ(double_root.as<C::Found>()->value, 1.0);

  C complex = solve_for("quadratic", "x", {{"a", 1.0}, {"b", 0.0}, {"c", 1.0}});
  ASSERT_TRUE(complex.as<C::NoRealValue>());
  EXPECT_EQ(complex.as<C::NoRealValue>()->target, "x");

  // No solved form for the leading coefficient.
  EXPECT_TRUE(solve_for("quadratic", "a", {{"b", 1.0}, {"c", 1.0}, {"x", 1.0}}).as<C::NoRealValue>());
}

TEST(RelationRoots, BothBranchesOfTheProductLog) {
  // y e^y = k has two real roots for -1/e < k < 0, one for k >= 0 (the lower branch fails), and
  // a single one at -1/e where both branches meet.
  C two = solve_for("lambert", "y", {{"k", -0.2}});
  ASSERT_TRUE(two.as<C::Ambiguous>());
  ASSERT_EQ(two.as<C::Ambiguous>()->values.size(), 2u);
  EXPECT_NEAR(two.as<C::Ambiguous>()->values[0], -0.25917110181907377, 1e-15);
  EXPECT_NEAR(two.as<C::Ambiguous>()->values[1], -2.5426413577735265, 1e-14);
  C one = solve_for("lambert", "y", {{"k", 1.0}});
  ASSERT_TRUE(one.as<C::Found>());
  EXPECT_NEAR(one.as<C::Found>()->value, 0.5671432904097838, 1e-15);
  C meeting = solve_for("lambert", "y", {{"k", -1.0 / std::exp(1.0)}});
  ASSERT_TRUE(meeting.as<C::Found>());
  EXPECT_NEAR(meeting.as<C::Found>()->value, -1.0, 1e-7);
  EXPECT_TRUE(solve_for("lambert", "y", {{"k", -1.0}}).as<C::NoRealValue>());
}

TEST(RelationRoots, RootsWithinOneMillionthAreOne) {
  const std::string forms = R"([{"form": {"s": "x"}, "terms": [], "bounded_terms": []},
    {"form": {"*": [{"n": 1.0000005}, {"s": "x"}]}, "terms": [], "bounded_terms": []},
    {"form": {"*": [{"n": 1.000002}, {"s": "x"}]}, "terms": [], "bounded_terms": []}])";
  // The residual does not depend on y, so no candidate is polished onto the others.
  const Relation r = inline_relation("any", forms, R"([{"n": 0}])", R"([{"s": "y"}])");
  C o = solve_candidates(r, "y", {{"x", 3.0}});
  ASSERT_TRUE(o.as<C::Ambiguous>());
  EXPECT_EQ(o.as<C::Ambiguous>()->values, (std::vector<double>{3.0, 3.0 * 1.000002}));
}

TEST(RelationRoots, InputsAreCheckedFirstInDeclarationOrder) {
  C o = solve_for("ideal_gas", "n", {{"T", 0.0}, {"p", -1.0}, {"V", 1.0}});
  ASSERT_TRUE(o.as<C::InputViolation>());
  EXPECT_EQ(o.as<C::InputViolation>()->input, "p");
  EXPECT_EQ(o.as<C::InputViolation>()->value, -1.0);
  o = solve_for("ideal_gas", "n", {{"T", 0.0}, {"p", 1.0}, {"V", 1.0}});
  ASSERT_TRUE(o.as<C::InputViolation>());
  EXPECT_EQ(o.as<C::InputViolation>()->input, "T");
  // A nonnegative target at 0 and a NaN input are no violation.
  EXPECT_TRUE(solve_for("ideal_gas", "n", {{"T", 300.0}, {"p", std::nan("")}, {"V", 1.0}}).as<C::NoRealValue>());
}

TEST(RelationRoots, ValuesBeyondTheDoubleRange) {
  C over = solve_for("growth", "y", {{"k", 1000.0}});
  ASSERT_TRUE(over.as<C::OutOfRange>());
  EXPECT_NEAR(over.as<C::OutOfRange>()->exponent, 1000.0 / std::log(10.0), 1e-9);

  C under = solve_for("growth", "y", {{"k", -1000.0}});
  ASSERT_TRUE(under.as<C::OutOfRange>());
  EXPECT_NEAR(under.as<C::OutOfRange>()->exponent, -1000.0 / std::log(10.0), 1e-9);

  // exp(-720) is a subnormal number.
  C subnormal = solve_for("growth", "y", {{"k", -720.0}});
  ASSERT_TRUE(subnormal.as<C::OutOfRange>());
  EXPECT_NEAR(subnormal.as<C::OutOfRange>()->exponent, std::log10(std::exp(-720.0)), 1e-12);
  EXPECT_LT(subnormal.as<C::OutOfRange>()->exponent, -307);

  C negative = solve_for("loss", "y", {{"k", 1000.0}});
  ASSERT_TRUE(negative.as<C::OutOfRangeViolation>());
  EXPECT_EQ(negative.as<C::OutOfRangeViolation>()->sign, -1.0);
  EXPECT_NEAR(negative.as<C::OutOfRangeViolation>()->exponent, 1000.0 / std::log(10.0), 1e-9);

  C rejected = solve_for("loss", "y", {{"k", 1.0}});
  ASSERT_TRUE(rejected.as<C::TargetViolation>());
  EXPECT_EQ(rejected.as<C::TargetViolation>()->values.size(), 1u);
}

TEST(RelationRoots, CancellationAndUncertainZero) {
  C gap = solve_for("log_gap", "y", {{"a", 1e-20}, {"b", 1e-20}});
  ASSERT_TRUE(gap.as<C::Cancellation>());
  EXPECT_EQ(gap.as<C::Cancellation>()->target, "y");

  // 1 + 2^-50 - 1: the value is smaller than its bound, so no digit of it is certain.
  C zero = solve_for("difference", "d", {{"a", 1.0 + std::ldexp(1.0, -50)}, {"b", 1.0}});
  ASSERT_TRUE(zero.as<C::Found>());
  EXPECT_EQ(zero.as<C::Found>()->value, 0.0);
  EXPECT_GT(zero.as<C::Found>()->bound, 0.0);

  const std::string difference = one_form(R"({"+": [{"s": "x"}, {"n": -1}]})");
  const Relation positive = inline_relation("positive", difference,
                                            R"([{"s": "y"}, {"*": [{"n": -1}, {"s": "x"}]}, {"n": 1}])");
  C positive_zero = solve_candidates(positive, "y", {{"x", 1.0 + std::ldexp(1.0, -50)}});
  ASSERT_TRUE(positive_zero.as<C::TargetViolation>());
  EXPECT_EQ(positive_zero.as<C::TargetViolation>()->values, std::vector<double>{0.0});
}

TEST(RelationRoots, NewtonPolishesSmallErrorsOnly) {
  // A form off by 5e-8 is polished onto the root; one off by 1 % is never moved that far, and its
  // residual then rejects it.
  C near = solve_for("near_form", "y", {{"x", 3.0}});
  ASSERT_TRUE(near.as<C::Found>());
  EXPECT_EQ(near.as<C::Found>()->value, 6.0);
  EXPECT_TRUE(solve_for("far_form", "y", {{"x", 3.0}}).as<C::NoRealValue>());

  // A residual that does not depend on the target gives no derivative: the form's value stays.
  const Relation flat = inline_relation("any", one_form(R"({"*": [{"n": 2}, {"s": "x"}]})"), R"([{"n": 0}])",
                                        R"([{"s": "y"}])");
  C kept = solve_candidates(flat, "y", {{"x", 3.0}});
  ASSERT_TRUE(kept.as<C::Found>());
  EXPECT_EQ(kept.as<C::Found>()->value, 6.0);
}

TEST(RelationRoots, NewtonKeepsOnlyStepsThatShrinkTheResidual) {
  // Residual (y - 6)^2 + e from y = 6.0001: with e = 0 every step halves the distance to 6 (six
  // steps); with e = 5e-8 the first step would land at 5.9998 where the residual is larger, so
  // the value stays where it was.
  auto run = [](const char* e) {
    const std::string terms = std::string(R"([{"^": [{"+": [{"s": "y"}, {"n": -6}]}, {"n": 2}]}, {"n": )") + e + "}]";
    const Relation r = inline_relation("any", one_form(R"({"n": 6.0001})"), terms, R"([{"n": 1000}])");
    return solve_candidates(r, "y", {{"x", 0.0}});
  };
  C moved = run("0");
  ASSERT_TRUE(moved.as<C::Found>());
  EXPECT_NEAR(moved.as<C::Found>()->value, 6.0 + 0.0001 / 64, 1e-12);
  C kept = run("5e-8");
  ASSERT_TRUE(kept.as<C::Found>());
  EXPECT_EQ(kept.as<C::Found>()->value, 6.0001);
}

TEST(RelationRoots, TheMostAccurateEquivalentExpressionIsChosen) {
  // (1 + x) - 1 loses digits for small x; the variant x does not.
  const Relation r = inline_relation(
      "any", one_form(R"({"+": [{"n": 1}, {"s": "x"}, {"n": -1}]})", R"(, "variants": [{"s": "x"}])"), kYMinusX);
  C o = solve_candidates(r, "y", {{"x", 1e-10}});
  ASSERT_TRUE(o.as<C::Found>());
  EXPECT_EQ(o.as<C::Found>()->value, 1e-10);
  EXPECT_LT(o.as<C::Found>()->bound, 1e-24);

  // A form that gives NaN at the point falls back to its alternative expression.
  const std::string quotient = R"({"*": [{"+": [{"^": [{"s": "x"}, {"n": 2}]}, {"n": -1}]},
                                          {"^": [{"+": [{"s": "x"}, {"n": -1}]}, {"n": -1}]}]})";
  const Relation alt = inline_relation("any", one_form(quotient, R"(, "alt": {"+": [{"s": "x"}, {"n": 1}]})"),
                                       R"([{"s": "y"}, {"*": [{"n": -1}, {"s": "x"}]}, {"n": -1}])");
  C at_one = solve_candidates(alt, "y", {{"x", 1.0}});
  ASSERT_TRUE(at_one.as<C::Found>());
  EXPECT_EQ(at_one.as<C::Found>()->value, 2.0);
}

TEST(RelationRoots, TheResidualAcceptsWithinFourErrorRatios) {
  // The residual terms: the constant c, and (K - K), worth 0 with a bound of 4 K eps; the
  // bounded term y = 1 sets the scale. The target does not enter the residual, so polishing
  // leaves the value alone and only acceptance is tested.
  struct Case {
    const char* c;
    const char* k;
    bool accepted;
  };
  const Case cases[] = {
      {"1e-9", "0", true},            // ratio 1e-9: the absolute limit
      {"2e-9", "0", false},           // ratio 2e-9, error ratio about 4e-25
      {"2e-9", "1048576", true},      // error ratio about 9.3e-10: 2e-9 <= 3.7e-9
      {"2e-9", "131072", false},      // error ratio about 1.2e-10: 2e-9 > 4.7e-10
  };
  for (const Case& c : cases) {
    const std::string terms = std::string(R"([{"n": )") + c.c + R"(}, {"+": [{"n": )" + c.k + R"(}, {"n": -)" + c.k +
                              "}]}]";
    const Relation r = inline_relation("any", one_form(R"({"s": "x"})"), terms, R"([{"s": "y"}])");
    std::optional<RelationResidual> residual = relation_residual(r, {{"x", 1.0}, {"y", 1.0}});
    ASSERT_TRUE(residual);
    EXPECT_DOUBLE_EQ(residual->ratio, std::stod(c.c)) << c.c;
    C o = solve_candidates(r, "y", {{"x", 1.0}});
    EXPECT_EQ(o.as<C::Found>() != nullptr, c.accepted) << c.c << " " << c.k << " error ratio " << residual->error_ratio;
    if (!c.accepted) {
      EXPECT_TRUE(o.as<C::NoRealValue>());
    }
  }
}

TEST(RelationRoots, RelationResidual) {
  const Relation& gas = relation_named("ideal_gas");
  std::optional<RelationResidual> exact = relation_residual(gas, {{"p", 2.0}, {"V", 1.0}, {"n", 1.0}, {"T", 2.0 / 8.314462618}});
  ASSERT_TRUE(exact);
  EXPECT_LT(exact->ratio, 1e-15);
  EXPECT_GT(exact->error_ratio, 0.0);
  EXPECT_LT(exact->error_ratio, 1e-15);

  std::optional<RelationResidual> off = relation_residual(gas, {{"p", 3.0}, {"V", 1.0}, {"n", 1.0}, {"T", 1.0 / 8.314462618}});
  ASSERT_TRUE(off);
  EXPECT_DOUBLE_EQ(off->ratio, 0.5);  // |3 - 1| / (3 + 1)

  // A missing value or a non-finite term gives nothing.
  EXPECT_FALSE(relation_residual(gas, {{"p", 3.0}, {"V", 1.0}, {"n", 1.0}}));
  EXPECT_FALSE(relation_residual(gas, {{"p", INFINITY}, {"V", 1.0}, {"n", 1.0}, {"T", 1.0}}));

  // All terms zero: (0, 0); bounded terms only widen the scale.
  const Relation r = inline_relation("any", one_form(R"({"s": "x"})"), kYMinusX, R"([{"n": -6}])");
  std::optional<RelationResidual> zero = relation_residual(r, {{"x", 0.0}, {"y", 0.0}});
  ASSERT_TRUE(zero);
  EXPECT_EQ(zero->ratio, 0.0);
  std::optional<RelationResidual> scaled = relation_residual(r, {{"x", 1.0}, {"y", 2.0}});
  ASSERT_TRUE(scaled);
  EXPECT_DOUBLE_EQ(scaled->ratio, 1.0 / 6.0);
}

}  // namespace
}  // namespace qv
