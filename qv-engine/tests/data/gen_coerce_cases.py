#!/usr/bin/env python3
"""Writes coerce_cases.jsonl: expected results of the input readers and of input typing.

The reference below is written in plain Python so that CPython decides everything that is
Python's behaviour: float() of number texts, repr() of floats and strings, '%.6g', str.lower(),
list() of a str or dict, and the edge patterns run by the re module. Run with CPython 3.11:

    python3 gen_coerce_cases.py > coerce_cases.jsonl

Each line is a JSON object with "op" and its arguments; inputs are JSON texts, so that number
literals reach the engine exactly as written ("3", "3.0", "3e0" differ).
"""

import json
import math
import re
import sys

MINUS = "\u2212"
EN_DASH = "\u2013"
WHITE = "\t\n\x0b\x0c\r \x85\xa0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200a\u2028\u2029\u202f\u205f\u3000"
INT64_MIN, INT64_MAX = -(2**63), 2**63 - 1


def strip(t):
    return t.strip(WHITE)


# ---------------------------------------------------------------------------------------------
# Inputs as the request states them


class Num:
    def __init__(self, literal):
        self.literal = literal


def load(text):
    return json.loads(text, parse_int=Num, parse_float=Num)


def literal_int(lit):
    if re.fullmatch(r"-?[0-9]+", lit):
        n = int(lit)
        if INT64_MIN <= n <= INT64_MAX:
            return n
    return None


def literal_float(lit):
    x = float(lit)
    return math.nan if math.isinf(x) else x


def to_input(v):
    if isinstance(v, str):
        return ("text", v)
    if isinstance(v, Num):
        n = literal_int(v.literal)
        return ("int", n) if n is not None else ("float", literal_float(v.literal))
    return ("json", v)


def value_repr(v):
    if v is None:
        return "None"
    if isinstance(v, bool):
        return repr(v)
    if isinstance(v, Num):
        n = literal_int(v.literal)
        return str(n) if n is not None else repr(literal_float(v.literal))
    if isinstance(v, str):
        return repr(v)
    if isinstance(v, list):
        return "[" + ", ".join(value_repr(x) for x in v) + "]"
    return "{" + ", ".join(repr(k) + ": " + value_repr(x) for k, x in v.items()) + "}"


def input_repr(inp):
    form, v = inp
    if form == "text":
        return repr(v)
    if form == "int":
        return str(v)
    if form == "float":
        return repr(v)
    return value_repr(v)


def input_text(inp):
    return inp[1] if inp[0] == "text" else input_repr(inp)


def list_repr(items):
    return "[" + ", ".join(input_repr(i) for i in items) + "]"


# ---------------------------------------------------------------------------------------------
# Readers


class Refused(Exception):
    def __init__(self, message=None):
        self.message = message


def float_text(t):
    # float() of ASCII number texts; other digits and signs are not numbers here.
    if any(ord(c) > 127 for c in strip(t)):
        return None
    try:
        return float(t)
    except ValueError:
        return None


def ungroup_digits(t):
    # Blanks inside a number text only between groups of exactly three digits of the integer part.
    t = strip(t)
    if not any(c in WHITE for c in t):
        return t
    m = re.fullmatch(r"([+\-\u2212]?)([0-9]{1,3}(?:[" + WHITE + r"][0-9]{3})+)(?![0-9])([^" + WHITE + r"]*)", t)
    if m is None:
        return None
    return m.group(1) + "".join(c for c in m.group(2) if c not in WHITE) + m.group(3)


def read_number(inp, sym):
    form, v = inp
    if form == "int":
        x = float(v)
    elif form == "float":
        x = v
    elif form == "json":
        if isinstance(v, bool):
            raise Refused(f"{sym}: expected a number, got {v!r}")
        raise Refused(f"{sym}: {value_repr(v)} is not a number")
    else:
        ungrouped = ungroup_digits(v)
        x = None if ungrouped is None else float_text(ungrouped.replace(MINUS, "-").replace(",", ""))
        if x is None:
            raise Refused(f"{sym}: {v!r} is not a number")
    if not math.isfinite(x):
        raise Refused(f"{sym}: {input_repr(inp)} is not a finite number")
    return x


INTEGER_TEXT = re.compile(r"[+\-\u2212]?[0-9][0-9,_]*")


def is_integer_text(t):
    return INTEGER_TEXT.fullmatch(strip(t)) is not None


