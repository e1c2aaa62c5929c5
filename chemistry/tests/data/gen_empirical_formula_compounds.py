"""Writes stoichiometry_empirical_formula_compounds.jsonl: the percent compositions of real compounds
(salts, acids, oxides, hydrates written as element percentages, sugars, steroids, drugs, amino
acids; 2 to 6 elements) computed by CPython from their formulas with the toolkit's atomic weights,
in four sets as data is printed: rounded to 2, 1 and 0 decimals, and rounded to 1 decimal with each
value moved by 0.1 up or down (a fixed seed). Each line is {"set", "compound", "formula" (the
formula in lowest terms, elements in the order of the composition), "composition", "answer" (the
empirical formula the capability gives, computed as in
gen_gas_density_first_order_ice_electrolysis_dilution_values.py, or null when it refuses)}.
Run: python3 gen_empirical_formula_compounds.py (writes next to itself); it prints the right,
refused and wrong counts of each set."""
import json
import random

from gen_gas_density_first_order_ice_electrolysis_dilution_values import (empirical_formula,
                                                                          empirical_formula_check, lowest_terms)
from gen_toolkit_text import ATOMIC_WEIGHTS, parse_formula_lenient
from procedure_reference import formula_from_counts

# name, formula (elements in the order an analysis lists them)
COMPOUNDS = [
 ("water","H2O"),("hydrogen peroxide","H2O2"),("ammonia","NH3"),("hydrazine","N2H4"),
 ("methane","CH4"),("ethane","C2H6"),("propane","C3H8"),("butane","C4H10"),("hexane","C6H14"),("octane","C8H18"),
 ("ethylene","C2H4"),("acetylene","C2H2"),("benzene","C6H6"),("toluene","C7H8"),("naphthalene","C10H8"),
 ("styrene","C8H8"),("cyclohexane","C6H12"),("anthracene","C14H10"),
 ("methanol","CH4O"),("ethanol","C2H6O"),("1-propanol","C3H8O"),("1-butanol","C4H10O"),("diethyl ether","C4H10O"),
 ("acetone","C3H6O"),("acetaldehyde","C2H4O"),("formaldehyde","CH2O"),("acetic acid","C2H4O2"),("formic acid","CH2O2"),
 ("oxalic acid","C2H2O4"),("glycerol","C3H8O3"),("ethylene glycol","C2H6O2"),("phenol","C6H6O"),("benzoic acid","C7H6O2"),
 ("salicylic acid","C7H6O3"),("aspirin","C9H8O4"),("glucose","C6H12O6"),("fructose","C6H12O6"),("sucrose","C12H22O11"),
 ("lactose","C12H22O11"),("ribose","C5H10O5"),("citric acid","C6H8O7"),("lactic acid","C3H6O3"),("tartaric acid","C4H6O6"),
 ("malic acid","C4H6O5"),("succinic acid","C4H6O4"),("fumaric acid","C4H4O4"),("ascorbic acid","C6H8O6"),
 ("butyric acid","C4H8O2"),("ethyl acetate","C4H8O2"),("stearic acid","C18H36O2"),("palmitic acid","C16H32O2"),
 ("oleic acid","C18H34O2"),("cholesterol","C27H46O"),("testosterone","C19H28O2"),("estradiol","C18H24O2"),
 ("progesterone","C21H30O2"),("cortisol","C21H30O5"),("menthol","C10H20O"),("camphor","C10H16O"),("vanillin","C8H8O3"),
 ("cinnamaldehyde","C9H8O"),("eugenol","C10H12O2"),("ibuprofen","C13H18O2"),("naproxen","C14H14O3"),
 ("paracetamol","C8H9NO2"),("caffeine","C8H10N4O2"),("nicotine","C10H14N2"),("morphine","C17H19NO3"),
 ("codeine","C18H21NO3"),("cocaine","C17H21NO4"),("quinine","C20H24N2O2"),("urea","CH4N2O"),("glycine","C2H5NO2"),
 ("alanine","C3H7NO2"),("valine","C5H11NO2"),("leucine","C6H13NO2"),("serine","C3H7NO3"),("glutamic acid","C5H9NO4"),
 ("lysine","C6H14N2O2"),("phenylalanine","C9H11NO2"),("tyrosine","C9H11NO3"),("tryptophan","C11H12N2O2"),
 ("cysteine","C3H7NO2S"),("methionine","C5H11NO2S"),("aniline","C6H7N"),("pyridine","C5H5N"),("nitrobenzene","C6H5NO2"),
 ("TNT","C7H5N3O6"),("nitroglycerin","C3H5N3O9"),("adenine","C5H5N5"),("guanine","C5H5N5O"),("uracil","C4H4N2O2"),
 ("thymine","C5H6N2O2"),("histamine","C5H9N3"),("dopamine","C8H11NO2"),("serotonin","C10H12N2O"),
 ("adrenaline","C9H13NO3"),("amphetamine","C9H13N"),("lidocaine","C14H22N2O"),("penicillin G","C16H18N2O4S"),
 ("sulfanilamide","C6H8N2O2S"),("saccharin","C7H5NO3S"),("chloroform","CHCl3"),("carbon tetrachloride","CCl4"),
 ("dichloromethane","CH2Cl2"),("vinyl chloride","C2H3Cl"),("chlorobenzene","C6H5Cl"),("DDT","C14H9Cl5"),
 ("bromoethane","C2H5Br"),("iodomethane","CH3I"),("freon-12","CCl2F2"),("teflon monomer","C2F4"),
 ("thiophene","C4H4S"),("dimethyl sulfoxide","C2H6OS"),("carbon disulfide","CS2"),
 ("carbon dioxide","CO2"),("carbon monoxide","CO"),("nitrogen dioxide","NO2"),("dinitrogen tetroxide","N2O4"),
 ("nitrous oxide","N2O"),("dinitrogen pentoxide","N2O5"),("sulfur dioxide","SO2"),("sulfur trioxide","SO3"),
 ("phosphorus pentoxide","P4O10"),("phosphorus trichloride","PCl3"),("phosphorus pentachloride","PCl5"),
 ("sulfuric acid","H2SO4"),("nitric acid","HNO3"),("phosphoric acid","H3PO4"),("hydrochloric acid","HCl"),
 ("perchloric acid","HClO4"),("carbonic acid","H2CO3"),
 ("sodium chloride","NaCl"),("potassium chloride","KCl"),("calcium chloride","CaCl2"),("magnesium chloride","MgCl2"),
 ("aluminium chloride","AlCl3"),("iron(III) chloride","FeCl3"),("sodium hydroxide","NaOH"),("calcium hydroxide","CaO2H2"),
 ("sodium carbonate","Na2CO3"),("sodium bicarbonate","NaHCO3"),("calcium carbonate","CaCO3"),("potassium nitrate","KNO3"),
 ("ammonium nitrate","N2H4O3"),("ammonium sulfate","N2H8SO4"),("ammonium chloride","NH4Cl"),("sodium sulfate","Na2SO4"),
 ("copper(II) sulfate","CuSO4"),("potassium permanganate","KMnO4"),("potassium dichromate","K2Cr2O7"),
 ("potassium chlorate","KClO3"),("sodium hypochlorite","NaClO"),("sodium phosphate","Na3PO4"),("calcium phosphate","Ca3P2O8"),
 ("silver nitrate","AgNO3"),("barium sulfate","BaSO4"),("lead(II) nitrate","PbN2O6"),("zinc sulfide","ZnS"),
 ("iron(II) sulfide","FeS"),("iron pyrite","FeS2"),
 ("iron(III) oxide","Fe2O3"),("magnetite","Fe3O4"),("aluminium oxide","Al2O3"),("copper(I) oxide","Cu2O"),
 ("copper(II) oxide","CuO"),("chromium(III) oxide","Cr2O3"),("manganese dioxide","MnO2"),("titanium dioxide","TiO2"),
 ("silicon dioxide","SiO2"),("magnesium oxide","MgO"),("calcium oxide","CaO"),("lead(II) oxide","PbO"),
 ("lead dioxide","PbO2"),("tin(IV) oxide","SnO2"),("vanadium pentoxide","V2O5"),("uranium dioxide","UO2"),
 ("sodium oxide","Na2O"),("potassium superoxide","KO2"),("aluminium sulfate","Al2S3O12"),("iron(III) sulfate","Fe2S3O12"),
 ("magnesium nitride","Mg3N2"),("calcium carbide","CaC2"),("silicon carbide","SiC"),("boron trifluoride","BF3"),
 ("sodium fluoride","NaF"),("calcium fluoride","CaF2"),("potassium iodide","KI"),("silver chloride","AgCl"),
 ("sodium thiosulfate","Na2S2O3"),("potassium ferricyanide","K3FeC6N6"),("sodium acetate","C2H3NaO2"),
 ("potassium hydrogen phthalate","C8H5KO4"),("sodium oxalate","Na2C2O4"),
 ("copper(II) sulfate pentahydrate","CuSO9H10"),("magnesium sulfate heptahydrate","MgSO11H14"),
 ("sodium carbonate decahydrate","Na2CO13H20"),("calcium chloride dihydrate","CaCl2O2H4"),
 ("barium chloride dihydrate","BaCl2H4O2"),("cobalt(II) chloride hexahydrate","CoCl2H12O6"),
 ("iron(II) sulfate heptahydrate","FeSO11H14"),("oxalic acid dihydrate","C2H6O6"),("gypsum","CaSO6H4"),
 ("triolein","C57H104O6"),("chlorophyll a","C55H72MgN4O5"),("cyanocobalamin","C63H88CoN14O14P"),
 ("vitamin E","C29H50O2"),("beta-carotene","C40H56"),("strychnine","C21H22N2O2"),("LSD","C20H25N3O"),
 ("alum","KAlS2O20H24"),("borax","Na2B4O17H20"),("Epsom-free nickel sulfate hexahydrate","NiSO10H12"),
]


