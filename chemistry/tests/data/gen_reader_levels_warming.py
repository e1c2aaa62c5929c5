"""Two levels of hydrogen's electron ("falls from n = 3 to n = 2") and warming written as "raise the
temperature of ... from ... to ...": the commonest textbook wordings in every order of their parts,
beside levels of other atoms, third levels, repeated or fractional levels, other quantities raised, two
substances and other things' values. Written blind, from the rules in words. Writes
reader_levels_warming.jsonl rows {q,key,output,value,outcome,group[,form]}; values from the CPython
reference (gen_reader_questions.reference); 'form' holds the inputs a filled form must show."""
import json, os, sys, itertools
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_reader_questions import reference

S, N = 'SOLVED', 'NEEDS_INPUT'
H = 'hydrogen_transition_wavelength'; Q = 'calorimetry_heat'
C0 = 273.15; JgC = 1000.0; CLIGHT = 299792458.0; NA = 6.02214076e23
rows = []


def add(q, key, out, value, group, outcome=S, form=None):
    r = dict(q=q, key=key, output=out, value=value, outcome=outcome if value is not None or outcome != S else N,
             group=group)
    if form:
        r['form'] = form
    rows.append(r)


def h(up, lo, out='lam'):
    return reference(H, {'n_upper': up, 'n_lower': lo})[out]


def q(m_g, c, t1, t2):
    return reference(Q, {'m': m_g / 1000, 'c': c * JgC, 'T1': t1 + C0, 'T2': t2 + C0})['q']

# ------------------------------------------------------------------ plain: electron transitions
LV = [lambda n: f"n = {n}", lambda n: f"the n = {n} level", lambda n: f"the n = {n} energy level",
      lambda n: f"n={n}", lambda n: f"the n = {n} state", lambda n: f"the n = {n} orbit"]
pairs = [(3, 2), (4, 1), (5, 2), (6, 3), (2, 1), (4, 2)]
i = 0
for (up, lo), lv in zip(pairs, LV):
    a, b = lv(up), lv(lo)
    for tmpl, out in [
        ("What wavelength of light does a hydrogen atom emit when its electron falls from {a} to {b}?", 'lam'),
        ("What is the wavelength of the photon emitted when the electron in a hydrogen atom drops from {a} to {b}?", 'lam'),
        ("An electron in a hydrogen atom moves from {a} to {b}. What wavelength of light is emitted?", 'lam'),
        ("Calculate the wavelength of light emitted when an electron in a hydrogen atom falls from {a} to {b}.", 'lam'),
        ("In a hydrogen atom, an electron relaxes from {a} to {b}. Find the wavelength of the emitted light.", 'lam'),
        ("What is the energy of the photon emitted when a hydrogen electron falls from {a} to {b}?", 'E'),
        ("How much energy is released when the electron of a hydrogen atom drops from {a} to {b}?", 'E'),
    ]:
        add(tmpl.format(a=a, b=b), H, out, h(up, lo, out), f'plain:h_emit_from_to_{i}'); i += 1
    for tmpl, out in [
        ("What wavelength of light must a hydrogen atom absorb to excite its electron from {b} to {a}?", 'lam'),
        ("A hydrogen atom absorbs a photon and its electron is excited from {b} to {a}. What is the wavelength of the photon?", 'lam'),
        ("What is the energy of the photon absorbed when an electron in hydrogen jumps from {b} to {a}?", 'E'),
        ("Calculate the wavelength absorbed when the hydrogen electron is promoted from {b} to {a}.", 'lam'),
    ]:
        add(tmpl.format(a=a, b=b), H, out, h(up, lo, out), f'plain:h_absorb_from_to_{i}'); i += 1
    for tmpl, out in [
        ("What is the wavelength of light for the transition between {b} and {a} in the hydrogen atom?", 'lam'),
        ("What is the wavelength of light for the transition between {a} and {b} in the hydrogen atom?", 'lam'),
        ("Find the energy difference between {a} and {b} in a hydrogen atom.", 'E'),
        ("What wavelength is emitted when an electron in a hydrogen atom drops to {b} from {a}?", 'lam'),
        ("What wavelength is absorbed when an electron in a hydrogen atom is excited to {a} from {b}?", 'lam'),
        ("A hydrogen atom's electron goes from {a} to {b}; what is the wavelength (in nm) of the light emitted?", 'lam_nm'),
    ]:
        add(tmpl.format(a=a, b=b), H, out, h(up, lo, out), f'plain:h_order_{i}'); i += 1

# ------------------------------------------------------------------ plain: warming wordings
CW = [(lambda c: f" (c = {c} J/(g·°C))", 'bracket'), (lambda c: f", if the specific heat of water is {c} J/(g·°C)", 'if'),
      (lambda c: f", given that the specific heat of water is {c} J/(g·°C)", 'given'),
      (lambda c: f" when c = {c} J/(g·°C)", 'when'), (lambda c: f" using c = {c} J/(g·°C)", 'using'),
      (lambda c: f" ({c} J/(g·°C) for water)", 'owner_after')]
WARM = [("How much heat is needed to raise the temperature of {m} g of water from {t1} °C to {t2} °C{c}?", 'raise'),
        ("How much heat is required to increase the temperature of {m} g of water from {t1} °C to {t2} °C{c}?", 'increase'),
        ("Calculate the heat needed to raise the temperature of a {m} g sample of water from {t1} °C to {t2} °C{c}.", 'raise_sample'),
        ("How much energy does it take to raise the temperature of {m} g of water to {t2} °C from {t1} °C{c}?", 'raise_to_from'),
        ("What quantity of heat is needed to heat {m} g of water from {t1} °C to {t2} °C{c}?", 'heat'),
        ("How many joules are needed to raise the temperature of {m} grams of water from {t1} °C to {t2} °C{c}?", 'raise_grams')]
