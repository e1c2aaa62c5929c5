// The checks of a question as a whole against the values a reading placed
// (whole_question_internal.hpp). Each check reads the question's own words and the values in SI;
// none places or moves a value.
#include "ask/whole_question_internal.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ask/harmless_words_internal.hpp"
#include "ask/process_verbs_internal.hpp"
#include "ask/question_words_internal.hpp"
#include "ask/relative_numbers_internal.hpp"
#include "ask/slots_internal.hpp"
#include "ask/solute_words_internal.hpp"
#include "ask/state_words_internal.hpp"
#include "ask/stated_values_internal.hpp"
#include "ask/value_owners_internal.hpp"
#include "ask/word_tables_internal.hpp"
#include "num/bignum.hpp"
#include "num/float_text.hpp"
#include "text/text.hpp"

namespace qv::ask {

namespace {

const InputSpec* placed_input(const Procedure& procedure, const PlacedValue& value) {
  return input_with_symbol(procedure.inputs, value.symbol);
}

// The number at `q` with its unit, as the question writes them.
std::string written_with_unit(const Tokens& tokens, std::size_t q) {
  return quoted_tokens(tokens, q, after_value(tokens, q) - 1);
}

bool is_enthalpy(const InputSpec& in) {
  return in.kind == "molar_energy" && in.meaning.find("enthalpy") != std::string::npos;
}

// ---- a phase that the values leave

enum class Phase : std::uint8_t { Solid, Liquid, Gas };

// A substance by its names, the phase a name says, and its normal melting and boiling points (K) at
// 1 atm as textbooks give them (the sublimation point for both where no liquid forms at 1 atm; 0 for
// a solid helium does not form). A water "solution" of a calorimeter is taken as water. Names are
// lower-case words, or formulas as written ("K" and "W" are units first, never potassium's nor
// tungsten's).
struct PhaseSubstance {
  std::array<std::string_view, 3> names;
  Phase phase;
  double melts;
  double boils;
};
constexpr auto kPhaseSubstances = std::to_array<PhaseSubstance>({
    {{"water", "H2O", "solution"}, Phase::Liquid, 273.15, 373.15}, {{"ice"}, Phase::Solid, 273.15, 373.15},
    {{"steam"}, Phase::Gas, 273.15, 373.15},
    // metals
    {{"aluminum", "aluminium", "Al"}, Phase::Solid, 933.5, 2792}, {{"copper", "Cu"}, Phase::Solid, 1357.8, 2835},
    {{"iron", "Fe"}, Phase::Solid, 1811, 3134}, {{"lead", "Pb"}, Phase::Solid, 600.6, 2022},
    {{"gold", "Au"}, Phase::Solid, 1337.3, 3129}, {{"silver", "Ag"}, Phase::Solid, 1234.9, 2435},
    {{"zinc", "Zn"}, Phase::Solid, 692.7, 1180}, {{"tin", "Sn"}, Phase::Solid, 505.1, 2875},
    {{"nickel", "Ni"}, Phase::Solid, 1728, 3186}, {{"magnesium", "Mg"}, Phase::Solid, 923, 1363},
    {{"platinum", "Pt"}, Phase::Solid, 2041.4, 4098}, {{"titanium", "Ti"}, Phase::Solid, 1941, 3560},
    {{"chromium", "Cr"}, Phase::Solid, 2180, 2944}, {{"cobalt", "Co"}, Phase::Solid, 1768, 3200},
    {{"tungsten"}, Phase::Solid, 3695, 5828}, {{"sodium", "Na"}, Phase::Solid, 370.9, 1156},
    {{"potassium"}, Phase::Solid, 336.5, 1032}, {{"lithium", "Li"}, Phase::Solid, 453.7, 1615},
    {{"calcium", "Ca"}, Phase::Solid, 1115, 1757}, {{"mercury", "Hg"}, Phase::Liquid, 234.3, 629.9},
    // other solids
    {{"sulfur", "sulphur", "S8"}, Phase::Solid, 388.4, 717.8}, {{"iodine", "I2"}, Phase::Solid, 386.9, 457.6},
    {{"carbon", "graphite"}, Phase::Solid, 3915, 3915}, {{"sodium chloride", "NaCl"}, Phase::Solid, 1074, 1686},
    // solvents and liquids
    {{"ethanol", "C2H5OH", "ethyl alcohol"}, Phase::Liquid, 159.0, 351.4},
    {{"methanol", "CH3OH", "methyl alcohol"}, Phase::Liquid, 175.6, 337.8},
    {{"benzene", "C6H6"}, Phase::Liquid, 278.7, 353.2}, {{"acetone", "propanone"}, Phase::Liquid, 178.5, 329.2},
    {{"toluene", "C7H8"}, Phase::Liquid, 178.2, 383.8}, {{"hexane", "C6H14"}, Phase::Liquid, 178.2, 341.9},
    {{"heptane", "C7H16"}, Phase::Liquid, 182.6, 371.6}, {{"octane", "C8H18"}, Phase::Liquid, 216.4, 398.8},
    {{"cyclohexane", "C6H12"}, Phase::Liquid, 279.6, 353.9}, {{"chloroform", "CHCl3"}, Phase::Liquid, 209.6, 334.3},
    {{"carbon tetrachloride", "CCl4"}, Phase::Liquid, 250.2, 349.8},
    {{"diethyl ether", "ether"}, Phase::Liquid, 156.9, 307.6}, {{"glycerol", "glycerin"}, Phase::Liquid, 291, 563},
    {{"ethylene glycol"}, Phase::Liquid, 260.2, 470.5}, {{"bromine", "Br2"}, Phase::Liquid, 265.9, 332.0},
    // gases
    {{"carbon dioxide", "CO2"}, Phase::Gas, 194.7, 194.7}, {{"carbon monoxide", "CO"}, Phase::Gas, 68.1, 81.6},
    {{"nitrogen", "N2"}, Phase::Gas, 63.2, 77.4}, {{"oxygen", "O2"}, Phase::Gas, 54.4, 90.2},
    {{"hydrogen", "H2"}, Phase::Gas, 14.0, 20.3}, {{"helium", "He"}, Phase::Gas, 0, 4.2},
    {{"neon", "Ne"}, Phase::Gas, 24.6, 27.1}, {{"argon", "Ar"}, Phase::Gas, 83.8, 87.3},
    {{"krypton", "Kr"}, Phase::Gas, 115.8, 119.9}, {{"xenon", "Xe"}, Phase::Gas, 161.4, 165.1},
    {{"radon", "Rn"}, Phase::Gas, 202, 211.5}, {{"fluorine", "F2"}, Phase::Gas, 53.5, 85.0},
    {{"chlorine", "Cl2"}, Phase::Gas, 171.6, 239.1},
    {{"methane", "CH4"}, Phase::Gas, 90.7, 111.7}, {{"ethane", "C2H6"}, Phase::Gas, 90.4, 184.6},
    {{"propane", "C3H8"}, Phase::Gas, 85.5, 231.1}, {{"butane", "C4H10"}, Phase::Gas, 134.9, 272.7},
    {{"ethene", "ethylene", "C2H4"}, Phase::Gas, 104.0, 169.4}, {{"ethyne", "acetylene", "C2H2"}, Phase::Gas, 189.2, 189.2},
    {{"propene", "propylene", "C3H6"}, Phase::Gas, 87.9, 225.4}, {{"ammonia", "NH3"}, Phase::Gas, 195.4, 239.8},
    {{"sulfur dioxide", "sulphur dioxide", "SO2"}, Phase::Gas, 197.7, 263.1},
    {{"hydrogen sulfide", "H2S"}, Phase::Gas, 187.7, 213.6}, {{"hydrogen chloride", "HCl"}, Phase::Gas, 159.0, 188.1},
    {{"nitric oxide", "nitrogen monoxide", "NO"}, Phase::Gas, 109.5, 121.4},
    {{"nitrogen dioxide", "NO2"}, Phase::Gas, 261.9, 294.3},
    {{"nitrous oxide", "dinitrogen monoxide", "N2O"}, Phase::Gas, 182.3, 184.7},
    {{"ozone", "O3"}, Phase::Gas, 80.7, 161.8}, {{"sulfur hexafluoride", "SF6"}, Phase::Gas, 209.4, 209.4},
    {{"chloromethane", "CH3Cl"}, Phase::Gas, 175.4, 249.1}, {{"dimethyl ether"}, Phase::Gas, 131.7, 248.3},
});

// Words that name a phase change, or a phase a body may change from or to.
constexpr auto kPhaseWords = std::to_array<std::string_view>({
    "ice", "steam", "vapor", "vapour", "melt", "melts", "melted", "melting", "freeze", "freezes", "froze",
    "frozen", "boil", "boils", "boiled", "boiling", "condense", "condenses", "condensed", "condensing",
    "vaporize", "vaporizes", "vaporized", "vaporise", "vaporises", "vaporised", "evaporate", "evaporates",
    "evaporated", "sublime", "sublimes", "sublimed", "solidify", "solidifies", "solidified", "liquefy",
    "liquefies", "liquefied", "fusion", "vaporization", "vaporisation", "phase"});
// "water vapor", "gaseous water", "ethanol gas": the gas of a substance whatever its name says.
constexpr auto kGasAfter = std::to_array<std::string_view>({"vapor", "vapour", "gas"});

std::string_view phase_word(Phase phase) {
  switch (phase) {
    case Phase::Solid: return "solid";
    case Phase::Liquid: return "liquid";
    case Phase::Gas: return "gas";
  }
  return {};
}

// Whether the name `name` (one or two words) is written at `k`; one past its last token.
std::optional<std::size_t> name_at(const Tokens& tokens, std::size_t k, std::string_view name) {
  if (name.empty() || tokens[k].kind != TokenKind::Word) return std::nullopt;
  const bool formula = std::any_of(name.begin(), name.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
  const auto text = [&](std::size_t at) -> const std::string& { return formula ? tokens[at].written : tokens[at].lower; };
  // Lengths first: this runs for every word against every name of the table.
  const auto same = [](const std::string& a, std::string_view b) { return a.size() == b.size() && a == b; };
  const std::size_t blank = name.find(' ');
  if (blank == std::string_view::npos) return same(text(k), name) ? std::optional<std::size_t>(k + 1) : std::nullopt;
  if (!same(text(k), name.substr(0, blank)) || k + 1 >= tokens.size() || tokens[k + 1].kind != TokenKind::Word ||
      !same(text(k + 1), name.substr(blank + 1)))
    return std::nullopt;
  return k + 2;
}

// "copper sulfate", "iron(III) oxide", "nitrogen dioxide", "lead to": a name that goes on into
// another compound's, or a verb.
bool compound_after(const Tokens& tokens, std::size_t end) {
  if (end >= tokens.size()) return false;
  const Token& t = tokens[end];
  if (t.written == "(" && !t.after_space) return true;
  if (t.kind != TokenKind::Word) return false;
  return t.lower == "to" || t.lower.ends_with("ide") || t.lower.ends_with("ate") || t.lower.ends_with("ite");
}

// The substance of the table whose longest name is written at `k`, and one past that name's last
// token; with `whole`, only a name that does not go on into another compound's. The names are looked
// up by their first word, which the token must be as written (a formula) or in lower case (a word).
std::optional<std::pair<const PhaseSubstance*, std::size_t>> phase_name_at(const Tokens& tokens, std::size_t k, bool whole) {
  static const auto by_first_word = [] {
    std::unordered_map<std::string_view, std::vector<std::pair<const PhaseSubstance*, std::string_view>>> index;
    for (const PhaseSubstance& s : kPhaseSubstances)
      for (std::string_view name : s.names)
        if (!name.empty()) index[name.substr(0, name.find(' '))].emplace_back(&s, name);
    return index;
  }();
  if (tokens[k].kind != TokenKind::Word) return std::nullopt;
  std::optional<std::pair<const PhaseSubstance*, std::size_t>> longest;
  for (const std::string* text : {&tokens[k].lower, &tokens[k].written}) {
    const auto found = by_first_word.find(*text);
    if (found == by_first_word.end()) continue;
    for (const auto& [substance, name] : found->second)
      if (const std::optional<std::size_t> end = name_at(tokens, k, name);
          end && !(whole && compound_after(tokens, *end)) && (!longest || *end > longest->second))
        longest = std::pair{substance, *end};
  }
  return longest;
}

struct NamedPhase {
  const PhaseSubstance* substance;
  Phase phase;  // the phase the question names it in
  std::size_t first;
  std::size_t last;
};

// The substances of the table the question names, each once where its longest name is written.
std::vector<NamedPhase> named_phases(const Tokens& tokens) {
  std::vector<NamedPhase> named;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    const auto found = phase_name_at(tokens, k, true);
    if (!found) continue;
    std::optional<NamedPhase> longest = NamedPhase{found->first, found->first->phase, k, found->second - 1};
    k = longest->last;
    if (longest->last + 1 < tokens.size() && word_among(tokens[longest->last + 1], kGasAfter))
      longest->phase = Phase::Gas, ++longest->last;
    if (is_word(tokens, longest->first - 1, "gaseous")) longest->phase = Phase::Gas, --longest->first;
    if (is_word(tokens, longest->first - 1, "liquid")) longest->phase = Phase::Liquid, --longest->first;  // "liquid nitrogen"
    named.push_back(*longest);
  }
  return named;
}

// Whether the question speaks of a gas: "gas", "water vapor", "steam", or a body that is one (N2).
bool speaks_of_gas(const Tokens& tokens, const std::vector<NamedPhase>& named) {
  static constexpr auto kGasWords = std::to_array<std::string_view>({"vapor", "vapour", "steam", "gas", "gases"});
  return std::any_of(tokens.begin(), tokens.end(), [](const Token& t) { return word_among(t, kGasWords); }) ||
         std::any_of(named.begin(), named.end(), [](const NamedPhase& n) { return n.phase == Phase::Gas; });
}

// A capability of the heat of one body, m c ΔT, whose body keeps its phase.
bool heats_one_body(const Procedure& procedure) {
  return std::find(procedure.assumptions.begin(), procedure.assumptions.end(), "no phase change") !=
             procedure.assumptions.end() ||
         std::any_of(procedure.inputs.begin(), procedure.inputs.end(),
                     [](const InputSpec& in) { return in.kind == "specific_heat"; });
}

// Whether a temperature is in the phase `phase` of a substance at 1 atm.
bool in_phase(const PhaseSubstance& s, Phase phase, double kelvin) {
  switch (phase) {
    case Phase::Solid: return kelvin <= s.melts;
    case Phase::Liquid: return kelvin >= s.melts && kelvin <= s.boils;
    case Phase::Gas: return kelvin >= s.boils;
  }
  return false;
}

// The things the body's or the gas's values are written with: "50.0 g of water", "2.00 mol of
// ethanol", "a 2.0 L balloon of helium".
std::vector<ThingName> things_of_matter(const Tokens& tokens, const Procedure& procedure, const std::vector<PlacedValue>& placed,
                                        bool gas) {
  static constexpr auto kMatterKinds = std::to_array<std::string_view>({"mass", "amount", "volume", "pressure"});
  std::vector<ThingName> things;
  for (const PlacedValue& value : placed) {
    const InputSpec* in = placed_input(procedure, value);
    if (!in || !(in->kind == "mass" || (gas && among(kMatterKinds, in->kind)))) continue;
    const std::size_t end = after_value(tokens, value.token);
    std::optional<ThingName> thing = thing_of_value(tokens, value.token, value.token, end);
    // "50.0 g of 1,2-dibromoethane": a name that opens with its numbers, written whole.
    if (!thing && is_word(tokens, end, "of") && part_of_a_name(tokens, end + 1)) {
      thing = ThingName{.lead = end + 1, .first = end + 1, .last = end + 1, .words = {}, .head = {}};
      while (thing->last + 1 < tokens.size() && !tokens[thing->last + 1].after_space) ++thing->last;
    }
    if (thing && !thing->labelled && !thing->container) things.push_back(std::move(*thing));
  }
  return things;
}

// "1.00 mol of liquid water", "solid CO2": a gas law reads no body the question calls otherwise (the
// word before the body's name; "the vapour of a volatile liquid" is a gas).
std::optional<WholeQuestionDoubt> condensed_doubt(const Tokens& tokens) {
  static constexpr auto kCondensed = std::to_array<std::string_view>({"liquid", "solid"});
  for (std::size_t k = 0; k + 1 < tokens.size(); ++k)
    if (word_among(tokens[k], kCondensed) && tokens[k + 1].kind == TokenKind::Word && !is_stop_word(tokens[k + 1].lower))
      return WholeQuestionDoubt{"the question says '" + tokens[k].written + " " + tokens[k + 1].written +
                                    "', and this capability takes a gas",
                                {}, true};
  // "A 2.00 L bottle holds 0.750 L of 0.20 M HCl": a solution's concentration in a question of no gas
  // but its solute.
  if (const std::vector<std::size_t> at = molar_concentrations(tokens); !at.empty()) {
    std::vector<NamedPhase> named = named_phases(tokens);
    std::vector<const PhaseSubstance*> solutes;
    for (const NamedPhase& n : named)
      if (std::any_of(at.begin(), at.end(), [&](std::size_t q) { return q < n.first && n.first <= q + 4; }))
        solutes.push_back(n.substance);
    std::erase_if(named, [&](const NamedPhase& n) {
      return std::find(solutes.begin(), solutes.end(), n.substance) != solutes.end();
    });
    if (!speaks_of_gas(tokens, named))
      return WholeQuestionDoubt{"the question gives a solution's concentration (" + written_with_unit(tokens, at.front()) +
                                    ") and no gas, and this capability takes a gas",
                                {}, true};
  }
  return std::nullopt;
}

// "200 g of ice at -15 °C is heated to 86 °C", "water warmed to 120 °C", "N2 at 50 K" read by a gas
// law: a body whose heat is m c ΔT keeps one phase, and a gas law reads gases only. The substance a
// body's or a gas's values are written with is checked in the phase the question needs; one of
// another name the table has, in the phase its name says. A substance the table lacks is named: the
// reader cannot check its phase.
std::optional<WholeQuestionDoubt> phase_doubt(const Tokens& tokens, const Procedure& procedure,
                                              const std::vector<PlacedValue>& placed) {
  const bool body = heats_one_body(procedure);
  const bool gas = procedure.topic.starts_with("gases") && !body;
  if (!body && !gas) return std::nullopt;
  if (gas && !body)
    if (std::optional<WholeQuestionDoubt> condensed = condensed_doubt(tokens)) return condensed;
  // A temperature past the named body's phase first: its row is the one the phase change concerns
  // ("ice at -10.0 °C is heated to 25.0 °C" leaves T2 to the user, not a form filled whole).
  std::vector<const PlacedValue*> temperatures;
  for (const PlacedValue& value : placed)
    if (const InputSpec* in = placed_input(procedure, value); in && in->kind == "temperature") temperatures.push_back(&value);
  // The temperatures the question writes that the reading placed on no input: a gas law that places
  // none of them still reads no liquid the question writes at one ("50.0 g of water at 80.0 °C is
  // mixed with 50.0 g of water at 20.0 °C"; not a water bath's, nor the air's of a syringe in one).
  std::vector<std::size_t> unplaced;
  static const std::optional<UnitValue> kelvin = parse_unit("K").value;
  if (gas && kelvin) {
    for (std::size_t q : numbers_of_dimension(tokens, *kelvin))
      if (std::none_of(temperatures.begin(), temperatures.end(), [&](const PlacedValue* v) { return v->token == q; }))
        unplaced.push_back(q);
  }
  std::vector<NamedPhase> named = temperatures.empty() && unplaced.empty() ? std::vector<NamedPhase>{} : named_phases(tokens);
  std::optional<ThingName> unknown;  // a thing of the values whose substance the table lacks
  for (const ThingName& thing : temperatures.empty() ? std::vector<ThingName>{} : things_of_matter(tokens, procedure, placed, gas)) {
    bool known = false;
    // The gas of a gas law is a gas whatever its name says ("2.00 mol of ethanol").
    for (NamedPhase& n : named) {
      if (n.first > thing.last || n.last < thing.first) continue;
      known = true;
      if (gas) n.phase = Phase::Gas;
    }
    for (std::size_t k = thing.first; k <= thing.last && !known && !unknown; ++k)
      if (names_a_chemical(tokens, k)) unknown = thing;
  }
  // A gas law that gives no temperature to hold its gas to ("At what temperature does 0.100 mol of H2O
  // occupy 2.00 L", "A sample of benzene occupies 2.00 L"): a substance that is no gas at 25 °C, or one
  // the table lacks, may be no gas at the temperature the question means.
  if (gas && temperatures.empty()) {
    constexpr double kRoomKelvin = 298.15;
    for (const ThingName& thing : things_of_matter(tokens, procedure, placed, gas)) {
      bool known = false;
      // The gas's own name, whatever follows it ("0.750 mol of SO2 to fill 12.5 L").
      for (std::size_t k = thing.first; k <= thing.last && !known; ++k) {
        const auto longest = phase_name_at(tokens, k, false);
        if (!longest) continue;
        known = true;
        if (!in_phase(*longest->first, Phase::Gas, kRoomKelvin))
          return WholeQuestionDoubt{"the question gives no temperature, and " + quoted_tokens(tokens, k, longest->second - 1) +
                                        " is no gas at room temperature",
                                    {}, true};
      }
      for (std::size_t k = thing.first; k <= thing.last && !known; ++k)
        if (names_a_chemical(tokens, k))
          return WholeQuestionDoubt{"the question gives no temperature, and the reader does not know the phase of " +
                                        quoted_tokens(tokens, thing.first, thing.last),
                                    {}, true};
    }
  }
  // A gas law and "water at 4 °C" in a question of no gas (not "water vapor", nor a gas beside a water
  // bath), nor a calorimeter's solution: a liquid.
  const bool no_gas = gas && !speaks_of_gas(tokens, named);
  for (const PlacedValue* value : temperatures) {
    for (const NamedPhase& n : named) {
      if (no_gas && tokens[n.first].lower != "solution" && in_phase(*n.substance, Phase::Liquid, value->si))
        return WholeQuestionDoubt{"the question has " + quoted_tokens(tokens, n.first, n.last) + " at " +
                                      written_with_unit(tokens, value->token) + ", where it is no gas",
                                  value->symbol, true};
      if ((gas && n.phase != Phase::Gas) || in_phase(*n.substance, n.phase, value->si)) continue;
      return WholeQuestionDoubt{"the question has " + quoted_tokens(tokens, n.first, n.last) + " at " +
                                    written_with_unit(tokens, value->token) + ", where it is no " +
                                    std::string(phase_word(n.phase)),
                                value->symbol};
    }
  }
  for (std::size_t q : no_gas ? unplaced : std::vector<std::size_t>{}) {
    const std::optional<UnitReading> unit = read_unit_words(tokens, q);
    const double si = tokens[q].value * unit->unit.scale + unit->unit.offset;
    for (const NamedPhase& n : named) {
      const bool written_at = n.last + 2 == q && is_word(tokens, n.last + 1, "at");
      if (written_at && tokens[n.first].lower != "solution" && in_phase(*n.substance, Phase::Liquid, si))
        return WholeQuestionDoubt{"the question has " + quoted_tokens(tokens, n.first, n.last) + " at " +
                                      written_with_unit(tokens, q) + ", where it is no gas",
                                  {}, true};
    }
  }
  if (unknown)
    return WholeQuestionDoubt{"the question has " + quoted_tokens(tokens, unknown->first, unknown->last) + " at " +
                                  written_with_unit(tokens, temperatures.front()->token) + ", whose phase the reader does not know",
                              temperatures.front()->symbol};
  if (std::find(procedure.assumptions.begin(), procedure.assumptions.end(), "no phase change") !=
      procedure.assumptions.end()) {
    for (const Token& t : tokens)
      if (word_among(t, kPhaseWords))
        return WholeQuestionDoubt{"the question says '" + t.written + "', and this capability assumes no phase change", {}};
  }
  return std::nullopt;
}

// ---- values against their verb

std::vector<WholeQuestionDoubt> direction_doubts(const Tokens& tokens, const Procedure& procedure,
                                                 const std::vector<std::string>& two_state_kinds,
                                                 const std::vector<PlacedValue>& placed) {
  StateValues values;
  for (const PlacedValue& value : placed) {
    const InputSpec* in = placed_input(procedure, value);
    if (!in) continue;
    const ValueState state = declared_state(*in);
    if (state == ValueState::None) continue;
    values[in->kind][state == ValueState::First ? 0 : 1] = value.si;
  }
  std::vector<WholeQuestionDoubt> doubts;
  for (std::string& text : process_direction_doubts(tokens, two_state_kinds, values)) doubts.push_back({std::move(text), {}});
  return doubts;
}

// ---- a heat asked in one direction of a body that goes the other

struct HeatWord {
  std::string_view word;
  int sign;  // +1 into the body, -1 out of it
};
constexpr auto kHeatWords = std::to_array<HeatWord>({
    {"absorb", 1}, {"absorbs", 1}, {"absorbed", 1}, {"absorbing", 1}, {"gain", 1}, {"gains", 1}, {"gained", 1},
    {"need", 1}, {"needs", 1}, {"needed", 1}, {"require", 1}, {"requires", 1}, {"required", 1}, {"take", 1},
    {"takes", 1}, {"supplied", 1}, {"release", -1}, {"releases", -1}, {"released", -1}, {"releasing", -1},
    {"lose", -1}, {"loses", -1}, {"lost", -1}, {"losing", -1}, {"evolved", -1}, {"liberated", -1},
    {"emitted", -1}, {"remove", -1}, {"removed", -1}, {"extracted", -1}});
// "give off", "given off": a heat out of the body in two words.
constexpr auto kGiving = std::to_array<std::string_view>({"give", "gives", "gave", "given", "giving"});

// The heat of a capability whose result is the heat a body absorbs ("heat absorbed (negative:
// released)") is asked in the direction its temperatures go: "cools ... How much heat does it
// absorb?" asks for what the body does not do.
std::optional<WholeQuestionDoubt> heat_direction_doubt(const Tokens& tokens, const Procedure& procedure,
                                                       const std::vector<PlacedValue>& placed) {
  const bool absorbed = std::any_of(procedure.outputs.begin(), procedure.outputs.end(), [](const OutputSpec& out) {
    return out.meaning.find("heat absorbed") != std::string::npos;
  });
  if (!absorbed) return std::nullopt;
  std::optional<double> first, second;
  for (const PlacedValue& value : placed) {
    const InputSpec* in = placed_input(procedure, value);
    if (!in || in->kind != "temperature") continue;
    const ValueState state = declared_state(*in);
    if (state == ValueState::First) first = value.si;
    if (state == ValueState::Second) second = value.si;
  }
  if (!first || !second || *first == *second) return std::nullopt;
  const int body = *second > *first ? 1 : -1;
  const auto [start, end] = asking_sentence(tokens);
  std::optional<std::pair<std::size_t, std::size_t>> asked;  // the words that ask, first and last
  int sign = 0;
  for (std::size_t k = start; k < end; ++k) {
    if (tokens[k].kind != TokenKind::Word) continue;
    int here = 0;
    std::size_t last = k;
    if (word_among(tokens[k], kGiving) && is_word(tokens, k + 1, "off")) {
      here = -1;
      last = k + 1;
    }
    for (const HeatWord& w : kHeatWords)
      if (tokens[k].lower == w.word) here = w.sign;
    if (here == 0) continue;
    if (sign != 0 && here != sign) return std::nullopt;  // "absorbed or released"
    sign = here;
    if (!asked) asked = std::make_pair(k, last);
  }
  if (sign == 0 || sign == body) return std::nullopt;
  return WholeQuestionDoubt{std::string("the question asks for the heat the body ") +
                                (sign > 0 ? "takes in" : "gives off") + " ('" +
                                quoted_tokens(tokens, asked->first, asked->second) + "'), but its temperature " +
                                (body > 0 ? "rises" : "falls"),
                            {}};
}

// ---- amounts at the equivalence point

enum class Equivalence : std::uint8_t { None, Whole, Half };

// Words before "equivalence" that put the question elsewhere than at the point: "5.0 mL past the
// equivalence point", "before the equivalence point", "prior to", "close to".
constexpr auto kElsewhere = std::to_array<std::string_view>({
    "before", "after", "past", "beyond", "until", "near", "nearing", "approaching", "toward", "towards", "from",
    "prior", "close", "up"});
constexpr auto kHalfway = std::to_array<std::string_view>({"halfway", "half-way", "midway"});

// What point of a titration the question says it is at: "at the equivalence point", "the equivalence
// point is reached after", "halfway to the equivalence point", "at the half-equivalence point",
// "half-neutralized".
Equivalence equivalence_said(const Tokens& tokens) {
  Equivalence said = Equivalence::None;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    const Token& t = tokens[k];
    if (t.kind != TokenKind::Word) continue;
    // "halfway through the titration" says the point wherever the word stands.
    if (word_among(t, kHalfway) || t.lower.starts_with("half-neutrali") ||
        (t.lower == "half" && k + 1 < tokens.size() && tokens[k + 1].lower.starts_with("neutrali")))
      return Equivalence::Half;
    const bool half = t.lower == "half-equivalence";
    if (!half && t.lower != "equivalence") continue;
    std::size_t j = k;
    while (j > 0 && word_among(tokens[j - 1], kArticles)) --j;
    if (j > 0 && tokens[j - 1].kind == TokenKind::Word) {
      const std::string& before = tokens[j - 1].lower;
      if (before == "to" && is_word(tokens, j - 2, "way")) return Equivalence::Half;
      if (among(kElsewhere, before) || (before == "to" && j >= 2 && word_among(tokens[j - 2], kElsewhere))) continue;
    }
    if (half) return Equivalence::Half;
    said = Equivalence::Whole;
  }
  return said;
}

// A decimal as written ("0.150", "6.8e-4", "1e-06"), exactly; nothing for another text.
std::optional<mpq_class> written_decimal(std::string_view text) {
  std::size_t k = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
  std::string digits;
  long exponent = 0;
  bool point = false;
  for (; k < text.size() && (text::is_ascii_digit(text[k]) || (text[k] == '.' && !point)); ++k) {
    if (text[k] == '.') {
      point = true;
    } else {
      digits += text[k];
      exponent -= point ? 1 : 0;
    }
  }
  if (k < text.size() && (text[k] == 'e' || text[k] == 'E')) {
    const bool down = ++k < text.size() && text[k] == '-';
    k += k < text.size() && (text[k] == '-' || text[k] == '+');
    long power = 0;
    for (; k < text.size() && text::is_ascii_digit(text[k]) && power < 1000; ++k) power = power * 10 + (text[k] - '0');
    exponent += down ? -power : power;
  }
  if (k != text.size() || digits.empty() || exponent < -1000 || exponent > 1000) return std::nullopt;
  mpz_class ten;
  mpz_ui_pow_ui(ten.get_mpz_t(), 10, static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
  mpq_class value = exponent < 0 ? mpq_class(mpz_class(digits, 10), ten) : mpq_class(mpz_class(digits, 10) * ten);
  value.canonicalize();
  return text.starts_with('-') ? mpq_class(-value) : value;
}

// A placed number in SI as its digits and its unit's scale say, exactly: "0.150 M" is 150 mol/m^3.
std::optional<mpq_class> exact_si(const Tokens& tokens, const PlacedValue& value) {
  const std::optional<UnitReading> unit = read_unit_words(tokens, value.token);
  const std::optional<mpq_class> number = written_decimal(tokens[value.token].written);
  const std::optional<mpq_class> scale = written_decimal(unit ? float_repr(unit->unit.scale) : "1");
  if (!number || !scale || (unit && unit->unit.offset != 0.0)) return std::nullopt;
  return *number * *scale;
}

// The significant digits of a number as written: "25.0" 3, "0.150" 3, "250." 3, "250" 2.
int significant_digits(const Token& number) {
  std::string_view mantissa = number.written;
  mantissa = mantissa.substr(0, mantissa.find_first_of("eE"));
  const bool point = mantissa.find('.') != std::string_view::npos;
  std::string digits;
  for (char c : mantissa)
    if (c >= '0' && c <= '9') digits += c;
  const std::size_t lead = digits.find_first_not_of('0');
  if (lead == std::string::npos) return 1;
  std::size_t end = digits.size();
  if (!point)
    while (end > lead + 1 && digits[end - 1] == '0') --end;
  return static_cast<int>(end - lead);
}

// An amount in mol with `digits` significant digits: "3.75 mmol".
std::string amount_text(double mol, int digits) {
  const bool milli = std::fabs(mol) < 1.0;
  const double x = milli ? mol * 1e3 : mol;
  const int magnitude = x == 0.0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(x))));
  const int decimals = std::max(0, digits - 1 - magnitude);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, x);
  return std::string(buffer) + (milli ? " mmol" : " mol");
}

