"""Script values as the C++ tests rebuild them (tests/py/table_value.hpp): {"int": "hex"},
{"bool": b}, {"float": "hex"} ("inf", "-inf", "nan" for the specials), {"complex": ["hex", "hex"]},
{"frac": ["num", "den"]}. Integers are written in hexadecimal, which has no digit limit."""
from fractions import Fraction


def encode(v):
    if isinstance(v, bool):
        return {'bool': v}
    if isinstance(v, int):
        return {'int': hex(v)}
    if isinstance(v, float):
        return {'float': v.hex()}
    if isinstance(v, complex):
        return {'complex': [v.real.hex(), v.imag.hex()]}
    if isinstance(v, Fraction):
        return {'frac': [str(v.numerator), str(v.denominator)]}
    raise TypeError(v)
