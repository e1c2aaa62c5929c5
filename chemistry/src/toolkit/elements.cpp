// Element data: standard atomic weights, the English names a user may type, the subscript-digit
// translation table and the bracket pairs; and the lookup of a typed element.
#include <string_view>

#include "toolkit/patterns_internal.hpp"
#include "toolkit/toolkit.hpp"

namespace chem {

namespace {
// One row of the weight table. The symbol becomes a dictionary key, so its case is what
// resolve_element matches, and a symbol must stand in one row only.
struct Weight {
  std::string_view symbol;
  double grams_per_mole;
};

// Atomic numbers 1 to 83 without Tc and Pm, then Th, Pa, U.
constexpr Weight kAtomicWeights[] = {
    {"H", 1.008},     {"He", 4.003},    {"Li", 6.941},    {"Be", 9.012},    {"B", 10.812},
    {"C", 12.011},    {"N", 14.007},    {"O", 15.999},    {"F", 18.998},    {"Ne", 20.18},
    {"Na", 22.99},    {"Mg", 24.305},   {"Al", 26.982},   {"Si", 28.086},   {"P", 30.974},
    {"S", 32.067},    {"Cl", 35.453},   {"Ar", 39.948},   {"K", 39.098},    {"Ca", 40.078},
    {"Sc", 44.956},   {"Ti", 47.867},   {"V", 50.944},    {"Cr", 51.996},   {"Mn", 54.938},
    {"Fe", 55.845},   {"Co", 58.933},   {"Ni", 58.693},   {"Cu", 63.546},   {"Zn", 65.39},
    {"Ga", 69.723},   {"Ge", 72.61},    {"As", 74.922},   {"Se", 78.96},    {"Br", 79.904},
    {"Kr", 83.8},     {"Rb", 85.468},   {"Sr", 87.62},    {"Y", 88.906},    {"Zr", 91.224},
    {"Nb", 92.906},   {"Mo", 95.94},    {"Ru", 101.07},   {"Rh", 102.906},  {"Pd", 106.42},
    {"Ag", 107.868},  {"Cd", 112.412},  {"In", 114.818},  {"Sn", 118.711},  {"Sb", 121.76},
    {"Te", 127.6},    {"I", 126.904},   {"Xe", 131.29},   {"Cs", 132.905},  {"Ba", 137.328},
    {"La", 138.906},  {"Ce", 140.116},  {"Pr", 140.908},  {"Nd", 144.24},   {"Sm", 150.36},
    {"Eu", 151.964},  {"Gd", 157.25},   {"Tb", 158.925},  {"Dy", 162.5},    {"Ho", 164.93},
    {"Er", 167.26},   {"Tm", 168.934},  {"Yb", 173.04},   {"Lu", 174.967},  {"Hf", 178.49},
    {"Ta", 180.948},  {"W", 183.84},    {"Re", 186.207},  {"Os", 190.23},   {"Ir", 192.217},
    {"Pt", 195.078},  {"Au", 196.967},  {"Hg", 200.59},   {"Tl", 204.383},  {"Pb", 207.2},
    {"Bi", 208.98},   {"Th", 232.038},  {"Pa", 231.036},  {"U", 238.029},
};

struct Name {
  std::string_view name;
  std::string_view symbol;
};

// Names are lower case because resolve_element lowers the typed text before looking here; a name
// entered with a capital would never be found. Two spellings may share a symbol, as aluminium and
// aluminum do. An element without a name here, such as Sc, is still reached by its symbol.
constexpr Name kElementNames[] = {
    {"hydrogen", "H"},   {"helium", "He"},    {"lithium", "Li"},    {"beryllium", "Be"},
    {"boron", "B"},      {"carbon", "C"},     {"nitrogen", "N"},    {"oxygen", "O"},
    {"fluorine", "F"},   {"neon", "Ne"},      {"sodium", "Na"},     {"magnesium", "Mg"},
    {"aluminium", "Al"}, {"aluminum", "Al"},  {"silicon", "Si"},    {"phosphorus", "P"},
    {"sulfur", "S"},     {"sulphur", "S"},    {"chlorine", "Cl"},   {"argon", "Ar"},
    {"potassium", "K"},  {"calcium", "Ca"},   {"titanium", "Ti"},   {"chromium", "Cr"},
    {"manganese", "Mn"}, {"iron", "Fe"},      {"cobalt", "Co"},     {"nickel", "Ni"},
    {"copper", "Cu"},    {"zinc", "Zn"},      {"bromine", "Br"},    {"silver", "Ag"},
    {"tin", "Sn"},       {"iodine", "I"},     {"barium", "Ba"},     {"platinum", "Pt"},
    {"gold", "Au"},      {"mercury", "Hg"},   {"lead", "Pb"},       {"uranium", "U"},
    {"cadmium", "Cd"},   {"strontium", "Sr"},
};

// Subscript digits U+2080..U+2089 and ASCII digits, as code points.
constexpr int kSubscriptZero = 0x2080;
constexpr int kAsciiZero = 0x30;
}  // namespace

PyResult init_atomic_weights() {
  std::vector<qv::PyDictEntry> entries;
  for (const auto& w : kAtomicWeights)
    entries.push_back({qv::py_str_new(w.symbol), PyValue::floating(w.grams_per_mole)});
  return qv::py_dict_new(std::move(entries));
}

PyResult init_element_names() {
  std::vector<qv::PyDictEntry> entries;
  for (const auto& n : kElementNames) entries.push_back({qv::py_str_new(n.name), qv::py_str_new(n.symbol)});
  return qv::py_dict_new(std::move(entries));
}

// Keys and values are integer code points, the form translate takes, not one-character strings.
// For d = 2 the entry maps 0x2082 to 0x32, so water typed with a subscript two reads as H2O.
PyResult init_subscript_digits() {
  std::vector<qv::PyDictEntry> entries;
  for (int d = 0; d < 10; ++d)
    entries.push_back({PyValue::integer(kSubscriptZero + d), PyValue::integer(kAsciiZero + d)});
  return qv::py_dict_new(std::move(entries));
}

PyResult init_closing_bracket() { return dict_of({{"(", ")"}, {"[", "]"}, {"{", "}"}}); }

// Turns typed text into a symbol of the weight table. Blanks around it are dropped, then it is
// tried as a symbol and after that as a name: ' Oxygen ' is no symbol, but its lower-case form is
// a name and gives 'O'.
Py resolve_element(const PyValue& typed) {
  Py arg = typed;
  if (!arg.is(PyKind::Str)) return value_error("an element is text, such as 'O' or 'oxygen'");
  Py s = arg.method("strip");
  Py weights = get_atomic_weights();
  // Symbols are matched in the case typed, so 'Co' is cobalt, while 'CO' and 'co' fail here and,
  // being no names either, end in the error below.
  if (PY_TRUE(in(s, weights))) return s;
  Py names = get_element_names();
  if (PY_TRUE(in(s.method("lower"), names))) return names[s.method("lower")];
  return value_error(fstr("'", arg, "' is not an element symbol or name"));
}

// Sums count times atomic weight, in g/mol: H 2 and O 1 give 2 * 1.008 + 15.999 = 18.015. Each
// symbol must be a key of the weight table, which has no Tc or Pm.
Py molar_mass_of(const Py& counts) {
  Py weights = get_atomic_weights();
  Py terms = list_of({});
  for (Py item : PY_TRY(iterate(counts.method("items")))) {
    auto [symbol, n] = PY_TRY(unpack<2>(item));
    PY_TRY(terms.method("append", n * weights[symbol]));
  }
  // fsum rounds once at the end, so the order of the elements does not alter the last digit.
  return fsum(terms);
}

}  // namespace chem
