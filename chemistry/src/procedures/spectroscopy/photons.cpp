// Photon energy and wavelength (E = h c / lambda), and the harmonic vibrational wavenumber of a
// diatomic molecule from its bond force constant and the reduced mass of its main isotopes.
#include <numbers>

#include "procedures/spectroscopy/spectroscopy.hpp"

namespace chem {

// The keys double as the list of elements compute_vibrational_wavenumber accepts, so adding an
// entry here also widens what that step allows.
PyResult init_isotope_masses() {
  return dict_of({{"H", 1.007825032},  {"C", 12.0},        {"N", 14.003074},    {"O", 15.99491462},
                  {"F", 18.99840322},  {"Na", 22.98976928}, {"Si", 27.97692653}, {"P", 30.97376163},
                  {"S", 31.972071},    {"Cl", 34.96885268}, {"Br", 78.9183371},  {"I", 126.904473},
                  {"B", 11.0093054},   {"Li", 7.01600455},  {"K", 38.96370668},  {"Mg", 23.9850417},
                  {"Al", 26.98153863}, {"Ca", 39.96259098}});
}

// A wavelength of 500 nm (lam = 5e-7) gives E of about 3.97e-19 J, 2.48 eV, 2.39e5 J/mol and a
// frequency near 6.0e14 Hz.
Py compute_photon_energy(Py lam) {
  PY_TRY(call(require_positive_inputs, dict_of({{"lam", lam}})));
  Py E = (get_planck() * get_speed_of_light()) / lam;
  Py E_eV = E / get_elementary_charge();
  Py E_molar = E * get_avogadro();
  Py nu = get_speed_of_light() / lam;
  return positive_outputs(dict_of({{"E", E}, {"E_eV", E_eV}, {"E_molar", E_molar}, {"nu", nu}}));
}

// Multiplies back instead of dividing again: E times lam must return h c. The eV, molar and
// frequency outputs are not compared.
Py check_photon_energy(const Py& in, const Py& o) {
  Py lhs = o["E"] * in["lam"];
  return call(relative_residual, lhs, get_planck() * get_speed_of_light());
}

Py compute_photon_wavelength(Py E) {
  PY_TRY(call(require_positive_inputs, dict_of({{"E", E}})));
  Py lam = (get_planck() * get_speed_of_light()) / E;
  return positive_outputs(dict_of({{"lam", lam}, {"lam_nm", lam * 1e9}}));
}

Py check_photon_wavelength(const Py& in, const Py& o) {
  Py lhs = o["lam"] * in["E"];
  return call(relative_residual, lhs, get_planck() * get_speed_of_light());
}

Py compute_vibrational_wavenumber(Py molecule, Py k) {
  PY_TRY(call(require_positive_inputs, dict_of({{"k", k}})));
  Py counts = PY_TRY(call(parse_formula, molecule));
  Py masses = get_isotope_masses();
  const Py not_diatomic = value_error("a diatomic molecule of H, C, N, O, F, Cl, Br, I, S ... is expected");
  // The total is tested before the atoms are listed, so a huge count never builds a long list.
  Py total = PY_TRY(sum(counts.method("values")));
  if (PY_TRUE(total != 2)) return not_diatomic;
  Py atoms = list_of({});
  // Spells the counts out as one entry per atom, so N2 becomes N, N and HCl becomes H, Cl; with
  // the total fixed at 2, atoms[0] and atoms[1] both exist below.
  for (Py item : PY_TRY(iterate(counts.method("items")))) {
    auto [symbol, count] = PY_TRY(unpack<2>(item));
    for (Py i = 0; PY_TRUE(i < count); i = i + 1) PY_TRY(atoms.method("append", symbol));
  }
  // Tested before the masses are looked up, so an unlisted element gets the same message as a
  // wrong atom count.
  for (Py symbol : PY_TRY(iterate(atoms))) {
    if (!PY_TRUE(in(symbol, masses))) return not_diatomic;
  }
  Py m1 = masses[atoms[0]] * get_atomic_mass_unit();
  Py m2 = masses[atoms[1]] * get_atomic_mass_unit();
  // For HCl the reduced mass is 1.0078 * 34.9689 / 35.9767, about 0.9796 u; with k = 516 N/m that
  // leads to roughly 2990 per cm.
  Py mu = (m1 * m2) / (m1 + m2);
  Py two_pi = Py(2) * std::numbers::pi;
  Py nu = math("sqrt", k / mu) / two_pi;
  Py wavenumber = nu / get_speed_of_light();
  // A wavenumber per metre is 100 times the one per centimetre, hence the division.
  Py wavenumber_cm = (nu / get_speed_of_light()) / 100.0;
  return finite_outputs(dict_of({{"wavenumber", wavenumber}, {"wavenumber_cm", wavenumber_cm}, {"nu", nu}}));
}

// Runs the compute step again on the same inputs and compares the wavenumber alone, so a change to
// that step moves both sides of the comparison.
Py check_vibrational_wavenumber(const Py& in, const Py& o) {
  Py first = o;
  Py compare = def<1>([first](Py r) -> Py { return call(relative_residual, first["wavenumber"], r["wavenumber"]); });
  Py again = PY_TRY(compute_vibrational_wavenumber(in["molecule"], in["k"]));
  return float_(compare(again));
}

}  // namespace chem
