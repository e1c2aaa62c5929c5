// The chemistry toolkit: the library the procedures call. Every function is script code (see
// toolkit/script.hpp): it takes script values, returns a value or an error, counts its steps in
// the thread's work budget and passes every error of what it calls through unchanged. Functions
// take `PyValue` arguments, so script code holding `Py` steps calls them as `call(f, args...)`.
#pragma once

#include <string>

#include "toolkit/closures.hpp"
#include "toolkit/composition.hpp"
#include "toolkit/constants.hpp"
#include "toolkit/equilibrium.hpp"
#include "toolkit/script.hpp"

namespace chem {

// ---------------------------------------------------------------------------------------------
// Input validators and the self-check residual

// None, or Value "{name} must be a positive number" for the first entry (in insertion order) that
// is not a finite bool, int, big int or float above 0.
Py require_positive_inputs(const PyValue& named);
// None, or Value "{name} must be a finite number" for the first entry that is not a finite number.
Py require_finite_inputs(const PyValue& named);
// |a - b| / max(|a|, |b|) of a = float(x), b = float(y); 0.0 when both are 0, NaN when either is
// NaN or infinite, so a check with a NaN side never passes.
Py relative_residual(const PyValue& x, const PyValue& y);

// ---------------------------------------------------------------------------------------------
// Element data (per-thread module constants)

PyResult init_atomic_weights();     // symbol -> standard atomic weight, g/mol (84 elements)
PyResult init_element_names();     // lower-case English name -> symbol (42 names)
PyResult init_subscript_digits();   // code point of a subscript digit -> code point of the digit
PyResult init_closing_bracket();    // "(" -> ")", "[" -> "]", "{" -> "}"
inline Py get_atomic_weights() { return module_constant<init_atomic_weights>(); }
inline Py get_element_names() { return module_constant<init_element_names>(); }
inline Py get_subscript_digits() { return module_constant<init_subscript_digits>(); }
inline Py get_closing_bracket() { return module_constant<init_closing_bracket>(); }

// The symbol of an element typed as its symbol (exact case) or its English name (any case), with
// surrounding white space; Value "'{}' is not an element symbol or name" otherwise.
Py resolve_element(const PyValue& typed);

// ---------------------------------------------------------------------------------------------
// Formula readers

// The lenient reader of the self-checks: never refuses text of its own accord; counts in
// first-seen order. Brackets nested deeper than kMaxLenientNesting fail with Unsupported.
inline constexpr int kMaxLenientNesting = 200;
Py parse_formula_lenient(const PyValue& formula);
// Molar mass in g/mol from the lenient reading (Key error for an unknown symbol).
Py formula_mass_check(const PyValue& formula);

// The strict reader of the compute steps: the counts of a neutral formula, or a Value error with
// a message for the user.
PyResult init_formula_token_re();
PyResult init_hydrate_split_re();
inline Py get_formula_token_re() { return module_constant<init_formula_token_re>(); }
inline Py get_hydrate_split_re() { return module_constant<init_hydrate_split_re>(); }
Py parse_formula(const PyValue& formula);
Py parse_formula_part(const PyValue& text);
// Molar mass in g/mol of the formula as parse_formula reads it (math.fsum of the terms).
Py formula_mass(const PyValue& formula);

// ---------------------------------------------------------------------------------------------
// Equations

PyResult init_state_symbol_re();
PyResult init_arrow_re();
inline Py get_state_symbol_re() { return module_constant<init_state_symbol_re>(); }
inline Py get_arrow_re() { return module_constant<init_arrow_re>(); }
// (reactant terms, product terms), each a list of (Fraction coefficient, species text) tuples.
Py parse_equation(const PyValue& equation);
// True when the coefficient-weighted element counts of both sides agree (lenient reader).
Py net_element_counts(const PyValue& coefficients, const PyValue& species, const PyValue& n_reactants);
// (coefficients, species, reactant count): the smallest positive whole numbers that balance the
// equation, by exact elimination.
Py balanced_equation(const PyValue& equation);
// The one-dimensional null space of the matrix (n columns), scaled to coprime positive ints.
Py balance_nullspace(const PyValue& matrix, const PyValue& n);
// "2 H2 + O2 -> 2 H2O".
Py format_equation(const PyValue& coefficients, const PyValue& species, const PyValue& n_reactants);

// A species name as typed, read the way the equation reader reads the equation: Unicode subscript
// digits as ASCII, state symbols such as (g) dropped, surrounding blanks stripped ("H₂(g) " is
// "H2"), and a hydrate separator written by hydrate_key. Anything but text is returned as it is.
Py species_name(const PyValue& name);
// A species text with each hydrate separator, blanks around it included, written as a middle dot
// ("CuSO4 . 5H2O" and "CuSO4*5H2O" are "CuSO4·5H2O"); anything but text as it is.
Py hydrate_key(const PyValue& text);
// The position of a species text among the equation's species, compared by hydrate_key, as both
// formula readers take the separators alike; Value "{name} does not appear in the equation" when
// none is it.
Py species_position(const PyValue& species, const PyValue& name);
// (position, is_reactant) of a species text by species_position.
Py species_index(const PyValue& species, const PyValue& n_reactants, const PyValue& name);
// (written coefficients as floats, species, reactant count) of an equation that conserves every
// element as written; Value "the equation as written is not balanced; balance it first" otherwise.
Py require_balanced(const PyValue& equation);
// The relative residual of the limiting-reagent product mass recomputed from the inputs.
Py limiting_reactant_check(const PyValue& inputs, const PyValue& outputs);

}  // namespace chem
