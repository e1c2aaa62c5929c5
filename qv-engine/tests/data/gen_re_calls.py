"""Writes re_calls.jsonl: module calls re.<fn>(pattern, *args) and what CPython returns.

Fixed patterns on fixed texts, then seeded random patterns of Python's syntax on random texts.

Each line is {"fn", "args", "expect"}; expect is "ok " + a description of the result or
"error " + the re.error message without its position. A match result is described as
repr | groups() | groupdict() | spans of every group, which the test rebuilds the same way.
Cases where the runtime deliberately differs from CPython are left out here: a scan over the
whole text that meets an empty match (the runtime passes over an empty match right after a
match), \\0, \\b, a final backslash and the messages of \\g<-1> and an unclosed \\g<
in templates, a bad template on a text without a match, escapes CPython refuses in
patterns (but for those listed in ESCAPE_ERRORS, whose messages are CPython's), \\N{name} (no
character names here), $ under (?m) (always the end of the text here), a{,} (a literal here) and
\\B on an empty text.
"""
import json
import random
import re
import warnings

warnings.simplefilter('ignore', DeprecationWarning)

E = '\u00e9'    # two bytes in UTF-8
H = '\u4e2d'    # three bytes
S = '\U0001F600'  # four bytes

TEXTS = ['', 'a', 'ab', 'abc', 'aab', 'a,b,,c', 'a;b', 'one two  three', 'H2O + O2 -> H2O2', 'x' + E + 'y',
         E + H + S + 'ab' + S, 'line1\nline2\n', 'a\n', 'a\nb', 'CuSO4.5H2O', 'Fe2(SO4)3', '12.5 g of NaCl',
         'aaa', 'abab', 'Ca(OH)2', 'k=3.2e-5', H + 'x' + E + 'x', '{a}', 'a{2}', 'x{,3}', '[]a]', 'a$b',
         'mol/L', 'Ab AB ab', 'eat tea ate', 'a\x0bb\nc\r']

PATTERNS = [
    'a', 'b', 'ab', 'a|b', '(a)(b)?', '(a)|(b)', r'\d+', r'\d+(\.\d+)?', '[A-Z][a-z]?', r'([A-Z][a-z]?)(\d*)',
    r'(?P<el>[A-Z][a-z]?)(?P<n>\d*)', r'\(([^)]*)\)', r'\s+', ',', '(,)', '(,)|(;)', r'\w+', r'\b\w', '.',
    r'.+', 'a$', r'a\Z', '^a', '(?m)^l', '(?i)ab', '(?s).+', 'x{,3}', 'a{2}', 'a{2,}', 'a{}',
    'a{x}', '}', '[]a]', '[^]a]', '[a[b]', r'(?<=a)b', r'(?<!a)b', r'(\w)\1', r'(?P<c>a)(?P=c)',
    r'a(?=b)', r'a(?!b)', 'a+?', '(?:ab)+', E, H, S, '[' + E + H + ']', r'[eé]', r'x(.)', '[.]', r'\.',
    r'(\d+)\s*(g|mg|kg)', r'(?P<num>[\d.]+)(?:[eE](?P<exp>[-+]?\d+))?', '->|=', r'\+', 'O2?',
    r'([A-Z][a-z]*)(\d*)', '(?x) a  b # spaced', r'\$', 'e(?=a)', 'a++b', '(?>a+)b', r'\v', r'[\v\r]+',
    # Code points written as escapes, surrogates (which no str of the runtime holds) included.
    r'\u0041', r'\u00e9+', r'[\u0041-\u005a]+', r'\U0001F600', r'[\u0000-\U0010ffff]+', r'\U00000062',
    r'(?i)\u00c9', r'\u005b\u005D', r'[\u005d\u002c]', r'\u00411', r'\ud800', r'[\ud800-\udfff]', r'[^\ud800]',
    r'[\ud7ff-\ue000]', r'x\u0029?',
    # Comments, which Python skips whatever they hold: signs the rewriting would change, escapes it
    # would refuse, brackets and parentheses; verbose mode from its flag groups.
    'a(?#$)b', r'a(?#\u12)b', r'a(?#\))b', 'a(?#x)*', 'a(?#(?#)b', r'(a)\1(?#)0', '(?#[)a', 'a$(?#)',
    '(?x)a # \\u12\nb', '(?x)a # [\nb]', '(?x)a#$\nb$', '(?x) a (?#c) b # end', '(?x:a # (\n)b c',
    '(?x)a # x\\\nb', '(?x)(?-x:a #)b', '(a # b)', r'(?x)a\#b',
]

# Escapes Python refuses (or cannot read) in a str pattern, with its messages.
ESCAPE_ERRORS = [r'\u', r'\u004', r'\u004g', r'[\u]', r'\U0001', r'[\U0001]', r'\U00110000', r'a\U0011FFFF',
                 r'\N{U+0041}', r'\N{', r'\N{}', r'\N{EM', r'[\N{U+00E9}]', r'\L', r'\l', r'\F', r'[\L]', r'\C',
                 r'(?<=\K)a', 'a(?#b', 'a(?#\\', '(?x)a(?#b']

TEMPLATES = ['-', r'\1', r'\2\1', r'\g<1>', r'\g<0>', r'\g<el>', r'<\g<n>>', r'\n', r'\t\\', r'\3', r'\q',
             r'\.', r'\g<x>', r'\12', r'\g<+1>', r'\g<01>', E + r'\g<0>' + S]

cases = []


