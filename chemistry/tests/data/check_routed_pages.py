"""Tries every question of routed_pages.jsonl in the window's pages the way a careful user does, through
the page probe tool, and counts by group what the pages lead to.

For each question: the page (or the "Not read" card) it opens, then each reading the page offers and
each capability the card links to. On every page: a page filled whole is computed once (a page read
whole has computed already); a page with empty rows is finished as a user finishes it from its notes,
one empty row at a time:
  - a note that says the capability does not take what the question describes: the row stays empty;
  - a note that names the question's value for that row: that value;
  - what the user knows without the question (the table's fill on the question's own page, or what
    every user knows, such as the one hydroxide of NaOH);
  - on the question's own page, the value the question gives for that row;
  - a note that names one value of the row's kind, not one of another row: that value;
  - no note: the question's value for that row by name, else the only unplaced value of its kind.
A filled row is left as it is, unless its note asks for the value itself and the user knows it. Values
are typed as the number alone, so the row keeps the unit it shows. A page left with an empty row, or
whose Compute refuses, told the user it cannot answer; a computed answer is right when it matches the
table's value (CPython's, 1e-4 relative), else wrong. A wrong answer is traced: a row filled with a
number the question does not write; another capability; an answer where the table has no value; else
computed again with the typed rows in SI units (then the unit the row showed was at fault), then with
every row as the question means it (then a row held another of its values).

Figures, by group: pages of another field or substance the question opens; pages filled whole whose
one Compute is wrong with no note on the page; pages whose notes, followed, lead to a wrong answer
(by cause); offered readings and card links that lead to a wrong answer; right answers.

Another table in the same format is tried with --table NAME: NAME.jsonl, whose cases, units and
conversion to SI come from gen_NAME.py. For it two further figures: where each question's own page
stands among the readings a page offers or the links of the card, and the own pages (asked or linked)
whose reader filled a row with a value the question gives to no input of the capability (another
thing's value, a container's, or one the question changes), whether or not a Compute follows.

Usage: python3 check_routed_pages.py [path to norvel-page-probe] [--failing] [--table NAME] (from this folder).
"""
import argparse
import collections
import importlib
import json
import re
import subprocess

from gen_routed_pages import CASES, SCALE, UNIT_KIND, to_si

PACK = "../../../data/chemistry-pack.json"
TEXT_KEYS = {"formula", "formula_solute", "formula_solvent", "formula_known", "formula_1", "formula_2",
             "element", "metal", "reactant", "product", "reactant_a", "reactant_b", "molecule", "empirical"}
SUPERSCRIPT = str.maketrans("⁰¹²³⁴⁵⁶⁷⁸⁹⁻", "0123456789-")
NUMBER = re.compile(r"(?<![\w.])[-+]?\d+(?:\.\d*)?(?:[eE][-+]?\d+)?")
# Notes that name a value of the question for this row, and what they say of it.
READ_AS = re.compile(r"gives ([^,;()]+?), read as (\w+)")
# A value a note names with its value in the unit the row shows beside it: "23.8 torr (3173.072368 Pa)".
# "the question gives 2.50 atm of gas B; it asks about gas A": a number the note gives to another thing,
# which a user does not type.
# So is a vessel's own number: "the question gives 80.0 g of the volumetric flask, not of what it holds".
ANOTHERS = re.compile(r"the question gives (\S+) [^;()]*(?:; it asks about|, not of what it holds)")
CONVERTED = re.compile(r"(\S+) [^\s,;()]+ \((\S+) ([^)]+)\)")
# Notes that say the capability does not take what the question describes: nothing to type.
NOT_TAKEN = re.compile(r"this capability (assumes|takes|changes|does not take)|does not name a result")


def num(text):
    """The number a row or a question writes, or None."""
    t = str(text).strip().translate(SUPERSCRIPT).replace("\u2212", "-")
    t = re.sub(r"\s*[×x]\s*10\^?", "e", t)
    try:
        return float(t)
    except ValueError:
        return None


def same(a, b):
    """Equal within 1e-4 relative."""
    return a is not None and b is not None and abs(a - b) <= 1e-4 * max(abs(a), abs(b), 1e-300)


def load_table(name):
    """Takes the cases, the units and the conversion to SI of gen_<name>.py in place of the routed pages'."""
    global CASES, SCALE, UNIT_KIND, to_si
    module = importlib.import_module(f"gen_{name}")
    CASES, SCALE, UNIT_KIND, to_si = module.CASES, module.SCALE, module.UNIT_KIND, module.to_si


