// The harmless kinds of words, one table per kind. Each table is written from a source that covers
// its kind, so that a question met for the first time finds its words here; none holds a word of
// the generated value-word classes (a change, a multiple, an amount, a comparison, a bound, a sign
// or a qualifier such as "gauge"), which stays a doubt wherever it stands.
#include "ask/harmless_words_internal.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_set>

#include "ask/stated_values_internal.hpp"
#include "ask/value_words_internal.hpp"
#include "ask/word_tables_internal.hpp"
#include "ask/words_internal.hpp"

namespace qv::ask {

namespace {

// Substances: every element by its English name (with the other spellings in use).
constexpr auto kElementNames = std::to_array<std::string_view>({
    "hydrogen", "helium", "lithium", "beryllium", "boron", "carbon", "nitrogen", "oxygen", "fluorine", "neon",
    "sodium", "magnesium", "aluminium", "aluminum", "silicon", "phosphorus", "sulfur", "sulphur", "chlorine",
    "argon", "potassium", "calcium", "scandium", "titanium", "vanadium", "chromium", "manganese", "iron",
    "cobalt", "nickel", "copper", "zinc", "gallium", "germanium", "arsenic", "selenium", "bromine", "krypton",
    "rubidium", "strontium", "yttrium", "zirconium", "niobium", "molybdenum", "technetium", "ruthenium",
    "rhodium", "palladium", "silver", "cadmium", "indium", "tin", "antimony", "tellurium", "iodine", "xenon",
    "cesium", "caesium", "barium", "lanthanum", "cerium", "praseodymium", "neodymium", "promethium",
    "samarium", "europium", "gadolinium", "terbium", "dysprosium", "holmium", "erbium", "thulium",
    "ytterbium", "lutetium", "hafnium", "tantalum", "tungsten", "rhenium", "osmium", "iridium", "platinum",
    "gold", "mercury", "thallium", "lead", "bismuth", "polonium", "astatine", "radon", "francium", "radium",
    "actinium", "thorium", "protactinium", "uranium", "neptunium", "plutonium", "americium", "curium",
    "berkelium", "californium", "einsteinium", "fermium", "mendelevium", "nobelium", "lawrencium",
    "rutherfordium", "dubnium", "seaborgium", "bohrium", "hassium", "meitnerium", "darmstadtium",
    "roentgenium", "copernicium", "nihonium", "flerovium", "moscovium", "livermorium", "tennessine",
    "oganesson"});

// Substances: the names of common compounds and mixtures whose names no ending tells, and the
// words of systematic names ("carbon dioxide", "hydrogen peroxide").
constexpr auto kCompoundNames = std::to_array<std::string_view>({
    "water", "ammonia", "methane", "ethane", "propane", "butane", "octane", "benzene", "toluene", "acetone",
    "ethanol", "methanol", "glucose", "sucrose", "fructose", "lactose", "urea", "glycerol", "glycerin",
    "phenol", "chloroform", "ether", "ozone", "air", "steam", "brine", "vinegar", "bleach", "lime",
    "limestone", "chalk", "rust", "alum", "borax", "baking", "soda", "lye", "gasoline", "petrol", "kerosene",
    "naphthalene", "camphor", "caffeine", "aspirin", "starch", "cellulose", "protein", "alcohol",
    "ester", "aldehyde", "ketone", "amine", "amide", "hydrocarbon", "alkane", "alkene", "alkyne", "freon",
    "dioxide", "monoxide", "trioxide", "pentoxide", "tetrachloride", "peroxide", "hydride",
    "stock", "titrant", "analyte", "indicator", "reagent", "solute", "solvent",
    "sample", "specimen", "mixture", "solution", "precipitate", "crystal", "crystals", "powder", "ribbon",
    "pellet", "pellets", "chips", "granules", "wire", "foil", "strip", "vapor", "vapour", "liquid",
    "solid", "gas", "gases", "ion", "ions", "cation", "anion", "molecule", "atom", "isotope", "nucleus",
    "radical", "ligand", "polymer", "monomer", "dye", "pigment",
    "conjugate", "salt", "acid", "acids", "base", "bases", "alkali", "oxidant", "reductant", "fuel", "coolant",
    "refrigerant", "nitrous", "nitric", "sulfurous", "sulfuric", "hydrochloric", "hydrofluoric",
    "hydrobromic", "hydroiodic", "hydrocyanic", "hypochlorous", "chlorous", "chloric", "perchloric",
    "phosphoric", "carbonic", "acetic", "formic", "benzoic", "lactic", "citric", "oxalic", "propanoic",
    "butanoic", "ascorbic", "boric", "hydrazoic", "nitrogen"});

// Substances and reactions described: what kind of acid, solution or reaction a value belongs to.
// ("dilute" and "concentrated" are words of change in the generated table and stay doubts.)
constexpr auto kDescriptions = std::to_array<std::string_view>({
    "weak", "strong", "monoprotic", "diprotic", "triprotic", "polyprotic", "nonelectrolyte", "electrolyte",
    "nonvolatile", "volatile", "soluble", "insoluble", "aqueous", "gaseous", "organic", "inorganic",
    "monatomic", "diatomic", "polyatomic", "noble", "inert", "simple", "simplest", "common", "unknown",
    "certain", "typical", "commercial", "household", "industrial", "laboratory", "reagent-grade", "pure",
    "dry", "clear", "colourless", "colorless", "blue", "red", "green", "yellow", "white", "black", "orange",
    "purple", "violet", "brown", "pink", "fresh", "freshly", "prepared", "bottled", "labelled", "labeled",
    "unlabelled", "unlabeled", "ordinary", "regular", "generic", "sample", "known", "given",
    // reactions by their kind and order: "two first-order steps run in series"
    "series", "elementary", "reversible", "irreversible", "consecutive", "successive", "sequential",
    "first-order", "second-order", "zero-order", "unimolecular", "bimolecular", "present", "only"});

// People, and what they do to record a value or prepare a sample.
constexpr auto kPeople = std::to_array<std::string_view>({
    "student", "students", "chemist", "chemists", "technician", "technicians", "teacher", "teachers",
    "researcher", "researchers", "scientist", "scientists", "class", "classmate", "classmates", "partner",
    "partners", "professor", "instructor", "tutor", "engineer", "engineers", "analyst", "pharmacist",
    "group", "team", "friend", "colleague", "assistant", "assistants", "demonstrator", "intern", "apprentice", "lab-partner", "i", "we", "you", "he", "she", "they", "someone",
    "somebody", "person", "worker", "operator", "pupil", "pupils", "undergraduate", "undergrad", "chemistry",
    "records", "recording", "notes", "noted", "noting", "writes", "wrote", "write", "writing", "reports",
    "reported", "reporting", "obtains", "obtained", "obtain", "obtaining", "finds", "finding", "pipettes",
    "pipetted", "pipetting", "pipets", "pipeted", "titrates", "titrated", "titrate", "titrating", "prepares",
    "measures", "logs", "logged", "collects", "collecting",
    "uses", "using", "weighs", "gets", "got", "determines", "observes", "observing", "sets", "setting",
    "fills", "loads", "loaded", "transfers", "transferred", "pours", "poured", "runs",
    "ran", "performs", "performed", "perform", "carries", "carried", "conducts", "conducted", "tests",
    "tested", "checks", "checked", "monitors", "monitored", "detects", "detected",
    "calculates", "works", "working", "wants", "want", "wishes", "needs", "own"});

// Requests about the answer: its form, its rounding, its unit, the working shown.
constexpr auto kRequests = std::to_array<std::string_view>({
    "give", "express", "expressed", "report", "round", "rounded", "rounding", "answer", "answers", "result",
    "results", "significant", "figures", "figure", "sig", "figs", "sf", "decimal", "places", "digits",
    "scientific", "notation", "form", "units", "unit", "working", "work", "workings", "explain", "explanation",
    "steps", "method", "reasoning", "show", "state", "write", "box", "final-answer", "appropriate",
    "correct", "proper", "suitable", "sensible", "number", "precision", "accuracy", "accurate", "si"});

// Units named in words, as an answer is asked in them ("in litres", "in kilojoules per mole").
constexpr auto kUnitNames = std::to_array<std::string_view>({
    "kilojoules", "kilojoule", "joules", "joule", "kelvin", "kelvins", "celsius", "degrees", "pascals",
    "pascal", "kilopascals", "kilopascal", "atmospheres", "atmosphere", "bars", "liters", "litres", "liter",
    "litre", "millilitres", "milliliters", "millilitre", "milliliter", "moles", "grams", "gram",
    "kilograms", "seconds", "minutes", "minute", "hours", "hour", "millimoles",
    "torrs", "millimetres", "millimeters", "nanometres", "nanometers", "volts", "volt"});

// Words of time and order that state no change ("later" is a comparative in the generated table).
constexpr auto kTimeWords = std::to_array<std::string_view>({
    "afterwards", "afterward", "next", "meanwhile", "now", "then", "once", "subsequently",
    "eventually", "today", "yesterday", "tomorrow", "morning",
    "afternoon", "evening", "day", "week", "moment", "instant", "soon", "during", "throughout", "whilst",
    "still", "already", "currently", "presently", "point", "time",
    "stage", "phase", "halfway", "midway", "half-equivalence"});

// Laboratory apparatus and settings.
constexpr auto kApparatus = std::to_array<std::string_view>({
    "burette", "buret", "pipette", "pipet", "cuvette", "cuvet", "manometer", "barometer", "thermometer",
    "plate", "hotplate", "beaker", "erlenmeyer", "flask", "conical", "volumetric", "graduated",
    "cylinder", "syringe", "piston", "plunger", "balloon", "tank", "canister", "bulb", "vial", "tube",
    "stopper", "stoppered", "bomb", "calorimeter", "jar", "container", "vessel", "autoclave", "oven", "furnace",
    "bath", "heater", "burner", "bunsen", "stirrer", "magnetic", "clamp", "stand", "funnel", "dish",
    "crucible", "desiccator", "spectrometer", "spectrophotometer", "colorimeter", "cell", "cells", "meter",
    "ph-meter", "probe", "sensor", "scale", "balance", "cylinder", "bottle", "reactor", "chamber", "glassware",
    "lid", "cap", "valve", "tap", "hood", "steel", "glass", "plastic", "metal", "cup",
    "styrofoam", "polystyrene", "lab", "laboratory", "bench", "benchtop", "classroom",
    "experiment", "experiments", "trial", "trials", "run", "setup", "set-up", "apparatus", "kit", "station",
    "demonstration", "demo", "practical", "investigation", "procedure", "assay", "titration", "batch",
    "factory", "plant", "industry", "workshop", "garage", "kitchen", "home", "school", "university",
    "college", "site", "field"});

// Openers and courtesy around the question itself.
constexpr auto kOpeners = std::to_array<std::string_view>({
    "quick", "question", "questions", "hi", "hello", "hey", "dear", "please", "pls", "plz", "help", "helping",
    "problem", "problems", "exercise", "homework", "review", "practice", "example", "q", "thanks", "thank",
    "thx", "cheers", "appreciated", "appreciate", "much", "so", "any", "could", "would", "can", "will", "me",
    "us", "this", "that", "assignment", "quiz", "test", "exam", "task", "worksheet", "textbook",
    "book", "chapter", "section", "sample", "try", "trying", "stuck", "confused", "sure", "idea", "ok",
    "okay", "good", "great", "advance", "kindly", "anyone", "somebody", "following",
    "attempt", "puzzle", "challenge", "bonus", "tutorial", "lecture", "hw", "ex",
    "everyone", "folks", "regards"});

// Verbs that state what a quantity is, as the asked result's words use them: "What pressure does the
// gas exert?", "What volume does it occupy?", and the words of a quantity held ("at the same
// temperature"), which the clause rule checks against the capability.
constexpr auto kStatingVerbs = std::to_array<std::string_view>({
    "exert", "exerts", "occupy", "occupies", "have", "has", "hold", "holds", "fill", "fills", "contain",
    "contains", "reach", "reaches", "become", "becomes", "need", "needed", "required", "necessary", "be",
    "same", "unchanged", "steady", "throughout"});

// Endings of chemical names.
bool ends_with(std::string_view w, std::string_view ending) {
  return w.size() >= ending.size() + 3 && w.substr(w.size() - ending.size()) == ending;
}

bool element_name(std::string_view w) { return among(kElementNames, w); }

// An anion's name: "acetate", "nitrite", "chloride", "hypochlorite".
bool anion_ending(std::string_view w) { return ends_with(w, "ate") || ends_with(w, "ite") || ends_with(w, "ide"); }

// A cation's or an acid's first word: an element, "ammonium", "ferric", "cuprous", "acetic".
bool cation_or_acid_word(std::string_view w) {
  return element_name(w) || ends_with(w, "ium") || ends_with(w, "ic") || ends_with(w, "ous");
}

std::string_view word_at(const Tokens& tokens, std::size_t k) {
  return k < tokens.size() && tokens[k].kind == TokenKind::Word ? std::string_view(tokens[k].lower) : std::string_view();
}

// A chemical name known by its ending: an anion after a cation ("sodium acetate", "potassium
// hydrogen carbonate", "ammonium nitrate"), an acid's first word before "acid" ("hypochlorous
// acid"), or a name whose ending is that of a class of compounds ("propanol", "hexane", "ethene").
bool chemical_name(const Tokens& tokens, std::size_t k, std::string_view w) {
  if (w.size() >= 6 && (ends_with(w, "ol") || ends_with(w, "ane") || ends_with(w, "ene") || ends_with(w, "yne")))
    return true;
  if (ends_with(w, "ic") || ends_with(w, "ous")) {
    const std::string_view next = word_at(tokens, k + 1);
    return next == "acid" || next == "acids" || anion_ending(next) || next == "oxide" || next == "ion" || next == "ions";
  }
  if (ends_with(w, "ium")) {
    const std::string_view next = word_at(tokens, k + 1);
    return anion_ending(next) || next == "ion" || next == "ions" || next == "salt" || next == "hydroxide";
  }
  if (anion_ending(w)) {
    // "hydrogen sulfide", "sodium chloride": the cation's word right before.
    if (k > 0 && cation_or_acid_word(word_at(tokens, k - 1))) return true;
    std::size_t before = k;
    // "potassium hydrogen phthalate", "sodium dihydrogen phosphate": a word of hydrogen between.
    while (before > 0 && (word_at(tokens, before - 1) == "hydrogen" || word_at(tokens, before - 1) == "dihydrogen")) --before;
    return before > 0 && cation_or_acid_word(word_at(tokens, before - 1));
  }
  return false;
}

// A count in words only where it asks for a rounding ("to three significant figures"), and the hot
// of a hot plate: elsewhere a number or a temperature written in words may be a value.
constexpr auto kCountWords = std::to_array<std::string_view>({
    "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"});
constexpr auto kRoundingWords = std::to_array<std::string_view>({"significant", "sig", "sf", "decimal"});

// What a count in words may count without being a value: "two first-order steps", "three reactions".
constexpr auto kCountedParts = std::to_array<std::string_view>({
    "step", "steps", "reaction", "reactions", "stage", "stages"});

bool request_phrase_word(const Tokens& tokens, std::size_t k, std::string_view w) {
  if (among(kCountWords, w)) {
    const std::size_t next = among(kDescriptions, word_at(tokens, k + 1)) ? k + 2 : k + 1;
    return among(kRoundingWords, word_at(tokens, k + 1)) || among(kCountedParts, word_at(tokens, next));
  }
  if (w == "hot") return word_at(tokens, k + 1) == "plate";
  return false;
}

// Labels of a problem, written before its number at the start of the question.
constexpr auto kLabelWords = std::to_array<std::string_view>({
    "problem", "question", "exercise", "example", "task", "part", "no", "q"});
constexpr std::size_t kLabelReach = 4;  // the tokens an opener may take before the label

using WordTable = std::unordered_set<std::string_view>;

template <std::size_t N>
void insert_all(WordTable& set, const std::array<std::string_view, N>& table) {
  set.insert(table.begin(), table.end());
}

const WordTable& substance_table() {
  static const WordTable words = [] {
    WordTable set;
    insert_all(set, kElementNames);
    insert_all(set, kCompoundNames);
    insert_all(set, kDescriptions);
    return set;
  }();
  return words;
}

// The words of other kinds than a thing: people, requests, units, times, openers and stating verbs.
WordTable no_thing_words() {
  WordTable set;
  insert_all(set, kPeople);
  insert_all(set, kRequests);
  insert_all(set, kUnitNames);
  insert_all(set, kTimeWords);
  insert_all(set, kOpeners);
  insert_all(set, kStatingVerbs);
  return set;
}

const WordTable& other_kinds_table() {
  static const WordTable words = [] {
    WordTable set = no_thing_words();
    insert_all(set, kApparatus);
    return set;
  }();
  return words;
}

}  // namespace

bool formula_like(std::string_view written) {
  std::size_t k = 0;
  bool any = false;
  while (k < written.size()) {
    // "CuSO4·5H2O": the dot of a hydrate, which the tokens keep only between two formulas.
    if (written.substr(k).starts_with("\u00B7") || written.substr(k).starts_with("\u22C5")) {
      k += written.substr(k).starts_with("\u00B7") ? 2 : 3;
      continue;
    }
    const char c = written[k];
    if (c >= 'A' && c <= 'Z') {
      ++k;
      if (k < written.size() && written[k] >= 'a' && written[k] <= 'z') ++k;
      any = true;
    } else if ((c >= '0' && c <= '9') || c == '(' || c == ')' || c == '[' || c == ']') {
      ++k;
    } else {
      return false;
    }
  }
  return any;
}

bool names_a_substance(const Tokens& tokens, std::size_t k, std::string_view piece) {
  if (piece.empty() || value_word_class(piece)) return false;
  return element_name(piece) || among(kCompoundNames, piece) || chemical_name(tokens, k, piece);
}

bool names_a_chemical(const Tokens& tokens, std::size_t k) {
  if (k >= tokens.size() || tokens[k].kind != TokenKind::Word) return false;
  const std::string& w = tokens[k].lower;
  const std::string& written = tokens[k].written;
  return element_name(w) || chemical_name(tokens, k, w) ||
         (formula_like(written) && std::count_if(written.begin(), written.end(), [](char c) { return c >= 'A' && c <= 'Z'; }) >= 2);
}

bool substance_word(const Tokens& tokens, std::size_t k, std::string_view piece) {
  // "a 50.0 g block of iron": the shape of a sample of what follows it, not "block B".
  static constexpr auto kShapes = std::to_array<std::string_view>({
      "block", "piece", "bar", "cube", "chunk", "lump", "rod", "sheet", "slab", "ingot", "nugget", "coin", "ball"});
  if (piece.empty() || value_word_class(piece)) return false;
  return substance_table().contains(piece) || chemical_name(tokens, k, piece) ||
         (is_word(tokens, k + 1, "of") && among(kShapes, piece));
}

bool names_no_thing(std::string_view piece) {
  static const WordTable words = [] {
    WordTable set = no_thing_words();
    insert_all(set, kLabelWords);
    return set;
  }();
  return words.contains(piece);
}

bool names_apparatus(std::string_view piece) { return among(kApparatus, piece); }

bool harmless_word(const Tokens& tokens, std::size_t k, std::string_view piece) {
  if (piece.empty() || value_word_class(piece)) return false;
  return other_kinds_table().contains(piece) || request_phrase_word(tokens, k, piece) || unit_asked(tokens, k) ||
         substance_word(tokens, k, piece);
}

// The unit of the answer, no quantity of its own.
bool unit_asked(const Tokens& tokens, std::size_t k) {
  return k > 0 && k < tokens.size() && word_at(tokens, k - 1) == "in" && tokens[k].kind == TokenKind::Word &&
         !is_stop_word(tokens[k].lower) && (among(kUnitNames, tokens[k].lower) || parse_question_unit(tokens[k].written).ok());
}

bool request_number(const Tokens& tokens, std::size_t q) {
  if (q >= tokens.size() || tokens[q].kind != TokenKind::Number) return false;
  if (among(kRoundingWords, word_at(tokens, q + 1)) || word_at(tokens, q + 1) == "dp") return true;
  if (q == 0 || q > kLabelReach || !among(kLabelWords, word_at(tokens, q - 1))) return false;
  const bool closed = q + 1 < tokens.size() && tokens[q + 1].kind == TokenKind::Punct &&
                      (tokens[q + 1].written == ":" || tokens[q + 1].written == ")" || tokens[q + 1].written == ".");
  return closed;
}

bool diluent_after(const Tokens& tokens, std::size_t k) {
  if (word_at(tokens, k) != "of") return false;
  ++k;
  while (among(kArticles, word_at(tokens, k)) || word_at(tokens, k) == "distilled" || word_at(tokens, k) == "deionized" ||
         word_at(tokens, k) == "deionised" || word_at(tokens, k) == "pure")
    ++k;
  return word_at(tokens, k) == "water" || word_at(tokens, k) == "solvent";
}

}  // namespace qv::ask