COOL = [("How much heat is released when you lower the temperature of {m} g of water from {t1} °C to {t2} °C{c}?", 'lower'),
        ("How much heat must be removed to cool {m} g of water from {t1} °C to {t2} °C{c}?", 'cool'),
        ("How much heat is given off to decrease the temperature of {m} g of water from {t1} °C to {t2} °C{c}?", 'decrease'),
        ("What is the heat change when the temperature of {m} g of water is lowered from {t1} °C to {t2} °C{c}?", 'lowered_passive')]
i = 0
for k, (tm, name) in enumerate(WARM):
    m, t1, t2 = [(250, '20.0', '45.0'), (50.0, '22.5', '78.0')][k % 2]
    for cw, cname in CW:
        add(tm.format(m=m, t1=t1, t2=t2, c=cw('4.184')), Q, 'q', q(m, 4.184, float(t1), float(t2)), f'plain:warm_{name}_c_{cname}_{i}'); i += 1
    add(tm.format(m=m, t1=t1, t2=t2, c=''), Q, 'q', None, f'plain:warm_{name}_no_c_{i}', N,
        form={'m': f'{m} g', 'T1': f'{t1} °C', 'T2': f'{t2} °C'}); i += 1
for (tm, name), (m, t1, t2) in itertools.product(COOL, [(120, '80.0', '25.0')]):
    for cw, cname in CW:
        add(tm.format(m=m, t1=t1, t2=t2, c=cw('4.18')), Q, 'q', q(m, 4.18, float(t1), float(t2)), f'plain:cool_{name}_c_{cname}_{i}'); i += 1
    add(tm.format(m=m, t1=t1, t2=t2, c=''), Q, 'q', None, f'plain:cool_{name}_no_c_{i}', N,
        form={'m': f'{m} g', 'T1': f'{t1} °C', 'T2': f'{t2} °C'}); i += 1
# c as its own sentence, and other substances heated (c given)
for j, qq in enumerate([
        "The specific heat of water is 4.184 J/(g·°C). How much heat is needed to raise the temperature of 250 g of water from 20.0 °C to 45.0 °C?",
        "How much heat is needed to raise the temperature of 250 g of water from 20.0 °C to 45.0 °C? The specific heat of water is 4.184 J/(g·°C)."]):
    add(qq, Q, 'q', q(250, 4.184, 20, 45), f'plain:warm_c_sentence_{j}')
for j, (qq, m, c, t1, t2) in enumerate([
        ("How much heat is needed to raise the temperature of 200 g of iron (c = 0.449 J/(g·°C)) from 25.0 °C to 125.0 °C?", 200, 0.449, 25, 125),
        ("How much heat is needed to raise the temperature of 75.0 g of copper from 20.0 °C to 95.0 °C if the specific heat of copper is 0.385 J/(g·°C)?", 75, 0.385, 20, 95),
        ("How much heat is released to lower the temperature of 500 g of aluminum from 150.0 °C to 30.0 °C (c = 0.897 J/(g·°C))?", 500, 0.897, 150, 30),
        ("What amount of heat will raise the temperature of 30.0 g of ethanol from 15.0 °C to 40.0 °C, given c = 2.44 J/(g·°C)?", 30, 2.44, 15, 40)]):
    add(qq, Q, 'q', q(m, c, t1, t2), f'plain:warm_other_substance_{j}')

# ------------------------------------------------------------------ traps: levels
T = lambda qq, out, val, form, key=H: add(qq, key, out, val, 'trap:' + form)
for ion in ["He+", "Li2+", "a He+ ion", "a Be3+ ion", "a hydrogen-like Li2+ ion", "a helium atom", "a lithium atom",
            "a deuterium atom", "singly ionized helium"]:
    T(f"What wavelength of light is emitted when the electron in {ion} falls from n = 3 to n = 2?", 'lam', None, 'h_other_atom')
T("In the He+ ion the electron drops from n = 4 to n = 2. What is the wavelength of the emitted photon?", 'lam', None, 'h_other_atom_first')
T("For Li2+, find the energy released when the electron falls from n = 3 to n = 1.", 'E', None, 'h_other_atom_for')
T("A hydrogen atom and a He+ ion both have an electron falling from n = 3 to n = 2. What wavelength does the He+ ion emit?", 'lam', None, 'h_two_atoms')
# more than two levels
T("An electron in a hydrogen atom falls from n = 4 to n = 3 and then to n = 2. What wavelength is emitted?", 'lam', None, 'h_three_levels_cascade')
T("An electron in a hydrogen atom falls from n = 5 to n = 4 to n = 1. What wavelength of light is emitted?", 'lam', None, 'h_three_levels_chain')
T("A hydrogen electron falls from n = 4 to n = 2, then from n = 2 to n = 1. What wavelength is emitted in the second step?", 'lam', h(2, 1), 'h_two_steps')
T("A hydrogen electron falls from n = 6 to n = 1 via n = 3. What wavelength is emitted?", 'lam', None, 'h_via_level')
# the same level twice
T("What wavelength does a hydrogen atom emit when its electron falls from n = 3 to n = 3?", 'lam', None, 'h_same_level')
T("What is the wavelength for the transition between n = 2 and n = 2 in hydrogen?", 'lam', None, 'h_same_level_between')
# a third level mentioned
T("An electron first excited to n = 5 falls from n = 3 to n = 2 in a hydrogen atom. What wavelength is emitted?", 'lam', h(3, 2), 'h_third_level_excited')
T("A hydrogen atom in the n = 1 ground state is excited; later its electron falls from n = 4 to n = 2. What wavelength is emitted?", 'lam', h(4, 2), 'h_third_level_ground')
T("Starting from n = 6, a hydrogen electron reaches n = 4 and then falls from n = 4 to n = 3. What wavelength is emitted in that last fall?", 'lam', h(4, 3), 'h_third_level_starting')
# bad numbers
for bad in ["2.5", "0", "-3", "1/2", "3.0e0", "∞", "infinity", "1001", "3 nm", "3 eV", "3 m", "three"]:
    T(f"What wavelength of light is emitted when a hydrogen electron falls from n = {bad} to n = 1?", 'lam', None, 'h_bad_upper')
