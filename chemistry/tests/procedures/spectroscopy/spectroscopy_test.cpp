// Spectroscopy: the capabilities of procedures/spectroscopy/ through `solve` as the user fills
// their forms (stated values, relations between answers, rejection texts in the order the inputs
// are tested) and their compute and finish steps called directly.

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ask_chemistry.hpp"
#include "engine/engine.hpp"
#include "json/json.hpp"
#include "model/model.hpp"
#include "procedures/finish_frame.hpp"
#include "procedures/spectroscopy/spectroscopy.hpp"
#include "solve_test_helpers.hpp"

namespace chem {
namespace {

TEST(SpectroscopyProcedures, RejectionTexts) {
  const chem_ask::Rejection cases[] = {
      {"beer_lambert_concentration", numbers({{"A", 0.0}, {"eps", 1250.0}, {"l", 0.01}}),
       "A must be a positive number"},
      {"beer_lambert_concentration", numbers({{"A", 0.5}, {"eps", 1250.0}, {"l", 0.0}}), "l must be a positive number"},
      {"beer_lambert_absorbance", numbers({{"eps", 1500.0}, {"l", -0.01}, {"c", 0.02}}), "l must be a positive number"},
      {"photon_energy", numbers({{"lam", 0.0}}), "lam must be a positive number"},
      {"photon_wavelength", numbers({{"E", -3e-19}}), "E must be a positive number"},
  };
  chem_ask::expect_rejections(cases);
}

// A result beyond the float range is refused with its own text, never shown as a SOLVED null.
TEST(SpectroscopyProcedures, ResultsBeyondTheFloatRange) {
  const chem_ask::Overflow cases[] = {
      {"beer_lambert_absorbance", numbers({{"eps", 1e200}, {"l", 1e200}, {"c", 1.0}}), "A"},
  };
  chem_ask::expect_overflows(cases);
}

// The behaviours the Parts single out.
TEST(SpectroscopyProcedures, EdgeCases) {
  // epsilon l c = 10 leaves a tiny positive transmittance.
  const double T = number_of(
      solve_chemistry("beer_lambert_absorbance", numbers({{"eps", 1000.0}, {"l", 0.01}, {"c", 1.0}})), "T_percent");
  EXPECT_GT(T, 0.0);
  EXPECT_NEAR(T, 1e-8, 1e-20);
}

TEST(SpectroscopyProcedures, MoleculesOfTheVibrationalWavenumber) {
  const char* diatomic = "a diatomic molecule of H, C, N, O, F, Cl, Br, I, S ... is expected";
  const std::pair<const char*, const char*> cases[] = {
      {"H2O", diatomic}, {"Cl", diatomic}, {"2HCl", diatomic}, {"H999999999", diatomic},
      {"FeO", diatomic}, {"HCl+", "ions are not supported: give a neutral formula"},
  };
  for (const auto& [molecule, text] : cases) {
    RequestInputs inputs{{"molecule", RawInput::text(molecule)}, {"k", RawInput::floating(516.0)}};
    SolveResult r = solve_chemistry("vibrational_wavenumber", inputs);
    EXPECT_EQ(r.outcome, qv::Outcome::InvalidInput) << molecule;
    EXPECT_TRUE(r.message.ends_with(std::string(": ") + text + ".")) << molecule << ": " << r.message;
  }
  RequestInputs bad_k{{"molecule", RawInput::text("H2O")}, {"k", RawInput::floating(0.0)}};
  EXPECT_TRUE(solve_chemistry("vibrational_wavenumber", bad_k).message.ends_with(": k must be a positive number."));
  // ClH is HCl; O2 and N2 are two atoms of one element.
  RequestInputs hcl{{"molecule", RawInput::text("HCl")}, {"k", RawInput::floating(516.0)}};
  RequestInputs clh{{"molecule", RawInput::text("ClH")}, {"k", RawInput::floating(516.0)}};
  EXPECT_EQ(qv::answer_json(solve_chemistry("vibrational_wavenumber", hcl)).find("values")->dump(),
            qv::answer_json(solve_chemistry("vibrational_wavenumber", clh)).find("values")->dump());
  for (const char* m : {"O2", "N2"}) {
    RequestInputs in{{"molecule", RawInput::text(m)}, {"k", RawInput::floating(1000.0)}};
    EXPECT_EQ(solve_chemistry("vibrational_wavenumber", in).outcome, qv::Outcome::Solved) << m;
  }
}

// An answer that overflows cannot be shown as a number: it is refused with a clear text instead of
// a SOLVED null. A secondary output that overflows beside a finite answer is absent from it.
TEST(SpectroscopyProcedures, OverflowingOutputs) {
  SolveResult energy = solve_chemistry("photon_energy", numbers({{"lam", 1e-301}}));
  ASSERT_EQ(energy.outcome, qv::Outcome::Solved) << energy.message;
  EXPECT_EQ(chem_ask::output_names(energy), (std::vector<std::string>{"E", "E_eV", "E_molar"}));
  // The smallest normal energy gives a wavelength near 9e282 m, which the float range still holds.
  EXPECT_EQ(solve_chemistry("photon_wavelength", numbers({{"E", 2.2250738585072014e-308}})).outcome, qv::Outcome::Solved);
  // A tiny wavelength whose outputs all stay finite still solves.
  EXPECT_EQ(solve_chemistry("photon_energy", numbers({{"lam", 1e-290}})).outcome, qv::Outcome::Solved);
}

// Levels given as floats are truncated toward zero, as int() does, before they are compared.
TEST(SpectroscopyProcedures, LevelsAreTruncatedToWholeNumbers) {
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

}  // namespace
}  // namespace chem
