// The acids, bases and salts a question names, by name or formula, and the kind of solute each
// capability of acids and bases takes, read from its name (solute_words_internal.hpp).
#include "ask/solute_words_internal.hpp"

#include <algorithm>
#include <array>

#include "ask/relative_numbers_internal.hpp"
#include "ask/word_tables_internal.hpp"
#include "text/text.hpp"

namespace qv::ask {

namespace {

struct NamedAcid {
  std::string_view word;  // the word before "acid"
  bool strong;
  int protons;
};

// Acids by the word that names them before "acid". The strong ones are the six strong monoprotic
// acids and sulfuric acid; every other acid a textbook names is weak.
constexpr auto kAcidNames = std::to_array<NamedAcid>({
    {"hydrochloric", true, 1}, {"hydrobromic", true, 1}, {"hydroiodic", true, 1}, {"hydriodic", true, 1},
    {"nitric", true, 1},       {"perchloric", true, 1},  {"chloric", true, 1},    {"sulfuric", true, 2},
    {"sulphuric", true, 2},    {"acetic", false, 1},     {"ethanoic", false, 1},  {"formic", false, 1},
    {"methanoic", false, 1},   {"hydrofluoric", false, 1}, {"hypochlorous", false, 1}, {"hypobromous", false, 1},
    {"hypoiodous", false, 1},  {"hydrocyanic", false, 1}, {"nitrous", false, 1},  {"benzoic", false, 1},
    {"boric", false, 1},       {"lactic", false, 1},     {"propanoic", false, 1}, {"propionic", false, 1},
    {"butanoic", false, 1},    {"butyric", false, 1},    {"chlorous", false, 1},  {"hydrazoic", false, 1},
    {"chloroacetic", false, 1}, {"cyanic", false, 1},    {"uric", false, 1},      {"barbituric", false, 1},
    {"iodic", false, 1},       {"carbonic", false, 2},   {"oxalic", false, 2},    {"sulfurous", false, 2},
    {"sulphurous", false, 2},  {"hydrosulfuric", false, 2}, {"phosphorous", false, 2}, {"ascorbic", false, 2},
    {"malonic", false, 2},     {"tartaric", false, 2},   {"maleic", false, 2},    {"succinic", false, 2},
    {"adipic", false, 2},      {"phthalic", false, 2},   {"selenous", false, 2},  {"chromic", false, 2},
    {"phosphoric", false, 3},  {"citric", false, 3},     {"arsenic", false, 3}});

struct Formula {
  std::string_view written;
  SoluteClass kind;
  bool strong;
  int count;
  std::string_view acid = {};  // the acid's name, for an acid
};

// Acids and bases by formula, as written (case matters: "HI", not "hi").
constexpr auto kFormulas = std::to_array<Formula>({
    {"HCl", SoluteClass::Acid, true, 1, "hydrochloric"},        {"HBr", SoluteClass::Acid, true, 1, "hydrobromic"},
    {"HI", SoluteClass::Acid, true, 1, "hydroiodic"},         {"HNO3", SoluteClass::Acid, true, 1, "nitric"},
    {"HClO4", SoluteClass::Acid, true, 1, "perchloric"},      {"HClO3", SoluteClass::Acid, true, 1, "chloric"},
    {"H2SO4", SoluteClass::Acid, true, 2, "sulfuric"},      {"HF", SoluteClass::Acid, false, 1, "hydrofluoric"},
    {"HCN", SoluteClass::Acid, false, 1, "hydrocyanic"},       {"HNO2", SoluteClass::Acid, false, 1, "nitrous"},
    {"HClO", SoluteClass::Acid, false, 1, "hypochlorous"},      {"HOCl", SoluteClass::Acid, false, 1, "hypochlorous"},
    {"HClO2", SoluteClass::Acid, false, 1, "chlorous"},     {"HBrO", SoluteClass::Acid, false, 1, "hypobromous"},
    {"HOBr", SoluteClass::Acid, false, 1, "hypobromous"},      {"HIO", SoluteClass::Acid, false, 1, "hypoiodous"},
    {"HOI", SoluteClass::Acid, false, 1, "hypoiodous"},       {"HCOOH", SoluteClass::Acid, false, 1, "formic"},
    {"HCO2H", SoluteClass::Acid, false, 1, "formic"},     {"CH3COOH", SoluteClass::Acid, false, 1, "acetic"},
    {"CH3CO2H", SoluteClass::Acid, false, 1, "acetic"},   {"HC2H3O2", SoluteClass::Acid, false, 1, "acetic"},
    {"HCH3COO", SoluteClass::Acid, false, 1, "acetic"},   {"C6H5COOH", SoluteClass::Acid, false, 1, "benzoic"},
    {"C6H5CO2H", SoluteClass::Acid, false, 1, "benzoic"},  {"HC7H5O2", SoluteClass::Acid, false, 1, "benzoic"},
    {"HN3", SoluteClass::Acid, false, 1, "hydrazoic"},       {"C2H5COOH", SoluteClass::Acid, false, 1, "propanoic"},
    {"CH3CH2COOH", SoluteClass::Acid, false, 1, "propanoic"}, {"HC3H5O2", SoluteClass::Acid, false, 1, "propanoic"},
    {"HC3H5O3", SoluteClass::Acid, false, 1, "lactic"},   {"H3BO3", SoluteClass::Acid, false, 1, "boric"},
    {"H2CO3", SoluteClass::Acid, false, 2, "carbonic"},     {"H2C2O4", SoluteClass::Acid, false, 2, "oxalic"},
    {"H2SO3", SoluteClass::Acid, false, 2, "sulfurous"},     {"H2S", SoluteClass::Acid, false, 2, "hydrosulfuric"},
    {"H2C6H6O6", SoluteClass::Acid, false, 2, "ascorbic"},  {"H3PO4", SoluteClass::Acid, false, 3, "phosphoric"},
    {"H3C6H5O7", SoluteClass::Acid, false, 3, "citric"},  {"NaOH", SoluteClass::Base, true, 1},
    {"KOH", SoluteClass::Base, true, 1},        {"LiOH", SoluteClass::Base, true, 1},
    {"RbOH", SoluteClass::Base, true, 1},       {"CsOH", SoluteClass::Base, true, 1},
    {"Ca(OH)2", SoluteClass::Base, true, 2},    {"Sr(OH)2", SoluteClass::Base, true, 2},
    {"Ba(OH)2", SoluteClass::Base, true, 2},    {"Mg(OH)2", SoluteClass::Base, true, 2},
    {"NH3", SoluteClass::Base, false, 1},       {"NH4OH", SoluteClass::Base, false, 1},
    {"CH3NH2", SoluteClass::Base, false, 1},    {"C2H5NH2", SoluteClass::Base, false, 1},
    {"(CH3)2NH", SoluteClass::Base, false, 1},  {"(CH3)3N", SoluteClass::Base, false, 1},
    {"C5H5N", SoluteClass::Base, false, 1},     {"C6H5NH2", SoluteClass::Base, false, 1},
    {"N2H4", SoluteClass::Base, false, 1},      {"NH2OH", SoluteClass::Base, false, 1}});

struct Cation {
  std::string_view name;
  std::string_view symbol;
  int hydroxides;  // of its hydroxide, a strong base; 0 where the hydroxide is none
};

constexpr auto kCations = std::to_array<Cation>({
    {"sodium", "Na", 1},    {"potassium", "K", 1}, {"lithium", "Li", 1},   {"rubidium", "Rb", 1},
    {"cesium", "Cs", 1},    {"caesium", "Cs", 1},  {"calcium", "Ca", 2},   {"strontium", "Sr", 2},
    {"barium", "Ba", 2},    {"magnesium", "Mg", 2}, {"ammonium", "NH4", 0}, {"silver", "Ag", 0},
    {"zinc", "Zn", 0},      {"aluminum", "Al", 0}, {"aluminium", "Al", 0}});

struct Anion {
  std::string_view name;
  std::string_view formula;  // as written after the cation ("CH3COO"), or empty
  SaltNature nature;         // of its salt with a cation of a strong base
  std::string_view acid = {};  // the name of its acid
};

constexpr auto kAnions = std::to_array<Anion>({
    {"acetate", "CH3COO", SaltNature::Basic, "acetic"},      {"acetate", "C2H3O2", SaltNature::Basic, "acetic"},
    {"acetate", "CH3CO2", SaltNature::Basic, "acetic"},      {"ethanoate", "", SaltNature::Basic, "acetic"},
    {"formate", "HCOO", SaltNature::Basic, "formic"},        {"formate", "HCO2", SaltNature::Basic, "formic"},
    {"methanoate", "", SaltNature::Basic, "formic"},         {"benzoate", "C6H5COO", SaltNature::Basic, "benzoic"},
    {"benzoate", "C7H5O2", SaltNature::Basic, "benzoic"},     {"benzoate", "C6H5CO2", SaltNature::Basic, "benzoic"},
    {"fluoride", "F", SaltNature::Basic, "hydrofluoric"},          {"nitrite", "NO2", SaltNature::Basic, "nitrous"},
    {"hypochlorite", "ClO", SaltNature::Basic, "hypochlorous"},    {"hypochlorite", "OCl", SaltNature::Basic, "hypochlorous"},
    {"hypobromite", "BrO", SaltNature::Basic, "hypobromous"},     {"hypobromite", "OBr", SaltNature::Basic, "hypobromous"},
    {"hypoiodite", "IO", SaltNature::Basic, "hypoiodous"},       {"cyanide", "CN", SaltNature::Basic, "hydrocyanic"},
    {"propanoate", "C2H5COO", SaltNature::Basic, "propanoic"},  {"propanoate", "C3H5O2", SaltNature::Basic, "propanoic"},
    {"propionate", "", SaltNature::Basic, "propanoic"},         {"lactate", "C3H5O3", SaltNature::Basic, "lactic"},
    {"butanoate", "", SaltNature::Basic, "butanoic"},          {"butyrate", "", SaltNature::Basic, "butanoic"},
    {"azide", "N3", SaltNature::Basic, "hydrazoic"},            {"cyanate", "OCN", SaltNature::Basic, "cyanic"},
    {"chlorite", "ClO2", SaltNature::Basic, "chlorous"},       {"carbonate", "CO3", SaltNature::Basic},
    {"phosphate", "PO4", SaltNature::Basic},       {"sulfide", "S", SaltNature::Basic},
    {"oxalate", "C2O4", SaltNature::Basic},        {"sulfite", "SO3", SaltNature::Basic},
    {"citrate", "", SaltNature::Basic},            {"ascorbate", "", SaltNature::Basic},
    {"borate", "", SaltNature::Basic},            {"chloroacetate", "", SaltNature::Basic, "chloroacetic"},             {"chloride", "Cl", SaltNature::Neutral, "hydrochloric"},
    {"bromide", "Br", SaltNature::Neutral, "hydrobromic"},        {"iodide", "I", SaltNature::Neutral, "hydroiodic"},
    {"nitrate", "NO3", SaltNature::Neutral, "nitric"},       {"perchlorate", "ClO4", SaltNature::Neutral, "perchloric"},
    {"chlorate", "ClO3", SaltNature::Neutral, "chloric"},     {"sulfate", "SO4", SaltNature::Neutral},
    {"sulphate", "", SaltNature::Neutral},         {"bicarbonate", "HCO3", SaltNature::Unknown},
    {"hydrogencarbonate", "", SaltNature::Unknown}, {"bisulfate", "HSO4", SaltNature::Unknown}});

// Weak bases by name; a word ending in "amine" is one too.
constexpr auto kBaseNames = std::to_array<std::string_view>({
    "ammonia", "pyridine", "aniline", "hydrazine", "hydroxylamine", "morphine", "codeine", "quinine",
    "nicotine", "piperidine", "caffeine", "urea", "imidazole"});

// Words of a constant, whose owner follows: "the Ka of benzoic acid", "Ka for acetic acid".
constexpr auto kConstantWords = std::to_array<std::string_view>({
    "ka", "kb", "pka", "pkb", "ka1", "ka2", "kb1", "constant", "constants"});

// Words that tell one kind of solute from another, when no named solute holds them.
constexpr auto kTellingWords = std::to_array<std::string_view>({
    "salt", "salts", "base", "bases", "basic", "conjugate", "hydroxide", "acid", "acids", "acidic", "buffer"});

constexpr auto kLogarithms = std::to_array<std::string_view>({"pka", "pkb", "poh", "pka1", "pka2", "pkw", "ph"});

Solute make_solute(SoluteClass kind, bool strong, int count, SaltNature nature, std::size_t first, std::size_t last,
                   std::string_view acid = {}) {
  Solute s;
  s.kind = kind;
  s.strong = strong;
  s.count = count;
  s.nature = nature;
  s.first = first;
  s.last = last;
  s.acid = acid;
  return s;
}

// Names of one acid written otherwise, to the name the tables use.
struct Synonym {
  std::string_view word;
  std::string_view same_as;
};
constexpr auto kSynonyms = std::to_array<Synonym>({
    {"ethanoic", "acetic"}, {"methanoic", "formic"}, {"propionic", "propanoic"}, {"butyric", "butanoic"},
    {"sulphuric", "sulfuric"}, {"sulphurous", "sulfurous"}, {"hydriodic", "hydroiodic"},
    {"ethanoate", "acetic"}, {"methanoate", "formic"}, {"propionate", "propanoic"}, {"butyrate", "butanoic"}});

std::string_view canonical(std::string_view word) {
  const auto it = std::find_if(kSynonyms.begin(), kSynonyms.end(), [&](const Synonym& x) { return x.word == word; });
  return it == kSynonyms.end() ? word : it->same_as;
}

bool word_at(const Tokens& tokens, std::size_t k) { return k < tokens.size() && tokens[k].kind == TokenKind::Word; }

// The written text of the tokens from `k` joined while no space parts them: "Ba(OH)2", and the
// index of the last token joined.
std::pair<std::string, std::size_t> glued(const Tokens& tokens, std::size_t k) {
  std::string text = tokens[k].written;
  std::size_t last = k;
  while (last + 1 < tokens.size() && !tokens[last + 1].after_space && tokens[last + 1].kind != TokenKind::List &&
         (tokens[last + 1].kind != TokenKind::Punct || tokens[last + 1].written == "(" ||
          tokens[last + 1].written == ")")) {
    ++last;
    text += tokens[last].written;
  }
  return {text, last};
}

const Anion* anion_by_formula(std::string_view formula) {
  while (!formula.empty() && text::is_ascii_digit(static_cast<char32_t>(formula.front()))) formula.remove_prefix(1);
  if (formula.starts_with("(") && formula.find(')') != std::string_view::npos) {
    const std::size_t close = formula.find(')');
    const std::string_view after = formula.substr(close + 1);
    if (!std::all_of(after.begin(), after.end(), [](char c) { return text::is_ascii_digit(static_cast<char32_t>(c)); }))
      return nullptr;
    formula = formula.substr(1, close - 1);
  }
  const auto it = std::find_if(kAnions.begin(), kAnions.end(),
                               [&](const Anion& a) { return !a.formula.empty() && a.formula == formula; });
  return it == kAnions.end() ? nullptr : &*it;
}

// A cation of charge 2 ("calcium acetate") gives two anions a formula unit.
int anions_per_cation(const Cation& cation) { return std::max(cation.hydroxides, 1); }

SaltNature salt_nature(const Cation& cation, const Anion& anion) {
  if (cation.symbol == "NH4") return anion.nature == SaltNature::Neutral ? SaltNature::Acidic : SaltNature::BothReact;
  return cation.hydroxides > 0 ? anion.nature : SaltNature::Unknown;
}

// A salt by formula: a cation's symbol before the anion ("NaF", "NH4Cl", "Ca(OCl)2") or after it
// ("CH3COONa").
std::optional<Solute> salt_formula(std::string_view written) {
  for (const Cation& c : kCations) {
    std::string_view rest = written;
    if (rest.starts_with("(NH4)") && c.symbol == "NH4") {
      rest.remove_prefix(5);
      while (!rest.empty() && text::is_ascii_digit(static_cast<char32_t>(rest.front()))) rest.remove_prefix(1);
    } else if (rest.starts_with(c.symbol)) {
      rest.remove_prefix(c.symbol.size());
      // "Na" must end its symbol: "NaF", not "N" of "NH3"; a following lower-case letter is another symbol.
      if (!rest.empty() && (rest.front() >= 'a' && rest.front() <= 'z')) continue;
    } else if (written.ends_with(c.symbol) && written.size() > c.symbol.size()) {
      rest = written.substr(0, written.size() - c.symbol.size());
    } else {
      continue;
    }
    if (const Anion* a = anion_by_formula(rest))
      return make_solute(SoluteClass::Salt, false, anions_per_cation(c), salt_nature(c, *a), 0, 0, a->acid);
  }
  return std::nullopt;
}

const Cation* cation_named(const Tokens& tokens, std::size_t k) {
  if (!word_at(tokens, k)) return nullptr;
  const auto it = std::find_if(kCations.begin(), kCations.end(), [&](const Cation& c) { return c.name == tokens[k].lower; });
  return it == kCations.end() ? nullptr : &*it;
}

const Anion* anion_named(const Tokens& tokens, std::size_t k) {
  if (!word_at(tokens, k)) return nullptr;
  const auto it = std::find_if(kAnions.begin(), kAnions.end(), [&](const Anion& a) { return a.name == tokens[k].lower; });
  return it == kAnions.end() ? nullptr : &*it;
}

// "the sodium salt of benzoic acid": the acid named after "salt of" is the salt's.
bool after_salt_of(const Tokens& tokens, std::size_t first) {
  std::size_t j = first;
  while (j > 0 && word_at(tokens, j - 1) && among(kArticles, tokens[j - 1].lower)) --j;
  return j >= 2 && is_word(tokens, j - 1, "of") && (is_word(tokens, j - 2, "salt") || is_word(tokens, j - 2, "salts"));
}

// "the Ka of benzoic acid", "Ka for acetic acid", "the dissociation constant of HF".
bool owns_a_constant(const Tokens& tokens, std::size_t first) {
  std::size_t j = first;
  while (j > 0 && word_at(tokens, j - 1) && among(kArticles, tokens[j - 1].lower)) --j;
  if (j == 0 || !(is_word(tokens, j - 1, "of") || is_word(tokens, j - 1, "for"))) return false;
  --j;
  while (j > 0 && word_at(tokens, j - 1) && among(kArticles, tokens[j - 1].lower)) --j;
  return j > 0 && word_at(tokens, j - 1) && among(kConstantWords, tokens[j - 1].lower);
}

std::optional<Solute> solute_at(const Tokens& tokens, std::size_t k) {
  const Token& t = tokens[k];
  if (t.kind != TokenKind::Word && t.written != "(") return std::nullopt;
  // "acetic acid"
  if (is_word(tokens, k + 1, "acid")) {
    const auto it = std::find_if(kAcidNames.begin(), kAcidNames.end(), [&](const NamedAcid& a) { return a.word == t.lower; });
    if (it != kAcidNames.end()) {
      Solute s = make_solute(SoluteClass::Acid, it->strong, it->protons, SaltNature::Unknown, k, k + 1);
      s.acid = canonical(it->word);
      return s;
    }
  }
  // "sodium hydroxide", "sodium benzoate"
  if (const Cation* c = cation_named(tokens, k)) {
    if (is_word(tokens, k + 1, "hydroxide"))
      return c->symbol == "NH4" ? make_solute(SoluteClass::Base, false, 1, SaltNature::Unknown, k, k + 1)
                                : make_solute(SoluteClass::Base, c->hydroxides > 0, std::max(c->hydroxides, 1), SaltNature::Unknown, k, k + 1);
    if (is_word(tokens, k + 1, "hydrogen") && is_word(tokens, k + 2, "carbonate"))
      return make_solute(SoluteClass::Salt, false, 1, SaltNature::Unknown, k, k + 2);
    if (const Anion* a = anion_named(tokens, k + 1)) {
      Solute s = make_solute(SoluteClass::Salt, false, anions_per_cation(*c), salt_nature(*c, *a), k, k + 1);
      s.acid = a->acid;
      return s;
    }
    // "potassium chloroacetate": an anion the table does not hold is still a salt's.
    const std::string_view next = word_at(tokens, k + 1) ? std::string_view(tokens[k + 1].lower) : std::string_view();
    if (next.size() > 4 && (next.ends_with("ate") || next.ends_with("ite") || next.ends_with("ide")))
      return make_solute(SoluteClass::Salt, false, anions_per_cation(*c),
                    c->symbol == "NH4" ? SaltNature::BothReact : SaltNature::Unknown, k, k + 1);
  }
  if (among(kBaseNames, t.lower) || (t.lower.size() > 5 && t.lower.ends_with("amine")) ||
      (t.lower.size() > 6 && t.lower.ends_with("amines")))
    return make_solute(SoluteClass::Base, false, 1, SaltNature::Unknown, k, k);
  // A formula, as written and glued ("Ba(OH)2"): it opens with a capital or a parenthesis.
  const char opening = t.written.empty() ? '\0' : t.written.front();
  if (!(opening >= 'A' && opening <= 'Z') && opening != '(') return std::nullopt;
  const std::pair<std::string, std::size_t> glue = glued(tokens, k);
  const std::string& written = glue.first;
  const std::size_t last = glue.second;
  const auto f = std::find_if(kFormulas.begin(), kFormulas.end(), [&](const Formula& x) { return x.written == written; });
  if (f != kFormulas.end()) {
    Solute s = make_solute(f->kind, f->strong, f->count, SaltNature::Unknown, k, last);
    s.acid = f->acid;
    return s;
  }
  if (std::optional<Solute> salt = salt_formula(written)) {
    salt->first = k;
    salt->last = last;
    return salt;
  }
  return std::nullopt;
}

// ---- what a capability takes, read from its name

struct Takes {
  std::string_view text;                 // "a strong monoprotic acid"
  bool (*accepts)(const Solute&) = nullptr;  // null: takes no named solute (an ion's concentration)
};

bool strong_monoprotic_acid(const Solute& s) { return s.kind == SoluteClass::Acid && s.strong && s.count == 1; }
bool weak_monoprotic_acid(const Solute& s) { return s.kind == SoluteClass::Acid && !s.strong && s.count == 1; }
bool diprotic_acid(const Solute& s) { return s.kind == SoluteClass::Acid && s.count == 2; }
bool strong_base(const Solute& s) { return s.kind == SoluteClass::Base && s.strong; }
bool basic_salt(const Solute& s) {
  return s.kind == SoluteClass::Salt && s.count == 1 && (s.nature == SaltNature::Basic || s.nature == SaltNature::Unknown);
}
bool weak_base(const Solute& s) { return (s.kind == SoluteClass::Base && !s.strong) || basic_salt(s); }
bool buffer_pair(const Solute& s) {
  return weak_monoprotic_acid(s) || (s.kind == SoluteClass::Base && !s.strong) ||
         (s.kind == SoluteClass::Salt && s.count == 1 && s.nature != SaltNature::Neutral && s.nature != SaltNature::BothReact);
}
bool strong_pair(const Solute& s) { return strong_monoprotic_acid(s) || (strong_base(s) && s.count == 1); }
bool weak_acid_strong_base(const Solute& s) { return weak_monoprotic_acid(s) || (strong_base(s) && s.count == 1); }

bool has(const std::vector<std::string>& words, std::string_view w) {
  return std::find(words.begin(), words.end(), w) != words.end();
}

// The word that stands before `w` in the name: "strong" of "strong acid".
bool said_before(const std::vector<std::string>& words, std::string_view adjective, std::string_view w) {
  for (std::size_t k = 1; k < words.size(); ++k)
    if (words[k] == w && (words[k - 1] == adjective || (k >= 2 && words[k - 2] == adjective))) return true;
  return false;
}

std::optional<Takes> takes_of(std::string_view name) {
  std::vector<std::string> words;
  for (const Token& t : tokenize_text(name))
    if (t.kind == TokenKind::Word) words.push_back(t.lower);
  const auto from_the = [&](std::string_view w) {
    for (std::size_t k = 2; k < words.size(); ++k)
      if (words[k] == w && words[k - 1] == "the" && words[k - 2] == "from") return true;
    return false;
  };
  if (from_the("hydronium")) return Takes{"the hydronium ion concentration", nullptr};
  if (from_the("hydroxide")) return Takes{"the hydroxide ion concentration", nullptr};
  if (has(words, "titration")) {
    if (said_before(words, "weak", "acid")) return Takes{"a weak acid and a strong base", weak_acid_strong_base};
    if (said_before(words, "strong", "acid")) return Takes{"a strong acid and a strong base", strong_pair};
    return std::nullopt;
  }
  if (has(words, "buffer")) return Takes{"a weak acid and its salt", buffer_pair};
  if (has(words, "salt")) return Takes{"a salt of a weak acid", basic_salt};
  if (has(words, "acid")) {
    if (said_before(words, "strong", "acid")) return Takes{"a strong monoprotic acid", strong_monoprotic_acid};
    if (said_before(words, "diprotic", "acid")) return Takes{"a diprotic acid", diprotic_acid};
    if (said_before(words, "weak", "acid")) return Takes{"a weak acid", weak_monoprotic_acid};
    return std::nullopt;
  }
  if (has(words, "base")) {
    if (said_before(words, "strong", "base")) return Takes{"a strong base", strong_base};
    if (said_before(words, "weak", "base")) return Takes{"a weak base", weak_base};
  }
  return std::nullopt;
}

std::string described(const Solute& s) {
  switch (s.kind) {
    case SoluteClass::Acid:
      if (s.count == 2) return s.strong ? "a strong diprotic acid" : "a diprotic acid";
      if (s.count == 3) return "a triprotic acid";
      return s.strong ? "a strong acid" : "a weak acid";
    case SoluteClass::Base:
      if (s.strong && s.count == 2) return "a strong base of two hydroxide ions";
      return s.strong ? "a strong base" : "a weak base";
    case SoluteClass::Salt:
      if (s.count == 2) return "a salt of two anions to a cation";
      if (s.nature == SaltNature::BothReact) return "a salt whose two ions both react with water";
      return s.nature == SaltNature::Acidic ? "an acidic salt" : s.nature == SaltNature::Neutral ? "a neutral salt" : "a salt";
  }
  return "a solute";
}

}  // namespace

std::vector<Solute> named_solutes(const Tokens& tokens) {
  std::vector<Solute> found;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    std::optional<Solute> s = solute_at(tokens, k);
    if (!s) continue;
    if (s->kind == SoluteClass::Acid && after_salt_of(tokens, s->first)) {
      // The salt's cation stands before "salt of": "the sodium salt of benzoic acid".
      s->kind = SoluteClass::Salt;
      s->nature = s->strong ? SaltNature::Neutral : SaltNature::Basic;
      // The cation named before "salt of" sets how many anions a formula unit holds.
      std::size_t j = s->first;
      while (j > 0 && !is_word(tokens, j, "salt")) --j;
      if (j > 0)
        if (const Cation* c = cation_named(tokens, j - 1)) s->count = anions_per_cation(*c);
    }
    s->owns_constant = owns_a_constant(tokens, s->first);
    k = s->last;
    found.push_back(*s);
  }
  return found;
}