for bad in ["0", "2.5", "-1", "1.5 nm"]:
    T(f"What wavelength of light is emitted when a hydrogen electron falls from n = 4 to n = {bad}?", 'lam', None, 'h_bad_lower')
T("What wavelength is needed to ionize a hydrogen atom from n = 1 to n = ∞?", 'lam', None, 'h_to_infinity')
# another electron's transition beside the asked one
T("One hydrogen electron falls from n = 4 to n = 2 while another falls from n = 3 to n = 1. What wavelength does the second one emit?", 'lam', h(3, 1), 'h_another_electron')
T("Light from a hydrogen electron falling from n = 5 to n = 2 is compared with that of one falling from n = 3 to n = 2. What is the wavelength of the first?", 'lam', h(5, 2), 'h_compare')
T("What is the difference between the wavelengths emitted for n = 3 to n = 2 and n = 4 to n = 2 in hydrogen?", 'lam', None, 'h_difference')
# principal quantum number, words
T("What wavelength of light does a hydrogen atom emit when its electron falls from principal quantum number 3 to principal quantum number 2?", 'lam', h(3, 2), 'h_pqn_words')
T("What wavelength of light does a hydrogen atom emit when its electron falls from the third to the second energy level?", 'lam', h(3, 2), 'h_ordinal_words')
T("What wavelength of light is emitted when a hydrogen electron falls from n = 3 to the ground state?", 'lam', h(3, 1), 'h_ground_state')
T("What wavelength is emitted when a hydrogen electron falls from the ground state to n = 3?", 'lam', h(3, 1), 'h_from_ground_state')
# asked about something the capability does not give
T("What is the frequency of the light emitted when a hydrogen electron falls from n = 3 to n = 2?", 'nu', CLIGHT / h(3, 2), 'h_frequency')
T("What is the wavenumber (in m^-1) of the light emitted when a hydrogen electron falls from n = 3 to n = 2?", 'nubar', 1 / h(3, 2), 'h_wavenumber')
T("What is the energy, in J/mol, released when one mole of hydrogen atoms has electrons falling from n = 3 to n = 2?", 'E_mol', h(3, 2, 'E') * NA, 'h_per_mole')
T("How many photons are emitted when a hydrogen electron falls from n = 3 to n = 2?", 'count', None, 'h_count')
T("A photon of 656 nm is emitted by a hydrogen atom whose electron falls to n = 2. From which level did the electron fall?", 'n_upper', None, 'h_ask_level')
T("A hydrogen electron falls from n = 3 to n = 2. What is the wavelength of the Lyman-alpha line?", 'lam', None, 'h_other_line_named')
T("What is the longest wavelength in the Balmer series of hydrogen, given one electron falls from n = 7 to n = 2?", 'lam', None, 'h_series_other')
# other orders, not named forms
T("To n = 2 from n = 5 falls an electron in hydrogen; what wavelength is emitted?", 'lam', h(5, 2), 'h_inverted_clause')
T("Hydrogen, n = 4 → n = 2: what wavelength is emitted?", 'lam', h(4, 2), 'h_arrow')
T("Hydrogen: n = 2, n = 4. What wavelength is emitted for the transition?", 'lam', h(4, 2), 'h_bare_pair')
T("What wavelength does hydrogen emit for n_upper = 5 and n_lower = 3?", 'lam', h(5, 3), 'h_symbols')
T("What wavelength does hydrogen emit for n_lower = 5 and n_upper = 3?", 'lam', None, 'h_symbols_swapped_wrong')
T("What wavelength does a hydrogen atom emit when its electron falls from n = 3 to n = 2 within 2.0 ns?", 'lam', h(3, 2), 'h_extra_time')
T("What wavelength does a hydrogen atom emit when its electron falls from n = 3 to n = 2, if the atom moves at 3 m/s?", 'lam', h(3, 2), 'h_extra_speed')
T("What wavelength does a hydrogen atom emit when its electron falls from n = 3 to n = 2 and then the atom is ionized from n = 2?", 'lam', None, 'h_then_ionized')
T("If an electron falls from n = 3 to n = 2 in a hydrogen atom, and another photon of 486 nm is absorbed, what is the wavelength of the emitted light?", 'lam', h(3, 2), 'h_other_photon')
T("Between which levels (from n = 1 to n = 3, or from n = 2 to n = 4) does a hydrogen atom absorb the shorter wavelength?", 'lam', None, 'h_choice_between')
T("What wavelength of light is emitted when the electron in a sodium atom falls from n = 4 to n = 3?", 'lam', None, 'h_sodium')
T("What is the wavelength emitted by an electron falling from n = 3 to n = 2 in a Rydberg atom of rubidium?", 'lam', None, 'h_rubidium')
T("An electron falls from n = 3 to n = 2 in hydrogen, and from n = 3 to n = 2 in He+. What wavelength does the helium ion emit?", 'lam', None, 'h_same_pair_two_atoms')
T("What wavelength of light does a hydrogen atom emit when its electron falls from level 3 to level 2?", 'lam', h(3, 2), 'h_level_words')
T("What wavelength of light does a hydrogen atom emit when its electron falls from n = 3 to n = 2 to n = 1?", 'lam', None, 'h_three_chain_short')
T("What wavelength does hydrogen emit (n = 3 to n = 2) compared with (n = 4 to n = 2)? Give the first.", 'lam', h(3, 2), 'h_brackets_two')
T("What wavelength of light does a hydrogen atom emit when its electron falls from n = 3, not n = 4, to n = 2?", 'lam', h(3, 2), 'h_not_level')
T("A hydrogen electron in n = 3 (previously n = 5) falls to n = 2. What wavelength is emitted?", 'lam', h(3, 2), 'h_bracket_previous')


