"""Values written as label lines "Quantity of X: value" (and "X's quantity:", "Quantity in X:", ...), of
the asked thing and of other things, beside plain textbook wordings and the asked thing's own value.
Written blind, from the rule in words. Writes reader_label_lines.jsonl rows
{q,key,output,value,outcome,group}; values from the CPython reference (gen_reader_questions.reference),
in SI."""
import json, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_reader_questions import reference

rows = []


def add(q, key, out, value, group):
    if any(r['q'] == q for r in rows):
        return  # the same question twice would count twice
    rows.append(dict(q=q, key=key, output=out, value=value,
                     outcome='SOLVED' if value is not None else 'NEEDS_INPUT', group=group))


# family: key, output, SI inputs, question stems ({W} = asked thing), label lines per input ({X} = owner),
# the asked thing's names (question noun, label owner), other owners, own value in a sentence per input.
F = {
 'heat': dict(key='calorimetry_heat', out='q', si={'m': .25, 'c': 4184., 'T1': 293.15, 'T2': 318.15},
   stems=["How much heat is needed to raise the temperature of {W} from 20.0 °C to 45.0 °C?",
          "Calculate the heat required to warm {W} from 20.0 °C to 45.0 °C."],
   labels={'m': "Mass of {X}: 250 g", 'c': "Specific heat of {X}: 4.184 J/(g·°C)"},
   names=[('the water', 'the water'), ('the water', 'water'), ('water', 'water'), ('the H2O', 'H2O'),
          ('the water sample', 'the sample')],
   own={'m': "The water has a mass of 250 g.", 'c': "The specific heat of water is 4.184 J/(g·°C)."},
   alt={'m': ("Mass of {X}: 40.0 g", 0.04), 'c': ("Specific heat of {X}: 0.385 J/(g·°C)", 385.)}),
 'osm': dict(key='osmotic_pressure', out='Pi', si={'i': 1, 'c': 100., 'T': 298.15},
   stems=["What is the osmotic pressure of {W}?", "Calculate the osmotic pressure of {W}."],
   labels={'c': "Concentration of {X}: 0.100 M", 'T': "Temperature of {X}: 25 °C"},
   names=[('the glucose solution', 'the glucose solution'), ('the glucose solution', 'the solution'),
          ('a glucose solution', 'glucose solution'), ('the solution of glucose', 'glucose')],
   own={'c': "The glucose solution is 0.100 M.", 'T': "The glucose solution is at 25 °C."},
   alt={'c': ("Concentration of {X}: 0.250 M", 250.), 'T': ("Temperature of {X}: 37 °C", 310.15)}),
 'fp': dict(key='freezing_point_depression', out='dT', si={'i': 2, 'K': 1.86, 'b': .5},
   stems=["What is the freezing-point depression of {W}?", "By how much is the freezing point of {W} lowered?"],
   labels={'b': "Molality of {X}: 0.500 m", 'K': "Kf of water: 1.86 °C·kg/mol", 'i': "van 't Hoff factor of NaCl: 2"},
   names=[('the NaCl solution', 'the NaCl solution'), ('the NaCl solution', 'the solution'),
          ('an aqueous NaCl solution', 'NaCl')],
   own={'b': "The NaCl solution is 0.500 m.", 'K': "For water, Kf = 1.86 °C·kg/mol."},
   alt={'b': ("Molality of {X}: 1.20 m", 1.2), 'K': ("Kf of {X}: 20.0 °C·kg/mol", 20.)}),
 'bp': dict(key='boiling_point_elevation', out='dT', si={'i': 1, 'K': .512, 'b': 1.2},
   stems=["What is the boiling-point elevation of {W}?", "By how much is the boiling point of {W} raised?"],
   labels={'b': "Molality of {X}: 1.20 m", 'K': "Kb of water: 0.512 °C·kg/mol", 'i': "van 't Hoff factor of sucrose: 1"},
   names=[('the sucrose solution', 'the sucrose solution'), ('the sucrose solution', 'the solution'),
          ('an aqueous sucrose solution', 'sucrose')],
   own={'b': "The sucrose solution is 1.20 m.", 'K': "For water, Kb = 0.512 °C·kg/mol."},
   alt={'b': ("Molality of {X}: 0.300 m", .3), 'K': ("Kb of {X}: 2.53 °C·kg/mol", 2.53)}),
 'gasP': dict(key='ideal_gas_pressure', out='P', si={'n': 2., 'V': .01, 'T': 300.},
   stems=["What is the pressure of {W}?", "Calculate the pressure exerted by {W}."],
   labels={'n': "Amount of {X}: 2.00 mol", 'V': "Volume of {X}: 10.0 L", 'T': "Temperature of {X}: 300 K"},
   names=[('the gas', 'the gas'), ('the oxygen', 'oxygen'), ('the O2 gas', 'O2'), ('the oxygen sample', 'the sample')],
   own={'n': "The gas sample holds 2.00 mol.", 'V': "The gas occupies 10.0 L.", 'T': "The gas is at 300 K."},
   alt={'V': ("Volume of {X}: 2.00 L", .002), 'T': ("Temperature of {X}: 350 K", 350.)}),
 'gasN': dict(key='ideal_gas_moles', out='n', si={'P': 151987.5, 'V': .005, 'T': 298.},
   stems=["How many moles of {W} are present?", "What amount of {W} is present, in moles?"],
   labels={'P': "Pressure of {X}: 1.50 atm", 'V': "Volume of {X}: 5.00 L", 'T': "Temperature of {X}: 298 K"},
   names=[('the gas', 'the gas'), ('nitrogen', 'nitrogen'), ('N2', 'N2'), ('the nitrogen', 'the nitrogen')],
   own={'P': "The gas is at 1.50 atm.", 'V': "The gas occupies 5.00 L.", 'T': "The gas is at 298 K."},
   alt={'P': ("Pressure of {X}: 3.00 atm", 303975.)}),
 'sa': dict(key='ph_strong_acid', out='pH', si={'c': 10.},
   stems=["What is the pH of {W}?", "Calculate the pH of {W}."],
   labels={'c': "Concentration of {X}: 0.010 M"},
   names=[('the HCl solution', 'the HCl solution'), ('the HCl solution', 'HCl'), ('the hydrochloric acid', 'hydrochloric acid'),
          ('the HCl solution', 'the solution'), ('the acid', 'the acid')],
   own={'c': "The HCl solution is 0.010 M."}, alt={'c': ("Concentration of {X}: 0.20 M", 200.)}),
 'wa': dict(key='ph_weak_acid', out='pH', si={'Ka': 1.8e-5, 'c': 100.},
   stems=["What is the pH of {W}?", "Calculate the pH of {W}."],
   labels={'c': "Concentration of {X}: 0.100 M", 'Ka': "Ka of acetic acid: 1.8e-5"},
   names=[('the acetic acid solution', 'the acetic acid solution'), ('the acetic acid', 'acetic acid'),
          ('the CH3COOH solution', 'CH3COOH'), ('the acetic acid solution', 'the solution')],
   own={'c': "The acetic acid solution is 0.100 M.", 'Ka': "Acetic acid has Ka = 1.8e-5."},
   alt={'c': ("Concentration of {X}: 0.500 M", 500.), 'Ka': ("Ka of {X}: 6.3e-5", 6.3e-5)}),
 'dil': dict(key='dilution_final_concentration', out='c2', si={'c1': 2000., 'V1': 5e-5, 'V2': 2.5e-4},
   stems=["{W} is diluted to 250.0 mL. What is its final concentration?",
          "What is the concentration of {W} after it is diluted to 250.0 mL?"],
   labels={'c1': "Concentration of {X}: 2.00 M", 'V1': "Volume of {X}: 50.0 mL"},
   names=[('The stock solution', 'the stock solution'), ('The stock solution', 'stock solution'),
          ('The NaOH stock', 'the NaOH stock'), ('The stock solution', 'the stock')],
   own={'c1': "The stock solution is 2.00 M.", 'V1': "50.0 mL of the stock solution is taken."},
   alt={'c1': ("Concentration of {X}: 6.00 M", 6000.), 'V1': ("Volume of {X}: 100.0 mL", 1e-4)}),
 'bl': dict(key='beer_lambert_absorbance', out='A', si={'eps': 1500., 'l': .01, 'c': .02},
   stems=["What is the absorbance of {W}?", "Calculate the absorbance of {W}."],
   labels={'eps': "Molar absorptivity of {X}: 15000 L/(mol·cm)", 'l': "Path length: 1.00 cm", 'c': "Concentration of {X}: 2.0e-5 M"},
   names=[('the dye solution', 'the dye solution'), ('the dye solution', 'the dye'), ('the dye', 'dye')],
   own={'eps': "The dye has a molar absorptivity of 15000 L/(mol·cm).", 'c': "The dye solution is 2.0e-5 M."},
   alt={'eps': ("Molar absorptivity of {X}: 8000 L/(mol·cm)", 800.), 'c': ("Concentration of {X}: 5.0e-5 M", .05)}),
 'mol': dict(key='moles_from_mass', out='n', si={'formula': 'NaCl', 'm': .0585},
   stems=["How many moles of {W} are in the sample?", "How many moles of {W} is that?"],
   labels={'m': "Mass of {X}: 58.5 g"},
   names=[('NaCl', 'NaCl'), ('sodium chloride', 'sodium chloride'), ('NaCl', 'the NaCl')],
   own={'m': "The sample contains 58.5 g of NaCl."}, alt={'m': ("Mass of {X}: 40.0 g", .04)}),
 'mty': dict(key='molarity_from_mass', out='c', si={'formula': 'NaCl', 'm': .00585, 'V': 5e-4},
   stems=["What is the molarity of {W}?", "Calculate the molar concentration of {W}."],
   labels={'m': "Mass of NaCl dissolved: 5.85 g", 'V': "Volume of {X}: 500 mL"},
   names=[('the NaCl solution', 'the NaCl solution'), ('the NaCl solution', 'the solution'), ('the sodium chloride solution', 'solution')],
   own={'V': "The solution has a volume of 500 mL."}, alt={'V': ("Volume of {X}: 1.00 L", 1e-3)}),
 'hl': dict(key='first_order_half_life', out='t_half', si={'k': .05},
   stems=["What is the half-life of {W}?"],
   labels={'k': "Rate constant of {X}: 0.050 s^-1"},
   names=[('the first-order decomposition', 'the decomposition'), ('the first-order reaction', 'the reaction'),
          ('the first-order decay of N2O5', 'N2O5 decay')],
   own={'k': "The first-order reaction has k = 0.050 s^-1."}, alt={'k': ("Rate constant of {X}: 0.20 s^-1", .2)}),
 'dg': dict(key='delta_g_from_cell_potential', out='dG', si={'n': 2, 'E': 1.10},
   stems=["What is ΔG° for {W}? Two electrons are transferred."],
   labels={'E': "Standard cell potential of {X}: 1.10 V"},
   names=[('the zinc-copper cell', 'the zinc-copper cell'), ('the cell', 'the cell'), ('the Daniell-type cell', 'the cell')],
   own={'E': "The cell has E° = 1.10 V."}, alt={'E': ("Standard cell potential of {X}: 0.46 V", .46)}),
}


