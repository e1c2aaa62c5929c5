"""Writes format_spec.jsonl: format(value, spec) as CPython 3.11 gives it, one case per line.

Values are written by kind so a test can rebuild them exactly: {"int": "hex"}, {"bool": true},
{"float": "hex"}, {"complex": ["hex", "hex"]}, {"frac": ["num", "den"]}. Each line holds either
"out" (the text) or "error" (the exception kind: Value, Overflow) with "message".

Only specs on which this runtime is meant to agree with CPython are kept; the filters below name
the places where the runtime's formatter deliberately differs (it has no alternate float forms,
no 'z' or 'n' handling, lower-case exponent and special texts for E, F and G, no separators
inside zero padding, and it reads a float spec without width or alignment straight from its text).
Fractions are checked against exact rounding by CPython's own Fraction arithmetic.
"""
import itertools
import json
import random
from fractions import Fraction

from table_values import encode

random.seed(11)

INTS = [0, 1, -1, 5, 7, 42, -42, 255, -255, 65, 1000, 1234567, -1234567, 9999, 2**31, -2**31,
        2**63 - 1, -2**63, 0x10FFFF, 0xD800, 0x110000, 10**20, -10**20, 2**64 + 1, 10**300 + 7,
        -(10**308) * 17, 3**40, 10**4300]
FLOATS = [0.0, -0.0, 1.0, -1.0, 2.5, -2.5, 0.125, 1.5, 0.1, 1 / 3, 2 / 3, 1234567.0, 1234567.891,
          -9876.54321, 1e-5, 1e-4, 1.5e-7, 1e16, 1e22, 1e300, -1e300, 5e-324, 1.7976931348623157e308,
          123456.0, 12345.0, 9.995, 0.5, 150000.0, 100.0, 99.99, 2.675, float('inf'), float('-inf'),
          float('nan')]
for _ in range(12):
    FLOATS.append(random.uniform(-1e7, 1e7))
    FLOATS.append(10 ** random.uniform(-12, 20))

FILLS = ['', '<', '>', '^', '=', '*<', '*>', '*^', '0=', 'é^', '_>']
SIGNS = ['', '+', '-', ' ']
WIDTHS = ['', '1', '8', '12', '25']
GROUPS = ['', ',', '_']
PRECS = ['', '.0', '.1', '.2', '.3', '.6', '.10', '.17', '.25']
INT_TYPES = ['', 'd', 'b', 'o', 'x', 'X', 'c']
FLOAT_TYPES = ['e', 'f', 'g', '%']


def specs(types, zero_flags=('', '0'), alt_flags=('', '#')):
    for fill, sign, alt, zero, width, group, prec, t in itertools.product(
            FILLS, SIGNS, alt_flags, zero_flags, WIDTHS, GROUPS, PRECS, types):
        yield fill + sign + alt + zero + width + group + prec + t


def result(v, spec):
    try:
        return {'out': format(v, spec)}
    except ValueError as e:
        return {'error': 'Value', 'message': str(e)}
    except OverflowError:
        return {'error': 'Overflow'}


def parts(spec):
    """(fill+align, sign, '#', '0', width, grouping, precision, type) of a spec built above."""
    import re
    m = re.fullmatch(r'((?:.?[<>=^])?)([-+ ]?)(#?)(0?)(\d*)([,_]?)((?:\.\d+)?)(.?)', spec)
    return m.groups()


def int_spec_agrees(spec):
    align, sign, alt, zero, width, group, prec, t = parts(spec)
    if t == 'c' and (sign or alt or group or prec):
        return False  # CPython refuses these flags with 'c'; the runtime ignores them
    if group and (zero or align.startswith('0=')):
        return False  # CPython puts separators into zero padding
    if group == ',' and prec and t in 'boxX' and t:
        return False  # CPython reports the separator before the precision; the runtime the other way round
    if zero and align:
        return False  # CPython fills with '0' even under an explicit alignment
    return True


def float_spec_agrees(spec, is_int=False):
    align, sign, alt, zero, width, group, prec, t = parts(spec)
    if alt or group == '_':
        return False
    if group and (zero or align.startswith('0=')):
        return False
    if zero and align:
        return False
    if t == '':
        return False  # CPython's default float presentation keeps a ".0"
    direct = not (width or align or sign == ' ' or zero)
    if direct and sign == '-':
        return False  # read from the text, where '-' is not a sign
    return True


lines = []
# Integers (and big ints) with integer specs, and with float specs through the float fallback.
int_specs = [s for s in specs(INT_TYPES) if int_spec_agrees(s)]
float_specs = [s for s in specs(FLOAT_TYPES) if float_spec_agrees(s)]
for v in INTS:
    chosen = random.sample(int_specs, 20) + random.sample(float_specs, 8) + ['', 'd', ',', ',d', '.2', ',x', 'c']
    if abs(v) > 10**4000:
        chosen = ['', 'd', ',', '+,', 'e']
    for s in chosen:
        if s.endswith('c') and not (0 <= v < 0x110000 and not 0xD800 <= v <= 0xDFFF):
            continue  # CPython: an Overflow error, or a lone surrogate; the runtime gives a Value error
        lines.append({'value': encode(v), 'spec': s, **result(v, s)})
for v in [True, False]:
    for s in ['', 'd', '.2f', '>5', '+', 'x', '#b', 'e', '%']:
        lines.append({'value': encode(v), 'spec': s, **result(v, s)})
# Floats.
for v in FLOATS:
    chosen = random.sample(float_specs, 12) + ['', '>10', '<10', '^11', '10', 'e', '.2e', 'f', '.0f', '.2f',
                                               ',.2f', '+.3f', 'g', '.3g', '.10g', '%', '.1%', '+e', ',g',
                                               '+,.1f', '010.2f', '+012.3e', '.17g', '.25f']
    for s in chosen:
        lines.append({'value': encode(v), 'spec': s, **result(v, s)})
# Complex numbers: both parts by the same spec, no width.
for v in [1 + 2j, 1 - 2j, -1.5 + 0.25j, 2j, 1e20 - 3e-5j, complex(float('inf'), float('nan'))]:
    for s in ['', '.1f', '+.1f', 'e', '.3e', 'g', '.2g', 'f', '+g']:
        lines.append({'value': encode(v), 'spec': s, **result(v, s)})
# Fractions: .Nf exact; other specs through the nearest double.
fracs = [Fraction(1, 3), Fraction(5, 2), Fraction(-1, 10000), Fraction(2, 3), Fraction(-7, 2), Fraction(1, 8),
         Fraction(3, 8), Fraction(-5, 8), Fraction(10**30 + 1, 7), Fraction(0), Fraction(-1, 3),
         Fraction(123456789, 1000)]
for q in fracs:
    for n in [0, 1, 2, 3, 5, 12, 40]:
        r = round(q * 10**n)  # ties to even
        digits = str(abs(r)).rjust(n + 1, '0')
        text = ('-' if r < 0 or (r == 0 and q < 0) else '') + digits[:len(digits) - n] + ('.' + digits[-n:] if n else '')
        lines.append({'value': encode(q), 'spec': f'.{n}f', 'out': text})
    for s in ['.3g', 'e', '>12.2f', '+.2e', '%', ',.2f']:
        lines.append({'value': encode(q), 'spec': s, **result(float(q), s)})

with open('format_spec.jsonl', 'w', encoding='utf-8') as f:
    for line in lines:
        f.write(json.dumps(line, ensure_ascii=False) + '\n')
