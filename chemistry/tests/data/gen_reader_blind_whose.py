#!/usr/bin/env python3
"""Written blind, from the rule in words: "whose" is a word of no meaning of its own, as "which" and
"that" are, and a value in a clause it opens is of the thing named right before it ("a weak acid
whose Ka is 2.0e-4"). Plain textbook questions of weak acids and bases, salts, buffers, heat, the gas
laws, colligative properties, kinetics, photons, absorbance, cells and thermodynamics written with
"whose"; traps whose "whose" clause is of another thing (an indicator, a second acid, a flask, a
calorimeter, a room), things before "whose" that do not own its value, names the lists may lack, and
other things' values in many clause forms beside a "whose" clause.
Writes reader_blind_whose.jsonl.

The rows come from blind_whose/gen.py, each value computed there from the question's numbers. A
trap's row carries no value, so that any answer to a trap fails the test that reads the table."""
from gen_reader_blind_vessels import write_from_raw


def main():
    write_from_raw("blind_whose", "BLIND_WHOSE_RAW", "reader_blind_whose.jsonl")


if __name__ == "__main__":
    main()
