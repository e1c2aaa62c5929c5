// Words of a question that change no stated value, by kind: substances named in words, the people
// who record or prepare them, requests about the form of the answer, words of time and order,
// laboratory apparatus and settings, and openers and courtesy. Each kind is written from what covers
// it (the element names, the endings of chemical names), not from questions met. A word of a class
// of the generated value-word table is never harmless: the callers test that class first.
#pragma once

#include <cstddef>
#include <string_view>

#include "ask/ask.hpp"

namespace qv::ask {

// Whether the word `piece` (a lower-case word, or one part of a hyphenated token at `k`) names a
// substance: an element, a common compound, a chemical name by its ending ("acetate" after
// "sodium", "hypochlorous" before "acid"), or a description of a substance or reaction.
bool substance_word(const Tokens& tokens, std::size_t k, std::string_view piece);

// Whether `piece` names a substance or a form of matter by itself: an element, a common compound or
// kind of matter ("water", "acid", "sample"), or a chemical name by its ending; no description ("weak").
bool names_a_substance(const Tokens& tokens, std::size_t k, std::string_view piece);

// A word written as a formula: element symbols (a capital, perhaps a small letter) with counts, as
// in "CaCl2", "H3O", "He", "NH4".
bool formula_like(std::string_view written);

// Whether `piece` is a word of a harmless kind that names no thing a value could be of: a person,
// a request about the answer, a unit or a time named in words, an opener, a stating verb, a label.
bool names_no_thing(std::string_view piece);
// Laboratory apparatus and settings: "thermometer", "stirrer", "hot plate".
bool names_apparatus(std::string_view piece);
// Whether the word at `k` names one chemical: an element, a compound by the ending of its name, or a
// formula of two element symbols or more ("SF6", not the symbol "V1").
bool names_a_chemical(const Tokens& tokens, std::size_t k);

// Whether the word at `k` is a unit the answer is asked in: "in kPa", "in atm".
bool unit_asked(const Tokens& tokens, std::size_t k);

// Whether `piece` of the token at `k` is of any harmless kind above.
bool harmless_word(const Tokens& tokens, std::size_t k, std::string_view piece);

// Whether the number at `q` counts no quantity: the digits of a rounding ("to 3 significant
// figures", "2 decimal places") or of a problem's label ("Problem 3:", "Question 5)").
bool request_number(const Tokens& tokens, std::size_t q);

// Whether the words from `k` say that a value is of the water or solvent ("of water", "of distilled
// water"): a substance that is itself no harmless description of a solution's volume.
bool diluent_after(const Tokens& tokens, std::size_t k);

}  // namespace qv::ask
