// Whose a stated value is, decided here for every step of the procedure reader and for the checks
// of the question as a whole, which the documented questions pass as well. A value is of the thing
// the words around it name ("the specific heat of copper", "For HX, Ka = ...", "a 50.0 g sample of
// seawater"), and a value of another thing than the one asked about is no value of its inputs,
// whatever its symbol or unit says. Of a mixture's two values of one kind ("25.0 mL of 0.10 M NaOH is
// added to 50.0 mL of 0.10 M HCl"), only the substance each is written with tells whose each is: not
// their order, nor the verb between them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ask/ask.hpp"
#include "ask/question_words_internal.hpp"
#include "ask/relative_numbers_internal.hpp"
#include "ask/solute_words_internal.hpp"
#include "pack/pack.hpp"

namespace qv::ask {

// ---- The thing a value is of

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
  bool place = false;       // a place a value may be of, never the thing asked about: "the lab", "the oven"
};

// Whether the number at `number` is written with `thing`: "1.75 g of NaCl" for NaCl.
bool value_of_thing(const Tokens& tokens, std::size_t number, const ThingName& thing);

// The smallest span the value at `number` stands in: its sentence, a parenthesis, a part between
// marks that part clauses, or a clause a word opens ("if", "given that", "with").
TokenSpan clause_of_value(const Tokens& tokens, std::size_t number);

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

// The thing the number at `number` is written with, where its words say: the words of its statement
// that starts at `statement` (the number, or the symbol of "c = 0.385") and the words after its unit,
// which ends before `end`: "the specific heat of copper is", "copper's specific heat is", "Iron has
// c =", "ethanol: c =", "For copper, c =", "c = ... for iron", "50.0 g of water", "a 50.0 g copper
// block", "0.10 M HF". None when nothing names one.
std::optional<ThingName> thing_of_value(const Tokens& tokens, std::size_t statement, std::size_t number,
                                        std::size_t end);

// A value placed on an input whose words give it to another thing than the input describes.
struct OwnerDoubt {
  std::string text;
  std::string symbol;
  std::size_t position = 0;             // the number placed
  std::optional<ThingName> asked = {};  // the thing asked about, where the value is plainly another's
  bool container = false;               // a container's own value, not of what it holds
};

// The doubts of the values `placed` (number token: input symbol) on inputs of `procedure`: a value of
// another thing than the one the question asks about ("the question gives c of copper; the
// substance warmed is water"), of a container for a property of what it holds, of another solvent,
// or of one of two things the question names while it does not say which it asks about. `asked` is
// the asking span. Capabilities of several things (mixtures, reactions of reactants and products,
// two gases) are judged only on their solvent; those of acids and bases by their constants: a Ka or
// Kb written with something none of the acids, bases and salts the question names (`solutes`) is
// ("A second acid has a Ka of 2.5e-5", "The Ka of the indicator is ...").
// `setting` is what the judgement finds once a reading, whatever values it is tried on.
struct OwnerSetting {
  const Tokens* tokens;
  bool constants_only;        // a capability of acids and bases: only its constants are judged
  WordSet symbols;            // the capability's own words, which name no thing
  std::vector<bool> in_unit;  // the tokens of values' units
  // The thing the question sets out with, and the first vessel it names not told from another:
  // found when first asked for.
  const std::optional<ThingName>& first() const;
  const std::optional<ThingName>& vessel() const;
  mutable std::optional<std::optional<ThingName>> first_ = {}, vessel_ = {};
  // The thing the asking words name, found once for the reading's asking span.
  const std::optional<ThingName>& asked(TokenSpan span) const;
  mutable std::optional<std::pair<std::pair<std::size_t, std::size_t>, std::optional<ThingName>>> asked_ = {};
  // What each value's words name, by its number and input, found once.
  struct ValueNames {
    std::string other_process;  // the doubt of a value of another process
    std::optional<ThingName> owner;
    std::vector<ThingName> by_clause;
  };
  mutable std::map<std::pair<std::size_t, std::string>, ValueNames> names;
  // Whether the question ties each mention of a vessel (its noun and first token) to what it asks
  // about, found once.
  mutable std::map<std::pair<std::string, std::size_t>, bool> tied;
  // Whether the question writes a reaction arrow, found once.
  mutable std::optional<bool> arrows = {};
};
OwnerSetting owner_setting(const Tokens& tokens, const Procedure& procedure);
std::vector<OwnerDoubt> owner_doubts(const Tokens& tokens, const Procedure& procedure, const std::vector<Solute>& solutes,
                                     const std::map<std::size_t, std::string>& placed, TokenSpan asked,
                                     const OwnerSetting& setting);

