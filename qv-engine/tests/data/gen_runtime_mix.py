"""Writes runtime_mix.jsonl: random requests to the probe's runtime ops over mixed values, with
CPython 3.11's results, in the format of runtime_ops.jsonl ({"request": R, "reply": E}).

Where runtime_ops.jsonl walks fixed operand lists, this table draws operands at random: containers
holding several kinds at once (nested up to two levels), ints next to 2**53, 2**63 and 2**64 and
near the 4,300-digit limit, Fractions with large parts, NaN, infinities and -0.0, complex values,
and strs with non-ASCII letters, combining marks, astral characters and Unicode white space.

The rules of gen_runtime_ops.py (`differs`) decide which requests the runtime deliberately answers
otherwise. Those rules look at the top-level operands; `differs_inside` below adds the same rules
for values met inside containers, and the runtime's own rules for a few operand pairs the fixed
lists never meet. Run with CPython 3.11: python3 gen_runtime_mix.py
"""
import json
import math
import random
import re
from fractions import Fraction

from gen_runtime_ops import big, complex_power_leaves_finite_range, differs, is_int, is_nan, py_call, reply, BINOPS
from probe_values import enc

random.seed(23)
nan = float('nan')
inf = float('inf')

STRS = ['', 'a', 'ab', 'é', 'ß', 'Σσς', 'ǅ', 'ﬃ', 'e\u0301', '\U0001F600', "'", '"\'', '\\', '\t\n', ' x ', '1',
        '-2.5', '1/3', '\u3000 7 ', '\xa012\x85', '٣', 'Infinity', '1_0', '.5e3']


def some_int():
    roll = random.randrange(9)
    if roll == 0:
        return random.randint(-6, 6)
    if roll == 1:
        return random.choice([2**53, 2**63, 2**64, -2**63, -2**64]) + random.randint(-2, 2)
    if roll == 2 and random.random() < 0.15:
        return random.choice([1, -1]) * (10**random.choice([4299, 4300]) + random.randint(-1, 1))
    if roll == 3:
        return random.randint(-10**25, 10**25)
    if roll == 4:
        return random.choice([2**1023 * 3, 2**1024, -2**1024 + 1, 10**308])
    return random.randint(-1000, 1000)


def some_float():
    return random.choice([nan, inf, -inf, -0.0, 0.0, 5e-324, 1.7976931348623157e308, 2.0**63, -2.0**63, 2.0**64,
                          2.0**53, 0.1, -2.5, 0.5, 1e16, 1e-7, 3.0, random.uniform(-1e6, 1e6),
                          random.uniform(-10, 10), float(random.randint(-9, 9))])


def some_fraction():
    num = some_int() if random.random() < 0.3 else random.randint(-60, 60)
    if abs(num) > 10**400:
        num = random.randint(-60, 60)
    return Fraction(num, random.choice([1, 2, 3, 7, 2**64 + 1, 10**20]))


def some_scalar():
    return random.choice([some_int, some_int, some_float, some_float, some_fraction, lambda: random.choice(STRS),
                          lambda: random.choice([None, True, False]),
                          lambda: complex(some_float(), some_float())])()


def hashable(v):
    if isinstance(v, tuple):
        return all(hashable(x) for x in v)
    return not isinstance(v, (list, dict, set))


def some_value(depth=0):
    if depth < 2 and random.random() < 0.35:
        items = [some_value(depth + 1) for _ in range(random.randrange(4))]
        kind = random.randrange(4)
        if kind == 0:
            return items
        if kind == 1:
            return tuple(items)
        # No strs in dict keys or sets: their order in CPython would follow the str hash seed.
        keys = [x for x in items if hashable(x) and not holds(x, lambda y: isinstance(y, str))]
        if kind == 2:
            return {k: some_value(depth + 1) for k in keys}
        return set(keys)
    return some_scalar()


def flat(v):
    if isinstance(v, (list, tuple, set)):
        return [y for x in v for y in flat(x)]
    if isinstance(v, dict):
        return [y for kv in v.items() for x in kv for y in flat(x)]
    return [v]


def holds(v, pred):
    return any(pred(x) for x in flat(v))


def holds_kind(v, kinds):
    """Whether v is, or holds at any depth, a container of one of these kinds."""
    if isinstance(v, kinds):
        return True
    if isinstance(v, (list, tuple, set)):
        return any(holds_kind(x, kinds) for x in v)
    if isinstance(v, dict):
        return any(holds_kind(x, kinds) for kv in v.items() for x in kv)
    return False


