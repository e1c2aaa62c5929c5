// The words that, written after a stated number in its clause, make it something other than a plain
// value. The table is written by qv-engine/tools/value_words.py from stems with every inflection.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qv::ask {

enum class ValueWordClass : std::uint8_t {
  Change,         // a verb or noun of change: "raised", "shrinks", "increment"
  Comparison,     // a comparative or bound: "higher", "above", "maximum"
  Multiplier,     // "doubled", "twice", "x2", "halved"
  SignByMeaning,  // a sign given by meaning: "released", "given", "exothermic", "negative"
};

// The class of a lower-cased word, nothing for a word of no class.
std::optional<ValueWordClass> value_word_class(std::string_view lower);

}  // namespace qv::ask