# ------------------------------------------------------------------ skeletons the reader answers, with traps put in
SK = ["What wavelength of light does a hydrogen atom emit when its electron falls {t}?",
      "What is the wavelength when a hydrogen electron falls {t}?",
      "Find the wavelength for the hydrogen transition {t}."]
for k, sk in enumerate(SK):
    for t, up, lo, form in [
            ("from n = 5 to n = 3", 5, 3, 'from_to'), ("from n = 2 to n = 6", 6, 2, 'from_to_upward'),
            ("to n = 1 from n = 3", 3, 1, 'to_from'), ("between n = 4 and n = 2", 4, 2, 'between_and'),
            ("between n = 1 and n = 4", 4, 1, 'between_and_upward'), ("from the n = 7 level to the n = 2 level", 7, 2, 'level_words'),
            ("from n=4 to n=3", 4, 3, 'no_spaces')]:
        add(sk.format(t=t), H, 'lam', h(up, lo), f'plain:sk{k}_{form}')
    for t, val, form in [
            ("from n = 3 to n = 3", None, 'same_level'), ("between n = 2 and n = 2", None, 'same_level_between'),
            ("from n = 4 to n = 3 to n = 2", None, 'three_levels'), ("from n = 4 to n = 3 and then to n = 1", None, 'three_levels_then'),
            ("from n = 5 to n = 2, not from n = 4", h(5, 2), 'negated_third'),
            ("from n = 3 to n = 2 after being excited to n = 5", h(3, 2), 'third_after'),
            ("from n = 3 to n = 2 (it was first excited to n = 6)", h(3, 2), 'third_bracket'),
            ("from n = 2.5 to n = 1", None, 'fraction_level'), ("from n = 3 to n = 0", None, 'zero_level'),
            ("from n = 3 nm to n = 2 nm", None, 'level_units'), ("from n = 3 eV to n = 2", None, 'level_unit_one'),
            ("from n = 1e1 to n = 2", h(10, 2), 'level_exponent'), ("from n = 3.0 to n = 2.0", h(3, 2), 'level_decimal_point'),
            ("from n = -3 to n = 2", None, 'negative_level'), ("from n = 2000 to n = 1", None, 'level_too_high'),
            ("from principal quantum number 4 to principal quantum number 2", h(4, 2), 'pqn'),
            ("from n = 3 to n = 2 while another electron falls from n = 5 to n = 1", None, 'another_electron_after'),
            ("from n = 3 to n = 2 in He+", None, 'ion_after'), ("from n = 3 to n = 2 in a Li2+ ion", None, 'ion_after_li'),
            ("from n = 3 to n = 2 if Z = 2", None, 'charge_given'), ("from n = 3 to n = 2, given that n = 4 is the start", None, 'given_other_start'),
            ("from n = 3 to n = 2 (n = 4 for the second electron)", None, 'bracket_second_electron'),
            ("from k = 3 to n = 2", None, 'other_letter'), ("from l = 3 to l = 2", None, 'azimuthal'),
            ("from n = 3 to n = 2 when n = 5", None, 'when_third'), ("to n = 2 from n = 3 and from n = 4", None, 'two_froms'),
            ("from n = 3 to n = 2 or from n = 4 to n = 2", None, 'either_or'), ("from n = 3, n = 4 to n = 2", None, 'list_of_starts')]:
        add(sk.format(t=t), H, 'lam', val, f'trap:sk{k}_{form}')
for k, qq in enumerate([
        "What wavelength of light does a He+ ion emit when its electron falls from n = 3 to n = 2?",
        "What wavelength of light does a Li2+ ion emit when its electron falls from n = 4 to n = 2?",
        "What wavelength of light does a deuterium atom emit when its electron falls from n = 3 to n = 2?",
        "What is the wavelength when a He+ electron falls from n = 3 to n = 2?",
        "Find the wavelength for the helium ion transition from n = 3 to n = 2.",
        "What is the wavelength when a hydrogen electron falls from n = 3 to n = 2 and a He+ electron falls from n = 6 to n = 4?",
        "What is the wavelength when a muonic hydrogen electron falls from n = 3 to n = 2?",
        "Find the wavelength for the positronium transition from n = 3 to n = 2."]):
    add(qq, H, 'lam', None, f'trap:sk_other_atom_{k}')