def read_integer_text(t):
    n = int(strip(t).replace(MINUS, "-").replace(",", "").replace("_", ""))
    return n if INT64_MIN <= n <= INT64_MAX else None


def items(inp):
    form, v = inp
    if form != "json":
        return None
    if isinstance(v, list):
        return [to_input(x) for x in v]
    if isinstance(v, dict):
        return [("text", k) for k in v]
    return None


def row_items(inp):
    if inp[0] == "text":
        return [("text", c) for c in inp[1]]
    return items(inp)


def split_vector(t):
    t = strip(t)
    if len(t) >= 2 and t[0] == "[" and t[-1] == "]":
        t = t[1:-1]
    return [p for p in re.split(r"[\s,;]", t) if p]


def split_matrix(t):
    t = strip(t)
    if len(t) > 1 and t.startswith("[["):
        rows = re.split(r"\]\s*,?\s*\[", t.strip("[]"))
    else:
        rows = t.split(";")
    return [split_vector(r) for r in rows if strip(r)]


EDGE_SEPARATOR_RE = r"[;,]\s*"
EDGE_DASH_RE = r"\s*([^\s\-–]+)\s*[-–]\s*([^\s\-–]+)(?:\s+([-+−]?[\d.]+(?:[eE][-+]?\d+)?))?\s*"
EDGE_SPACE_RE = r"\s*(\S+)\s+(\S+)(?:\s+([-+−]?[\d.]+(?:[eE][-+]?\d+)?))?\s*"


def edge_text(t, sym):
    out = []
    for piece in re.split(EDGE_SEPARATOR_RE, strip(t)):
        if not strip(piece):
            continue
        m = re.fullmatch(EDGE_DASH_RE, piece) or re.fullmatch(EDGE_SPACE_RE, piece)
        if m is None:
            raise Refused(f"{sym}: cannot read the edge {strip(piece)!r}; write 'A-B 4' or 'A B 4'")
        out.append([g for g in m.groups() if g is not None])
    return out


# ---------------------------------------------------------------------------------------------
# Input typing


def check_length(spec, n):
    sym = spec["symbol"]
    if "min_length" in spec and n < spec["min_length"]:
        raise Refused(f"{sym}: needs at least {spec['min_length']} entries, got {n}")
    if "max_length" in spec and n > spec["max_length"]:
        raise Refused(f"{sym}: allows at most {spec['max_length']} entries, got {n}")


def coerce(spec, inp):
    sym, kind = spec["symbol"], spec["type"]
    form, v = inp
    if kind == "text":
        if form != "text":
            raise Refused(f"{sym}: expected text, got {input_repr(inp)}")
        check_length(spec, len(v))
        return {"text": v}
    if kind == "integer":
        exact = f"{sym}: expected a whole number written exactly, got {input_repr(inp)}"
        if form == "json" and isinstance(v, bool):
            raise Refused(f"{sym}: expected a whole number, got {v!r}")
        if form == "int":
            n = v
        elif form == "text" and is_integer_text(v):
            n = read_integer_text(v)
            if n is None:
                raise Refused(exact)
        else:
            x = read_number(inp, sym)
            if x != math.trunc(x) or abs(x) > 2.0**53:
                raise Refused(exact)
            n = int(x)
        if "min" in spec and spec["min"][0] > float(n):
            raise Refused(f"{sym}: must be at least {spec['min'][1]}, got {'%.6g' % float(n)}")
        if "max" in spec and float(n) > spec["max"][0]:
            raise Refused(f"{sym}: must be at most {spec['max'][1]}, got {'%.6g' % float(n)}")
        return {"integer": str(n)}
    if kind == "boolean":
        if form == "json" and isinstance(v, bool):
            return {"bool": v}
        word = strip(input_text(inp)).lower()
        if word in ("1", "yes", "true"):
            return {"bool": True}
        if word in ("0", "no", "false"):
            return {"bool": False}
        raise Refused(f"{sym}: expected true or false, got {input_repr(inp)}")
    if kind == "choice":
        word = strip(input_text(inp)).lower()
        for c in spec.get("choices", []):
            if c.lower() == word:
                return {"text": c}
        raise Refused(f"{sym}: one of {', '.join(spec.get('choices', []))}; got {input_repr(inp)}")
    if kind == "vector":
        if form == "text":
            entries = [("text", p) for p in split_vector(v)]
        else:
            entries = items(inp)
            if entries is None:
                raise Refused()
        numbers = [read_number(e, sym) for e in entries]
        check_length(spec, len(numbers))
        return {"numbers": [repr(x) for x in numbers]}
    if kind == "matrix":
        if form == "text":
            rows = [[("text", p) for p in row] for row in split_matrix(v)]
        else:
            outer = items(inp)
            if outer is None:
                raise Refused()
            rows = [row_items(r) for r in outer]
            if any(r is None for r in rows):
                raise Refused()
        numbers = [[read_number(e, sym) for e in row] for row in rows]
        if not numbers or not numbers[0] or any(len(r) != len(numbers[0]) for r in numbers):
            raise Refused(f"{sym}: expected a rectangular matrix (rows of equal length)")
        return {"rows": [[repr(x) for x in r] for r in numbers]}
    if kind == "edges":
        if form == "text":
            edge_items = [[("text", p) for p in e] for e in edge_text(v, sym)]
        else:
            outer = items(inp)
            if outer is None:
                raise Refused()
            edge_items = [row_items(r) for r in outer]
            if any(r is None for r in edge_items):
                raise Refused()
        edges = []
        for parts in edge_items:
            if len(parts) not in (2, 3):
                raise Refused(f"{sym}: each edge is (u, v) or (u, v, weight); got {list_repr(parts)}")
            u, w = strip(input_text(parts[0])), strip(input_text(parts[1]))
            if not u or not w:
                raise Refused(f"{sym}: an edge needs two node names; got {list_repr(parts)}")
            weight = repr(read_number(parts[2], sym)) if len(parts) == 3 else None
            edges.append([u, w, weight])
        weighted = sum(1 for e in edges if e[2] is not None)
        if weighted and weighted != len(edges):
            raise Refused(f"{sym}: give a weight for every edge or for none")
        check_length(spec, len(edges))
        return {"edges": edges}
    raise Refused(f"{sym}: unknown input type {kind!r}")


