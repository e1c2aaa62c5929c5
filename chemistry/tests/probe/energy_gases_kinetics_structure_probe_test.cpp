// The Gibbs energy, phase-change, heat, gas-law, gas-mixture, consecutive-reaction, Arrhenius,
// buffer, unsaturation, balancing, atom-count and Beer-Lambert capabilities through the probe's
// solve op: every worked example gives its value to the last digit, and textbook problems in the
// units a student writes agree with answers worked by hand with R = 8.314 J/(mol K),
// F = 96485 C/mol and four-figure molar masses (to the textbook's precision, not bit for bit).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "json/json.hpp"
#include "probe_solve.hpp"

namespace {

using chem_probe::answer_value;
using chem_probe::probe_solve;

// The answer's output by name, as JSON (lists and texts included); null when absent.
qv::Json answer_output(const qv::Json& reply, const std::string& name) {
  const qv::Json* values = reply.find("values");
  if (values && values->is_array()) {
    for (const qv::Json& v : values->as_array()) {
      if (v.as_array()[0].as_string() == name) return v.as_array()[1];
    }
  }
  return qv::Json();
}

struct Exact {
  const char* request;
  const char* output;
  const char* value;  // the output as JSON text, compared as written (numbers as doubles)
};

// The worked example of every capability, each output as CPython computes the capability's steps.
TEST(EnergyGasesKineticsProbe, WorkedExamplesToTheLastDigit) {
  const Exact examples[] = {
      {R"j({"key":"delta_g_nonstandard","inputs":{"dG0":"-33000 J/mol","T":"298 K","Q":100}})j", "dG", "-21589.724422233725"},
      {R"j({"key":"delta_g_from_k","inputs":{"K":100000,"T":"298 K"}})j", "dG", "-28525.68894441568"},
      {R"j({"key":"delta_g_from_cell_potential","inputs":{"n":2,"E":"1.1 V"}})j", "dG", "-212267.73067128204"},
      {R"j({"key":"delta_g_from_cell_potential","inputs":{"n":2,"E":"1.1 V"}})j", "dG_kJ", "-212.26773067128204"},
      {R"j({"key":"crossover_temperature","inputs":{"dH":"178000 J/mol","dS":"161 J/(mol*K)"}})j", "T", "1105.5900621118012"},
      {R"j({"key":"crossover_temperature","inputs":{"dH":"178000 J/mol","dS":"161 J/(mol*K)"}})j", "T_C", "832.4400621118012"},
      {R"j({"key":"clausius_clapeyron_pressure","inputs":{"P1":"3173.07 Pa","T1":"298.15 K","T2":"323.15 K","dH":"43900 J/mol"}})j",
       "P2", "12487.568777396496"},
      {R"j({"key":"clausius_clapeyron_enthalpy","inputs":{"P1":"13332.2 Pa","T1":"300 K","P2":"53328.9 Pa","T2":"340 K"}})j",
       "dH", "29392.085997250724"},
      {R"j({"key":"calorimetry_heat","inputs":{"m":"0.05 kg","c":"4184 J/(kg*K)","T1":"293.15 K","T2":"353.15 K"}})j", "q",
       "12552.000000000002"},
      {R"j({"key":"combined_gas_final_volume","inputs":{"P1":"101325 Pa","V1":"0.004 m^3","T1":"300 K","P2":"202650 Pa","T2":"400 K"}})j",
       "V2", "0.0026666666666666666"},
      {R"j({"key":"combined_gas_final_temperature","inputs":{"P1":"101325 Pa","V1":"0.002 m^3","T1":"300 K","P2":"202650 Pa","V2":"0.0015 m^3"}})j",
       "T2", "450.0"},
      {R"j({"key":"combined_gas_final_pressure","inputs":{"P1":"101325 Pa","V1":"0.003 m^3","T1":"300 K","V2":"0.0015 m^3","T2":"450 K"}})j",
       "P2", "303975.0"},
      {R"j({"key":"charles_final_volume","inputs":{"V1":"0.0025 m^3","T1":"298.15 K","T2":"348.15 K"}})j", "V2",
       "0.0029192520543350666"},
      {R"j({"key":"boyle_final_volume","inputs":{"P1":"101325 Pa","V1":"0.002 m^3","P2":"303975 Pa"}})j", "V2",
       "0.0006666666666666666"},
      {R"j({"key":"boyle_final_pressure","inputs":{"P1":"101325 Pa","V1":"0.004 m^3","V2":"0.001 m^3"}})j", "P2", "405300.0"},
      {R"j({"key":"dalton_mixture","inputs":{"moles":"2.0, 1.0, 0.5","P_total":"354638 Pa"}})j", "partial_pressures",
       "[202650.2857142857, 101325.14285714286, 50662.57142857143]"},
      {R"j({"key":"dalton_mixture","inputs":{"moles":"2.0, 1.0, 0.5","P_total":"354638 Pa"}})j", "mole_fractions",
       "[0.5714285714285714, 0.2857142857142857, 0.14285714285714285]"},
      {R"j({"key":"dalton_mixture","inputs":{"moles":"2.0, 1.0, 0.5","P_total":"354637.5 Pa"}})j", "partial_pressures",
       "[202650.0, 101325.0, 50662.5]"},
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
      {R"j({"key":"buffer_ph","inputs":{"Ka":1.7378e-05,"c_base":"150 mol/m^3","c_acid":"100 mol/m^3"}})j", "pH", "4.93609146616881"},
      {R"j({"key":"degree_of_unsaturation","inputs":{"formula":"C6H6"}})j", "dou", "4.0"},
      {R"j({"key":"balance_equation","inputs":{"equation":"C3H8 + O2 -> CO2 + H2O"}})j", "coefficients", "[1.0, 5.0, 3.0, 4.0]"},
      {R"j({"key":"balance_equation","inputs":{"equation":"C3H8 + O2 -> CO2 + H2O"}})j", "balanced",
       R"("C3H8 + 5 O2 -> 3 CO2 + 4 H2O")"},
      {R"j({"key":"atoms_of_element","inputs":{"formula":"CO2","element":"O","m":"0.01 kg"}})j", "N_atoms",
       "2.7367769138130837e+23"},
      {R"j({"key":"atoms_of_element","inputs":{"formula":"CO2","element":"O","m":"0.01 kg"}})j", "n_element",
       "0.4544524983526097"},
      {R"j({"key":"beer_lambert_concentration","inputs":{"A":0.45,"eps":"1250 m^2/mol","l":"0.01 m"}})j", "c",
       "0.036000000000000004"},
      {R"j({"key":"beer_lambert_concentration","inputs":{"A":0.45,"eps":"1250 m^2/mol","l":"0.01 m"}})j", "c_molL", "3.6e-05"},
      {R"j({"key":"beer_lambert_absorbance","inputs":{"eps":"1500 m^2/mol","l":"0.01 m","c":"0.02 mol/m^3"}})j", "A", "0.3"},
      {R"j({"key":"beer_lambert_absorbance","inputs":{"eps":"1500 m^2/mol","l":"0.01 m","c":"0.02 mol/m^3"}})j", "T_percent",
       "50.11872336272722"},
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

struct Textbook {
  const char* request;
  const char* output;
  double answer;
  double relative;  // tolerance
};

TEST(EnergyGasesKineticsProbe, TextbookProblems) {
  const Textbook problems[] = {
      // N2O4 -> 2 NO2, dG° = +4.73 kJ/mol, Q = 0.0125 at 298 K: 4730 + 2477.6 ln 0.0125 = -6127 J/mol.
      {R"j({"key":"delta_g_nonstandard","inputs":{"dG0":"4.73 kJ/mol","T":"298 K","Q":0.0125}})j", "dG", -6127.0, 1e-3},
      // K = 4.5e-4 at 298 K: dG° = -2477.6 x (-7.706) = +19.09 kJ/mol.
      {R"j({"key":"delta_g_from_k","inputs":{"K":4.5e-4,"T":"25 degC"}})j", "dG", 19093.0, 1e-3},
      // Cu2+/Ag cell, E° = 0.46 V, two electrons: -2 x 96485 x 0.46 = -88.8 kJ/mol.
      {R"j({"key":"delta_g_from_cell_potential","inputs":{"n":2,"E":"0.46 V"}})j", "dG_kJ", -88.77, 1e-3},
      // CaCO3 -> CaO + CO2: dH = 178.3 kJ/mol, dS = 160.6 J/(mol K): spontaneous above 1110 K.
      {R"j({"key":"crossover_temperature","inputs":{"dH":"178.3 kJ/mol","dS":"160.6 J/(mol*K)"}})j", "T", 1110.2, 1e-4},
      // Ethanol boils at 78.3 °C (760 mmHg), dHvap = 38.6 kJ/mol: at 25 °C, ln(P/760) = -2.3618, P = 71.6 mmHg.
      {R"j({"key":"clausius_clapeyron_pressure","inputs":{"P1":"760 mmHg","T1":"78.3 degC","T2":"25 degC","dH":"38.6 kJ/mol"}})j",
       "P2", 71.64 * 133.322, 2e-3},
      // Water: 23.8 mmHg at 25 °C and 92.5 mmHg at 50 °C: dH = 8.314 ln(3.887) / 2.5947e-4 = 43.5 kJ/mol.
      {R"j({"key":"clausius_clapeyron_enthalpy","inputs":{"P1":"23.8 mmHg","T1":"25 degC","P2":"92.5 mmHg","T2":"50 degC"}})j",
       "dH", 43497.0, 1e-3},
      // 250 g of water from 22.0 °C to 98.0 °C: 250 x 4.184 x 76.0 = 79.5 kJ.
      {R"j({"key":"calorimetry_heat","inputs":{"m":"250 g","c":"4.184 J/(g*K)","T1":"22.0 degC","T2":"98.0 degC"}})j", "q",
       79496.0, 1e-9},
      // 2.50 L at 25 °C and 1.00 atm brought to 50 °C and 0.800 atm: 2.50 x 1.25 x 323.15/298.15 = 3.387 L.
      {R"j({"key":"combined_gas_final_volume","inputs":{"P1":"1.00 atm","V1":"2.50 L","T1":"25 degC","P2":"0.800 atm","T2":"50 degC"}})j",
       "V2", 3.387e-3, 1e-3},
      // 5.0 L at 1.0 atm and 300 K compressed to 3.0 L at 2.5 atm: T2 = 300 x 7.5 / 5.0 = 450 K.
      {R"j({"key":"combined_gas_final_temperature","inputs":{"P1":"1.0 atm","V1":"5.0 L","T1":"300 K","P2":"2.5 atm","V2":"3.0 L"}})j",
       "T2", 450.0, 1e-12},
      // 10.0 L at STP squeezed into 4.0 L at 100 °C: 1.00 x 2.5 x 373.15/273.15 = 3.415 atm.
      {R"j({"key":"combined_gas_final_pressure","inputs":{"P1":"1.00 atm","V1":"10.0 L","T1":"0 degC","V2":"4.0 L","T2":"100 degC"}})j",
       "P2", 3.415 * 101325.0, 1e-3},
      // 452 mL at 22 °C heated to 187 °C: 452 x 460.15/295.15 = 704.7 mL.
      {R"j({"key":"charles_final_volume","inputs":{"V1":"452 mL","T1":"22 degC","T2":"187 degC"}})j", "V2", 704.7e-6, 1e-4},
      // 6.0 L at 1.2 atm compressed to 3.6 atm: 2.0 L.
      {R"j({"key":"boyle_final_volume","inputs":{"P1":"1.2 atm","V1":"6.0 L","P2":"3.6 atm"}})j", "V2", 2.0e-3, 1e-12},
      // 2.50 L at 1.00 atm compressed to 0.500 L: 5.00 atm.
      {R"j({"key":"boyle_final_pressure","inputs":{"P1":"1.00 atm","V1":"2.50 L","V2":"0.500 L"}})j", "P2", 5.0 * 101325.0, 1e-12},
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
      // 0.10 M acetic acid with 0.15 M acetate, Ka = 1.8e-5: 4.745 + log 1.5 = 4.921.
      {R"j({"key":"buffer_ph","inputs":{"Ka":1.8e-5,"c_base":"0.15 mol/L","c_acid":"0.10 mol/L"}})j", "pH", 4.921, 2e-4},
      // Caffeine C8H10N4O2: (18 + 4 - 10)/2 = 6; glucose 1; thiophene 3.
      {R"j({"key":"degree_of_unsaturation","inputs":{"formula":"C8H10N4O2"}})j", "dou", 6.0, 0},
      {R"j({"key":"degree_of_unsaturation","inputs":{"formula":"C6H12O6"}})j", "dou", 1.0, 0},
      {R"j({"key":"degree_of_unsaturation","inputs":{"formula":"C4H4S"}})j", "dou", 3.0, 0},
      // 2.50 g of water (18.015 g/mol) holds 2 x 0.13877 mol of H: 1.671e23 atoms.
      {R"j({"key":"atoms_of_element","inputs":{"formula":"H2O","element":"hydrogen","m":"2.50 g"}})j", "N_atoms", 1.671e23, 1e-3},
      // A = 0.65 in a 1 cm cell with epsilon = 1.8e4 L/(mol cm): 3.61e-5 M.
      {R"j({"key":"beer_lambert_concentration","inputs":{"A":0.65,"eps":"1.8e4 L/(mol*cm)","l":"1 cm"}})j", "c_molL", 3.611e-5,
       1e-3},
      // NADH at 340 nm, epsilon = 6220 L/(mol cm), 50 µM in 1 cm: A = 0.311.
      {R"j({"key":"beer_lambert_absorbance","inputs":{"eps":"6220 L/(mol*cm)","l":"1 cm","c":"50e-6 mol/L"}})j", "A", 0.311,
       1e-9},
  };
  for (const Textbook& p : problems) {
    const qv::Json reply = probe_solve(p.request);
    ASSERT_EQ(reply.find("outcome")->as_string(), "SOLVED") << p.request << ": " << reply.dump();
    const double value = answer_value(reply, p.output);
    ASSERT_FALSE(std::isnan(value)) << p.request << " " << p.output;
    EXPECT_NEAR(value, p.answer, std::abs(p.answer) * p.relative) << p.request << " " << p.output;
  }
}

// Balancing: the coefficients and the text of classic equations.
TEST(EnergyGasesKineticsProbe, BalancedTextbookEquations) {
  struct Case {
    const char* equation;
    const char* balanced;
  };
  const Case cases[] = {
      {"C6H12O6 + O2 -> CO2 + H2O", "C6H12O6 + 6 O2 -> 6 CO2 + 6 H2O"},
      {"Cu + HNO3 -> Cu(NO3)2 + NO + H2O", "3 Cu + 8 HNO3 -> 3 Cu(NO3)2 + 2 NO + 4 H2O"},
      {"Ca(OH)2 + H3PO4 -> Ca3(PO4)2 + H2O", "3 Ca(OH)2 + 2 H3PO4 -> Ca3(PO4)2 + 6 H2O"},
      {"KMnO4 + HCl → KCl + MnCl2 + H2O + Cl2", "2 KMnO4 + 16 HCl -> 2 KCl + 2 MnCl2 + 8 H2O + 5 Cl2"},
      {"2 H2 + 7 O2 -> H2O", "2 H2 + O2 -> 2 H2O"},
  };
  for (const Case& c : cases) {
    const std::string request = std::string(R"({"key":"balance_equation","inputs":{"equation":")") + c.equation + "\"}}";
    const qv::Json reply = probe_solve(request);
    ASSERT_EQ(reply.find("outcome")->as_string(), "SOLVED") << request << ": " << reply.dump();
    EXPECT_EQ(answer_output(reply, "balanced").as_string(), c.balanced);
  }
}

}  // namespace
