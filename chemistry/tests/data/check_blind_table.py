"""Runs every question of a blind reader table (reader_<name>.jsonl, one {"q", "key", "output",
"value", "outcome", "group"} a line) through the probe tool and counts, per group, how the reader
answers against the table: SOLVED with the row's capability and value (within 1e-9 relative),
SOLVED otherwise, NEEDS_INPUT, or another outcome. A trap row (outcome NEEDS_INPUT) is right when
refused, or when solved with the value it means (a row whose value is null has no right SOLVED).
With --failing GROUP it lists the questions of the groups starting with GROUP that the reader
answers wrongly, with what it answered.

Usage: python3 check_blind_table.py TABLE [path to qv-probe] [--failing GROUP] (from this folder),
TABLE a file name (reader_phrasings.jsonl) or its stem (reader_phrasings).
"""
import argparse
import collections
import json

from check_reader_clauses import answers, value_of

KINDS = ["SOLVED right", "SOLVED wrong", "NEEDS_INPUT", "other"]


def verdict(row, result):
    outcome = result.get("outcome")
    if outcome != "SOLVED":
        return "NEEDS_INPUT" if outcome == "NEEDS_INPUT" else "other"
    found, value = value_of(result, row["output"]), row["value"]
    right = result.get("capability") == row["key"] and found is not None and value is not None and \
        abs(found - value) <= max(abs(found), abs(value), 1e-300) * 1e-9
    return "SOLVED right" if right else "SOLVED wrong"


def is_right(row, v):
    return v == "SOLVED right" or (row["outcome"] == "NEEDS_INPUT" and v == "NEEDS_INPUT")


def shown_answer(result):
    answer = result.get("answer") or {}
    values = ", ".join(f"{e[0]} = {e[1]:.6g}" if isinstance(e[1], (int, float)) else f"{e[0]} = {e[1]}"
                       for e in answer.get("values") or [])
    return f"{result.get('capability')}: {values}" if result.get("outcome") == "SOLVED" else \
        (result.get("message") or "")[:220]


def main():
    parser = argparse.ArgumentParser(description="Counts a blind reader table's answers by group.")
    parser.add_argument("table", help="reader_<name>.jsonl or its stem")
    parser.add_argument("probe", nargs="?", default="../../../build/tools/qv-probe")
    parser.add_argument("--failing", metavar="GROUP", help="list the wrongly answered rows of the groups starting so")
    args = parser.parse_args()
    failing = args.failing
    table = args.table if args.table.endswith(".jsonl") else args.table + ".jsonl"
    probe = args.probe
    with open(table, encoding="utf-8") as f:
        rows = [json.loads(line) for line in f if line.strip()]
    results = answers(probe, [r["q"] for r in rows])
    assert len(results) == len(rows), (len(results), len(rows))
    counts = collections.defaultdict(collections.Counter)
    right = collections.Counter()
    for row, result in zip(rows, results):
        v = verdict(row, result)
        group = f"{row['group']} (expect {row['outcome']})"
        counts[group][v] += 1
        right[group] += is_right(row, v)
        if failing is not None and row["group"].startswith(failing) and not is_right(row, v):
            meant = "null" if row["value"] is None else f"{row['key']} {row['output']} = {row['value']:.6g}"
            print(f"{v:<13} {row['group']}\n    {row['q']}\n    answered: {shown_answer(result)}\n    meant: {meant}")
    if failing is None:
        report(counts, right, len(rows))


def report(counts, right, total):
    """One line a group: its rows, how many the reader answers as the table means, then by outcome."""
    header = ["group", "rows", "right"] + KINDS
    print(f"{header[0]:<44} " + " ".join(f"{h:>13}" for h in header[1:]))
    for group in sorted(counts):
        cells = [sum(counts[group].values()), right[group]] + [counts[group][k] for k in KINDS]
        print(f"{group:<44} " + " ".join(f"{c:>13}" for c in cells))
    print(f"{'all':<44} {total:>13} {sum(right.values()):>13}")

if __name__ == "__main__":
    main()
