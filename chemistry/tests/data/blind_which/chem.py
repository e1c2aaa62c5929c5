"""Reference computations for the blind "which" table (CPython + mpmath as the oracle).

Constants were calibrated against the reader's answers to plain questions written
without any "which": exact SI R = N_A k_B, F = N_A e, h, c; Kw = 1e-14; 0 °C = 273.15 K;
1 torr = 101325/760 Pa; 1 mmHg = 133.322387415 Pa.
"""
import math
import mpmath

mpmath.mp.dps = 50

NA = 6.02214076e23
R = NA * 1.380649e-23            # 8.31446261815324
F = NA * 1.602176634e-19         # 96485.33212331001
H = 6.62607015e-34
C = 299792458.0
ATM = 101325.0
TORR = ATM / 760.0
MMHG = 133.322387415
KW = 1e-14
ZC = 273.15
L = 1e-3          # m^3 per litre
ML = 1e-6         # m^3 per mL
M = 1000.0        # mol/m^3 per mol/L


def K(celsius):
    return celsius + ZC


def _bisect(f, lo, hi):
    lo, hi = mpmath.mpf(lo), mpmath.mpf(hi)
    flo = f(lo)
    for _ in range(400):
        mid = (lo + hi) / 2
        fm = f(mid)
        if (fm > 0) == (flo > 0):
            lo, flo = mid, fm
        else:
            hi = mid
    return (lo + hi) / 2


def weak_acid_h(Ka, c):
    """[H3O+] (mol/L) of a weak monoprotic acid, exact charge balance with water."""
    Ka, c = mpmath.mpf(Ka), mpmath.mpf(c)
    f = lambda h: h - Ka * c / (h + Ka) - KW / h
    return _bisect(f, mpmath.mpf('1e-16'), c + 1)


def ph_weak_acid(Ka, c):
    return float(-mpmath.log10(weak_acid_h(Ka, c)))


def ph_weak_base(Kb, c):
    oh = weak_acid_h(Kb, c)
    return float(14 + mpmath.log10(oh))


def ph_salt_of_weak_acid(Ka, c):
    Ka, c = mpmath.mpf(Ka), mpmath.mpf(c)
    # Na+ + H3O+ = A- + OH-
    f = lambda h: c + h - c * Ka / (h + Ka) - KW / h
    return float(-mpmath.log10(_bisect(f, mpmath.mpf('1e-16'), 1)))


def buffer_ph(Ka, cb, ca):
    return -math.log10(Ka) + math.log10(cb / ca)


def titration_weak(Ka, ca, Va, cb, Vb):
    Ka = mpmath.mpf(Ka)
    tot = mpmath.mpf(Va) + mpmath.mpf(Vb)
    CA = mpmath.mpf(ca) * Va / tot
    NA_ = mpmath.mpf(cb) * Vb / tot
    f = lambda h: NA_ + h - CA * Ka / (h + Ka) - KW / h
    return float(-mpmath.log10(_bisect(f, mpmath.mpf('1e-16'), 10)))


def titration_strong(ca, Va, cb, Vb):
    d = (mpmath.mpf(ca) * Va - mpmath.mpf(cb) * Vb) / (mpmath.mpf(Va) + Vb)
    h = (d + mpmath.sqrt(d * d + 4 * KW)) / 2
    return float(-mpmath.log10(h))


def ph_strong_acid(c):
    return titration_strong(c, 1, 0, 0)


def ph_diprotic(Ka1, Ka2, c):
    Ka1, Ka2, c = mpmath.mpf(Ka1), mpmath.mpf(Ka2), mpmath.mpf(c)

    def f(h):
        d = h * h + Ka1 * h + Ka1 * Ka2
        return h - c * (Ka1 * h + 2 * Ka1 * Ka2) / d - KW / h
    return float(-mpmath.log10(_bisect(f, mpmath.mpf('1e-16'), c * 2 + 1)))


def ka_from_ph(pH, c):
    h = 10 ** (-pH)
    a = h - KW / h
    return h * a / (c - a)


def ideal_T(P, V, n):
    return P * V / (n * R)


def ideal_V(n, P, T):
    return n * R * T / P


def ideal_P(n, V, T):
    return n * R * T / V


def ideal_n(P, V, T):
    return P * V / (R * T)


def arrhenius_k2(k1, T1, T2, Ea):
    return k1 * math.exp(-Ea / R * (1 / T2 - 1 / T1))


def activation_energy(k1, T1, k2, T2):
    return R * math.log(k2 / k1) / (1 / T1 - 1 / T2)


def cc_pressure(P1, T1, T2, dH):
    return P1 * math.exp(-dH / R * (1 / T2 - 1 / T1))


def cc_enthalpy(P1, T1, P2, T2):
    return R * math.log(P2 / P1) / (1 / T1 - 1 / T2)


def nernst(E0, n, Q, T):
    return E0 - R * T / (n * F) * math.log(Q)


def vant_hoff_K2(K1, T1, T2, dH):
    return math.exp(math.log(K1) - dH / R * (1 / T2 - 1 / T1))


def ksp_s(Ksp, x, y):
    return (Ksp / (x ** x * y ** y)) ** (1 / (x + y))


def photon_E(lam):
    return H * C / lam


def photon_lam(E):
    return H * C / E


def kp_from_kc(Kc, T, dn):
    return Kc * (R / ATM * 1000 * T) ** dn


def kc_from_kp(Kp, T, dn):
    return Kp * (R / ATM * 1000 * T) ** (-dn)


# molar masses (kg/mol) as the reader reports them (calibrated: CH4 16.043, CO2 44.009, N2 28.014,
# Ni 58.693, Cu 63.546, NaCl 58.443, H2O 18.015)
MM = {"CH4": 0.016043, "CO2": 0.044009, "N2": 0.028014, "Ni": 0.058693, "Cu": 0.063546,
      "NaCl": 0.058443, "H2O": 0.018015}


def rydberg_lam(nu, nl):
    RH = 10973731.568160 / (1 + 1 / 1836.15267343)
    return 1 / (RH * (1 / nl ** 2 - 1 / nu ** 2))


def vdw_P(n, V, T, a, b):
    return n * R * T / (V - n * b) - a * n * n / (V * V)
