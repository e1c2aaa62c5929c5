// The verbs of a process by the quantity they change, and the one rule of when such a verb leads to
// a value of the second state (process_verbs_internal.hpp).
#include "ask/process_verbs_internal.hpp"

#include <algorithm>
#include <array>

#include "ask/word_tables_internal.hpp"

namespace qv::ask {

namespace {

struct ProcessVerb {
  std::string_view word;
  ProcessKind kind;
};

// Every inflection written out: the table is read by exact words. Forms that are as often a noun or
// an adjective ("heat", "warm water") are left out.
constexpr auto kProcessVerbs = std::to_array<ProcessVerb>({
    {"compressed", ProcessKind::Volume},    {"compress", ProcessKind::Volume},     {"compresses", ProcessKind::Volume},
    {"compressing", ProcessKind::Volume},   {"expanded", ProcessKind::Volume},     {"expand", ProcessKind::Volume},
    {"expands", ProcessKind::Volume},       {"expanding", ProcessKind::Volume},    {"squeezed", ProcessKind::Volume},
    {"heated", ProcessKind::Temperature},       
    {"heating", ProcessKind::Temperature},  {"warmed", ProcessKind::Temperature},  
    {"warms", ProcessKind::Temperature},    {"warming", ProcessKind::Temperature}, {"cooled", ProcessKind::Temperature},
         {"cools", ProcessKind::Temperature},   {"cooling", ProcessKind::Temperature},
    {"chilled", ProcessKind::Temperature},     {"chills", ProcessKind::Temperature},
    {"added", ProcessKind::Amount},         {"add", ProcessKind::Amount},          {"adds", ProcessKind::Amount},
    {"adding", ProcessKind::Amount},        {"let", ProcessKind::Amount},          {"lets", ProcessKind::Amount},
    {"leak", ProcessKind::Amount},          {"leaks", ProcessKind::Amount},        {"leaked", ProcessKind::Amount},
    {"leaking", ProcessKind::Amount},       {"escape", ProcessKind::Amount},       {"escapes", ProcessKind::Amount},
    {"escaped", ProcessKind::Amount},       {"escaping", ProcessKind::Amount},     {"pumped", ProcessKind::Amount},
    {"pump", ProcessKind::Amount},          {"pumps", ProcessKind::Amount},        {"pumping", ProcessKind::Amount},
    {"released", ProcessKind::Amount},      {"release", ProcessKind::Amount},      {"releases", ProcessKind::Amount},
    {"releasing", ProcessKind::Amount},     {"removed", ProcessKind::Amount},      {"remove", ProcessKind::Amount},
    {"removes", ProcessKind::Amount},       {"removing", ProcessKind::Amount},     {"vented", ProcessKind::Amount},
    {"injected", ProcessKind::Amount},      {"introduced", ProcessKind::Amount},   {"withdrawn", ProcessKind::Amount},
    {"diluted", ProcessKind::Solution},     {"dilute", ProcessKind::Solution},     {"dilutes", ProcessKind::Solution},
    {"diluting", ProcessKind::Solution},    {"made", ProcessKind::Solution},       {"make", ProcessKind::Solution},
    {"makes", ProcessKind::Solution},       {"making", ProcessKind::Solution},     {"titrated", ProcessKind::Other},
    {"titrate", ProcessKind::Other},        {"titrates", ProcessKind::Other},      {"titrating", ProcessKind::Other},
    {"reacted", ProcessKind::Other},        {"react", ProcessKind::Other},         {"reacts", ProcessKind::Other},
    {"reacting", ProcessKind::Other},       {"condensed", ProcessKind::Other},     {"condense", ProcessKind::Other},
    {"condenses", ProcessKind::Other},      {"condensing", ProcessKind::Other},    {"evaporated", ProcessKind::Other},
    {"evaporates", ProcessKind::Other},     {"boiled", ProcessKind::Other},        {"boils", ProcessKind::Other},
    {"neutralized", ProcessKind::Other},    {"neutralised", ProcessKind::Other},   {"burned", ProcessKind::Other},
    {"burnt", ProcessKind::Other},          {"combusted", ProcessKind::Other},     {"electrolyzed", ProcessKind::Other},
    {"decomposed", ProcessKind::Other},     {"decomposes", ProcessKind::Other},    {"frozen", ProcessKind::Other},
    {"freezes", ProcessKind::Other},        {"melted", ProcessKind::Other},        {"melts", ProcessKind::Other}});

// The solvent, whose addition makes a solution up rather than adding to what a law holds: "water is
// added to make 250 mL".
constexpr auto kSolvents = std::to_array<std::string_view>({"water", "solvent", "h2o"});

bool has_kind(const std::vector<std::string>& kinds, std::string_view kind) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// "water is added", "adding 125 mL of water": a solvent within a few words of the verb.
bool solvent_near(const Tokens& tokens, std::size_t k) {
  const std::size_t first = k >= 4 ? k - 4 : 0;
  for (std::size_t j = first; j < tokens.size() && j <= k + 5; ++j)
    if (tokens[j].kind == TokenKind::Word && among(kSolvents, tokens[j].lower)) return true;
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

// Verbs whose process moves its own quantity one way: a compression makes the volume smaller.
struct Direction {
  std::string_view stem;  // the verb's forms begin with it
  ProcessKind kind;
  int sign;
};
constexpr auto kDirections = std::to_array<Direction>({
    {"compress", ProcessKind::Volume, -1}, {"squeez", ProcessKind::Volume, -1}, {"expand", ProcessKind::Volume, 1},
    {"heat", ProcessKind::Temperature, 1},  {"warm", ProcessKind::Temperature, 1}, {"cool", ProcessKind::Temperature, -1},
    {"chill", ProcessKind::Temperature, -1}, {"dilut", ProcessKind::Solution, 1}});

}  // namespace

std::vector<ExpectedChange> expected_changes(const Tokens& tokens, const std::vector<std::string>& two_state_kinds) {
  std::vector<ExpectedChange> changes;
  const auto expect = [&](std::string_view kind, int sign, std::size_t k) {
    if (has_kind(two_state_kinds, kind)) changes.push_back({std::string(kind), sign, k});
  };
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    const std::optional<ProcessKind> kind = process_kind(tokens, k);
    if (!kind) continue;
    const auto d = std::find_if(kDirections.begin(), kDirections.end(), [&](const Direction& x) {
      return x.kind == *kind && tokens[k].lower.starts_with(x.stem);
    });
    if (d == kDirections.end()) continue;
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

std::optional<ProcessKind> process_kind(const Tokens& tokens, std::size_t k) {
  if (k >= tokens.size() || tokens[k].kind != TokenKind::Word) return std::nullopt;
  const auto it = std::find_if(kProcessVerbs.begin(), kProcessVerbs.end(),
                               [&](const ProcessVerb& v) { return v.word == tokens[k].lower; });
  if (it == kProcessVerbs.end()) return std::nullopt;
  // "made" or "make" is a solution's process only as "made up" or "to make" a volume.
  if (it->kind == ProcessKind::Solution && tokens[k].lower.starts_with("ma") && !is_word(tokens, k + 1, "up") &&
      !(k > 0 && is_word(tokens, k - 1, "to")))
    return std::nullopt;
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

}  // namespace qv::ask