// One substance's amount, c V, from its two placed values.
struct Amount {
  const PlacedValue* concentration = nullptr;
  const PlacedValue* volume = nullptr;
  SubstanceRole role = SubstanceRole::Acid;

  // c V exactly as the digits write them.
  mpq_class mol(const Tokens& tokens) const {
    const std::optional<mpq_class> c = exact_si(tokens, *concentration);
    const std::optional<mpq_class> v = exact_si(tokens, *volume);
    return c && v ? mpq_class(*c * *v) : mpq_class(concentration->si) * mpq_class(volume->si);
  }
};

std::optional<Amount> amount_of(const Procedure& procedure, const std::vector<PlacedValue>& placed, SubstanceRole role) {
  Amount amount{nullptr, nullptr, role};
  for (const PlacedValue& value : placed) {
    const InputSpec* in = placed_input(procedure, value);
    if (!in || input_role(in->meaning) != role) continue;
    if (in->kind == "molar_concentration") amount.concentration = &value;
    if (in->kind == "volume") amount.volume = &value;
  }
  if (!amount.concentration || !amount.volume) return std::nullopt;
  return amount;
}

// The substance the question writes with either value of an amount ("the acid", "the base" when it
// names none).
std::string substance_of(const Tokens& tokens, const std::vector<Solute>& solutes, const Amount& amount) {
  for (const PlacedValue* value : {amount.concentration, amount.volume}) {
    const std::optional<ValueOwner> owner = value_owner(tokens, solutes, value->token, after_value(tokens, value->token));
    if (owner && owner->solute) return quoted_tokens(tokens, solutes[*owner->solute].first, solutes[*owner->solute].last);
  }
  return amount.role == SubstanceRole::Acid ? "the acid" : "the base";
}