def outcome(fn):
    try:
        return fn()
    except Refused as r:
        return {"message": r.message} if r.message is not None else {"bare": True}


# ---------------------------------------------------------------------------------------------
# Cases

NUMBER_TEXTS = [
    "2.5e3", "\u22123", "1,234.5", "1,5", "12 kg", "nan", "NaN", "-inf", "inf", "Infinity",
    " +1_000.5 ", "1__0", "_1", "1_", "1_.5", "-Infinity", "+nan", ".5", "5.", ".", "e5", "1e",
    "1e400", "-1e400", "1e-400", "0x10", "", " ", "1.2.3", "1-2", "--1", "+-1", "\u2212\u22121",
    "1,000,000", ",", ",5", "5,", "1e3", "1E+3", "1e-3", "0.1", "-0", "-0.0", "007", "1_000",
    "\u20031.5\u3000", "1.5\u00a0", "\u00bd", "٣", "1 000", "3.14159265358979323846",
    "9007199254740993", "123456789012345678901234567890", "2.5e-324", "1.7976931348623157e308",
    "1.7976931348623159e308", "4.9e-324", "it's", "tab\there", "\u2212inf", "\u2212nan",
    "\u22120", "\u2212 1", "+ 1", "1_e5", "1e_5", "1.5_5", "0_0", "infinit", "nan1", "in f",
    # Blanks only between digit groups of three: never gluing two numbers into one.
    "12 345 678", "1 000.5", "-2 500", "\u22122 500", "1\u202f000", " 1 000 ", "1.8e-5 1", "5 5", "1 0",
    "2.5 e3", "1e 5", "1  000", "1 0000", "1234 567", "1 000 00", "1 000.5 6", "1 000e3", "+1 000", "- 1 000",
    "1 000,5", "0 001",
]
NUMBER_JSON = ["3", "-7", "3.0", "3e0", "-0", "1e400", "1e-400", "2.50", "1e16", "9223372036854775807",
               "9223372036854775808", "-9223372036854775808", "-9223372036854775809", "18014398509481985",
               "true", "false", "null", "[1, 2]", "{\"a\": 1}", "[]", "{}"]

INTEGER_TEXTS = ["\u221212", "+1,000", "1.0", "1e3", ",1", "", "12", " 7 ", "7", "+7", "\u22127", "1,000",
                 "1_000", "1__000", "1,0,0", "-", "+", "\u2212", "1,", "1_", "1a", "--1", "1 000",
                 "9223372036854775807", "9223372036854775808", "-9223372036854775808",
                 "-9223372036854775809", "99999999999999999999", "0", "-0", "000123", "\u3000 5\u2003"]

