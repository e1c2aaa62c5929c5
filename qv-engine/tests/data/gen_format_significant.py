"""Writes format_significant.txt: a double as C99 hex text, a count of significant digits, and
CPython's format(x, '.{n}g') of it (the same layout rules, trailing zeros dropped)."""
import random
import struct

random.seed(11)
fixed = [0.1, 123456.0, 1234.0, 12345.0, 0.0001, 0.00001, 100.0, 1.5, 2.5, 9.996, 123.0, -0.0,
         -1234.5, 1e100, 0.0, 5e-324, 1.7976931348623157e308, 2.2250738585072014e-308, 1 / 3,
         0.5, 0.05, 99999.5, 999999.5, 1e16, 1e-5, 123456789012345678.0, 9.5, 0.00015, -2.5e-10,
         float('inf'), float('-inf'), float('nan'), -float('nan')]
counts = [0, 1, 2, 3, 4, 6, 10, 15, 16, 17, 20, 40]
rows = []
for x in fixed:
    for n in counts:
        rows.append((x, n))
for _ in range(400):
    x = struct.unpack('<d', struct.pack('<Q', random.getrandbits(64)))[0]
    if x != x or x in (float('inf'), float('-inf')):
        continue
    rows.append((x, random.choice(counts)))
for _ in range(300):
    x = round(random.uniform(-1e7, 1e7), random.randint(0, 8)) * 10.0 ** random.randint(-12, 12)
    rows.append((x, random.choice(counts)))
# Long expansions: every digit of the exact binary value.
for x in (5e-324, 1e-300, 1.7976931348623157e308, 0.1):
    for n in (400, 800, 1100):
        rows.append((x, n))
with open('format_significant.txt', 'w') as f:
    for x, n in rows:
        f.write(f'{x.hex()} {n} {format(x, "." + str(n) + "g")}\n')
