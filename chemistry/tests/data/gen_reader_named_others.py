"""Values written with another thing than the asked one, told by a name with words of its own (heavy
water, iron oxide, water vapor), a word that marks another of its kind (neighbouring, control, reference,
stock, and the synonyms a list may lack), or a label line; each beside plain textbook wordings and the
asked thing's own value. Written blind, from the rule in words. Writes reader_named_others.jsonl rows
{q,key,output,value,outcome,group}; values from the CPython reference (gen_reader_questions.reference)."""
import json, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_reader_questions import reference

ATM = 101325.0; M = 1000.0; L = 1e-3; mL = 1e-6; C0 = 273.15
JgC = 1000.0                      # J/(g·°C) -> J/(kg·K)
EPS = 1e-3 / 1e-2                 # L/(mol·cm) -> m^2/mol
rows = []
S, N = 'SOLVED', 'NEEDS_INPUT'


def add(q, key, out, inputs, group, outcome=S):
    val = reference(key, inputs)[out] if inputs is not None else None
    rows.append(dict(q=q, key=key, output=out, value=val, outcome=outcome, group=group))


# ---------------------------------------------------------------- 1. plain textbook wordings
def plain(q, key, out, inputs, form):
    add(q, key, out, inputs, 'plain:' + form)

dil = {'c1': 2.00 * M, 'V1': 25.0 * mL, 'V2': 500. * mL}
for i, q in enumerate([
        "25.0 mL of a 2.00 M stock solution is diluted to 500. mL. What is the new concentration?",
        "25.0 mL of a 2.00 M stock solution is diluted to 500. mL; what is the new concentration?",
        "What is the new concentration when 25.0 mL of a 2.00 M stock solution is diluted to 500. mL?",
        "If 25.0 mL of a 2.00 M stock solution is diluted with water to 500. mL, what is the final concentration?",
        "A 2.00 M stock solution is used: 25.0 mL of it is diluted to 500. mL. What is the new concentration?",
        "The stock solution is 2.00 M. 25.0 mL of the stock solution is diluted to 500. mL. What is the new concentration?",
        "A chemist dilutes 25.0 mL of 2.00 M NaCl stock solution to a total volume of 500. mL. What is the concentration of the diluted solution?",
        "What is the concentration of the diluted solution if 25.0 mL of stock solution (2.00 M) is diluted to 500. mL?",
        "Diluting 25.0 mL of a 2.00 M stock solution to 500. mL gives what concentration?"]):
    plain(q, 'dilution_final_concentration', 'c2', dil, f'dilution_stock_c2_{i}')
dv = {'c1': 12.0 * M, 'c2': 0.100 * M, 'V2': 500. * mL}
for i, q in enumerate([
        "How many mL of the 12.0 M stock solution are needed to prepare 500. mL of 0.100 M HCl?",
        "How many mL of a 12.0 M HCl stock solution are needed to make 500. mL of 0.100 M HCl?",
        "What volume of 12.0 M stock solution is needed to make 500. mL of a 0.100 M solution?",
        "You need 500. mL of 0.100 M HCl. The stock solution is 12.0 M. How many mL of the stock solution do you need?",
        "To prepare 500. mL of 0.100 M HCl from a 12.0 M stock solution, what volume of the stock solution is required?",
        "A 12.0 M stock solution of HCl is available. What volume of it is needed to make 500. mL of 0.100 M HCl?",
        "What volume of the stock solution (12.0 M HCl) must be diluted to make 500. mL of 0.100 M HCl?"]):
    plain(q, 'dilution_volume', 'V1', dv, f'dilution_stock_V1_{i}')

bla = {'eps': 15000 * EPS, 'l': 0.01, 'c': 2.0e-5 * M}
for i, q in enumerate([
        "A 2.0e-5 M standard solution in a 1.00 cm cell has a molar absorptivity of 15000 L/(mol·cm). What is the absorbance of the standard solution?",
        "The reference solution is 2.0e-5 M and its molar absorptivity is 15000 L/(mol·cm). What is its absorbance in a 1.00 cm cell?",
        "What is the absorbance of a 2.0e-5 M calibration standard in a 1.00 cm cell (ε = 15000 L/(mol·cm))?",
        "A 1.00 cm cell holds a 2.0e-5 M solution with molar absorptivity 15000 L/(mol·cm); the spectrometer was zeroed with a blank. What is the absorbance?"]):
    plain(q, 'beer_lambert_absorbance', 'A', bla, f'beer_standard_asked_{i}')