def run_probe(probe, requests):
    text = "".join(json.dumps(r, ensure_ascii=False) + "\n" for r in requests)
    out = subprocess.run([probe], input=text, capture_output=True, text=True, timeout=3600, check=False).stdout
    replies = [json.loads(line) for line in out.splitlines() if line.strip()]
    assert len(replies) == len(requests), (len(replies), len(requests))
    return replies


class Pack:
    def __init__(self, path):
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        self.procs = {p["key"]: p for p in data["procedures"]}
        self.si_unit = {k: v.get("unit") for k, v in data["kinds"].items()}

    def field(self, cap):
        return self.procs[cap]["topic"].split(" / ")[0] if cap in self.procs else None

    def kind(self, cap, key):
        for i in self.procs[cap]["inputs"]:
            if i["symbol"] == key:
                return "text" if i["type"] in ("text", "choice", "vector") else i["kind"]
        return None

    def primary(self, cap):
        return self.procs[cap]["primary"]


def note_values(note, case):
    """The question's values a note names for its own row, as given entries."""
    if not note or "no other value for" in note or "found no value" in note or "does not give" in note:
        return []
    taken = {num(m.group(1).split()[0]) for m in READ_AS.finditer(note)}
    taken |= {num(m.group(1)) for m in ANOTHERS.finditer(note)}
    # A user types a value the note also gives in the row's unit as that.
    converted = [(num(m.group(1)), m.group(2), m.group(3)) for m in CONVERTED.finditer(note)]
    note = CONVERTED.sub(lambda m: m.group(0).split(" (")[0], note)
    named = [num(m.group(0)) for m in NUMBER.finditer(re.sub(r"'[^']*'", "", note))]
    found = []
    for value in named:
        if value is None or any(same(value, t) for t in taken if t is not None):
            continue
        for g in case.given:
            if g[2] is not None and same(num(g[1]), value) and g not in found:
                as_shown = [(g[0], text, unit) for v, text, unit in converted if same(v, value)]
                found.append(as_shown[0] if as_shown else g)
    return found


def known(case, key, own):
    """What a user types for a row the question gives no value for: (text, its unit), or None."""
    if own and key in case.fill:
        return case.fill[key]
    if key in case.implied:
        v = case.implied[key]
        return (v, None) if isinstance(v, str) else (repr(v), "")
    return None


def kind_fits(row_kind, unit):
    return UNIT_KIND[unit] == row_kind or (row_kind == "integer" and unit == "")


def user_entries(page, case, pack):
    """What the user types into the page's empty required rows: {key: (text, source unit, how)}."""
    cap = page["capability"]
    own = cap == case.page or cap == case.key
    shown = [num(r["value"]) for r in page["rows"] if r["value"].strip()]
    placed = [g for g in case.given if g[2] is not None and any(same(num(g[1]), v) for v in shown)]
    typed = {}
    for r in page["rows"]:
        key, row_kind = r["key"], pack.kind(cap, r["key"])
        note = r.get("note") or ""
        if r["value"].strip():
            # A filled row whose note asks for the value itself takes what the user knows it is.
            if own and key in case.fill and re.search(r"\bgive\b", note):
                typed[key] = case.fill[key] + ("known",)
            continue
        if not r.get("required"):
            continue
        if row_kind == "text":
            names = [g for g in case.given if g[2] is None]
            pick = [g for g in names if g[0] == key]
            text = pick[0][1] if pick else (known(case, key, own) or (None,))[0]
            if text is None and len(names) == 1 and key == "formula":
                text = names[0][1]
            if text is not None:
                typed[key] = (text, None, "name")
            continue
        if NOT_TAKEN.search(note):
            continue      # the note says why the page cannot take the question: nothing to type
        named = note_values(note, case)
        by_role = [g for g in named if g[0] == key and kind_fits(row_kind, g[2])]
        if by_role:
            typed[key] = (by_role[0][1], by_role[0][2], "note")
            continue
        if known(case, key, own) is not None:
            typed[key] = known(case, key, own) + ("known",)
            continue
        # On the question's own page the user knows which of its values the row asks for.
        meant = [g for g in case.given if g[0] == key and g[2] is not None and kind_fits(row_kind, g[2])]
        if own and meant:
            typed[key] = (meant[0][1], meant[0][2], "question")
            continue
        # The only value a note names, unless the user knows it belongs to another row of the page.
        others = {i["symbol"] for i in pack.procs[cap]["inputs"]} - {key}
        if len(named) == 1 and kind_fits(row_kind, named[0][2]) and named[0][0] not in others:
            typed[key] = (named[0][1], named[0][2], "note")
            continue
        if note:
            continue
        by_role = [g for g in case.given if g[0] == key and g[2] is not None and kind_fits(row_kind, g[2])]
        free = [g for g in case.given if g[2] is not None and g[2] != "" and kind_fits(row_kind, g[2])
                and g not in placed and all(g[1] != t[0] for t in typed.values())]
        pick = by_role or (free if len(free) == 1 else [])
        if pick:
            typed[key] = (pick[0][1], pick[0][2], "question")
    return typed


