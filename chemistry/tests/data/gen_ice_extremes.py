"""Writes equilibrium_ice_extremes.jsonl: ICE tables whose equilibrium lies very close to one end of
the extents the initial concentrations allow (a large K with a reactant almost used up, a small K
with almost no product), solved independently with mpmath at 60 digits. Each line is
{"equation", "initial", "K", "equilibrium"}, the concentrations as texts of 20 significant digits.
The extent is searched on the logarithm of its distance from the end it lies near, so that no
digit is lost however small the leftover. Run: python3 gen_ice_extremes.py (writes next to itself)."""
import json

from mpmath import mp, mpf, log, exp

mp.dps = 60

# (equation, signed coefficients, initial concentrations, K values)
CASES = [
    ("H2 + Cl2 <=> 2 HCl", [-1, -1, 2], ["0.1", "0.2", "0"], ["1e8", "1e10", "1e12"]),
    ("N2O4 <=> 2 NO2", [-1, 2], ["0.1", "0"], ["1e7", "1e9", "1e12"]),
    ("PCl5 <=> PCl3 + Cl2", [-1, 1, 1], ["1.0", "0", "0"], ["1e8", "1e10", "1e12"]),
    ("N2 + 3 H2 <=> 2 NH3", [-1, -3, 2], ["1", "3", "0"], ["1e8", "1e12"]),
    ("2 SO2 + O2 <=> 2 SO3", [-2, -1, 2], ["0.2", "0.1", "0"], ["1e9", "1e12"]),
    ("2 SO2 + O2 <=> 2 SO3", [-2, -1, 2], ["0.3", "0.1", "0.05"], ["1e10"]),
    ("H2 + I2 <=> 2 HI", [-1, -1, 2], ["0.5", "0.5", "0"], ["1e-12", "1e-40", "1e-250"]),
    ("N2O4 <=> 2 NO2", [-1, 2], ["0", "0.1"], ["1e-12"]),
    ("CO + H2O <=> CO2 + H2", [-1, -1, 1, 1], ["0.5", "0.25", "0", "0.1"], ["1e11"]),
]


def equilibrium(nus, c0s, K):
    lo = max(-c / nu for c, nu in zip(c0s, nus) if nu > 0)
    hi = min(c / -nu for c, nu in zip(c0s, nus) if nu < 0)
    lnK = log(K)

    def ln_q(x):
        return sum(nu * log(c + nu * x) for c, nu in zip(c0s, nus))

    # The end the root lies near: ln Q at the middle against ln K.
    mid = (lo + hi) / 2
    end, d = (hi, -1) if ln_q(mid) < lnK else (lo, 1)

    def f(t):  # t = ln of the distance from the end; d * (ln Q - ln K) falls as t grows from the end
        return d * (ln_q(end + d * exp(t)) - lnK)

    a, b = log(mpf("1e-330")), log((hi - lo) * (1 - mpf("1e-40")))
    fa = f(a)
    for _ in range(600):
        m = (a + b) / 2
        fm = f(m)
        if (fm < 0) == (fa < 0):
            a, fa = m, fm
        else:
            b = m
    x = end + d * exp((a + b) / 2)
    return [c + nu * x for c, nu in zip(c0s, nus)]


with open("equilibrium_ice_extremes.jsonl", "w", encoding="utf-8") as out:
    for equation, nus, initial, Ks in CASES:
        for K in Ks:
            conc = equilibrium([mpf(n) for n in nus], [mpf(c) for c in initial], mpf(K))
            out.write(json.dumps({"equation": equation, "initial": [float(c) for c in initial], "K": float(K),
                                  "equilibrium": [mp.nstr(c, 20) for c in conc]}) + "\n")