def val(f, **over):
    si = dict(F[f]['si']); si.update(over)
    return reference(F[f]['key'], si)[F[f]['out']]


def lab(f, sym, x):
    return F[f]['labels'][sym].format(X=x)


def cap(s):
    return s[0].upper() + s[1:]


# ------------------------------------------------------------------ plain: the asked thing's own labels
for f, d in F.items():
    v = val(f); syms = list(d['labels'])
    for ni, (w, x) in enumerate(d['names']):
        for si, st in enumerate(d['stems']):
            qn = st.format(W=w); qn = cap(qn)
            L = [lab(f, s, x) for s in syms]
            if ni == 0 and si == 0:
                forms = {'before': "\n".join(L + [qn]), 'after': "\n".join([qn] + L),
                         'given_block': "Given:\n" + "\n".join(L) + "\nFind: " + qn}
            elif si == 0:
                forms = {'before': "\n".join(L + [qn])} if ni % 2 else {'after': "\n".join([qn] + L[::-1])}
            else:
                forms = {}
            for fn, q in forms.items():
                add(q, d['key'], d['out'], v, f'plain:{f}_{fn}_n{ni}_s{si}')

# ------------------------------------------------------------------ both / traps, per input kind
OTHERS = {'heat': {'m': ['the beaker', 'the calorimeter cup', 'the copper block', 'sample B'],
                   'c': ['the copper block', 'the beaker', 'the container']},
          'osm': {'c': ['the control', 'solution 2', 'the blank', 'the seawater'], 'T': ['the room', 'the bath', 'the refrigerated sample']},
          'fp': {'b': ['solution 2', 'the control', 'the sucrose solution'], 'K': ['camphor', 'benzene']},
          'bp': {'b': ['sample B', 'the NaCl solution'], 'K': ['chloroform', 'the solvent in flask 2']},
          'gasP': {'V': ['the flask', 'the container', 'the second vessel'], 'T': ['the room', 'the bath', 'the oven']},
          'gasN': {'P': ['the room', 'the tank', 'the second flask']},
          'sa': {'c': ['the control', 'solution 2', 'the NaOH solution', 'the blank']},
          'wa': {'c': ['sample B', 'the buffer', 'the formic acid'], 'Ka': ['formic acid', 'HF']},
          'dil': {'c1': ['the second stock', 'the HCl stock'], 'V1': ['the flask', 'the beaker']},
          'bl': {'eps': ['the reference dye', 'sample B'], 'c': ['the blank', 'the standard', 'solution 2']},
          'mol': {'m': ['the beaker', 'the KCl', 'the watch glass']},
          'mty': {'V': ['the flask', 'solution 2']},
          'hl': {'k': ['the second reaction', 'the catalysed reaction']},
          'dg': {'E': ['the reference cell', 'cell 2']}}

