// Whose a stated value is. A mixture gives two values of one kind, one of each substance ("25.0 mL
// of 0.10 M NaOH is added to 50.0 mL of 0.10 M HCl"), and only the substance each is written with
// tells them apart: not their order, nor the verb between them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "ask/ask.hpp"
#include "ask/solute_words_internal.hpp"

namespace qv::ask {

// The part a substance plays where a capability takes two values of one kind: the acid and the
// base of a titration or a buffer, the titrant and the analyte of a titration, the solute and the
// solvent of a solution.
enum class SubstanceRole : std::uint8_t { Acid, Base, Titrant, Analyte, Solute, Solvent };
// The two parts a capability tells apart.
enum class RoleFamily : std::uint8_t { AcidBase, TitrantAnalyte, SoluteSolvent };
RoleFamily family_of(SubstanceRole role);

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

// The role an owner plays in a capability whose inputs of one kind are told apart by the roles of
// `family`: an acid, or the salt of a weak base's conjugate acid (NH4Cl), is the acid; a base, or
// the salt of a weak acid's anion, the base; the titrant is the solute after "titrated with" or
// whose volume is asked, the analyte the other one; a named chemical dissolved is the solute. None
// for an owner of no such part, or of a part two substances the question names play ("titrated
// with KOH ... after 10.0 mL of NaOH").
std::optional<SubstanceRole> owner_role(const Tokens& tokens, const std::vector<Solute>& solutes, const ValueOwner& owner,
                                        RoleFamily family);

}  // namespace qv::ask
