"""Writes method_cases.jsonl: method calls on str, list, tuple, dict, set and number values with
CPython's results, for comparison through qv-probe. One JSON object per line:
  {"request":{"op":"method","recv":V,"name":NAME,"args":[V...]},"expect":E}
E is {"repr":R}, {"set":[R...]} (a set result: the reprs of its items, sorted, since CPython
orders a set by hash) or {"error":KIND}. Values V use the probe's form ({"int":"1"}, {"str":"a"},
{"list":[...]}, ...). Calls on which the runtime deliberately differs from CPython are left out
(see `differs`). Run with CPython 3.11: python3 gen_method_cases.py"""
import json
import re
import unicodedata
from fractions import Fraction

from probe_values import enc

ERRORS = {ZeroDivisionError: 'ZeroDivision', OverflowError: 'Overflow', TypeError: 'Type',
          ValueError: 'Value', KeyError: 'Key', IndexError: 'Index'}
# Whitespace of str.split() and str.strip() in CPython beyond the Unicode White_Space property.
PY_ONLY_SPACE = set('\x1c\x1d\x1e\x1f')


class SetSpec(tuple):
    """A set receiver with its items in a fixed order, so that the request does not depend on
    CPython's str hash seed."""


def enc_value(v):
    return {'set': [enc(x) for x in v]} if isinstance(v, SetSpec) else enc(v)


def copy_value(v):
    if isinstance(v, SetSpec):
        return set(v)
    if isinstance(v, list):
        return [copy_value(x) for x in v]
    if isinstance(v, dict):
        return {k: copy_value(x) for k, x in v.items()}
    if isinstance(v, set):
        return set(v)
    return v


def outcome(recv, name, args):
    try:
        r = getattr(copy_value(recv), name)(*[copy_value(a) for a in args])
    except tuple(ERRORS) as e:
        return {'error': ERRORS[type(e)]}
    if type(r).__name__ in ('dict_keys', 'dict_values', 'dict_items'):
        r = list(r)
    if isinstance(r, set):
        return {'set': sorted(repr(x) for x in r)}
    return {'repr': repr(r)}


def non_ascii_letters_agree(text):
    """Letters whose Alphabetic, Uppercase and Lowercase properties say what CPython's str.isalpha,
    isupper and islower say: ASCII, and cased letters (Lu, Ll) beyond it."""
    return all(ord(c) < 128 or unicodedata.category(c) in ('Lu', 'Ll') for c in text)


# The methods the runtime serves, by receiver type; CPython's others (str.startswith, list.sort,
# dict.setdefault, ...) are refused with the runtime's own Unsupported text.
SERVED = {
    str: {'join', 'find', 'upper', 'lower', 'title', 'strip', 'split', 'index', 'count', 'zfill', 'ljust',
          'rjust', 'lstrip', 'rstrip', 'center', 'replace', 'isdigit', 'isascii', 'isalpha', 'isupper',
          'islower', 'isspace', 'endswith', 'translate'},
    list: {'pop', 'copy', 'index', 'count', 'clear', 'append', 'extend', 'insert', 'remove', 'reverse'},
    tuple: {'index', 'count'},
    dict: {'pop', 'get', 'copy', 'keys', 'clear', 'items', 'values', 'update'},
}


