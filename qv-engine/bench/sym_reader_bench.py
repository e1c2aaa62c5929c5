"""The work of sym_reader_bench.cpp in sympy; run with /usr/bin/python3 (Debian's sympy).

Prints one line per benchmark: its name and the time of one iteration in microseconds, with the
cache cleared before each iteration. The reader is sympy's parse_expr with implicit multiplication
and ^ as power on the same texts after the Unicode signs are replaced (sympy reads no Unicode
minus, superscript or bracket forms).
"""
import timeit

from sympy import diff, exp, expand, integrate, log, sin, symbols
from sympy.core.cache import clear_cache
from sympy.parsing.sympy_parser import (convert_xor, implicit_multiplication_application, parse_expr,
                                        standard_transformations)

x, y, z, t = symbols("x y z t")
TRANSFORMS = standard_transformations + (implicit_multiplication_application, convert_xor)
TEXTS = ["x^2 + 2x + 1", "sin(x)^2 + cos(x)^2", "(x+1)(x-1)/(2y)", "3.5e-3*exp(-x/t) + sqrt(z)", "2pi*r",
         "log(x*y)/log(10) - atan(y/x)", "(x+1)*(x-1) + x**2 - 5-2", "1/(1 + E**(-x))"]
LONG = "x"
while len(LONG) < 290:
    LONG += "+x*y"


def bench(name, fn, number):
    def run():
        clear_cache()
        fn()
    secs = min(timeit.repeat(run, number=number, repeat=3)) / number
    print("%-28s %12.1f" % (name, secs * 1e6))


bench("SympifyTypical", lambda: [parse_expr(s, transformations=TRANSFORMS) for s in TEXTS], 20)
bench("SympifyLongSum", lambda: parse_expr(LONG, transformations=TRANSFORMS), 20)
product = x**3 * sin(2 * x) * exp(-x) * log(x) / (x + 1)
bench("DifferentiateProduct", lambda: diff(product, x, 2), 20)
mixed = (x + 1)**5 * y + 3 * exp(2 * x + 1) - sin(3 * x) / 2 + x * y * z
bench("IntegrateMixed", lambda: integrate(expand(mixed, power_exp=False), x), 3)
bench("ExpandBinomial64", lambda: expand((x + 1)**64), 5)
bench("ExpandTrinomial20", lambda: expand((x + y + 1)**20), 5)
