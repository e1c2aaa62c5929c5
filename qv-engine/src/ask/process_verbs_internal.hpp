// What a verb of a process changes. A question may reach the second state of a capability through
// a verb ("is heated to 360 K", "is compressed until its pressure is 800 torr"), but only a verb of
// the capability's own process does so: heating changes the temperature that Boyle's law holds,
// letting gas out changes the amount every gas law holds, and titrating is no dilution. Elsewhere
// the verb is a change of the question's situation, which the clause rule quotes.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ask/ask.hpp"

namespace qv::ask {

// The quantity a verb of a process changes, or a process that is none of the capabilities'.
enum class ProcessKind : std::uint8_t { Volume, Temperature, Amount, Solution, Other };

// The kind of the verb at `k` ("compressed", "is let out", "water is added to make"); none for a
// word of no listed process ("raised", "changed", "brought"), which says nothing of its process.
std::optional<ProcessKind> process_kind(const Tokens& tokens, std::size_t k);

// Whether the verbs in [first, end) may lead to a value of the kind `value_kind` in a capability
// that takes the kinds `two_state_kinds` in two states: each verb's kind is that of the value, or
// the capability's own process drives it, and no verb changes a quantity the capability holds.
bool process_may_lead(const Tokens& tokens, std::size_t first, std::size_t end, std::string_view value_kind,
                      const std::vector<std::string>& two_state_kinds);

// The solvent a process takes, written between its verb and the value it leads to ("is diluted with
// water to 250 mL", "topped up with distilled water to"): the position after such a phrase that
// starts at `j`, or `j` itself; and the position of the word before one that ends at `j` (its
// verb), or `j` itself.
std::size_t after_solvent_phrase(const Tokens& tokens, std::size_t j);
std::size_t before_solvent_phrase(const Tokens& tokens, std::size_t j);

// Whether a solution's process leads to the number at `q`: through "to" ("then diluted to 100.0 mL",
// "made up to 250 mL with water"), or, in its sentence, "until" the number ("Water is added to ...
// until the volume is 60.0 mL").
bool diluted_to(const Tokens& tokens, std::size_t q);
bool diluted_until(const Tokens& tokens, std::size_t q);

// Whether a verb of a solution's process stands right before the words at `first`: "diluted by a
// factor of 5", "is diluted tenfold".
bool diluted_by(const Tokens& tokens, std::size_t first);

// What a mixture of two substances is made up to at the volume at `q` (its unit ends at `end`,
// `value` as written): "then diluted to 100.0 mL", "topped up to 250.0 mL", "brought to 200.0 mL",
// "made to a total volume of 1.00 L", "until the total volume reaches 150.0 mL", "enough water is
// added to make 0.250 L", "filled up to its 250.0 mL line", "boiled down to 45.0 mL"; or a volume of
// water poured into it ("then 100.0 mL of distilled water is poured in"), or a portion added again
// ("20.0 mL extra of the HCl"). The doubt that says so; empty where no such words lead to the volume.
std::string mixture_made_up(const Tokens& tokens, std::size_t q, std::size_t end, const std::string& value);

// The way a verb of the question moves a quantity the capability takes in two states: "compressed"
// makes the volume smaller and, at a held temperature, the pressure larger; "heated" makes the
// temperature larger. A question whose two values go the other way says two things at once.
struct ExpectedChange {
  std::string kind;
  int sign;           // +1 larger in the second state, -1 smaller
  std::size_t verb;   // the verb's token
};
std::vector<ExpectedChange> expected_changes(const Tokens& tokens, const std::vector<std::string>& two_state_kinds);

// The values in SI of the first and second state of each kind a reading placed.
using StateValues = std::map<std::string, std::array<std::optional<double>, 2>>;
// The doubts of the verbs whose values go the other way ("the question says 'compressed', but the
// values it gives of the volume go the other way"), whichever reader placed the values.
std::vector<std::string> process_direction_doubts(const Tokens& tokens, const std::vector<std::string>& two_state_kinds,
                                                  const StateValues& values);

}  // namespace qv::ask
