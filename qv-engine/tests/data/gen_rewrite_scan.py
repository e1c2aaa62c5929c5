"""Writes rewrite_scan.jsonl: texts of calculator notation and what the expression reader's rewrites
make of them, computed by CPython's re module (Unicode digits, white space and word boundaries as
Python reads them), so that the reader's hand-written scans are checked against an implementation
that shares no code with them.

The rewrites, in order: the plain replacements (^ to **, the minus sign, middle dot and times sign
to - and *, pi, squares and cubes, theta, brackets to parentheses); a power of a function name
before its argument moved after it, sin**2(x) to (sin(x))**2, at most MAX_FUNCTION_POWER_REWRITES
times; runs of the letters x, y, z, t, e split into a product (a function name or other word stays
whole, and one of those letters or pi before "(" multiplies it); a digit followed by a letter or
"(" multiplied, unless an exponent follows; and ")" followed by a letter, digit or "(" multiplied.

The first line is {"functions": [...], "max_function_power_rewrites": N}, the names and the limit
the rewrites were computed with (the test holds them to the reader's); then one line per text,
{"set": "chosen" or "random", "text", "rewritten"}. Run: python3 gen_rewrite_scan.py (writes next
to itself)."""
import json
import os
import random
import re

FUNCTIONS = ["arcsin", "arccos", "arctan", "sinh", "cosh", "tanh", "asin", "acos", "atan", "sqrt", "sin", "cos",
             "tan", "sec", "csc", "cot", "exp", "log", "ln"]
MAX_FUNCTION_POWER_REWRITES = 4

PLAIN = [("^", "**"), ("\u2212", "-"), ("\u00B7", "*"), ("\u00D7", "*"), ("\u03C0", "pi"), ("\u00B2", "**2"),
         ("\u00B3", "**3"), ("\u03B8", "theta"), ("{", "("), ("[", "("), ("}", ")"), ("]", ")")]

FUNCTION_POWER = re.compile(r"\b(" + "|".join(sorted(FUNCTIONS, key=len, reverse=True)) + r")\s*\*\*\s*(\d+)\s*\(")


def rewrite_function_powers(text):
    for _ in range(MAX_FUNCTION_POWER_REWRITES):
        m = FUNCTION_POWER.search(text)
        if not m:
            break
        opening = m.end() - 1
        depth = 0
        closing = None
        for i in range(opening, len(text)):
            depth += text[i] == "("
            depth -= text[i] == ")"
            if depth == 0:
                closing = i
                break
        if closing is None:
            break
        text = (text[:m.start()] + "(" + m.group(1) + text[opening:closing + 1] + ")**" + m.group(2) +
                text[closing + 1:])
    return text


def split_identifier(m):
    word = m.group(0)
    paren = m.string[m.end():m.end() + 1] == "("
    if word in ("x", "y", "z", "t", "e", "pi"):
        return word + ("*" if paren else "")
    if word in FUNCTIONS:
        return word
    if all(c in "xyzte" for c in word):
        return "*".join(word) + ("*" if paren else "")
    return word


def rewrite(text):
    for a, b in PLAIN:
        text = text.replace(a, b)
    text = rewrite_function_powers(text)
    text = re.sub(r"[A-Za-z_]+", split_identifier, text)
    text = re.sub(r"(\d)\s*(?![eE][-+]?\d)([A-Za-z(])", r"\1*\2", text)
    text = re.sub(r"\)\s*([A-Za-z0-9(])", r")*\1", text)
    return text


CHOSEN = [
    "2x", "2 x", "2e5", "2 e5", "2e-5x", "2E+x", "3(x+1)", "(x+1)(x-1)", ") 2", ")x", ")\u00A0(",
    "sin**2(x)", "sin ** 2 (x)", "sinh**3(x)+cos**2(y)", "asin**2(x)", "xsin**2(x)", "_sin**2(x)",
    "\u00E9sin**2(x)", "\u0663sin**2(x)", "sin**\u0663(x)", "sin**2(x", "log**10((x))", "xyz",
    "xy(2)", "ex", "pix", "tx(y)", "abc(x)", "2\u2003x", "2\u180Ex", "2\x1cx", "\u0663x", "2\u00A0(x)",
    "sin**2(cos**2(x))", "2 3x", "e2x", "2\u0085x", ")\u2028x", "2\u00BDx",
    "x^2", "2\u03C0r", "3\u00B7x", "2\u00D7(x)", "x\u00B2y", "\u2212x\u00B3", "sin(\u03B8)", "[x]{y}",
    "sin^2(x)", "sin**2(x)**2(y)", "sin**2(sin**2(sin**2(sin**2(sin**2(x)))))",
]

PIECES = [
    "x", "y", "e", "E", "t", "pi", "a", "_", "2", "0", "9", "\u0663", "\u0967", " ", "  ", "\t",
    "\u00A0", "\u2003", "\u3000", "\u180E", "\x1c", "\u0085", "(", ")", "*", "**", "+",
    "-", "/", ".", "sin", "sinh", "asin", "arcsin", "cos", "log", "ln", "sqrt", "exp", "\u00E9", "\u0410",
    "\u2028", "\u00BD", "^", "\u2212", "\u00B7", "\u00D7", "\u03C0", "\u00B2", "\u00B3", "\u03B8", "[", "]",
    "{", "}",
]


def main():
    rng = random.Random(20240611)
    lines = [{"functions": FUNCTIONS, "max_function_power_rewrites": MAX_FUNCTION_POWER_REWRITES}]
    lines += [{"set": "chosen", "text": t, "rewritten": rewrite(t)} for t in CHOSEN]
    for _ in range(20000):
        t = "".join(rng.choice(PIECES) for _ in range(rng.randint(1, 14)))
        lines.append({"set": "random", "text": t, "rewritten": rewrite(t)})
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "rewrite_scan.jsonl")
    with open(path, "w", encoding="utf-8") as out:
        for line in lines:
            out.write(json.dumps(line, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