def differs_inside(kind, name, args):
    """Why the runtime deliberately answers otherwise for these operands, beyond `differs`."""
    items = [y for a in args for y in flat(a)]
    if kind == 'binop' and name in ('<', '<=', '>', '>='):
        a, b = args
        if holds_kind(a, (set, dict)) and not isinstance(a, set) or \
                holds_kind(b, (set, dict)) and not isinstance(b, set) or any(isinstance(x, complex) for x in items):
            return 'sets, dicts and complex numbers inside sequences have no order'
        if any(is_nan(x) for x in items) and any(isinstance(x, Fraction) or big(x) for x in items):
            return 'ordering a NaN against an exact number is an error'
    if kind == 'binop' and name in ('<', '<=', '>', '>=', '==') and \
            any(isinstance(x, (float, complex)) for x in items) and any(is_int(x) and abs(x) > 2**53 for x in items):
        return 'ints meet floats as doubles'
    if kind == 'binop' and name == 'in' and not hashable(args[0]) and isinstance(args[1], (dict, set)):
        return 'dicts and sets are searched with ==, so any item may be looked up'
    if kind == 'binop' and name == '*' and any(isinstance(x, (str, list, tuple)) for x in args):
        return 'repetition counts are ints only, and tuples do not repeat'
    if kind == 'binop' and name == '-' and all(isinstance(x, (list, set)) for x in args):
        return 'a list or set minus a list or set is a set difference'
    if kind == 'binop' and name in ('+', '-', '*', '/', '//', '**'):
        # A Fraction beyond the double range converts to an infinity, not an error; a zero float
        # divisor is checked before the dividend converts; an integral Fraction exponent is a
        # 64-bit number first; complex floor division is not defined.
        if any(isinstance(x, Fraction) and abs(x) > 1e308 for x in args):
            return 'a Fraction beyond the double range is an infinity'
        if name == '/' and isinstance(args[1], (float, bool)) and args[1] == 0:
            return 'the divisor is read first'
        if name == '**' and isinstance(args[1], Fraction) and args[1].denominator == 1 and big(args[1].numerator):
            return 'an integral Fraction exponent must fit in 64 bits'
        if name == '//' and any(isinstance(x, complex) for x in args):
            return 'complex numbers have no floor division'
    if kind == 'call' and name in ('min', 'max', 'sorted'):
        if any(holds_kind(x, (set, dict, complex)) for x in flat_items(args)):
            return 'sets, dicts and complex numbers have no sort order'
        if any(is_nan(x) for x in items) and len(items) > 1:
            return 'ordering a NaN in a sort or against an exact number is an error'
        if any(isinstance(x, float) for x in items) and any(is_int(x) and abs(x) > 2**53 for x in items):
            return 'ints meet floats as doubles'
    if kind == 'call' and name == 'float' and isinstance(args[0], Fraction) and abs(args[0]) > 1e308:
        return 'a Fraction beyond the double range is an infinity'
    if kind == 'call' and name == 'round' and len(args) > 1:
        return 'round() takes no ndigits'
    return None


def flat_items(args):
    """The items that min(), max() and sorted() compare."""
    out = []
    for a in args:
        if isinstance(a, (list, tuple, set)):
            out.extend(a)
        elif isinstance(a, dict):
            out.extend(a.keys())
        else:
            out.append(a)
    return out


def printable(r):
    """CPython escapes unprintable characters from U+0080 up; the runtime writes them as they are."""
    text = json.dumps(r, ensure_ascii=False)
    return not any(ord(c) >= 128 and not c.isprintable() for c in text) and '\\\\x8' not in text and \
        '\\\\x9' not in text and '\\\\xa0' not in text and '\\\\u' not in text and '\\\\U' not in text


def over_digit_limit(r):
    """A repr that CPython refuses for an int beyond 4,300 digits; the runtime prints '<int of N bits>'."""
    error = r.get('error')
    return error is not None and (error.get('message') or '').startswith('Exceeds the limit')


LINES = []


def add(request, fn, kind, name, args):
    try:
        if differs(kind, name, args) or differs_inside(kind, name, args):
            return
    except OverflowError:
        return  # a rule that reads an operand as a double cannot decide: leave the case out
    try:
        r = reply(fn)
    except (MemoryError, RecursionError):
        return
    if r is None or not printable(r):
        return
    if over_digit_limit(r) and name in ('repr', 'str', 'format'):
        return
    LINES.append({'request': request, 'reply': r})


def main():
    for _ in range(2500):
        op = random.choice(list(BINOPS))
        a, b = some_value(), some_value()
        if op == '**' and complex_power_leaves_finite_range(a, b):
            continue
        add({'op': 'binop', 'operator': op, 'left': enc(a), 'right': enc(b)}, lambda: BINOPS[op](a, b),
            'binop', op, (a, b))
    for _ in range(2000):
        name = random.choice(['repr', 'str', 'bool', 'abs', 'round', 'int', 'float', 'len', 'min', 'max', 'sorted',
                              'Fraction', 'set', 'enumerate', 'sum', 'format'])
        args = [some_value()]
        if name in ('min', 'max') and random.random() < 0.5:
            args.append(some_value())
        if name in ('int', 'float', 'Fraction') and random.random() < 0.5:
            args = [''.join(random.choice(STRS) for _ in range(random.randint(1, 3)))]
        if name == 'sum' and not isinstance(args[0], (list, tuple, set, dict, str)):
            args = [[some_scalar() for _ in range(random.randrange(5))]]
        if name == 'set' and holds(args[0], lambda y: isinstance(y, str)):
            continue
        add({'op': 'call', 'fn': name, 'args': [enc(x) for x in args]}, lambda: py_call(name, args), 'call', name,
            tuple(args))
    with open('runtime_mix.jsonl', 'w', encoding='utf-8') as f:
        for line in LINES:
            f.write(json.dumps(line, ensure_ascii=False) + '\n')


if __name__ == '__main__':
    main()
