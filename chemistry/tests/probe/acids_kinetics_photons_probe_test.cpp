// Textbook problems through the probe's solve op with the chemistry model, in the units a student
// writes them, against answers worked by hand with the textbook's closed forms (quadratic formula,
// Henderson-Hasselbalch, excess strong acid or base). The model solves the exact balances, so the
// answers agree to the textbook's precision rather than bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "json/json.hpp"
#include "probe_solve.hpp"

namespace {

using chem_probe::answer_value;
using qv::probe::handle_line;

struct Problem {
  const char* request;  // the request object
  const char* output;
  double answer;
  double tolerance;  // absolute
};

TEST(ChemistrySolveProbe, TextbookProblems) {
  const Problem problems[] = {
      // 0.10 M acetic acid: x^2 / (0.10 - x) = 1.8e-5 gives x = 1.333e-3, pH 2.875.
      {R"j({"key":"ph_weak_acid","inputs":{"Ka":1.8e-5,"c":"0.10 mol/L"}})j", "pH", 2.875, 0.002},
      // 0.050 M HF, Ka 6.8e-4: x = 5.501e-3 by the quadratic formula, pH 2.260.
      {R"j({"key":"ph_weak_acid","inputs":{"Ka":6.8e-4,"c":"0.050 mol/L"}})j", "pH", 2.260, 0.002},
      {R"j({"key":"ph_weak_acid","inputs":{"Ka":6.8e-4,"c":"0.050 mol/L"}})j", "percent_ionized", 11.0, 0.05},
      // 0.10 M ammonia, Kb 1.8e-5: pOH 2.875, pH 11.125.
      {R"j({"key":"ph_weak_base","inputs":{"Kb":1.8e-5,"c":"0.10 mol/L"}})j", "pH", 11.125, 0.002},
      // 0.10 M sodium acetate: Kb = 5.56e-10, [OH-] = 7.45e-6, pH 8.872.
      {R"j({"key":"ph_salt_of_weak_acid","inputs":{"Ka":1.8e-5,"c":"0.10 mol/L"}})j", "pH", 8.872, 0.002},
      // 50.0 mL of 0.100 M HCl with 10.0 mL of 0.200 M NaOH: 3.0 mmol H+ in 60.0 mL, pH 1.301.
      {R"j({"key":"titration_ph_strong_acid_strong_base","inputs":{"c_a":"0.100 mol/L","V_a":"50.0 mL","c_b":"0.200 mol/L","V_b":"10.0 mL"}})j",
       "pH", 1.301, 0.001},
      // ... with 30.0 mL: 1.0 mmol OH- in 80.0 mL, pOH 1.903, pH 12.097.
      {R"j({"key":"titration_ph_strong_acid_strong_base","inputs":{"c_a":"0.100 mol/L","V_a":"50.0 mL","c_b":"0.200 mol/L","V_b":"30.0 mL"}})j",
       "pH", 12.097, 0.001},
      // 50.0 mL of 0.100 M acetic acid with 10.0 mL of 0.200 M NaOH: pKa + log(2/3) = 4.569.
      {R"j({"key":"titration_ph_weak_acid_strong_base","inputs":{"Ka":1.8e-5,"c_a":"0.100 mol/L","V_a":"50.0 mL","c_b":"0.200 mol/L","V_b":"10.0 mL"}})j",
       "pH", 4.569, 0.003},
      // At equivalence: 0.0500 M acetate, [OH-] = 5.27e-6, pH 8.722.
      {R"j({"key":"titration_ph_weak_acid_strong_base","inputs":{"Ka":1.8e-5,"c_a":"0.100 mol/L","V_a":"25.0 mL","c_b":"0.100 mol/L","V_b":"25.0 mL"}})j",
       "pH", 8.722, 0.002},
      // 20.0 mL of 0.0500 M H2SO4 needs 2 x 1.00 mmol of 0.200 M NaOH: 10.0 mL.
      {R"j({"key":"titration_equivalence_volume","inputs":{"c_t":"0.200 mol/L","V_a":"20.0 mL","c_a":"0.0500 mol/L","ratio":2}})j",
       "V_eq_mL", 10.0, 1e-9},
      // 0.10 M carbonic acid: [H3O+] = sqrt(4.3e-8) = 2.07e-4, pH 3.683.
      {R"j({"key":"ph_diprotic_acid","inputs":{"Ka1":4.3e-7,"Ka2":4.8e-11,"c":"0.10 mol/L"}})j", "pH", 3.683, 0.002},
      // 500 nm: E = hc / lambda = 3.973e-19 J = 2.480 eV.
      {R"j({"key":"photon_energy","inputs":{"lam":"500 nm"}})j", "E_eV", 2.480, 0.001},
      // 2.5 eV: lambda = 1239.84 eV nm / 2.5 eV = 495.9 nm.
      {R"j({"key":"photon_wavelength","inputs":{"E":"2.5 eV"}})j", "lam_nm", 495.9, 0.1},
      // H35Cl with k = 516 N/m: 2990 cm^-1.
      {R"j({"key":"vibrational_wavenumber","inputs":{"molecule":"HCl","k":"516 N/m"}})j", "wavenumber_cm", 2990.0, 1.0},
      // [A] = 0.50 - 0.0020 x 100 = 0.30 M.
      {R"j({"key":"zero_order_concentration","inputs":{"A0":"0.50 mol/L","k":"0.0020 mol/(L*s)","t":"100 s"}})j", "A_molL", 0.30, 1e-12},
      // 1/[A] = 1/0.20 + 0.50 x 30 = 20, [A] = 0.050 M.
      {R"j({"key":"second_order_concentration","inputs":{"A0":"0.20 mol/L","k":"0.50 L/(mol*s)","t":"30 s"}})j", "A_molL", 0.050, 1e-12},
      // Doubling the concentration quadruples the rate: second order.
      {R"j({"key":"reaction_order_from_rates","inputs":{"c1":"0.10 mol/L","r1":"2.0e-3 mol/(L*s)","c2":"0.20 mol/L","r2":"8.0e-3 mol/(L*s)"}})j",
       "order", 2.0, 1e-12},
      {R"j({"key":"ph_from_hydronium","inputs":{"h":"3.2e-4 mol/L"}})j", "pH", 3.495, 0.001},
      {R"j({"key":"ph_from_hydroxide","inputs":{"oh":"5.0e-3 mol/L"}})j", "pH", 11.699, 0.001},
      {R"j({"key":"ph_strong_acid","inputs":{"c":"0.0025 mol/L"}})j", "pH", 2.602, 0.001},
      // 0.0050 M Ba(OH)2: [OH-] = 0.010 M, pH 12.00.
      {R"j({"key":"ph_strong_base","inputs":{"c":"0.0050 mol/L","n_oh":2}})j", "pH", 12.0, 0.001},
  };
  for (const Problem& p : problems) {
    const std::string line = std::string(R"({"op":"solve","request":)") + p.request + "}";
    qv::JsonParse reply = qv::json_parse(handle_line(line));
    ASSERT_TRUE(reply.ok()) << line;
    EXPECT_EQ(reply.value->find("outcome")->as_string(), "SOLVED") << line << "\n" << reply.value->dump();
    EXPECT_NEAR(answer_value(*reply.value, p.output), p.answer, p.tolerance) << line;
  }
}

TEST(ChemistrySolveProbe, RefusalsReachTheReply) {
  const std::string line =
      R"j({"op":"solve","request":{"key":"zero_order_concentration","inputs":{"A0":"0.50 mol/L","k":"0.0020 mol/(L*s)","t":"1000 s"}}})j";
  qv::JsonParse reply = qv::json_parse(handle_line(line));
  ASSERT_TRUE(reply.ok());
  EXPECT_EQ(reply.value->find("outcome")->as_string(), "INVALID_INPUT");
  EXPECT_EQ(reply.value->find("message")->as_string(),
            "Zero-order integrated rate law: the reactant is used up before this time (A0 - k t < 0).");
}

}  // namespace

