"""Writes stoichiometry_empirical_formula_salts.jsonl: the compositions of real compounds of the kinds
a composition often comes from (ammonium and amine salts, hydrates, minerals, drugs and natural
products), in five sets as data is printed: percentages rounded to 2, 1 and 0 decimals, to 1 decimal
with each value moved by 0.1 up or down, and the masses of each element in a sample of 0.2 to 2 g
weighed to 0.1 mg. The expected formula is the compound's own in lowest terms, counted here from the
written formula by a reader of this script alone (groups, hydrate dots), so it
owes nothing to the capability. Each line is {"set", "compound", "formula", "composition",
"answer" (the empirical formula the capability gives, computed as in
gen_gas_density_first_order_ice_electrolysis_dilution_values.py, or null when it refuses)}.
Run: python3 gen_empirical_formula_salts.py (writes next to itself); it prints the right, refused
and wrong counts of each set."""
import random
import re
from fractions import Fraction
from math import gcd

from gen_empirical_formula_compounds import answer_of, composition_text, write_rows
from gen_toolkit_text import ATOMIC_WEIGHTS

COMPOUNDS = [
 # ammonium and amine salts
 ("ammonium carbonate","(NH4)2CO3"),("ammonium bicarbonate","NH4HCO3"),("ammonium chloride","NH4Cl"),
 ("ammonium bromide","NH4Br"),("ammonium iodide","NH4I"),("ammonium fluoride","NH4F"),
 ("ammonium sulfate","(NH4)2SO4"),("ammonium hydrogen sulfate","NH4HSO4"),("ammonium nitrate","NH4NO3"),
 ("ammonium nitrite","NH4NO2"),("ammonium perchlorate","NH4ClO4"),("ammonium dihydrogen phosphate","NH4H2PO4"),
 ("diammonium hydrogen phosphate","(NH4)2HPO4"),("ammonium acetate","CH3COONH4"),("ammonium formate","HCOONH4"),
 ("ammonium oxalate","(NH4)2C2O4"),("ammonium dichromate","(NH4)2Cr2O7"),("ammonium thiocyanate","NH4SCN"),
 ("ammonium molybdate","(NH4)6Mo7O24"),("ammonium metavanadate","NH4VO3"),("ammonium sulfide","(NH4)2S"),
 ("ammonium citrate dibasic","(NH4)2C6H6O7"),("ammonium benzoate","C7H5O2NH4"),
 ("methylammonium chloride","CH3NH3Cl"),("methylammonium iodide","CH3NH3I"),("dimethylammonium chloride","(CH3)2NH2Cl"),
 ("trimethylammonium chloride","(CH3)3NHCl"),("tetramethylammonium chloride","(CH3)4NCl"),
 ("tetramethylammonium bromide","(CH3)4NBr"),("tetramethylammonium hydroxide","(CH3)4NOH"),
 ("tetraethylammonium bromide","(C2H5)4NBr"),("tetraethylammonium chloride","(C2H5)4NCl"),
 ("tetrapropylammonium bromide","(C3H7)4NBr"),("tetrabutylammonium bromide","(C4H9)4NBr"),
 ("tetrabutylammonium iodide","(C4H9)4NI"),("tetrabutylammonium chloride","(C4H9)4NCl"),
 ("ethylammonium nitrate","C2H5NH3NO3"),("choline chloride","C5H14NOCl"),("betaine hydrochloride","C5H12NO2Cl"),
 ("anilinium chloride","C6H5NH3Cl"),("pyridinium chloride","C5H5NHCl"),("hydroxylammonium chloride","NH3OHCl"),
 ("hydrazinium sulfate","N2H6SO4"),("guanidinium chloride","CH6N3Cl"),("cetrimonium bromide","C19H42NBr"),
 ("benzalkonium chloride C12","C21H38NCl"),("glycine hydrochloride","C2H5NO2HCl"),
 ("ethylenediammonium dichloride","C2H10N2Cl2"),("tetramethylphosphonium chloride","C4H12PCl"),
 ("methylamine hydrobromide","CH3NH2HBr"),("triethylamine hydrochloride","C6H15NHCl"),
 ("ephedrine hydrochloride","C10H15NOHCl"),("procaine hydrochloride","C13H20N2O2HCl"),
 ("lidocaine hydrochloride","C14H22N2OHCl"),("diphenhydramine hydrochloride","C17H21NOHCl"),
 ("metformin hydrochloride","C4H11N5HCl"),("pseudoephedrine hydrochloride","C10H16ClNO"),
 ("ranitidine hydrochloride","C13H22N4O3SHCl"),("fluoxetine hydrochloride","C17H18F3NOHCl"),
 ("sertraline hydrochloride","C17H17Cl2NHCl"),("morphine sulfate","(C17H19NO3)2H2SO4"),
 ("quinine sulfate","(C20H24N2O2)2H2SO4"),("thiamine chloride hydrochloride","C12H17N4OSClHCl"),
 ("ammonium iron(II) sulfate hexahydrate","(NH4)2Fe(SO4)2.6H2O"),
 ("ammonium iron(III) sulfate dodecahydrate","NH4Fe(SO4)2.12H2O"),
 ("ammonium alum","NH4Al(SO4)2.12H2O"),("ammonium oxalate monohydrate","(NH4)2C2O4.H2O"),
 # hydrates
 ("copper(II) sulfate pentahydrate","CuSO4.5H2O"),("magnesium sulfate heptahydrate","MgSO4.7H2O"),
 ("iron(II) sulfate heptahydrate","FeSO4.7H2O"),("zinc sulfate heptahydrate","ZnSO4.7H2O"),
 ("nickel(II) sulfate hexahydrate","NiSO4.6H2O"),("cobalt(II) chloride hexahydrate","CoCl2.6H2O"),
 ("nickel(II) chloride hexahydrate","NiCl2.6H2O"),("magnesium chloride hexahydrate","MgCl2.6H2O"),
 ("calcium chloride hexahydrate","CaCl2.6H2O"),("calcium chloride dihydrate","CaCl2.2H2O"),
 ("barium chloride dihydrate","BaCl2.2H2O"),("copper(II) chloride dihydrate","CuCl2.2H2O"),
 ("iron(III) chloride hexahydrate","FeCl3.6H2O"),("aluminium chloride hexahydrate","AlCl3.6H2O"),
 ("sodium carbonate decahydrate","Na2CO3.10H2O"),("sodium sulfate decahydrate","Na2SO4.10H2O"),
 ("sodium thiosulfate pentahydrate","Na2S2O3.5H2O"),("sodium acetate trihydrate","NaC2H3O2.3H2O"),
 ("sodium tetraborate decahydrate","Na2B4O7.10H2O"),("potassium alum","KAl(SO4)2.12H2O"),
 ("chrome alum","KCr(SO4)2.12H2O"),("calcium sulfate dihydrate","CaSO4.2H2O"),
 ("calcium sulfate hemihydrate","2CaSO4.H2O"),("oxalic acid dihydrate","C2H2O4.2H2O"),
 ("citric acid monohydrate","C6H8O7.H2O"),("glucose monohydrate","C6H12O6.H2O"),
 ("lactose monohydrate","C12H22O11.H2O"),("copper(II) nitrate trihydrate","Cu(NO3)2.3H2O"),
 ("iron(III) nitrate nonahydrate","Fe(NO3)3.9H2O"),("aluminium nitrate nonahydrate","Al(NO3)3.9H2O"),
 ("magnesium nitrate hexahydrate","Mg(NO3)2.6H2O"),("calcium nitrate tetrahydrate","Ca(NO3)2.4H2O"),
 ("zinc nitrate hexahydrate","Zn(NO3)2.6H2O"),("sodium phosphate dodecahydrate","Na3PO4.12H2O"),
 ("disodium hydrogen phosphate heptahydrate","Na2HPO4.7H2O"),("manganese(II) sulfate monohydrate","MnSO4.H2O"),
 ("tin(II) chloride dihydrate","SnCl2.2H2O"),("strontium chloride hexahydrate","SrCl2.6H2O"),
 ("lithium chloride monohydrate","LiCl.H2O"),("potassium ferrocyanide trihydrate","K4Fe(CN)6.3H2O"),
 ("sodium sulfite heptahydrate","Na2SO3.7H2O"),("cadmium sulfate octahydrate","3CdSO4.8H2O"),
 ("lead(II) acetate trihydrate","Pb(C2H3O2)2.3H2O"),("copper(II) acetate monohydrate","Cu(C2H3O2)2.H2O"),
 ("zinc acetate dihydrate","Zn(C2H3O2)2.2H2O"),("caffeine monohydrate","C8H10N4O2.H2O"),
 ("theophylline monohydrate","C7H8N4O2.H2O"),("amoxicillin trihydrate","C16H19N3O5S.3H2O"),
 ("ampicillin trihydrate","C16H19N3O4S.3H2O"),("sodium citrate dihydrate","Na3C6H5O7.2H2O"),
 ("potassium sodium tartrate tetrahydrate","KNaC4H4O6.4H2O"),("chloral hydrate","C2H3Cl3O2"),
 # minerals
 ("calcite","CaCO3"),("dolomite","CaMg(CO3)2"),("magnesite","MgCO3"),("siderite","FeCO3"),
 ("malachite","Cu2CO3(OH)2"),("azurite","Cu3(CO3)2(OH)2"),("cerussite","PbCO3"),("smithsonite","ZnCO3"),
 ("rhodochrosite","MnCO3"),("hematite","Fe2O3"),("magnetite","Fe3O4"),("goethite","FeO(OH)"),
 ("corundum","Al2O3"),("gibbsite","Al(OH)3"),("boehmite","AlO(OH)"),("brucite","Mg(OH)2"),
 ("rutile","TiO2"),("ilmenite","FeTiO3"),("cassiterite","SnO2"),("cuprite","Cu2O"),("zincite","ZnO"),
 ("pyrolusite","MnO2"),("chromite","FeCr2O4"),("spinel","MgAl2O4"),("perovskite","CaTiO3"),
 ("galena","PbS"),("sphalerite","ZnS"),("pyrite","FeS2"),("chalcopyrite","CuFeS2"),("cinnabar","HgS"),
 ("stibnite","Sb2S3"),("molybdenite","MoS2"),("bornite","Cu5FeS4"),("chalcocite","Cu2S"),
 ("pentlandite","Fe9Ni9S16"),("arsenopyrite","FeAsS"),("realgar","As4S4"),("orpiment","As2S3"),
 ("halite","NaCl"),("sylvite","KCl"),("fluorite","CaF2"),("cryolite","Na3AlF6"),("carnallite","KMgCl3.6H2O"),
 ("barite","BaSO4"),("celestine","SrSO4"),("anhydrite","CaSO4"),("anglesite","PbSO4"),
 ("apatite","Ca5(PO4)3F"),("hydroxyapatite","Ca5(PO4)3OH"),("quartz","SiO2"),("forsterite","Mg2SiO4"),
 ("fayalite","Fe2SiO4"),("zircon","ZrSiO4"),("wollastonite","CaSiO3"),("enstatite","MgSiO3"),
 ("kaolinite","Al2Si2O5(OH)4"),("talc","Mg3Si4O10(OH)2"),("muscovite","KAl3Si3O10(OH)2"),
 ("orthoclase","KAlSi3O8"),("albite","NaAlSi3O8"),("anorthite","CaAl2Si2O8"),("jadeite","NaAlSi2O6"),
 ("beryl","Be3Al2Si6O18"),("topaz","Al2SiO4F2"),("serpentine","Mg3Si2O5(OH)4"),("gypsum","CaSO4.2H2O"),
 ("borax","Na2B4O5(OH)4.8H2O"),("epsomite","MgSO4.7H2O"),("mirabilite","Na2SO4.10H2O"),
 ("trona","Na3H(CO3)2.2H2O"),("natron","Na2CO3.10H2O"),("turquoise","CuAl6(PO4)4(OH)8.4H2O"),
 ("scheelite","CaWO4"),("wolframite","FeWO4"),("uraninite","UO2"),("vanadinite","Pb5(VO4)3Cl"),
 # drugs and natural products
 ("aspirin","C9H8O4"),("paracetamol","C8H9NO2"),("ibuprofen","C13H18O2"),("naproxen","C14H14O3"),
 ("diclofenac","C14H11Cl2NO2"),("ketoprofen","C16H14O3"),("indomethacin","C19H16ClNO4"),
 ("metronidazole","C6H9N3O3"),("ciprofloxacin","C17H18FN3O3"),("amoxicillin","C16H19N3O5S"),
 ("penicillin V","C16H18N2O5S"),("cephalexin","C16H17N3O4S"),("tetracycline","C22H24N2O8"),
 ("chloramphenicol","C11H12Cl2N2O5"),("sulfamethoxazole","C10H11N3O3S"),("trimethoprim","C14H18N4O3"),
 ("isoniazid","C6H7N3O"),("metformin","C4H11N5"),("glibenclamide","C23H28ClN3O5S"),
 ("atenolol","C14H22N2O3"),("propranolol","C16H21NO2"),("nifedipine","C17H18N2O6"),
 ("captopril","C9H15NO3S"),("furosemide","C12H11ClN2O5S"),("hydrochlorothiazide","C7H8ClN3O4S2"),
 ("warfarin","C19H16O4"),("diazepam","C16H13ClN2O"),("lorazepam","C15H10Cl2N2O2"),
 ("fluoxetine","C17H18F3NO"),("haloperidol","C21H23ClFNO2"),("chlorpromazine","C17H19ClN2S"),
 ("carbamazepine","C15H12N2O"),("phenytoin","C15H12N2O2"),("phenobarbital","C12H12N2O3"),
 ("omeprazole","C17H19N3O3S"),("ranitidine","C13H22N4O3S"),("cimetidine","C10H16N6S"),
 ("loratadine","C22H23ClN2O2"),("cetirizine","C21H25ClN2O3"),("salbutamol","C13H21NO3"),
 ("theophylline","C7H8N4O2"),("prednisolone","C21H28O5"),("dexamethasone","C22H29FO5"),
 ("levothyroxine","C15H11I4NO4"),("methotrexate","C20H22N8O5"),("cisplatin","PtCl2N2H6"),
 ("acyclovir","C8H11N5O3"),("zidovudine","C10H13N5O4"),("oseltamivir","C16H28N2O4"),
 ("sildenafil","C22H30N6O4S"),("atorvastatin","C33H35FN2O5"),("simvastatin","C25H38O5"),
 ("lisinopril","C21H31N3O5"),("losartan","C22H23ClN6O"),("clopidogrel","C16H16ClNO2S"),
 ("tramadol","C16H25NO2"),("ketamine","C13H16ClNO"),("lithium carbonate","Li2CO3"),
 ("menthol","C10H20O"),("capsaicin","C18H27NO3"),("curcumin","C21H20O6"),("resveratrol","C14H12O3"),
 ("quercetin","C15H10O7"),("nicotinamide","C6H6N2O"),("riboflavin","C17H20N4O6"),("folic acid","C19H19N7O6"),
 ("biotin","C10H16N2O3S"),("thiamine","C12H17N4OS"),("pyridoxine","C8H11NO3"),("retinol","C20H30O"),
 ("melatonin","C13H16N2O2"),("adrenaline","C9H13NO3"),("histidine","C6H9N3O2"),("arginine","C6H14N4O2"),
 ("asparagine","C4H8N2O3"),("glutamine","C5H10N2O3"),("proline","C5H9NO2"),("threonine","C4H9NO3"),
 ("monosodium glutamate","C5H8NO4Na"),("sodium benzoate","C7H5O2Na"),("potassium sorbate","C6H7O2K"),
 ("calcium gluconate","C12H22CaO14"),("iron(II) fumarate","C4H2FeO4"),("zinc gluconate","C12H22O14Zn"),
 ("sodium salicylate","C7H5O3Na"),("magnesium citrate","Mg3(C6H5O7)2"),("calcium lactate","Ca(C3H5O3)2"),
 ("sodium lauryl sulfate","C12H25SO4Na"),("sodium stearate","C18H35O2Na"),("EDTA disodium","C10H14N2Na2O8"),
]

