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
#include <utility>
#include <vector>

#include "ask/process_verbs_internal.hpp"
#include "ask/question_words_internal.hpp"
#include "ask/relative_numbers_internal.hpp"
#include "ask/slots_internal.hpp"
#include "ask/solute_words_internal.hpp"
#include "ask/state_words_internal.hpp"
#include "ask/stated_values_internal.hpp"
#include "ask/value_owners_internal.hpp"
#include "ask/word_tables_internal.hpp"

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

// A substance by the phase its name says, and the temperatures (K) of that phase at 1 atm: the
// normal melting and boiling points textbooks give (CO2's sublimation point). A water "solution" of
// a calorimeter is taken as water. Names are lower-case words, or formulas as written.
struct PhaseRange {
  std::array<std::string_view, 3> names;
  Phase phase;
  double low;
  double high;
};
constexpr double kNoBound = std::numeric_limits<double>::infinity();
constexpr auto kPhaseRanges = std::to_array<PhaseRange>({
    {{"water", "H2O", "solution"}, Phase::Liquid, 273.15, 373.15},
    {{"ice", "", ""}, Phase::Solid, 0.0, 273.15},
    {{"steam", "", ""}, Phase::Gas, 373.15, kNoBound},
    {{"ethanol", "C2H5OH", "ethyl alcohol"}, Phase::Liquid, 159.0, 351.4},
    {{"methanol", "CH3OH", "methyl alcohol"}, Phase::Liquid, 175.6, 337.8},
    {{"benzene", "C6H6", ""}, Phase::Liquid, 278.7, 353.2},
    {{"mercury", "Hg", ""}, Phase::Liquid, 234.3, 629.9},
    {{"aluminum", "aluminium", "Al"}, Phase::Solid, 0.0, 933.5},
    {{"copper", "Cu", ""}, Phase::Solid, 0.0, 1357.8},
    {{"iron", "Fe", ""}, Phase::Solid, 0.0, 1811.0},
    {{"lead", "Pb", ""}, Phase::Solid, 0.0, 600.6},
    {{"gold", "Au", ""}, Phase::Solid, 0.0, 1337.3},
    {{"silver", "Ag", ""}, Phase::Solid, 0.0, 1234.9},
    {{"zinc", "Zn", ""}, Phase::Solid, 0.0, 692.7},
    {{"carbon dioxide", "CO2", ""}, Phase::Gas, 194.7, kNoBound},
    {{"nitrogen", "N2", ""}, Phase::Gas, 77.4, kNoBound},
    {{"oxygen", "O2", ""}, Phase::Gas, 90.2, kNoBound},
    {{"methane", "CH4", ""}, Phase::Gas, 111.7, kNoBound},
    {{"ammonia", "NH3", ""}, Phase::Gas, 239.8, kNoBound},
    {{"chlorine", "Cl2", ""}, Phase::Gas, 239.1, kNoBound},
    {{"hydrogen", "H2", ""}, Phase::Gas, 20.3, kNoBound},
    {{"argon", "Ar", ""}, Phase::Gas, 87.3, kNoBound},
});

// Words that name a phase change, or a phase a body may change from or to.
constexpr auto kPhaseWords = std::to_array<std::string_view>({
    "ice", "steam", "vapor", "vapour", "melt", "melts", "melted", "melting", "freeze", "freezes", "froze",
    "frozen", "boil", "boils", "boiled", "boiling", "condense", "condenses", "condensed", "condensing",
    "vaporize", "vaporizes", "vaporized", "vaporise", "vaporises", "vaporised", "evaporate", "evaporates",
    "evaporated", "sublime", "sublimes", "sublimed", "solidify", "solidifies", "solidified", "liquefy",
    "liquefies", "liquefied", "fusion", "vaporization", "vaporisation", "phase"});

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
  const std::size_t blank = name.find(' ');
  if (blank == std::string_view::npos) return text(k) == name ? std::optional<std::size_t>(k + 1) : std::nullopt;
  if (text(k) != name.substr(0, blank) || k + 1 >= tokens.size() || tokens[k + 1].kind != TokenKind::Word ||
      text(k + 1) != name.substr(blank + 1))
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

struct NamedPhase {
  const PhaseRange* range;
  std::size_t first;
  std::size_t last;
};

