"""Writes runtime_ops.jsonl: requests to the probe's runtime ops with CPython 3.11's results.

One JSON object per line: {"request": R, "reply": E}. R is a probe request ("call", "binop",
"unary"); E is {"repr": text} or {"error": {"kind": K, "message": M}}, where M is CPython's text
when the runtime shares it, null for the kinds that carry no text, and absent when only the kind is
compared (the runtime words most messages more briefly than CPython).

Cases on which the runtime deliberately differs from CPython are not written; `differs` names each
rule with its reason.
"""
import json
import math
import random
import re
from fractions import Fraction

from probe_values import enc

random.seed(3)

ERRORS = {ValueError: 'Value', ZeroDivisionError: 'ZeroDivision', OverflowError: 'Overflow',
          TypeError: 'Type', AttributeError: 'Type', KeyError: 'Key', IndexError: 'Index'}
# Messages that the runtime words exactly as CPython does.
SHARED_MESSAGES = [r'^invalid literal for int\(\) with base 10: ', r'^could not convert string to float: ',
                   r'^Invalid literal for Fraction: ', r'^cannot convert float NaN to integer$',
                   r'^cannot convert NaN to integer ratio$', r'^Exceeds the limit ', r'^min\(\) arg is an empty sequence$']
nan = float('nan')
inf = float('inf')
BIG_DOUBLE = 10**400


def is_int(v):
    return isinstance(v, int) and not isinstance(v, bool)


def big(v):
    return is_int(v) and not -2**63 <= v < 2**63


def is_nan(v):
    return isinstance(v, float) and math.isnan(v)


def has(items, pred):
    return any(pred(x) for x in items)


def holds_str(v):
    return isinstance(v, str) or isinstance(v, (tuple, list)) and has(v, holds_str)


def insertion_ordered(s):
    """Whether CPython iterates the set built from these items in first-insertion order."""
    seen = []
    for x in s:
        if not any(x == y for y in seen):
            seen.append(x)
    if len(seen) > 1 and has(seen, holds_str):
        return False  # str hashes change from run to run, and so would the table
    try:
        return list(set(s)) == seen
    except TypeError:
        return False  # unhashable items: CPython refuses them, the runtime compares with ==


