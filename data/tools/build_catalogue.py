#!/usr/bin/env python3
"""Writes data/model-catalogue.json: the catalogue document with the chemistry record.

The record's topics and the order of their capability ids are fixed here; each row's title is the
model pack's procedure name. Usage: build_catalogue.py [--check]; with --check nothing is
written and the exit status says whether the committed document is what this script writes.
"""
import json
import os
import sys

DATA = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PACK = os.path.join(DATA, "chemistry-pack.json")
CARD_DIR = os.path.join(DATA, "card")
OUTPUT = os.path.join(DATA, "model-catalogue.json")

DISPLAY = "Chemistry"
FIELD = "Physical Sciences"
SUMMARY = ("stoichiometry, gas laws, solutions, chemical equilibrium, acids and bases, kinetics, "
           "thermochemistry, electrochemistry, molecular properties and spectroscopy")
VERSION = "1.0.3"

TOPICS = [
    ("Acids and bases", [
        "buffer_ph", "hydronium_from_ph", "ka_from_ph", "titration_ph_strong_acid_strong_base",
        "titration_ph_weak_acid_strong_base", "ph_from_hydronium", "ph_from_hydroxide", "ph_diprotic_acid",
        "ph_salt_of_weak_acid", "ph_strong_base", "ph_strong_acid", "ph_weak_acid", "ph_weak_base",
        "titration_equivalence_volume"]),
    ("Electrochemistry", [
        "k_from_cell_potential", "delta_g_from_cell_potential", "electrolysis_mass", "nernst_potential",
        "electrolysis_time"]),
    ("Equilibrium", [
        "equilibrium_ice", "k_from_delta_g", "delta_g_nonstandard", "kc_from_kp", "kp_from_kc",
        "ksp_from_solubility", "ksp_molar_solubility", "common_ion_solubility", "delta_g_from_k",
        "vant_hoff_k2"]),
    ("Gases", [
        "boyle_final_pressure", "boyle_final_volume", "charles_final_volume", "combined_gas_final_pressure",
        "combined_gas_final_temperature", "combined_gas_final_volume", "gas_density",
        "gay_lussac_final_pressure", "graham_molar_mass", "graham_rate_ratio", "ideal_gas_moles",
        "ideal_gas_pressure", "ideal_gas_temperature", "ideal_gas_volume", "ideal_gas_mass", "mean_speed",
        "molar_mass_from_gas_sample", "molar_mass_from_gas_density", "partial_pressure", "dalton_mixture",
        "rms_speed", "van_der_waals_pressure"]),
    ("Kinetics", [
        "activation_energy", "arrhenius_rate_constant", "arrhenius_k2", "consecutive_first_order",
        "first_order_concentration", "first_order_half_life", "reaction_order_from_rates",
        "second_order_concentration", "first_order_time", "zero_order_concentration"]),
    ("Molecular properties", ["degree_of_unsaturation"]),
    ("Solutions", [
        "boiling_point_elevation", "dilution_final_concentration", "dilution_volume",
        "freezing_point_depression", "solute_mass_for_solution", "molality", "molar_mass_from_freezing_point",
        "molar_mass_from_osmotic_pressure", "molarity_from_mass", "mole_fraction", "osmotic_pressure",
        "raoult_vapor_pressure"]),
    ("Spectroscopy", [
        "beer_lambert_absorbance", "beer_lambert_concentration", "photon_energy",
        "hydrogen_transition_wavelength", "vibrational_wavenumber", "photon_wavelength"]),
    ("Stoichiometry", [
        "atoms_of_element", "balance_equation", "empirical_formula", "limiting_reagent", "mass_from_moles",
        "mass_of_element", "mass_percent", "molar_mass", "molecular_formula", "moles_from_mass",
        "moles_from_particles", "particles_from_mass", "particles_from_moles", "percent_yield",
        "theoretical_yield"]),
    ("Thermochemistry", [
        "clausius_clapeyron_enthalpy", "clausius_clapeyron_pressure", "gibbs_free_energy", "calorimetry_heat",
        "heat_from_reaction_mass", "enthalpy_from_calorimetry", "reaction_enthalpy_from_formation",
        "crossover_temperature"]),
]


def topic_file(topic_name):
    """The card source file of a topic: its name in lower case with blanks as underscores."""
    return os.path.join(CARD_DIR, topic_name.lower().replace(" ", "_") + ".json")


def load_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def pack_procedures():
    return {p["key"]: p for p in load_json(PACK)["procedures"]}


def catalogue_record():
    procedures = pack_procedures()
    missing = []
    topics = []
    for topic, ids in TOPICS:
        rows = []
        for cap_id in ids:
            title = procedures.get(cap_id, {}).get("name")
            if not title:
                missing.append(cap_id)
            rows.append([cap_id, title, "procedure"])
        topics.append({"name": topic, "caps": rows})
    if missing:
        sys.exit("no title for " + ", ".join(missing) + ": no pack procedure names them")
    return {"id": "chemistry", "display": DISPLAY, "field": FIELD, "summary": SUMMARY, "version": VERSION,
            "topics": topics}


def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


def write_or_check(path, text, check):
    """Writes the document, or with `check` compares it with the committed one; the exit status."""
    if check:
        with open(path, encoding="utf-8") as f:
            if f.read() != text:
                print(os.path.basename(path) + " differs from what " + os.path.basename(sys.argv[0]) +
                      " writes; run it and commit the result", file=sys.stderr)
                return 1
        return 0
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


def main():
    check = "--check" in sys.argv[1:]
    return write_or_check(OUTPUT, compact([catalogue_record()]), check)


if __name__ == "__main__":
    sys.exit(main())
