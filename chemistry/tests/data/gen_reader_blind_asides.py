#!/usr/bin/env python3
"""Written blind, from the rule in words: an aside in parentheses that holds only values the reader
placed, between what a process changes and its "from A to B" ("to warm 75.0 g of iron (c = 0.449
J/(g·K)) from 22.0 °C to 57.0 °C"), leaves the process one. Plain questions of warming and cooling,
the gas laws, calorimetry, dilution and kinetics with such an aside; traps whose aside holds another
thing's value or changes the process, whose pair is another thing's, and names the lists may lack.
Writes reader_blind_asides.jsonl.

The rows come from blind_asides/gen.py, each value computed there from the question's numbers. A
trap's row carries no value, so that any answer to a trap fails the test that reads the table."""
from gen_reader_blind_vessels import write_from_raw


def main():
    write_from_raw("blind_asides", "BLIND_ASIDE_RAW", "reader_blind_asides.jsonl")


if __name__ == "__main__":
    main()
