import json
def s(n): return {"s": n}
def n(x): return {"n": x}
def mul(*f): return {"*": list(f)}
def add(*t): return {"+": list(t)}
def pw(b, e): return {"^": [b, e]}
def inv(x): return pw(x, n(-1))
def neg(x): return mul(n(-1), x)
def f(name, *a): return {"f": name, "a": list(a)}
def form(e, variants=None, alt=None):
    d = {"form": e, "terms": [], "bounded_terms": []}
    if variants is not None: d["variants"] = variants
    if alt is not None: d["alt"] = alt
    return d
R = n(8.314462618)
dimless = lambda **kw: dict({"kind": "dimensionless"}, **kw)
gas_symbols = {"p": {"kind": "pressure", "sign": "positive", "desc": "pressure"},
               "V": {"kind": "volume", "sign": "positive"},
               "n": {"kind": "amount", "sign": "positive", "desc": "amount of gas"},
               "T": {"kind": "temperature", "sign": "positive"}}
gas_forms = {"p": [form(mul(s("n"), R, s("T"), inv(s("V"))))],
             "V": [form(mul(s("n"), R, s("T"), inv(s("p"))))],
             "n": [form(mul(s("p"), s("V"), inv(R), inv(s("T"))))],
             "T": [form(mul(s("p"), s("V"), inv(s("n")), inv(R)))]}
gas_residual = [mul(s("p"), s("V")), neg(mul(s("n"), R, s("T")))]
disc = add(pw(s("b"), n(2)), mul(n(-4), s("a"), s("c")))
root = lambda sign: mul(add(neg(s("b")), mul(n(sign), pw(disc, {"q": [1, 2]}))), inv(mul(n(2), s("a"))))
quad = lambda key, name, xsign: {
    "key": key, "name": name, "equation": "a*x^2 + b*x + c = 0", "lhs": "x", "dimensions_consistent": True,
    "order": ["a", "b", "c", "x"],
    "symbols": {"a": dimless(), "b": dimless(), "c": dimless(), "x": dimless(sign=xsign, desc="root")},
    "forms": {"x": [form(root(1)), form(root(-1))]},
    "residual_terms": [mul(s("a"), pw(s("x"), n(2))), mul(s("b"), s("x")), s("c")], "residual_bounded": []}
