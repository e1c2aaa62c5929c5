"""Writes lambert_w.txt: x as C99 hex text, the branch (0 or -1), then W(x) on that branch from
mpmath at 40 digits, rounded to the nearest double (its hex text)."""
import random

import mpmath

mpmath.mp.dps = 40
random.seed(11)
inverse_e = -float(mpmath.exp(-1))
points = [(1.0, 0), (-0.2, -1), (-0.2, 0), (10.0, 0), (1e300, 0), (-1e-300, -1), (1e-10, 0),
          (2.718281828459045, 0), (-0.3678794411, -1), (-0.3678794411, 0), (-0.1, -1), (-0.01, -1),
          (0.5, 0), (3.0, 0), (2.9999, 0), (1e-300, 0), (inverse_e * 0.999, -1), (inverse_e * 0.999, 0)]
for _ in range(60):
    points.append((random.uniform(inverse_e, 0.0), random.choice([0, -1])))
    points.append((10 ** random.uniform(-20, 300), 0))
with open('lambert_w.txt', 'w') as f:
    for x, k in points:
        if x == 0.0:
            continue
        w = float(mpmath.lambertw(mpmath.mpf(x), k).real)
        f.write(f'{x.hex()} {k} {w.hex()}\n')
