#!/usr/bin/env python3
"""Writes qv-engine/src/ask/value_words.cpp: the words that, written in a stated number's phrase or
clause, make it something other than a plain value: a change, a comparative, a bound, a multiple or
fraction, an amount added or removed, a sign given by meaning, a qualifier of what is measured. Each
class is made from stems with every inflection, so that a wording the question reader has not met
("sinks", "shrank", "halving") is covered with the rest of its verb; the file lists every form by
class at its top, for review.

Usage: value_words.py [--check]  (--check fails when the file is not current).
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "src", "ask", "value_words.cpp")

# Verbs of change: regular ones by stem, irregular ones with their forms. Doubling, halving and the
# like are multipliers, adding and removing amounts, losing and giving off signs (below).
CHANGE_VERBS = [
    "raise", "increase", "decrease", "lower", "reduce", "drop", "climb", "change", "heat", "cool", "warm", "chill",
    "expand", "compress", "dilute", "concentrate", "shift", "gain", "exceed", "differ", "jump", "elevate", "depress",
    "decline", "boost", "extend", "lift", "dip", "plunge", "soar", "swell", "contract", "diminish",
    "adjust", "vary", "alter", "ramp", "bump", "step", "hike", "slash", "trim", "deflate", "inflate",
    "evaporate", "condense", "augment", "enlarge", "magnify", "amplify", "deepen", "thicken", "thin", "widen",
    "narrow", "lengthen", "shorten", "strengthen", "weaken", "intensify", "dwindle", "subside", "recede", "escalate",
    "accelerate", "decelerate", "slow", "hasten", "rescale", "mount", "tumble", "slump", "skyrocket", "spike",
    "surge", "balloon", "collapse", "shed", "squeeze",
]
IRREGULAR_VERBS = {
    "rise": ["rise", "rises", "rose", "risen", "rising"],
    "fall": ["fall", "falls", "fell", "fallen", "falling"],
    "go": ["go", "goes", "went", "gone", "going"],
    "grow": ["grow", "grows", "grew", "grown", "growing"],
    "shrink": ["shrink", "shrinks", "shrank", "shrunk", "shrunken", "shrinking"],
    "sink": ["sink", "sinks", "sank", "sunk", "sunken", "sinking"],
    "cut": ["cut", "cuts", "cutting"],
    "shed": ["shed", "sheds", "shedding"],
    "bring": ["bring", "brings", "brought", "bringing"],
    "make": ["make", "makes", "made", "making"],
    # "topped up to 250 mL"; "top" alone is as often a noun.
    "top": ["topped", "topping"],
}
# Verbs whose amount may follow them without "by": "rises 20 K", "drops 5 %".
MOTION_VERBS = [
    "rise", "fall", "drop", "climb", "increase", "decrease", "jump", "grow", "decline", "soar", "sink", "plunge",
    "dip", "surge", "spike", "tumble", "slump", "mount", "skyrocket", "dwindle", "shrink", "swell",
]
# Nouns of change (and their plurals); the amount after "of" is the change ("an increase of 20 K").
CHANGE_NOUNS = [
    "increase", "decrease", "rise", "drop", "fall", "change", "reduction", "gain", "loss", "difference",
    "increment", "decrement", "decline", "jump", "elevation", "depression", "lowering", "shift", "delta",
    "variation", "deviation", "offset", "growth", "expansion", "compression", "contraction", "subtraction",
    "shortfall", "boost", "dip", "swing", "gap",
]
# Direction words that make a change with a verb: "goes up by 20 K", "goes down 5 %".
CHANGE_PARTICLES = ["up", "down"]
# Comparatives: after a value they make it a change ("30 K lower"), before "by" too ("higher by").
COMPARATIVES = [
    "higher", "lower", "more", "less", "larger", "smaller", "greater", "bigger", "warmer", "colder", "hotter",
    "cooler", "longer", "shorter", "later", "earlier", "above", "below", "fewer", "lesser", "sooner", "faster",
    "slower", "heavier", "lighter", "deeper", "shallower", "stronger", "weaker", "denser", "thicker", "thinner",
    "wider", "narrower",
]
# Bounds and words of comparison that make a value a limit ("300 K maximum", "under 2.0 atm").
BOUNDS = [
    "over", "under", "beyond", "than", "exceeding", "minimum", "maximum", "min", "max", "least", "most", "highest",
    "lowest", "largest", "smallest", "greatest", "upper", "limit", "bound", "threshold", "ceiling", "floor",
    "within", "approaching",
]
# Multipliers and fractions ("300 K doubled", "twice", "2.0 L x2", "5-fold", "a third of").
MULTIPLIER_VERBS = ["double", "triple", "quadruple", "halve", "multiply", "divide"]
MULTIPLIER_WORDS = [
    "twice", "thrice", "half", "halves", "times", "fold", "twofold", "threefold", "fourfold", "fivefold",
    "tenfold", "hundredfold", "thousandfold", "squared", "cubed", "x2", "x3", "x4", "x10", "third", "thirds",
    "quarter", "quarters", "tenth", "tenths",
]
# Amounts added to or removed from what was stated ("another 30 s", "200 mL is added", "leaks out").
AMOUNT_VERBS = ["add", "remove", "withdraw", "leak", "escape", "drain", "pump", "inject", "evacuate", "bleed", "vent",
                "lose"]
AMOUNT_IRREGULAR = {
    "lose": ["lose", "loses", "lost", "losing"],
    "withdraw": ["withdraw", "withdraws", "withdrew", "withdrawn", "withdrawing"],
    "bleed": ["bleed", "bleeds", "bled", "bleeding"],
}
AMOUNT_WORDS = ["another", "further", "additional", "extra", "again", "out"]
# Words that give a number's sign by its meaning ("92.2 kJ/mol released", "exothermic", "gives off").
SIGN_BY_MEANING_VERBS = ["release", "evolve", "liberate", "emit", "dissipate", "radiate", "absorb"]
SIGN_BY_MEANING_IRREGULAR = {}
SIGN_BY_MEANING_WORDS = [
    "exothermic", "endothermic", "exergonic", "endergonic", "negative", "positive", "minus", "plus", "neg",
    "opposite", "reversed", "off", "nonspontaneous",
]
# Words that change what a measured value measures: "2.0 atm gauge", "a vacuum of 0.5 atm".
QUALIFIERS = ["gauge", "gage", "vacuum", "psig", "barg", "differential", "overpressure", "underpressure"]
# Words of a change down; the amount is then the size of a decrease.
DOWNWARD = [
    "lower", "reduce", "decrease", "drop", "fall", "cool", "chill", "compress", "shrink", "sink", "depress",
    "decline", "diminish", "dip", "plunge", "contract", "deflate", "dwindle", "subside", "recede", "slump",
    "tumble", "collapse", "shed", "slash", "trim", "cut", "decelerate", "slow", "weaken", "thin", "narrow",
    "shorten", "reduction", "loss", "decrement", "lowering", "depression", "compression", "contraction",
    "subtraction", "shortfall", "less", "smaller", "colder", "cooler", "shorter", "earlier", "below", "fewer",
    "lesser", "slower", "lighter", "shallower", "weaker", "thinner", "narrower", "down", "remove", "withdraw",
    "leak", "escape", "drain", "evacuate", "bleed", "vent", "lose", "squeeze",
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
    elif len(stem) <= 4 and stem[-1] not in "aeiouwxy" and stem[-2] in "aeiou" and stem[-3] not in "aeiou":
        # A short stem ending consonant-vowel-consonant doubles its last letter: drop, dropped.
        forms |= {stem + "s", stem + stem[-1] + "ed", stem + stem[-1] + "ing"}
    else:
        forms |= {stem + "s", stem + "ed", stem + "ing"}
    return forms


def forms_of(stem, irregular):
    return set(irregular[stem]) if stem in irregular else regular_forms(stem)


def verb_forms(stems, irregular):
    forms = set()
    for stem in stems:
        forms |= forms_of(stem, irregular)
    for listed in irregular.values():
        forms |= set(listed)
    return forms


def plural(n):
    return n + "es" if n.endswith(("s", "sh", "ch", "x", "z")) else n + "s"


def noun_forms(nouns):
    return {f for n in nouns for f in (n, plural(n))}


# Forms that are also the plain noun a value is a quantity of ("500 J of heat").
NOT_AFTER_A_VALUE = {"heat"}
FLAGS = ["downward", "motion", "noun", "verb"]


def classes():
    """The classes, each a map from word to its flags. One class a word: a multiplier, a sign, a
    qualifier or an amount first, then a comparative or a bound, then a change."""
    taken = set()
    out = []

    def add(name, words):
        rows = {w: set(f) for w, f in words.items() if w not in taken and w not in NOT_AFTER_A_VALUE}
        taken.update(rows)
        out.append((name, rows))

    def verbs(stems, irregular):
        return {w: {"verb"} for w in verb_forms(stems, irregular)}

    add("Multiplier", {**verbs(MULTIPLIER_VERBS, {}), **{w: set() for w in MULTIPLIER_WORDS}})
    add("SignByMeaning", {**verbs(SIGN_BY_MEANING_VERBS, SIGN_BY_MEANING_IRREGULAR),
                          **{w: set() for w in SIGN_BY_MEANING_WORDS}})
    add("Qualifier", {w: set() for w in QUALIFIERS})
    add("Amount", {**verbs(AMOUNT_VERBS, AMOUNT_IRREGULAR), **{w: set() for w in AMOUNT_WORDS}})
    add("Comparative", {w: set() for w in COMPARATIVES})
    add("Bound", {w: set() for w in BOUNDS})
    change = verbs(CHANGE_VERBS, IRREGULAR_VERBS)
    for w in noun_forms(CHANGE_NOUNS):
        change.setdefault(w, set()).add("noun")
    for w in CHANGE_PARTICLES:
        change[w] = {"motion"}
    add("Change", change)
    motion = verb_forms(MOTION_VERBS, IRREGULAR_VERBS)
    down = set()
    for stem in DOWNWARD:
        down |= forms_of(stem, {**IRREGULAR_VERBS, **AMOUNT_IRREGULAR, **SIGN_BY_MEANING_IRREGULAR})
        down.add(plural(stem))
    for _, rows in out:
        for w, flags in rows.items():
            if w in motion:
                flags.add("motion")
            if w in down:
                flags.add("downward")
    return out


def cpp_string(word):
    return '"' + "".join(c if ord(c) < 0x80 else "".join("\\x%02x" % b for b in c.encode("utf-8")) for c in word) + '"'


def wrapped(words, width=96):
    lines, line = [], ""
    for w in words:
        if line and len(line) + 1 + len(w) > width:
            lines.append(line)
            line = w
        else:
            line = (line + " " + w) if line else w
    if line:
        lines.append(line)
    return lines


def render():
    rows = []
    listing = []
    for name, words in classes():
        listing.append("//   %s:" % name)
        listing += ["//     " + line for line in wrapped(sorted(words))]
        for w, flags in words.items():
            rows.append((w.encode("utf-8"), name, flags))
    rows.sort()
    lines = [
        "// Written by qv-engine/tools/value_words.py from its stems; do not edit by hand. The words that,",
        "// written in a stated number's phrase or clause, make it something other than a plain value.",
        "// Every form, by class:",
    ] + listing + [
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
        "  ValueWord value;",
        "};",
        "",
        "// Sorted by the words' bytes; the flags are " + ", ".join(FLAGS) + ".",
        "constexpr auto kValueWords = std::to_array<ValueWordRow>({",
    ]
    for word, name, flags in rows:
        bits = ", ".join("true" if f in flags else "false" for f in FLAGS)
        lines.append("    {%s, {ValueWordClass::%s, %s}}," % (cpp_string(word.decode("utf-8")), name, bits))
    lines += [
        "});",
        "",
        "}  // namespace",
        "",
        "std::optional<ValueWord> value_word(std::string_view lower) {",
        "  const auto it = std::lower_bound(kValueWords.begin(), kValueWords.end(), lower,",
        "                                  [](const ValueWordRow& row, std::string_view w) { return row.word < w; });",
        "  if (it == kValueWords.end() || it->word != lower) return std::nullopt;",
        "  return it->value;",
        "}",
        "",
        "std::optional<ValueWordClass> value_word_class(std::string_view lower) {",
        "  const std::optional<ValueWord> word = value_word(lower);",
        "  if (!word) return std::nullopt;",
        "  return word->kind;",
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