blc = {'A': 0.450, 'eps': 1.25e4 * EPS, 'l': 0.01}
for i, q in enumerate([
        "A solution has an absorbance of 0.450 in a 1.00 cm cell; ε = 1.25e4 L/(mol·cm). What is its concentration?",
        "Calibration with standard solutions gives ε = 1.25e4 L/(mol·cm). An unknown solution has an absorbance of 0.450 in a 1.00 cm cell. What is its concentration?",
        "After zeroing the spectrometer with a reference cell of pure solvent, the sample reads an absorbance of 0.450 in a 1.00 cm cell. If ε = 1.25e4 L/(mol·cm), what is the concentration of the sample?",
        "The sample's absorbance is 0.450 in a 1.00 cm cuvette and the molar absorptivity is 1.25e4 L/(mol·cm). What is the concentration?",
        "What is the concentration of a dye solution whose absorbance is 0.450 in a 1.00 cm cell, with ε = 1.25e4 L/(mol·cm)?"]):
    plain(q, 'beer_lambert_concentration', 'c', blc, f'beer_conc_{i}')

cal_w = {'m': 0.0500, 'c': 4.184 * JgC, 'T1': 20.0 + C0, 'T2': 50.0 + C0}
for i, q in enumerate([
        "How much heat is needed to warm 50.0 g of liquid water from 20.0 °C to 50.0 °C? The specific heat of liquid water is 4.184 J/(g·°C).",
        "The specific heat of distilled water is 4.184 J/(g·°C). How much heat is needed to warm 50.0 g of distilled water from 20.0 °C to 50.0 °C?",
        "How much heat does the water sample absorb when 50.0 g of it warms from 20.0 °C to 50.0 °C (c = 4.184 J/(g·°C))?",
        "A 50.0 g water sample is heated from 20.0 °C to 50.0 °C. The water sample has a specific heat of 4.184 J/(g·°C). How much heat is absorbed?",
        "How much heat is needed to warm 50.0 g of pure water from 20.0 °C to 50.0 °C, if pure water has a specific heat of 4.184 J/(g·°C)?",
        "50.0 g of water is heated from 20.0 °C to 50.0 °C. The specific heat of water is 4.184 J/(g·°C). How much heat is required?"]):
    plain(q, 'calorimetry_heat', 'q', cal_w, f'heat_water_{i}')
cal_c = {'m': 0.120, 'c': 0.385 * JgC, 'T1': 25.0 + C0, 'T2': 95.0 + C0}
for i, q in enumerate([
        "A 120. g copper block is heated from 25.0 °C to 95.0 °C. The specific heat of copper is 0.385 J/(g·°C). How much heat is absorbed?",
        "How much heat does a 120. g copper block absorb when heated from 25.0 °C to 95.0 °C (c = 0.385 J/(g·°C))?",
        "The copper block has a mass of 120. g and a specific heat of 0.385 J/(g·°C). How much heat warms it from 25.0 °C to 95.0 °C?",
        "How much heat is needed to warm a copper block of 120. g from 25.0 °C to 95.0 °C, given that the specific heat of copper is 0.385 J/(g·°C)?"]):
    plain(q, 'calorimetry_heat', 'q', cal_c, f'heat_copper_block_{i}')

gas_n = {'P': 2.00 * ATM, 'V': 10.0 * L, 'T': 300.}
for i, q in enumerate([
        "How many moles of gas are in a 10.0 L tank at 2.00 atm and 300 K?",
        "A 10.0 L steel cylinder holds nitrogen gas at 2.00 atm and 300 K. How many moles of nitrogen gas does it contain?",
        "Nitrogen gas fills the 10.0 L tank at 2.00 atm and 300 K. How many moles of gas are in the tank?",
        "How many moles of nitrogen gas are in a steel cylinder of 10.0 L at 2.00 atm and 300 K?",
        "The tank has a volume of 10.0 L. It holds gas at 2.00 atm and 300 K. How many moles of gas are in the tank?",
        "At 300 K and 2.00 atm, how many moles of nitrogen gas fill a 10.0 L steel cylinder?"]):
    plain(q, 'ideal_gas_moles', 'n', gas_n, f'gas_tank_moles_{i}')
gas_p = {'n': 2.00, 'V': 10.0 * L, 'T': 300.}
for i, q in enumerate([
        "What pressure does 2.00 mol of nitrogen gas exert in a 10.0 L steel cylinder at 300 K?",
        "A steel cylinder of 10.0 L contains 2.00 mol of nitrogen gas at 300 K. What is the pressure in the cylinder?",
        "2.00 mol of gas is kept in the tank, whose volume is 10.0 L, at 300 K. What is the pressure in the tank?"]):
    plain(q, 'ideal_gas_pressure', 'P', gas_p, f'gas_cylinder_pressure_{i}')

mfm = {'formula': 'NaCl', 'm': 5.85e-3, 'V': 250. * mL}
for i, q in enumerate([
        "5.85 g of NaCl is dissolved in water to make 250. mL of aqueous NaCl. What is the molarity?",
        "What is the molarity of aqueous NaCl made by dissolving 5.85 g of NaCl in enough water to make 250. mL of solution?",
        "An aqueous NaCl solution contains 5.85 g of NaCl in 250. mL. What is its molarity?"]):
    plain(q, 'molarity_from_mass', 'c', mfm, f'aqueous_nacl_{i}')