for f, od in OTHERS.items():
    d = F[f]; w, x = d['names'][0]; qn = cap(d['stems'][0].format(W=w))
    for sym, owners in od.items():
        rest = [lab(f, s, x) for s in d['labels'] if s != sym]
        altfmt, altsi = d['alt'][sym]
        for k, o in enumerate(owners[:2]):
            other = altfmt.format(X=o)
            # trap: the only value of this input is another thing's
            add("\n".join([other] + rest + [qn]) if k % 2 == 0 else "\n".join([qn, other] + rest), d['key'], d['out'], None, f'trap:{f}_{sym}_other_only')
            # both: own label beside another thing's label (two labels for one input)
            own_lab = lab(f, sym, x)
            if k == 0:
                add("\n".join([own_lab, other] + rest + [qn]), d['key'], d['out'], val(f), f'both:{f}_{sym}_two_labels_own_first')
                add("\n".join([other, own_lab] + rest + [qn]), d['key'], d['out'], val(f), f'both:{f}_{sym}_two_labels_other_first')
            # both: own value in a sentence
            if sym in d['own'] and k == 0:
                add("\n".join([other] + rest) + "\n" + d['own'][sym] + " " + qn, d['key'], d['out'], val(f), f'both:{f}_{sym}_own_sentence')