// "At the equivalence point, 30.0 mL of 0.100 M KOH has been added to 25.0 mL of 0.150 M HF": the
// amounts of acid and base are equal there (the base's half the acid's halfway to it), exactly as
// their digits write them: amounts equal only within their rounding put the point elsewhere, where
// the pH differs by units. The doubt gives both amounts with the digits that tell them apart.
std::optional<WholeQuestionDoubt> equivalence_doubt(const Tokens& tokens, const Procedure& procedure,
                                                    const std::vector<PlacedValue>& placed) {
  const std::optional<Amount> acid = amount_of(procedure, placed, SubstanceRole::Acid);
  const std::optional<Amount> base = acid ? amount_of(procedure, placed, SubstanceRole::Base) : std::nullopt;
  if (!base) return std::nullopt;
  const Equivalence said = equivalence_said(tokens);
  if (said == Equivalence::None) return std::nullopt;
  const mpq_class acid_mol = acid->mol(tokens);
  const mpq_class base_mol = base->mol(tokens);
  const mpq_class meant = said == Equivalence::Half ? mpq_class(acid_mol / 2) : acid_mol;
  if (meant == base_mol) return std::nullopt;
  int digits = 17;
  for (const Amount* a : {&*acid, &*base})
    for (const PlacedValue* value : {a->concentration, a->volume}) digits = std::min(digits, significant_digits(tokens[value->token]));
  while (digits < 17 && amount_text(meant.get_d(), digits) == amount_text(base_mol.get_d(), digits)) ++digits;
  const std::vector<Solute> solutes = named_solutes(tokens);
  const std::string acid_text = amount_text(acid_mol.get_d(), digits) + " of " + substance_of(tokens, solutes, *acid);
  const std::string base_text = amount_text(base_mol.get_d(), digits) + " of " + substance_of(tokens, solutes, *base);
  if (said == Equivalence::Half) return WholeQuestionDoubt{base_text + " is not half of " + acid_text, {}};
  return WholeQuestionDoubt{acid_text + " and " + base_text + " are not equivalent", {}};
}

