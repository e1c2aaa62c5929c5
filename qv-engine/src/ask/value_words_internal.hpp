// The words that, written in a stated number's phrase or clause, make it something other than a
// plain value. The table is written by qv-engine/tools/value_words.py from stems with every
// inflection; every reader of the module takes its word classes from here.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qv::ask {

enum class ValueWordClass : std::uint8_t {
  Change,         // a verb or noun of change: "raised", "shrinks", "increment", "goes up"
  Comparative,    // "higher", "30 K lower", "more"
  Bound,          // a bound or limit: "maximum", "under", "than"
  Multiplier,     // a multiple or fraction: "doubled", "twice", "x2", "halved", "a third"
  Amount,         // an amount added or removed: "added", "another", "leaks", "withdrawn"
  SignByMeaning,  // a sign given by meaning: "released", "exothermic", "negative", "gives off"
  Qualifier,      // a word that changes what a value measures: "gauge", "vacuum"
};

struct ValueWord {
  ValueWordClass kind;
  bool downward;  // a change down: the amount after it is the size of a decrease
  bool motion;    // a verb whose amount may follow it without "by": "rises 20 K"
  bool noun;      // a noun of change, whose amount follows "of": "an increase of 20 K"
  bool verb;      // a form of a verb
};

// The class and flags of a lower-cased word, nothing for a word of no class.
std::optional<ValueWord> value_word(std::string_view lower);
std::optional<ValueWordClass> value_word_class(std::string_view lower);

}  // namespace qv::ask