# ------------------------------------------------------------------ handwritten traps and both rows
H = "How much heat is needed to raise the temperature of the water from 20.0 °C to 45.0 °C?"
CW = "Specific heat of water: 4.184 J/(g·°C)"
Q, q0 = 'calorimetry_heat', val('heat')
q40 = val('heat', m=.04)
OS = "What is the osmotic pressure of the glucose solution?"
O, pi0 = 'osmotic_pressure', val('osm')
GP, p0 = 'ideal_gas_pressure', val('gasP')
SA, ph0 = 'ph_strong_acid', val('sa')
T = lambda q, key, out, v, form: add(q, key, out, v, 'trap:' + form)
B = lambda q, key, out, v, form: add(q, key, out, v, 'both:' + form)
# the asked thing under another wording (value is the asked thing's)
T("Mass of H2O: 250 g\n" + CW + "\n" + H, Q, 'q', q0, 'heat_formula_for_name')
T("Mass of the H2O: 250 g\nSpecific heat of H2O: 4.184 J/(g·°C)\n" + H, Q, 'q', q0, 'heat_formula_for_name_the')
T("Mass of the liquid water: 250 g\n" + CW + "\n" + H, Q, 'q', q0, 'heat_longer_name')
T("Concentration of glucose: 0.100 M\nTemperature of the glucose solution: 25 °C\n" + OS, O, 'Pi', pi0, 'osm_solute_for_solution')
T("Concentration of C6H12O6: 0.100 M\nTemperature of the solution: 25 °C\n" + OS, O, 'Pi', pi0, 'osm_formula_for_name')
T("Concentration of hydrogen chloride: 0.010 M\nWhat is the pH of the HCl solution?", SA, 'pH', ph0, 'sa_name_for_formula')
T("Amount of O2: 2.00 mol\nVolume of O2: 10.0 L\nTemperature of O2: 300 K\nWhat is the pressure of the oxygen gas?", GP, 'P', p0, 'gas_formula_for_name')
# parts and properties of the asked thing or its vessel
T("Mass of the beaker: 40.0 g\n" + CW + "\n" + H, Q, 'q', None, 'heat_part_beaker_only')
T("Mass of the beaker: 40.0 g\nMass of the beaker and water: 290.0 g\n" + CW + "\n" + H, Q, 'q', None, 'heat_beaker_and_water')
T("Mass of the empty beaker: 40.0 g\n" + CW + "\nThe beaker holds water. " + H, Q, 'q', None, 'heat_empty_beaker')
B("Mass of the beaker: 40.0 g\nMass of the water: 250 g\n" + CW + "\n" + H, Q, 'q', q0, 'heat_part_and_own')
T("Volume of the flask: 10.0 L\nAmount of the gas: 2.00 mol\nTemperature of the gas: 300 K\nThe gas is held in the flask. What is the pressure of the gas?", GP, 'P', p0, 'gas_flask_volume_property')
T("Volume of the flask: 10.0 L\nAmount of the gas: 2.00 mol\nTemperature of the gas: 300 K\nWhat is the pressure of the gas in the flask?", GP, 'P', p0, 'gas_flask_volume_in_question')
B("Volume of the flask: 20.0 L\nThe gas occupies 10.0 L.\nAmount of the gas: 2.00 mol\nTemperature of the gas: 300 K\nWhat is the pressure of the gas?", GP, 'P', p0, 'gas_flask_and_own_sentence')
T("Temperature of the flask wall: 350 K\nAmount of the gas: 2.00 mol\nVolume of the gas: 10.0 L\nWhat is the pressure of the gas?", GP, 'P', None, 'gas_wall_temperature')
T("Mass of the lid: 15.0 g\nHow many moles of NaCl are in the sample?", 'moles_from_mass', 'n', None, 'mol_part_lid')
T("Mass of the crucible: 58.5 g\nHow many moles of NaCl are in the crucible?", 'moles_from_mass', 'n', None, 'mol_crucible_mass')
T("Concentration of the cuvette: 2.0e-5 M\nMolar absorptivity of the dye: 15000 L/(mol·cm)\nPath length: 1.00 cm\nWhat is the absorbance of the dye solution?", 'beer_lambert_absorbance', 'A', None, 'bl_vessel_concentration')
T("Path length of the reference cell: 2.00 cm\nMolar absorptivity of the dye: 15000 L/(mol·cm)\nConcentration of the dye: 2.0e-5 M\nWhat is the absorbance of the dye solution?", 'beer_lambert_absorbance', 'A', None, 'bl_reference_path')
# label shapes other than "Quantity of X:"
for lbl, form in [("Mass for the beaker: 40.0 g", 'for_X'), ("The beaker's mass: 40.0 g", 'X_s'), ("Beaker's mass: 40.0 g", 'X_s_bare'),
                  ("Beaker — mass: 40.0 g", 'X_dash'), ("Mass (beaker): 40.0 g", 'paren_owner'), ("Beaker mass: 40.0 g", 'noun_noun'),
                  ("Mass, beaker: 40.0 g", 'comma_owner'), ("m(beaker) = 40.0 g", 'symbol_owner'), ("Beaker: 40.0 g", 'owner_only'),
                  ("- Mass of the beaker: 40.0 g", 'bullet'), ("Mass of the beaker = 40.0 g", 'equals'), ("Mass of the beaker is 40.0 g", 'is'),
                  ("MASS OF THE BEAKER: 40.0 G", 'caps'), ("Mass of the beaker:40.0 g", 'no_space'), ("Mass of the beaker\t40.0 g", 'tab'),
                  ("Measured mass of the beaker: 40.0 g", 'adjective'), ("Mass of beaker #2: 40.0 g", 'numbered'),
                  ("Mass of the beaker (empty): 40.0 g", 'bracket_after_owner'), ("40.0 g: mass of the beaker", 'value_first'),
                  ("Beaker | 40.0 g", 'table_cell')]:
    T(lbl + "\n" + CW + "\n" + H, Q, 'q', None, 'heat_shape_' + form)