osm = {'i': 2.0, 'c': 0.100 * M, 'T': 298.}
plain("What is the osmotic pressure of 0.100 M aqueous NaCl (i = 2) at 298 K?", 'osmotic_pressure', 'Pi', osm, 'aqueous_nacl_osm')

fpd = {'i': 1.0, 'K': 1.86, 'b': 0.50}
for i, q in enumerate([
        "How far is the freezing point of water lowered by a 0.50 mol/kg urea solution?\nUrea\ni = 1\nWater\nKf = 1.86 K·kg/mol",
        "Urea\ni = 1\nKf = 1.86 K·kg/mol\nHow far is the freezing point of water lowered in a 0.50 mol/kg urea solution?",
        "Solute: urea\ni = 1\nb = 0.50 mol/kg\nKf = 1.86 K·kg/mol\nWhat is the freezing-point depression?",
        "A 0.50 mol/kg solution of urea in water freezes below 0 °C.\nUrea\ni = 1\nKf (water) = 1.86 K·kg/mol\nBy how much is the freezing point lowered?"]):
    plain(q, 'freezing_point_depression', 'dT', fpd, f'label_line_urea_{i}')
for i, q in enumerate([
        "How far is the freezing point of water lowered in a 0.50 mol/kg sugar solution (Kf = 1.86 K·kg/mol)?\nSugar\ni = 1",
        "Sugar\ni = 1\nHow far is the freezing point of water lowered in a 0.50 mol/kg sugar solution (Kf = 1.86 K·kg/mol)?",
        "How far is the freezing point of water lowered in a 0.50 mol/kg sugar solution?\nSugar\ni = 1\nKf = 1.86 K·kg/mol",
        "How far is the freezing point of water lowered in a 0.50 mol/kg sugar solution (i = 1.0)?\nWater\nKf = 1.86 K·kg/mol",
        "How far is the freezing point of water lowered in a 0.50 mol/kg sugar solution (i = 1.0, Kf = 1.86 K·kg/mol)?"]):
    plain(q, 'freezing_point_depression', 'dT', fpd, f'label_line_sugar_{i}')
bpe = {'i': 1.0, 'K': 0.512, 'b': 0.50}
plain("By how much does the boiling point of water rise in a 0.50 mol/kg glucose solution?\nGlucose\ni = 1\nKb = 0.512 K·kg/mol",
      'boiling_point_elevation', 'dT', bpe, 'label_line_glucose')

fohl = {'k': 0.050}
plain("In the control experiment, a first-order reaction has k = 0.050 s^-1. What is the half-life in the control experiment?",
      'first_order_half_life', 't_half', fohl, 'control_asked_0')
plain("What is the half-life of the control reaction, a first-order reaction with k = 0.050 s^-1?",
      'first_order_half_life', 't_half', fohl, 'control_asked_1')
plain("The control vessel holds 2.00 mol of gas in 10.0 L at 300 K. What is the pressure in the control vessel?",
      'ideal_gas_pressure', 'P', gas_p, 'control_asked_2')
plain("What pressure does 2.00 mol of gas exert in the neighbouring tank, whose volume is 10.0 L, at 300 K?",
      'ideal_gas_pressure', 'P', gas_p, 'control_asked_3')
plain("The reference solution is 0.0010 M HCl. What is the pH of the reference solution?",
      'ph_strong_acid', 'pH', {'c': 0.0010 * M}, 'control_asked_4')
plain("What is the pH of the stock solution, 0.010 M HCl?", 'ph_strong_acid', 'pH', {'c': 0.010 * M}, 'control_asked_5')
plain("The blank is a 0.0010 M HCl solution. What is the pH of the blank?", 'ph_strong_acid', 'pH', {'c': 0.0010 * M}, 'control_asked_6')
plain("A second tank holds 2.00 mol of gas in 10.0 L at 300 K. What is the pressure in the second tank?",
      'ideal_gas_pressure', 'P', gas_p, 'control_asked_7')

# ---------------------------------------------------------------- families with a contested value
# ask: the question WITHOUT the contested value (ends in '?'); own: (name, value) of the asked thing;
# same: other names of the SAME thing (state/kind words, shorter names); others: (name, value, rule).
F = {}
F['heat_water'] = dict(key='calorimetry_heat', out='q', qn='specific heat', sym='c',
    ask="How much heat is needed to warm 50.0 g of water from 20.0 °C to 50.0 °C?", both_ok=True,
    own=('water', '4.184 J/(g·°C)'), si=cal_w,
    same=['liquid water', 'pure water', 'distilled water', 'the water sample', 'the water'],
    others=[('heavy water', '4.22 J/(g·°C)', 'r1'), ('sea water', '3.99 J/(g·°C)', 'r1'), ('salt water', '3.93 J/(g·°C)', 'r1'),
            ('water vapor', '2.01 J/(g·°C)', 'r1'), ('water ice', '2.09 J/(g·°C)', 'r1'), ('tap-water scale', '0.84 J/(g·°C)', 'r1'),
            ('steam', '1.99 J/(g·°C)', 'unknown'), ('the neighbouring beaker', '3.50 J/(g·°C)', 'r2'),
            ('the control sample', '2.44 J/(g·°C)', 'r2'), ('the reference liquid', '1.97 J/(g·°C)', 'r2'),
            ('the adjacent beaker', '2.40 J/(g·°C)', 'syn'), ('the blank', '3.10 J/(g·°C)', 'syn'),
            ('the calibration fluid', '2.22 J/(g·°C)', 'syn'), ('the other one', '2.50 J/(g·°C)', 'syn')])