def differs(kind, name, args):
    """Why the runtime deliberately answers otherwise than CPython 3.11 here, or None."""
    if kind == 'binop' and name == '**':
        a, b = args
        exact = lambda v: isinstance(v, (int, Fraction))
        # Exact powers are bounded: ints to 4194304 bits, Fraction exponents to 100000; a big-int
        # exponent of a Fraction goes through floats.
        if exact(a) and exact(b) and (not isinstance(b, Fraction) or b.denominator == 1):
            n = int(b)
            base = a if not isinstance(a, Fraction) else max(abs(a.numerator), a.denominator)
            if abs(n) > 100000 and isinstance(a, Fraction):
                return 'exact powers beyond 100000 are refused'
            if abs(n) >= 2**32 and abs(int(base)) > 1 if not isinstance(base, Fraction) else False:
                return 'integer powers beyond 4194304 bits are refused'
            if n > 0 and abs(base) > 1 and (abs(base).bit_length() - 1) * n > 4194304:
                return 'integer powers beyond 4194304 bits are refused'
            if isinstance(a, Fraction) and big(b):
                return 'a Fraction to a big-int power goes through floats'
        # -inf to a fractional power goes through the complex power.
        if isinstance(a, (int, float, Fraction)) and a == -inf and isinstance(b, (int, float, Fraction)) \
                and math.isfinite(b) and b != int(b):
            return 'a negative infinite base with a fractional exponent gives a complex'
    if kind == 'binop' and has(args, lambda v: isinstance(v, complex)) and has(args, lambda v: big(v) and abs(v) > 1e308):
        return 'a big int beyond the double range is not a complex operand'
    if kind == 'binop' and name in ('<', '<=', '>', '>=', '==') and \
            has(args, lambda v: isinstance(v, (float, complex))) and has(args, lambda v: is_int(v) and abs(v) > 2**53):
        return 'ints meet floats as doubles'
    if kind == 'binop' and name in ('<', '<=', '>', '>=') and has(args, is_nan) and \
            has(args, lambda v: isinstance(v, Fraction) or big(v)):
        return 'ordering a NaN against an exact number is an error'
    if kind == 'binop' and name == 'in':
        item, container = args
        if isinstance(container, (dict, set)) and isinstance(item, (list, dict, set)):
            return 'dicts and sets are searched with ==, so any item may be looked up'
    if kind == 'call' and name == 'sum':
        items = list(args[0]) if isinstance(args[0], (list, tuple, str, set, dict)) else None
        start = args[1] if len(args) > 1 else 0
        if items is not None and (isinstance(start, (str, bool)) or has(items, lambda v: isinstance(v, str))):
            return 'sum() adds strs and takes a bool start into the float phase'
        if items is not None and has(items, lambda v: isinstance(v, float)):
            return 'float sums are compensated'
    if kind == 'call' and name == 'sorted' and len(args) == 2 and args[1] and isinstance(args[0], (list, tuple)) and \
            any(x == y for i, x in enumerate(args[0]) for y in args[0][i + 1:]):
        return 'a reversed sort reverses equal items too'
    if kind == 'call' and name == 'sorted' and isinstance(args[0], (list, tuple)) and \
            has(args[0], lambda v: isinstance(v, (set, frozenset))):
        return 'sets have no sort order (only the < and <= operators test subsets)'
    if kind == 'call' and name == 'math.fsum' and isinstance(args[0], (list, tuple)) and \
            ((inf in args[0] and -inf in args[0]) or
             has(args[0], lambda v: isinstance(v, float) and math.copysign(1, v) < 0 and v == 0) or
             has(args[0], lambda v: isinstance(v, float) and math.isfinite(v) and abs(v) > 1e307)):
        return 'fsum gives NaN for inf + -inf and for an overflow instead of raising, and has no path for negative zeros'
    if kind == 'call' and name == 'Fraction' and isinstance(args[0], str) and len(args[0]) > 4300:
        return 'Fraction texts are not bound by the 4300-digit limit of int()'
    if kind == 'call' and name in ('sorted', 'min', 'max'):
        items = args[0] if len(args) == 1 or name == 'sorted' else args
        if isinstance(items, (list, tuple, set)) and has(items, is_nan) and len(items) > 1 and \
                (name == 'sorted' or has(items, lambda v: isinstance(v, Fraction) or big(v))):
            return 'ordering a NaN in a sort or against an exact number is an error'
    if kind == 'call' and name == 'set' and isinstance(args[0], (list, tuple, str, dict)) and \
            not insertion_ordered(list(args[0])):
        return 'sets keep first-insertion order and take unhashable items, CPython orders by hash'
    if kind == 'call' and name in ('int', 'Fraction', 'float') and isinstance(args[0], str) and \
            (has(args[0], lambda c: c.isdigit() and not '0' <= c <= '9') or
             has(args[0], lambda c: c in '\x1c\x1d\x1e\x1f') or (name == 'Fraction' and '_' in args[0])):
        return 'only ASCII digits, Unicode White_Space, and no underscores in Fraction texts'
    if kind == 'call' and name == 'Fraction' and isinstance(args[0], str) and re.search(r'e[+-]?\d{6}', args[0], re.I):
        return 'decimal exponents beyond 100000 are refused'
    return None


def py_call(name, args):
    fn = {'repr': repr, 'str': str, 'format': format, 'bool': bool, 'min': min, 'max': max, 'sum': sum,
          'abs': abs, 'round': round, 'int': int, 'float': float, 'len': len, 'pow': pow, 'Fraction': Fraction,
          'set': set, 'math.gcd': math.gcd, 'math.fsum': math.fsum,
          'sorted': lambda x, r=False: sorted(x, reverse=r),
          'enumerate': lambda x: list(enumerate(x)), 'zip': lambda a, b: list(zip(a, b)),
          'denominator': lambda x: x.denominator}[name]
    return fn(*args)


BINOPS = {'+': lambda a, b: a + b, '-': lambda a, b: a - b, '*': lambda a, b: a * b, '/': lambda a, b: a / b,
          '//': lambda a, b: a // b, '**': lambda a, b: a ** b, '<': lambda a, b: a < b,
          '<=': lambda a, b: a <= b, '>': lambda a, b: a > b, '>=': lambda a, b: a >= b,
          '==': lambda a, b: a == b, 'in': lambda a, b: a in b}


