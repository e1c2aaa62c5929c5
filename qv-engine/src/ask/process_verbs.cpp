// The verbs of a process by the quantity they change, and the one rule of when such a verb leads to
// a value of the second state (process_verbs_internal.hpp).
#include "ask/process_verbs_internal.hpp"

#include <algorithm>
#include <array>

#include "ask/question_words_internal.hpp"
#include "ask/stated_values_internal.hpp"
#include "ask/word_tables_internal.hpp"
#include "ask/words_internal.hpp"

namespace qv::ask {

namespace {

struct ProcessVerb {
  std::string_view word;
  ProcessKind kind;
  int sign;  // the way it moves its own quantity: +1 larger ("heated"), -1 smaller ("compressed"), 0 either
};

// Every inflection written out: the table is read by exact words. Forms that are as often a noun or
// an adjective ("heat", "warm water") are left out.
constexpr auto kProcessVerbs = std::to_array<ProcessVerb>({
    {"compressed", ProcessKind::Volume, -1}, {"compress", ProcessKind::Volume, -1},
    {"compresses", ProcessKind::Volume, -1}, {"compressing", ProcessKind::Volume, -1},
    {"expanded", ProcessKind::Volume, 1}, {"expand", ProcessKind::Volume, 1}, {"expands", ProcessKind::Volume, 1},
    {"expanding", ProcessKind::Volume, 1}, {"squeezed", ProcessKind::Volume, -1},
    {"squeeze", ProcessKind::Volume, -1}, {"squeezes", ProcessKind::Volume, -1}, {"squeezing", ProcessKind::Volume, -1},
    {"heated", ProcessKind::Temperature, 1}, {"heating", ProcessKind::Temperature, 1},
    {"warmed", ProcessKind::Temperature, 1}, {"warms", ProcessKind::Temperature, 1},
    {"warming", ProcessKind::Temperature, 1}, {"cooled", ProcessKind::Temperature, -1},
    {"cools", ProcessKind::Temperature, -1}, {"cooling", ProcessKind::Temperature, -1},
    {"chilled", ProcessKind::Temperature, -1}, {"chills", ProcessKind::Temperature, -1},
    {"added", ProcessKind::Amount, 0}, {"add", ProcessKind::Amount, 0}, {"adds", ProcessKind::Amount, 0},
    {"adding", ProcessKind::Amount, 0}, {"let", ProcessKind::Amount, 0}, {"lets", ProcessKind::Amount, 0},
    {"leak", ProcessKind::Amount, 0}, {"leaks", ProcessKind::Amount, 0}, {"leaked", ProcessKind::Amount, 0},
    {"leaking", ProcessKind::Amount, 0}, {"escape", ProcessKind::Amount, 0}, {"escapes", ProcessKind::Amount, 0},
    {"escaped", ProcessKind::Amount, 0}, {"escaping", ProcessKind::Amount, 0}, {"pumped", ProcessKind::Amount, 0},
    {"pump", ProcessKind::Amount, 0}, {"pumps", ProcessKind::Amount, 0}, {"pumping", ProcessKind::Amount, 0},
    {"released", ProcessKind::Amount, 0}, {"release", ProcessKind::Amount, 0}, {"releases", ProcessKind::Amount, 0},
    {"releasing", ProcessKind::Amount, 0}, {"removed", ProcessKind::Amount, 0}, {"remove", ProcessKind::Amount, 0},
    {"removes", ProcessKind::Amount, 0}, {"removing", ProcessKind::Amount, 0}, {"vented", ProcessKind::Amount, 0},
    {"injected", ProcessKind::Amount, 0}, {"introduced", ProcessKind::Amount, 0},
    {"withdrawn", ProcessKind::Amount, 0}, {"diluted", ProcessKind::Solution, 1},
    {"dilute", ProcessKind::Solution, 1}, {"dilutes", ProcessKind::Solution, 1},
    {"diluting", ProcessKind::Solution, 1}, {"made", ProcessKind::Solution, 0}, {"make", ProcessKind::Solution, 0},
    {"makes", ProcessKind::Solution, 0}, {"making", ProcessKind::Solution, 0}, {"topped", ProcessKind::Solution, 1},
    {"topping", ProcessKind::Solution, 1}, {"titrated", ProcessKind::Other, 0},
    {"titrate", ProcessKind::Other, 0}, {"titrates", ProcessKind::Other, 0}, {"titrating", ProcessKind::Other, 0},
    {"reacted", ProcessKind::Other, 0}, {"react", ProcessKind::Other, 0}, {"reacts", ProcessKind::Other, 0},
    {"reacting", ProcessKind::Other, 0}, {"condensed", ProcessKind::Other, 0}, {"condense", ProcessKind::Other, 0},
    {"condenses", ProcessKind::Other, 0}, {"condensing", ProcessKind::Other, 0},
    {"evaporated", ProcessKind::Other, 0}, {"evaporates", ProcessKind::Other, 0}, {"boiled", ProcessKind::Other, 0},
    {"boils", ProcessKind::Other, 0}, {"neutralized", ProcessKind::Other, 0}, {"neutralised", ProcessKind::Other, 0},
    {"burned", ProcessKind::Other, 0}, {"burnt", ProcessKind::Other, 0}, {"combusted", ProcessKind::Other, 0},
    {"electrolyzed", ProcessKind::Other, 0}, {"decomposed", ProcessKind::Other, 0},
    {"decomposes", ProcessKind::Other, 0}, {"frozen", ProcessKind::Other, 0}, {"freezes", ProcessKind::Other, 0},
    {"melted", ProcessKind::Other, 0}, {"melts", ProcessKind::Other, 0}});

// Verbs whose subject is the quantity they move: "the temperature drops from 25 °C to 19 °C", "the
// pressure of a gas in 2.0 L is lowered from", "goes up".
struct QuantityVerb {
  std::string_view word;
  int sign;
};
constexpr auto kQuantityVerbs = std::to_array<QuantityVerb>({
    {"rises", 1}, {"rose", 1}, {"risen", 1}, {"rising", 1}, {"increases", 1}, {"increased", 1}, {"increasing", 1},
    {"climbs", 1}, {"climbed", 1}, {"climbing", 1}, {"grows", 1}, {"grew", 1}, {"grown", 1}, {"growing", 1},
    {"raised", 1}, {"elevated", 1}, {"drops", -1}, {"dropped", -1}, {"dropping", -1}, {"falls", -1}, {"fell", -1},
    {"fallen", -1}, {"falling", -1}, {"decreases", -1}, {"decreased", -1}, {"decreasing", -1}, {"declines", -1},
    {"declined", -1}, {"shrinks", -1}, {"shrank", -1}, {"shrunk", -1}, {"shrinking", -1}, {"lowered", -1},
    {"reduced", -1}, {"soars", 1}, {"soared", 1}, {"soaring", 1}, {"jumps", 1}, {"jumped", 1}, {"surges", 1},
    {"surged", 1}, {"spikes", 1}, {"spiked", 1}, {"doubles", 1}, {"doubled", 1}, {"dips", -1}, {"dipped", -1},
    {"plummets", -1}, {"plummeted", -1}, {"plunges", -1}, {"plunged", -1}, {"sinks", -1}, {"sank", -1},
    {"sunk", -1}, {"tumbles", -1}, {"tumbled", -1}, {"slides", -1}, {"slid", -1}, {"halves", -1}, {"halved", -1}});
// "goes up", "went down": a verb of going whose word after it gives the way.
constexpr auto kGoing = std::to_array<std::string_view>({"go", "goes", "went", "gone", "going"});
// Verbs that move only a volume, whatever their subject: "the neon in a syringe contracts from"
// ("expands" is a process's verb).
constexpr auto kVolumeVerbs = std::to_array<QuantityVerb>({
    {"contracts", -1}, {"contracted", -1}, {"contracting", -1}, {"shrinks", -1}, {"shrank", -1}, {"shrunk", -1}});
// The words that name a quantity taken in two states, by its kind.
struct KindWord {
  std::string_view word;
  std::string_view kind;
};
constexpr auto kKindWords = std::to_array<KindWord>({
    {"temperature", "temperature"}, {"volume", "volume"}, {"pressure", "pressure"},
    {"concentration", "molar_concentration"}, {"molarity", "molar_concentration"}});
// Verbs of heating that are as often a noun or an adjective ("heat capacity", "warm water"), read as
// verbs only after "to": "to warm 75.0 g of water from".
constexpr auto kInfinitives = std::to_array<QuantityVerb>({{"warm", 1}, {"heat", 1}, {"cool", -1}, {"chill", -1}});

// The solvent, whose addition makes a solution up rather than adding to what a law holds: "water is
// added to make 250 mL".
constexpr auto kSolvents = std::to_array<std::string_view>({"water", "solvent", "h2o"});

// Words of the solvent's kind between "with" and the solvent.
constexpr auto kSolventQualities = std::to_array<std::string_view>({"distilled", "deionized", "deionised", "pure", "more"});

bool has_kind(const std::vector<std::string>& kinds, std::string_view kind) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// "water is added", "adding 125 mL of water": a solvent within a few words of the verb.
bool solvent_near(const Tokens& tokens, std::size_t k) {
  const std::size_t first = k >= 4 ? k - 4 : 0;
  for (std::size_t j = first; j < tokens.size() && j <= k + 5; ++j)
    if (word_among(tokens[j], kSolvents)) return true;
  return false;
}

// Whether a verb of the kind `kind` leads to a value of `value_kind`. The temperature drives a
// capability that takes it in two states (Charles's and Gay-Lussac's laws, the heat of a change of
// temperature); the volume drives one that holds the temperature (Boyle's law); a solution's process
// only a dilution, which takes the concentration in two states.
bool leads(ProcessKind kind, std::string_view value_kind, const std::vector<std::string>& two_state) {
  // A capability of one state reads the state the process reaches: "the gas is heated to 360 K".
  if (two_state.empty())
    return (kind == ProcessKind::Temperature && value_kind == "temperature") ||
           (kind == ProcessKind::Volume && value_kind == "volume") ||
           (kind == ProcessKind::Solution && (value_kind == "volume" || value_kind == "molar_concentration"));
  // The combined gas law's process changes pressure, volume and temperature together.
  const bool all_three = has_kind(two_state, "pressure") && has_kind(two_state, "volume") && has_kind(two_state, "temperature");
  switch (kind) {
    case ProcessKind::Temperature: return has_kind(two_state, "temperature") && has_kind(two_state, value_kind);
    case ProcessKind::Volume:
      return has_kind(two_state, "volume") && !has_kind(two_state, "molar_concentration") &&
             (value_kind == "volume" || ((all_three || !has_kind(two_state, "temperature")) && has_kind(two_state, value_kind)));
    case ProcessKind::Solution: return has_kind(two_state, "molar_concentration") && has_kind(two_state, value_kind);
    case ProcessKind::Amount: return has_kind(two_state, "amount") && value_kind == "amount";
    case ProcessKind::Other: return false;
  }
  return false;
}

const ProcessVerb* verb_at(const Tokens& tokens, std::size_t k) {
  if (k >= tokens.size() || tokens[k].kind != TokenKind::Word) return nullptr;
  const auto it = std::find_if(kProcessVerbs.begin(), kProcessVerbs.end(),
                               [&](const ProcessVerb& v) { return v.word == tokens[k].lower; });
  return it == kProcessVerbs.end() ? nullptr : &*it;
}

std::optional<std::string_view> kind_word(const Token& t) {
  if (t.kind != TokenKind::Word) return std::nullopt;
  for (const KindWord& w : kKindWords)
    if (w.word == t.lower) return w.kind;
  return std::nullopt;
}

// Whether the word at `j` opens a phrase of its clause: only articles stand between it and the
// sentence's start, a comma, a semicolon, a colon or a clause word ("if the volume", "and the
// pressure").
bool opens_clause(const Tokens& tokens, std::size_t j) {
  while (j > 0 && word_among(tokens[j - 1], kArticles)) --j;
  if (j == 0) return true;
  const Token& t = tokens[j - 1];
  return is_sentence_end(t) || t.written == "," || t.written == ";" || t.written == ":" || word_among(t, kClauseWords);
}

// The quantity the subject of a verb at `k` names: the nearest word of a quantity in its sentence
// that opens a phrase of its clause ("The temperature of a gas at 1.00 atm and 300 K in a rigid tank
// drops", "if the volume of the gas at 760 torr contracts"), else the last one before the verb with
// no value between ("the temperature of the gas inside it fell").
std::optional<std::string_view> subject_kind(const Tokens& tokens, std::size_t k) {
  std::size_t first = k;
  // "a 100. mL sample": a point that closes a number ends no sentence.
  while (first > 0 && !(is_sentence_end(tokens[first - 1]) &&
                        !(first >= 2 && tokens[first - 2].kind == TokenKind::Number && closing_decimal_point(tokens, first - 2))))
    --first;
  for (std::size_t j = k; j-- > first;)
    if (const std::optional<std::string_view> kind = kind_word(tokens[j]); kind && opens_clause(tokens, j)) return kind;
  for (std::size_t j = k; j-- > first;) {
    if (tokens[j].kind == TokenKind::Number) return std::nullopt;
    if (const std::optional<std::string_view> kind = kind_word(tokens[j])) return kind;
  }
  return std::nullopt;
}

int sign_among(const auto& table, const Token& t) {
  if (t.kind != TokenKind::Word) return 0;
  const auto it = std::find_if(table.begin(), table.end(), [&](const QuantityVerb& v) { return v.word == t.lower; });
  return it == table.end() ? 0 : it->sign;
}

// The way a verb of rising or falling at `k` goes: +1, -1, or 0 for none ("goes up", "fell").
int quantity_verb_sign(const Tokens& tokens, std::size_t k) {
  if (word_among(tokens[k], kGoing))
    return is_word(tokens, k + 1, "up") ? 1 : is_word(tokens, k + 1, "down") ? -1 : 0;
  return sign_among(kQuantityVerbs, tokens[k]);
}

}  // namespace

std::vector<ExpectedChange> expected_changes(const Tokens& tokens, const std::vector<std::string>& two_state_kinds) {
  std::vector<ExpectedChange> changes;
  const auto expect = [&](std::string_view kind, int sign, std::size_t k) {
    if (has_kind(two_state_kinds, kind)) changes.push_back({std::string(kind), sign, k});
  };
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (tokens[k].kind != TokenKind::Word) continue;
    if (const int sign = quantity_verb_sign(tokens, k)) {
      if (const std::optional<std::string_view> kind = subject_kind(tokens, k)) {
        expect(*kind, sign, k);
      } else if (const int volume = sign_among(kVolumeVerbs, tokens[k])) {
        expect("volume", volume, k);
      }
    } else if (const int volume = sign_among(kVolumeVerbs, tokens[k])) {
      // "a sample of neon contracts from 2.0 L", "the volume of the gas contracted"
      const std::optional<std::string_view> kind = subject_kind(tokens, k);
      if (!kind || *kind == "volume") expect("volume", volume, k);
    }
    if (k > 0 && is_word(tokens, k - 1, "to")) {
      if (const int sign = sign_among(kInfinitives, tokens[k])) expect("temperature", sign, k);
    }
    const ProcessVerb* d = verb_at(tokens, k);
    if (!d || d->sign == 0 || process_kind(tokens, k) != d->kind) continue;
    switch (d->kind) {
      case ProcessKind::Volume:
        expect("volume", d->sign, k);
        // At a held temperature the pressure moves against the volume (Boyle's law).
        if (!has_kind(two_state_kinds, "temperature")) expect("pressure", -d->sign, k);
        break;
      case ProcessKind::Temperature:
        expect("temperature", d->sign, k);
        // At a held pressure the volume follows the temperature, at a held volume the pressure.
        if (!has_kind(two_state_kinds, "pressure")) expect("volume", d->sign, k);
        if (!has_kind(two_state_kinds, "volume")) expect("pressure", d->sign, k);
        break;
      case ProcessKind::Solution:
        expect("volume", d->sign, k);
        expect("molar_concentration", -d->sign, k);
        break;
      case ProcessKind::Amount:
      case ProcessKind::Other: break;
    }
  }
  return changes;
}