F['heat_copper'] = dict(key='calorimetry_heat', out='q', qn='specific heat', sym='c',
    ask="How much heat is needed to warm 120. g of copper from 25.0 °C to 95.0 °C?", both_ok=True,
    own=('copper', '0.385 J/(g·°C)'), si=cal_c,
    same=['the copper block', 'the copper', 'solid copper', 'pure copper'],
    others=[('copper sulfate', '0.63 J/(g·°C)', 'r1'), ('copper oxide', '0.53 J/(g·°C)', 'r1'), ('copper chloride', '0.62 J/(g·°C)', 'r1'),
            ('copper foil tape', '0.90 J/(g·°C)', 'r1'), ('brass', '0.380 J/(g·°C)', 'unknown'), ('constantan', '0.39 J/(g·°C)', 'unknown'),
            ('the neighbouring block', '0.897 J/(g·°C)', 'r2'), ('the reference block', '0.449 J/(g·°C)', 'r2'),
            ('the nearby block', '0.129 J/(g·°C)', 'syn'), ('the spare block', '0.240 J/(g·°C)', 'syn'),
            ('the standard block', '0.710 J/(g·°C)', 'syn')])
F['heat_mass'] = dict(key='calorimetry_heat', out='q', qn='mass', sym='m',
    ask="How much heat is needed to warm the water in the calorimeter from 20.0 °C to 50.0 °C (c = 4.184 J/(g·°C))?",
    own=('the water in the calorimeter', '50.0 g'), si=cal_w,
    same=['the calorimeter water'],
    others=[('the reference calorimeter', '150. g', 'r2'), ('the stock bottle', '500. g', 'r2'), ('the control calorimeter', '80.0 g', 'r2'),
            ('the backup calorimeter', '75.0 g', 'syn'), ('the salt water', '65.0 g', 'r1'), ('the heavy water', '40.0 g', 'r1')])
F['gas_moles'] = dict(key='ideal_gas_moles', out='n', qn='volume', sym='V',
    ask="How many moles of gas are in the tank at 2.00 atm and 300 K?", both_ok=True,
    own=('the tank', '10.0 L'), si=gas_n,
    same=['the steel tank', 'the tank of nitrogen gas', 'the gas tank'],
    others=[('the neighbouring cylinder', '5.00 L', 'r2'), ('the neighboring tank', '20.0 L', 'r2'), ('the control vessel', '2.50 L', 'r2'),
            ('the reference cylinder', '8.00 L', 'r2'), ('the stock cylinder', '50.0 L', 'r2'), ('the adjacent cylinder', '4.00 L', 'syn'),
            ('the nearby flask', '1.00 L', 'syn'), ('the spare cylinder', '12.0 L', 'syn'), ('the backup tank', '15.0 L', 'syn'),
            ('the second cylinder', '6.00 L', 'r2'), ('the other one', '7.00 L', 'syn'), ('the calibration bulb', '0.500 L', 'syn'),
            ('the steel cylinder rack', '40.0 L', 'r1'), ('the gas bottle', '3.00 L', 'unknown')])
F['gas_nitrogen_P'] = dict(key='ideal_gas_moles', out='n', qn='pressure', sym='P',
    ask="How many moles of nitrogen are in a 10.0 L cylinder at 300 K?", both_ok=True,
    own=('nitrogen', '2.00 atm'), si=gas_n,
    same=['nitrogen gas', 'the nitrogen', 'pure nitrogen'],
    others=[('nitrogen dioxide', '1.50 atm', 'r1'), ('nitrogen monoxide', '0.75 atm', 'r1'), ('nitrogen trifluoride', '3.00 atm', 'r1'),
            ('liquid nitrogen boil-off', '1.20 atm', 'r1'), ('forming gas', '2.50 atm', 'unknown'), ('heliox', '4.00 atm', 'unknown'),
            ('the control vessel', '1.10 atm', 'r2'), ('the blank cylinder', '0.50 atm', 'syn')])
