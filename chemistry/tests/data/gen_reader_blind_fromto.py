#!/usr/bin/env python3
"""Written blind, from the rules in words: two values of one kind written "from A to B" are the first
and the second state of that quantity, whatever words stand before them ("100.0 g of solution goes
from 22.0 °C to 28.8 °C"); in coffee-cup calorimetry the mass and the specific heat are the solution's,
and those of the cup, the lid, the thermometer, the stirrer, another sample or another run, or the
moles of another acid or run, are another thing's. Plain questions of warming, calorimetry, the gas
laws, dilution and first-order kinetics; traps whose pair is another thing's or no two states, and
calorimeter parts' data in many forms. Writes reader_blind_fromto.jsonl.

The rows come from blind_fromto/gen.py, each value computed there from the question's numbers. A
trap's row carries no value, so that any answer to a trap fails the test that reads the table."""
from gen_reader_blind_vessels import write_from_raw


def main():
    write_from_raw("blind_fromto", "BLIND_FROMTO_RAW", "reader_blind_fromto.jsonl")


if __name__ == "__main__":
    main()
