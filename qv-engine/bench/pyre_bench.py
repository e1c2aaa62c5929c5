"""The work of pyre_bench.cpp in CPython 3.11: run with python3.

Prints one line per benchmark: its name and the CPU time of one iteration in microseconds (compare
with the CPU column of Google Benchmark).
"""
import re

from cpython_timing import cpu_seconds_per_call

CASES = {
    'BM_ReFindallFormula': lambda: re.findall(r'([A-Z][a-z]?)(\d*)', 'K4Fe(CN)6Ca3(PO4)2CuSO4H2O'),
    'BM_ReSubTemplate': lambda: re.sub(r'(\d+)\s*([A-Z][a-z]?)', r'\2_\1', '2 H2 + 1 O2 -> 2 H2O; 3 Fe + 4 O -> Fe3O4'),
    'BM_ReSplitList': lambda: re.split(r'\s*[,;]\s*', 'NaCl, KCl ;MgCl2,CaCl2 ; AlCl3, FeCl3,  CuCl2;ZnCl2'),
    'BM_ReMatchGroups': lambda: re.match(r'(?P<num>[\d.]+)(?:[eE](?P<exp>[-+]?\d+))?\s*(?P<unit>\w+)',
                                         '6.022e23 mol').groupdict(),
}

LONG_TEXT = 'x' * 20000 + ' ; '
COUNTED_TEXT = 'x' * 3000 + 'ab' * 300 + 'c'
# Searches over long texts: as many calls as timeit's autorange picks.
LONG_CASES = {
    'BM_ReSearchLongText': lambda: re.search(r'\s*[,;]\s*', LONG_TEXT),
    'BM_ReSearchCountedSteps': lambda: re.search(r'(?:a|b)*c', COUNTED_TEXT),
}

for name, fn in CASES.items():
    print(f'{name} {cpu_seconds_per_call(fn, 20000) * 1e6:.3f}')
for name, fn in LONG_CASES.items():
    print(f'{name} {cpu_seconds_per_call(fn) * 1e6:.3f}')
