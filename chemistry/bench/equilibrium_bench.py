"""The work of equilibrium_bench.cpp in CPython 3.11: run with python3.

The root search, charge balance and ICE steps are the plain Python renderings of the table generators in
chemistry/tests/data; the element lookup is a set membership test here.

Prints one line per benchmark: its name and the CPU time of one iteration in microseconds (compare
with the CPU column of Google Benchmark).
"""
import math
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "data"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "qv-engine", "bench"))
from cpython_timing import print_cpu_times  # noqa: E402
from gen_gas_density_first_order_ice_electrolysis_dilution_values import ice_extent_bounds, ice_residual  # noqa: E402
from gen_rate_laws_acids_photons_values import solve_charge_balance  # noqa: E402
from gen_toolkit_numeric import bisect_root  # noqa: E402

KW = 1e-14
ORGANIC_ELEMENTS = {"C", "H", "N", "O", "S", "P", "F", "Cl", "Br", "I", "Si", "B"}
SYMBOLS = {"C", "H", "O", "N"}


def ice_search():
    nus, c0s = [-1.0, -3.0, 2.0], [1.0, 3.0, 0.0]
    lo, hi = ice_extent_bounds(nus, c0s)
    lnK = math.log(0.5)
    return bisect_root(lambda x: ice_residual(nus, c0s, x) - lnK, lo, hi, 400)


def parse_percentages(text):
    pairs = re.findall(r"([A-Z][a-z]?)\s*[:=]?\s*(\d+(?:\.\d+)?)", text)
    if len(pairs) < 2:
        raise ValueError("give at least two elements")
    result = {}
    for symbol_text, number_text in pairs:
        symbol = symbol_text.strip()
        if symbol not in SYMBOLS:
            raise ValueError("not an element")
        if symbol in result:
            raise ValueError(f"{symbol} is given twice")
        result[symbol] = float(number_text)
        if result[symbol] <= 0:
            raise ValueError("every percentage must be positive")
    return result


def main():
    cases = [('BM_ChemConstantRead', lambda: KW), ('BM_ChemSetConstantRead', lambda: ORGANIC_ELEMENTS),
             ('BM_ChemChargeBalance', lambda: solve_charge_balance(1.8e-5, 0.1)),
             ('BM_ChemIceSearch', ice_search),
             ('BM_ChemParsePercentages', lambda: parse_percentages("C 40.0, H 6.71, O 53.3"))]
    print_cpu_times(cases)


main()