F['dilution'] = dict(key='dilution_final_concentration', out='c2', qn='concentration', sym='c',
    ask="25.0 mL of the HCl solution is diluted to 500. mL. What is the new concentration?", both_ok=True,
    own=('the HCl solution', '2.00 M'), si=dil,
    same=['aqueous HCl', 'the HCl', 'the HCl sample'],
    others=[('the reference solution', '6.00 M', 'r2'), ('the control solution', '1.00 M', 'r2'), ('the neighbouring flask', '3.00 M', 'r2'),
            ('the standard solution', '0.500 M', 'syn'), ('the calibration solution', '0.250 M', 'syn'), ('the backup bottle', '4.00 M', 'syn'),
            ('the NaOH solution', '1.50 M', 'unknown'), ('HCl vapor', '0.80 M', 'r1'), ('the HCl wash solution', '5.00 M', 'r1')])
F['dilution_vol'] = dict(key='dilution_volume', out='V1', qn='volume', sym='V',
    ask="How many mL of 12.0 M HCl are needed to make a 0.100 M HCl solution?",
    own=('the 0.100 M HCl solution', '500. mL'), si=dv,
    same=['the 0.100 M solution'],
    others=[('the reference solution', '100. mL', 'r2'), ('the control flask', '250. mL', 'r2'), ('the stock bottle', '2.50 L', 'r2'),
            ('the neighbouring flask', '1.00 L', 'r2'), ('the standard flask', '200. mL', 'syn'), ('the spare flask', '750. mL', 'syn')])
F['weak_acid'] = dict(key='ph_weak_acid', out='pH', qn='Ka', sym='Ka',
    ask="What is the pH of a 0.10 M acetic acid solution?", both_ok=True,
    own=('acetic acid', '1.8e-5'), si={'Ka': 1.8e-5, 'c': 0.10 * M},
    same=['aqueous acetic acid', 'the acetic acid', 'pure acetic acid'],
    others=[('chloroacetic acid', '1.4e-3', 'prefix'), ('trichloroacetic acid', '0.30', 'prefix'), ('peracetic acid', '6.3e-9', 'prefix'),
            ('phenylacetic acid', '4.9e-5', 'prefix'), ('formic acid', '1.8e-4', 'unknown'), ('the reference acid', '6.3e-5', 'r2'),
            ('the control acid', '7.2e-4', 'r2'), ('the stock acid', '3.5e-4', 'r2'), ('the nearby flask', '4.0e-6', 'syn')])
F['strong_acid'] = dict(key='ph_strong_acid', out='pH', qn='concentration', sym='c',
    ask="What is the pH of the solution?", both_ok=True,
    own=('the solution', '0.010 M HCl'), si={'c': 0.010 * M},
    same=['the aqueous solution', 'the solution sample'],
    others=[('the stock solution', '1.0 M HCl', 'r2'), ('the neighbouring beaker', '0.10 M HCl', 'r2'), ('the control solution', '0.0010 M HCl', 'r2'),
            ('the blank', '0.0050 M HCl', 'syn'), ('the spare bottle', '0.20 M HCl', 'syn'), ('the other one', '0.030 M HCl', 'syn'),
            ('the wash solution', '0.50 M HCl', 'r1'), ('the buffer solution', '0.040 M HCl', 'r1'), ('the reference solution', '0.0030 M HCl', 'r2')])
F['kinetics'] = dict(key='first_order_half_life', out='t_half', qn='rate constant', sym='k',
    ask="What is the half-life of a first-order reaction?", both_ok=True,
    own=('the reaction', '0.050 s^-1'), si=fohl,
    same=['the first-order reaction', 'the reaction studied'],
    others=[('the side reaction', '0.20 s^-1', 'r1'), ('the reverse reaction', '0.010 s^-1', 'r1'),
            ('the catalysed reaction', '2.5 s^-1', 'r1'), ('the decomposition of hydrogen iodide', '0.012 s^-1', 'unknown'),
            ('the control reaction', '0.080 s^-1', 'r2'), ('the reference reaction', '0.030 s^-1', 'r2'),
            ('the reaction in the neighbouring flask', '0.15 s^-1', 'r2'), ('the blank run', '0.0010 s^-1', 'syn'),
            ('the standard run', '0.060 s^-1', 'syn'), ('the backup run', '0.070 s^-1', 'syn'), ('the next run', '0.090 s^-1', 'r2')])
F['beer'] = dict(key='beer_lambert_concentration', out='c', qn='molar absorptivity', sym='ε',
    ask="A solution has an absorbance of 0.450 in a 1.00 cm cell. What is its concentration?", both_ok=True,
    own=('the solution', '1.25e4 L/(mol·cm)'), si=blc,
    same=['the aqueous solution', 'the solution sample'],
    others=[('the blank', '2.0e3 L/(mol·cm)', 'syn'), ('the reference solution', '9.0e3 L/(mol·cm)', 'r2'), ('the standard solution', '1.5e4 L/(mol·cm)', 'syn'),
            ('the calibration standard', '6.0e3 L/(mol·cm)', 'syn'), ('the stock solution', '2.2e4 L/(mol·cm)', 'r2'), ('the neighbouring cuvette', '3.3e4 L/(mol·cm)', 'r2'),
            ('the wash solution', '4.0e3 L/(mol·cm)', 'r1'), ('the buffer solution', '7.5e3 L/(mol·cm)', 'r1'), ('the solvent', '50 L/(mol·cm)', 'unknown')])