std::vector<NamedPhase> named_phases(const Tokens& tokens) {
  std::vector<NamedPhase> named;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    for (const PhaseRange& r : kPhaseRanges) {
      for (std::string_view name : r.names) {
        const std::optional<std::size_t> end = name_at(tokens, k, name);
        if (!end || compound_after(tokens, *end)) continue;
        named.push_back({&r, k, *end - 1});
      }
    }
  }
  return named;
}

// Whether the question speaks of a gas: "gas", "water vapor", "steam", or a body that is one (N2).
bool speaks_of_gas(const Tokens& tokens, const std::vector<NamedPhase>& named) {
  static constexpr auto kGasWords = std::to_array<std::string_view>({"vapor", "vapour", "steam", "gas", "gases"});
  return std::any_of(tokens.begin(), tokens.end(), [](const Token& t) { return word_among(t, kGasWords); }) ||
         std::any_of(named.begin(), named.end(), [](const NamedPhase& n) { return n.range->phase == Phase::Gas; });
}

// A capability of the heat of one body, m c ΔT, whose body keeps its phase.
bool heats_one_body(const Procedure& procedure) {
  return std::find(procedure.assumptions.begin(), procedure.assumptions.end(), "no phase change") !=
             procedure.assumptions.end() ||
         std::any_of(procedure.inputs.begin(), procedure.inputs.end(),
                     [](const InputSpec& in) { return in.kind == "specific_heat"; });
}

// "200 g of ice at -15 °C is heated to 86 °C", "water warmed to 120 °C", "N2 at 50 K" read by a gas
// law: a body whose heat is m c ΔT keeps one phase, and a gas law reads gases.
std::optional<WholeQuestionDoubt> phase_doubt(const Tokens& tokens, const Procedure& procedure,
                                              const std::vector<PlacedValue>& placed) {
  const bool body = heats_one_body(procedure);
  const bool gas = procedure.topic.starts_with("gases");
  if (!body && !gas) return std::nullopt;
  // "1.00 mol of liquid water", "solid CO2": a gas law reads no body the question calls otherwise (the
  // word before the body's name; "the vapour of a volatile liquid" is a gas).
  if (gas && !body) {
    static constexpr auto kCondensed = std::to_array<std::string_view>({"liquid", "solid"});
    for (std::size_t k = 0; k + 1 < tokens.size(); ++k)
      if (word_among(tokens[k], kCondensed) && tokens[k + 1].kind == TokenKind::Word && !is_stop_word(tokens[k + 1].lower))
        return WholeQuestionDoubt{"the question says '" + tokens[k].written + " " + tokens[k + 1].written +
                                      "', and this capability takes a gas",
                                  {}, true};
  }
  // A temperature past the named body's phase first: its row is the one the phase change concerns
  // ("ice at -10.0 °C is heated to 25.0 °C" leaves T2 to the user, not a form filled whole).
  std::vector<const PlacedValue*> temperatures;
  for (const PlacedValue& value : placed)
    if (const InputSpec* in = placed_input(procedure, value); in && in->kind == "temperature") temperatures.push_back(&value);
  const std::vector<NamedPhase> named = temperatures.empty() ? std::vector<NamedPhase>{} : named_phases(tokens);
  // A gas law and "water at 4 °C" in a question of no gas (not "water vapor", nor a gas beside a water
  // bath), nor a calorimeter's solution: a liquid.
  const bool no_gas = gas && !body && !speaks_of_gas(tokens, named);
  for (const PlacedValue* value : temperatures) {
    for (const NamedPhase& n : named) {
      const bool liquid = no_gas && n.range->phase == Phase::Liquid && value->si <= n.range->high &&
                          tokens[n.first].lower != "solution";
      if (!liquid && ((gas && !body && n.range->phase != Phase::Gas) || (value->si >= n.range->low && value->si <= n.range->high)))
        continue;
      return WholeQuestionDoubt{"the question has " + quoted_tokens(tokens, n.first, n.last) + " at " +
                                    written_with_unit(tokens, value->token) + ", where it is no " +
                                    std::string(phase_word(liquid ? Phase::Gas : n.range->phase)),
                                value->symbol, liquid};
    }
  }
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
    if (t.lower.starts_with("half-neutrali") || (t.lower == "half" && k + 1 < tokens.size() &&
                                                  tokens[k + 1].lower.starts_with("neutrali")))
      return Equivalence::Half;
    const bool half = t.lower == "half-equivalence";
    if (!half && t.lower != "equivalence") continue;
    std::size_t j = k;
    while (j > 0 && word_among(tokens[j - 1], kArticles)) --j;
    if (j > 0 && tokens[j - 1].kind == TokenKind::Word) {
      const std::string& before = tokens[j - 1].lower;
      if (before == "to" && j >= 2 && (word_among(tokens[j - 2], kHalfway) || is_word(tokens, j - 2, "way")))
        return Equivalence::Half;
      if (among(kElsewhere, before) || (before == "to" && j >= 2 && word_among(tokens[j - 2], kElsewhere))) continue;
    }
    if (half) return Equivalence::Half;
    said = Equivalence::Whole;
  }
  return said;
}