std::vector<std::string> process_direction_doubts(const Tokens& tokens, const std::vector<std::string>& two_state_kinds,
                                                  const StateValues& values) {
  std::vector<std::string> doubts;
  // Only a quantity with both its values can go the other way: most readings have none.
  if (std::none_of(values.begin(), values.end(), [](const auto& v) { return v.second[0] && v.second[1]; })) return doubts;
  for (const ExpectedChange& e : expected_changes(tokens, two_state_kinds)) {
    const auto v = values.find(e.kind);
    if (v == values.end() || !v->second[0] || !v->second[1]) continue;
    if ((*v->second[1] - *v->second[0]) * e.sign >= 0.0) continue;
    doubts.push_back("the question says '" + tokens[e.verb].written + "', but the values it gives of the " +
                     underscores_as_spaces(e.kind) + " go the other way");
  }
  return doubts;
}

std::size_t after_solvent_phrase(const Tokens& tokens, std::size_t j) {
  if (!is_word(tokens, j, "with")) return j;
  std::size_t k = j + 1;
  while (k < tokens.size() && (word_among(tokens[k], kArticles) || word_among(tokens[k], kSolventQualities))) ++k;
  return k < tokens.size() && word_among(tokens[k], kSolvents) ? k + 1 : j;
}

std::size_t before_solvent_phrase(const Tokens& tokens, std::size_t j) {
  if (j >= tokens.size() || !word_among(tokens[j], kSolvents)) return j;
  std::size_t k = j;
  while (k > 0 && (word_among(tokens[k - 1], kArticles) || word_among(tokens[k - 1], kSolventQualities))) --k;
  return k >= 2 && is_word(tokens, k - 1, "with") ? k - 2 : j;
}

