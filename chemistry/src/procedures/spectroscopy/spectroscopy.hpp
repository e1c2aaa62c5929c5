// Spectroscopy: photon energy and wavelength, vibrational wavenumbers.
// Each capability is a compute step `compute_<id>` and a self-check `check_<id>`, wired by its
// entry in the table at the end (procedures/finish_frame.hpp tells what each does).
#pragma once

#include "procedures/finish_frame.hpp"

namespace chem {

Py compute_photon_energy(Py lam);
Py check_photon_energy(const Py& in, const Py& o);
Py compute_photon_wavelength(Py E);
Py check_photon_wavelength(const Py& in, const Py& o);
Py compute_vibrational_wavenumber(Py molecule, Py k);
Py check_vibrational_wavenumber(const Py& in, const Py& o);
// The most abundant isotope's mass in u of the 18 elements a diatomic wavenumber can use.
PyResult init_isotope_masses();
inline Py get_isotope_masses() { return module_constant<init_isotope_masses>(); }
Py compute_hydrogen_transition_wavelength(Py n_upper, Py n_lower);
Py check_hydrogen_transition_wavelength(const Py& in, const Py& o);
Py compute_beer_lambert_concentration(Py A, Py eps, Py l);
Py check_beer_lambert_concentration(const Py& in, const Py& o);
Py compute_beer_lambert_absorbance(Py eps, Py l, Py c);
Py check_beer_lambert_absorbance(const Py& in, const Py& o);

// The topic's name, which the catalogue and the card list the table under.
inline constexpr std::string_view kSpectroscopyTopic = "Spectroscopy";

// The spectroscopy capabilities: id, input symbols in passing order (the pack's), compute step,
// self-check and the customary units of the outputs it gives as plain numbers.
inline constexpr Capability kSpectroscopyCapabilities[] = {
    {"photon_energy", {"lam"}, compute_photon_energy, check_photon_energy, {{"E_eV", "eV"}}},
    {"photon_wavelength", {"E"}, compute_photon_wavelength, check_photon_wavelength, {{"lam_nm", "nm"}}},
    {"vibrational_wavenumber", {"molecule", "k"}, compute_vibrational_wavenumber, check_vibrational_wavenumber,
     {{"wavenumber_cm", "cm^-1"}}},
    {"hydrogen_transition_wavelength", {"n_upper", "n_lower"},
     compute_hydrogen_transition_wavelength, check_hydrogen_transition_wavelength, {{"lam_nm", "nm"}}},
    {"beer_lambert_concentration", {"A", "eps", "l"},
     compute_beer_lambert_concentration, check_beer_lambert_concentration, {{"c_molL", "mol/L"}}},
    {"beer_lambert_absorbance", {"eps", "l", "c"}, compute_beer_lambert_absorbance, check_beer_lambert_absorbance},
};

}  // namespace chem