def differs(recv, name, args):
    """True for calls where the runtime deliberately does what CPython does not."""
    served = SERVED.get(type(recv))  # a SetSpec is none of these
    if served is not None and name not in served:
        return True
    if isinstance(recv, SetSpec):
        if name == 'pop':
            return len(recv) > 1  # CPython pops in hash order, the runtime the first inserted
        if name in ('copy', 'clear', 'pop') and args:
            return True  # CPython refuses the arguments; the runtime iterates them
        if name in ('symmetric_difference', 'issubset', 'issuperset', 'isdisjoint') and len(args) > 1:
            return True  # CPython refuses a second argument; the runtime reads only the first
        if name == 'intersection':
            # The runtime keeps the receiver's elements; CPython may keep the argument's equal items.
            return any(x == e and type(x) is not type(e)
                       for a in args if isinstance(a, (list, tuple, str, dict)) for x in a for e in recv)
        return False
    if isinstance(recv, str):
        if name in ('split', 'strip', 'lstrip', 'rstrip') and (PY_ONLY_SPACE & set(recv)):
            return True
        if name == 'split':
            # maxsplit is not read; an empty separator splits at every character; None is not a str.
            return len(args) > 1 or (args and (args[0] == '' or args[0] is None))
        if name in ('strip', 'lstrip', 'rstrip'):
            return bool(args) and args[0] is None
        if name == 'endswith' and args and not isinstance(args[0], str):
            if isinstance(args[0], tuple) and not all(isinstance(x, str) for x in args[0]):
                return True  # every candidate is checked to be a str before any comparison
            if len(args) > 1 and isinstance(args[1], int) and \
                    (args[1] if args[1] >= 0 else max(len(recv) + args[1], 0)) > len(recv):
                return True  # a start beyond the end gives False before the candidates are read
        if name in ('find', 'index', 'count', 'endswith'):
            return len(args) > 2  # the end position is not read
        if name == 'replace':
            return len(args) > 2  # the count is not read
        if name in ('ljust', 'rjust', 'center'):
            return len(args) > 1 and (not isinstance(args[1], str) or len(args[1]) != 1)
        if name == 'title':
            # Pieces are cut at spaces only and their first character is upper-cased (not
            # title-cased): CPython agrees on words of cased letters with no title-case form.
            return not all(c == ' ' or (unicodedata.category(c) in ('Lu', 'Ll') and c.upper() == c.title())
                           for c in recv)
        if name == 'isdigit':
            return any(ord(c) >= 128 for c in recv)
        if name in ('isalpha', 'isupper', 'islower'):
            return not non_ascii_letters_agree(recv)
        if name == 'isspace':
            return bool(PY_ONLY_SPACE & set(recv))
        if name == 'translate':
            # Only a dict is a table, and a bool maps to nothing (CPython reads True as 1).
            return not args or not isinstance(args[0], dict) or any(isinstance(v, bool) for v in args[0].values())
        return False
    if isinstance(recv, list):
        if name in ('index', 'count'):
            return len(args) > 1  # start and stop are not read
        if name == 'pop':
            return not recv and args  # an empty list fails before the argument is read
        return False
    if isinstance(recv, tuple):
        return name in ('index', 'count') and len(args) > 1
    if isinstance(recv, dict):
        # Only a dict updates a dict; update needs its argument.
        return name == 'update' and (not args or not isinstance(args[0], dict))
    return False