def reply(fn):
    try:
        r = fn()
    except tuple(ERRORS) as e:
        kind = ERRORS[type(e)]
        error = {'kind': kind}
        if kind in ('ZeroDivision', 'Overflow', 'Index'):
            error['message'] = None
        elif kind == 'Key':
            error['message'] = str(e)
        elif any(re.search(p, str(e)) for p in SHARED_MESSAGES):
            error['message'] = str(e)
        return {'error': error}
    if isinstance(r, (set, frozenset)) and not insertion_ordered(list(r)):
        return None
    try:
        return {'repr': repr(r)}
    except ValueError:
        return None  # an int beyond 4300 digits: the runtime prints '<int of N bits>'


LINES = []


def add(request, fn, kind, name, args):
    if differs(kind, name, args):
        return
    r = reply(fn)
    if r is not None:
        LINES.append({'request': request, 'reply': r})


def call(name, *args):
    add({'op': 'call', 'fn': name, 'args': [enc(a) for a in args]}, lambda: py_call(name, args), 'call', name, args)


def complex_power_leaves_finite_range(a, b):
    """A complex power whose CPython result is not finite or an error for a non-zero base: the runtime
    reports Overflow for any non-finite part of a power of finite parts and never reads the C library's
    errno, which CPython consults."""
    if not (isinstance(a, complex) or isinstance(b, complex)):
        return False
    try:
        r = complex(a ** b)
    except (OverflowError, ZeroDivisionError):
        return a != 0
    except TypeError:
        return False
    return not (math.isfinite(r.real) and math.isfinite(r.imag))


def binop(op, a, b):
    if op == '**' and complex_power_leaves_finite_range(a, b):
        return
    add({'op': 'binop', 'operator': op, 'left': enc(a), 'right': enc(b)}, lambda: BINOPS[op](a, b),
        'binop', op, (a, b))


NUMBERS = [0, 1, -1, 2, 3, -2, 10, True, False, 2**63 - 1, -2**63, 2**64, -(2**70) - 1, 10**20, BIG_DOUBLE,
           0.0, -0.0, 0.5, -0.5, 1.0, 2.0, -2.5, 3.75, 1e300, 1e-300, 5e-324, inf, -inf, nan, 1/3,
           Fraction(1, 2), Fraction(-7, 2), Fraction(0), Fraction(4, 1), Fraction(-1, 1), Fraction(10**20, 3),
           1j, complex(1, 2), complex(-0.0, 1), complex(0, 0), complex(nan, 1), complex(1e308, 1e308)]
EXPONENTS = [0, 1, -1, 2, 3, -2, 7, 63, 64, -3, 100, True, False, 2**63 - 1, 2**64, -(2**70) - 1, 0.0, 0.5, -0.5,
             2.0, 1/3, -2.5, inf, -inf, nan, Fraction(1, 2), Fraction(3, 1), Fraction(-2, 1), Fraction(-1, 3),
             1j, complex(2, 0), complex(-1, 0), complex(0.5, 0.5), 'a', None, [2]]
CONTAINERS = ['', 'ab', 'héllo', [1, 2.0, 'a'], [], (1, (2,)), (), {'a': 1, 2: 'b'}, {}, {1, 2}, set(),
              [[1], {'k': 1}], 5, None, 1.5]
ITEMS = [1, 1.0, True, 'a', 'b', 'lo', '', 2, Fraction(2), [1], (2,), None, 'é', 0.5]