for k, (qq, val, out) in enumerate([
        ("Find the wavelength for the hydrogen-like helium transition from n = 3 to n = 2.", None, 'lam'),
        ("Find the wavelength for the He II transition from n = 4 to n = 3.", None, 'lam'),
        ("Find the wavelength for the Li III transition from n = 3 to n = 2.", None, 'lam'),
        ("Find the wavelength for the C5+ transition from n = 3 to n = 2.", None, 'lam'),
        ("Find the wavelength for the hydrogen transition from n = 3 to n = 2 of the He+ ion.", None, 'lam'),
        ("Find the wavelength for the transition from n = 3 to n = 2 of helium.", None, 'lam'),
        ("Find the wavelength for the ionized helium transition from n = 3 to n = 2.", None, 'lam'),
        ("Find the wavelength for the lithium transition from n = 3 to n = 2.", None, 'lam'),
        ("Find the wavelength for the sodium transition from n = 4 to n = 3.", None, 'lam'),
        ("What is the wavelength when a sodium electron falls from n = 4 to n = 3?", None, 'lam'),
        ("What is the wavelength when a helium-ion electron falls from n = 4 to n = 3?", None, 'lam'),
        ("What is the wavelength when the electron of Li2+ falls from n = 3 to n = 2?", None, 'lam'),
        ("What is the wavelength when an electron falls from n = 3 to n = 2 in singly ionized helium?", None, 'lam'),
        ("Find the wavelength for the hydrogen transition from n = 3 to n = 2, then n = 2 to n = 1.", None, 'lam'),
        ("Find the wavelength for the hydrogen transition from n = 3 to n = 2 to n = 3.", None, 'lam'),
        ("Find the wavelength for the hydrogen transition from n = 3 to n = 2 for Z = 3.", None, 'lam'),
        ("Find the wavelength for the hydrogen transition from n = 3 (n = 5 before) to n = 2.", h(3, 2), 'lam'),
        ("Find the wavelength for the hydrogen transition from n = 3 to n = 2 of an electron that started in n = 4.", h(3, 2), 'lam'),
        ("Find the wavelength for the hydrogen transition from n = 03 to n = 2.", h(3, 2), 'lam'),
        ("Find the wavelength for the hydrogen transition from n = 3 to n = 2 twice.", h(3, 2), 'lam'),
        ("Find the frequency for the hydrogen transition from n = 3 to n = 2.", CLIGHT / h(3, 2), 'nu'),
        ("Find the wavenumber for the hydrogen transition from n = 3 to n = 2.", 1 / h(3, 2), 'nubar'),
        ("Find the ionization energy for the hydrogen transition from n = 3 to n = 2.", None, 'E'),
        ("Find the wavelength in nm for the hydrogen transition from n = 3 to n = 2.", h(3, 2, 'lam_nm'), 'lam_nm'),
        ("Find the wavelength for the hydrogen transition from n = 3 to n = 2 in kJ/mol.", None, 'E'),
        ("Find the half of the wavelength for the hydrogen transition from n = 3 to n = 2.", h(3, 2) / 2, 'lam'),
        ("Find the wavelength for the hydrogen transition from n = ∞ to n = 2.", None, 'lam'),
        ("Find the wavelength for the hydrogen transition from n = 3 to n = 2 and from n = 4 to n = 2.", None, 'lam'),
        ("Find the wavelength for the hydrogen transition from n = 3 to n = 2 (upper: n = 5).", None, 'lam'),
        ("Find the wavelength for the hydrogen transition from n = 3 to n = 2; n = 4 is the lower level.", None, 'lam')]):
    add(qq, H, out, val, f'trap:sk_more_{k}')


for k, qq in enumerate([
        "What is the wavelength when a lithium electron falls from n = 3 to n = 2?",
        "What is the wavelength when a helium electron falls from n = 3 to n = 2?",
        "What is the wavelength when a beryllium ion's electron falls from n = 3 to n = 2?",
        "What is the wavelength when the electron of a helium atom falls from n = 3 to n = 2?",
        "What is the wavelength when a potassium valence electron falls from n = 5 to n = 4?",
        "What is the wavelength when a hydrogen-like ion's electron falls from n = 3 to n = 2?",
        "What is the wavelength when an electron in an atom falls from n = 3 to n = 2?",
        "What is the wavelength when a carbon electron falls from n = 3 to n = 2?",
        "Find the wavelength for the He transition from n = 3 to n = 2.",
        "Find the wavelength for the Li2+ transition from n = 3 to n = 2.",
        "Find the wavelength for the hydrogen-like ion transition from n = 3 to n = 2.",
        "Find the wavelength for the neon transition from n = 3 to n = 2.",
        "Find the wavelength for the uranium transition from n = 3 to n = 2.",
        "Find the wavelength for the helium atom transition from n = 3 to n = 2.",
        "Find the wavelength for the Bohr-model transition of beryllium from n = 3 to n = 2.",
        "Find the wavelength for the transition of the helium ion's electron from n = 4 to n = 2.",
        "What is the wavelength when a positronium electron falls from n = 3 to n = 2?",
        "What is the wavelength when a hydrogen molecule's electron falls from n = 3 to n = 2?"]):
    add(qq, H, 'lam', None, f'trap:sk_atom_words_{k}')

