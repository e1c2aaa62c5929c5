"""Writes float_repr.txt: one double per line as C99 hex text, then CPython's repr of it."""
import random
import struct

random.seed(7)
vals = [1e16, 1e15, 0.0001, 0.00001, 0.1, 1 / 3, 1.2345678901234568e17, -0.0, 100.0, 0.0, 5e-324,
        2.2250738585072014e-308, 1.7976931348623157e308, 123.45, 0.00123, 1e-5, 9.999999999999999e15,
        1e22, 1e23, 123456789.0, -2.5e-10, 1.5e300]
for _ in range(300):
    x = struct.unpack('<d', struct.pack('<Q', random.getrandbits(64)))[0]
    if x == x and x not in (float('inf'), float('-inf')):
        vals.append(x)
for _ in range(100):
    vals.append(random.uniform(-1e6, 1e6))
    vals.append(round(random.uniform(-100, 100), random.randint(0, 6)))
with open('float_repr.txt', 'w') as f:
    for v in vals:
        f.write(f'{v.hex()} {v!r}\n')
