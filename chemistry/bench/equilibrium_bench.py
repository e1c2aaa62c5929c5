"""The work of equilibrium_bench.cpp in CPython 3.11: run with python3.

The root search, charge balance, ICE steps and percent-composition reader are the plain Python renderings
that the table generators of chemistry/tests/data share (procedure_reference.py).

Prints one line per benchmark: its name and the CPU time of one iteration in microseconds (compare
with the CPU column of Google Benchmark).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "data"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "qv-engine", "bench"))
from cpython_timing import print_cpu_times  # noqa: E402
from gen_toolkit_numeric import bisect_root  # noqa: E402
from procedure_reference import ice_extent_bounds, ice_residual, parse_percentages, solve_charge_balance  # noqa: E402

KW = 1e-14
ORGANIC_ELEMENTS = {"C", "H", "N", "O", "S", "P", "F", "Cl", "Br", "I", "Si", "B"}


def ice_search():
    nus, c0s = [-1.0, -3.0, 2.0], [1.0, 3.0, 0.0]
    lo, hi = ice_extent_bounds(nus, c0s)
    lnK = math.log(0.5)
    return bisect_root(lambda x: ice_residual(nus, c0s, x) - lnK, lo, hi, 400)


def main():
    cases = [('BM_ChemConstantRead', lambda: KW), ('BM_ChemSetConstantRead', lambda: ORGANIC_ELEMENTS),
             ('BM_ChemChargeBalance', lambda: solve_charge_balance(1.8e-5, 0.1)),
             ('BM_ChemIceSearch', ice_search),
             ('BM_ChemParsePercentages', lambda: parse_percentages("C 40.0, H 6.71, O 53.3"))]
    print_cpu_times(cases)


main()