std::vector<std::string_view> solute_words(const Solute& s) {
  switch (s.kind) {
    case SoluteClass::Acid:
      if (s.count == 1) return {s.strong ? "strong" : "weak", "monoprotic", "acid"};
      return {s.strong ? "strong" : "weak", s.count == 2 ? "diprotic" : "triprotic", "acid"};
    case SoluteClass::Base: return {s.strong ? "strong" : "weak", "base"};
    case SoluteClass::Salt: return {"salt"};
  }
  return {};
}

std::optional<SoluteDoubt> solute_doubt(const Tokens& tokens, std::string_view capability_name, const WordSet& own) {
  const std::optional<Takes> takes = takes_of(capability_name);
  if (!takes) return std::nullopt;
  const std::vector<Solute> solutes = named_solutes(tokens);
  std::vector<bool> named(tokens.size(), false);
  for (const Solute& s : solutes) {
    for (std::size_t k = s.first; k <= s.last && k < tokens.size(); ++k) named[k] = true;
    if (s.owns_constant) continue;
    if (!takes->accepts || !takes->accepts(s))
      return SoluteDoubt{"the question names '" + quoted_tokens(tokens, s.first, s.last) + "', " + described(s) +
                             ", and this capability takes " + std::string(takes->text),
                         true};
  }
  // "Ka of CH3COOH is 1.8e-5. What is the pH of 0.35 M hypobromous acid?": the constant is another
  // substance's.
  for (const Solute& owner : solutes) {
    if (!owner.owns_constant || owner.acid.empty()) continue;
    for (const Solute& s : solutes)
      if (!s.owns_constant && !s.acid.empty() && s.acid != owner.acid)
        return SoluteDoubt{"the question gives a constant of '" + quoted_tokens(tokens, owner.first, owner.last) +
                               "', not of '" + quoted_tokens(tokens, s.first, s.last) + "'",
                           true};
  }
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (named[k] || !word_at(tokens, k) || !among(kTellingWords, tokens[k].lower)) continue;
    if (own.contains(normalize_token(tokens[k].lower))) continue;
    // "the sodium salt of benzoic acid" is a named salt.
    if ((tokens[k].lower == "salt" || tokens[k].lower == "salts") && k + 1 < named.size() && is_word(tokens, k + 1, "of") &&
        k + 2 < named.size() && (named[k + 2] || (k + 3 < named.size() && named[k + 3])))
      continue;
    return SoluteDoubt{"the question says '" + tokens[k].written + "', which this capability does not take", false};
  }
  return std::nullopt;
}

bool names_a_logarithm(const Tokens& tokens, std::size_t k) {
  return word_at(tokens, k) && among(kLogarithms, tokens[k].lower);
}

}  // namespace qv::ask
