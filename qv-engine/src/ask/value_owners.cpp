// Whose a stated value is, by the substance it is written with (value_owners_internal.hpp).
#include "ask/value_owners_internal.hpp"

#include <array>
#include <string>

#include "ask/question_words_internal.hpp"
#include "ask/stated_values_internal.hpp"
#include "ask/word_tables_internal.hpp"
#include "text/text.hpp"

namespace qv::ask {

namespace {

// Nouns of a portion of a solution between a value and its substance: "a 50.0 mL sample of".
constexpr auto kPortions = std::to_array<std::string_view>({
    "sample", "samples", "portion", "aliquot", "solution", "solutions", "volume", "quantity"});
// Words of a solute's kind, not its name, between "of" and the word of its role: "of the strong base".
constexpr auto kRoleAdjectives = std::to_array<std::string_view>({
    "strong", "weak", "standard", "added", "same", "unknown", "pure"});

struct RoleWord {
  std::string_view word;
  SubstanceRole role;
};
constexpr auto kRoleWords = std::to_array<RoleWord>({
    {"acid", SubstanceRole::Acid}, {"base", SubstanceRole::Base}, {"titrant", SubstanceRole::Titrant},
    {"analyte", SubstanceRole::Analyte}, {"solute", SubstanceRole::Solute}, {"solvent", SubstanceRole::Solvent}});
// Words of what a solution is made of, by their part: "in 100. g of water", "of a nonelectrolyte".
constexpr auto kPartWords = std::to_array<RoleWord>({
    {"water", SubstanceRole::Solvent}, {"benzene", SubstanceRole::Solvent}, {"cyclohexane", SubstanceRole::Solvent},
    {"camphor", SubstanceRole::Solvent}, {"ethanol", SubstanceRole::Solvent}, {"chloroform", SubstanceRole::Solvent},
    {"naphthalene", SubstanceRole::Solvent}, {"toluene", SubstanceRole::Solvent}, {"acetone", SubstanceRole::Solvent},
    {"methanol", SubstanceRole::Solvent}, {"nonelectrolyte", SubstanceRole::Solute},
    {"non-electrolyte", SubstanceRole::Solute}, {"compound", SubstanceRole::Solute}, {"substance", SubstanceRole::Solute},
    {"sugar", SubstanceRole::Solute}, {"glucose", SubstanceRole::Solute}, {"sucrose", SubstanceRole::Solute},
    {"urea", SubstanceRole::Solute}, {"it", SubstanceRole::Solute}});

// Verbs of titration, after which "with" names the titrant: "is titrated with 0.20 M NaOH".
constexpr auto kTitrating = std::to_array<std::string_view>({
    "titrated", "titrate", "titrates", "titrating", "neutralized", "neutralised", "neutralize", "neutralise",
    "neutralizes", "neutralises", "neutralizing", "neutralising"});
// Words of adding, whose thing added is the titrant: "after 10.0 mL has been added".
constexpr auto kAdding = std::to_array<std::string_view>({"added", "add", "adds", "adding", "addition"});
// Auxiliaries between an added thing and its verb: "NaOH has been added".
constexpr auto kAddingAuxiliaries = std::to_array<std::string_view>({"is", "was", "are", "were", "has", "have", "been", "being"});

constexpr std::size_t kOwnerReach = 10;  // tokens looked through after a value for its substance

std::optional<SubstanceRole> role_word(const Token& t) {
  if (t.kind != TokenKind::Word) return std::nullopt;
  for (const RoleWord& r : kRoleWords)
    if (t.lower == r.word) return r.role;
  for (const RoleWord& r : kPartWords)
    if (t.lower == r.word) return r.role;
  return std::nullopt;
}

std::optional<std::size_t> solute_starting_at(const std::vector<Solute>& solutes, std::size_t k) {
  for (std::size_t i = 0; i < solutes.size(); ++i)
    if (solutes[i].first == k && !solutes[i].owns_constant) return i;
  return std::nullopt;
}

std::optional<std::size_t> solute_ending_at(const std::vector<Solute>& solutes, std::size_t k) {
  for (std::size_t i = 0; i < solutes.size(); ++i)
    if (solutes[i].last == k && !solutes[i].owns_constant) return i;
  return std::nullopt;
}

// The first token after a number and the unit read after it.
std::size_t after_value(const Tokens& tokens, std::size_t q) {
  const std::optional<UnitReading> unit = read_unit_words(tokens, q);
  return q + 1 + (unit ? unit->token_count : 0);
}

// The substance named from `k` on through "of", articles, a portion's noun and one value of its
// own: "of a 0.10 M NaOH solution", "sample of 0.10 M HCl", "of the base".
std::optional<ValueOwner> owner_after(const Tokens& tokens, const std::vector<Solute>& solutes, std::size_t k) {
  bool value_passed = false;
  for (const std::size_t last = k + kOwnerReach; k < tokens.size() && k < last;) {
    if (const std::optional<std::size_t> s = solute_starting_at(solutes, k)) return ValueOwner{s, std::nullopt};
    const Token& t = tokens[k];
    if (const std::optional<SubstanceRole> role = role_word(t)) return ValueOwner{std::nullopt, role};
    if (t.kind == TokenKind::Number && !value_passed) {
      value_passed = true;
      k = after_value(tokens, k);
      continue;
    }
    if (t.kind != TokenKind::Word ||
        !(t.lower == "of" || word_among(t, kArticles) || word_among(t, kPortions) || word_among(t, kRoleAdjectives)))
      return std::nullopt;
    ++k;
  }
  return std::nullopt;
}

// "0.10 M NaOH (25.0 mL)", "HCl (50.0 mL, 0.10 M)": the substance before the parentheses a value
// stands in, with only values of the same parentheses between.
std::optional<ValueOwner> owner_before_parentheses(const Tokens& tokens, const std::vector<Solute>& solutes,
                                                   std::size_t q) {
  std::size_t k = q;
  while (k > 0) {
    if (tokens[k - 1].written == "(") {
      const std::optional<std::size_t> s = k >= 2 ? solute_ending_at(solutes, k - 2) : std::nullopt;
      return s ? std::optional<ValueOwner>(ValueOwner{s, std::nullopt}) : std::nullopt;
    }
    if (tokens[k - 1].written == "," || is_word(tokens, k - 1, "and")) {
      --k;
      continue;
    }
    // An earlier value of the same parentheses, whose unit ends right here.
    std::size_t number = k - 1;
    while (number > 0 && tokens[number].kind != TokenKind::Number && k - number <= 8) --number;
    if (tokens[number].kind != TokenKind::Number || after_value(tokens, number) != k) return std::nullopt;
    k = number;
  }
  return std::nullopt;
}

// The auxiliaries before `k` ("has been", "is"): the first of them, or `k`.
std::size_t before_auxiliaries(const Tokens& tokens, std::size_t k) {
  while (k > 0 && word_among(tokens[k - 1], kAddingAuxiliaries)) --k;
  return k;
}

// The solute that ends right before `j`, through the word "solution": "NaOH (solution) is added".
std::optional<std::size_t> subject_before(const Tokens& tokens, const std::vector<Solute>& solutes, std::size_t j) {
  if (j > 1 && is_word(tokens, j - 1, "solution")) --j;
  return j > 0 ? solute_ending_at(solutes, j - 1) : std::nullopt;
}

// Whether two named solutes are one substance: of one kind and species ("acetic" is the species of
// acetic acid and of its salt), or written alike.
bool same_substance(const Tokens& tokens, const Solute& a, const Solute& b) {
  if (a.kind != b.kind) return false;
  if (!a.species.empty() || !b.species.empty()) return a.species == b.species;
  if (a.last - a.first != b.last - b.first) return false;
  for (std::size_t k = 0; k <= a.last - a.first; ++k)
    if (tokens[a.first + k].written != tokens[b.first + k].written) return false;
  return true;
}

// The part of a solute in a titration or a buffer: an acid, or the salt of a weak base's conjugate
// acid, is the acid; a base, or the salt of a weak acid's anion, the base.
std::optional<SubstanceRole> acid_or_base(const Solute& s) {
  switch (s.kind) {
    case SoluteClass::Acid: return SubstanceRole::Acid;
    case SoluteClass::Base: return SubstanceRole::Base;
    // A salt is its ion's part only where a formula unit holds one of it: calcium acetate gives two
    // acetate ions, ammonium sulfate two ammonium ions.
    case SoluteClass::Salt:
      if (s.nature == SaltNature::Basic && s.count == 1) return SubstanceRole::Base;
      if (s.nature == SaltNature::Acidic && s.cations == 1) return SubstanceRole::Acid;
      return std::nullopt;
    case SoluteClass::Unknown: return std::nullopt;
  }
  return std::nullopt;
}

// What a titration or an addition says of the substances: the titrant is the one after "titrated
// with", added ("0.10 M NaOH is added", "adding NaOH") or whose volume is asked ("What volume of
// 0.10 M NaOH ..."); the analyte the one titrated ("HCl is titrated", "to titrate 25.0 mL of HCl").
struct TitrationParts {
  std::vector<std::size_t> titrants;
  std::vector<std::size_t> analytes;
};

void add_part(std::vector<std::size_t>& part, std::optional<std::size_t> solute) {
  if (solute) part.push_back(*solute);
}

TitrationParts titration_parts(const Tokens& tokens, const std::vector<Solute>& solutes) {
  TitrationParts parts;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    const std::size_t aux = before_auxiliaries(tokens, k);
    if (word_among(tokens[k], kTitrating)) {
      for (std::size_t j = k + 1; j < tokens.size() && j <= k + 6 && !is_sentence_end(tokens[j]); ++j) {
        if (!is_word(tokens, j, "with") && !is_word(tokens, j, "by") && !is_word(tokens, j, "using")) continue;
        const std::optional<ValueOwner> owner = owner_after(tokens, solutes, j + 1);
        add_part(parts.titrants, owner ? owner->solute : std::nullopt);
        break;
      }
      if (aux < k) {
        add_part(parts.analytes, subject_before(tokens, solutes, aux));  // "HCl is titrated"
      } else {
        const std::optional<ValueOwner> owner = owner_after(tokens, solutes, k + 1);  // "to titrate 25.0 mL of HCl"
        add_part(parts.analytes, owner ? owner->solute : std::nullopt);
      }
    } else if (word_among(tokens[k], kAdding)) {
      const std::optional<ValueOwner> owner = owner_after(tokens, solutes, k + 1);  // "adding 0.10 M NaOH"
      if (owner && owner->solute) {
        parts.titrants.push_back(*owner->solute);
      } else if (aux < k) {
        add_part(parts.titrants, subject_before(tokens, solutes, aux));  // "NaOH has been added"
      }
    } else if ((is_word(tokens, k, "volume") || (k > 0 && is_word(tokens, k - 1, "many"))) &&
               is_word(tokens, k + 1, "of") && k > 0 &&
               (is_word(tokens, k - 1, "what") || is_word(tokens, k - 1, "many") || is_word(tokens, k - 1, "the"))) {
      // "What volume of 0.150 M NaOH", "How many mL of 0.10 M KOH": the titrant's volume is asked.
      const std::optional<ValueOwner> owner = owner_after(tokens, solutes, k + 1);
      add_part(parts.titrants, owner ? owner->solute : std::nullopt);
    }
  }
  return parts;
}

// The one substance among `found`; none when there is none or several.
std::optional<std::size_t> one_substance(const Tokens& tokens, const std::vector<Solute>& solutes,
                                         const std::vector<std::size_t>& found) {
  if (found.empty()) return std::nullopt;
  for (std::size_t i : found)
    if (!same_substance(tokens, solutes[i], solutes[found.front()])) return std::nullopt;
  return found.front();
}

// Whether the value at `q` is the thing added, which names no substance of its own: "after 10.0 mL
// has been added", "after adding 10.0 mL", "the addition of 10.0 mL"; not "is added to 50.0 mL".
bool added_value(const Tokens& tokens, std::size_t q) {
  if (q > 0 && is_word(tokens, q - 1, "to")) return false;
  // A verb of adding just before it: "adding 10.0 mL", "the addition of 10.0 mL".
  std::size_t j = q;
  while (j > 0 && (is_word(tokens, j - 1, "of") || word_among(tokens[j - 1], kArticles) || is_word(tokens, j - 1, "another")))
    --j;
  if (j > 0 && word_among(tokens[j - 1], kAdding)) return true;
  // A verb of adding after it, through auxiliaries: "10.0 mL has been added".
  std::size_t k = after_value(tokens, q);
  while (k < tokens.size() && word_among(tokens[k], kAddingAuxiliaries)) ++k;
  return k < tokens.size() && word_among(tokens[k], kAdding);
}

// The species in brackets before the "=" of the value at `q`: "HA" of "[HA] = 0.20 M".
std::optional<std::string> bracketed_species(const Tokens& tokens, std::size_t q) {
  if (q < 2 || !(tokens[q - 1].written == "=" || tokens[q - 1].written == ":")) return std::nullopt;
  const Token& t = tokens[q - 2];
  if (t.kind != TokenKind::List || t.written.size() < 3 || t.written.front() != '[' || t.written.back() != ']')
    return std::nullopt;
  return t.written.substr(1, t.written.size() - 2);
}

// The formula with one hydrogen less at its end: "NH3" of "NH4", "C5H5N" of "C5H5NH", "B" of "BH".
std::string one_hydrogen_less(std::string_view formula) {
  std::size_t digits = formula.size();
  while (digits > 0 && text::is_ascii_digit(static_cast<unsigned char>(formula[digits - 1]))) --digits;
  if (digits == 0 || formula[digits - 1] != 'H') return {};
  if (digits == formula.size()) return std::string(formula.substr(0, digits - 1));
  const int count = std::stoi(std::string(formula.substr(digits)));
  if (count <= 1) return {};
  return std::string(formula.substr(0, digits)) + (count == 2 ? "" : std::to_string(count - 1));
}

// Whether the acid `acid` and the base `base` in brackets are one conjugate pair: "HA" and "A-",
// "CH3COOH" and "CH3COO-", "NH4+" and "NH3".
bool conjugate_pair(std::string_view acid, std::string_view base) {
  if (base.ends_with("-")) {
    const std::string_view stem = base.substr(0, base.size() - 1);
    return acid == "H" + std::string(stem) || acid == std::string(stem) + "H";
  }
  if (acid.ends_with("+")) {
    const std::string less = one_hydrogen_less(acid.substr(0, acid.size() - 1));
    return !less.empty() && less == base;
  }
  return false;
}

// "[HA] = 0.20 M", "[A-] = 0.10 M", "[NH4+] = 0.10 M": the species in brackets before a value's "="
// is its owner when the question's brackets hold an acid and its conjugate base: an anion or a base
// is the base, a cation or an acid the acid. Species of two systems own nothing.
std::optional<ValueOwner> owner_in_brackets(const Tokens& tokens, std::size_t q) {
  const std::optional<std::string> species = bracketed_species(tokens, q);
  if (!species) return std::nullopt;
  std::vector<std::string> all;
  for (std::size_t k = 2; k < tokens.size(); ++k)
    if (std::optional<std::string> other = bracketed_species(tokens, k)) all.push_back(std::move(*other));
  // The acid of a bracket: a cation, or an acid by its formula; else the base.
  const auto is_base = [](const std::string& x) {
    if (x.ends_with("-")) return true;
    if (x.ends_with("+")) return false;
    const Tokens words = tokenize_text(x);
    const std::vector<Solute> named = named_solutes(words);
    return named.size() == 1 && named.front().kind == SoluteClass::Base;
  };
  const bool base = is_base(*species);
  const bool paired = std::any_of(all.begin(), all.end(), [&](const std::string& other) {
    if (other == *species || is_base(other) == base) return false;
    return base ? conjugate_pair(other, *species) : conjugate_pair(*species, other);
  });
  if (!paired) return std::nullopt;
  return ValueOwner{std::nullopt, base ? SubstanceRole::Base : SubstanceRole::Acid};
}

}  // namespace

