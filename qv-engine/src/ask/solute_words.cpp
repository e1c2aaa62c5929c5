// The acids, bases and salts a question names, by name or formula, and the kind of solute each
// capability of acids and bases takes, read from its name (solute_words_internal.hpp).
#include "ask/solute_words_internal.hpp"

#include <algorithm>
#include <array>

#include "ask/question_words_internal.hpp"
#include "ask/relative_numbers_internal.hpp"
#include "ask/stated_values_internal.hpp"
#include "ask/word_tables_internal.hpp"
#include "chars_internal.hpp"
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
    {"hyponitrous", false, 2}, {"orthoperiodic", false, 2}, {"malic", false, 2}, {"fumaric", false, 2},
    {"glutaric", false, 2},    {"pimelic", false, 2},    {"suberic", false, 2},   {"azelaic", false, 2},
    {"sebacic", false, 2},     {"glutamic", false, 2},   {"aspartic", false, 2},  {"itaconic", false, 2},
    {"mesaconic", false, 2},   {"citraconic", false, 2}, {"isocitric", false, 3}, {"pyrophosphoric", false, 4},
    {"phosphoric", false, 3},  {"citric", false, 3},     {"arsenic", false, 3},
    // Weak monoprotic acids a question may name with their constant.
    {"acetylsalicylic", false, 1}, {"salicylic", false, 1}, {"trichloroacetic", false, 1},
    {"dichloroacetic", false, 1}, {"trifluoroacetic", false, 1}, {"fluoroacetic", false, 1},
    {"bromoacetic", false, 1},  {"iodoacetic", false, 1},  {"glycolic", false, 1},   {"pyruvic", false, 1},
    {"mandelic", false, 1},    {"phenylacetic", false, 1}, {"acrylic", false, 1},  {"hippuric", false, 1},
    {"valeric", false, 1},     {"pentanoic", false, 1},  {"hexanoic", false, 1},  {"cinnamic", false, 1},
    {"hypophosphorous", false, 1},
    // Strong monoprotic acids besides the six every textbook names.
    {"permanganic", true, 1},  {"perbromic", true, 1},   {"fluorosulfuric", true, 1}, {"triflic", true, 1},
    {"trifluoromethanesulfonic", true, 1}, {"fluoroboric", true, 1}, {"tetrafluoroboric", true, 1},
    {"hexafluorophosphoric", true, 1}});

struct Formula {
  std::string_view written;
  SoluteClass kind;
  bool strong;
  int count;
  std::string_view name = {};  // the acid's name before "acid" ("acetic"), or the base's name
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
    {"HC3H5O3", SoluteClass::Acid, false, 1, "lactic"},   {"ClCH2COOH", SoluteClass::Acid, false, 1, "chloroacetic"},
    {"CH2ClCOOH", SoluteClass::Acid, false, 1, "chloroacetic"}, {"ClCH2CO2H", SoluteClass::Acid, false, 1, "chloroacetic"},
    {"CCl3COOH", SoluteClass::Acid, false, 1, "trichloroacetic"}, {"CHCl2COOH", SoluteClass::Acid, false, 1, "dichloroacetic"},
    {"CF3COOH", SoluteClass::Acid, false, 1, "trifluoroacetic"}, {"HC9H7O4", SoluteClass::Acid, false, 1, "acetylsalicylic"},
    {"HIO3", SoluteClass::Acid, false, 1, "iodic"},       {"H3PO2", SoluteClass::Acid, false, 1, "hypophosphorous"},
    {"H2C3H2O4", SoluteClass::Acid, false, 2, "malonic"}, {"H2C4H4O4", SoluteClass::Acid, false, 2, "succinic"},
    {"H2C4H4O6", SoluteClass::Acid, false, 2, "tartaric"}, {"H2C8H4O4", SoluteClass::Acid, false, 2, "phthalic"},
    {"H2SeO3", SoluteClass::Acid, false, 2, "selenous"},  {"H2CrO4", SoluteClass::Acid, false, 2, "chromic"},
    {"HMnO4", SoluteClass::Acid, true, 1, "permanganic"},  {"HBrO4", SoluteClass::Acid, true, 1, "perbromic"},
    {"HSO3F", SoluteClass::Acid, true, 1, "fluorosulfuric"}, {"CF3SO3H", SoluteClass::Acid, true, 1, "triflic"},
    {"HBF4", SoluteClass::Acid, true, 1, "fluoroboric"},   {"HPF6", SoluteClass::Acid, true, 1, "hexafluorophosphoric"},   {"H3BO3", SoluteClass::Acid, false, 1, "boric"},
    {"H2CO3", SoluteClass::Acid, false, 2, "carbonic"},     {"H2C2O4", SoluteClass::Acid, false, 2, "oxalic"},
    {"H2SO3", SoluteClass::Acid, false, 2, "sulfurous"},     {"H2S", SoluteClass::Acid, false, 2, "hydrosulfuric"},
    {"H2C6H6O6", SoluteClass::Acid, false, 2, "ascorbic"},  {"H3PO4", SoluteClass::Acid, false, 3, "phosphoric"},
    {"H3C6H5O7", SoluteClass::Acid, false, 3, "citric"},  {"NaOH", SoluteClass::Base, true, 1, "sodium hydroxide"},
    {"KOH", SoluteClass::Base, true, 1, "potassium hydroxide"},        {"LiOH", SoluteClass::Base, true, 1, "lithium hydroxide"},
    {"RbOH", SoluteClass::Base, true, 1, "rubidium hydroxide"},       {"CsOH", SoluteClass::Base, true, 1, "cesium hydroxide"},
    {"Ca(OH)2", SoluteClass::Base, true, 2, "calcium hydroxide"},    {"Sr(OH)2", SoluteClass::Base, true, 2, "strontium hydroxide"},
    {"Ba(OH)2", SoluteClass::Base, true, 2, "barium hydroxide"},    {"Mg(OH)2", SoluteClass::Unknown, false, 2, "magnesium hydroxide"},
    {"NH3", SoluteClass::Base, false, 1, "ammonia"},       {"NH4OH", SoluteClass::Base, false, 1, "ammonia"},
    {"CH3NH2", SoluteClass::Base, false, 1, "methylamine"},    {"C2H5NH2", SoluteClass::Base, false, 1, "ethylamine"},
    {"(CH3)2NH", SoluteClass::Base, false, 1, "dimethylamine"},  {"(CH3)3N", SoluteClass::Base, false, 1, "trimethylamine"},
    {"C5H5N", SoluteClass::Base, false, 1, "pyridine"},     {"C6H5NH2", SoluteClass::Base, false, 1, "aniline"},
    {"C5H10NH", SoluteClass::Base, false, 1, "piperidine"}, {"C5H11N", SoluteClass::Base, false, 1, "piperidine"},
    {"(C2H5)3N", SoluteClass::Base, false, 1, "triethylamine"}, {"(C2H5)2NH", SoluteClass::Base, false, 1, "diethylamine"},
    {"N2H4", SoluteClass::Base, false, 1, "hydrazine"},      {"NH2OH", SoluteClass::Base, false, 1, "hydroxylamine"}});

struct Cation {
  std::string_view name;
  std::string_view symbol;
  int hydroxides;  // of its hydroxide, a strong base; 0 for ammonium, -1 for a metal ion that is itself an acid
};

// The cations of strong bases and ammonium, whose salts a capability may take, and metal ions
// whose hydrated ion is an acid, whose salts none takes. A cation not here is unknown.
constexpr auto kCations = std::to_array<Cation>({
    {"sodium", "Na", 1},      {"potassium", "K", 1},    {"lithium", "Li", 1},    {"rubidium", "Rb", 1},
    {"cesium", "Cs", 1},      {"caesium", "Cs", 1},     {"calcium", "Ca", 2},    {"strontium", "Sr", 2},
    {"barium", "Ba", 2},      {"magnesium", "Mg", 2},   {"ammonium", "NH4", 0},  {"silver", "Ag", -1},
    {"zinc", "Zn", -1},       {"aluminum", "Al", -1},   {"aluminium", "Al", -1}, {"iron", "Fe", -1},
    {"ferric", "Fe", -1},     {"ferrous", "Fe", -1},    {"copper", "Cu", -1},    {"cupric", "Cu", -1},
    {"cuprous", "Cu", -1},    {"lead", "Pb", -1},       {"plumbous", "Pb", -1},  {"nickel", "Ni", -1},
    {"cobalt", "Co", -1},     {"chromium", "Cr", -1},   {"chromic", "Cr", -1},   {"manganese", "Mn", -1},
    {"tin", "Sn", -1},        {"stannous", "Sn", -1},   {"stannic", "Sn", -1},   {"mercury", "Hg", -1},
    {"mercuric", "Hg", -1},   {"mercurous", "Hg", -1},  {"cadmium", "Cd", -1},   {"beryllium", "Be", -1},
    {"gallium", "Ga", -1},    {"indium", "In", -1},     {"thallium", "Tl", -1},  {"bismuth", "Bi", -1},
    {"titanium", "Ti", -1},   {"vanadium", "V", -1},    {"gold", "Au", -1},      {"platinum", "Pt", -1},
    {"palladium", "Pd", -1},  {"scandium", "Sc", -1},   {"yttrium", "Y", -1},    {"lanthanum", "La", -1},
    {"cerium", "Ce", -1},     {"uranium", "U", -1},     {"zirconium", "Zr", -1}, {"antimony", "Sb", -1}});