namespace {

// A stray blank inside a plain number never glues two numbers into a different one: the request
// is refused, naming the input, instead of answering with the glued number. Grouped digits stay
// numbers.
TEST(ChemistrySolveProbe, BlanksInsideNumbers) {
  struct Case {
    const char* request;
    const char* outcome;
    const char* message;  // empty: not checked
  };
  const Case cases[] = {
      {R"j({"key":"ph_weak_acid","inputs":{"Ka":"1.8e-5 1","c":"0.10 mol/L"}})j", "INVALID_INPUT",
       "Ka='1.8e-5 1' is not a number."},
      {R"j({"key":"nernst_potential","inputs":{"E0":"1.10 V","n":"5 5","Q":"10","T":"298 K"}})j", "INVALID_INPUT",
       "n='5 5' is not a number."},
      {R"j({"key":"nernst_potential","inputs":{"E0":"1.10 V","n":"2","Q":"1 000","T":"298 K"}})j", "SOLVED", ""},
  };
  for (const Case& c : cases) {
    const qv::Json reply = chem_probe::probe_solve(c.request);
    EXPECT_EQ(reply.find("outcome")->as_string(), c.outcome) << c.request << " " << reply.dump();
    if (*c.message) {
      EXPECT_EQ(reply.find("message")->as_string(), c.message) << c.request;
    }
  }
}

}  // namespace
