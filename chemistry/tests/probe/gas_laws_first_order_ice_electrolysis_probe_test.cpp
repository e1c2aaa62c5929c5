// The Gay-Lussac, gas-density, colligative, first-order, ICE-table, electrolysis, empirical-formula
// and dilution capabilities through the probe's solve op: their worked examples give the stated
// values, bad inputs are refused with the text of the first failing test in the capabilities'
// order, QV_DEBUG reports the checks that withhold an answer, and textbook problems, in the units a
// student writes, agree with answers worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "json/json.hpp"
#include "num/float_text.hpp"
#include "probe_solve.hpp"

namespace {

using chem_probe::answer_value;
using chem_probe::probe_solve;

// An output's value: a number, or one entry of a list of numbers.
double entry_value(const qv::Json& reply, std::string_view name, std::optional<std::size_t> index) {
  if (!index) return answer_value(reply, name);
  const qv::Json* values = reply.find("values");
  if (!values || !values->is_array()) return std::nan("");
  for (const qv::Json& v : values->as_array()) {
    const auto& entry = v.as_array();
    if (entry[0].as_string() != name || !entry[1].is_array()) continue;
    const auto& items = entry[1].as_array();
    return *index < items.size() ? *qv::read_decimal_float(items[*index].number_text()) : std::nan("");
  }
  return std::nan("");
}

std::string text_output(const qv::Json& reply, std::string_view name) {
  for (const qv::Json& v : reply.find("values")->as_array()) {
    if (v.as_array()[0].as_string() == name && v.as_array()[1].is_string()) return v.as_array()[1].as_string();
  }
  return "";
}

void expect_formula(const char* composition, const char* formula) {
  const std::string request =
      std::string(R"({"key":"empirical_formula","inputs":{"composition":")") + composition + "\"}}";
  const qv::Json reply = probe_solve(request);
  ASSERT_EQ(reply.find("outcome")->as_string(), "SOLVED") << request << "\n" << reply.dump();
  EXPECT_EQ(text_output(reply, "formula"), formula) << composition;
}

struct Expected {
  const char* request;
  const char* output;
  std::optional<std::size_t> index;  // an entry of a list output
  double value;
  double relative;  // tolerance
};

void expect_values(const Expected* begin, const Expected* end) {
  for (const Expected* e = begin; e != end; ++e) {
    const qv::Json reply = probe_solve(e->request);
    ASSERT_EQ(reply.find("outcome")->as_string(), "SOLVED") << e->request << "\n" << reply.dump();
    const double got = entry_value(reply, e->output, e->index);
    EXPECT_NEAR(got, e->value, std::fabs(e->value) * e->relative) << e->request << " " << e->output;
  }
}

// The worked examples with the values they are documented with (to the figures given there).
TEST(DensityKineticsIceElectrolysisProbe, WorkedExamples) {
  const Expected examples[] = {
      {R"j({"key":"gay_lussac_final_pressure","inputs":{"P1":"222915 Pa","T1":"293.15 K","T2":"318.15 K"}})j", "P2",
       {}, 2.42e5, 2e-3},
      {R"j({"key":"gas_density","inputs":{"formula":"CO2","P":"101325 Pa","T":"298 K"}})j", "rho", {}, 1.80, 3e-3},
      {R"j({"key":"gas_density","inputs":{"formula":"N2","P":"200000 Pa","T":"350 K"}})j", "rho", {}, 1.93, 3e-3},
      {R"j({"key":"boiling_point_elevation","inputs":{"i":1.0,"K":"0.512 K*kg/mol","b":"0.5 mol/kg"}})j", "dT", {},
       0.256, 1e-15},
      {R"j({"key":"freezing_point_depression","inputs":{"i":1.0,"K":"1.86 K*kg/mol","b":"0.5 mol/kg"}})j", "dT", {},
       0.93, 1e-15},
      {R"j({"key":"boiling_point_elevation","inputs":{"i":2.0,"K":"0.512 K*kg/mol","b":"0.2 mol/kg"}})j", "dT", {},
       0.205, 2e-3},
      {R"j({"key":"freezing_point_depression","inputs":{"i":2.0,"K":"1.86 K*kg/mol","b":"0.2 mol/kg"}})j", "dT", {},
       0.744, 1e-15},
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
      {R"j({"key":"equilibrium_ice","inputs":{"equation":"N2O4 ⇌ 2 NO2","initial":"0.1, 0","K":0.0046}})j", "x", {},
       1.02e-2, 5e-3},
      {R"j({"key":"equilibrium_ice","inputs":{"equation":"N2O4 ⇌ 2 NO2","initial":"0.1, 0","K":0.0046}})j",
       "equilibrium", 0, 8.98e-2, 2e-3},
      {R"j({"key":"equilibrium_ice","inputs":{"equation":"N2O4 ⇌ 2 NO2","initial":"0.1, 0","K":0.0046}})j",
       "equilibrium", 1, 2.03e-2, 2e-3},
      {R"j({"key":"equilibrium_ice","inputs":{"equation":"H2 + I2 ⇌ 2 HI","initial":[0.5,0.5,0],"K":50.0}})j", "x", {},
       0.390, 2e-3},
      {R"j({"key":"equilibrium_ice","inputs":{"equation":"H2 + I2 ⇌ 2 HI","initial":[0.5,0.5,0],"K":50.0}})j",
       "equilibrium", 2, 0.780, 2e-3},
      // From the products only the extent is negative.
      {R"j({"key":"equilibrium_ice","inputs":{"equation":"N2O4 ⇌ 2 NO2","initial":[0,0.1],"K":0.0046}})j", "x", {},
       -4.30e-2, 2e-3},
      {R"j({"key":"equilibrium_ice","inputs":{"equation":"N2O4 ⇌ 2 NO2","initial":[0,0.1],"K":0.0046}})j",
       "equilibrium", 1, 1.41e-2, 3e-3},
      {R"j({"key":"electrolysis_time","inputs":{"metal":"Ni","m":"0.01 kg","I":"5 A","n":2}})j", "t", {}, 6.58e3, 2e-3},
      {R"j({"key":"electrolysis_mass","inputs":{"metal":"Cu","I":"2 A","t":"1800 s","n":2}})j", "m", {}, 1.19e-3, 5e-3},
      {R"j({"key":"electrolysis_mass","inputs":{"metal":"Cu","I":"2 A","t":"1800 s","n":2}})j", "m_g", {}, 1.19, 5e-3},
      {R"j({"key":"empirical_formula","inputs":{"composition":"C 40.0, H 6.71, O 53.3"}})j", "counts", 1, 2.0, 0},
      {R"j({"key":"dilution_volume","inputs":{"c1":"12000 mol/m^3","c2":"100 mol/m^3","V2":"0.5 m^3"}})j", "V1", {},
       4.17e-3, 2e-3},
      {R"j({"key":"dilution_volume","inputs":{"c1":"12.0 mol/L","c2":"0.100 mol/L","V2":"500 mL"}})j", "V1_mL", {},
       4.17, 2e-3},
      {R"j({"key":"dilution_final_concentration","inputs":{"c1":"6000 mol/m^3","V1":"0.025 m^3","V2":"0.5 m^3"}})j",
       "c2", {}, 300.0, 1e-15},
      {R"j({"key":"dilution_final_concentration","inputs":{"c1":"6000 mol/m^3","V1":"0.025 m^3","V2":"0.5 m^3"}})j",
       "c2_molL", {}, 0.3, 1e-15},
  };
  expect_values(std::begin(examples), std::end(examples));
}

// Formulas follow the order of the text and keep the subscripts the stated assumption allows.
TEST(DensityKineticsIceElectrolysisProbe, EmpiricalFormulas) {
  const std::pair<const char*, const char*> cases[] = {
      {"C 40.0, H 6.71, O 53.3", "CH2O"},   {"C 85.6, H 14.4", "CH2"},       {"Fe 69.94, O 30.06", "Fe2O3"},
      {"O 53.3, C 40.0, H 6.71", "OCH2"},   {"C 400, H 67.1, O 533", "CH2O"}, {"C:40,H=6.71,O53.3", "CH2O"},
      {"C: 40.0%, H: 6.71%, O: 53.3%", "CH2O"}, {"C 50, H 50", "CH12"},
  };
  for (const auto& [composition, formula] : cases) expect_formula(composition, formula);
}

// Real compounds whose subscripts a too-small multiplier or a cap on the largest subscript used to
// lose: sucrose came out C11H20O10, cholesterol and a hydrate written as elements were refused.
TEST(DensityKineticsIceElectrolysisProbe, EmpiricalFormulasOfRealCompounds) {
  const std::pair<const char*, const char*> cases[] = {
      {"C 42.11, H 6.48, O 51.41", "C12H22O11"},       {"C 83.87, H 11.99, O 4.14", "C27H46O"},
      {"Mg 9.86, S 13.01, O 71.40, H 5.73", "MgSO11H14"}, {"C 80.87, H 11.70, O 7.43", "C29H50O2"},
      {"C 55.83, H 6.54, Co 4.35, N 14.47, O 16.53, P 2.29", "C63H88CoN14O14P"},
  };
  for (const auto& [composition, formula] : cases) expect_formula(composition, formula);
}

// Each refusal is the text of the first test that fails, in the order the capability tests them.
TEST(DensityKineticsIceElectrolysisProbe, RejectionsInOrder) {
  const std::pair<const char*, const char*> cases[] = {
      // Pressure before temperature; only the first bad input is named.
      {R"j({"key":"gay_lussac_final_pressure","inputs":{"P1":"0 Pa","T1":"-300 degC","T2":"300 K"}})j",
       "Gay-Lussac's law: final pressure: P1 must be a positive number."},
      {R"j({"key":"gay_lussac_final_pressure","inputs":{"P1":"1 atm","T1":"-300 degC","T2":"300 K"}})j",
       "Gay-Lussac's law: final pressure: T1 must be a positive number."},
      {R"j({"key":"gay_lussac_final_pressure","inputs":{"P1":"1 atm","T1":"300 K","T2":"-300 degC"}})j",
       "Gay-Lussac's law: final pressure: T2 must be a positive number."},
      // The formula is read only after the pressure and temperature pass.
      {R"j({"key":"gas_density","inputs":{"formula":"Xq((","P":"0 Pa","T":"300 K"}})j",
       "Density of an ideal gas: P must be a positive number."},
      {R"j({"key":"gas_density","inputs":{"formula":"NH4+","P":"1 atm","T":"300 K"}})j",
       "Density of an ideal gas: ions are not supported: give a neutral formula."},
      {R"j({"key":"boiling_point_elevation","inputs":{"i":0,"K":"-1 K*kg/mol","b":"-1 mol/kg"}})j",
       "Boiling-point elevation: i must be a positive number."},
      {R"j({"key":"freezing_point_depression","inputs":{"i":1,"K":"-1 K*kg/mol","b":"-1 mol/kg"}})j",
       "Freezing-point depression: K must be a positive number."},
      {R"j({"key":"freezing_point_depression","inputs":{"i":1,"K":"1.86 K*kg/mol","b":"-1 mol/kg"}})j",
       "Freezing-point depression: b must be a positive number."},
      {R"j({"key":"first_order_time","inputs":{"A0":"0.5 mol/L","A":"0 mol/L","k":"0 1/s"}})j",
       "Time to reach a concentration (first order): A must be a positive number."},
      {R"j({"key":"first_order_time","inputs":{"A0":"0.5 mol/L","A":"0.5 mol/L","k":"0.1 1/s"}})j",
       "Time to reach a concentration (first order): the final concentration must be below the initial one."},
      {R"j({"key":"first_order_half_life","inputs":{"k":"0 1/s"}})j",
       "Half-life of a first-order reaction: k must be a positive number."},
      {R"j({"key":"first_order_concentration","inputs":{"A0":"1 mol/L","k":"1 1/s","t":"0 s"}})j",
       "First-order integrated rate law: t must be a positive number."},
      // Count, then sign, then K, then the bracket.
      {R"j({"key":"equilibrium_ice","inputs":{"equation":"H2 + I2 ⇌ 2 HI","initial":[0.5,-0.5],"K":0}})j",
       "Equilibrium concentrations (ICE table): give one initial concentration per species (H2, I2, HI)."},
      {R"j({"key":"equilibrium_ice","inputs":{"equation":"H2 + I2 ⇌ 2 HI","initial":[0.5,-0.5,0],"K":0}})j",
       "Equilibrium concentrations (ICE table): concentrations cannot be negative."},
      {R"j({"key":"equilibrium_ice","inputs":{"equation":"H2 + I2 ⇌ 2 HI","initial":[0.5,0.5,0],"K":-1}})j",
       "Equilibrium concentrations (ICE table): K must be a positive number."},
      {R"j({"key":"equilibrium_ice","inputs":{"equation":"H2 + I2 ⇌ 2 HI","initial":[0.5,0,0],"K":50}})j",
       "Equilibrium concentrations (ICE table): no reaction can take place from these initial concentrations."},
      {R"j({"key":"equilibrium_ice","inputs":{"equation":"CaCO3(s) ⇌ CaO(s) + CO2","initial":[1,0,0],"K":1}})j",
       "Equilibrium concentrations (ICE table): pure solids and liquids do not enter K: write the equation without "
       "them."},
      // Numbers before the element.
      {R"j({"key":"electrolysis_time","inputs":{"metal":"Unobtainium","m":"0 g","I":"5 A","n":2}})j",
       "Time for electrolysis (Faraday's law): m must be a positive number."},
      {R"j({"key":"electrolysis_time","inputs":{"metal":"ni","m":"10 g","I":"5 A","n":2}})j",
       "Time for electrolysis (Faraday's law): 'ni' is not an element symbol or name."},
      {R"j({"key":"electrolysis_mass","inputs":{"metal":"Cu","I":"2 A","t":"1800 s","n":0}})j",
       "Mass deposited in electrolysis (Faraday's law): n must be a positive number."},
      {R"j({"key":"electrolysis_mass","inputs":{"metal":"Tc","I":"2 A","t":"1800 s","n":2}})j",
       "Mass deposited in electrolysis (Faraday's law): 'Tc' is not an element symbol or name."},
      {R"j({"key":"empirical_formula","inputs":{"composition":"C 100"}})j",
       "Empirical formula from percent composition: give at least two elements with their percentages, e.g. "
       "'C 40.0, H 6.71, O 53.3'."},
      {R"j({"key":"empirical_formula","inputs":{"composition":"C 50, H 50, C 10"}})j",
       "Empirical formula from percent composition: C is given twice."},
      {R"j({"key":"empirical_formula","inputs":{"composition":"C 40.0, H 6.71, O 53.3, N 0.0"}})j",
       "Empirical formula from percent composition: every percentage must be positive."},
      {R"j({"key":"empirical_formula","inputs":{"composition":"C 50, O 69.4"}})j",
       "Empirical formula from percent composition: the composition does not fit a small whole-number ratio (up to "
       "12)."},
      // One written digit of hydrogen cannot fix a subscript near 839.
      {R"j({"key":"empirical_formula","inputs":{"composition":"C 10, H 0.001"}})j",
       "Empirical formula from percent composition: the composition does not fit a small whole-number ratio (up to "
       "12)."},
      // Text the reader would have skipped, reading another compound.
      {R"j({"key":"empirical_formula","inputs":{"composition":"C 40,0, H 6,71, O 53,3"}})j",
       "Empirical formula from percent composition: could not read '40,0': the decimal separator is a point."},
      {R"j({"key":"empirical_formula","inputs":{"composition":"Carbon 40.0, H 6.71, O 53.3"}})j",
       "Empirical formula from percent composition: could not read 'Carbon 40.0': give each element as its symbol "
       "and percentage, e.g. 'C 40.0, H 6.71, O 53.3'."},
      {R"j({"key":"empirical_formula","inputs":{"composition":"C 40.0, H -6.71, O 53.3"}})j",
       "Empirical formula from percent composition: could not read '-6.71': a percentage is written without a "
       "sign."},
      {R"j({"key":"dilution_volume","inputs":{"c1":"0 mol/L","c2":"0 mol/L","V2":"1 L"}})j",
       "Dilution: volume of stock needed: c1 must be a positive number."},
      {R"j({"key":"dilution_volume","inputs":{"c1":"0.0999 mol/L","c2":"0.1 mol/L","V2":"1 L"}})j",
       "Dilution: volume of stock needed: the stock solution must be more concentrated than the diluted one."},
      {R"j({"key":"dilution_final_concentration","inputs":{"c1":"1 mol/L","V1":"25 mL","V2":"24.9 mL"}})j",
       "Dilution: final concentration: a dilution needs a final volume at least the initial volume."},
      {R"j({"key":"first_order_half_life","inputs":{"k":"5e-324 1/s"}})j",
       "Half-life of a first-order reaction: the result t_half lies beyond the range of numbers that can be "
       "computed."},
  };
  for (const auto& [request, message] : cases) {
    const qv::Json reply = probe_solve(request);
    EXPECT_EQ(reply.find("outcome")->as_string(), "INVALID_INPUT") << request;
    EXPECT_EQ(reply.find("message")->as_string(), message) << request;
  }
  // A stock volume beyond the float range in mL is absent beside the volume in m^3, the answer.
  const qv::Json kept = probe_solve(R"j({"key":"dilution_volume","inputs":{"c1":"1 mol/m^3","c2":"1 mol/m^3","V2":"1e303 m^3"}})j");
  ASSERT_EQ(kept.find("outcome")->as_string(), "SOLVED") << kept.dump();
  EXPECT_EQ(kept.find("values")->dump(), R"([["V1",1e+303,"m^3"],["V1_mL",null,""]])");
}

// Sets QV_DEBUG for one test and restores the environment after it.
class DebugSwitch {
 public:
  DebugSwitch() {
    if (const char* v = std::getenv("QV_DEBUG")) saved_ = v;
    setenv("QV_DEBUG", "1", 1);
  }
  ~DebugSwitch() {
    if (saved_) {
      setenv("QV_DEBUG", saved_->c_str(), 1);
    } else {
      unsetenv("QV_DEBUG");
    }
  }

 private:
  std::optional<std::string> saved_;
};

// Answers whose self-check fails are withheld, and QV_DEBUG says why; shown answers and refusals
// write nothing.
TEST(DensityKineticsIceElectrolysisProbe, DebugLinesOfWithheldAnswers) {
  struct Case {
    const char* request;
    const char* outcome;
    const char* line;  // standard error
  };
  const Case cases[] = {
      // A0 exp(-k t) below the smallest float is 0.0, which the logarithmic check cannot take.
      {R"j({"key":"first_order_concentration","inputs":{"A0":"1 mol/m^3","k":"1 1/s","t":"750 s"}})j",
       "INTERNAL_ERROR", "check failed: residual 1\n"},
      {R"j({"key":"first_order_concentration","inputs":{"A0":"1 mol/m^3","k":"1 1/s","t":"700 s"}})j", "SOLVED", ""},
      // The extent ends at the upper bound: N2O4 is used up and the check gives 1.0.
      {R"j({"key":"equilibrium_ice","inputs":{"equation":"N2O4 ⇌ 2 NO2","initial":[0.1,0],"K":1e30}})j",
       "INTERNAL_ERROR", "check failed: residual 1\n"},
      {R"j({"key":"first_order_time","inputs":{"A0":"0.5 mol/L","A":"0.5 mol/L","k":"0.1 1/s"}})j", "INVALID_INPUT",
       ""},
  };
  DebugSwitch debug;
  for (const Case& c : cases) {
    ::testing::internal::CaptureStderr();
    const qv::Json reply = probe_solve(c.request);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.line) << c.request;
    EXPECT_EQ(reply.find("outcome")->as_string(), c.outcome) << c.request;
  }
  // An extent below what 400 halvings can resolve stays at the last midpoint; ln Q misses ln K by
  // far more than the gate allows.
  ::testing::internal::CaptureStderr();
  const qv::Json tiny =
      probe_solve(R"j({"key":"equilibrium_ice","inputs":{"equation":"H2 + I2 ⇌ 2 HI","initial":[0.5,0.5,0],"K":1e-250}})j");
  const std::string line = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(tiny.find("outcome")->as_string(), "INTERNAL_ERROR");
  ASSERT_TRUE(line.starts_with("check failed: residual ")) << line;
  EXPECT_GT(std::stod(line.substr(23)), 1.0) << line;
}

// Problems of general chemistry courses, worked by hand with R = 8.314 J/(mol K), F = 96485 C/mol
// and four-figure molar masses; they agree to the precision of those figures.
TEST(DensityKineticsIceElectrolysisProbe, TextbookProblems) {
  const Expected problems[] = {
      // 100.0 kPa at 27 °C heated to 127 °C: 100.0 x 400.15 / 300.15 = 133.3 kPa.
      {R"j({"key":"gay_lussac_final_pressure","inputs":{"P1":"100.0 kPa","T1":"27 degC","T2":"127 degC"}})j", "P2", {},
       1.3332e5, 1e-4},
      // O2 at 1 atm and 0 °C: 101325 x 0.03200 / (8.314 x 273.15) = 1.428 kg/m^3 (1.428 g/L).
      {R"j({"key":"gas_density","inputs":{"formula":"O2","P":"1 atm","T":"0 degC"}})j", "rho", {}, 1.428, 1e-3},
      // SF6 at 745 mmHg and 25 °C: 99325 Pa x 0.14606 / (8.314 x 298.15) = 5.853 kg/m^3.
      {R"j({"key":"gas_density","inputs":{"formula":"SF6","P":"745 mmHg","T":"25 degC"}})j", "rho", {}, 5.853, 1e-3},
      // 1.00 m NaCl (i = 2): 2 x 0.512 x 1.00 = 1.024 K.
      {R"j({"key":"boiling_point_elevation","inputs":{"i":2,"K":"0.512 K*kg/mol","b":"1.00 mol/kg"}})j", "dT", {},
       1.024, 1e-12},
      // 0.25 m CaCl2 (i = 3): 3 x 1.86 x 0.25 = 1.395 K.
      {R"j({"key":"freezing_point_depression","inputs":{"i":3,"K":"1.86 K*kg/mol","b":"0.25 mol/kg"}})j", "dT", {},
       1.395, 1e-12},
      // k = 6.7e-4 s^-1 from 0.050 M to 0.010 M: ln 5 / 6.7e-4 = 2402 s.
      {R"j({"key":"first_order_time","inputs":{"A0":"0.050 mol/L","A":"0.010 mol/L","k":"6.7e-4 1/s"}})j", "t", {},
       2402.1, 1e-4},
      // k = 0.0693 per minute: 0.6931 / 0.0693 = 10.00 min = 600.1 s.
      {R"j({"key":"first_order_half_life","inputs":{"k":"0.0693 1/min"}})j", "t_half", {}, 600.1, 1e-4},
      // N2O5, k = 5.1e-4 s^-1, 0.25 M after 3.2 min: 0.25 exp(-0.09792) = 0.2267 M.
      {R"j({"key":"first_order_concentration","inputs":{"A0":"0.25 mol/L","k":"5.1e-4 1/s","t":"3.2 min"}})j", "A_molL",
       {}, 0.22668, 1e-4},
      // H2 + I2 <=> 2 HI, K = 54.3, 0.100 M each: 2x / (0.100 - x) = 7.369, x = 0.07865, [HI] = 0.1573 M,
      // [H2] = 0.02135 M.
      {R"j({"key":"equilibrium_ice","inputs":{"equation":"H2 + I2 ⇌ 2 HI","initial":[0.100,0.100,0],"K":54.3}})j",
       "equilibrium", 2, 0.15731, 1e-4},
      {R"j({"key":"equilibrium_ice","inputs":{"equation":"H2 + I2 ⇌ 2 HI","initial":[0.100,0.100,0],"K":54.3}})j",
       "equilibrium", 0, 0.021346, 1e-3},
      // PCl5 <=> PCl3 + Cl2, K = 0.0211 from 0.100 M: x^2 + 0.0211 x - 0.00211 = 0, x = 0.03658 M.
      {R"j({"key":"equilibrium_ice","inputs":{"equation":"PCl5 ⇌ PCl3 + Cl2","initial":[0.100,0,0],"K":0.0211}})j", "x",
       {}, 0.036580, 1e-4},
      // 5.00 g of silver at 2.00 A (n = 1): 5.00 / 107.87 x 96485 / 2.00 = 2236 s.
      {R"j({"key":"electrolysis_time","inputs":{"metal":"silver","m":"5.00 g","I":"2.00 A","n":1}})j", "t", {}, 2236.2,
       1e-4},
      // 10.0 A for 1.00 h through molten Al2O3 (n = 3): 36000 / (3 x 96485) x 26.98 = 3.356 g.
      {R"j({"key":"electrolysis_mass","inputs":{"metal":"Al","I":"10.0 A","t":"1.00 h","n":3}})j", "m_g", {}, 3.3558,
       1e-4},
      // 18.0 M H2SO4 to make 250. mL of 1.50 M: 1.50 x 250. / 18.0 = 20.83 mL.
      {R"j({"key":"dilution_volume","inputs":{"c1":"18.0 mol/L","c2":"1.50 mol/L","V2":"250 mL"}})j", "V1_mL", {},
       20.833, 1e-4},
      // 50.0 mL of 2.00 M diluted to 400. mL: 0.250 M.
      {R"j({"key":"dilution_final_concentration","inputs":{"c1":"2.00 mol/L","V1":"50.0 mL","V2":"400 mL"}})j",
       "c2_molL", {}, 0.250, 1e-12},
  };
  expect_values(std::begin(problems), std::end(problems));

  // Potassium permanganate, acetaldehyde and sodium thiosulfate from their compositions.
  const std::pair<const char*, const char*> formulas[] = {
      {"K 24.75, Mn 34.77, O 40.51", "KMnO4"}, {"C 54.5, H 9.1, O 36.4", "C2H4O"}, {"Na 29.1, S 40.6, O 30.3", "Na2S2O3"}};
  for (const auto& [composition, formula] : formulas) expect_formula(composition, formula);
}

// The two colligative capabilities share their steps; electrolysis time and mass invert each other.
TEST(DensityKineticsIceElectrolysisProbe, SharedStepsAndInverses) {
  const double boiling = answer_value(
      probe_solve(R"j({"key":"boiling_point_elevation","inputs":{"i":1.7,"K":"3.9 K*kg/mol","b":"0.37 mol/kg"}})j"), "dT");
  const double freezing = answer_value(
      probe_solve(R"j({"key":"freezing_point_depression","inputs":{"i":1.7,"K":"3.9 K*kg/mol","b":"0.37 mol/kg"}})j"),
      "dT");
  EXPECT_EQ(boiling, freezing);
  EXPECT_GT(freezing, 0.0);

  const double t = answer_value(
      probe_solve(R"j({"key":"electrolysis_time","inputs":{"metal":" Nickel ","m":"0.0123 kg","I":"3.3 A","n":2}})j"), "t");
  const qv::Json mass = probe_solve(std::string(R"({"key":"electrolysis_mass","inputs":{"metal":"Ni","I":"3.3 A","t":")") +
                                    qv::float_repr(t) + R"( s","n":2}})");
  EXPECT_NEAR(answer_value(mass, "m"), 0.0123, 0.0123 * 1e-14);
}

}  // namespace