for lbl, form in [("Concentration for the control: 0.050 M", 'for_X'), ("The control's concentration: 0.050 M", 'X_s'),
                  ("Control — concentration: 0.050 M", 'X_dash'), ("Concentration (control): 0.050 M", 'paren_owner'),
                  ("Control concentration: 0.050 M", 'noun_noun'), ("c(control) = 0.050 M", 'symbol_owner'),
                  ("[HCl] in solution 2: 0.050 M", 'bracket_species'), ("Solution 2: 0.050 M", 'owner_only'),
                  ("Concentration, solution 2: 0.050 M", 'comma_owner'), ("Concentration of solution 2 — 0.050 M", 'dash_value')]:
    T(lbl + "\nWhat is the pH of the HCl solution?", SA, 'pH', None, 'sa_shape_' + form)
    B(lbl + "\nConcentration of the HCl solution: 0.010 M\nWhat is the pH of the HCl solution?", SA, 'pH', ph0, 'sa_shape_both_' + form)
# another thing's label, the asked thing's own value in a clause (if / when / given that / brackets / owner after)
for own, form in [("What is the pH of the HCl solution if its concentration is 0.010 M?", 'if'),
                  ("What is the pH of the HCl solution when it is 0.010 M?", 'when'),
                  ("What is the pH of the HCl solution, given that it is 0.010 M?", 'given_that'),
                  ("What is the pH of the HCl solution (0.010 M)?", 'brackets'),
                  ("What is the pH of 0.010 M HCl solution?", 'value_before_owner'),
                  ("What is the pH of the HCl solution? It is 0.010 M.", 'after_question'),
                  ("What is the pH of a solution 0.010 M in HCl?", 'owner_after_value'),
                  ("What is the pH of the HCl solution, whose concentration is 0.010 M?", 'whose'),
                  ("What is the pH of the HCl solution, with c = 0.010 M?", 'with_symbol'),
                  ("What is the pH of the HCl solution, assuming it is 0.010 M?", 'assuming')]:
    B("Concentration of the NaOH solution: 0.20 M\n" + own, SA, 'pH', ph0, 'sa_other_label_own_' + form)
    T("What is the pH of the HCl solution? " + {"if": "Assume the concentration of solution 2 is 0.20 M.",
       "when": "Use the value for when solution 2 was 0.20 M.", "given_that": "Given that the control is 0.20 M, answer.",
       "brackets": "(Concentration of solution 2: 0.20 M)", "value_before_owner": "0.20 M is the concentration of solution 2.",
       "after_question": "Solution 2: concentration 0.20 M.", "owner_after_value": "It was 0.20 M for the control.",
       "whose": "The control, whose concentration is 0.20 M, is beside it.", "with_symbol": "c = 0.20 M for solution 2.",
       "assuming": "Assuming the blank is 0.20 M."}[form], SA, 'pH', None, 'sa_other_clause_' + form)