struct Anion {
  std::string_view name;
  std::string_view formula;  // as written after the cation ("CH3COO"), or empty
  SaltNature nature;         // of its salt with a cation of a strong base
  std::string_view acid = {};  // the name of its acid
  // Of the anion of a polyprotic acid: the constant of its own conjugate acid ("ka2" of carbonic
  // acid for carbonate, whose conjugate acid is HCO3-); empty where no such constant is read.
  std::string_view own_constant = {};
};

// Anions of weak monoprotic acids make basic salts; those of strong acids neutral ones. The anions
// of polyprotic acids and the hydrogen anions are named so that their doubt says what they are.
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
    {"chlorite", "ClO2", SaltNature::Basic, "chlorous"},       {"chloroacetate", "", SaltNature::Basic, "chloroacetic"},
    {"iodate", "IO3", SaltNature::Basic, "iodic"},            {"trichloroacetate", "", SaltNature::Basic, "trichloroacetic"},
    {"dichloroacetate", "", SaltNature::Basic, "dichloroacetic"}, {"trifluoroacetate", "", SaltNature::Basic, "trifluoroacetic"},
    {"acetylsalicylate", "", SaltNature::Basic, "acetylsalicylic"}, {"salicylate", "", SaltNature::Basic, "salicylic"},
    {"hypophosphite", "H2PO2", SaltNature::Basic, "hypophosphorous"}, {"glycolate", "", SaltNature::Basic, "glycolic"},
    {"pyruvate", "", SaltNature::Basic, "pyruvic"},      {"phenoxide", "C6H5O", SaltNature::Basic, "phenol"},
    {"carbonate", "CO3", SaltNature::Polyprotic, "carbonic", "ka2"},
    {"phosphate", "PO4", SaltNature::Polyprotic, "phosphoric", "ka3"},
    {"sulfide", "S", SaltNature::Polyprotic, "hydrosulfuric", "ka2"},
    {"sulphide", "", SaltNature::Polyprotic, "hydrosulfuric", "ka2"},
    {"oxalate", "C2O4", SaltNature::Polyprotic, "oxalic", "ka2"},
    {"sulfite", "SO3", SaltNature::Polyprotic, "sulfurous", "ka2"},
    {"sulphite", "", SaltNature::Polyprotic, "sulfurous", "ka2"},
    {"citrate", "", SaltNature::Polyprotic, "citric"},        {"tartrate", "", SaltNature::Polyprotic, "tartaric"},
    {"malonate", "", SaltNature::Polyprotic, "malonic"},      {"phthalate", "", SaltNature::Polyprotic, "phthalic"},
    {"succinate", "", SaltNature::Polyprotic, "succinic"},    {"maleate", "", SaltNature::Polyprotic, "maleic"},
    {"ascorbate", "", SaltNature::Polyprotic, "ascorbic"},    {"chromate", "CrO4", SaltNature::Polyprotic, "chromic"},
    {"arsenate", "AsO4", SaltNature::Polyprotic, "arsenic"},  {"selenite", "SeO3", SaltNature::Polyprotic, "selenous"},
    {"chloride", "Cl", SaltNature::Neutral, "hydrochloric"},
    {"bromide", "Br", SaltNature::Neutral, "hydrobromic"},        {"iodide", "I", SaltNature::Neutral, "hydroiodic"},
    {"nitrate", "NO3", SaltNature::Neutral, "nitric"},       {"perchlorate", "ClO4", SaltNature::Neutral, "perchloric"},
    {"chlorate", "ClO3", SaltNature::Neutral, "chloric"},     {"sulfate", "SO4", SaltNature::Neutral},
    {"sulphate", "", SaltNature::Neutral},
    {"bicarbonate", "HCO3", SaltNature::HydrogenAnion, "carbonic"}, {"hydrogencarbonate", "", SaltNature::HydrogenAnion, "carbonic"},
    {"bisulfate", "HSO4", SaltNature::HydrogenAnion, "sulfuric"},   {"bisulphate", "", SaltNature::HydrogenAnion, "sulfuric"},
    {"bisulfite", "HSO3", SaltNature::HydrogenAnion, "sulfurous"},  {"bisulphite", "", SaltNature::HydrogenAnion, "sulfurous"},
    {"hydrosulfide", "HS", SaltNature::HydrogenAnion, "hydrosulfuric"}, {"bisulfide", "", SaltNature::HydrogenAnion, "hydrosulfuric"},
    {"biphthalate", "", SaltNature::HydrogenAnion, "phthalic"},     {"bioxalate", "HC2O4", SaltNature::HydrogenAnion, "oxalic"},
    {"", "H2PO4", SaltNature::HydrogenAnion, "phosphoric"},         {"", "HPO4", SaltNature::HydrogenAnion, "phosphoric"}});

// Weak bases by name; a word ending in "amine" is one too.
constexpr auto kBaseNames = std::to_array<std::string_view>({
    "ammonia", "pyridine", "aniline", "hydrazine", "hydroxylamine", "morphine", "codeine", "quinine",
    "nicotine", "piperidine", "caffeine", "urea", "imidazole"});

// Words of a constant, whose owner follows: "the Ka of benzoic acid", "Ka for acetic acid".
constexpr auto kConstantWords = std::to_array<std::string_view>({
    "ka", "kb", "pka", "pkb", "ka1", "ka2", "ka3", "kb1", "kb2", "pka1", "pka2", "pka3", "constant", "constants"});

// Words after "Ka of" that name no substance of their own: "the Ka of the acid", "Kb for this base".
constexpr auto kGenericOwners = std::to_array<std::string_view>({
    "acid", "acids", "base", "bases", "weak", "strong", "monoprotic", "diprotic", "triprotic", "polyprotic",
    "conjugate", "salt", "solute", "compound", "substance", "it", "this", "that", "these", "those", "unknown",
    "hypothetical", "solution", "same", "given", "first", "second", "third", "dissociation", "ionization", "ionisation", "reaction", "equilibrium",
    "organic", "carboxylic", "generic", "parent", "corresponding", "about", "approximately", "roughly", "around",
    "only", "just", "exactly", "nearly", "some", "each", "both", "his", "her", "our", "ion", "anion", "cation",
    "proton", "protonation", "deprotonation", "hydrolysis", "process", "step", "value"});

// Letters that stand for an acid or a base in general: "Ka of HX". They name the question's solute
// only where the question calls it so ("a 0.10 M solution of HX"); beside a named acid they are
// another one.
constexpr auto kPlaceholderOwners = std::to_array<std::string_view>({
    "ha", "hx", "hb", "hy", "hz", "hin", "boh", "b", "a", "bh"});

// Letters that stand for an acid or a base in general, written as formulas: each is a species of its
// own, the question's solute only where the question calls it so, and a weak monoprotic acid (or a
// weak base) only where its own constant is written with it.
struct GenericSpecies {
  std::string_view written;
  SoluteClass kind;
  int count;
};
constexpr auto kGenericSpecies = std::to_array<GenericSpecies>({
    {"HA", SoluteClass::Acid, 1},  {"HB", SoluteClass::Acid, 1},  {"HX", SoluteClass::Acid, 1},
    {"HY", SoluteClass::Acid, 1},  {"HZ", SoluteClass::Acid, 1},  {"HQ", SoluteClass::Acid, 1},
    {"HIn", SoluteClass::Acid, 1}, {"HBz", SoluteClass::Acid, 1}, {"HR", SoluteClass::Acid, 1},
    {"BH+", SoluteClass::Acid, 1}, {"H2A", SoluteClass::Acid, 2}, {"H2X", SoluteClass::Acid, 2},
    {"H2B", SoluteClass::Acid, 2}, {"H2Y", SoluteClass::Acid, 2}, {"H3A", SoluteClass::Acid, 3},
    {"BOH", SoluteClass::Base, 1}});

// The letters of a generic acid's anion: "A" of HA, "X" of HX. Its salt is written with the cation
// of a strong base before them ("NaA", "KX", "LiA"), its anion with the charge after ("A-", "X-").
constexpr auto kGenericAnions = std::to_array<std::string_view>({"A", "B", "X", "Y", "Z", "Q", "In", "Bz", "R"});
constexpr auto kGenericSaltCations = std::to_array<std::string_view>({"Na", "K", "Li", "Rb", "Cs"});

// Words that make an owner another substance than the solute, before a word of a substance: "a
// second acid", "another weak base", "the other acid" (not "the second dissociation").
constexpr auto kOtherOwners = std::to_array<std::string_view>({
    "another", "other", "second", "third", "different", "related", "similar", "second-", "unrelated"});
constexpr auto kSubstanceNouns = std::to_array<std::string_view>({
    "acid", "acids", "base", "bases", "compound", "substance", "solute", "species", "salt"});

// Where a solution of the solute itself is: "the acid in the solution", "the acid in this flask".
constexpr auto kOwnVessels = std::to_array<std::string_view>({
    "solution", "sample", "flask", "beaker", "container", "mixture", "water"});

// Words that end an owner's name: "the Ka of quinoline is ...", "Kb for X at 25 °C".
constexpr auto kOwnerEnds = std::to_array<std::string_view>({
    "is", "are", "was", "be", "equals", "at", "in", "and", "or", "as", "to", "has", "of", "for", "with", "which",
    "that", "was", "were", "being", "given", "taken", "use", "using"});

