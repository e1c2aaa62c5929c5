# Writes formula_pack.json: a small model of formula capabilities with a phrase lexicon (labels,
# context tags, implied values, a sign stem, refining wording and role tags) for the formula
# reader's tests. Run from this directory: python3 gen_formula_pack.py
import json

def s(n): return {"s": n}
def mul(*f): return {"*": list(f)}
def add(*t): return {"+": list(t)}
def neg(x): return mul({"n": -1}, x)
def inv(x): return {"^": [x, {"n": -1}]}
def form(e): return {"form": e, "terms": [], "bounded_terms": []}

def dim(*e): return [str(x) for x in e] + ["0"] * (8 - len(e))

kinds = {
    "speed": {"dim": dim(0, 1, -1), "unit": "m/s", "difference": False},
    "acceleration": {"dim": dim(0, 1, -2), "unit": "m/s^2", "difference": False},
    "time": {"dim": dim(0, 0, 1), "unit": "s", "difference": False},
    "voltage": {"dim": dim(1, 2, -3, -1), "unit": "V", "difference": False},
    "current": {"dim": dim(0, 0, 0, 1), "unit": "A", "difference": False},
    "resistance": {"dim": dim(1, 2, -3, -2), "unit": "ohm", "difference": False},
    "length": {"dim": dim(0, 1), "unit": "m", "difference": False},
}
labels = {
    "final speed": ["speed", "final"],
    "initial speed": ["speed", "initial"],
    "speed": ["speed", "plain"],
    "time": ["time", "plain"],
    "gravitational acceleration": ["acceleration", "gravity"],
    "voltage": ["voltage", "plain"],
    "current": ["current", "plain"],
    "distance": ["length", "distance"],
    "height": ["length", "height"],
}
terms = {
    "context": [{"phrase": "dropped", "tag": "free_fall"}, {"phrase": "circuit", "tag": "electric_circuit"},
                {"phrase": "ramp", "tag": "inclined"}],
    "implied": [{"phrase": "dropped", "kind": "speed", "role": "initial", "value": 0, "unit": "m/s"},
                {"phrase": "dropped", "kind": "acceleration", "role": "gravity", "value": 9.80665, "unit": "m/s^2"}],
    "kind_tags": {"voltage": "electric_circuit"},
    "refine": ["highest point"],
    "role_default_tags": ["inclined"],
    "sign": ["decelerat", "slows down by"],
    "unsupported": [],
}
relations = [
    {"key": "falling_speed", "name": "Speed after accelerating", "equation": "v = u + g*t", "lhs": "v",
     "dimensions_consistent": True, "assumptions": [], "family": "motion", "examples": [],
     "order": ["v", "u", "g", "t"],
     "symbols": {"v": {"kind": "speed", "role": "final", "desc": "final speed"},
                 "u": {"kind": "speed", "role": "initial", "desc": "initial speed"},
                 "g": {"kind": "acceleration", "role": "gravity", "desc": "gravitational acceleration"},
                 "t": {"kind": "time", "desc": "time"}},
     "forms": {"v": [form(add(s("u"), mul(s("g"), s("t"))))],
               "u": [form(add(s("v"), neg(mul(s("g"), s("t")))))],
               "t": [form(mul(add(s("v"), neg(s("u"))), inv(s("g"))))]},
     "residual_terms": [], "residual_bounded": []},
    {"key": "ohm_circuit", "name": "Voltage across a resistor", "equation": "V = I*R", "lhs": "V",
     "dimensions_consistent": True, "assumptions": [], "family": "circuits", "examples": [],
     "requires": ["electric_circuit", "steady_current"], "excludes": ["inclined"],
     "order": ["V", "I", "R"],
     "symbols": {"V": {"kind": "voltage", "desc": "voltage"}, "I": {"kind": "current", "desc": "current"},
                 "R": {"kind": "resistance", "desc": "resistance"}},
     "forms": {"V": [form(mul(s("I"), s("R")))], "I": [form(mul(s("V"), inv(s("R"))))],
               "R": [form(mul(s("V"), inv(s("I"))))]},
     "residual_terms": [], "residual_bounded": []},
    {"key": "two_lengths", "name": "Distance and height", "equation": "d = h", "lhs": "d",
     "dimensions_consistent": True, "assumptions": [], "family": "motion", "examples": [],
     "order": ["d", "h"],
     "symbols": {"d": {"kind": "length", "role": "distance", "desc": "distance"},
                 "h": {"kind": "length", "role": "height", "desc": "height"}},
     "forms": {"d": [form(s("h"))], "h": [form(s("d"))]},
     "residual_terms": [], "residual_bounded": []},
]
pack = {"model": "formula test", "version": "1", "kinds": kinds, "labels": labels, "terms": terms,
        "relations": relations, "procedures": [], "forms": []}
with open("formula_pack.json", "w") as f:
    json.dump(pack, f, indent=1, sort_keys=True)
    f.write("\n")
