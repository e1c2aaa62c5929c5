"""Runs every question of reader_clauses.jsonl through the probe tool and counts, per group of
gen_reader_clauses.table(), how the reader answers against the table: SOLVED with the table's value
and capability, SOLVED otherwise, NEEDS_INPUT, or another outcome. With --failing GROUP it lists the
questions of that group (a prefix) whose answer differs from the table's.

Usage: python3 check_reader_clauses.py [path to qv-probe] [--failing GROUP] (from this folder).
"""
import collections
import json
import subprocess
import sys

from gen_reader_clauses import S, table


def answers(probe, questions):
    lines = "".join(json.dumps({"op": "ask", "question": q}) + "\n" for q in questions)
    out = subprocess.run([probe], input=lines, capture_output=True, text=True, check=True).stdout.splitlines()
    return [json.loads(line) for line in out]


def value_of(result, name):
    for entry in (result.get("answer") or {}).get("values") or []:
        if entry[0] == name and isinstance(entry[1], (int, float)) and not isinstance(entry[1], bool):
            return entry[1]
    return None


def verdict(row, result):
    _group, _q, key, output, value, _outcome = row
    outcome = result.get("outcome")
    if outcome != S:
        return outcome if outcome == "NEEDS_INPUT" else "other"
    found = value_of(result, output)
    right = result.get("capability") == key and found is not None and value is not None and \
        abs(found - value) <= max(abs(found), abs(value), 1e-300) * 1e-9
    return "SOLVED right" if right else "SOLVED wrong"


def main():
    args = sys.argv[1:]
    failing = None
    if "--failing" in args:
        at = args.index("--failing")
        failing = args[at + 1]
        del args[at:at + 2]
    probe = args[0] if args else "../../../build/tools/qv-probe"
    rows = table()
    results = answers(probe, [r[1] for r in rows])
    counts = collections.defaultdict(collections.Counter)
    for row, result in zip(rows, results):
        group = row[0].split()[0]
        expected = "SOLVED" if row[5] == S else "NEEDS_INPUT"
        v = verdict(row, result)
        counts["%s (expect %s)" % (group, expected)][v] += 1
        ok = v == "SOLVED right" if row[5] == S else v == "NEEDS_INPUT"
        if failing and row[0].startswith(failing) and not ok:
            print("%-13s %-40s %s\n    %s" % (v, row[0], row[1], (result.get("message") or "")[:200]))
    if failing:
        return
    kinds = ["SOLVED right", "SOLVED wrong", "NEEDS_INPUT", "other"]
    print("%-32s %6s " % ("group", "rows") + " ".join("%13s" % k for k in kinds))
    for group in sorted(counts):
        c = counts[group]
        print("%-32s %6d " % (group, sum(c.values())) + " ".join("%13d" % c[k] for k in kinds))
    print("%-32s %6d" % ("all", len(rows)))


if __name__ == "__main__":
    main()
