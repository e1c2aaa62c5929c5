#!/usr/bin/env python3
"""Written blind, from the rule in words: a solution named by its kind alone ("a solution", "the
solution") is the solution of the substance the question's words go on to from it, through words of
making or holding only ("a solution made by dissolving 5.85 g of NaCl", "a solution containing 0.0400
mol/L glycerol (i = 1)"). Plain textbook questions of molarity, solute masses, molality, the
colligative properties, Raoult's law, dilution and pH from a dissolved mass; traps whose values are of
another solution, a stock, a standard, a blank, the solvent, a container or a precipitate, substances
after "solution" that are not its solute, names the lists may lack, and other things' values in many
clause forms.
Writes reader_blind_solutions.jsonl.

The rows come from blind_solutions/gen.py, each value computed there from the question's numbers. A
trap's row carries no value, so that any answer to a trap fails the test that reads the table."""
from gen_reader_blind_vessels import write_from_raw


def main():
    write_from_raw("blind_solutions", "BLIND_SOLUTIONS_RAW", "reader_blind_solutions.jsonl")


if __name__ == "__main__":
    main()
