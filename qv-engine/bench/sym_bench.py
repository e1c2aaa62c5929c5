"""The work of sym_bench.cpp in sympy; run with /usr/bin/python3 (Debian's sympy).

Prints one line per benchmark: its name and the CPU time of one iteration in microseconds, twice.
sympy remembers the results of its constructors, so repeated identical work mostly hits that
cache: the first figure is with the cache warm from the previous iteration, the second with the
cache cleared before each iteration (the cost of doing the work for the first time). Running with
SYMPY_USE_CACHE=no in the environment switches the cache off altogether.
"""
from cpython_timing import cpu_seconds_per_call
from sympy import Add, Integer, Poly, Rational, cos, pi, sin, sqrt, symbols
from sympy.core.cache import clear_cache

x, y, z = symbols("x y z")


def polynomial_sum():
    return Add(*[Rational(i, i + 1) * x**i * y**(i % 5) for i in range(1, 101)])


def collect_like_terms():
    return Add(*[Integer(k) * x**(k % 10) * y for k in range(1, 301)])


def arithmetic():
    acc = Integer(0)
    for k in range(1, 51):
        t = (k * (x + k)) / (y * z**(k % 4 + 1))
        acc = acc - t
        acc = acc + (2 * x)**(k % 3 + 1)
    return acc


def exact_roots():
    for n in range(1, 201):
        sqrt(Integer(n))
        Integer(n)**Rational(1, 3)
        Rational(n, 7)**Rational(3, 2)


def trig_values():
    for k in range(-24, 25):
        sin(Rational(k, 12) * pi)
        cos(Rational(k, 6) * pi)


E = polynomial_sum()
P = Poly((x + 1)**3 * (x - 2)**2 * (3 * x + 1), x, domain="QQ")
F = Add(*[Rational(i + 1, 3) * x**i for i in range(21)])

CASES = [
    ("BM_SymBuildSum", polynomial_sum),
    ("BM_SymCollectLikeTerms", collect_like_terms),
    ("BM_SymArithmetic", arithmetic),
    ("BM_SymExactRoots", exact_roots),
    ("BM_SymTrigValues", trig_values),
    ("BM_SymPrint", lambda: str(E)),
    ("BM_SymEvaluate", lambda: float(E.evalf(subs={x: 0.5, y: 1.5}))),
    ("BM_PolySqfList", lambda: P.sqf_list()),
    ("BM_PolyFromExpr", lambda: Poly(F, x, domain="QQ")),
]

def per_call(fn):
    return cpu_seconds_per_call(fn) * 1e6


def fresh(fn):
    def run():
        clear_cache()
        fn()
    return run


for name, fn in CASES:
    fn()
    warm = per_call(fn)
    cold = per_call(fresh(fn)) - per_call(clear_cache)
    print(f"{name} warm {warm:.1f} us, fresh {cold:.1f} us")
