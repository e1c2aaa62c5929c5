"""The work of py_builtins_bench.cpp in CPython 3.11: run with python3.

Prints one line per benchmark: its name and the CPU time of one iteration in microseconds (compare
with the CPU column of Google Benchmark).
"""
from fractions import Fraction

from cpython_timing import print_cpu_times

FLOATS = [0.5, 2.25, 1.75, 3.0, 0.125, 4.5]
INTS = [7, 3, 11, 5, 2, 9]
MIXED = [3, 1.5, Fraction(1, 2), 2, 0.25]
FRACTIONS = [Fraction(1, 3), Fraction(1, 6), Fraction(1, 2)]
WORDS = ['Na', 'Cl', 'H', 'O']
TABLE = {'H': 1.008, 'O': 15.999, 'Na': 22.99, 'Cl': 35.45}
FORMULA = 'NaCl + H2O'
# Operands of the powers in variables, so that the compiler does not fold them into constants.
TEN, SEVEN, FIVE, MINUS_THREE, BASE, EXP = 10, 7, 5, -3, 1.0001, 2.5


def mix_round():
    sink = 0
    for lst in (FLOATS, INTS, MIXED):
        sink += bool(sum(lst))
        sink += bool(min(lst))
        sink += bool(max(lst))
        sink += len(sorted(lst))
    sink += bool(sum(FRACTIONS))
    sink += len(sorted(WORDS, reverse=True))
    sink += bool(TEN ** MINUS_THREE)
    sink += bool(SEVEN ** FIVE)
    sink += bool(BASE ** EXP)
    sink += bool(Fraction(2, 3) ** 3)
    sink += bool(abs(-2.5))
    sink += bool(round(2.675))
    sink += bool(int(7.9))
    sink += bool(int(' 1024 '))
    sink += bool(float('6.02214076e23'))
    sink += bool(Fraction('0.0821'))
    sink += 'Na' in TABLE
    sink += 'H2O' in FORMULA
    sink += 5.0 in INTS
    sink += bool(TABLE['Cl'])
    sink += bool(FLOATS[-1])
    sink += len(list(enumerate(WORDS)))
    sink += len(list(zip(WORDS, FLOATS)))
    return sink


def main():
    cases = [('BM_PyBuiltinsMix', mix_round), ('BM_PySumFloats', lambda: sum(FLOATS)),
             ('BM_PySortedMixed', lambda: sorted(MIXED)), ('BM_PyIntPow', lambda: SEVEN ** FIVE)]
    print_cpu_times(cases)


main()
