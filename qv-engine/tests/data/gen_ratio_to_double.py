"""Writes ratio_to_double.txt: numerator, denominator and CPython's correctly rounded quotient."""
import random

random.seed(11)
cases = [(1, 3), (2, 3), (-1, 3), (10**400, 10**399), (1, 10**400), (2**1024 - 2**970, 1), (2**1024 - 2**969, 1),
         (2**1024, 1), (1, 2**1074), (1, 2**1075), (3, 2**1076), (1, 2**1076), (-1, 2**1074), (2**53 + 1, 1),
         (2**53 + 3, 1), (2**54 + 2, 1), (2**54 + 6, 1), (10**4200 + 1, 10**4199), (7, -2), (0, 5), (2**1023 * 3, 2),
         (1, 3 * 2**1070)]
for _ in range(400):
    a = random.getrandbits(random.randint(1, 1200)) * random.choice([1, -1])
    b = random.getrandbits(random.randint(1, 1200)) or 1
    cases.append((a, b))
for _ in range(200):
    a = random.getrandbits(random.randint(1, 80))
    b = random.getrandbits(random.randint(1, 80)) or 1
    cases.append((a, b))
with open('ratio_to_double.txt', 'w') as f:
    f.write('# numerator denominator expected: CPython int true division (hex) or OVERFLOW\n')
    for a, b in cases:
        try:
            r = (a / b).hex()
        except OverflowError:
            r = 'OVERFLOW'
        f.write(f'{a} {b} {r}\n')
