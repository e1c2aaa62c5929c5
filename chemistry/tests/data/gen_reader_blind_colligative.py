#!/usr/bin/env python3
"""Written blind, from the rules in words: a symbol with a subscript that begins a word of the
capability's name is its input ("Kf" of a freezing-point depression, "Kb" of a boiling-point
elevation), never for a quantity some capability takes in two states; a participle the capability's
own questions ask with ("lowered") ends the asked words; and a result that is a change is answered
only where the asking says the change ("What is the freezing point of ...?" is refused). Plain
textbook questions of freezing and boiling points, molar masses from them and dilutions, traps that
ask the point itself, subscripted symbols of other meanings, values of another solution or solvent in
20 clause forms and participles that do change a value. Writes reader_blind_colligative.jsonl.

The rows come from blind_colligative/gen.py, each value computed there from the question's numbers. A
trap's row carries no value, so that any answer to a trap fails the test that reads the table."""
from gen_reader_blind_vessels import write_from_raw


def main():
    write_from_raw("blind_colligative", "BLIND_COLLIGATIVE_RAW", "reader_blind_colligative.jsonl")


if __name__ == "__main__":
    main()