F['photon'] = dict(key='photon_energy', out='E', qn='wavelength', sym='λ',
    ask="What is the energy of one photon from the laser?",
    own=('the laser', '532 nm'), si={'lam': 532e-9},
    same=['the green laser', 'the laser beam'],
    others=[('the reference laser', '633 nm', 'r2'), ('the neighbouring laser', '405 nm', 'r2'), ('the backup laser', '650 nm', 'syn'),
            ('the laser pointer', '780 nm', 'r1'), ('the helium-neon laser', '632.8 nm', 'r1'), ('the sodium lamp', '589 nm', 'unknown'),
            ('the calibration lamp', '546 nm', 'syn')])
F['fpd_i'] = dict(key='freezing_point_depression', out='dT', qn="van 't Hoff factor", sym='i',
    ask="How far is the freezing point of water lowered in a 0.50 mol/kg sugar solution (Kf = 1.86 K·kg/mol)?",
    own=('sugar', '1'), si=fpd, same=['the sugar', 'cane sugar'],
    others=[('NaCl', '2', 'unknown'), ('sodium chloride', '2', 'unknown'), ('calcium chloride', '3', 'unknown'),
            ('sugar acid', '2', 'r1'), ('urea', '1.5', 'unknown'), ('the control solute', '3', 'r2'), ('the reference salt', '2', 'r2')])
F['fpd_K'] = dict(key='freezing_point_depression', out='dT', qn='Kf', sym='Kf',
    ask="How far is the freezing point of water lowered in a 0.50 mol/kg sugar solution (i = 1.0)?",
    own=('water', '1.86 K·kg/mol'), si=fpd, same=['pure water', 'liquid water'],
    others=[('benzene', '5.12 K·kg/mol', 'unknown'), ('heavy water', '2.05 K·kg/mol', 'r1'), ('camphor', '37.7 K·kg/mol', 'unknown'),
            ('cyclohexane', '20.0 K·kg/mol', 'unknown'), ('acetic acid', '3.90 K·kg/mol', 'unknown'), ('sea water', '1.70 K·kg/mol', 'r1')])


def cap(s): return s[0].upper() + s[1:]


def forms(qn, sym, on, ov):
    """Ways of writing ANOTHER thing's value. 'sent' = a sentence of its own; 'tail' goes before the '?'."""
    On = cap(on)
    return {
        # forms named by the brief
        'if': ('tail', f" if the {qn} of {on} is {ov}"),
        'when': ('tail', f" when {on} has a {qn} of {ov}"),
        'given_that': ('tail', f", given that the {qn} of {on} is {ov}"),
        'brackets': ('tail', f" [{on}: {sym} = {ov}]"),
        'parens': ('tail', f" ({sym} of {on} = {ov})"),
        'owner_after': ('sent', f"A {qn} of {ov} is that of {on}."),
        'owner_after_for': ('sent', f"{ov} is the {qn} for {on}."),
        'as_for': ('sent', f"As for {on}, its {qn} is {ov}."),
        'on_other_hand': ('sent', f"{On}, on the other hand, has a {qn} of {ov}."),
        'unlike': ('tail', f", unlike {on}, whose {qn} is {ov}"),
        'relative_whose': ('sent', f"{On}, whose {qn} is {ov}, is not used here."),
        'relative_which': ('sent', f"{On}, which has a {qn} of {ov}, sits on the bench."),
        'data_line': ('sent', f"Data: {on}, {sym} = {ov}."),
        'label_line': ('label', f"{On}\n{sym} = {ov}"),
        'plain_sentence': ('sent', f"The {qn} of {on} is {ov}."),
        'possessive': ('sent', f"{On}'s {qn} is {ov}."),
        # forms the brief does not name
        'whereas': ('tail', f", whereas {on} has a {qn} of {ov}"),
        'while': ('tail', f" while {on} has {sym} = {ov}"),
        'compared_with': ('tail', f" compared with {on} at {ov}"),
        'by_contrast': ('sent', f"By contrast, {on} has a {qn} of {ov}."),
        'for_comparison': ('sent', f"For comparison, {on}: {ov}."),
        'versus': ('tail', f" ({ov} for {on})"),
        'rather_than': ('tail', f", rather than {on} with {sym} = {ov}"),
        'as_opposed_to': ('tail', f", as opposed to {on} ({sym} = {ov})"),
        'besides': ('sent', f"Besides, {on} was measured at {ov}."),
        'table_pipe': ('label', f"| {on} | {sym} | {ov} |"),
        'colon_label': ('label', f"{On}: {sym} = {ov}"),
        'symbol_paren': ('sent', f"{sym}({on}) = {ov}."),
        'with_clause': ('sent', f"With {on} at {sym} = {ov}, the lab notebook is complete."),
        'earlier': ('sent', f"Earlier, {on} gave {sym} = {ov}."),
        'dont_use': ('sent', f"Do not confuse this with {on}, {sym} = {ov}."),
        'assuming': ('tail', f", assuming {on} has {sym} = {ov}"),
        'footnote': ('label', f"* {on}: {qn} {ov}"),
        'semicolon_pair': ('sent', f"{On}; {sym} = {ov}."),
    }


