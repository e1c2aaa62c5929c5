"""Writes toolkit_numeric.jsonl: the numeric toolkit helpers as CPython 3.11 computes them.

Each helper is written here step for step as the toolkit's script code runs it, on numbers that
count every +, -, *, / and < step (the operators the work budget counts), so each line gives the
result bit for bit (floats as float.hex()) and the number of counted steps the call took.
Lines: {"fn": name, "args": [...], "out": hex or {"error": kind, "message": text}, "work": n}.
"""
import json
import math
import os

work = 0


class N:
    """A script number whose counted operators tally one step each."""

    def __init__(self, v):
        self.v = v.v if isinstance(v, N) else v

    def _op(self, other, f):
        global work
        work += 1
        o = other.v if isinstance(other, N) else other
        return N(f(self.v, o))

    def _rop(self, other, f):
        global work
        work += 1
        return N(f(other, self.v))

    def __add__(self, o): return self._op(o, lambda a, b: a + b)
    def __radd__(self, o): return self._rop(o, lambda a, b: a + b)
    def __sub__(self, o): return self._op(o, lambda a, b: a - b)
    def __rsub__(self, o): return self._rop(o, lambda a, b: a - b)
    def __mul__(self, o): return self._op(o, lambda a, b: a * b)
    def __rmul__(self, o): return self._rop(o, lambda a, b: a * b)
    def __truediv__(self, o): return self._op(o, lambda a, b: a / b)
    def __rtruediv__(self, o): return self._rop(o, lambda a, b: a / b)

    def __lt__(self, o):
        global work
        work += 1
        return self.v < (o.v if isinstance(o, N) else o)

    def __le__(self, o):
        global work
        work += 1
        return self.v <= (o.v if isinstance(o, N) else o)

    def __gt__(self, o):  # a > b is b < a
        global work
        work += 1
        return (o.v if isinstance(o, N) else o) < self.v

    def __eq__(self, o):
        return self.v == (o.v if isinstance(o, N) else o)

    def __abs__(self):
        return N(abs(self.v))


def log(x):
    return N(math.log(x.v if isinstance(x, N) else x))


def exp(x):
    return N(math.exp(x.v if isinstance(x, N) else x))


KW = 1e-14


def bisect_root(f, lo, hi, n):
    flo = f(lo)
    if flo == 0:
        return lo
    for _ in range(n):
        mid = 0.5 * (lo + hi)
        if mid == lo or mid == hi:
            break
        fmid = f(mid)
        if fmid == 0:
            return mid
        if (fmid < 0) == (flo < 0):
            lo, flo = mid, fmid
        else:
            hi = mid
    return 0.5 * (lo + hi)


def solve_charge_balance(K, c):
    K, c = N(K), N(c)

    def log_residual(u):
        def residual(h):
            return h - K * c / (K + h) - KW / h
        return residual(exp(u))

    lo = log(1e-7) - 1e-9
    hi = log(c + 1e-6)
    return exp(bisect_root(log_residual, lo, hi, 400))


def log_shifted_term(p, q, u):
    if q == 0:
        t = log(p)
        return t + u
    e = exp(u)
    t = p * e
    t = t + q
    return log(t)


def common_ion_search(x, y, ca, cb, Ksp, s0):
    """The search the common-ion procedure runs: the root u of the log residual, exp(u)."""
    ca, cb, Ksp = N(ca), N(cb), N(Ksp)

    def residual(u):
        a = log_shifted_term(x, ca, u)
        a = x * a
        b = log_shifted_term(y, cb, u)
        b = y * b
        t = a + b
        return t - log(Ksp)

    ls0 = log(s0)
    return exp(bisect_root(residual, ls0 - 600, ls0, 400))


def common_ion_check(d, s, ca, cb):
    s = N(s)
    if not (0 < s):
        return N(1.0)
    a = d['x'] * s
    a = a + ca
    a = log(a)
    a = d['x'] * a
    b = d['y'] * s
    b = b + cb
    b = log(b)
    b = d['y'] * b
    t = a + b
    t = t - log(d['Ksp'])
    return abs(t)


def ice_residual(nus, c0s, x):
    total = N(0.0)
    for c0, nu in zip(c0s, nus):
        c = N(c0) + N(nu) * x
        if c <= 0:
            return N(-math.inf) if 0 < N(nu) else N(math.inf)
        total = total + N(nu) * log(c)
    return total


def ice_search(nus, c0s, K):
    """The ICE search: bounds, then the extent at which the log residual vanishes."""
    lows = [(-N(c0)) / N(nu) if False else N(-c0) / N(nu) for c0, nu in zip(c0s, nus) if 0 < N(nu)]
    lo = lows[0]
    for v in lows[1:]:
        if lo < v:
            lo = v
    highs = [N(c0) / N(-nu) for c0, nu in zip(c0s, nus) if N(nu) < 0]
    hi = highs[0]
    for v in highs[1:]:
        if v < hi:
            hi = v
    if not (lo < hi):
        raise ValueError('no reaction can take place from these initial concentrations')
    lnK = log(K)
    return bisect_root(lambda x: ice_residual(nus, c0s, x) - lnK, lo, hi, 400)


