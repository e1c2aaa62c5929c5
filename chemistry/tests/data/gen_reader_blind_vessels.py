#!/usr/bin/env python3
"""Written blind, from the rule in words: a vessel or a place named in a value's clause makes the value
its own, another thing's than the asked one, unless the question ties it to the asked thing (the asked
thing is in it, fills it or is held in it, the asking sentence names it, a pronoun points back at it).
Plain textbook questions whose vessel is the asked thing's own, traps in 42 clause forms (half of them
forms the rule does not name) and the asked thing's own value beside a vessel's. Writes
reader_blind_vessels.jsonl.

The rows come from blind_vessels/gen.py, each value computed there from the question's numbers. A
trap's row there carries the answer that the vessel's value would give; here it carries none, so that
any answer to a trap fails the test that reads the table."""
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def write_from_raw(folder, env_var, table):
    """Runs FOLDER/gen.py with its raw rows written to the file named by ENV_VAR, and writes TABLE from
    them, a trap's value left out."""
    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, "raw.jsonl")
        subprocess.run([sys.executable, os.path.join(HERE, folder, "gen.py")], check=True,
                       env=dict(os.environ, **{env_var: raw}), stdout=subprocess.DEVNULL)
        rows = [json.loads(line) for line in open(raw, encoding="utf-8")]
    with open(os.path.join(HERE, table), "w", encoding="utf-8") as out:
        for r in rows:
            if r["outcome"] != "SOLVED":
                r = dict(r, value=None)
            out.write(json.dumps(r, ensure_ascii=False) + "\n")


def main():
    write_from_raw("blind_vessels", "BLIND_VESSELS_RAW", "reader_blind_vessels.jsonl")


if __name__ == "__main__":
    main()