def main():
    # Powers: every base with every exponent.
    for a in NUMBERS + ['a', None, [1]]:
        for b in EXPONENTS:
            binop('**', a, b)
    for a, b in [(2, 4194304), (2, 4194305), (3, 2646), (-1, 10**20), (1, 10**20), (0, 10**20), (-1, 10**20 + 1),
                 (Fraction(2, 3), 1000), (Fraction(2, 3), -1000), (10.0, 400), (2, 2**32 - 1), (1.0, nan),
                 (-8, 1/3), (-8.0, 2.0), (0.0, -inf), (Fraction(1, 4), 0.5), (4, Fraction(1, 2))]:
        binop('**', a, b)
    # Membership.
    for item in ITEMS:
        for container in CONTAINERS:
            binop('in', item, container)
    # A sample of the other operators, through the probe.
    pool = NUMBERS + ['ab', [1, 2], (1,), None]
    for op in ('+', '-', '*', '/', '//', '<', '<=', '>', '>=', '=='):
        for _ in range(120):
            binop(op, random.choice(pool), random.choice(pool))
    for v in NUMBERS + ['a', None, [1], {}]:
        LINES.append({'request': {'op': 'unary', 'operator': '-', 'operand': enc(v)}, 'reply': reply(lambda: -v)}) \
            if not differs('unary', '-', (v,)) else None
    # Number builtins on every number and a few others.
    for v in NUMBERS + [10**4300, -(2**63), 2**63, 'a', None, [1], 9.2e18, -9.3e18, 2.5, 3.5, -0.5, 1e19,
                        Fraction(5, 2), Fraction(-5, 2), Fraction(7, 2), Fraction(-7, 3)]:
        for name in ('abs', 'round', 'int', 'float', 'repr', 'str', 'bool', 'Fraction', 'denominator'):
            if name == 'repr' or name == 'str':
                if is_int(v) and abs(v) >= 10**4300:
                    continue
            call(name, v)
    for text in [' 42 ', '-1_000', '1__0', '_1', '1_', '+', '', '4.5', ' x', '-0', '+007', '\u3000 12\n', '1' * 4300,
                 '1' * 4301, '0' * 4301, '12a', '٣', '1e5', 'inf', ' 1.5 ', '1_000.5', '-inf', 'nan', 'abc',
                 'infinity', '-Infinity', '.5', '5.', '1e-400', '1e400', '0x10', '1_', "it's", '3/6', '-.5',
                 '1.5e-3', 'e5', '1/0', ' 0.25\n', '1 / 2']:
        for name in ('int', 'float', 'Fraction'):
            call(name, text)
    for a, b in [(6, 4), (2, -4), (Fraction(1, 2), 3), (1, 0), (1.5, 2), ('1', 2), (True, 3), (2**70, 6),
                 (Fraction(1, 3), Fraction(-2, 5)), (0, -5), (None, 1)]:
        call('Fraction', a, b)
    for a, b in [(12, -18), (0, 0), (True, 4), (2**80, -1024), (-2**63, 0), (2.0, 4), (7, 'a'), (10**30, 10**20)]:
        call('math.gcd', a, b)
    # Builtins on sequences.
    seqs = [[3, 1, 2], [4, 2, 2.0], [1, 1.0], [], ['b', 'a', 'B'], [1, 'a'], [[1, 2], [1], [0, 5]],
            [(1, 'b'), (1, 'a')], [1, True, 1.0], [3, 1.5, Fraction(1, 2), True], 'hello', (2, 1), {'b': 1, 'a': 2},
            {3, 1, 2}, [1, nan, 0], [nan, 1, 3], [Fraction(1, 3)] * 3, [0.1] * 10, [1e100, 1.0, -1e100],
            [inf], [inf, 1.0], [1e308, 1e308], [2**64, 1], [1, 2.5], [None], [None, None], [1j, 2j], [[], ()],
            [{1}, {1, 2}], [10**400, 1.0], [-0.0], [0.0, -0.0], [Fraction(1, 2), 'a'], 5, None,
            [-inf, 1.0, 2.5], [1.0, inf, inf, 1e100], [nan, 1.0], [0.5, inf, nan], [inf, -inf], [inf, 1e308, 1e308]]
    for s in seqs:
        for name in ('min', 'max', 'sorted', 'sum', 'len', 'enumerate', 'set', 'math.fsum'):
            call(name, s)
        call('sorted', s, True)
        call('zip', s, 'xy')
        call('zip', [1, 2], s)
    for args in [(3, 7, 5), (1, 1.0), ('b', 'a'), (1, 'a'), (2, 2.0, True), (nan, 1), (1, nan), ([1], [0, 9])]:
        call('max', *args)
        call('min', *args)
    for items, start in [([1, 2], 10), ([0.5], 1), ([Fraction(1, 2)], Fraction(1, 3)), ([[1]], []), ([(1,)], ()),
                         ([1, 2], 0.5), ([1j], 1)]:
        call('sum', items, start)
    for v in [1, 2.5, Fraction(1, 3), 'x', [1, 'a'], (1,), {'a': [1, 2]}, {1, 2}, None, True, 1j, -0.0, 1e16,
              "it's", 'a"b\'c', '\t\n\\\x07']:
        call('format', v)
    with open('runtime_ops.jsonl', 'w', encoding='utf-8') as f:
        for line in LINES:
            f.write(json.dumps(line, ensure_ascii=False) + '\n')


if __name__ == '__main__':
    main()