// ---- a sign the words give

struct SignWord {
  std::string_view word;
  int sign;  // of the reaction's enthalpy
};
constexpr auto kEnthalpySignWords = std::to_array<SignWord>({
    {"exothermic", -1}, {"endothermic", 1}, {"burn", -1}, {"burns", -1}, {"burned", -1}, {"burnt", -1},
    {"burning", -1}, {"combustion", -1}, {"combusted", -1}, {"combusts", -1}});

// "How much heat is released when 10.0 g of CH4 burns, if ΔH = 890 kJ/mol?": a burning gives heat
// off, an exothermic reaction has a negative ΔH and an endothermic one a positive ΔH.
std::optional<WholeQuestionDoubt> enthalpy_sign_doubt(const Tokens& tokens, const Procedure& procedure,
                                                      const std::vector<PlacedValue>& placed) {
  for (const PlacedValue& value : placed) {
    const InputSpec* in = placed_input(procedure, value);
    if (!in || !is_enthalpy(*in) || value.si == 0.0) continue;
    for (const Token& t : tokens) {
      if (t.kind != TokenKind::Word) continue;
      const auto w = std::find_if(kEnthalpySignWords.begin(), kEnthalpySignWords.end(),
                                  [&](const SignWord& s) { return s.word == t.lower; });
      if (w == kEnthalpySignWords.end() || (value.si > 0.0) == (w->sign > 0)) continue;
      return WholeQuestionDoubt{"the question says '" + t.written + "', but " + value.symbol + " is " +
                                    (value.si > 0.0 ? "positive" : "negative") + " ('" +
                                    written_with_unit(tokens, value.token) + "')",
                                value.symbol};
    }
  }
  return std::nullopt;
}

