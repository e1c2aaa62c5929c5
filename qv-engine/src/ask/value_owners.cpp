// Whose a stated value is (value_owners_internal.hpp): the thing its words name, read from the words
// around it and held against the thing the question asks about, and the substance of a mixture it is
// written with.
#include "ask/value_owners_internal.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ask/harmless_words_internal.hpp"
#include "ask/question_words_internal.hpp"
#include "ask/slots_internal.hpp"
#include "ask/solute_words_internal.hpp"
#include "ask/stated_values_internal.hpp"
#include "ask/value_words_internal.hpp"
#include "ask/word_tables_internal.hpp"
#include "chars_internal.hpp"
#include "text/text.hpp"

namespace qv::ask {

namespace {

// ---- the names of things

// Words that point at a thing without naming it.
constexpr auto kDeterminers = std::to_array<std::string_view>({
    "the", "a", "an", "this", "that", "these", "those", "its", "their", "each", "some", "any", "our", "your"});
constexpr auto kIndefinite = std::to_array<std::string_view>({"a", "an", "some", "any"});
// Pronouns that stand for the question's own thing.
constexpr auto kPronouns = std::to_array<std::string_view>({"it", "its", "they", "them", "their", "itself"});
// Words that make a thing another of its kind: "a second reaction", "another cell", "the reverse
// reaction", "the oxygen in the next cylinder".
constexpr auto kOtherWords = std::to_array<std::string_view>({
    "second", "third", "another", "other", "different", "reverse", "next", "separate", "unrelated", "second-",
    "neighbouring", "neighboring", "control", "reference", "stock"});
// Words that say what state or kind a thing is in, not which thing it is: "liquid water", "the
// unknown gas", "this first-order reaction", "the dissolved salt".
constexpr auto kDescriptors = std::to_array<std::string_view>({
    "aqueous", "pure", "liquid", "gaseous", "solid", "dilute", "concentrated", "unknown", "sealed", "given",
    "same", "first-order", "second-order", "zero-order", "dissolved", "hot", "cold", "warm", "initial", "final",
    "ideal", "real", "standard", "whole", "entire", "original", "hypothetical", "certain", "particular", "small",
    "large", "rigid", "closed", "open", "empty", "elementary", "overall", "forward", "chemical", "electrochemical",
    "galvanic", "voltaic", "electrolytic", "simple", "new", "fresh", "ordinary", "distilled", "deionized",
    "weak", "strong", "monoprotic", "diprotic", "triprotic", "polyprotic", "organic", "gas-phase", "liquid-phase",
    "solution-phase", "homogeneous", "heterogeneous", "exothermic", "endothermic", "reversible", "irreversible",
    "unimolecular", "bimolecular", "rigid", "steel", "glass", "sealed", "evacuated"});
// Nouns of a form of a material, which is the material: "a copper block", "a sample of seawater".
constexpr auto kFormNouns = std::to_array<std::string_view>({
    "block", "piece", "bar", "cube", "chunk", "lump", "rod", "wire", "sheet", "foil", "pellet", "ball", "specimen",
    "slab", "ingot", "nugget", "sample", "samples", "solution", "portion", "quantity", "pieces", "shot", "strip",
    "coin", "disk", "plate", "spoon", "nail", "ring"});
// Forms that any thing may take, named without its material: "the sample", "a portion".
constexpr auto kGenericForms = std::to_array<std::string_view>({"sample", "samples", "solution", "portion", "quantity", "specimen"});
// Vessels and cuvettes: what they hold is the thing; their own mass or specific heat is not its.
constexpr auto kContainers = std::to_array<std::string_view>({
    "flask", "bulb", "cylinder", "tank", "beaker", "can", "calorimeter", "cup", "container", "vessel", "balloon",
    "bottle", "jar", "syringe", "tube", "bomb", "cuvette", "pot", "pan", "kettle", "tire", "tyre", "piston",
    "chamber", "reactor", "room", "canister", "drum", "bag", "cell", "ampoule", "ampule", "vial", "cartridge",
    "capsule", "carboy", "dewar", "autoclave", "retort", "test-tube", "sphere", "globe", "bladder", "pipe"});
// Nouns of a kind that point back at the question's own thing when written with "the" or "this".
constexpr auto kKindNouns = std::to_array<std::string_view>({
    "substance", "sample", "material", "compound", "specimen", "object", "body", "system", "reaction", "process",
    "cell", "gas", "liquid", "solution", "solute", "mixture", "element", "nonelectrolyte", "non-electrolyte",
    "electrolyte", "protein", "polymer", "unknown", "molecule", "species", "vapor", "vapour", "sample", "product",
    "reactant", "decomposition", "combustion", "isomerization", "isomerisation",
    "dissociation", "hydrolysis", "dimerization", "dimerisation", "conversion", "neutralization",
    "neutralisation", "transformation", "decay", "buffer"});
// Words of the question's own setup, which name no thing of their own in a value's clause: the
// solvent, the parts of a salt ("1 cation per formula unit").
constexpr auto kSetupWords = std::to_array<std::string_view>({
    "solvent", "ion", "ions", "cation", "cations", "anion", "anions", "formula", "unit", "units"});
// Nouns that name a quantity, not a thing: "a flask of mass 120.0 g", "the enthalpy of vaporization".
constexpr auto kQuantityNouns = std::to_array<std::string_view>({
    "mass", "volume", "pressure", "temperature", "concentration", "density", "molarity", "molality", "heat",
    "capacity", "energy", "enthalpy", "entropy", "constant", "rate", "amount", "number", "value", "absorbance",
    "absorptivity", "potential", "vaporization", "vaporisation", "fusion", "sublimation", "formation",
    "combustion", "half-life", "order", "factor", "speed", "wavelength", "frequency", "length", "charge",
    "current", "time", "solubility", "fraction", "percent", "yield", "moles", "mol", "grams", "liters", "litres",
    "ph", "poh", "ka", "kb", "kp", "kc", "ksp", "change", "moles", "quotient", "electrons"});
// Words that end a name: verbs of a statement, prepositions, clause words.
constexpr auto kNameEnds = std::to_array<std::string_view>({
    "lowered", "raised", "depressed", "elevated",
    "is", "are", "was", "were", "be", "been", "being", "has", "have", "had", "at", "in", "with", "to", "from", "of",
    "for", "by", "on", "into", "when", "after", "before", "if", "and", "or", "but", "that", "which", "who",
    "whose", "while", "until", "than", "as", "occupies", "occupy", "occupied", "exerts", "exert", "holds",
    "hold", "held", "contains", "contain", "weighs", "weigh", "cools", "warms", "heats", "absorbs", "releases",
    "will", "would", "does", "do", "did", "could", "should", "under", "above", "below", "through",
    "per", "then", "so", "where", "equals", "reacts", "burns", "dissolves", "decomposes", "effuses", "diffuses",
    "undergoes", "gives", "produces", "shows", "exhibits", "amounts", "starts", "falls", "rises", "drops",
    "expands", "compressed", "heated", "cooled", "warmed", "placed", "filled", "dissolved", "prepared", "made",
    "mixed", "used", "collected", "kept", "held", "initially", "originally", "now", "also", "spontaneous",
    "nonspontaneous", "non-spontaneous", "favorable", "favourable", "exothermic", "endothermic", "stable",
    "feasible", "possible", "complete"});
// Words between a name and its value that state it: "The specific heat of copper is 0.385".
constexpr auto kLinking = std::to_array<std::string_view>({
    "is", "was", "are", "were", "be", "been", "equals", "equal", "to", "of", "at", "about", "approximately",
    "roughly", "initially", "originally", "then", "now", "exactly", "measured", "found", "taken", "given", "as"});
// Verbs whose subject a value after them is of: "Iron has c = 0.449", "A sample of neon occupies 4.00 L".
constexpr auto kHaving = std::to_array<std::string_view>({
    "has", "have", "had", "shows", "exhibits", "occupies", "occupy", "occupied", "exerts", "exert", "amounts",
    "weighs", "weigh", "possesses", "displays", "gives", "starts", "transfers", "transfer", "involves", "uses",
    "with"});
// Verbs whose object is what a container holds: "A sealed steel can holds nitrogen at 2.20 atm".
constexpr auto kHolding = std::to_array<std::string_view>({
    "holds", "hold", "contains", "contain", "containing", "filled"});
// Participles of what is done to the thing before its value: "Gas B is brought to 760 mmHg".
constexpr auto kUndergoing = std::to_array<std::string_view>({
    "brought", "heated", "cooled", "compressed", "expanded", "warmed", "raised", "lowered", "changed", "adjusted",
    "kept", "held", "placed", "collected", "maintained", "stored", "measured", "found", "diluted", "set"});
// Prepositions of a place after a name and before its verb: "The krypton in the next cylinder has".
constexpr auto kPlaceWords = std::to_array<std::string_view>({"in", "inside", "within", "at", "on", "from", "with"});
// Materials a vessel is made of, which name no contents: "the glass beaker", "the copper can".
constexpr auto kMaterials = std::to_array<std::string_view>({
    "glass", "steel", "plastic", "metal", "aluminium", "aluminum", "copper", "iron", "styrofoam", "foam",
    "ceramic", "rubber", "tin", "brass", "polystyrene", "pyrex", "quartz", "insulated", "coffee-cup", "bomb"});
// Places, things of their own only with "the": "The lab has n = 2.00 mol" (not "During a lab"). A
// value "in the oven" is measured there; one the lab has, or "for the oven", is the place's.
constexpr auto kPlaces = std::to_array<std::string_view>({
    "lab", "laboratory", "oven", "furnace", "bench", "freezer", "refrigerator", "fridge", "incubator"});
// Words that open a clause and belong to no name: "Given that aluminium has c = ...".
constexpr auto kOpeners = std::to_array<std::string_view>({
    "if", "when", "given", "that", "assume", "assuming", "suppose", "supposing", "use", "using", "take", "taking",
    "let", "since", "because", "where", "while", "and", "but", "so", "then", "also", "note", "knowing", "with", "for",
    "later", "now", "initially", "finally", "afterwards", "first", "next", "meanwhile", "here", "there", "as",
    "whereas", "although", "though", "unless", "provided", "unlike", "whose", "which"});
// The same substance by another name: a formula, a symbol, a spelling.
struct SameName {
  std::string_view word;
  std::string_view as;
};
constexpr auto kSameNames = std::to_array<SameName>({
    {"h2o", "water"}, {"cu", "copper"}, {"fe", "iron"}, {"al", "aluminum"}, {"aluminium", "aluminum"},
    {"ag", "silver"}, {"au", "gold"}, {"pb", "lead"}, {"zn", "zinc"}, {"ni", "nickel"}, {"sn", "tin"},
    {"hg", "mercury"}, {"mg", "magnesium"}, {"pt", "platinum"}, {"ti", "titanium"}, {"c2h5oh", "ethanol"},
    {"ch3ch2oh", "ethanol"}, {"ch3oh", "methanol"}, {"c6h6", "benzene"}, {"nh3", "ammonia"},
    {"co2", "carbon dioxide"}, {"o2", "oxygen"}, {"n2", "nitrogen"}, {"h2", "hydrogen"}, {"he", "helium"},
    {"ne", "neon"}, {"ar", "argon"}, {"kr", "krypton"}, {"xe", "xenon"}, {"ch4", "methane"}, {"cl2", "chlorine"},
    {"ch3coch3", "acetone"}, {"c6h12o6", "glucose"}, {"c12h22o11", "sucrose"}, {"nacl", "sodium chloride"},
    {"kcl", "potassium chloride"}, {"caco3", "calcium carbonate"}, {"c2h6o", "ethanol"}, {"sulphur", "sulfur"},
    {"caesium", "cesium"}, {"vapour", "vapor"}});

bool is_name_end(const Token& t) {
  if (t.kind == TokenKind::Number || t.kind == TokenKind::List) return true;
  if (t.kind == TokenKind::Punct) return t.written != "-" && t.written != "+";
  return among(kNameEnds, t.lower) || is_question_verb(t);
}

// The first token after a number and the unit written after it, or its "%".
std::size_t past_value(const Tokens& tokens, std::size_t number) {
  const std::size_t k = after_value(tokens, number);
  return k == number + 1 && k < tokens.size() && tokens[k].written == "%" ? k + 1 : k;
}

// A label after a noun: "dye A", "reaction B", "cell 2", "acid 1".
bool label_token(const Token& t) {
  if (t.kind == TokenKind::Number) return t.written.find_first_not_of("0123456789") == std::string::npos && t.written.size() <= 2;
  const std::string_view letter = without_possessive(t.written);  // "dye A's"
  return t.kind == TokenKind::Word && letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z';
}

// Whether the token at `k` is a symbol a value is stated by: "T = 300 K", "B: 0.25 M"; "Gas B: m =
// 4.10 g" labels the gas.
bool symbol_stated(const Tokens& tokens, std::size_t k) {
  if (k + 1 >= tokens.size()) return false;
  if (tokens[k + 1].written == "=") return true;
  return tokens[k + 1].written == ":" && k + 2 < tokens.size() && tokens[k + 2].kind == TokenKind::Number;
}

// "a sample of seawater" is seawater, "a flask of gas" stays the flask: where the material a form
// noun's "of" at `of` names begins, if it names one.
std::optional<std::size_t> material_of_form(const Tokens& tokens, std::size_t of, std::size_t limit) {
  std::size_t j = of + 1;
  while (j < limit && word_among(tokens[j], kDeterminers)) ++j;
  if (j < limit && tokens[j].kind == TokenKind::Number) j = past_value(tokens, j);
  if (j < limit && tokens[j].kind == TokenKind::Word && !among(kQuantityNouns, tokens[j].lower) && !is_name_end(tokens[j]))
    return j;
  return std::nullopt;
}

// The name read from `k` up to (not past) `limit`: determiners, one value ("a 0.10 M HF solution",
// "a 50.0 g copper block"), then words; through "of" after a form noun ("a sample of seawater").
// "water lowers the freezing point", "water freezes 0.465 °C", "The room reads T = 300 K": a word after
// a name and before an article or a number is a verb, as is one like "reads" before a stated symbol
// (not "Nitrogen dioxide" on the line above "P = 1.50 atm").
bool verb_after_name(const Tokens& tokens, std::size_t k) {
  if (k + 1 >= tokens.size()) return false;
  const Token& t = tokens[k];
  // "the solution goes from 22.0 °C": a word before the path of a change.
  const bool path = (is_word(tokens, k + 1, "from") || is_word(tokens, k + 1, "to")) && k + 2 < tokens.size() &&
                    tokens[k + 2].kind == TokenKind::Number;
  return path || word_among(tokens[k + 1], kDeterminers) || tokens[k + 1].kind == TokenKind::Number ||
         (symbol_stated(tokens, k + 1) && t.written == t.lower && t.lower.ends_with('s') && !t.lower.ends_with("ss") &&
          !among(kKindNouns, t.lower) && !among(kContainers, t.lower));
}

// Settings a question's values are measured in, not things of their own.
constexpr auto kSettings = std::to_array<std::string_view>({
    "experiment", "experiments", "trial", "trials", "run", "setup", "set-up", "apparatus", "kit", "station",
    "demonstration", "demo", "practical", "investigation", "procedure", "assay", "titration", "batch"});
// Instruments, whose readings are of the thing they measure ("A manometer shows 740 mmHg").
constexpr auto kInstruments = std::to_array<std::string_view>({
    "manometer", "barometer", "thermometer", "meter", "ph-meter", "probe", "sensor", "scale", "balance", "spectrometer",
    "spectrophotometer", "colorimeter"});

// A piece of apparatus that holds nothing: "the lid", "the stirrer", "the thermometer". A galvanic
// cell, a material ("the metal"), a place and a setting are things or settings of their own.
bool apparatus_word(std::string_view w) {
  return names_apparatus(w) && !among(kContainers, w) && w != "cell" && w != "cells" && !among(kMaterials, w) &&
         !among(kPlaces, w) && !among(kSettings, w) && !names_no_thing(w);
}

// Apparatus that measures nothing either: "the tin lid" is no solution a question asks about.
bool apparatus(const ThingName& thing) { return !thing.container && apparatus_word(thing.head) && !among(kInstruments, thing.head); }

// "The plate has a temperature of 100 °C" of a gas: a solid's form names the question's own thing
// only where the question names its thing so elsewhere too ("a 50.0 g copper block ... the block").
bool form_named_once(const Tokens& tokens, std::size_t k) {
  const std::string_view w = without_possessive(tokens[k].lower);
  if (tokens[k].kind != TokenKind::Word || !among(kFormNouns, w) || among(kGenericForms, w) || among(kKindNouns, w)) return false;
  // A noun after its definite article ("the hot plate"; "on a hot plate" says where), not a verb ("to plate 5.00 g of nickel") nor a
  // compound's last word ("the data sheet").
  std::size_t before = k;
  while (before > 0 && word_among(tokens[before - 1], kDescriptors)) --before;
  if (before == 0 || !word_among(tokens[before - 1], kDeterminers) || word_among(tokens[before - 1], kIndefinite)) return false;
  for (std::size_t j = 0; j < tokens.size(); ++j)
    if (j != k && tokens[j].kind == TokenKind::Word && without_possessive(tokens[j].lower) == w) return false;
  return true;
}

// "gas-B", "flask-A": a noun told by a letter joined to it ("carbon-14" is an isotope's name).
bool joined_label(std::string_view written) {
  const std::size_t dash = written.rfind('-');
  return dash != std::string_view::npos && dash > 1 && dash + 2 == written.size() && written[dash + 1] >= 'A' &&
         written[dash + 1] <= 'Z' && std::all_of(written.begin(), written.begin() + static_cast<std::ptrdiff_t>(dash), [](char c) {
           return c >= 'a' && c <= 'z';
         });
}

std::optional<ThingName> read_name(const Tokens& tokens, std::size_t k, std::size_t limit) {
  limit = std::min(limit, tokens.size());
  ThingName thing;
  thing.lead = k;
  bool definite = false, indefinite = false;
  std::vector<std::size_t> words;
  while (k < limit && word_among(tokens[k], kDeterminers)) {
    definite = definite || !among(kIndefinite, tokens[k].lower);
    indefinite = indefinite || among(kIndefinite, tokens[k].lower);
    ++k;
  }
  thing.determined = definite || indefinite;
  if (k < limit && tokens[k].kind == TokenKind::Number) {
    thing.determined = true;
    k = past_value(tokens, k);
    if (is_word(tokens, k, "of")) ++k;
    while (k < limit && word_among(tokens[k], kDeterminers)) ++k;
  }
  // "it", "they": the pronoun alone.
  if (k < limit && word_among(tokens[k], kPronouns) && !among(kDeterminers, tokens[k].lower)) {
    thing.first = thing.last = k;
    thing.words = {tokens[k].lower};
    thing.head = tokens[k].lower;
    thing.anaphor = true;
    return thing;
  }
  std::size_t first = k;
  for (; k < limit && words.size() < 6; ++k) {
    const Token& t = tokens[k];
    if (t.kind == TokenKind::Punct && (t.written == "-" || t.written == "+") && !t.after_space && !words.empty()) continue;
    // "The flask T=27°C", "Urea i = 1" (a line apart): a symbol stated ends the name.
    if (!words.empty() && symbol_stated(tokens, k) &&
        (t.written != t.lower || t.written.size() == 1 || t.written.find_first_of("0123456789") != std::string::npos))
      break;
    // "flask 2" is labelled; "the flask 27°C" gives the flask's temperature.
    const bool value = t.kind == TokenKind::Number && past_value(tokens, k) != k + 1 && !tokens[k + 1].written.starts_with("'");
    if (!words.empty() && label_token(t) && tokens[words.back()].kind == TokenKind::Word && !value) {
      words.push_back(k);
      thing.labelled = true;
      ++k;
      break;
    }
    if (is_word(tokens, k, "of") && !words.empty() && among(kFormNouns, tokens[words.back()].lower)) {
      const std::optional<std::size_t> material = material_of_form(tokens, k, limit);
      if (!material) break;
      words.clear();
      k = *material - 1;
      continue;
    }
    const bool descriptor = t.kind == TokenKind::Word && (among(kDescriptors, t.lower) || among(kOtherWords, t.lower));
    if (!descriptor && is_name_end(t) && !(t.kind == TokenKind::Word && without_possessive(t.lower) != t.lower)) break;
    if (t.kind != TokenKind::Word) break;
    // "form a buffer": an article after a word begins the name; the word was a verb.
    if (!words.empty() && among(kDeterminers, t.lower) && !label_token(t)) {
      words.clear();
      definite = !among(kIndefinite, t.lower);
      indefinite = among(kIndefinite, t.lower);
      thing.lead = k;
      thing.determined = true;
      first = k + 1;
      continue;
    }
    if (!words.empty() && !descriptor && verb_after_name(tokens, k)) break;
    // "Dissolving 1.00 g": a verb's -ing form opens no name.
    if (words.empty() && !descriptor && t.lower.size() > 5 && t.lower.ends_with("ing")) break;
    words.push_back(k);
    if (joined_label(t.written)) thing.labelled = true;
    if (without_possessive(t.lower) != t.lower) break;  // "copper's": the name ends with its possessive
  }
  if (words.empty()) return std::nullopt;
  thing.first = std::min(first, words.front());
  thing.last = words.back();
  for (std::size_t w : words) {
    const Token& t = tokens[w];
    const std::string word(without_possessive(t.lower));
    // "the standard", "the standard solution": a reference one measures against, another thing.
    if (among(kOtherWords, word) || word == "standard") thing.other = true;
    if (!label_token(t) && (among(kDescriptors, word) || among(kOtherWords, word) || among(kDeterminers, word))) continue;
    thing.words.push_back(word);
  }
  // "the unknown", "the stock": a name of descriptors alone points back at the thing they describe.
  const bool descriptors_only = thing.words.empty();
  if (descriptors_only) thing.words.emplace_back(without_possessive(tokens[words.back()].lower));
  // "the specific heat of glass": a material named alone is a thing of its own.
  const bool material = descriptors_only && among(kMaterials, thing.words.back());
  thing.head = thing.words.back();
  if (thing.labelled && thing.words.size() >= 2)
    thing.head = thing.words[thing.words.size() - 2];
  // "the temperature changes", "the energy": a quantity, not a thing.
  for (const std::string& w : thing.words)
    if (among(kQuantityNouns, w)) return std::nullopt;
  thing.container = among(kContainers, thing.head);
  // "the oven" is a place of its own; "an oven" the piece sits in says nothing whose.
  thing.place = definite && among(kPlaces, thing.head);
  // The identifying words: without the form, the vessel and the kind when others are left.
  std::vector<std::string> identity;
  for (const std::string& w : thing.words)
    if (!among(kFormNouns, w) && !among(kContainers, w) && !among(kKindNouns, w)) identity.push_back(w);
  // "a 1.00 cm cell" is a cuvette; "the silver cell" and "a second cell" are galvanic cells.
  if (thing.head == "cell" && (!identity.empty() || thing.other || thing.labelled)) thing.container = false;
  // "the oxygen tank", "flask B": a vessel named by what it holds, or told from another by its label,
  // stands for its contents; its own mass or specific heat is still the vessel's.
  if (thing.container && thing.head != "cell") {
    const bool contents = std::any_of(identity.begin(), identity.end(), [](const std::string& w) { return !among(kMaterials, w); });
    if (contents || thing.labelled || thing.other) thing.vessel_named = true;
  }
  const bool pronoun = thing.words.size() == 1 && among(kPronouns, thing.words.front());
  if (pronoun) {
    thing.anaphor = true;
    return thing;
  }
  if ((identity.empty() || descriptors_only) && !thing.container && !material && !form_named_once(tokens, words.back())) {
    thing.anaphor = definite || !indefinite;
    thing.indefinite = indefinite;
    if (thing.other) thing.anaphor = false;
  }
  if (!identity.empty()) thing.words = std::move(identity);
  return thing;
}

// Whether the token at `k` ends a sentence: not the point of "250. mL", a number's own.
bool ends_sentence(const Tokens& tokens, std::size_t k) {
  const Token& t = tokens[k];
  if (!is_sentence_end(t)) return false;
  if (t.written != "." || k == 0 || t.after_space || tokens[k - 1].kind != TokenKind::Number) return true;
  // "100. °C": the number's point before its unit.
  if (k + 1 < tokens.size() && tokens[k + 1].written.starts_with("\u00B0")) return false;
  if (k + 1 >= tokens.size() || tokens[k + 1].kind != TokenKind::Word || tokens[k + 1].written.empty()) return true;
  const Token& next = tokens[k + 1];
  if (!(next.written[0] >= 'A' && next.written[0] <= 'Z')) return false;
  // "300. K to 273 K": a unit after the number's point, which no symbol's "=" follows ("n = 2. T = 298 K").
  return !(parse_question_unit(next.written).ok() && !(k + 2 < tokens.size() && tokens[k + 2].written == "="));
}

// The start of the clause a statement stands in: after a sentence end, a parenthesis, a comma or a
// semicolon.
std::size_t clause_start(const Tokens& tokens, std::size_t k) {
  while (k > 0) {
    const Token& t = tokens[k - 1];
    if (t.kind == TokenKind::Punct && (ends_sentence(tokens, k - 1) || t.written == "(" || t.written == ")" || t.written == ","))
      break;
    --k;
  }
  return k;
}

// The start of the sentence a statement stands in, or of the parentheses it stands in; parentheses
// before it within the sentence are passed over.
std::size_t sentence_start(const Tokens& tokens, std::size_t k) {
  std::size_t depth = 0;
  while (k > 0) {
    const Token& t = tokens[k - 1];
    if (t.written == ")") {
      ++depth;
    } else if (t.written == "(") {
      if (depth == 0) break;
      --depth;
    } else if (depth == 0 && t.kind == TokenKind::Punct && ends_sentence(tokens, k - 1)) {
      break;
    }
    --k;
  }
  return k;
}

bool has_question_verb(const Tokens& tokens, std::size_t from, std::size_t to) {
  for (std::size_t k = from; k < to; ++k)
    if (is_question_verb(tokens[k])) return true;
  return false;
}

// A name of the words from `from` to `to` standing alone, or before a verb of having.
std::optional<ThingName> subject_before(const Tokens& tokens, std::size_t from, std::size_t to) {
  while (from < to && word_among(tokens[from], kOpeners)) ++from;
  if (from >= to) return std::nullopt;
  std::optional<ThingName> name = read_name(tokens, from, to);
  if (!name) return std::nullopt;
  // The name must reach the verb or the end: "The argon is initially at", not "The pressure in the
  // argon tank is".
  std::size_t after = name->last + 1;
  // "The krypton in the next cylinder has": a place after the name.
  if (after < to && word_among(tokens[after], kPlaceWords)) {
    std::size_t verb = after + 1;
    while (verb < to && verb - after <= 5 && !(tokens[verb].kind == TokenKind::Word &&
                                               (among(kHaving, tokens[verb].lower) || among(kLinking, tokens[verb].lower))))
      ++verb;
    if (verb - after <= 5) after = verb;
  }
  while (after < to && word_among(tokens[after], kLinking)) ++after;
  if (after < to && !word_among(tokens[after], kHaving)) return std::nullopt;
  return name;
}

// The name whose words end right before `k`, back to a word that ends a name: "a flask" of "... is
// poured into a flask of mass", "a 250.0 mL volumetric flask" of "in a 250.0 mL volumetric flask of".
std::optional<ThingName> name_ending_at(const Tokens& tokens, std::size_t begin, std::size_t k) {
  std::size_t from = k;
  while (from > begin && k - from < 8 &&
         (tokens[from - 1].kind == TokenKind::Number ||
          (tokens[from - 1].kind == TokenKind::Word && !is_name_end(tokens[from - 1]))))
    --from;
  std::optional<ThingName> name = from < k ? read_name(tokens, from, k) : std::nullopt;
  return name && name->last + 1 == k ? name : std::nullopt;
}

// "a flask of mass 120.0 g", wherever it stands: the quantity right before a value is of the name
// before its "of".
std::optional<ThingName> named_by_quantity_of(const Tokens& tokens, std::size_t begin, std::size_t statement) {
  std::size_t j = statement;
  while (j > begin && word_among(tokens[j - 1], kQuantityNouns)) --j;
  if (j == statement || j <= begin + 1 || !is_word(tokens, j - 1, "of")) return std::nullopt;
  return name_ending_at(tokens, begin, j - 1);
}

// The words before a statement: "the specific heat of copper is", "Copper's specific heat is",
// "Iron has", "ethanol:", "A sealed steel can holds nitrogen at".
std::optional<ThingName> named_before(const Tokens& tokens, std::size_t begin, std::size_t statement) {
  if (begin >= statement || has_question_verb(tokens, begin, statement)) return std::nullopt;
  std::size_t end = statement;
  // "ethanol: c = 2.44"
  if (tokens[end - 1].written == ":") return subject_before(tokens, begin, end - 1);
  bool linked = false;  // "is", "was", "=": the words before state the value
  while (end > begin && ((tokens[end - 1].kind == TokenKind::Word &&
                           (among(kLinking, tokens[end - 1].lower) || among(kUndergoing, tokens[end - 1].lower))) ||
                          tokens[end - 1].written == "=" || tokens[end - 1].written == "~")) {
    static constexpr auto kStating = std::to_array<std::string_view>({"is", "was", "are", "were", "be", "been", "equals"});
    linked = linked || tokens[end - 1].written == "=" || word_among(tokens[end - 1], kStating);
    --end;
  }
  // "of dye A is": the letter after a noun is its label, no article.
  while (end > begin && word_among(tokens[end - 1], kDeterminers) &&
         !(label_token(tokens[end - 1]) && end - 1 > begin && tokens[end - 2].kind == TokenKind::Word))
    --end;
  if (end <= begin) return std::nullopt;
  // "Copper's specific heat", "A second reaction's standard Gibbs energy change"
  for (std::size_t k = begin; k < end; ++k) {
    if (tokens[k].kind != TokenKind::Word || without_possessive(tokens[k].lower) == tokens[k].lower) continue;
    std::size_t from = begin;
    while (from < k && word_among(tokens[from], kOpeners)) ++from;
    std::optional<ThingName> name = read_name(tokens, from, k + 1);
    if (name) {
      // The whole phrase up to the possessive names it: "the decomposition of water's".
      for (std::size_t j = name->last + 1; j <= k; ++j)
        if (tokens[j].kind == TokenKind::Word && !among(kDeterminers, tokens[j].lower) && tokens[j].lower != "of")
          name->words.emplace_back(without_possessive(tokens[j].lower));
      name->last = k;
      name->head = name->words.back();
      name->anaphor = name->anaphor && name->words.size() == 1;
    }
    return name;
  }
  // "A sealed steel can holds nitrogen at": the thing held.
  for (std::size_t k = end; k-- > begin;) {
    if (word_among(tokens[k], kHolding)) {
      std::size_t from = k + 1;
      if (is_word(tokens, from, "with")) ++from;
      return from < end ? read_name(tokens, from, end) : std::nullopt;
    }
  }
  // "Iron has", "HA has a Ka", "Water has a vapor pressure", "A sample of neon occupies"
  for (std::size_t k = begin + 1; k < end; ++k)
    if (word_among(tokens[k], kHaving)) return subject_before(tokens, begin, k);
  // "The mole fraction of O2 in air": the thing of the quantity, not where it is.
  for (std::size_t k = begin; k < end; ++k) {
    if (!is_word(tokens, k, "of")) continue;
    std::size_t j = k + 1;
    while (j < end && !(is_word(tokens, j, "in") || is_word(tokens, j, "at"))) ++j;
    if (j >= end || j == k + 1 || !is_word(tokens, j, "in")) continue;
    if (std::optional<ThingName> of = read_name(tokens, k + 1, j); of && of->last + 1 == j && !of->container) return of;
  }
  // "the specific heat of copper", "The number of electrons transferred in the aluminium cell"
  for (std::size_t k = end; k-- > begin;) {
    if (!(is_word(tokens, k, "of") || is_word(tokens, k, "for") || is_word(tokens, k, "in"))) continue;
    if (k + 1 >= end) continue;
    std::optional<ThingName> after = read_name(tokens, k + 1, end);
    // "The oxygen in the next cylinder is at", "A gas cylinder in the lab is at": the thing, not where
    // it is.
    if (after && (after->container || (after->place && is_word(tokens, k, "in"))) && !is_word(tokens, k, "of"))
      if (std::optional<ThingName> held = subject_before(tokens, begin, k)) return held;
    if (after && after->last + 1 >= end) return after;
    return std::nullopt;
  }
  // "The argon is initially at", not "A student records" nor "fills".
  return linked ? subject_before(tokens, begin, end) : std::nullopt;
}

// "For copper, c = 0.385", "As for the vinegar, [H3O+] = ...": the name between a sentence's opening
// "For" and its comma.
std::optional<ThingName> named_by_for(const Tokens& tokens, std::size_t statement, bool symbol_subject = false) {
  std::size_t start = sentence_start(tokens, statement);
  if (is_word(tokens, start, "as") && is_word(tokens, start + 1, "for")) ++start;
  // "In the magnesium-copper cell, E° = 2.71 V", "The magnesium-copper cell, E° = 2.71 V, was ...":
  // the thing the sentence opens with, before the value's part.
  const bool in = is_word(tokens, start, "in") || is_word(tokens, start, "inside");
  const bool apposed = word_among(tokens[start], kDeterminers) && start + 1 < statement;
  if (!is_word(tokens, start, "for") && !in && !apposed) return std::nullopt;
  const std::size_t from = apposed ? start : start + 1;
  std::size_t comma = from;
  while (comma < statement && tokens[comma].written != "," && tokens[comma].written != ":") ++comma;
  // "In copper, c is 0.385 ...": a symbol written as the subject before its number.
  const bool adjacent = comma + 1 == statement || (symbol_subject && comma + 3 == statement && is_word(tokens, comma + 2, "is"));
  if (comma >= statement || ((in || apposed) && (tokens[comma].written != "," || !adjacent))) return std::nullopt;
  std::optional<ThingName> name = read_name(tokens, from, comma);
  if (name && (in || apposed) && (name->anaphor || name->indefinite)) return std::nullopt;
  if (!name) return std::nullopt;
  // "For the oxygen in a second bulb, V = 250 mL": the thing, wherever it is.
  const bool placed = name->last + 1 < comma && tokens[name->last + 1].kind == TokenKind::Word &&
                      among(kPlaceWords, tokens[name->last + 1].lower);
  return name->last + 1 == comma || placed ? name : std::nullopt;
}

bool concentration_unit(const Tokens& tokens, std::size_t number) {
  const std::optional<UnitReading> unit = read_unit_words(tokens, number);
  if (!unit) return false;
  const std::string& u = unit->text;
  return u == "M" || u == "mM" || u == "m" || u == "mol/L" || u == "mol/kg" || u == "mmol/L" || u == "mol/dm3";
}

// The words right after a value: "for iron", "of water", "copper block" (after "a 50.0 g"), "HF".
std::optional<ThingName> named_after(const Tokens& tokens, std::size_t number, std::size_t end) {
  if (end >= tokens.size()) return std::nullopt;
  if (is_word(tokens, end, "for")) {
    // "Use c = 0.449 J/(g·°C) for iron", not "for 10 minutes" nor "for 0.100 mol of salt".
    if (end + 1 < tokens.size() && tokens[end + 1].kind == TokenKind::Number) return std::nullopt;
    return read_name(tokens, end + 1, tokens.size());
  }
  if (is_word(tokens, end, "of")) return read_name(tokens, end + 1, tokens.size());
  const bool determined = number > 0 && tokens[number - 1].kind == TokenKind::Word &&
                          among(kDeterminers, tokens[number - 1].lower);
  if (!determined && !concentration_unit(tokens, number)) return std::nullopt;
  if (tokens[end].kind != TokenKind::Word || is_name_end(tokens[end])) return std::nullopt;
  // From the article before the value: "a 0.846 g sample" introduces a thing.
  return read_name(tokens, determined ? number - 1 : end, tokens.size());
}

// "0.10 M HCN solution (Ka = 4.9e-10)", "a nonelectrolyte (i = 1)": the name right before the
// parentheses a statement opens.
std::optional<ThingName> named_before_parentheses(const Tokens& tokens, std::size_t begin) {
  if (begin < 2 || tokens[begin - 1].written != "(") return std::nullopt;
  std::size_t last = begin - 2;
  if (tokens[last].kind != TokenKind::Word || is_name_end(tokens[last])) return std::nullopt;
  // "when 0.0500 mol of acid is neutralized (c = ...)": a verb in the passive, no name.
  static constexpr auto kBe = std::to_array<std::string_view>({"is", "are", "was", "were", "be", "been"});
  if (last > 0 && word_among(tokens[last - 1], kBe) && tokens[last].lower.ends_with("ed")) return std::nullopt;
  std::size_t first = last;
  while (first > 0 && last - first < 4 && tokens[first - 1].kind == TokenKind::Word && !is_name_end(tokens[first - 1])) {
    // A unit after a number ("0.10 M") is no word of the name.
    std::size_t number = first - 1;
    while (number > 0 && tokens[number].kind != TokenKind::Number && first - 1 - number < 4) --number;
    if (tokens[number].kind == TokenKind::Number && past_value(tokens, number) >= first) break;
    --first;
  }
  // A unit ends right before it: "80.0 °C (c = ...)".
  for (std::size_t number = first; number-- > 0 && first - number <= 8;) {
    if (tokens[number].kind != TokenKind::Number) continue;
    if (past_value(tokens, number) > last) return std::nullopt;
    break;
  }
  std::optional<ThingName> name = read_name(tokens, first, last + 1);
  // "100. g of solution in an insulated cup (c = ...)": of what the cup holds, whose own heat no
  // question counts; "ethanol in a cup (c = 0.900 ...)" may give the cup's.
  static constexpr auto kHeldApart = std::to_array<std::string_view>({
      "insulated", "styrofoam", "polystyrene", "foam", "coffee", "coffee-cup", "calorimeter"});
  if (name && name->container && first > 0 && tokens[first - 1].kind == TokenKind::Word &&
      among(kPlaceWords, tokens[first - 1].lower) &&
      std::any_of(tokens.begin() + static_cast<std::ptrdiff_t>(first), tokens.begin() + static_cast<std::ptrdiff_t>(last + 1),
                  [](const Token& t) { return word_among(t, kHeldApart); }))
    return std::nullopt;
  return name;
}

std::string canonical_word(std::string_view w) {
  for (const SameName& n : kSameNames)
    if (n.word == w) return std::string(n.as);
  return std::string(w);
}

std::vector<std::string> canonical_words(const ThingName& t) {
  std::vector<std::string> out;
  std::string joined;
  for (const std::string& w : t.words) {
    if (!joined.empty()) joined += ' ';
    joined += w;
  }
  // "sodium chloride" and "NaCl", "carbon dioxide" and "CO2"
  const std::string whole = canonical_word(joined);
  if (whole != joined) return {whole};
  for (const SameName& n : kSameNames)
    if (n.as == joined) return {joined};
  for (const std::string& w : t.words) out.push_back(canonical_word(w));
  return out;
}

bool words_within(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  return std::all_of(a.begin(), a.end(), [&](const std::string& w) { return std::find(b.begin(), b.end(), w) != b.end(); });
}

// ---- the substances of a mixture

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

// The named solute, no constant's owner, whose first (or last) token is at `k`.
std::optional<std::size_t> edge_solute(const std::vector<Solute>& solutes, std::size_t k, std::size_t Solute::*edge) {
  for (std::size_t i = 0; i < solutes.size(); ++i)
    if (solutes[i].*edge == k && !solutes[i].owns_constant) return i;
  return std::nullopt;
}

// The substance named from `k` on through "of", articles, a portion's noun and one value of its
// own: "of a 0.10 M NaOH solution", "sample of 0.10 M HCl", "of the base".
std::optional<ValueOwner> owner_after(const Tokens& tokens, const std::vector<Solute>& solutes, std::size_t k) {
  bool value_passed = false;
  for (const std::size_t last = k + kOwnerReach; k < tokens.size() && k < last;) {
    if (const std::optional<std::size_t> s = edge_solute(solutes, k, &Solute::first)) return ValueOwner{s, std::nullopt};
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
      const std::optional<std::size_t> s = k >= 2 ? edge_solute(solutes, k - 2, &Solute::last) : std::nullopt;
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
std::optional<std::size_t> solute_before(const Tokens& tokens, const std::vector<Solute>& solutes, std::size_t j) {
  if (j > 1 && is_word(tokens, j - 1, "solution")) --j;
  return j > 0 ? edge_solute(solutes, j - 1, &Solute::last) : std::nullopt;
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
        add_part(parts.analytes, solute_before(tokens, solutes, aux));  // "HCl is titrated"
      } else {
        const std::optional<ValueOwner> owner = owner_after(tokens, solutes, k + 1);  // "to titrate 25.0 mL of HCl"
        add_part(parts.analytes, owner ? owner->solute : std::nullopt);
      }
    } else if (word_among(tokens[k], kAdding)) {
      const std::optional<ValueOwner> owner = owner_after(tokens, solutes, k + 1);  // "adding 0.10 M NaOH"
      if (owner && owner->solute) {
        parts.titrants.push_back(*owner->solute);
      } else if (aux < k) {
        add_part(parts.titrants, solute_before(tokens, solutes, aux));  // "NaOH has been added"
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

// ---- the things a value's clause names

// Words that open a clause of a value's own: "if the specific heat of copper is ...", "given that
// copper has c = ...", "with copper's specific heat of ...".
constexpr auto kClauseOpeners = std::to_array<std::string_view>({
    "if", "when", "where", "given", "using", "with", "assuming", "provided", "since", "as", "for", "whereas",
    "while", "but", "although", "though", "unless", "because", "unlike", "note", "whose", "which"});

// A mark that parts one clause from the next: a comma, a semicolon, a colon, a dash set apart.
bool parts_clauses(const Tokens& tokens, std::size_t k) {
  const Token& t = tokens[k];
  if (t.kind != TokenKind::Punct) return false;
  if (t.written == "," || t.written == ";" || t.written == ":" || t.written == "\u2014" || t.written == "\u2013")
    return true;
  return t.written == "-" && t.after_space && k + 1 < tokens.size() && tokens[k + 1].after_space;
}

// The tokens of the units written after numbers: their parentheses and slashes part nothing.
std::vector<bool> unit_tokens(const Tokens& tokens) {
  std::vector<bool> in_unit(tokens.size(), false);
  for (std::size_t q = 0; q < tokens.size(); ++q)
    if (tokens[q].kind == TokenKind::Number)
      for (std::size_t k = q + 1; k < after_value(tokens, q); ++k) in_unit[k] = true;
  return in_unit;
}

bool bounds_clause(const Tokens& tokens, const std::vector<bool>& in_unit, std::size_t k) {
  if (in_unit[k]) return false;
  const Token& t = tokens[k];
  return ends_sentence(tokens, k) || t.written == "(" || t.written == ")" || parts_clauses(tokens, k);
}

struct ClauseSpan {
  std::size_t first;
  std::size_t end;
};

// The smallest span a value stands in, from its statement at `statement` to the end of its unit at
// `end`: up to a sentence's end, a parenthesis, a mark that parts clauses, or a word that opens one.
ClauseSpan value_clause(const Tokens& tokens, const std::vector<bool>& in_unit, std::size_t statement, std::size_t end) {
  // "solution 2's absorbance of 0.300": a label is no other value.
  const auto other_value = [&](std::size_t k) {
    return tokens[k].kind == TokenKind::Number && !in_unit[k] &&
           !(k > 0 && tokens[k - 1].kind == TokenKind::Word && label_token(tokens[k]) &&
             (past_value(tokens, k) == k + 1 || (k + 1 < tokens.size() && tokens[k + 1].written.starts_with("'"))));
  };
  std::size_t first = statement;
  while (first > 0 && !bounds_clause(tokens, in_unit, first - 1) && !(in_unit[first - 1] || other_value(first - 1))) {
    --first;
    if (word_among(tokens[first], kClauseOpeners)) break;
  }
  std::size_t last = end;
  while (last < tokens.size() && !bounds_clause(tokens, in_unit, last) && !word_among(tokens[last], kClauseOpeners) &&
         !other_value(last))
    ++last;
  return {first, last};
}

// Words that open a condition on what a value is of.
constexpr auto kConditions = std::to_array<std::string_view>({"if", "when", "where", "unless", "provided", "assuming"});

// The parts beside a value's clause, within its parentheses or else its sentence, that hold no number
// of their own: what they name is what the value is said of ("For copper, c = ...", "(c = ...,
// copper)", "Specific heat of copper: 0.385 ...").
std::vector<ClauseSpan> parts_without_values(const Tokens& tokens, const std::vector<bool>& in_unit, ClauseSpan clause) {
  // A semicolon inside parentheses parts them; elsewhere it ends a sentence.
  const auto ends = [&](std::size_t k) { return ends_sentence(tokens, k) && tokens[k].written != ";"; };
  std::size_t first = clause.first;
  for (std::size_t depth = 0; first > 0 && !ends(first - 1); --first) {
    if (in_unit[first - 1]) continue;
    if (tokens[first - 1].written == ")") ++depth;
    if (tokens[first - 1].written == "(" && depth-- == 0) break;
  }
  const bool bracketed = first > 0 && tokens[first - 1].written == "(";
  std::vector<ClauseSpan> parts;
  std::size_t depth = 0, start = first;
  bool number = false;
  const auto close = [&](std::size_t end) {
    if (!number && start < end && (end <= clause.first || start >= clause.end)) parts.push_back({start, end});
    start = end + 1;
    number = false;
  };
  // "T = 300 K (measured on the room)": a parenthesis right after the value is a part of its own.
  bool aside = false;
  for (std::size_t k = first; k < tokens.size(); ++k) {
    const Token& t = tokens[k];
    if (!in_unit[k] && t.written == "(") {
      if (depth == 0 && !bracketed && k == clause.end) {
        close(k);
        aside = true;
      }
      ++depth;
    }
    if (!in_unit[k] && t.written == ")") {
      if (depth == 0) {
        close(k);
        break;
      }
      if (--depth == 0 && aside) {
        close(k);
        aside = false;
      }
      continue;
    }
    if (depth > 0 && !bracketed) {
      number = number || (start >= clause.end && t.kind == TokenKind::Number);
      continue;
    }
    // "The cryoscopic constant is 1.86 K·kg/mol if the solvent is water": a clause a word opens right
    // after the value is a part of its own.
    if (depth == 0 && k == clause.end && k > start && word_among(t, kConditions)) {
      close(k);
      start = k;
    }
    if (depth == 0 && parts_clauses(tokens, k) && (bracketed || tokens[k].written != ";")) {
      close(k);
      continue;
    }
    // "n = 2.00 mol; for the oven.": a part after the value goes on past a semicolon.
    if (ends_sentence(tokens, k) && depth == 0) {
      close(k);
      if (tokens[k].written == ";" && k >= clause.end && k + 1 < tokens.size()) continue;
      break;
    }
    if (t.kind == TokenKind::Number) number = true;
    if (k + 1 == tokens.size()) close(k + 1);
  }
  return parts;
}

// Whether the word at `k` begins to name a thing of its own: a substance or a formula, a vessel, a
// material, a species in brackets, or a noun told by a label ("reaction B", "photon B").
bool names_a_thing(const Tokens& tokens, std::size_t k, const WordSet& own) {
  const Token& t = tokens[k];
  // "[HF]" names a species; "[HA] = 0.20 M" is the symbol of a value.
  if (t.kind == TokenKind::List)
    return t.written.size() > 2 && t.written.front() == '[' && text::is_ascii_letter(static_cast<unsigned char>(t.written[1])) &&
           !(k + 1 < tokens.size() && (tokens[k + 1].written == "=" || tokens[k + 1].written == ":"));
  if (t.kind != TokenKind::Word) return false;
  const std::string w(without_possessive(t.lower));
  // "sample" is a word of no weight elsewhere, but a thing's noun here.
  const auto noun_of_a_thing = [](std::string_view x) {
    return among(kKindNouns, x) || among(kFormNouns, x) || among(kContainers, x);
  };
  // "a second sample": a thing told from the question's own ("second" is no unit there); "the second
  // trial" is a time, not a thing.
  static constexpr auto kOccasions = std::to_array<std::string_view>({
      "trial", "trials", "run", "runs", "attempt", "experiment", "measurement", "time", "step", "stage"});
  if (among(kOtherWords, w) && !(k > 0 && tokens[k - 1].kind == TokenKind::Number) && k + 1 < tokens.size() &&
      tokens[k + 1].kind == TokenKind::Word && !among(kQuantityNouns, tokens[k + 1].lower) &&
      (!is_stop_word(tokens[k + 1].lower) || noun_of_a_thing(tokens[k + 1].lower)) &&
      !(w == "second" && among(kOccasions, tokens[k + 1].lower)))
    return true;
  // "the standard", "the standard solution": a reference measured against.
  if (w == "standard" && !(k + 1 < tokens.size() && tokens[k + 1].kind == TokenKind::Word)) return true;
  if (k > 0 && is_word(tokens, k - 1, "the") && among(kPlaces, w)) return true;
  if (among(kQuantityNouns, w) || among(kDeterminers, w) || ((is_stop_word(w) || names_no_thing(w)) && !noun_of_a_thing(w)) ||
      parse_question_unit(t.written).ok())
    return false;
  // "reaction B", "solvent B", "flask 2": a noun told by a letter, or a thing's noun by a count of its own.
  const bool symbol_after = symbol_stated(tokens, k + 1);
  if (k + 1 < tokens.size() && label_token(tokens[k + 1]) && !is_name_end(t) && !symbol_after &&
      (tokens[k + 1].kind == TokenKind::Word || ((among(kKindNouns, w) || among(kContainers, w) || among(kFormNouns, w)) &&
                                                 after_value(tokens, k + 1) == k + 2)))
    return true;
  // "the second-tank temperature", "the gas-B density"
  const std::size_t dash = w.find('-');
  if (dash != std::string::npos && dash > 0 && among(kOtherWords, std::string_view(w).substr(0, dash))) return true;
  if (joined_label(t.written)) return true;
  if (own.contains(w)) return false;
  // "The plate has a temperature of 100 °C" of a gas: a solid's form names the question's own thing
  // only where the question names its thing so elsewhere ("a 50.0 g copper block ... the block").
  const bool form = among(kFormNouns, w);
  if (form && form_named_once(tokens, k)) return true;
  // The question's own setup named by its kind ("the solution", "the pure solvent", "a cation") is no
  // other thing.
  if (form || among(kKindNouns, w) || among(kSetupWords, w)) return false;
  if (among(kContainers, w) || among(kMaterials, w) || names_a_substance(tokens, k, w)) return true;
  return written_in_element_symbols(without_possessive(t.written));
}

// Whether the question ties a vessel or place to what it asks about, by positive evidence: it names
// the vessel in an asking sentence ("What is the pressure in the tank?"), in a sentence that names
// something it holds ("2.00 mol of N2 in a 10.0 L flask", "The gas is held in the flask"), or in the
// sentence before one whose pronoun points back at it ("A 5.00 L flask is at 25 °C. It contains ...").
// A vessel named nowhere so is another thing: "The room is at 298 K", "The tank pressure is 150 atm".
// A value placed on an input of the asked thing or of the solvent, with the thing its words name.
struct ThingValue {
  std::size_t position;
  const InputSpec* input;
  ThingName owner;
  // The things the value's clause names, where the words right around it name none (or only a kind:
  // "0.800 mol of gas"); `owner` is then the first of them.
  std::vector<ThingName> by_clause = {};
};
bool vessel_tied(const Tokens& tokens, const ThingName& vessel, const WordSet& own) {
  // Another word is no mention of the vessel; the words of the same name are told by their first letter first.
  const auto is_vessel = [&](std::string_view w) {
    return !w.empty() && w.front() == vessel.head.front() && (w == vessel.head || canonical_word(w) == vessel.head);
  };
  const bool another_vessel = std::any_of(tokens.begin(), tokens.end(), [&](const Token& t) {
    const std::string_view w = without_possessive(t.lower);
    return t.kind == TokenKind::Word && among(kContainers, w) && !is_vessel(w);
  });
  const auto holds_something = [&](std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to; ++k) {
      const std::string_view word = without_possessive(tokens[k].lower);
      if (tokens[k].kind != TokenKind::Word || among(kContainers, word) || among(kPlaces, word)) continue;
      // "the gas cylinder" beside a can: a kind in the vessel's own name shows nothing it holds.
      if (another_vessel && among(kKindNouns, word) && k + 1 < to && tokens[k + 1].kind == TokenKind::Word &&
          is_vessel(without_possessive(tokens[k + 1].lower)))
        continue;
      if (among(kKindNouns, word) || names_a_thing(tokens, k, own)) return true;
    }
    return false;
  };
  // Whether the words from `from` to `to` name the vessel, other than where it stands judged.
  const auto names_the_vessel = [&](std::size_t from, std::size_t to, bool elsewhere) {
    for (std::size_t k = from; k < to; ++k)
      if (tokens[k].kind == TokenKind::Word && is_vessel(without_possessive(tokens[k].lower)) &&
          !(k > 0 && word_among(tokens[k - 1], kOtherWords)) && !(elsewhere && k >= vessel.lead && k <= vessel.last))
        return true;
    return false;
  };
  const auto points_back = [&](std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to; ++k)
      if (word_among(tokens[k], kPronouns)) return true;
    return false;
  };
  bool named_before = false;
  for (std::size_t start = 0; start < tokens.size();) {
    std::size_t end = start;
    while (end < tokens.size() && !ends_sentence(tokens, end)) ++end;
    // "A balloon holds 4.00 L at 290 K. Its temperature is raised ...": a pronoun goes on naming it.
    const bool named = names_the_vessel(start, end, false) || (named_before && points_back(start, end));
    const bool asking = has_question_verb(tokens, start, end) || (end < tokens.size() && tokens[end].written == "?");
    // "What is the molar mass of the polymer (V = 250. mL; the beaker)?" asks about no beaker.
    if (named && asking && (names_the_vessel(start, end, true) || (named_before && points_back(start, end)))) return true;
    if (named && holds_something(start, end)) return true;
    named_before = named;
    start = end + 1;
  }
  return false;
}

// `vessel_tied`, found once a reading for each mention of a vessel.
bool tied_here(const OwnerSetting& setting, const ThingName& vessel) {
  const auto [at, fresh] = setting.tied.try_emplace({vessel.head, vessel.lead}, false);
  if (fresh) at->second = vessel_tied(*setting.tokens, vessel, setting.symbols);
  return at->second;
}

// The things named from `first` to `end`, in order: a vessel or apparatus in a place ("in a water
// bath", "in the flask") is where the value is measured, not what it is of.
std::vector<ThingName> things_named(const Tokens& tokens, ClauseSpan span, const WordSet& own) {
  std::vector<ThingName> things;
  for (std::size_t k = span.first; k < span.end; ++k) {
      if (!names_a_thing(tokens, k, own)) continue;
    if (tokens[k].kind == TokenKind::List) {
      // "[HF]", "[sand]"; "[solution]" or "[unknown]" is the question's own, named by its kind.
      const std::string inner = tokens[k].lower.substr(1, tokens[k].lower.size() - 2);
      if (!(among(kKindNouns, inner) || among(kFormNouns, inner) || among(kDescriptors, inner) || among(kSetupWords, inner)))
        things.push_back(ThingName{.lead = k, .first = k, .last = k, .words = {inner}, .head = inner});
      continue;
    }
    // "Fe(SCN)2+": a formula the tokens cut at its parentheses is one name.
    if (written_in_element_symbols(tokens[k].written) && k + 1 < span.end && !tokens[k + 1].after_space &&
        tokens[k + 1].written == "(") {
      std::size_t last = k;
      while (last + 1 < span.end && !tokens[last + 1].after_space && tokens[last + 1].kind != TokenKind::List) ++last;
      things.push_back(ThingName{.lead = k, .first = k, .last = last, .words = {quoted_tokens(tokens, k, last)},
                                 .head = quoted_tokens(tokens, k, last)});
      k = last;
      continue;
    }
    std::size_t from = k;
    // "the neighbouring cylinder": a vessel's words back to its article.
    if (word_among(tokens[k], kContainers)) {
      std::size_t j = k;
      while (j > span.first && j + 3 > k && tokens[j - 1].kind == TokenKind::Word && !is_stop_word(tokens[j - 1].lower) &&
             !among(kQuantityNouns, tokens[j - 1].lower))
        --j;
      if (j > span.first && j < k && word_among(tokens[j - 1], kDeterminers)) from = j;
    }
    while (from > span.first && word_among(tokens[from - 1], kDeterminers)) --from;
    const bool placed = from > span.first && word_among(tokens[from - 1], kPlaceWords);
    std::size_t limit = k;
    while (limit < span.end && !word_among(tokens[limit], kQuantityNouns)) ++limit;
    if (std::optional<ThingName> name = read_name(tokens, from, limit)) {
      k = std::max(k, name->last);
      // "95.0 kPa from the argon" is the argon's, "1.86 K·kg/mol, measured on benzene" benzene's.
      // "n = 2.00 mol in the oven": an oven or freezer the question puts nothing in is another thing;
      // the laboratory or the bench is where the work is done.
      static constexpr auto kWorkplaces = std::to_array<std::string_view>({"lab", "laboratory", "bench"});
      const bool enclosure = name->place && !among(kWorkplaces, name->head);
      if (placed && !name->other && !name->labelled &&
          !((is_word(tokens, from - 1, "from") || is_word(tokens, from - 1, "on")) &&
            names_a_substance(tokens, name->last, name->head)) &&
          !(enclosure && !vessel_tied(tokens, *name, own)))
        continue;
      if (!name->anaphor || name->other || name->labelled) things.push_back(std::move(*name));
    }
  }
  return things;
}

// Whether the words of a clause before its value's statement only name the quantity: "c =", "the
// Kf is", "Specific heat:"; then what names the thing stands beside them.
bool only_the_quantity(const Tokens& tokens, ClauseSpan clause, std::size_t statement, const WordSet& own) {
  bool quantity = statement == clause.first;
  for (std::size_t k = clause.first; k < statement; ++k) {
    const Token& t = tokens[k];
    if (t.kind == TokenKind::Punct) {
      quantity = quantity || t.written == "=" || t.written == ":";
      continue;
    }
    if (t.kind != TokenKind::Word) return false;
    const std::string w = normalize_token(t.lower);
    const bool named = among(kQuantityNouns, t.lower) || own.contains(t.lower) || own.contains(w);
    if (!(named || is_stop_word(t.lower) || among(kClauseOpeners, t.lower) || among(kLinking, t.lower))) return false;
    quantity = quantity || named;
  }
  return quantity;
}

// The thing a pronoun of a value's own words points back at ("Its enthalpy of vaporization is"): the
// last named before it.
std::optional<ThingName> pointed_at(const Tokens& tokens, ClauseSpan clause, std::size_t statement, const WordSet& own) {
  if (has_question_verb(tokens, clause.first, clause.end)) return std::nullopt;
  std::size_t k = clause.first;
  while (k < statement && word_among(tokens[k], kClauseOpeners)) ++k;
  if (k >= statement || !word_among(tokens[k], kPronouns)) return std::nullopt;
  const std::vector<ThingName> before = things_named(tokens, {0, k}, own);
  const auto last = std::find_if(before.rbegin(), before.rend(), [](const ThingName& t) { return !t.container; });
  if (last == before.rend()) return std::nullopt;
  return *last;
}

// What a part after a value that asks nothing names, beside the things `named` in it: a vessel the
// question names nowhere else is no vessel it sets out with ("V = 10.0 L, from the tank"), a thing
// named by an article is another thing whatever noun it is ("k = 0.0250 s^-1, which is for the
// oven"), and a kind said of the thing before names none ("NaOH, which is a strong base"). Only a
// relative clause or words without a verb name the value's thing: in "..., is kept on the bench" or
// "..., and then half of the gas leaks out" the sentence goes on.
void read_after_value(const Tokens& tokens, ClauseSpan part, bool relative, std::vector<ThingName>& named) {
  static constexpr auto kFiniteVerbs = std::to_array<std::string_view>({"is", "are", "was", "were", "has", "have", "had"});
  static constexpr auto kGoingOn = std::to_array<std::string_view>({"and", "but", "then", "so", "or", "while"});
  static constexpr auto kMeasuredIn = std::to_array<std::string_view>({"in", "inside", "within", "at"});
  const bool appended = relative || (!word_among(tokens[part.first], kGoingOn) &&
                                     std::none_of(tokens.begin() + part.first, tokens.begin() + part.end,
                                                  [](const Token& t) { return word_among(t, kFiniteVerbs); }));
  for (ThingName& t : named) {
    if (!appended || !t.container || t.other) continue;
    bool elsewhere = false;
    for (std::size_t k = 0; k < tokens.size() && !elsewhere; ++k)
      elsewhere = (k < part.first || k >= part.end) && tokens[k].kind == TokenKind::Word && without_possessive(tokens[k].lower) == t.head;
    t.other = !elsewhere;
  }
  for (std::size_t k = part.first; appended && named.empty() && k + 1 < part.end; ++k) {
    // "measured in the laboratory": where it was measured, not whose it is.
    if (!word_among(tokens[k], kDeterminers) || word_among(tokens[k], kPronouns) ||
        (k > part.first + 1 && word_among(tokens[k - 1], kMeasuredIn) && tokens[k - 2].lower.ends_with("ed")))
      continue;
    if (std::optional<ThingName> name = read_name(tokens, k, part.end); name && !name->anaphor && !name->indefinite) {
      name->other = name->other || name->container;
      named.push_back(std::move(*name));
    }
  }
  // "(lab bench value)": a place named without an article in a part that asks nothing.
  for (std::size_t k = part.first; appended && named.empty() && k < part.end; ++k)
    if (word_among(tokens[k], kPlaces) &&
        !(k > part.first && (word_among(tokens[k - 1], kDeterminers) || word_among(tokens[k - 1], kPlaceWords))))
      if (std::optional<ThingName> name = read_name(tokens, k, k + 1); name && !name->anaphor) {
        name->other = true;
        named.push_back(std::move(*name));
      }
  std::erase_if(named, [&](const ThingName& t) {
    std::size_t k = t.lead;
    while (k > part.first && word_among(tokens[k - 1], kDescriptors)) --k;
    return !t.other && (t.indefinite || word_among(tokens[k], kIndefinite) || (k > part.first && word_among(tokens[k - 1], kIndefinite)));
  });
}

// The thing a value's own clause names where the words right around it name none: the one its
// clause's statement names after a word that opens it or a mark that parts it ("if the specific heat
// of copper is", "; Note: the indicator has"), the one a pronoun of it points at ("Its enthalpy of
// vaporization is"), else, where the clause is a parenthesis or its words before the value only name
// the quantity, a thing named in it or in the parts before it that hold no value ("(c = 0.385 ...,
// iron)", "Specific heat of glass: 0.385 ...", "For copper, c = ..."): the first that is no vessel,
// else the first vessel told from another.
std::vector<ThingName> things_of_clause(const Tokens& tokens, const std::vector<bool>& in_unit, ClauseSpan clause,
                                        std::size_t statement, const WordSet& own) {
  const bool opened = word_among(tokens[clause.first], kClauseOpeners) ||
                      (clause.first > 0 && parts_clauses(tokens, clause.first - 1) && tokens[clause.first - 1].written != ",");
  if (opened)
    if (std::optional<ThingName> named = named_before(tokens, clause.first, statement);
        named && !named->anaphor && !names_no_thing(named->head))
      return {*named};
  if (std::optional<ThingName> pointed = pointed_at(tokens, clause, statement, own)) return {*pointed};
  // "Solution B, which has i = 3.0": the thing the relative clause is of.
  if (clause.first > 1 && tokens[clause.first - 1].written == "," &&
      (is_word(tokens, clause.first, "which") || is_word(tokens, clause.first, "whose")))
    if (std::optional<ThingName> named = name_ending_at(tokens, clause_start(tokens, clause.first - 1), clause.first - 1);
        named && !named->anaphor && (named->labelled || named->other || names_a_thing(tokens, named->first, own)))
      return {*named};
  const bool bracketed = clause.first > 0 && tokens[clause.first - 1].written == "(" && clause.end < tokens.size() &&
                         tokens[clause.end].written != "(";
  const bool headless = only_the_quantity(tokens, clause, statement, own);
  std::vector<ThingName> things = things_named(tokens, clause, own);
  for (const ClauseSpan& part : parts_without_values(tokens, in_unit, clause)) {
    // "V = 250. mL — the beaker", "Use i = 2.7, which is for CaCl2", "T = 305 K — the first sample":
    // a part after the value that asks nothing (a relative "which" asks nothing) names whose it is,
    // whatever the words before the value.
    const std::size_t relative = part.first + (is_word(tokens, part.first, "which") ? 1 : 0);
    const bool after = part.first >= clause.end && !has_question_verb(tokens, relative, part.end);
    if (!bracketed && !after && (!headless || (part.first > clause.first && has_question_verb(tokens, part.first, part.end)))) continue;
    std::vector<ThingName> more = things_named(tokens, part, own);
    if (after && !bracketed) read_after_value(tokens, part, relative > part.first, more);
    // "Hydronium ion concentration of the blood sample:": a label's thing after its quantity's "of",
    // by words the reader need not know.
    const bool label = part.end < tokens.size() && tokens[part.end].written == ":";
    for (std::size_t k = part.first + 1; label && more.empty() && k + 1 < part.end; ++k)
      if (is_word(tokens, k, "of") && word_among(tokens[k - 1], kQuantityNouns))
        if (std::optional<ThingName> label = read_name(tokens, k + 1, part.end); label && !label->anaphor && label->last + 1 == part.end)
          more.push_back(std::move(*label));
    things.insert(things.end(), more.begin(), more.end());
  }
  std::sort(things.begin(), things.end(), [](const ThingName& a, const ThingName& b) { return a.first < b.first; });
  return things;
}

// ---- the doubts of owners

// Capabilities whose values are of several things by design: a mixture of gases, two gases, the
// reactants and products of a reaction, two experiments, two steps, a salt and a common ion. Their
// values are judged by the roles their inputs play, not against one asked thing.
constexpr auto kSeveralThings = std::to_array<std::string_view>({
    "dalton_mixture", "graham_molar_mass", "graham_rate_ratio", "limiting_reagent",
    "reaction_enthalpy_from_formation", "equilibrium_ice", "consecutive_first_order", "percent_yield",
    "theoretical_yield", "heat_from_reaction_mass", "reaction_order_from_rates", "common_ion_solubility",
    "titration_equivalence_volume"});
// Capabilities of one solution diluted, whose values are judged against its own solutions.
constexpr auto kDilutions = std::to_array<std::string_view>({"dilution_final_concentration", "dilution_volume"});
// Inputs of another thing than the capability's asked one: the moles of the reaction in a calorimeter
// of solution.
constexpr auto kOtherThingInputs = std::to_array<std::string_view>({"enthalpy_from_calorimetry:n"});
// The kinds of a property of matter, which a container's own value is never of its contents.
constexpr auto kMatterKinds = std::to_array<std::string_view>({"mass", "specific_heat"});

enum class ThingRole : std::uint8_t { Asked, Solvent, None };

ThingRole role_of(const Procedure& procedure, const InputSpec& in) {
  if (in.meaning.find("solvent") != std::string::npos || in.meaning.find("cryoscopic") != std::string::npos ||
      in.meaning.find("ebullioscopic") != std::string::npos)
    return ThingRole::Solvent;
  if (among(kSeveralThings, procedure.key) || among(kDilutions, procedure.key)) return ThingRole::None;
  if (among(kOtherThingInputs, procedure.key + ":" + in.symbol)) return ThingRole::None;
  return ThingRole::Asked;
}

// The statement a placed number belongs to: the symbol of "c = 0.385", "E° = 0.46", else the number.
std::size_t statement_of(const Tokens& tokens, std::size_t q, const std::string& symbol) {
  static constexpr auto kAbout = std::to_array<std::string_view>({"about", "approximately", "roughly", "around", "nearly"});
  std::size_t eq = q;
  while (eq > 0 && word_among(tokens[eq - 1], kAbout)) --eq;
  if (eq < 2 || (tokens[eq - 1].written != "=" && tokens[eq - 1].written != ":")) return q;
  std::size_t k = eq - 2;
  if (tokens[k].written == "\u00B0" && k > 0) --k;
  if (tokens[k].kind != TokenKind::Word) return q;
  // "ΔS = 161" states dS; "c of water = 4.184" is no statement of a symbol by its name.
  const std::string symbol_lower = text::lower_case(symbol);
  const std::string& word = tokens[k].lower;
  for (std::string_view delta : {std::string_view("\u0394"), std::string_view("\u03B4")})
    if (symbol_lower.starts_with("d") && word.starts_with(delta) && word.substr(delta.size()) == symbol_lower.substr(1))
      return k;
  if (word == symbol_lower) return k;
  // "Kf = 1.86" for K, "ΔHvap = 40.7" for dH: a word written as a symbol states the value.
  const std::string& written = tokens[k].written;
  const bool symbol_like = written.size() <= 2 || written.find_first_of("0123456789_") != std::string::npos ||
                           written.find("\u00B0") != std::string::npos ||
                           written.starts_with("\u0394") ||
                           std::any_of(written.begin() + 1, written.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
  return symbol_like ? k : q;
}

// Processes a quantity of change is of: an enthalpy of vaporization is none of fusion.
struct ProcessWord {
  std::string_view word;
  std::string_view process;
};
constexpr auto kProcessWords = std::to_array<ProcessWord>({
    {"vaporization", "vaporization"}, {"vaporisation", "vaporization"}, {"vapourisation", "vaporization"},
    {"vapourization", "vaporization"}, {"evaporation", "vaporization"}, {"\u0394hvap", "vaporization"},
    {"fusion", "fusion"}, {"melting", "fusion"}, {"\u0394hfus", "fusion"}, {"sublimation", "sublimation"},
    {"\u0394hsub", "sublimation"}, {"formation", "formation"}, {"combustion", "combustion"},
    {"\u0394hf", "formation"}, {"\u0394hc", "combustion"}, {"solution", "solution"}, {"dissolution", "solution"}});

std::string_view process_of(std::string_view word) {
  for (const ProcessWord& p : kProcessWords)
    if (p.word == word) return p.process;
  return {};
}

// "The enthalpy of fusion of water is 6.01 kJ/mol" on an enthalpy of vaporization: the words of the
// value's statement name another process than the input's meaning. Empty when they do not.
std::string other_process(const Tokens& tokens, const InputSpec& input, std::size_t statement) {
  std::string_view own;
  for (const Token& t : tokenize_text(input.meaning))
    if (t.kind == TokenKind::Word && !process_of(t.lower).empty()) own = process_of(t.lower);
  if (own.empty()) return {};
  const std::size_t begin = clause_start(tokens, statement);
  for (std::size_t k = begin; k <= statement && k < tokens.size(); ++k) {
    if (tokens[k].kind != TokenKind::Word) continue;
    const std::string_view process = process_of(tokens[k].lower);
    if (!process.empty() && process != own)
      return "the question gives a value of " + std::string(process) + " ('" + quoted_tokens(tokens, begin, k) +
             "'), and " + input.symbol + " is the " + input.meaning;
  }
  return {};
}

// "T2 is 360 K": the symbol of an input, which names no thing.
bool names_an_input(const Tokens& tokens, const Procedure& procedure, const ThingName& thing) {
  if (thing.first != thing.last) return false;
  const std::string& word = tokens[thing.first].lower;
  return std::any_of(procedure.inputs.begin(), procedure.inputs.end(),
                     [&](const InputSpec& in) { return text::lower_case(in.symbol) == word; });
}

// How a doubt names the thing asked about: "the substance warmed is water", "it asks about HF".
std::string asked_clause(const Tokens& tokens, const ThingName& asked) {
  static constexpr auto kWarming = std::to_array<std::string_view>({
      "warm", "warms", "warmed", "warming", "heat", "heats", "heated", "heating", "raise", "raised"});
  static constexpr auto kCooling = std::to_array<std::string_view>({"cool", "cools", "cooled", "cooling", "chilled"});
  const std::string name = thing_text(tokens, asked);
  for (const Token& t : tokens)
    if (word_among(t, kCooling)) return "the substance cooled is " + name;
  for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
    // "to warm", "is heated": a verb of warming, not the noun "heat" of the asked quantity.
    if (!word_among(tokens[k], kWarming) || tokens[k].lower == "heat") continue;
    return "the substance warmed is " + name;
  }
  return "it asks about " + name;
}

// The capability's symbols, lower case, and the words of its inputs' and outputs' meanings, which
// name a quantity, not a thing ("T1", "Ka", "specific", "heat").
WordSet symbol_words(const Procedure& procedure) {
  WordSet symbols;
  for (const InputSpec& in : procedure.inputs) {
    symbols.insert(text::lower_case(in.symbol));
    add_content_words(symbols, in.meaning);
  }
  for (const OutputSpec& out : procedure.outputs) {
    symbols.insert(text::lower_case(out.symbol));
    add_content_words(symbols, out.meaning);
  }
  return symbols;
}

// The symbol of "Ka = 1.8e-5" that states the number at `q`, else the number itself.
std::size_t constant_statement(const Tokens& tokens, const Procedure& procedure, std::size_t q,
                               const std::string& symbol) {
  if (q < 2 || (tokens[q - 1].written != "=" && tokens[q - 1].written != ":")) return q;
  const std::size_t k = standard_mark_after(tokens, q - 3) && q >= 3 ? q - 3 : q - 2;
  const InputSpec* named = tokens[k].kind == TokenKind::Word ? input_named_by(procedure.inputs, tokens[k]) : nullptr;
  return named && named->symbol == symbol ? k : q;
}

// The doubts of the constants (Ka, Kb) of a capability of acids and bases written with something none of
// the acids, bases and salts the question names is: "A second acid has a Ka of 2.5e-5", "The Ka of the
// indicator is ...".
// Whether the asking sentence names a thing by the same label as `labelled`: "Acid 1 has Ka = ... What
// is the pH of a 0.10 M solution of acid 1?".
bool asks_about_label(const Tokens& tokens, const ThingName& labelled, TokenSpan asked, ClauseSpan value_clause) {
  if (!labelled.labelled || asked.first >= asked.end) return false;
  const std::vector<std::string> words = canonical_words(labelled);
  for (std::size_t k = asked.first; k + 1 < tokens.size() && !ends_sentence(tokens, k); ++k) {
    // "..., using Ka1 = 2.0e-5 for acid 2?": the value's own clause and its owner are not the asking.
    if ((k >= value_clause.first && k <= value_clause.end) || (k >= labelled.first && k <= labelled.last)) continue;
    if (tokens[k].kind != TokenKind::Word || !label_token(tokens[k + 1])) continue;
    if (std::optional<ThingName> name = read_name(tokens, k, tokens.size());
        name && name->labelled && canonical_words(*name) == words)
      return true;
  }
  return false;
}

std::vector<OwnerDoubt> constant_owner_doubts(const Tokens& tokens, const Procedure& procedure,
                                              const std::vector<Solute>& solutes,
                                              const std::map<std::size_t, std::string>& placed, TokenSpan asked,
                                              const OwnerSetting& setting) {
  std::vector<OwnerDoubt> doubts;
  const WordSet& symbols = setting.symbols;
  const std::vector<bool>& in_unit = setting.in_unit;
  for (const auto& [q, symbol] : placed) {
    const InputSpec* in = input_with_symbol(procedure.inputs, symbol);
    // Only a constant's: "pH", a count or a ratio is the solution's.
    if (!in || in->kind != "number" || in->symbol.empty() || in->symbol.front() != 'K') continue;
    const std::size_t statement = constant_statement(tokens, procedure, q, symbol);
    std::optional<ThingName> owner = thing_of_value(tokens, statement, q, q + 1);
    // Else, or where those words stand outside the value's clause ("acetic acid (Ka = 6.8e-4 [HF])"),
    // what the clause names: a thing none of the named solutes is, where there is one.
    const ClauseSpan clause = value_clause(tokens, in_unit, statement, past_value(tokens, q));
    std::optional<ThingName> of_clause;
    // A vessel the question ties to nothing it asks about is a thing of its own: "Ka = 1.8e-5 for the tank".
    const auto setup_vessel = [&](const ThingName& t) {
      return t.container && !t.other && !t.labelled && (t.vessel_named || tied_here(setting, t));
    };
    if (!owner || owner->first < clause.first || owner->first >= clause.end)
      for (ThingName& t : things_of_clause(tokens, in_unit, clause, statement, symbols)) {
        if (t.anaphor || setup_vessel(t)) continue;
        const bool solute = std::any_of(solutes.begin(), solutes.end(), [&](const Solute& x) { return x.first <= t.last && t.first <= x.last; });
        if (!of_clause || !solute) of_clause = std::move(t);
        if (!solute) break;
      }
    if (of_clause) owner = std::move(of_clause);
    // "the buffer", "a solution": the question's own mixture; "in pure water": its solvent.
    if (!owner || owner->anaphor || setup_vessel(*owner) || (owner->indefinite && !owner->other) ||
        std::find(owner->words.begin(), owner->words.end(), "water") != owner->words.end())
      continue;
    // "A weak base has Kb = ...": the kind of solute, of the one the question asks about where it names
    // none; beside a named one ("... What is the pH of 0.10 M methylamine?") another of that kind.
    // Of the kind named: "a weak acid" beside a named acid is another acid, beside NaOH the analyte.
    const SoluteClass kind = owner->head == "acid" ? SoluteClass::Acid : SoluteClass::Base;
    const bool named_any = std::any_of(solutes.begin(), solutes.end(),
                                       [&](const Solute& s) { return !s.owns_constant && s.kind == kind; });
    const bool definite = owner->lead < owner->first && word_among(tokens[owner->lead], kArticles) &&
                          tokens[owner->lead].lower != "a" && tokens[owner->lead].lower != "an";
    // "B, a weak base with Kb = ...": the kind in apposition to the named solute is that solute.
    const bool apposition = owner->lead >= 2 && tokens[owner->lead - 1].written == "," &&
                            std::any_of(solutes.begin(), solutes.end(),
                                        [&](const Solute& s) { return s.last + 2 == owner->lead; });
    if (!owner->other && (!named_any || definite || apposition) && owner->words.size() == 1 &&
        (owner->head == "acid" || owner->head == "base"))
      continue;
    const bool named_solute = std::any_of(solutes.begin(), solutes.end(), [&](const Solute& s) {
      return s.first <= owner->last && owner->first <= s.last;
    });
    if (named_solute || asks_about_label(tokens, *owner, asked, clause)) continue;
    doubts.push_back({"the question gives " + symbol + " of " + thing_text(tokens, *owner) +
                          ", which is none of the substances it asks about",
                      symbol, q});
  }
  return doubts;
}

}  // namespace

TokenSpan clause_of_value(const Tokens& tokens, std::size_t number) {
  const std::vector<bool> in_unit = unit_tokens(tokens);
  const ClauseSpan clause = value_clause(tokens, in_unit, statement_of(tokens, number, ""), past_value(tokens, number));
  return {clause.first, clause.end};
}

// The name that ends at `k`, read from `begin` or later: "We studied the zinc cell": the words before
// the name may end a name of their own at a verb.
std::optional<ThingName> name_ending_at_or_after(const Tokens& tokens, std::size_t begin, std::size_t k) {
  for (std::size_t from = begin; from < k; ++from)
    if (std::optional<ThingName> name = name_ending_at(tokens, from, k)) return name;
  return std::nullopt;
}

// "A beaker, the specific heat of which is 0.840 J/(g·°C), holds ...", "a block whose mass is 50.0 g":
// the thing a relative clause before a value tells of, named right before the clause.
std::optional<ThingName> relative_clause_antecedent(const Tokens& tokens, std::size_t begin, std::size_t number) {
  for (std::size_t k = begin; k < number; ++k) {
    // Both words have five letters: the rest of the clause costs a length check a word.
    if (tokens[k].lower.size() != 5) continue;
    const bool which = is_word(tokens, k, "which");
    // "the zinc cell, which has E° = ...": a clause that opens with "which" after a comma.
    const bool whose = is_word(tokens, k, "whose") || (which && k == begin && k > 0 && tokens[k - 1].written == ",");
    // "an indicator for which Ka = ...": the name before the preposition ("of which" below).
    if (which && k >= 2 && word_among(tokens[k - 1], kPrepositions) && !is_word(tokens, k - 1, "of") &&
        tokens[k - 2].kind == TokenKind::Word) {
      std::optional<ThingName> name = name_ending_at_or_after(tokens, sentence_start(tokens, k - 2), k - 1);
      // "100. g of water, a solvent for which Kf = ...": a kind in apposition is the name before it.
      if (name && word_among(tokens[name->lead], kIndefinite) && name->lead >= 2 && tokens[name->lead - 1].written == ",")
        if (std::optional<ThingName> apposed = name_ending_at_or_after(tokens, sentence_start(tokens, name->lead - 2), name->lead - 1))
          return apposed;
      return name;
    }
    if (!whose && !(which && k > begin && is_word(tokens, k - 1, "of"))) continue;
    std::size_t end = whose ? k : begin;  // "a block, whose ...": the name before the comma
    if (end > 0 && tokens[end - 1].written == ",") --end;
    // "galvanic cell 2, whose ...": a name may end with its label.
    const bool label = end >= 2 && label_token(tokens[end - 1]) && tokens[end - 2].kind == TokenKind::Word;
    if (end == 0 || (tokens[end - 1].kind != TokenKind::Word && !label)) return std::nullopt;
    return name_ending_at_or_after(tokens, sentence_start(tokens, end - 1), end);
  }
  return std::nullopt;
}

std::optional<ThingName> thing_of_value(const Tokens& tokens, std::size_t statement, std::size_t number,
                                        std::size_t end) {
  if (number >= tokens.size() || statement > number) return std::nullopt;
  const std::size_t begin = clause_start(tokens, statement);
  // "water in which 1.00 g of a nonelectrolyte is dissolved": an amount of a thing named right after
  // it is that thing's, in a relative clause too.
  const bool amount_of = statement == number && (is_word(tokens, end, "of") || concentration_unit(tokens, number));
  if (amount_of)
    if (std::optional<ThingName> of = named_after(tokens, number, end)) return of;
  if (std::optional<ThingName> antecedent = relative_clause_antecedent(tokens, begin, number)) return antecedent;
  // "0.80 mol/kg being the sucrose solution's": whose it is, said right after it.
  if (is_word(tokens, end, "being"))
    if (std::optional<ThingName> whose = read_name(tokens, end + 1, tokens.size());
        whose && without_possessive(tokens[whose->last].lower) != tokens[whose->last].lower)
      return whose;
  // "..., with copper at 0.385 J/(g·°C)?": the thing a value is at, in the asking sentence too.
  if (statement == number && number >= 3 && is_word(tokens, number - 1, "at") &&
      std::any_of(tokens.begin() + static_cast<std::ptrdiff_t>(std::max(begin, number - std::min<std::size_t>(number, 6))),
                  tokens.begin() + static_cast<std::ptrdiff_t>(number - 2), [](const Token& t) { return t.lower == "with"; }))
    if (std::optional<ThingName> at = name_ending_at(tokens, begin, number - 1);
        at && !at->anaphor && !at->container && at->lead > 0 && is_word(tokens, at->lead - 1, "with"))
      return at;
  if (std::optional<ThingName> before = named_before(tokens, begin, statement)) return before;
  if (statement == number)
    if (std::optional<ThingName> of = named_by_quantity_of(tokens, begin, statement)) return of;
  if (std::optional<ThingName> opened = named_by_for(tokens, statement)) return opened;
  if (std::optional<ThingName> after = named_after(tokens, number, end)) return after;
  return named_before_parentheses(tokens, begin);
}

namespace {

struct ThingValues {
  std::vector<ThingValue> of_asked, of_solvent;
  std::vector<OwnerDoubt> doubts;
  std::vector<std::size_t> of_container;  // the doubts of a container's own value
};

// Whether a container is filled by what it holds: a gas fills its vessel (the gas laws' topic), a
// solution only a volumetric flask.
bool fills_its_container(const Tokens& tokens, const Procedure& procedure, const ThingName& container) {
  for (std::size_t k = container.lead; k <= container.last; ++k)
    if (is_word(tokens, k, "volumetric")) return true;
  return procedure.topic.starts_with("gases");
}

// What a value's words name, found once a reading: another process its statement is of, else the
// thing the words right around it name and, where those stand outside its own clause or name only a
// kind ("(P = 95.0 kPa from the argon)", "0.800 mol of gas"), the things that clause names.
const OwnerSetting::ValueNames& value_names(const Tokens& tokens, const Procedure& procedure, const InputSpec& in,
                                            std::size_t q, const std::string& symbol, const OwnerSetting& setting) {
  const auto [at, fresh] = setting.names.try_emplace({q, symbol});
  OwnerSetting::ValueNames& named = at->second;
  if (!fresh) return named;
  const std::size_t statement = statement_of(tokens, q, symbol);
  named.other_process = other_process(tokens, in, statement);
  if (!named.other_process.empty() ||
      (role_of(procedure, in) == ThingRole::None && !among(kOtherThingInputs, procedure.key + ":" + in.symbol)))
    return named;
  const std::size_t after = past_value(tokens, q);
  named.owner = thing_of_value(tokens, statement, q, after);
  // "For copper, c is 0.385 J/(g·°C)": the symbol written as the subject names no thing; the sentence's
  // opening does.
  if (named.owner && named.owner->words == std::vector<std::string>{text::lower_case(symbol)})
    if (std::optional<ThingName> opened = named_by_for(tokens, statement, true)) named.owner = std::move(opened);
  const ClauseSpan clause = value_clause(tokens, setting.in_unit, statement, after);
  const std::optional<ThingName>& owner = named.owner;
  // "using a molality of 2.00 mol/kg for the urea solution", "... being the urea solution's": a thing
  // named right after the value is its own, though "for" opens a clause of its own.
  const bool named_after = owner && owner->lead == after + 1 &&
                           (is_word(tokens, after, "for") || is_word(tokens, after, "of") || is_word(tokens, after, "being"));
  if (!(owner && !owner->anaphor && owner->first >= clause.first && (owner->first < clause.end || named_after))) {
    named.by_clause = things_of_clause(tokens, setting.in_unit, clause, statement, setting.symbols);
    std::erase_if(named.by_clause, [](const ThingName& t) { return t.anaphor; });
  }
  return named;
}

// The things the values `placed` are written with, by the words right around each or else by its
// clause; a container's own mass or specific heat, or a volume it does not fill, is doubted at once.
ThingValues owned_values(const Tokens& tokens, const Procedure& procedure, const std::map<std::size_t, std::string>& placed,
                         const OwnerSetting& setting) {
  ThingValues found;
  for (const auto& [q, symbol] : placed) {
    const InputSpec* in = input_with_symbol(procedure.inputs, symbol);
    if (!in) continue;
    const OwnerSetting::ValueNames& named = value_names(tokens, procedure, *in, q, symbol, setting);
    if (!named.other_process.empty()) {
      found.doubts.push_back({named.other_process, symbol});
      continue;
    }
    const ThingRole role = role_of(procedure, *in);
    if (role == ThingRole::None) {
      // The moles of a calorimeter's reaction: those of "acid B", "a second reaction" or "run B" are
      // another reaction's.
      const std::optional<ThingName>& told = named.by_clause.empty() ? named.owner : std::optional<ThingName>(named.by_clause.front());
      if (among(kOtherThingInputs, procedure.key + ":" + in->symbol) && told && (told->labelled || told->other))
        found.doubts.push_back({"the question gives " + symbol + " of " + thing_text(tokens, *told) + ", another thing than the one it asks about",
                                symbol, q});
      continue;
    }
    std::vector<ThingValue>& into = role == ThingRole::Solvent ? found.of_solvent : found.of_asked;
    std::optional<ThingName> owner = named.owner;
    std::vector<ThingName> by_clause = named.by_clause;
    // "0.800 mol of gas" names only the kind: the clause names whose it is, the setup's vessel too.
    // "the molar solubility of AgCl in pure water (Ksp = ...)": the solvent it is in.
    if (by_clause.empty() && owner && owner->lead > 0 && is_word(tokens, owner->lead - 1, "in") &&
        owner->words == std::vector<std::string>{"water"})
      continue;
    if (!by_clause.empty() && owner && owner->anaphor) {
      into.push_back({q, in, by_clause.front(), std::move(by_clause)});
      continue;
    }
    if (!by_clause.empty() && !(owner && owner->container && !by_clause.front().container)) owner = by_clause.front();
    if (!owner || (by_clause.empty() && names_an_input(tokens, procedure, *owner))) continue;
    if (owner->container) {
      // A flask's own mass is no mass of the gas in it; its volume is the gas's.
      const bool own_volume = in->kind == "volume" && !fills_its_container(tokens, procedure, *owner);
      if (among(kMatterKinds, in->kind) || own_volume) {
        found.doubts.push_back({"the question gives " + symbol + " of " + thing_text(tokens, *owner) + std::string(kNotOfWhatItHolds),
                                symbol, q, std::nullopt, true});
        found.of_container.push_back(found.doubts.size() - 1);
        continue;
      }
      // "the oxygen tank is at 2.00 atm": of the oxygen; "flask B": of what flask B holds; "the tank is
      // at 2.00 atm": of what it holds, where the question ties the tank to the asked thing.
      if (!owner->vessel_named && by_clause.empty() && tied_here(setting, *owner)) continue;
      if (owner->vessel_named) owner->container = false;
    }
    into.push_back({q, in, std::move(*owner), std::move(by_clause)});
  }
  return found;
}

// The solvent: the one named with a mass of solvent, else the one a solution or a solute is in
// ("a solution of naphthalene in benzene"), else water where the question says so.
std::optional<ThingName> solvent_of(const Tokens& tokens, const std::vector<ThingValue>& of_solvent) {
  for (const ThingValue& o : of_solvent)
    if (o.input->kind == "mass" && !o.owner.anaphor) return o.owner;
  static constexpr auto kDissolving = std::to_array<std::string_view>({
      "solution", "solutions", "dissolved", "dissolve", "dissolves", "dissolving"});
  for (std::size_t k = 1; k + 1 < tokens.size(); ++k) {
    if (!is_word(tokens, k, "in")) continue;
    std::size_t start = k;
    while (start > 0 && !ends_sentence(tokens, start - 1)) --start;
    if (std::none_of(tokens.begin() + start, tokens.begin() + k, [](const Token& t) { return word_among(t, kDissolving); }))
      continue;
    std::optional<ThingName> name = read_name(tokens, k + 1, tokens.size());
    if (name && !name->container && !name->anaphor && names_a_substance(tokens, name->last, name->head)) return name;
  }
  for (std::size_t k = 0; k < tokens.size(); ++k)
    if (is_word(tokens, k, "water") || is_word(tokens, k, "aqueous"))
      return ThingName{.first = k, .last = k, .words = {"water"}, .head = "water"};
  return std::nullopt;
}

void add_solvent_doubts(const Tokens& tokens, const std::vector<ThingValue>& of_solvent, std::vector<OwnerDoubt>& doubts) {
  const std::optional<ThingName> solvent = solvent_of(tokens, of_solvent);
  for (const ThingValue& o : of_solvent) {
    if (!solvent || o.owner.anaphor || same_thing(o.owner, *solvent)) continue;
    doubts.push_back({"the question gives " + o.input->symbol + " of " + thing_text(tokens, o.owner) +
                          "; the solvent is " + (solvent->first == solvent->last && tokens[solvent->first].lower == "aqueous"
                                                     ? std::string("water")
                                                     : thing_text(tokens, *solvent)),
                      o.input->symbol, o.position});
  }
}

// The thing asked about: named in the asking words, else the one thing the words right around the
// values name; `unclear` when they name several.
struct AskedReference {
  std::optional<ThingName> thing;
  bool unclear = false;
  std::vector<const ThingName*> named;  // the things the words right around the values name
};

AskedReference asked_reference(const Tokens& tokens, const std::vector<ThingValue>& of_asked, TokenSpan asked,
                               const OwnerSetting& setting) {
  AskedReference ref;
  std::optional<ThingName> named = setting.asked(asked);
  // "How many moles of gas are in a 5.00 L tank", "... are in the tank at 2.00 atm": the vessel the
  // asked thing is in, in its words or right after them.
  std::size_t stop = asked.first;
  while (stop < tokens.size() && !is_sentence_end(tokens[stop])) ++stop;
  static constexpr auto kBeing = std::to_array<std::string_view>({"is", "are", "was", "were"});
  for (std::size_t k = asked.first; (!named || named->anaphor) && k + 1 < stop && k <= asked.end + 1; ++k)
    if ((is_word(tokens, k, "in") || is_word(tokens, k, "inside")) && word_among(tokens[k + 1], kDeterminers) &&
        (k + 1 < asked.end || (k > 0 && word_among(tokens[k - 1], kBeing))))
      if (std::optional<ThingName> vessel = read_name(tokens, k + 1, stop); vessel && vessel->container) named = vessel;
  for (const ThingValue& o : of_asked)
    if (!o.owner.anaphor && !o.owner.container && !o.owner.place && o.by_clause.empty()) ref.named.push_back(&o.owner);
  if (named && !named->anaphor && !named->indefinite) {
    ref.thing = named;
    return ref;
  }
  // "A gas at 100. kPa ... What is the final temperature of the gas?": the gas the question brings
  // in by its kind, not a thing a value is written with.
  for (std::size_t k = 0; named && k < tokens.size(); ++k) {
    if (!word_among(tokens[k], kIndefinite)) continue;
    std::size_t end = k;
    while (end < tokens.size() && !ends_sentence(tokens, end)) ++end;
    if (std::optional<ThingName> kind = read_name(tokens, k, end); kind && kind->indefinite && !kind->other && kind->head == named->head) {
      ref.thing = kind;
      return ref;
    }
  }
  std::vector<const ThingName*> things;
  // "A dye has ... A second dye gives ... What is its concentration?": "its" may point at either thing
  // named before it.
  const bool pronoun = named && named->anaphor && named->words.size() == 1 && among(kPronouns, named->words.front());
  for (const ThingName* t : ref.named) {
    // "the reaction" points at "a reaction", never at "reaction B" or "a second reaction"; "the
    // solution" never at the lid.
    if ((named || setting.first()) && (t->other || t->labelled) && !(pronoun && t->first < named->first)) continue;
    if (named && !pronoun && apparatus(*t)) continue;
    if (named && t->head == named->head && t->words == named->words) {
      things = {t};
      break;
    }
    if (std::none_of(things.begin(), things.end(), [&](const ThingName* seen) { return same_thing(*t, *seen) && same_thing(*seen, *t); }))
      things.push_back(t);
  }
  if (things.size() == 1) {
    ref.thing = *things.front();
  } else if (things.empty()) {
    // Only things told from another ("reaction B") are named with values: the question's own is
    // the one it sets out with.
    ref.thing = named ? named : setting.first();
  } else {
    ref.unclear = true;
  }
  return ref;
}

// Whether a thing a value's clause names is the thing asked about: where the question names that
// thing only by its kind ("a gas", "the reaction"), one of the things the words right around its
// values name; a name of its own ("the argon sample", "the control vessel") is another thing.
bool clause_owner_is_asked(const ThingName& owner, const AskedReference& ref, const OwnerSetting& setting) {
  if (ref.thing && !ref.thing->anaphor && !ref.thing->indefinite) return same_thing(owner, *ref.thing);
  if (const std::optional<ThingName>& first = setting.first(); first && same_thing(owner, *first)) return true;
  return std::any_of(ref.named.begin(), ref.named.end(), [&](const ThingName* t) { return same_thing(owner, *t); });
}

// The thing a question sets out with, which its words of a kind ("the gas", "it") point back at:
// the first it names, past a clause that opens with "if", "given that" and the like and a line of
// notes ("Note:", "Data:").
std::optional<ThingName> first_thing(const Tokens& tokens, const WordSet& own) {
  std::size_t k = 0;
  while (k < tokens.size()) {
    // "Data:", "The salt:": a heading labels the values after it.
    std::size_t heading = k;
    while (heading < tokens.size() && heading < k + 4 && tokens[heading].kind == TokenKind::Word) ++heading;
    const bool headed = heading > k && heading < tokens.size() && tokens[heading].written == ":";
    // "Data: KBr, i = 1.8.": a line of notes is passed whole, the things it names with it.
    if (headed && heading == k + 1 && (is_word(tokens, k, "data") || is_word(tokens, k, "note"))) {
      while (k < tokens.size() && !ends_sentence(tokens, k)) ++k;
      ++k;
      continue;
    }
    // "Please help: A sample of propene ...": a heading of no values is passed alone.
    if (headed && !(heading + 1 < tokens.size() && (tokens[heading + 1].kind == TokenKind::Number || symbol_stated(tokens, heading + 1)))) {
      k = heading + 1;
      continue;
    }
    if (!(headed || word_among(tokens[k], kClauseOpeners) || is_word(tokens, k, "data"))) break;
    while (k < tokens.size() && !ends_sentence(tokens, k) && tokens[k].written != ",") ++k;
    ++k;
  }
  // "When hexane is heated ..., its vapor pressure goes from ...": past the asides nothing is named.
  for (const std::size_t from : {std::min(k, tokens.size()), std::size_t{0}}) {
    for (std::size_t start = from; start < tokens.size();) {
      std::size_t end = start;
      while (end < tokens.size() && !ends_sentence(tokens, end)) ++end;
      const std::vector<ThingName> things = things_named(tokens, {start, end}, own);
      const auto named = std::find_if(things.begin(), things.end(),
                                      [](const ThingName& t) { return !t.other && !t.labelled && !t.container && !t.place; });
      if (named != things.end()) return *named;
      // "A gas occupies 5.00 L": a thing named by its kind alone, which its article makes so.
      for (std::size_t j = start; j < end; ++j)
        if (word_among(tokens[j], kIndefinite))
          if (std::optional<ThingName> name = read_name(tokens, j, end); name && name->indefinite) return name;
      start = end + 1;
    }
  }
  return std::nullopt;
}

// The question's own setup, which a value's clause may name beside the thing it is of: the vessel it is
// in, and the solvent of a capability of solutions.
struct ThingSetup {
  std::optional<ThingName> solvent;
  bool solution = false;
  bool asks_the_solvent = false;  // "How far is the freezing point of water lowered": its solution is its own
  const OwnerSetting& names;  // its first vessel
};

std::optional<ThingName> first_vessel(const Tokens& tokens) {
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (!word_among(tokens[k], kContainers)) continue;
    if (std::optional<ThingName> name = read_name(tokens, k, k + 1); name && name->container && !name->labelled && !name->other)
      return name;
  }
  return std::nullopt;
}

bool takes_a_solution(const Procedure& procedure) {
  static constexpr auto kSolutionWords = std::to_array<std::string_view>({
      "solution", "solute", "solvent", "concentration", "molality", "molarity"});
  return std::any_of(procedure.inputs.begin(), procedure.inputs.end(), [](const InputSpec& in) {
    return std::any_of(kSolutionWords.begin(), kSolutionWords.end(),
                       [&](std::string_view w) { return in.meaning.find(w) != std::string::npos; });
  });
}

bool part_of_setup(const ThingName& thing, const ThingSetup& setup) {
  // The vessel a question sets out with, however it names it: "an aerosol can" is "the can".
  if (thing.container && !thing.labelled && !thing.other &&
      (!thing.vessel_named || (setup.names.vessel() && setup.names.vessel()->head == thing.head)) &&
      tied_here(setup.names, thing))
    return true;
  // "a 0.250 M solution", named by its kind alone, is the asked solute's.
  if ((setup.asks_the_solvent && thing.head == "solution") ||
      (setup.solution && !thing.other && !thing.labelled && thing.words == std::vector<std::string>{"solution"}))
    return true;
  return setup.solution && setup.solvent && same_thing(thing, *setup.solvent);
}

// "What is the molarity of a solution made by dissolving 5.85 g of NaCl ...?": a solution named by its
// kind alone whose own words go on to the substance, through words of making or holding only, is that
// substance's solution.
bool solution_of(const Tokens& tokens, const ThingName& solution, const ThingName& substance, const OwnerSetting& setting) {
  static constexpr auto kMaking = std::to_array<std::string_view>({
      "made", "prepared", "formed", "by", "dissolving", "containing", "contains", "that", "which", "of", "with", "in"});
  if (solution.other || solution.labelled || solution.words != std::vector<std::string>{"solution"} ||
      substance.first <= solution.last || substance.container)
    return false;
  for (std::size_t k = solution.last + 1; k < substance.first; ++k) {
    const Token& t = tokens[k];
    if (t.kind == TokenKind::Number || setting.in_unit[k] || word_among(t, kDeterminers)) continue;
    if (t.kind != TokenKind::Word || !word_among(t, kMaking)) return false;
  }
  return true;
}

// The thing a pronoun ("it", "its", "they") points at: the last thing its sentence names before it
// with an article or a value, not a vessel or a place; none where the sentence names none.
std::optional<ThingName> pronoun_antecedent(const Tokens& tokens, const ThingName& pronoun) {
  if (pronoun.words.size() != 1 || !among(kPronouns, pronoun.words.front())) return std::nullopt;
  // "1.50 g of it", "dissolved in it": after a preposition a pronoun may point at a thing named bare.
  if (pronoun.first > 0 && word_among(tokens[pronoun.first - 1], kPrepositions)) return std::nullopt;
  const std::size_t start = sentence_start(tokens, pronoun.first);
  std::optional<ThingName> last;
  // Names begin at an article or a value: "We studied the zinc cell".
  for (std::size_t k = start; k < pronoun.first; ++k) {
    if (!word_among(tokens[k], kDeterminers) && tokens[k].kind != TokenKind::Number) continue;
    std::optional<ThingName> name = read_name(tokens, k, pronoun.first);
    if (!name || name->anaphor || name->container || name->place) continue;
    last = std::move(name);
    k = last->last;
  }
  return last;
}

// ---- label lines

// Prepositions between a label's quantity and its thing: "Temperature of the room:", "Amount in the
// container:", "Rate constant at the lab:".
constexpr auto kLabelPrepositions = std::to_array<std::string_view>({"of", "in", "at", "for", "inside", "within", "on"});
// Nouns of a kind that a label may name the asked thing by, whatever it is: "Volume of the gas:".
constexpr auto kAnyThingKinds = std::to_array<std::string_view>({
    "gas", "solution", "sample", "substance", "reaction", "compound", "liquid", "material", "specimen", "solute",
    "unknown", "vapor", "vapour", "process", "system", "mixture", "element", "cell", "metal", "block", "piece", "acid",
    "base", "salt"});

// Whether the words from `from` to `to` name a quantity: "Temperature", "Molar absorptivity", "Kf".
bool names_a_quantity(const Tokens& tokens, std::size_t from, std::size_t to, const WordSet& symbols) {
  for (std::size_t k = from; k < to; ++k)
    if (word_among(tokens[k], kQuantityNouns) || symbols.contains(tokens[k].lower)) return true;
  return false;
}

// The start of the label whose words run up to `end`: lines run on in the tokens, so a label's words
// begin after the value before it.
std::size_t label_start(const Tokens& tokens, const std::vector<bool>& in_unit, std::size_t end) {
  while (end > 0 && tokens[end - 1].kind == TokenKind::Word && !in_unit[end - 1]) --end;
  return end;
}

// The thing a label before a value names: "Temperature of the room: 350 K", "The tank's pressure:
// 3.00 atm", "Amount in the container:".
std::optional<ThingName> label_thing(const Tokens& tokens, const OwnerSetting& setting, std::size_t statement) {
  if (statement < 2 || tokens[statement - 1].written != ":") return std::nullopt;
  const std::size_t colon = statement - 1, from = label_start(tokens, setting.in_unit, colon);
  // "Calculate the final volume of a gas at constant pressure: V1 = ...": the asking words, no label.
  if (has_question_verb(tokens, from, colon)) return std::nullopt;
  for (std::size_t k = from; k < colon; ++k) {
    if (without_possessive(tokens[k].lower) != tokens[k].lower) {
      if (!names_a_quantity(tokens, k + 1, colon, setting.symbols)) return std::nullopt;
      std::optional<ThingName> name = read_name(tokens, from, k + 1);
      return name && name->last == k ? name : std::nullopt;
    }
    if (k > from && word_among(tokens[k], kLabelPrepositions) && names_a_quantity(tokens, from, k, setting.symbols))
      if (std::optional<ThingName> name = read_name(tokens, k + 1, colon)) return name;
  }
  // "Solution B molality:", a heading on a line of its own before a label: the thing told from another
  // by its letter, then the quantity.
  for (std::size_t k = from + 2; k < colon; ++k) {
    if (!names_a_quantity(tokens, k, k + 1, setting.symbols)) continue;
    if (std::optional<ThingName> name = read_name(tokens, from, k); name && name->last + 1 == k && (name->labelled || name->other))
      return name;
    break;
  }
  // "Gas B: 2.50 atm": a label that is the name of a thing told from another by its letter, and
  // nothing more (read alone, "B: 2.50" would state a symbol).
  if (colon >= from + 2 && label_token(tokens[colon - 1]))
    if (std::optional<ThingName> name = read_name(tokens, from, colon - 1); name && name->last + 2 == colon) {
      // As the name reads with its letter: told apart by the letter and what is left past its kind.
      std::erase_if(name->words, [](const std::string& w) { return among(kFormNouns, w) || among(kContainers, w) || among(kKindNouns, w); });
      name->words.push_back(tokens[colon - 1].lower);
      name->last = colon - 1;
      name->anaphor = name->indefinite = false;
      name->labelled = true;
      if (name->head == "cell") name->container = false;
      if (name->container) name->vessel_named = true;
      return name;
    }
  return std::nullopt;
}

// Whether the question names the label's thing outside every label, each word of its name: "The gas
// is held in the flask", "A cell has E° = 1.10 V" (not "the Daniell cell").
bool named_outside_labels(const Tokens& tokens, const OwnerSetting& setting, const ThingName& label) {
  const auto outside = [&](const std::string& word) {
    for (std::size_t k = 0; k < tokens.size(); ++k) {
      if (k >= label.lead && k <= label.last) continue;
      if (tokens[k].kind != TokenKind::Word || canonical_word(without_possessive(tokens[k].lower)) != word) continue;
      // "a different flask" is not the flask of the label.
      if (k > 0 && word_among(tokens[k - 1], kOtherWords)) continue;
      std::size_t end = k;
      while (end < tokens.size() && tokens[end].kind == TokenKind::Word && !setting.in_unit[end]) ++end;
      if (!(end < tokens.size() && tokens[end].written == ":")) return true;
    }
    return false;
  };
  return !label.words.empty() &&
         std::all_of(label.words.begin(), label.words.end(), [&](const std::string& w) { return outside(canonical_word(w)); });
}

// Whether a label's thing is the thing asked about, by positive evidence: its name, a substance the
// question names where it names the asked thing by its kind alone, the asked thing's kind, or the
// question's own thing named outside the labels. A vessel, a room or a standard named in a label
// alone is another thing.
bool label_names_the_asked(const Tokens& tokens, const ThingName& label, const AskedReference& ref,
                           const std::vector<Solute>& solutes, const OwnerSetting& setting) {
  const std::optional<ThingName>& asked = ref.thing;
  if (label.other || label.labelled) return asked && !asked->anaphor && same_thing(label, *asked);
  if (std::any_of(solutes.begin(), solutes.end(), [&](const Solute& x) { return x.first <= label.last && label.first <= x.last; }) ||
      named_outside_labels(tokens, setting, label))
    return true;
  // "the gas", "a gas", "the acid": the thing named by its kind alone.
  if (label.anaphor || label.indefinite || (label.words == std::vector<std::string>{label.head} && among(kAnyThingKinds, label.head))) {
    if (among(kAnyThingKinds, label.head)) return true;
    return asked && std::find(asked->words.begin(), asked->words.end(), label.head) != asked->words.end();
  }
  if (label.container) return asked && !asked->anaphor && same_thing(label, *asked);
  return asked && !asked->anaphor && !asked->indefinite && same_thing(label, *asked);
}

// The doubts of values whose label names another thing than the one asked about.
void add_label_doubts(const Tokens& tokens, const Procedure& procedure, const std::vector<Solute>& solutes,
                      const std::map<std::size_t, std::string>& placed, const AskedReference& ref,
                      const OwnerSetting& setting, std::vector<OwnerDoubt>& doubts) {
  for (const auto& [q, symbol] : placed) {
    std::size_t statement = statement_of(tokens, q, symbol);
    // "Gas B: 2.50 atm": the label's letter is no symbol stated.
    if ((statement < 2 || tokens[statement - 1].written != ":") && q >= 2 && tokens[q - 1].written == ":") statement = q;
    if (statement < 2 || tokens[statement - 1].written != ":") continue;
    const InputSpec* in = input_with_symbol(procedure.inputs, symbol);
    if (!in || role_of(procedure, *in) == ThingRole::None) continue;
    const std::size_t at = q;  // a structured binding no lambda may capture in clang 14
    if (std::any_of(doubts.begin(), doubts.end(), [at](const OwnerDoubt& d) { return d.position == at; })) continue;
    const std::optional<ThingName> label = label_thing(tokens, setting, statement);
    if (!label) continue;
    // A solvent's constant is the solvent's whatever its label names, but a vessel's or a place's
    // ("Cryoscopic constant in the tank:") that the question ties to nothing it asks about.
    if (role_of(procedure, *in) == ThingRole::Solvent) {
      if (!(label->place || (label->container && !label->vessel_named && !tied_here(setting, *label)))) continue;
    } else if (label_names_the_asked(tokens, *label, ref, solutes, setting)) {
      continue;
    }
    doubts.push_back({"the question gives " + symbol + " of " + thing_text(tokens, *label) + "; " +
                          (ref.thing ? asked_clause(tokens, *ref.thing) : std::string("it asks about another thing")),
                      symbol, q, ref.thing});
  }
}

// ---- things told apart by their labels

// The things named with a letter in [from, to), outside `skip`: "beaker A", "flask B" (a number after
// a word may count: "transfers 2 electrons").
// A capital letter, or its possessive ("dye A's"), looked at first: most words are no letter.
bool letter_token(const Token& t) {
  return t.written.size() <= 3 && t.written[0] >= 'A' && t.written[0] <= 'Z' && t.kind == TokenKind::Word && label_token(t);
}

std::vector<ThingName> lettered_names(const Tokens& tokens, std::size_t from, std::size_t to, ClauseSpan skip) {
  std::vector<ThingName> names;
  for (std::size_t k = from; k + 1 < to; ++k) {
    if (!letter_token(tokens[k + 1]) || (k >= skip.first && k < skip.end) || tokens[k].kind != TokenKind::Word) continue;
    if (std::optional<ThingName> name = read_name(tokens, k, to); name && name->labelled && name->last == k + 1)
      names.push_back(std::move(*name));
  }
  return names;
}

// "The cell in beaker A has E° = 1.10 V. ... What is ΔG° for the cell in beaker B?": a value whose
// clause names a thing by one letter, where the asking words name things by others only, is the
// other thing's. The values of a first and a second state are left to their states: a gas moved
// from flask A to flask B keeps its first pressure.
void add_told_apart_doubts(const Tokens& tokens, const std::map<std::size_t, std::string>& placed, TokenSpan asked,
                           const OwnerSetting& setting, std::vector<OwnerDoubt>& doubts) {
  if (asked.first >= asked.end || asked.first >= tokens.size()) return;
  // Most questions name nothing by a letter after their asking words (a unit's letter is none):
  // nothing more to read.
  bool lettered = false;
  for (std::size_t k = asked.first + 1; k < tokens.size() && !lettered; ++k)
    lettered = letter_token(tokens[k]) && !setting.in_unit[k] && tokens[k - 1].kind == TokenKind::Word;
  if (!lettered) return;
  std::size_t to = asked.first;
  while (to < tokens.size() && !ends_sentence(tokens, to)) ++to;
  if (lettered_names(tokens, asked.first, to, {to, to}).empty()) return;
  for (const auto& [q, symbol] : placed) {
    if (symbol.empty() || (symbol.back() >= '0' && symbol.back() <= '9')) continue;
    const std::size_t at = q;  // a structured binding no lambda may capture in clang 14
    if (std::any_of(doubts.begin(), doubts.end(), [at](const OwnerDoubt& d) { return d.position == at; })) continue;
    ClauseSpan clause = value_clause(tokens, setting.in_unit, statement_of(tokens, q, symbol), past_value(tokens, q));
    // "With Ka = 6.3e-5 for the acid in flask A, ...": the clause "for" opens right after a value names its owner.
    if (is_word(tokens, clause.end, "for"))
      while (clause.end < tokens.size() && !ends_sentence(tokens, clause.end) && tokens[clause.end].written != "," &&
             tokens[clause.end].written != ";" && tokens[clause.end].written != "(" && tokens[clause.end].written != ")")
        ++clause.end;
    // A value in the asking words ("... of the intermediate B after 10 s") is of the thing they ask about.
    if (clause.first <= asked.first && asked.first < clause.end) continue;
    const std::vector<ThingName> of_value = lettered_names(tokens, clause.first, clause.end, {clause.end, clause.end});
    if (of_value.empty()) continue;
    const std::vector<ThingName> of_asking = lettered_names(tokens, asked.first, to, clause);
    const auto same_label = [&](const ThingName& a) {
      return std::any_of(of_asking.begin(), of_asking.end(), [&](const ThingName& b) {
        return without_possessive(tokens[a.last].lower) == without_possessive(tokens[b.last].lower);
      });
    };
    if (of_asking.empty() || std::any_of(of_value.begin(), of_value.end(), same_label)) continue;
    doubts.push_back({"the question gives " + symbol + " of " + thing_text(tokens, of_value.front()) + "; it asks about " +
                          thing_text(tokens, of_asking.front()),
                      symbol, q});
  }
}

// ---- reactions told apart by their equations

// The length of a reaction arrow at `k` ("->", "=>", "<=>", "<->", "⇌", "→"), 0 where there is none.
std::size_t arrow_at(const Tokens& tokens, std::size_t k) {
  static constexpr auto kArrows = std::to_array<std::string_view>({"\u21CC", "\u2192", "\u27F6", "\u21C4", "\u2194"});
  const auto punct = [&](std::size_t j, std::string_view w) {
    return j < tokens.size() && tokens[j].kind == TokenKind::Punct && tokens[j].written == w;
  };
  if (k >= tokens.size() || tokens[k].kind != TokenKind::Punct || tokens[k].written.empty()) return 0;
  // An arrow opens with "-", "=", "<" or a three-byte character: most marks are none of them.
  const char first = tokens[k].written[0];
  if (first != '-' && first != '=' && first != '<' && first != '\xE2') return 0;
  if (among(kArrows, tokens[k].written)) return 1;
  if ((punct(k, "-") || punct(k, "=")) && punct(k + 1, ">")) return 2;
  if (punct(k, "<") && (punct(k + 1, "=") || punct(k + 1, "-")) && punct(k + 2, ">")) return 3;
  return 0;
}

// The equation of the sentence that holds `k`, written without spaces ("n2+3h2<=>2nh3"); empty where it
// holds none.
std::string sentence_equation(const Tokens& tokens, std::size_t k) {
  const std::size_t from = sentence_start(tokens, k);
  std::size_t to = k;
  while (to < tokens.size() && !ends_sentence(tokens, to)) ++to;
  for (std::size_t a = from; a < to; ++a) {
    const std::size_t arrow = arrow_at(tokens, a);
    if (arrow == 0) continue;
    // The formulas, coefficients and "+" on each side of the arrow.
    const auto part = [&](const Token& t) {
      return t.kind == TokenKind::Number || (t.kind == TokenKind::Punct && t.written == "+") ||
             (t.kind == TokenKind::Word && written_in_element_symbols(t.written));
    };
    std::size_t first = a, last = a + arrow;
    while (first > from && part(tokens[first - 1])) --first;
    while (last < to && part(tokens[last])) ++last;
    std::string text;
    for (std::size_t j = first; j < last; ++j) text += tokens[j].lower;
    return text;
  }
  return {};
}

// "For the reaction N2 + 3H2 <=> 2NH3, Kc = 0.50 ... What is Kp for 2SO2 + O2 <=> 2SO3?": a number in
// a sentence that writes one reaction, where the asking sentence writes another, is that reaction's.
void add_other_reaction_doubts(const Tokens& tokens, const Procedure& procedure, const std::map<std::size_t, std::string>& placed,
                               TokenSpan asked, const OwnerSetting& setting, std::vector<OwnerDoubt>& doubts) {
  if (asked.first >= asked.end || asked.first >= tokens.size()) return;
  // Most questions write no arrow: nothing more to read.
  if (!setting.arrows) {
    bool any = false;
    for (std::size_t k = 0; k < tokens.size() && !any; ++k) any = arrow_at(tokens, k) != 0;
    setting.arrows = any;
  }
  if (!*setting.arrows) return;
  const std::string asked_equation = sentence_equation(tokens, asked.first);
  if (asked_equation.empty()) return;
  const std::size_t asking = sentence_start(tokens, asked.first);
  for (const auto& [q, symbol] : placed) {
    const InputSpec* in = input_with_symbol(procedure.inputs, symbol);
    if (!in || in->type.tag() == InputType::Text || sentence_start(tokens, q) == asking) continue;
    const std::size_t at = q;  // a structured binding no lambda may capture in clang 14
    if (std::any_of(doubts.begin(), doubts.end(), [at](const OwnerDoubt& d) { return d.position == at; })) continue;
    const std::string equation = sentence_equation(tokens, q);
    if (equation.empty() || equation == asked_equation) continue;
    doubts.push_back({"the question gives " + symbol + " of another reaction than the one it asks about", symbol, q});
  }
}

// ---- a dilution's own things

// The words a dilution's own solutions are named by: the stock diluted and the solution it makes,
// the water added, a portion of either.
constexpr auto kDilutionWords = std::to_array<std::string_view>({
    "solution", "solutions", "stock", "diluted", "dilute", "final", "new", "original", "initial", "concentrated",
    "resulting", "target", "aqueous", "water", "distilled", "deionized", "pure", "same", "volumetric", "sample",
    "portion", "aliquot", "dilution", "strong", "weak", "monoprotic", "diprotic", "triprotic", "it", "its", "i",
    "we"});
// Words of a sentence that tells of the dilution itself: "is diluted to", "to make 500. mL of".
constexpr auto kDiluting = std::to_array<std::string_view>({
    "dilute", "dilutes", "diluted", "diluting", "dilution", "make", "makes", "made", "making", "prepare",
    "prepares", "prepared", "preparing", "need", "needs"});

// The words of the substance a dilution is of: the things named in the sentences that dilute or ask, short of a clause they open ("..., given that the NaOH solution
// is"); else the question's first thing.
WordSet dilution_substance(const Tokens& tokens, TokenSpan asked, const OwnerSetting& setting, bool with_asking = true) {
  WordSet words;
  const auto add = [&](const ThingName& t) {
    if (t.labelled || t.container) return;
    for (const std::string& w : t.words) words.insert(w);
  };
  for (std::size_t start = 0; start < tokens.size();) {
    std::size_t end = start;
    while (end < tokens.size() && !ends_sentence(tokens, end)) ++end;
    const bool asks = with_asking && asked.first >= start && asked.first <= end;
    std::size_t main = start + 1;
    while (main < end && !word_among(tokens[main], kClauseOpeners)) ++main;
    if (asks || std::any_of(tokens.begin() + start, tokens.begin() + main, [](const Token& t) { return word_among(t, kDiluting); }))
      for (const ThingName& t : things_named(tokens, {start, std::min(main, end)}, setting.symbols)) add(t);
    start = end + 1;
  }
  if (words.empty() && with_asking && setting.first()) add(*setting.first());
  return words;
}

// Whether a thing is one of the dilution's own solutions: every word of its name is a word of them
// or of the substance diluted ("the HCl stock", "the diluted solution", "a volumetric flask"); past
// the substance's name only a noun of a thing still names it ("HCl vapor", not "nitric acid next week").
template <std::size_t N>
bool named_as_own(const Tokens& tokens, const OwnerSetting& setting, const ThingName& thing, const WordSet& substance,
                   const std::array<std::string_view, N>& vocabulary) {
  const std::vector<bool>& in_unit = setting.in_unit;
  const auto setting_unit = [&](std::size_t k) { return k < in_unit.size() && in_unit[k]; };
  // "solution B" is another solution, unless its label is the own one's ("the weak base B").
  if (thing.labelled && !(tokens[thing.last].kind == TokenKind::Word && substance.contains(tokens[thing.last].lower)))
    return false;
  bool named = false;
  for (std::size_t k = thing.first; k <= thing.last && k < tokens.size(); ++k) {
    const Token& t = tokens[k];
    if (t.kind != TokenKind::Word || setting_unit(k) || t.lower == "of") continue;
    const std::string w(without_possessive(t.lower));
    if (named && !(among(kKindNouns, w) || among(kFormNouns, w) || among(kContainers, w))) break;
    if (substance.contains(w)) named = true;
    if (among(vocabulary, w) || among(kDeterminers, w) || substance.contains(w)) continue;
    if (thing.container && !thing.vessel_named && (among(kContainers, w) || among(kMaterials, w)) &&
        tied_here(setting, thing))
      continue;
    return false;
  }
  return true;
}

// The first thing the clause of the value at `q` names that `own` does not take: a thing named by
// the words around the value, or in its clause; the words around it name one only with a noun of a
// thing or a substance ("for the analysis" names none).
template <typename Own>
std::optional<ThingName> other_in_clause(const Tokens& tokens, std::size_t q, const std::string& symbol,
                                         const OwnerSetting& setting, const Own& own) {
  const std::size_t statement = statement_of(tokens, q, symbol);
  const ClauseSpan clause = value_clause(tokens, setting.in_unit, statement, past_value(tokens, q));
  std::vector<ThingName> named = things_of_clause(tokens, setting.in_unit, clause, statement, setting.symbols);
  // "The concentration of the blank is 0.0050 M HCl": the subject, with its article, the value is
  // stated of, whatever solute follows the number.
  if (std::optional<ThingName> subject = named_before(tokens, clause.first, statement);
      subject && !subject->anaphor && subject->lead < subject->first && word_among(tokens[subject->lead], kDeterminers))
    named.push_back(std::move(*subject));
  if (std::optional<ThingName> owner = thing_of_value(tokens, statement, q, past_value(tokens, q))) {
    bool thing = owner->other || owner->labelled;
    for (std::size_t k = owner->first; k <= owner->last && !thing; ++k)
      thing = names_a_thing(tokens, k, setting.symbols) || word_among(tokens[k], kKindNouns) ||
              word_among(tokens[k], kFormNouns) || word_among(tokens[k], kContainers);
    if (thing) named.push_back(std::move(*owner));
  }
  const auto other = std::find_if(named.begin(), named.end(), [&](const ThingName& t) { return !own(t); });
  if (other == named.end()) return std::nullopt;
  return *other;
}

// The doubts of a dilution's values: a value is the dilution's only where its clause names one of
// its own solutions or nothing; another solution, by a word of its own ("the reference solution",
// "the blank", "HCl vapor", "the NaOH solution"), makes it another's.
void add_dilution_doubts(const Tokens& tokens, const std::map<std::size_t, std::string>& placed, TokenSpan asked,
                         const OwnerSetting& setting, std::vector<OwnerDoubt>& doubts) {
  const WordSet substance = dilution_substance(tokens, asked, setting);
  const auto own = [&](const ThingName& t) { return named_as_own(tokens, setting, t, substance, kDilutionWords); };
  // "10.0 mL of 1.00 M NaCl was diluted to 100. mL. What concentration did the NaOH solution have?":
  // the asked thing is another solution than the one the question dilutes.
  const WordSet diluted = dilution_substance(tokens, asked, setting, false);
  const std::optional<ThingName>& thing = setting.asked(asked);
  const auto told_apart = [&](const ThingName& t) {  // "the NaOH solution on the next bench", not "the stock"
    for (std::size_t k = t.first; k <= t.last && k < tokens.size(); ++k)
      if (word_among(tokens[k], kOtherWords) && !word_among(tokens[k], kDilutionWords)) return true;
    return false;
  };
  if (!diluted.empty() && thing && !thing->anaphor &&
      (told_apart(*thing) || !named_as_own(tokens, setting, *thing, diluted, kDilutionWords))) {
    for (const auto& [q, symbol] : placed)
      doubts.push_back({"the question gives " + symbol + " of the solution it dilutes; it asks about " +
                            thing_text(tokens, *thing),
                        symbol, q});
    return;
  }
  for (const auto& [q, symbol] : placed) {
    std::optional<ThingName> other = other_in_clause(tokens, q, symbol, setting, own);
    // "Concentration in the reservoir: 6.00 M": a label's thing.
    if (!other)
      if (std::optional<ThingName> label = label_thing(tokens, setting, statement_of(tokens, q, symbol)); label && !own(*label))
        other = std::move(label);
    if (other)
      doubts.push_back({"the question gives " + symbol + " of " + thing_text(tokens, *other) +
                            ", which is neither the solution diluted nor the one it makes",
                        symbol, q});
  }
}

// Capabilities of one solution's acidity, whose values other than its constants are of that
// solution.
constexpr auto kOneSolution = std::to_array<std::string_view>({
    "ph_strong_acid", "ph_strong_base", "ph_weak_acid", "ph_weak_base", "ph_salt_of_weak_acid", "ph_diprotic_acid",
    "ph_from_hydronium", "ph_from_hydroxide", "hydronium_from_ph"});
// The words the one solution is named by besides its solute's and the asked thing's.
constexpr auto kSolutionWords = std::to_array<std::string_view>({
    "solution", "solutions", "sample", "aqueous", "water", "acid", "base", "salt", "strong", "weak", "monoprotic",
    "diprotic", "triprotic", "pure", "distilled", "deionized", "dilute", "concentrated", "same", "hydronium",
    "hydroxide", "hydrogen", "ion", "ions", "it", "its"});

// The doubts of the values of one solution's acidity: its concentration or its hydronium is the
// solution's only where the value's clause names that solution, its solute, or nothing; another
// solution named there ("the stock solution", "the blank", "the neighbouring beaker") makes it
// another's, even where the solute follows the number ("... is 1.0 M HCl").
void add_one_solution_doubts(const Tokens& tokens, const Procedure& procedure, const std::vector<Solute>& solutes,
                             const std::map<std::size_t, std::string>& placed, TokenSpan asked,
                             const OwnerSetting& setting, std::vector<OwnerDoubt>& doubts) {
  WordSet substance;
  for (const Solute& s : solutes)
    for (std::size_t k = s.first; k <= s.last && k < tokens.size(); ++k) substance.insert(tokens[k].lower);
  const std::optional<ThingName>& asked_one = setting.asked(asked);
  if (asked_one)
    for (std::size_t k = asked_one->first; k <= asked_one->last; ++k) substance.insert(std::string(without_possessive(tokens[k].lower)));
  const auto own = [&](const ThingName& t) { return named_as_own(tokens, setting, t, substance, kSolutionWords); };
  for (const auto& [q, symbol] : placed) {
    const InputSpec* in = input_with_symbol(procedure.inputs, symbol);
    if (!in || (in->kind == "number" && !in->symbol.empty() && in->symbol.front() == 'K')) continue;
    if (const std::optional<ThingName> other = other_in_clause(tokens, q, symbol, setting, own))
      doubts.push_back({"the question gives " + symbol + " of " + thing_text(tokens, *other) +
                            (asked_one ? "; " + asked_clause(tokens, *asked_one) : std::string(", which is not the solution it asks about")),
                        symbol, q});
  }
}

// Whether `thing` is what the vessel `vessel` holds in the clause that names it: "flask B holds
// 0.500 mol of O2" for the O2 of flask B.
// Only for a vessel asked about without an article ("in flask B"), which the asked thing was not
// read from before: a question whose asked vessel was read keeps every doubt it had.
bool held_by(const Tokens& tokens, const ThingName& thing, const ThingName& vessel) {
  if (!vessel.container || !vessel.vessel_named || vessel.lead == 0) return false;
  if (!is_word(tokens, vessel.lead - 1, "in") && !is_word(tokens, vessel.lead - 1, "inside")) return false;
  const std::size_t start = clause_start(tokens, thing.lead);
  for (std::size_t k = start; k < thing.lead; ++k) {
    if (tokens[k].kind != TokenKind::Word || !among(kHolding, tokens[k].lower)) continue;
    const std::optional<ThingName> holder = read_name(tokens, start, k);
    return holder && holder->container && same_thing(*holder, vessel);
  }
  return false;
}

// "mass of the solution", "specific heat of the solution": a property of the matter a calorimeter
// warms, whatever the question asks about.
bool of_the_solution(const InputSpec& in) { return in.meaning.ends_with(" of the solution") && among(kMatterKinds, in.kind); }

// "Use the thermometer value, m = 4.50 g", "a 25.0 g temperature probe": a mass or specific heat of the
// solution whose own clause names a piece of apparatus, or whose sentence names one and not the solution,
// is the apparatus's own.
void add_apparatus_doubts(const Tokens& tokens, const Procedure& procedure, const std::map<std::size_t, std::string>& placed,
                          const std::vector<ThingValue>& owned, std::vector<OwnerDoubt>& doubts) {
  // The apparatus named from `from` to `to` (after "the" only, where `definite`), unless the words name
  // the solution.
  const auto apparatus_in = [&](std::size_t from, std::size_t to, bool definite) -> std::optional<std::size_t> {
    std::optional<std::size_t> found;
    for (std::size_t k = from; k < to; ++k) {
      const std::string_view w = without_possessive(tokens[k].lower);
      if (w == "solution" || w == "water" || w == "mixture") return std::nullopt;
      if (!found && (!definite || (k > 0 && is_word(tokens, k - 1, "the"))) && apparatus_word(w)) found = k;
    }
    return found;
  };
  for (const auto& [at_value, symbol] : placed) {
    const std::size_t q = at_value;
    const InputSpec* in = input_with_symbol(procedure.inputs, symbol);
    if (!in || !of_the_solution(*in) ||
        std::any_of(owned.begin(), owned.end(), [q](const ThingValue& o) { return o.position == q; }))
      continue;
    std::size_t end = q;
    while (end < tokens.size() && !ends_sentence(tokens, end)) ++end;
    std::size_t part_end = q;
    while (part_end < end && tokens[part_end].written != "," && tokens[part_end].written != ";" && tokens[part_end].written != ")") ++part_end;
    std::optional<std::size_t> at = apparatus_in(clause_start(tokens, q), part_end, false);
    if (!at) at = apparatus_in(sentence_start(tokens, q), end, true);
    if (at) doubts.push_back({"the question gives " + symbol + " of the " + tokens[*at].lower + ", not of the solution", symbol, q});
  }
}

// The solution itself, its solvent, the acid or base mixed into it, or the mixture.
bool holds_the_solution(const Tokens& tokens, const ThingName& thing, const ThingSetup& setup) {
  if (thing.anaphor || part_of_setup(thing, setup) || (setup.solvent && same_thing(thing, *setup.solvent))) return true;
  if (thing.other || thing.labelled) return false;
  // "A lab technician notes m = 75.0 g": where a value is noted has no mass of its own.
  if (among(kPlaces, thing.head)) return true;
  static constexpr auto kContents = std::to_array<std::string_view>({"mixture", "water"});
  if (among(kContents, thing.head) || thing.words == std::vector<std::string>{"solution"}) return true;
  return thing.first == thing.last && names_a_chemical(tokens, thing.first);
}

}  // namespace

OwnerSetting owner_setting(const Tokens& tokens, const Procedure& procedure) {
  return {&tokens, takes_a_solute(procedure.name), symbol_words(procedure), unit_tokens(tokens), {}, {}, {}, {}, {}};
}

const std::optional<ThingName>& OwnerSetting::first() const {
  if (!first_) first_ = first_thing(*tokens, symbols);
  return *first_;
}

const std::optional<ThingName>& OwnerSetting::vessel() const {
  if (!vessel_) vessel_ = first_vessel(*tokens);
  return *vessel_;
}

const std::optional<ThingName>& OwnerSetting::asked(TokenSpan span) const {
  const std::pair<std::size_t, std::size_t> key{span.first, span.end};
  if (!asked_ || asked_->first != key) asked_.emplace(key, asked_thing(*tokens, span));
  return asked_->second;
}

std::vector<OwnerDoubt> owner_doubts(const Tokens& tokens, const Procedure& procedure, const std::vector<Solute>& solutes,
                                     const std::map<std::size_t, std::string>& placed, TokenSpan asked,
                                     const OwnerSetting& setting) {
  if (setting.constants_only) {
    std::vector<OwnerDoubt> doubts = constant_owner_doubts(tokens, procedure, solutes, placed, asked, setting);
    if (among(kOneSolution, procedure.key)) add_one_solution_doubts(tokens, procedure, solutes, placed, asked, setting, doubts);
    add_label_doubts(tokens, procedure, solutes, placed, asked_reference(tokens, {}, asked, setting), setting, doubts);
    add_told_apart_doubts(tokens, placed, asked, setting, doubts);
    add_other_reaction_doubts(tokens, procedure, placed, asked, setting, doubts);
    return doubts;
  }
  ThingValues found = owned_values(tokens, procedure, placed, setting);
  std::vector<OwnerDoubt>& doubts = found.doubts;
  if (among(kDilutions, procedure.key)) add_dilution_doubts(tokens, placed, asked, setting, doubts);
  add_solvent_doubts(tokens, found.of_solvent, doubts);
  const AskedReference ref = asked_reference(tokens, found.of_asked, asked, setting);
  const std::optional<ThingName>& reference = ref.thing;
  // "36.0 g of H2O is poured into a flask of mass 120.0 g. How many moles of H2O ...": what the
  // flask holds is the thing asked about.
  if (!ref.unclear && reference && !reference->container && !reference->anaphor)
    for (std::size_t i : found.of_container) doubts[i].asked = reference;
  ThingSetup setup{solvent_of(tokens, found.of_solvent), takes_a_solution(procedure), false, setting};
  // "What osmotic pressure does the pure water exert?": the pure solvent, not the solution the
  // capability takes.
  const auto solution_after = [&](std::size_t from) {  // "... of pure water is that of a urea solution"
    for (std::size_t k = from; k < tokens.size() && !ends_sentence(tokens, k); ++k)
      if (tokens[k].lower == "solution") return true;
    return false;
  };
  if (setup.solution && !ref.unclear && reference && !reference->anaphor &&
      std::any_of(tokens.begin() + static_cast<std::ptrdiff_t>(reference->lead),
                  tokens.begin() + static_cast<std::ptrdiff_t>(std::min(reference->last + 1, tokens.size())),
                  [](const Token& t) { return t.lower == "pure"; }) &&
      !solution_after(reference->last + 1)) {
    for (const auto& [q, symbol] : placed)
      doubts.push_back({"the question asks about " + thing_text(tokens, *reference) + ", not a solution", symbol, q});
    return doubts;
  }
  setup.asks_the_solvent = setup.solution && setup.solvent && reference && same_thing(*reference, *setup.solvent);
  for (const ThingValue& o : found.of_asked) {
    if (o.owner.anaphor) {
      // "We studied the zinc cell, and it has E° = ...": a pronoun points at the thing its sentence
      // names before it.
      const std::optional<ThingName> named = pronoun_antecedent(tokens, o.owner);
      if (named && reference && !ref.unclear && !same_thing(*named, *reference) && !part_of_setup(*named, setup) &&
          !held_by(tokens, *named, *reference))
        doubts.push_back({"the question gives " + o.input->symbol + " of " + thing_text(tokens, *named) + "; " +
                              asked_clause(tokens, *reference),
                          o.input->symbol, o.position, reference});
      continue;
    }
    const ThingName* other = &o.owner;
    // An input of the solution's matter describes the question's solution, whatever it asks about
    // ("ΔH of the reaction"); a calorimeter's lid, stirrer or glass, another run or sample is another thing.
    if (of_the_solution(*o.input)) {
      const auto named = std::find_if(o.by_clause.begin(), o.by_clause.end(), [&](const ThingName& t) { return !part_of_setup(t, setup); });
      const ThingName& owner = o.by_clause.empty() ? o.owner : named == o.by_clause.end() ? o.by_clause.front() : *named;
      if (!holds_the_solution(tokens, owner, setup))
        doubts.push_back({"the question gives " + o.input->symbol + " of " + thing_text(tokens, owner) + ", not of the solution",
                          o.input->symbol, o.position});
      continue;
    }
    if (!o.by_clause.empty()) {
      if (ref.unclear) continue;
      // The first thing the clause names besides the setup: its subject where it is the thing asked
      // about ("Oxygen collected from the decomposition of hydrogen peroxide occupies 1.25 L").
      const auto named = std::find_if(o.by_clause.begin(), o.by_clause.end(), [&](const ThingName& t) { return !part_of_setup(t, setup); });
      if (named == o.by_clause.end() || clause_owner_is_asked(*named, ref, setting)) continue;
      other = &*named;
    } else if (ref.unclear) {
      doubts.push_back({"the question gives " + o.input->symbol + " of " + thing_text(tokens, o.owner) +
                            ", and the reader could not tell which thing it asks about",
                        o.input->symbol, o.position});
      continue;
    } else if (!reference || (!o.owner.container && same_thing(o.owner, *reference)) || part_of_setup(o.owner, setup) ||
               held_by(tokens, o.owner, *reference) || (setup.solution && solution_of(tokens, *reference, o.owner, setting))) {
      continue;
    }
    doubts.push_back({"the question gives " + o.input->symbol + " of " + thing_text(tokens, *other) + "; " +
                          (reference ? asked_clause(tokens, *reference) : std::string("it asks about another thing")),
                      o.input->symbol, o.position, reference});
  }
  add_apparatus_doubts(tokens, procedure, placed, found.of_asked, doubts);
  if (!ref.unclear) add_label_doubts(tokens, procedure, solutes, placed, ref, setting, doubts);
  add_told_apart_doubts(tokens, placed, asked, setting, doubts);
  add_other_reaction_doubts(tokens, procedure, placed, asked, setting, doubts);
  return doubts;
}

std::optional<ThingName> asked_thing(const Tokens& tokens, TokenSpan asked) {
  if (asked.end == 0 || asked.first >= tokens.size()) return std::nullopt;
  std::size_t stop = asked.first;
  while (stop < tokens.size() && !is_sentence_end(tokens[stop])) ++stop;
  // "the pressure of the neon", "How many moles of NaCl", "ΔG° of the zinc-copper cell"
  for (std::size_t k = asked.first; k < stop; ++k) {
    // "the pressure in an aerosol can": what holds the asked thing names it too.
    const bool in = (is_word(tokens, k, "in") || is_word(tokens, k, "inside")) && k + 1 < stop &&
                    (word_among(tokens[k + 1], kDeterminers) || word_among(tokens[k + 1], kContainers));
    // "ΔG° for reaction B": a thing named by its label.
    const bool labelled_for = is_word(tokens, k, "for");
    if (!is_word(tokens, k, "of") && !in && !labelled_for) continue;
    // "at a total pressure of 1.00 atm": a value, not a thing.
    if (k + 1 < stop && tokens[k + 1].kind == TokenKind::Number) continue;
    std::optional<ThingName> name = read_name(tokens, k + 1, stop);
    // "E for the copper-silver cell": a thing the article points at, named elsewhere in the question;
    // "for the same cell" points back at the one before.
    if (labelled_for && !(name && (name->labelled || (is_word(tokens, k + 1, "the") && !is_word(tokens, k + 2, "same")))))
      continue;
    // Only a vessel named by what it holds: "in an aerosol can", not "in the cylinder".
    if (in && name && !(name->container && name->vessel_named)) continue;
    if (name) return name;
    // "the number of moles of gas": a quantity's "of" goes on to the next.
    std::size_t j = k + 1;
    while (j < stop && (word_among(tokens[j], kQuantityNouns) || word_among(tokens[j], kDeterminers))) ++j;
    if (!is_word(tokens, j, "of")) break;
  }
  // "What pressure does the nitrogen exert", "At what temperature do 0.250 mol of helium occupy",
  // "Above what temperature is the reaction spontaneous"
  static constexpr auto kAuxiliaries = std::to_array<std::string_view>({
      "does", "do", "did", "will", "would", "is", "are", "was", "were"});
  for (std::size_t k = asked.first + 2; k < stop; ++k) {
    if (!word_among(tokens[k], kAuxiliaries)) continue;
    // The thing after the auxiliary: "the nitrogen", "it", "0.250 mol of helium", "gas B", not "needed".
    const Token& next = k + 1 < stop ? tokens[k + 1] : tokens[k];
    const bool led = next.kind == TokenKind::Number || word_among(next, kDeterminers) || word_among(next, kPronouns);
    std::optional<ThingName> name = read_name(tokens, k + 1, stop);
    if (!led && !(name && name->labelled)) break;
    // "does the gas reach": the verb after the thing.
    if (name && name->last > k + 1 && tokens[name->last - 1].kind == TokenKind::Word &&
        !among(kDeterminers, tokens[name->last - 1].lower) && name->last + 1 < tokens.size() &&
        tokens[name->last + 1].kind == TokenKind::Punct) {
      std::optional<ThingName> shorter = read_name(tokens, k + 1, name->last);
      if (shorter) name = shorter;
    }
    // "did the NaOH solution on the next bench have": a thing told from the question's own by the
    // words that follow its name.
    if (name) {
      std::size_t verb = name->last + 1;
      while (verb + 1 < stop && tokens[verb + 1].kind == TokenKind::Word) ++verb;
      for (std::size_t j = name->last + 1; j < verb; ++j)
        if (word_among(tokens[j], kOtherWords)) name->other = true;
      if (name->other) name->last = verb - 1;
    }
    if (name) return name;
    break;
  }
  // "What is its osmotic pressure?": the question's own thing.
  for (std::size_t k = asked.first; k < stop; ++k)
    if (is_word(tokens, k, "its") || is_word(tokens, k, "their"))
      return ThingName{.lead = k, .first = k, .last = k, .words = {tokens[k].lower}, .head = tokens[k].lower, .anaphor = true};
  // "to warm 50.0 g of water", "when 200 g of iron cools"
  for (std::size_t k = asked.first; k < stop; ++k) {
    if (tokens[k].kind != TokenKind::Number) continue;
    const std::size_t after = past_value(tokens, k);
    if (std::optional<ThingName> name = named_after(tokens, k, after)) return name;
  }
  // "What is the bromocresol green concentration?": a thing the question has named before, written
  // before the asked quantity's noun.
  for (std::size_t k = asked.first; k < stop; ++k) {
    if (!is_word(tokens, k, "the")) continue;
    std::size_t noun = k + 1;
    while (noun < stop && tokens[noun].kind == TokenKind::Word && !among(kQuantityNouns, tokens[noun].lower)) ++noun;
    if (noun >= stop || noun == k + 1 || tokens[noun].kind != TokenKind::Word) break;
    std::optional<ThingName> name = read_name(tokens, k, noun);
    if (!name || name->anaphor || name->indefinite || name->container || name->last + 1 != noun) break;
    const bool named_before = std::all_of(name->words.begin(), name->words.end(), [&](const std::string& w) {
      return std::any_of(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(std::min(asked.first, k)),
                         [&](const Token& t) { return t.kind == TokenKind::Word && t.lower == w; });
    });
    if (named_before) return name;
    break;
  }
  return std::nullopt;
}

bool value_of_thing(const Tokens& tokens, std::size_t number, const ThingName& thing) {
  const std::optional<ThingName> owner = thing_of_value(tokens, number, number, past_value(tokens, number));
  return owner && !owner->anaphor && !owner->container && same_thing(*owner, thing);
}

bool same_thing(const ThingName& owner, const ThingName& asked) {
  if (owner.place != asked.place) return false;
  if (owner.other || asked.other) {
    if (owner.anaphor || asked.anaphor || owner.indefinite || asked.indefinite || owner.other != asked.other) return false;
    return canonical_words(owner) == canonical_words(asked);
  }
  // "this first-order reaction" is not "reaction B"; "the dye" is "dye A"; "the solution" is no lid.
  if (asked.anaphor) return !owner.labelled && !apparatus(owner);
  if (owner.anaphor) return true;
  // "photon B" is no photon the question names without its label; "the dye" is "dye A".
  if (owner.labelled != asked.labelled)
    return !owner.labelled && owner.determined && !owner.other && canonical_words(owner) == std::vector<std::string>{asked.head};
  // "Gas A" is not "gas B": two labels name two things.
  if (owner.labelled && asked.labelled) return canonical_words(owner) == canonical_words(asked);
  if (owner.indefinite && asked.indefinite) return owner.head == asked.head;
  if (owner.indefinite || asked.indefinite) {
    // "the gas sample" points back at "a sample of an unknown gas"; "the argon sample" does not.
    const ThingName& known = owner.indefinite ? asked : owner;
    std::vector<std::string> words = canonical_words(known);
    std::erase_if(words, [](const std::string& w) { return among(kFormNouns, w); });
    return !known.container && !words.empty() && words_within(words, canonical_words(owner.indefinite ? owner : asked));
  }
  // "the water" is the heavy water asked about; "heavy water", "iron oxide", "water vapor" and "the
  // water bath" are no water or iron asked about: a name with words of its own is another thing ("gold
  // ions" is the gold; "water goes", a verb of change read on, is the water).
  const std::vector<std::string> x = canonical_words(owner), y = canonical_words(asked);
  if (words_within(x, y)) return true;
  return words_within(y, x) && std::all_of(x.begin(), x.end(), [&](const std::string& w) {
           return std::find(y.begin(), y.end(), w) != y.end() || among(kSetupWords, w) || value_word_class(w).has_value();
         });
}

std::string thing_text(const Tokens& tokens, const ThingName& thing) {
  std::string text(without_possessive(quoted_tokens(tokens, thing.first, thing.last)));
  // "Iron has c = ...": a word that only opens the sentence with a capital.
  const std::string& first = tokens[thing.first].written;
  if (first.size() >= 3 && first[0] >= 'A' && first[0] <= 'Z' &&
      std::all_of(first.begin() + 1, first.end(), [](char c) { return !(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9'); }))
    text[0] = static_cast<char>(text[0] - 'A' + 'a');
  // "this first-order reaction": a word that points back is quoted with its article.
  if (thing.anaphor && thing.lead < thing.first && tokens[thing.lead].kind == TokenKind::Word)
    return tokens[thing.lead].lower + " " + text;
  return thing.determined && !thing.anaphor ? "the " + text : text;
}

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

std::string_view role_word_of(SubstanceRole role) {
  for (const RoleWord& r : kRoleWords)
    if (r.role == role) return r.word;
  return {};
}

std::vector<std::optional<SubstanceRole>> substance_roles(const std::vector<InputSpec>& inputs,
                                                          const std::vector<const InputSpec*>& open) {
  std::map<std::string, std::vector<SubstanceRole>> kinds;
  for (const InputSpec& in : inputs)
    if (const std::optional<SubstanceRole> role = input_role(in.meaning)) {
      std::vector<SubstanceRole>& seen = kinds[in.kind];
      if (std::find(seen.begin(), seen.end(), *role) == seen.end()) seen.push_back(*role);
    }
  std::vector<std::optional<SubstanceRole>> roles;
  for (const InputSpec* in : open) {
    const auto kind = kinds.find(in->kind);
    roles.push_back(kind != kinds.end() && kind->second.size() >= 2 ? input_role(in->meaning) : std::nullopt);
  }
  return roles;
}

bool takes_two_substances(const std::vector<InputSpec>& inputs) {
  std::vector<const InputSpec*> all;
  for (const InputSpec& in : inputs) all.push_back(&in);
  const std::vector<std::optional<SubstanceRole>> roles = substance_roles(inputs, all);
  return std::any_of(roles.begin(), roles.end(), [](const auto& r) { return r.has_value(); });
}

bool before_mixing(const Tokens& tokens, std::size_t q) {
  std::size_t j = q;
  while (j > 0 && (word_among(tokens[j - 1], kArticles) || is_word(tokens, j - 1, "of") ||
                   is_word(tokens, j - 1, "adding") || is_word(tokens, j - 1, "addition") ||
                   is_word(tokens, j - 1, "another")))
    --j;
  return j > 0 && is_word(tokens, j - 1, "before");
}

bool added_with_its_substance(const Tokens& tokens, const std::vector<Solute>& solutes,
                              const std::vector<InputSpec>& inputs, const RelativeNumber& relative, std::size_t q,
                              std::size_t last) {
  static constexpr auto kAddingVerbs = std::to_array<std::string_view>({"add", "adds", "added", "adding"});
  if (relative.relation != RelativeKind::Change || !word_among(tokens[relative.first], kAddingVerbs) ||
      !takes_two_substances(inputs))
    return false;
  const std::optional<ValueOwner> owner = value_owner(tokens, solutes, q, last + 1);
  return owner && owner->solute;
}

std::string unowned_value_doubt(const Tokens& tokens, const std::vector<Solute>& solutes,
                                const std::vector<InputSpec>& inputs, const std::string& kind,
                                const std::vector<std::string>& symbols, const OwnedValue& owned,
                                const std::string& value, bool differs, std::size_t q) {
  if (const std::optional<SubstanceRole> role = owned.role) {
    const auto in = std::find_if(inputs.begin(), inputs.end(),
                                 [&](const InputSpec& i) { return i.kind == kind && input_role(i.meaning) == role; });
    if (in == inputs.end()) return "the question gives " + value + " of a substance no input of this capability takes";
    return "the question gives more than one value of " + in->symbol + " ('" + value + "')" +
           (differs ? ", and this capability takes one" : "");
  }
  std::string joined;
  for (std::size_t i = 0; i < symbols.size(); ++i)
    joined += (i == 0 ? "" : i + 1 == symbols.size() ? " or " : ", ") + symbols[i];
  const std::optional<std::size_t> solute = owned.owner ? owned.owner->solute : std::nullopt;
  // "a volumetric flask of mass 80.0 g": a vessel's own mass is of no substance it holds.
  if (!solute && among(kMatterKinds, kind))
    if (const std::optional<ThingName> thing = thing_of_value(tokens, q, q, past_value(tokens, q)); thing && thing->container)
      return "the question gives " + value + " of " + thing_text(tokens, *thing) + std::string(kNotOfWhatItHolds);
  return solute ? "the question gives " + value + " of '" +
                      quoted_tokens(tokens, solutes[*solute].first, solutes[*solute].last) +
                      "', whose part here the reader could not tell (" + joined + ")"
                : std::string(kWhoseNotSaid) + value + " is (" + joined + ")";
}

}  // namespace qv::ask
