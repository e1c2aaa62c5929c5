// The QV_DEBUG lines of answers that are declined, withheld or refused, and of failed self-checks,
// across the capabilities: what each line names and in which order the lines come.

#include <cmath>
#include <cstdlib>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ask_chemistry.hpp"
#include "engine/engine.hpp"
#include "model/model.hpp"
#include "procedures/finish_frame.hpp"
#include "solve_test_helpers.hpp"

namespace chem {
namespace {

// A power beyond the float range or a zero divisor inside a compute step comes from the inputs: it
// is refused like any rejection, and writes nothing; so is a Kc below the float range, refused by
// name before any check runs.
TEST(DebugLines, RefusalsFromTheInputsWriteNothing) {
  const std::pair<const char*, Request> declined[] = {
      {"ksp_from_solubility", {{"s", "1e200 mol/m^3"}, {"x", "2"}, {"y", "2"}}},
      {"kp_from_kc", {{"Kc", "1"}, {"T", "1e6 K"}, {"dn", "200"}}},
      {"kc_from_kp", {{"Kp", "1.8"}, {"T", "1e6 K"}, {"dn", "-200"}}},
      {"ka_from_ph", {{"pH", "-400"}, {"c", "100 mol/m^3"}}},
      {"ka_from_ph", {{"pH", "400"}, {"c", "100 mol/m^3"}}},
      {"kc_from_kp", {{"Kp", "1e-300"}, {"T", "400 K"}, {"dn", "30"}}},
      {"ka_from_ph", {{"pH", "7"}, {"c", "100 mol/m^3"}}},
  };
  const char* lines[] = {
      "", "", "", "", "", "", "",
  };
  setenv("QV_DEBUG", "1", 1);
  for (std::size_t i = 0; i < std::size(declined); ++i) {
    ::testing::internal::CaptureStderr();
    qv::SolveResult r = ask(declined[i].first, declined[i].second);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), lines[i]) << declined[i].first;
    EXPECT_EQ(r.outcome, lines[i][0] ? qv::Outcome::InternalError : qv::Outcome::InvalidInput) << declined[i].first;
  }
  unsetenv("QV_DEBUG");
}

TEST(DebugLines, LinesOfDeclinedAndWithheldAnswers) {
  setenv("QV_DEBUG", "1", 1);
  ::testing::internal::CaptureStderr();
  (void)solve_chemistry("arrhenius_k2", numbers({{"k1", 1.0}, {"T1", 300.0}, {"T2", 3000.0}, {"Ea", 2e6}}));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  ::testing::internal::CaptureStderr();
  // A pressure below the float range is refused by name before any check runs.
  (void)solve_chemistry("clausius_clapeyron_pressure", numbers({{"P1", 100.0}, {"T1", 1000.0}, {"T2", 10.0}, {"dH", 1e7}}));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(solve_chemistry("buffer_ph", numbers({{"Ka", 1e-5}, {"c_base", 1.0}, {"c_acid", 1.0}})).outcome,
            qv::Outcome::Solved);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  unsetenv("QV_DEBUG");
}

// With QV_DEBUG in the environment the failed check is reported on standard error; without it,
// nothing is written.
TEST(DebugLines, AFailedCheckOnlyWithQvDebugSet) {
  // A common ion so concentrated that the solubility lies below the searched range.
  RequestInputs inputs = numbers({{"Ksp", 1.8e-10}, {"x", 1.0}, {"y", 1.0}, {"c_common", 1e300}});
  inputs.emplace_back("common", qv::RawInput::text("cation"));
  setenv("QV_DEBUG", "1", 1);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(solve_chemistry("common_ion_solubility", inputs).outcome, qv::Outcome::InternalError);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "check failed: residual 695.0868047517507\n");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(solve_chemistry("zero_order_concentration", numbers({{"A0", 5.0}, {"k", 1.0}, {"t", 10.0}})).outcome,
            qv::Outcome::InvalidInput);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  // Inputs beyond the float range (a logarithm of a ratio that underflowed to 0.0) are a refusal,
  // which writes nothing.
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(solve_chemistry("buffer_ph", numbers({{"Ka", 1e-5}, {"c_base", 1e-300}, {"c_acid", 1e300}})).outcome,
            qv::Outcome::InvalidInput);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  unsetenv("QV_DEBUG");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(solve_chemistry("common_ion_solubility", inputs).outcome, qv::Outcome::InternalError);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace chem