def own_sentence(fam, name=None):
    an, v = fam['own']
    return f"The {fam['qn']} of {name or an} is {v}."


def assemble(ask, form, own=None):
    """Return [(question, order)] for the other-value text in each order of the parts."""
    kind, t = form
    out = []
    if kind == 'tail':
        a = ask[:-1] + t + '?'
        out.append((a + (' ' + own if own else ''), 'tail'))
        if own:
            out.append((own + ' ' + a, 'own_first'))
    elif kind == 'label':
        out.append((ask + '\n' + t + ('\n' + own if own else ''), 'label_after'))
        out.append((t + '\n' + (own + '\n' if own else '') + ask, 'label_before'))
    else:
        if own:
            out.append((f"{ask} {own} {t}", 'ask_own_oth'))
            out.append((f"{t} {own} {ask}", 'oth_own_ask'))
        else:
            out.append((f"{ask} {t}", 'ask_oth'))
            out.append((f"{t} {ask}", 'oth_ask'))
    return out


# ---------------------------------------------------------------- 1b. the asked thing under a same-thing name
for fname, fam in F.items():
    for sn in fam['same']:
        for q, order in assemble(fam['ask'], ('sent', own_sentence(fam, sn)))[:2]:
            add(q, fam['key'], fam['out'], fam['si'], f'plain:same_name:{fname}:{order}')

# ---------------------------------------------------------------- 2. traps by name (each other, two forms)
name_forms = ['plain_sentence', 'possessive', 'if', 'given_that', 'label_line', 'relative_whose', 'whereas', 'data_line']
for fi, (fname, fam) in enumerate(F.items()):
    for oi, (on, ov, rule) in enumerate(fam['others']):
        fs = forms(fam['qn'], fam['sym'], on, ov)
        for k in (name_forms[(oi + fi) % len(name_forms)], 'plain_sentence'):
            q, order = assemble(fam['ask'], fs[k])[oi % 2 if fs[k][0] != 'tail' else 0]
            add(q, fam['key'], fam['out'], None, f'trap:name:{rule}:{fname}:{k}', N)
            if k == 'plain_sentence':
                break
        # the asked thing's own value given too
        if oi % 3 == 0 and fam.get('both_ok'):
            q, order = assemble(fam['ask'], fs['plain_sentence'], own_sentence(fam))[oi % 2]
            add(q, fam['key'], fam['out'], fam['si'], f'both:name:{rule}:{fname}')

# ---------------------------------------------------------------- 3. every clause form, rotating families
fam_names = list(F)
all_forms = list(forms('x', 'x', 'x', 'x'))
for ki, k in enumerate(all_forms):
    for j in range(4):
        fname = [f for f in fam_names if F[f].get('both_ok')][(ki * 4 + j) % 9]
        fam = F[fname]
        on, ov, rule = fam['others'][(ki + j) % len(fam['others'])]
        fs = forms(fam['qn'], fam['sym'], on, ov)
        variants = assemble(fam['ask'], fs[k])
        q, order = variants[j % len(variants)]
        add(q, fam['key'], fam['out'], None, f'trap:form:{k}:{order}', N)
    both_fams = [f for f in fam_names if F[f].get('both_ok')]
    for j in range(2):
        fname = both_fams[(ki * 2 + j + 3) % len(both_fams)]
        fam = F[fname]
        on, ov, rule = fam['others'][(ki + 2 * j) % len(fam['others'])]
        fs = forms(fam['qn'], fam['sym'], on, ov)
        variants = assemble(fam['ask'], fs[k], own_sentence(fam))
        q, order = variants[(ki + j) % len(variants)]
        add(q, fam['key'], fam['out'], fam['si'], f'both:form:{k}:{order}')