def cases():
    texts = ['', 'abc', 'äbc', 'aaaa', 'abcb', 'a,b,', '  a \t b\n', 'xxaxx', 'héllo wörld', '中文ßé中',
             'ΑΣ', 'ΑΣ ΟΔΟΣ', 'straße', '-12', '+7', 'Hello World', 'hello  world', 'mIXED case', 'AB1',
             'ab1', 'Ab', 'É', 'éß', '\u3000x\u00a0', '0123', '١٢', 'İi', 'ﬁ', 'a\x1cb', 'αβγ']
    subs = ['', 'a', 'c', 'aa', 'é', '中', 'bc', 'x', 'ß']
    starts = [None, 1, -2, -99, 3, 4, True, 1.0]
    for t in texts:
        for name in ('find', 'index', 'count'):
            for s in subs:
                yield t, name, [s]
                for st in starts if s in ('', 'a', 'é', 'bc') else ():
                    yield t, name, [s, st]
            yield t, name, []
            yield t, name, [1]
        for suffix in ['', 'c', 'bc', 'abc', 'xabc', ('x', 'c'), (), ('c', 1), ['c'], 5]:
            yield t, 'endswith', [suffix]
            for st in (1, -2, 5, 'x'):
                yield t, 'endswith', [suffix, st]
        yield t, 'endswith', []
        for sep in [',', ' ', 'a', 'aa', 'é', 'xyz', None, '']:
            yield t, 'split', [sep]
        yield t, 'split', []
        for old, new in [('a', 'b'), ('', '-'), ('aa', 'x'), ('é', 'e'), ('ß', 'ss'), ('b', ''), ('zz', 'y')]:
            yield t, 'replace', [old, new]
        yield t, 'replace', ['a']
        yield t, 'replace', ['a', 1]
        for name in ('strip', 'lstrip', 'rstrip'):
            yield t, name, []
            for chars in ['x', 'ax', ' ', 'é', '中文', '', 1, None]:
                yield t, name, [chars]
        for name in ('upper', 'lower', 'title', 'isdigit', 'isascii', 'isalpha', 'isupper', 'islower',
                     'isspace'):
            yield t, name, []
        for w in [-5, 1, 5, 6, True, 2.0]:
            yield t, 'zfill', [w]
            for name in ('ljust', 'rjust', 'center'):
                yield t, name, [w]
                for fill in ['*', '中', 1]:
                    yield t, name, [w, fill]
        yield t, 'zfill', []
        yield t, 'ljust', []
        for table in [{45: None}, {45: '+'}, {45: 65}, {97: 'é', 233: 'e'}, {97: 1.5}, {97: 0x110000},
                      {97: -1}, {97.0: 'A'}, {'a': 'b'}, {97: True}, {}]:
            yield t, 'translate', [table]
    for sep in [',', '', ' – ']:
        for items in [['a', 'b', 'c'], 'abc', [], ['é', '中'], ('x',), ['a', 1], {'k': 1}, 5]:
            yield sep, 'join', [items]
        yield sep, 'join', []
    for t in ['abc', 'AbC', '', 'hello', '12', 'ΣΑΣ', 'ÀÉ', 'ÿ', 'Ǆ']:
        for name in ('upper', 'lower', 'isupper', 'islower', 'isalpha', 'title'):
            yield t, name, []
    yield 'abc', 'startswith', ['a']

    lists = [[], [1], [3, 1, 3], [1, 2.0, 'a'], [[1], (2,), 'x'], [True, 1, 1.0]]
    probes = [1, 3, 2, 'a', 5, [1], 1.0, True, None]
    for lst in lists:
        for name in ('index', 'count', 'remove'):
            for x in probes:
                yield lst, name, [x]
            yield lst, name, []
        yield lst, 'index', [1, 1]
        for x in [9, 'b', [2]]:
            yield lst, 'append', [x]
        yield lst, 'append', []
        for it in [[4, 5], (6,), 'ab', {7: 8}, 5, []]:
            yield lst, 'extend', [it]
        for i in [-10, -1, 0, 1, 10, True, 1.5, 'x']:
            yield lst, 'insert', [i, 'y']
        yield lst, 'insert', [0]
        yield lst, 'pop', []
        for i in [0, -1, 1, 2, 3, -3, -4, 'x', 1.0]:
            yield lst, 'pop', [i]
        for name in ('copy', 'clear', 'reverse'):
            yield lst, name, []
        yield lst, 'sort', []
        yield lst, 'add', [1]
    for tup in [(), (1, 2), (1, 2, 1), ('a', [1])]:
        for x in [1, 2, 5, 'a', [1]]:
            yield tup, 'index', [x]
            yield tup, 'count', [x]
        yield tup, 'index', []

    dicts = [{}, {'a': 1}, {'a': 1, 'b': 2}, {1: 'x', 2.5: 'y'}, {True: 't', 'k': [1]}]
    keys = ['a', 'b', 1, 1.0, True, 2.5, 'k', 0]
    for d in dicts:
        for k in keys:
            yield d, 'get', [k]
            yield d, 'get', [k, 0]
            yield d, 'pop', [k]
            yield d, 'pop', [k, 7]
        yield d, 'get', []
        yield d, 'pop', []
        for name in ('keys', 'values', 'items', 'copy', 'clear'):
            yield d, name, []
        for other in [{}, {'b': 2, 'a': 3}, {1.0: 'z'}, {'new': None}, [('a', 1)], 5]:
            yield d, 'update', [other]
        yield d, 'update', []
        yield d, 'setdefault', ['a']

    sets = [SetSpec(items) for items in [(), (1,), (1, 2), (1, 2, 3), ('a', 'b'), (1.5, 'x'), (3, 1)]]
    others = [[], [2, 3], (4, 1), 'ab', [2, 3, 3], {1: 0}, [1.0], [True, 'a'], 5]
    for s in sets:
        for name in ('union', 'intersection', 'difference', 'symmetric_difference', 'issubset', 'issuperset',
                     'isdisjoint', 'update', 'intersection_update', 'difference_update'):
            for o in others:
                yield s, name, [o]
            yield s, name, []
            yield s, name, [[1], [2, 1]]
            yield s, name, [[1], 5]
        for x in [1, 2, 'a', 1.0, True, 9]:
            yield s, 'add', [x]
            yield s, 'remove', [x]
            yield s, 'discard', [x]
        yield s, 'add', []
        for name in ('pop', 'copy', 'clear'):
            yield s, name, []
            yield s, name, [5]

    for n in [True, False, 0, 7, -3, 10**30, 2.5, -0.0, complex(2, 3), complex(1, 0), complex(-1.5, -0.0),
              Fraction(1, 3)]:
        yield n, 'conjugate', []
    yield from search_cases()
    yield from translate_cases()
    yield from translate_block_cases()
    yield from ascii_run_cases()