// Words before "acid" that say what kind of acid it is, not which: "a weak acid", "an organic acid".
constexpr auto kAcidKindWords = std::to_array<std::string_view>({
    "organic", "inorganic", "carboxylic", "monoprotic", "diprotic", "triprotic", "polyprotic", "generic",
    "hypothetical", "mineral", "amphiprotic", "aromatic", "aliphatic", "dicarboxylic", "tricarboxylic",
    "lewis", "bronsted", "arrhenius", "specific", "basic", "acidic"});

// Words that tell one kind of solute from another, when no named solute holds them.
constexpr auto kTellingWords = std::to_array<std::string_view>({
    "salt", "salts", "base", "bases", "basic", "conjugate", "hydroxide", "acid", "acids", "acidic", "buffer"});
// Words of a capability's name that say which kind of solute it takes ("pH of a weak acid", "pH from
// the hydronium concentration").
constexpr auto kSoluteKindWords = std::to_array<std::string_view>({
    "salt", "base", "conjugate", "hydroxide", "hydronium", "acid", "buffer", "strong", "weak", "monoprotic",
    "diprotic"});

constexpr auto kLogarithms = std::to_array<std::string_view>({"pka", "pkb", "poh", "pka1", "pka2", "pkw", "ph"});

// The elements' symbols, to tell a formula the tables lack ("NaHS", "HIO4") from other words.
constexpr auto kElementSymbols = std::to_array<std::string_view>({
    "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si", "P",  "S",  "Cl", "Ar",
    "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn", "Ga", "Ge", "As", "Se", "Br", "Kr",
    "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh", "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",  "Xe",
    "Cs", "Ba", "La", "Ce", "Pr", "Nd", "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu", "Hf",
    "Ta", "W",  "Re", "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At", "Rn", "Fr", "Ra", "Ac", "Th",
    "Pa", "U",  "Np", "Pu", "Am", "Cm", "Bk", "Cf", "Es", "Fm", "Md", "No", "Lr", "Rf", "Db", "Sg", "Bh", "Hs",
    "Mt", "Ds", "Rg", "Cn", "Nh", "Fl", "Mc", "Lv", "Ts", "Og"});

// Formulas of the solvent and of its ions, which name no solute; "NaN" is no formula.
constexpr auto kNoSolute = std::to_array<std::string_view>({"H2O", "H3O", "OH", "D2O", "NaN"});

// What a text written in element symbols, counts and parentheses holds; none where it holds anything
// else.
struct SymbolsWritten {
  int symbols = 0;
  bool digits = false;
  bool marked = false;  // a digit, a parenthesis or a symbol of two letters
};

std::optional<SymbolsWritten> symbols_written(std::string_view text) {
  SymbolsWritten n;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if ((c >= '0' && c <= '9') || c == '(' || c == ')') {
      n.digits = n.digits || (c >= '0' && c <= '9');
      n.marked = true;
      ++i;
      continue;
    }
    if (!(c >= 'A' && c <= 'Z')) return std::nullopt;
    const bool two = i + 1 < text.size() && text[i + 1] >= 'a' && text[i + 1] <= 'z';
    const std::string_view symbol = text.substr(i, two ? 2 : 1);
    if (!among(kElementSymbols, symbol)) return std::nullopt;
    n.marked = n.marked || two;
    ++n.symbols;
    i += symbol.size();
  }
  return n;
}

// Whether `text` is written as a formula: element symbols with counts and parentheses, at least two
// symbols, and a digit, a small letter or a parenthesis (so that "IN" or "NO" in capitals is none,
// nor a roman numeral).
bool written_as_formula(std::string_view text, bool marked_only = true) {
  // "(III)" is a charge in roman numerals.
  if (text.find_first_not_of("IVX()") == std::string_view::npos) return false;
  const std::optional<SymbolsWritten> n = symbols_written(text);
  return n && n->symbols >= 2 && (n->marked || !marked_only);
}

// "NaOBz", "EtCOONa", "KOAc": the symbol of a cation the tables know, then or after a capital,
// a digit or a parenthesis, and the rest at least two characters with a capital and a small letter,
// a digit or a parenthesis ("K2" is a constant's symbol, "Ka" a constant, "FLASK" a word).
bool abbreviated_salt(std::string_view text) {
  constexpr auto symbols = std::to_array<std::string_view>({"Na", "K", "Li", "Rb", "Cs", "Ca", "Sr", "Ba", "Mg", "NH4"});
  const auto capital = [](char c) { return c >= 'A' && c <= 'Z'; };
  const auto opens = [&](char c) { return capital(c) || (c >= '0' && c <= '9') || c == '(' || c == ')'; };
  const auto formula_like = [&](std::string_view rest) {
    return rest.size() >= 2 && std::any_of(rest.begin(), rest.end(), capital) &&
           std::any_of(rest.begin(), rest.end(), [&](char c) { return !capital(c); });
  };
  for (std::string_view symbol : symbols) {
    if (text.starts_with(symbol) && text.size() > symbol.size() && opens(text[symbol.size()]) &&
        formula_like(text.substr(symbol.size())))
      return true;
    if (text.ends_with(symbol) && text.size() > symbol.size() + 2 && opens(text[text.size() - symbol.size() - 1]) &&
        formula_like(text.substr(0, text.size() - symbol.size())))
      return true;
  }
  return false;
}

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
  s.species = acid;
  return s;
}

// The ammonium ion, the weak acid whose constant a base buffer of ammonia takes.
Solute ammonium_ion(std::size_t first, std::size_t last) {
  return make_solute(SoluteClass::Acid, false, 1, SaltNature::Unknown, first, last, "ammonia");
}

// Names of one acid written otherwise, to the name the tables use.
struct Synonym {
  std::string_view word;
  std::string_view same_as;
};
constexpr auto kSynonyms = std::to_array<Synonym>({
    {"ethanoic", "acetic"}, {"methanoic", "formic"}, {"propionic", "propanoic"}, {"butyric", "butanoic"},
    {"sulphuric", "sulfuric"}, {"sulphurous", "sulfurous"}, {"hydriodic", "hydroiodic"},
    {"ethanoate", "acetic"}, {"methanoate", "formic"}, {"propionate", "propanoic"}, {"butyrate", "butanoic"},
    {"caesium", "cesium"}, {"aluminium", "aluminum"}});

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

// The formula before the dot of a hydrate ("CuSO4" of "CuSO4·5H2O"), as the tokens keep that dot.
constexpr auto kHydrateDots = std::to_array<std::string_view>({"\u00B7", "\u22C5"});

std::optional<std::string_view> before_hydrate_dot(std::string_view formula) {
  for (std::string_view dot : kHydrateDots)
    if (const std::size_t at = formula.find(dot); at != std::string_view::npos && at > 0) return formula.substr(0, at);
  return std::nullopt;
}

// "·5H2O", "·H2O": water and only water after the dot.
bool water_of_crystallization(std::string_view part) {
  for (std::string_view dot : kHydrateDots)
    if (part.starts_with(dot)) part.remove_prefix(dot.size());
  while (!part.empty() && text::is_ascii_digit(static_cast<char32_t>(part.front()))) part.remove_prefix(1);
  return part == "H2O";
}

bool all_digits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return text::is_ascii_digit(static_cast<char32_t>(c)); });
}

// The anion written after its cation: "F", "2CO3" (the count of cations before it), "(NO3)2", "Cl3".
const Anion* anion_by_formula(std::string_view formula) {
  while (!formula.empty() && text::is_ascii_digit(static_cast<char32_t>(formula.front()))) formula.remove_prefix(1);
  if (formula.starts_with("(") && formula.find(')') != std::string_view::npos) {
    const std::size_t close = formula.find(')');
    if (!all_digits(formula.substr(close + 1))) return nullptr;
    formula = formula.substr(1, close - 1);
  }
  const auto find = [](std::string_view f) {
    const auto it = std::find_if(kAnions.begin(), kAnions.end(), [&](const Anion& a) { return !a.formula.empty() && a.formula == f; });
    return it == kAnions.end() ? nullptr : &*it;
  };
  if (const Anion* a = find(formula)) return a;
  // "AlCl3": a count after a one-atom anion.
  std::size_t end = formula.size();
  while (end > 0 && text::is_ascii_digit(static_cast<char32_t>(formula[end - 1]))) --end;
  if (end < formula.size() && end > 0 && end <= 2) return find(formula.substr(0, end));
  return nullptr;
}

// A cation of charge 2 ("calcium acetate") gives two anions a formula unit.
int anions_per_cation(const Cation& cation) { return std::max(cation.hydroxides, 1); }

SaltNature salt_nature(const Cation& cation, const Anion& anion) {
  if (cation.hydroxides < 0) return SaltNature::AcidicCation;
  // The ammonium ion is an acid: with any anion but a strong acid's, both ions react.
  if (cation.symbol == "NH4") return anion.nature == SaltNature::Neutral ? SaltNature::Acidic : SaltNature::BothReact;
  return anion.nature;
}

// Anions of charge 2 or 3, each of which takes as many ammonium ions: "(NH4)2SO4", "ammonium
// phosphate".
int ammonium_per_anion(const Anion& a) {
  static constexpr auto kTwice = std::to_array<std::string_view>({"SO4", "CO3", "C2O4", "SO3", "CrO4", "HPO4", "S"});
  static constexpr auto kThrice = std::to_array<std::string_view>({"PO4", "AsO4", "C6H5O7"});
  if (among(kThrice, a.formula)) return 3;
  return among(kTwice, a.formula) ? 2 : 1;
}

