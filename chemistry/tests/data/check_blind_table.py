"""Runs every question of a table written apart from the reader (reader_*.jsonl: q, key, output, value,
outcome, group) through the probe tool and counts, per group, how the reader answers: SOLVED with the
table's value (and, for a plain question, its capability), SOLVED otherwise, NEEDS_INPUT, or another
outcome. A SOLVED answer to a trap is right only with the value the question means, as the probe test
counts it. With --failing GROUP it lists the questions of that group (a prefix) whose answer differs
from the table's, with what the reader answered.

Usage: python3 check_blind_table.py TABLE [path to qv-probe] [--failing GROUP] (from this folder).
"""
import argparse
import collections
import json

from check_reader_clauses import answers, value_of


def verdict(row, result):
    outcome = result.get("outcome")
    if outcome != "SOLVED":
        return outcome if outcome == "NEEDS_INPUT" else "other"
    found, value = value_of(result, row["output"]), row["value"]
    close = found is not None and value is not None and \
        abs(found - value) <= max(abs(found), abs(value), 1e-300) * 1e-9
    same_key = result.get("capability") == row["key"] or row["outcome"] != "SOLVED"
    return "SOLVED right" if close and same_key else "SOLVED wrong"


def main():
    parser = argparse.ArgumentParser(description="Counts a blind table's answers by the probe, per group.")
    parser.add_argument("table")
    parser.add_argument("probe", nargs="?", default="../../../build/tools/qv-probe")
    parser.add_argument("--failing", metavar="GROUP", help="list the questions of this group answered otherwise")
    args = parser.parse_args()
    failing = args.failing
    with open(args.table, encoding="utf-8") as f:
        rows = [json.loads(line) for line in f if line.strip()]
    results = answers(args.probe, [r["q"] for r in rows])
    counts = collections.defaultdict(collections.Counter)
    for row, result in zip(rows, results):
        v = verdict(row, result)
        counts["%s (expect %s)" % (row["group"], row["outcome"])][v] += 1
        ok = v == "SOLVED right" if row["outcome"] == "SOLVED" else v in ("SOLVED right", "NEEDS_INPUT")
        if failing and row["group"].startswith(failing) and not ok:
            got = "%s %s=%s" % (result.get("capability"), row["output"], value_of(result, row["output"]))
            print("%-13s %s\n    answered: %s; meant: %s %s=%s\n    %s" % (
                v, row["q"], got if v.startswith("SOLVED") else "-", row["key"], row["output"], row["value"],
                (result.get("message") or "")[:200]))
    if failing:
        return
    traps = collections.Counter()
    for group, c in counts.items():
        if group.startswith("trap:"):
            traps.update(c)
    kinds = ["SOLVED right", "SOLVED wrong", "NEEDS_INPUT", "other"]
    lines = [("group", "rows", *kinds)]
    lines += [(group, sum(c.values()), *(c[k] for k in kinds)) for group, c in sorted(counts.items())]
    lines += [("all traps", sum(traps.values()), *(traps[k] for k in kinds)), ("all", len(rows))]
    for line in lines:
        print(" ".join(["%-48s" % line[0], "%6s" % line[1]] + ["%13s" % x for x in line[2:]]))


if __name__ == "__main__":
    main()
