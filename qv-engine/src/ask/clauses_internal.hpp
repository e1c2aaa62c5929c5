// Every part of a question is accounted for before a reading is solved. A clause with no number of
// its own may still change what a stated number means ("…, and then the pressure is doubled
// again", "but half of the gas leaks out", "P2 = 2.0 atm gauge") or break a condition the
// capability rests on ("the pressure is halved" for a law at constant pressure, "in a rigid
// container" for one that changes the volume). The reader lists the few kinds of words a clause
// may hold; any other word makes a doubt that quotes its clause.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ask/ask.hpp"
#include "ask/words_internal.hpp"
#include "pack/pack.hpp"

namespace qv::ask {

// What a capability declares of itself, for telling its own words and conditions.
struct CapabilityTerms {
  WordSet own;                              // normalised words of its name, topic, keywords, inputs and outputs
  std::vector<std::string> kinds;           // the quantity kinds of its inputs and outputs
  std::vector<std::string> two_state_kinds; // kinds it takes in two states (V1 and V2)
  std::vector<std::pair<std::string, std::string>> kind_words;  // (a word of the model for a quantity, its kind)
};

CapabilityTerms capability_terms(const Procedure& procedure, const Model& model);

// The doubts of the clauses that hold a word of no listed kind, or a condition that holds constant
// a quantity the capability takes in two states. `accounted` marks the tokens of the values placed,
// with the words of their own phrase; a clause with a token of `doubted` (a number already set
// apart with a doubt of its own) is not quoted again. `asked` is the position of the question verb,
// in whose clause only the conditions are checked (the asked quantity has checks of its own); none
// when the question has no question verb.
std::vector<std::string> clause_doubts(const Tokens& tokens, const std::vector<bool>& accounted,
                                       const std::vector<bool>& doubted, const CapabilityTerms& terms,
                                       std::optional<std::size_t> asked);

}  // namespace qv::ask