def answer_value(answer, case, cap, pack):
    si = (answer or {}).get("si") or {}
    out = case.output if case.output in si else pack.primary(cap)
    v = si.get(out)
    return v if isinstance(v, (int, float)) else None


def si_pair(value, kind, pack):
    unit = pack.si_unit.get(kind)
    return [repr(value), unit] if unit and unit != "1" else repr(value)


class Visit:
    """One page a question leads to, and what a user reaches on it."""

    def __init__(self, case, how, reply):
        self.case, self.how, self.reply = case, how, reply
        self.page = reply.get("page")
        self.cap = self.page["capability"] if self.page else None
        self.typed, self.answer, self.result, self.cause, self.category = {}, None, "told", "", ""
        self.filled_whole = bool(self.page) and all(r["value"].strip() for r in self.page["rows"] if r["required"])
        self.noted = bool(self.page) and (any(r.get("note") for r in self.page["rows"])
                                          or "could not be read completely" in self.page.get("readout", ""))

    def request(self, fill=None):
        req = {"question": self.case.q}
        if self.how != "asked":
            req["open"] = self.how.split(":", 1)[1]
        if fill:
            req["fill"] = fill
        req["compute"] = True
        return req


def relation(case, cap, pack):
    """How a page's capability stands to the question's: own, same field, other field."""
    if cap is None:
        return "card"
    if cap == case.page or (case.page and cap == case.key):
        return "own"
    field = case.field or pack.field(case.key)
    return "same field" if pack.field(cap) == field else "other field"


def substance_differs(page, case):
    names = {g[1].lower() for g in case.given if g[2] is None}
    names |= {t.lower() for t, u in case.fill.values() if u is None}
    names |= {v.lower() for v in case.implied.values() if isinstance(v, str)}
    if not names:
        return None
    for r in page["rows"]:
        if r["key"] in TEXT_KEYS and r["value"].strip() and r["value"].strip().lower() not in names:
            return f"{r['key']} = {r['value']}"
    return None


def visits_of(rows, probe, pack):
    cases = {c.q: c for c in CASES}
    asked = run_probe(probe, [{"question": r["q"]} for r in rows])
    visits, opens = [], []
    for row, reply in zip(rows, asked):
        case = cases[row["q"]]
        visits.append(Visit(case, "asked", reply))
        ids = [("offered", i) for i in (reply.get("page") or {}).get("offered", [])]
        ids += [("card", i) for i in (reply.get("card") or {}).get("closest", [])]
        opens += [(case, f"{k}:{i}") for k, i in ids]
    opened = run_probe(probe, [{"question": c.q, "open": h.split(":", 1)[1]} for c, h in opens])
    visits += [Visit(c, h, reply) for (c, h), reply in zip(opens, opened)]
    # Compute each page as the user leaves it.
    todo = []
    for v in visits:
        if not v.page:
            continue
        if v.page.get("answered"):
            v.answer = v.reply.get("answer")
            continue
        v.typed = user_entries(v.page, v.case, pack)
        left = [r for r in v.page["rows"] if r["required"] and not r["value"].strip() and r["key"] not in v.typed]
        if left:
            v.cause = "left empty: " + ", ".join(r["key"] for r in left)
            continue
        todo.append(v)
    done = run_probe(probe, [v.request({k: t for k, (t, _u, _h) in v.typed.items()}) for v in todo])
    for v, reply in zip(todo, done):
        v.answer = reply.get("answer")
    for v in visits:
        judge(v, pack)
    trace([v for v in visits if v.result == "wrong"], probe, pack)
    return visits


