"""Writes sym_probe.jsonl: probe requests on symbolic values with Debian's sympy results.

Run with /usr/bin/python3 (python3-sympy). One JSON object per line: {"request": R, "reply": E}, where
R is a probe request whose expression operands are {"sympify": text} values and E is {"repr": text}
or {"error": {"kind": K, "message": M}}.

Deliberate differences from sympy are not asked for, or are mapped:
- a float operand is its exact ratio (sympy.Rational of the float), never a sympy Float;
- a Poly always prints domain='QQ';
- expansion leaves exp of a sum, powers of products and negative or fractional powers of sums as
  they are (sympy's expand is asked with those hints off, and cases with such powers are left out);
- integration refuses what is not a polynomial or a constant times exp, sin or cos of a linear
  argument; those cases carry the refusal instead of sympy's answer.
"""
import json
import os
import random
import sys
from fractions import Fraction

import sympy
from sympy import Add, Integer, Mul, Poly, Pow, Rational, Symbol, pi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from probe_values import enc  # noqa: E402

random.seed(8)
x, y, z, t = (Symbol(n) for n in 'xyzt')
SYMS = {'x': x, 'y': y, 'z': z, 't': t}
FUNCS = ['sin', 'cos', 'tan', 'exp', 'log', 'sqrt', 'atan', 'sinh', 'cosh', 'tanh', 'asin', 'acos']
NS = dict(SYMS, pi=pi, **{f: getattr(sympy, f) for f in FUNCS})
EXPAND_HINTS = dict(power_exp=False, power_base=False, log=False, mul=True, multinomial=True, deep=True)
OUT = []


def sympy_of(text):
    return sympy.sympify(text, locals=NS)


def value(v):
    if isinstance(v, str):
        return {'sympify': v}
    return enc(v)


def as_sympy(v):
    if isinstance(v, str):
        return sympy_of(v)
    if isinstance(v, float):
        return Rational(v)
    if isinstance(v, Fraction):
        return Rational(v.numerator, v.denominator)
    return Integer(v)


def show(r):
    if isinstance(r, Poly):
        return 'Poly(%s, %s, domain=\'QQ\')' % (sympy.sstr(r.as_expr()), r.gen)
    if isinstance(r, tuple):
        return '(%s)' % ', '.join(show(a) for a in r) + (',' if len(r) == 1 else '')
    if isinstance(r, list):
        return '[%s]' % ', '.join(show(a) for a in r)
    if isinstance(r, bool) or isinstance(r, int):
        return repr(r)
    return sympy.sstr(r)


def finite(e):
    return not (e.has(sympy.zoo) or e.has(sympy.nan) or e.has(sympy.oo) or e.has(-sympy.oo))


SAMPLE = {x: Rational(7, 10), y: Rational(13, 10), z: Rational(-2, 5), t: Rational(21, 10)}


def real_valued(r):
    """Whether a sympy result stays real at a sample point (the runtime has no imaginary unit)."""
    if not isinstance(r, sympy.Basic) or isinstance(r, Poly):
        return True
    if r.has(sympy.I):
        return False
    v = complex(r.subs(SAMPLE).evalf(30)) if r.free_symbols or r.has(sympy.Function) else None
    return v is None or v.imag == 0


def add(request, reply, result=None):
    if result is not None and not real_valued(result):
        return
    OUT.append({'request': request, 'reply': reply})


def atom():
    r = random.random()
    if r < 0.45:
        return random.choice('xyzt')
    if r < 0.75:
        return str(random.randint(1, 9))
    if r < 0.85:
        return '%d/%d' % (random.randint(1, 7), random.randint(2, 9))
    return 'pi'


def text(depth):
    if depth == 0 or random.random() < 0.3:
        return atom()
    r = random.random()
    a = text(depth - 1)
    if r < 0.25:
        return '(%s + %s)' % (a, text(depth - 1))
    if r < 0.4:
        return '(%s - %s)' % (a, text(depth - 1))
    if r < 0.6:
        return '%s*%s' % (a, text(depth - 1))
    if r < 0.7:
        return '%s/%s' % (a, text(depth - 1))
    if r < 0.85:
        return '(%s)**%s' % (a, random.choice(['2', '3', '-1', '1/2', '-2']))
    return '%s(%s)' % (random.choice(FUNCS), a)


