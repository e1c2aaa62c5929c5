// Whether the words of a stated number's own phrase plainly say that it is the value of the input it
// was placed on. The readers place a number by the words around it; a word they do not read there
// ("T1 = minus 10 °C", "T2 > 360 K", "the temperature is raised 60 K", "300 K doubled", "92.2 kJ/mol
// released") may make it a change, a bound, a multiple or a sign, and the number read as the value
// would make a wrong answer that still passes the capability's self-check. So a placement stands
// only on positive evidence; anything else in the phrase makes a doubt that quotes the words.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "ask/ask.hpp"
#include "ask/words_internal.hpp"

namespace qv::ask {

struct ValuePhrase {
  std::size_t number;               // the number token
  std::size_t end;                  // the last token of its value: its unit or "%", else the number
  std::optional<std::size_t> name;  // the token that names the input (its symbol, a word of its meaning)
};

// The token nearest the number that names the input: among the words the context of the number
// reads (before it first, then after it), the first whose pieces are in `input_words`.
std::optional<std::size_t> naming_token(const Tokens& tokens, std::size_t number, std::size_t end,
                                        const WordSet& input_words);

// Nothing when the phrase plainly gives the number as the value of `symbol`:
// - between the name and the number stand only linking words ("=", ":", "is", "of", "at", "to",
//   "equals", "reaches", "becomes", articles, "initial", "final", "new", "first", "second", words of
//   "about"), or a verb of change with "to" or "from" right before the number ("is raised to");
// - right before the number stands no sign word, comparison or bound ("minus", "±", ">", "at least",
//   "up to"), and the number is no end of a range ("20–25 °C", "between 20 and 25 °C");
// - after it, to the end of its clause, stands no word of change, comparison, multiplication or sign
//   by meaning, other than the words `own_words` of the capability's own inputs ("added"), a change
//   that leads to another value ("at 300 K is heated to 400 K") and a place ("2.0 atm above the
//   liquid"), and, for a capability of `one_state`, the container the value describes ("a 2.0 L
//   balloon holds").
// Otherwise the doubt, which quotes the words and asks for the value.
std::optional<std::string> value_evidence_doubt(const Tokens& tokens, const ValuePhrase& phrase,
                                                const std::string& symbol, const WordSet& own_words,
                                                bool one_state);

// "2 hydroxide ions per formula unit": the words right after a bare number at `number` are the
// whole of an input's `meaning`, to the end of the clause; the number counts what the input counts,
// whatever verb stands before it ("which releases"). One past the last of those words, or nothing.
std::optional<std::size_t> counted_by_meaning(const Tokens& tokens, std::size_t number, std::string_view meaning);

// The first token of the words that lead up to a value whose phrase begins at `first`: the words
// that name its input (`input_words`: "the final rate constant"), linking words ("is", "of the",
// "="), and a verb of change with "to", "from" or "by" ("is heated to", "warmed from"). They belong
// to the value's own phrase.
std::size_t phrase_lead_start(const Tokens& tokens, std::size_t first, const WordSet& input_words);

// The number a process leads to through "until" from `j`, in the same sentence, with no number
// before "until": "is compressed at constant temperature until its pressure is 800 torr".
std::optional<std::size_t> value_after_until(const Tokens& tokens, std::size_t j);

}  // namespace qv::ask
