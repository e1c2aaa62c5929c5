#!/usr/bin/env python3
"""Written blind, from the rules in words: in the asking sentence, a past form whose stem is a word of
the capability's own ("warmed", "heated", "cooled", "compressed", "diluted") is no word of another
capability, and "did" asks nothing of its own, as "does" does. Plain textbook questions of heat, the
gas laws, dilution and kinetics with such a verb, traps of several changes, phase changes, other senses
of the words, other things' values in 15 clause forms and "did" asking of another thing or time.
Writes reader_blind_verbs.jsonl.

The rows come from blind_verbs/gen.py, each value computed there from the question's numbers. A trap's
row carries no value, so that any answer to a trap fails the test that reads the table."""
from gen_reader_blind_vessels import write_from_raw


def main():
    write_from_raw("blind_verbs", "BLIND_VERBS_RAW", "reader_blind_verbs.jsonl")


if __name__ == "__main__":
    main()