def good_text(depth):
    while True:
        s = text(depth)
        e = sympy_of(s)
        if finite(e) and len(s) < 120:
            return s


def operand():
    r = random.random()
    if r < 0.6:
        return good_text(3)
    if r < 0.75:
        return random.randint(-5, 12)
    if r < 0.88:
        return Fraction(random.randint(-9, 9), random.randint(1, 9))
    return random.choice([0.5, 0.25, -1.5, 3.0, 0.1])


def binops():
    ops = {'+': lambda a, b: a + b, '-': lambda a, b: a - b, '*': lambda a, b: a * b}
    for _ in range(400):
        op = random.choice(['+', '-', '*', '/', '**'])
        a, b = operand(), operand()
        if op == '**':
            b = random.choice([2, 3, -1, Fraction(1, 2), 0, 1, -2])
        if not isinstance(a, str) and (op == '**' or not isinstance(b, str)):
            a = good_text(2)
        A, B = as_sympy(a), as_sympy(b)
        if op == '/':
            r = sympy.zoo if B == 0 else A / B
        elif op == '**':
            r = A ** B
        else:
            r = ops[op](A, B)
        if op != '/' and not finite(r):
            continue
        add({'op': 'binop', 'operator': op, 'left': value(a), 'right': value(b)}, {'repr': show(r)}, r)
    for _ in range(40):
        a = good_text(3)
        add({'op': 'unary', 'operator': '-', 'operand': value(a)}, {'repr': show(-sympy_of(a))})


def negative_or_fractional_sum_power(e):
    return any(isinstance(p.base, Add) and not (p.exp.is_Integer and p.exp > 0) for p in e.atoms(Pow))


def methods():
    for _ in range(200):
        a = good_text(3)
        e = sympy_of(a)
        var = random.choice('xxxyz')
        kind = random.random()
        if kind < 0.35:
            order = random.choice([None, 0, 1, 2, 3])
            args = [enc(var)] if order is None else [enc(var), enc(order)]
            r = sympy.diff(e, SYMS[var], 1 if order is None else order)
            if random.random() < 0.3:
                args += [value('y')]
                r = sympy.diff(r, y)
            add({'op': 'method', 'recv': value(a), 'name': 'diff', 'args': args}, {'repr': show(r)})
        elif kind < 0.6:
            b = operand()
            if random.random() < 0.5:
                c = operand()
                r = e.subs({x: as_sympy(b), y: as_sympy(c)}, simultaneous=True)
                args = [{'dict': [[value('x'), value(b)], [enc('y'), value(c)]]}]
            else:
                r = e.subs(SYMS[var], as_sympy(b))
                args = [enc(var), value(b)]
            if not finite(r):
                continue
            add({'op': 'method', 'recv': value(a), 'name': 'subs', 'args': args}, {'repr': show(r)}, r)
        elif kind < 0.8:
            if negative_or_fractional_sum_power(e):
                continue
            r = sympy.expand(e, **EXPAND_HINTS)
            add({'op': 'method', 'recv': value(a), 'name': 'expand', 'args': []}, {'repr': show(r)})
        else:
            s = random.choice(['x', 'y', 'x + 1', 'sin(x)', 'z**2'])
            r = e.has(sympy_of(s))
            add({'op': 'method', 'recv': value(a), 'name': 'has', 'args': [value(s)]}, {'repr': show(r)})


def poly_text():
    terms = []
    for k in range(random.randint(1, 4)):
        c = random.choice(['1', '2', '3', '-1', '1/2', 'y', '2*z'])
        terms.append('%s*(%s)**%d' % (c, random.choice(['x', 'x + 1', 'x - 2']), random.randint(0, 3)))
    return ' + '.join(terms)


def integrand():
    r = random.random()
    if r < 0.5:
        return poly_text()
    f = random.choice(['exp', 'sin', 'cos'])
    a = random.choice(['2', '3', '1/2', '-1'])
    return '%s*%s(%s*x + %s) + %s' % (random.choice(['1', '3', 'y', '2/3']), f, a, random.choice(['0', '1', 'y']),
                                        poly_text())


