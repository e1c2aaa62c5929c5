"""The work of formula_bench.cpp in CPython 3.11: run with python3.

Uses the plain Python rendering of the toolkit functions in chemistry/tests/data/gen_toolkit_text.py.
Prints one line per benchmark: its name and the CPU time of one iteration in microseconds (compare
with the CPU column of Google Benchmark).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "data"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "qv-engine", "bench"))
from cpython_timing import cpu_seconds_per_call  # noqa: E402
import gen_toolkit_text as t  # noqa: E402

CASES = [
    ("BM_ChemFormulaMass", lambda: t.formula_mass("CuSO4·5H2O")),
    ("BM_ChemFormulaMassCheck", lambda: t.formula_mass_check("CuSO4·5H2O")),
    ("BM_ChemParseEquation", lambda: t.parse_equation("CH4(g) + 2O2(g) → CO2(g) + 2H2O(l)")),
    ("BM_ChemBalanceAndPrint", lambda: t.printed_balance("KMnO4 + HCl -> KCl + MnCl2 + H2O + Cl2")),
]

for name, fn in CASES:
    print(f"{name} {cpu_seconds_per_call(fn) * 1e6:.2f} us")