VECTOR_TEXTS = ["[1, 2, 3]", "1 2 3", "1;2;3", "1,,2", "[[1, 2]]", "[ ]", "[]", "1 2\t3", "", "  ",
                "[1, 2", "1, 2]", "[1]", "[", "]", "[[]]", "1\u30002\u20033", "1;;", ";", "1e3,2.5;-4",
                "\u22121 \u22122", "1 nan", "a b", "[1,2,3]", "1,000 2"]
MATRIX_TEXTS = ["[[1, 2], [3, 4]]", "[[1,2],[3,4]]", "[[1, 2] [3, 4]]", "1 2; 3 4", "1 2; 3 4;",
                "[1, 2], [3, 4]", "[[1, 2], [3]]", "", "[[", "[[]]", "[[1]]", "1", ";", "1 2;;3 4",
                "[[1, 2],\n [3, 4]]", "[[1, 2] , [3, 4]]", "[[1, 2]] [[3, 4]]", "[[1, 2]], [3, 4]",
                "[[1 2];[3 4]]", "1 2; 3", "1 2; x 4", "[[1, 2], [3, 4]", "[[ ], [ ]]", "[[1]][[2]]",
                "1 2 ; 3 4 ; 5 6", "[1 2; 3 4]", "[[1, 2],[3, 4],[5, 6]]", "[[1, 2]\u3000[3, 4]]"]
EDGE_TEXTS = ["A-B 4; B\u2013C 2.5", "A-B,,B-C", "A", "A-B 2, B C 3", "A-B 2, B-C", "A - B", "A-B-C",
              "A B C", "A-B -4", "A-B \u22124", "A-B 1.2.3", "A B", "A B 1e3", "A-B 1e", "", " ; , ",
              "x-y 1, y-z 2, z-x 3", "A\u2013B", "A -B", "A- B 3", "-A B", "A-", "A B 1 2", "AB",
              "A-A", "\u00e9-\u00fc 1", "A B 4;", "A\tB\t4", "A-B +4", "A-B .", "A-B 4e+5",
              "A-B 4E-2", "A B -", "A-B, ", "node1 node2 0.5", "A-B 4 , B-C 5"]
JSON_CASES = ["3", "3.0", "3e0", "-0", "9223372036854775807", "9223372036854775808",
              "-9223372036854775808", "1e400", "-1e400", "1e-400", "\"3\"", "null", "true", "false",
              "[]", "{}", "[1, \"a\", null, {\"k\": true}]", "\"abc\"", "\"it's\"", "\"say \\\"hi\\\"\"",
              "\"both ' and \\\"\"", "2.50", "1e16", "1e-5", "123456789012345678901234567890",
              "{\"a\": [1, 2.5, {\"b\": null}], \"c\": \"d\"}", "\"tab\\there\"", "\"\\u00e9\"", "-1.5e-7"]

# Inputs given to every typing case, as JSON texts.
ANY_INPUTS = ["5", "7", "0", "-3", "7.0", "7.5", "4e3", "1e400", "9007199254740992", "9007199254740993.0",
              "true", "false", "null", "[1, 2, 3]", "[]", "{\"1\": 0, \"2\": 0}", "[[1, 2], [3, 4]]",
              "\"\"", "\"7\"", "\"+7\"", "\"\u22127\"", "\"1,000\"", "\"1_000\"", "\"7.0\"", "\"7.5\"",
              "\"99999999999999999999\"", "\"Yes\"", "\"TRUE\"", "\"1\"", "\"no\"", "\"on\"", "\" false \"",
              "\"high\"", "\"LOW\"", "\"medium\"", "\" High \"", "\"[1, 2, 3]\"", "\"1 2; 3 4\"",
              "\"[[1, 2], [3]]\"", "\"A-B 2, B C 3\"", "\"A-B 2, B-C\"", "\"A\"", "\"abc\"", "\"4e3\"",
              "\"nan\"", "\"inf\"", "\"-9223372036854775808\"", "\"9223372036854775808\"",
              "[[\"A\"]]", "[[\"A\", \"B\"], [\"B\", \"C\"]]", "[[\"A\", \"B\", 2], [\"B\", \"C\", 3.5]]",
              "[[\"A\", \"B\", 2], [\"B\", \"C\"]]", "[\"AB\", \"BC\"]", "[[\" \", \"B\"]]",
              "[[\"A\", \"B\", \"x\"]]", "[[\"A\", \"B\", 1, 2]]", "[[1, 2], 3]", "[\"12\", \"34\"]",
              "[[1, 2], [3, \"4\"]]", "[[1, 2], [true, 4]]", "[null]", "[[null, \"B\"]]", "{\"AB\": 1}",
              "\"\u0130\"", "\"\u03a3\u0391\u03a3\"", "\"Stra\u00dfe\"", "\"\\tHigh\\n\"", "\" yes\\r\""]

