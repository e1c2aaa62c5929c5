#!/usr/bin/env python3
"""Writes qv-engine/src/ask/value_words.cpp: the words that, written after a stated number in its
clause, make it something other than a plain value (a change, a comparison, a multiple or a sign
given by meaning). Each class is made from stems with every inflection, so that a wording the
question reader has not met ("sinks", "shrank", "halving") is covered with the rest of its verb.

Usage: value_words.py [--check]  (--check fails when the file is not current).
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "src", "ask", "value_words.cpp")

# Verbs of change: regular ones by stem, irregular ones with their forms.
CHANGE_VERBS = [
    "raise", "increase", "decrease", "lower", "reduce", "drop", "climb", "change", "heat", "cool", "warm", "chill",
    "expand", "compress", "dilute", "concentrate", "shift", "gain", "exceed", "differ", "jump", "elevate", "depress",
    "decline", "boost", "extend", "lift", "dip", "plunge", "soar", "swell", "contract", "diminish", "add",
    "subtract", "adjust", "vary", "alter", "ramp", "bump", "step", "hike", "slash", "trim", "deflate", "inflate",
    "evaporate", "condense", "augment", "enlarge", "magnify", "multiply", "divide", "double", "triple",
    "quadruple", "halve", "cube", "square", "amplify", "deepen", "thicken", "thin", "widen", "narrow",
    "lengthen", "shorten", "strengthen", "weaken", "intensify", "dwindle", "subside", "recede", "escalate",
    "accelerate", "decelerate", "slow", "hasten", "rescale", "mount", "tumble", "slump", "skyrocket", "spike",
    "surge", "balloon", "collapse", "shed",
]
IRREGULAR_VERBS = {
    "rise": ["rise", "rises", "rose", "risen", "rising"],
    "fall": ["fall", "falls", "fell", "fallen", "falling"],
    "go": ["go", "goes", "went", "gone", "going"],
    "grow": ["grow", "grows", "grew", "grown", "growing"],
    "shrink": ["shrink", "shrinks", "shrank", "shrunk", "shrunken", "shrinking"],
    "sink": ["sink", "sinks", "sank", "sunk", "sunken", "sinking"],
    "lose": ["lose", "loses", "lost", "losing"],
    "cut": ["cut", "cuts", "cutting"],
    "bring": ["bring", "brings", "brought", "bringing"],
    "make": ["make", "makes", "made", "making"],
}
# Nouns of change (and their plurals).
CHANGE_NOUNS = [
    "increase", "decrease", "rise", "drop", "fall", "change", "reduction", "gain", "loss", "difference",
    "increment", "decrement", "decline", "jump", "elevation", "depression", "lowering", "shift", "delta",
    "variation", "deviation", "offset", "growth", "expansion", "compression", "contraction", "subtraction",
    "shortfall", "boost", "dip", "swing",
    "gap",
]
# Comparatives of quantity and words of comparison.
COMPARATIVES = [
    "higher", "lower", "more", "less", "larger", "smaller", "greater", "bigger", "warmer", "colder", "hotter",
    "cooler", "longer", "shorter", "later", "earlier", "above", "below", "fewer", "lesser", "sooner", "over",
    "under", "beyond", "up", "down", "faster", "slower", "heavier", "lighter", "deeper", "shallower", "stronger",
    "weaker", "denser", "thicker", "thinner", "wider", "narrower", "extra", "further", "additional", "another",
    "than", "exceeding", "minimum", "maximum", "min", "max", "least", "most", "highest", "lowest", "largest",
    "smallest", "greatest", "upper", "limit", "bound", "threshold", "ceiling", "floor", "within", "approaching",
]
# Multipliers written after a value ("300 K doubled", "2.0 L x2", "5-fold").
MULTIPLIERS = [
    "twice", "thrice", "half", "times", "fold", "squared", "cubed", "x2", "x3", "x4", "x10", "doubled", "tripled", "quadrupled", "halved", "multiplied", "divided", "squared",
]
# Words that give a number's sign by its meaning ("92.2 kJ/mol released", "exothermic").
SIGN_BY_MEANING_VERBS = ["release", "evolve", "liberate", "emit", "lose", "give", "dissipate", "radiate"]
SIGN_BY_MEANING_IRREGULAR = {
    "lose": ["lose", "loses", "lost", "losing"],
    "give": ["give", "gives", "gave", "given", "giving"],
}
SIGN_BY_MEANING_WORDS = [
    "exothermic", "endothermic", "exergonic", "endergonic", "negative", "positive", "minus", "plus", "neg",
    "opposite", "reversed",
]


def regular_forms(stem):
    """Every form of a regular verb: stem, third person, past (and participle), present participle."""
    forms = {stem}
    if stem.endswith("e"):
        forms |= {stem + "s", stem + "d", stem[:-1] + "ing"}
    elif stem.endswith("y") and stem[-2:-1] not in "aeiou":
        forms |= {stem[:-1] + "ies", stem[:-1] + "ied", stem + "ing"}
    elif stem.endswith(("s", "sh", "ch", "x", "z")):
        forms |= {stem + "es", stem + "ed", stem + "ing"}
    else:
        forms |= {stem + "s", stem + "ed", stem + "ing"}
        # A short stem ending consonant-vowel-consonant doubles its last letter: drop, dropped.
        if (len(stem) <= 4 and stem[-1] not in "aeiouwxy" and stem[-2] in "aeiou" and stem[-3] not in "aeiou"):
            forms |= {stem + stem[-1] + "ed", stem + stem[-1] + "ing"}
    return forms


def verb_forms(stems, irregular):
    forms = set()
    for stem in stems:
        forms |= set(irregular[stem]) if stem in irregular else regular_forms(stem)
    for listed in irregular.values():
        forms |= set(listed)
    return forms


def noun_forms(nouns):
    forms = set()
    for n in nouns:
        forms.add(n)
        forms.add(n + "es" if n.endswith(("s", "sh", "ch", "x", "z")) else n + "s")
    return forms


# Forms that are also the plain noun a value is a quantity of ("500 J of heat").
NOT_AFTER_A_VALUE = {"heat"}


def classes():
    change = (verb_forms(CHANGE_VERBS, IRREGULAR_VERBS) | noun_forms(CHANGE_NOUNS)) - NOT_AFTER_A_VALUE
    sign = verb_forms(SIGN_BY_MEANING_VERBS, SIGN_BY_MEANING_IRREGULAR) | set(SIGN_BY_MEANING_WORDS)
    multiplier = set(MULTIPLIERS)
    comparison = set(COMPARATIVES)
    # One class a word: a multiplier or a sign first, then a comparison, then a change.
    comparison -= multiplier | sign
    change -= multiplier | sign | comparison
    return [("Change", change), ("Comparison", comparison), ("Multiplier", multiplier), ("SignByMeaning", sign)]


def cpp_string(word):
    return '"' + "".join(c if ord(c) < 0x80 else "".join("\\x%02x" % b for b in c.encode("utf-8")) for c in word) + '"'


def render():
    rows = []
    for name, words in classes():
        for w in words:
            rows.append((w.encode("utf-8"), name))
    rows.sort()
    lines = [
        "// Written by qv-engine/tools/value_words.py from its stems; do not edit by hand. The words that,",
        "// written after a stated number in its clause, make it something other than a plain value.",
        '#include "ask/value_words_internal.hpp"',
        "",
        "#include <algorithm>",
        "#include <array>",
        "",
        "namespace qv::ask {",
        "",
        "namespace {",
        "",
        "struct ValueWordRow {",
        "  std::string_view word;",
        "  ValueWordClass kind;",
        "};",
        "",
        "// Sorted by the words' bytes.",
        "constexpr auto kValueWords = std::to_array<ValueWordRow>({",
    ]
    for word, name in rows:
        lines.append("    {%s, ValueWordClass::%s}," % (cpp_string(word.decode("utf-8")), name))
    lines += [
        "});",
        "",
        "}  // namespace",
        "",
        "std::optional<ValueWordClass> value_word_class(std::string_view lower) {",
        "  const auto it = std::lower_bound(kValueWords.begin(), kValueWords.end(), lower,",
        "                                  [](const ValueWordRow& row, std::string_view w) { return row.word < w; });",
        "  if (it == kValueWords.end() || it->word != lower) return std::nullopt;",
        "  return it->kind;",
        "}",
        "",
        "}  // namespace qv::ask",
        "",
    ]
    return "\n".join(lines)


def main(argv):
    text = render()
    if "--check" in argv:
        with open(OUT, encoding="utf-8") as f:
            if f.read() != text:
                print("value_words.cpp is not current: run qv-engine/tools/value_words.py", file=sys.stderr)
                return 1
        return 0
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
