"""The work of pyfmt_math_bench.cpp in CPython 3.11: run with python3.

Prints one line per benchmark: its name and the CPU time of one iteration in microseconds (compare
with the CPU column of Google Benchmark). CPython 3.11 cannot format a Fraction by a spec; that
benchmark formats the Fractions' nearest doubles instead.
"""
import math
from fractions import Fraction

from cpython_timing import print_cpu_times

FLOATS = [0.5, 2.25e-7, 1234.5678, -3.0, 6.02214076e23, 0.1]
FLOAT_SPECS = ['', '.4g', '.2f', '.3e', '>10.3f', ',.2f']
INTS = [7, -1234567, 255]
INT_SPECS = ['', 'd', ',', '#x', '>8', '.2f']
FRACTIONS = [Fraction(1, 3), Fraction(-22, 7), Fraction(12345, 8)]
FRACTION_SPECS = ['.3f', '.6f', '.4g']
X = 2.5
Q = Fraction(-7, 2)
BIG = 10**400
NAMES = [math.sqrt, math.log10, math.exp, math.sin, math.gamma, math.lgamma, math.floor]


def format_all(values, specs):
    sink = 0
    for v in values:
        for s in specs:
            sink += len(format(v, s))
    return sink


def math_calls():
    sink = 0.0
    for f in NAMES:
        sink += 1 if f(X) else 0
    sink += math.floor(Q)
    sink += math.log(BIG)
    return sink


def main():
    float_fractions = [float(q) for q in FRACTIONS]
    cases = [('BM_FormatFloats', lambda: format_all(FLOATS, FLOAT_SPECS)),
             ('BM_FormatInts', lambda: format_all(INTS, INT_SPECS)),
             ('BM_FormatFractions', lambda: format_all(float_fractions, FRACTION_SPECS)),
             ('BM_MathCalls', math_calls)]
    print_cpu_times(cases)


main()
