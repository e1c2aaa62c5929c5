"""Writes math_calls.jsonl: math.NAME(x) as CPython 3.11 computes it, one call per line.

Arguments and results are written by kind: {"int": "hex"}, {"bool": b}, {"float": "hex"} (or
"inf", "-inf", "nan"), {"frac": ["num", "den"]}. A failed call has "error" (Value or Overflow) and,
for Value, its "message". The runtime deliberately reports asin and acos of a NaN as a domain
error where CPython returns a NaN, so those two calls are left out; Fractions too large for a
double are left out as well (the runtime takes them as infinities).
"""
import json
import math
import random
from fractions import Fraction

from table_values import encode

random.seed(5)

NAMES = ['sqrt', 'exp', 'expm1', 'log', 'log2', 'log10', 'log1p', 'sin', 'cos', 'tan', 'asin', 'acos',
         'atan', 'sinh', 'cosh', 'tanh', 'asinh', 'acosh', 'atanh', 'erf', 'erfc', 'gamma', 'lgamma', 'fabs',
         'floor', 'ceil', 'trunc', 'isnan', 'isinf', 'isfinite', 'radians', 'degrees']

SPECIAL = [0.0, -0.0, 1.0, -1.0, 0.5, -0.5, 2.0, 3.0, 0.1, -0.1, 1e-30, -1e-30, 1e-300, 5e-324, 0.999999,
           -0.999999, 1.0000001, 10.0, 100.0, 700.0, 709.78, 710.0, -745.2, -750.0, 1000.0, 1e15, 1e300,
           -1e300, 1.7976931348623157e308, math.pi, math.pi / 2, 171.0, 171.6, 171.7, 172.0, -170.5, -171.5,
           -200.5, -250.5, 140.5, -140.5, 5.5, 4.99, -2.5, -3.0, 23.0, 24.0, 30.0, 1e20, 1e21, -1e-21,
           float('inf'), float('-inf'), float('nan')]
FLOATS = list(SPECIAL)
for _ in range(12):
    FLOATS.append(random.uniform(-10, 10))
    FLOATS.append(random.uniform(-250, 250))
    FLOATS.append(10 ** random.uniform(-20, 20) * random.choice([-1, 1]))
INTS = [0, 1, -1, 2, 7, -7, 10, 23, 24, 171, 172, -3, 2**53 + 1, 2**63 - 1, -2**63, 2**70, -2**70, 10**20,
        10**308, 2**1023, 2**1024 - 1, 2**1024, -2**1024, 10**400, -10**400, 3**700 + 1]
BOOLS = [True, False]
FRACS = [Fraction(-7, 2), Fraction(7, 2), Fraction(1, 3), Fraction(-1, 3), Fraction(10**30 + 1, 3),
         Fraction(-10**30 - 1, 7), Fraction(5), Fraction(0), Fraction(3, 2), Fraction(1, 10**400)]


def call(name, x):
    try:
        return {'out': encode(getattr(math, name)(x))}
    except ValueError as e:
        return {'error': 'Value', 'message': str(e)}
    except OverflowError:
        return {'error': 'Overflow'}


lines = []
for name in NAMES:
    for x in FLOATS + INTS + BOOLS + FRACS:
        if name in ('asin', 'acos') and isinstance(x, float) and math.isnan(x):
            continue
        if isinstance(x, int) and not isinstance(x, bool) and abs(x) > 2**1024 and name not in (
                'log', 'log2', 'log10', 'floor', 'ceil', 'trunc', 'sqrt', 'exp'):
            continue
        lines.append({'fn': name, 'arg': encode(x), **call(name, x)})

with open('math_calls.jsonl', 'w') as f:
    for line in lines:
        f.write(json.dumps(line) + '\n')
