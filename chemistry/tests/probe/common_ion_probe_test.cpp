// Molar solubility with a common ion through the probe's solve op: the worked example to the last
// digit, textbook problems against the usual approximation s = Ksp / (c^a (stoichiometry)) for a
// common ion far above the solubility, and the rejections.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "json/json.hpp"
#include "probe_solve.hpp"

namespace {

using chem_probe::answer_value;
using chem_probe::probe_solve;

TEST(CommonIonProbe, WorkedExampleToTheLastDigit) {
  const qv::Json reply = probe_solve(
      R"j({"key":"common_ion_solubility","inputs":{"Ksp":3.9e-11,"x":1,"y":2,"c_common":"100 mol/m^3","common":"anion"}})j");
  ASSERT_EQ(reply.find("outcome")->as_string(), "SOLVED") << reply.dump();
  EXPECT_EQ(answer_value(reply, "s"), 3.899999391600164e-06);
  EXPECT_EQ(answer_value(reply, "s_molL"), 3.8999993916001645e-09);
  EXPECT_EQ(answer_value(reply, "log10_s"), -8.408935460723425);
}

TEST(CommonIonProbe, TextbookProblems) {
  struct Problem {
    const char* request;
    double s_molL;
    double relative;
  };
  const Problem problems[] = {
      // CaF2 in 0.010 M NaF: (2s + 0.010)^2 s = 3.9e-11 gives s = 3.9e-11 / 1.0e-4 = 3.9e-7 M.
      {R"j({"key":"common_ion_solubility","inputs":{"Ksp":3.9e-11,"x":1,"y":2,"c_common":"0.010 mol/L","common":"anion"}})j",
       3.9e-7, 1e-3},
      // AgCl in 0.10 M NaCl: s = 1.8e-10 / 0.10 = 1.8e-9 M.
      {R"j({"key":"common_ion_solubility","inputs":{"Ksp":1.8e-10,"x":1,"y":1,"c_common":"0.10 mol/L","common":"anion"}})j",
       1.8e-9, 1e-6},
      // Ag2CrO4 in 0.10 M AgNO3: (0.10)^2 s = 1.1e-12 gives s = 1.1e-10 M.
      {R"j({"key":"common_ion_solubility","inputs":{"Ksp":1.1e-12,"x":2,"y":1,"c_common":"0.10 mol/L","common":"cation"}})j",
       1.1e-10, 1e-6},
      // ... and in 0.10 M K2CrO4: 4 s^2 (0.10) = 1.1e-12 gives s = 1.66e-6 M.
      {R"j({"key":"common_ion_solubility","inputs":{"Ksp":1.1e-12,"x":2,"y":1,"c_common":"0.10 mol/L","common":"anion"}})j",
       1.658e-6, 1e-3},
      // A common ion far below the solubility changes nothing: AgCl's own sqrt(1.8e-10) = 1.342e-5 M.
      {R"j({"key":"common_ion_solubility","inputs":{"Ksp":1.8e-10,"x":1,"y":1,"c_common":"1e-12 mol/m^3","common":"cation"}})j",
       1.3416407864998738e-05, 1e-9},
  };
  for (const Problem& p : problems) {
    const qv::Json reply = probe_solve(p.request);
    ASSERT_EQ(reply.find("outcome")->as_string(), "SOLVED") << p.request << ": " << reply.dump();
    EXPECT_NEAR(answer_value(reply, "s_molL"), p.s_molL, p.s_molL * p.relative) << p.request;
  }
  // A salt with as many cations as anions gives one answer whichever ion is common.
  const qv::Json cation = probe_solve(
      R"j({"key":"common_ion_solubility","inputs":{"Ksp":1e-20,"x":2,"y":2,"c_common":"0.01 mol/L","common":"cation"}})j");
  const qv::Json anion = probe_solve(
      R"j({"key":"common_ion_solubility","inputs":{"Ksp":1e-20,"x":2,"y":2,"c_common":"0.01 mol/L","common":"anion"}})j");
  EXPECT_EQ(answer_value(cation, "s"), answer_value(anion, "s"));
}

TEST(CommonIonProbe, Refusals) {
  struct Case {
    const char* request;
    const char* outcome;
    const char* message_end;
  };
  const Case cases[] = {
      {R"j({"key":"common_ion_solubility","inputs":{"Ksp":1.8e-10,"x":1,"y":1,"c_common":"0 mol/L","common":"cation"}})j",
       "INVALID_INPUT", ": c_common must be a positive number."},
      {R"j({"key":"common_ion_solubility","inputs":{"Ksp":0,"x":1,"y":1,"c_common":"0 mol/L","common":"anion"}})j",
       "INVALID_INPUT", ": Ksp must be a positive number."},
      // A common ion so concentrated that the root lies below the searched range: withheld.
      {R"j({"key":"common_ion_solubility","inputs":{"Ksp":1.8e-10,"x":1,"y":1,"c_common":"1e300 mol/m^3","common":"cation"}})j",
       "INTERNAL_ERROR", "I computed a value but it did not pass the checks, so I am not showing it."},
  };
  for (const Case& c : cases) {
    const qv::Json reply = probe_solve(c.request);
    EXPECT_EQ(reply.find("outcome")->as_string(), c.outcome) << c.request << ": " << reply.dump();
    EXPECT_TRUE(reply.find("message")->as_string().ends_with(c.message_end)) << reply.dump();
  }
}

}  // namespace
