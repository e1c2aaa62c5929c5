/*
 * Maps a capability id to the code that answers it, through one constant table of input symbols
 * and two function pointers per row. An id is found by binary search, its named inputs are
 * converted and lined up in the row's order, the compute step turns them into a result, and the
 * finish step writes that result with the original inputs into the outcome. The full run and the
 * compute-only entry point share the lookup and conversion, while the finish-only one takes a
 * result supplied by its caller. The remaining functions just read the table, which is constant,
 * so no call depends on an earlier one.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <cstddef>
#include <utility>
#include <vector>

#include "lib/chemistry.hpp"
#include "lib/steps.hpp"
#include "procedures/acids/acids.hpp"
#include "procedures/electrochemistry/electrochemistry.hpp"
#include "procedures/equilibrium/equilibrium.hpp"
#include "procedures/gases/gases.hpp"
#include "procedures/kinetics/kinetics.hpp"
#include "procedures/molecular/molecular.hpp"
#include "procedures/solutions/solutions.hpp"
#include "procedures/spectroscopy/spectroscopy.hpp"
#include "procedures/stoichiometry/stoichiometry.hpp"
#include "procedures/thermochemistry/thermochemistry.hpp"

namespace chem {

namespace {

using ComputeRunner = Py (*)(std::vector<PyValue>& args);
using FinishStep = void (*)(NativeOutcome& out, Py result, const TypedInputs& inputs);

// Calls a compute step with the converted inputs, handing each one over.
template <class... P>
Py apply_compute(Py (*compute)(P...), std::vector<PyValue>& args) {
  // The index sequence is as long as the step's parameter list, so a three-parameter step reads
  // args[0], args[1] and args[2]. The length of args is not compared with it: the caller must
  // supply at least that many values.
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    // Each element is moved from exactly once, so the unspecified order in which C++ evaluates
    // call arguments does not matter here.
    return compute(Py(std::move(args[I]))...);
  }(std::index_sequence_for<P...>{});
}

// Gives compute steps with different parameter counts one common signature. The step is a template
// argument, so each step gets its own instantiation, and its address fits the single pointer type
// that the table stores.
template <auto Compute>
Py run_compute(std::vector<PyValue>& args) {
  Py result = apply_compute(Compute, args);
  // The elements were moved from by the call, so the vector is emptied rather than handed back
  // with spent values. A caller that wants to run the step again has to convert the inputs anew.
  args.clear();
  return result;
}

// Expands to two initializers separated by a comma, which fill compute and finish in that order.
// STEPS(molar_mass) becomes &run_compute<&compute_molar_mass>, &finish_molar_mass. Swapping the
// two fields in the struct would break every row.
#define STEPS(id) &run_compute<&compute_##id>, &finish_##id

// One row of the table. The number of symbols must equal the number of parameters of the row's
// compute step, and their order must match too: the compiler checks neither, because the step's
// own signature is hidden behind the common pointer type.
struct DispatchEntry {
  std::string_view id;
  // Six places are just enough for the longest row, limiting_reagent; a capability with seven
  // inputs needs a larger array.
  std::array<std::string_view, 6> symbols;  // in passing order; unused places empty
  ComputeRunner compute;
  FinishStep finish;

  // Counts the symbols up to the first empty place, so a row must fill its places from the left
  // without a gap. For molar_mass the search stops at index 1 and gives 1; for limiting_reagent it
  // finds no empty place, reaches the end and gives 6.
  std::size_t arity() const {
    return static_cast<std::size_t>(std::find(symbols.begin(), symbols.end(), std::string_view()) - symbols.begin());
  }
};

// Every capability of the chemistry pack, in byte order of the id, with its inputs in the order
// its compute step takes them (the pack's order). Each row names its steps, STEPS(id) for
// compute_<id> and finish_<id> (declared in the header of its topic folder,
// procedures/<topic>/<topic>.hpp, defined beside it).
// freezing_point_depression runs the steps of boiling_point_elevation.
constexpr DispatchEntry kTable[] = {
    {"activation_energy", {"k1", "T1", "k2", "T2"}, STEPS(activation_energy)},
    {"arrhenius_k2", {"k1", "T1", "T2", "Ea"}, STEPS(arrhenius_k2)},
    {"arrhenius_rate_constant", {"A", "Ea", "T"}, STEPS(arrhenius_rate_constant)},
    {"atoms_of_element", {"formula", "element", "m"}, STEPS(atoms_of_element)},
    {"balance_equation", {"equation"}, STEPS(balance_equation)},
    {"beer_lambert_absorbance", {"eps", "l", "c"}, STEPS(beer_lambert_absorbance)},
    {"beer_lambert_concentration", {"A", "eps", "l"}, STEPS(beer_lambert_concentration)},
    {"boiling_point_elevation", {"i", "K", "b"}, STEPS(boiling_point_elevation)},
    {"boyle_final_pressure", {"P1", "V1", "V2"}, STEPS(boyle_final_pressure)},
    {"boyle_final_volume", {"P1", "V1", "P2"}, STEPS(boyle_final_volume)},
    {"buffer_ph", {"Ka", "c_base", "c_acid"}, STEPS(buffer_ph)},
    {"calorimetry_heat", {"m", "c", "T1", "T2"}, STEPS(calorimetry_heat)},
    {"charles_final_volume", {"V1", "T1", "T2"}, STEPS(charles_final_volume)},
    {"clausius_clapeyron_enthalpy", {"P1", "T1", "P2", "T2"}, STEPS(clausius_clapeyron_enthalpy)},
    {"clausius_clapeyron_pressure", {"P1", "T1", "T2", "dH"}, STEPS(clausius_clapeyron_pressure)},
    {"combined_gas_final_pressure", {"P1", "V1", "T1", "V2", "T2"}, STEPS(combined_gas_final_pressure)},
    {"combined_gas_final_temperature", {"P1", "V1", "T1", "P2", "V2"}, STEPS(combined_gas_final_temperature)},
    {"combined_gas_final_volume", {"P1", "V1", "T1", "P2", "T2"}, STEPS(combined_gas_final_volume)},
    {"common_ion_solubility", {"Ksp", "x", "y", "c_common", "common"}, STEPS(common_ion_solubility)},
    {"consecutive_first_order", {"A0", "k1", "k2", "t"}, STEPS(consecutive_first_order)},
    {"crossover_temperature", {"dH", "dS"}, STEPS(crossover_temperature)},
    {"dalton_mixture", {"moles", "P_total"}, STEPS(dalton_mixture)},
    {"degree_of_unsaturation", {"formula"}, STEPS(degree_of_unsaturation)},
    {"delta_g_from_cell_potential", {"n", "E"}, STEPS(delta_g_from_cell_potential)},
    {"delta_g_from_k", {"K", "T"}, STEPS(delta_g_from_k)},
    {"delta_g_nonstandard", {"dG0", "T", "Q"}, STEPS(delta_g_nonstandard)},
    {"dilution_final_concentration", {"c1", "V1", "V2"}, STEPS(dilution_final_concentration)},
    {"dilution_volume", {"c1", "c2", "V2"}, STEPS(dilution_volume)},
    {"electrolysis_mass", {"metal", "I", "t", "n"}, STEPS(electrolysis_mass)},
    {"electrolysis_time", {"metal", "m", "I", "n"}, STEPS(electrolysis_time)},
    {"empirical_formula", {"composition"}, STEPS(empirical_formula)},
    {"enthalpy_from_calorimetry", {"m", "c", "T1", "T2", "n"}, STEPS(enthalpy_from_calorimetry)},
    {"equilibrium_ice", {"equation", "initial", "K"}, STEPS(equilibrium_ice)},
    {"first_order_concentration", {"A0", "k", "t"}, STEPS(first_order_concentration)},
    {"first_order_half_life", {"k"}, STEPS(first_order_half_life)},
    {"first_order_time", {"A0", "A", "k"}, STEPS(first_order_time)},
    {"freezing_point_depression", {"i", "K", "b"}, STEPS(boiling_point_elevation)},
    {"gas_density", {"formula", "P", "T"}, STEPS(gas_density)},
    {"gay_lussac_final_pressure", {"P1", "T1", "T2"}, STEPS(gay_lussac_final_pressure)},
    {"gibbs_free_energy", {"dH", "dS", "T"}, STEPS(gibbs_free_energy)},
    {"graham_molar_mass", {"ratio", "formula_known"}, STEPS(graham_molar_mass)},
    {"graham_rate_ratio", {"formula_1", "formula_2"}, STEPS(graham_rate_ratio)},
    {"heat_from_reaction_mass", {"formula", "m", "dH"}, STEPS(heat_from_reaction_mass)},
    {"hydrogen_transition_wavelength", {"n_upper", "n_lower"}, STEPS(hydrogen_transition_wavelength)},
    {"hydronium_from_ph", {"pH"}, STEPS(hydronium_from_ph)},
    {"ideal_gas_mass", {"formula", "P", "V", "T"}, STEPS(ideal_gas_mass)},
    {"ideal_gas_moles", {"P", "V", "T"}, STEPS(ideal_gas_moles)},
    {"ideal_gas_pressure", {"n", "V", "T"}, STEPS(ideal_gas_pressure)},
    {"ideal_gas_temperature", {"P", "V", "n"}, STEPS(ideal_gas_temperature)},
    {"ideal_gas_volume", {"n", "P", "T"}, STEPS(ideal_gas_volume)},
    {"k_from_cell_potential", {"n", "E", "T"}, STEPS(k_from_cell_potential)},
    {"k_from_delta_g", {"dG", "T"}, STEPS(k_from_delta_g)},
    {"ka_from_ph", {"pH", "c"}, STEPS(ka_from_ph)},
    {"kc_from_kp", {"Kp", "T", "dn"}, STEPS(kc_from_kp)},
    {"kp_from_kc", {"Kc", "T", "dn"}, STEPS(kp_from_kc)},
    {"ksp_from_solubility", {"s", "x", "y"}, STEPS(ksp_from_solubility)},
    {"ksp_molar_solubility", {"Ksp", "x", "y"}, STEPS(ksp_molar_solubility)},
    {"limiting_reagent", {"equation", "reactant_a", "m_a", "reactant_b", "m_b", "product"}, STEPS(limiting_reagent)},
    {"mass_from_moles", {"formula", "n"}, STEPS(mass_from_moles)},
    {"mass_of_element", {"formula", "element", "m"}, STEPS(mass_of_element)},
    {"mass_percent", {"formula", "element"}, STEPS(mass_percent)},
    {"mean_speed", {"formula", "T"}, STEPS(mean_speed)},
    {"molality", {"formula", "m_solute", "m_solvent"}, STEPS(molality)},
    {"molar_mass", {"formula"}, STEPS(molar_mass)},
    {"molar_mass_from_freezing_point", {"m_solute", "m_solvent", "K", "dT", "i"}, STEPS(molar_mass_from_freezing_point)},
    {"molar_mass_from_gas_density", {"rho", "P", "T"}, STEPS(molar_mass_from_gas_density)},
    {"molar_mass_from_gas_sample", {"m", "V", "P", "T"}, STEPS(molar_mass_from_gas_sample)},
    {"molar_mass_from_osmotic_pressure", {"m", "V", "Pi", "T", "i"}, STEPS(molar_mass_from_osmotic_pressure)},
    {"molarity_from_mass", {"formula", "m", "V"}, STEPS(molarity_from_mass)},
    {"mole_fraction", {"formula_solute", "m_solute", "formula_solvent", "m_solvent"}, STEPS(mole_fraction)},
    {"molecular_formula", {"empirical", "M"}, STEPS(molecular_formula)},
    {"moles_from_mass", {"formula", "m"}, STEPS(moles_from_mass)},
    {"moles_from_particles", {"N"}, STEPS(moles_from_particles)},
    {"nernst_potential", {"E0", "n", "Q", "T"}, STEPS(nernst_potential)},
    {"osmotic_pressure", {"i", "c", "T"}, STEPS(osmotic_pressure)},
    {"partial_pressure", {"x", "P_total"}, STEPS(partial_pressure)},
    {"particles_from_mass", {"formula", "m"}, STEPS(particles_from_mass)},
    {"particles_from_moles", {"n"}, STEPS(particles_from_moles)},
    {"percent_yield", {"equation", "reactant", "m", "product", "actual"}, STEPS(percent_yield)},
    {"ph_diprotic_acid", {"Ka1", "Ka2", "c"}, STEPS(ph_diprotic_acid)},
    {"ph_from_hydronium", {"h"}, STEPS(ph_from_hydronium)},
    {"ph_from_hydroxide", {"oh"}, STEPS(ph_from_hydroxide)},
    {"ph_salt_of_weak_acid", {"Ka", "c"}, STEPS(ph_salt_of_weak_acid)},
    {"ph_strong_acid", {"c"}, STEPS(ph_strong_acid)},
    {"ph_strong_base", {"c", "n_oh"}, STEPS(ph_strong_base)},
    {"ph_weak_acid", {"Ka", "c"}, STEPS(ph_weak_acid)},
    {"ph_weak_base", {"Kb", "c"}, STEPS(ph_weak_base)},
    {"photon_energy", {"lam"}, STEPS(photon_energy)},
    {"photon_wavelength", {"E"}, STEPS(photon_wavelength)},
    {"raoult_vapor_pressure", {"formula_solute", "m_solute", "formula_solvent", "m_solvent", "P0"}, STEPS(raoult_vapor_pressure)},
    {"reaction_enthalpy_from_formation", {"equation", "values"}, STEPS(reaction_enthalpy_from_formation)},
    {"reaction_order_from_rates", {"c1", "r1", "c2", "r2"}, STEPS(reaction_order_from_rates)},
    {"rms_speed", {"formula", "T"}, STEPS(rms_speed)},
    {"second_order_concentration", {"A0", "k", "t"}, STEPS(second_order_concentration)},
    {"solute_mass_for_solution", {"formula", "c", "V"}, STEPS(solute_mass_for_solution)},
    {"theoretical_yield", {"equation", "reactant", "m", "product"}, STEPS(theoretical_yield)},
    {"titration_equivalence_volume", {"c_t", "V_a", "c_a", "ratio"}, STEPS(titration_equivalence_volume)},
    {"titration_ph_strong_acid_strong_base", {"c_a", "V_a", "c_b", "V_b"}, STEPS(titration_ph_strong_acid_strong_base)},
    {"titration_ph_weak_acid_strong_base", {"Ka", "c_a", "V_a", "c_b", "V_b"}, STEPS(titration_ph_weak_acid_strong_base)},
    {"van_der_waals_pressure", {"n", "V", "T", "a", "b"}, STEPS(van_der_waals_pressure)},
    {"vant_hoff_k2", {"K1", "T1", "T2", "dH"}, STEPS(vant_hoff_k2)},
    {"vibrational_wavenumber", {"molecule", "k"}, STEPS(vibrational_wavenumber)},
    {"zero_order_concentration", {"A0", "k", "t"}, STEPS(zero_order_concentration)},
};

#undef STEPS

// The binary search relies on the rows being sorted by byte value; a row out of place could be
// missed although it is present. Underscore sorts before lowercase letters, which is why
// k_from_delta_g stands before ka_from_ph, and a prefix sorts before its extensions, as molar_mass
// does before molar_mass_from_gas_density.
const DispatchEntry* find_entry(std::string_view id) {
  const DispatchEntry* end = std::end(kTable);
  const DispatchEntry* it =
      std::lower_bound(std::begin(kTable), end, id, [](const DispatchEntry& e, std::string_view key) { return e.id < key; });
  // The search yields the first row not less than the id, which need not be a match: "molar" lands
  // on molar_mass and is turned down by the equality test. An id greater than every row gives end,
  // so that test has to come before the dereference.
  return it != end && it->id == id ? it : nullptr;
}

}  // namespace

namespace {
// The converted inputs of an entry in passing order, or nothing when one is missing.
std::optional<std::vector<PyValue>> compute_arguments(const DispatchEntry& entry, const TypedInputs& inputs) {
  std::vector<PyValue> args;
  const std::size_t arity = entry.arity();
  args.reserve(arity);
  // Walks the row's symbols and not the given inputs, so the row alone fixes the order, and inputs
  // that it does not name are ignored.
  for (std::size_t i = 0; i < arity; ++i) {
    auto found = inputs.find(std::string(entry.symbols[i]));
    // One absent symbol ends the whole conversion, so a compute step is never started with a
    // shortened argument list.
    if (found == inputs.end()) return std::nullopt;
    args.push_back(qv::input_to_py(found->second));
  }
  return args;
}
}  // namespace

// Runs a capability from lookup to finished outcome. An unknown id and a missing input both end as
// Declined, before any step has run, so the outcome alone does not tell them apart.
void dispatch_native_procedure(NativeOutcome& out, std::string_view id, const TypedInputs& inputs) {
  const DispatchEntry* entry = find_entry(id);
  if (!entry || !entry->compute) {
    out.result = NativeOutcome::Declined{};
    return;
  }
  std::optional<std::vector<PyValue>> args = compute_arguments(*entry, inputs);
  if (!args) {
    out.result = NativeOutcome::Declined{};
    return;
  }
  // This uses up the converted arguments, so the finish step below is given the typed inputs
  // instead. The result is not inspected in between; whatever it holds is left for the finish step
  // to deal with.
  Py result = entry->compute(*args);
  entry->finish(out, std::move(result), inputs);
}

// Stops after the compute step and returns its raw result. An empty optional means that the step
// did not run, because the id is unknown or an input is missing; it says nothing about the outcome
// of a step that did run.
std::optional<Py> dispatch_compute_step(std::string_view id, const TypedInputs& inputs) {
  const DispatchEntry* entry = find_entry(id);
  if (!entry || !entry->compute) return std::nullopt;
  std::optional<std::vector<PyValue>> args = compute_arguments(*entry, inputs);
  if (!args) return std::nullopt;
  return entry->compute(*args);
}

// Lets a caller put a result of its own through the finish step, without computing one. True means
// only that the step was run, not that it accepted the result; on false, out is left untouched.
// The inputs are passed on without a check that the row's symbols are present.
bool dispatch_finish_step(NativeOutcome& out, std::string_view id, Py result, const TypedInputs& inputs) {
  const DispatchEntry* entry = find_entry(id);
  if (!entry || !entry->finish) return false;
  entry->finish(out, std::move(result), inputs);
  return true;
}

// The ids come in table order. The views point into string literals, so they stay valid after the
// returned vector is gone.
std::vector<std::string_view> dispatch_ids() {
  std::vector<std::string_view> ids;
  for (const DispatchEntry& e : kTable) ids.push_back(e.id);
  return ids;
}

std::optional<std::vector<std::string_view>> dispatch_input_symbols(std::string_view id) {
  const DispatchEntry* entry = find_entry(id);
  if (!entry) return std::nullopt;
  // Cuts off the unused places, so boyle_final_volume gives P1, V1, P2 and not six entries, three
  // of them empty.
  return std::vector<std::string_view>(entry->symbols.begin(), entry->symbols.begin() + entry->arity());
}

// Looks at the compute pointer only, the same condition under which the full run goes on to the
// inputs. An unknown id gives false.
bool dispatch_has_steps(std::string_view id) {
  const DispatchEntry* entry = find_entry(id);
  return entry && entry->compute;
}

}  // namespace chem