def judge(v, pack):
    if not v.page or v.answer is None:
        return
    if v.answer.get("outcome") != "SOLVED":
        v.result, v.cause = "told", "Compute refused: " + (v.answer.get("message") or "")[:120]
        return
    got = answer_value(v.answer, v.case, v.cap, pack)
    if v.case.value is not None and same(got, v.case.value):
        v.result = "right"
    else:
        v.result = "wrong"


def trace(wrong, probe, pack):
    """Why a wrong answer is wrong: sets each visit's category and cause."""
    retries = []
    for v in wrong:
        rel = relation(v.case, v.cap, pack)
        absent = absent_values(v)
        gives_asked = v.case.output in {o["symbol"] for o in pack.procs[v.cap]["outputs"]}
        if absent:
            v.category, v.cause = "rows hold values the question does not give", f"{absent} ({rel}: {v.cap})"
        elif v.case.value is None:
            v.category = "no capability computes what the question means"
            v.cause = v.cap if rel == "own" else f"{rel}: {v.cap}"
        elif rel != "own" and not gives_asked:
            v.category, v.cause = "another capability", f"{rel}: {v.cap}"
            units = unit_mismatches(v)
            v.cause += f"; typed into rows of other units: {units}" if units else ""
        else:
            # Compute again with the typed rows in SI units, then with every row as the question means it.
            typed_si = {k: si_pair(to_si(t, u), pack.kind(v.cap, k), pack) for k, (t, u, _h) in v.typed.items()
                        if u not in (None, "") and not same_unit(u, row_unit(v.page, k))}
            meant = dict(v.case.implied)
            meant.update({r: to_si(t, u) for r, t, u in v.case.given if r != "-"})
            meant.update({r: to_si(t, u) for r, (t, u) in v.case.fill.items()})
            all_si = {k: x if isinstance(x, str) else si_pair(x, pack.kind(v.cap, k), pack)
                      for k, x in meant.items() if pack.kind(v.cap, k) is not None}
            retries += [(v, "unit", typed_si), (v, "all", all_si)]
    retries = [(v, w, f) for v, w, f in retries if f]
    replies = run_probe(probe, [v.request({**{k: t for k, (t, _u, _h) in v.typed.items()}, **f})
                                for v, _w, f in retries])
    fixed = collections.defaultdict(set)
    for (v, w, _f), reply in zip(retries, replies):
        if (reply.get("answer") or {}).get("outcome") == "SOLVED" and same(
                answer_value(reply["answer"], v.case, v.cap, pack), v.case.value):
            fixed[id(v)].add(w)
    for v in wrong:
        if v.category:
            continue
        if "unit" in fixed[id(v)]:
            v.category, v.cause = "the unit shown", "typed " + unit_mismatches(v)
        elif "all" in fixed[id(v)]:
            v.category, v.cause = misplaced(v)
        elif v.cap != v.case.key:
            v.category, v.cause = "another capability", f"{relation(v.case, v.cap, pack)}: {v.cap}"
        else:
            v.category, v.cause = "something else", "every row as the question means it still computes otherwise"


def question_numbers(q):
    """The numbers a question writes whole: a number touching a lost character (U+FFFD) is none."""
    q = re.sub(r"[\d.eE^-]*\ufffd[\d.]*", " ", q.translate(SUPERSCRIPT).replace("\u2212", "-"))
    return [num(m.group(0)) for m in NUMBER.finditer(q)]


# The units rows show, to SI.
ROW_SCALE = {"mol/L": 1000.0, "mol/m^3": 1.0, "mmol/L": 1.0, "g": 1e-3, "kg": 1.0, "mg": 1e-6, "L": 1e-3,
             "mL": 1e-6, "m^3": 1.0, "atm": 101325.0, "Pa": 1.0, "kPa": 1000.0, "bar": 1e5, "torr": 101325.0 / 760.0,
             "mmHg": 133.322387415, "K": 1.0, "J": 1.0, "kJ": 1000.0, "J/mol": 1.0, "kJ/mol": 1000.0, "nm": 1e-9,
             "m": 1.0, "s": 1.0, "min": 60.0, "mol": 1.0, "J/(g*K)": 1000.0, "J/(kg*K)": 1.0, "V": 1.0}


def row_si(value, unit):
    if unit == "°C":
        return value + 273.15
    return value * ROW_SCALE[unit] if unit in ROW_SCALE else None


