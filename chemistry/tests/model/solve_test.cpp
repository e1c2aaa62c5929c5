// The chemistry capabilities through `solve` with the chemistry model: the pack's worked examples
// and documented questions are answered, bad inputs get their rejection texts, and answers whose
// self-check fails are withheld.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "solve_test_helpers.hpp"
#include "engine/engine.hpp"
#include "model/model.hpp"
#include "procedures/finish_frame.hpp"

namespace chem {
namespace {

// The request of a structured example: solve('id', a=1.5, b='2 m^3').
std::pair<std::string, RequestInputs> parse_example(const std::string& text) {
  // Adding 2 steps over the parenthesis and the quote. In solve('ph_strong_base', c='10 mol/m^3',
  // n_oh=1) the pair is found at 5, so the key starts at 7 and runs to the next quote. The text is
  // taken to be in this form; nothing here checks it.
  const std::size_t open = text.find("('") + 2;
  const std::size_t close = text.find('\'', open);
  std::string key = text.substr(open, close - open);
  RequestInputs inputs;
  // From here on, each pass of the loop must leave this position just after a value, on the comma
  // or the closing parenthesis.
  std::size_t at = close + 1;
  // Inputs are separated by exactly a comma and one space. Anything else, normally the closing
  // parenthesis, ends the list.
  while (text.compare(at, 2, ", ") == 0) {
    at += 2;
    const std::size_t eq = text.find('=', at);
    std::string name = text.substr(at, eq - at);
    at = eq + 1;
    // A quoted value has to be read up to its closing quote, because a unit may hold parentheses,
    // as in '2 mol/(m^3*s)', which would cut it short under the rule for bare numbers.
    if (text[at] == '\'') {
      // The search starts one past the opening quote, which it would otherwise find again.
      const std::size_t end = text.find('\'', at + 1);
      inputs.emplace_back(name, RawInput::text(text.substr(at + 1, end - at - 1)));
      at = end + 1;
    } else {
      // A bare value ends at the next comma or parenthesis, or at the end of the text.
      std::size_t end = at;
      while (end < text.size() && text[end] != ',' && text[end] != ')') ++end;
      const std::string number = text.substr(at, end - at);
      // Passed on as a JSON number and not as text, so it carries no unit. The parse result is
      // dereferenced at once, so a bare value must be valid JSON, such as 1.8e-05.
      inputs.emplace_back(name, qv::json_to_input(*qv::json_parse(number).value));
      at = end;
    }
  }
  return {key, inputs};
}

TEST(WorkedExamples, EveryExampleOfThePackIsSolved) {
  for (const qv::Procedure& p : chemistry_model().procedures) {
    auto [key, inputs] = parse_example(p.structured_example);
    // Stops the whole test on a mismatch, since the example would then be solving some other
    // capability than the one it is listed under.
    ASSERT_EQ(key, p.key);
    SolveResult r = solve_chemistry(key, inputs);
    // A failure here does not stop the loop, so one run reports every example that is not solved.
    EXPECT_EQ(r.outcome, qv::Outcome::Solved) << p.structured_example << ": " << r.message;
  }
}

// The examples' values as the capabilities state them.
TEST(WorkedExamples, Values) {
  // One row checks one output, so an example with several outputs is repeated and solved again for
  // each.
  struct Case {
    const char* example;
    const char* output;
    double value;
    double tolerance;  // relative; 0 for an exact value
  };
  // Some rows follow by hand: 500 - 2 * 100 = 300 mol/m^3, which is 0.3 mol/L, and 1 / (1/200 +
  // 0.0005 * 30) = 50. The strong acid's h exceeds 10 by the 1e-9 mol/m^3 that water adds, which
  // lowers the pH by 1e-10 / ln 10 = 4.343e-11. Rows with a tolerance near 2e-3 state rounded
  // values.
  const Case cases[] = {
      {"solve('zero_order_concentration', A0='500 mol/m^3', k='2 mol/(m^3*s)', t='100 s')", "A", 300.0, 0},
      {"solve('zero_order_concentration', A0='500 mol/m^3', k='2 mol/(m^3*s)', t='100 s')", "A_molL", 0.3, 0},
      {"solve('second_order_concentration', A0='200 mol/m^3', k='0.0005 m^3/(mol*s)', t='30 s')", "A", 50.0, 1e-15},
      {"solve('second_order_concentration', A0='200 mol/m^3', k='0.0005 m^3/(mol*s)', t='30 s')", "A_molL", 0.05, 1e-15},
      {"solve('reaction_order_from_rates', c1='100 mol/m^3', r1='2 mol/(m^3*s)', c2='200 mol/m^3', r2='8 mol/(m^3*s)')", "order", 2.0, 0},
      {"solve('ph_from_hydronium', h='1 mol/m^3')", "pH", 3.0, 0},
      {"solve('ph_from_hydronium', h='1 mol/m^3')", "pOH", 11.0, 0},
      {"solve('ph_from_hydronium', h='1 mol/m^3')", "oh", 1e-08, 1e-15},
      {"solve('ph_from_hydroxide', oh='0.1 mol/m^3')", "pOH", 4.0, 0},
      {"solve('ph_from_hydroxide', oh='0.1 mol/m^3')", "pH", 10.0, 0},
      {"solve('ph_strong_acid', c='10 mol/m^3')", "pH", 2.0 - 4.343e-11, 1e-13},
      {"solve('ph_strong_acid', c='10 mol/m^3')", "h", 10.000000001, 1e-15},
      {"solve('ph_strong_base', c='10 mol/m^3', n_oh=1)", "pH", 12.0 + 4.343e-11, 1e-14},
      {"solve('ph_weak_acid', Ka=1.8e-05, c='100 mol/m^3')", "pH", 2.88, 2e-3},
      {"solve('ph_weak_acid', Ka=1.8e-05, c='100 mol/m^3')", "h", 1.33, 3e-3},
      {"solve('ph_weak_acid', Ka=1.8e-05, c='100 mol/m^3')", "percent_ionized", 1.33, 3e-3},
      {"solve('ph_weak_base', Kb=1.8e-05, c='100 mol/m^3')", "pH", 11.1, 3e-3},
      {"solve('ph_salt_of_weak_acid', Ka=1.8e-05, c='100 mol/m^3')", "pH", 8.87, 1e-3},
      {"solve('ph_salt_of_weak_acid', Ka=1.8e-05, c='100 mol/m^3')", "Kb", 5.56e-10, 1e-3},
      {"solve('titration_ph_weak_acid_strong_base', Ka=1.8e-05, c_a='100 mol/m^3', V_a='2.5e-05 m^3', c_b='100 mol/m^3', V_b='1.25e-05 m^3')", "pH", 4.75, 2e-3},
      {"solve('titration_ph_strong_acid_strong_base', c_a='100 mol/m^3', V_a='2.5e-05 m^3', c_b='100 mol/m^3', V_b='1e-05 m^3')", "pH", 1.37, 2e-3},
      {"solve('titration_equivalence_volume', c_t='100 mol/m^3', V_a='2.5e-05 m^3', c_a='150 mol/m^3', ratio=1)", "V_eq", 3.75e-05, 1e-15},
      {"solve('titration_equivalence_volume', c_t='100 mol/m^3', V_a='2.5e-05 m^3', c_a='150 mol/m^3', ratio=1)", "V_eq_mL", 37.5, 1e-15},
      {"solve('ph_diprotic_acid', Ka1=4.3e-07, Ka2=4.8e-11, c='100 mol/m^3')", "pH", 3.68, 2e-3},
      {"solve('photon_energy', lam='5e-07 m')", "E", 3.97e-19, 2e-3},
      {"solve('photon_energy', lam='5e-07 m')", "E_eV", 2.48, 2e-3},
      {"solve('photon_energy', lam='5e-07 m')", "E_molar", 2.39e5, 2e-3},
      {"solve('photon_energy', lam='5e-07 m')", "nu", 6.00e14, 2e-3},
      {"solve('photon_wavelength', E='3e-19 J')", "lam", 6.62e-07, 2e-3},
      {"solve('photon_wavelength', E='3e-19 J')", "lam_nm", 662.0, 2e-3},
      {"solve('vibrational_wavenumber', molecule='HCl', k='516 N/m')", "wavenumber", 2.99e5, 2e-3},
      {"solve('vibrational_wavenumber', molecule='HCl', k='516 N/m')", "wavenumber_cm", 2.99e3, 2e-3},
      {"solve('vibrational_wavenumber', molecule='HCl', k='516 N/m')", "nu", 8.96e13, 2e-3},
      {"solve('vibrational_wavenumber', molecule='CO', k='1902 N/m')", "wavenumber_cm", 2.17e3, 3e-3},
      {"solve('vibrational_wavenumber', molecule='CO', k='1902 N/m')", "nu", 6.51e13, 2e-3},
  };
  for (const Case& c : cases) {
    auto [key, inputs] = parse_example(c.example);
    SolveResult r = solve_chemistry(key, inputs);
    // The output is read only from a solved answer, so an unsolved row ends the test here and the
    // later rows are not run.
    ASSERT_EQ(r.outcome, qv::Outcome::Solved) << c.example << ": " << r.message;
    const double got = number_of(r, c.output);
    if (c.tolerance == 0) {
      EXPECT_EQ(got, c.value) << c.example << " " << c.output;
    } else {
      // The relative tolerance becomes an absolute bound: 2.88 at 2e-3 allows 0.00576 either way.
      // The absolute value keeps the bound from going negative should a negative value be listed.
      EXPECT_NEAR(got, c.value, std::abs(c.value) * c.tolerance) << c.example << " " << c.output;
    }
  }
}

}  // namespace
}  // namespace chem