Solute salt_of(const Cation& c, const Anion& a, std::size_t first, std::size_t last) {
  Solute s = make_solute(SoluteClass::Salt, false, anions_per_cation(c), salt_nature(c, a), first, last, a.acid);
  s.constant = a.own_constant;  // kept on the salt: the constant that would be its own
  if (c.symbol == "NH4") {
    s.species = "ammonia";  // the ammonium ion is ammonia's conjugate acid
    s.cations = ammonium_per_anion(a);
  }
  return s;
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
    if (const Anion* a = anion_by_formula(rest)) return salt_of(c, *a, 0, 0);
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
  const auto it = std::find_if(kAnions.begin(), kAnions.end(),
                               [&](const Anion& a) { return !a.name.empty() && a.name == tokens[k].lower; });
  return it == kAnions.end() ? nullptr : &*it;
}

// A word that may name an anion the tables lack: "permanganate", "thiosulfate", "hypophosphite".
bool anion_like(const Tokens& tokens, std::size_t k) {
  if (!word_at(tokens, k)) return false;
  const std::string_view w = tokens[k].lower;
  return w.size() > 4 && (w.ends_with("ate") || w.ends_with("ite") || w.ends_with("ide"));
}

// The tokens after a cation's name that give its charge: "iron(III)", "copper (II)".
std::size_t after_charge(const Tokens& tokens, std::size_t k) {
  if (k < tokens.size() && tokens[k].written == "(" && k + 2 < tokens.size() && tokens[k + 2].written == ")") {
    const std::string_view roman = tokens[k + 1].lower;
    if (!roman.empty() && roman.find_first_not_of("iv") == std::string_view::npos) return k + 3;
  }
  return k;
}

// "the sodium salt of benzoic acid", "the sodium salt of acid HZ": the acid named after "salt of" is
// the salt's.
bool after_salt_of(const Tokens& tokens, std::size_t first) {
  static constexpr auto kAcidWords = std::to_array<std::string_view>({"acid", "weak", "monoprotic"});
  std::size_t j = first;
  while (j > 0 && word_at(tokens, j - 1) && (among(kArticles, tokens[j - 1].lower) || among(kAcidWords, tokens[j - 1].lower)))
    --j;
  return j >= 2 && is_word(tokens, j - 1, "of") && (is_word(tokens, j - 2, "salt") || is_word(tokens, j - 2, "salts"));
}

// The word of the constant whose owner starts at `first`: "ka" of "the Ka of benzoic acid", "ka2"
// of "Ka2 for carbonic acid"; empty when the words before name no constant.
std::string constant_owned_at(const Tokens& tokens, std::size_t first) {
  std::size_t j = first;
  while (j > 0 && word_among(tokens, j - 1, kArticles)) --j;
  if (j == 0 || !(is_word(tokens, j - 1, "of") || is_word(tokens, j - 1, "for"))) return {};
  --j;
  while (j > 0 && word_among(tokens, j - 1, kArticles)) --j;
  if (j > 0 && word_among(tokens, j - 1, kConstantWords)) return tokens[j - 1].lower;
  return {};
}

// "given Ka = 4.5e-4 for HNO2", "a Kb of 1.8e-5 for ammonia": the constant word of a value written
// right before "for" and the solute that starts at `first`; empty otherwise.
std::string constant_value_for(const Tokens& tokens, std::size_t first) {
  static constexpr auto kNumberMarks = std::to_array<std::string_view>({"\u00D7", "x", "*", "^", "-", "\u2212", "\u2009"});
  static constexpr auto kStating = std::to_array<std::string_view>({"=", ":", "of", "is", "value", "\u2248", "~", "about", "approximately"});
  std::size_t j = first;
  while (j > 0 && word_among(tokens, j - 1, kArticles)) --j;
  if (j < 2 || !is_word(tokens, j - 1, "for") || tokens[j - 2].kind != TokenKind::Number) return {};
  std::size_t k = j - 2;
  while (k > 0 && j - 2 - k < 6 && (tokens[k - 1].kind == TokenKind::Number || among(kNumberMarks, tokens[k - 1].lower))) --k;
  while (k > 0 && j - 2 - k < 10 && among(kStating, tokens[k - 1].lower)) --k;
  if (k > 0 && word_among(tokens, k - 1, kConstantWords)) return tokens[k - 1].lower;
  return {};
}

bool acid_word_at(const Tokens& tokens, std::size_t k) {
  return word_at(tokens, k) && without_possessive(tokens[k].lower) == "acid";
}

// The salt of a generic acid's anion with the cation of a strong base: basic, of one anion, of the
// acid whose letters it holds ("ha" of NaA), a species of its own as its acid is.
Solute generic_salt(std::string_view anion, std::size_t first, std::size_t last) {
  Solute s = make_solute(SoluteClass::Salt, false, 1, SaltNature::Basic, first, last, "h" + text::lower_case(anion));
  s.generic = true;
  return s;
}

// "NaA", "KX", "LiA": a cation's symbol before a generic anion's letters. "KB" is "Kb" in capitals.
std::optional<Solute> generic_salt_formula(std::string_view written) {
  if (written == "KB") return std::nullopt;
  for (std::string_view cation : kGenericSaltCations)
    if (written.starts_with(cation) && among(kGenericAnions, written.substr(cation.size())))
      return generic_salt(written.substr(cation.size()), 0, 0);
  return std::nullopt;
}

// "A-", "X-": a generic acid's anion, which a solution holds as its salt does; not "A-ring".
std::optional<Solute> generic_anion_at(const Tokens& tokens, std::size_t k) {
  const Token& t = tokens[k];
  if (t.kind != TokenKind::Word || t.written == "B" || !among(kGenericAnions, t.written) || k + 1 >= tokens.size() ||
      (tokens[k + 1].written != "-" && tokens[k + 1].written != "\u2212") || tokens[k + 1].after_space)
    return std::nullopt;
  if (k + 2 < tokens.size() && !tokens[k + 2].after_space && tokens[k + 2].kind != TokenKind::Punct) return std::nullopt;
  return generic_salt(t.written, k, k + 1);
}

// "HA", "HX", "BH+", "BOH", and "B" where it is a base's ("a solution of B", "0.10 M B", "B, a weak
// base"): a species named by letters.
std::optional<Solute> generic_species_at(const Tokens& tokens, std::size_t k) {
  const Token& t = tokens[k];
  if (t.kind != TokenKind::Word) return std::nullopt;
  std::string written = t.written;
  std::size_t last = k;
  if (written == "BH" && k + 1 < tokens.size() && tokens[k + 1].written == "+" && !tokens[k + 1].after_space) {
    written = "BH+";
    last = k + 1;
  }
  for (const GenericSpecies& g : kGenericSpecies) {
    if (g.written != written) continue;
    Solute s = make_solute(g.kind, false, g.count, SaltNature::Unknown, k, last, text::lower_case(written));
    s.known = false;
    s.generic = true;
    if (g.kind == SoluteClass::Base) s.acid.clear();
    return s;
  }
  if (written != "B") return std::nullopt;
  const bool after_of = k > 0 && (is_word(tokens, k - 1, "of") || tokens[k - 1].written == "M" || is_word(tokens, k - 1, "base"));
  const bool called_a_base = k + 4 < tokens.size() && tokens[k + 1].written == "," && is_word(tokens, k + 2, "a") &&
                             is_word(tokens, k + 3, "weak") && is_word(tokens, k + 4, "base");
  // "B has Kb = ...", "B: Kb = ..."
  const bool has_constant = k + 2 < tokens.size() && (is_word(tokens, k + 1, "has") || tokens[k + 1].written == ":") &&
                            (is_word(tokens, k + 2, "kb") || (is_word(tokens, k + 2, "a") && is_word(tokens, k + 3, "kb")));
  if (!after_of && !called_a_base && !has_constant) return std::nullopt;
  Solute s = make_solute(SoluteClass::Base, false, 1, SaltNature::Unknown, k, k, "b");
  s.acid.clear();
  s.known = false;
  s.generic = true;
  return s;
}

// "the conjugate acid of B", "the hydrochloride salt of a weak base B", "the conjugate acid of
// ammonia": the protonated base, an acid of its own whose constant is none of the base's (ammonia's
// is the ammonium ion).
std::optional<Solute> conjugate_acid_at(const Tokens& tokens, std::size_t k) {
  static constexpr auto kProtonating = std::to_array<std::string_view>({"hydrochloride", "hydrobromide"});
  static constexpr auto kBaseWords = std::to_array<std::string_view>({"weak", "base", "amine"});
  std::size_t j = k;
  if (is_word(tokens, k, "conjugate") && is_word(tokens, k + 1, "acid")) {
    j = k + 2;
  } else if (word_among(tokens, k, kProtonating)) {
    j = is_word(tokens, k + 1, "salt") ? k + 2 : k + 1;
  } else {
    return std::nullopt;
  }
  if (!is_word(tokens, j, "of")) return std::nullopt;
  ++j;
  while (word_at(tokens, j) && (among(kArticles, tokens[j].lower) || among(kBaseWords, tokens[j].lower))) ++j;
  if (!word_at(tokens, j)) return std::nullopt;
  if (tokens[j].lower == "ammonia") return ammonium_ion(k, j);
  const std::string_view base = without_possessive(tokens[j].lower);
  const bool named = tokens[j].written == "B" || tokens[j].written == "BOH" || among(kBaseNames, base) ||
                     (base.size() > 5 && base.ends_with("amine"));
  if (!named) return std::nullopt;
  Solute s = make_solute(SoluteClass::Acid, false, 1, SaltNature::Unknown, k, j, "conjugate acid of " + std::string(base));
  s.known = false;
  s.generic = tokens[j].written == "B" || tokens[j].written == "BOH";
  return s;
}

