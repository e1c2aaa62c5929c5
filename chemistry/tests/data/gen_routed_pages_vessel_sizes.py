#!/usr/bin/env python3
"""Written blind, from the rule in words: for a capability that takes concentrations and no volume, a
volume written right before the name of a piece of apparatus ("a 2.00 L bottle", "a 100.0 mL
volumetric flask") is the vessel's size, not a solution's, unless the question dilutes or fills to it.
Plain questions of a vessel's size beside the one solution it holds (acids and bases, salts, buffers,
osmotic pressure, freezing and boiling points); traps that dilute or fill to the vessel in many
wordings, hold two solutions or a solution and water, name the size with other words between, give
another vessel's size, or change the solution in the vessel. Writes routed_pages_vessel_sizes.jsonl in
the routed pages' form: a plain question or an answerable trap has a page of its own, a trap none (a
page of its field left empty under a note, or the card).

The rows come from blind_vessel_sizes/gen.py, each value computed there from the question's numbers."""
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
PACK = os.path.join(HERE, "..", "..", "..", "data", "chemistry-pack.json")


def main():
    with open(PACK, encoding="utf-8") as f:
        fields = {p["key"]: p["topic"].split(" / ")[0] for p in json.load(f)["procedures"]}
    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, "raw.jsonl")
        subprocess.run([sys.executable, os.path.join(HERE, "blind_vessel_sizes", "gen.py")], check=True,
                       env=dict(os.environ, BLIND_VESSEL_SIZE_RAW=raw), stdout=subprocess.DEVNULL)
        rows = [json.loads(line) for line in open(raw, encoding="utf-8")]
    with open(os.path.join(HERE, "routed_pages_vessel_sizes.jsonl"), "w", encoding="utf-8") as out:
        for r in rows:
            solved = r["outcome"] == "SOLVED"
            row = {"q": r["q"], "key": r["key"] if solved else None, "output": r["output"] if solved else None,
                   "value": r["value"] if solved else None, "outcome": r["outcome"], "group": r["group"],
                   "page": r["key"] if solved else None}
            if not solved:
                row["field"] = fields[r["key"]]
            out.write(json.dumps(row, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
