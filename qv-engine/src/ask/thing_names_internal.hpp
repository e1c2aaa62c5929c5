// The things a question's values are written with, and the thing it asks about. Every stated value
// is a value of something: "the specific heat of copper", "For HX, Ka = ...", "A second reaction
// has k = ...", "a 50.0 g sample of seawater". A value of another thing than the one the question
// asks about is no value of its inputs, whatever its symbol or unit says.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ask/ask.hpp"
#include "ask/slots_internal.hpp"
#include "pack/pack.hpp"

namespace qv::ask {

// A thing as the question names it.
struct ThingName {
  std::size_t lead = 0;   // its first token, an article among them
  std::size_t first = 0;  // the tokens of its name, from its first word to its last
  std::size_t last = 0;
  std::vector<std::string> words;  // the words that tell it from other things ("copper" of "the copper block")
  std::string head;                // its noun, lower case ("block", "reaction", "water")
  bool anaphor = false;    // a word of its kind that points back: "the reaction", "it", "this solution"
  bool indefinite = false;  // named by its kind alone and introduced: "a reaction", "an unknown gas"
  bool other = false;       // named as another of its kind: "a second reaction", "another cell"
  bool labelled = false;    // told by a letter or number after its noun: "reaction B", "dye A", "cell 2"
  bool container = false;   // a vessel or a cuvette: "the flask", "the calorimeter", "a 1.00 cm cell"
  bool vessel_named = false;  // a vessel named by its contents or a label: "the oxygen tank", "flask B"
  bool determined = false;  // written after an article or with a value before it: "the flask", "a 50.0 g sample"
};

// The thing the number at `number` is written with, where its words say: the words of its statement
// that starts at `statement` (the number, or the symbol of "c = 0.385") and the words after its unit,
// which ends before `end`: "the specific heat of copper is", "copper's specific heat is", "Iron has
// c =", "ethanol: c =", "For copper, c =", "c = ... for iron", "50.0 g of water", "a 50.0 g copper
// block", "0.10 M HF". None when nothing names one.
std::optional<ThingName> thing_of_value(const Tokens& tokens, std::size_t statement, std::size_t number,
                                        std::size_t end);

// The thing the question asks about, where its asking words name one: "the pressure of the neon",
// "ΔG° of the zinc-copper cell", "to warm 50.0 g of water", "What volume do 0.0450 mol of xenon
// occupy". `asked` is the asking sentence's span.
std::optional<ThingName> asked_thing(const Tokens& tokens, TokenSpan asked);

// Whether a value's owner is the thing asked about: the same words (a formula and its name, a metal
// and its symbol, "copper" and "the copper block"), or a word of the kind that points back ("the
// reaction", "it"); a thing told by its label is never the one a word of its kind asks about ("this
// reaction" is not "reaction B").
bool same_thing(const ThingName& owner, const ThingName& asked);

// The name as a doubt quotes it: "copper", "the silver cell", "the sample of seawater" (an article
// and a value before it become "the"; a capital that only opens the sentence becomes small).
std::string thing_text(const Tokens& tokens, const ThingName& thing);

// A value placed on an input whose words give it to another thing than the input describes.
struct OwnerDoubt {
  std::string text;
  std::string symbol;
  std::size_t position = 0;             // the number placed
  std::optional<ThingName> asked = {};  // the thing asked about, where the value is plainly another's
};

// The doubts of the values `placed` (number token: input symbol) on inputs of `procedure`: a value of
// another thing than the one the question asks about ("the question gives c of copper; the
// substance warmed is water"), of a container for a property of what it holds, of another solvent,
// or of one of two things the question names while it does not say which it asks about. `asked` is
// the asking span. Capabilities of several things (mixtures, reactions of reactants and products,
// two gases) are judged only on their solvent.
std::vector<OwnerDoubt> owner_doubts(const Tokens& tokens, const Procedure& procedure,
                                     const std::map<std::size_t, std::string>& placed, TokenSpan asked);

// Whether the number at `number` is written with `thing`: "1.75 g of NaCl" for NaCl.
bool value_of_thing(const Tokens& tokens, std::size_t number, const ThingName& thing);

}  // namespace qv::ask
