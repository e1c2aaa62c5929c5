"""Writes sym_text.txt: an expression in Python syntax, a tab, then sympy's str() of it.

Run with Debian's sympy (/usr/bin/python3). The test reads each input with its own small reader,
builds it through the canonical builders and compares the printed text. Where this system's
canonical form deliberately differs from sympy's, the expected text is set in OURS below.
"""
import sympy

INPUTS = [
    # sums and their printing order
    "x**2 + 2*x + 1", "1 + x + y", "1 - x", "x - 1", "1 + x + sin(x)", "x - 2*y", "x + x",
    "x - x", "1 + x + 2", "(x + 1) + (x - 1)", "2*x + 3*x", "x - x + 3", "y - x", "-(x - y)",
    "x**3 - x**2 + x - 5", "a + b + c", "z + y + x", "x*y + x + 1", "3*x**2 - 1",
    # products, coefficients and fractions
    "x/2", "-x/2", "2*x/3", "-x", "3*x*y", "1/x", "2/x", "-1/x", "x/y", "1/(x*y)", "x/(y*z)",
    "2/x**2", "x**(-2)", "y*2*x", "x*x", "x/x", "2*(1/2)", "2*(x + 1)", "-(x + 1)",
    "2*(x + 1)*y", "0*x", "x*(1 + y)", "2/(x + 1)", "-3/4", "3/4", "-3", "E*exp(x)",
    "exp(x)*exp(-x)", "sqrt(2)*sqrt(2)", "x*y/(2*z)", "-2*x*y/3",
    # powers
    "x**0", "x**1", "1**x", "E**x", "2**x", "(-2)**x", "Rational(1, 2)**x", "(x*y)**z",
    "(x**y)**z", "(x**y)**2", "sqrt(x)**2", "(2*x)**2", "Abs(x)**2", "Abs(x)**3", "exp(x)**2",
    "sqrt(x**2)", "sqrt(x**4)", "sqrt(x**6)", "sqrt(pi**2)", "(x + 1)**2", "sqrt(2*x)",
    "sqrt(x + 1)", "1/sqrt(x)", "x**Rational(3, 2)", "2**Rational(-1, 3)", "x**(y + 1)",
    "x**sin(y)", "sin(x)**2", "1/(x + 1)", "(x + 1)**(-2)", "x**pi", "x**E",
    # exact powers of rationals
    "4**Rational(1, 2)", "8**Rational(1, 3)", "16**Rational(3, 4)", "4**Rational(-1, 2)",
    "Rational(1, 4)**Rational(1, 2)", "8**Rational(1, 2)", "12**Rational(1, 2)",
    "2**Rational(3, 2)", "2**Rational(-1, 2)", "Rational(1, 2)**Rational(1, 2)",
    "Rational(9, 8)**Rational(1, 2)", "0**Rational(1, 2)", "0**3", "2**10", "(-2)**3",
    "Rational(2, 3)**(-2)", "sqrt(2)/2", "3/(2*sqrt(2))", "sqrt(8)", "sqrt(18)/3",
    "1000000**Rational(1, 3)", "72**Rational(1, 3)", "Rational(27, 4)**Rational(1, 2)",
    "(2**64 * 3)**Rational(1, 2)",
    # constants and undefined values
    "-pi/4", "2*pi", "pi/2", "zoo", "nan", "1/0", "0/0", "x + zoo", "zoo + zoo", "x*zoo",
    "0*zoo", "zoo**2", "zoo**(-1)", "zoo**x", "zoo**0", "nan**0", "1**zoo", "E",
    # elementary functions
    "sin(pi)", "cos(pi)", "tan(pi)", "csc(pi)", "cot(pi)", "sin(2*pi)", "cos(pi/2)",
    "tan(pi/2)", "cot(pi/2)", "sec(pi/2)", "sin(pi/6)", "cos(pi/6)", "tan(pi/6)", "sin(5*pi/6)",
    "sin(pi/4)", "cos(pi/4)", "tan(pi/4)", "sin(pi/3)", "cos(pi/3)", "tan(pi/3)", "sin(-pi/3)",
    "cos(2*pi/3)", "sin(7*pi/6)", "cos(-7*pi/4)", "sin(0)", "cos(0)", "sec(0)", "csc(0)",
    "cot(0)", "tan(0)", "sin(pi/12)", "sin(-pi/12)", "sin(1)", "sin(-1)", "sin(-x)", "cos(-x)",
    "tanh(-x)", "sin(1 - x)", "sin(x - y)", "asin(1)", "asin(-1)", "asin(0)", "asin(-x)",
    "acos(0)", "acos(1)", "acos(-1)", "acos(Rational(1, 2))", "atan(1)", "atan(-1)", "atan(0)",
    "atan(-x)", "sinh(0)", "sinh(-x)", "cosh(0)", "cosh(-x)", "tanh(0)", "sec(-x)", "csc(-x)",
    "cot(-x)", "exp(0)", "exp(1)", "exp(log(x))", "log(exp(x))", "log(1)", "log(0)", "log(E)",
    "exp(-x)", "Abs(-3)", "Abs(Rational(-3, 4))", "Abs(-x)", "Abs(x**2)", "Abs(Abs(x))",
    "Abs(x)", "sin(zoo)", "exp(zoo)", "log(zoo)", "Abs(zoo)", "sin(x + 1)", "exp(x + y)",
    "sin(-2*x)", "cos(-x - 1)", "Abs(-x - y)",
    # mixed products, quotients and sums
    "x - Rational(1, 2)", "-x/2 - Rational(1, 3)", "2*pi*x", "pi*x/2", "E*x", "x*exp(x)",
    "exp(x)/x", "x*sin(x)", "sqrt(x)*y", "y/sqrt(x)", "sin(x)/cos(x)", "1/(2*x)", "3/(4*x*y)",
    "-5*x**3*y**2/7", "x**2*y + x*y**2", "x*y*z + x + y + z + 1", "(x + 1)/(x - 1)",
    "(x + y)*(x - y)", "2**x*3**x", "x**(-y)", "(-x)**3", "(-x)**Rational(1, 2)", "(-x)**y",
    "x**2/2 + x/3 + Rational(1, 4)", "pi**2", "E*pi", "sqrt(pi)", "pi**(-1)", "2*E**2",
    "log(x)/log(2)", "exp(2*x + 1)", "sin(x)**2 + cos(x)**2", "Abs(x)*Abs(y)", "x*Abs(x)",
    "10**20*x", "x/10**20", "Rational(-7, 3)*x*y", "x - 2*y + 3*z - 4", "-x - y - z",
    "sqrt(3)*x/3", "1/(1 + sqrt(2))", "atan(x)/pi", "acos(x) + asin(x)", "tan(x)*cot(x)",
    "sinh(x)/cosh(x)", "sec(x)**2 - tan(x)**2", "csc(2*x)", "Abs(x - 1)", "log(2*x) - log(x)",
    "-x/(2*y)", "y/x**2", "2/(x + 1)**2", "-1/(x*(x + 1))", "x**Rational(2, 3)/y",
    "2**Rational(1, 3)*x", "3**Rational(-2, 3)", "(x/y)**2", "(2/x)**3", "x**(-1)*y**(-1)*z",
    "-(x + y)/3", "(x - 1)**3/(x + 1)**3", "sqrt(x)/sqrt(y)", "exp(-x)/x", "x*exp(-x**2)",
]