// A number as written without its sign and its power of ten.
std::string_view mantissa_of(const Token& number) {
  std::string_view text = number.written;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  return text.substr(0, text.find_first_of("eE"));
}

// Half a unit of the last digit of a number as written, relative to the number: its rounding.
double relative_rounding(const Token& number) {
  const std::string_view mantissa = mantissa_of(number);
  const std::size_t point = mantissa.find('.');
  const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  const std::optional<double> value = read_decimal_float(mantissa);
  if (!value || *value == 0.0) return 0.0;
  return 0.5 * std::pow(10.0, -decimals) / std::fabs(*value);
}

// The significant digits of a number as written: "25.0" 3, "0.150" 3, "250." 3, "250" 2.
int significant_digits(const Token& number) {
  const std::string_view mantissa = mantissa_of(number);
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

// An amount in mol as the question's digits allow: "3.75 mmol".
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

  double mol() const { return concentration->si * volume->si; }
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

double amount_rounding(const Tokens& tokens, const Amount& amount) {
  return relative_rounding(tokens[amount.concentration->token]) + relative_rounding(tokens[amount.volume->token]);
}

// "3.75 mmol of HF": the amount with the digits of its factors, and the substance the question
// writes with either ("the acid", "the base" when it names none).
std::string amount_said(const Tokens& tokens, const std::vector<Solute>& solutes, const Amount& amount) {
  const int digits = std::min(significant_digits(tokens[amount.concentration->token]),
                              significant_digits(tokens[amount.volume->token]));
  std::string name = amount.role == SubstanceRole::Acid ? "the acid" : "the base";
  for (const PlacedValue* value : {amount.concentration, amount.volume}) {
    const std::optional<ValueOwner> owner = value_owner(tokens, solutes, value->token, after_value(tokens, value->token));
    if (owner && owner->solute) {
      name = quoted_tokens(tokens, solutes[*owner->solute].first, solutes[*owner->solute].last);
      break;
    }
  }
  return amount_text(amount.mol(), digits) + " of " + name;
}

// "At the equivalence point, 30.0 mL of 0.100 M KOH has been added to 25.0 mL of 0.150 M HF": the
// amounts of acid and base are equal there (the base's half the acid's halfway to it) within the
// rounding of the digits they are computed from.
std::optional<WholeQuestionDoubt> equivalence_doubt(const Tokens& tokens, const Procedure& procedure,
                                                    const std::vector<PlacedValue>& placed) {
  const std::optional<Amount> acid = amount_of(procedure, placed, SubstanceRole::Acid);
  const std::optional<Amount> base = acid ? amount_of(procedure, placed, SubstanceRole::Base) : std::nullopt;
  if (!base) return std::nullopt;
  const Equivalence said = equivalence_said(tokens);
  if (said == Equivalence::None) return std::nullopt;
  const double meant = said == Equivalence::Half ? acid->mol() / 2.0 : acid->mol();
  const double rounding = amount_rounding(tokens, *acid) + amount_rounding(tokens, *base);
  if (std::fabs(meant - base->mol()) <= rounding * std::max(meant, base->mol())) return std::nullopt;
  const std::vector<Solute> solutes = named_solutes(tokens);
  const std::string acid_text = amount_said(tokens, solutes, *acid);
  const std::string base_text = amount_said(tokens, solutes, *base);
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
