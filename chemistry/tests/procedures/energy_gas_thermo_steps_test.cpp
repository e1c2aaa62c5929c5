// The hydrogen-transition and Gibbs-energy steps called directly, for what the engine's input typing
// keeps from reaching them (the tables themselves run in procedure_value_tables_test.cpp).
#include <gtest/gtest.h>

#include "json/json.hpp"
#include "procedures/spectroscopy/spectroscopy.hpp"
#include "procedures/thermochemistry/thermochemistry.hpp"

namespace chem {
namespace {

double number_at(const Py& dict, const char* key) { return qv::py_to_float(dict[key].value()).value(); }

// Levels given as floats are truncated toward zero, as int() does, before they are compared.
TEST(HydrogenTransitionSteps, LevelsAreTruncatedToWholeNumbers) {
  Py whole = compute_hydrogen_transition_wavelength(Py(3), Py(2));
  Py truncated = compute_hydrogen_transition_wavelength(Py(3.9), Py(2.5));
  ASSERT_TRUE(whole.ok() && truncated.ok());
  EXPECT_EQ(number_at(truncated, "lam"), number_at(whole, "lam"));
  // 2.9 and 2.1 both become 2: equal levels.
  Py equal = compute_hydrogen_transition_wavelength(Py(2.9), Py(2.1));
  ASSERT_FALSE(equal.ok());
  EXPECT_EQ(equal.error().message, "the levels must be whole numbers with n_upper > n_lower >= 1");
  // 0.5 becomes 0, below the lowest level.
  Py ground = compute_hydrogen_transition_wavelength(Py(3), Py(0.5));
  ASSERT_FALSE(ground.ok());
  EXPECT_EQ(ground.error().message, "the levels must be whole numbers with n_upper > n_lower >= 1");
}

// The check of the Gibbs energy is absolute below 1 J/mol and relative above: a deviation of
// 1e-10 J/mol passes at any size of dH, one of 1e-3 J/mol fails unless |dH| or |T dS| is above 1e6.
TEST(GibbsEnergySteps, CheckIsAbsoluteBelowOneJoule) {
  auto residual_of = [](double dH, double dS, double T, double shift) {
    Py outputs = compute_gibbs_free_energy(Py(dH), Py(dS), Py(T));
    EXPECT_TRUE(outputs.ok());
    Py shifted = dict_of({{"dG", outputs["dG"] + Py(shift)}});
    NativeOutcome out;
    finish_frame(out, shifted, {{"dH", qv::InputNumber{dH}}, {"dS", qv::InputNumber{dS}}, {"T", qv::InputNumber{T}}},
                 check_gibbs_free_energy);
    return std::get<NativeOutcome::Solved>(out.result).residual;
  };
  EXPECT_LE(residual_of(0.5, 0.001, 300.0, 1e-10), 1e-9);
  EXPECT_GT(residual_of(0.5, 0.001, 300.0, 1e-3), 1e-9);
  EXPECT_GT(residual_of(92200.0, -198.7, 298.0, 1e-3), 1e-9);
  EXPECT_LE(residual_of(9.22e7, -198.7, 298.0, 1e-3), 1e-9);
}

}  // namespace
}  // namespace chem