std::optional<ProcessKind> process_kind(const Tokens& tokens, std::size_t k) {
  const ProcessVerb* it = verb_at(tokens, k);
  if (!it) return std::nullopt;
  // "made" or "make" is a solution's process only as "made up" or "to make" a volume, "topped" only
  // as "topped up".
  if (it->kind == ProcessKind::Solution && tokens[k].lower.starts_with("ma") && !is_word(tokens, k + 1, "up") &&
      !(k > 0 && is_word(tokens, k - 1, "to")))
    return std::nullopt;
  if (tokens[k].lower.starts_with("top") && !is_word(tokens, k + 1, "up")) return std::nullopt;
  if (it->kind == ProcessKind::Amount && solvent_near(tokens, k)) return ProcessKind::Solution;
  return it->kind;
}

bool process_may_lead(const Tokens& tokens, std::size_t first, std::size_t end, std::string_view value_kind,
                      const std::vector<std::string>& two_state_kinds) {
  for (std::size_t k = first; k < end && k < tokens.size(); ++k) {
    const std::optional<ProcessKind> kind = process_kind(tokens, k);
    if (kind && !leads(*kind, value_kind, two_state_kinds)) return false;
  }
  return true;
}

bool diluted_to(const Tokens& tokens, std::size_t q) {
  if (q < 2 || !is_word(tokens, q - 1, "to")) return false;
  for (std::size_t k = q - 1; k-- > 0 && q - k <= 5 && tokens[k].kind == TokenKind::Word;)
    if (process_kind(tokens, k) == ProcessKind::Solution) return true;
  return false;
}

