// Spectroscopy: photon energy and wavelength, vibrational wavenumbers.
// Each capability is a compute step `compute_<id>` (inputs as script values in the dispatcher's
// order; the outputs dict or an error out, a Value error's text being the rejection shown to the
// user) and a finish step `finish_<id>` (the frame of procedures/frame.hpp with its self-check).
// A compute step may call another capability's compute step as an ordinary function.
#pragma once

#include "procedures/frame.hpp"

namespace chem {

Py compute_photon_energy(Py lam);
void finish_photon_energy(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_photon_wavelength(Py E);
void finish_photon_wavelength(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_vibrational_wavenumber(Py molecule, Py k);
void finish_vibrational_wavenumber(NativeOutcome& out, Py result, const TypedInputs& inputs);
// The most abundant isotope's mass in u of the 18 elements a diatomic wavenumber can use.
PyResult init_isotope_masses();
inline Py get_isotope_masses() { return module_constant<init_isotope_masses>(); }
Py compute_hydrogen_transition_wavelength(Py n_upper, Py n_lower);
void finish_hydrogen_transition_wavelength(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_beer_lambert_concentration(Py A, Py eps, Py l);
void finish_beer_lambert_concentration(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_beer_lambert_absorbance(Py eps, Py l, Py c);
void finish_beer_lambert_absorbance(NativeOutcome& out, Py result, const TypedInputs& inputs);

}  // namespace chem
