// What the tests of each group of capabilities share in the topic tests of tests/procedures and the model-wide tests of tests/lib: the helpers
// of each group, in a namespace of its own that the group's sections in the topic files reopen.
#pragma once

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "ask_chemistry.hpp"
#include "engine/engine.hpp"
#include "json/json.hpp"
#include "lib/chemistry.hpp"
#include "procedures/electrochemistry/electrochemistry.hpp"
#include "procedures/equilibrium/equilibrium.hpp"
#include "procedures/frame.hpp"
#include "procedures/gases/gases.hpp"
#include "procedures/kinetics/kinetics.hpp"
#include "procedures/solutions/solutions.hpp"
#include "procedures/spectroscopy/spectroscopy.hpp"
#include "procedures/stoichiometry/stoichiometry.hpp"
#include "procedures/thermochemistry/thermochemistry.hpp"

namespace chem {
namespace {
namespace amounts_solutions_gases_solve {

using chem_ask::ask;
using chem_ask::find_output;
using chem_ask::read_output;
using chem_ask::expect_values;
using chem_ask::Request;

}  // namespace amounts_solutions_gases_solve
}  // namespace
}  // namespace chem

namespace chem {
namespace {
namespace composition_limiting_ksp_kp_ka_solve {

using chem_ask::ask;
using chem_ask::find_output;
using chem_ask::read_output;
using chem_ask::expect_values;
using chem_ask::Request;

inline double read_number(const qv::Json& j) { return j.is_number() ? *qv::read_decimal_float(j.number_text()) : std::nan(""); }

inline std::vector<std::string> output_names(const qv::SolveResult& r) {
  std::vector<std::string> names;
  for (const qv::OutputValue& v : r.values) names.push_back(v.name);
  return names;
}

inline Request limiting(const char* equation, const char* a, const char* m_a, const char* b, const char* m_b,
                 const char* product) {
  return {{"equation", equation}, {"reactant_a", a}, {"m_a", m_a}, {"reactant_b", b}, {"m_b", m_b}, {"product", product}};
}

struct Refused {
  const char* key;
  Request request;
  const char* text;
};

inline void expect_refused(std::span<const Refused> cases) {
  for (const Refused& c : cases) {
    qv::SolveResult r = ask(c.key, c.request);
    EXPECT_EQ(r.outcome, qv::kInvalidInput) << c.key << ": " << r.message;
    EXPECT_TRUE(r.message.ends_with(std::string(": ") + c.text + ".")) << c.key << ": " << r.message;
  }
}

}  // namespace composition_limiting_ksp_kp_ka_solve
}  // namespace
}  // namespace chem

namespace chem {
namespace {
namespace energy_gas_thermo_steps {

inline double number_at(const Py& dict, const char* key) { return qv::py_to_float(dict[key].value()).value(); }

}  // namespace energy_gas_thermo_steps
}  // namespace
}  // namespace chem

namespace chem {
namespace {
namespace energy_gases_kinetics_structure_solve {

using qv::RawInput;
using qv::RequestInputs;
using qv::SolveResult;
using chem_ask::numbers;
using chem_ask::solve_chemistry;

// Texts as a user types them.
inline RequestInputs texts(std::initializer_list<std::pair<const char*, const char*>> values) {
  RequestInputs inputs;
  for (const auto& [name, v] : values) inputs.emplace_back(name, RawInput::text(v));
  return inputs;
}

inline double number_of(const SolveResult& r, std::string_view name) {
  for (const qv::OutputValue& v : r.values) {
    if (std::string_view(v.name) == name && v.value.is_number()) return *qv::read_decimal_float(v.value.number_text());
  }
  return std::nan("");
}

struct Rejection {
  const char* key;
  RequestInputs inputs;
  const char* text;
};

}  // namespace energy_gases_kinetics_structure_solve
}  // namespace
}  // namespace chem

namespace chem {
namespace {
namespace energy_k_gas_laws_thermo_solve {

const std::set<std::string> kCapabilities = {
    "k_from_delta_g",     "k_from_cell_potential", "ideal_gas_volume",  "ideal_gas_temperature",
    "ideal_gas_pressure", "ideal_gas_moles",       "ideal_gas_mass",    "graham_rate_ratio",
    "graham_molar_mass",  "hydronium_from_ph",     "hydrogen_transition_wavelength",
    "heat_from_reaction_mass", "gibbs_free_energy", "enthalpy_from_calorimetry"};

using chem_ask::solve_json;

}  // namespace energy_k_gas_laws_thermo_solve
}  // namespace
}  // namespace chem