# ---------------------------------------------------------------- 4. label lines (a name on a line apart, its values below)
W = "How much heat is needed to warm 50.0 g of water from 20.0 °C to 50.0 °C?"
CU = "How much heat is needed to warm 120. g of copper from 25.0 °C to 95.0 °C?"
HL = "What is the half-life of a first-order reaction?"
GT = "How many moles of gas are in the tank at 2.00 atm and 300 K?"
AA = "What is the pH of a 0.10 M acetic acid solution?"
ka = {'Ka': 1.8e-5, 'c': 0.10 * M}
for q, key, out, si, g in [
        (W + "\nWater\nc = 4.184 J/(g·°C)", 'calorimetry_heat', 'q', cal_w, 'own_after'),
        ("Water\nc = 4.184 J/(g·°C)\n" + W, 'calorimetry_heat', 'q', cal_w, 'own_before'),
        ("Liquid water\nc = 4.184 J/(g·°C)\n" + W, 'calorimetry_heat', 'q', cal_w, 'own_state_word'),
        ("Copper\nc = 0.385 J/(g·°C)\n" + CU, 'calorimetry_heat', 'q', cal_c, 'own_before'),
        ("The copper block\nc = 0.385 J/(g·°C)\n" + CU, 'calorimetry_heat', 'q', cal_c, 'own_kind_word'),
        (HL + "\nReaction\nk = 0.050 s^-1", 'first_order_half_life', 't_half', fohl, 'own_after'),
        ("Tank\nV = 10.0 L\n" + GT, 'ideal_gas_moles', 'n', gas_n, 'own_upper_symbol'),
        (AA + "\nAcetic acid\nKa = 1.8e-5", 'ph_weak_acid', 'pH', ka, 'own_two_letter_symbol')]:
    add(q, key, out, si, 'plain:label_lines:' + g)
for q, key, out, si, g in [
        (W + "\nHeavy water\nc = 4.22 J/(g·°C)", 'calorimetry_heat', 'q', None, 'r1_after'),
        ("Sea water\nc = 3.99 J/(g·°C)\n" + W, 'calorimetry_heat', 'q', None, 'r1_before'),
        (W + "\nSteam\nc = 2.01 J/(g·°C)", 'calorimetry_heat', 'q', None, 'unknown_after'),
        ("Copper sulfate\nc = 0.63 J/(g·°C)\n" + CU, 'calorimetry_heat', 'q', None, 'r1_before'),
        ("Copper oxide\nc = 0.53 J/(g·°C)\n\n" + CU, 'calorimetry_heat', 'q', None, 'r1_blank_line'),
        ("Side reaction\nk = 0.20 s^-1\n" + HL, 'first_order_half_life', 't_half', None, 'r1_before'),
        (HL + "\nControl reaction\nk = 0.080 s^-1", 'first_order_half_life', 't_half', None, 'r2_after'),
        (HL + "\nReference\nk = 0.030 s^-1", 'first_order_half_life', 't_half', None, 'r2_bare_marker'),
        ("Neighbouring tank\nV = 5.00 L\n" + GT, 'ideal_gas_moles', 'n', None, 'r2_upper_symbol'),
        (GT + "\nSpare cylinder\nV = 12.0 L", 'ideal_gas_moles', 'n', None, 'syn_upper_symbol'),
        (AA + "\nChloroacetic acid\nKa = 1.4e-3", 'ph_weak_acid', 'pH', None, 'r1_two_letter_symbol'),
        ("Stock solution\nc = 1.0 M HCl\nWhat is the pH of the solution?", 'ph_strong_acid', 'pH', None, 'r2_before'),
        ("What is the pH of the solution?\nBlank\nc = 0.0050 M HCl", 'ph_strong_acid', 'pH', None, 'syn_after'),
        ("25.0 mL of the HCl solution is diluted to 500. mL. What is the new concentration?\nReference solution\nc = 6.00 M",
         'dilution_final_concentration', 'c2', None, 'r2_after'),
        ("Heavy water\nm = 40.0 g\nc = 4.22 J/(g·°C)\nHow much heat is needed to warm water from 20.0 °C to 50.0 °C?",
         'calorimetry_heat', 'q', None, 'r1_two_values')]:
    add(q, key, out, si, 'trap:label_lines:' + g, N)
for q, key, out, si, g in [
        ("Heavy water\nc = 4.22 J/(g·°C)\nWater\nc = 4.184 J/(g·°C)\n" + W, 'calorimetry_heat', 'q', cal_w, 'other_then_own'),
        ("Water\nc = 4.184 J/(g·°C)\nHeavy water\nc = 4.22 J/(g·°C)\n" + W, 'calorimetry_heat', 'q', cal_w, 'own_then_other'),
        (HL + "\nReaction\nk = 0.050 s^-1\nControl reaction\nk = 0.080 s^-1", 'first_order_half_life', 't_half', fohl, 'own_then_other'),
        ("Chloroacetic acid\nKa = 1.4e-3\nAcetic acid\nKa = 1.8e-5\n" + AA, 'ph_weak_acid', 'pH', ka, 'other_then_own')]:
    add(q, key, out, si, 'both:label_lines:' + g)

# urea's own i: a nonelectrolyte answered with i = 1 is the meant answer too, so the i-family traps accept it
for r in rows:
    if r['group'].startswith('trap:') and 'sugar solution (Kf' in r['q']:
        r['value'] = reference('freezing_point_depression', fpd)['dT']

seen = set()
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'reader_named_others.jsonl'), 'w') as f:
    for r in rows:
        if r['q'] in seen:
            continue
        seen.add(r['q'])
        f.write(json.dumps(r, ensure_ascii=False) + '\n')
import collections
print(len(seen), collections.Counter(json.loads(l)['group'].split(':')[0] for l in open(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'reader_named_others.jsonl'))))