RoleFamily family_of(SubstanceRole role) {
  switch (role) {
    case SubstanceRole::Acid:
    case SubstanceRole::Base: return RoleFamily::AcidBase;
    case SubstanceRole::Titrant:
    case SubstanceRole::Analyte: return RoleFamily::TitrantAnalyte;
    case SubstanceRole::Solute:
    case SubstanceRole::Solvent: return RoleFamily::SoluteSolvent;
  }
  return RoleFamily::AcidBase;
}

std::optional<ValueOwner> value_owner(const Tokens& tokens, const std::vector<Solute>& solutes, std::size_t q,
                                      std::size_t end) {
  if (std::optional<ValueOwner> owner = owner_after(tokens, solutes, end)) return owner;
  // "dissolved in 100. g": the value a solution is made in.
  std::size_t before = q;
  while (before > 0 && word_among(tokens[before - 1], kArticles)) --before;
  if (before > 0 && is_word(tokens, before - 1, "in") && end < tokens.size() &&
      !(tokens[end].kind == TokenKind::Word && !is_word(tokens, end, "of") && !word_among(tokens[end], kClauseWords)))
    return ValueOwner{std::nullopt, SubstanceRole::Solvent};
  if (std::optional<ValueOwner> owner = owner_before_parentheses(tokens, solutes, q)) return owner;
  if (std::optional<ValueOwner> owner = owner_in_brackets(tokens, q)) return owner;
  if (added_value(tokens, q)) return ValueOwner{std::nullopt, SubstanceRole::Titrant};
  return std::nullopt;
}