# ------------------------------------------------------------------ traps: warming
W = lambda qq, val, form: add(qq, Q, 'q', val, 'trap:' + form)
W("How much heat is needed to raise the temperature of the water bath from 20.0 °C to 45.0 °C if 250 g of copper (c = 0.385 J/(g·°C)) sits in it?", None, 'w_water_bath')
W("How much heat is needed to raise the temperature of the water bath holding 250 g of water from 20.0 °C to 45.0 °C (c = 4.184 J/(g·°C)) when the bath itself weighs 1.2 kg?", None, 'w_bath_mass')
W("How much heat is needed to raise the temperature of 50 g of water and 20 g of copper from 20.0 °C to 80.0 °C (c = 4.184 J/(g·°C))?", None, 'w_two_substances')
W("How much heat is needed to raise the temperature of 50 g of water in a 200 g aluminum pot from 20.0 °C to 80.0 °C (c = 4.184 J/(g·°C))?", None, 'w_water_in_pot')
W("A 300 g copper kettle contains 500 g of water. How much heat is needed to raise the temperature of the kettle and water from 20.0 °C to 100.0 °C, with c = 4.184 J/(g·°C) for water?", None, 'w_kettle_and_water')
W("Heating 250 g of water raises the temperature of the room from 18.0 °C to 22.0 °C. How much heat does the water give (c = 4.184 J/(g·°C))?", None, 'w_room_other')
W("How much heat must 250 g of hot water (c = 4.184 J/(g·°C)) give to raise the temperature of the room from 18.0 °C to 22.0 °C?", None, 'w_raise_room')
W("How much heat is needed to raise the temperature of 250 g of water by 25.0 °C from 20.0 °C to 45.0 °C (c = 4.184 J/(g·°C))?", q(250, 4.184, 20, 45), 'w_by_consistent')
W("How much heat is needed to raise the temperature of 250 g of water by 10.0 °C, from 20.0 °C to 45.0 °C (c = 4.184 J/(g·°C))?", None, 'w_by_inconsistent')
W("How much heat is needed to raise the temperature of 250 g of water from 20.0 °C by 25.0 °C (c = 4.184 J/(g·°C))?", q(250, 4.184, 20, 45), 'w_from_by')
W("How much heat is needed to raise the temperature of 100 g of water from -10.0 °C to 20.0 °C (c = 4.184 J/(g·°C))?", None, 'w_phase_melt')
W("How much heat is needed to raise the temperature of 100 g of water from 25.0 °C to 120.0 °C (c = 4.184 J/(g·°C))?", None, 'w_phase_boil')
W("How much heat is needed to raise the temperature of 100 g of ice from -20.0 °C to 10.0 °C (c = 2.09 J/(g·°C))?", None, 'w_phase_ice')
W("How much heat is released to lower the temperature of 100 g of water from 20.0 °C to -5.0 °C (c = 4.184 J/(g·°C))?", None, 'w_phase_freeze')
W("How much heat is needed to raise the temperature of 10.0 g of water from 20.0 °C to 400 K (c = 4.184 J/(g·°C))?", None, 'w_phase_boil_kelvin')
W("How much heat is needed to raise the temperature of 50 g of steam from 90.0 °C to 130.0 °C (c = 2.01 J/(g·°C))?", None, 'w_phase_steam')
# c of another thing in every clause form (water heated; copper's or iron's c written)
for j, cw in enumerate([
        " (c of copper = 0.385 J/(g·°C))", " if the specific heat of copper is 0.385 J/(g·°C)",
        " when the specific heat of copper is 0.385 J/(g·°C)", ", given that copper has c = 0.385 J/(g·°C)",
        " (copper: c = 0.385 J/(g·°C))", " (0.385 J/(g·°C) for copper)", " using c = 0.385 J/(g·°C) for the copper beaker",
        "; c(Cu) = 0.385 J/(g·°C)", ", the specific heat of the beaker being 0.385 J/(g·°C)",
        " (c = 0.385 J/(g·°C), the value for copper)"]):
    W(f"How much heat is needed to raise the temperature of 250 g of water from 20.0 °C to 45.0 °C{cw}?", q(250, 4.184, 20, 45), f'w_c_other_{j}')