def run(fn, args, call):
    global work
    work = 0
    try:
        r = call()
        out = float(r.v if isinstance(r, N) else r).hex()
    except ValueError as e:
        out = {"error": "Value", "message": str(e)}
    return {"fn": fn, "args": [a.hex() if isinstance(a, float) else a for a in args], "out": out, "work": work}


CONSTANTS = [
    ("gas_constant_r", 8.31446261815324), ("avogadro", 6.02214076e23),
    ("faraday", 6.02214076e23 * 1.602176634e-19), ("rydberg_h", 10967758.340277294),
    ("planck", 6.62607015e-34), ("speed_of_light", 299792458.0), ("kw", 1e-14), ("atm_pa", 101325.0),
    ("gas_constant_latm", 8.31446261815324 / 101.325), ("elementary_charge", 1.602176634e-19),
    ("atomic_mass_unit", 1.66053906892e-27),
]


def main():
    rows = []
    for name, value in CONSTANTS:
        rows.append({"fn": "constant", "args": [name], "out": value.hex(), "repr": repr(value), "work": 0})
    Ks = [1.8e-5, 1e-3, 4.9e-10, 1.0, 1e-12, 6.3e-5, 1.75e-5, 2e3, 1e-14]
    cs = [0.1, 0.0, 1e-6, 1.0, 0.05, 2.5, 1e-9, 1e-3, 17.0]
    for K in Ks:
        for c in cs:
            rows.append(run("solve_charge_balance", [K, c], lambda: solve_charge_balance(K, c)))
    for K, c in [(1.8e-5, -1.0), (1.8e-5, -1e-6)]:
        rows.append(run("solve_charge_balance", [K, c], lambda: solve_charge_balance(K, c)))

    for lo, hi, n in [(0.0, 2.0, 400), (2.0, 0.0, 400), (0.0, 2.0, 10), (1.0, 1.5, 400), (-3.0, 0.0, 400)]:
        rows.append(run("bisect_square_minus_two", [lo, hi, n],
                        lambda: bisect_root(lambda x: x * x - 2, N(lo), N(hi), n)))

    for p, q, u in [(2, 0.0, -800.0), (1, 0.1, -3.0), (3, 1e-3, -20.5), (2, 0.5, 0.25), (1, 0.0, 1.5)]:
        rows.append(run("log_shifted_term", [p, q, u], lambda: log_shifted_term(p, N(q), N(u))))

    # (x, y, ca, cb, Ksp, s0): s0 is the solubility without the common ion, (Ksp / (x^x y^y)) ** (1/(x+y)).
    for x, y, ca, cb, Ksp in [(1, 1, 0.1, 0.0, 1.8e-10), (1, 1, 0.0, 0.0, 1.8e-10), (1, 2, 0.0, 0.05, 3.9e-11),
                              (2, 1, 0.01, 0.0, 1.2e-5), (1, 2, 0.2, 0.0, 5.5e-6), (3, 2, 0.0, 1e-3, 2.0e-29)]:
        s0 = (Ksp / (x ** x * y ** y)) ** (1.0 / (x + y))
        rows.append(run("common_ion_search", [x, y, ca, cb, Ksp, s0],
                        lambda: common_ion_search(x, y, ca, cb, Ksp, s0)))

    for x, y, Ksp, s, ca, cb in [(1, 1, 1.8e-10, 1.8e-9, 0.1, 0.0), (1, 2, 3.9e-11, 2.1e-4, 0.0, 0.0),
                                 (2, 1, 1.2e-5, 0.0, 0.0, 0.0), (2, 1, 1.2e-5, -1.0, 0.0, 0.0),
                                 (1, 1, 2.0, 1.0, 0.5, 0.25)]:
        d = {'x': x, 'y': y, 'Ksp': N(Ksp)}
        rows.append(run("common_ion_check", [x, y, Ksp, s, ca, cb], lambda: common_ion_check(d, s, N(ca), N(cb))))

    for nus, c0s, K in [([-1.0, -3.0, 2.0], [1.0, 3.0, 0.0], 0.5), ([-2.0, 1.0], [0.1, 0.0], 4.6),
                        ([-1.0, -0.5, 1.0], [0.2, 0.1, 0.05], 85.0), ([-1.0, 1.0, 1.0], [0.5, 0.1, 0.0], 1e-5),
                        ([-1.0, -1.0, 2.0], [0.0, 0.0, 2.0], 50.0), ([-1.0, -3.0, 2.0], [0.0, 0.0, 0.0], 1.0)]:
        rows.append(run("ice_search", [nus, c0s, K], lambda: ice_search(nus, c0s, K)))

    for nus, c0s, x in [([-1.0, -3.0, 2.0], [1.0, 3.0, 0.5], 0.0), ([-1.0, -3.0, 2.0], [1.0, 3.0, 0.5], 0.125),
                        ([-1.0, -0.5, 1.0], [0.2, 0.1, 0.05], -0.01), ([-2.0, 1.0], [0.1, 0.3], 0.02)]:
        rows.append(run("ice_residual", [nus, c0s, x], lambda: ice_residual(nus, c0s, N(x))))

    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, 'toolkit_numeric.jsonl'), 'w') as f:
        for r in rows:
            f.write(json.dumps(r) + '\n')


if __name__ == '__main__':
    main()