SETS = ("2 decimals", "1 decimal", "0 decimals", "1 decimal moved by 0.1")


def composition_text(counts, decimals, rng=None):
    total = sum(c * ATOMIC_WEIGHTS[e] for e, c in counts.items())
    parts = []
    for e, c in counts.items():
        p = 100 * c * ATOMIC_WEIGHTS[e] / total
        if rng is not None:
            p = p + rng.choice((-0.1, 0.1))
        parts.append(f"{e} {p:.{decimals}f}")
    return ", ".join(parts)


def answer_of(text):
    try:
        outputs = empirical_formula(text)
    except ValueError:
        return None
    return outputs["formula"] if empirical_formula_check({"composition": text}, outputs) == 0.0 else None


def main():
    rng = random.Random(45)
    rows = []
    for name, formula in COMPOUNDS:
        counts = parse_formula_lenient(formula)
        texts = [composition_text(counts, 2), composition_text(counts, 1), composition_text(counts, 0),
                 composition_text(counts, 1, rng)]
        for set_name, text in zip(SETS, texts):
            rows.append({"set": set_name, "compound": name, "formula": formula_from_counts(list(counts),
                         lowest_terms(counts)), "composition": text, "answer": answer_of(text)})
    write_rows(rows, "stoichiometry_empirical_formula_compounds.jsonl", SETS)


def write_rows(rows, path, sets):
    """Writes the rows, one JSON line each, and prints the right, refused and wrong counts of each set."""
    with open(path, "w", encoding="utf-8") as out:
        for r in rows:
            out.write(json.dumps(r, ensure_ascii=False) + "\n")
    for set_name in sets:
        right = sum(1 for r in rows if r["set"] == set_name and r["answer"] == r["formula"])
        refused = sum(1 for r in rows if r["set"] == set_name and r["answer"] is None)
        wrong = sum(1 for r in rows if r["set"] == set_name) - right - refused
        print(f"{set_name}: right {right}, refused {refused}, wrong {wrong}")


if __name__ == "__main__":
    main()