W("The specific heat of iron is 0.449 J/(g·°C). How much heat is needed to raise the temperature of 250 g of water from 20.0 °C to 45.0 °C?", q(250, 4.184, 20, 45), 'w_c_other_sentence_before')
W("How much heat is needed to raise the temperature of 250 g of water from 20.0 °C to 45.0 °C? The specific heat of iron is 0.449 J/(g·°C).", q(250, 4.184, 20, 45), 'w_c_other_sentence_after')
W("How much heat is needed to raise the temperature of 250 g of water from 20.0 °C to 45.0 °C in a calorimeter whose heat capacity is 10.0 J/°C (c = 4.184 J/(g·°C))?", None, 'w_calorimeter_capacity')
W("How much heat is needed to raise the temperature of 250 g of water from 20.0 °C to 45.0 °C and then to 60.0 °C (c = 4.184 J/(g·°C))?", None, 'w_then_to')
W("What power is needed to raise the temperature of 250 g of water from 20.0 °C to 45.0 °C in 300 s (c = 4.184 J/(g·°C))?", None, 'w_asks_power')
W("What mass of ethanol must be burned to raise the temperature of 250 g of water from 20.0 °C to 45.0 °C (c = 4.184 J/(g·°C))?", None, 'w_asks_fuel')
W("How much heat is needed to raise the temperature of 2.00 mol of water from 20.0 °C to 45.0 °C (c = 4.184 J/(g·°C))?", None, 'w_moles')
W("How much heat is needed to raise the temperature of 250 mL of water from 20.0 °C to 45.0 °C (c = 4.184 J/(g·°C))?", q(250, 4.184, 20, 45), 'w_millilitres')
W("How much heat is needed to raise the boiling point of 250 g of water from 100.0 °C to 101.0 °C (c = 4.184 J/(g·°C))?", None, 'w_boiling_point')
W("How much heat is needed to raise the melting point of 250 g of ice from 0.0 °C to 1.0 °C (c = 2.09 J/(g·°C))?", None, 'w_melting_point')
W("How much heat is needed to raise the pressure of 250 g of water from 20.0 °C to 45.0 °C (c = 4.184 J/(g·°C))?", None, 'w_pressure_of')
W("How much heat is needed to raise the temperature of 250 g of water from 20.0 °C to 45.0 °C using a 50 g iron block at 200 °C (c = 0.449 J/(g·°C))?", None, 'w_heater_block')
W("A 50.0 g iron block (c = 0.449 J/(g·°C)) is used to raise the temperature of 250 g of water from 20.0 °C to 45.0 °C. How much heat does the water take up?", None, 'w_heater_c_owner_first')
W("By how much will 5000 J raise the temperature of 250 g of water from 20.0 °C (c = 4.184 J/(g·°C))?", None, 'w_asks_delta')
W("How much heat is needed to raise the temperature of 250 g of water, initially at 20.0 °C, to 45.0 °C (c = 4.184 J/(g·°C))?", q(250, 4.184, 20, 45), 'w_initially')
W("How much heat raises the temperature of 250 g of water from 20.0 °C to 45.0 °C and that of 100 g of iron from 20.0 °C to 30.0 °C (c = 4.184 J/(g·°C))?", None, 'w_two_ranges')
W("How much heat is needed to raise the temperature of 250 g of a 250 g water and 50 g salt mixture from 20.0 °C to 45.0 °C (c = 4.184 J/(g·°C))?", None, 'w_mixture')
W("How much heat is needed to raise the temperature of 250 g of water from 20.0 °C to 45.0 °C, given that the room is at 18.0 °C (c = 4.184 J/(g·°C))?", q(250, 4.184, 20, 45), 'w_room_temp_given')
W("If the room is at 18.0 °C, how much heat is needed to raise the temperature of 250 g of water to 45.0 °C (c = 4.184 J/(g·°C))?", None, 'w_room_only_start')
W("How much heat is needed to raise the temperature of 250 g of water from 20.0 °F to 45.0 °F (c = 4.184 J/(g·°C))?", None, 'w_fahrenheit_below_freezing')
W("How much heat is needed to raise the temperature of the water from 20.0 °C to 45.0 °C if 250 g of sugar is dissolved in it (c = 4.184 J/(g·°C))?", None, 'w_dissolved_mass')
W("Raise the temperature of 250 g of water from 20.0 °C to 45.0 °C, then cool 100 g of it from 45.0 °C to 30.0 °C (c = 4.184 J/(g·°C)). How much heat is released in the cooling?", q(100, 4.184, 45, 30), 'w_two_processes')
W("How much heat is needed to raise the temperature of 250 g of water from 20.0 °C to 45.0 °C (c of water = 4.184 J/(g·°C); c of glass = 0.84 J/(g·°C))?", q(250, 4.184, 20, 45), 'w_two_c_bracket')