namespace chem {
namespace {
namespace self_checks {

using Finish = void (*)(NativeOutcome&, Py, const TypedInputs&);

// The residual that the finish step gives the outputs dict for these inputs.
inline double residual_of(Finish finish, Py outputs, const TypedInputs& inputs) {
  NativeOutcome out;
  finish(out, std::move(outputs), inputs);
  if (!std::holds_alternative<NativeOutcome::Solved>(out.result)) {
    ADD_FAILURE() << "not solved";
    return std::nan("");
  }
  return std::get<NativeOutcome::Solved>(out.result).residual;
}

inline qv::InputValue number(double v) { return qv::InputNumber{v}; }
inline qv::InputValue text(std::string v) { return qv::InputText{std::move(v)}; }

// A capability's right answer, scaled by the factor given, and the finish step that checks it.
struct ScaledCase {
  const char* name;
  Finish finish;
  TypedInputs inputs;
  std::function<Py(double)> outputs;
};

// The check passes the right answer and sees one part in ten thousand off: that fails the 1e-9
// gate by far.
inline void expect_scaling_seen(std::span<const ScaledCase> cases) {
  for (const ScaledCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_LT(residual_of(c.finish, c.outputs(1.0), c.inputs), 1e-9);
    EXPECT_GT(residual_of(c.finish, c.outputs(1.0001), c.inputs), 1e-5);
  }
}

}  // namespace self_checks
}  // namespace
}  // namespace chem

namespace chem {
namespace {
namespace solve {

using qv::RawInput;
using qv::RequestInputs;
using qv::SolveResult;
using chem_ask::find_output;
using chem_ask::numbers;
using chem_ask::solve_chemistry;

// The request of a structured example: solve('id', a=1.5, b='2 m^3').
inline std::pair<std::string, RequestInputs> parse_example(const std::string& text) {
  const std::size_t open = text.find("('") + 2;
  const std::size_t close = text.find('\'', open);
  std::string key = text.substr(open, close - open);
  RequestInputs inputs;
  std::size_t at = close + 1;
  while (text.compare(at, 2, ", ") == 0) {
    at += 2;
    const std::size_t eq = text.find('=', at);
    std::string name = text.substr(at, eq - at);
    at = eq + 1;
    if (text[at] == '\'') {
      const std::size_t end = text.find('\'', at + 1);
      inputs.emplace_back(name, RawInput::text(text.substr(at + 1, end - at - 1)));
      at = end + 1;
    } else {
      std::size_t end = at;
      while (end < text.size() && text[end] != ',' && text[end] != ')') ++end;
      const std::string number = text.substr(at, end - at);
      inputs.emplace_back(name, qv::json_to_input(*qv::json_parse(number).value));
      at = end;
    }
  }
  return {key, inputs};
}

inline double number_of(const SolveResult& r, std::string_view name) {
  const qv::OutputValue* v = find_output(r, name);
  return v && v->value.is_number() ? *qv::read_decimal_float(v->value.number_text()) : std::nan("");
}

struct Rejection {
  const char* key;
  RequestInputs inputs;
  const char* text;
};

}  // namespace solve
}  // namespace
}  // namespace chem

namespace chem {
namespace {
namespace thermo_solution_gas_solve {

using qv::RawInput;
using qv::RequestInputs;
using qv::SolveResult;
using chem_ask::solve_chemistry;

const std::set<std::string> kCapabilities = {"vant_hoff_k2",
                                             "theoretical_yield",
                                             "reaction_enthalpy_from_formation",
                                             "solute_mass_for_solution",
                                             "raoult_vapor_pressure",
                                             "van_der_waals_pressure",
                                             "rms_speed"};

// Every input as the text a user types ("298 K", "CH4", "-74.8, 0").
inline RequestInputs typed(std::initializer_list<std::pair<const char*, const char*>> texts) {
  RequestInputs inputs;
  for (const auto& [name, text] : texts) inputs.emplace_back(name, RawInput::text(text));
  return inputs;
}

inline std::map<std::string, double> values_of(const SolveResult& r) {
  std::map<std::string, double> values;
  for (const qv::OutputValue& v : r.values) {
    values[v.name] = v.value.is_number() ? *qv::read_decimal_float(v.value.number_text()) : std::nan("");
  }
  return values;
}

}  // namespace thermo_solution_gas_solve
}  // namespace
}  // namespace chem

