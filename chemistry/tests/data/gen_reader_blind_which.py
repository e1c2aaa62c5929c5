#!/usr/bin/env python3
"""Written blind, from the rule in words: a "which" right after a preposition (for, of, in, at, to, by,
with, from, under) that follows a word asks nothing, and its clause is of the name before it ("a weak
acid for which Ka = 3.5e-4", "the temperature at which 2.5 mol of gas exerts 2.00 atm"); a question
that opens with such a phrase ("For which gas ...?") still asks. Plain textbook questions of acids,
bases, buffers, the gas laws, ΔG = 0, heat, kinetics, colligative properties, dilution, titrations,
cells and photons; traps whose relative clause is of another thing or changes a value, questions that
really ask with "which", names the lists may lack, and other things' values in many clause forms.
Writes reader_blind_which.jsonl.

The rows come from blind_which/gen.py, each value computed there from the question's numbers. A
trap's row carries no value, so that any answer to a trap fails the test that reads the table."""
from gen_reader_blind_vessels import write_from_raw


def main():
    write_from_raw("blind_which", "BLIND_WHICH_RAW", "reader_blind_which.jsonl")


if __name__ == "__main__":
    main()
