// The QV_DEBUG lines of withheld answers through the engine probe's solve op.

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

// Runtime errors of a compute step decline the answer and name the error; a check that fails names
// its residual; rejections and passing answers write nothing.
TEST_F(DebugLinesProbe, NameRuntimeErrorsAndFailedChecks) {
  const struct {
    const char* request;
    const char* outcome;
    const char* lines;
  } cases[] = {
      // exp(ln K) past 709.78: ln K is the answer and K is absent.
      {R"j({"key":"k_from_delta_g","inputs":{"dG":"-1800 kJ/mol","T":"298 K"}})j", "SOLVED", ""},
      // An overflow or a zero divisor inside the compute step comes from the inputs: a refusal.
      {R"j({"key":"hydronium_from_ph","inputs":{"pH":-310}})j", "INVALID_INPUT", ""},
      {R"j({"key":"hydronium_from_ph","inputs":{"pH":330}})j", "INVALID_INPUT", ""},
      {R"j({"key":"graham_molar_mass","inputs":{"ratio":1e200,"formula_known":"O2"}})j", "INVALID_INPUT", ""},
      {R"j({"key":"graham_molar_mass","inputs":{"ratio":1e-170,"formula_known":"O2"}})j", "INVALID_INPUT", ""},
      // |ln K| of 3.9e7: the round trip of ln K through R T loses more than the check allows, and
      // the answer is refused naming K, which lies below the float range.
      {R"j({"key":"k_from_delta_g","inputs":{"dG":"1e11 J/mol","T":"310 K"}})j", "INVALID_INPUT",
       "check failed: residual 0.000000005920033856926016\n"},
      {R"j({"key":"k_from_delta_g","inputs":{"dG":"-1750 kJ/mol","T":"298 K"}})j", "SOLVED", ""},
      {R"j({"key":"ideal_gas_temperature","inputs":{"P":"1e-200 Pa","V":"1e-200 m^3","n":"1 mol"}})j", "INVALID_INPUT", ""},
      {R"j({"key":"k_from_cell_potential","inputs":{"n":1,"E":"30 V","T":"298 K"}})j", "SOLVED", ""},
      {R"j({"key":"gibbs_free_energy","inputs":{"dH":"1 J/mol","dS":"1 J/(mol*K)","T":"0 K"}})j", "INVALID_INPUT", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(lines_of(c.request, c.outcome), c.lines) << c.request;
}

// Answers whose self-check fails are withheld, and QV_DEBUG says why; shown answers and refusals
// write nothing.
TEST_F(DebugLinesProbe, LinesOfWithheldAnswers) {
  struct Case {
    const char* request;
    const char* outcome;
    const char* line;  // standard error
  };
  const Case cases[] = {
      // A0 exp(-k t) below the smallest normal float is refused by name before any check runs.
      {R"j({"key":"first_order_concentration","inputs":{"A0":"1 mol/m^3","k":"1 1/s","t":"750 s"}})j",
       "INVALID_INPUT", ""},
      {R"j({"key":"first_order_concentration","inputs":{"A0":"1 mol/m^3","k":"1 1/s","t":"700 s"}})j", "SOLVED", ""},
      // The extent ends at the upper bound: solved for the N2O4 left over, which keeps its digits.
      {R"j({"key":"equilibrium_ice","inputs":{"equation":"N2O4 ⇌ 2 NO2","initial":[0.1,0],"K":1e30}})j", "SOLVED", ""},
      {R"j({"key":"first_order_time","inputs":{"A0":"0.5 mol/L","A":"0.5 mol/L","k":"0.1 1/s"}})j", "INVALID_INPUT",
       ""},
      // A mass so large that the check's product of current and time overflows: withheld.
      {R"j({"key":"electrolysis_mass","inputs":{"metal":"Au","I":"1e200 A","t":"1e106 s","n":1}})j", "INTERNAL_ERROR",
       "check failed: residual NaN\n"},
  };
  DebugSwitch debug;
  for (const Case& c : cases) {
    ::testing::internal::CaptureStderr();
    const qv::Json reply = probe_solve(c.request);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.line) << c.request;
    EXPECT_EQ(reply.find("outcome")->as_string(), c.outcome) << c.request;
  }
  // An extent far below what 400 halvings of the whole range resolve is found from the end it lies
  // near, and shown.
  ::testing::internal::CaptureStderr();
  const qv::Json tiny =
      probe_solve(R"j({"key":"equilibrium_ice","inputs":{"equation":"H2 + I2 ⇌ 2 HI","initial":[0.5,0.5,0],"K":1e-250}})j");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(tiny.find("outcome")->as_string(), "SOLVED");
}

}  // namespace