def describe(value):
    if isinstance(value, re.Match):
        spans = [value.span(i) for i in range(len(value.groups()) + 1)]
        return f'{value!r} | {value.groups()!r} | {value.groupdict()!r} | {spans!r}'
    return repr(value)


def has_empty_match(pattern, text):
    return any(m.start() == m.end() for m in re.finditer(pattern, text))


def add(fn, args, scan_from_start):
    pattern = args[0]
    text = args[2] if fn == 'sub' else args[1]
    if scan_from_start and has_empty_match(pattern, text):
        return
    if r'\B' in pattern and text == '':
        return  # CPython 3.11's \B never matches an empty text; the engine's does, as later CPythons
    try:
        # The runtime reads a third argument of re.search and the like as a start position, which
        # CPython's module function would take for flags: call the compiled pattern's method.
        expect = 'ok ' + describe(getattr(re.compile(pattern), fn)(*args[1:]))
    except (re.error, IndexError) as e:
        if fn != 'sub' or not re.search(pattern, text):
            return  # compile messages are the engine's own; a bad template with no match is not read
        expect = 'error ' + re.sub(r' at position \d+$', '', str(e))
    cases.append({'fn': fn, 'args': list(args), 'expect': expect})


for p in PATTERNS:
    for t in TEXTS:
        for fn in ('match', 'search', 'fullmatch'):
            add(fn, (p, t), False)
        add('findall', (p, t), True)
        add('split', (p, t), True)
        for pos in (1, 3):
            if len(t) >= pos - 1:
                add(('search', 'match', 'fullmatch', 'findall')[(len(cases) + pos) % 4], (p, t, pos), False)
        if re.search(p, t):
            add('split', (p, t, 1), True)

for p in ESCAPE_ERRORS:
    try:
        re.compile(p)
        raise SystemExit('CPython compiles ' + p)
    except re.error as e:
        cases.append({'fn': 'compile', 'args': [p], 'expect': 'error ' + re.sub(r' at position \d+$', '', str(e))})

for p in [r'([A-Z][a-z]?)(\d*)', r'(?P<el>[A-Z][a-z]?)(?P<n>\d*)', '(a)(b)', '(a)|(b)', r'\d+', E, '(,)']:
    for t in TEXTS:
        for r in TEMPLATES:
            add('sub', (p, r, t), True)

# Random patterns from Python's syntax over a small alphabet, on random texts.
rng = random.Random(2110)
ATOMS = ['a', 'b', 'c', 'A', '\u00c9', E, '.', r'\d', r'\w', r'\s', r'\W', '[ab]', '[^a]', '[a-c' + E + ']',
         r'\b', '^', '$', r'\A', r'\Z', r'\.', ' ', '1', r'\B', r'\S', r'\D', r'\1', '(?>a+)', '[^\\W\\d]',
         r'[\s\S]', r'\x41', r'\101', r'\t', '[]b]', '[^]a]', 'a{,2}', '}', '{', 'a{1']
QUANTS = ['', '', '', '*', '+', '?', '*?', '+?', '??', '{2}', '{1,2}', '{,2}', '{2,}', '{1,2}?']


def random_pattern(depth=0):
    parts = []
    for _ in range(rng.randint(1, 4)):
        roll = rng.random()
        if roll < 0.2 and depth < 2:
            inner = random_pattern(depth + 1)
            opener = rng.choice(['(', '(?:', '(?P<g%d>' % rng.randint(0, 99), '(?=', '(?!'])
            atom = opener + inner + ')'
        elif roll < 0.27:
            atom = rng.choice(['(?<=a)', '(?<!b)', '(?<=' + E + ')', r'(?<=\d)'])
        else:
            atom = rng.choice(ATOMS)
        if atom not in ('^', '$', r'\A', r'\Z', r'\b') and not atom.startswith('(?<') and not atom.startswith('(?=') \
                and not atom.startswith('(?!'):
            atom += rng.choice(QUANTS)
        parts.append(atom)
    pattern = ''.join(parts)
    if rng.random() < 0.2:
        pattern += '|' + random_pattern(depth + 1)
    return pattern


def random_flags(pattern):
    flags = rng.choice(['', '', '', '(?i)', '(?s)', '(?m)', '(?is)'])
    return '' if flags == '(?m)' and '$' in pattern else flags


def random_text():
    return ''.join(rng.choice('aabbc1 AB' + E + '\u00c9\n\t]{}') for _ in range(rng.randint(0, 12)))


RANDOM_CASES = 6000
random_target = len(cases) + RANDOM_CASES
while len(cases) < random_target:
    p = random_pattern()
    p = random_flags(p) + p
    try:
        compiled = re.compile(p)
    except re.error:
        continue
    if len(set(re.findall(r'\(\?P<(g\d+)>', p))) != len(re.findall(r'\(\?P<g\d+>', p)):
        continue
    t = random_text()
    fn = rng.choice(['match', 'search', 'fullmatch', 'findall', 'split', 'sub'])
    if fn == 'sub':
        add(fn, (p, rng.choice(['<\\g<0>>', '-', '']), t), True)
    elif fn in ('findall', 'split'):
        add(fn, (p, t), True)
    else:
        add(fn, (p, t, rng.choice([0, 0, 1, 2])), False)

with open('re_calls.jsonl', 'w', encoding='utf-8') as f:
    for c in cases:
        f.write(json.dumps(c, ensure_ascii=False) + '\n')
print(len(cases), 'cases')
