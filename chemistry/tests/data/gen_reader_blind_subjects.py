#!/usr/bin/env python3
"""Written blind, from the rules in words: the subject of the asking verb after "does" or "did" ("How
much heat did the water absorb?") is the asked thing, the substance a question titrates with is the
titrant whose volume it asks by name, and a rate constant written by its symbol with a rate constant's
unit is read as a number in the answer's units, two of them only in one unit. Plain textbook questions
of heat, the gas laws, osmotic pressure, dilution, titration volumes and the two-point Arrhenius
equation; traps that ask of another thing, another time or another substance, other things' values in
many clause forms, and rate constants in two units or none of a rate constant's.
Writes reader_blind_subjects.jsonl.

The rows come from blind_subjects/gen.py, each value computed there from the question's numbers. A
trap's row carries no value, so that any answer to a trap fails the test that reads the table."""
from gen_reader_blind_vessels import write_from_raw


def main():
    write_from_raw("blind_subjects", "BLIND_SUBJECTS_RAW", "reader_blind_subjects.jsonl")


if __name__ == "__main__":
    main()