SETS = ("2 decimals", "1 decimal", "0 decimals", "1 decimal moved by 0.1", "masses of a sample")


def count_atoms(formula):
    """{element: count} in the order of first appearance, in lowest whole terms: '(NH4)2CO3',
    'CuSO4.5H2O' and '3CdSO4.8H2O' are read."""
    def group(tokens, i):
        counts = {}
        while i < len(tokens) and tokens[i] != ")":
            if tokens[i] == "(":
                inner, i = group(tokens, i + 1)
                i += 1
            else:
                inner, i = {tokens[i]: Fraction(1)}, i + 1
            factor = Fraction(1)
            if i < len(tokens) and tokens[i][0].isdigit():
                factor, i = Fraction(tokens[i]), i + 1
            for e, c in inner.items():
                counts[e] = counts.get(e, 0) + c * factor
        return counts, i

    def read(text):
        return group(re.findall(r"[A-Z][a-z]?|\d+(?:\.\d+)?|[()]", text), 0)[0]

    total = {}
    for part in formula.split("."):
        m = re.match(r"(\d+(?:\.\d+)?)(?=[A-Z(])", part)
        factor = Fraction(m.group(1)) if m else Fraction(1)
        for e, c in read(part[m.end():] if m else part).items():
            total[e] = total.get(e, 0) + c * factor
    scale = 1
    for c in total.values():
        scale = scale * c.denominator // gcd(scale, c.denominator)
    whole = {e: int(c * scale) for e, c in total.items()}
    g = 0
    for c in whole.values():
        g = gcd(g, c)
    return {e: c // g for e, c in whole.items()}


def written(counts):
    return "".join(e + (str(c) if c != 1 else "") for e, c in counts.items())


def sample_text(counts, rng):
    total = sum(c * ATOMIC_WEIGHTS[e] for e, c in counts.items())
    sample = rng.uniform(0.2, 2.0)
    return ", ".join(f"{e} {sample * c * ATOMIC_WEIGHTS[e] / total:.4f} g" for e, c in counts.items())


def main():
    moved, weighed = random.Random(57), random.Random(5757)
    rows = []
    for name, formula in COMPOUNDS:
        counts = count_atoms(formula)
        texts = [composition_text(counts, 2), composition_text(counts, 1), composition_text(counts, 0),
                 composition_text(counts, 1, moved), sample_text(counts, weighed)]
        for set_name, text in zip(SETS, texts):
            rows.append({"set": set_name, "compound": name, "formula": written(counts), "composition": text,
                         "answer": answer_of(text)})
    write_rows(rows, "stoichiometry_empirical_formula_salts.jsonl", SETS)

if __name__ == "__main__":
    main()
