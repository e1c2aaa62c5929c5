"""The work of methods_bench.cpp in CPython 3.11: run with python3.

Prints one line per benchmark: its name and the CPU time of one iteration in microseconds (compare
with the CPU column of Google Benchmark).
"""
from cpython_timing import print_cpu_times

EQUATION = ' CH4 + 2 O2 -> CO2 + 2 H2O '
WORDS = ['Na', 'Cl', 'H', 'O']
TABLE = {'H': 1.008, 'O': 15.999, 'Na': 22.99, 'Cl': 35.45}
SUBSCRIPTS = {ord('2'): '\u2082', ord('4'): '\u2084'}
SYMBOLS = {'C', 'H', 'O'}
MORE = ['N', 'H']
HAY = 'a' * 100000 + '\u00e9' + 'a' * 100000
NEEDLE = 'a' * 40 + 'b'


def mix_round():
    sink = 0
    stripped = EQUATION.strip()
    sides = stripped.split('->')
    sink += len(sides[0].split(' + '))
    sink += stripped.find('H2O')
    sink += len(stripped.replace(' + ', ', '))
    sink += len(stripped.translate(SUBSCRIPTS))
    sink += len('Sodium Chloride'.lower())
    sink += '1024'.isdigit()
    sink += len(', '.join(WORDS))
    sink += bool(TABLE.get('Cl'))
    sink += len(list(TABLE.items()))
    lst = [1, 2]
    lst.append(3)
    sink += lst.index(3)
    sink += lst.pop()
    s = SYMBOLS.copy()
    s.add('Cl')
    sink += len(s.union(MORE))
    return sink


KEYS = ['k' + str(i) for i in range(1000)]
LARGE_TABLE = {k: i for i, k in enumerate(KEYS)}
LARGE_SET = set(range(1000))
LARGE_LIST = [i + 500 for i in range(1000)]


def dict_get_large():
    sink = 0
    for k in KEYS:
        sink += LARGE_TABLE.get(k)
    return sink


STRIPPED = EQUATION.strip()
SIDE = STRIPPED.split('->')[0]
THREE = [1, 2, 3]
FOUR_SYMBOLS = {'C', 'H', 'O', 'Cl'}

# Each call of the mix on its own, as BM_MethodCall_<name> in methods_bench.cpp.
SINGLE_CALLS = [
    ('strip', lambda: EQUATION.strip()),
    ('split_arrow', lambda: STRIPPED.split('->')),
    ('split_plus', lambda: SIDE.split(' + ')),
    ('split_space', lambda: STRIPPED.split()),
    ('find', lambda: STRIPPED.find('H2O')),
    ('replace', lambda: STRIPPED.replace(' + ', ', ')),
    ('translate', lambda: STRIPPED.translate(SUBSCRIPTS)),
    ('lower', lambda: 'Sodium Chloride'.lower()),
    ('isdigit', lambda: '1024'.isdigit()),
    ('join', lambda: ', '.join(WORDS)),
    ('get', lambda: TABLE.get('Cl')),
    ('items', lambda: list(TABLE.items())),
    ('list_new', lambda: [1, 2]),
    ('list_append', lambda: [1, 2].append(3)),
    ('list_index', lambda: THREE.index(3)),
    ('list_pop', lambda: [1, 2, 3].pop()),
    ('set_copy', lambda: SYMBOLS.copy()),
    ('set_copy_add', lambda: SYMBOLS.copy().add('Cl')),
    ('set_union', lambda: FOUR_SYMBOLS.union(MORE)),
]


def main():
    print_cpu_times([('BM_MethodsMix', mix_round), ('BM_StrFindLong', lambda: HAY.find(NEEDLE)),
                     ('BM_DictGetLarge', dict_get_large),
                     ('BM_SetUnionLarge', lambda: LARGE_SET.union(LARGE_LIST))] +
                    [('BM_MethodCall_' + name, fn) for name, fn in SINGLE_CALLS])


main()