// ---- The substance a value is of, where a capability takes two
// The part a substance plays where a capability takes two values of one kind: the acid and the
// base of a titration or a buffer, the titrant and the analyte of a titration, the solute and the
// solvent of a solution.
enum class SubstanceRole : std::uint8_t { Acid, Base, Titrant, Analyte, Solute, Solvent };
// The two parts a capability tells apart.
enum class RoleFamily : std::uint8_t { AcidBase, TitrantAnalyte, SoluteSolvent };
RoleFamily family_of(SubstanceRole role);
// The word of a role as a question writes it: "acid", "titrant".
std::string_view role_word_of(SubstanceRole role);

// The owner of a value: a named solute (an index into `named_solutes`), or a role written as a word
// ("10.0 mL of the base", "of titrant").
struct ValueOwner {
  std::optional<std::size_t> solute;
  std::optional<SubstanceRole> role;
};

// The owner of the number at `q` whose unit ends before `end`: the solute written right after it,
// after "of", a concentration or a word of a portion ("a 50.0 mL sample of 0.10 M HCl", "25.0 mL of a
// 0.10 M NaOH solution"), or before the parentheses it stands in ("0.10 M NaOH (25.0 mL)"); for a
// volume that is added and names nothing ("after 10.0 mL has been added"), the titrant the question
// names ("titrated with 0.20 M NaOH"); the solvent for a mass "in" a solution ("in 100. g of
// water", "dissolved in 100. g"), the solute for one "of a nonelectrolyte", "of it". None when
// nothing says whose it is.
std::optional<ValueOwner> value_owner(const Tokens& tokens, const std::vector<Solute>& solutes, std::size_t q,
                                      std::size_t end);

// The role an input plays, from the words of its meaning ("acid volume", "volume of base added",
// "conjugate base concentration", "titrant concentration"); none for an input of no substance.
std::optional<SubstanceRole> input_role(std::string_view meaning);

// The role each of `open` plays where the capability of `inputs` takes two values of its kind, each
// of another substance (the acid's and the base's volume); none for every other input.
std::vector<std::optional<SubstanceRole>> substance_roles(const std::vector<InputSpec>& inputs,
                                                          const std::vector<const InputSpec*>& open);
bool takes_two_substances(const std::vector<InputSpec>& inputs);

// The role an owner plays in a capability whose inputs of one kind are told apart by the roles of
// `family`: an acid, or the salt of a weak base's conjugate acid (NH4Cl), is the acid; a base, or
// the salt of a weak acid's anion, the base; the titrant is the solute after "titrated with" or
// whose volume is asked, the analyte the other one; a named chemical dissolved is the solute. None
// for an owner of no such part, or of a part two substances the question names play ("titrated
// with KOH ... after 10.0 mL of NaOH").
std::optional<SubstanceRole> owner_role(const Tokens& tokens, const std::vector<Solute>& solutes, const ValueOwner& owner,
                                        RoleFamily family);

// A value's owner and the part it plays here.
struct OwnedValue {
  std::optional<ValueOwner> owner;
  std::optional<SubstanceRole> role;
};
// Whether "before" leads to the number at `q`, a value of a mixing that has not happened: "before
// 18.0 mL", "before adding 18.0 mL", "before the addition of 18.0 mL".
bool before_mixing(const Tokens& tokens, std::size_t q);

// "A student adds 50.0 mL of 0.10 M HCl to 25.0 mL of 0.10 M NaOH": where a capability of `inputs`
// takes two substances, a volume added (`relative`, the number at `q` whose unit ends at `last`) that
// is written with its substance is that substance's volume.
bool added_with_its_substance(const Tokens& tokens, const std::vector<Solute>& solutes,
                              const std::vector<InputSpec>& inputs, const RelativeNumber& relative, std::size_t q,
                              std::size_t last);

// How the doubt of a value whose owner the question does not say begins; the reader names the owner
// of such a number where its words give one.
inline constexpr std::string_view kWhoseNotSaid = "the question does not say whose ";
// The end of the doubt of a container's own value ("the question gives m of the beaker, not of what it
// holds"), which a note on a number may turn to the asked thing.
inline constexpr std::string_view kNotOfWhatItHolds = ", not of what it holds";

// Why a value (`value`, as written) of the kind `kind` two substances share found none of the
// inputs `symbols` of that kind: the question gives its substance's value twice, or of a substance
// no input takes, is a vessel's own, or does not say whose it is. `differs`: the substance's other
// value of that kind is another one, of a second solution the capability does not take. `q`: the
// value's number.
std::string unowned_value_doubt(const Tokens& tokens, const std::vector<Solute>& solutes,
                                const std::vector<InputSpec>& inputs, const std::string& kind,
                                const std::vector<std::string>& symbols, const OwnedValue& owned,
                                const std::string& value, bool differs, std::size_t q);

}  // namespace qv::ask
