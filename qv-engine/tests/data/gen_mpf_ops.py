"""Writes mpf_ops.jsonl: arithmetic with an mpf operand at raised working precisions, computed
with mpmath's low-level functions (run with /usr/bin/python3, which has python3-mpmath).

The steps are the runtime's: operands at max(precision, 64) bits (a Fraction as its numerator and
denominator rounded to that, then divided), the operation at precision + 64 bits, the result
rounded to the working precision, all to nearest with ties to even. Each line holds the working
precision "prec", the operands "a" and "b" ({"mpf": "decimal text"} made at the working
precision, or a value as in table_values.py), the operator "op" and the result "man"/"exp" (an odd
mantissa and its binary exponent; "0" for zero) or "special" ("inf", "-inf", "nan").
"""
import json
import random
from fractions import Fraction

from mpmath import libmp

from table_values import encode

random.seed(3)
RND = libmp.round_nearest


def to_mpf(v, prec):
    p = max(prec, 64)
    if isinstance(v, str):
        return libmp.from_str(v, prec, RND)
    if isinstance(v, bool) or isinstance(v, int):
        return libmp.from_int(int(v), p, RND)
    if isinstance(v, float):
        return libmp.from_float(v)
    if isinstance(v, Fraction):
        return libmp.mpf_div(libmp.from_int(v.numerator, p, RND), libmp.from_int(v.denominator, p, RND), p, RND)
    raise TypeError(v)


def compute(a, b, op, prec):
    x, y = to_mpf(a, prec), to_mpf(b, prec)
    q = prec + 64
    if op == '+':
        r = libmp.mpf_add(x, y, q, RND)
    elif op == '-':
        r = libmp.mpf_sub(x, y, q, RND)
    elif op == '*':
        r = libmp.mpf_mul(x, y, q, RND)
    elif op == '/':
        r = libmp.mpf_div(x, y, q, RND)
    else:
        t = libmp.to_int(y)
        assert libmp.from_int(t) == y
        if t < 0:
            r = libmp.mpf_div(libmp.fone, libmp.mpf_pow_int(x, -t, q, RND), q, RND)
        elif op == '**':
            r = libmp.mpf_pow_int(x, t, q, RND)
    return libmp.normalize(*r, prec, RND) if r[1] != 0 else r


def general_power(a, b, prec):
    x, y = to_mpf(a, prec), to_mpf(b, prec)
    r = libmp.mpf_pow(x, y, prec + 64, RND)
    return libmp.mpf_pos(r, prec, RND)


def describe(r):
    if r == libmp.finf:
        return {'special': 'inf'}
    if r == libmp.fninf:
        return {'special': '-inf'}
    if r == libmp.fnan:
        return {'special': 'nan'}
    if r == libmp.fzero:
        return {'man': '0', 'exp': 0}
    sign, man, exp, bc = r
    return {'man': str(-man if sign else man), 'exp': exp}


def operand(v):
    return {'mpf': v} if isinstance(v, str) else encode(v)


TEXTS = ['0.1', '1', '3', '-2.5', '1e-30', '12345678901234567890.123456789', '-7', '0.3333333333333333333333',
         '2', '1e40']
OTHERS = [1, -3, 10**30 + 7, 0.1, -2.75, 1e-300, Fraction(1, 3), Fraction(-22, 7), True, 2**80 + 1]
lines = []
for prec in [64, 80, 113, 200, 333]:
    for _ in range(40):
        a = random.choice(TEXTS)
        b = random.choice(TEXTS + OTHERS)
        if random.random() < 0.5:
            a, b = b, a
        for op in ['+', '-', '*', '/']:
            if op == '/' and to_mpf(b, prec) == libmp.fzero:
                continue
            lines.append({'prec': prec, 'a': operand(a), 'op': op, 'b': operand(b), **describe(compute(a, b, op, prec))})
    for a in ['0.1', '-2.5', '3', '1.0000001']:
        for n in [0, 1, 2, 7, 33, -1, -5]:
            lines.append({'prec': prec, 'a': operand(a), 'op': '**', 'b': operand(n), **describe(compute(a, n, '**', prec))})
    for a, b in [('2', 0.5), ('0.1', Fraction(1, 3)), ('3', '0.25'), ('1e40', -0.5)]:
        lines.append({'prec': prec, 'a': operand(a), 'op': '**', 'b': operand(b), **describe(general_power(a, b, prec))})

with open('mpf_ops.jsonl', 'w') as f:
    for line in lines:
        f.write(json.dumps(line) + '\n')
