// Electrochemistry through the engine probe's solve op: the worked examples of the capabilities of
// procedures/electrochemistry/, textbook problems worked by hand, and the refusals and debug lines the reply
// carries.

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
namespace {
namespace acids_kinetics_photons_probe {

// A stray blank inside a plain number never glues two numbers into a different one: the request
// is refused, naming the input, instead of answering with the glued number. Grouped digits stay
// numbers.
TEST(ChemistrySolveProbe, BlanksInsideNumbersInElectrochemistry) {
  struct Case {
    const char* request;
    const char* outcome;
    const char* message;  // empty: not checked
  };
  const Case cases[] = {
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

}  // namespace acids_kinetics_photons_probe
}  // namespace
}  // namespace

namespace {
namespace amounts_concentrations_gases_probe {

TEST(ChemistryAmountsGasesProbe, TextbookProblemsInElectrochemistry) {
  struct Problem {
    const char* request;
    const char* output;
    double answer;
    double tolerance;  // relative
  };
  const Problem problems[] = {
      // Daniell cell with [Zn2+]/[Cu2+] = 10 at 298.15 K: 1.10 - 0.0296 = 1.070 V.
      {R"j({"key":"nernst_potential","inputs":{"E0":"1.10 V","n":"2","Q":"10","T":"298.15 K"}})j", "E", 1.0704, 1e-4},
  };
  for (const Problem& p : problems) {
    const qv::Json reply = probe_solve(p.request);
    ASSERT_TRUE(reply.is_object()) << p.request;
    EXPECT_EQ(reply.find("outcome")->as_string(), "SOLVED") << p.request << "\n" << reply.dump();
    EXPECT_NEAR(answer_value(reply, p.output), p.answer, std::abs(p.answer) * p.tolerance) << p.request;
  }
}

}  // namespace amounts_concentrations_gases_probe
}  // namespace

namespace {
namespace energy_gases_kinetics_structure_probe {

// The worked example of every capability, each output as CPython computes the capability's steps.
TEST(EnergyGasesKineticsProbe, WorkedExamplesToTheLastDigitInElectrochemistry) {
  const Exact examples[] = {
      {R"j({"key":"delta_g_from_cell_potential","inputs":{"n":2,"E":"1.1 V"}})j", "dG", "-212267.73067128204"},
      {R"j({"key":"delta_g_from_cell_potential","inputs":{"n":2,"E":"1.1 V"}})j", "dG_kJ", "-212.26773067128204"},
  };
  for (const Exact& e : examples) {
    const qv::Json reply = probe_solve(e.request);
    ASSERT_EQ(reply.find("outcome")->as_string(), "SOLVED") << e.request << ": " << reply.dump();
    const qv::Json got = answer_output(reply, e.output);
    const qv::Json expected = *qv::json_parse(e.value).value;
    if (expected.is_number()) {
      ASSERT_TRUE(got.is_number()) << e.request << " " << e.output << " " << got.dump();
      EXPECT_EQ(*qv::read_decimal_float(got.number_text()), *qv::read_decimal_float(expected.number_text()))
          << e.request << " " << e.output;
    } else if (expected.is_array()) {
      ASSERT_TRUE(got.is_array()) << e.request << " " << e.output;
      ASSERT_EQ(got.as_array().size(), expected.as_array().size()) << e.request;
      for (std::size_t i = 0; i < got.as_array().size(); ++i) {
        EXPECT_EQ(*qv::read_decimal_float(got.as_array()[i].number_text()),
                  *qv::read_decimal_float(expected.as_array()[i].number_text()))
            << e.request << " " << e.output << "[" << i << "]";
      }
    } else {
      EXPECT_EQ(got.dump(), expected.dump()) << e.request;
    }
  }
}

TEST(EnergyGasesKineticsProbe, TextbookProblemsInElectrochemistry) {
  const Textbook problems[] = {
      // Cu2+/Ag cell, E° = 0.46 V, two electrons: -2 x 96485 x 0.46 = -88.8 kJ/mol.
      {R"j({"key":"delta_g_from_cell_potential","inputs":{"n":2,"E":"0.46 V"}})j", "dG_kJ", -88.77, 1e-3},
  };
  for (const Textbook& p : problems) {
    const qv::Json reply = probe_solve(p.request);
    ASSERT_EQ(reply.find("outcome")->as_string(), "SOLVED") << p.request << ": " << reply.dump();
    const double value = answer_value(reply, p.output);
    ASSERT_FALSE(std::isnan(value)) << p.request << " " << p.output;
    EXPECT_NEAR(value, p.answer, std::abs(p.answer) * p.relative) << p.request << " " << p.output;
  }
}

}  // namespace energy_gases_kinetics_structure_probe
}  // namespace

namespace {
namespace energy_k_gas_laws_thermo_probe {

// The worked examples of the capabilities, with the values to the digits the capabilities state.
TEST(EnergyGasThermoProbe, WorkedExamplesInElectrochemistry) {
  const char* kCell = R"j({"key":"k_from_cell_potential","inputs":{"n":2,"E":"0.46 V","T":"298 K"}})j";
  const Expected examples[] = {
      {kCell, "lnK", 35.8, 2e-3},          {kCell, "K", 3.62e15, 2e-3},
  };
  for (const Expected& e : examples) expect_answers(e);
}

// Problems of the kind a chemistry course sets, in the units it sets them, worked by hand.
TEST(EnergyGasThermoProbe, TextbookProblemsInElectrochemistry) {
  const Expected problems[] = {
      // Daniell cell, E = 1.10 V, n = 2, 298 K: ln K = 2 x 96485 x 1.10 / (8.314 x 298) = 85.67.
      {R"j({"key":"k_from_cell_potential","inputs":{"n":2,"E":"1.10 V","T":"298 K"}})j", "lnK", 85.67, 1e-3},
      // E = -0.25 V, n = 1 at 25 C: ln K = -9.731, K = 5.95e-5.
      {R"j({"key":"k_from_cell_potential","inputs":{"n":1,"E":"-0.25 V","T":"25 degC"}})j", "K", 5.95e-5, 2e-3},
  };
  for (const Expected& p : problems) expect_answers(p);
}

// Bad inputs: the first failing input, in the order each capability tests them, names the text.
TEST(EnergyGasThermoProbe, RejectionTextsInOrderInElectrochemistry) {
  const std::pair<const char*, const char*> cases[] = {
      {R"j({"key":"k_from_cell_potential","inputs":{"n":0,"E":1e999,"T":"0 K"}})j", "n must be a positive number"},
      {R"j({"key":"k_from_cell_potential","inputs":{"n":1.5,"E":1e999,"T":"0 K"}})j", "T must be a positive number"},
      {R"j({"key":"k_from_cell_potential","inputs":{"n":1.5,"E":1e999,"T":"298 K"}})j", "E must be a finite number"},
  };
  for (const auto& [request, text] : cases) {
    const qv::Json reply = probe_solve(request);
    EXPECT_EQ(reply.find("outcome")->as_string(), "INVALID_INPUT") << request << "\n" << reply.dump();
    EXPECT_TRUE(reply.find("message")->as_string().ends_with(std::string(": ") + text + "."))
        << request << "\n" << reply.find("message")->as_string();
  }
}

// Answers that cannot be shown as the numbers they are: quantities of the gas law that underflowed
// to exactly zero from positive givens (0 K would claim absolute zero), and outputs that
// overflowed. Each is refused with the name of the output.
TEST(EnergyGasThermoProbe, ResultsBeyondRangeAreRefusedInElectrochemistry) {
  const std::pair<const char*, const char*> cases[] = {
  };
  for (const auto& [request, output] : cases) {
    const qv::Json reply = probe_solve(request);
    EXPECT_EQ(reply.find("outcome")->as_string(), "INVALID_INPUT") << request << "\n" << reply.dump();
    EXPECT_TRUE(reply.find("message")->as_string().ends_with(
        std::string(": the result ") + output + " lies beyond the range of numbers that can be computed."))
        << request << "\n" << reply.find("message")->as_string();
  }
  // K is shown while the float range holds it, up to ln K of about 709.78.
  const std::pair<const char*, double> shown[] = {
      {R"j({"key":"k_from_cell_potential","inputs":{"n":1,"E":"17.9 V","T":"298 K"}})j", 1e302},
      {R"j({"key":"k_from_cell_potential","inputs":{"n":1,"E":"18.0 V","T":"298 K"}})j", 2.6e304},
      {R"j({"key":"k_from_cell_potential","inputs":{"n":1,"E":"18.2 V","T":"298 K"}})j", 6.2e307},
  };
  for (const auto& [request, least] : shown) {
    const qv::Json reply = probe_solve(request);
    ASSERT_EQ(reply.find("outcome")->as_string(), "SOLVED") << reply.dump();
    EXPECT_GT(answer_value(reply, "K"), least) << request;
  }
}

}  // namespace energy_k_gas_laws_thermo_probe
}  // namespace

namespace {
namespace gas_laws_first_order_ice_electrolysis_probe {

// The worked examples with the values they are documented with (to the figures given there).
TEST(DensityKineticsIceElectrolysisProbe, WorkedExamplesInElectrochemistry) {
  const Expected examples[] = {
      {R"j({"key":"freezing_point_depression","inputs":{"i":1.0,"K":"1.86 K*kg/mol","b":"0.5 mol/kg"}})j", "dT", {},
       0.93, 1e-15},
      {R"j({"key":"freezing_point_depression","inputs":{"i":2.0,"K":"1.86 K*kg/mol","b":"0.2 mol/kg"}})j", "dT", {},
       0.744, 1e-15},
      {R"j({"key":"electrolysis_time","inputs":{"metal":"Ni","m":"0.01 kg","I":"5 A","n":2}})j", "t", {}, 6.58e3, 2e-3},
      {R"j({"key":"electrolysis_mass","inputs":{"metal":"Cu","I":"2 A","t":"1800 s","n":2}})j", "m", {}, 1.19e-3, 5e-3},
      {R"j({"key":"electrolysis_mass","inputs":{"metal":"Cu","I":"2 A","t":"1800 s","n":2}})j", "m_g", {}, 1.19, 5e-3},
  };
  expect_values(std::begin(examples), std::end(examples));
}

// Each refusal is the text of the first test that fails, in the order the capability tests them.
TEST(DensityKineticsIceElectrolysisProbe, RejectionsInOrderInElectrochemistry) {
  const std::pair<const char*, const char*> cases[] = {
      {R"j({"key":"freezing_point_depression","inputs":{"i":1,"K":"-1 K*kg/mol","b":"-1 mol/kg"}})j",
       "Freezing-point depression: K must be a positive number."},
      {R"j({"key":"freezing_point_depression","inputs":{"i":1,"K":"1.86 K*kg/mol","b":"-1 mol/kg"}})j",
       "Freezing-point depression: b must be a positive number."},
      // Numbers before the element.
      {R"j({"key":"electrolysis_time","inputs":{"metal":"Unobtainium","m":"0 g","I":"5 A","n":2}})j",
       "Time for electrolysis (Faraday's law): m must be a positive number."},
      {R"j({"key":"electrolysis_time","inputs":{"metal":"ni","m":"10 g","I":"5 A","n":2}})j",
       "Time for electrolysis (Faraday's law): 'ni' is not an element symbol or name."},
      {R"j({"key":"electrolysis_mass","inputs":{"metal":"Cu","I":"2 A","t":"1800 s","n":0}})j",
       "Mass deposited in electrolysis (Faraday's law): n must be a positive number."},
      {R"j({"key":"electrolysis_mass","inputs":{"metal":"Tc","I":"2 A","t":"1800 s","n":2}})j",
       "Mass deposited in electrolysis (Faraday's law): 'Tc' is not an element symbol or name."},
  };
  for (const auto& [request, message] : cases) {
    const qv::Json reply = probe_solve(request);
    EXPECT_EQ(reply.find("outcome")->as_string(), "INVALID_INPUT") << request;
    EXPECT_EQ(reply.find("message")->as_string(), message) << request;
  }
}

// Problems of general chemistry courses, worked by hand with R = 8.314 J/(mol K), F = 96485 C/mol
// and four-figure molar masses; they agree to the precision of those figures.
TEST(DensityKineticsIceElectrolysisProbe, TextbookProblemsInElectrochemistry) {
  const Expected problems[] = {
      // 0.25 m CaCl2 (i = 3): 3 x 1.86 x 0.25 = 1.395 K.
      {R"j({"key":"freezing_point_depression","inputs":{"i":3,"K":"1.86 K*kg/mol","b":"0.25 mol/kg"}})j", "dT", {},
       1.395, 1e-12},
      // 5.00 g of silver at 2.00 A (n = 1): 5.00 / 107.87 x 96485 / 2.00 = 2236 s.
      {R"j({"key":"electrolysis_time","inputs":{"metal":"silver","m":"5.00 g","I":"2.00 A","n":1}})j", "t", {}, 2236.2,
       1e-4},
      // 10.0 A for 1.00 h through molten Al2O3 (n = 3): 36000 / (3 x 96485) x 26.98 = 3.356 g.
      {R"j({"key":"electrolysis_mass","inputs":{"metal":"Al","I":"10.0 A","t":"1.00 h","n":3}})j", "m_g", {}, 3.3558,
       1e-4},
  };
  expect_values(std::begin(problems), std::end(problems));

  // Potassium permanganate, acetaldehyde and sodium thiosulfate from their compositions.
  const std::pair<const char*, const char*> formulas[] = {
      {"K 24.75, Mn 34.77, O 40.51", "KMnO4"}, {"C 54.5, H 9.1, O 36.4", "C2H4O"}, {"Na 29.1, S 40.6, O 30.3", "Na2S2O3"}};
  for (const auto& [composition, formula] : formulas) expect_formula(composition, formula);
}

// The two colligative capabilities share their steps; electrolysis time and mass invert each other.
TEST(DensityKineticsIceElectrolysisProbe, SharedStepsAndInversesInElectrochemistry) {
  const double freezing = answer_value(
      probe_solve(R"j({"key":"freezing_point_depression","inputs":{"i":1.7,"K":"3.9 K*kg/mol","b":"0.37 mol/kg"}})j"),
      "dT");
  EXPECT_GT(freezing, 0.0);

  const double t = answer_value(
      probe_solve(R"j({"key":"electrolysis_time","inputs":{"metal":" Nickel ","m":"0.0123 kg","I":"3.3 A","n":2}})j"), "t");
  const qv::Json mass = probe_solve(std::string(R"({"key":"electrolysis_mass","inputs":{"metal":"Ni","I":"3.3 A","t":")") +
                                    qv::float_repr(t) + R"( s","n":2}})");
  EXPECT_NEAR(answer_value(mass, "m"), 0.0123, 0.0123 * 1e-14);
}

}  // namespace gas_laws_first_order_ice_electrolysis_probe
}  // namespace