bool diluted_until(const Tokens& tokens, std::size_t q) {
  std::size_t until = q;
  while (until > 0 && !is_sentence_end(tokens[until - 1]) && !is_word(tokens, until - 1, "until")) --until;
  if (until == 0 || !is_word(tokens, until - 1, "until")) return false;
  for (std::size_t k = until - 1; k-- > 0 && !is_sentence_end(tokens[k]);)
    if (process_kind(tokens, k) == ProcessKind::Solution) return true;
  return false;
}

bool diluted_by(const Tokens& tokens, std::size_t first) {
  for (std::size_t k = first; k-- > 0 && first - k <= 3 && tokens[k].kind == TokenKind::Word;)
    if (process_kind(tokens, k) == ProcessKind::Solution) return true;
  return false;
}

std::string mixture_made_up(const Tokens& tokens, std::size_t q, std::size_t end, const std::string& value) {
  static constexpr auto kMadeUpWords = std::to_array<std::string_view>({
      "total", "final", "mark", "line", "brought", "bring", "brings", "filled", "fill", "increased", "adjusted",
      "diluted", "dilution", "dilute", "made", "make", "topped"});
  static constexpr auto kConcentrating = std::to_array<std::string_view>({
      "boiled", "evaporated", "evaporate", "evaporates", "evaporation", "concentrated", "reduced"});
  static constexpr auto kAgain = std::to_array<std::string_view>({"extra", "more"});
  // "100.0 mL of distilled water", "20.0 mL extra of the HCl"
  std::size_t after = end + 1;
  if (after < tokens.size() && word_among(tokens[after], kAgain))
    return "the question adds " + value + " more, which this capability does not take";
  if (is_word(tokens, after, "of")) {
    ++after;
    while (after < tokens.size() && (word_among(tokens[after], kArticles) || word_among(tokens[after], kSolventQualities)))
      ++after;
    if (is_word(tokens, after, "water"))
      return "the question adds " + value + " of water to the mixture, which this capability does not take";
  }
  // The word that links the volume to what the mixture is made up to.
  std::size_t j = q;
  while (j > 0 && word_among(tokens[j - 1], kArticles)) --j;
  if (j < 2) return {};
  const bool linked = is_word(tokens, j - 1, "to") || is_word(tokens, j - 1, "reaches") ||
                      is_word(tokens, j - 1, "reached") || (is_word(tokens, j - 1, "of") && is_word(tokens, j - 2, "volume")) ||
                      ((is_word(tokens, j - 1, "make") || is_word(tokens, j - 1, "makes")) && is_word(tokens, j - 2, "to"));
  if (!linked) return {};
  std::string how;
  for (std::size_t k = j - 1; k-- > 0 && j - k <= 10 && !is_sentence_end(tokens[k]);) {
    if (tokens[k].kind != TokenKind::Word) continue;
    if (word_among(tokens[k], kConcentrating)) return "the question concentrates the mixture to " + value + ", which this capability does not take";
    if (process_kind(tokens, k) == ProcessKind::Solution) how = "dilutes";
    if (how.empty() && word_among(tokens[k], kMadeUpWords)) how = "brings";
  }
  if (how.empty()) return {};
  return "the question " + how + " the mixture to " + value + ", which this capability does not take";
}

}  // namespace qv::ask
