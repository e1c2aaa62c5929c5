#!/usr/bin/env python3
"""Writes data/chemistry-card.json, the chemistry model card, from the topic files in data/card/.

Each topic file holds {"caps": {id: card}, "explain": {id: {"short", "standard"}}} for the
capabilities of one catalogue topic. The card document lists the catalogue's topics, the cards of
every topic file in catalogue order and the explanation templates in alphabetical order of id,
written compact. Capabilities without a card yet are left out. The script refuses a card whose
fields are out of order or whose math trees do not follow the notation, so a bad card never reaches
the document. Usage: build_card.py [--check] (see build_catalogue.py).
"""
import math
import os
import sys

import build_catalogue as catalogue

OUTPUT = os.path.join(catalogue.DATA, "chemistry-card.json")

CARD_FIELDS = ["name", "kind", "purpose", "eq", "conditions", "cond_math", "outputs", "question", "target",
               "math", "example"]
EXPLAIN_FIELDS = ["short", "standard"]
OUTPUT_FIELDS = ["symbol", "meaning", "unit"]
TEXT_TAGS = {"i", "k", "n", "o", "p", "r", "t"}


def tree_fault(node):
    """The first fault of a math tree as the typesetter's validator words it, or None."""
    if not (isinstance(node, list) and node and isinstance(node[0], str)):
        return "not a node: " + catalogue.compact(node)
    tag, args = node[0], node[1:]
    n = len(args)

    def check(*children):
        for child in children:
            fault = tree_fault(child)
            if fault:
                return fault
        return None

    if tag == "L" and n == 3:
        if not isinstance(args[0], str):
            return "L: text"
        return check(*[a for a in args[1:] if a is not None])
    if tag in ("_", "^") and n == 2:
        return check(*args)
    if tag == "a" and n == 2:
        return "a: text" if not isinstance(args[0], str) else check(args[1])
    if tag == "d" and n == 3:
        return "d: text" if not (isinstance(args[0], str) and isinstance(args[1], str)) else check(args[2])
    if tag == "f" and n >= 2:
        return check(args[0], args[1])
    if tag == "g":
        if n < 1 or not isinstance(args[0], list):
            return "g: row"
        return check(*args[0])
    if tag in TEXT_TAGS:
        return None if n >= 1 and isinstance(args[0], str) else tag + ": text"
    if tag == "q" and n >= 1:
        return check(*args[:2])
    if tag == "s":
        ok = n >= 1 and isinstance(args[0], (int, float)) and not isinstance(args[0], bool)
        return None if ok and math.isfinite(args[0]) else "s: em"
    if tag == "m" and n >= 3:
        if not isinstance(args[0], list):
            return "m: rows"
        for row in args[0]:
            if not isinstance(row, list):
                return "m: row"
            fault = check(*row)
            if fault:
                return fault
        return None if isinstance(args[1], str) and isinstance(args[2], str) else "m: text"
    if tag == "^_" and n == 3:
        return check(*args)
    return "unknown node %s with %d arguments" % (tag, n)


def card_faults(cap_id, card):
    faults = []
    keys = list(card)
    unknown = [k for k in keys if k not in CARD_FIELDS]
    if unknown:
        faults.append("unknown fields " + ", ".join(unknown))
    known = [k for k in keys if k in CARD_FIELDS]
    if known != sorted(known, key=CARD_FIELDS.index):
        faults.append("fields out of order")
    for span in card.get("eq", []):
        if not (isinstance(span, list) and len(span) == 2 and isinstance(span[0], str) and span[1] in (0, 1, 2)):
            faults.append("equation span " + catalogue.compact(span))
    conditions = card.get("conditions", [])
    if not 1 <= len(conditions) <= 3 or not all(isinstance(c, str) and c for c in conditions):
        faults.append("1 to 3 condition texts")
    if "cond_math" in card and len(card["cond_math"]) != len(conditions):
        faults.append("cond_math not as long as conditions")
    trees = [card.get("math")] + [t for t in card.get("cond_math", []) if t is not None]
    for tree in trees:
        fault = tree_fault(tree)
        if fault:
            faults.append("math tree: " + fault)
    if not (isinstance(card.get("math"), list) and card["math"][0] == "g"):
        faults.append("the equation's tree is not a row")
    outputs = card.get("outputs", [])
    if not 1 <= len(outputs) <= 4 or any(list(o) != OUTPUT_FIELDS for o in outputs):
        faults.append("1 to 4 outputs with symbol, meaning and unit")
    example = card.get("example", {})
    if not 1 <= len(example) <= 6 or any(
            not (isinstance(v, list) and len(v) == 2 and all(isinstance(x, str) for x in v)) for v in example.values()):
        faults.append("1 to 6 example entries, each a value text and a unit text")
    for field in ("name", "purpose", "question"):
        if not card.get(field):
            faults.append("no " + field)
    return [cap_id + ": " + f for f in faults]


def card_document():
    record = catalogue.catalogue_record()
    caps, explain, faults = {}, {}, []
    for topic in record["topics"]:
        path = catalogue.topic_file(topic["name"])
        if not os.path.exists(path):
            continue
        source = catalogue.load_json(path)
        ids = [row[0] for row in topic["caps"]]
        for cap_id in list(source.get("caps", {})) + list(source.get("explain", {})):
            if cap_id not in ids:
                faults.append(cap_id + ": not a capability of " + topic["name"])
        for cap_id in ids:
            if cap_id in source.get("caps", {}):
                card = source["caps"][cap_id]
                faults.extend(card_faults(cap_id, card))
                caps[cap_id] = card
        for cap_id, templates in source.get("explain", {}).items():
            if list(templates) != sorted(templates, key=EXPLAIN_FIELDS.index):
                faults.append(cap_id + ": explanation templates not short, then standard")
            explain[cap_id] = templates
    if faults:
        sys.exit("\n".join(faults))
    topics = [{"name": t["name"], "caps": [row[0] for row in t["caps"]]} for t in record["topics"]]
    return {"id": "chemistry", "dist": "chemistry-norvel", "display": record["display"], "field": record["field"],
            "summary": record["summary"], "version": record["version"], "topics": topics, "caps": caps,
            "explain": {k: explain[k] for k in sorted(explain)}}


def main():
    check = "--check" in sys.argv[1:]
    return catalogue.write_or_check(OUTPUT, catalogue.compact(card_document()), check)


if __name__ == "__main__":
    sys.exit(main())
