// Numbers below the range of full-precision floats, by every path a number reaches a capability:
// typed in the form (with a unit that scales it back into range, or none), given as a JSON number,
// as an entry of a list, and stated in a question. Each is refused as too small and quoted as the
// user wrote it, never computed with the digits it lost nor taken for the zero it reads as.
#include <string>

#include <gtest/gtest.h>

#include "json/json.hpp"
#include "probe_solve.hpp"

namespace {

using chem_probe::probe_line;
using qv::Json;

std::string solve_line(const std::string& key, const std::string& inputs) {
  return R"({"op":"solve","request":{"key":")" + key + R"(","inputs":)" + inputs + "}}";
}

std::string ask_line(const std::string& question) {
  return R"({"op":"ask","question":)" + qv::json_quote(question) + "}";
}

const std::string kTooSmall = " is too small: numbers below about 1e-308 cannot be computed with.";
const std::string kTooSmallSI = " is too small: numbers below about 1e-308 (in SI units) cannot be computed with.";
const std::string kEntryTooSmall = " holds a number that is too small: numbers below about 1e-308 cannot be computed with.";

TEST(NumberRangeProbe, NumbersBelowTheRangeAreTooSmallByEveryPath) {
  struct Case {
    std::string line;
    std::string message;
  };
  const std::string charles = R"({"V1":"2.50 L","T1":"3e-320 °C","T2":"75 °C"})";
  const std::string balloon = " at constant pressure?";
  const std::string titration = "50.0 mL of 0.100 M HCl is titrated with 0.200 M NaOH. What is the pH after ";
  const std::string ice = "For H2 + I2 ⇌ 2 HI with K = 50.0, the initial concentrations are ";
  const std::string ice_end = ". What are the equilibrium concentrations?";
  const Case cases[] = {
      // Typed text whose unit scales a subnormal number back into range: judged as typed.
      {solve_line("boyle_final_pressure", R"({"P1":"1e-322 GN/nm^2","V1":"1 L","V2":"2 L"})"),
       "P1='1e-322 GN/nm^2'" + kTooSmallSI},
      {solve_line("ph_from_hydronium", R"({"h":"1e-320 Gmol/nL"})"), "h='1e-320 Gmol/nL'" + kTooSmallSI},
      {solve_line("ph_weak_acid", R"({"Ka":"1e-322/1e-20","c":"0.1 mol/L"})"), "Ka='1e-322/1e-20'" + kTooSmall},
      // JSON numbers, quoted as the request wrote them.
      {solve_line("ph_from_hydronium", R"({"h":1e-400})"), "h=1e-400" + kTooSmallSI},
      {solve_line("ph_from_hydronium", R"({"h":-1e-400})"), "h=-1e-400" + kTooSmallSI},
      {solve_line("ph_from_hydronium", R"({"h":4.9e-324})"), "h=4.9e-324" + kTooSmallSI},
      {solve_line("moles_from_particles", R"({"N":1e-400})"), "N=1e-400" + kTooSmall},
      {solve_line("hydrogen_transition_wavelength", R"({"n_upper":"1e-400","n_lower":1})"), "n_upper='1e-400'" + kTooSmall},
      {solve_line("hydrogen_transition_wavelength", R"({"n_upper":1e-400,"n_lower":1})"), "n_upper=1e-400" + kTooSmall},
      // List entries, typed and as JSON.
      {solve_line("dalton_mixture", R"({"moles":"2.0, 1e-400, 0.5","P_total":"1 atm"})"),
       "moles='2.0, 1e-400, 0.5'" + kEntryTooSmall},
      {solve_line("dalton_mixture", R"({"moles":[2.0, 1e-400, 0.5],"P_total":"1 atm"})"),
       "moles=[2.0, 1e-400, 0.5]" + kEntryTooSmall},
      {solve_line("dalton_mixture", R"({"moles":[2.0, 4.9e-324],"P_total":"1 atm"})"), "moles=[2.0, 4.9e-324]" + kEntryTooSmall},
      {solve_line("equilibrium_ice", R"({"equation":"N2O4 <=> 2 NO2","initial":"0.1, 1e-400","K":"4.6e-3"})"),
       "initial='0.1, 1e-400'" + kEntryTooSmall},
      // The question box and the form refuse the same text alike.
      {ask_line("A balloon holds 2.50 L at 3e-320 °C. What is its volume when heated to 75 °C" + balloon),
       "T1='3e-320 °C'" + kTooSmallSI},
      {solve_line("charles_final_volume", charles), "T1='3e-320 °C'" + kTooSmallSI},
      {ask_line("A balloon holds 4.9e-324 L at 25 °C. What is its volume when heated to 75 °C" + balloon),
       "V1='4.9e-324 L'" + kTooSmallSI},
      {ask_line(titration + "3e-320 mL of base has been added?"), "V_b='3e-320 mL'" + kTooSmallSI},
      {ask_line(titration + "1e-400 mL of base has been added?"), "V_b='1e-400 mL'" + kTooSmallSI},
      {solve_line("titration_ph_strong_acid_strong_base",
                  R"({"c_a":"0.100 mol/L","V_a":"50.0 mL","c_b":"0.200 mol/L","V_b":"3e-320 mL"})"),
       "V_b='3e-320 mL'" + kTooSmallSI},
      // Units the question box rewrites for the solver are quoted as the question wrote them.
      {ask_line("What is the pH of a solution with [H3O+] = 3e-320 M?"), "h='3e-320 M'" + kTooSmallSI},
      {ask_line("Water has a vapor pressure of 1e-400 torr at 25 °C and ΔHvap = 43.9 kJ/mol. What is its vapor "
                "pressure at 50 °C?"),
       "P1='1e-400 torr'" + kTooSmallSI},
      {ask_line("P1 = 4.9e-324 torr at T1 = 300 K and P2 = 400 torr at T2 = 340 K. What is the enthalpy of "
                "vaporization?"),
       "P1='4.9e-324 torr'" + kTooSmallSI},
      {ask_line("What wavelength of light does a hydrogen atom emit when its electron falls from n = 1e-400 to n = 2?"),
       "n_upper='1e-400'" + kTooSmall},
      // List entries in a question, in JSON and as people write lists.
      {ask_line(ice + "[0.40, 1e-400, 0.0]" + ice_end), "initial=[0.4, 1e-400, 0.0]" + kEntryTooSmall},
      {ask_line(ice + "[1e-400, 0.50, 0.0,]" + ice_end), "initial=[1e-400, 0.5, 0.0]" + kEntryTooSmall},
      {ask_line(ice + "[+4.9e-324, 0.50, 0.0,]" + ice_end), "initial=[4.9e-324, 0.5, 0.0]" + kEntryTooSmall},
  };
  for (const Case& c : cases) {
    qv::JsonParse reply = qv::json_parse(probe_line(c.line));
    ASSERT_TRUE(reply.ok()) << c.line;
    EXPECT_EQ(reply.value->find("outcome")->as_string(), "INVALID_INPUT") << c.line << "\n" << reply.value->dump();
    EXPECT_EQ(reply.value->find("message")->as_string(), c.message) << c.line;
  }
}

// A pH whose [H3O+] underflows to exactly 0.0 is refused as the slightly lower pH whose [H3O+] is
// subnormal is, not by the division by zero that would follow.
TEST(NumberRangeProbe, APhBeyondTheRangeIsRefusedAsOneJustBelowIt) {
  for (const char* pH : {"315", "323", "324", "330", "1e6"}) {
    const Json hydronium = chem_probe::probe_solve(R"({"key":"hydronium_from_ph","inputs":{"pH":")" + std::string(pH) + "\"}}");
    EXPECT_EQ(hydronium.find("message")->as_string(),
              "Hydronium concentration from pH: the result h is below about 1e-308 in SI units, too small for the "
              "range of numbers that can be computed.")
        << pH;
    const Json ka = chem_probe::probe_solve(R"({"key":"ka_from_ph","inputs":{"c":"0.1 mol/L","pH":")" + std::string(pH) + "\"}}");
    EXPECT_EQ(ka.find("message")->as_string(),
              "Ka from the pH of a weak acid: this pH is not possible for a weak acid of that concentration.")
        << pH;
  }
}