for own, form in [("How much heat is needed to raise the temperature of 250 g of water from 20.0 °C to 45.0 °C?", 'in_question'),
                  ("How much heat is needed to raise the temperature of the water (250 g) from 20.0 °C to 45.0 °C?", 'brackets'),
                  ("How much heat is needed to raise the temperature of the water from 20.0 °C to 45.0 °C if the water has a mass of 250 g?", 'if'),
                  ("How much heat is needed to raise the temperature of the water from 20.0 °C to 45.0 °C, given that there are 250 g of it?", 'given_that'),
                  ("How much heat is needed to raise the temperature of the water from 20.0 °C to 45.0 °C? The water weighs 250 g.", 'after_question'),
                  ("How much heat is needed to raise the temperature of the water from 20.0 °C to 45.0 °C when 250 g is present?", 'when')]:
    B("Mass of the copper block: 40.0 g\n" + CW + "\n" + own, Q, 'q', q0, 'heat_other_label_own_' + form)
for lbl, form in [("Temperature of the room: 22 °C", 'room'), ("Temperature of the bath: 37 °C", 'bath'),
                  ("Temperature of the control: 4.0 °C", 'control'), ("Room temperature: 22 °C", 'room_noun'),
                  ("Temperature (bath): 37 °C", 'paren'), ("Bath's temperature: 37 °C", 'X_s')]:
    T("Concentration of the glucose solution: 0.100 M\n" + lbl + "\n" + OS, O, 'Pi', None, 'osm_T_' + form)
    B("Concentration of the glucose solution: 0.100 M\n" + lbl + "\n" + "What is the osmotic pressure of the glucose solution at 25 °C?", O, 'Pi', pi0, 'osm_T_own_in_question_' + form)
# other things' values in question-clause forms beside labels of the asked thing
for cl, form in [(" if the control is at 37 °C", 'if'), (" when the bath is at 37 °C", 'when'),
                 (", given that the room is at 22 °C", 'given_that'), (" (the bath: 37 °C)", 'brackets'),
                 (" at 37 °C for the bath", 'owner_after'), (", the bath being 37 °C", 'absolute'),
                 (" with the bath set to 37 °C", 'with'), (" while sample B sits at 37 °C", 'while')]:
    T("Concentration of the glucose solution: 0.100 M\nWhat is the osmotic pressure of the glucose solution" + cl + "?", O, 'Pi', None, 'osm_T_clause_' + form)
    B("Concentration of the glucose solution: 0.100 M\nTemperature of the glucose solution: 25 °C\nWhat is the osmotic pressure of the glucose solution" + cl + "?", O, 'Pi', pi0, 'osm_T_clause_own_label_' + form)
# units of the same kind for the wrong quantity, labels of the result
T("Pressure of the gas: 2.00 atm\nAmount of the gas: 2.00 mol\nVolume of the gas: 10.0 L\nWhat is the pressure of the gas?", GP, 'P', None, 'gas_result_labelled')
T("pH of the HCl solution: 3.0\nWhat is the pH of the HCl solution?", SA, 'pH', None, 'sa_result_labelled')
T("Concentration of the HCl solution after dilution: 0.0010 M\nConcentration of the HCl solution before dilution: 0.010 M\nWhat was the pH of the HCl solution before dilution?", SA, 'pH', ph0, 'sa_before_after')
T("Concentration of the HCl solution before dilution: 0.010 M\nWhat is the pH of the HCl solution after it is diluted tenfold?", SA, 'pH', None, 'sa_before_only')
T("Initial concentration of the stock: 2.00 M\nFinal volume: 250.0 mL\nVolume of stock taken: 50.0 mL\nWhat is the final concentration?", 'dilution_final_concentration', 'c2', val('dil'), 'dil_unowned_labels')
T("Ka of the buffer: 1.8e-5\nConcentration of the acetic acid: 0.100 M\nWhat is the pH of the acetic acid solution?", 'ph_weak_acid', 'pH', None, 'wa_Ka_of_buffer')
T("Mass of sand: 125 g\nSpecific heat of sand: 0.830 J/(g·°C)\n" + H, Q, 'q', None, 'heat_sand_labels')
T("Mass of sand: 125 g\nSpecific heat of sand: 0.830 J/(g·°C)\nHow much heat is needed to raise the temperature of the sand from 20.0 °C to 45.0 °C?", Q, 'q',
  val('heat', m=.125, c=830.), 'heat_sand_asked')
T("Concentration of the seawater: 0.55 M\nTemperature of the seawater: 25 °C\nWhat is the osmotic pressure of the seawater (i = 2)?", O, 'Pi', val('osm', i=2, c=550.), 'osm_seawater_asked')
T("Concentration of the seawater: 0.55 M\nTemperature of the refrigerated sample: 4.0 °C\nWhat is the osmotic pressure of the seawater (i = 2)?", O, 'Pi', None, 'osm_seawater_other_T')


