#!/usr/bin/env python3
"""Written blind, from the rules in words: an ion in brackets names its concentration ("[OH-] =
2.5e-3 M" the hydroxide ion's, "[H3O+]" or "[H+]" the hydronium ion's), and "As for X," opens a
sentence about X as "For X," does. Plain questions asking pH, pOH, [OH-] or [H3O+] from a bracketed
ion in many orders and notations, and "As for X," sentences of the asked thing's own value; traps
whose bracketed value is another thing's in many clause forms, ions that change or are not the free
ion, brackets that are no ion's concentration, and names the lists may lack. Writes
reader_blind_ions.jsonl.

The rows come from blind_ions/gen.py, each value computed there from the question's numbers. A
trap's row carries no value, so that any answer to a trap fails the test that reads the table."""
from gen_reader_blind_vessels import write_from_raw


def main():
    write_from_raw("blind_ions", "BLIND_ION_RAW", "reader_blind_ions.jsonl")


if __name__ == "__main__":
    main()
