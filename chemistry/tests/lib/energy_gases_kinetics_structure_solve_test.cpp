// The Gibbs energy, phase-change, heat, gas-law, gas-mixture, consecutive-reaction, Arrhenius,
// buffer, unsaturation, balancing, atom-count and Beer-Lambert capabilities through `solve`: the
// rejection texts and which one wins when several inputs are bad, the answers that are declined or
// withheld rather than shown, results beyond the float range, and the QV_DEBUG lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "ask_chemistry.hpp"
#include "engine/engine.hpp"
#include "lib/chemistry.hpp"
#include "procedures/frame.hpp"

namespace chem {
namespace {

using qv::RawInput;
using qv::RequestInputs;
using qv::SolveResult;
using chem_ask::numbers;
using chem_ask::solve_chemistry;

// Texts as a user types them.
RequestInputs texts(std::initializer_list<std::pair<const char*, const char*>> values) {
  RequestInputs inputs;
  // Each value goes in as raw text with its unit still attached ("1 kg", "-300 degC"), so reading
  // and converting the unit is part of what these requests exercise. The pairs keep the order in
  // which they are written.
  for (const auto& [name, v] : values) inputs.emplace_back(name, RawInput::text(v));
  return inputs;
}

// Looks an output up by its symbol. An output that is absent, or present but null, comes back as
// NaN, and since NaN compares false with everything, itself included, a missing value fails the
// EXPECT_EQ, EXPECT_NEAR, EXPECT_GT and EXPECT_LT checks below instead of passing by accident.
double number_of(const SolveResult& r, std::string_view name) {
  for (const qv::OutputValue& v : r.values) {
    if (std::string_view(v.name) == name && v.value.is_number()) return *qv::read_decimal_float(v.value.number_text());
  }
  return std::nan("");
}

// One request that must be refused. The expected text leaves out the title that opens the message
// and the full stop that closes it, because the loop supplies the separator and the stop. It must
// be null-terminated, since it is appended to a std::string as a C string; that also holds for the
// range constants passed through data().
struct Rejection {
  const char* key;
  RequestInputs inputs;
  const char* text;
};

// Many rows hold two bad inputs on purpose, so the expected text also fixes which test runs first.
// With dG0 infinite and T = 0 the answer must name dG0; with both temperatures at 0 the sign test
// must come before the one that they differ. Reordering the tests in a procedure breaks these rows
// even if each text stays the same.
TEST(EnergyGasesKineticsRejections, TextsInTheOrderOfTheTests) {
  const double inf = INFINITY;
  // Some rows depend on arithmetic. -300 degC is 273.15 - 300 = -26.85 K, so it fails as a
  // temperature only after conversion. C2H7 gives (2*2 + 2 - 7) / 2 = -0.5 and C2H5 gives 0.5, the
  // negative and the half-integer case. A ratio such as 1e-300 / 1e300 underflows to 0, which has
  // no logarithm, hence the domain text. For atoms_of_element a bad mass wins over an unknown
  // element, and "nitrogen" is reported as N.
  const Rejection cases[] = {
      {"delta_g_nonstandard", numbers({{"dG0", inf}, {"T", 0.0}, {"Q", 1.0}}), "dG0 must be a finite number"},
      {"delta_g_nonstandard", numbers({{"dG0", 1.0}, {"T", -1.0}, {"Q", 0.0}}), "T must be a positive number"},
      {"delta_g_nonstandard", numbers({{"dG0", 1.0}, {"T", 300.0}, {"Q", 0.0}}), "Q must be a positive number"},
      {"delta_g_from_k", numbers({{"K", 0.0}, {"T", 0.0}}), "K must be a positive number"},
      {"delta_g_from_k", numbers({{"K", 1.0}, {"T", -5.0}}), "T must be a positive number"},
      {"delta_g_from_cell_potential", numbers({{"n", 0.0}, {"E", inf}}), "n must be a positive number"},
      {"delta_g_from_cell_potential", numbers({{"n", 2.0}, {"E", inf}}), "E must be a finite number"},
      {"crossover_temperature", numbers({{"dH", inf}, {"dS", inf}}), "dH must be a finite number"},
      {"crossover_temperature", numbers({{"dH", 1.0}, {"dS", -inf}}), "dS must be a finite number"},
      {"crossover_temperature", numbers({{"dH", -50000.0}, {"dS", 100.0}}),
       "dH and dS must have the same sign for a temperature where dG = 0 to exist"},
      {"crossover_temperature", numbers({{"dH", 50000.0}, {"dS", 0.0}}),
       "dH and dS must have the same sign for a temperature where dG = 0 to exist"},
      {"crossover_temperature", numbers({{"dH", 0.0}, {"dS", 10.0}}),
       "dH and dS must have the same sign for a temperature where dG = 0 to exist"},
      {"clausius_clapeyron_pressure", numbers({{"P1", 3000.0}, {"T1", 300.0}, {"T2", 350.0}, {"dH", 0.0}}),
       "dH must be a positive number"},
      {"clausius_clapeyron_enthalpy", numbers({{"P1", 1e3}, {"T1", 0.0}, {"P2", 2e3}, {"T2", 0.0}}),
       "T1 must be a positive number"},
      {"clausius_clapeyron_enthalpy", numbers({{"P1", 1e3}, {"T1", 300.0}, {"P2", 2e3}, {"T2", 300.0}}),
       "the two temperatures must differ"},
      {"calorimetry_heat", numbers({{"m", 1.0}, {"c", 0.0}, {"T1", -1.0}, {"T2", 300.0}}),
       "c must be a positive number"},
      {"calorimetry_heat", texts({{"m", "1 kg"}, {"c", "4184 J/(kg*K)"}, {"T1", "-300 degC"}, {"T2", "25 degC"}}),
       "T1 must be a positive number"},
      {"combined_gas_final_volume", numbers({{"P1", 1e5}, {"V1", 0.0}, {"T1", 300.0}, {"P2", 1e5}, {"T2", -5.0}}),
       "V1 must be a positive number"},
      {"combined_gas_final_temperature", numbers({{"P1", 1e5}, {"V1", 1.0}, {"T1", 300.0}, {"P2", 1e5}, {"V2", -1.0}}),
       "V2 must be a positive number"},
      {"combined_gas_final_pressure", numbers({{"P1", 1e5}, {"V1", 1.0}, {"T1", 0.0}, {"V2", 1.0}, {"T2", 300.0}}),
       "T1 must be a positive number"},
      {"charles_final_volume", texts({{"V1", "1 L"}, {"T1", "-300 degC"}, {"T2", "25 degC"}}),
       "T1 must be a positive number"},
      {"boyle_final_volume", numbers({{"P1", 1e5}, {"V1", 1.0}, {"P2", 0.0}}), "P2 must be a positive number"},
      {"boyle_final_pressure", numbers({{"P1", 1e5}, {"V1", 1.0}, {"V2", 0.0}}), "V2 must be a positive number"},
      {"dalton_mixture", texts({{"moles", "1.0, 0.0"}, {"P_total", "1 atm"}}), "every amount must be positive"},
      {"dalton_mixture", texts({{"moles", "1.0, 2.0, -3"}, {"P_total", "1 atm"}}), "every amount must be positive"},
      {"dalton_mixture", texts({{"moles", "-1.0, 2.0"}, {"P_total", "0 Pa"}}), "P_total must be a positive number"},
      {"consecutive_first_order", numbers({{"A0", 1000.0}, {"k1", 0.1}, {"k2", 0.05}, {"t", 0.0}}),
       "t must be a positive number"},
      {"consecutive_first_order", numbers({{"A0", 0.0}, {"k1", 0.1}, {"k2", 0.05}, {"t", -1.0}}),
       "A0 must be a positive number"},
      {"arrhenius_rate_constant", numbers({{"A", 0.0}, {"Ea", 1e5}, {"T", 298.15}}), "A must be a positive number"},
      {"arrhenius_k2", numbers({{"k1", 1.0}, {"T1", 300.0}, {"T2", 350.0}, {"Ea", 0.0}}),
       "Ea must be a positive number"},
      {"activation_energy", numbers({{"k1", 1e-3}, {"T1", 300.0}, {"k2", 5e-3}, {"T2", 300.0}}),
       "the two temperatures must differ"},
      {"activation_energy", numbers({{"k1", 1e-3}, {"T1", 0.0}, {"k2", 5e-3}, {"T2", 0.0}}),
       "T1 must be a positive number"},
      {"activation_energy", numbers({{"k1", 1e300}, {"T1", 300.0}, {"k2", 1e-300}, {"T2", 320.0}}),
       kRangeOutsideDomain.data()},
      {"buffer_ph", numbers({{"Ka", 0.0}, {"c_base", 0.0}, {"c_acid", 0.0}}), "Ka must be a positive number"},
      {"buffer_ph", numbers({{"Ka", 1e-5}, {"c_base", 1.0}, {"c_acid", 0.0}}), "c_acid must be a positive number"},
      {"buffer_ph", numbers({{"Ka", 1e-5}, {"c_base", 1e-300}, {"c_acid", 1e300}}), kRangeOutsideDomain.data()},
      {"degree_of_unsaturation", texts({{"formula", "C2H7"}}),
       "this formula has no valid structure (negative or half-integer unsaturation)"},
      {"degree_of_unsaturation", texts({{"formula", "C2H5"}}),
       "this formula has no valid structure (negative or half-integer unsaturation)"},
      {"degree_of_unsaturation", texts({{"formula", "SiH4"}}), "an organic formula (with carbon) is expected"},
      {"degree_of_unsaturation", texts({{"formula", "N2"}}), "an organic formula (with carbon) is expected"},
      {"degree_of_unsaturation", texts({{"formula", "NaCl"}}),
       "only C, H, N, O, S, P, Si, B and halogens are supported"},
      {"degree_of_unsaturation", texts({{"formula", "C2H5Na"}}),
       "only C, H, N, O, S, P, Si, B and halogens are supported"},
      {"balance_equation", texts({{"equation", "H2 + O2 -> NaCl"}}),
       "the equation cannot be balanced uniquely (it has no solution or several independent ones)"},
      {"atoms_of_element", texts({{"formula", "CO2"}, {"element", "N"}, {"m", "10.0 g"}}), "N does not occur in CO2"},
      {"atoms_of_element", texts({{"formula", "CO2"}, {"element", "nitrogen"}, {"m", "10.0 g"}}),
       "N does not occur in CO2"},
      {"atoms_of_element", texts({{"formula", "CO2"}, {"element", "Xx"}, {"m", "0 g"}}), "m must be a positive number"},
      {"atoms_of_element", texts({{"formula", "CO2"}, {"element", "unobtainium"}, {"m", "1 g"}}),
       "'unobtainium' is not an element symbol or name"},
      {"beer_lambert_concentration", numbers({{"A", 0.0}, {"eps", 1250.0}, {"l", 0.01}}),
       "A must be a positive number"},
      {"beer_lambert_concentration", numbers({{"A", 0.5}, {"eps", 1250.0}, {"l", 0.0}}), "l must be a positive number"},
      {"beer_lambert_absorbance", numbers({{"eps", 1500.0}, {"l", -0.01}, {"c", 0.02}}), "l must be a positive number"},
  };
  for (const Rejection& c : cases) {
    SolveResult r = solve_chemistry(c.key, c.inputs);
    EXPECT_EQ(r.outcome, qv::Outcome::InvalidInput) << c.key << ": " << r.message;
    // The message begins with the capability's title, which this table does not repeat, so only
    // the end is compared. Including the ": " separator anchors the match at the start of the
    // text: a longer sentence that merely finishes with the same words would fail.
    EXPECT_TRUE(r.message.ends_with(std::string(": ") + c.text + ".")) << c.key << ": " << r.message;
  }
}

// A result beyond the float range is refused with its own text, never shown as a SOLVED null.
TEST(EnergyGasesKineticsRejections, ResultsBeyondTheFloatRange) {
  // Here the expected part is just the symbol of the output that overflowed; the loop builds the
  // sentence around it.
  struct Case {
    const char* key;
    RequestInputs inputs;
    const char* output;
  };
  // Doubles end near 1.8e308, and each row passes that in its own way: a product (1e300 * 1e300),
  // a sum (1e308 + 1e308 moles) or a growth factor (1e308 times about 55 for the vapor pressure).
  // In the combined gas row the exact answer would be 300, but P1 V1 already overflows on the way,
  // and the refusal is expected there too. The buffer ratio of 1e600 is the opposite of the tiny
  // ratio above, which gets the domain text instead.
  const Case cases[] = {
      {"boyle_final_volume", numbers({{"P1", 1e300}, {"V1", 1e300}, {"P2", 1.0}}), "V2"},
      {"combined_gas_final_pressure",
       numbers({{"P1", 1e300}, {"V1", 1e300}, {"T1", 1e300}, {"V2", 1e300}, {"T2", 300.0}}), "P2"},
      {"buffer_ph", numbers({{"Ka", 1e-5}, {"c_base", 1e300}, {"c_acid", 1e-300}}), "pH"},
      {"calorimetry_heat", numbers({{"m", 1e200}, {"c", 1e200}, {"T1", 1.0}, {"T2", 300.0}}), "q"},
      {"clausius_clapeyron_pressure", numbers({{"P1", 1e308}, {"T1", 300.0}, {"T2", 400.0}, {"dH", 40000.0}}), "P2"},
      {"delta_g_from_cell_potential", numbers({{"n", 1e300}, {"E", 1e300}}), "dG"},
      {"dalton_mixture", texts({{"moles", "1e308, 1e308"}, {"P_total", "1 atm"}}), "partial_pressures"},
      {"beer_lambert_absorbance", numbers({{"eps", 1e200}, {"l", 1e200}, {"c", 1.0}}), "A"},
  };
  for (const Case& c : cases) {
    SolveResult r = solve_chemistry(c.key, c.inputs);
    EXPECT_EQ(r.outcome, qv::Outcome::InvalidInput) << c.key << ": " << r.message;
    EXPECT_TRUE(r.message.ends_with(std::string(": the result ") + c.output +
                                    " lies beyond the range of numbers that can be computed."))
        << c.key << ": " << r.message;
  }
}

// Results beyond the float range (an overflow of exp, a zero divisor) are refused with a sentence
// that says so; a result that underflowed to zero fails its guard and is withheld.
TEST(EnergyGasesKineticsRejections, DeclinedAndWithheldAnswers) {
  // This sentence stands alone, without the capability's title in front. The loop below also
  // compares against it to decide which outcome a row expects.
  const std::string withheld = "I computed a value but it did not pass the checks, so I am not showing it.";
  // Unlike the tables above, the message here is the whole text, title and full stop included.
  struct Case {
    const char* key;
    RequestInputs inputs;
    std::string message;
  };
  // Swapping T1 and T2 flips the sign of an exponent of about 1.2e5, so the first row overflows
  // and the second underflows to 0. In the enthalpy row the temperatures are neighbouring doubles:
  // they do differ, but the step of 2.8e-14 K moves 1/T by about 4.5e-19, roughly half the spacing
  // of doubles near 0.004, so the difference of the reciprocals can vanish. The Arrhenius
  // exponents are about 722, above the limit of 709.8 for exp, and about -802, below the -745
  // where exp reaches 0.
  const Case cases[] = {
      {"clausius_clapeyron_pressure", numbers({{"P1", 100.0}, {"T1", 10.0}, {"T2", 1000.0}, {"dH", 1e7}}),
       "Clausius-Clapeyron: vapor pressure at another temperature: " + std::string(kRangeTooLarge) + "."},
      {"clausius_clapeyron_pressure", numbers({{"P1", 100.0}, {"T1", 1000.0}, {"T2", 10.0}, {"dH", 1e7}}), withheld},
      {"clausius_clapeyron_enthalpy",
       numbers({{"P1", 2e3}, {"T1", 250.00000000000003}, {"P2", 1e3}, {"T2", 250.00000000000006}}),
       "Clausius-Clapeyron: enthalpy of vaporization: " + std::string(kRangeZeroDivisor) + "."},
      {"arrhenius_k2", numbers({{"k1", 1.0}, {"T1", 300.0}, {"T2", 3000.0}, {"Ea", 2e6}}),
       "Arrhenius equation: rate constant at another temperature: the result k2 lies beyond the range of numbers "
       "that can be computed."},
      {"arrhenius_rate_constant", numbers({{"A", 1e13}, {"Ea", 2e6}, {"T", 300.0}}), withheld},
  };
  for (const Case& c : cases) {
    SolveResult r = solve_chemistry(c.key, c.inputs);
    // A withheld answer counts as an internal error, since the inputs were acceptable and the
    // computed value failed its check; a declined one is blamed on the inputs.
    EXPECT_EQ(r.outcome, c.message == withheld ? qv::Outcome::InternalError : qv::Outcome::InvalidInput) << c.key;
    EXPECT_EQ(r.message, c.message) << c.key;
  }
  // A k2 in range keeps its place when only the ratio k2 / k1 leaves the range: the ratio is absent.
  SolveResult kept = solve_chemistry("arrhenius_k2", numbers({{"k1", 1e-200}, {"T1", 250.0}, {"T2", 1e6}, {"Ea", 2e6}}));
  // ASSERT stops here if the request was refused, because the checks below index into the values.
  ASSERT_EQ(kept.outcome, qv::Outcome::Solved) << kept.message;
  // The reference is summed as logarithms so that it does not overflow itself: the exponent is
  // about 962, too large for exp alone, but ln(1e-200) = -460.5 brings the sum to about 501.4, a
  // k2 near 6e217.
  const double ln_k2 = std::log(1e-200) + 2e6 / 8.31446261815324 * (1.0 / 250.0 - 1.0 / 1e6);
  EXPECT_NEAR(number_of(kept, "k2"), std::exp(ln_k2), std::exp(ln_k2) * 1e-12);
  // The ratio keeps its slot with a null value rather than being dropped, so the list still has
  // two entries.
  ASSERT_EQ(kept.values.size(), 2u);
  EXPECT_EQ(kept.values[1].name, "ratio");
  EXPECT_TRUE(kept.values[1].value.is_null());
}

// A first step much faster than the second once made e^((k1 - k2) t) overflow; the intermediate is
// now computed with the slower decay factored out, whatever (k1 - k2) t is.
TEST(ConsecutiveFirstOrder, FastFirstStepDoesNotOverflow) {
  // (k1 - k2) t is 0.999 * 720 = 719.3 here, just past the 709.8 at which exp overflows a double.
  SolveResult r =
      solve_chemistry("consecutive_first_order", numbers({{"A0", 1000.0}, {"k1", 1.0}, {"k2", 0.001}, {"t", 720.0}}));
  ASSERT_EQ(r.outcome, qv::Outcome::Solved) << r.message;
  // A0 k1 / (k1 - k2) (e^(-k2 t) - e^(-k1 t)): about 49 % of A0 is still the intermediate.
  EXPECT_NEAR(number_of(r, "B"), 1000.0 / 0.999 * std::exp(-0.72), 1e-9);
  // One molecule of A becomes one of B and then one of C, so the three concentrations must add up
  // to A0 at any time.
  EXPECT_NEAR(number_of(r, "B") + number_of(r, "A") + number_of(r, "C"), 1000.0, 1e-9);
  // A steeper case with (k1 - k2) t = 990. The e^(-k1 t) term is e^-1000, which is 0 in a double,
  // so the expected value needs only the slower decay.
  SolveResult steep =
      solve_chemistry("consecutive_first_order", numbers({{"A0", 1000.0}, {"k1", 100.0}, {"k2", 1.0}, {"t", 10.0}}));
  ASSERT_EQ(steep.outcome, qv::Outcome::Solved) << steep.message;
  EXPECT_NEAR(number_of(steep, "B"), 1000.0 * 100.0 / 99.0 * std::exp(-10.0), 1e-15);
  // Equal constants take their own branch; one unit in the last place apart agrees with it.
  SolveResult equal =
      solve_chemistry("consecutive_first_order", numbers({{"A0", 1000.0}, {"k1", 0.1}, {"k2", 0.1}, {"t", 10.0}}));
  // With constants this close, k1 - k2 is about 1.4e-17 and the two exponentials nearly cancel.
  // Dividing one such difference by the other would lose almost all digits, so the agreement below
  // shows that the general branch joins the equal one smoothly.
  SolveResult below = solve_chemistry("consecutive_first_order",
                                      numbers({{"A0", 1000.0}, {"k1", 0.1}, {"k2", 0.09999999999999999}, {"t", 10.0}}));
  SolveResult above = solve_chemistry("consecutive_first_order",
                                      numbers({{"A0", 1000.0}, {"k1", 0.1}, {"k2", 0.10000000000000002}, {"t", 10.0}}));
  // For equal constants B = A0 k t e^(-k t), and k t = 0.1 * 10 = 1 makes that the same as A = A0
  // e^(-k t). The match is exact only for this choice of k and t.
  EXPECT_EQ(number_of(equal, "B"), number_of(equal, "A"));
  EXPECT_NEAR(number_of(below, "B"), number_of(equal, "B"), 1e-12);
  EXPECT_NEAR(number_of(above, "B"), number_of(equal, "B"), 1e-12);
}

TEST(EnergyGasesKineticsDebug, LinesOfDeclinedAndWithheldAnswers) {
  // An empty value is enough to switch the debug lines on: what counts is that the variable is
  // set. The setting is process-wide, so it has to be removed again at the end.
  setenv("QV_DEBUG", "", 1);
  ::testing::internal::CaptureStderr();
  (void)solve_chemistry("arrhenius_k2", numbers({{"k1", 1.0}, {"T1", 300.0}, {"T2", 3000.0}, {"Ea", 2e6}}));
  // A declined answer writes nothing, as no check was reached with a value to judge.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  ::testing::internal::CaptureStderr();
  (void)solve_chemistry("clausius_clapeyron_pressure", numbers({{"P1", 100.0}, {"T1", 1000.0}, {"T2", 10.0}, {"dH", 1e7}}));
  // A withheld answer writes one line with the residual that failed. The comparison covers the
  // number format and the newline as well.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "check failed: residual 1\n");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(solve_chemistry("buffer_ph", numbers({{"Ka", 1e-5}, {"c_base", 1.0}, {"c_acid", 1.0}})).outcome,
            qv::Outcome::Solved);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  // The checks above are EXPECT rather than ASSERT, so a failure still reaches this line and later
  // tests in the same process do not inherit the variable.
  unsetenv("QV_DEBUG");
}

// The behaviours the Parts single out.
TEST(EnergyGasesKineticsValues, EdgeCases) {
  // Q = 1 leaves dG0 unchanged; K = 1 gives zero.
  EXPECT_EQ(
      number_of(solve_chemistry("delta_g_nonstandard", numbers({{"dG0", -33000.0}, {"T", 298.0}, {"Q", 1.0}})), "dG"),
      -33000.0);
  // ln 1 is exactly 0, so no tolerance is needed; a negative zero from the minus sign would also
  // compare equal.
  EXPECT_EQ(number_of(solve_chemistry("delta_g_from_k", numbers({{"K", 1.0}, {"T", 298.0}})), "dG"), 0.0);
  // Two negative values: T = 500 K.
  EXPECT_EQ(number_of(solve_chemistry("crossover_temperature", numbers({{"dH", -50000.0}, {"dS", -100.0}})), "T"),
            500.0);
  // The same temperature twice leaves the vapor pressure as it was.
  EXPECT_EQ(number_of(solve_chemistry("clausius_clapeyron_pressure",
                                      numbers({{"P1", 3000.0}, {"T1", 300.0}, {"T2", 300.0}, {"dH", 4e4}})),
                      "P2"),
            3000.0);
  // Equal temperatures are a valid request here and give zero heat, whereas the enthalpy and
  // activation energy capabilities reject them because they divide by the difference.
  EXPECT_EQ(
      number_of(solve_chemistry("calorimetry_heat", numbers({{"m", 1.0}, {"c", 4184.0}, {"T1", 300.0}, {"T2", 300.0}})),
                "q"),
      0.0);
  // Equal concentrations make the logarithm of the ratio 0, leaving pH = -log10(1e-5).
  EXPECT_EQ(number_of(solve_chemistry("buffer_ph", numbers({{"Ka", 1e-5}, {"c_base", 3.0}, {"c_acid", 3.0}})), "pH"),
            5.0);
  // A check question read as Ka = 1.8 gives a negative pH, which is shown.
  EXPECT_LT(number_of(solve_chemistry("buffer_ph", numbers({{"Ka", 1.8}, {"c_base", 100.0}, {"c_acid", 200.0}})), "pH"),
            0.0);
  // Saturated molecules, one per counting rule: a halogen counts like hydrogen, oxygen and sulfur
  // do not count, silicon counts like carbon (C2H8Si: (2*3 + 2 - 8) / 2 = 0), and boron adds one
  // like nitrogen (C3H9B: (2*3 + 2 + 1 - 9) / 2 = 0).
  for (const char* formula : {"CCl4", "C2H6O", "C2H6S", "C2H8Si", "C3H9B"}) {
    EXPECT_EQ(number_of(solve_chemistry("degree_of_unsaturation", texts({{"formula", formula}})), "dou"), 0.0)
        << formula;
  }
  // (2*6 + 2 - 5 - 1) / 2 = 4: the ring and its three double bonds, with bromine taken as a
  // hydrogen.
  EXPECT_EQ(number_of(solve_chemistry("degree_of_unsaturation", texts({{"formula", "C6H5Br"}})), "dou"), 4.0);
  // Nitrogen adds one and oxygen nothing: (2*5 + 2 + 1 - 9) / 2 = 2.
  EXPECT_EQ(number_of(solve_chemistry("degree_of_unsaturation", texts({{"formula", "C5H9NO"}})), "dou"), 2.0);
  // Oxygen by name or by symbol, the same atoms.
  const double by_symbol = number_of(
      solve_chemistry("atoms_of_element", texts({{"formula", "CO2"}, {"element", "O"}, {"m", "10.0 g"}})), "N_atoms");
  EXPECT_EQ(number_of(solve_chemistry("atoms_of_element",
                                      texts({{"formula", "CO2"}, {"element", "oxygen"}, {"m", "10.0 g"}})),
                      "N_atoms"),
            by_symbol);
  // epsilon l c = 10 leaves a tiny positive transmittance.
  const double T = number_of(
      solve_chemistry("beer_lambert_absorbance", numbers({{"eps", 1000.0}, {"l", 0.01}, {"c", 1.0}})), "T_percent");
  // 100 * 10^-10 is 1e-8 percent. The value must not be rounded away to 0, and the tolerance of
  // 1e-20 is relative to it only 1e-12.
  EXPECT_GT(T, 0.0);
  EXPECT_NEAR(T, 1e-8, 1e-20);
}

}  // namespace
}  // namespace chem