std::optional<Solute> solute_at(const Tokens& tokens, std::size_t k) {
  if (std::optional<Solute> acid = conjugate_acid_at(tokens, k)) return acid;
  const Token& t = tokens[k];
  if (t.kind != TokenKind::Word && t.written != "(") return std::nullopt;
  // "acetic acid", and written with a hyphen, "acetic-acid"
  const std::string_view hyphened = without_possessive(t.lower);
  const bool one_word = hyphened.size() > 5 && hyphened.ends_with("-acid");
  if (one_word || acid_word_at(tokens, k + 1)) {
    const std::string_view w = one_word ? hyphened.substr(0, hyphened.size() - 5) : std::string_view(t.lower);
    const std::size_t last = one_word ? k : k + 1;
    const auto it = std::find_if(kAcidNames.begin(), kAcidNames.end(), [&](const NamedAcid& a) { return a.word == w; });
    if (it != kAcidNames.end())
      return make_solute(SoluteClass::Acid, it->strong, it->protons, SaltNature::Unknown, k, last, canonical(it->word));
    // "periodic acid", "trichloroacetic acid": an acid by a name the table lacks is of no known strength.
    if (w.size() > 3 && (w.ends_with("ic") || w.ends_with("ous")) && !among(kAcidKindWords, w)) {
      Solute s = make_solute(SoluteClass::Acid, false, 1, SaltNature::Unknown, k, last, w);
      s.known = false;
      return s;
    }
  }
  // "the ammonium ion": ammonia's conjugate acid, a weak acid of ammonia's system.
  if (t.lower == "ammonium" && (is_word(tokens, k + 1, "ion") || is_word(tokens, k + 1, "ions")))
    return ammonium_ion(k, k + 1);
  // "sodium hydroxide", "sodium benzoate"
  if (const Cation* c = cation_named(tokens, k)) {
    const std::size_t next = after_charge(tokens, k + 1);
    if (is_word(tokens, next, "hydroxide")) {
      if (c->symbol == "NH4") return make_solute(SoluteClass::Base, false, 1, SaltNature::Unknown, k, next, "ammonia");
      // Magnesium hydroxide hardly dissolves: no solution of it is a strong base's of its stated
      // concentration.
      if (c->hydroxides > 0 && c->symbol != "Mg")
        return make_solute(SoluteClass::Base, true, c->hydroxides, SaltNature::Unknown, k, next,
                           std::string(canonical(c->name)) + " hydroxide");
      return make_solute(SoluteClass::Unknown, false, 1, SaltNature::Unknown, k, next);
    }
    // "sodium hydrogen carbonate", "potassium dihydrogen phosphate", "potassium hydrogen phthalate"
    if (word_at(tokens, next) && tokens[next].lower.ends_with("hydrogen"))
      return make_solute(SoluteClass::Salt, false, 1, SaltNature::HydrogenAnion, k, word_at(tokens, next + 1) ? next + 1 : next);
    if (const Anion* a = anion_named(tokens, next)) return salt_of(*c, *a, k, next);
    // "potassium permanganate": an anion the table does not hold is still a salt's, of unknown nature.
    if (anion_like(tokens, next))
      return make_solute(SoluteClass::Salt, false, anions_per_cation(*c),
                         c->hydroxides < 0 ? SaltNature::AcidicCation : SaltNature::Unknown, k, next);
  }
  // "tetramethylammonium acetate", "francium formate", "ceric formate", "vanadyl sulfate": a cation
  // the table lacks makes a salt of unknown nature.
  if (t.kind == TokenKind::Word && t.lower.size() > 4 &&
      (t.lower.ends_with("um") || t.lower.ends_with("ic") || t.lower.ends_with("ous") || t.lower.ends_with("yl"))) {
    const std::size_t next = after_charge(tokens, k + 1);
    if (anion_named(tokens, next) || anion_like(tokens, next))
      return make_solute(SoluteClass::Salt, false, 1, SaltNature::Unknown, k, next);
  }
  // Salts by their common names.
  if (t.lower == "baking" && is_word(tokens, k + 1, "soda"))
    return make_solute(SoluteClass::Salt, false, 1, SaltNature::HydrogenAnion, k, k + 1, "carbonic");
  if ((t.lower == "washing" && is_word(tokens, k + 1, "soda")) || (t.lower == "soda" && is_word(tokens, k + 1, "ash"))) {
    Solute s = make_solute(SoluteClass::Salt, false, 1, SaltNature::Polyprotic, k, k + 1, "carbonic");
    s.constant = "ka2";
    return s;
  }
  // Phenol is a weak acid without the word.
  if (t.lower == "phenol") return make_solute(SoluteClass::Acid, false, 1, SaltNature::Unknown, k, k, "phenol");
  const std::string_view base = without_possessive(t.lower);
  if (among(kBaseNames, base) || (base.size() > 5 && base.ends_with("amine")) ||
      (base.size() > 6 && base.ends_with("amines")))
    return make_solute(SoluteClass::Base, false, 1, SaltNature::Unknown, k, k, base);
  if (std::optional<Solute> generic = generic_species_at(tokens, k)) return generic;
  if (std::optional<Solute> anion = generic_anion_at(tokens, k)) return anion;
  // A formula, as written and glued ("Ba(OH)2"): it opens with a capital or a parenthesis.
  const char opening = t.written.empty() ? '\0' : t.written.front();
  if (!(opening >= 'A' && opening <= 'Z') && opening != '(') return std::nullopt;
  const std::pair<std::string, std::size_t> glue = glued(tokens, k);
  const std::string& written = glue.first;
  const std::size_t last = glue.second;
  // "(HBrO4)" after a name is that formula.
  std::string_view bare = written.size() > 2 && written.front() == '(' && written.back() == ')' &&
                                        written.find_first_of("()", 1) == written.size() - 1
                                    ? std::string_view(written).substr(1, written.size() - 2)
                                    : std::string_view(written);
  // "CH3COONa·3H2O": a hydrate dissolves as its salt; any other part after the dot ("·NH3") leaves
  // the substance unknown.
  if (const std::optional<std::string_view> salt = before_hydrate_dot(bare)) {
    if (!water_of_crystallization(bare.substr(salt->size())))
      return make_solute(SoluteClass::Unknown, false, 1, SaltNature::Unknown, k, last);
    bare = *salt;
  }
  // "NH4+", "NH4"
  if (bare == "NH4" || bare == "NH4+") {
    const bool charge = bare == "NH4" && last + 1 < tokens.size() && tokens[last + 1].written == "+" &&
                        !tokens[last + 1].after_space;
    return ammonium_ion(k, charge ? last + 1 : last);
  }
  const auto f = std::find_if(kFormulas.begin(), kFormulas.end(), [&](const Formula& x) { return x.written == bare; });
  if (f != kFormulas.end()) {
    Solute s = make_solute(f->kind, f->strong, f->count, SaltNature::Unknown, k, last, f->name);
    if (f->kind == SoluteClass::Base) s.acid.clear();
    return s;
  }
  std::optional<Solute> salt = salt_formula(bare);
  if (!salt) salt = generic_salt_formula(bare);
  if (salt) {
    salt->first = k;
    salt->last = last;
    return salt;
  }
  // A formula the tables lack ("NaHS", "Na2HPO4", "HIO4", "AlCl3"), or a salt written with
  // abbreviations after or before a cation's symbol ("NaOBz", "EtCOONa"): a substance of unknown kind.
  if ((written_as_formula(bare) || abbreviated_salt(bare)) && !among(kNoSolute, bare))
    return make_solute(SoluteClass::Unknown, false, 1, SaltNature::Unknown, k, last);
  return std::nullopt;
}

// ---- what a capability takes, read from its name

struct Takes {
  std::string_view text;                 // "a strong monoprotic acid"
  bool (*accepts)(const Solute&) = nullptr;  // null: takes no named solute (an ion's concentration)
};

