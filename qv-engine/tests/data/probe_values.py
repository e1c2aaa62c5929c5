"""Script values in the probe's JSON form, for the generators of CPython comparison tables:
{"none":null}, {"bool":b}, {"int":"123"}, {"float":"0x1.8p+1"|"inf"|"-inf"|"nan"}, {"complex":[F,F]},
{"frac":["1","3"]}, {"str":s}, {"list":[V...]}, {"tuple":[V...]}, {"dict":[[K,V]...]}, {"set":[V...]}."""
import math
import sys
from fractions import Fraction


def fl(x):
    if math.isnan(x):
        return 'nan'
    if math.isinf(x):
        return 'inf' if x > 0 else '-inf'
    return x.hex()


def enc(v):
    if v is None:
        return {'none': None}
    if isinstance(v, bool):
        return {'bool': v}
    if isinstance(v, int):
        limit = sys.get_int_max_str_digits()
        sys.set_int_max_str_digits(0)  # the request may hold any int; CPython's limit applies to results
        text = str(v)
        sys.set_int_max_str_digits(limit)
        return {'int': text}
    if isinstance(v, float):
        return {'float': fl(v)}
    if isinstance(v, complex):
        return {'complex': [fl(v.real), fl(v.imag)]}
    if isinstance(v, Fraction):
        return {'frac': [str(v.numerator), str(v.denominator)]}
    if isinstance(v, str):
        return {'str': v}
    if isinstance(v, list):
        return {'list': [enc(x) for x in v]}
    if isinstance(v, tuple):
        return {'tuple': [enc(x) for x in v]}
    if isinstance(v, dict):
        return {'dict': [[enc(k), enc(x)] for k, x in v.items()]}
    if isinstance(v, (set, frozenset)):
        return {'set': [enc(x) for x in v]}
    raise TypeError(v)
