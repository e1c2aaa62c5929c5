#!/usr/bin/env python3
"""Written blind, from the rule in words: whose a value is, by a label before it ("Temperature of the
room: 350 K"), a part after it ("which is for CaCl2", "— the first sample"), or "the standard", over
fourteen families. Plain label questions in every order of their lines, traps in the forms the rule
names and in others, the asked thing's own value beside another's, and the other way round: a link to
the asked thing denied, or the "own" value really another's. Writes reader_blind_owners.jsonl.

The rows come from the four rounds in blind_owners/ (run in order, each in a process of its own as it
was written); each value is computed here from the question's numbers, never taken from the reader."""
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def main():
    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, "raw.jsonl")
        for part in ("gen.py", "gen2.py", "gen3.py", "gen4.py"):
            subprocess.run([sys.executable, os.path.join(HERE, "blind_owners", part)], check=True,
                           env=dict(os.environ, BLIND_OWNERS_RAW=raw), stdout=subprocess.DEVNULL)
        rows = [json.loads(line) for line in open(raw, encoding="utf-8")]
    with open(os.path.join(HERE, "reader_blind_owners.jsonl"), "w", encoding="utf-8") as out:
        for r in rows:
            solved = r["expect"] == "SOLVED"
            plain = solved and r["group"].split(".")[0] in ("plain", "r2_control")
            kind = "plain" if plain else "both" if solved else "trap"
            row = {"q": r["q"], "key": r["capability"], "output": r["output"], "value": r["value"],
                   "outcome": "SOLVED" if solved else "NEEDS_INPUT", "group": kind + ":" + r["group"]}
            out.write(json.dumps(row, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
