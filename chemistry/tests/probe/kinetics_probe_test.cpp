// Kinetics through the engine probe's solve op: the worked examples of the capabilities of
// procedures/kinetics/, textbook problems worked by hand, and the refusals the reply carries.

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "json/json.hpp"
#include "num/float_text.hpp"
#include "probe_solve.hpp"
#include "probe_test_helpers.hpp"

namespace {

TEST(KineticsProbe, TextbookProblemsWithinAbsoluteTolerances) {
  const chem_probe::AbsoluteProblem problems[] = {
      // [A] = 0.50 - 0.0020 x 100 = 0.30 M.
      {R"j({"key":"zero_order_concentration","inputs":{"A0":"0.50 mol/L","k":"0.0020 mol/(L*s)","t":"100 s"}})j", "A_molL", 0.30, 1e-12},
      // 1/[A] = 1/0.20 + 0.50 x 30 = 20, [A] = 0.050 M.
      {R"j({"key":"second_order_concentration","inputs":{"A0":"0.20 mol/L","k":"0.50 L/(mol*s)","t":"30 s"}})j", "A_molL", 0.050, 1e-12},
      // Doubling the concentration quadruples the rate: second order.
      {R"j({"key":"reaction_order_from_rates","inputs":{"c1":"0.10 mol/L","r1":"2.0e-3 mol/(L*s)","c2":"0.20 mol/L","r2":"8.0e-3 mol/(L*s)"}})j",
       "order", 2.0, 1e-12},
  };
  chem_probe::expect_answers_within(problems);
}

TEST(KineticsProbe, RefusalsReachTheReply) {
  const std::string line =
      R"j({"op":"solve","request":{"key":"zero_order_concentration","inputs":{"A0":"0.50 mol/L","k":"0.0020 mol/(L*s)","t":"1000 s"}}})j";
  qv::JsonParse reply = qv::json_parse(probe_line(line));
  ASSERT_TRUE(reply.ok());
  EXPECT_EQ(reply.value->find("outcome")->as_string(), "INVALID_INPUT");
  EXPECT_EQ(reply.value->find("message")->as_string(),
            "Zero-order integrated rate law: the reactant is used up before this time (A0 - k t < 0).");
}

// The worked example of every capability, each output as CPython computes the capability's steps.
TEST(KineticsProbe, WorkedExamplesToTheLastDigit) {
  const chem_probe::ExactOutput examples[] = {
      {R"j({"key":"consecutive_first_order","inputs":{"A0":"1000 mol/m^3","k1":"0.1 1/s","k2":"0.05 1/s","t":"10 s"}})j", "B",
       "477.3024370823822"},
      {R"j({"key":"consecutive_first_order","inputs":{"A0":"1000 mol/m^3","k1":"0.1 1/s","k2":"0.05 1/s","t":"10 s"}})j", "A",
       "367.87944117144235"},
      {R"j({"key":"consecutive_first_order","inputs":{"A0":"1000 mol/m^3","k1":"0.1 1/s","k2":"0.05 1/s","t":"10 s"}})j", "C",
       "154.81812174617548"},  // the correctly rounded value, which A0 - A - B missed by one unit in the last place
      {R"j({"key":"arrhenius_rate_constant","inputs":{"A":1e+13,"Ea":"100000 J/mol","T":"500 K"}})j", "k", "357.4999421719933"},
      {R"j({"key":"arrhenius_k2","inputs":{"k1":0.0012,"T1":"300 K","T2":"350 K","Ea":"75000 J/mol"}})j", "k2",
       "0.08803749544391488"},
      {R"j({"key":"arrhenius_k2","inputs":{"k1":0.0012,"T1":"300 K","T2":"350 K","Ea":"75000 J/mol"}})j", "ratio",
       "73.36457953659574"},
      {R"j({"key":"activation_energy","inputs":{"k1":0.001,"T1":"300 K","k2":0.005,"T2":"320 K"}})j", "Ea", "64231.73452402517"},
      {R"j({"key":"activation_energy","inputs":{"k1":0.001,"T1":"300 K","k2":0.005,"T2":"320 K"}})j", "Ea_kJ",
       "64.23173452402517"},
  };
  chem_probe::expect_exact_outputs(examples);
}

TEST(KineticsProbe, TextbookProblems) {
  const chem_probe::TextbookProblem problems[] = {
      // A -> B -> C with k1 = 0.20/s, k2 = 0.10/s from 1.00 M A: after 5 s, B = -2 (e^-1 - e^-0.5) = 0.4773 M.
      {R"j({"key":"consecutive_first_order","inputs":{"A0":"1.00 mol/L","k1":"0.20 1/s","k2":"0.10 1/s","t":"5 s"}})j", "B",
       477.3, 1e-4},
      // ... and at t_max = ln 2 / 0.10 s the intermediate peaks at (k2/k1)^(k2/(k1-k2)) = 0.500 M.
      {R"j({"key":"consecutive_first_order","inputs":{"A0":"1.00 mol/L","k1":"0.20 1/s","k2":"0.10 1/s","t":"6.9314718 s"}})j", "B",
       500.0, 1e-6},
      // A fast first step, k1 = 1/s, k2 = 0.001/s, after 720 s: B = 1000/0.999 x e^-0.72 = 487.2 mol/m^3.
      {R"j({"key":"consecutive_first_order","inputs":{"A0":"1 mol/L","k1":"1 1/s","k2":"0.001 1/s","t":"720 s"}})j", "B", 487.24,
       1e-4},
      // A = 4.0e13 /s, Ea = 103 kJ/mol at 298 K: k = 4.0e13 e^-41.57 = 3.52e-5 /s (the fourth digit of R
      // moves an exponent of 41.6 by 0.23 %).
      {R"j({"key":"arrhenius_rate_constant","inputs":{"A":4.0e13,"Ea":"103 kJ/mol","T":"298 K"}})j", "k", 3.525e-5, 5e-3},
      // Ea = 52.9 kJ/mol doubles the rate between 298 K and 308 K.
      {R"j({"key":"arrhenius_k2","inputs":{"k1":1.0,"T1":"298 K","T2":"308 K","Ea":"52.9 kJ/mol"}})j", "ratio", 2.0, 1e-3},
      // ... and a doubling between 25 °C and 35 °C means Ea = 52.9 kJ/mol.
      {R"j({"key":"activation_energy","inputs":{"k1":1.0,"T1":"25 degC","k2":2.0,"T2":"35 degC"}})j", "Ea_kJ", 52.95, 1e-3},
  };
  chem_probe::expect_textbook_answers(problems);
}

// The worked examples with the values they are documented with (to the figures given there).
TEST(KineticsProbe, DocumentedAndHandWorkedValues) {
  const Expected examples[] = {
      {R"j({"key":"first_order_time","inputs":{"A0":"500 mol/m^3","A":"100 mol/m^3","k":"0.03 1/s"}})j", "t", {},
       53.6, 2e-3},
      {R"j({"key":"first_order_half_life","inputs":{"k":"0.025 1/s"}})j", "t_half", {}, 27.7, 2e-3},
      {R"j({"key":"first_order_half_life","inputs":{"k":"1.2e-4 1/min"}})j", "t_half", {}, 3.47e5, 2e-3},
      {R"j({"key":"first_order_concentration","inputs":{"A0":"800 mol/m^3","k":"0.015 1/s","t":"60 s"}})j", "A", {},
       325.0, 2e-3},
      {R"j({"key":"first_order_concentration","inputs":{"A0":"800 mol/m^3","k":"0.015 1/s","t":"60 s"}})j", "A_molL",
       {}, 0.325, 2e-3},
      {R"j({"key":"first_order_concentration","inputs":{"A0":"800 mol/m^3","k":"0.015 1/s","t":"60 s"}})j",
       "fraction_left", {}, 0.407, 2e-3},
      {R"j({"key":"first_order_concentration","inputs":{"A0":"1 mol/m^3","k":"1 1/s","t":"700 s"}})j", "A", {},
       9.86e-305, 2e-3},
      // Problems of general chemistry courses, worked by hand with R = 8.314 J/(mol K), F = 96485 C/mol
      // and four-figure molar masses; they agree to the precision of those figures.
      // k = 6.7e-4 s^-1 from 0.050 M to 0.010 M: ln 5 / 6.7e-4 = 2402 s.
      {R"j({"key":"first_order_time","inputs":{"A0":"0.050 mol/L","A":"0.010 mol/L","k":"6.7e-4 1/s"}})j", "t", {},
       2402.1, 1e-4},
      // k = 0.0693 per minute: 0.6931 / 0.0693 = 10.00 min = 600.1 s.
      {R"j({"key":"first_order_half_life","inputs":{"k":"0.0693 1/min"}})j", "t_half", {}, 600.1, 1e-4},
      // N2O5, k = 5.1e-4 s^-1, 0.25 M after 3.2 min: 0.25 exp(-0.09792) = 0.2267 M.
      {R"j({"key":"first_order_concentration","inputs":{"A0":"0.25 mol/L","k":"5.1e-4 1/s","t":"3.2 min"}})j", "A_molL",
       {}, 0.22668, 1e-4},
  };
  expect_values(std::begin(examples), std::end(examples));
}

// Each refusal is the text of the first test that fails, in the order the capability tests them.
TEST(KineticsProbe, RejectionsInOrder) {
  const std::pair<const char*, const char*> cases[] = {
      {R"j({"key":"first_order_time","inputs":{"A0":"0.5 mol/L","A":"0 mol/L","k":"0 1/s"}})j",
       "Time to reach a concentration (first order): A must be a positive number."},
      {R"j({"key":"first_order_time","inputs":{"A0":"0.5 mol/L","A":"0.5 mol/L","k":"0.1 1/s"}})j",
       "Time to reach a concentration (first order): the final concentration must be below the initial one."},
      {R"j({"key":"first_order_half_life","inputs":{"k":"0 1/s"}})j",
       "Half-life of a first-order reaction: k must be a positive number."},
      {R"j({"key":"first_order_concentration","inputs":{"A0":"1 mol/L","k":"1 1/s","t":"0 s"}})j",
       "First-order integrated rate law: t must be a positive number."},
      // No rate constant the float range holds makes ln 2 / k overflow; a subnormal one is refused.
      {R"j({"key":"first_order_half_life","inputs":{"k":"5e-324 1/s"}})j",
       "k='5e-324 1/s' is too small: numbers below about 1e-308 (in SI units) cannot be computed with."},
  };
  chem_probe::expect_refusal_messages(cases);
}

}  // namespace