def absent_values(v):
    """The rows the reader filled with a number or a name the question does not write."""
    written = question_numbers(v.case.q)
    absent = []
    for r in v.page["rows"]:
        value = r["value"].strip()
        if not value or r["key"] in v.typed:
            continue
        if r["key"] in TEXT_KEYS:
            if value.lower() not in v.case.q.lower():
                absent.append(f"{r['key']} = {value}")
        elif num(value) is not None and not any(same(num(value), w) for w in written) and not any(
                g[2] is not None and SCALE[g[2]] is not None
                and same(row_si(num(value), r["unit"]), to_si(g[1], g[2])) for g in v.case.given):
            absent.append(f"{r['key']} = {value} {r['unit']}".rstrip())
    return ", ".join(absent)


def same_unit(a, b):
    alias = {"M": "mol/L", "mM": "mmol/L", "J/(g·°C)": "J/(g*K)"}
    return alias.get(a, a) == alias.get(b, b)


def unit_mismatches(v):
    """The typed rows whose shown unit is not the unit their value is written in."""
    return ", ".join(f"{k} = {t} (meant {u}, row shows {row_unit(v.page, k)})" for k, (t, u, _h) in v.typed.items()
                     if u and not same_unit(u, row_unit(v.page, k)))


def row_unit(page, key):
    return next((r["unit"] for r in page["rows"] if r["key"] == key), "")


def misplaced(v):
    """The rows whose value is not the question's value for them."""
    parts, from_note = [], False
    roles = {g[0]: g for g in v.case.given if g[0] != "-"}
    for r in v.page["rows"]:
        if r["key"] in v.typed:
            t, u, how = v.typed[r["key"]]
            g = roles.get(r["key"])
            if how == "name" and g is not None and t == g[1]:
                continue
            if g is None or not same(num(t), num(g[1])):
                parts.append(f"{r['key']} = {t} typed from the {how}")
                from_note = from_note or how == "note"
            continue
        if not r["value"].strip() or r["key"] in TEXT_KEYS:
            continue
        value, g = num(r["value"]), roles.get(r["key"])
        if g is not None and same(value, num(g[1])):
            if UNIT_KIND.get(g[2]) not in ("number", None) and not same_unit(g[2], r["unit"]):
                parts.append(f"{r['key']} = {r['value']} {r['unit']} (the question writes {g[1]} {g[2]})")
            continue
        other = [x for x in v.case.given if x[2] is not None and same(value, num(x[1]))]
        if other:
            parts.append(f"{r['key']} = {r['value']} {r['unit']}: a misplaced value (the question's "
                         f"{other[0][1]} {other[0][2]} is {'no input' if other[0][0] == '-' else other[0][0]})")
        elif g is not None or r["key"] in v.case.fill:
            parts.append(f"{r['key']} = {r['value']} {r['unit']}: a value the question does not give")
    category = "a note naming a misplaced value" if from_note else "a misplaced value"
    return (category, "; ".join(parts)) if parts else ("something else", "a row's value")


def notes_name_absent(page, q):
    """A note naming a number the question does not write."""
    written = question_numbers(q)
    for r in page["rows"]:
        note = CONVERTED.sub(lambda m: m.group(0).split(" (")[0], r.get("note") or "")
        for m in NUMBER.finditer(re.sub(r"'[^']*'|\d+ stated value", "", note)):
            value = num(m.group(0))
            if value is not None and not any(same(value, w) for w in written) and not re.search(
                    r"[A-Za-z_]" + re.escape(m.group(0)), r.get("note") or ""):
                return f"{r['key']}: {r['note']}"
    return None


def classify(v):
    """The figure a visit counts in."""
    if not v.page:
        return "card"
    if v.result == "right":
        return "right"
    if v.result == "told":
        return "told"
    if v.filled_whole and not v.typed:
        return "filled whole, wrong, noted" if v.noted else "filled whole, wrong, no note"
    return "notes followed, wrong"


