// The mole fractions of a solute and a solvent from their formulas and masses. The masses stay in
// kg over formula masses in g/mol: only the ratio of the two amounts matters.
#include "procedures/solutions/solutions.hpp"

namespace chem {

Py mole_fractions(const Py& formula_solute, const Py& m_solute, const Py& formula_solvent, const Py& m_solvent) {
  PY_TRY(call(require_positive_inputs, dict_of({{"m_solute", m_solute}, {"m_solvent", m_solvent}})));
  Py n_solute = PY_TRY(m_solute / call(formula_mass, formula_solute));
  Py n_solvent = PY_TRY(m_solvent / call(formula_mass, formula_solvent));
  // Both fractions over the same sum, formed afresh in the same order.
  Py x_solute = PY_TRY(n_solute / (n_solute + n_solvent));
  Py x_solvent = PY_TRY(n_solvent / (n_solute + n_solvent));
  return dict_of({{"x_solute", x_solute}, {"x_solvent", x_solvent}});
}

// Both fractions are positive: one of 0.0 is below the float range.
Py compute_mole_fraction(Py formula_solute, Py m_solute, Py formula_solvent, Py m_solvent) {
  return positive_outputs(mole_fractions(formula_solute, m_solute, formula_solvent, m_solvent));
}

}  // namespace chem
