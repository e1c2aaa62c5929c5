// Every part of a question is accounted for before a reading is solved. A clause with no number of
// its own may still change what a stated number means ("…, and then the pressure is doubled
// again", "but half of the gas leaks out", "P2 = 2.0 atm gauge") or break a condition the
// capability rests on ("the pressure is halved" for a law at constant pressure, "in a rigid
// container" for one that changes the volume). The reader lists the few kinds of words a clause
// may hold; any other word makes a doubt that quotes its clause.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "ask/ask.hpp"
#include "ask/words_internal.hpp"
#include "pack/pack.hpp"

namespace qv::ask {

// What a capability declares of itself, for telling its own words and conditions.
struct CapabilityTerms {
  WordSet own;                              // normalised words of its name, topic, keywords, inputs and outputs
  WordSet entry_words;                      // the words its search entry holds (its documented questions')
  std::vector<std::string> two_state_kinds; // kinds it takes in two states (V1 and V2)
  WordSet two_state_words;                  // words its declarations of one kind share ("rate constant")
  std::unordered_map<std::string, std::string> kind_words;  // a word of the model for a quantity: its kind
  bool takes_solutes = false;  // a capability of acids and bases, by its name
  bool takes_two_solutes = false;  // of acids and bases, with a concentration of each of two (a titration, a buffer)
};

// Whether the word at `k` opens a statement of conditions rather than a bound: "under these
// conditions", "under constant pressure".
bool names_conditions(const Tokens& tokens, std::size_t k);

CapabilityTerms capability_terms(const Procedure& procedure, const Model& model);

// A clause's doubt: `change` when a word of a change class or a condition stands in it (the clause
// changes a stated value or the conditions), not when the reader only does not know a word of it.
struct ClauseDoubt {
  std::string text;
  bool change;
};

// What the clause rule found: the doubts, the tokens of the clauses they quote, and the tokens of
// every clause that holds a word of no listed kind, quoted or not (a clause with a number set apart
// is not quoted again, but its numbers are no plain values either).
struct ClauseFindings {
  std::vector<ClauseDoubt> doubts;
  std::vector<bool> quoted;
  std::vector<bool> unaccounted;
  // A condition holds constant what the capability takes in two states: it is not this capability.
  bool contradicts = false;
  // Of each token of a quoted clause, the doubt that quotes it (its place in `doubts`).
  std::vector<std::size_t> quoted_by = {};
};

// The doubts of the clauses that hold a word of no listed kind, and of the conditions that hold
// constant a quantity the capability takes in two states. `accounted` marks the tokens of the values
// placed, with the words of their own phrase, and of the asked quantity (which has checks of its
// own); a clause with a token of `doubted` (a number already set apart with a doubt of its own, or
// counted as not placed: `unplaced`) is not quoted again, unless its numbers are only unplaced and
// it says that something changes. `second_state` gives the kind of each number, and of each symbol
// stated with "=", placed on an input of the second state, to which a verb of the capability's
// process may lead ("is diluted to 250 mL"); empty elsewhere.
ClauseFindings clause_doubts(const Tokens& tokens, const std::vector<bool>& accounted, const std::vector<bool>& doubted,
                             const std::vector<bool>& unplaced, const std::vector<std::string>& second_state,
                             const CapabilityTerms& terms);

}  // namespace qv::ask