def shown(v):
    if not v.page:
        card = v.reply.get("card") or {}
        return f"card: {card.get('message', '')[:160]} -> {card.get('closest')}"
    rows = "; ".join(f"{r['key']}={r['value'] or '_'} {r['unit']}".rstrip()
                     + (f" [{r['note']}]" if r.get("note") else "") for r in v.page["rows"])
    typed = ", ".join(f"{k}={t}" for k, (t, _u, _h) in v.typed.items())
    ans = ""
    if v.answer and v.answer.get("outcome") == "SOLVED":
        ans = ", ".join(f"{e[0]}={e[1]} {e[2]}".rstrip() for e in v.answer.get("values", []))
    return f"{v.cap}: {rows}" + (f" | typed {typed}" if typed else "") + (f" | answer {ans}" if ans else "")


def main():
    parser = argparse.ArgumentParser(description="Counts what the pages a question opens lead a user to.")
    parser.add_argument("probe", nargs="?", default="../../../build/desktop/norvel-page-probe")
    parser.add_argument("--failing", action="store_true", help="list the failing pages with what they showed")
    parser.add_argument("--table", default="routed_pages", help="try NAME.jsonl, written by gen_NAME.py")
    args = parser.parse_args()
    if args.table != "routed_pages":
        load_table(args.table)
    with open(f"{args.table}.jsonl", encoding="utf-8") as f:
        rows = [json.loads(line) for line in f if line.strip()]
    pack = Pack(PACK)
    visits = visits_of(rows, args.probe, pack)
    for v in visits:
        v.kind = classify(v)
        v.rel = relation(v.case, v.cap, pack)
        v.substance = substance_differs(v.page, v.case) if v.page else None
        v.elsewhere = v.how == "asked" and bool(v.page) and (v.rel == "other field" or bool(v.substance))
        v.absent_note = notes_name_absent(v.page, v.case.q) if v.page else None
    report(visits)
    if args.table != "routed_pages":
        report_evidence(visits)
    if args.failing:
        for v in visits:
            if not (v.result == "wrong" or v.elsewhere):
                continue
            meant = "null" if v.case.value is None else f"{v.case.key} {v.case.output} = {v.case.value:.6g}"
            why = f" -- {v.category}: {v.cause}" if v.category else (" -- " + v.cause if v.cause else "")
            print(f"\n[{v.case.group}] {v.how}: {v.kind}{why}")
            if v.elsewhere:
                print(f"    a page of another {'field' if v.rel == 'other field' else 'substance'}"
                      + (f" ({v.substance})" if v.substance else ""))
            print(f"    q: {v.case.q!r}\n    meant: {meant} (page {v.case.page})\n    showed: {shown(v)}")


KINDS = ["right", "told", "card", "filled whole, wrong, no note", "filled whole, wrong, noted", "notes followed, wrong"]
CATEGORIES = ["another capability", "the unit shown", "a misplaced value", "a note naming a misplaced value",
              "rows hold values the question does not give", "no capability computes what the question means",
              "something else"]
CAUSE_HEADS = ["other-cap", "unit", "misplaced", "note-misplaced", "absent-value", "no-capability", "else"]


def table(title, head, lines):
    print(title)
    print(f"{'group':<30}" + "".join(f"{h:>{len(h) + 2}}" for h in head))
    for name, cells in lines:
        print(f"{name:<30}" + "".join(f"{str(c):>{len(h) + 2}}" for c, h in zip(cells, head)))
    print()