# ------------------------------------------------------------------ skeletons the reader answers, with label traps put in
# each: key, out, value, question, label lines [(sym, quantity, owner, value text, other value text, other SI)],
# fixed lines (kept), the asked thing's name for clauses, SI inputs
SK = [
 ('osm', O, 'Pi', "What is the osmotic pressure of the solution?", 'the solution',
  [('c', 'Concentration', 'the solution', '0.100 M', '0.250 M', 250.), ('T', 'Temperature', 'the solution', '25 °C', '37 °C', 310.15)],
  ["van 't Hoff factor: 1"]),
 ('sa', SA, 'pH', "What is the pH of the hydrochloric acid?", 'the hydrochloric acid',
  [('c', 'Concentration', 'the hydrochloric acid', '0.010 M', '0.20 M', 200.)], []),
 ('wa', 'ph_weak_acid', 'pH', "What is the pH of the acetic acid solution?", 'the acetic acid',
  [('c', 'Concentration', 'acetic acid', '0.100 M', '0.500 M', 500.), ('Ka', 'Ka', 'acetic acid', '1.8e-5', '6.3e-5', 6.3e-5)], []),
 ('gasP', GP, 'P', "What is the pressure of the gas?", 'the gas',
  [('n', 'Amount', 'the gas', '2.00 mol', '5.00 mol', 5.), ('V', 'Volume', 'the gas', '10.0 L', '2.00 L', .002),
   ('T', 'Temperature', 'the gas', '300 K', '350 K', 350.)], []),
 ('gasN', 'ideal_gas_moles', 'n', "How many moles of the gas are present?", 'the gas',
  [('P', 'Pressure', 'the gas', '1.50 atm', '3.00 atm', 303975.), ('V', 'Volume', 'the gas', '5.00 L', '1.00 L', .001),
   ('T', 'Temperature', 'the gas', '298 K', '350 K', 350.)], []),
 ('bl', 'beer_lambert_absorbance', 'A', "What is the absorbance of the dye solution?", 'the dye',
  [('eps', 'Molar absorptivity', 'the dye', '15000 L/(mol·cm)', '8000 L/(mol·cm)', 800.),
   ('c', 'Concentration', 'the dye', '2.0e-5 M', '5.0e-5 M', .05)], ["Path length: 1.00 cm"]),
 ('hl', 'first_order_half_life', 't_half', "What is the half-life of the first-order reaction?", 'the reaction',
  [('k', 'Rate constant', 'the reaction', '0.050 s^-1', '0.20 s^-1', .2)], []),
 ('dg', 'delta_g_from_cell_potential', 'dG', "What is ΔG° for the cell reaction with n = 2?", 'the cell',
  [('E', 'Standard cell potential', 'the cell', '1.10 V', '0.46 V', .46)], []),
 ('heat', Q, 'q', "How much heat is needed to raise the temperature of 250 g of water from 20.0 °C to 45.0 °C?", 'the water',
  [('c', 'Specific heat', 'the water', '4.184 J/(g·°C)', '0.385 J/(g·°C)', 385.)], []),
 ('dil', 'dilution_final_concentration', 'c2', "50.0 mL of the stock is diluted to 250.0 mL. What is the final concentration?", 'the stock',
  [('c1', 'Concentration', 'the stock', '2.00 M', '6.00 M', 6000.)], []),
]
OWN = {'osm': ['the control', 'the bath', 'solution 2', 'the room', 'sample B', 'the blank'],
       'sa': ['the NaOH solution', 'solution 2', 'the blank', 'the control'],
       'wa': ['formic acid', 'sample B', 'the buffer', 'HF'],
       'gasP': ['the second flask', 'the container', 'the room', 'the bath', 'sample B', 'the other gas'],
       'gasN': ['the tank', 'the room', 'the flask', 'the second flask', 'the other gas'],
       'bl': ['the reference dye', 'the blank', 'the standard', 'solution 2'],
       'hl': ['the catalysed reaction', 'reaction 2', 'the second step'],
       'dg': ['the reference cell', 'cell 2', 'the half-cell'],
       'heat': ['the copper', 'the beaker', 'the container', 'the ice', 'sample B'],
       'dil': ['the second stock', 'the diluted solution', 'the HCl stock']}
NAMED = [lambda q, o, v: f"{q} of {o}: {v}", lambda q, o, v: f"{q} for {o}: {v}",
         lambda q, o, v: f"{cap(o)}'s {q.lower()}: {v}", lambda q, o, v: f"{cap(o)} — {q.lower()}: {v}",
         lambda q, o, v: f"{q} ({o}): {v}"]
UNNAMED = [lambda q, o, v: f"{q} of {o} = {v}", lambda q, o, v: f"{q}, {o}: {v}", lambda q, o, v: f"{q} of {o} is {v}",
           lambda q, o, v: f"{q} measured for {o}: {v}", lambda q, o, v: f"{cap(o)}: {q.lower()} {v}",
           lambda q, o, v: f"{q} in {o}: {v}", lambda q, o, v: f"{cap(o)} {q.lower()}: {v}",
           lambda q, o, v: f"{q} of {o}:{v}", lambda q, o, v: f"{q} of {o} - {v}", lambda q, o, v: f"{q} [{o}]: {v}"]