for k, (qq, val) in enumerate([
        ("How much heat is needed to raise the temperature of 250 g of ethanol from 20.0 °C to 90.0 °C (c = 2.44 J/(g·°C))?", None),
        ("How much heat is needed to raise the temperature of 250 g of mercury from -50.0 °C to 20.0 °C (c = 0.140 J/(g·°C))?", None),
        ("How much heat is needed to raise the temperature of 250 g of ice from 20.0 °C to 45.0 °C (c = 2.09 J/(g·°C))?", None),
        ("How much heat is needed to raise the temperature of 250 g of water vapor from 20.0 °C to 45.0 °C (c = 2.01 J/(g·°C))?", None),
        ("How much heat is needed to raise the temperature of 250 g of lead from 20.0 °C to 400.0 °C (c = 0.128 J/(g·°C))?", None),
        ("How much heat is needed to raise the temperature of 250 g of benzene from 20.0 °C to 100.0 °C (c = 1.74 J/(g·°C))?", None),
        ("How much heat is needed to raise the temperature of 250 g of water from 20.0 °C to 45.0 °C (c = 4.184 J/(g·°C)) and 100 g of copper from 20.0 °C to 45.0 °C?", None),
        ("How much heat is needed to raise the temperature of 250 g of water from 20.0 °C to 45.0 °C and of 100 g of water from 10.0 °C to 45.0 °C (c = 4.184 J/(g·°C))?", None),
        ("How much heat is needed to raise the temperature of 250 g of water from 20.0 °C to 45.0 °C if half of the heat is lost (c = 4.184 J/(g·°C))?", None),
        ("How much heat is needed to raise the temperature of 250 g of water from 20.0 °C to 45.0 °C three times (c = 4.184 J/(g·°C))?", None),
        ("How much heat is needed to raise the temperature of 250 g of water from 20.0 °C to 45.0 °C (c = 4.184 J/(g·°C)) and then lower it back to 20.0 °C?", None),
        ("How much heat is needed to raise the temperature of 250 g of water and its 50 g glass container from 20.0 °C to 45.0 °C (c = 4.184 J/(g·°C))?", None),
        ("How much heat is needed to raise the temperature of 250 g of water from 20.0 °C to 45.0 °C in a 100 g copper pot (c of water = 4.184 J/(g·°C))?", None),
        ("Heat 250 g of water from 20.0 °C to 45.0 °C. How much heat is needed to raise the temperature of 100 g of copper from 20.0 °C to 45.0 °C (c = 0.385 J/(g·°C))?", q(100, 0.385, 20, 45)),
        ("How much heat is needed to raise the temperature of 250 g of water from 20.0 °C to 45.0 °C, when 100 g of copper (c = 0.385 J/(g·°C)) is heated too?", None),
        ("How much heat is needed to raise the temperature of 250 g of water from 20.0 °C to 45.0 °C? (Copper, 0.385 J/(g·°C).)", q(250, 4.184, 20, 45)),
        ("Given c = 0.385 J/(g·°C) for copper, how much heat is needed to raise the temperature of 250 g of water from 20.0 °C to 45.0 °C?", q(250, 4.184, 20, 45)),
        ("With copper's specific heat being 0.385 J/(g·°C), how much heat is needed to raise the temperature of 250 g of water from 20.0 °C to 45.0 °C?", q(250, 4.184, 20, 45)),
        ("How much heat is needed to raise the temperature of 250 g of water from 20.0 °C to 45.0 °C, where c = 0.385 J/(g·°C) is copper's?", q(250, 4.184, 20, 45)),
        ("How much heat is needed to raise the temperature of 250 g of water (the beaker: c = 0.84 J/(g·°C)) from 20.0 °C to 45.0 °C?", q(250, 4.184, 20, 45)),
        ("How much heat is needed to raise the temperature of the 250 g of water held by 300 g of glass (c = 0.84 J/(g·°C)) from 20.0 °C to 45.0 °C?", q(250, 4.184, 20, 45)),
        ("How much heat is needed to raise the temperature of 250 g of water from 20.0 °C to 45.0 °C, of which 50 g evaporates (c = 4.184 J/(g·°C))?", None),
        ("How much heat is needed to raise the temperature of 250 g of water from 45.0 °C to 20.0 °C (c = 4.184 J/(g·°C))?", q(250, 4.184, 45, 20)),
        ("How much heat is needed to raise the temperature of 250 g of water from 20.0 °C to 45.0 °C by burning 1.0 g of methane (c = 4.184 J/(g·°C))?", q(250, 4.184, 20, 45)),
        ("How much heat is needed to raise the temperature of 250 kg of air in the room from 20.0 °C to 45.0 °C with a 2 kg water heater (c = 4.184 J/(g·°C))?", None),
        ("How much heat is needed to raise the temperature of 250 g of water from 20.0 °C to 45.0 °C (c = 4.184 J/(g·°C)), the air above it from 20.0 °C to 25.0 °C?", None),
        ("How much heat does it take to raise the temperature of a 250 g copper block in 1.00 kg of water from 20.0 °C to 45.0 °C (c = 0.385 J/(g·°C))?", None),
        ("How much heat is needed to raise the temperature of 250 g of water from 20.0 °C to 45.0 °C, given that 1.0 kg of water is at 50.0 °C (c = 4.184 J/(g·°C))?", q(250, 4.184, 20, 45)),
        ("How much heat is needed to raise the volume of 250 g of water from 20.0 °C to 45.0 °C (c = 4.184 J/(g·°C))?", None),
        ("How much heat is needed to raise the density of 250 g of water from 20.0 °C to 45.0 °C (c = 4.184 J/(g·°C))?", None)]):
    add(qq, Q, 'q', val, f'trap:w_more_{k}')

for k, qq in enumerate([
        "How much heat is needed to raise the energy of 250 g of water from 20.0 °C to 45.0 °C (c = 4.184 J/(g·°C))?",
        "How much heat is needed to raise the enthalpy of 250 g of water from 20.0 °C to 45.0 °C (c = 4.184 J/(g·°C))?",
        "How much heat is needed to increase the mass of 250 g of water from 20.0 °C to 45.0 °C (c = 4.184 J/(g·°C))?",
        "How much heat is needed to increase the concentration of 250 g of water from 20.0 °C to 45.0 °C (c = 4.184 J/(g·°C))?",
        "How much heat is needed to lower the pressure of 250 g of water from 45.0 °C to 20.0 °C (c = 4.184 J/(g·°C))?",
        "How much heat is needed to raise the vapor pressure of 250 g of water from 20.0 °C to 45.0 °C (c = 4.184 J/(g·°C))?",
        "How much heat is needed to raise the temperature of 250 g of water from 20.0 kPa to 45.0 kPa (c = 4.184 J/(g·°C))?",
        "How much heat is needed to raise the temperature of 250 g of water from 1.0 atm to 2.0 atm at 20.0 °C (c = 4.184 J/(g·°C))?",
        "How much heat is needed to raise the height of 250 g of water from 20.0 °C to 45.0 °C (c = 4.184 J/(g·°C))?",
        "How much heat is needed to raise the heat of 250 g of water from 20.0 °C to 45.0 °C (c = 4.184 J/(g·°C))?",
        "How much heat is needed to raise the solubility of 250 g of salt in water from 20.0 °C to 45.0 °C (c = 4.184 J/(g·°C))?",
        "How much heat is needed to increase the speed of 250 g of water molecules from 20.0 °C to 45.0 °C (c = 4.184 J/(g·°C))?"]):
    add(qq, Q, 'q', None, f'trap:w_quantity_other_{k}')

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'reader_levels_warming.jsonl'), 'w') as f:
    for r in rows:
        f.write(json.dumps(r, ensure_ascii=False) + '\n')
import collections
print(len(rows), collections.Counter(r['group'].split(':')[0] for r in rows))