// A solute far in excess of its solvent: the answer is shown, and right.
TEST(NumberRangeProbe, MoleFractionsOfASoluteFarInExcess) {
  struct Case {
    const char* request;
    double x_solvent;  // n_solvent / (n_solute + n_solvent), from the formula masses
  };
  const Case cases[] = {
      {R"({"key":"mole_fraction","inputs":{"formula_solute":"C6H12O6","m_solute":"3e7 kg","formula_solvent":"H2O","m_solvent":"0.1 kg"}})",
       (0.1 / 18.015) / (3e7 / 180.156 + 0.1 / 18.015)},
      {R"({"key":"mole_fraction","inputs":{"formula_solute":"C6H12O6","m_solute":"1e8 kg","formula_solvent":"H2O","m_solvent":"0.1 kg"}})",
       (0.1 / 18.015) / (1e8 / 180.156 + 0.1 / 18.015)},
      {R"({"key":"mole_fraction","inputs":{"formula_solute":"NaCl","m_solute":"1 kg","formula_solvent":"H2O","m_solvent":"1 ug"}})",
       (1e-9 / 18.015) / (1.0 / 58.44 + 1e-9 / 18.015)},
      {R"({"key":"mole_fraction","inputs":{"formula_solute":"H2O","m_solute":"1e20 kg","formula_solvent":"H2O","m_solvent":"1 kg"}})",
       1e-20},
  };
  for (const Case& c : cases) {
    const Json reply = chem_probe::probe_solve(c.request);
    ASSERT_EQ(reply.find("outcome")->as_string(), "SOLVED") << c.request << "\n" << reply.dump();
    EXPECT_NEAR(chem_probe::answer_value(reply, "x_solvent"), c.x_solvent, 1e-4 * c.x_solvent) << c.request;
    EXPECT_NEAR(chem_probe::answer_value(reply, "x_solute"), 1.0 - c.x_solvent, 1e-4 * c.x_solvent + 1e-16) << c.request;
  }
}

}  // namespace
