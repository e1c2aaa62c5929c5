// The units of the outputs that the procedures give in a customary unit. The engine writes such an
// output as a plain number (its kind is a bare number); its unit is named in its symbol (P_atm,
// dG_kJ, s_molL) or, for the ICE table, in its meaning, and answers and figures show it beside
// the value.
#include "model/model.hpp"

namespace chem {

namespace {

struct CustomaryUnit {
  std::string_view capability;  // empty: the symbol has this unit in every capability
  std::string_view symbol;
  std::string_view unit;
};

constexpr CustomaryUnit kCustomaryUnits[] = {
    {"", "A_molL", "mol/L"},
    {"", "c_molL", "mol/L"},
    {"", "c2_molL", "mol/L"},
    {"", "h_molL", "mol/L"},
    {"", "s_molL", "mol/L"},
    {"", "V_L", "L"},
    {"", "V1_mL", "mL"},
    {"", "V_eq_mL", "mL"},
    {"", "m_g", "g"},
    {"", "M_g", "g/mol"},
    {"", "P_atm", "atm"},
    {"", "Pi_atm", "atm"},
    {"", "T_C", "\xC2\xB0"
            "C"},
    {"", "dG_kJ", "kJ/mol"},
    {"", "dH_kJ", "kJ/mol"},
    {"", "Ea_kJ", "kJ/mol"},
    {"", "E_eV", "eV"},
    {"", "lam_nm", "nm"},
    {"", "wavenumber_cm", "cm^-1"},
    // The ICE table's extent and equilibrium concentrations, in mol/L as its figure says.
    {"equilibrium_ice", "x", "mol/L"},
    {"equilibrium_ice", "equilibrium", "mol/L"},
};

}  // namespace

void set_customary_units(qv::Model& model) {
  for (qv::Procedure& procedure : model.procedures) {
    for (qv::OutputSpec& output : procedure.outputs) {
      for (const CustomaryUnit& entry : kCustomaryUnits) {
        if (entry.symbol == output.symbol && (entry.capability.empty() || entry.capability == procedure.key)) {
          output.customary_unit = std::string(entry.unit);
          break;
        }
      }
    }
  }
}

}  // namespace chem
