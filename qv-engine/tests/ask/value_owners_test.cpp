// Whose a stated value is: the substance written with it, whichever comes first, through "of", a
// concentration, a portion's noun or parentheses; the titrant for a volume added that names none;
// and the part each owner plays where a capability takes two values of one kind.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ask/ask.hpp"
#include "ask/solute_words_internal.hpp"
#include "ask/stated_values_internal.hpp"
#include "ask/value_owners_internal.hpp"

namespace qv::ask {
namespace {

using Role = SubstanceRole;

// The role of the owner of the `nth` number of `text` (0-based), for a capability that tells the
// two parts of `family` apart.
std::optional<Role> role_of_number(const std::string& text, std::size_t nth, RoleFamily family) {
  const Tokens tokens = tokenize_text(text);
  const std::vector<Solute> solutes = named_solutes(tokens);
  std::size_t seen = 0;
  for (std::size_t q = 0; q < tokens.size(); ++q) {
    if (tokens[q].kind != TokenKind::Number || seen++ != nth) continue;
    const std::optional<UnitReading> unit = read_unit_words(tokens, q);
    const std::optional<ValueOwner> owner = value_owner(tokens, solutes, q, q + 1 + (unit ? unit->token_count : 0));
    return owner ? owner_role(tokens, solutes, *owner, family) : std::nullopt;
  }
  ADD_FAILURE() << "no number " << nth << " in " << text;
  return std::nullopt;
}

struct OwnerCase {
  const char* text;
  std::size_t nth;
  std::optional<Role> role;
};

TEST(ValueOwners, AValueIsItsOwnSubstancesWhateverItsPlace) {
  const std::string mix = "25.0 mL of 0.10 M NaOH is added to 50.0 mL of 0.10 M HCl";
  const OwnerCase cases[] = {
      {mix.c_str(), 0, Role::Base},
      {mix.c_str(), 1, Role::Base},
      {mix.c_str(), 2, Role::Acid},
      {mix.c_str(), 3, Role::Acid},
      {"A 50.0 mL sample of 0.100 M hydrochloric acid", 0, Role::Acid},
      {"25.0 mL of a 0.10 M sodium hydroxide solution", 0, Role::Base},
      {"a 0.10 M solution of KOH", 0, Role::Base},
      {"0.10 M NaOH (25.0 mL) and HCl (50.0 mL, 0.10 M)", 1, Role::Base},
      {"0.10 M NaOH (25.0 mL) and HCl (50.0 mL, 0.10 M)", 3, Role::Acid},
      {"10.0 mL of the strong base", 0, Role::Base},
      {"a buffer of 0.10 M acetic acid and 0.15 M sodium acetate", 0, Role::Acid},
      {"a buffer of 0.10 M acetic acid and 0.15 M sodium acetate", 1, Role::Base},
      {"a buffer of 0.10 M NH3 and 0.10 M NH4Cl", 1, Role::Acid},
      // The titrant's, for a volume added that names no substance.
      {"50.0 mL of 0.100 M HCl is titrated with 0.200 M NaOH. What is the pH after 10.0 mL has been added?", 3,
       Role::Base},
      {"To 50.0 mL of 0.10 M NaOH, 0.10 M HCl is added. Find the pH after adding 20.0 mL.", 3, Role::Acid},
      // Nothing says whose: the receiver of an addition, water, a volume alone.
      {"25.0 mL of 0.10 M NaOH is added to 50.0 mL. What is the pH?", 2, std::nullopt},
      {"Water is added to 20.0 mL of 3.0 M HCl until the volume is 60.0 mL.", 2, std::nullopt},
      {"25.0 mL of water", 0, std::nullopt},
      // Two substances of one part: the value cannot say which input of the part is its.
      {"HCl is titrated with 0.150 M KOH. Find the pH after 75.0 mL of NaOH has been added.", 1, std::nullopt},
      // A salt of no part in a titration.
      {"25.0 mL of 0.10 M NaCl", 0, std::nullopt},
  };
  for (const OwnerCase& c : cases) EXPECT_EQ(role_of_number(c.text, c.nth, RoleFamily::AcidBase), c.role) << c.text << " #" << c.nth;
}

TEST(ValueOwners, TheTitrantIsTheSubstanceAddedOrAskedAndTheAnalyteTheOther) {
  const OwnerCase cases[] = {
      {"How many mL of 0.10 M NaOH are needed to neutralize 25.0 mL of 0.20 M HCl?", 0, Role::Titrant},
      {"How many mL of 0.10 M NaOH are needed to neutralize 25.0 mL of 0.20 M HCl?", 2, Role::Analyte},
      {"What volume of 0.150 M NaOH is needed to titrate 20.0 mL of 0.100 M HCl?", 0, Role::Titrant},
      {"What volume of 0.150 M NaOH is needed to titrate 20.0 mL of 0.100 M HCl?", 2, Role::Analyte},
      {"25.0 mL of 0.20 M HCl is titrated with 0.10 M NaOH.", 1, Role::Analyte},
      {"25.0 mL of 0.20 M HCl is titrated with 0.10 M NaOH.", 2, Role::Titrant},
      // No titration named: neither.
      {"0.10 M NaOH and 0.20 M HCl", 0, std::nullopt},
  };
  for (const OwnerCase& c : cases) EXPECT_EQ(role_of_number(c.text, c.nth, RoleFamily::TitrantAnalyte), c.role) << c.text << " #" << c.nth;
}

TEST(ValueOwners, AnInputsRoleIsTheOneSubstanceItsMeaningNames) {
  EXPECT_EQ(input_role("acid volume"), Role::Acid);
  EXPECT_EQ(input_role("volume of base added"), Role::Base);
  EXPECT_EQ(input_role("conjugate base concentration"), Role::Base);
  EXPECT_EQ(input_role("titrant concentration"), Role::Titrant);
  EXPECT_EQ(input_role("volume of the analyte"), Role::Analyte);
  EXPECT_EQ(input_role("acid dissociation constant"), Role::Acid);
  EXPECT_EQ(input_role("initial volume"), std::nullopt);
  EXPECT_EQ(input_role("acid and base volume"), std::nullopt);
}

}  // namespace
}  // namespace qv::ask
