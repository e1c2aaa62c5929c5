"""The typed-field work of coerce_bench.cpp in CPython 3.11: run with python3.

Uses the plain-Python reference readers of tests/data/gen_coerce_cases.py (float(), str.lower(),
re) on the same inputs. Prints one line per benchmark: its name and the CPU time of one iteration
in microseconds (compare with the CPU column of Google Benchmark). The unit reader has no Python
counterpart here, so BM_FormQuantityToSI has no line.
"""
import os
import sys

from cpython_timing import cpu_seconds_per_call

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "data"))
from gen_coerce_cases import coerce, read_number  # noqa: E402

VALUES = ["25", "1.5", "0.10", "101.325", "2.5e-3", "760", "8.314", "1,000", "\u221240", "9.81", "250", "4.184"]
FIELDS = [
    ({"symbol": "x", "type": "vector"}, "0.10, 0"),
    ({"symbol": "moles", "type": "vector", "min_length": 2, "max_length": 20}, "2.0, 1.0, 0.5"),
    ({"symbol": "n", "type": "integer", "min": [1.0, "1"]}, "3"),
    ({"symbol": "M", "type": "matrix"}, "[[1, 2], [3, 4]]"),
    ({"symbol": "g", "type": "edges"}, "A-B 4, B-C 2"),
    ({"symbol": "mode", "type": "choice", "choices": ["Low", "High"]}, "high"),
    ({"symbol": "flag", "type": "boolean"}, "yes"),
]
VECTOR = {"symbol": "x", "type": "vector"}

CASES = {
    "BM_ReadNumberText": lambda: [read_number(("text", v), "x") for v in VALUES],
    "BM_CoerceTypedFields": lambda: [coerce(spec, ("text", text)) for spec, text in FIELDS],
    "BM_CoerceVectorField": lambda: coerce(VECTOR, ("text", "0.10, 0")),
}

for name, fn in CASES.items():
    print(f"{name} {cpu_seconds_per_call(fn, 20000) * 1e6:.3f}")