// Every test asks for positive evidence: a solute the tables know, of the kind the capability
// takes. An acid of unknown strength, a salt of unknown nature or a formula the tables lack
// agrees with none.
bool known_acid(const Solute& s) { return s.kind == SoluteClass::Acid && s.known; }
bool strong_monoprotic_acid(const Solute& s) { return known_acid(s) && s.strong && s.count == 1; }
// "NH4Cl", "ammonium nitrate": the ammonium ion of a salt of a strong acid's anion, one to a formula
// unit, is ammonia's conjugate acid, the weak acid NH4+; "(NH4)2SO4" holds two.
bool ammonium_salt(const Solute& s) {
  return s.kind == SoluteClass::Salt && s.nature == SaltNature::Acidic && s.cations == 1 && s.species == "ammonia";
}
bool weak_monoprotic_acid(const Solute& s) { return (known_acid(s) && !s.strong && s.count == 1) || ammonium_salt(s); }
bool diprotic_acid(const Solute& s) { return known_acid(s) && s.count == 2; }
bool strong_base(const Solute& s) { return s.kind == SoluteClass::Base && s.strong; }
bool basic_salt(const Solute& s) { return s.kind == SoluteClass::Salt && s.count == 1 && s.nature == SaltNature::Basic; }
bool weak_base(const Solute& s) { return (s.kind == SoluteClass::Base && !s.strong) || basic_salt(s); }
bool buffer_pair(const Solute& s) {
  return weak_monoprotic_acid(s) || (s.kind == SoluteClass::Base && !s.strong) ||
         (s.kind == SoluteClass::Salt && s.count == 1 && (s.nature == SaltNature::Basic || s.nature == SaltNature::Acidic));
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
      if (s.generic && !s.known) return "an acid whose constant the question does not give";
      if (!s.known) return "an acid this reader does not know";
      if (s.count == 2) return s.strong ? "a strong diprotic acid" : "a diprotic acid";
      if (s.count == 3) return "a triprotic acid";
      return s.strong ? "a strong acid" : "a weak acid";
    case SoluteClass::Base:
      if (s.strong && s.count == 2) return "a strong base of two hydroxide ions";
      return s.strong ? "a strong base" : "a weak base";
    case SoluteClass::Salt:
      switch (s.nature) {
        case SaltNature::Polyprotic: return "a salt of the anion of a polyprotic acid";
        case SaltNature::HydrogenAnion: return "a salt of a hydrogen anion, which is both an acid and a base";
        case SaltNature::AcidicCation: return "a salt of a metal ion that is itself an acid";
        case SaltNature::Unknown: return "a salt whose ions this reader does not know";
        case SaltNature::BothReact: return "a salt whose two ions both react with water";
        case SaltNature::Acidic: return "an acidic salt";
        case SaltNature::Neutral: return "a neutral salt";
        case SaltNature::Basic: break;
      }
      return s.count == 2 ? "a salt of two anions to a cation" : "a salt";
    case SoluteClass::Unknown: return "a substance this reader does not know";
  }
  return "a solute";
}


// Whether two named solutes are one system: the same acid or base, or an acid and its salt.
bool related(const Solute& a, const Solute& b) {
  const auto names = [](const Solute& s) { return std::array<std::string_view, 2>{s.species, s.acid}; };
  for (std::string_view x : names(a))
    for (std::string_view y : names(b))
      if (!x.empty() && x == y) return true;
  return false;
}

// The first constant word of the sentence after `k`, or empty.
std::string constant_in_sentence(const Tokens& tokens, std::size_t k) {
  for (; k < tokens.size() && !is_sentence_end(tokens[k]); ++k)
    if (word_among(tokens, k, kConstantWords)) return tokens[k].lower;
  return {};
}

// The constant word of the sentence that opens "For X, ..." ("For carbonic acid, Ka2 = 4.7e-11"),
// where X runs from `first` to `last` before the comma; empty otherwise.
std::string constant_after_for(const Tokens& tokens, std::size_t first, std::size_t last) {
  std::size_t j = first;
  while (j > 0 && word_among(tokens, j - 1, kArticles)) --j;
  // "For HX, Ka = ...", and in parentheses "(For HX, Ka = ...)" or with a colon.
  if (j == 0 || !is_word(tokens, j - 1, "for") || (j >= 2 && !is_sentence_end(tokens[j - 2]) && tokens[j - 2].written != "("))
    return {};
  if (last + 1 >= tokens.size() || (tokens[last + 1].written != "," && tokens[last + 1].written != ":")) return {};
  return constant_in_sentence(tokens, last + 2);
}

// "HX has Ka = ...", "HA has a Ka of ...", "BOH: Kb = ...": the constant word stated of the name from
// `first` to `last`; empty otherwise.
std::string constant_stated_of(const Tokens& tokens, std::size_t last) {
  std::size_t k = last + 1;
  if (k < tokens.size() && tokens[k].written == ":") {
    ++k;
  } else if (is_word(tokens, k, "has") || is_word(tokens, k, "have") || is_word(tokens, k, "had")) {
    ++k;
    if (word_among(tokens, k, kArticles)) ++k;
  } else {
    return {};
  }
  if (word_among(tokens, k, kConstantWords)) return tokens[k].lower;
  return {};
}

// "Hypochlorous acid, the weak acid in bleach, has Ka = ...": a description set off by a comma
// right after a named solute is that solute.
bool in_apposition(const Tokens& tokens, const std::vector<bool>& named, std::size_t k) {
  std::size_t j = k;
  while (j > 0 && word_at(tokens, j - 1) && !named[j - 1]) --j;
  return j >= 2 && tokens[j - 1].written == "," && named[j - 2];
}

// The first constant word of the sentence that holds `k`, or empty.
std::string constant_of_sentence(const Tokens& tokens, std::size_t k) {
  while (k > 0 && !is_sentence_end(tokens[k - 1])) --k;
  return constant_in_sentence(tokens, k);
}

// "the acid in vinegar", "the acid in the other flask": where an acid or a base is found says which
// it is, unless it is where the question's own solution is ("the acid in this solution").
bool found_elsewhere(const Tokens& tokens, std::size_t k) {
  std::size_t j = k + 2;
  while (word_among(tokens, j, kArticles)) ++j;
  if (word_at(tokens, j) && (tokens[j].lower == "this" || tokens[j].lower == "that")) ++j;
  return !word_among(tokens, j, kOwnVessels);
}

// Whether the placeholder `word` ("hx") is what the question calls its solute: written at least
// twice, or beside no named substance.
bool placeholder_is_the_solute(const Tokens& tokens, const std::vector<bool>& named, std::string_view word) {
  std::size_t count = 0;
  for (const Token& t : tokens) count += t.kind == TokenKind::Word && t.lower == word;
  return count >= 2 || std::none_of(named.begin(), named.end(), [](bool b) { return b; });
}

// The owner of a constant that the tables do not know: the words after a constant's "of" or "for"
// ("Ka of quinoline", "the Ka value of vitamin C", "Kb for HSCN") or between a sentence's opening
// "For" and its comma ("For aspirin, Ka = ..."), which name no substance the tables know and no
// kind of solute; and an acid or base told by where it is found ("the acid in vinegar has Ka").
// Nothing when every constant's owner is known or generic.
std::optional<std::pair<std::size_t, std::size_t>> unknown_owner(const Tokens& tokens, const std::vector<bool>& named) {
  const auto owner_at = [&](std::size_t j) -> std::optional<std::pair<std::size_t, std::size_t>> {
    while (word_among(tokens, j, kArticles)) ++j;
    if (j >= tokens.size() || named[j] || tokens[j].kind != TokenKind::Word) return std::nullopt;
    const Token& t = tokens[j];
    // "Ka for a second acid", "Kb of another base": another substance than the solute.
    for (std::size_t m = j; m < tokens.size() && m - j <= 2 && word_at(tokens, m); ++m)
      if (among(kOtherOwners, tokens[m].lower) && word_at(tokens, m + 1) &&
          (among(kSubstanceNouns, tokens[m + 1].lower) || word_among(tokens, m + 2, kSubstanceNouns)))
        return std::pair{j, word_among(tokens, m + 2, kSubstanceNouns) ? m + 2 : m + 1};
    if (among(kPlaceholderOwners, t.lower)) {
      if (placeholder_is_the_solute(tokens, named, t.lower)) return std::nullopt;
      return std::pair{j, j};
    }
    if (among(kGenericOwners, t.lower)) return std::nullopt;
    if (t.written.front() >= 'A' && t.written.front() <= 'Z') {
      const std::pair<std::string, std::size_t> glue = glued(tokens, j);
      // After "Ka of", capitals alone are a formula too ("HSCN").
      if (written_as_formula(glue.first, false)) return std::pair{j, glue.second};
    }
    std::size_t last = j;
    while (last + 1 < tokens.size() && tokens[last + 1].kind == TokenKind::Word && !named[last + 1] &&
           !among(kConstantWords, tokens[last + 1].lower) && last - j < 3 &&
           !among(kOwnerEnds, tokens[last + 1].lower))
      ++last;
    return std::pair{j, last};
  };
  for (std::size_t k = 0; k + 2 < tokens.size(); ++k) {
    if (!word_at(tokens, k)) continue;
    // "For aspirin, Ka = 3.0e-4."
    if (tokens[k].lower == "for" && (k == 0 || is_sentence_end(tokens[k - 1]))) {
      std::size_t comma = k + 1;
      while (comma < tokens.size() && comma - k <= 5 && tokens[comma].written != "," && !is_sentence_end(tokens[comma])) ++comma;
      if (comma < tokens.size() && tokens[comma].written == "," && comma > k + 1 &&
          !constant_in_sentence(tokens, comma + 1).empty())
        if (const auto owner = owner_at(k + 1)) return owner;
      continue;
    }
    // "the acid in vinegar has Ka = 1.8e-5", but not in apposition to a named one ("Hypochlorous
    // acid, the weak acid in bleach, has Ka = ...").
    if ((tokens[k].lower == "acid" || tokens[k].lower == "base") && !named[k] &&
        (is_word(tokens, k + 1, "in") || is_word(tokens, k + 1, "from") || is_word(tokens, k + 1, "found")) &&
        !in_apposition(tokens, named, k) && found_elsewhere(tokens, k)) {
      if (!constant_of_sentence(tokens, k).empty()) {
        std::size_t last = std::min(k + 2, tokens.size() - 1);
        while (last + 1 < tokens.size() && word_among(tokens, last, kArticles) && word_at(tokens, last + 1)) ++last;
        return std::pair{k, last};
      }
      continue;
    }
    if (!among(kConstantWords, tokens[k].lower)) continue;
    std::size_t of = k + 1;
    if (is_word(tokens, of, "value") || is_word(tokens, of, "values")) ++of;
    if (!is_word(tokens, of, "of") && !is_word(tokens, of, "for")) continue;
    if (const auto owner = owner_at(of + 1)) return owner;
  }
  return std::nullopt;
}

