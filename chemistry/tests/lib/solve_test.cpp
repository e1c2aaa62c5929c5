// The chemistry capabilities through `solve` with the chemistry model: the pack's worked examples
// and documented questions are answered, bad inputs get their rejection texts, and answers whose
// self-check fails are withheld.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ask_chemistry.hpp"
#include "engine/engine.hpp"
#include "lib/chemistry.hpp"
#include "procedures/frame.hpp"

namespace chem {
namespace {

using qv::RawInput;
using qv::RequestInputs;
using qv::SolveResult;
using chem_ask::find_output;
using chem_ask::numbers;
using chem_ask::solve_chemistry;

// The request of a structured example: solve('id', a=1.5, b='2 m^3').
std::pair<std::string, RequestInputs> parse_example(const std::string& text) {
  // The text is expected to contain an opening parenthesis directly followed by a quote. Adding 2
  // steps over both characters, so the key runs from there up to the next quote.
  const std::size_t open = text.find("('") + 2;
  const std::size_t close = text.find('\'', open);
  std::string key = text.substr(open, close - open);
  RequestInputs inputs;
  // From here on `at` marks the first character not yet read. After the key and after each
  // argument it rests on the comma before the next argument or on the closing parenthesis, and the
  // loop depends on that.
  std::size_t at = close + 1;
  // The loop goes on while a comma and one space follow, so a closing parenthesis ends it and an
  // example without arguments gives empty inputs. A comma without the space would end it too, and
  // the remaining arguments would be dropped.
  while (text.compare(at, 2, ", ") == 0) {
    at += 2;
    const std::size_t eq = text.find('=', at);
    std::string name = text.substr(at, eq - at);
    at = eq + 1;
    // A quoted value stays text with its unit, as in '500 mol/m^3', and may itself contain commas
    // or parentheses because it runs to the next quote. A bare value such as 1.8e-05 goes on as a
    // number.
    if (text[at] == '\'') {
      const std::size_t end = text.find('\'', at + 1);
      inputs.emplace_back(name, RawInput::text(text.substr(at + 1, end - at - 1)));
      at = end + 1;
    } else {
      // A bare value has no closing mark of its own, so it ends before the next comma or closing
      // parenthesis. The size test stops the scan when neither follows.
      std::size_t end = at;
      while (end < text.size() && text[end] != ',' && text[end] != ')') ++end;
      const std::string number = text.substr(at, end - at);
      // The number goes through the JSON reader, so it becomes the same kind of input as a value
      // from the model's JSON forms. The parsed value is dereferenced without a test, so an
      // example's bare values must be valid JSON numbers.
      inputs.emplace_back(name, qv::json_to_input(*qv::json_parse(number).value));
      at = end;
    }
  }
  return {key, inputs};
}

// A missing output and one that is not a number both give NaN. NaN equals nothing and lies near
// nothing, so EXPECT_EQ and EXPECT_NEAR on the result then fail instead of passing by accident.
double number_of(const SolveResult& r, std::string_view name) {
  const qv::OutputValue* v = find_output(r, name);
  return v && v->value.is_number() ? *qv::read_decimal_float(v->value.number_text()) : std::nan("");
}

TEST(WorkedExamples, EveryExampleOfThePackIsSolved) {
  for (const qv::Procedure& p : chemistry_model().procedures) {
    auto [key, inputs] = parse_example(p.structured_example);
    // The key read from the example text must be the key of the procedure that carries it.
    // Otherwise the example would exercise a different capability, so a mismatch stops the test
    // before anything is solved.
    ASSERT_EQ(key, p.key);
    SolveResult r = solve_chemistry(key, inputs);
    EXPECT_EQ(r.outcome, qv::Outcome::Solved) << p.structured_example << ": " << r.message;
  }
}

// The examples' values as the capabilities state them.
TEST(WorkedExamples, Values) {
  struct Case {
    const char* example;
    const char* output;
    double value;
    double tolerance;  // relative; 0 for an exact value
  };
  // Concentrations go in as mol/m^3 while pH is taken from mol/L, a factor of 1000. In the
  // second-order rows 1/A = 1/200 + 0.0005 * 30 = 0.02, so A is 50 mol/m^3 or 0.05 mol/L. In the
  // strong-acid rows water adds its own share to the 10 mol/m^3: with an ion product of 1e-8 in
  // (mol/m^3)^2 that is 1e-8 / 10 = 1e-9, hence h = 10.000000001 and a pH lower than 2 by
  // 4.343e-11. The weak-acid titration is at half equivalence, where the pH is near
  // -log10(1.8e-05) = 4.745.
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
    // A failed assertion here ends the whole test, so later rows are not tried. The message names
    // the example because several rows share one.
    ASSERT_EQ(r.outcome, qv::Outcome::Solved) << c.example << ": " << r.message;
    const double got = number_of(r, c.output);
    // Zero selects an exact comparison, for results such as 500 - 2 * 100 = 300 that must come out
    // without rounding error. Otherwise the tolerance is scaled by the expected value: 2.88 with
    // 2e-3 allows a difference of about 0.0058.
    if (c.tolerance == 0) {
      EXPECT_EQ(got, c.value) << c.example << " " << c.output;
    } else {
      EXPECT_NEAR(got, c.value, std::abs(c.value) * c.tolerance) << c.example << " " << c.output;
    }
  }
}

// Every answered documented question and each of its variants, with the inputs its form states.
TEST(DocumentedQuestions, FormInputsAreSolved) {
  // Counts the requests that were sent, so that the final check notices when the filters below let
  // too few through. Without it a model with no matching forms would pass.
  std::size_t solved = 0;
  for (const qv::Json& form : chemistry_model().forms) {
    // Both filters come before the inputs are read. A documented question whose stated outcome is
    // not SOLVED is skipped, and so is one whose key fails dispatch_has_steps.
    if (form.find("outcome")->as_string() != "SOLVED") continue;
    const std::string key = form.find("key")->as_string();
    if (!dispatch_has_steps(key)) continue;
    // The question's own inputs come first, then those of its variants under "checks". The
    // pointers refer into the form itself, so nothing is copied and they are valid while the form
    // is.
    std::vector<const qv::Json*> requests{form.find("inputs")};
    for (const qv::Json& check : form.find("checks")->as_array()) requests.push_back(check.find("inputs"));
    for (const qv::Json* given : requests) {
      RequestInputs inputs;
      for (const auto& [name, value] : given->as_object()) inputs.emplace_back(name, qv::json_to_input(value));
      SolveResult r = solve_chemistry(key, inputs);
      EXPECT_EQ(r.outcome, qv::Outcome::Solved) << key << " " << given->dump() << ": " << r.message;
      ++solved;
    }
  }
  // This is a lower bound and not an exact count, so adding questions to the model does not break
  // the test, while losing many of them does.
  EXPECT_GE(solved, 60u);
}

// `text` is the closing part of the expected message without its final full stop. The loop that
// uses it adds the colon in front and the stop behind.
struct Rejection {
  const char* key;
  RequestInputs inputs;
  const char* text;
};

TEST(Rejections, TextsOfBadInputs) {
  // Rows with several bad inputs pin the order of the checks: A0 is reported before k, Ka before c
  // and before the negative added volume, and Ka2 before c. Two rows reach the limits of a double.
  // The hydronium value 2e-321 mol/m^3 becomes 2e-324 mol/L, which rounds to 0. With Ka = 1e-323
  // the quotient 1e-14 / Ka is about 1e309, beyond the largest double, so the text speaks of Kb
  // although the caller gave Ka.
  const Rejection cases[] = {
      {"zero_order_concentration", numbers({{"A0", 500.0}, {"k", 2.0}, {"t", 1000.0}}),
       "the reactant is used up before this time (A0 - k t < 0)"},
      {"zero_order_concentration", numbers({{"A0", 0.0}, {"k", 0.0}, {"t", 1.0}}), "A0 must be a positive number"},
      {"second_order_concentration", numbers({{"A0", 1.0}, {"k", -1.0}, {"t", 1.0}}), "k must be a positive number"},
      {"reaction_order_from_rates", numbers({{"c1", 100.0}, {"r1", 2.0}, {"c2", 100.0}, {"r2", 2.0}}),
       "the two concentrations must differ"},
      {"ph_from_hydronium", numbers({{"h", 0.0}}), "h must be a positive number"},
      {"ph_from_hydronium", numbers({{"h", 2e-321}}), kRangeOutsideDomain.data()},
      {"ph_from_hydroxide", numbers({{"oh", -1.0}}), "oh must be a positive number"},
      {"ph_strong_acid", numbers({{"c", 0.0}}), "c must be a positive number"},
      {"ph_weak_acid", numbers({{"Ka", 0.0}, {"c", 0.0}}), "Ka must be a positive number"},
      {"ph_weak_base", numbers({{"Kb", 1e-5}, {"c", -5.0}}), "c must be a positive number"},
      {"ph_salt_of_weak_acid", numbers({{"Ka", 1e-323}, {"c", 100.0}}), "Kb must be a positive number"},
      {"titration_ph_weak_acid_strong_base",
       numbers({{"Ka", 1.8e-5}, {"c_a", 100.0}, {"V_a", 2.5e-5}, {"c_b", 100.0}, {"V_b", -1e-6}}),
       "the added volume cannot be negative"},
      {"titration_ph_weak_acid_strong_base",
       numbers({{"Ka", 0.0}, {"c_a", 100.0}, {"V_a", 2.5e-5}, {"c_b", 100.0}, {"V_b", -1e-6}}),
       "Ka must be a positive number"},
      {"titration_ph_strong_acid_strong_base", numbers({{"c_a", 100.0}, {"V_a", 2.5e-5}, {"c_b", 100.0}, {"V_b", -1e-6}}),
       "the added volume cannot be negative"},
      {"titration_equivalence_volume", numbers({{"c_t", 100.0}, {"V_a", 2.5e-5}, {"c_a", 150.0}, {"ratio", 0.0}}),
       "ratio must be a positive number"},
      {"ph_diprotic_acid", numbers({{"Ka1", 4.3e-7}, {"Ka2", 0.0}, {"c", 0.0}}), "Ka2 must be a positive number"},
      {"photon_energy", numbers({{"lam", 0.0}}), "lam must be a positive number"},
      {"photon_wavelength", numbers({{"E", -3e-19}}), "E must be a positive number"},
  };
  for (const Rejection& c : cases) {
    SolveResult r = solve_chemistry(c.key, c.inputs);
    EXPECT_EQ(r.outcome, qv::Outcome::InvalidInput) << c.key;
    // The colon and space in front pin the start of the text. Without them "h must be a positive
    // number" would also match a message that complains about oh.
    const std::string tail = std::string(": ") + c.text + ".";
    EXPECT_TRUE(r.message.size() >= tail.size() && r.message.ends_with(tail)) << c.key << ": " << r.message;
  }
}

TEST(Rejections, MoleculesOfTheVibrationalWavenumber) {
  const char* diatomic = "a diatomic molecule of H, C, N, O, F, Cl, Br, I, S ... is expected";
  // The rows fail in different ways: three atoms, a single atom, a leading coefficient, a huge
  // atom count, an element that the text does not list, and a charge. The charge has a text of its
  // own, so it must be told apart from a molecule of the wrong shape.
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
  // Both inputs are bad here, since H2O is not diatomic either. Expecting the text about k fixes
  // that k is checked before the molecule.
  RequestInputs bad_k{{"molecule", RawInput::text("H2O")}, {"k", RawInput::floating(0.0)}};
  EXPECT_TRUE(solve_chemistry("vibrational_wavenumber", bad_k).message.ends_with(": k must be a positive number."));
  // ClH is HCl; O2 and N2 are two atoms of one element.
  RequestInputs hcl{{"molecule", RawInput::text("HCl")}, {"k", RawInput::floating(516.0)}};
  RequestInputs clh{{"molecule", RawInput::text("ClH")}, {"k", RawInput::floating(516.0)}};
  // Just the values are compared, as serialized text, so the two spellings must agree to the last
  // digit. Other parts of the answer may differ without failing the test.
  EXPECT_EQ(qv::answer_json(solve_chemistry("vibrational_wavenumber", hcl)).find("values")->dump(),
            qv::answer_json(solve_chemistry("vibrational_wavenumber", clh)).find("values")->dump());
  // One element symbol with the count 2 must pass, although the single-symbol formulas Cl and
  // H999999999 are refused above. The atom count decides, not the number of symbols.
  for (const char* m : {"O2", "N2"}) {
    RequestInputs in{{"molecule", RawInput::text(m)}, {"k", RawInput::floating(1000.0)}};
    EXPECT_EQ(solve_chemistry("vibrational_wavenumber", in).outcome, qv::Outcome::Solved) << m;
  }
}

// An answer that overflows cannot be shown as a number: it is refused with a clear text instead of
// a SOLVED null. A secondary output that overflows beside a finite answer is shown as absent.
TEST(Rejections, OverflowingOutputs) {
  // The frequency is c / lam, about 3e8 / 1e-301 = 3e309, which exceeds the largest double of
  // about 1.8e308. The energy is about 2e-25 / 1e-301 = 2e276 and stays finite, as do its eV and
  // molar forms, so the request still counts as solved.
  SolveResult energy = solve_chemistry("photon_energy", numbers({{"lam", 1e-301}}));
  ASSERT_EQ(energy.outcome, qv::Outcome::Solved) << energy.message;
  // The count is asserted before values[3] is read, which would otherwise reach past the end of a
  // shorter list. The position of nu as the fourth output is part of what is tested.
  ASSERT_EQ(energy.values.size(), 4u);
  EXPECT_EQ(energy.values[3].name, "nu");
  EXPECT_TRUE(energy.values[3].value.is_null());
  // The smallest energy gives a wavelength near 4e298 m, which the float range still holds.
  EXPECT_EQ(solve_chemistry("photon_wavelength", numbers({{"E", 5e-324}})).outcome, qv::Outcome::Solved);
  // A tiny wavelength whose outputs all stay finite still solves.
  EXPECT_EQ(solve_chemistry("photon_energy", numbers({{"lam", 1e-290}})).outcome, qv::Outcome::Solved);
}

// A weak-acid titration whose hydronium concentration lies outside the searched 1e-20..10 mol/L is
// refused rather than answered with the end of the search range.
TEST(Rejections, TitrationOutsideTheSearchRange) {
  // The acid is 20 mol/L and no base is added. Solving h^2 / (20 - h) = 1000 gives h of about 19.6
  // mol/L, above the upper limit of 10, which is a pH of about -1.3.
  SolveResult r = solve_chemistry("titration_ph_weak_acid_strong_base",
                                  numbers({{"Ka", 1000.0}, {"c_a", 20000.0}, {"V_a", 2.5e-5}, {"c_b", 100.0}, {"V_b", 0.0}}));
  EXPECT_EQ(r.outcome, qv::Outcome::InvalidInput);
  EXPECT_TRUE(r.message.ends_with(": the pH lies outside the range this titration can compute (-1 to 20).")) << r.message;
  // A base excess of 1e7 mol/L would put the hydronium concentration below 1e-20 mol/L.
  SolveResult basic = solve_chemistry("titration_ph_weak_acid_strong_base",
                                      numbers({{"Ka", 1.8e-5}, {"c_a", 100.0}, {"V_a", 1e-5}, {"c_b", 1e10}, {"V_b", 1e-2}}));
  EXPECT_EQ(basic.outcome, qv::Outcome::InvalidInput) << basic.message;
  // Just inside the range the answer is shown.
  SolveResult inside = solve_chemistry("titration_ph_weak_acid_strong_base",
                                       numbers({{"Ka", 1.8e-5}, {"c_a", 100.0}, {"V_a", 2.5e-5}, {"c_b", 1e9}, {"V_b", 1e-3}}));
  EXPECT_EQ(inside.outcome, qv::Outcome::Solved) << inside.message;
  // The base is 1e6 mol/L and is diluted from 1e-3 to 1.025e-3 m^3, which leaves about 9.76e5
  // mol/L of hydroxide. That gives 14 + log10(9.76e5) = 19.989, just below the limit of 20.
  EXPECT_NEAR(number_of(inside, "pH"), 19.989, 1e-3);
}

TEST(SelfCheck, SecondOrderWithheldWhereItsCheckCancels) {
  // Here 1/A is 1 + 1e8, and neighbouring doubles of that size lie about 1.5e-8 apart. Taking k t
  // = 1e8 away again to recover 1/A0 = 1 leaves that spacing as a visible error, so a sound value
  // can still miss its check.
  SolveResult withheld = solve_chemistry("second_order_concentration", numbers({{"A0", 1.0}, {"k", 1.0}, {"t", 1e8}}));
  EXPECT_EQ(withheld.outcome, qv::Outcome::InternalError);
  EXPECT_EQ(withheld.message, "I computed a value but it did not pass the checks, so I am not showing it.");
  // The product k * A0 * t is 1e8 in both requests, yet this one is shown. The outcome therefore
  // hangs on the particular numbers and not on that product alone.
  SolveResult shown = solve_chemistry("second_order_concentration", numbers({{"A0", 200.0}, {"k", 0.0005}, {"t", 1e9}}));
  EXPECT_EQ(shown.outcome, qv::Outcome::Solved) << shown.message;
}

// With QV_DEBUG in the environment the failed check is reported on standard error; without it,
// nothing is written.
TEST(SelfCheck, DebugLineOfAFailedCheck) {
  // These are the inputs of the withheld answer in the previous test, because the debug line needs
  // a request whose self-check fails.
  const RequestInputs inputs = numbers({{"A0", 1.0}, {"k", 1.0}, {"t", 1e8}});
  setenv("QV_DEBUG", "1", 1);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(solve_chemistry("second_order_concentration", inputs).outcome, qv::Outcome::InternalError);
  // The whole line is compared, including the plain decimal notation and the newline. The residual
  // is one spacing of doubles near 1e8, 2^-26, relative to 1/A0 = 1, so a change in how the check
  // is computed or rounded shows up here.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "check failed: residual 0.000000014901160971803055\n");
  ::testing::internal::CaptureStderr();
  // After 10 s the concentration would be 5 - 1 * 10 = -5, so the request is refused as bad input.
  // A refusal must not be reported as a failed check even with the variable set.
  EXPECT_EQ(solve_chemistry("zero_order_concentration", numbers({{"A0", 5.0}, {"k", 1.0}, {"t", 10.0}})).outcome,
            qv::Outcome::InvalidInput);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  // A concentration whose mol/L value underflows to 0.0 divides 0.0 by 0.0 in the percent
  // ionization: the inputs lie beyond the float range, which is a refusal and writes nothing.
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(solve_chemistry("ph_weak_acid", numbers({{"Ka", 1.8e-5}, {"c", 2e-321}})).outcome, qv::Outcome::InvalidInput);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  // The environment belongs to the whole process, so the variable has to be removed for the last
  // part below and for tests that run later. The checks before it are EXPECT and not ASSERT, so a
  // failure among them does not skip this line.
  unsetenv("QV_DEBUG");
  ::testing::internal::CaptureStderr();
  // The same request runs once more in the same process. It still fails its check but must now be
  // silent, so the variable cannot be read once and remembered.
  EXPECT_EQ(solve_chemistry("second_order_concentration", inputs).outcome, qv::Outcome::InternalError);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace chem