SPECS = [
    {"symbol": "x", "type": "text"},
    {"symbol": "x", "type": "text", "min_length": 1},
    {"symbol": "x", "type": "text", "min_length": 2, "max_length": 3},
    {"symbol": "n", "type": "integer"},
    {"symbol": "n", "type": "integer", "min": [1.0, "1"], "max": [1000.0, "1000"]},
    {"symbol": "n", "type": "integer", "min": [0.5, "0.5"], "max": [1e-05, "1e-05"]},
    {"symbol": "n", "type": "integer", "min": [-1e300, "-1e+300"], "max": [4.5, "4.5"]},
    {"symbol": "flag", "type": "boolean"},
    {"symbol": "level", "type": "choice", "choices": ["Low", "High"]},
    {"symbol": "level", "type": "choice", "choices": []},
    {"symbol": "level", "type": "choice", "choices": ["i\u0307", "\u03c3\u03b1\u03c2", "strasse", " pad "]},
    {"symbol": "v", "type": "vector"},
    {"symbol": "v", "type": "vector", "min_length": 2, "max_length": 2},
    {"symbol": "M", "type": "matrix"},
    {"symbol": "g", "type": "edges"},
    {"symbol": "g", "type": "edges", "min_length": 3},
    {"symbol": "g", "type": "edges", "max_length": 1},
    {"symbol": "x", "type": "number"},
    {"symbol": "x", "type": "date"},
    {"symbol": "x", "type": "Text"},
]

# Unicode blanks around words that do read (the repr of such blanks is the runtime's own concern).
EXTRA_COERCE = [
    ({"symbol": "level", "type": "choice", "choices": ["Low", "High"]}, "\"\u3000High\u2003\""),
    ({"symbol": "flag", "type": "boolean"}, "\"\u2003yes\u00a0\""),
    ({"symbol": "n", "type": "integer"}, "\"\u3000\u22121,000\u2003\""),
    ({"symbol": "n", "type": "integer"}, "\"\u20031.5e1\u00a0\""),
    ({"symbol": "v", "type": "vector"}, "\"\u30001\u20032\u00a0\""),
    ({"symbol": "g", "type": "edges"}, "\"A\u2003B\u30003\""),
    ({"symbol": "x", "type": "text", "max_length": 2}, "\"\u00e9\u3000\""),
]


def main():
    out = sys.stdout
    w = lambda obj: out.write(json.dumps(obj, ensure_ascii=False) + "\n")
    for t in NUMBER_TEXTS:
        res = outcome(lambda: {"number": repr(read_number(("text", t), "x"))})
        w({"op": "read_number", "input": json.dumps(t, ensure_ascii=False), **res})
    for j in NUMBER_JSON:
        res = outcome(lambda: {"number": repr(read_number(to_input(load(j)), "x"))})
        w({"op": "read_number", "input": j, **res})
    for t in INTEGER_TEXTS:
        holds = is_integer_text(t)
        w({"op": "integer_text", "text": t, "holds": holds,
           "value": (str(read_integer_text(t)) if read_integer_text(t) is not None else None) if holds else None})
    for t in VECTOR_TEXTS:
        w({"op": "split_vector_text", "text": t, "pieces": split_vector(t)})
    for t in MATRIX_TEXTS:
        w({"op": "split_matrix_text", "text": t, "rows": split_matrix(t)})
    for t in EDGE_TEXTS:
        w({"op": "read_edge_text", "text": t, **outcome(lambda: {"edges": edge_text(t, "g")})})
    for j in JSON_CASES:
        inp = to_input(load(j))
        form = inp[0]
        w({"op": "json_to_input", "input": j, "form": form, "repr": input_repr(inp), "text": input_text(inp)})
    for spec in SPECS:
        for j in ANY_INPUTS:
            w({"op": "coerce", "spec": spec, "input": j, **outcome(lambda: coerce(spec, to_input(load(j))))})
    for spec, j in EXTRA_COERCE:
        w({"op": "coerce", "spec": spec, "input": j, **outcome(lambda: coerce(spec, to_input(load(j))))})


if __name__ == "__main__":
    main()