std::optional<SubstanceRole> input_role(std::string_view meaning) {
  std::optional<SubstanceRole> found;
  std::size_t start = 0;
  while (start <= meaning.size()) {
    std::size_t stop = meaning.find(' ', start);
    if (stop == std::string_view::npos) stop = meaning.size();
    const std::string_view word = meaning.substr(start, stop - start);
    for (const RoleWord& r : kRoleWords) {
      if (word != r.word) continue;
      if (found && *found != r.role) return std::nullopt;  // "acid-base": no one substance's
      found = r.role;
    }
    start = stop + 1;
  }
  return found;
}

std::optional<SubstanceRole> owner_role(const Tokens& tokens, const std::vector<Solute>& solutes, const ValueOwner& owner,
                                        RoleFamily family) {
  if (family == RoleFamily::SoluteSolvent) {
    if (owner.role) return family_of(*owner.role) == family ? owner.role : std::nullopt;
    return SubstanceRole::Solute;  // a named chemical: "10.0 g of NaCl in 250 g of water"
  }
  const bool titrant_roles = family == RoleFamily::TitrantAnalyte;
  const TitrationParts parts = titration_parts(tokens, solutes);
  const std::optional<std::size_t> titrant = one_substance(tokens, solutes, parts.titrants);
  const std::optional<std::size_t> analyte = one_substance(tokens, solutes, parts.analytes);
  std::optional<std::size_t> solute = owner.solute;
  if (owner.role) {
    if (family_of(*owner.role) == family) return owner.role;
    // "of titrant" in a titration of an acid by a base: whichever substance the question titrates with.
    if (*owner.role != SubstanceRole::Titrant) return std::nullopt;
    solute = titrant;
  }
  if (!solute) return std::nullopt;
  const Solute& s = solutes[*solute];
  if (titrant_roles) {
    const bool is_titrant = titrant && same_substance(tokens, solutes[*titrant], s);
    const bool is_analyte = analyte && same_substance(tokens, solutes[*analyte], s);
    if (is_titrant == is_analyte) {
      // Named as neither (or as both): the other one of a titration whose one part is known.
      if (is_titrant || (titrant && analyte)) return std::nullopt;
      if (titrant) return SubstanceRole::Analyte;
      if (analyte) return SubstanceRole::Titrant;
      return std::nullopt;
    }
    return is_titrant ? SubstanceRole::Titrant : SubstanceRole::Analyte;
  }
  const std::optional<SubstanceRole> role = acid_or_base(s);
  // "titrated with KOH ... after 10.0 mL of NaOH": two substances of one part, and only one input.
  for (const Solute& other : solutes)
    if (!other.owns_constant && acid_or_base(other) == role && !same_substance(tokens, other, s)) return std::nullopt;
  return role;
}

}  // namespace qv::ask