// "Above what temperature is the reaction spontaneous?" with ΔH and ΔS both negative: ΔG = ΔH - TΔS
// is negative below the crossing then, not above it.
std::optional<WholeQuestionDoubt> crossing_doubt(const Tokens& tokens, const Procedure& procedure,
                                                 const std::vector<PlacedValue>& placed) {
  std::optional<double> enthalpy, entropy;
  for (const PlacedValue& value : placed) {
    const InputSpec* in = placed_input(procedure, value);
    if (!in) continue;
    if (is_enthalpy(*in)) enthalpy = value.si;
    if (in->kind == "molar_entropy") entropy = value.si;
  }
  if (!enthalpy || !entropy || (*enthalpy > 0.0) != (*entropy > 0.0) || *enthalpy == 0.0 || *entropy == 0.0)
    return std::nullopt;
  bool spontaneous = false;
  bool opposite = false;
  for (const Token& t : tokens) {
    if (t.kind != TokenKind::Word) continue;
    spontaneous = spontaneous || t.lower == "spontaneous";
    opposite = opposite || t.lower == "nonspontaneous" || t.lower == "non-spontaneous";
  }
  if (!spontaneous || opposite) return std::nullopt;
  const auto [start, end] = asking_sentence(tokens);
  for (std::size_t k = start; k + 2 < end; ++k) {
    const bool above = is_word(tokens, k, "above");
    if (!(above || is_word(tokens, k, "below")) ||
        !(is_word(tokens, k + 1, "what") || is_word(tokens, k + 1, "which")) || !is_word(tokens, k + 2, "temperature"))
      continue;
    // Both positive: spontaneous above the crossing; both negative: below it.
    if (above == (*enthalpy > 0.0)) return std::nullopt;
    return WholeQuestionDoubt{"the question asks " + quoted_tokens(tokens, k, k + 2) + " the reaction is spontaneous, but " +
                                  "with dH and dS both " + (*enthalpy > 0.0 ? "positive" : "negative") +
                                  " it is spontaneous " + (above ? "below" : "above") + " it",
                              {}};
  }
  return std::nullopt;
}

}  // namespace

std::vector<WholeQuestionDoubt> whole_question_doubts(const Tokens& tokens, const Procedure& procedure,
                                                      const std::vector<std::string>& two_state_kinds,
                                                      const std::vector<PlacedValue>& placed) {
  std::vector<WholeQuestionDoubt> doubts;
  if (std::optional<WholeQuestionDoubt> d = phase_doubt(tokens, procedure, placed)) doubts.push_back(std::move(*d));
  for (WholeQuestionDoubt& d : direction_doubts(tokens, procedure, two_state_kinds, placed)) doubts.push_back(std::move(d));
  for (const auto check : {heat_direction_doubt, equivalence_doubt, enthalpy_sign_doubt, crossing_doubt})
    if (std::optional<WholeQuestionDoubt> d = check(tokens, procedure, placed)) doubts.push_back(std::move(*d));
  return doubts;
}

}  // namespace qv::ask
