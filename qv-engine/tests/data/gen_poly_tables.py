"""Writes poly_tables.txt: polynomial division, gcd and square-free factorisation over QQ by sympy.

Run with Debian's sympy (/usr/bin/python3). Coefficients are written in ascending degree as exact
rationals separated by spaces; "-" stands for the zero polynomial. Line kinds:
  div <f> | <g> | <quotient> | <remainder> | <monic gcd>
  sqf <p> | <constant> | <factor> ^ <multiplicity> | ...
"""
import random

from sympy import Poly, QQ, Rational, symbols

x = symbols("x")
random.seed(11)


def coeffs(p):
    c = list(reversed(p.all_coeffs())) if not p.is_zero else []
    return " ".join(str(Rational(v)) for v in c) if c else "-"


def rand_poly(deg, span=6):
    c = [Rational(random.randint(-span, span), random.choice([1, 1, 1, 2, 3])) for _ in range(deg + 1)]
    if c[-1] == 0:
        c[-1] = Rational(1)
    return Poly(list(reversed(c)), x, domain=QQ)


lines = []
for _ in range(80):
    common = rand_poly(random.randint(0, 2))
    f = rand_poly(random.randint(0, 6)) * common
    g = rand_poly(random.randint(0, 4)) * common
    q, r = f.div(g)
    lines.append(f"div {coeffs(f)} | {coeffs(g)} | {coeffs(q)} | {coeffs(r)} | {coeffs(f.gcd(g))}")
for _ in range(60):
    p = rand_poly(0, 9)
    for _ in range(random.randint(1, 3)):
        p = p * rand_poly(random.randint(1, 2), 3) ** random.randint(1, 4)
    const, factors = p.sqf_list()
    parts = [f"{coeffs(fp)} ^ {k}" for fp, k in factors]
    lines.append(f"sqf {coeffs(p)} | {Rational(const)} | " + " | ".join(parts))
with open("poly_tables.txt", "w") as out:
    out.write("\n".join(lines) + "\n")