# Texts where this system's canonical form and sympy's printer part ways on purpose.
OURS = {
    "sqrt(pi**2)": "sqrt(pi**2)",
    "x + zoo": "zoo",
    "x*zoo": "zoo",
    "zoo**x": "nan",
    "sqrt(x**2)": "Abs(x)",
    "sqrt(x**6)": "Abs(x)**3",
    "sqrt(x**4)": "x**2",
    "Abs(x**2)": "x**2",
    "Abs(zoo)": "zoo",
    "1 - x": "-x + 1",
    "Rational(1, 2)**Rational(1, 2)": "1/sqrt(2)",
    # canonical order keeps a symbol before a product: y, then -x
    "y - x": "y - x",
    "-(x - y)": "y - x",
    # like bases: E and exp(x) share the base E
    "E*exp(x)": "exp(x + 1)",
    # real symbols: an even power of Abs drops it, and log undoes exp
    "Abs(x)**2": "x**2",
    "log(exp(x))": "x",
    # non-integer powers of products stay whole
    "sqrt(2*x)": "sqrt(2*x)",
    # a function exponent is parenthesised
    "x**sin(y)": "x**(sin(y))",
    # exact roots keep the leftover of a fraction as its own power; the perfect-power search
    # pulls out d**q factors only
    "Rational(9, 8)**Rational(1, 2)": "3/(2*sqrt(2))",
    "72**Rational(1, 3)": "2*9**(1/3)",
    # nan absorbs every power; 1 to any power but nan is 1
    "nan**0": "nan",
    "1**zoo": "1",
    # exact values only at multiples of pi/6 and pi/4, and the listed inverse values
    "sin(pi/12)": "sin(pi/12)",
    "sin(-pi/12)": "-sin(pi/12)",
    "acos(Rational(1, 2))": "acos(1/2)",
    # products print in canonical order: numbers, pi, E, symbols, sums, products, powers, functions
    "sqrt(x)*y": "y*sqrt(x)",
    "sqrt(3)*x/3": "x*sqrt(3)/3",
    "2**Rational(1, 3)*x": "x*2**(1/3)",
    "E*pi": "pi*E",
    "(x + y)*(x - y)": "(x + y)*(x - y)",
    # terms of equal degree keep canonical order, numbers last
    "x**2*y + x*y**2": "x*y**2 + y*x**2",
    "1/(1 + sqrt(2))": "1/(sqrt(2) + 1)",
    "acos(x) + asin(x)": "asin(x) + acos(x)",
    # powers of different bases stay apart
    "2**x*3**x": "2**x*3**x",
}

ns = {name: getattr(sympy, name) for name in dir(sympy) if not name.startswith("_")}
for s in "abcxyz":
    ns[s] = sympy.Symbol(s)
with open("sym_text.txt", "w") as f:
    f.write("# expression\tcanonical text (sympy's unless set by gen_sym_text.py)\n")
    for text in INPUTS:
        if text in OURS:
            out = OURS[text]
        else:
            out = str(sympy.sympify(text, locals=ns))
        f.write(f"{text}\t{out}\n")