// The named solutes, with an acid the lists lack known as a weak monoprotic acid where its own
// constant is written right with it and the question names no other solute: "X (Ka = ...)", "Ka of
// X = ...", "For X, Ka = ...". An acid the lists know keeps its rules.
std::vector<Solute> with_own_constants(const Tokens& tokens, std::vector<Solute> solutes) {
  const auto unknown_acid = [](const Solute& s) { return s.kind == SoluteClass::Acid && !s.known; };
  std::string name;
  for (const Solute& s : solutes) {
    if (!unknown_acid(s)) return solutes;
    const std::string here = quoted_tokens(tokens, s.first, s.last);
    if (!name.empty() && here != name) return solutes;
    name = here;
  }
  bool own_constant = false;
  for (const Solute& s : solutes) {
    // "X (Ka = 1.7e-5)": a constant's word first in the parentheses after the name.
    const bool in_parentheses = s.last + 2 < tokens.size() && tokens[s.last + 1].written == "(" &&
                                word_among(tokens, s.last + 2, kConstantWords) &&
                                tokens[s.last + 2].lower.starts_with("ka") && tokens[s.last + 2].lower.size() == 2;
    own_constant = own_constant || in_parentheses || (s.owns_constant && s.constant == "ka");
  }
  if (!own_constant) return solutes;
  for (Solute& s : solutes) s.known = true;  // weak (not strong) and monoprotic, as made
  return solutes;
}

// "NaZ, where HZ is a weak acid with Ka = 6.0e-8", "X- of the weak acid HX (Ka = 3.0e-6)": where the
// question names a generic salt and its acid, writes the acid's constant and one concentration, the
// acid is named for its constant, the salt's solution is the one asked about: no buffer of the two.
std::vector<Solute> with_salts_acid_as_owner(const Tokens& tokens, std::vector<Solute> solutes) {
  const auto salt = [](const Solute& s) { return s.kind == SoluteClass::Salt; };
  if (std::none_of(solutes.begin(), solutes.end(), salt) || std::all_of(solutes.begin(), solutes.end(), salt) ||
      molar_concentrations(tokens).size() != 1)
    return solutes;
  for (Solute& s : solutes) {
    if (salt(s) || s.owns_constant) continue;
    s.owns_constant = true;
    s.constant = "ka";
  }
  return solutes;
}

// A species named by letters is a weak monoprotic acid (or a weak base, a diprotic acid) where it is
// the only species the question names and the question writes a constant of its kind: "the weak acid
// HA? Ka = 1.0e-5.", "0.10 M HX (Ka = ...)", "Ka of HA = ...".
std::vector<Solute> with_generic_constants(const Tokens& tokens, std::vector<Solute> solutes) {
  if (solutes.empty()) return solutes;
  // A generic salt is of its acid's family: "HA" and "NaA".
  const auto family = [](const Solute& s) { return s.kind == SoluteClass::Salt ? s.acid : s.species; };
  const std::string name = family(solutes.front());
  for (const Solute& s : solutes)
    if (!s.generic || family(s) != name) return solutes;
  const auto species = std::find_if(solutes.begin(), solutes.end(), [](const Solute& s) { return s.kind != SoluteClass::Salt; });
  // Salts alone: their acid's constant, written as "Ka of HA", names the acid, which is then here.
  if (species == solutes.end()) return solutes;
  const Solute g = *species;
  // "the weak acid HR", "B, a weak base": the words say its kind.
  const std::string_view kind = g.kind == SoluteClass::Acid ? "acid" : "base";
  for (const Solute& s : solutes) {
    const bool before = s.first >= 2 && is_word(tokens, s.first - 2, "weak") && is_word(tokens, s.first - 1, kind);
    const bool after = s.last + 4 < tokens.size() && tokens[s.last + 1].written == "," && is_word(tokens, s.last + 2, "a") &&
                       is_word(tokens, s.last + 3, "weak") && is_word(tokens, s.last + 4, kind);
    if ((before || after) && g.count == 1) {
      for (Solute& t : solutes) t.known = true;
      return with_salts_acid_as_owner(tokens, std::move(solutes));
    }
  }
  bool own = false;
  for (const Token& t : tokens) {
    if (t.kind != TokenKind::Word) continue;
    const std::string_view w = t.lower;
    own = own || (g.kind == SoluteClass::Acid && (w == "ka" || (g.count > 1 && (w == "ka1" || w == "ka2")))) ||
          (g.kind == SoluteClass::Base && w == "kb");
  }
  if (!own) return solutes;
  for (Solute& s : solutes) s.known = true;  // weak, of its count, as made
  return with_salts_acid_as_owner(tokens, std::move(solutes));
}

}  // namespace

bool written_in_element_symbols(std::string_view text) {
  const std::optional<SymbolsWritten> n = symbols_written(text);
  return n && (n->symbols >= 2 || (n->symbols == 1 && (n->digits || text.size() == 2)));
}

bool constant_belongs(const Solute& owner, const Solute& s) {
  if (owner.species.empty() || !owner.known) return false;
  if (s.kind != SoluteClass::Salt) return owner.species == s.species;
  if (s.nature == SaltNature::Polyprotic) return !s.constant.empty() && owner.species == s.acid && owner.constant == s.constant;
  return owner.species == s.acid || owner.species == s.species;
}

// "HA ... its sodium salt": the salt of the one monoprotic acid named before, with the cation of a
// strong base; none when the words are not these.
std::optional<Solute> its_salt_at(const Tokens& tokens, std::size_t k, const std::vector<Solute>& before) {
  if (!is_word(tokens, k, "its") || !is_word(tokens, k + 2, "salt") || is_word(tokens, k + 3, "of")) return std::nullopt;
  const Cation* c = cation_named(tokens, k + 1);
  std::optional<Solute> acid;
  for (const Solute& s : before) {
    if (s.kind != SoluteClass::Acid) continue;
    if (acid && acid->species != s.species) return std::nullopt;
    acid = s;
  }
  if (!c || c->hydroxides != 1 || !acid || acid->count != 1 || acid->strong || acid->species.empty()) return std::nullopt;
  Solute salt = make_solute(SoluteClass::Salt, false, 1, SaltNature::Basic, k, k + 2, acid->species);
  salt.generic = acid->generic;
  return salt;
}

std::vector<Solute> named_solutes(const Tokens& tokens) {
  std::vector<Solute> found;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (std::optional<Solute> salt = its_salt_at(tokens, k, found)) {
      found.push_back(*salt);
      k = salt->last;
      continue;
    }
    std::optional<Solute> s = solute_at(tokens, k);
    if (!s) continue;
    if (s->kind == SoluteClass::Acid && (s->known || s->generic) && after_salt_of(tokens, s->first)) {
      // The salt's cation stands before "salt of": "the sodium salt of benzoic acid". Only the salt
      // of a weak monoprotic acid and a cation of a strong base is known to be basic.
      std::size_t j = s->first;
      while (j > 0 && !is_word(tokens, j, "salt")) --j;
      const Cation* c = j > 0 ? cation_named(tokens, j - 1) : nullptr;
      s->kind = SoluteClass::Salt;
      s->nature = !c || c->hydroxides < 0 ? (c ? SaltNature::AcidicCation : SaltNature::Unknown)
                  : s->count > 1          ? SaltNature::Polyprotic
                  : s->strong             ? SaltNature::Neutral
                                          : SaltNature::Basic;
      s->count = c ? anions_per_cation(*c) : 1;
      s->known = true;  // the salt of the acid named, whose constant may be given
    }
    std::string word = constant_owned_at(tokens, s->first);
    if (word.empty()) word = constant_after_for(tokens, s->first, s->last);
    if (word.empty()) word = constant_stated_of(tokens, s->last);
    if (word.empty()) word = constant_value_for(tokens, s->first);
    if (!word.empty()) {
      s->owns_constant = true;
      s->constant = std::move(word);
    }
    k = s->last;
    found.push_back(*s);
  }
  return with_generic_constants(tokens, std::move(found));
}

std::vector<std::string_view> solute_words(const Solute& s) {
  switch (s.kind) {
    case SoluteClass::Acid:
      if (!s.known) return {"acid"};
      if (s.count == 1) return {s.strong ? "strong" : "weak", "monoprotic", "acid"};
      return {s.strong ? "strong" : "weak", s.count == 2 ? "diprotic" : "triprotic", "acid"};
    case SoluteClass::Base: return {s.strong ? "strong" : "weak", "base"};
    case SoluteClass::Salt:
      if (ammonium_salt(s)) return {"salt", "weak", "monoprotic", "acid"};
      return {"salt"};
    case SoluteClass::Unknown: return {};
  }
  return {};
}

bool takes_a_solute(std::string_view capability_name) { return takes_of(capability_name).has_value(); }

namespace {

// The named solutes as a capability reads them: "sorbic acid (Ka = 1.7e-5)" is the pH of a weak acid
// the lists lack, of the constant written with it, and of nothing else.
std::vector<Solute> solutes_as_read(const Tokens& tokens, const std::vector<Solute>& solutes_named, const Takes& takes,
                                    std::string_view capability_name) {
  return takes.accepts == weak_monoprotic_acid && capability_name.starts_with("pH of")
             ? with_own_constants(tokens, solutes_named)
             : solutes_named;
}

// "For malonic acid, Ka = 1.5e-3. Find the pH of a 0.20 M solution.": where the question names no
// solute but the owners of its constants, an owner is the solute.
bool only_owners(const std::vector<Solute>& solutes) {
  return std::all_of(solutes.begin(), solutes.end(), [](const Solute& s) { return s.owns_constant; });
}

}  // namespace