namespace chem {
namespace {
namespace yield_enthalpy_solutions_gases {

using qv::TypedInputs;
using Steps = std::function<void(NativeOutcome&, const TypedInputs&)>;

inline Py arg(const TypedInputs& in, const char* symbol) { return Py(qv::input_to_py(in.at(symbol))); }

// Each capability's compute step with its inputs in passing order, then its finish step.
const std::map<std::string, Steps>& steps() {
  static const std::map<std::string, Steps> table = {
      {"vant_hoff_k2",
       [](NativeOutcome& out, const TypedInputs& in) {
         finish_vant_hoff_k2(out, compute_vant_hoff_k2(arg(in, "K1"), arg(in, "T1"), arg(in, "T2"), arg(in, "dH")), in);
       }},
      {"theoretical_yield",
       [](NativeOutcome& out, const TypedInputs& in) {
         finish_theoretical_yield(
             out, compute_theoretical_yield(arg(in, "equation"), arg(in, "reactant"), arg(in, "m"), arg(in, "product")),
             in);
       }},
      {"reaction_enthalpy_from_formation",
       [](NativeOutcome& out, const TypedInputs& in) {
         finish_reaction_enthalpy_from_formation(
             out, compute_reaction_enthalpy_from_formation(arg(in, "equation"), arg(in, "values")), in);
       }},
      {"solute_mass_for_solution",
       [](NativeOutcome& out, const TypedInputs& in) {
         finish_solute_mass_for_solution(
             out, compute_solute_mass_for_solution(arg(in, "formula"), arg(in, "c"), arg(in, "V")), in);
       }},
      {"raoult_vapor_pressure",
       [](NativeOutcome& out, const TypedInputs& in) {
         finish_raoult_vapor_pressure(out,
                                      compute_raoult_vapor_pressure(arg(in, "formula_solute"), arg(in, "m_solute"),
                                                                    arg(in, "formula_solvent"), arg(in, "m_solvent"),
                                                                    arg(in, "P0")),
                                      in);
       }},
      {"van_der_waals_pressure",
       [](NativeOutcome& out, const TypedInputs& in) {
         finish_van_der_waals_pressure(
             out, compute_van_der_waals_pressure(arg(in, "n"), arg(in, "V"), arg(in, "T"), arg(in, "a"), arg(in, "b")),
             in);
       }},
      {"rms_speed",
       [](NativeOutcome& out, const TypedInputs& in) {
         finish_rms_speed(out, compute_rms_speed(arg(in, "formula"), arg(in, "T")), in);
       }},
  };
  return table;
}

inline NativeOutcome run(const std::string& key, const TypedInputs& inputs) {
  NativeOutcome out;
  steps().at(key)(out, inputs);
  return out;
}

inline double number(const qv::Json& j) {
  if (j.is_string()) return *qv::parse_float_text(j.as_string());  // a repr text ("nan" included)
  return *qv::read_decimal_float(j.number_text());
}

const NativeOutcome::Solved& solved_of(const NativeOutcome& out) {
  static const NativeOutcome::Solved none{};
  const auto* s = std::get_if<NativeOutcome::Solved>(&out.result);
  EXPECT_TRUE(s) << "not solved";
  return s ? *s : none;
}

inline double output_of(const NativeOutcome& out, std::string_view symbol) {
  for (const auto& e : solved_of(out).outputs) {
    if (e.symbol.compare(symbol) == 0 && e.value.is_number()) return number(e.value);
  }
  return std::nan("");
}

inline TypedInputs numbers(std::initializer_list<std::pair<const char*, double>> values) {
  TypedInputs inputs;
  for (const auto& [name, v] : values) inputs.emplace(name, qv::InputNumber{v});
  return inputs;
}

}  // namespace yield_enthalpy_solutions_gases
}  // namespace
}  // namespace chem