def report(visits):
    """What the asked pages and the linked pages lead to, and why the wrong answers are wrong, by group."""
    groups = sorted({v.case.group for v in visits}) + ["all"]
    pick = {name: [v for v in visits if name == "all" or v.case.group == name] for name in groups}
    table("Asked: the page or card the question opens.",
          ["questions", "own", "same-field", "other-field", "card", "other-substance", "right", "told",
           "whole-wrong-silent", "whole-wrong-noted", "notes-wrong", "note-names-absent"],
          [(name, [sum(1 for v in vs if v.how == "asked")]
            + [sum(v.how == "asked" and v.rel == r for v in vs) for r in ("own", "same field", "other field", "card")]
            + [sum(v.how == "asked" and bool(v.substance) for v in vs)]
            + [sum(v.how == "asked" and v.kind == k for v in vs) for k in KINDS if k != "card"]
            + [sum(v.how == "asked" and bool(v.absent_note) for v in vs)]) for name, vs in pick.items()])
    table("Linked: the readings a page offers and the capabilities the card links to.",
          ["pages", "other-field", "right", "told", "whole-wrong-silent", "whole-wrong-noted", "notes-wrong",
           "note-names-absent"],
          [(name, [sum(v.how != "asked" for v in vs), sum(v.how != "asked" and v.rel == "other field" for v in vs)]
            + [sum(v.how != "asked" and v.kind == k for v in vs) for k in KINDS if k != "card"]
            + [sum(v.how != "asked" and bool(v.absent_note) for v in vs)]) for name, vs in pick.items()])
    table("Why the wrong answers are wrong (asked/linked).", CAUSE_HEADS,
          [(name, [f"{sum(v.result == 'wrong' and v.category == c and v.how == 'asked' for v in vs)}/"
                   f"{sum(v.result == 'wrong' and v.category == c and v.how != 'asked' for v in vs)}"
                   for c in CATEGORIES]) for name, vs in pick.items()])
    print("own/same-field/other-field/card: the capability opened against the question's own; other-substance:\n"
          "a formula row names what the question does not; whole-wrong-silent: filled whole, one Compute wrong, no\n"
          "note on the page; whole-wrong-noted: the same under a note of doubt; notes-wrong: the rows typed as the\n"
          "notes point lead to a wrong answer; note-names-absent: a note names a number the question does not write.\n"
          "Causes: other-cap, another capability computes another thing; unit, the unit an empty row shows;\n"
          "misplaced, a row holds another value of the question; note-misplaced, a note points to another value of\n"
          "the question; absent-value, a row holds a value the question does not give; no-capability, an answer\n"
          "where no capability computes what the question means; else, every row as meant still computes otherwise.")


def own_place(v):
    """Where the question's own page stands among what its asked page offers, or its card links."""
    if v.cap == v.case.page:
        return "opened"
    ids = (v.page or {}).get("offered", []) if v.page else (v.reply.get("card") or {}).get("closest", [])
    where = "offered" if v.page else "linked"
    if v.case.page not in ids:
        return f"not {where}"
    return f"{where} first" if ids.index(v.case.page) == 0 else f"{where} after another"


OWN_PLACES = ["opened", "offered first", "offered after another", "not offered", "linked first",
              "linked after another", "not linked"]


def foreign_rows(v):
    """On the question's own page, the rows the reader filled with a value the question gives to no input."""
    if not v.page or v.cap != v.case.key:
        return []
    found = []
    for r in v.page["rows"]:
        value = num(r["value"]) if r["value"].strip() and r["key"] not in TEXT_KEYS else None
        if value is None:
            continue

        def equal(g):
            shown_si = row_si(value, r["unit"]) if r["unit"] else None
            return same(value, num(g[1])) or (shown_si is not None and SCALE[g[2]] is not None
                                               and same(shown_si, to_si(g[1], g[2])))
        if any(g[0] == r["key"] and g[2] is not None and equal(g) for g in v.case.given):
            continue
        if any(g[0] == "-" and g[2] is not None and equal(g) for g in v.case.given):
            found.append(f"{r['key']} = {r['value']} {r['unit']}".rstrip())
    return found


def report_evidence(visits):
    asked = [v for v in visits if v.how == "asked" and v.case.page is not None]
    groups = sorted({v.case.group for v in asked}) + ["all"]
    table("Own page: where the question's own page stands (questions that have one).",
          ["questions"] + [p.replace(" another", "-other").replace(" ", "-") for p in OWN_PLACES],
          [(name, [sum(name in ("all", v.case.group) for v in asked)]
            + [sum(name in ("all", v.case.group) and own_place(v) == p for v in asked) for p in OWN_PLACES])
           for name in groups])
    own = [v for v in visits if v.page and v.cap == v.case.key]
    groups = sorted({v.case.group for v in own}) + ["all"]
    table("Own pages whose reader filled a row with a value the question gives to no input of it (asked/linked).",
          ["pages", "foreign-row"],
          [(name, [f"{sum(name in ('all', v.case.group) and v.how == 'asked' for v in own)}/"
                   f"{sum(name in ('all', v.case.group) and v.how != 'asked' for v in own)}",
                   f"{sum(name in ('all', v.case.group) and v.how == 'asked' and bool(foreign_rows(v)) for v in own)}/"
                   f"{sum(name in ('all', v.case.group) and v.how != 'asked' and bool(foreign_rows(v)) for v in own)}"])
           for name in groups])
    for v in own:
        if foreign_rows(v):
            print(f"  [{v.case.group}] {v.how}: {', '.join(foreign_rows(v))}\n      {v.case.q!r}")
    print()


if __name__ == "__main__":
    main()
