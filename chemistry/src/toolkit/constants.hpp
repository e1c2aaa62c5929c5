// The toolkit's module constants: values the script code defines once at module level (physical
// constants, element tables, compiled patterns, element sets). Script values never leave the thread
// that made them, so each thread builds its own copy of a constant on its first read and keeps the
// result, value or error, until it ends; every read hands out a copy of the kept result.
#pragma once

#include <optional>
#include <utility>

#include "toolkit/script.hpp"

namespace chem {

// A thread's slot of the constant made by `Init`: absent until the first read, then holding the
// initialiser's result (an error is kept like a value, so a failing initialiser runs once per
// thread), released when the thread ends. Each read returns a copy: the kept value shared (a
// reference-count increment) or the kept error with a copy of its message.
template <PyResult (*Init)()>
Py module_constant() {
  thread_local std::optional<PyResult> slot;
  if (!slot) {
    PyResult made = Init();
    // An initialiser that read its own constant has made a slot already; the newer result wins.
    slot = std::move(made);
  }
  return Py(*slot);
}

// Physical constants, each a float; the unit follows the name.
PyResult init_gas_constant_r();       // 8.31446261815324 J/(mol K)
PyResult init_avogadro();             // 6.02214076e23 1/mol
PyResult init_faraday();              // 96485.33212331001 C/mol, N_A times e in double precision
PyResult init_rydberg_h();            // 10967758.340277294 1/m, hydrogen's (reduced-mass corrected)
PyResult init_planck();               // 6.62607015e-34 J s
PyResult init_speed_of_light();       // 299792458.0 m/s
PyResult init_kw();                   // 1e-14, ion product of water at 25 °C, (mol/L)^2
PyResult init_atm_pa();               // 101325.0 Pa per atm
PyResult init_gas_constant_latm();    // 0.08205736608095968 L atm/(mol K), R / 101.325
PyResult init_elementary_charge();    // 1.602176634e-19 C
PyResult init_atomic_mass_unit();     // 1.66053906892e-27 kg

inline Py get_gas_constant_r() { return module_constant<init_gas_constant_r>(); }
inline Py get_avogadro() { return module_constant<init_avogadro>(); }
inline Py get_faraday() { return module_constant<init_faraday>(); }
inline Py get_rydberg_h() { return module_constant<init_rydberg_h>(); }
inline Py get_planck() { return module_constant<init_planck>(); }
inline Py get_speed_of_light() { return module_constant<init_speed_of_light>(); }
inline Py get_kw() { return module_constant<init_kw>(); }
inline Py get_atm_pa() { return module_constant<init_atm_pa>(); }
inline Py get_gas_constant_latm() { return module_constant<init_gas_constant_latm>(); }
inline Py get_elementary_charge() { return module_constant<init_elementary_charge>(); }
inline Py get_atomic_mass_unit() { return module_constant<init_atomic_mass_unit>(); }

}  // namespace chem