def integrals():
    refused = {'error': {'kind': 'Unsupported', 'message': 'integrate of a non-polynomial'}}
    for _ in range(80):
        s = integrand()
        # Integrated term by term, as the runtime does, so that no constant comes in.
        e = sympy.expand(sympy_of(s), **EXPAND_HINTS)
        if random.random() < 0.3:
            lo, hi = random.choice([(0, 1), (-1, 2), (Fraction(1, 2), 3)])
            r = sympy.integrate(e, (x, as_sympy(lo), as_sympy(hi)))
            args = [{'tuple': [enc('x'), value(lo), value(hi)]}]
        else:
            r = sympy.integrate(e, x)
            args = [enc('x')]
        add({'op': 'method', 'recv': value(s), 'name': 'integrate', 'args': args},
            {'repr': show(sympy.expand(r, **EXPAND_HINTS))})
    for s in ['1/x', 'x*exp(x)', 'exp(x**2)', 'sin(x)**2', 'tan(x)', 'log(x)', 'sqrt(x)', 'exp(x)*sin(x)']:
        add({'op': 'method', 'recv': value(s), 'name': 'integrate', 'args': [enc('x')]}, refused)


def calls():
    for _ in range(80):
        f = random.choice(FUNCS + ['sqrt'])
        a = operand() if random.random() < 0.5 else random.choice([0, 1, -1, 2, 4, Fraction(1, 2), Fraction(9, 4)])
        if f in ('sin', 'cos', 'tan') and random.random() < 0.5:
            a = random.choice(['pi/6', 'pi/4', 'pi/3', '2*pi/3', '-pi/2', 'pi', '5*pi/4'])
        r = getattr(sympy, f)(as_sympy(a))
        if not finite(r):
            continue
        add({'op': 'call', 'fn': 'sympy.' + f, 'args': [value(a)]}, {'repr': show(r)}, r)
    for _ in range(20):
        a = good_text(2)
        order = random.randint(1, 3)
        r = sympy.diff(sympy_of(a), x, order)
        add({'op': 'call', 'fn': 'sympy.diff', 'args': [value(a), enc('x'), enc(order)]}, {'repr': show(r)})
    for items in ([], [2, 3], ['x', 'y + 1', 2], [Fraction(1, 2), 'x']):
        r = Integer(1)
        for v in items:
            r = r * as_sympy(v)
        add({'op': 'call', 'fn': 'sympy.prod', 'args': [{'list': [value(v) for v in items]}]}, {'repr': show(r)})
    for a in [-3, 0, 7, Fraction(-1, 2), 'pi - 4', 'sqrt(2) - 1', 'log(2) - 1', 'E**2 - 7' if False else 'exp(2) - 7']:
        add({'op': 'call', 'fn': 'sympy.sign', 'args': [value(a)]}, {'repr': show(sympy.sign(as_sympy(a)))})


def polys():
    for _ in range(60):
        s = poly_text().replace('y', '3').replace('z', '5')
        p = Poly(sympy_of(s), x, domain='QQ')
        name = random.choice(['diff', 'monic', 'degree', 'as_expr', 'sqf_part', 'sqf_list', 'integrate', 'eval'])
        req = {'op': 'method', 'recv': None, 'name': name, 'args': []}
        if p.is_zero and name in ('monic', 'degree'):
            continue
        if name == 'diff':
            r = p.diff(x)
        elif name == 'monic':
            r = p.monic()
        elif name == 'degree':
            r = p.degree()
        elif name == 'as_expr':
            r = p.as_expr()
        elif name == 'sqf_part':
            r = p.sqf_part()
        elif name == 'sqf_list':
            c, fs = p.sqf_list()
            r = (c, [(f, m) for f, m in fs])
        elif name == 'integrate':
            r = p.integrate()
        else:
            point = random.choice([2, -1, Fraction(1, 3)])
            r = p.eval(as_sympy(point))
            req['args'] = [value(point)]
        # The receiver is built by sympy.Poly inside the probe: the request is a call chain.
        add({'op': 'call', 'fn': 'sympy.Poly', 'args': [value(s), enc('x')]}, {'repr': show(p)})
        OUT[-1]['method'] = {'name': name, 'args': req['args'], 'reply': {'repr': show(r)}}


binops()
methods()
integrals()
calls()
polys()
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'sym_probe.jsonl'), 'w') as f:
    for case in OUT:
        f.write(json.dumps(case) + '\n')
print(len(OUT), 'cases')