def search_cases():
    """Needles of 1 to 33 bytes in texts around 16, 32 and 48 bytes long (the search reads sixteen
    places at a time): occurrences at the very start, the very end and between, none, candidates
    that share the needle's first and last bytes, overlapping ones, and multi-byte characters."""
    for n in (1, 2, 3, 15, 16, 17, 31, 32, 33):
        needles = ['x' * (n - 1) + 'y', ('ab' * 17)[:n - 1] + 'a', ('é' + 'x' * 32)[:n]]
        for needle in needles:
            for size in (n, n + 1, 15, 16, 17, 31, 32, 33, 47, 48, 49):
                if size < n:
                    continue
                filler = 'x' * size
                texts = [needle + filler[n:], filler[n:] + needle, filler[:(size - n) // 2] + needle +
                         filler[(size - n) // 2 + n:], filler, needle[:-1] + filler[n - 1:],
                         'é' + filler[1:], filler[:-n] + needle + needle]
                for t in texts:
                    yield t, 'find', [needle]
                    yield t, 'count', [needle]
                    yield t, 'split', [needle]
                yield texts[0], 'find', [needle, 1]
                yield texts[1], 'find', [needle, -n]
    for t in ['aaaa', 'aaaaa', 'a' * 16, 'a' * 17, 'a' * 33, 'ab' * 20]:
        for needle in ['aa', 'aaa', 'aba', 'a' * 16, 'a' * 17, 'ab' * 8, 'ba' * 8 + 'b']:
            for name in ('find', 'count', 'split'):
                yield t, name, [needle]
            yield t, 'replace', [needle, 'X']
    for t in ['中文ßé中' * 4, 'é' * 20, 'aé' * 12, '😀a' * 9]:
        for needle in ['中', 'é', 'éé', 'ßé中中', 'aé' * 6, '😀', 'a😀' * 4, '中文ßé中' * 2]:
            for name in ('find', 'count', 'split'):
                yield t, name, [needle]
            yield t, 'replace', [needle, '-']
            yield t, 'find', [needle, 3]


def ascii_run_cases():
    """ASCII texts of 0 to 19 bytes (case is mapped eight bytes at a time) holding the letters at
    either end of each case and the bytes just beside them; digits and ASCII tests; splitting at
    white space and stripping of multi-byte characters that share bytes with others."""
    letters = '@AZ[`az{\x7fMm5'
    for n in range(20):
        t = (letters * 2)[:n]
        for name in ('upper', 'lower', 'isascii'):
            yield t, name, []
        yield '0123456789' * 2 + str(n), 'isdigit', []
        yield ('0123456789' * 2)[:n] + '/', 'isdigit', []
        yield ('0123456789' * 2)[:n] + ':', 'isdigit', []
    yield ''.join(map(chr, range(32, 127))), 'upper', []
    yield ''.join(map(chr, range(32, 127))), 'lower', []
    for t in ['ĩaĩ', 'é中éaé中', '©a©', '\u0085a\u00a0', '\u3000\u2028a\u2029', '\t\n\x0b\x0c\r a \r',
              'a\u0085b\u00a0\u00a0c', 'é b\u3000中\u2029', ' x\ty\nz ']:
        yield t, 'split', []
        for name in ('strip', 'lstrip', 'rstrip'):
            yield t, name, []
            for chars in ['é', '中é', '©', 'ĩ', '\u0085', 'a']:
                yield t, name, [chars]


def translate_cases():
    """Tables of every kind of key and value, over ASCII and multi-byte texts."""
    tables = [{233: 'e', 0x4E2D: None, 0x1F600: ':)'}, {ord('a'): None, ord('b'): None}, {ord('a'): 'é'},
              {ord('a'): 0x1F600, ord('é'): 0x4E2D}, {ord('a'): '', ord('x'): ''}, {0: 'nul', 127: 'del'},
              {128: 'x', 255: 'y', 0x7FF: 'z', 0x800: 'w'}, {i: None for i in range(97, 117)},
              {i: i + 1 for i in range(97, 123)}, {True: 'one', 120: 'ex'}, {ord('a'): 'aa'},
              {ord('x'): 65, ord('y'): 'yy', ord('a'): None}, {ord('a'): 1.5, ord('b'): 0x110000},
              {ord('b'): 0x110000, ord('a'): 1.5}, {ord('é'): -1}, {-97: 'x', ord('a'): 'A'},
              {ord('a'): 'A', 'b': 'B', 2.5: 'x'}, {10**20: 'x', ord('x'): 'X'}]
    texts = ['', 'a', 'abc', 'xyz', 'aé中😀b', 'éé', 'x' * 40, 'ab' * 20, '\x00\x7f', 'é中😀' * 5,
             'CH4 + 2 O2 -> CO2 + 2 H2O']
    for t in texts:
        for table in tables:
            yield t, 'translate', [table]


def translate_block_cases():
    """ASCII texts read sixteen bytes at a time: mapped bytes at the edges of those blocks, values of
    up to sixteen bytes and longer, results that outgrow a small buffer, errors met after some
    replacements, and texts whose characters beyond ASCII come after ASCII blocks or straddle a
    block's end."""
    tables = [{ord('a'): '\u2082', ord('b'): None}, {ord('a'): 'x' * 16, ord('b'): 'y' * 17, ord('c'): ''},
              {ord('a'): '\U0001F600', ord('b'): 0x1F600, ord('.'): 0x7FF}, {ord('a'): 'A', ord('c'): 0x110000},
              {ord('b'): 'B', ord('c'): 2.5}, {ord('a'): '\u03b1', ord('é'): 'e', 0x1F600: 'smile', ord('.'): None},
              {ord('a'): 'A', ord('é'): -1}, {0: 'Z', ord('b'): 'bb'}, {i: chr(i - 32) for i in range(97, 113)},
              {i: chr(i - 32) for i in range(97, 114)}, {ord('a'): 'ab' * 10, ord('b'): 'B'},
              {ord('a'): 'A', ord('b'): 'x' * 40}]
    texts = ['.' * 15 + 'a', '.' * 16 + 'a', 'a' + '.' * 14 + 'a', '.' * 15 + 'ab' + '.' * 15 + 'a',
             'ab' * 16, 'ab' * 16 + 'c', 'a' * 17, 'cab' * 11, 'ab' * 40, '.' * 20 + 'é' + 'ab' + '.' * 14 + 'a',
             'a.b' + '中' + 'a' * 20, '.' * 15 + '\U0001F600' + 'ab', 'a' * 14 + 'é' + 'a' * 14, 'ab', 'c',
             '\x00ab', 'x' * 20, 'b' + 'x' * 19]
    for t in texts:
        for table in tables:
            yield t, 'translate', [table]


def main():
    seen = set()
    with open('method_cases.jsonl', 'w', encoding='utf-8') as out:
        for recv, name, args in cases():
            if differs(recv, name, args):
                continue
            request = {'op': 'method', 'recv': enc_value(recv), 'name': name, 'args': [enc(a) for a in args]}
            key = json.dumps(request, sort_keys=True)
            if key in seen:
                continue
            seen.add(key)
            try:
                expect = outcome(recv, name, args)
            except AttributeError:
                continue  # a name CPython's kind does not have: the runtime's own message is tested apart
            if re.search(r'\\x[89a-f]|\\u|\\U', expect.get('repr', '') + ' '.join(expect.get('set', []))):
                continue  # the runtime's repr writes every character from U+0080 up as it is
            out.write(json.dumps({'request': request, 'expect': expect}, ensure_ascii=False) + '\n')


if __name__ == '__main__':
    main()
