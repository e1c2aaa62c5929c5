"""The work of equilibrium_bench.cpp in CPython 3.11: run with python3.

The element lookup is a set membership test here.

Prints one line per benchmark: its name and the CPU time of one iteration in microseconds (compare
with the CPU column of Google Benchmark).
"""
import math
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "qv-engine", "bench"))
from cpython_timing import print_cpu_times  # noqa: E402

KW = 1e-14
ORGANIC_ELEMENTS = {"C", "H", "N", "O", "S", "P", "F", "Cl", "Br", "I", "Si", "B"}
SYMBOLS = {"C", "H", "O", "N"}


def bisect_root(f, lo, hi, n):
    flo = f(lo)
    if flo == 0:
        return lo
    for _ in range(n):
        mid = 0.5 * (lo + hi)
        if mid == lo or mid == hi:
            break
        fmid = f(mid)
        if fmid == 0:
            return mid
        if (fmid < 0) == (flo < 0):
            lo, flo = mid, fmid
        else:
            hi = mid
    return 0.5 * (lo + hi)


def solve_charge_balance(K, c):
    def log_residual(u):
        def residual(h):
            return h - K * c / (K + h) - KW / h
        return residual(math.exp(u))
    lo = math.log(1e-7) - 1e-9
    hi = math.log(c + 1e-6)
    return math.exp(bisect_root(log_residual, lo, hi, 400))


def ice_extent_bounds(nus, c0s):
    lo = max([(-c0) / nu for c0, nu in zip(c0s, nus) if 0 < nu])
    hi = min([c0 / (-nu) for c0, nu in zip(c0s, nus) if nu < 0])
    if not (lo < hi):
        raise ValueError("no reaction can take place from these initial concentrations")
    return lo, hi


def ice_residual(nus, c0s, x):
    total = 0.0
    for c0, nu in zip(c0s, nus):
        c = c0 + nu * x
        if c <= 0:
            return -math.inf if 0 < nu else math.inf
        total += nu * math.log(c)
    return total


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