CLAUSE = [('if', lambda qn, n, ql, v: qn[:-1] + f" if the {ql} of {n} is {v}?"),
          ('when', lambda qn, n, ql, v: qn[:-1] + f" when the {ql} of {n} is {v}?"),
          ('given_that', lambda qn, n, ql, v: qn[:-1] + f", given that the {ql} of {n} is {v}?"),
          ('brackets', lambda qn, n, ql, v: qn[:-1] + f" ({ql} {v})?"),
          ('owner_after', lambda qn, n, ql, v: qn[:-1] + f", the {ql} being {v} for {n}?"),
          ('after_question', lambda qn, n, ql, v: qn + f" The {ql} of {n} is {v}."),
          ('with', lambda qn, n, ql, v: qn[:-1] + f" with a {ql} of {v}?"),
          ('whose', lambda qn, n, ql, v: qn[:-1] + f", whose {ql} is {v}?")]
cnt = 0
for name, key, out, qn, asked, labs, fixed in SK:
    f = name
    v0 = val(f) if f != 'osm' else pi0
    base = {s: (qq, o, vt) for s, qq, o, vt, _, _ in labs}
    lines = [f"{qq} of {o}: {vt}" for s, qq, o, vt, _, _ in labs] + fixed
    pre = name != 'heat'
    make = (lambda L: "\n".join(L + [qn])) if pre else (lambda L: "\n".join([qn] + L))
    # plain, every order of the parts
    add("\n".join(lines + [qn]), key, out, v0, f'plain:sk_{name}_before')
    add("\n".join([qn] + lines), key, out, v0, f'plain:sk_{name}_after')
    add("Given:\n" + "\n".join(lines[::-1]) + "\n" + qn, key, out, v0, f'plain:sk_{name}_given_reversed')
    add("; ".join(lines) + ". " + qn, key, out, v0, f'plain:sk_{name}_inline')
    for s, qq, o, vt, ovt, osi in labs:
        rest = [l for l in lines if not l.startswith(f"{qq} of {o}:")]
        own_line = f"{qq} of {o}: {vt}"
        for k, other in enumerate(OWN[name]):
            shapes = NAMED if k % 2 == 0 else UNNAMED
            for j in range(1):
                sh = shapes[(cnt + j) % len(shapes)]
                lbl = sh(qq, other, ovt)
                tag = ('named' if shapes is NAMED else 'unnamed') + str((cnt + j) % len(shapes))
                add(make([lbl] + rest), key, out, None, f'trap:sk_{name}_{s}_other_{tag}')
            cnt += 1
            sh = (NAMED + UNNAMED)[cnt % 15]
            if k < 2: add(make([own_line, sh(qq, other, ovt)] + rest) if k % 2 else make([sh(qq, other, ovt), own_line] + rest),
                key, out, v0, f'both:sk_{name}_{s}_two_labels')
        # another thing's label, the asked thing's own value in a clause
        for ci, (cf, fn) in (enumerate(CLAUSE) if s == labs[0][0] else []):
            other = OWN[name][ci % len(OWN[name])]
            sh = (NAMED + UNNAMED)[ci % 15]
            L = [sh(qq, other, ovt)] + rest
            qq2 = fn(qn, asked, qq.lower() if qq not in ('Ka',) else qq, vt)
            add("\n".join(L + [qq2]), key, out, v0, f'both:sk_{name}_{s}_own_clause_{cf}')


# ------------------------------------------------------------------ owners of everyday words, every input of the answered skeletons
EVERY = ['the room', 'the tank', 'the standard', 'the cylinder', 'the freezer', 'the reservoir', 'the lab', 'the second sample',
         'the other beaker', 'the reference', 'the incubator', 'the surroundings']
SH2 = [('of', lambda q, o, v: f"{q} of {o}: {v}"), ('s', lambda q, o, v: f"{cap(o)}'s {q.lower()}: {v}"),
       ('in', lambda q, o, v: f"{q} in {o}: {v}"), ('at', lambda q, o, v: f"{q} at {o}: {v}"),
       ('paren', lambda q, o, v: f"{q} ({o}): {v}"), ('dash', lambda q, o, v: f"{cap(o)} — {q.lower()}: {v}")]
e = 0
for name, key, out, qn, asked, labs, fixed in SK:
    lines = [f"{qq} of {o}: {vt}" for s_, qq, o, vt, _, _ in labs] + fixed
    make = (lambda L: "\n".join(L + [qn])) if name != 'heat' else (lambda L: "\n".join([qn] + L))
    for s_, qq, o, vt, ovt, osi in labs:
        rest = [l for l in lines if not l.startswith(f"{qq} of {o}:")]
        for k in range(4):
            other = EVERY[e % len(EVERY)]; sn, sh = SH2[(e // 2) % len(SH2)]; e += 1
            add(make([sh(qq, other, ovt)] + rest), key, out, None, f'trap:ev_{name}_{s_}_{sn}')

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'reader_label_lines.jsonl'), 'w') as fh:
    for r in rows:
        fh.write(json.dumps(r, ensure_ascii=False) + '\n')
import collections
print(len(rows), collections.Counter(r['group'].split(':')[0] for r in rows))
