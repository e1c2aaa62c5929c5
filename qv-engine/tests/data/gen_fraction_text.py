"""Writes fraction_text.jsonl: one JSON object per line with a text, CPython's
fractions.Fraction(text) as "num/den" or its error ("Value" with the message, "ZeroDivision"),
and, where the runtime deliberately reads the text differently, the reason ("differs")."""
import json
import random
import sys
from fractions import Fraction

random.seed(5)
sys.set_int_max_str_digits(0)  # the table holds powers up to 10**1000

WHITE = ['\t', '\n', '\x0b', '\x0c', '\r', ' ', '\x85', '\xa0', '\u1680', '\u2000', '\u200a',
         '\u2028', '\u2029', '\u202f', '\u205f', '\u3000']


def differs(text):
    """Why the runtime reads this text otherwise than CPython 3.11, or None."""
    body = text.strip()
    if '_' in text:
        return 'underscores between digits are not accepted'
    if any(ch.isdigit() and not ('0' <= ch <= '9') for ch in text):
        return 'only ASCII digits are digits'
    if any(ch in text for ch in '\x1c\x1d\x1e\x1f'):
        return 'U+001C..U+001F are not white space'
    low = body.lower()
    if 'e' in low and '/' not in low:
        mant, _, exp = low.partition('e')
        try:
            e = int(exp)
        except ValueError:
            return None
        frac_digits = len(mant.split('.')[1]) if '.' in mant else 0
        if abs(e - frac_digits) > 100000:
            return 'decimal powers beyond 100000 are refused'
    return None


texts = ['3/6', '-3/6', '+0/7', '5/0', '1/-2', '1 / 2', '/2', '1/', '0.1', '-.5', '5.', '1.5e-3',
         '2E3', '007', '  0.25\n', 'e5', '1e', '1e+', '1_000', '1.2.3', 'abc', '', ' ', '.', '-',
         '+', '+-1', '1/2/3', '1.5/2', '1/2.5', 'inf', 'nan', '-inf', 'Infinity', '1e1000',
         '1e100001', '1.0e1001', '0e200000', '1e-1000', '1e-100001', '0.5e-999',
         '1e9223372036854775807', '1e9223372036854775808', '1e-9223372036854775807',
         '٣', '1\x1f', '00/01', '0/5', '-0', '-0.0', '1E+05', '1e-05', '12345678901234567890.5',
         "it's", 'a"b', '1\u3000', '\u20001/3\u2029', '1 2', '1.e5', '.e5', '1..', '0x10', '１',
         '1\t/2', '+5/10', '-00.000100', '3.14159265358979323846264338327950288', '\\', '1\x00']
for _ in range(150):
    kind = random.randrange(4)
    if kind == 0:
        t = f'{random.randrange(-10**20, 10**20)}/{random.randrange(0, 10**12)}'
    elif kind == 1:
        t = f'{random.uniform(-1e6, 1e6):.{random.randrange(0, 12)}f}'
    elif kind == 2:
        t = f'{random.randrange(0, 10**6)}.{random.randrange(0, 10**6)}e{random.randrange(-400, 400)}'
    else:
        t = ''.join(random.choice('0123456789.eE+-/ ') for _ in range(random.randrange(1, 8)))
    if random.random() < 0.3:
        t = random.choice(WHITE) + t + random.choice(WHITE)
    texts.append(t)

with open('fraction_text.jsonl', 'w', encoding='utf-8') as f:
    for t in texts:
        row = {'text': t}
        reason = differs(t)
        if reason:
            row['differs'] = reason
        else:
            try:
                q = Fraction(t)
                row['value'] = f'{q.numerator}/{q.denominator}'
            except ZeroDivisionError:
                row['error'] = 'ZeroDivision'
            except ValueError as e:
                row['error'] = 'Value'
                row['message'] = str(e)
        f.write(json.dumps(row, ensure_ascii=False) + '\n')
