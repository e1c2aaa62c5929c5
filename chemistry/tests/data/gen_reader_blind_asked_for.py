#!/usr/bin/env python3
"""Written blind, from the rule in words: the asking sentence names the thing it asks about with "for
the X" ("What is E for the copper-silver cell ...?"), as with "of X"; a value written with that thing
is its own, one written with another thing (another cell, reaction, acid, solution, a vessel or a
place) is another's, and "for the same cell" points back. Plain textbook questions that ask this way,
traps in 34 clause forms (most of them forms the rule does not name), "for the" before words that name
no thing ("for the reaction to be spontaneous"), and the asked thing's own value beside another's.
Writes reader_blind_asked_for.jsonl.

The rows come from blind_asked_for/gen.py, each value computed there from the question's numbers. A
trap's row carries no value, so that any answer to a trap fails the test that reads the table."""
from gen_reader_blind_vessels import write_from_raw


def main():
    write_from_raw("blind_asked_for", "BLIND_ASKED_FOR_RAW", "reader_blind_asked_for.jsonl")


if __name__ == "__main__":
    main()
