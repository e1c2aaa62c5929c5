"""Writes py_core_cases.jsonl: printing, truth, equality, ordering and arithmetic of script values,
with CPython's results. One JSON object per line:
  {"op":"repr","value":V,"repr":R,"str":S,"truthy":B}
  {"op":"binop","operator":OP,"left":V,"right":V,"expect":E}
  {"op":"unary","operator":"-","operand":V,"expect":E}
  {"op":"sorted","value":V,"expect":E}
E is {"repr":R} (with "value":V for a set, whose item order is CPython's hash order) or {"error":KIND}.
Values V use the probe's form (probe_values.py).
Pairs on which the runtime deliberately differs from CPython are left out (see `skip`)."""
import json
import math
import random
import sys
from fractions import Fraction

from probe_values import enc

ERRORS = {ZeroDivisionError: 'ZeroDivision', OverflowError: 'Overflow', TypeError: 'Type',
          ValueError: 'Value', KeyError: 'Key', IndexError: 'Index'}


def outcome(fn):
    try:
        r = fn()
    except tuple(ERRORS) as e:
        return {'error': ERRORS[type(e)]}
    if isinstance(r, (set, frozenset)):
        return {'repr': repr(r), 'value': enc(r)}
    return {'repr': repr(r)}


nan = float('nan')
inf = float('inf')
NUMBERS = [0, 1, -1, 7, -7, 2, 3, True, False, 2**62, 2**63 - 1, -2**63, 2**63, -2**63 - 1, 2**64, 10**20,
           -10**25, 10**400, 0.0, -0.0, 0.5, 1.0, -2.5, 3.75, 1e300, -1e-300, 5e-324, 1e16, inf, -inf, nan,
           Fraction(1, 2), Fraction(-1, 3), Fraction(7, 2), Fraction(0), Fraction(3, 1), Fraction(10**30, 7),
           1j, -1j, complex(1, 2), complex(-0.0, 1), complex(0, 0), complex(2.5, -0.0), complex(nan, 1)]
OTHERS = ['', 'a', 'ab', "it's", 'q"\'', 'é\t\n\\', '\x07\x1b\x7f', [1, 2], [], [1, 'a'], (1,), (), (1, 2), ('a', 1.5),
          {'a': 1}, {}, {1}, set(), {1, 2, 3}, None, [[1], [2, 3]], {'k': [1, (2,)]}]