pack = {
  "model": "relations-test",
  "kinds": {
    "pressure": {"dim": ["1", "-1", "-2"], "unit": "Pa"},
    "volume": {"dim": ["0", "3"], "unit": "m^3"},
    "amount": {"dim": ["0", "0", "0", "0", "0", "1"], "unit": "mol"},
    "temperature": {"dim": ["0", "0", "0", "0", "1"], "unit": "K"},
    "voltage": {"dim": ["1", "2", "-3", "-1"], "unit": "V"},
    "current": {"dim": ["0", "0", "0", "1"], "unit": "A"},
    "resistance": {"dim": ["1", "2", "-3", "-2"], "unit": "ohm"},
    "length": {"dim": ["0", "1"], "unit": "m"},
    "dimensionless": {"dim": [], "unit": "1"}},
  "labels": {"gas pressure": ["pressure", "plain"], "electric current": ["current", "plain"]},
  "procedures": [],
  "relations": [
    {"key": "ideal_gas", "name": "Ideal gas law", "equation": "p*V = n*R*T", "lhs": "p",
     "dimensions_consistent": True, "assumptions": ["ideal gas"], "order": ["p", "V", "n", "T"],
     "symbols": gas_symbols, "forms": gas_forms, "residual_terms": gas_residual, "residual_bounded": []},
    {"key": "gas_room", "name": "Ideal gas at room conditions", "equation": "p*V = n*R*T", "lhs": "p",
     "dimensions_consistent": True, "assumptions": ["ideal gas"], "order": ["p", "V", "n", "T"],
     "symbols": dict(gas_symbols,
                     p=dict(gas_symbols["p"], default={"value": 1, "unit": "atm"}),
                     n=dict(gas_symbols["n"], default={"value": " 2 ", "unit": "furlong", "assumption": "two moles"}),
                     T=dict(gas_symbols["T"], default={"value": 25, "unit": "degC", "assumption": "room temperature",
                                                       "unless": ["hot"]})),
     "forms": gas_forms, "residual_terms": gas_residual, "residual_bounded": []},
    {"key": "ohm", "name": "Ohm's law", "equation": "V = I*R", "lhs": "V", "dimensions_consistent": True,
     "assumptions": ["ohmic conductor"], "requires": ["electric_circuit", "steady_current"],
     "order": ["V", "I", "R"],
     "symbols": {"V": {"kind": "voltage", "desc": "voltage"}, "I": {"kind": "current", "desc": "current"},
                 "R": {"kind": "resistance", "sign": "positive", "desc": "resistance"}},
     "forms": {"V": [form(mul(s("I"), s("R")))], "I": [form(mul(s("V"), inv(s("R"))))],
               "R": [form(mul(s("V"), inv(s("I"))))]},
     "residual_terms": [s("V"), neg(mul(s("I"), s("R")))], "residual_bounded": []},
    {"key": "ohm_unchecked", "name": "Ohm's law, units unchecked", "equation": "V = I*R", "lhs": "V",
     "order": ["V", "I", "R"],
     "symbols": {"V": {"kind": "voltage"}, "I": {"kind": "current"}, "R": {"kind": "resistance"}},
     "forms": {"V": [form(mul(s("I"), s("R")))]},
     "residual_terms": [s("V"), neg(mul(s("I"), s("R")))], "residual_bounded": []},
    quad("quadratic", "Quadratic", "any"),
    quad("quadratic_positive", "Quadratic with a positive root", "positive"),
    {"key": "growth", "name": "Growth", "equation": "y = exp(k)", "lhs": "y", "dimensions_consistent": True,
     "order": ["k", "y"], "symbols": {"k": dimless(desc="rate"), "y": dimless(sign="positive", desc="growth factor")},
     "forms": {"y": [form(f("exp", s("k")))]},
     "residual_terms": [s("y"), neg(f("exp", s("k")))], "residual_bounded": []},
    {"key": "loss", "name": "Loss", "equation": "y = -exp(k)", "lhs": "y", "dimensions_consistent": True,
     "order": ["k", "y"], "symbols": {"k": dimless(), "y": {"kind": "amount", "sign": "nonnegative"}},
     "forms": {"y": [form(neg(f("exp", s("k"))))]},
     "residual_terms": [s("y"), f("exp", s("k"))], "residual_bounded": []},
    {"key": "difference", "name": "Difference", "equation": "d = a - b", "lhs": "d", "dimensions_consistent": True,
     "order": ["d", "a", "b"],
     "symbols": {"d": {"kind": "length", "desc": "difference"}, "a": {"kind": "length"}, "b": {"kind": "length"}},
     "forms": {"d": [form(add(s("a"), neg(s("b"))))], "a": [form(add(s("d"), s("b")))],
               "b": [form(add(s("a"), neg(s("d"))))]},
     "residual_terms": [s("d"), neg(s("a")), s("b")], "residual_bounded": []},
    {"key": "log_gap", "name": "Log gap", "equation": "y = log1p(a) - log1p(b)", "lhs": "y",
     "dimensions_consistent": True, "order": ["y", "a", "b"],
     "symbols": {"y": dimless(), "a": dimless(), "b": dimless()},
     "forms": {"y": [form(add(f("log1p", s("a")), neg(f("log1p", s("b")))))]},
     "residual_terms": [s("y"), neg(f("log1p", s("a"))), f("log1p", s("b"))], "residual_bounded": []},
    {"key": "near_form", "name": "Near form", "equation": "y = 2*x", "lhs": "y", "dimensions_consistent": True,
     "order": ["y", "x"], "symbols": {"y": dimless(), "x": dimless()},
     "forms": {"y": [form(mul(n(2.0000001), s("x")))]},
     "residual_terms": [s("y"), mul(n(-2), s("x"))], "residual_bounded": []},
    {"key": "far_form", "name": "Far form", "equation": "y = 2*x", "lhs": "y", "dimensions_consistent": True,
     "order": ["y", "x"], "symbols": {"y": dimless(), "x": dimless()},
     "forms": {"y": [form(mul(n(2.02), s("x")))]},
     "residual_terms": [s("y"), mul(n(-2), s("x"))], "residual_bounded": []},
    {"key": "lambert", "name": "Product log", "equation": "y*exp(y) = k", "lhs": "y", "dimensions_consistent": True,
     "order": ["y", "k"], "symbols": {"y": dimless(), "k": dimless()},
     "forms": {"y": [form(f("LambertW", s("k"))), form(f("LambertW", s("k"), n(-1)))],
               "k": [form(mul(s("y"), f("exp", s("y"))))]},
     "residual_terms": [mul(s("y"), f("exp", s("y"))), neg(s("k"))], "residual_bounded": []},
  ]}
print(json.dumps(pack, indent=1))
