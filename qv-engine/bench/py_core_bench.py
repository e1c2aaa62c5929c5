"""The work of py_core_bench.cpp in CPython 3.11: run with python3.

Prints one line per benchmark: its name and the CPU time of one iteration in microseconds (compare
with the CPU column of Google Benchmark).
"""
from fractions import Fraction

from cpython_timing import print_cpu_times


def mix_round():
    sink = 0
    acc = 1
    for k in range(1, 21):
        acc = acc * 3 + k
        acc = acc // 2
    x = 1.5
    for k in range(1, 21):
        x = x * 1.0001 + 0.5 / k
    f = Fraction(0, 1)
    for k in range(1, 11):
        f = f + Fraction(1, k)
    f = f * Fraction(2, 3)
    for k in range(20):
        sink += k < x
        sink += acc <= k
        sink += k == float(k)
    sink += f < 3
    items = [3, 0.1, 2.5, -7, f, 'ab']
    sink += len(repr(items)) + len(repr(acc)) + len(repr(x))
    nums = sorted([5, 2.5, 9, 1, 7.25, 3, 8, 0.5])
    words = sorted(['pear', 'apple', 'fig', 'kiwi'])
    sink += len(nums) + len(words)
    return sink


def main():
    a, b = 12345, 678
    c, d = 1.25, 3.5
    p, q = Fraction(1, 3), Fraction(2, 7)
    z = 0.1 + 0.2
    cases = [('BM_PyCoreMix', mix_round), ('BM_PyIntAdd', lambda: a + b), ('BM_PyFloatMul', lambda: c * d),
             ('BM_PyFractionAdd', lambda: p + q), ('BM_PyFloatRepr', lambda: repr(z))]
    print_cpu_times(cases)


main()