OPS = {'+': lambda a, b: a + b, '-': lambda a, b: a - b, '*': lambda a, b: a * b, '/': lambda a, b: a / b,
       '//': lambda a, b: a // b, '<': lambda a, b: a < b, '<=': lambda a, b: a <= b, '==': lambda a, b: a == b}


def is_int(v):
    return isinstance(v, int) and not isinstance(v, bool)


def big(v):
    return is_int(v) and not -2**63 <= v < 2**63


def beyond_double_exact(v):
    return isinstance(v, int) and abs(v) > 2**53


def is_nan(v):
    return isinstance(v, float) and math.isnan(v)


def skip(op, a, b):
    kinds = (type(a), type(b))
    # ints divide as doubles; ints beyond 2**53 meet floats and complexes as doubles.
    if op == '/' and isinstance(a, int) and isinstance(b, int) and not (big(a) or big(b)) and \
            (beyond_double_exact(a) or beyond_double_exact(b)):
        return True
    if op in ('==', '<', '<=') and (float in kinds or complex in kinds) and \
            (beyond_double_exact(a) or beyond_double_exact(b)):
        return True
    # A Fraction or big int meets a complex through doubles.
    if op == '==' and complex in kinds and (Fraction in kinds or big(a) or big(b)):
        return True
    # Ordering with a NaN against an exact number is an error here.
    if op in ('<', '<=') and (is_nan(a) or is_nan(b)) and (Fraction in kinds or big(a) or big(b)):
        return True
    # Repetition only by an int; only str and list repeat; lists subtract as sets.
    if op == '*' and (bool in kinds and (str in kinds or list in kinds) or tuple in kinds):
        return True
    # A zero float divisor is found before the dividend is converted.
    if op == '/' and isinstance(b, float) and b == 0 and big(a) and abs(a) > 1e308:
        return True
    # Huge repetitions are refused here (tested on their own).
    if op == '*' and (str in kinds or list in kinds) and any(isinstance(x, int) and abs(x) > 1000 for x in (a, b)):
        return True
    if op == '-' and (list in kinds):
        return True
    # A complex with a big int beyond the double range is an unsupported operand here.
    if complex in kinds and (big(a) and abs(a) > 1e308 or big(b) and abs(b) > 1e308):
        return True
    # Set ordering follows hashing in CPython; results of set operations are compared as values.
    return False


def random_number(rng):
    t = rng.randrange(8)
    if t == 0:
        return rng.randint(-10**rng.randint(1, 25), 10**rng.randint(1, 25))
    if t == 1:
        return rng.choice([True, False, 0, -1, 2**63, -2**63, 2**63 - 1, 2**64])
    if t == 2:
        return rng.uniform(-1e6, 1e6) * rng.choice([1, 1e-300, 1e300, 1e-10])
    if t == 3:
        return rng.choice([0.0, -0.0, inf, -inf, nan, 5e-324, 1.5])
    if t == 4:
        return Fraction(rng.randint(-10**8, 10**8), rng.randint(1, 10**6))
    if t == 5:
        return complex(rng.uniform(-10, 10), rng.choice([0.0, -0.0, rng.uniform(-5, 5)]))
    if t == 6:
        return rng.randint(-100, 100)
    return rng.choice([Fraction(0), Fraction(-5, 1), 0.5, 3])


def main():
    sys.set_int_max_str_digits(0)
    lines = []
    for v in NUMBERS + OTHERS + [10**4299, 10**4300, -(10**4300 - 1), 2**100]:
        lines.append({'op': 'repr', 'value': enc(v), 'repr': repr(v) if not (is_int(v) and abs(v) >= 10**4300)
                      else '<int of %d bits>' % abs(v).bit_length(),
                      'str': str(v) if not (is_int(v) and abs(v) >= 10**4300) else '<int of %d bits>' % abs(v).bit_length(),
                      'truthy': bool(v)})
    pool = NUMBERS + ['ab', '', [1, 2], (1,), {1, 2}, {2}, None, {'a': 1}]
    for op, fn in OPS.items():
        for a in pool:
            for b in pool:
                if skip(op, a, b):
                    continue
                lines.append({'op': 'binop', 'operator': op, 'left': enc(a), 'right': enc(b),
                              'expect': outcome(lambda: fn(a, b))})
    rng = random.Random(20261212)
    for _ in range(4000):
        a, b = random_number(rng), random_number(rng)
        op = rng.choice(list(OPS))
        if not skip(op, a, b):
            lines.append({'op': 'binop', 'operator': op, 'left': enc(a), 'right': enc(b),
                          'expect': outcome(lambda: OPS[op](a, b))})
    for a in pool + OTHERS:
        lines.append({'op': 'unary', 'operator': '-', 'operand': enc(a), 'expect': outcome(lambda: -a)})
    sorts = [[3, 1.5, Fraction(1, 2), True], ['b', 'a', 'B'], [[1, 2], [1], [0, 5]], [1, 'a'],
             [Fraction(1, 2), 'a'], [(1, 'b'), (1, 'a')], [1, True, 1.0], [2**70, -5, 0.25, Fraction(-7, 3)],
             [(2, 1), (1, 2, 3), (1, 2)], [None, 1], [1j, 2j], ['é', 'z', 'a'], list(range(40, 0, -3)) + [0.5] * 3]
    for s in sorts:
        lines.append({'op': 'sorted', 'value': enc(s), 'expect': outcome(lambda: sorted(s))})
    # Exact order of Fractions whose terms fit 63 bits against ints, other such Fractions and floats
    # near the edges: 2**63, the smallest subnormal, products of terms close to 2**126.
    edge_fractions = [Fraction(2**63 - 1), Fraction(-2**63 + 1), Fraction(-2**63), Fraction(2**63),
                      Fraction(2**63 - 1, 2**63 - 2), Fraction(2**63 - 2, 2**63 - 3), Fraction(-1, 2**63 - 1),
                      Fraction(1, 2**62), Fraction(3, 2**61), Fraction(2**62 + 1, 3), Fraction(-(2**62 + 1), 2**62 + 3),
                      Fraction(2**53 + 1), Fraction(1, 3), Fraction(0), Fraction(-5, 2)]
    edge_others = [2.0**63, -2.0**63, 2.0**62, math.nextafter(2.0**63, 0), -math.nextafter(2.0**63, 0), 1.5 * 2**61,
                   float(2**53), 2.0**-62, 2.0**-63, 3 * 2.0**-61, 5e-324, -5e-324, 1 / 3, -2.5, 0.0, -0.0, 1e300,
                   -1e300, 2**63 - 1, -2**63, 2**62, 0, 1, -3, True, 2**63]
    for a in edge_fractions:
        for b in edge_fractions + edge_others:
            for op in ('<', '<=', '=='):
                for left, right in ((a, b), (b, a)):
                    if not skip(op, left, right):
                        lines.append({'op': 'binop', 'operator': op, 'left': enc(left), 'right': enc(right),
                                      'expect': outcome(lambda: OPS[op](left, right))})
    for s in (edge_fractions + [2.0**63, 5e-324, -2.0**63, 1 / 3, 2**62], [2**63 - 1, Fraction(2**63 - 1, 2), 2.0**62, 0.5]):
        lines.append({'op': 'sorted', 'value': enc(s), 'expect': outcome(lambda: sorted(s))})
    with open('py_core_cases.jsonl', 'w') as f:
        for line in lines:
            f.write(json.dumps(line, ensure_ascii=False) + '\n')


main()
