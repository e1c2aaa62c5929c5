// What a question says its solute is. The capabilities of acids and bases take one kind of solute
// each ("pH of a strong monoprotic acid", "pH of a salt of a weak acid"), and their inputs are
// alike (a concentration, a constant), so only the substance the question names tells them apart:
// formic acid is no strong acid, sodium benzoate is no acid, and NaOH is a base. A substance named
// as the owner of a constant ("the Ka of benzoic acid") is not the solute.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ask/ask.hpp"
#include "ask/words_internal.hpp"

namespace qv::ask {

// Unknown: a formula this reader does not know ("NaHS", "HIO4").
enum class SoluteClass : std::uint8_t { Acid, Base, Salt, Unknown };
// What a salt's solution is: the anion of a weak monoprotic acid makes it basic, the ammonium ion
// acidic, and an ammonium salt of a weak acid has both (BothReact). The rest no capability takes:
// the anion of a polyprotic acid (whose constant is its own conjugate acid's, HCO3- for
// carbonate), a hydrogen anion (both an acid and a base), a metal ion that is itself an acid
// (Al, Zn, Fe ...), and ions this reader does not know.
enum class SaltNature : std::uint8_t { Basic, Acidic, Neutral, BothReact, Polyprotic, HydrogenAnion, AcidicCation, Unknown };

struct Solute {
  SoluteClass kind = SoluteClass::Acid;
  bool strong = false;
  int count = 1;  // an acid's protons, a base's hydroxide ions, a salt's anions
  int cations = 1;  // a salt's cations: 2 ammonium ions of "(NH4)2SO4"
  SaltNature nature = SaltNature::Unknown;
  std::size_t first = 0;  // the tokens that name it
  std::size_t last = 0;
  bool owns_constant = false;  // named as the owner of a constant: "the Ka of benzoic acid"
  bool known = true;           // false: an acid by a name this reader does not know ("periodic acid")
  bool generic = false;        // named by letters that stand for any acid or base: "HA", "HX", "BOH", "B"
  std::string acid;            // the acid it is or whose anion it holds ("acetic" of sodium acetate), if known
  std::string species;         // what a constant of it belongs to: the acid's or the base's name, the salt anion's acid
  std::string constant;        // of an owner: the constant's word ("ka2" of "the Ka2 of carbonic acid")
};

// Every acid, base or salt the question names, by name or formula, in order.
std::vector<Solute> named_solutes(const Tokens& tokens);

// Whether a constant of `owner` is one of `s`: the same acid or base, the acid of a salt's anion,
// and for the salt of a polyprotic acid's anion only that anion's own conjugate acid's constant
// ("the Ka2 of carbonic acid" for carbonate).
bool constant_belongs(const Solute& owner, const Solute& s);

// The words a named solute says of itself ("HCl" says "strong", "monoprotic" and "acid"), for the
// words that tell one capability from another.
std::vector<std::string_view> solute_words(const Solute& solute);

// The doubt of a capability of acids and bases, known by its name, when the question names (in
// `solutes`, the named_solutes of its tokens) a solute it does not take ("the question names
// 'sodium benzoate', a salt, and this capability takes an acid"), a constant of another species,
// or says a word of another kind of solute ("conjugate", "salt") that is none of the
// capability's `own` words. Nothing for another capability.
// `other_solute` when a named solute is of another kind: the question is then no question of this
// capability.
struct SoluteDoubt {
  std::string text;
  bool other_solute;
};
std::optional<SoluteDoubt> solute_doubt(const Tokens& tokens, const std::vector<Solute>& solutes,
                                        std::string_view capability_name, const WordSet& own);

// Whether the question names (in `solutes`, the named_solutes of its tokens) a solute of the kind the
// capability, known by its name, takes: then no word of another kind makes its question another
// substance's.
bool takes_a_named_solute(const Tokens& tokens, const std::vector<Solute>& solutes, std::string_view capability_name);

// Whether a capability, known by its name, takes a kind of solute: a capability of acids and bases.
bool takes_a_solute(std::string_view capability_name);

// Whether a word of a capability's name says which kind of solute it takes: "acid", "hydroxide".
bool names_a_solute_kind(std::string_view word);
// Whether the question writes a constant of the kind `kind_word` names: "Ka" or "pKa" of an "acid",
// "Kb" of a "base".
bool writes_constant_of_kind(const Tokens& tokens, std::string_view kind_word);

// Whether the word at `k` names the logarithm of a quantity ("pKa", "pKb", "pOH"), which is no value
// of the quantity itself.
bool names_a_logarithm(const Tokens& tokens, std::size_t k);

// Whether `text` is written in the elements' symbols only, as a formula: two symbols or more ("HF",
// "NaCl"), or one with a count ("O2") or of two letters ("He"); a lone capital ("B") is a label.
bool written_in_element_symbols(std::string_view text);

}  // namespace qv::ask
