#!/usr/bin/env python3
"""Reference values for the question reader's tests, with CPython 3.11 as the oracle.

- SipHash-1-3 with a zero key: CPython hashes bytes with it, and PYTHONHASHSEED=0 zeroes the key.
- Unicode default lower-casing: str.lower (full mappings, final sigma).

Writes ask_reference.json beside this script.
"""
import json
import os
import subprocess
import sys

HASH_INPUTS = [
    b"a", b"abc", b"1234567", b"12345678", b"123456789", b"chemistry\xff1.0\xff",
    bytes(range(0, 64)), b"\xff" * 15, b"model\xff" + (3).to_bytes(8, "little"),
]

LOWER_INPUTS = [
    "ABC", "\u0130stanbul", "\u039f\u0394\u039f\u03a3", "\u03a3", "A\u03a3 B", "\u00c9T\u00c9", "\u1e9e",
    "\u0394H\u00b0", "CO2-Rich", "\u2160\u2161", "\uff21\uff22", "\U00010400",
]


def main():
    if sys.hash_info.algorithm != "siphash13":
        raise SystemExit("this CPython does not hash with siphash13")
    code = "import sys, json; print(json.dumps([hash(bytes.fromhex(h)) for h in json.load(sys.stdin)]))"
    env = dict(os.environ, PYTHONHASHSEED="0")
    out = subprocess.run([sys.executable, "-c", code], input=json.dumps([b.hex() for b in HASH_INPUTS]),
                         capture_output=True, text=True, env=env, check=True).stdout
    hashes = []
    for data, h in zip(HASH_INPUTS, json.loads(out)):
        if h == -2:
            continue  # -1 is reserved by CPython, so -2 may stand for either
        hashes.append([data.hex(), str(h % 2**64)])
    lower = [[s, s.lower()] for s in LOWER_INPUTS]
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "ask_reference.json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"siphash13": hashes, "lower": lower}, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