bool takes_a_named_solute(const Tokens& tokens, const std::vector<Solute>& solutes_named,
                          std::string_view capability_name) {
  const std::optional<Takes> takes = takes_of(capability_name);
  if (!takes || !takes->accepts) return false;
  const std::vector<Solute> solutes = solutes_as_read(tokens, solutes_named, *takes, capability_name);
  const bool owners = only_owners(solutes);
  return std::any_of(solutes.begin(), solutes.end(),
                     [&](const Solute& s) { return (!s.owns_constant || owners) && takes->accepts(s); });
}

std::optional<SoluteDoubt> solute_doubt(const Tokens& tokens, const std::vector<Solute>& solutes_named,
                                        std::string_view capability_name, const WordSet& own) {
  const std::optional<Takes> takes = takes_of(capability_name);
  if (!takes) return std::nullopt;
  const std::vector<Solute> solutes = solutes_as_read(tokens, solutes_named, *takes, capability_name);
  std::vector<bool> named(tokens.size(), false);
  const bool owners_only = only_owners(solutes);
  for (const Solute& s : solutes) {
    for (std::size_t k = s.first; k <= s.last && k < tokens.size(); ++k) named[k] = true;
    if (s.owns_constant && !owners_only) continue;
    // The salt of a polyprotic acid's anion is basic where its own conjugate acid's constant is the
    // one the question gives, and the question gives no other.
    Solute as_read = s;
    if (s.kind == SoluteClass::Salt && s.nature == SaltNature::Polyprotic && s.count == 1) {
      std::size_t constants = 0;
      bool own_constant = false;
      for (const Token& t : tokens) constants += word_among(t, kConstantWords);
      for (const Solute& owner : solutes) own_constant = own_constant || (owner.owns_constant && constant_belongs(owner, s));
      if (own_constant && constants == 1) as_read.nature = SaltNature::Basic;
    }
    if (!takes->accepts || !takes->accepts(as_read))
      return SoluteDoubt{"the question names '" + quoted_tokens(tokens, s.first, s.last) + "', " + described(s) +
                             ", and this capability takes " + std::string(takes->text),
                         true};
  }
  // "What is the pH of 0.050 M ammonium chloride?": a buffer is of two substances, an acid and its
  // salt; a question that names one alone and no buffer asks of another solution.
  std::size_t named_count = 0;
  for (const Solute& s : solutes) named_count += !s.owns_constant;
  const auto says = [&](std::string_view word) {
    return std::any_of(tokens.begin(), tokens.end(), [&](const Token& t) {
      return t.kind == TokenKind::Word && (t.lower == word || without_possessive(t.lower) == word);
    });
  };
  if (takes->accepts == buffer_pair && named_count == 1 && !says("buffer"))
    for (const Solute& s : solutes)
      if (!s.owns_constant)
        return SoluteDoubt{"the question names only '" + quoted_tokens(tokens, s.first, s.last) +
                               "', and this capability takes " + std::string(takes->text),
                           true};
  // "0.10 M ammonia ... methylamine has Kb = 4.4e-4", "acetic acid and sodium formate": two solutes
  // of unrelated systems, of which a capability of one solute or of an acid and its salt reads
  // neither. A titration takes an acid and a base of two systems.
  const bool two_substances = takes->text.ends_with(" and a strong base");
  if (!two_substances) {
    for (std::size_t i = 0; i < solutes.size(); ++i)
      for (std::size_t j = i + 1; j < solutes.size(); ++j)
        if (!solutes[i].owns_constant && !solutes[j].owns_constant && !related(solutes[i], solutes[j]))
          return SoluteDoubt{"the question names both '" + quoted_tokens(tokens, solutes[i].first, solutes[i].last) +
                                 "' and '" + quoted_tokens(tokens, solutes[j].first, solutes[j].last) +
                                 "', and this capability takes " + std::string(takes->text),
                             true};
  }
  // "Ka of CH3COOH is 1.8e-5. What is the pH of 0.35 M hypobromous acid?": the constant is another
  // substance's, and one the tables do not know is another's too.
  // A titration's constant is its acid's: another of its two substances need not own it.
  for (const Solute& owner : solutes) {
    if (!owner.owns_constant) continue;
    const bool of_one = std::any_of(solutes.begin(), solutes.end(),
                                    [&](const Solute& s) { return !s.owns_constant && constant_belongs(owner, s); });
    for (const Solute& s : solutes)
      if (!s.owns_constant && !constant_belongs(owner, s) && !(two_substances && of_one))
        return SoluteDoubt{"the question gives a constant of '" + quoted_tokens(tokens, owner.first, owner.last) +
                               "', not of '" + quoted_tokens(tokens, s.first, s.last) + "'",
                           true};
    if (!owner.known || owner.kind == SoluteClass::Unknown)
      return SoluteDoubt{"the question gives a constant of '" + quoted_tokens(tokens, owner.first, owner.last) +
                             "', " + described(owner),
                         true};
  }
  const auto no_acid_known_as = [&](const std::string& kind) {
    return SoluteDoubt{"the question names no acid this reader knows to be " + kind + ", and this capability takes " +
                           std::string(takes->text),
                       true};
  };
  // A capability of strong acids assumes the acid's strength: a known strong acid must be named, or
  // the question must say "strong acid" ("50 mL of 0.10 M HSCN titrated with NaOH" names neither).
  if (takes->accepts == strong_monoprotic_acid || takes->accepts == strong_pair) {
    const bool named_strong_acid = std::any_of(solutes.begin(), solutes.end(), [](const Solute& s) {
      return !s.owns_constant && strong_monoprotic_acid(s);
    });
    bool says_strong_acid = false;
    for (std::size_t k = 0; k + 1 < tokens.size() && !says_strong_acid; ++k)
      says_strong_acid = is_word(tokens, k, "strong") &&
                         (acid_word_at(tokens, k + 1) || (word_at(tokens, k + 1) && acid_word_at(tokens, k + 2)));
    if (!named_strong_acid && !says_strong_acid) return no_acid_known_as("strong");
  }
  // A capability of diprotic acids likewise: a known diprotic acid named, or its word or its two
  // constants written ("a 0.20 M solution of a weak acid whose Ka is ..." is none).
  if (takes->accepts == diprotic_acid) {
    static constexpr auto kDiproticWords = std::to_array<std::string_view>({"diprotic", "ka1", "ka2", "pka1", "pka2"});
    const bool named_diprotic = std::any_of(solutes.begin(), solutes.end(), [](const Solute& s) { return diprotic_acid(s); });
    const bool says_diprotic =
        std::any_of(tokens.begin(), tokens.end(), [](const Token& t) { return word_among(t, kDiproticWords); });
    if (!named_diprotic && !says_diprotic) return no_acid_known_as("diprotic");
  }
  if (const auto unknown = unknown_owner(tokens, named))
    return SoluteDoubt{"the question gives a constant of '" + quoted_tokens(tokens, unknown->first, unknown->second) +
                           "', which this reader does not know",
                       true};
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (named[k] || !word_at(tokens, k) || !among(kTellingWords, tokens[k].lower)) continue;
    if (own.contains(normalize_token(tokens[k].lower))) continue;
    // "the sodium salt of benzoic acid" is a named salt.
    if ((tokens[k].lower == "salt" || tokens[k].lower == "salts") && k + 1 < named.size() && is_word(tokens, k + 1, "of") &&
        k + 2 < named.size() && (named[k + 2] || (k + 3 < named.size() && named[k + 3])))
      continue;
    return SoluteDoubt{"the question says '" + tokens[k].written + "', which this capability does not take", false};
  }
  // "the pH of pure water at 50 °C", "25.0 mL of 0.10 M NaOH is added to 50.0 mL of water": a
  // capability of an acid reads no question that names no acid and says no acid.
  const bool of_an_acid = takes->accepts == weak_monoprotic_acid || takes->accepts == strong_monoprotic_acid ||
                          takes->accepts == diprotic_acid || takes->accepts == strong_pair ||
                          takes->accepts == weak_acid_strong_base;
  if (of_an_acid && !says("acid") && !says("acids") &&
      std::none_of(solutes.begin(), solutes.end(), [](const Solute& s) { return s.kind == SoluteClass::Acid || ammonium_salt(s); }))
    return SoluteDoubt{"the question names no acid, and this capability takes " + std::string(takes->text), true};
  return std::nullopt;
}

bool names_a_solute_kind(std::string_view word) { return among(kSoluteKindWords, word); }

bool writes_constant_of_kind(const Tokens& tokens, std::string_view kind_word) {
  static constexpr auto kOfAcids = std::to_array<std::string_view>({"ka", "pka", "ka1", "ka2", "ka3", "pka1", "pka2"});
  static constexpr auto kOfBases = std::to_array<std::string_view>({"kb", "pkb", "kb1", "kb2"});
  const bool acid = kind_word == "acid";
  if (!acid && kind_word != "base") return false;
  return std::any_of(tokens.begin(), tokens.end(), [&](const Token& t) {
    return t.kind == TokenKind::Word && (acid ? among(kOfAcids, t.lower) : among(kOfBases, t.lower));
  });
}

bool names_a_logarithm(const Tokens& tokens, std::size_t k) {
  return word_among(tokens, k, kLogarithms);
}

}  // namespace qv::ask
